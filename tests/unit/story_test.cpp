// The story's texts against the places its scripts show them, the picture's fade, and the staff
// roll's unlock (the recorded tests under recordings/story play the chapters whole).
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "actors/actor_table.h"
#include "input/input.h"
#include "platform/canvas.h"
#include "platform/sjis.h"
#include "scenes/scenes.h"
#include "scenes/story.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "support/test_env.h"

namespace {

constexpr int kScreenRight = 320;

std::string Utf8(const char* sjis) { return plat::SjisToUtf8(sjis); }

// A record holds its text, a terminating zero and nothing but zeros after it.
void ExpectWellFormed(const StoryRecord& r, const std::string& where) {
  const size_t length = strnlen(r, kStoryRecordSize);
  EXPECT_LE(length, static_cast<size_t>(kStoryLineBytes)) << where;
  for (size_t i = length; i < static_cast<size_t>(kStoryRecordSize); ++i) EXPECT_EQ(r[i], '\0') << where;
}

int LabelX(int label, bool conversation) {
  if (!conversation) return 0;
  return label < L3 ? 2 : 11;
}

TEST(StoryTextTest, EveryLineFitsItsRecordAndTheScreenWhereItsChapterShowsIt) {
  ASSERT_TRUE(plat::FontAvailable(1)) << "the Gothic face is needed to measure the lines";
  plat::FontSpec font;
  font.face = 1;
  font.height = 15;
  for (int c = 0; c < kStoryTextChapters; ++c) {
    const StoryChapterScript& chapter = StoryChapters[c];
    const int count = StoryTextCounts[c];
    ASSERT_GT(count, 1) << "chapter " << c;
    EXPECT_STREQ(StoryTexts[c][0], "\x81\x40") << "chapter " << c << " blanks its labels with a full-width space";
    for (int r = 0; r < count; ++r) ExpectWellFormed(StoryTexts[c][r], "chapter " + std::to_string(c) + " record " + std::to_string(r));
    bool conversation = false;
    std::set<int> shown;
    for (int s = 0; s < chapter.stepCount; ++s) {
      const StoryStep& step = chapter.steps[s];
      if (step.op == StoryOp::Stage) conversation = true;
      for (const StoryLine& line : step.lines) {
        if (line.label == NoLabel) continue;
        ASSERT_GE(line.record, 0);
        ASSERT_LT(line.record, count) << "chapter " << c << " step " << s;
        shown.insert(line.record);
        const char* text = StoryTexts[c][line.record];
        EXPECT_LE(LabelX(line.label, conversation) + plat::MeasureText(font, text), kScreenRight)
            << "chapter " << c << " record " << int{line.record} << " runs off the screen: " << Utf8(text);
      }
    }
    // Every line written is read somewhere (chapter 0's record 1 names the chapter).
    for (int r = 1; r < count; ++r)
      if (!(c == 0 && r == 1)) {
        EXPECT_TRUE(shown.count(r)) << "chapter " << c << " never shows " << Utf8(StoryTexts[c][r]);
      }
  }
}

TEST(StoryTextTest, ConversationsAlternateBetweenTheUpperAndTheLowerSpeaker) {
  for (int c = 0; c < kStoryTextChapters; ++c) {
    const StoryChapterScript& chapter = StoryChapters[c];
    bool conversation = false;
    int previous = -1;  // 0 upper, 1 lower
    int pages = 0;
    for (int s = 0; s < chapter.stepCount; ++s) {
      const StoryStep& step = chapter.steps[s];
      if (step.op == StoryOp::Stage) conversation = true;
      if (!conversation || step.lines[0].label == NoLabel) continue;
      bool words = false;
      for (const StoryLine& line : step.lines) words = words || line.record != 0;
      if (!words) continue;  // a group cleared before the other speaks
      const int group = step.lines[0].label < L3 ? 0 : 1;
      for (const StoryLine& line : step.lines) EXPECT_EQ(line.label < L3 ? 0 : 1, group) << "chapter " << c << " step " << s;
      EXPECT_NE(group, previous) << "chapter " << c << " step " << s << " speaks twice in a row";
      previous = group;
      ++pages;
    }
    if (chapter.side1 >= 0) {
      EXPECT_GE(pages, 4) << "chapter " << c;
    }
  }
}

TEST(StoryTextTest, TheCreditsFitBesideTheRollsPicture) {
  ASSERT_TRUE(plat::FontAvailable(1));
  plat::FontSpec font;
  font.face = 1;
  font.height = 10;
  for (int i = 0; i < kCreditLineCount; ++i) {
    ExpectWellFormed(CreditLines[i], "credit line " + std::to_string(i));
    EXPECT_LE(120 + plat::MeasureText(font, CreditLines[i]), kScreenRight) << Utf8(CreditLines[i]);
  }
}

class StoryTest : public testenv::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameState();
  }
};

// The picture's fade reaches its level exactly, never passing it, in about a second at any frame
// rate.
TEST_F(StoryTest, AFadeReachesItsLevelExactlyInAboutASecond) {
  struct Case {
    float delta;
    int32_t from, to;
  } cases[] = {{1 / 60.0f, -31, 0}, {1 / 144.0f, 0, 31}, {1 / 30.0f, 31, -31}, {0.017f, 0, -31}, {0.4f, -31, 31}};
  for (const Case& c : cases) {
    StoryPictureFade = c.from;
    StoryFadeCarry = 0.0f;
    FrameDelta = c.delta;
    const int32_t levels = std::abs(c.to - c.from);
    int frames = 0;
    int32_t last = c.from;
    while (!FadeStoryPicture(c.to) && frames < 10000) {
      ++frames;
      EXPECT_LE(std::abs(c.to - StoryPictureFade), std::abs(c.to - last)) << c.delta;
      last = StoryPictureFade;
    }
    EXPECT_EQ(StoryPictureFade, c.to) << c.delta;
    // 31 levels a second: the frames it took, less the one that found it done.
    const float seconds = static_cast<float>(frames) * c.delta;
    EXPECT_NEAR(seconds, levels / 31.0f, c.delta + 0.001f) << c.delta;
  }
}

// The roll runs to its end on its own (a pixel every 90 ms), then writes the unlock of the run
// that reached it into the settings file, keeping the file's other keys, and goes back to the
// loading scene; button B ends it early with the same unlock.
TEST_F(StoryTest, TheStaffRollUnlocksTheFighterOfTheRunThatReachedIt) {
  struct Case {
    int32_t playMode;
    bool skip;
    const char* written;
    const char* notWritten;
  } cases[] = {{1, false, "Nothfeir=Exist", "OldCollet"},
               {2, true, "OldCollet=Exist", "Nothfeir"},
               {1, true, "Nothfeir=Exist", "OldCollet"}};
  for (const Case& c : cases) {
    WriteSettings("[Tarnel3]\nExist=Exist\nGameSpeed=60\n");
    ResetGameState();
    PlayMode = c.playMode;
    StoryChapter = 5;
    SceneId = SceneStory;
    SceneStep = 0;
    FrameDelta = 0.017f;
    int frames = 0;
    int32_t lastLineY = 0;
    while (SceneId == SceneStory && frames < 10000) {
      backend->Advance(17);
      SideInput[0].ButtonB = c.skip && SceneStep == 3 && frames > 200 ? ButtonDown : 0;
      if (SceneStep == 3) lastLineY = ActorTable[CreditLabel[kCreditLineCount - 1]].TextY;
      StoryScene();
      ++frames;
    }
    EXPECT_EQ(SceneId, SceneLoading) << c.playMode;
    std::ifstream file(SettingsPath());
    const std::string ini((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find(c.written), std::string::npos) << ini;
    EXPECT_EQ(ini.find(c.notWritten), std::string::npos) << ini;
    EXPECT_NE(ini.find("GameSpeed=60"), std::string::npos) << ini;
    if (c.skip) {
      EXPECT_LT(frames, 300);
    } else {
      // 776 steps of at least 90 ms each (a step waits for the first frame after its 90 ms), then
      // a second's fade.
      EXPECT_EQ(lastLineY, -21);
      EXPECT_GT(frames, 776 * 90 / 17);
      EXPECT_LT(frames, 776 * (90 / 17 + 1) + 200);
    }
  }
}

}  // namespace
