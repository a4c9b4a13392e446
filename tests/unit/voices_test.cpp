// Voices and common effects: the columns of the four fighters, the voice lists, the row rule for
// a character without a list, and the eleven effects.
#include <cstring>

#include "engine/sound/voices.h"
#include "platform/audio.h"
#include "support/sound_env.h"

namespace {

using testenv::SoundTest;
using testenv::ToneWave;

class VoiceTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Side1Character = Side2Character = 0;
    std::memset(ActorLastVoice, 0, sizeof ActorLastVoice);
  }
  // The label of the last sound started, or "" when none.
  std::string LastStarted() const { return backend->audioLog.empty() ? "" : backend->audioLog.back().label; }
};

TEST_F(VoiceTest, TwoColletFightersSpeakFromTheirOwnColumns) {
  content.Write("voice/COLLET/hibiki04.wav", ToneWave(1000));
  LoadVoices(0, 0, 0, 0);
  for (int c = 0; c < kVoiceColumns; ++c) {
    EXPECT_TRUE(VoiceLoaded[2][c]) << c;
    EXPECT_STREQ(VoicePaths[2][c], "voice\\COLLET\\hibiki04.wav");
  }
  EXPECT_EQ(UsedObjects(), 4);
  EXPECT_TRUE(PlayVoice(1, 0, 2));
  backend->now = 200;
  EXPECT_TRUE(PlayVoice(2, 0, 2));
  ASSERT_EQ(backend->audioLog.size(), 2u);
  int side1 = Channel(VoiceObjects[2][0]), side2 = Channel(VoiceObjects[2][1]);
  EXPECT_NE(side1, side2);
  EXPECT_EQ(backend->audioLog[0].channel, side1);
  EXPECT_EQ(backend->audioLog[1].channel, side2);
  // A second knock-down cry of side 1 cuts off only side 1's.
  backend->now = 400;
  EXPECT_TRUE(PlayVoice(1, 0, 2));
  EXPECT_EQ(backend->audioLog.size(), 3u);
  EXPECT_EQ(backend->audioLog[2].channel, side1);
  backend->now = 1100;
  EXPECT_TRUE(plat::ChannelPlaying(side1));   // restarted at 400
  EXPECT_TRUE(plat::ChannelPlaying(side2));   // untouched since 200
  EXPECT_EQ(ActorLastVoice[1], 2);
  EXPECT_EQ(ActorLastVoice[2], 2);
}

TEST_F(VoiceTest, TheColumnFollowsTheSlotAndWhetherTheActorIsTheSideChosenCharacter) {
  // A different character in every column, each with its hurt cry.
  content.Write("voice/COLLET/EMPTY.wav", ToneWave(50));
  content.Write("voice/JOE/uo.wav", ToneWave(50));
  content.Write("voice/GYRIL/UWAA.wav", ToneWave(50));
  content.Write("voice/ALDIS/6.wav", ToneWave(50));
  LoadVoices(0, 8, 12, 20);
  Side1Character = 0;
  Side2Character = 8;
  struct Case {
    int slot, asset;
    const char* voice;
  } cases[] = {
      {1, 0, "voice\\COLLET\\EMPTY.wav"},  // side 1's fighter: column 0
      {1, 12, "voice\\GYRIL\\UWAA.wav"},   // side 1's slot holding the partner: column 2
      {2, 8, "voice\\JOE\\uo.wav"},        // side 2's fighter: column 1
      {2, 20, "voice\\ALDIS\\6.wav"},      // column 3
      {3, 8, "voice\\JOE\\uo.wav"},        // every slot but 1 speaks on side 2's columns
      {4, 0, "voice\\ALDIS\\6.wav"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(PlayVoice(c.slot, c.asset, 1)) << c.slot << "/" << c.asset;
    EXPECT_EQ(LastStarted(), c.voice) << c.slot << "/" << c.asset;
  }
}

TEST_F(VoiceTest, APartnerWithoutAVoiceListKeepsThePreviousPathsBelowRowOne) {
  content.Write("voice/COLLET/hibiki04.wav", ToneWave(50));
  content.Write("voice/COLLET/DA.wav", ToneWave(50));
  content.Write("voice/JOE/uo.wav", ToneWave(50));
  LoadVoices(0, 0, 0, 0);
  ReleaseVoices();
  LoadVoices(8, 8, 99, 8);
  EXPECT_STREQ(VoicePaths[1][2], "ERROR : NO CHARACTER");
  EXPECT_FALSE(VoiceLoaded[1][2]);
  for (int k = 2; k < kVoiceKinds; ++k) EXPECT_STRNE(VoicePaths[k][2], VoicePaths[k][0]) << k;
  EXPECT_STREQ(VoicePaths[2][2], "voice\\COLLET\\hibiki04.wav");
  EXPECT_TRUE(VoiceLoaded[2][2]);
  EXPECT_TRUE(VoiceLoaded[3][2]);
  EXPECT_STREQ(VoicePaths[1][0], "voice\\JOE\\uo.wav");
  EXPECT_TRUE(VoiceLoaded[1][0]);
  // Row 0 never holds a voice.
  for (int c = 0; c < kVoiceColumns; ++c) EXPECT_FALSE(VoiceLoaded[0][c]);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(VoiceTest, OldColletSpeaksWithColletsVoices) {
  content.Write("voice/COLLET/SERIFU1.wav", ToneWave(50));
  LoadVoices(40, 0, 40, 0);
  for (int k = 1; k < kVoiceKinds; ++k) EXPECT_STREQ(VoicePaths[k][0], VoicePaths[k][1]) << k;
  Side1Character = 40;
  EXPECT_TRUE(PlayVoice(1, 40, 17));
  EXPECT_EQ(LastStarted(), "voice\\COLLET\\SERIFU1.wav");
}

TEST_F(VoiceTest, AVoiceThatIsNotLoadedOrOutOfRangeIsSilent) {
  content.Write("voice/COLLET/IKU.wav", ToneWave(50));
  content.Write("voice/COLLET/EMPTY.wav", ToneWave(50));
  LoadVoices(0, 0, 0, 0);
  ActorLastVoice[1] = 5;
  for (int kind : {2, 0, -1, 23, 1000}) EXPECT_FALSE(PlayVoice(1, 0, kind)) << kind;
  EXPECT_TRUE(backend->audioLog.empty());
  EXPECT_EQ(ActorLastVoice[1], 5);
  // "EMPTY.wav" voices load like any other file.
  EXPECT_TRUE(VoiceLoaded[14][0]);
  EXPECT_TRUE(PlayVoice(1, 0, 11));
  EXPECT_EQ(ActorLastVoice[1], 11);
  // An actor slot outside the table still speaks, with nothing recorded for it.
  EXPECT_TRUE(PlayVoice(250, 0, 11));
  // Releasing clears the flags: nothing plays afterwards.
  ReleaseVoices();
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_FALSE(PlayVoice(1, 0, 11));
}

TEST_F(VoiceTest, CommonEffectsLoadAllElevenAndAMissingOneShowsTheErrorBox) {
  LoadCommonEffects();
  EXPECT_EQ(backend->errorBoxes.size(), 11u);
  for (const std::string& box : backend->errorBoxes)
    EXPECT_EQ(box, "エラー発生|elSound::LoadObject : WAVEリソースが見つかりません");
  for (int n = 0; n <= kCommonEffectCount; ++n) EXPECT_EQ(CommonEffects[n], -1);

  const char* files[] = {"sound/sfx-05.wav", "sound/SFX-06.WAV", "sound/SFX-07.WAV", "sound/SFX-0B.WAV",
                         "sound/guard.wav",  "sound/fire.wav",   "sound/freeze.wav", "sound/bunn.wav",
                         "sound/bott.wav",   "sound/syaatt.wav", "sound/Rush.wav"};
  for (const char* f : files) content.Write(f, ToneWave(50));
  backend->errorBoxes.clear();
  LoadCommonEffects();
  EXPECT_TRUE(backend->errorBoxes.empty());
  EXPECT_EQ(CommonEffects[0], -1);
  for (int n = 1; n <= kCommonEffectCount; ++n) {
    ASSERT_GE(CommonEffects[n], 0) << n;
    EXPECT_STREQ(elSound::Objects[CommonEffects[n]].name, CommonEffectPaths[n]);
  }
  elSound::Play(CommonEffects[5], -1);
  EXPECT_EQ(LastStarted(), "sound\\guard.wav");
  ReleaseCommonEffects();
  EXPECT_EQ(UsedObjects(), 0);
  for (int n = 1; n <= kCommonEffectCount; ++n) EXPECT_EQ(CommonEffects[n], -1);
}

}  // namespace
