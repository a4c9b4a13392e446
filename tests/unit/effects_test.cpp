// The battle's shared effects: common effects, dust, the super-move start, trails and ghosts, the
// combo counter, the stages' decorations, and the projectile life rules.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "battle/effect_rules.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

// Every test starts from a fresh headless platform and a reset game state, with the scene set to
// SceneFight at frame 0; the trail and ghost code only acts in the fight scene, as
// TrailImagesComeEveryThirdFrameOnlyInTheFight shows. TearDown puts back default motion sets and
// view values, so animations and camera values one test writes do not carry into the next.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    SceneId = SceneFight;
    SceneFrame = 0;
    ResetView();
  }
  void TearDown() override {
    // These are the motion sets that tests here fill through Anim or by hand. Each one is
    // overwritten with a default MotionSet, which drops the cells and hit boxes a test wrote.
    for (int set : {0, 1, 2, 3, 5, 6, 13, 14}) MotionSets[set] = MotionSet{};
    ResetView();
  }
  // These are the same camera, parallax and zoom values that SetUpStage is expected to leave
  // behind: origin 200,100 and a 320 by 240 zoom box. A stage test that starts from this state
  // therefore only sees a change where the stage sets its own values.
  static void ResetView() {
    CameraX = CameraY = 0;
    ParallaxShiftX = ParallaxShiftY = 0;
    CameraShiftY = 0;
    ViewZoom[0] = ViewZoom[1] = 0;
    ViewZoom[2] = 320;
    ViewZoom[3] = 240;
    ZoomOrigin[0] = 200;
    ZoomOrigin[1] = 100;
  }

  // Animation `anim` of the set shows the cells in turn, each for duration + 1 ticks, then ends.
  static void Anim(int set, int anim, std::initializer_list<int32_t> cells, int32_t duration = 0) {
    // Writes the listed cells into frames 0, 1, 2 and so on, all with the same duration, then
    // writes kEndMarker right after the last one. For example, Anim(MotionCommon, 1, {3, 4, 5}, 1)
    // sets Cell[0..2] to 3, 4 and 5 with duration 1, and sets Cell[3] to kEndMarker. The list must
    // leave room in the frame arrays for that marker.
    Animation& a = MotionSets[set].Anims.Anims[anim];
    int f = 0;
    for (int32_t c : cells) {
      a.Cell[f] = c;
      a.Duration[f] = duration;
      ++f;
    }
    a.Cell[f] = kEndMarker;
  }

  // The slot number is also passed as the kind, and slot - 1 as the motion set. Side 1 stands at x
  // 130 facing 0, side 2 at x 190 facing 1, and both stand at y -12. Cell 33 is the value the
  // trail test expects a trail image to copy.
  static Actor& Fighter(uint32_t slot, uint32_t asset, uint32_t state, uint32_t sheet) {
    CreateActor(asset, slot, slot, sheet, slot - 1);
    Actor& f = ActorTable[slot];
    f.State = state;
    f.X = slot == 1 ? 130 : 190;
    f.Y = -12;
    f.Facing = slot == 1 ? 0 : 1;
    f.Cell = 33;
    return f;
  }

  // Side-1 effects get sheet 2 and motion set 2, and every other kind gets sheet 6 and set 3.
  // These match the sheet and set the cut-in table expects for a main character on side 1 and on
  // side 2.
  static Actor& Effect(uint32_t slot, uint32_t kind, uint32_t state) {
    CreateActor(AssetCollet + VariantEffects, slot, kind, kind == KindSide1Effect ? 2 : 6, kind == KindSide1Effect ? 2 : 3);
    ActorTable[slot].State = state;
    return ActorTable[slot];
  }

  // Returns slots in ascending order and skips free records. A freed record can still hold an old
  // State value, as the EffectFrozen test shows by writing one into a free slot.
  static std::vector<uint32_t> SlotsInState(uint32_t state) {
    std::vector<uint32_t> found;
    for (uint32_t s = 0; s < static_cast<uint32_t>(kActorCount); ++s)
      if (ActorTable[s].Kind != KindFree && ActorTable[s].State == state) found.push_back(s);
    return found;
  }

  // Takes every slot from kFirstAllocatedSlot to the end, and leaves the reserved slots below it
  // free. State 23 is used because RunActorBehaviour leaves a common effect in that state alone,
  // so the filler stays in place while a test runs.
  static void FillTable() {
    for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s)
      CreateActor(kAssetCommon, s, KindCommonEffect, SheetCommon, MotionCommon), ActorTable[s].State = 23;
  }
};

// ---- common effects -------------------------------------------------------------------------------------

TEST_F(EffectsTest, SpawnCommonEffectFillsTheRecordOrCreatesNothingWhenTheTableIsFull) {
  // The arguments are state, animation, x, y, draw layer and draw flags, in that order, as the
  // checks below show. The table is empty after ResetGameState, so the first free slot is
  // kFirstAllocatedSlot.
  const uint32_t slot = SpawnCommonEffect(2, 2, 40, -30, 8, 0x40);
  ASSERT_EQ(slot, kFirstAllocatedSlot);
  const Actor& a = ActorTable[slot];
  EXPECT_EQ(a.Kind, KindCommonEffect);
  EXPECT_EQ(a.Asset, static_cast<uint32_t>(kAssetCommon));
  EXPECT_EQ(a.SheetBase, static_cast<uint32_t>(SheetCommon));
  EXPECT_EQ(a.MotionSetId, static_cast<uint32_t>(MotionCommon));
  EXPECT_EQ(a.State, 2u);
  EXPECT_EQ(a.Anim, 2);
  EXPECT_EQ(a.X, 40);
  EXPECT_EQ(a.Y, -30);
  EXPECT_EQ(a.DrawLayer, 8u);
  EXPECT_EQ(a.DrawFlags, 0x40u);

  // When no allocated slot is free, the spawn returns 0. It never falls back to the reserved slots
  // below kFirstAllocatedSlot, which all stay free.
  FillTable();
  EXPECT_EQ(SpawnCommonEffect(2, 2, 0, 0, 8, 0), 0u);
  for (uint32_t s = 1; s < kFirstAllocatedSlot; ++s) EXPECT_EQ(ActorTable[s].Kind, KindFree);
}

// Cells {3, 4, 5} with duration 1 give each frame two ticks. The first run still reports cell 0,
// and frame 0's cell 3 is never shown. After that the runs show 4 for two ticks and 5 for three;
// the sixth run reaches the end marker, and the record is freed with its state set to 0.
TEST_F(EffectsTest, PlayOnceEffectsShowTheirAnimationAndAreFreedAtItsEnd) {
  Anim(MotionCommon, 1, {3, 4, 5}, 1);
  for (uint32_t state : {1u, 2u, 5u, 6u, 10u, 13u, 29u}) {
    const uint32_t slot = SpawnCommonEffect(state, 1, 0, 0, 8, 0);
    std::vector<int32_t> cells;
    int frames = 0;
    // The 20-run cap stops the loop if an effect is never freed.
    while (ActorTable[slot].Kind != KindFree && frames < 20) {
      RunActorBehaviour(slot);
      cells.push_back(ActorTable[slot].Cell);
      ++frames;
    }
    // Cell 0 until the first advance, which applies frame 1.
    EXPECT_EQ(cells, (std::vector<int32_t>{0, 4, 4, 5, 5, 5})) << "state " << state;
    EXPECT_EQ(ActorTable[slot].State, 0u);
  }
}

// On its first run, a common effect in state 0 is freed. State 3, which the combo digits use, and
// state 23 are left in place with their position unchanged.
TEST_F(EffectsTest, ACommonEffectWithStateZeroIsFreedAndOthersAreLeftAlone) {
  const uint32_t zero = SpawnCommonEffect(0, 0, 0, 0, 8, 0);
  const uint32_t digit = SpawnCommonEffect(3, 0, 26, 70, 5, 0x13);
  const uint32_t marker = SpawnCommonEffect(23, 0, 120, 11, 10, 0x19);
  for (uint32_t s : {zero, digit, marker}) RunActorBehaviour(s);
  EXPECT_EQ(ActorTable[zero].Kind, KindFree);
  EXPECT_EQ(ActorTable[digit].Kind, KindCommonEffect);
  EXPECT_EQ(ActorTable[digit].X, 26);
  EXPECT_EQ(ActorTable[marker].Kind, KindCommonEffect);
}

// Banners in state 0x100 slide toward 55 (owner 1) or 265 (owner 2) by halving the distance left
// on each run. From the left, -60 becomes -3 on the first run. From the right, 380 becomes 322.
// The tests expect the slide to cover ages 1 to 39 and the hold to cover ages 40 to 54. From age
// 55 the banners move back out, reaching -60 and 379 at age 74, and they are freed at age 75.
TEST_F(EffectsTest, BannersSlideInHoldAndLeaveByAge) {
  const uint32_t left = SpawnCommonEffect(0x100, 0, -60, 90, 10, 0x19);
  ActorTable[left].Owner = 1;
  const uint32_t right = SpawnCommonEffect(0x100, 0, 380, 90, 10, 0x19);
  ActorTable[right].Owner = 2;
  std::vector<int32_t> leftX, rightX;
  for (int age = 1; age <= 75; ++age) {
    RunActorBehaviour(left);
    RunActorBehaviour(right);
    leftX.push_back(ActorTable[left].X);
    rightX.push_back(ActorTable[right].X);
    if (age == 1) {
      EXPECT_EQ(ActorTable[left].X, -3);  // half of the 115 pixels to 55
      EXPECT_EQ(ActorTable[right].X, 322);
    }
    // The record is freed on its 75th run, so the loop stops before the Kind check, which would
    // fail at that point.
    if (age == 75) break;
    EXPECT_EQ(ActorTable[left].Kind, KindCommonEffect) << "age " << age;
  }
  // Halving stops a pixel short of 55 from the left; from the right it gets there.
  EXPECT_EQ(leftX[39 - 1], 54);
  EXPECT_EQ(rightX[39 - 1], 265);
  for (int age = 40; age <= 54; ++age) {
    EXPECT_EQ(leftX[age - 1], 54) << "holds at age " << age;
    EXPECT_EQ(rightX[age - 1], 265) << "holds at age " << age;
  }
  EXPECT_LT(leftX[55 - 1], 54);
  EXPECT_GT(rightX[55 - 1], 265);
  EXPECT_EQ(leftX[74 - 1], -60);
  EXPECT_EQ(rightX[74 - 1], 379);
  EXPECT_EQ(ActorTable[left].Kind, KindFree);
  EXPECT_EQ(ActorTable[right].Kind, KindFree);
}

// A state-24 particle only acts on odd ages. On those ages it adds its velocity to its position
// and advances its frame, so it moves at half speed. After two runs its opacity channels have
// dropped by exactly one float step, which is why exact equality holds. The 20 advances come at
// ages 1, 3, up to 39, and the last one reaches the end marker, so the particle is freed on run
// 39. The opacity is clamped at 0 and never goes below it.
TEST_F(EffectsTest, HitParticlesMoveAtHalfSpeedAndFadeByASingleFloatStepNeverBelowZero) {
  // Twenty frames: long enough for the fade to run past 0.
  Anim(MotionCommon, 14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  const uint32_t slot = SpawnCommonEffect(24, 14, 100, -20, 8, 0x25);
  Actor& p = ActorTable[slot];
  p.VelX = 3;
  p.VelY = -2;

  RunActorBehaviour(slot);  // Age 1: moves and advances
  EXPECT_EQ(p.X, 103);
  EXPECT_EQ(p.Y, -22);
  EXPECT_EQ(p.Frame, 1);
  EXPECT_EQ(p.OpacityR, 1.0f - 0.0666667f);
  RunActorBehaviour(slot);  // Age 2: nothing
  EXPECT_EQ(p.X, 103);
  EXPECT_EQ(p.Frame, 1);
  EXPECT_EQ(p.OpacityG, 1.0f - 0.0666667f);

  int runs = 2;
  while (p.Kind != KindFree && runs < 100) {
    RunActorBehaviour(slot);
    ++runs;
    EXPECT_GE(p.OpacityR, 0.0f);
    EXPECT_GE(p.OpacityB, 0.0f);
  }
  EXPECT_EQ(p.Kind, KindFree);
  EXPECT_EQ(runs, 39) << "twenty advances on odd ages, the last one reaching the end marker";
  EXPECT_EQ(p.OpacityR, 0.0f);
}

// A state-9 flame keeps looping while its owner is in state 0x4012 or 0x4013. It sits at the
// owner's position plus its velocity as an offset: 150 - 7 = 143 and -12 - 30 = -42. Once the
// owner is in 0x400A, the flame changes to state 10, animation 11, frame 0.
TEST_F(EffectsTest, FlamesStayOnTheirBurningOwnerAndTurnToSmoke) {
  Anim(MotionCommon, 6, {1, 2});
  Actor& victim = Fighter(2, AssetJoe, 0x4012, SheetSide2);
  const uint32_t slot = SpawnCommonEffect(9, 6, 0, 0, 8, 0x25);
  Actor& flame = ActorTable[slot];
  flame.Owner = 2;
  flame.VelX = -7;
  flame.VelY = -30;
  for (int i = 0; i < 5; ++i) RunActorBehaviour(slot);
  EXPECT_EQ(flame.State, 9u) << "loops while the owner burns";
  victim.X = 150;
  victim.State = 0x4013;
  RunActorBehaviour(slot);
  EXPECT_EQ(flame.X, 143);
  EXPECT_EQ(flame.Y, -42);
  victim.State = 0x400A;
  RunActorBehaviour(slot);
  EXPECT_EQ(flame.State, 10u);
  EXPECT_EQ(flame.Anim, 11);
  EXPECT_EQ(flame.Frame, 0);
}

// A state-11 spark sits at the owner's position plus its velocity, raised five more pixels: x is
// 130 + 4 = 134, and y is 0 - 10 - 5 = -15. It plays its three cells once and is freed within the
// next five runs.
TEST_F(EffectsTest, ElectricSparksFollowTheirOwnerFiveAboveTheOffset) {
  Anim(MotionCommon, 12, {1, 2, 3});
  Actor& victim = Fighter(1, AssetJoe, 0x4015, SheetSide1);
  victim.Y = 0;
  const uint32_t slot = SpawnCommonEffect(11, 12, 0, 0, 8, 0x23);
  ActorTable[slot].Owner = 1;
  ActorTable[slot].VelX = 4;
  ActorTable[slot].VelY = -10;
  RunActorBehaviour(slot);
  EXPECT_EQ(ActorTable[slot].X, 134);
  EXPECT_EQ(ActorTable[slot].Y, -15);
  for (int i = 0; i < 5; ++i) RunActorBehaviour(slot);
  EXPECT_EQ(ActorTable[slot].Kind, KindFree) << "plays once; a grounded owner gets no new sparks";
}

// State-12 sparkles live only while FreezeMask is non-zero. The owner-1 sparkle moves right by 5
// each run, and the owner-2 sparkle moves left by 5. Both stay in the band from CameraX + 60 to
// CameraX + 260. Here 250 goes to 255, then reaches 260 and restarts at 60, while 70 goes to 65
// and then to 260. Once FreezeMask is cleared, the next run frees the sparkle.
TEST_F(EffectsTest, SuperSparklesWrapInsideTheBandAndGoWithTheFreeze) {
  CameraX = -20;
  FreezeMask = 0x05;
  const uint32_t right = SpawnCommonEffect(12, 0, CameraX + 250, -40, 5, 0);
  ActorTable[right].Owner = 1;
  const uint32_t left = SpawnCommonEffect(12, 0, CameraX + 70, -40, 5, 0);
  ActorTable[left].Owner = 2;
  RunActorBehaviour(right);
  RunActorBehaviour(left);
  EXPECT_EQ(ActorTable[right].X, CameraX + 255);
  EXPECT_EQ(ActorTable[left].X, CameraX + 65);
  RunActorBehaviour(right);
  RunActorBehaviour(left);
  EXPECT_EQ(ActorTable[right].X, CameraX + 60) << "at CameraX + 260 it starts over on the left";
  EXPECT_EQ(ActorTable[left].X, CameraX + 260);
  FreezeMask = 0;
  RunActorBehaviour(right);
  EXPECT_EQ(ActorTable[right].Kind, KindFree);
}

// ---- dust -----------------------------------------------------------------------------------------------

TEST_F(EffectsTest, DustLandsAroundTheFeetWithinTheSpread) {
  // Spawning takes the fighter slot, the number of puffs and the spread. Reseeding with 77
  // reproduces the two numbers each puff drew, in order. The x of each puff is the fighter's x
  // plus rx % 20 - 10, and its y is 18 + ry % 5. The y does not depend on the fighter's own y of
  // -12.
  Actor& f = Fighter(1, AssetCollet, 0x1001, SheetSide1);
  plat::SeedRandom(77);
  SpawnDust(1, 3, 20);
  plat::SeedRandom(77);
  const std::vector<uint32_t> dust = SlotsInState(6);
  ASSERT_EQ(dust.size(), 3u);
  for (uint32_t s : dust) {
    const Actor& d = ActorTable[s];
    const int rx = plat::Random();
    const int ry = plat::Random();
    EXPECT_EQ(d.X, f.X + rx % 20 - 10);
    EXPECT_EQ(d.Y, 18 + ry % 5);
    EXPECT_EQ(d.Anim, 4);
    EXPECT_EQ(d.DrawLayer, 8u);
    EXPECT_EQ(d.DrawFlags, 0x25u);
    EXPECT_EQ(d.OpacityR, 0.5f);
    EXPECT_EQ(d.OpacityB, 0.5f);
  }
}

// With a spread of 0, each puff still draws two numbers, so two puffs advance the random state by
// four. This keeps the random stream the same as with a spread. With DisplayMode 2, no puffs are
// made and no numbers are drawn.
TEST_F(EffectsTest, DustWithoutSpreadSitsAtTheFeetAndReducedDetailMakesNone) {
  Fighter(1, AssetCollet, 0x1001, SheetSide1);
  const uint32_t before = plat::RandomState();
  SpawnDust(1, 2, 0);
  const uint32_t after = plat::RandomState();
  const std::vector<uint32_t> dust = SlotsInState(6);
  ASSERT_EQ(dust.size(), 2u);
  for (uint32_t s : dust) EXPECT_EQ(ActorTable[s].X, 130);
  plat::SeedRandom(before);
  for (int i = 0; i < 4; ++i) plat::Random();
  EXPECT_EQ(plat::RandomState(), after) << "two numbers per puff, as with a spread";

  GameSettings.DisplayMode = 2;
  SpawnDust(1, 3, 20);
  EXPECT_EQ(SlotsInState(6).size(), 2u);
  EXPECT_EQ(plat::RandomState(), after) << "no numbers drawn in reduced detail";
}

// ---- the super move ---------------------------------------------------------------------------------------

TEST_F(EffectsTest, SuperStartRunsOnceFreezesBothFightersAndSetsUpTheCutIns) {
  // The fighter in 0x0824 starts at frame 0 of animation 30. SuperStart advances it to frame 1,
  // which shows cell 40. It freezes mask 0x05 for 30 frames, hides mask 0x10 for 30 frames, and
  // spawns the name and portrait cut-ins, 20 state-12 sparkles and one state-13 aura on the
  // fighter.
  Anim(0, 30, {40, 41});
  Anim(MotionSide1Effects, 1, {5});
  Anim(MotionSide1Effects, 3, {6});
  Side1Character = AssetCollet;
  Side1Partner = AssetJoe;
  Actor& f = Fighter(1, AssetCollet, 0x0824, SheetSide1);
  f.Anim = 30;
  Fighter(2, AssetReia, 0x1001, SheetSide2);
  CameraX = 10;
  CameraY = -30;

  SuperStart(1);
  EXPECT_EQ(f.Frame, 1);
  EXPECT_EQ(f.Cell, 40);
  EXPECT_EQ(FreezeMask & 0x05u, 0x05u);
  EXPECT_EQ(FreezeTimer, 30);
  EXPECT_EQ(HideMask, 0x10u);
  EXPECT_EQ(HideTimer, 30);

  const std::vector<uint32_t> names = SlotsInState(kStateNameCutIn);
  const std::vector<uint32_t> portraits = SlotsInState(kStatePortraitCutIn);
  // The side-2 fighter stands in 0x1001 too: the name is the one in an allocated slot.
  ASSERT_EQ(names.size(), 2u);
  ASSERT_EQ(portraits.size(), 1u);
  // The side-2 fighter in slot 2 also matches kStateNameCutIn. SlotsInState lists slots in
  // ascending order, so the spawned name is the second entry.
  const Actor& name = ActorTable[names[1]];
  const Actor& portrait = ActorTable[portraits[0]];
  EXPECT_EQ(name.Kind, KindSide1Effect);
  EXPECT_EQ(name.Asset, static_cast<uint32_t>(AssetCollet + VariantEffects));
  EXPECT_EQ(name.SheetBase, 2u);
  EXPECT_EQ(name.MotionSetId, 2u);
  EXPECT_EQ(name.Anim, 1);
  EXPECT_EQ(name.Cell, 5);
  EXPECT_EQ(name.DrawLayer, 5u);
  EXPECT_EQ(portrait.Anim, 3);
  EXPECT_EQ(portrait.Cell, 6);
  EXPECT_EQ(portrait.DrawFlags, 0x19u);
  EXPECT_EQ(portrait.Facing, 0u);

  const std::vector<uint32_t> sparkles = SlotsInState(12);
  ASSERT_EQ(sparkles.size(), 20u);
  for (uint32_t s : sparkles) {
    const Actor& a = ActorTable[s];
    EXPECT_EQ(a.Cell, 47);
    EXPECT_EQ(a.Owner, 1u);
    EXPECT_GE(a.X, CameraX + 80);
    EXPECT_LT(a.X, CameraX + 240);
    EXPECT_GE(a.Y, CameraY - 75);
    EXPECT_LT(a.Y, CameraY + 15);
  }
  const std::vector<uint32_t> auras = SlotsInState(13);
  ASSERT_EQ(auras.size(), 1u);
  EXPECT_EQ(ActorTable[auras[0]].Anim, 13);
  EXPECT_EQ(ActorTable[auras[0]].X, f.X);
  EXPECT_EQ(ActorTable[auras[0]].Y, f.Y);
  EXPECT_EQ(ActorTable[auras[0]].Owner, 1u);
  EXPECT_EQ(ActorTable[auras[0]].DrawLayer, 8u);

  // The pass over every slot places the pieces: the portrait 45 pixels out at the freeze's start.
  for (uint32_t s = 0; s < static_cast<uint32_t>(kActorCount); ++s) SuperStart(s);
  // Calling SuperStart on every slot places the pieces. The fighter does nothing a second time,
  // because it is already past frame 0. With the freeze timer at 30, the portrait sits at 120 - 30
  // * 30 / 20 = 75.
  EXPECT_EQ(portrait.X, 120 - 30 * 30 / 20);
  EXPECT_EQ(portrait.Y, 120);
  EXPECT_EQ(name.X, CameraX + 157);
  EXPECT_EQ(name.Y, CameraY - 16);
  EXPECT_EQ(SlotsInState(12).size(), 20u) << "the start ran once";
  EXPECT_EQ(ActorTable[2].X, 190) << "the cut-in placement leaves the fighters alone";

  // Both fighters stay frozen for 30 counted frames while the portrait slides home.
  for (int frame = 1; frame <= 30; ++frame) {
    FreezeKinds(0, 0);
    SuperStart(portraits[0]);
    EXPECT_TRUE(KindFrozen(KindSide1Fighter) && KindFrozen(KindSide2Fighter)) << "frame " << frame;
  }
  EXPECT_EQ(portrait.X, 120);
  FreezeKinds(0, 0);
  EXPECT_FALSE(KindFrozen(KindSide1Fighter));
}

TEST_F(EffectsTest, CutInPiecesComeFromTheCurrentCharactersEffectSheets) {
  // The portrait uses the fighter's own asset plus VariantEffects. When the fighter is the main
  // character, its sheet is the fighter's sheet base + 2, with motion set 2 or 3. When it is the
  // partner, a sheet base of 17 or 21 gives sheet 19 or 23, with set 13 or 14. If main and partner
  // are the same asset, only the sheet base tells them apart, as in the Reia and Gyril rows. After
  // one placement, the side-1 portrait is at 75 and the side-2 one at 245, mirrored about x 160.
  struct Case {
    uint32_t slot;
    int32_t main, partner, fighter;
    uint32_t sheetBase;
    uint32_t kind, sheet, set, facing;
  } cases[] = {
      {1, AssetCollet, AssetJoe, AssetCollet, 0, 3, 2, 2, 0},
      {1, AssetCollet, AssetJoe, AssetJoe, 17, 3, 19, 13, 0},
      {2, AssetReia, AssetIce, AssetReia, 4, 4, 6, 3, 1},
      {2, AssetReia, AssetIce, AssetIce, 21, 4, 23, 14, 1},
      // A partner that is the same character is told apart by its sheet.
      {2, AssetReia, AssetReia, AssetReia, 4, 4, 6, 3, 1},
      {2, AssetReia, AssetReia, AssetReia, 21, 4, 23, 14, 1},
      {1, AssetGyril, AssetGyril, AssetGyril, 17, 3, 19, 13, 0},
  };
  for (const Case& c : cases) {
    ClearActors();
    FreezeMask = HideMask = 0;
    (c.slot == 1 ? Side1Character : Side2Character) = c.main;
    (c.slot == 1 ? Side1Partner : Side2Partner) = c.partner;
    Actor& f = Fighter(c.slot, static_cast<uint32_t>(c.fighter), 0x0825, c.sheetBase);
    f.MotionSetId = c.slot == 1 ? 0 : 1;
    SuperStart(c.slot);
    const std::vector<uint32_t> portraits = SlotsInState(kStatePortraitCutIn);
    ASSERT_EQ(portraits.size(), 1u);
    const Actor& p = ActorTable[portraits[0]];
    EXPECT_EQ(p.Asset, static_cast<uint32_t>(c.fighter + VariantEffects)) << c.slot << " " << c.sheetBase;
    EXPECT_EQ(p.Kind, c.kind);
    EXPECT_EQ(p.SheetBase, c.sheet) << c.slot << " " << c.sheetBase;
    EXPECT_EQ(p.MotionSetId, c.set);
    EXPECT_EQ(p.Facing, c.facing);
    SuperStart(portraits[0]);
    EXPECT_EQ(p.X, c.slot == 1 ? 75 : 245);
  }
}

// Nothing starts in three cases: a fighter already past frame 0, a fighter-kind record in slot 3
// (outside the fighter slots), and the out-of-range slot kActorCount. So no freeze is set and no
// cut-in runs.
TEST_F(EffectsTest, NoSuperStartsAfterItsFirstFrameOrOutsideTheFighterSlots) {
  Actor& f = Fighter(1, AssetCollet, 0x0824, SheetSide1);
  f.Frame = 1;
  SuperStart(1);
  CreateActor(AssetCollet, 3, KindSide1Fighter, SheetSide1, 0);
  ActorTable[3].State = 0x0824;
  SuperStart(3);
  SuperStart(kActorCount);
  EXPECT_EQ(FreezeMask, 0u);
  EXPECT_FALSE(CutInRunning());
}

// At SceneFrame 3, a trail image in state 0x1006 copies the fighter's asset, position and cell,
// starting with draw flags 0x04, layer 5 and full opacity. The fighter is then moved out of 0x0824
// so that no more trails are added while this one is checked. The opacity falls by 1/30 on each
// pass and reaches 0 on pass 30. Pass 31 leaves it at 0, and pass 32 frees the record.
TEST_F(EffectsTest, ATrailImageFadesOverThirtyPassesAndIsThenFreed) {
  Side1Character = AssetCollet;
  Side1Partner = AssetJoe;
  Actor& f = Fighter(1, AssetCollet, 0x0824, SheetSide1);
  SceneFrame = 3;
  SuperTrail();
  const std::vector<uint32_t> trails = SlotsInState(0x1006);
  ASSERT_EQ(trails.size(), 1u);
  const Actor& t = ActorTable[trails[0]];
  EXPECT_EQ(t.Kind, KindSide1Effect);
  EXPECT_EQ(t.Asset, static_cast<uint32_t>(AssetCollet));
  EXPECT_EQ(t.SheetBase, 0u);
  EXPECT_EQ(t.MotionSetId, 0u);
  EXPECT_EQ(t.X, f.X);
  EXPECT_EQ(t.Y, f.Y);
  EXPECT_EQ(t.Cell, 33);
  EXPECT_EQ(t.DrawFlags, 0x04u);
  EXPECT_EQ(t.DrawLayer, 5u);
  EXPECT_EQ(t.OpacityR, 1.0f);

  f.State = 0x1001;
  for (int pass = 1; pass <= 30; ++pass) {
    SuperTrail();
    EXPECT_FLOAT_EQ(t.OpacityR, (30 - pass) / 30.0f) << "pass " << pass;
  }
  EXPECT_EQ(t.OpacityR, 0.0f);
  EXPECT_EQ(t.OpacityG, 0.0f);
  SuperTrail();
  EXPECT_EQ(t.OpacityB, 0.0f) << "its Age passes 30 without a negative opacity";
  SuperTrail();
  EXPECT_EQ(t.Kind, KindFree);
}

// Frames 1 to 9 make trails at frames 3, 6 and 9. A side-2 partner's trail gets
// KindSide2PartnerObject, sheet 21, set 12, and facing 1. Outside the fight scene, SuperTrail adds
// nothing and ages nothing. The first trail's age of 6 therefore comes only from frames 4 to 9.
TEST_F(EffectsTest, TrailImagesComeEveryThirdFrameOnlyInTheFight) {
  Side2Character = AssetReia;
  Side2Partner = AssetIce;
  Fighter(2, AssetIce, 0x0824, SheetPartner2);
  for (SceneFrame = 1; SceneFrame <= 9; ++SceneFrame) SuperTrail();
  const std::vector<uint32_t> trails = SlotsInState(0x1006);
  ASSERT_EQ(trails.size(), 3u);
  EXPECT_EQ(ActorTable[trails[0]].Kind, KindSide2PartnerObject);
  EXPECT_EQ(ActorTable[trails[0]].SheetBase, 21u);
  EXPECT_EQ(ActorTable[trails[0]].MotionSetId, 12u);
  EXPECT_EQ(ActorTable[trails[0]].Facing, 1u);

  SceneId = SceneRoundCall;
  SceneFrame = 12;
  SuperTrail();
  PowerGhosts();
  EXPECT_EQ(SlotsInState(0x1006).size(), 3u);
  EXPECT_EQ(ActorTable[trails[0]].Age, 6) << "aged by the passes after frame 3 only";
}

// Power 30 drains by one every 6 frames, so 30 * 6 = 180 frames. It is still 1 at frame 179 and
// reaches 0 at frame 180. Power mode ends on the call after that. Because ghosts live 21 frames,
// at most 11 are in the table at once, and their number only falls after the mode ends.
TEST_F(EffectsTest, PowerModeWithThirtyPowerEndsAfterOneHundredAndEightyFrames) {
  Actor& f = Fighter(1, AssetCollet, 0x1001, SheetSide1);
  f.PowerMode = 1;
  Power[0] = 30;
  for (int frame = 1; frame <= 180; ++frame) {
    ++SceneFrame;
    PowerGhosts();
    if (frame == 179) {
      EXPECT_EQ(Power[0], 1);
    }
    EXPECT_LE(SlotsInState(kStateInert).size(), 11u) << "ghosts live 21 frames";
  }
  EXPECT_EQ(Power[0], 0);
  EXPECT_EQ(f.PowerMode, 1u);
  ++SceneFrame;
  PowerGhosts();
  EXPECT_EQ(f.PowerMode, 0u);
  const size_t ghosts = SlotsInState(kStateInert).size();
  for (int frame = 0; frame < 4; ++frame) {
    ++SceneFrame;
    PowerGhosts();
  }
  EXPECT_LT(SlotsInState(kStateInert).size(), ghosts) << "no new ghosts once power mode has ended";
}

// One call makes one ghost with draw flags 0x40. At frame 14, HitLanded and GuardLanded start at
// 0, so the ghost can still hit. At any other frame, such as 16, they start at 1. Power is
// untouched here, because the drain only happens on multiples of 6.
TEST_F(EffectsTest, GhostsAttackOnlyOnEveryFourteenthFrame) {
  Power[1] = 50;
  for (int32_t frame : {14, 16}) {
    ClearActors();
    Fighter(2, AssetJoe, 0x1001, SheetSide2).PowerMode = 1;
    SceneFrame = frame;
    PowerGhosts();
    const std::vector<uint32_t> ghosts = SlotsInState(kStateInert);
    ASSERT_EQ(ghosts.size(), 1u);
    const Actor& g = ActorTable[ghosts[0]];
    EXPECT_EQ(g.Kind, KindSide2Effect);
    EXPECT_EQ(g.SheetBase, 4u);
    EXPECT_EQ(g.MotionSetId, 1u);
    EXPECT_EQ(g.DrawFlags, 0x40u);
    EXPECT_EQ(g.PowerMode, 1u);
    EXPECT_EQ(g.HitLanded, frame == 14 ? 0u : 1u) << "frame " << frame;
    EXPECT_EQ(g.GuardLanded, frame == 14 ? 0u : 1u);
  }
  EXPECT_EQ(Power[1], 50) << "neither frame is a multiple of 6";
}

// ---- the combo counter --------------------------------------------------------------------------------------

class EffectsComboTest : public EffectsTest {
 protected:
  // Digit cells 13 to 22 get a natural size of 8 by 12. The combo pieces are created 20 larger
  // than that and shrink back down to it.
  void SetUp() override {
    EffectsTest::SetUp();
    for (int c = 13; c <= 22; ++c) {
      MotionSets[MotionCommon].Hits.BoxW[0][c] = 8;
      MotionSets[MotionCommon].Hits.BoxH[0][c] = 12;
    }
  }
  // The digit of the side's state placed at x.
  static const Actor* Piece(uint32_t state, int32_t x) {
    for (const Actor& a : ActorTable)
      if (a.Kind == KindCommonEffect && a.State == state && a.Cell >= 13 && a.Cell <= 22 && a.X == x) return &a;
    return nullptr;
  }
  static const Actor* Label(uint32_t state) {
    for (const Actor& a : ActorTable)
      if (a.Kind == KindCommonEffect && a.State == state && a.Cell == 23) return &a;
    return nullptr;
  }
};

// Twelve gives units cell 13 + 2 = 15 at x 26 and tens cell 13 + 1 = 14 at x 16. They are created
// at 28 by 32 and shrink by one on the first call, to 27 by 31. The label slides from 35 to 54
// over 20 calls while its opacity rises from 0.05 to 1, and ComboTimer counts 19 down to 0. The
// pieces last 120 calls and are freed on the 121st. They are not rebuilt while the count stays the
// same.
TEST_F(EffectsComboTest, ATwelveHitComboShowsOneAndTwoShrinkingToSizeAndIsGoneAfter120Frames) {
  ComboCount[0] = 12;
  ComboDisplay();
  const Actor* units = Piece(3, 26);
  const Actor* tens = Piece(3, 16);
  const Actor* label = Label(3);
  ASSERT_TRUE(units && tens && label);
  EXPECT_EQ(units->Cell, 15);
  EXPECT_EQ(tens->Cell, 14);
  EXPECT_EQ(units->Y, 70);
  EXPECT_EQ(units->DrawFlags, 0x13u);
  EXPECT_EQ(label->DrawFlags, 0x15u);
  EXPECT_EQ(units->DrawLayer, 5u);
  EXPECT_EQ(label->DrawLayer, 4u);
  // Created at 8 + 20 by 12 + 20, they shrink by one on every frame, the first one included.
  EXPECT_EQ(units->StretchW, 27);
  EXPECT_EQ(tens->StretchH, 31);
  EXPECT_EQ(label->X, 35);
  EXPECT_FLOAT_EQ(label->OpacityR, 0.05f);
  EXPECT_EQ(ComboShown[0], 12);
  EXPECT_EQ(ComboTimer[0], 19);
  for (int frame = 2; frame <= 20; ++frame) ComboDisplay();
  EXPECT_EQ(units->StretchW, 8);
  EXPECT_EQ(units->StretchH, 12);
  EXPECT_EQ(tens->StretchW, 8);
  EXPECT_EQ(label->X, 54);
  EXPECT_EQ(label->OpacityR, 1.0f);
  EXPECT_EQ(ComboTimer[0], 0);
  ComboDisplay();
  EXPECT_EQ(units->StretchW, 8) << "natural size reached";
  EXPECT_EQ(label->X, 54);

  for (int frame = 22; frame <= 120; ++frame) ComboDisplay();
  EXPECT_EQ(units->Kind, KindCommonEffect) << "still shown 119 frames after the rebuild";
  ComboDisplay();
  EXPECT_EQ(Piece(3, 26), nullptr);
  EXPECT_EQ(Piece(3, 16), nullptr);
  EXPECT_EQ(Label(3), nullptr);
  ComboDisplay();
  EXPECT_EQ(Label(3), nullptr) << "nothing comes back while the count stays";
}

// A count of 150 is written back as 99, which shows as two digits of cell 13 + 9 = 22, at x 260
// and 250. The side-2 label slides from 269 to 288, and its opacity on each call is (X - 268) /
// 20.
TEST_F(EffectsComboTest, SideTwoSlidesItsLabelTo288AndLongCombosAreCappedAt99) {
  ComboCount[1] = 150;
  ComboDisplay();
  EXPECT_EQ(ComboCount[1], 99);
  const Actor* units = Piece(4, 260);
  const Actor* tens = Piece(4, 250);
  const Actor* label = Label(4);
  ASSERT_TRUE(units && tens && label);
  EXPECT_EQ(units->Cell, 22);
  EXPECT_EQ(tens->Cell, 22);
  EXPECT_EQ(label->X, 269);
  for (int frame = 2; frame <= 20; ++frame) {
    ComboDisplay();
    EXPECT_FLOAT_EQ(label->OpacityG, (label->X - 288 + 20) / 20.0f);
  }
  EXPECT_EQ(label->X, 288);
  EXPECT_EQ(label->OpacityB, 1.0f);
  EXPECT_EQ(Piece(3, 26), nullptr) << "side 1 shows nothing for a count of 1";
}

// A count of 9 has no tens digit. Changing the count to 10 frees the old pieces and builds units 0
// (cell 13) and tens 1 (cell 14). The stretch starts over at 27 and the display age at 1, leaving
// exactly three state-3 pieces.
TEST_F(EffectsComboTest, ANewCountRebuildsTheDigitsAndRestartsTheDisplay) {
  ComboCount[0] = 9;
  ComboDisplay();
  EXPECT_EQ(Piece(3, 16), nullptr) << "no tens digit below 10";
  for (int frame = 0; frame < 50; ++frame) ComboDisplay();
  ComboCount[0] = 10;
  ComboDisplay();
  const Actor* units = Piece(3, 26);
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->Cell, 13);
  EXPECT_EQ(units->StretchW, 27);
  ASSERT_NE(Piece(3, 16), nullptr);
  EXPECT_EQ(Piece(3, 16)->Cell, 14);
  EXPECT_EQ(ComboDisplayAge[0], 1);
  int pieces = 0;
  for (const Actor& a : ActorTable)
    if (a.Kind == KindCommonEffect && a.State == 3) ++pieces;
  EXPECT_EQ(pieces, 3) << "the old digits were freed";
}

// ---- stages ----------------------------------------------------------------------------------------------

TEST_F(EffectsTest, StagesSetTheirCameraValuesAndMakeTheirDecorations) {
  // For every listed stage, SetUpStage zeroes the camera, sets both parallax shifts to the row's
  // value and CameraShiftY to 1, and restores the default zoom values. It also makes
  // KindStageEffect decorations from the stage asset + 1, with sheet 9 and set 5. Each
  // decoration's animation equals its state, and each has already run once (Age 1). Its states and
  // layers are listed in slot order.
  struct Case {
    int stage;
    int32_t shift;
    std::vector<uint32_t> states, layers;
  } cases[] = {
      {1, 1, {0, 1}, {4, 3}},
      {2, 4, {0, 1, 1}, {0, 0, 0}},
      {3, 1, {3, 0, 2, 1}, {3, 4, 3, 3}},
      {4, 1, {0, 1}, {4, 3}},
      {5, 4, {0, 1, 1}, {0, 0, 0}},
      {6, 1, {0, 1}, {4, 3}},
      {7, 1, {2, 0, 1}, {3, 4, 3}},
      {8, 1, {2, 0, 1}, {3, 4, 3}},
      {9, 2, {0, 2, 3, 1}, {2, 2, 3, 4}},
      {10, 2, {0, 2, 3, 1}, {2, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    ClearActors();
    CameraX = 33;
    CameraY = -8;
    ViewZoom[2] = 100;
    ZoomOrigin[0] = 0;
    SetUpStage(StageAsset(c.stage));
    EXPECT_EQ(CameraX, 0);
    EXPECT_EQ(CameraY, 0);
    EXPECT_EQ(ParallaxShiftX, c.shift) << "stage " << c.stage;
    EXPECT_EQ(ParallaxShiftY, c.shift);
    EXPECT_EQ(CameraShiftY, 1);
    EXPECT_EQ(ZoomOrigin[0], 200);
    EXPECT_EQ(ZoomOrigin[1], 100);
    EXPECT_EQ(ViewZoom[2], 320);
    EXPECT_EQ(ViewZoom[3], 240);
    std::vector<uint32_t> states, layers;
    for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s) {
      const Actor& a = ActorTable[s];
      if (a.Kind == KindFree) continue;
      EXPECT_EQ(a.Kind, KindStageEffect);
      EXPECT_EQ(a.Asset, static_cast<uint32_t>(StageAsset(c.stage) + 1));
      EXPECT_EQ(a.SheetBase, 9u);
      EXPECT_EQ(a.MotionSetId, 5u);
      EXPECT_EQ(a.Anim, static_cast<int32_t>(a.State));
      EXPECT_EQ(a.Age, 1) << "run once when made";
      states.push_back(a.State);
      layers.push_back(a.DrawLayer);
    }
    EXPECT_EQ(states, c.states) << "stage " << c.stage;
    EXPECT_EQ(layers, c.layers) << "stage " << c.stage;
  }
}

TEST_F(EffectsTest, DecorationsFollowTheCameraByTheirShifts) {
  struct Case {
    int stage;
    uint32_t state;
    // The expected offsets are the camera values divided by 2, 4 or 16 and rounded down. CameraX
    // -37 gives -19, -10 and -3, and CameraY -45 gives -23, -12 and -3. The fixed numbers added
    // after them are each decoration's own position.
    int32_t x, y;  // for CameraX −37, CameraY −45 (shifts round toward minus infinity)
  } cases[] = {
      {1, 0, -3 + 160, -3},      {1, 1, -10 + 220, -12},     {2, 0, -19 + 160, -23},
      {3, 3, -19 + 160, -23 - 84}, {3, 0, -3 + 160, -3},     {3, 1, -10 + 160, -12},
      {6, 1, -10 + 160, -12},    {7, 2, -19 + 160, -3 - 84}, {7, 1, -19 + 200, -3 - 59},
      {8, 2, -19 + 160, -12 - 84}, {8, 1, -19 + 200, -12 - 59}, {8, 0, -3 + 160, -3},
      {9, 0, -3 + 160, -3 - 85}, {9, 2, -3 + 160, -3 - 28},  {9, 3, -3 + 160, -3 + 1},
      {10, 1, -3 + 160, -3 - 116},
  };
  for (const Case& c : cases) {
    ClearActors();
    SetUpStage(StageAsset(c.stage));
    CameraX = -37;
    CameraY = -45;
    int found = 0;
    for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s) {
      if (ActorTable[s].Kind != KindStageEffect || ActorTable[s].State != c.state) continue;
      ++found;
      RunActorBehaviour(s);
      EXPECT_EQ(ActorTable[s].X, c.x) << "stage " << c.stage << " state " << c.state;
      EXPECT_EQ(ActorTable[s].Y, c.y) << "stage " << c.stage << " state " << c.state;
    }
    EXPECT_EQ(found, 1) << "stage " << c.stage << " state " << c.state;
  }
}

// Stage 2's two state-1 decorations keep their place along the band in VelX, 188 apart on a loop
// of 376. Every 10th frame that place drops by one, and when it leaves -189 it wraps by 376: -189
// goes to -190, then to 186. X is CameraX / 2 rounded down + VelX + 160, so 4 + 186 + 160. Y is
// CameraY / 2 rounded down - 110, so -2 - 110.
TEST_F(EffectsTest, DriftingDecorationsKeep188ApartAndWrapRoundTheirBand) {
  SetUpStage(StageAsset(2));
  std::vector<uint32_t> drift;
  for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s)
    if (ActorTable[s].Kind == KindStageEffect && ActorTable[s].State == 1) drift.push_back(s);
  ASSERT_EQ(drift.size(), 2u);
  Actor& a = ActorTable[drift[0]];
  Actor& b = ActorTable[drift[1]];
  EXPECT_EQ(b.VelX - a.VelX, 188);
  for (int frame = 1; frame <= 8000; ++frame) {
    ++SceneFrame;
    RunActorBehaviour(drift[0]);
    RunActorBehaviour(drift[1]);
    const int32_t gap = ((b.X - a.X) % 376 + 376) % 376;
    ASSERT_EQ(gap, 188) << "frame " << frame;
    ASSERT_GE(a.VelX, -189);
    ASSERT_LE(a.VelX, 188);
  }

  a.VelX = -188;
  SceneFrame = 9;
  RunActorBehaviour(drift[0]);
  EXPECT_EQ(a.VelX, -188) << "moves only on multiples of 10";
  SceneFrame = 10;
  RunActorBehaviour(drift[0]);
  EXPECT_EQ(a.VelX, -189);
  SceneFrame = 20;
  CameraX = 9;
  CameraY = -3;
  RunActorBehaviour(drift[0]);
  EXPECT_EQ(a.VelX, 186);
  EXPECT_EQ(a.X, 4 + 186 + 160);
  EXPECT_EQ(a.Y, -2 - 110);
}

// Stage 3's state-2 decoration adds one to VelX every 60 ages and one to VelY every 180 ages, with
// no upper limit. At age 180 that gives VelX 3 and VelY 1. The decoration is drawn at VelX + 30
// and VelY - 90 while the camera is at 0.
TEST_F(EffectsTest, TheSlowDecorationCreepsRightEverySecondAndDownEveryThree) {
  SetUpStage(StageAsset(3));
  uint32_t slot = 0;
  for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s)
    if (ActorTable[s].Kind == KindStageEffect && ActorTable[s].State == 2) slot = s;
  ASSERT_NE(slot, 0u);
  Actor& d = ActorTable[slot];
  EXPECT_EQ(d.VelX, 0);
  EXPECT_EQ(d.VelY, 0);
  while (d.Age < 180) RunActorBehaviour(slot);
  EXPECT_EQ(d.VelX, 3);
  EXPECT_EQ(d.VelY, 1);
  EXPECT_EQ(d.X, 3 + 30);
  EXPECT_EQ(d.Y, 1 - 90);
  // The next run makes the age 180000, a multiple of 60, so VelX goes up by one even at 4000.
  d.Age = 180 * 1000 - 1;
  d.VelX = 4000;
  RunActorBehaviour(slot);
  EXPECT_EQ(d.VelX, 4001) << "no limit";
}

// Stage 11 zeroes the camera values, parallax shifts and CameraShiftY, and makes no decorations.
// An asset that is not a stage, including a decoration asset such as StageAsset(1) + 1, leaves
// everything as it was.
TEST_F(EffectsTest, StageElevenHasNoDecorationsAndNoCameraShift) {
  CameraX = 20;
  CameraY = -40;
  ParallaxShiftX = ParallaxShiftY = 2;
  CameraShiftY = 1;
  SetUpStage(StageAsset(11));
  EXPECT_EQ(CameraX, 0);
  EXPECT_EQ(CameraY, 0);
  EXPECT_EQ(ParallaxShiftX, 0);
  EXPECT_EQ(ParallaxShiftY, 0);
  EXPECT_EQ(CameraShiftY, 0);
  for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s)
    EXPECT_EQ(ActorTable[s].Kind, KindFree);

  // Any other asset changes nothing.
  CameraShiftY = 3;
  for (int32_t asset : {StageAsset(1) + 1, kAssetCommon, -3, 1000}) SetUpStage(asset);
  EXPECT_EQ(CameraShiftY, 3);
  EXPECT_EQ(ActorTable[kFirstAllocatedSlot].Kind, KindFree);
}

// With only slot 60 free, the first decoration (state 0) takes it and the rest are dropped without
// an error. The camera values are still set.
TEST_F(EffectsTest, AFullTableLeavesDecorationsOut) {
  FillTable();
  ActorTable[60].Kind = KindFree;
  SetUpStage(StageAsset(9));
  EXPECT_EQ(ActorTable[60].Kind, KindStageEffect);
  EXPECT_EQ(ActorTable[60].State, 0u) << "the first decoration took the only slot";
  EXPECT_EQ(CameraShiftY, 1);
}

// ---- projectile life rules -------------------------------------------------------------------------------------------

TEST_F(EffectsTest, ContactWithAFighterFreesTheProjectileAndTwoProjectilesCancel) {
  // AttackContact[1] holds the slot the projectile touched. Touching a fighter or partner frees
  // only the projectile. Touching an effect of either side frees both. Common and stage effects
  // are ignored. RuleContact returns false exactly when the projectile was freed. A touch of 0 and
  // an out-of-range value such as 5000 both count as no touch. A free slot returns false.
  struct Case {
    uint32_t victimKind;
    bool effectFreed, victimFreed;
  } cases[] = {
      {KindSide1Fighter, true, false}, {KindSide2Fighter, true, false}, {KindSide1Partner, true, false},
      {KindSide2Partner, true, false}, {KindSide1Effect, true, true},   {KindSide2Effect, true, true},
      {KindCommonEffect, false, false}, {KindStageEffect, false, false},
  };
  for (const Case& c : cases) {
    ClearActors();
    Actor& p = Effect(20, KindSide1Effect, 0x8001);
    CreateActor(AssetReia, 30, c.victimKind, 0, 0);
    p.AttackContact[1] = 30;
    EXPECT_EQ(RuleContact(20), !c.effectFreed) << "victim kind " << c.victimKind;
    EXPECT_EQ(p.Kind == KindFree, c.effectFreed) << "victim kind " << c.victimKind;
    EXPECT_EQ(ActorTable[30].Kind == KindFree, c.victimFreed) << "victim kind " << c.victimKind;
  }
  ClearActors();
  Effect(20, KindSide2Effect, 0x8001).AttackContact[1] = 0;
  EXPECT_TRUE(RuleContact(20)) << "no touch yet";
  ActorTable[20].AttackContact[1] = 5000;
  EXPECT_TRUE(RuleContact(20));
  EXPECT_FALSE(RuleContact(21)) << "a free slot";
}

TEST_F(EffectsTest, AGuardedProjectileIsFreed) {
  // A touch recorded in any GuardContact entry, here entry 2 while entry 0 is 0, frees the
  // projectile and makes RuleGuard return false.
  Actor& p = Effect(20, KindSide2Effect, 0x8001);
  EXPECT_TRUE(RuleGuard(20));
  p.GuardContact[0] = 0;  // the last test missed, the touch is remembered
  p.GuardContact[2] = 20;
  EXPECT_FALSE(RuleGuard(20));
  EXPECT_EQ(p.Kind, KindFree);
}

// A projectile is kept only while CameraX + 60 < x < CameraX + 260. Both band edges, and anything
// outside the band, free it.
TEST_F(EffectsTest, ProjectilesAreFreedAtTheBandNotAtTheScreenEdge) {
  CameraX = -30;
  struct Case {
    int32_t x;
    bool kept;
  } cases[] = {{CameraX + 60, false}, {CameraX + 61, true}, {CameraX + 259, true},
               {CameraX + 260, false}, {CameraX + 80, true}, {CameraX - 500, false}};
  for (const Case& c : cases) {
    Actor& p = Effect(20, KindSide1Effect, 0x8001);
    p.X = c.x;
    EXPECT_EQ(RuleBand(20), c.kept) << "x " << c.x;
    EXPECT_EQ(p.Kind != KindFree, c.kept) << "x " << c.x;
  }
}

// Once Y is below the limit (Y > limit), the record is turned into a common guard spark where it
// stands: asset kAssetCommon, sheet 11, set 6, state 1, animation 1, layer 8, flags 0, with its X
// and Y kept. RuleDrop then returns false. A Y equal to the limit is kept.
TEST_F(EffectsTest, AFallingProjectileTurnsIntoAGuardSparkInPlace) {
  Actor& p = Effect(20, KindSide1Effect, 0x8003);
  p.X = 141;
  p.Y = 10;
  p.DrawFlags = 0x40;
  EXPECT_TRUE(RuleDrop(20, 10));
  EXPECT_EQ(p.Kind, KindSide1Effect);
  p.Y = 11;
  EXPECT_FALSE(RuleDrop(20, 10));
  EXPECT_EQ(p.Kind, KindCommonEffect);
  EXPECT_EQ(p.Asset, static_cast<uint32_t>(kAssetCommon));
  EXPECT_EQ(p.SheetBase, 11u);
  EXPECT_EQ(p.MotionSetId, 6u);
  EXPECT_EQ(p.State, 1u);
  EXPECT_EQ(p.Anim, 1);
  EXPECT_EQ(p.DrawLayer, 8u);
  EXPECT_EQ(p.DrawFlags, 0u);
  EXPECT_EQ(p.X, 141);
  EXPECT_EQ(p.Y, 11);
  Effect(21, KindSide2Effect, 0x8005).Y = 15;
  EXPECT_TRUE(RuleDrop(21, 15)) << "the limit itself is not below it";
}

// EffectFrozen and CutInRunning look for a record in kStatePortraitCutIn that is not free. A stale
// state in a free slot does not count, and neither does a name cut-in on its own.
TEST_F(EffectsTest, ProjectilesAreFrozenOnlyWhileAPortraitCutInIsInUse) {
  EXPECT_FALSE(EffectFrozen());
  ActorTable[40].State = kStatePortraitCutIn;  // a free slot
  EXPECT_FALSE(EffectFrozen());
  Effect(41, KindSide2Effect, kStatePortraitCutIn);
  EXPECT_TRUE(EffectFrozen());
  EXPECT_TRUE(CutInRunning());
  Effect(41, KindSide2Effect, kStateNameCutIn);
  EXPECT_FALSE(EffectFrozen()) << "the name alone does not freeze";
}

TEST_F(EffectsTest, EndLoopAndStandEndFinishTheirAnimationsDifferently) {
  Anim(MotionSide1Effects, 6, {7, 8});
  // The lambda returns the record by value. Each later call to Effect(20, …) reuses slot 20, but
  // the copy keeps the result of the rule that was run.
  auto run = [](bool (*rule)(uint32_t), int ticks) {
    Actor& p = Effect(20, KindSide1Effect, 0x8001);
    p.Anim = 6;
    for (int i = 0; i < ticks; ++i) rule(20);
    return p;
  };
  // With cells {7, 8}, two ticks reach the end of the animation. RuleEnd frees the record and
  // clears its state. RuleLoop goes back to frame 0 and cell 7. RuleStandEnd keeps the record but
  // moves it to kStateNameCutIn with animation 0. RuleEnd and RuleLoop return false for a free
  // slot.
  Actor end = run(RuleEnd, 2);
  EXPECT_EQ(end.Kind, KindFree) << "one run of the animation";
  EXPECT_EQ(end.State, 0u);
  Actor loop = run(RuleLoop, 2);
  EXPECT_EQ(loop.Kind, KindSide1Effect);
  EXPECT_EQ(loop.Frame, 0);
  EXPECT_EQ(loop.Cell, 7) << "starts over";
  Actor stand = run(RuleStandEnd, 2);
  EXPECT_EQ(stand.Kind, KindSide1Effect);
  EXPECT_EQ(stand.State, kStateNameCutIn);
  EXPECT_EQ(stand.Anim, 0);
  EXPECT_FALSE(RuleEnd(21));
  EXPECT_FALSE(RuleLoop(21));
}

// While FreezeMask is set, a cut-in piece advances and loops its animation, going from cell 10
// back to 9. Once the mask is clear, the next step frees the piece and zeroes its state. A record
// in any other state makes CutInEffectStep return false without being touched. A free slot makes
// it return true and sets kStateStanding on that slot.
TEST_F(EffectsTest, CutInPiecesAnimateDuringTheFreezeAndGoWithIt) {
  Anim(MotionSide2Effects, 1, {9, 10});
  Actor& p = Effect(20, KindSide2Effect, kStateNameCutIn);
  p.Anim = 1;
  FreezeMask = 0x05;
  EXPECT_TRUE(CutInEffectStep(20));
  EXPECT_EQ(p.Cell, 10);
  CutInEffectStep(20);
  EXPECT_EQ(p.Cell, 9) << "loops";
  FreezeMask = 0;
  EXPECT_TRUE(CutInEffectStep(20));
  EXPECT_EQ(p.Kind, KindFree);
  EXPECT_EQ(p.State, 0u);

  Effect(21, KindSide2Effect, 0x8001);
  EXPECT_FALSE(CutInEffectStep(21));
  EXPECT_EQ(ActorTable[21].Kind, KindSide2Effect);
  EXPECT_TRUE(CutInEffectStep(22)) << "a free slot keeps the state clearing left";
  EXPECT_EQ(ActorTable[22].State, kStateStanding);
}

}  // namespace
