// The game's start as a whole, run headless pass by pass through the real main loop.
#include "engine/draw/draw.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/content_fixtures.h"
#include "support/test_env.h"

namespace {

using testenv::GameTest;

// Counts the passes that returned true, stopping at the limit or when MainLoopPass returns false,
// so a count below the limit means the loop ended by itself.
int RunPasses(int limit) {
  int passes = 0;
  while (passes < limit && MainLoopPass()) ++passes;
  return passes;
}

TEST_F(GameTest, WithoutTheLaunchTokenTheGameEndsBeforeDrawingAnything) {
  // Three cases: no settings file, a Password of 1, and an empty Password; each must end with
  // nothing presented, no window and no error box.
  for (const char* settings : {"", "[Tarnel3]\nPassword=1\n", "[Tarnel3]\nPassword=\n"}) {
    // Each case takes the backend from a new Install call, so the counters checked below come from
    // that case.
    backend = &plat::headless::Install();
    if (*settings) WriteSettings(settings);
    ASSERT_TRUE(StartUp());
    int passes = RunPasses(1000);
    EXPECT_LT(passes, 1000) << "the loop did not end";
    EXPECT_EQ(backend->presents, 0u);
    EXPECT_FALSE(backend->window.open);
    EXPECT_EQ(QuitState, 2);
    EXPECT_TRUE(backend->errorBoxes.empty());
    // The settings file is removed so the next case starts from its own settings, or from none.
    std::remove(SettingsPath().c_str());
  }
}

TEST_F(GameTest, WithTheLaunchTokenTheGameReachesTheTitleAndEscapeQuits) {
  WriteValidSettings(1);
  fixtures::WriteLoadingContent(content.path());
  ASSERT_TRUE(StartUp());
  RunPasses(5);
  // Until an Activate event arrives, the game is either already active or has presented nothing.
  EXPECT_TRUE(AppActive || backend->presents == 0);
  plat::Event activate;
  activate.kind = plat::EventKind::Activate;
  backend->Push(activate);
  RunPasses(10);
  EXPECT_EQ(SceneId, SceneTitle);
  EXPECT_EQ(PlayMode, 1);
  EXPECT_GT(backend->presents, 0u);
  EXPECT_EQ(backend->frameWidth, 320);
  EXPECT_EQ(backend->frameHeight, 240);
  // VerticalSyncWait=0 in the file: Present waits for the virtual 60 Hz blank.
  EXPECT_TRUE(elDraw::VSyncWait);
  uint32_t before = backend->now;
  uint64_t presents = backend->presents;
  RunPasses(60);
  // Elapsed virtual time must match the number of presents at 60 Hz: 60 presents should take about
  // 1000 ms, within 20 ms.
  EXPECT_NEAR(static_cast<double>(backend->now - before), 1000.0 * (backend->presents - presents) / 60.0, 20.0);

  backend->PushKeyPress(plat::vk::Escape);
  int passes = RunPasses(100);
  EXPECT_LT(passes, 100);
  EXPECT_EQ(QuitState, 2);
  EXPECT_FALSE(backend->window.open);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(GameTest, WithoutTheVerticalBlankWaitMenusStillRunAtSixtyPasses) {
  WriteSettings("[Tarnel3]\nDisplayMode=1\nVerticalSyncWait=1\nPassword=" + std::to_string(LaunchToken) +
                "\nGameSpeed=60\n");
  ASSERT_TRUE(StartUp());
  RunPasses(20);
  ASSERT_EQ(SceneId, SceneTitle);
  EXPECT_FALSE(elDraw::VSyncWait);
  uint32_t before = backend->now;
  uint64_t presents = backend->presents;
  RunPasses(120);
  // For example, 120 presents over 2000 ms of virtual time give 60 passes per second.
  double passesPerSecond = (backend->presents - presents) * 1000.0 / (backend->now - before);
  EXPECT_NEAR(passesPerSecond, 60.0, 2.0);
}

TEST_F(GameTest, AnUnknownSceneNumberLeavesTheFrameEmpty) {
  WriteValidSettings(1);
  ASSERT_TRUE(StartUp());
  RunPasses(5);
  SceneId = 15;
  // Filling the back buffer with 0xFFFF means an all-zero last frame shows that none of these
  // pixels reached the screen.
  std::fill(elDraw::BackBuffer.pixels.begin(), elDraw::BackBuffer.pixels.end(), 0xFFFF);
  RunFrame();
  for (uint16_t p : backend->lastFrame) ASSERT_EQ(p, 0);
  EXPECT_EQ(SceneId, 15);
}

}  // namespace
