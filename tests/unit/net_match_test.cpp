// The match protocol between the host and the joining machine, each played here against a virtual
// partner: the set-up swap with its checks, the fight payload's bytes both ways, the first message
// of a round sent again after 180 waiting frames, stale and repeated messages that change nothing,
// the partner's leave in the middle of a fight, and the statistics over the paused fight.
#include <cstring>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "input/input.h"
#include "net/net.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "support/draw_env.h"

namespace {

class NetMatchTest : public testenv::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ResetGameState();
    std::memset(MotionSets, 0, sizeof MotionSets);
    net = &backend->network;
    elNetwork::Init();
    ASSERT_TRUE(elNetwork::Enter(0));
    PartnerAbsent = false;
    PlayMode = 3;
  }
  void TearDown() override {
    std::memset(MotionSets, 0, sizeof MotionSets);
    DrawTest::TearDown();
  }

  // A message from the partner with the payload.
  void Deliver(const std::vector<uint8_t>& payload, uint32_t kind = 0) {
    uint8_t m[kNetMessageBytes];
    BuildNetMessage(++partnerSequence, kind, payload.data(), payload.size(), m);
    net->arriving.emplace_back(m, m + kNetMessageBytes);
  }
  // The payload of the n-th message this machine sent.
  std::vector<uint8_t> Sent(size_t n) const {
    NetMessageRecord r;
    EXPECT_TRUE(ReadNetMessage(net->sent.at(n).data(), kNetMessageBytes, r));
    return std::vector<uint8_t>(r.Payload, r.Payload + kNetFightBytes);
  }

  static void Fighters() {
    ClearActors();
    for (uint32_t slot = 1; slot <= 2; ++slot) {
      CreateActor(AssetCollet, slot, slot == 1 ? KindSide1Fighter : KindSide2Fighter,
                  slot == 1 ? SheetSide1 : SheetSide2, slot == 1 ? MotionSide1 : MotionSide2);
      ActorTable[slot].State = kStateStanding;
    }
    ActorTable[1].X = 120;
    ActorTable[2].X = 200;
    Health[0] = Health[1] = kFullHealth;
    SceneId = SceneFight;
    NetBeginFight();
  }

  // A fight payload as the host sends it.
  static std::vector<uint8_t> HostPayload(uint8_t step, PlayerInput input, int32_t x1 = 120, int32_t anim1 = 0,
                                          int32_t frame1 = 0, int32_t health2 = kFullHealth) {
    std::vector<uint8_t> p(kNetFightBytes, 0);
    p[1] = step;
    p[3] = static_cast<uint8_t>(input.Direction);
    p[4] = static_cast<uint8_t>(input.ButtonA);
    p[5] = static_cast<uint8_t>(input.ButtonB);
    p[6] = static_cast<uint8_t>(input.ButtonC);
    p[7] = static_cast<uint8_t>(x1 % 2);
    p[8] = static_cast<uint8_t>(x1 / 2);
    p[11] = 0;
    p[12] = 100;
    p[15] = kFullHealth;
    p[16] = static_cast<uint8_t>(health2);
    PutLe32(p.data() + 21, kStateStanding);
    PutLe32(p.data() + 29, kStateStanding);
    PutLe32(p.data() + 37, static_cast<uint32_t>(frame1));
    p[53] = static_cast<uint8_t>(anim1);
    return p;
  }

  plat::headless::HeadlessBackend::VirtualNetwork* net = nullptr;
  uint32_t partnerSequence = 0;
};

TEST_F(NetMatchTest, CoordinatesTravelAsHalvesAndTheGaugesWithinTheirRanges) {
  Fighters();
  NetRole = 1;
  struct Case {
    int32_t x, y;
    uint8_t xBytes[2], yBytes[2];
    int32_t xBack, yBack;
  } cases[] = {
      {319, -37, {1, 159}, {0xFF, 0xEE}, 319, -37},
      {0, 0, {0, 0}, {0, 0}, 0, 0},
      {510, 254, {0, 255}, {0, 127}, 510, 254},
      {-3, -256, {0xFF, 0xFF}, {0, 0x80}, 765, -256},  // outside the pair's range: it does not survive
      {600, 300, {0, 44}, {0, 150}, 88, -212},
  };
  for (const Case& c : cases) {
    ActorTable[1].X = c.x;
    ActorTable[1].Y = c.y;
    uint8_t p[kNetFightBytes];
    EncodeFightPayload(5, true, p);
    EXPECT_EQ(p[7], c.xBytes[0]) << c.x;
    EXPECT_EQ(p[8], c.xBytes[1]) << c.x;
    EXPECT_EQ(p[9], c.yBytes[0]) << c.y;
    EXPECT_EQ(p[10], c.yBytes[1]) << c.y;
    NetFightState f;
    DecodeFightPayload(p, f);
    EXPECT_EQ(f.X[0], c.xBack) << c.x;
    EXPECT_EQ(f.Y[0], c.yBack) << c.y;
  }
  struct Gauge {
    int32_t health, power, contacts;
    uint8_t sent[3];
  } gauges[] = {{130, -1, 85, {124, 0, 80}}, {-4, 90, -2, {0, 77, 0}}, {60, 26, 7, {60, 26, 7}}};
  for (const Gauge& g : gauges) {
    Health[1] = g.health;
    Power[1] = g.power;
    ContactCount[1] = g.contacts;
    uint8_t p[kNetFightBytes];
    EncodeFightPayload(5, true, p);
    EXPECT_EQ(p[16], g.sent[0]);
    EXPECT_EQ(p[18], g.sent[1]);
    EXPECT_EQ(p[20], g.sent[2]);
  }
  // The joining machine's answer carries its input and nothing of the state.
  NetRole = 0;
  SideInput[1] = {3, ButtonDown, 0, ButtonDown};
  uint8_t answer[kNetFightBytes];
  EncodeFightPayload(5, false, answer);
  EXPECT_EQ(answer[3], 3);
  EXPECT_EQ(answer[4], 3);
  EXPECT_EQ(answer[6], 3);
  for (size_t i = 7; i < kNetFightBytes; ++i) EXPECT_EQ(answer[i], 0) << i;
}

TEST_F(NetMatchTest, EveryReceivedFieldIsBroughtIntoItsRange) {
  struct Case {
    uint8_t direction, button;
    uint32_t frame;
    uint8_t anim;
    int32_t expectDirection, expectButton, expectFrame, expectAnim;
  } cases[] = {
      {6, 3, 299, 59, 6, 3, 299, 59},
      {0, 1, 300, 60, 5, 0, 0, 0},
      {10, 2, 0xFFFFFFFF, 255, 5, 0, 0, 0},
      {0xFF, 0x83, 0x80000000, 200, 5, 0, 0, 0},
      {1, 0, 12, 7, 1, 0, 12, 7},
  };
  for (const Case& c : cases) {
    uint8_t p[kNetFightBytes] = {};
    p[3] = c.direction;
    p[4] = p[5] = p[6] = c.button;
    PutLe32(p + 37, c.frame);
    PutLe32(p + 45, c.frame);
    p[53] = p[54] = c.anim;
    NetFightState f;
    DecodeFightPayload(p, f);
    EXPECT_EQ(f.Direction, c.expectDirection) << int{c.direction};
    EXPECT_EQ(f.ButtonA, c.expectButton) << int{c.button};
    EXPECT_EQ(f.ButtonC, c.expectButton) << int{c.button};
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(f.Frame[side], c.expectFrame) << c.frame;
      EXPECT_EQ(f.Anim[side], c.expectAnim) << int{c.anim};
    }
  }
}

TEST_F(NetMatchTest, TheHostSwapsCharactersOnlyWithAValidAnswerAndSendsAgainAfter180Frames) {
  NetRole = 1;
  Side1Character = AssetJoe;
  Side1Partner = AssetReia;
  SceneId = SceneMatchHandshake;
  NetStep = 1;
  NetMatchStep();
  ASSERT_EQ(net->sent.size(), 1u);
  std::vector<uint8_t> hello = Sent(0);
  EXPECT_EQ(hello[1], 1);
  EXPECT_EQ(hello[2], AssetJoe);
  EXPECT_EQ(hello[3], AssetReia);
  EXPECT_EQ(MatchStage, HomeStage(AssetJoe));
  EXPECT_EQ(NetStep, 2);
  // Answers that are dropped: a wrong step, characters that are none of the eleven.
  for (std::vector<uint8_t> bad : {std::vector<uint8_t>{0, 1, 8, 8}, std::vector<uint8_t>{0, 3, 3, 8},
                                   std::vector<uint8_t>{0, 3, 44, 8}, std::vector<uint8_t>{0, 3, 8, 255},
                                   std::vector<uint8_t>{0, 5, 8, 8}}) {
    Deliver(bad);
    NetMatchStep();
    EXPECT_EQ(NetStep, 2);
    EXPECT_EQ(Side2Character, AssetCollet);
  }
  while (NetStep == 2) NetMatchStep();
  EXPECT_EQ(NetWaitFrames, 181);
  NetMatchStep();
  EXPECT_EQ(net->sent.size(), 2u) << "the hello again";
  EXPECT_EQ(NetWaitFrames, 0);
  Deliver({0, 3, AssetOldcollet, AssetOldcollet});
  NetMatchStep();
  EXPECT_EQ(Side2Character, AssetOldcollet);
  EXPECT_EQ(Side2Partner, AssetOldcollet);
  EXPECT_EQ(SceneId, SceneMatchLoading);
  EXPECT_EQ(NetStep, 3);
  EXPECT_EQ(Side1Character, AssetJoe);
}

TEST_F(NetMatchTest, TheJoiningMachineTakesTheHostsSideOneAndAnswersWithItsOwnChoice) {
  NetRole = 0;
  Side1Character = AssetIce;
  Side1Partner = AssetGyril;
  Side2Character = AssetDhast;  // drawn by the selection for the opponent; the host's choice replaces it
  SceneId = SceneMatchHandshake;
  NetStep = 1;
  Deliver({0, 3, AssetJoe, AssetReia});  // an answer, not a hello
  Deliver({0, 1, 41, AssetReia});        // no such character
  NetMatchStep();
  NetMatchStep();
  EXPECT_EQ(NetStep, 1);
  EXPECT_TRUE(net->sent.empty());
  Deliver({0, 1, AssetJoe, AssetReia});
  NetMatchStep();
  EXPECT_EQ(Side1Character, AssetJoe);
  EXPECT_EQ(Side1Partner, AssetReia);
  EXPECT_EQ(Side2Character, AssetIce);
  EXPECT_EQ(Side2Partner, AssetGyril);
  EXPECT_EQ(MatchStage, HomeStage(AssetJoe));
  EXPECT_EQ(SceneId, SceneMatchLoading);
  ASSERT_EQ(net->sent.size(), 1u);
  std::vector<uint8_t> answer = Sent(0);
  EXPECT_EQ(answer[1], 3);
  EXPECT_EQ(answer[2], AssetIce);
  EXPECT_EQ(answer[3], AssetGyril);
}

TEST_F(NetMatchTest, TheHostSendsTheRoundsFirstMessageAgainUntilTheFirstAnswer) {
  NetRole = 1;
  Fighters();
  // A message of the last round still waits: it is thrown away before the round's first message.
  Deliver(HostPayload(5, {}));
  SideInput[0] = {6, 0, 0, 0};
  EXPECT_EQ(NetMatchStep(), 0);
  ASSERT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(Sent(0)[1], 4);
  EXPECT_EQ(Sent(0)[3], 6);
  EXPECT_EQ(NetStep, 5);
  // An answer of the wrong step is not one.
  Deliver(HostPayload(4, {}));
  for (int i = 0; i < 181; ++i) EXPECT_EQ(NetMatchStep(), 0);
  EXPECT_EQ(NetStep, 4);
  NetMatchStep();
  EXPECT_EQ(net->sent.size(), 2u);
  EXPECT_EQ(Sent(1)[1], 4);
  // The answer: side 2's input from it, one step, the next message with the state after it.
  std::vector<uint8_t> answer(kNetFightBytes, 0);
  answer[1] = 5;
  answer[3] = 7;
  answer[5] = 3;
  answer[6] = 9;  // not a button value: read as up
  Deliver(answer);
  const int32_t frame = SceneFrame;
  EXPECT_EQ(NetMatchStep(), 1);
  EXPECT_EQ(SceneFrame, frame + 1) << "one battle step";
  EXPECT_EQ(SideInput[1].Direction, 7);
  EXPECT_EQ(SideInput[1].ButtonB, ButtonDown);
  EXPECT_EQ(SideInput[1].ButtonC, 0);
  ASSERT_EQ(net->sent.size(), 3u);
  EXPECT_EQ(Sent(2)[1], 5);
  // Now a missing answer is only waited for.
  for (int i = 0; i < 400; ++i) EXPECT_EQ(NetMatchStep(), 0);
  EXPECT_EQ(NetStep, 5);
  EXPECT_EQ(net->sent.size(), 3u);
}

TEST_F(NetMatchTest, TheJoiningMachinePlaysTheHostsStateAndIgnoresRepeats) {
  NetRole = 0;
  Fighters();
  Deliver(HostPayload(5, {}));  // the last round's
  Deliver(HostPayload(4, {}));  // this round's first: it only opens the exchange
  NetMatchStep();
  EXPECT_EQ(NetStep, 4);
  NetMatchStep();
  EXPECT_EQ(NetStep, 5);
  EXPECT_TRUE(net->sent.empty());
  // The first message again, because no answer came: this one is played.
  DeviceInput[0] = {};
  Deliver(HostPayload(4, {6, ButtonDown, 0, 0}, 150, 0, 0, 90));
  EXPECT_EQ(NetMatchStep(), 1);
  EXPECT_EQ(SideInput[0].Direction, 6);
  EXPECT_EQ(Health[1], 90);
  ASSERT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(Sent(0)[1], 5);
  // A third first message, or an old one, is not played.
  Deliver(HostPayload(4, {}));
  EXPECT_EQ(NetMatchStep(), 0);
  uint8_t old[kNetMessageBytes];
  std::vector<uint8_t> p = HostPayload(5, {});
  BuildNetMessage(1, 0, p.data(), p.size(), old);
  net->arriving.emplace_back(old, old + kNetMessageBytes);
  EXPECT_EQ(NetMatchStep(), 0);
  EXPECT_EQ(net->sent.size(), 1u);
  // The host's answer to it.
  Deliver(HostPayload(5, {4, 0, 0, 0}, 140, 0, 0, 80));
  EXPECT_EQ(NetMatchStep(), 1);
  EXPECT_EQ(Health[1], 80);
  EXPECT_EQ(net->sent.size(), 2u);
}

TEST_F(NetMatchTest, AFighterOutOfPhaseShowsTheHostsCellAtOnce) {
  NetRole = 0;
  Fighters();
  Animation& walk = MotionSets[MotionSide1].Anims.Anims[3];
  for (int f = 0; f < 5; ++f) walk.Cell[f] = 20 + f;
  walk.Cell[5] = -1;
  ActorTable[1].Cell = ActorTable[1].PrevCell = 7;
  ActorTable[2].Cell = ActorTable[2].PrevCell = 9;
  NetStep = 5;
  NetRoundAnswered = true;
  // Both fighters held in a hit-stop, so that the step after the exchange leaves them as received.
  FreezeMask = 15;
  FreezeTimer = 10;
  Deliver(HostPayload(5, {}, 120, 3, 2));
  EXPECT_EQ(NetMatchStep(), 1);
  EXPECT_EQ(ActorTable[1].Anim, 3);
  EXPECT_EQ(ActorTable[1].Frame, 2);
  EXPECT_EQ(ActorTable[1].Cell, 22);
  EXPECT_EQ(ActorTable[1].PrevCell, 22);
  EXPECT_EQ(ActorTable[2].Cell, 9) << "in phase: nothing to change";
}

TEST_F(NetMatchTest, APartnerLeavingMidFightReplaysThePreviousPayloadOnce) {
  NetRole = 1;
  Fighters();
  NetStep = 5;
  NetRoundAnswered = true;
  std::vector<uint8_t> answer(kNetFightBytes, 0);
  answer[1] = 5;
  answer[3] = 2;
  Deliver(answer);
  EXPECT_EQ(NetMatchStep(), 1);
  Deliver({}, 1);
  EXPECT_EQ(NetMatchStep(), 1) << "the leave counts as received";
  EXPECT_TRUE(PartnerAbsent);
  EXPECT_EQ(SideInput[1].Direction, 2);
  EXPECT_EQ(NetMatchStep(), 0);
  EXPECT_EQ(NetMatchStep(), 0);
}

TEST_F(NetMatchTest, BothMachinesDecideTheRoundByTheHealthTheFightBeganWith) {
  for (int role : {1, 0}) {
    NetRole = role;
    Fighters();
    NetStep = 5;
    NetRoundAnswered = true;
    Health[1] = 0;  // the last exchange knocked side 2 out
    if (role == 1) {
      std::vector<uint8_t> answer(kNetFightBytes, 0);
      answer[1] = 5;
      Deliver(answer);
    } else {
      Deliver(HostPayload(5, {}, 120, 0, 0, 0));
    }
    EXPECT_EQ(NetMatchStep(), 1);
    EXPECT_EQ(SceneId, SceneKnockOut);
    EXPECT_EQ(KnockOutHealth[1], 0) << role;
    EXPECT_EQ(KnockOutHealth[0], kFullHealth) << role;
  }
}

TEST_F(NetMatchTest, F2KnocksNobodyOutOverTheNetwork) {
  for (int mode : {3, 4}) {
    PlayMode = mode;
    SceneId = SceneFight;
    Health[1] = kFullHealth;
    elSystem::OnKeyDown(plat::vk::F2);
    EXPECT_EQ(Health[1], mode == 3 ? kFullHealth : 0) << mode;
  }
}

TEST_F(NetMatchTest, TheStatisticsCoverTheLastWindowAndShowOnlyOverANetworkPause) {
  NetBits = 30000;
  NetStatsDeadline = 0;
  elDraw::ClearBackBuffer();
  NetStatsOverlay();
  EXPECT_DOUBLE_EQ(NetRate, 10000.0);
  EXPECT_DOUBLE_EQ(NetMaxRate, 10000.0);
  EXPECT_EQ(NetBits, 0u);
  const uint16_t navy = elDraw::PixelFromColour(0x800000);
  EXPECT_EQ(ScreenPixel(0, 222), navy) << "line 2 at y 220";
  EXPECT_EQ(ScreenPixel(0, 232), navy) << "line 1 at y 230";
  EXPECT_EQ(ScreenPixel(0, 210), 0);
  // Within the window the bits only add up, capped.
  NetBits = 2000000;
  NetStatsOverlay();
  EXPECT_EQ(NetBits, 999999u);
  EXPECT_DOUBLE_EQ(NetRate, 10000.0);
  backend->Advance(3000);
  NetBits = 3000;
  NetStatsOverlay();
  EXPECT_DOUBLE_EQ(NetRate, 1000.0);
  EXPECT_DOUBLE_EQ(NetMaxRate, 10000.0);
  // Drawn by the fight screen over the pause of a network match only.
  struct Case {
    int mode, scene;
    bool shown;
  } cases[] = {{3, ScenePause, true}, {3, SceneFight, false}, {4, ScenePause, false}};
  for (const Case& c : cases) {
    PlayMode = c.mode;
    SceneId = c.scene;
    elDraw::ClearBackBuffer();
    DrawScene();
    EXPECT_EQ(ScreenPixel(0, 232) == navy, c.shown) << c.mode << " " << c.scene;
  }
}

}  // namespace
