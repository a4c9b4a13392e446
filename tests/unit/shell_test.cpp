// The shell: settings, wait slots and pacing, the key handler, the shutdown, frame timing, the
// blink phase and the cursor.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "net/net.h"
#include "platform/audio.h"
#include "platform/instance.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "support/test_env.h"
#include "support/wave_file.h"

namespace {

using testenv::GameTest;

// ---- settings -----------------------------------------------------------------------------------

TEST_F(GameTest, SettingsReadAsZeroWithoutTheFile) {
  // Set to nonzero first so a zero afterwards shows the read reset the field.
  GameSettings.GameSpeed = 99;
  ReadGameSettings();
  // Walks the nine settings as consecutive int32_t fields starting at DisplayMode, relying on that
  // layout of GameSettings.
  const int32_t* values = &GameSettings.DisplayMode;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(values[i], 0) << i;
}

TEST_F(GameTest, SettingsFollowTheDecimalRuleKeyByKey) {
  // One case of the decimal rule per key: a leading blank, text with no digits (0), a negative
  // number, trailing letters cut off (47abc gives 47), NoExist read as a number (0), and blanks
  // around 45.
  WriteSettings("[Tarnel3]\nDisplayMode=7\nVerticalSyncWait=1\nControlMode= 3\nHalfBlend=x\nAddBlend=-1\n"
                "Password=47abc\nMusicOnOff=NoExist\nGameSpeed= 45 \n");
  ReadGameSettings();
  EXPECT_EQ(GameSettings.DisplayMode, 7);
  EXPECT_EQ(GameSettings.VerticalSyncWait, 1);
  EXPECT_EQ(GameSettings.ControlMode, 3);
  EXPECT_EQ(GameSettings.HalfBlend, 0);
  EXPECT_EQ(GameSettings.AddBlend, -1);
  EXPECT_EQ(GameSettings.EdgeBlend, 0);  // missing key
  EXPECT_EQ(GameSettings.Password, 47);
  EXPECT_EQ(GameSettings.MusicOnOff, 0);
  EXPECT_EQ(GameSettings.GameSpeed, 45);
}

TEST_F(GameTest, UnlockKeysCountAsSetForAnyTextButNoExist) {
  struct Case {
    const char* line;
    bool set;
  } cases[] = {{"", false},  // key missing
               {"Nothfeir=NoExist\n", false},
               {"Nothfeir=Exist\n", true},
               {"Nothfeir=\n", true},
               {"Nothfeir=noexist\n", true},
               {"Nothfeir=NoExist2\n", true}};
  // Only a missing key or exactly NoExist counts as unset; the comparison is case-sensitive, so
  // noexist, an empty value and NoExist2 all count as set.
  for (const Case& c : cases) {
    WriteSettings(std::string("[Tarnel3]\n") + c.line);
    EXPECT_EQ(UnlockKeySet(kUnlockNothfeir), c.set) << c.line;
  }
}

TEST_F(GameTest, UnlockKeyWriteKeepsTheOtherSettings) {
  // The unlock write must touch only its own key: reading back still gives the launch token as
  // Password and DisplayMode 1.
  WriteValidSettings(1);
  WriteUnlockKey(kUnlockOldCollet);
  EXPECT_TRUE(UnlockKeySet(kUnlockOldCollet));
  EXPECT_FALSE(UnlockKeySet(kUnlockNothfeir));
  ReadGameSettings();
  EXPECT_EQ(GameSettings.Password, LaunchToken);
  EXPECT_EQ(GameSettings.DisplayMode, 1);
}

// ---- waits and pacing ----------------------------------------------------------------------------

TEST_F(GameTest, WaitSlotsOutsideOneToTenShowTheErrorBoxAndChangeNothing) {
  elSystem::InitAllWaits();
  // 0 and 11 lie just outside 1..10, and -1 is negative; each call must show exactly one error box
  // and return false.
  for (int slot : {0, 11, -1}) {
    backend->errorBoxes.clear();
    EXPECT_FALSE(elSystem::SetWait(slot, 100));
    ASSERT_EQ(backend->errorBoxes.size(), 1u);
    EXPECT_EQ(backend->errorBoxes[0], "エラー発生|elSystem::SetWait : ウェイトNoが範囲外です");
    EXPECT_FALSE(elSystem::InitWait(slot));
    EXPECT_EQ(backend->errorBoxes[1], "エラー発生|elSystem::InitWait : ウェイトNoが範囲外です");
  }
  // No slot changed, so every one still holds the idle deadline InitAllWaits gave it.
  for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(elSystem::WaitDeadline(slot), elSystem::kIdleDeadline);
  backend->errorBoxes.clear();
  backend->now = 500;
  // SetWait stores the clock plus the length: 500 + 100 = 600.
  EXPECT_TRUE(elSystem::SetWait(10, 100));
  EXPECT_EQ(elSystem::WaitDeadline(10), 600u);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(GameTest, WaitOverComparesUnsignedDeadlines) {
  backend->now = 1000;
  // A slot not yet initialised has a deadline of 0, which any clock has reached.
  EXPECT_TRUE(elSystem::IsWaitOver(3));  // slots start at 0 until display setup idles them
  elSystem::InitWait(3);
  EXPECT_FALSE(elSystem::IsWaitOver(3));
  elSystem::SetWait(3, 250);
  // The deadline is 1000 + 250 = 1250: at 1249 the wait is not over, and at 1250 it is.
  backend->now = 1249;
  EXPECT_FALSE(elSystem::IsWaitOver(3));
  backend->now = 1250;
  EXPECT_TRUE(elSystem::IsWaitOver(3));
  // A deadline past the 32-bit wrap.
  backend->now = 0xFFFFFF00u;
  // 0xFFFFFF00 + 0x200 wraps modulo 2^32 to 0x100.
  elSystem::SetWait(4, 0x200);
  EXPECT_EQ(elSystem::WaitDeadline(4), 0x100u);
}

TEST(FramePeriod, RoundsHalfUpAndTreatsMissingSpeedsAsSixty) {
  struct Case {
    int32_t speed, period;
  } cases[] = {{60, 17}, {50, 20}, {40, 25}, {30, 33}, {100, 10}, {1, 1000}, {3, 333}, {0, 17}, {-5, 17}, {2000, 1}};
  // The period is 1000 / speed rounded half up: 60 gives 16.67 → 17, 3 gives 333.3 → 333, 2000
  // gives 0.5 → 1; 0 and negative speeds take the period of 60.
  for (const Case& c : cases) EXPECT_EQ(ComputeFramePeriod(c.speed), c.period) << c.speed;
}

TEST_F(GameTest, FixedStepTakesTheNextDeadlineFromWhenTheLastWasOver) {
  // WaitFrameStep paces on slot 9, so the slot is primed with one period before the first step.
  FramePeriod = 17;
  backend->now = 1000;
  elSystem::InitWait(9);
  elSystem::SetWait(9, 17);
  elSystem::WaitFrameStep();
  EXPECT_EQ(backend->now, 1017u);
  // A frame that takes 50 ms: the next step comes at once, the one after 17 ms later.
  backend->Advance(50);
  // The clock is at 1017 + 50 = 1067, past the deadline of 1034, so this step returns at once; the
  // next deadline counts from 1067, giving 1084.
  elSystem::WaitFrameStep();
  EXPECT_EQ(backend->now, 1067u);
  elSystem::WaitFrameStep();
  EXPECT_EQ(backend->now, 1084u);
}

TEST_F(GameTest, FixedStepWaitSleepsInsteadOfSpinning) {
  FramePeriod = 20;
  elSystem::InitWait(9);
  elSystem::SetWait(9, 20);
  for (int i = 0; i < 50; ++i) elSystem::WaitFrameStep();
  // Fifty steps of 20 ms land exactly on 1000, so no step overshoots its deadline.
  EXPECT_EQ(backend->now, 1000u);
  // All but the last millisecond or two of every step is spent asleep.
  EXPECT_GE(backend->sleptMs, 50u * 17u);
  // At least 17 ms of every 20 ms step is asleep (850 in all), with at most three brief pauses per
  // step.
  EXPECT_LE(backend->briefPauses, 50u * 3u);
}

// ---- key handler ----------------------------------------------------------------------------------

struct KeyCase {
  // The scene and step before the key, the key, the scene and step expected after it, and whether
  // the quit must have run.
  int32_t scene, step;
  uint32_t key;
  int32_t sceneAfter, stepAfter;
  bool quits;
};

TEST_F(GameTest, KeyHandlerActsPerScene) {
  using plat::vk::Escape;
  using plat::vk::F1;
  // Escape quits from loading and the title and goes back to loading elsewhere; F1 takes a fight
  // to the pause and a pause at step 2 back to the fight; other keys change no scene.
  const KeyCase cases[] = {
      {SceneLoading, 0, Escape, SceneLoading, 0, true},
      {SceneTitle, 3, Escape, SceneTitle, 3, true},
      {SceneStory, 5, Escape, SceneLoading, 0, false},
      {SceneCharacterSelect, 2, Escape, SceneLoading, 0, false},
      {SceneFight, 1, Escape, SceneLoading, 0, false},
      {ScenePause, 2, Escape, SceneLoading, 0, false},
      {SceneFight, 4, F1, ScenePause, 0, false},
      {ScenePause, 0, F1, ScenePause, 0, false},  // before its step 2 the pause stays
      {ScenePause, 2, F1, SceneFight, 0, false},
      {SceneTitle, 1, F1, SceneTitle, 1, false},
      {SceneKnockOut, 1, F1, SceneKnockOut, 1, false},
      {SceneFight, 1, 'A', SceneFight, 1, false},
  };
  for (const KeyCase& c : cases) {
    // Each case starts from a reset shell with SavedScene set to the fight, so F1 in the pause has
    // a scene to go back to.
    ResetShellState();
    SavedScene = SceneFight;
    SceneId = c.scene;
    SceneStep = c.step;
    elSystem::OnKeyDown(c.key);
    EXPECT_EQ(SceneId, c.sceneAfter) << "scene " << c.scene << " key " << c.key;
    EXPECT_EQ(SceneStep, c.stepAfter) << "scene " << c.scene << " key " << c.key;
    EXPECT_EQ(QuitState == 2, c.quits) << "scene " << c.scene << " key " << c.key;
    // Every key, acted on or not, is kept as LastKey.
    EXPECT_EQ(LastKey, c.key);
  }
}

TEST_F(GameTest, F1InTheFightRemembersTheFight) {
  SceneId = SceneFight;
  SavedScene = 0;
  // F1 stores the fight as the scene the pause goes back to.
  elSystem::OnKeyDown(plat::vk::F1);
  EXPECT_EQ(SavedScene, SceneFight);
}

TEST_F(GameTest, F2KnocksOutTheSecondFighterInLocalPlayOnly) {
  // For PlayMode 1, 4 and 5 F2 sets the second fighter's health to 0; for mode 3 neither fighter's
  // health changes.
  for (int mode : {1, 4, 5}) {
    Health[1] = kFullHealth;
    PlayMode = mode;
    elSystem::OnKeyDown(plat::vk::F2);
    EXPECT_EQ(Health[1], 0) << mode;
  }
  Health[1] = kFullHealth;
  PlayMode = 3;
  elSystem::OnKeyDown(plat::vk::F2);
  EXPECT_EQ(Health[1], kFullHealth);
  EXPECT_EQ(Health[0], kFullHealth);
}

TEST_F(GameTest, KeysAreIgnoredWhileInputIsBlockedAndReleaseClearsTheLastKey) {
  SceneId = SceneFight;
  // While InputBlocked is set a key changes no scene and is not kept as LastKey.
  InputBlocked = true;
  plat::Event down;
  down.kind = plat::EventKind::KeyDown;
  down.key = plat::vk::F1;
  WindowProc(down);
  EXPECT_EQ(SceneId, SceneFight);
  EXPECT_EQ(LastKey, 0u);
  InputBlocked = false;
  down.key = 'N';
  WindowProc(down);
  EXPECT_EQ(LastKey, static_cast<uint32_t>('N'));
  plat::Event up;
  up.kind = plat::EventKind::KeyUp;
  up.key = 'G';
  WindowProc(up);
  // Releasing a different key leaves LastKey; only the release of the same key clears it.
  EXPECT_EQ(LastKey, static_cast<uint32_t>('N'));
  up.key = 'N';
  WindowProc(up);
  EXPECT_EQ(LastKey, 0u);
  // System keys (Alt combinations) do nothing.
  plat::Event sys;
  // A SysKeyDown reaches neither the scene change nor LastKey.
  sys.kind = plat::EventKind::SysKeyDown;
  sys.key = plat::vk::F1;
  WindowProc(sys);
  EXPECT_EQ(SceneId, SceneFight);
  EXPECT_EQ(LastKey, 0u);
}

// ---- shutdown -------------------------------------------------------------------------------------

// Runs the loop until it ends; returns the number of passes.
int RunToEnd() {
  // Capped at 100000 passes so a loop that never ends fails the test instead of hanging it.
  int passes = 0;
  while (MainLoopPass() && passes < 100000) ++passes;
  return passes;
}

TEST_F(GameTest, QuitRunsOnceWhenItComesFirst) {
  WriteValidSettings(1);
  ASSERT_TRUE(StartUp());
  ASSERT_TRUE(elDraw::DisplayUp);
  // Quit shuts the display down and sets QuitState to 2.
  EXPECT_TRUE(elSystem::Quit());
  EXPECT_EQ(QuitState, 2);
  EXPECT_FALSE(elDraw::DisplayUp);
  EXPECT_TRUE(elSystem::Quit());  // a second call only returns
  // Quit asked the window to close exactly once; the close runs no second shutdown and the loop
  // ends on the quit message.
  int closes = 0;
  plat::Event e;
  std::vector<plat::Event> queued;
  while (plat::PollEvent(e)) queued.push_back(e);
  // Counts the Close events and posts each back in order, so the loop still receives them.
  for (const plat::Event& q : queued) {
    if (q.kind == plat::EventKind::Close) ++closes;
    plat::PostEvent(q);
  }
  EXPECT_EQ(closes, 1);
  // The loop handles the queued Close without a second shutdown and ends.
  RunToEnd();
  EXPECT_FALSE(backend->window.open);
  EXPECT_EQ(QuitState, 2);
}

TEST_F(GameTest, CloseFromTheWindowRunsQuitOnce) {
  WriteValidSettings(1);
  ASSERT_TRUE(StartUp());
  plat::Event close;
  close.kind = plat::EventKind::Close;
  backend->Push(close);
  // A second Close arriving during the shutdown must not run Quit again.
  backend->Push(close);  // a second close while shutting down
  RunToEnd();
  EXPECT_EQ(QuitState, 2);
  EXPECT_FALSE(elDraw::DisplayUp);
  EXPECT_FALSE(backend->window.open);
  // The shutdown ran before any frame was presented.
  EXPECT_EQ(backend->presents, 0u);
}

// ---- frame timing, blink, cursor ----------------------------------------------------------------------

TEST_F(GameTest, FirstFrameAfterReactivationMeasuresFromTheActivation) {
  WriteValidSettings(1);
  ASSERT_TRUE(StartUp());
  plat::Event e;
  e.kind = plat::EventKind::Activate;
  WindowProc(e);
  RunFrame();
  backend->Advance(20);
  RunFrame();
  // 20 ms between frames gives a delta above 15 ms.
  EXPECT_GT(FrameDelta, 0.015f);
  e.kind = plat::EventKind::Deactivate;
  WindowProc(e);
  EXPECT_FALSE(AppActive);
  // No frame runs while another application is active: the loop waits.
  uint64_t presents = backend->presents;
  // While inactive a pass still returns true, so the loop keeps running, but nothing is presented.
  EXPECT_TRUE(MainLoopPass());
  EXPECT_EQ(backend->presents, presents);
  backend->Advance(5000);
  e.kind = plat::EventKind::Activate;
  WindowProc(e);
  backend->Advance(3);
  RunFrame();
  // 5000 ms passed while inactive, but the delta is only the 3 ms since the activation: 0.003 s
  // instead of 5.003 s.
  EXPECT_FLOAT_EQ(FrameDelta, 0.003f);
}

TEST_F(GameTest, AnInactiveWindowPlaysOnOnlyWhileANetworkSessionExists) {
  // The partner's machine plays in step with this one: an inactive window that stopped would stop
  // both games.
  for (bool session : {false, true}) {
    // A fresh backend and display for each case since StartUp runs again; the single-instance lock
    // is released at the end so the next StartUp can take it.
    backend = &plat::headless::Install();
    elDraw::Shutdown();
    WriteValidSettings(1);
    ASSERT_TRUE(StartUp());
    // The window loses the focus after whatever events its opening queued.
    plat::Event e;
    e.kind = plat::EventKind::Deactivate;
    backend->Push(e);
    while (!backend->events.empty()) MainLoopPass();
    // The queue was emptied, so the Deactivate has been handled.
    ASSERT_FALSE(AppActive);
    // With a network session frames keep running while inactive; without one FramesRun stays where
    // it was.
    NetEntered = session;
    const uint64_t frames = FramesRun;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(MainLoopPass());
    if (session) {
      EXPECT_GT(FramesRun, frames);
    } else {
      EXPECT_EQ(FramesRun, frames);
    }
    NetEntered = false;
    plat::ReleaseSingleInstance();
  }
}

// While the game stands still (its window inactive, no network session) its sound is silent; it
// comes back with the window. The sounds themselves play on underneath.
TEST_F(GameTest, TheSoundIsSilentWhileTheGameStandsStill) {
  WriteValidSettings(1);
  content.Write("loud.wav", testenv::ToneWave(5000));
  ASSERT_TRUE(StartUp());
  std::vector<int16_t> heard;
  // The mixed output is collected into heard.
  plat::CaptureAudio(&heard);
  int tone = elSound::LoadObject("loud.wav", 1);
  ASSERT_GE(tone, 0);
  elSound::PlayLoop(tone, -1);
  auto loudness = [&](uint32_t ms) {
    heard.clear();
    for (uint32_t t = 0; t < ms; t += 10) {
      backend->Advance(10);
      MainLoopPass();
      plat::AudioIsOpen();  // the headless device mixes up to the clock when it is asked
    }
    int peak = 0;
    // The peak is taken over the second half of each window only, so samples mixed before a change
    // of state took effect do not count.
    for (size_t i = heard.size() / 2; i < heard.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(heard[i])));
    return peak;
  };
  EXPECT_GT(loudness(200), 1000);
  plat::Event e;
  e.kind = plat::EventKind::Deactivate;
  backend->Push(e);
  // Inactive with no network session, the output is silent.
  EXPECT_EQ(loudness(200), 0);
  e.kind = plat::EventKind::Activate;
  backend->Push(e);
  // After the activation the tone is heard again, since it kept playing underneath.
  EXPECT_GT(loudness(200), 1000);
  plat::CaptureAudio(nullptr);
}

TEST_F(GameTest, BlinkIsOnForASecondAndOffForAFifth) {
  WriteValidSettings(1);
  // With the clock starting at 100, a first change near 1100 shows the on phase lasts a second
  // from start-up.
  backend->now = 100;
  ASSERT_TRUE(StartUp());
  // Sample the phase every few milliseconds of frames.
  std::vector<std::pair<uint32_t, bool>> changes;
  bool last = BlinkOn;
  EXPECT_TRUE(last);
  while (backend->now < 3000) {
    RunFrame();
    if (BlinkOn != last) changes.push_back({backend->now, BlinkOn});
    last = BlinkOn;
  }
  ASSERT_GE(changes.size(), 4u);
  EXPECT_FALSE(changes[0].second);
  // Off first at about 1100, back on 200 ms later, then off again after 1000 ms; 20 ms of slack
  // covers where frames fall.
  EXPECT_NEAR(changes[0].first, 1100.0, 20.0);
  EXPECT_NEAR(changes[1].first - changes[0].first, 200.0, 20.0);
  EXPECT_NEAR(changes[2].first - changes[1].first, 1000.0, 20.0);
}

TEST_F(GameTest, CursorHidesOverTheWindowedClientArea) {
  WriteValidSettings(1);
  ASSERT_TRUE(StartUp());
  // Over the client area of the window (DisplayMode 1) the cursor hides; away from it, or once the
  // window is inactive, it shows.
  backend->cursorOverClient = true;
  RunFrame();
  EXPECT_FALSE(backend->cursorShown);
  backend->cursorOverClient = false;
  RunFrame();
  EXPECT_TRUE(backend->cursorShown);
  backend->cursorOverClient = true;
  RunFrame();
  plat::Event e;
  e.kind = plat::EventKind::Deactivate;
  WindowProc(e);
  EXPECT_TRUE(backend->cursorShown);
}

TEST_F(GameTest, DisplayModeChoosesTheWindowForm) {
  struct Case {
    int mode;
    bool fullScreen;
  } cases[] = {{0, true}, {1, false}, {2, true}, {7, true}, {-1, true}};
  // Only DisplayMode 1 opens a window; 0, 2, 7 and -1 all go full screen, which hides the cursor,
  // and every form is 320×240.
  for (const Case& c : cases) {
    backend = &plat::headless::Install();
    elDraw::Shutdown();
    WriteValidSettings(c.mode);
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(FullScreen, c.fullScreen) << c.mode;
    EXPECT_EQ(backend->window.fullScreen, c.fullScreen) << c.mode;
    EXPECT_EQ(backend->window.width, 320);
    EXPECT_EQ(backend->window.height, 240);
    EXPECT_EQ(backend->window.titleUtf8, "TarnelⅢ");
    if (c.fullScreen) {
      EXPECT_FALSE(backend->cursorShown);
    }
    plat::ReleaseSingleInstance();
  }
}

}  // namespace
