// The fighters' action states: block stun, walking and guarding, power mode and guard cancel,
// dashes and jumps, air attacks, landings, crouching, and the partner tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "input/commands.h"
#include "input/input.h"
#include "platform/headless.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

// The four motion sets that SetUp fills with placeholder frames and TearDown clears: both sides'
// fighters and both partners.
constexpr int kSets[] = {MotionSide1, MotionSide2, MotionPartner1, MotionPartner2};

// Each test starts in the fight scene, out of story mode, with the camera at 0. Side 1's fighter
// is in slot 1 at x 130 and side 2's in slot 2 at x 190. Looping tests call SetUp and TearDown
// themselves so that every case starts from this state.
class FighterControlTest : public ::testing::Test {
 protected:
  // One animation frame. It holds the picture cell and the dx and dy movement applied when the
  // frame plays, plus a duration. Only the cell has to be given; the rest default to 0.
  struct F {
    int32_t cell, dx = 0, dy = 0, duration = 0;
  };

  // The placeholder frames are written before the fighters are created, so every animation a
  // fighter enters has frames and an end marker.
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    // Every animation of the fighters' sets: twenty one-tick frames of cell 0, then the end marker.
    for (int set : kSets)
      for (int anim = 0; anim < kAnimCount; ++anim) Frames(set, anim, std::vector<F>(20, F{0}));
    SceneId = SceneFight;
    StoryMode = 0;
    CameraX = 0;
    Fighter(1, KindSide1Fighter, AssetCollet, 130);
    Fighter(2, KindSide2Fighter, AssetJoe, 190);
  }
  // Clears the four motion sets so that frames written by one test or case cannot leak into the
  // next.
  void TearDown() override {
    for (int set : kSets) MotionSets[set] = MotionSet{};
  }

  // Animation `anim` of `set` plays the frames, then meets the end marker.
  static void Frames(int set, int anim, const std::vector<F>& frames) {
    Animation& a = MotionSets[set].Anims.Anims[anim];
    for (size_t i = 0; i < frames.size(); ++i) {
      a.Cell[i] = frames[i].cell;
      a.Dx[i] = frames[i].dx;
      a.Dy[i] = frames[i].dy;
      a.Duration[i] = frames[i].duration;
    }
    // Only the slot right after the last frame gets the marker. Entries beyond it keep whatever
    // was there, so a shorter list written over a longer one hides the old tail instead of erasing
    // it.
    a.Cell[frames.size()] = kEndMarker;
  }
  // The same animation for both sides' fighters.
  static void BothFrames(int anim, const std::vector<F>& frames) {
    Frames(MotionSide1, anim, frames);
    Frames(MotionSide2, anim, frames);
  }

  // A fighter standing on the ground, side 1 facing right and side 2 facing left.
  static Actor& Fighter(uint32_t slot, uint32_t kind, int32_t asset, int32_t x) {
    // The side is chosen by kind alone. That choice sets the sheet, the motion set, the facing and
    // the vulnerability mask.
    const bool side1 = kind == KindSide1Fighter;
    CreateActor(asset, slot, kind, side1 ? SheetSide1 : SheetSide2, side1 ? MotionSide1 : MotionSide2);
    Actor& f = ActorTable[slot];
    f.X = x;
    f.Facing = side1 ? 0 : 1;
    // 0x1001 is the standing state. The tests expect to see it again whenever an action ends.
    f.State = 0x1001;
    // Side 1 gets 0xAA and side 2 gets 0x55, which are complementary bit patterns. The partner
    // tests check that 0xAA survives a refused tag and drops to 0 during one.
    f.VulnerableTo = side1 ? 0xAA : 0x55;
    return f;
  }

  // An effect actor of the kind in a free slot.
  static Actor& Effect(uint32_t kind, uint32_t state) {
    // The slot comes from the free-slot allocator, so it falls after the fighters' slots 1 and 2.
    const uint32_t slot = AllocActorSlot();
    // Side 2's effect assets are used whatever the kind. Ownership is decided by the kind alone,
    // as the "own projectile" case shows with KindSide1Effect.
    CreateActor(AssetJoe + 2, slot, kind, SheetSide2 + 2, MotionSide2Effects);
    ActorTable[slot].State = state;
    return ActorTable[slot];
  }

  // The slot's direction history: fifty-nine directions ending with the given digits.
  static void History(uint32_t slot, const std::string& newest) {
    // Pads with neutral 5s so that exactly fifty-nine directions are recorded. For example, "5656"
    // records fifty-five 5s followed by 5, 6, 5, 6, and an empty string records fifty-nine 5s.
    for (int i = 0; i < 59 - static_cast<int>(newest.size()); ++i) RecordDirection(slot, 5);
    // Each character must be a digit; the directions follow keypad layout, with 5 as neutral.
    for (char c : newest) RecordDirection(slot, c - '0');
  }

  // Buttons default to 0, which means released. The direction is the one held on this frame.
  static void Control(uint32_t slot, int32_t direction, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
    FighterControl(slot, direction, a, b, c);
  }
};

// ---- block stun, walking and guarding ----------------------------------------------------------------

TEST_F(FighterControlTest, BlockStunHoldsEveryActionUntilFrameTen) {
  // Each case gives a motion that would free the fighter, the state it should reach, and how many
  // control calls it needs.
  struct Case {
    const char* what;
    const char* history;
    int32_t direction, buttonA;
    uint32_t freedState;
    int calls;  // walking out of a guard takes a frame more: the guard's flag clears first
  } cases[] = {
      {"dash", "5656", 6, 0, 0x1008, 1},
      {"jump", "", 9, 0, 0x2006, 1},
      {"attack", "", 5, ButtonDown, 0x8012, 1},
      {"walk", "", 6, 0, 0x1003, 2},
  };
  // A fresh guard at frames 5 and 9 must swallow the input. At frame 10 the same input takes
  // effect.
  for (const Case& c : cases) {
    for (int32_t frame : {5, 9, 10}) {
      Actor& f = ActorTable[1];
      f.State = 0x0208;
      f.Anim = 7;
      f.Frame = frame;
      f.GuardFlag = 1;
      f.Y = 0;
      // The history is written again for each frame. The previous case's 59 entries come before
      // it, so only the newest digits matter.
      History(1, c.history);
      for (int i = 0; i < c.calls; ++i) Control(1, c.direction, c.buttonA);
      // For example, the dash at frame 9 stays in 0x0208, while at frame 10 it expects 0x1008.
      const uint32_t expected = frame < 10 ? 0x0208u : c.freedState;
      EXPECT_EQ(f.State, expected) << c.what << " from guard frame " << frame;
    }
  }
}

// Holding back (4) walks away as 0x1004 unless a threat is present, in which case it guards as
// 0x0208. Down-back (1) crouches as 0x1002 or crouch-guards as 0x0209.
TEST_F(FighterControlTest, HoldingBackWalksAwayAndGuardsOnlyWhileThreatened) {
  struct Case {
    const char* what;
    uint32_t opponentState;
    uint32_t reservedState;  // the opponent's tag slot
    uint32_t effectKind;     // 0: none
    uint32_t effectState;
    int32_t direction;
    uint32_t expected;
  } cases[] = {
      {"no threat", 0x1001, 0, 0, 0, 4, 0x1004},
      {"opponent's normal attack", 0x8012, 0, 0, 0, 4, 0x0208},
      {"opponent's air attack", 0x0418, 0, 0, 0, 4, 0x0208},
      {"opponent's special move", 0x011C, 0, 0, 0, 4, 0x0208},
      {"opponent's super move", 0x0824, 0, 0, 0, 4, 0x0208},
      {"opponent's tag-in attacking", 0x1001, 0x8013, 0, 0, 4, 0x0208},
      {"opponent's projectile", 0x1001, 0, KindSide2Effect, 0x8001, 4, 0x0208},
      {"opponent's partner object", 0x1001, 0, KindSide2PartnerObject, 0x8001, 4, 0x0208},
      {"projectile in 0x8008", 0x1001, 0, KindSide2Effect, 0x8008, 4, 0x1004},
      {"projectile in 0x800A", 0x1001, 0, KindSide2Effect, 0x800A, 4, 0x1004},
      {"own projectile", 0x1001, 0, KindSide1Effect, 0x8001, 4, 0x1004},
      {"down-back while attacked", 0x8012, 0, 0, 0, 1, 0x0209},
      {"down-back, no threat", 0x1001, 0, 0, 0, 1, 0x1002},
  };
  // SetUp runs again for each case, on top of the fixture's own call, so every case begins with
  // the same two fighters.
  for (const Case& c : cases) {
    SetUp();
    ActorTable[2].State = c.opponentState;
    // Slot 4 holds a side-2 fighter whose attacking state 0x8013 counts as a threat even while the
    // opponent itself stands.
    if (c.reservedState != 0) {
      CreateActor(AssetCollet, 4, KindSide2Fighter, SheetSide2, MotionSide2);
      ActorTable[4].State = c.reservedState;
    }
    // Projectiles in states 0x8008 and 0x800A, and projectiles of the fighter's own side, do not
    // count as threats.
    if (c.effectKind != 0) Effect(c.effectKind, c.effectState);
    Control(1, c.direction);
    EXPECT_EQ(ActorTable[1].State, c.expected) << c.what;
    TearDown();
  }
}

// Side 2 faces left, so holding right (6) is holding back and 3 is down-back.
TEST_F(FighterControlTest, SideTwoGuardsHoldingRightWhileFacingLeft) {
  ActorTable[1].State = 0x8012;
  Control(2, 6);
  EXPECT_EQ(ActorTable[2].State, 0x0208u);
  Control(2, 3);
  EXPECT_EQ(ActorTable[2].State, 0x0209u);
}

// The guard animation has a still first picture (cell 20), then four frames moving dx -2, then
// cell 25.
TEST_F(FighterControlTest, GuardShowsStillPictureUntilBlockThenPushesBack) {
  BothFrames(7, {{20}, {21, -2}, {22, -2}, {23, -2}, {24, -2}, {25}});
  ActorTable[2].State = 0x8012;  // the opponent keeps attacking
  Actor& f = ActorTable[1];
  f.State = 0x0208;
  f.Anim = 7;
  // Without a block (GuardFlag clear), four calls leave the guard on frame 0 with cell 20 and the
  // fighter unmoved.
  for (int i = 0; i < 4; ++i) Control(1, 4);
  EXPECT_EQ(f.State, 0x0208u);
  EXPECT_EQ(f.Frame, 0);
  EXPECT_EQ(f.Cell, 20);
  EXPECT_EQ(f.X, 130);

  // A block: the guard restarts with its flag and plays its push-back to the end.
  f.GuardFlag = 1;
  f.Frame = 0;
  std::vector<int32_t> frames;
  for (int i = 0; i < 6; ++i) {
    Control(1, 4);
    frames.push_back(f.Frame);
  }
  // The frames advance 1 through 5 and then wrap to 0 at the end marker. Frames 1 to 4 each move
  // -2, so x ends at 130 - 8 = 122.
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(f.X, 130 - 8);
  EXPECT_EQ(f.GuardFlag, 0u);
  EXPECT_EQ(f.State, 0x0208u);
}

// The crouch has three frames. Six calls hold it on frame 2 with cell 12 rather than wrapping.
TEST_F(FighterControlTest, CrouchHoldsItsLastPictureAndNeverStepsBelowTheFirstFrame) {
  Frames(MotionSide1, 1, {{10}, {11}, {12}});
  Actor& f = ActorTable[1];
  for (int i = 0; i < 6; ++i) Control(1, 2);
  EXPECT_EQ(f.State, 0x1002u);
  EXPECT_EQ(f.Frame, 2);
  EXPECT_EQ(f.Cell, 12);

  // A crouch that begins with the end marker stays on its first frame and shows no picture.
  SetUp();
  Animation& crouch = MotionSets[MotionSide1].Anims.Anims[1];
  // Both the first and second cells are end markers, so no step forward can find a picture.
  crouch.Cell[0] = crouch.Cell[1] = kEndMarker;
  for (int i = 0; i < 3; ++i) {
    Control(1, 2);
    EXPECT_EQ(ActorTable[1].Frame, 0);
    EXPECT_EQ(ActorTable[1].Cell, kEndMarker);
  }
}

// ---- power mode and guard cancel ---------------------------------------------------------------------

TEST_F(FighterControlTest, BothButtonsAtNeutralStartPowerModeOnlyWithTwentyFivePower) {
  // Power[0] is side 1's power. A value of 25 starts power mode, while 24 leaves everything
  // unchanged.
  for (int32_t power : {25, 24}) {
    SetUp();
    Power[0] = power;
    Control(1, 5, ButtonDown, ButtonDown);
    const Actor& f = ActorTable[1];
    const bool started = power >= 25;
    EXPECT_EQ(f.PowerMode, started ? 1u : 0u) << power;
    EXPECT_EQ(f.State, 0x1001u) << "no attack with both buttons, power " << power;
    // FreezeMask and HideMask are set only when power mode starts.
    EXPECT_EQ(FreezeMask, started ? 0x0Fu : 0u) << power;
    EXPECT_EQ(HideMask, started ? 0x10u : 0u) << power;
    EXPECT_EQ(Power[0], power) << "power mode spends nothing at its start";
    TearDown();
  }
}

// From the guard, back plus both buttons leads to state 0x0124 with animation 16. The cost takes
// 26 from 25, leaving -1, so power can go below zero. With 24 power, the guard simply continues.
TEST_F(FighterControlTest, GuardCancelNeedsTwentyFiveAndCostsTwentySix) {
  for (int32_t power : {25, 24}) {
    SetUp();
    Power[0] = power;
    ActorTable[2].State = 0x8012;
    Actor& f = ActorTable[1];
    f.State = 0x0208;
    f.Anim = 7;
    Control(1, 4, ButtonDown, ButtonDown);
    if (power >= 25) {
      EXPECT_EQ(f.State, 0x0124u);
      EXPECT_EQ(f.Anim, 16);
      EXPECT_EQ(Power[0], -1);
    } else {
      EXPECT_EQ(f.State, 0x0208u);
      EXPECT_EQ(Power[0], 24);
    }
    TearDown();
  }
}

// ---- dashes and jumps --------------------------------------------------------------------------------

TEST_F(FighterControlTest, MotionsDashStepBackAndHighJumpTowardTheFacingSide) {
  // The histories are written as seen on the screen. 5656 dashes toward the facing side, with
  // momentum +4 for side 1 and -4 for side 2, which faces left. 5454 for side 1 is a back step
  // (0x4018) with no momentum. 29 and 27 are high jumps (0x2006).
  struct Case {
    uint32_t slot;
    const char* history;  // as seen on the screen; side 2 faces left
    uint32_t state;
    int32_t momentum;
  } cases[] = {
      {1, "5656", 0x1008, 4},
      {2, "5454", 0x1008, -4},
      {1, "5454", 0x4018, 0},
      {1, "29", 0x2006, 4},
      {2, "27", 0x2006, -4},
  };
  for (const Case& c : cases) {
    SetUp();
    History(c.slot, c.history);
    const std::string h = c.history;
    // The newest history digit is also passed as this frame's held direction.
    Control(c.slot, h.back() - '0');
    // Momentum is indexed by side, which is the slot minus 1.
    const int side = static_cast<int>(c.slot) - 1;
    EXPECT_EQ(ActorTable[c.slot].State, c.state) << c.slot << " " << c.history;
    EXPECT_EQ(Momentum[side], c.momentum) << c.slot << " " << c.history;
    TearDown();
  }
}

// The jumping fighter holds back. It air-guards (0x2008) only against an airborne attacker, a
// projectile, or a move these cases treat as guardable. Otherwise it keeps jumping (0x2005).
TEST_F(FighterControlTest, AirGuardOnlyAgainstThreatsItCanGuard) {
  struct Case {
    const char* what;
    int32_t opponentAsset;
    uint32_t opponentState;
    int32_t opponentY;
    bool projectile;
    uint32_t airAttackDone;
    uint32_t expected;
  } cases[] = {
      {"opponent attacking in the air", AssetJoe, 0x8012, -20, false, 0, 0x2008},
      {"opponent attacking on the ground", AssetJoe, 0x8012, 0, false, 0, 0x2005},
      {"projectile, opponent on the ground", AssetJoe, 0x1001, 0, true, 0, 0x2008},
      {"COLLET's special 1 in the air", AssetCollet, 0x011C, -20, false, 0, 0x2005},
      {"COLLET's special 2 in the air", AssetCollet, 0x011D, -20, false, 0, 0x2008},
      {"DHAST's super 1", AssetDhast, 0x0824, -20, false, 0, 0x2005},
      {"after an air attack", AssetJoe, 0x8012, -20, false, 1, 0x2005},
  };
  for (const Case& c : cases) {
    SetUp();
    Actor& o = ActorTable[2];
    // The asset is swapped on the existing opponent so that character-specific moves are judged.
    o.Asset = static_cast<uint32_t>(c.opponentAsset);
    o.State = c.opponentState;
    o.Y = c.opponentY;
    if (c.projectile) Effect(KindSide2Effect, 0x8001);
    Actor& f = ActorTable[1];
    f.State = 0x2005;
    f.Anim = 4;
    f.JumpKind = 4;
    f.Frame = 3;
    f.Y = -30;
    f.AirAttackDone = c.airAttackDone;
    Control(1, 4);
    EXPECT_EQ(f.State, c.expected) << c.what;
    // The jump was at frame 3. Frame 4 shows that the jump's counter still advances while the
    // fighter guards.
    if (c.expected == 0x2008) {
      EXPECT_EQ(f.JumpFrame, 4) << "the jump goes on under the guard";
    }
    TearDown();
  }
}

// The jump is animation 5 and the air attack is animation 23, three frames long.
TEST_F(FighterControlTest, AirAttackStartsAfterTheEighthFrameAndOncePerJump) {
  Frames(MotionSide1, 23, {{40}, {41}, {42}});
  Actor& f = ActorTable[1];
  f.State = 0x2006;
  f.Anim = 5;
  f.JumpKind = 5;
  f.Y = -40;
  int calls = 0;
  // The cap of 20 calls keeps the loop finite if the attack never starts.
  while (f.State == 0x2006 && calls < 20) {
    Control(1, 5, ButtonDown);
    ++calls;
  }
  EXPECT_EQ(calls, 10) << "the attack starts on the jump's frame 9";
  EXPECT_EQ(f.State, 0x0418u);
  EXPECT_EQ(f.Anim, 23);
  EXPECT_EQ(f.JumpFrame, 10) << "taken at frame 9, then advanced with the attack's first frame";
  EXPECT_EQ(f.Frame, 1);

  // The attack plays out and the jump resumes; no second attack follows in this jump.
  for (int i = 0; i < 4; ++i) Control(1, 5, 0, ButtonDown);
  EXPECT_EQ(f.AirAttackDone, 1u);
  EXPECT_EQ(f.Anim, 5);
  EXPECT_EQ(f.State, 0x0418u);
  const int32_t jumpFrame = f.JumpFrame;
  EXPECT_EQ(f.Frame, jumpFrame);
}

// The jump has 20 frames that move dx 1. The attack has 30 frames that move dx 2, so it outlasts
// the jump.
TEST_F(FighterControlTest, JumpAttackThatOutlastsTheJumpIsCutThreeFramesBeforeItsEnd) {
  Frames(MotionSide1, 5, std::vector<F>(20, F{30, 1}));
  Frames(MotionSide1, 23, std::vector<F>(30, F{40, 2}));
  Actor& f = ActorTable[1];
  f.State = 0x0418;
  f.Anim = 23;
  f.JumpKind = 5;
  f.JumpFrame = 9;
  f.X = 100;
  f.Y = -40;
  // Seven calls each add 2 + 1 = 3, and JumpFrame goes from 9 to 16.
  for (int i = 0; i < 7; ++i) Control(1, 5);
  EXPECT_EQ(f.Anim, 23);
  EXPECT_EQ(f.Cell, 40);
  EXPECT_EQ(f.X, 100 + 7 * 3) << "the attack's movement adds to the jump's";

  Control(1, 5);  // the jump's frame 17: three frames before its end marker
  EXPECT_EQ(f.Anim, 5);
  EXPECT_EQ(f.Frame, 17);
  EXPECT_EQ(f.Cell, 30);
  EXPECT_EQ(f.AirAttackDone, 1u);
  EXPECT_EQ(f.X, 100 + 7 * 3 + 1);

  // Frames 17, 18 and 19 play, and then the marker at 20 ends the air action and clears
  // AirAttackDone.
  for (int i = 0; i < 3; ++i) Control(1, 5);
  EXPECT_EQ(f.State, 0x1001u) << "the jump's end marker ends the air action";
  EXPECT_EQ(f.AirAttackDone, 0u);
}

// Every jump cell is a picture, so no end marker exists in the table.
TEST_F(FighterControlTest, JumpWithoutEndMarkerEndsAtTheTableEdge) {
  Animation& jump = MotionSets[MotionSide1].Anims.Anims[5];
  for (int32_t& cell : jump.Cell) cell = 30;
  Frames(MotionSide1, 23, std::vector<F>(30, F{40}));
  Actor& f = ActorTable[1];
  f.State = 0x0418;
  f.Anim = 23;
  f.JumpKind = 5;
  f.JumpFrame = 296;
  f.Y = -40;
  // JumpFrame goes from 296 to 297. That is three frames before 300, which the cut treats as the
  // end, just as 17 was for a marker at 20.
  Control(1, 5);
  EXPECT_EQ(f.AirAttackDone, 1u) << "frame 300 reads as the end marker";
  EXPECT_EQ(f.Frame, 297);
  for (int i = 0; i < 3; ++i) Control(1, 5);
  EXPECT_EQ(f.State, 0x1001u);
  // After the air action ends, JumpFrame must still lie within 0 to 300.
  EXPECT_GE(f.JumpFrame, 0);
  EXPECT_LE(f.JumpFrame, 300);
}

// ---- hit reactions -----------------------------------------------------------------------------------

TEST_F(FighterControlTest, AirborneReactionsLandIntoTheirGroundStates) {
  // Y = 6 is below the ground line, so an airborne reaction lands on this call. Zero health picks
  // the down animation 45 instead of 37 for the knock-down states. 0x400A does not change.
  struct Case {
    uint32_t state;
    int32_t health;
    uint32_t landed;
    int32_t anim;
  } cases[] = {
      {0x400D, 124, 0x4010, 37}, {0x400D, 0, 0x4010, 45}, {0x4011, 124, 0x4010, 37}, {0x4019, 0, 0x4010, 45},
      {0x401A, 124, 0x4010, 37}, {0x400E, 124, 0x400F, 14}, {0x400E, 0, 0x4010, 45}, {0x400C, 124, 0x400B, 10},
      {0x4012, 124, 0x4013, 40}, {0x4015, 124, 0x4016, 43}, {0x400A, 124, 0x400A, 9},
  };
  for (const Case& c : cases) {
    SetUp();
    Health[0] = c.health;
    Actor& f = ActorTable[1];
    f.State = c.state;
    f.Anim = 9;
    f.Y = 6;
    Control(1, 5);
    EXPECT_EQ(f.State, c.landed) << std::hex << c.state << std::dec << " health " << c.health;
    EXPECT_EQ(f.Anim, c.anim) << std::hex << c.state;
    // Only states that landed are checked for Y snapped to 0 and the frame reset to 0.
    if (c.landed != c.state) {
      EXPECT_EQ(f.Y, 0);
      EXPECT_EQ(f.Frame, 0);
    }
    TearDown();
  }
}

// In 0x4010, button A with forward rolls as 0x4017 and with back as 0x4018. It works from frame 5
// but not from frame 4, and does nothing without the button. 0x400A never rolls, and 0x4016 can
// roll back.
TEST_F(FighterControlTest, QuickRecoveryRollsAfterTheFifthFrame) {
  struct Case {
    uint32_t state;
    int32_t frame;  // before this frame's advance
    int32_t direction, buttonA;
    uint32_t expected;
  } cases[] = {
      {0x4010, 5, 6, ButtonDown, 0x4017}, {0x4010, 5, 4, ButtonDown, 0x4018}, {0x4010, 4, 6, ButtonDown, 0x4010},
      {0x4010, 5, 6, 0, 0x4010},          {0x400A, 5, 6, ButtonDown, 0x400A}, {0x4016, 7, 4, ButtonDown, 0x4018},
  };
  for (const Case& c : cases) {
    SetUp();
    Actor& f = ActorTable[1];
    f.State = c.state;
    f.Anim = 37;
    f.Frame = c.frame;
    Control(1, c.direction, c.buttonA);
    EXPECT_EQ(f.State, c.expected) << std::hex << c.state << std::dec << " frame " << c.frame << " dir "
                                   << c.direction;
    TearDown();
  }
}

// ---- the partner tag ---------------------------------------------------------------------------------

class FighterControlPartnerTest : public FighterControlTest {
 protected:
  // Side 1 becomes COLLET with JOE as partner. Five contacts and 100 health meet the tag's
  // conditions.
  void SetUp() override {
    FighterControlTest::SetUp();
    Side1Character = AssetCollet;
    Side1Partner = AssetJoe;
    ContactCount[0] = 5;
    Health[0] = 100;
  }
};

// The partner enters slot 3 at the camera's x, 120 above the ground. The main fighter becomes
// invulnerable (0), health goes from 100 to 105, and the contacts are spent, going from 5 to 0.
TEST_F(FighterControlPartnerTest, ButtonCCallsThePartnerInFromAbove) {
  Control(1, 5, 0, 0, ButtonDown);
  const Actor& n = ActorTable[3];
  EXPECT_EQ(n.Kind, static_cast<uint32_t>(KindSide1Partner));
  EXPECT_EQ(n.Asset, static_cast<uint32_t>(AssetJoe));
  EXPECT_EQ(n.SheetBase, static_cast<uint32_t>(SheetPartner1));
  EXPECT_EQ(n.MotionSetId, static_cast<uint32_t>(MotionPartner1));
  EXPECT_EQ(n.State, 0x0124u);
  EXPECT_EQ(n.Anim, 53);
  EXPECT_EQ(n.Y, -120);
  EXPECT_EQ(n.X, CameraX);
  EXPECT_EQ(n.DrawLayer, 6u);
  EXPECT_EQ(ActorTable[1].VulnerableTo, 0u);
  EXPECT_EQ(Health[0], 105);
  EXPECT_EQ(ContactCount[0], 0);
}

// In every refused case nothing changes. Slot 3 stays free, the vulnerability stays 0xAA and
// health stays 100.
TEST_F(FighterControlPartnerTest, RefusedWithoutContactsInStoryOutsideTheFightAndForTheLoners) {
  struct Case {
    const char* what;
    int32_t contacts, story, scene, asset;
  } cases[] = {
      {"no contacts", 0, 0, SceneFight, AssetCollet},
      {"story mode", 5, 1, SceneFight, AssetCollet},
      {"knock-out scene", 5, 0, SceneKnockOut, AssetCollet},
      {"NOTHFEIR", 5, 0, SceneFight, AssetNothfeir},
      {"Oldcollet", 5, 0, SceneFight, AssetOldcollet},
  };
  for (const Case& c : cases) {
    SetUp();
    ContactCount[0] = c.contacts;
    StoryMode = c.story;
    SceneId = c.scene;
    ActorTable[1].Asset = static_cast<uint32_t>(c.asset);
    Control(1, 5, 0, 0, ButtonDown);
    EXPECT_EQ(ActorTable[3].Kind, static_cast<uint32_t>(KindFree)) << c.what;
    EXPECT_EQ(ActorTable[1].VulnerableTo, 0xAAu) << c.what;
    EXPECT_EQ(Health[0], 100) << c.what;
    TearDown();
  }
}

// Once the incoming actor is below the ground line, the next control call of slot 1 exchanges the
// records. Slot 1 becomes JOE as the fighter (Self 1, vulnerability 0x2A, state 0x400B, Y 0), and
// slot 3 becomes COLLET running off as the partner.
TEST_F(FighterControlPartnerTest, TheRecordsAreExchangedOnceWhenTheIncomingCharacterLands) {
  Control(1, 5, 0, 0, ButtonDown);
  ActorTable[3].Y = 10;  // landed below the ground line
  Control(1, 5);
  const Actor& f = ActorTable[1];
  const Actor& out = ActorTable[3];
  EXPECT_EQ(f.Asset, static_cast<uint32_t>(AssetJoe));
  EXPECT_EQ(f.Kind, static_cast<uint32_t>(KindSide1Fighter));
  EXPECT_EQ(f.VulnerableTo, 0x2Au);
  EXPECT_EQ(f.Self, 1u);
  EXPECT_EQ(f.State, 0x400Bu);
  EXPECT_EQ(f.Y, 0);
  EXPECT_EQ(out.Asset, static_cast<uint32_t>(AssetCollet));
  EXPECT_EQ(out.Kind, static_cast<uint32_t>(KindSide1Partner));
  EXPECT_EQ(out.VulnerableTo, 0u);
  EXPECT_EQ(out.Self, 3u);
  EXPECT_EQ(out.State, 0x0125u) << "the outgoing character runs off";
  EXPECT_EQ(out.Anim, 54);

  for (int i = 0; i < 3; ++i) Control(1, 5);
  EXPECT_EQ(ActorTable[1].Asset, static_cast<uint32_t>(AssetJoe)) << "no exchange back";
  EXPECT_EQ(ActorTable[3].Asset, static_cast<uint32_t>(AssetCollet));

  // Off the edge of the view the runner is freed, and the next tag brings COLLET back as the main
  // character, who falls in under its own control step.
  ActorTable[3].X = CameraX + 60;
  PartnerExit(3);
  EXPECT_EQ(ActorTable[3].Kind, static_cast<uint32_t>(KindFree));
  ActorTable[1].State = 0x1001;
  ContactCount[0] = 1;
  // The incoming COLLET uses MotionSide1, so its entry animation 53 is written there. Each frame
  // drops 40: -120, -80, -40, then 0.
  Frames(MotionSide1, 53, std::vector<F>(6, F{5, 10, 40}));
  Control(1, 5, 0, 0, ButtonDown);
  EXPECT_EQ(ActorTable[3].Kind, static_cast<uint32_t>(KindSide1Fighter));
  EXPECT_EQ(ActorTable[3].MotionSetId, static_cast<uint32_t>(MotionSide1));
  for (int i = 0; i < 3; ++i) Control(3, 5);
  EXPECT_EQ(ActorTable[3].Y, 0);
  EXPECT_EQ(ActorTable[3].State, 0x0124u);
  // Controlling slot 1 again exchanges the records back, so COLLET returns to slot 1 and JOE moves
  // to slot 3.
  Control(1, 5);
  EXPECT_EQ(ActorTable[1].Asset, static_cast<uint32_t>(AssetCollet));
  EXPECT_EQ(ActorTable[3].Asset, static_cast<uint32_t>(AssetJoe));
}

// When the partner is the same character, the current sheet decides the incoming one. SheetSide1
// brings in a partner on the partner sheet and set, and SheetPartner1 brings in a side-1 fighter.
TEST_F(FighterControlPartnerTest, SameCharacterAsPartnerIsDecidedByTheSheet) {
  struct Case {
    uint32_t sheet;
    uint32_t kind, incomingSheet, set;
  } cases[] = {
      {SheetSide1, KindSide1Partner, SheetPartner1, MotionPartner1},
      {SheetPartner1, KindSide1Fighter, SheetSide1, MotionSide1},
  };
  for (const Case& c : cases) {
    SetUp();
    Side1Partner = AssetCollet;
    ActorTable[1].SheetBase = c.sheet;
    Control(1, 5, 0, 0, ButtonDown);
    const Actor& n = ActorTable[3];
    EXPECT_EQ(n.Asset, static_cast<uint32_t>(AssetCollet)) << c.sheet;
    EXPECT_EQ(n.Kind, c.kind) << c.sheet;
    EXPECT_EQ(n.SheetBase, c.incomingSheet) << c.sheet;
    EXPECT_EQ(n.MotionSetId, c.set) << c.sheet;
    TearDown();
  }
}

// A DHAST partner in slot 3 (side 1) or slot 4 (side 2) reacts with 0x011E only to button A on its
// own side's input. A press on the other side leaves it standing.
TEST_F(FighterControlPartnerTest, DhastPartnerAnswersItsOwnSidesButton) {
  struct Case {
    uint32_t slot, kind;
    int pressedSide;
    uint32_t expected;
  } cases[] = {
      {3, KindSide1Partner, 0, 0x011E},
      {3, KindSide1Partner, 1, 0x1001},
      {4, KindSide2Partner, 1, 0x011E},
      {4, KindSide2Partner, 0, 0x1001},
  };
  for (const Case& c : cases) {
    SetUp();
    CreateActor(AssetDhast, c.slot, c.kind, SheetPartner1, MotionPartner1);
    ActorTable[c.slot].State = 0x1001;
    SideInput[c.pressedSide].ButtonA = ButtonDown;
    PartnerHook(c.slot);
    EXPECT_EQ(ActorTable[c.slot].State, c.expected) << c.slot << " pressed on side " << c.pressedSide + 1;
    TearDown();
  }
}

}  // namespace
