// The battle step: the knock-out test, hit-stop and shaking, momentum, landing, the edge push-back
// and the separation of the fighters.
#include <gtest/gtest.h>

#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "platform/headless.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

// Cell numbers index the box tables that SetUp fills for both motion sets, so both fighters have
// the same boxes.
constexpr int kCellBody = 1;    // body and push box
constexpr int kCellAttack = 2;  // body, push box and an attack box ahead
constexpr int kAnimStand = 0;
constexpr int kAnimAttack = 17;

// Each test builds fighters in slots 1 and 2 on global tables and calls the battle routines
// directly; setting state and timers before a call selects the case under test.
class BattleStepTest : public ::testing::Test {
 protected:
  // The scene is put into the fight with 99 on the clock, so CheckKnockOut ends a round only when
  // a test lowers Health or RoundTimer.
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    SceneId = SceneFight;
    RoundTimer = 99;
    for (int set : {MotionSide1, MotionSide2}) {
      for (int cell : {kCellBody, kCellAttack}) {
        // Body boxes span x −10..10 around the fighter, up to 60 high; push boxes are as wide but
        // 50 high.
        SetBox(set, BoxBody, cell, -10, -60, 20, 60);
        SetBox(set, BoxPush, cell, -10, -50, 20, 50);
      }
      // The attack box starts at the fighter's X and reaches 40 ahead, so an attacker at 100
      // facing right covers 100..140 and overlaps a victim at 130 whose body spans 120..140.
      SetBox(set, BoxAttack, kCellAttack, 0, -50, 40, 20);
      SetAnim(set, kAnimStand, kCellBody);
      Animation& attack = SetAnim(set, kAnimAttack, kCellAttack);
      // Push 5 is the distance the edge push-back moves an attacker, and Damage 10 is what a
      // landed hit takes from the victim's Health.
      attack.Push[0] = 5;
      attack.Damage[0] = 10;
      attack.Flags[0].GroundReaction = 1;
    }
  }
  // SetUp writes into the global MotionSets, so both sides' sets are reset to empty here to keep
  // boxes and animations from reaching other tests.
  void TearDown() override {
    MotionSets[MotionSide1] = MotionSet{};
    MotionSets[MotionSide2] = MotionSet{};
  }

  static void SetBox(int set, int type, int cell, int32_t x, int32_t y, int32_t w, int32_t h) {
    HitSet& hits = MotionSets[set].Hits;
    hits.BoxX[type][cell] = x;
    hits.BoxY[type][cell] = y;
    hits.BoxW[type][cell] = w;
    hits.BoxH[type][cell] = h;
  }
  // A one-frame animation: its first cell is followed by kEndMarker, which ends the cell list.
  static Animation& SetAnim(int set, int anim, int cell) {
    Animation& a = MotionSets[set].Anims.Anims[anim];
    a.Cell[0] = cell;
    a.Cell[1] = kEndMarker;
    return a;
  }
  // Passes the slot itself as the kind argument and slot − 1 as the motion set; the sides face
  // each other, get the complementary vulnerability masks 0xAA and 0x55, and start on the
  // animation's first cell so box lookups match it.
  static Actor& Fighter(uint32_t slot, int32_t x, uint32_t state = kStateStanding, int32_t anim = kAnimStand) {
    CreateActor(AssetAldis, slot, slot, slot == 1 ? SheetSide1 : SheetSide2, slot - 1);
    Actor& f = ActorTable[slot];
    f.X = x;
    f.Facing = slot == 1 ? 0 : 1;
    f.VulnerableTo = slot == 1 ? 0xAA : 0x55;
    f.DrawLayer = slot == 1 ? 6 : 7;
    f.State = state;
    f.Anim = anim;
    f.Cell = MotionSets[slot - 1].Anims.Anims[anim].Cell[0];
    return f;
  }
  // Freezes groups 1 to 4, the same four bits (0x0F) that a landed hit or a knock-out puts in
  // FreezeMask.
  static void FreezeFighters(int32_t frames) {
    for (uint32_t group = 1; group <= 4; ++group) FreezeKinds(group, frames);
  }
};

// ---- the knock-out ------------------------------------------------------------------------------------

TEST_F(BattleStepTest, HealthBelowZeroEndsTheRoundOnlyOnceTheLifeBarHasClampedIt) {
  Fighter(1, 100);
  Fighter(2, 200);
  // A negative Health alone is not a knock-out; the round ends only once it reads exactly 0, which
  // the life bar produces by clamping.
  Health[0] = -5;
  BattleStep();
  EXPECT_EQ(SceneId, SceneFight);
  EXPECT_EQ(ActorTable[1].State, kStateStanding);
  Health[0] = 0;  // what the life bar does with it
  BattleStep();
  EXPECT_EQ(SceneId, SceneKnockOut);
  EXPECT_EQ(ActorTable[1].State, 0x400Du);
  EXPECT_EQ(ActorTable[1].Anim, 12);
  EXPECT_EQ(ActorTable[2].State, kStateStanding);
}

TEST_F(BattleStepTest, BothSidesDownInOneFrameBothFall) {
  Fighter(1, 100);
  Fighter(2, 200);
  Health[0] = Health[1] = 0;
  CheckKnockOut();
  EXPECT_EQ(SceneId, SceneKnockOut);
  for (uint32_t slot : {1u, 2u}) {
    EXPECT_EQ(ActorTable[slot].State, 0x400Du);
    EXPECT_EQ(ActorTable[slot].Anim, 12);
    EXPECT_EQ(ActorTable[slot].Frame, 0);
  }
  EXPECT_EQ(FreezeMask, 0x0Fu);
  EXPECT_EQ(FreezeTimer, 20);
  // The knock-out scene goes on with the battle step; nothing falls again.
  ActorTable[1].State = ActorTable[2].State = 0x4010;
  CheckKnockOut();
  EXPECT_EQ(ActorTable[1].State, 0x4010u);
}

TEST_F(BattleStepTest, TheClockRunningOutEndsTheRoundWithoutAFall) {
  Fighter(1, 100);
  Fighter(2, 200);
  RoundTimer = 0;
  CheckKnockOut();
  EXPECT_EQ(SceneId, SceneKnockOut);
  EXPECT_EQ(ActorTable[1].State, kStateStanding);
  SceneId = SceneRoundCall;  // only the fight ends rounds
  Health[0] = 0;
  CheckKnockOut();
  EXPECT_EQ(SceneId, SceneRoundCall);
}

// ---- the step, hit-stop and shaking -----------------------------------------------------------------------

TEST_F(BattleStepTest, TheStepLandsAnAttackAndFreezesBothSides) {
  // State 0x8012 with the attack animation places the attack box over side 2's body at 130, so one
  // step lands the hit.
  Fighter(1, 100, 0x8012, kAnimAttack);
  Fighter(2, 130);
  BattleStep();
  EXPECT_EQ(SceneFrame, 1);
  EXPECT_EQ(Health[1], kFullHealth - 10);
  EXPECT_EQ(ActorTable[2].State, 0x400Au);
  EXPECT_EQ(FreezeMask, 0x0Fu);
  EXPECT_EQ(ActorTable[2].DrawLayer, 6u);  // the victim goes behind
  EXPECT_EQ(ActorTable[1].DrawLayer, 7u);
}

TEST_F(BattleStepTest, HitStopStopsTheFightersButTheOneReactingStillShakes) {
  Fighter(1, 100, 0x400A);
  Fighter(2, 200);
  CreateActor(AssetAldis, 5, KindSide1Partner, SheetPartner1, MotionPartner1);
  FreezeFighters(20);
  int32_t x = ActorTable[1].X;
  for (int frame = 1; frame <= 20; ++frame) {
    SCOPED_TRACE(frame);
    BattleStep();
    EXPECT_EQ(ActorTable[1].Age, 0);
    EXPECT_EQ(ActorTable[2].Age, 0);
    EXPECT_EQ(ActorTable[5].Age, frame);  // partners are never frozen
    // While frozen, the reacting fighter shifts −1 on odd frames and +1 on even ones, so it
    // returns to its place every two frames; the non-reacting one stays at 200.
    if (FreezeTimer != 0) {
      EXPECT_EQ(ActorTable[1].X - x, frame % 2 == 1 ? -1 : 1);
      EXPECT_EQ(ActorTable[2].X, 200);  // not reacting
    }
    x = ActorTable[1].X;
  }
  // The step after the twentieth clears the freeze, and only then does side 1's Age start
  // counting.
  BattleStep();
  EXPECT_EQ(FreezeMask, 0u);
  EXPECT_EQ(ActorTable[1].Age, 1);
}

TEST_F(BattleStepTest, TwoShakingFightersMoveOppositeWays) {
  Fighter(1, 100, 0x400A);
  // With both sides reacting, side 1 moves −1 and side 2 moves +1 on the same frame.
  Fighter(2, 200, 0x4019);
  FreezeFighters(20);
  BattleStep();
  EXPECT_EQ(ActorTable[1].X, 99);
  EXPECT_EQ(ActorTable[2].X, 201);
}

TEST_F(BattleStepTest, NoShakeDuringACutInOrWhileAGhostStateIsLeftInTheTable) {
  struct Case {
    uint32_t kind, state;
    bool shakes;
  };
  // Slot 50 holds each case's kind and state: a side-1 effect in 0x1000 and a free slot left with
  // kStateInert stop the shake, while a free slot in 0x1000 and a side-2 effect in 0x1001 do not.
  const Case cases[] = {
      {KindSide1Effect, 0x1000, false},
      {KindFree, 0x1000, true},
      {KindFree, kStateInert, false},
      {KindSide2Effect, 0x1001, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << std::hex << c.state);
    // Each case starts from a fresh state, because the previous one moved side 1 and set the
    // freeze.
    ResetGameState();
    SceneId = SceneFight;
    RoundTimer = 99;
    Fighter(1, 100, 0x400A);
    Fighter(2, 200);
    ActorTable[50].Kind = c.kind;
    ActorTable[50].State = c.state;
    FreezeFighters(20);
    BattleStep();
    EXPECT_EQ(ActorTable[1].X, c.shakes ? 99 : 100);
  }
}

TEST_F(BattleStepTest, NoShakeOutsideTheFight) {
  Fighter(1, 100, 0x400A);
  FreezeFighters(20);
  SceneId = SceneKnockOut;
  HitShake(1);
  EXPECT_EQ(ActorTable[1].X, 100);
  SceneId = SceneFight;
  HitShake(1);
  EXPECT_EQ(ActorTable[1].X, 99);
}

// ---- momentum and landing ----------------------------------------------------------------------------------

TEST_F(BattleStepTest, MomentumMovesOnTheGroundAndWearsOffEveryFourthFrame) {
  Fighter(1, 100);
  Momentum[0] = 4;
  // Momentum 4 moves 4 units a frame and drops by one after every fourth frame: frames 1–4 move 4,
  // frames 5–8 move 3, frame 9 moves 2.
  const int32_t moves[] = {4, 4, 4, 4, 3, 3, 3, 3, 2};
  int32_t x = 100;
  for (int frame = 1; frame <= 9; ++frame) {
    SCOPED_TRACE(frame);
    SceneFrame = frame;
    ApplyMomentum(1);
    EXPECT_EQ(ActorTable[1].X - x, moves[frame - 1]);
    x = ActorTable[1].X;
  }
  EXPECT_EQ(Momentum[0], 2);
}

TEST_F(BattleStepTest, MomentumInTheAirMovesHalfAndKeeps) {
  Actor& f = Fighter(2, 200);
  // Y below 0 counts as airborne: −3 halves to −1 (toward zero), so eight frames move 8 units and
  // the momentum keeps its value.
  f.Y = -30;
  Momentum[1] = -3;
  for (int frame = 1; frame <= 8; ++frame) {
    SceneFrame = frame;
    ApplyMomentum(2);
  }
  EXPECT_EQ(f.X, 200 - 8);
  EXPECT_EQ(Momentum[1], -3);
}

TEST_F(BattleStepTest, ACharacterTaggingInFromItsReservedSlotDoesNotUseItsSidesMomentumOrLanding) {
  Actor& f = Fighter(1, 100);
  f.Y = -20;
  CheckLanding(1);
  EXPECT_EQ(LastY[0], -20);
  // Slot 3 is a side-1 fighter outside slot 1; LastY[0] and Momentum[0] must stay tied to slot 1,
  // so neither call here changes them.
  CreateActor(AssetAldis, 3, KindSide1Fighter, SheetSide1, MotionSide1);
  ActorTable[3].X = 50;
  Momentum[0] = 4;
  CheckLanding(3);
  ApplyMomentum(3);
  EXPECT_EQ(LastY[0], -20);
  EXPECT_EQ(ActorTable[3].X, 50);
  f.Y = 0;
  CheckLanding(1);
  EXPECT_EQ(LastY[0], 0);
}

// ---- the edge push-back -------------------------------------------------------------------------------------

TEST_F(BattleStepTest, AnAttackerWhoseReactingVictimIsAtTheEdgeIsPushedBack) {
  struct Case {
    int32_t victimX;
    uint32_t victimState;
    int32_t moved;
  };
  // Victims at or past x 320 on the right, or at or below 0 on the left, in a reacting state push
  // the attacker 5 units away; a victim at 300 or one standing leaves it in place.
  const Case cases[] = {
      {320, 0x400A, -5}, {330, 0x400A, -5}, {0, 0x400A, 5}, {-4, 0x4019, 5},
      {300, 0x400A, 0},  {320, kStateStanding, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.victimX << " " << std::hex << c.victimState);
    const bool left = c.victimX <= 0;
    // The attacker stands 30 units inside the victim and faces it.
    Actor& a = Fighter(1, c.victimX + (left ? 30 : -30), 0x8012, kAnimAttack);
    a.Facing = left ? 1 : 0;
    Actor& v = Fighter(2, c.victimX, c.victimState);
    // Cleared so that the check below shows EdgePushBack writes only to EdgeContact, never to the
    // actor's own contact record.
    a.AttackContact[0] = 0;
    const int32_t x = a.X;
    EdgePushBack();
    EXPECT_EQ(EdgeContact[0][0], 1u);
    EXPECT_EQ(EdgeContact[0][1], 2u);
    EXPECT_EQ(EdgeContact[0][2], 1u);
    EXPECT_EQ(a.AttackContact[0], 0u);  // the actors' own results are not touched
    EXPECT_EQ(a.X - x, c.moved);
    EXPECT_EQ(v.X, c.victimX);
  }
}

TEST_F(BattleStepTest, SideTwoIsPushedBackFromSideOneAtTheEdge) {
  // The mirror case: side 2 attacks side 1 at the left edge and is moved 5 to the right, from 30
  // to 35.
  Fighter(1, 0, 0x400A);
  Actor& a = Fighter(2, 30, 0x8012, kAnimAttack);
  EdgePushBack();
  EXPECT_EQ(EdgeContact[1][0], 2u);
  EXPECT_EQ(a.X, 35);
}

// ---- separation ------------------------------------------------------------------------------------------------

TEST_F(BattleStepTest, OverlappingFightersPushEachOtherApartByTheirForwardSteps) {
  struct Case {
    int32_t x1, x2, dx1, dy1;
    int32_t after1, after2;
  };
  // Push boxes are 20 wide, so at 10 apart they overlap and each fighter moves 2 outward; side 1's
  // Dx and Dy on the standing frame change the amounts as the rows show, and fighters at equal X
  // are left in place.
  const Case cases[] = {
      {100, 100, 0, 0, 100, 100},  // same X: not separated
      {100, 110, 0, 0, 98, 112},
      {110, 100, 0, 0, 112, 98},
      {100, 110, 4, 0, 96, 114},   // side 1 stepping in pushes 3
      {100, 110, 0, -6, 95, 115},  // half a rise of 6 adds 3
      {100, 110, -6, 0, 99, 111},  // stepping back by 3 or more pushes nothing
      {100, 130, 0, 0, 100, 130},  // boxes apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2 << " " << c.dx1 << " " << c.dy1);
    Animation& stand = MotionSets[MotionSide1].Anims.Anims[kAnimStand];
    // Only side 1's standing animation carries the step, and it is set before Fighter so the new
    // fighter picks it up.
    stand.Dx[0] = c.dx1;
    stand.Dy[0] = c.dy1;
    Fighter(1, c.x1);
    Fighter(2, c.x2);
    SeparateFighters();
    EXPECT_EQ(ActorTable[1].X, c.after1);
    EXPECT_EQ(ActorTable[2].X, c.after2);
  }
}

TEST_F(BattleStepTest, AFighterShowingNoCellIsNotSeparated) {
  Fighter(1, 100);
  // With kEndMarker as its cell, side 2 has no push box, so no overlap is found and neither
  // fighter moves.
  Fighter(2, 110).Cell = kEndMarker;
  SeparateFighters();
  EXPECT_EQ(ActorTable[1].X, 100);
  EXPECT_EQ(ActorTable[2].X, 110);
}

}  // namespace
