// The sound engine elSound: loading with its limits and error boxes, buffers in turn, restarts,
// and "no sound" (-1, free objects, no device) doing nothing.
#include <climits>

#include "platform/audio.h"
#include "support/sound_env.h"

namespace {

using testenv::AudioRecord;
using testenv::SoundTest;
using testenv::ToneWave;

// Every error box LoadObject raises in these tests starts with this prefix, and each case appends
// its own message to it.
const char kBox[] = "エラー発生|elSound::LoadObject : ";

TEST_F(SoundTest, MixCountUpToTenIsAcceptedAndElevenRefused) {
  content.Write("sound/hit.wav", ToneWave(100));
  // With ten buffers, the first load takes object 0, and each of its ten buffers is given a
  // channel of its own.
  int ten = elSound::LoadObject("sound\\hit.wav", 10);
  ASSERT_EQ(ten, 0);
  EXPECT_EQ(elSound::Objects[0].mixCount, 10);
  for (int b = 0; b < 10; ++b) EXPECT_GE(Channel(0, b), 0);
  EXPECT_STREQ(elSound::Objects[0].name, "sound\\hit.wav");
  // The first buffer keeps the file's sample rate as its base frequency, and the test expects 8000
  // for the data ToneWave writes.
  EXPECT_EQ(elSound::Objects[0].baseFrequency[0], 8000u);
  // A negative count counts by its size.
  EXPECT_EQ(elSound::LoadObject("sound\\hit.wav", -3), 1);
  EXPECT_EQ(elSound::Objects[1].mixCount, 3);
  EXPECT_TRUE(backend->errorBoxes.empty());
  // Each count whose size is over ten fails with exactly one error box and takes no object;
  // INT_MIN is included because its negation overflows int.
  for (int count : {11, -11, INT_MIN, INT_MAX}) {
    // Clearing the boxes before each count means the size check sees only that count's box.
    backend->errorBoxes.clear();
    EXPECT_EQ(elSound::LoadObject("sound\\hit.wav", count), -1) << count;
    ASSERT_EQ(backend->errorBoxes.size(), 1u) << count;
    EXPECT_EQ(backend->errorBoxes[0], std::string(kBox) + "ミックス数が多過ぎます");
  }
  // Only the two good loads, objects 0 and 1, are still in use after the four refusals.
  EXPECT_EQ(UsedObjects(), 2);
}

TEST_F(SoundTest, BufferMinusOneTakesTheBuffersInTurn) {
  content.Write("a.wav", ToneWave(1000));
  int s = elSound::LoadObject("a.wav", 3);
  ASSERT_EQ(s, 0);
  // Four plays over three buffers: buffer -1 takes the next buffer in turn, so the fourth play
  // wraps back to buffer 0.
  for (int i = 0; i < 4; ++i) elSound::Play(s, -1);
  ASSERT_EQ(backend->audioLog.size(), 4u);
  EXPECT_EQ(backend->audioLog[0].channel, Channel(s, 0));
  EXPECT_EQ(backend->audioLog[1].channel, Channel(s, 1));
  EXPECT_EQ(backend->audioLog[2].channel, Channel(s, 2));
  EXPECT_EQ(backend->audioLog[3].channel, Channel(s, 0));
  // An explicit buffer does not move the turn; one beyond the object's buffers does nothing.
  elSound::PlayLoop(s, 2);
  EXPECT_EQ(backend->audioLog.back().kind, AudioRecord::Loop);
  EXPECT_EQ(backend->audioLog.back().channel, Channel(s, 2));
  EXPECT_TRUE(elSound::Objects[s].looping);
  // For a three-buffer object, buffer 3 and up and every negative other than -1 are out of range,
  // so these calls must log nothing.
  size_t before = backend->audioLog.size();
  for (int b : {3, 9, 10, -2}) elSound::Play(s, b);
  EXPECT_EQ(backend->audioLog.size(), before);
  // After the wrap the turn stands at buffer 1, and PlayLoop(s, 2) did not move it, so this play
  // goes to buffer 1.
  elSound::Play(s, -1);
  EXPECT_EQ(backend->audioLog.back().channel, Channel(s, 1));
  // Stop with -1 stops every buffer; with a number, only that one.
  elSound::Stop(s, 1);
  EXPECT_FALSE(plat::ChannelPlaying(Channel(s, 1)));
  EXPECT_TRUE(plat::ChannelPlaying(Channel(s, 0)));
  elSound::Stop(s, -1);
  for (int b = 0; b < 3; ++b) EXPECT_FALSE(plat::ChannelPlaying(Channel(s, b))) << b;
}

TEST_F(SoundTest, TheTwoHundredAndFirstObjectIsRefused) {
  content.Write("a.wav", ToneWave(10));
  // Objects are handed out from 0 upward, so the i-th load gets index i until all 200 slots are
  // taken.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(elSound::LoadObject("a.wav", 1), i);
  EXPECT_TRUE(backend->errorBoxes.empty());
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), -1);
  ASSERT_EQ(backend->errorBoxes.size(), 1u);
  EXPECT_EQ(backend->errorBoxes[0], std::string(kBox) + "オブジェクト数が多過ぎます");
  // A released object is the lowest free one again.
  elSound::Release(57);
  EXPECT_FALSE(elSound::Objects[57].used);
  EXPECT_EQ(elSound::Objects[57].mixCount, 1);
  EXPECT_EQ(elSound::Objects[57].buffers[0], -1);
  // The lowest free slot is reused, so the next load gets 57 instead of failing.
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), 57);
}

TEST_F(SoundTest, ANewPlayRestartsTheSoundAndCutsTheFirstOff) {
  content.Write("voice.wav", ToneWave(1000));
  int s = elSound::LoadObject("voice.wav", 1);
  ASSERT_GE(s, 0);
  elSound::Play(s, -1);
  // The audio log stamps each record with backend->now in milliseconds, and the tone written here
  // lasts 1000 of them.
  backend->now = 600;
  elSound::Play(s, -1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Play voice.wav@0", "Play voice.wav@600"}));
  // The first play would have ended at 1000; the second runs from its own start.
  backend->now = 1100;
  EXPECT_TRUE(plat::ChannelPlaying(Channel(s)));
  backend->now = 1599;
  EXPECT_TRUE(plat::ChannelPlaying(Channel(s)));
  // At 1600 the restarted play has run its full 1000, so the channel stops exactly then and not at
  // the first play's end of 1000.
  backend->now = 1600;
  EXPECT_FALSE(plat::ChannelPlaying(Channel(s)));
}

TEST_F(SoundTest, ALoopPlaysUntilStopped) {
  content.Write("loop.wav", ToneWave(300));
  int s = elSound::LoadObject("loop.wav", 1);
  elSound::PlayLoop(s, -1);
  // A 300 ms tone is still playing at 10000 because a loop starts again when it reaches its end.
  backend->now = 10000;
  EXPECT_TRUE(plat::ChannelPlaying(Channel(s)));
  elSound::Stop(s, -1);
  EXPECT_FALSE(plat::ChannelPlaying(Channel(s)));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Loop loop.wav@0", "Stop loop.wav@10000"}));
  // Releasing a playing sound silences it.
  elSound::PlayLoop(s, -1);
  elSound::Release(s);
  EXPECT_EQ(Heard().back(), "Stop loop.wav@10000");
}

TEST_F(SoundTest, AFileThatCannotBeReadGivesMinusOneAndMinusOneIsSilent) {
  // The first file is a header cut off after the format chunk's id, and the second is a valid
  // header with no samples, which gets a different box.
  content.Write("sound/broken.wav", "RIFF\x10\0\0\0WAVEfmt ");
  content.Write("sound/empty.wav", testenv::PcmWave(8000, 1, 16, 0));
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {{"sound\\missing.wav", "WAVEリソースが見つかりません"},
               {"sound\\broken.wav", "WAVEリソースが見つかりません"},
               {"sound", "WAVEリソースが見つかりません"},
               {"sound\\empty.wav", "サウンドバッファが生成できません"}};
  for (const Case& c : cases) {
    backend->errorBoxes.clear();
    EXPECT_EQ(elSound::LoadObject(c.name, 1), -1) << c.name;
    ASSERT_EQ(backend->errorBoxes.size(), 1u) << c.name;
    EXPECT_EQ(backend->errorBoxes[0], std::string(kBox) + c.message) << c.name;
  }
  // No failed load keeps an object.
  EXPECT_EQ(UsedObjects(), 0);
  backend->errorBoxes.clear();
  // With nothing loaded, even 0 and 199 are free slots, so every call here, in range or not, must
  // log no sound and raise no box.
  for (int object : {-1, 0, 199, 200, -2, INT_MIN, INT_MAX}) {
    elSound::Play(object, -1);
    elSound::PlayLoop(object, 0);
    elSound::Stop(object, -1);
    elSound::Release(object);
  }
  EXPECT_TRUE(backend->audioLog.empty());
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(SoundTest, ATooLongNameIsRefusedBeforeAnythingIsLoaded) {
  // 6 + 20 + 4 = 30 bytes is the longest name accepted; thirtyOne is one byte over.
  const std::string thirty = "sound\\" + std::string(20, 'a') + ".wav";  // 30 bytes
  const std::string thirtyOne = "sound\\" + std::string(21, 'a') + ".wav";
  content.Write("sound/" + std::string(20, 'a') + ".wav", ToneWave(10));
  content.Write("sound/" + std::string(21, 'a') + ".wav", ToneWave(10));
  // The long name is refused even though its file exists, and no object is taken.
  EXPECT_EQ(elSound::LoadObject(thirtyOne.c_str(), 1), -1);
  ASSERT_EQ(backend->errorBoxes.size(), 1u);
  EXPECT_EQ(backend->errorBoxes[0], std::string(kBox) + "ファイル名またはリソース名が長すぎます");
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_EQ(elSound::LoadObject(thirty.c_str(), 1), 0);
  // A null name fails; only the result is checked here, not the box.
  EXPECT_EQ(elSound::LoadObject(nullptr, 1), -1);
}

TEST_F(SoundTest, NamesWithBackslashesAndOtherCaseAreFound) {
  content.Write("sound/guard.wav", ToneWave(10));
  // The lookup maps backslashes to slashes and ignores case, so this name finds sound/guard.wav.
  EXPECT_EQ(elSound::LoadObject("SOUND\\Guard.WAV", 1), 0);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(SoundTest, WithoutASoundDeviceEverythingIsSilentAndNothingIsReported) {
  content.Write("a.wav", ToneWave(100));
  // Without a device Init fails and every later call does nothing quietly; even a count over ten
  // and a missing file raise no box.
  backend->audioDevicePresent = false;
  EXPECT_FALSE(elSound::Init());
  EXPECT_FALSE(elSound::SoundAvailable);
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), -1);
  EXPECT_EQ(elSound::LoadObject("a.wav", 11), -1);
  EXPECT_EQ(elSound::LoadObject("missing.wav", 1), -1);
  elSound::Play(0, -1);
  elSound::Stop(0, -1);
  elSound::Release(0);
  EXPECT_TRUE(backend->errorBoxes.empty());
  EXPECT_TRUE(backend->audioLog.empty());
}

TEST_F(SoundTest, ShutdownFreesEveryObjectAndTheDevice) {
  content.Write("a.wav", ToneWave(1000));
  int s = elSound::LoadObject("a.wav", 2);
  // The loop on buffer 0 is still running at shutdown, so Shutdown must stop it, which shows up as
  // the last Stop at time 0.
  elSound::PlayLoop(s, 0);
  elSound::Shutdown();
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_FALSE(plat::AudioIsOpen());
  EXPECT_EQ(Heard().back(), "Stop a.wav@0");
  // Calls after the shutdown do nothing.
  elSound::Play(s, -1);
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), -1);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

}  // namespace
