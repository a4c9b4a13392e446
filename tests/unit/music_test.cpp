// Music: WAV pieces with their intro-to-loop hand-over on the virtual clock, the CD fallback, the
// CD track table and the restart of CD music when a play ends, and the MusicOnOff setting.
#include "engine/sound/voices.h"
#include "platform/audio.h"
#include "platform/cdaudio.h"
#include "shell/dispatch.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/sound_env.h"

namespace {

using testenv::SoundTest;
using testenv::ToneWave;
using Sounds = std::vector<std::string>;

class MusicTest : public SoundTest {
 protected:
  // Runs BgmHandOver once per millisecond up to the given time.
  void RunHandOverUntil(uint32_t ms) {
    while (backend->now < ms) {
      ++backend->now;
      BgmHandOver();
    }
  }
  // A disc of three tracks of 1000, 2000 and 1500 ms.
  void WriteDisc() {
    content.Write("cdaudio/track01.wav", ToneWave(1000));
    content.Write("cdaudio/track02.wav", ToneWave(2000));
    content.Write("cdaudio/track03.wav", ToneWave(1500));
  }
  // Hands every waiting message to the window procedure, as the main loop does.
  void DeliverMessages() {
    plat::Event e;
    while (plat::PollEvent(e)) WindowProc(e);
  }
};

TEST_F(MusicTest, PieceFortyFourHandsOverToItsLoop13700MillisecondsAfterThePlay) {
  content.Write("bgm/COLLET_1.wav", ToneWave(15000));
  content.Write("bgm/COLLET_2.wav", ToneWave(300));
  CheckBgmFiles();
  backend->now = 1000;
  PlayBgm(44, 0);
  EXPECT_EQ(MusicState, 1);
  EXPECT_EQ(UsedObjects(), 2);
  PlayBgm(44, 1);
  EXPECT_EQ(MusicState, 2);
  RunHandOverUntil(14699);
  EXPECT_EQ(Heard(), (Sounds{"Play bgm\\COLLET_1.wav@1000"}));
  RunHandOverUntil(14700);
  EXPECT_EQ(Heard(), (Sounds{"Play bgm\\COLLET_1.wav@1000", "Stop bgm\\COLLET_1.wav@14700",
                            "Loop bgm\\COLLET_2.wav@14700"}));
  // The loop part runs on; the hand-over happens once.
  RunHandOverUntil(40000);
  EXPECT_EQ(Heard().size(), 3u);
  EXPECT_TRUE(plat::ChannelPlaying(Channel(BgmLoopObject)));
  EXPECT_EQ(elSystem::WaitDeadline(elSystem::kMusicSlot), elSystem::kIdleDeadline);
}

TEST_F(MusicTest, PieceFiftyThreeLoopsItsOnlyFileWithoutHandOver) {
  content.Write("bgm/DAST.wav", ToneWave(700));
  CheckBgmFiles();
  EXPECT_TRUE(BgmFileExists[7]);  // "@" counts as there
  PlayBgm(53, 0);
  EXPECT_EQ(UsedObjects(), 1);
  EXPECT_EQ(BgmLoopObject, -1);
  PlayBgm(53, 1);
  RunHandOverUntil(20000);
  EXPECT_EQ(Heard(), (Sounds{"Loop bgm\\DAST.wav@0"}));
  EXPECT_TRUE(plat::ChannelPlaying(Channel(BgmIntroObject)));
  PlayBgm(53, 2);
  EXPECT_EQ(Heard().back(), "Stop bgm\\DAST.wav@20000");
  EXPECT_EQ(MusicState, 3);
}

TEST_F(MusicTest, StoppingAndPlayingAgainStartsTheIntroFromItsBeginning) {
  content.Write("bgm/Faulona1.wav", ToneWave(20000));
  content.Write("bgm/Faulona2.wav", ToneWave(300));
  CheckBgmFiles();
  PlayBgm(47, 0);
  PlayBgm(47, 1);
  RunHandOverUntil(5000);
  PlayBgm(47, 2);
  RunHandOverUntil(6000);
  PlayBgm(47, 1);
  RunHandOverUntil(6000 + 10569);
  EXPECT_EQ(Heard(), (Sounds{"Play bgm\\Faulona1.wav@0", "Stop bgm\\Faulona1.wav@5000", "Play bgm\\Faulona1.wav@6000"}));
  RunHandOverUntil(6000 + 10570);
  EXPECT_EQ(Heard().back(), "Loop bgm\\Faulona2.wav@16570");
  // A piece number outside the table keeps the current piece.
  PlayBgm(99, 2);
  EXPECT_EQ(MusicState, 3);
  EXPECT_EQ(Heard().back(), "Stop bgm\\Faulona2.wav@16570");
}

TEST_F(MusicTest, AMissingLoopFileMakesThePiecePlayItsCdTrack) {
  WriteDisc();
  content.Write("bgm/GYRIL_1.wav", ToneWave(500));  // GYRIL_2.wav is missing
  CheckBgmFiles();
  ProbeCdTracks();
  PlayBgm(50, 0);
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_TRUE(backend->errorBoxes.empty());
  PlayBgm(50, 1);
  EXPECT_EQ(MusicState, 2);
  EXPECT_TRUE(CdActive);
  EXPECT_EQ(CdFirst, 3);
  EXPECT_EQ(Heard(), (Sounds{"Play cdaudio@0"}));
  // Track 3 is the last: it plays to the end of the disc.
  char mode[32];
  plat::SendCdCommand("status cdaudio mode", mode, sizeof mode);
  EXPECT_STREQ(mode, "playing");
  backend->now = 800;
  PlayBgm(50, 2);
  EXPECT_EQ(MusicState, 3);
  EXPECT_FALSE(CdActive);
  EXPECT_EQ(Heard().back(), "Stop cdaudio@800");
}

TEST_F(MusicTest, WithMusicOffNothingIsLoadedOrPlayed) {
  WriteDisc();
  content.Write("bgm/COLLET_1.wav", ToneWave(500));
  content.Write("bgm/COLLET_2.wav", ToneWave(500));
  GameSettings.MusicOnOff = 1;
  CheckBgmFiles();
  ProbeCdTracks();
  for (int piece : {44, 50, 0})
    for (int action : {0, 1}) PlayBgm(piece, action);
  RunHandOverUntil(20000);
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_EQ(MusicState, 0);
  EXPECT_FALSE(CdActive);
  EXPECT_TRUE(backend->audioLog.empty());
}

TEST_F(MusicTest, LoadingAnotherPieceLetsGoOfTheLastOneEvenIfItNeverPlayed) {
  for (const char* f : {"bgm/COLLET_1.wav", "bgm/COLLET_2.wav", "bgm/SELECT_1.wav", "bgm/SELECT_2.wav"})
    content.Write(f, ToneWave(100));
  CheckBgmFiles();
  PlayBgm(44, 0);
  PlayBgm(0, 0);
  EXPECT_EQ(UsedObjects(), 2);
  PlayBgm(0, 1);
  PlayBgm(44, 0);
  EXPECT_EQ(UsedObjects(), 2);
  EXPECT_STREQ(elSound::Objects[BgmIntroObject].name, "bgm\\COLLET_1.wav");
  ReleaseBgm();
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_EQ(MusicState, 0);
  EXPECT_EQ(BgmIntroObject, -1);
  EXPECT_EQ(BgmLoopObject, -1);
}

TEST_F(MusicTest, TheCdTrackTableFollowsTheDisc) {
  WriteDisc();
  ProbeCdTracks();
  EXPECT_EQ(CdTrackCount, 3);
  const CdTrackRecord& disc = CdTracks[0];
  EXPECT_EQ(disc.lengthMin * 10000 + disc.lengthSec * 100 + disc.lengthFrame, 437);  // 00:04:37
  struct Case {
    int track;
    int start[3], length[3];
  } cases[] = {{1, {0, 0, 0}, {0, 1, 0}}, {2, {0, 1, 0}, {0, 2, 0}}, {3, {0, 3, 0}, {0, 1, 37}}};
  for (const Case& c : cases) {
    const CdTrackRecord& r = CdTracks[c.track];
    EXPECT_EQ(r.startMin, c.start[0]);
    EXPECT_EQ(r.startSec, c.start[1]);
    EXPECT_EQ(r.startFrame, c.start[2]);
    EXPECT_EQ(r.lengthMin, c.length[0]);
    EXPECT_EQ(r.lengthSec, c.length[1]);
    EXPECT_EQ(r.lengthFrame, c.length[2]);
  }
  // Without the disc there are no tracks; the unanswered status leaves the records alone.
  content.Write("cdaudio/track01.wav", "not a sound");
  ProbeCdTracks();
  EXPECT_EQ(CdTrackCount, 0);
  EXPECT_EQ(CdTracks[2].lengthSec, 2);
}

TEST_F(MusicTest, CdMusicPlaysToTheNextTrackAndStartsAgainWhenTheDeviceReportsTheEnd) {
  WriteDisc();
  ProbeCdTracks();
  backend->now = 100;
  CdPlayTrack(2);
  EXPECT_TRUE(CdActive);
  EXPECT_TRUE(CdRepeat);
  backend->now = 2099;
  DeliverMessages();
  EXPECT_EQ(Heard(), (Sounds{"Play cdaudio@100"}));
  backend->now = 2100;  // track 2 lasts two seconds
  DeliverMessages();
  EXPECT_EQ(Heard(), (Sounds{"Play cdaudio@100", "Play cdaudio@2100"}));
  backend->now = 4100;
  DeliverMessages();
  EXPECT_EQ(Heard().size(), 3u);
  EXPECT_EQ(CdFirst, 2);
  EXPECT_EQ(CdLast, 2);

  // A notification while CD music is not active, or one that is not a success, changes nothing.
  CdStop();
  EXPECT_EQ(Heard().back(), "Stop cdaudio@4100");
  for (uint32_t code : {plat::kCdNotifySuccessful, plat::kCdNotifyAborted}) {
    plat::Event e;
    e.kind = plat::EventKind::CdNotify;
    e.code = code;
    WindowProc(e);
  }
  CdPlayTrack(1);
  plat::Event aborted;
  aborted.kind = plat::EventKind::CdNotify;
  aborted.code = plat::kCdNotifyAborted;
  WindowProc(aborted);
  // A success while the device still plays (a stale message) does not restart it either.
  plat::Event success = aborted;
  success.code = plat::kCdNotifySuccessful;
  WindowProc(success);
  EXPECT_EQ(Heard(), (Sounds{"Play cdaudio@100", "Play cdaudio@2100", "Play cdaudio@4100", "Stop cdaudio@4100",
                            "Play cdaudio@4100"}));
}

TEST_F(MusicTest, WithoutADiscCdMusicIsSilent) {
  ProbeCdTracks();
  EXPECT_EQ(CdTrackCount, 0);
  PlayBgm(44, 0);
  PlayBgm(44, 1);
  EXPECT_EQ(MusicState, 2);
  EXPECT_TRUE(CdActive);
  backend->now = 60000;
  DeliverMessages();
  EXPECT_TRUE(backend->audioLog.empty());
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(MusicTest, UnloadingTheMatchReleasesEffectsVoicesJinglesAndMusic) {
  for (int n = 1; n <= kCommonEffectCount; ++n) {
    std::string path = CommonEffectPaths[n];
    for (char& c : path)
      if (c == '\\') c = '/';
    content.Write(path, ToneWave(50));
  }
  content.Write("voice/JOE/uo.wav", ToneWave(50));
  content.Write("bgm/B_BATTLE.wav", ToneWave(50));
  content.Write("bgm/WIN.wav", ToneWave(50));
  content.Write("bgm/JOE1.wav", ToneWave(50));
  content.Write("bgm/JOE2.wav", ToneWave(50));
  CheckBgmFiles();
  LoadVoices(8, 8, 8, 8);
  LoadJingles();
  LoadCommonEffects();
  PlayBgm(62, 0);
  PlayBgm(62, 1);
  EXPECT_EQ(UsedObjects(), 4 + 2 + 11 + 2);
  EXPECT_TRUE(backend->errorBoxes.empty());
  UnloadMatchResources();
  EXPECT_EQ(UsedObjects(), 0);
  EXPECT_EQ(MusicState, 0);
  EXPECT_EQ(BattleJingle, -1);
  EXPECT_EQ(WinJingle, -1);
  for (int n = 1; n <= kCommonEffectCount; ++n) EXPECT_EQ(CommonEffects[n], -1);
  for (int c = 0; c < kVoiceColumns; ++c) EXPECT_FALSE(VoiceLoaded[1][c]);
  // Unloading again, with nothing loaded, touches no object that a later load may own.
  content.Write("other.wav", ToneWave(50));
  int other = elSound::LoadObject("other.wav", 1);
  UnloadMatchResources();
  EXPECT_TRUE(elSound::Objects[other].used);
}

TEST_F(MusicTest, JinglesStartAtMinusOneAndAMissingOneShowsTheErrorBox) {
  EXPECT_EQ(BattleJingle, -1);
  EXPECT_EQ(WinJingle, -1);
  content.Write("bgm/WIN.wav", ToneWave(50));
  LoadJingles();
  EXPECT_EQ(BattleJingle, -1);
  EXPECT_GE(WinJingle, 0);
  ASSERT_EQ(backend->errorBoxes.size(), 1u);
  EXPECT_EQ(backend->errorBoxes[0], "エラー発生|elSound::LoadObject : WAVEリソースが見つかりません");
  // Loading again does not keep the first copy.
  LoadJingles();
  EXPECT_EQ(UsedObjects(), 1);
}

}  // namespace
