// The session seam: a recording holds every reading from outside, a replay gives them back in the
// same order, and a replay that leaves its recording says where.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/cdaudio.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/session.h"
#include "support/test_env.h"

namespace {

namespace session = plat::session;

// Everything one pass reads from outside, kept so a replay can be compared with the recording
// field by field; the three clock samples check that time comes back at each point within a pass.
struct Readings {
  uint32_t clock[3];
  bool event;
  plat::Event e;
  bool pad0, pad1;
  plat::PadReading p0;
  bool cursor;
  uint32_t seed;
  uint32_t cdCode;
  char cd[32];
};

// One pass's readings through the platform's functions, as the game makes them.
Readings ReadOnce() {
  // Zero-initialised so fields a failed read leaves untouched still compare equal between the two
  // runs.
  Readings r{};
  // Both runs make the same calls in the same order after BeginPass, since a replay hands back the
  // recorded values in the order they were read.
  session::BeginPass();
  r.clock[0] = plat::TimeMs();
  r.event = plat::PollEvent(r.e);
  r.pad0 = plat::ReadPad(0, r.p0);
  plat::PadReading p1;
  r.pad1 = plat::ReadPad(1, p1);
  r.clock[1] = plat::TimeMs();
  r.cursor = plat::CursorOverClient();
  r.seed = plat::TimeSeed();
  r.cdCode = plat::SendCdCommand("status cdaudio mode", r.cd, sizeof r.cd);
  r.clock[2] = plat::TimeMs();
  return r;
}

TEST(SessionTest, AReplayGivesBackWhatTheRecordingRead) {
  testenv::TempDir dir;
  auto& live = plat::headless::Install();
  ASSERT_TRUE(session::StartRecording(dir.File("s.rec")));
  std::vector<Readings> recorded;
  live.ConnectPad(0);
  live.timeSeed = 77;
  // Each pass changes one input: a key press in pass 1, a mouse move with a negative x in pass 2,
  // the stick in pass 3, the pad unplugged in pass 4; the clock moves 16 + pass ms, and the cursor
  // flag alternates.
  for (int pass = 0; pass < 6; ++pass) {
    live.Advance(static_cast<uint32_t>(16 + pass));
    if (pass == 1) live.PushKeyDown(plat::vk::Left);
    if (pass == 2) {
      plat::Event m;
      m.kind = plat::EventKind::MouseMove;
      m.x = -3;
      m.y = 250;
      live.Push(m);
    }
    if (pass == 3) live.pads[0].reading.x = 0;
    if (pass == 4) live.DisconnectPad(0);
    live.cursorOverClient = pass % 2;
    recorded.push_back(ReadOnce());
  }
  session::StopRecording();

  std::ifstream in(dir.File("s.rec"));
  std::stringstream text;
  text << in.rdbuf();
  session::SessionRecording rec;
  std::string error;
  ASSERT_TRUE(session::ParseRecording(text.str(), rec, error)) << error;
  EXPECT_EQ(rec.passes.size(), 7u);  // the start-up line and six passes

  // A fresh backend, so any value the replay returns can come only from the recording.
  plat::headless::Install();  // nothing of the live state is left
  session::StartReplay(&rec);
  for (size_t pass = 0; pass < recorded.size(); ++pass) {
    Readings r = ReadOnce();
    const Readings& w = recorded[pass];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.clock[i], w.clock[i]) << pass;
    EXPECT_EQ(r.event, w.event) << pass;
    EXPECT_EQ(r.e.kind, w.e.kind) << pass;
    EXPECT_EQ(r.e.key, w.e.key) << pass;
    EXPECT_EQ(r.e.x, w.e.x) << pass;
    EXPECT_EQ(r.e.y, w.e.y) << pass;
    EXPECT_EQ(r.pad0, w.pad0) << pass;
    EXPECT_EQ(r.p0.x, w.p0.x) << pass;
    EXPECT_EQ(r.p0.connection, w.p0.connection) << pass;
    EXPECT_EQ(r.pad1, w.pad1) << pass;
    EXPECT_EQ(r.cursor, w.cursor) << pass;
    // 77 was set only on the live backend, so reading it here shows the seed comes from the
    // recording.
    EXPECT_EQ(r.seed, 77u);
    EXPECT_EQ(r.cdCode, w.cdCode);
    EXPECT_STREQ(r.cd, w.cd);
  }
  EXPECT_EQ(session::ReplayDrift(), "");
  // Left was only ever an event in the recording; seeing it held shows replayed events update the
  // key table.
  EXPECT_TRUE(plat::IsKeyDown(plat::vk::Left)) << "the key table follows the replayed events";
  // Six passes have been read; only the next BeginPass finds no recorded pass left.
  EXPECT_FALSE(session::ReplayEnded());
  session::BeginPass();
  EXPECT_TRUE(session::ReplayEnded());
  session::StopReplay();
}

TEST(SessionTest, AReplayThatReadsSomethingElseSaysWhereAndTimeStillMoves) {
  plat::headless::Install();
  session::SessionRecording rec;
  std::string error;
  ASSERT_TRUE(session::ParseRecording("tarnel-recording 1\nbegin\np t5\np - t3\n", rec, error)) << error;
  session::StartReplay(&rec);
  // A read before the first BeginPass takes the first recorded pass, here a clock of 5.
  EXPECT_EQ(plat::TimeMs(), 5u);
  session::BeginPass();
  uint32_t before = plat::TimeMs();  // the recording has an event here
  // The second pass has an entry before its clock reading, so reading the clock first is a
  // departure, reported with the pass number.
  EXPECT_NE(session::ReplayDrift().find("pass 1"), std::string::npos) << session::ReplayDrift();
  EXPECT_GT(plat::TimeMs(), before) << "a wait on the clock must end even off the recording";
  session::StopReplay();
}

// Each case pairs a malformed recording with a piece of the error it must give; the message names
// the line, counted from 1, where parsing stopped.
TEST(SessionTest, BadRecordingsAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "empty"},
      {"tarnel-recording 2\n", "line 1"},
      {"tarnel-recording 1\nini x\n", "begin"},
      {"tarnel-recording 1\nwhat\n", "line 2"},
      {"tarnel-recording 1\nbegin\np t5 zz\n", "line 3"},
      {"tarnel-recording 1\nbegin\np t99999999999\n", "line 3"},
      {"tarnel-recording 1\nbegin\np j2:1,2,3,4\n", "line 3"},
      {"tarnel-recording 1\nbegin\np j0:1,2,3\n", "line 3"},
      {"tarnel-recording 1\nbegin\nq\n", "line 3"},
      {"tarnel-recording 1\nbegin\np m1\n", "line 3"},
  };
  for (const Case& c : cases) {
    session::SessionRecording rec;
    std::string error;
    EXPECT_FALSE(session::ParseRecording(c.text, rec, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
  }
}

// Escaped text must hold no space and Unescape must restore every byte, including %, tab, control
// bytes, bytes above 0x7F and =.
TEST(SessionTest, EscapesKeepEveryByte) {
  std::string raw = "a b%c\t\x01\x7f\x82\xa0=";
  std::string escaped = session::Escape(raw);
  EXPECT_EQ(escaped.find(' '), std::string::npos);
  EXPECT_EQ(session::Unescape(escaped), raw);
  EXPECT_EQ(session::Unescape("%4"), "%4");  // a cut escape stays as it is
}

}  // namespace
