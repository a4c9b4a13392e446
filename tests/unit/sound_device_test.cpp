// The real audio device: a sound played through elSound reaches SDL's output. SDL's "disk" driver
// writes what the device would play into a file, so the test can listen to it.
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "platform/audio_mixer.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "support/test_env.h"
#include "support/wave_file.h"

namespace {

TEST(SoundDevice, APlayedSoundReachesTheDevicesOutput) {
  testenv::TempDir dir;
  const std::string output = dir.File("device.raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  plat::InstallBackend(nullptr);  // the SDL backend (no window is opened)
  plat::SetContentRoot(dir.path());
  dir.Write("tone.wav", testenv::PcmWave(22050, 1, 16, 22050, 12000));

  ASSERT_TRUE(elSound::Init()) << "SDL's disk audio driver is missing";
  EXPECT_FALSE(plat::IsHeadless());
  int s = elSound::LoadObject("tone.wav", 1);
  ASSERT_GE(s, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // silence first
  elSound::Play(s, -1);
  for (int i = 0; i < 100 && plat::ChannelPlaying(elSound::Objects[s].buffers[0]); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(plat::ChannelPlaying(elSound::Objects[s].buffers[0])) << "the one-second sound did not end";
  elSound::Shutdown();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  std::string raw = dir.Read("device.raw");
  ASSERT_GE(raw.size(), 4u * 44100 / 2) << "the device wrote less than half a second";
  size_t frames = raw.size() / 4;
  size_t loud = 0, silent = 0;
  for (size_t f = 0; f < frames; ++f) {
    int16_t left, right;
    std::memcpy(&left, raw.data() + 4 * f, 2);
    std::memcpy(&right, raw.data() + 4 * f + 2, 2);
    EXPECT_EQ(left, right);
    // The tone's 12000 comes out at the mixer's headroom.
    if (std::abs(left) > 0.8 * 12000 * plat::Mixer::kHeadroom) ++loud;
    if (left == 0) ++silent;
  }
  // The square wave of about one second at 44.1 kHz, and the silence before it.
  EXPECT_GT(loud, 44100u * 8 / 10);
  EXPECT_LT(loud, 44100u * 11 / 10);
  EXPECT_GT(silent, 44100u / 20);
}

}  // namespace
