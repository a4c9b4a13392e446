// Sound and music in the running game, pass by pass through the real main loop: the loading scene
// loads the voices and reads the disc, the dispatcher hands music over to its loop part, CD music
// starts again when the disc reports its end, and Escape and the shutdown let go of everything.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"
#include "platform/audio.h"
#include "shell/shell.h"
#include "support/content_fixtures.h"
#include "support/test_env.h"
#include "support/wave_file.h"
#include "tools/replay/replay.h"

namespace {

using testenv::GameTest;
using testenv::ToneWave;
using AudioRecord = plat::headless::HeadlessBackend::AudioRecord;

class SoundGameTest : public GameTest {
 protected:
  void StartAtTheTitle() {
    WriteValidSettings(1);
    fixtures::WriteLoadingContent(content.path());
    ASSERT_TRUE(StartUp());
    for (int i = 0; i < 20 && SceneId != SceneTitle; ++i) MainLoopPass();
    ASSERT_EQ(SceneId, SceneTitle);
  }
  void RunUntil(uint32_t ms) {
    while (backend->now < ms) ASSERT_TRUE(MainLoopPass());
  }
  std::vector<const AudioRecord*> RecordsOf(const std::string& label) const {
    std::vector<const AudioRecord*> out;
    for (const AudioRecord& r : backend->audioLog)
      if (r.label == label) out.push_back(&r);
    return out;
  }
  int UsedObjects() const {
    int n = 0;
    for (const elSound::SoundObject& o : elSound::Objects) n += o.used;
    return n;
  }
};

TEST_F(SoundGameTest, TheLoadingSceneLoadsColletsVoicesAndEscapeLetsGoOfEverything) {
  content.Write("voice/COLLET/hibiki04.wav", ToneWave(100));
  content.Write("voice/COLLET/EMPTY.wav", ToneWave(10));
  content.Write("cdaudio/track01.wav", ToneWave(1000));
  StartAtTheTitle();
  EXPECT_TRUE(elSound::SoundAvailable);
  // hibiki04.wav is kind 2; EMPTY.wav stands for kinds 1, 13, 14, 15, 20, 21, 22. Four columns.
  EXPECT_EQ(UsedObjects(), 4 * (1 + 7));
  for (int c = 0; c < kVoiceColumns; ++c) EXPECT_TRUE(VoiceLoaded[2][c] && VoiceLoaded[22][c]) << c;
  EXPECT_EQ(CdTrackCount, 1);
  EXPECT_EQ(MusicState, 0);
  EXPECT_TRUE(backend->errorBoxes.empty());

  backend->PushKeyPress(plat::vk::Escape);
  for (int i = 0; i < 100 && MainLoopPass(); ++i) {
  }
  EXPECT_EQ(QuitState, 2);
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_FALSE(elSound::SoundAvailable);
  EXPECT_FALSE(plat::AudioIsOpen());
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(SoundGameTest, TheDispatcherHandsTheMusicOverToItsLoopOnTime) {
  content.Write("bgm/SELECT_1.wav", ToneWave(20000));
  content.Write("bgm/SELECT_2.wav", ToneWave(500));
  StartAtTheTitle();
  uint32_t start = backend->now;
  PlayBgm(0, 0);
  PlayBgm(0, 1);
  RunUntil(start + 15000);
  auto intro = RecordsOf("bgm\\SELECT_1.wav");
  auto loop = RecordsOf("bgm\\SELECT_2.wav");
  ASSERT_EQ(intro.size(), 2u);
  EXPECT_EQ(intro[0]->kind, AudioRecord::Play);
  EXPECT_EQ(intro[0]->timeMs, start);
  EXPECT_EQ(intro[1]->kind, AudioRecord::Stop);
  ASSERT_EQ(loop.size(), 1u);
  EXPECT_EQ(loop[0]->kind, AudioRecord::Loop);
  // Checked once per frame: at the first frame at or after 13700 ms.
  EXPECT_GE(loop[0]->timeMs, start + 13700);
  EXPECT_LT(loop[0]->timeMs, start + 13700 + 20);
  EXPECT_EQ(intro[1]->timeMs, loop[0]->timeMs);
}

TEST_F(SoundGameTest, CdMusicStartsAgainWhenTheDiscReportsTheEndOfTheTrack) {
  content.Write("cdaudio/track01.wav", ToneWave(1000));
  content.Write("cdaudio/track02.wav", ToneWave(700));
  StartAtTheTitle();
  ASSERT_EQ(CdTrackCount, 2);
  uint32_t start = backend->now;
  PlayBgm(47, 0);  // no WAV files: CD track 2
  PlayBgm(47, 1);
  RunUntil(start + 2200);
  auto plays = RecordsOf("cdaudio");
  ASSERT_EQ(plays.size(), 4u);
  for (size_t i = 0; i < plays.size(); ++i) {
    EXPECT_EQ(plays[i]->kind, AudioRecord::Play);
    // Each play lasts the track's 700 ms; the restart comes with the next pass of the loop.
    EXPECT_GE(plays[i]->timeMs, start + 700 * i);
    EXPECT_LT(plays[i]->timeMs, start + 700 * i + 20 * i + 1);
  }
  // Escape stops the CD before the game shuts down.
  backend->PushKeyPress(plat::vk::Escape);
  for (int i = 0; i < 100 && MainLoopPass(); ++i) {
  }
  EXPECT_EQ(backend->audioLog.back().kind, AudioRecord::Stop);
  EXPECT_FALSE(CdActive);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(SoundGameTest, WithoutASoundDeviceTheGameRunsSilentlyWithoutAWord) {
  content.Write("voice/COLLET/hibiki04.wav", ToneWave(100));
  content.Write("bgm/SELECT_1.wav", ToneWave(100));
  content.Write("bgm/SELECT_2.wav", ToneWave(100));
  backend->audioDevicePresent = false;
  StartAtTheTitle();
  EXPECT_FALSE(elSound::SoundAvailable);
  PlayBgm(0, 0);
  PlayBgm(0, 1);
  RunUntil(backend->now + 15000);
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_TRUE(backend->audioLog.empty());
  EXPECT_TRUE(backend->errorBoxes.empty());
}

// What the mixer played through the fight with the most sound at once of the recorded tests (a
// super's start over two projectiles, voices and hits: 1.6 % of its samples were at full scale
// before the mixer kept headroom and limited its peaks): no sample reaches full scale now, and
// the fight is not made quiet either.
TEST(MixedSound, TheLoudestRecordedFightNeverReachesFullScale) {
  replay::Script script;
  std::string error;
  ASSERT_TRUE(replay::LoadScript(std::string(TARNEL_SOURCE_DIR) + "/tests/recordings/effects/super_start_freezes_projectiles.rec",
                                 script, error))
      << error;
  testenv::TempDir dir;
  replay::RunOptions options;
  options.wavPath = dir.File("fight.wav");
  replay::RunResult result = replay::Run(script, options);
  ASSERT_TRUE(result.ok) << result.error;
  std::ifstream in(options.wavPath, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44u + 44100u * 4u);
  int peak = 0;
  size_t atFullScale = 0;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    int v = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    peak = std::max(peak, std::abs(v));
    atFullScale += v >= 32767 || v <= -32768;
  }
  EXPECT_EQ(atFullScale, 0u);
  EXPECT_GT(peak, 16000) << "the loud moments stay loud";
}

}  // namespace
