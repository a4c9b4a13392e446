// The battle screen: the two passes of the frame, the block wipe, the camera, the heads-up
// display's bars and the round clock.
#include <cstring>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/draw_env.h"

namespace {

constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0;

class BattleScreenTest : public testenv::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ResetGameState();
    std::memset(MotionSets, 0, sizeof MotionSets);
    elDraw::CaptureSprite = elDraw::CreateObject(320, 240, 1);
    // The common sheet: a 4 × 4 red block at (0, 0) for cell 1.
    SheetTable[SheetCommon] = MakeObject(320, 16, 0);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) SetPixel(SheetTable[SheetCommon], x, y, kRed);
    HitSet& h = MotionSets[MotionCommon].Hits;
    h.BoxW[0][1] = 4;
    h.BoxH[0][1] = 4;
  }
  void TearDown() override {
    for (int32_t& s : SheetTable) s = 0;
    std::memset(MotionSets, 0, sizeof MotionSets);
    DrawTest::TearDown();
  }

  // A common actor showing cell 1 (a 4 × 4 red block).
  static uint32_t Block(int32_t x, int32_t y, uint32_t flags, uint32_t layer = 5) {
    uint32_t slot = AllocActorSlot();
    CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
    Actor& a = ActorTable[slot];
    a.Cell = 1;
    a.X = x;
    a.Y = y;
    a.DrawFlags = flags;
    a.DrawLayer = layer;
    return slot;
  }
  static bool Red(int x, int y) { return ScreenPixel(x, y) == kRed; }
};

TEST_F(BattleScreenTest, TheWorldIsShownTwiceAsLargeFromTheCamerasView) {
  // A world actor at the left edge of the view (CameraX + 80) lands at screen x 0, one at the
  // right edge (CameraX + 240) at screen x 320; its 4 × 4 picture becomes 8 × 8.
  CameraX = 10;
  Block(CameraX + 80 + 2, -40 + 2, 0);
  elDraw::ClearBackBuffer();
  DrawScene();
  // Canvas (92, 162) → screen ((92 − 90) × 2, (162 − 120) × 2) for its top-left corner (90, 160).
  EXPECT_TRUE(Red(0, 80));
  EXPECT_TRUE(Red(7, 87));
  EXPECT_FALSE(Red(8, 80));
  EXPECT_FALSE(Red(0, 88));
  // In the reduced-detail mode the view is copied unscaled into the middle of the screen.
  GameSettings.DisplayMode = 2;
  elDraw::ClearBackBuffer();
  DrawScene();
  EXPECT_TRUE(Red(80, 100));
  EXPECT_TRUE(Red(83, 103));
  EXPECT_FALSE(Red(84, 100));
}

TEST_F(BattleScreenTest, TheScreenPassDrawsOnlyActorsWithAMode) {
  uint32_t noMode = Block(100, 100, DrawScreenPass | DrawScreenCoords);
  uint32_t plain = Block(200, 100, DrawScreenPass | DrawScreenCoords | DrawPlain);
  elDraw::ClearBackBuffer();
  DrawScene();
  EXPECT_FALSE(Red(100, 100)) << "a screen-pass actor without a mode is not drawn";
  EXPECT_TRUE(Red(199, 99)) << "a plain screen-pass actor is centred on its screen position";
  // The same actor without the screen bit is a plain copy in the world pass.
  ActorTable[noMode].DrawFlags = 0;
  ActorTable[noMode].X = 170;
  ActorTable[noMode].Y = -40;
  elDraw::ClearBackBuffer();
  DrawScene();
  EXPECT_TRUE(Red(176, 76));
  (void)plain;
  // Nothing at all while everything is hidden.
  HideMask = kHideAll;
  FillScreen(kGreen);
  DrawScene();
  EXPECT_EQ(ScreenPixel(160, 80), kGreen);
  EXPECT_EQ(ScreenPixel(199, 99), kGreen);
}

TEST_F(BattleScreenTest, HalfBlendSwitchedOffMakesScreenPicturesPlainButKeepsTheMenusExceptions) {
  GameSettings.HalfBlend = 1;
  uint32_t menuLine = Block(50, 50, DrawScreenPass | DrawScreenCoords | DrawTranslucent);
  // Cell 30 of state 6 is an exception of the world pass only.
  HitSet& h = MotionSets[MotionCommon].Hits;
  h.BoxW[0][30] = 4;
  h.BoxH[0][30] = 4;
  ActorTable[menuLine].State = 6;
  ActorTable[menuLine].Cell = 30;
  uint32_t world = Block(150, -30, DrawTranslucent);
  ActorTable[world].State = 6;
  ActorTable[world].Cell = 30;
  elDraw::ClearBackBuffer();
  DrawScene();
  EXPECT_EQ(ActorTable[menuLine].DrawFlags & (DrawTranslucent | DrawPlain), static_cast<uint32_t>(DrawPlain));
  EXPECT_EQ(ActorTable[world].DrawFlags & DrawTranslucent, static_cast<uint32_t>(DrawTranslucent))
      << "the world pass has its own exceptions";
}

TEST_F(BattleScreenTest, BlockWipeGridAndProgress) {
  FillScreen(kGreen);
  BlockWipe(20, 20, 0.9f);
  EXPECT_EQ(ScreenPixel(0, 0), kGreen) << "a progress below 1 draws nothing";
  BlockWipe(0, 20, 20.0f);
  EXPECT_EQ(ScreenPixel(0, 0), kGreen) << "a cell size never set draws nothing";
  BlockWipe(20, 20, 5.0f);
  EXPECT_EQ(ScreenPixel(304, 224), 0) << "16 columns and 12 rows of squares";
  EXPECT_EQ(ScreenPixel(310, 230), kGreen);
  BlockWipe(20, 20, 20.0f);
  EXPECT_EQ(ScreenPixel(319, 239), 0);
  EXPECT_EQ(ScreenPixel(159, 121), 0);
}

TEST_F(BattleScreenTest, BarsOfTheDisplay) {
  auto bar = [](uint32_t state) {
    uint32_t slot = AllocActorSlot();
    CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
    ActorTable[slot].State = state;
    return slot;
  };
  uint32_t life1 = bar(15), life2 = bar(16), power1 = bar(21), power2 = bar(22), contact2 = bar(34);
  Health[0] = 124;
  Health[1] = -5;
  Power[0] = Power[1] = 77;
  ContactCount[1] = 81;
  for (uint32_t s : {life1, life2, power1, power2, contact2}) EXPECT_TRUE(HudBehaviour(s));
  // Side 1's full bar spans x 11..135.
  EXPECT_EQ(ActorTable[life1].StretchW, 124);
  EXPECT_EQ(ActorTable[life1].X - 124 / 2, 11);
  EXPECT_EQ(ActorTable[life1].X + 124 / 2, 135);
  // A Health of −5 is shown as 0 and stored as 0.
  EXPECT_EQ(Health[1], 0);
  EXPECT_EQ(ActorTable[life2].StretchW, 0);
  // Side 2's gauges are kept to even widths.
  EXPECT_EQ(ActorTable[power1].StretchW, 77);
  EXPECT_EQ(ActorTable[power2].StretchW, 76);
  EXPECT_EQ(ContactCount[1], 80);
  EXPECT_EQ(ActorTable[contact2].StretchW, 80);
  EXPECT_FALSE(HudBehaviour(bar(2))) << "a spark is not the display's";
}

TEST_F(BattleScreenTest, TheDamageTrailFollowsTheLifeBarDownSlowlyAndUpAtOnce) {
  uint32_t slot = AllocActorSlot();
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  ActorTable[slot].State = 17;
  Health[0] = 124 - 30;
  int frames = 0;
  for (SceneFrame = 1; DamageTrail[0] > Health[0] && SceneFrame < 1000; ++SceneFrame) {
    HudBehaviour(slot);
    ++frames;
  }
  EXPECT_EQ(frames, 150) << "one point every five frames";
  Health[0] = 120;
  SceneFrame = 1000;
  HudBehaviour(slot);
  EXPECT_EQ(DamageTrail[0], 120);
  EXPECT_EQ(ActorTable[slot].StretchW, 120);
}

TEST_F(BattleScreenTest, TheCameraFollowsAndDrifts) {
  CreateActor(AssetCollet, 1, KindSide1Fighter, SheetSide1, MotionSide1);
  CreateActor(AssetCollet, 2, KindSide2Fighter, SheetSide2, MotionSide2);
  Actor& s1 = ActorTable[1];
  Actor& s2 = ActorTable[2];
  s1.X = 130;
  s2.X = 190;
  ScrollCamera();
  EXPECT_EQ(CameraX, 0);
  // Standing within ten units of the view's left edge pulls the camera left one unit a frame.
  s1.X = 85;
  ScrollCamera();
  int after = CameraX;
  ScrollCamera();
  EXPECT_EQ(CameraX, after - 1);
  // Walking past the edge takes the camera along, never beyond −80, and keeps the fighter in view.
  for (int i = 0; i < 300; ++i) {
    s1.X -= 2;
    s2.X = s1.X + 60;
    ScrollCamera();
  }
  EXPECT_EQ(CameraX, -80);
  EXPECT_EQ(s1.X, 0);
  // The higher fighter sets the height, never above −120.
  s2.Y = -400;
  ScrollCamera();
  EXPECT_EQ(CameraY, -120);
}

TEST_F(BattleScreenTest, TheRoundClockTicksEverySixtyFramesAndStopsAtZero) {
  uint32_t tens = AllocActorSlot();
  CreateActor(kAssetCommon, tens, KindCommonEffect, SheetCommon, MotionCommon);
  ActorTable[tens].State = 27;
  uint32_t units = AllocActorSlot();
  CreateActor(kAssetCommon, units, KindCommonEffect, SheetCommon, MotionCommon);
  ActorTable[units].State = 28;
  RoundTimer = 11;
  SceneFrame = 59;
  RoundTimerTick();
  EXPECT_EQ(RoundTimer, 11);
  SceneFrame = 60;
  RoundTimerTick();
  EXPECT_EQ(RoundTimer, 10);
  EXPECT_EQ(ActorTable[tens].Cell, 94);
  EXPECT_EQ(ActorTable[units].Cell, 93);
  RoundTimer = 0;
  ActorTable[tens].Cell = 93;
  SceneFrame = 120;
  RoundTimerTick();
  EXPECT_EQ(RoundTimer, 0);
  EXPECT_EQ(ActorTable[tens].Cell, 93);
}

}  // namespace
