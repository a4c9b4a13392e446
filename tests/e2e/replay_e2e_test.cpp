// Recording and replay of whole sessions: what the game read while it ran live is enough to run it
// again frame for frame, and a damaged recording is reported, never a crash.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/session.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "support/test_env.h"
#include "tools/replay/replay.h"

namespace {

using testenv::GameTest;

class ReplayTest : public GameTest {
 protected:
  // Plays the game live on the headless backend while recording it: pointer moves, keys of both
  // sides, a focus loss and return, then Escape. Returns the hash after every frame.
  std::vector<uint64_t> PlayLive(const std::string& file) {
    ResetGameState();  // as a program starts, whatever an earlier test left
    WriteValidSettings(1);
    EXPECT_TRUE(plat::session::StartRecording(file));
    backend->timeSeed = 123456;
    EXPECT_TRUE(StartUp());
    std::vector<uint64_t> hashes;
    for (int pass = 0; pass < 400; ++pass) {
      if (pass == 40) backend->PushKeyDown(plat::vk::Right);
      if (pass == 60) backend->PushKeyDown('Z');
      if (pass == 80) {
        backend->PushKeyUp(plat::vk::Right);
        plat::Event m;
        m.kind = plat::EventKind::MouseMove;
        m.x = 100;
        m.y = 90;
        backend->Push(m);
      }
      if (pass == 120) {
        plat::Event d;
        d.kind = plat::EventKind::Deactivate;
        backend->Push(d);
      }
      if (pass == 140) {
        plat::Event a;
        a.kind = plat::EventKind::Activate;
        backend->Push(a);
      }
      if (pass == 300) backend->PushKeyPress(plat::vk::Escape);
      uint64_t before = FramesRun;
      if (!MainLoopPass()) break;
      if (FramesRun != before) hashes.push_back(GameStateHash());
    }
    plat::session::StopRecording();
    return hashes;
  }

  // The recorded session replayed headless, with the hash after every frame.
  replay::RunResult Replay(const std::string& file) {
    replay::Script script;
    std::string error;
    EXPECT_TRUE(replay::LoadScript(file, script, error)) << error;
    replay::RunOptions options;
    options.keepHashes = true;
    options.gameDir = content.path();
    return replay::Run(script, options);
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(ReplayTest, ALiveSessionReplaysToTheSameStateAtEveryFrame) {
  std::string file = config.File("live.rec");
  std::vector<uint64_t> live = PlayLive(file);
  ASSERT_GT(live.size(), 100u);
  replay::RunResult result = Replay(file);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.frameHashes, live);
  EXPECT_EQ(result.finalHash, GameStateHash()) << "the replay ends where the live game ended";
}

// The players' own keys are part of what a session was played with: the recording carries them,
// and a replay uses those, whatever the machine replaying it has. Here Escape is no longer the back
// key, so the live game goes on where a replay with the default keys would return to the title.
TEST_F(ReplayTest, TheRecordingCarriesThePlayersKeys) {
  config.Write("tarnel3/controls.ini", "[Controls]\nBack=Backspace\nSide2A=Q\n");
  std::string file = config.File("live.rec");
  std::vector<uint64_t> live = PlayLive(file);
  ASSERT_GT(live.size(), 100u);
  std::string text = ReadFile(file);
  EXPECT_NE(text.find("\ncontrols Back=Backspace\n"), std::string::npos) << text.substr(0, 600);
  std::remove(config.File("tarnel3/controls.ini").c_str());
  replay::RunResult result = Replay(file);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.frameHashes, live);
}

TEST_F(ReplayTest, ADamagedRecordingIsReportedNotCrashed) {
  std::string file = config.File("live.rec");
  PlayLive(file);
  std::string text = ReadFile(file);
  // A pass line of a frame in the middle: "p - t.. t.. t.. t.. c1".
  size_t middle = text.find("\np - t", text.size() / 2) + 1;
  size_t next = text.find('\n', middle);
  std::string line = text.substr(middle, next - middle);
  std::string before = text.substr(0, middle), after = text.substr(next);
  std::string swapped = "p " + line.substr(4, line.find(' ', 4) - 4) + " -" + line.substr(line.find(' ', 4));
  std::string shortened = line.substr(0, line.rfind(' '));
  size_t seed = text.find(" s123456");
  struct Damage {
    const char* what;
    std::string text;
    bool leavesTheRecording;  // otherwise it is another session that may well run to its end
  };
  std::vector<Damage> damages = {
      {"readings out of order", before + swapped + after, true},
      {"a reading missing", before + shortened + after, true},
      {"no seed at start-up", text.substr(0, seed) + text.substr(seed + 8), true},
      {"a pass taken out", before + after.substr(1), false},
      {"a pass doubled", before + line + "\n" + line + after, false},
      {"cut short", text.substr(0, text.size() / 3), false},
      {"no settings", "tarnel-recording 1\nbegin\n" + text.substr(text.find("begin\n") + 6), false},
  };
  for (const Damage& d : damages) {
    replay::Script script;
    std::string error;
    ASSERT_TRUE(replay::ParseScript(d.text, script, error)) << d.what << ": " << error;
    replay::RunOptions options;
    options.gameDir = content.path();
    replay::RunResult result = replay::Run(script, options);
    if (d.leavesTheRecording) {
      EXPECT_FALSE(result.ok) << d.what;
      EXPECT_NE(result.error.find("left the recording"), std::string::npos) << d.what << ": " << result.error;
    }
  }
}

TEST_F(ReplayTest, AScriptRunsTheSameTwiceInOneProcess) {
  replay::Script script;
  std::string error;
  ASSERT_TRUE(replay::ParseScript("# keys of both sides on the title\nstart\nsettings ControlMode=4\nseed 99\n"
                                  "20 5 5\n5 9AB 1C\n5 5 5 +F1\nexpect 21-25 device2.Direction == 1\n"
                                  "expect 21-25 device2.ButtonC == 3\nexpect 21-25 device1.ButtonB == 3\n",
                                  script, error))
      << error;
  EXPECT_EQ(script.description, "keys of both sides on the title");
  replay::RunOptions options;
  options.keepHashes = true;
  options.gameDir = content.path();
  replay::RunResult first = replay::Run(script, options);
  replay::RunResult second = replay::Run(script, options);
  EXPECT_TRUE(first.ok) << first.error << (first.failures.empty() ? "" : first.failures[0]);
  EXPECT_EQ(first.frames, 30);
  EXPECT_EQ(first.frameHashes, second.frameHashes);
}

TEST_F(ReplayTest, RepeatBlocksRepeatTheirInputLinesInOrderAndNest) {
  replay::Script script;
  std::string error;
  ASSERT_TRUE(replay::ParseScript("start\n2 5 5\nrepeat 3\n1 5A 5\nrepeat 2\n1 5 5 +F2\nend\nend\n4 6 5\n",
                                  script, error))
      << error;
  // 2, then three times (A, F2, F2), then 4.
  ASSERT_EQ(script.inputs.size(), 11u);
  EXPECT_EQ(script.InputFrames(), 2 + 3 * 3 + 4);
  for (int k = 0; k < 3; ++k) {
    const replay::InputRun* r = &script.inputs[1 + 3 * static_cast<size_t>(k)];
    EXPECT_EQ(r[0].side[0].ButtonA, ButtonDown) << k;
    EXPECT_TRUE(r[0].keys.empty()) << k;
    EXPECT_EQ(r[1].keys.size(), 1u) << k;
    EXPECT_EQ(r[2].keys.size(), 1u) << k;
  }
  EXPECT_EQ(script.inputs.back().side[0].Direction, 6);
}

TEST_F(ReplayTest, ScriptErrorsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"30 5 5\n", "begins with"},
      {"start\n30 x 5\n", "line 2"},
      {"start\n0 5 5\n", "line 2"},
      {"start\n3 5 5 +NOKEY\n", "unknown key"},
      {"start\nexpect 5 side1.X\n", "line 2"},
      {"start\nexpect 5-2 side1.X == 1\n", "line 2"},
      {"fight COLLET NOBODY FIELD_3\n", "unknown fighter"},
      {"fight COLLET DHAST FIELD_12\n", "unknown stage"},
      {"start\npartners JOE REIA\n", "after 'fight'"},
      {"start\nstart\n", "line 2"},
      {"story 6\n", "line 1"},
      {"start\nstory 1\n", "line 2"},
      {"start\nrepeat 2\n1 5A 5\n", "line 2: this 'repeat' has no 'end'"},
      {"start\n1 5 5\nend\n", "line 3"},
      {"start\nrepeat 0\n1 5 5\nend\n", "line 2"},
      {"start\nrepeat 100000\nrepeat 100000\n1 5 5\nend\nend\n", "too many"},
  };
  for (const Case& c : cases) {
    replay::Script script;
    std::string error;
    EXPECT_FALSE(replay::ParseScript(c.text, script, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
  }
  // An unknown value is refused before anything runs.
  replay::Script script;
  std::string error;
  ASSERT_TRUE(replay::ParseScript("start\nexpect 1 side1.Nonsense == 1\n", script, error));
  replay::RunOptions options;
  options.gameDir = content.path();
  replay::RunResult r = replay::Run(script, options);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("unknown value"), std::string::npos) << r.error;
}

}  // namespace
