// The platform's sound pieces: the WAV reader and its checks, the conversion to the device
// format, the mixer, and the virtual disc behind the CD audio commands.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_mixer.h"
#include "platform/cdaudio.h"
#include "platform/wave.h"
#include "support/test_env.h"
#include "support/wave_file.h"

namespace {

using testenv::GameTest;
using testenv::PcmWave;
using Record = plat::headless::HeadlessBackend::AudioRecord;

bool Decode(const std::string& bytes, plat::WaveData& out) {
  return plat::DecodeWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

void Put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// ---- reader ---------------------------------------------------------------------------------------

TEST(WaveReader, DecodesPcmOfEveryWidthToPlainSamples) {
  struct Case {
    int rate, channels, bits;
    uint16_t outBits;
  } cases[] = {{8000, 1, 8, 8}, {22050, 2, 16, 16}, {44100, 1, 24, 32}, {11025, 2, 8, 8}};
  for (const Case& c : cases) {
    plat::WaveData wave;
    ASSERT_TRUE(Decode(PcmWave(c.rate, c.channels, c.bits, 101), wave)) << c.bits;
    EXPECT_EQ(wave.format.formatTag, 1);
    EXPECT_EQ(wave.format.channels, c.channels);
    EXPECT_EQ(wave.format.samplesPerSec, static_cast<uint32_t>(c.rate));
    EXPECT_EQ(wave.format.bitsPerSample, c.outBits);
    EXPECT_EQ(wave.format.blockAlign, c.channels * c.outBits / 8);
    EXPECT_EQ(wave.Frames(), 101u);
  }
  // 16-bit samples arrive as written.
  plat::WaveData wave;
  ASSERT_TRUE(Decode(PcmWave(8000, 1, 16, 20, 1234), wave));
  int16_t first, eleventh;
  std::memcpy(&first, wave.data.data(), 2);
  std::memcpy(&eleventh, wave.data.data() + 20, 2);
  EXPECT_EQ(first, 1234);
  EXPECT_EQ(eleventh, -1234);
}

TEST(WaveReader, DecodesCompressedAndFloatFormatsToPlainSamples) {
  struct Case {
    const char* file;
    uint16_t tag, bits;
    size_t frames;
  } cases[] = {{"ima_adpcm.wav", 1, 16, 505}, {"mulaw.wav", 1, 16, 40}, {"float.wav", 3, 32, 30}};
  for (const Case& c : cases) {
    std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/tests/fuzz/corpus/fuzz_wave/" + c.file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::WaveData wave;
    ASSERT_TRUE(Decode(bytes, wave)) << c.file;
    EXPECT_EQ(wave.format.formatTag, c.tag) << c.file;
    EXPECT_EQ(wave.format.bitsPerSample, c.bits) << c.file;
    EXPECT_EQ(wave.Frames(), c.frames) << c.file;
    plat::AudioClip clip;
    EXPECT_TRUE(plat::ConvertWave(wave, 44100, clip)) << c.file;
  }
}

TEST(WaveReader, RefusesFilesWhoseSizesOrFormatDoNotHold) {
  const std::string good = PcmWave(8000, 1, 16, 100);
  // Offsets in the file PcmWave writes: RIFF size at 4, fmt size at 16, channels at 22, rate at
  // 24, bits at 34, data size at 40.
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases = {{"empty", ""},
                             {"not RIFF", "RIFX" + good.substr(4)},
                             {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
                             {"cut in the data", good.substr(0, good.size() - 10)},
                             {"cut in the header", good.substr(0, 30)}};
  struct Patch {
    const char* what;
    size_t at;
    uint32_t value;
    size_t bytes;
  } patches[] = {{"data size beyond the file", 40, 0x7FFFFFF0, 4},
                 {"RIFF size beyond the file", 4, static_cast<uint32_t>(good.size()), 4},
                 {"format chunk of 14 bytes", 16, 14, 4},
                 {"format chunk beyond the file", 16, 0xFFFFFFF0, 4},
                 {"three channels", 22, 3, 1},
                 {"rate of 100 Hz", 24, 100, 4},
                 {"12-bit samples", 34, 12, 1},
                 {"no data chunk", 36, 0x6B6E756A /* "junk" */, 4}};
  for (const Patch& p : patches) {
    std::string s = good;
    for (size_t i = 0; i < p.bytes; ++i) s[p.at + i] = static_cast<char>((p.value >> (8 * i)) & 0xFF);
    cases.push_back({p.what, s});
  }
  // A non-PCM format whose extra size runs past its chunk.
  std::string s = good;
  s[20] = 2;  // Microsoft ADPCM
  Put32(s, 16, 18);
  s.insert(36, std::string("\x40\x00", 2));
  Put32(s, 4, static_cast<uint32_t>(s.size() - 8));
  cases.push_back({"extra size beyond the format chunk", s});
  for (const Case& c : cases) {
    plat::WaveData wave;
    wave.data.assign(10, 1);
    EXPECT_FALSE(Decode(c.bytes, wave)) << c.what;
    EXPECT_TRUE(wave.data.empty()) << c.what;
  }
  plat::WaveData wave;
  EXPECT_TRUE(Decode(good, wave));
}

TEST(WaveReader, AcceptsChunksBeforeTheFormatAndPadding) {
  std::string good = PcmWave(8000, 1, 8, 99);  // odd data size: one pad byte
  std::string s = good.substr(0, 12) + std::string("LIST\x03\x00\x00\x00" "abc\0", 12) + good.substr(12);
  Put32(s, 4, static_cast<uint32_t>(s.size() - 8));
  plat::WaveData wave;
  ASSERT_TRUE(Decode(s, wave));
  EXPECT_EQ(wave.Frames(), 99u);
}

TEST(WaveReader, StructureCheckWorksOnTheBeginningOfALongFile) {
  std::string bytes = PcmWave(8000, 2, 16, 40000);
  plat::WaveFormat format;
  uint64_t dataBytes = 0;
  ASSERT_TRUE(plat::CheckWaveStructure(reinterpret_cast<const uint8_t*>(bytes.data()), 64, bytes.size(), format,
                                       dataBytes));
  EXPECT_EQ(dataBytes, 160000u);
  EXPECT_EQ(format.channels, 2);
  EXPECT_EQ(format.blockAlign, 4);
  // A file that is shorter than its header says is still refused.
  EXPECT_FALSE(plat::CheckWaveStructure(reinterpret_cast<const uint8_t*>(bytes.data()), 64, bytes.size() - 1,
                                        format, dataBytes));
}

TEST(WaveReader, ConvertsToStereoAtTheDeviceRate) {
  plat::WaveData wave;
  ASSERT_TRUE(Decode(PcmWave(8000, 1, 16, 8000, 5000), wave));
  plat::AudioClip clip;
  ASSERT_TRUE(plat::ConvertWave(wave, 44100, clip));
  EXPECT_EQ(clip.rate, 44100);
  // Exactly one second, sound to the very end (the resampler's tail is not lost).
  ASSERT_EQ(clip.Frames(), 44100u);
  int loud = 0, loudAtTheEnd = 0;
  for (size_t f = 0; f < clip.Frames(); ++f) {
    EXPECT_EQ(clip.samples[2 * f], clip.samples[2 * f + 1]);  // mono goes to both sides
    bool isLoud = std::abs(clip.samples[2 * f]) > 2000;
    loud += isLoud;
    loudAtTheEnd += isLoud && f >= 44100 - 441;
  }
  EXPECT_GT(loud, 44100 / 2);
  EXPECT_GT(loudAtTheEnd, 441 / 2);
  plat::WaveData empty = wave;
  empty.data.clear();
  EXPECT_FALSE(plat::ConvertWave(empty, 44100, clip));
  EXPECT_TRUE(clip.samples.empty());
}

// ---- mixer ----------------------------------------------------------------------------------------

std::shared_ptr<const plat::AudioClip> Constant(int16_t value, size_t frames) {
  auto clip = std::make_shared<plat::AudioClip>();
  clip->rate = 44100;
  clip->samples.assign(frames * 2, value);
  return clip;
}

// What the mixer makes of a sum that stays below the limiter's knee: the sum with the headroom.
int16_t Quiet(int sum) { return static_cast<int16_t>(std::lround(sum * plat::Mixer::kHeadroom)); }

TEST(Mixer, SumsChannelsAndEndsOrLoopsThem) {
  auto mixer = std::make_unique<plat::Mixer>();
  int a = mixer->Open(Constant(2000, 4));
  int b = mixer->Open(Constant(1000, 6));
  int c = mixer->Open(Constant(-100, 3));
  ASSERT_GE(a, 0);
  mixer->Play(a, false);
  mixer->Play(b, true);
  mixer->Play(c, false);
  std::vector<int16_t> out(2 * 10, 1);
  mixer->Mix(out.data(), 10);
  // Frames 0-2: all three; frame 3: a and b; 4-5: b alone; 6-9: b again from its start.
  EXPECT_EQ(out[0], Quiet(2900));
  EXPECT_EQ(out[6], Quiet(3000));
  EXPECT_EQ(out[8], Quiet(1000));
  EXPECT_EQ(out[19], Quiet(1000));
  EXPECT_FALSE(mixer->Playing(a));
  EXPECT_TRUE(mixer->TakeFinished(a));
  EXPECT_FALSE(mixer->TakeFinished(a));
  EXPECT_FALSE(mixer->TakeFinished(b));
  EXPECT_TRUE(mixer->Playing(b));
  EXPECT_EQ(mixer->PlayingCount(), 1);
  // A stopped channel is rewound; closing frees it for the next clip.
  int d = mixer->Open(Constant(-300, 8));
  mixer->Stop(b);
  mixer->Play(d, false);
  mixer->Mix(out.data(), 2);
  EXPECT_EQ(out[0], Quiet(-300));
  mixer->Stop(d);
  EXPECT_EQ(mixer->Get(d)->pos, 0u);
  mixer->Close(d);
  EXPECT_EQ(mixer->Get(d), nullptr);
  EXPECT_EQ(mixer->Open(Constant(1, 1)), d);
}

// Sums far beyond full scale, of either sign, are turned down below it (never clipped), both
// sides of a frame alike; a sum below the knee is left alone; and the gain comes back within a
// fraction of a second once the loud part ends.
TEST(Mixer, LimitsLoudSumsSmoothlyBelowFullScale) {
  auto mixer = std::make_unique<plat::Mixer>();
  constexpr size_t kLoud = 4410, kQuiet = 22050;  // 0.1 s loud, then 0.5 s of a quiet sound
  for (int16_t v : {30000, 30000, 30000, -32768}) mixer->Play(mixer->Open(Constant(v, kLoud)), false);
  auto quiet = std::make_shared<plat::AudioClip>();
  quiet->rate = 44100;
  for (size_t f = 0; f < kLoud + kQuiet; ++f) quiet->samples.insert(quiet->samples.end(), {4000, -4000});
  mixer->Play(mixer->Open(quiet), false);
  std::vector<int16_t> out(2 * (kLoud + kQuiet));
  mixer->Mix(out.data(), kLoud + kQuiet);
  int peak = 0;
  for (size_t f = 0; f < kLoud; ++f) {
    peak = std::max(peak, std::abs(static_cast<int>(out[2 * f])));
    EXPECT_LT(std::abs(out[2 * f]), 32767) << f;
    // One gain for both sides: the picture stays where it was.
    EXPECT_NEAR(std::abs(out[2 * f + 1]), 53232.0 / 61232.0 * std::abs(out[2 * f]), 2.0) << f;
  }
  EXPECT_GT(peak, plat::Mixer::kKnee) << "a loud moment stays loud";
  EXPECT_LE(peak, static_cast<int>(plat::Mixer::kCeiling) + 1);
  // The gain drops at once and recovers smoothly: never a jump upwards of more than a little.
  for (size_t f = kLoud + 1; f < kLoud + kQuiet; ++f) EXPECT_LE(out[2 * f] - out[2 * f - 2], 4) << f;
  EXPECT_EQ(out[2 * (kLoud + kQuiet - 1)], Quiet(4000)) << "recovered within half a second";
  EXPECT_NEAR(mixer->LimiterGain(), 1.0f, 1e-3f);
}

// Each group has its own volume; muting fades the output out while the channels play on.
TEST(Mixer, GroupVolumesAndMuting) {
  auto mixer = std::make_unique<plat::Mixer>();
  int music = mixer->Open(Constant(1000, 44100), plat::Mixer::Music);
  int effect = mixer->Open(Constant(2000, 44100), plat::Mixer::Effects);
  mixer->Play(music, false);
  mixer->Play(effect, false);
  std::vector<int16_t> out(2 * 1000);
  mixer->SetGroupGain(plat::Mixer::Music, 0.0f);
  mixer->Mix(out.data(), 1);
  EXPECT_EQ(out[0], Quiet(2000));
  mixer->SetGroupGain(plat::Mixer::Music, 0.5f);
  mixer->SetGroupGain(plat::Mixer::Effects, 0.25f);
  mixer->Mix(out.data(), 1);
  EXPECT_EQ(out[0], Quiet(500 + 500));
  mixer->SetMuted(true);
  mixer->Mix(out.data(), 1000);
  EXPECT_GT(out[0], 0) << "faded, not cut";
  EXPECT_EQ(out[2 * 999], 0);
  EXPECT_EQ(mixer->Get(music)->pos, 1002u) << "the sounds play on underneath";
  mixer->SetMuted(false);
  mixer->Mix(out.data(), 1000);
  EXPECT_EQ(out[2 * 999], Quiet(1000));
}

TEST(Mixer, PlaysOnlyTheRangeAndAdvancesWithoutSound) {
  auto mixer = std::make_unique<plat::Mixer>();
  auto clip = std::make_shared<plat::AudioClip>();
  clip->rate = 44100;
  for (int f = 0; f < 100; ++f) clip->samples.insert(clip->samples.end(), {static_cast<int16_t>(f), 0});
  int ch = mixer->Open(clip);
  mixer->SetRange(ch, 10, 20);
  mixer->Play(ch, false);
  std::vector<int16_t> out(2 * 12);
  mixer->Mix(out.data(), 12);
  EXPECT_EQ(out[0], Quiet(10));
  EXPECT_EQ(out[18], Quiet(19));
  EXPECT_EQ(out[20], 0);  // past the range: silence
  EXPECT_TRUE(mixer->TakeFinished(ch));
  uint32_t finishes = mixer->FinishCount();
  mixer->Play(ch, true);
  mixer->Advance(25);  // 2.5 times round the range
  EXPECT_EQ(mixer->Get(ch)->pos, 15u);
  mixer->Play(ch, false);
  mixer->Advance(9);
  EXPECT_TRUE(mixer->Playing(ch));
  mixer->Advance(1);
  EXPECT_FALSE(mixer->Playing(ch));
  EXPECT_EQ(mixer->FinishCount(), finishes + 1);
  // An empty range stops the channel instead of spinning on it.
  mixer->Play(ch, true);
  mixer->SetRange(ch, 50, 50);
  EXPECT_FALSE(mixer->Playing(ch));
  mixer->Mix(out.data(), 12);
}

// ---- virtual disc ---------------------------------------------------------------------------------

class VirtualDiscTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(plat::OpenAudio());
  }
  void TearDown() override {
    Send("close cdaudio");
    plat::CloseAudio();
    GameTest::TearDown();
  }
  // Tracks of 1000, 2000 and 1500 ms.
  void WriteDisc() {
    content.Write("cdaudio/track01.wav", testenv::ToneWave(1000));
    content.Write("cdaudio/Track02.WAV", testenv::ToneWave(2000));
    content.Write("cdaudio/track03.wav", testenv::ToneWave(1500));
  }
  uint32_t Send(const char* command) { return plat::SendCdCommand(command, reply, sizeof reply); }
  std::vector<plat::Event> Notifications() {
    std::vector<plat::Event> out;
    plat::Event e;
    while (plat::PollEvent(e))
      if (e.kind == plat::EventKind::CdNotify) out.push_back(e);
    return out;
  }
  char reply[32];
};

TEST_F(VirtualDiscTest, WithoutTheFolderEveryCommandFails) {
  for (const char* command : {"open cdaudio", "status cdaudio number of tracks", "status cdaudio length",
                              "play cdaudio from 00:00:00 notify", "status cdaudio mode", "stop cdaudio",
                              "close cdaudio"}) {
    std::strcpy(reply, "junk");
    EXPECT_NE(Send(command), plat::kCdErrorNone) << command;
    EXPECT_STREQ(reply, "") << command;
  }
  EXPECT_TRUE(backend->audioLog.empty());
  content.Write("cdaudio/readme.txt", "no tracks");
  EXPECT_EQ(Send("open cdaudio"), plat::kCdErrorNoDisc);
}

TEST_F(VirtualDiscTest, TracksFollowEachOtherInMinutesSecondsAndFrames) {
  WriteDisc();
  content.Write("cdaudio/track05.wav", testenv::ToneWave(500));  // after a gap: not on the disc
  ASSERT_EQ(Send("open cdaudio"), plat::kCdErrorNone);
  EXPECT_EQ(Send("status cdaudio number of tracks"), 0u);
  EXPECT_STREQ(reply, "3");
  Send("status cdaudio length");
  EXPECT_STREQ(reply, "00:04:37");  // 75 + 150 + 112 frames
  struct Case {
    int track;
    const char* position;
    const char* length;
  } cases[] = {{1, "00:00:00", "00:01:00"}, {2, "00:01:00", "00:02:00"}, {3, "00:03:00", "00:01:37"}};
  for (const Case& c : cases) {
    char command[64];
    std::snprintf(command, sizeof command, "status cdaudio position track %d", c.track);
    EXPECT_EQ(Send(command), 0u);
    EXPECT_STREQ(reply, c.position);
    std::snprintf(command, sizeof command, "STATUS  CDAudio length track %d", c.track);
    EXPECT_EQ(Send(command), 0u);
    EXPECT_STREQ(reply, c.length);
  }
  for (const char* bad : {"status cdaudio position track 4", "status cdaudio position track 0",
                          "status cdaudio length track x", "play cdaudio from 00:04:37",
                          "play cdaudio from 00:02:00 to 00:01:00", "play cdaudio from 00:60:00",
                          "play cdaudio from 00:00:75"})
    EXPECT_EQ(Send(bad), plat::kCdErrorOutOfRange) << bad;
  for (const char* bad : {"eject cdaudio", "open waveaudio", "status cdaudio", "play cdaudio from 00:00:00 now", ""})
    EXPECT_EQ(Send(bad), plat::kCdErrorUnknownCommand) << bad;
  // A short reply buffer gets as much as fits.
  char small[4];
  plat::SendCdCommand("status cdaudio length", small, sizeof small);
  EXPECT_STREQ(small, "00:");
}

TEST_F(VirtualDiscTest, APlayRunsFromOneTrackStartToTheNextAndThenNotifies) {
  WriteDisc();
  backend->now = 5000;
  ASSERT_EQ(Send("open cdaudio"), 0u);
  ASSERT_EQ(Send("play cdaudio from 00:01:00 to 00:03:00 notify"), 0u);
  ASSERT_EQ(backend->audioLog.size(), 1u);
  EXPECT_EQ(backend->audioLog[0].kind, Record::Play);
  EXPECT_EQ(backend->audioLog[0].label, "cdaudio");
  EXPECT_EQ(backend->audioLog[0].timeMs, 5000u);
  Send("status cdaudio mode");
  EXPECT_STREQ(reply, "playing");
  backend->now = 6999;
  EXPECT_TRUE(Notifications().empty());
  backend->now = 7000;  // track 2 lasts 2000 ms
  std::vector<plat::Event> n = Notifications();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].code, plat::kCdNotifySuccessful);
  Send("status cdaudio mode");
  EXPECT_STREQ(reply, "stopped");
  backend->now = 20000;
  EXPECT_TRUE(Notifications().empty());  // once per play

  // The last track without an end plays to the end of the disc: 112 frames of 1/75 s.
  ASSERT_EQ(Send("play cdaudio from 00:03:00 notify"), 0u);
  backend->now = 21493;
  EXPECT_TRUE(Notifications().empty());
  backend->now = 21494;
  EXPECT_EQ(Notifications().size(), 1u);
  backend->now = 21500;

  // A play across two tracks lasts as long as both.
  ASSERT_EQ(Send("play cdaudio from 00:00:00 to 00:03:00 notify"), 0u);
  backend->now = 24499;
  EXPECT_TRUE(Notifications().empty());
  backend->now = 24500;
  EXPECT_EQ(Notifications().size(), 1u);
}

TEST_F(VirtualDiscTest, StoppingOrReplacingAPlayReportsItAndNeverAsFinished) {
  WriteDisc();
  ASSERT_EQ(Send("play cdaudio from 00:00:00 to 00:01:00 notify"), 0u);
  ASSERT_EQ(Send("play cdaudio from 00:01:00 to 00:03:00 notify"), 0u);
  std::vector<plat::Event> n = Notifications();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].code, plat::kCdNotifySuperseded);
  backend->now = 500;
  ASSERT_EQ(Send("stop cdaudio"), 0u);
  n = Notifications();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].code, plat::kCdNotifyAborted);
  backend->now = 10000;
  EXPECT_TRUE(Notifications().empty());
  ASSERT_GE(backend->audioLog.size(), 3u);
  EXPECT_EQ(backend->audioLog.back().kind, Record::Stop);
  EXPECT_EQ(backend->audioLog.back().timeMs, 500u);
  // Without notify nothing is posted at the end.
  ASSERT_EQ(Send("play cdaudio from 00:00:00 to 00:01:00"), 0u);
  backend->now = 20000;
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(VirtualDiscTest, WithoutASoundDeviceTheDiscAnswersButDoesNotPlay) {
  WriteDisc();
  plat::CloseAudio();
  EXPECT_EQ(Send("status cdaudio number of tracks"), 0u);
  EXPECT_STREQ(reply, "3");
  EXPECT_EQ(Send("play cdaudio from 00:00:00 to 00:01:00 notify"), plat::kCdErrorCannotPlay);
  backend->now = 5000;
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(VirtualDiscTest, AnUnreadableTrackEndsTheDisc) {
  content.Write("cdaudio/track01.wav", testenv::ToneWave(1000));
  content.Write("cdaudio/track02.wav", "RIFF and nothing more");
  content.Write("cdaudio/track03.wav", testenv::ToneWave(1000));
  ASSERT_EQ(Send("status cdaudio number of tracks"), 0u);
  EXPECT_STREQ(reply, "1");
}

}  // namespace
