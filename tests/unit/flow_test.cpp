// The end of a round and of a match, the pause and the continue screen: the rules that are
// plainest to pin down directly (the recorded tests under recordings/flow play the scenes whole).
#include <cstring>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "input/input.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "support/test_env.h"

namespace {

class FlowTest : public testenv::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameState();
    std::memset(MotionSets, 0, sizeof MotionSets);
  }
  void TearDown() override {
    std::memset(MotionSets, 0, sizeof MotionSets);
    GameTest::TearDown();
  }

  static void Fighter(uint32_t slot, int32_t asset, uint32_t state) {
    CreateActor(static_cast<uint32_t>(asset), slot, slot == 1 ? KindSide1Fighter : KindSide2Fighter,
                slot == 1 ? SheetSide1 : SheetSide2, slot == 1 ? MotionSide1 : MotionSide2);
    ActorTable[slot].State = state;
  }

  // The pause with its panel in, waiting for a choice.
  static void PauseWaitingForChoice() {
    SceneId = SceneFight;
    OpenPause();
    for (int frame = 0; frame < 20 && SceneStep != 2; ++frame) PauseScene();
    ASSERT_EQ(SceneStep, 2);
  }

  static int32_t QuoteFor(int32_t winner, int32_t loser) {
    ClearActors();
    Fighter(1, winner, kStateStanding);
    Fighter(2, loser, 0x4010);
    Side1Wins = 2;
    SceneId = SceneMatchResult;
    SceneStep = 0;
    MatchResultScene();
    return WinQuote;
  }
};

TEST_F(FlowTest, NetworkPauseIgnoresTheStaleRemoteInputAndGivesBothInputsBack) {
  PlayMode = 3;
  // The fight's last exchanged inputs: the remote side still holds button A.
  SideInput[0] = {6, 0, ButtonDown, 0};
  SideInput[1] = {4, ButtonDown, 0, 0};
  PauseWaitingForChoice();
  SideInput[0] = PlayerInput{};  // this machine's own devices, read every frame of the pause
  PauseScene();
  EXPECT_EQ(SceneStep, 2);   // neither confirmed nor moved by side 2
  EXPECT_EQ(PauseChoice, 1);
  elSystem::OnKeyDown(plat::vk::F1);
  EXPECT_EQ(SceneId, SceneFight);
  EXPECT_EQ(SideInput[0].Direction, 6);
  EXPECT_EQ(SideInput[0].ButtonB, ButtonDown);
  EXPECT_EQ(SideInput[1].Direction, 4);
  EXPECT_EQ(SideInput[1].ButtonA, ButtonDown);
}

TEST_F(FlowTest, DemonstrationPauseReadsNeitherSide) {
  PlayMode = 5;
  SideInput[0] = {4, ButtonDown, 0, 0};
  SideInput[1] = {4, ButtonDown, 0, 0};
  PauseWaitingForChoice();
  PauseScene();
  EXPECT_EQ(SceneStep, 2);
  EXPECT_EQ(PauseChoice, 1);
}

TEST_F(FlowTest, WhenBothSidesChooseInOneFrameSide2sChoiceStands) {
  PlayMode = 4;
  PauseWaitingForChoice();
  SideInput[0].Direction = 4;
  SideInput[1].Direction = 6;
  PauseScene();
  EXPECT_EQ(PauseChoice, 1);
  EXPECT_EQ(SceneStep, 3);
  SideInput[0].Direction = SideInput[1].Direction = 5;
  PauseScene();
  SideInput[0].Direction = 6;
  SideInput[1].Direction = 4;
  PauseScene();
  EXPECT_EQ(PauseChoice, 0);
}

TEST_F(FlowTest, ReiasQuoteDependsOnWhomSheBeat) {
  EXPECT_EQ(QuoteFor(AssetReia, AssetMetchen), 61);
  EXPECT_EQ(QuoteFor(AssetReia, AssetIce), 61);
  EXPECT_EQ(QuoteFor(AssetReia, AssetNothfeir), 61);
  EXPECT_EQ(QuoteFor(AssetReia, AssetJoe), 62);
  EXPECT_EQ(QuoteFor(AssetReia, AssetCollet), 62);
}

TEST_F(FlowTest, OtherWinnersQuoteByTheRandomGeneratorsLowBit) {
  for (int i = 0; i < 8; ++i) {
    uint32_t before = plat::RandomState();
    int32_t quote = QuoteFor(AssetJoe, AssetMetchen);
    plat::SeedRandom(before);
    EXPECT_EQ(quote, (plat::Random() & 1) == 0 ? 62 : 61);
  }
}

TEST_F(FlowTest, AResultWithNoSlotForThePortraitStillGoesOn) {
  ClearActors();
  Fighter(1, AssetCollet, kStateStanding);
  Fighter(2, AssetDhast, 0x4010);
  for (uint32_t slot = kFirstAllocatedSlot; slot < static_cast<uint32_t>(kActorCount); ++slot)
    ActorTable[slot].Kind = KindCommonEffect;
  Side1Wins = 2;
  SceneId = SceneMatchResult;
  SceneStep = 0;
  MatchResultScene();
  EXPECT_EQ(ResultPortrait, 0u);
  MatchResultScene();
  EXPECT_EQ(SceneStep, 2);
}

TEST_F(FlowTest, NetworkRoundIsDecidedByTheHealthTheFightHandedOver) {
  for (int mode : {3, 4}) {
    ClearActors();
    PlayMode = mode;
    Side1Wins = Side2Wins = 0;
    Fighter(1, AssetCollet, kStateStanding);
    Fighter(2, AssetDhast, 0x400D);
    Health[0] = kFullHealth;
    Health[1] = 0;
    // The fight sees the knock-out at the start of its step and hands over.
    SceneId = SceneFight;
    CheckKnockOut();
    ASSERT_EQ(SceneId, SceneKnockOut);
    // A late effect on this machine alone changes side 2's Health in the rest of that step.
    Health[1] = 5;
    SceneStep = 0;
    KnockOutScene();
    SceneStep = 3;
    KnockOutScene();
    if (mode == 3) {
      EXPECT_EQ(Side1Wins, 1);
      EXPECT_EQ(SceneStep, 4);
    } else {
      EXPECT_EQ(Side1Wins, 0);
      EXPECT_EQ(SceneStep, 3);
    }
  }
}

}  // namespace
