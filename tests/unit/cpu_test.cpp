// The CPU opponent: a new fight's first frame, the planted motions, the guard in both strengths,
// the guard release, the partner-switch override, and the entry variants.
#include <gtest/gtest.h>

#include <cstring>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "cpu/cpu.h"
#include "input/commands.h"
#include "input/input.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

class CpuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    Fighter(1, 0, 130, 0);
    Fighter(2, 0, 190, 1);
    SceneId = SceneFight;
    PlayMode = 1;
    for (Animation& a : MotionSets[1].Anims.Anims) a.Flags[0].CommandWindow = 1;
  }
  void TearDown() override { MotionSets[1] = MotionSet{}; }

  static Actor& Fighter(uint32_t slot, uint32_t asset, int32_t x, uint32_t facing) {
    CreateActor(asset, slot, slot, slot == 1 ? 0 : 4, slot - 1);
    Actor& f = ActorTable[slot];
    f.X = x;
    f.Facing = facing;
    f.State = kStateStanding;
    f.Age = 5;
    return f;
  }
  // One call of the CPU for side 2 with the given mode, after a fight has begun.
  static void Run(int32_t mode) {
    CpuMode = mode;
    RunCpuForSide(1);
  }
};

TEST_F(CpuTest, ANewFightReleasesTheSideAndSeedsFromTheClock) {
  auto& backend = plat::headless::Install();
  backend.timeSeed = 4242;
  ResetGameState();
  Fighter(1, 0, 130, 0);
  Fighter(2, 0, 190, 1);
  SceneId = SceneFight;
  PlayMode = 1;
  SideInput[1] = {3, ButtonDown, ButtonDown, ButtonDown};
  CpuMode = 5;
  CpuFightStarts[1] = 1;
  RunCpuForSide(1);
  EXPECT_EQ(SideInput[1].Direction, 5);
  EXPECT_EQ(SideInput[1].ButtonA, 0);
  EXPECT_EQ(SideInput[1].ButtonB, 0);
  EXPECT_EQ(SideInput[1].ButtonC, ButtonDown) << "button C is left alone";
  EXPECT_EQ(CpuMode, 1);
  EXPECT_EQ(CpuFightStarts[1], 0);
  // Seeded from the clock: the generator's next values are those of seed 4242.
  uint32_t after = plat::RandomState();
  plat::SeedRandom(4242);
  for (int i = 0; i < 64 && plat::RandomState() != after; ++i) plat::Random();
  EXPECT_EQ(plat::RandomState(), after);
}

TEST_F(CpuTest, APlantedMotionIsRecognisedOnTheSameFrame) {
  // COLLET in slot 2 facing left, opponent to her left: forward 26 is planted as "24".
  Actor& own = ActorTable[2];
  for (int i = 0; i < 59; ++i) RecordDirection(2, 5);
  CpuContextRecord& c = CpuContext;
  RunCpuForSide(1);  // fills the context
  cpu::PlantForward26(c);
  EXPECT_EQ(std::string(CommandHistory[2] + 57, 2), "24");
  // The battle step records the frame's direction right after: the motion still matches.
  RecordDirection(2, 5);
  EXPECT_TRUE(MatchMotion(2, "26"));
  Power[1] = 0;
  ReadSpecialCommand(2, 5, ButtonDown, 0);
  EXPECT_EQ(own.State, 0x121u) << "COLLET's special 6";
}

TEST_F(CpuTest, TheStrongerCpuGuardsOnEveryThreatenedFrameTheOtherRarely) {
  ActorTable[1].State = 0x8012;  // side 1 attacks
  int guarded[3] = {};
  for (int32_t mode : {1, 2}) {
    PlayMode = mode;
    plat::SeedRandom(99);
    for (int frame = 0; frame < 500; ++frame) {
      SideInput[1].Direction = 5;
      Run(2);
      if (SideInput[1].Direction == 6) ++guarded[mode];  // away from side 1, who is to the left
    }
  }
  EXPECT_EQ(guarded[2], 500);
  EXPECT_GT(guarded[1], 10);
  EXPECT_LT(guarded[1], 150) << "about one frame in ten";
  // Nothing threatens: no guard.
  ActorTable[1].State = kStateStanding;
  PlayMode = 2;
  SideInput[1].Direction = 5;
  Run(2);
  EXPECT_EQ(SideInput[1].Direction, 5);
}

TEST_F(CpuTest, AHeldGuardIsLetGoOfSoonerOrLaterButNeverByOldcollet) {
  for (uint32_t asset : {0u, 40u}) {
    Fighter(2, asset, 190, 1).State = 0x208;
    CpuGuardCounter = 0;
    plat::SeedRandom(5);
    int released = 0;
    for (int frame = 0; frame < 400 && !released; ++frame) {
      CpuMode = 2;
      SideInput[1].Direction = 6;
      RunCpuForSide(1);
      if (CpuMode == 1 && SideInput[1].Direction == 5) released = frame + 1;
    }
    if (asset == 40)
      EXPECT_EQ(released, 0) << "Oldcollet";
    else
      EXPECT_GT(released, 0) << "COLLET";
  }
}

TEST_F(CpuTest, ThePartnerSwitchOverrideNeedsLowHealthHitsAndDistance) {
  struct Case {
    int32_t health, hits, distance;
    bool fires;
  } cases[] = {{61, 6, 50, true}, {62, 6, 50, false}, {61, 5, 50, false}, {61, 6, 49, false}};
  for (const Case& k : cases) {
    ActorTable[2].X = 130 + k.distance;
    Health[1] = k.health;
    ContactCount[1] = k.hits;
    int fired = 0;
    plat::SeedRandom(11);
    for (int frame = 0; frame < 2000; ++frame) {
      SideInput[1].ButtonC = 0;
      Run(1);
      if (SideInput[1].ButtonC == ButtonDown) ++fired;
    }
    EXPECT_EQ(fired > 0, k.fires) << k.health << " " << k.hits << " " << k.distance;
    if (k.fires) {
      EXPECT_LT(fired, 100) << "about one frame in a hundred";
    }
  }
}

TEST_F(CpuTest, IdleWritesNothingAndLowHealthFallsIntoAttack) {
  SideInput[1] = {4, ButtonDown, 0, 0};
  plat::SeedRandom(3);
  int attacks = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    Run(1);
    EXPECT_EQ(SideInput[1].Direction, 4);
    EXPECT_EQ(SideInput[1].ButtonA, ButtonDown);
    if (CpuMode == 5) ++attacks;
  }
  // From idle: about 10 % straight to attack, plus 3 % from low health when below 80.
  Health[1] = 79;
  int lowAttacks = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    Run(1);
    if (CpuMode == 5) ++lowAttacks;
  }
  EXPECT_GT(lowAttacks, attacks);
}

}  // namespace
