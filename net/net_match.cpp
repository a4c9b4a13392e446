// The match protocol: the two machines swap their chosen characters when the match is set up,
// then play each fight in lockstep — the host (side 1) sends its input with the fight's state, the
// joining machine (side 2) takes that state, steps, and answers with its own input. The host is
// authoritative. Local play passes straight through.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "input/input.h"
#include "net/net.h"
#include "net/net_texts.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

uint8_t NetStep = 0;
int32_t NetWaitFrames = 0;
bool NetRoundAnswered = false;
uint8_t NetSendBuffer[kNetFightBytes];
uint8_t NetReceiveBuffer[kNetFightBytes];
float HandshakeTimer = 0.0f;
double NetRate = 0.0, NetMaxRate = 0.0;
uint32_t NetStatsDeadline = 0;

namespace {

constexpr int32_t kResendAfter = 180;  // waiting frames before the host sends again
constexpr uint32_t kStatsWindowMs = 3000;
constexpr uint32_t kStatsBitsCap = 999999;

int32_t Signed(uint8_t b) { return static_cast<int8_t>(b); }

// A coordinate as two bytes: the remainder of halving it (with its sign) and the half.
void PutHalves(uint8_t* p, int32_t v) {
  const int32_t rem = v % 2;
  p[0] = static_cast<uint8_t>(rem);
  p[1] = static_cast<uint8_t>((v - rem) / 2);
}

int32_t Direction(uint8_t b) {
  const int32_t d = Signed(b);
  return d >= 1 && d <= 9 ? d : 5;
}
int32_t Button(uint8_t b) { return Signed(b) == ButtonDown ? ButtonDown : 0; }

void SendHandshake(uint8_t step) {
  NetSendBuffer[0] = 0;
  NetSendBuffer[1] = step;
  NetSendBuffer[2] = static_cast<uint8_t>(Side1Character);
  // The partner travels with the character, so that a tag brings in the same fighter on both
  // machines.
  NetSendBuffer[3] = static_cast<uint8_t>(Side1Partner);
  elNetwork::Send(NetSendBuffer, static_cast<int>(kNetHandshakeBytes));
}

// A handshake's characters: a character and partner of the eleven, else the message is dropped.
bool HandshakeValid(uint8_t expectedStep) {
  return NetReceiveBuffer[1] == expectedStep && NetCharacterValid(NetReceiveBuffer[2]) &&
         NetCharacterValid(NetReceiveBuffer[3]);
}

void SendFight(uint8_t step, bool withState) {
  EncodeFightPayload(step, withState, NetSendBuffer);
  elNetwork::Send(NetSendBuffer, static_cast<int>(kNetFightBytes));
}

// The cell an animation frame shows, without the frame's movement or sound: what the fighter
// would show had it run in phase.
void ShowFrameCell(Actor& a) {
  const Animation* anim = ActorAnimation(a);
  if (!anim || a.Frame < 0 || a.Frame >= kFrameCount) return;
  const int32_t cell = anim->Cell[a.Frame];
  if (cell >= 0 && cell < kCellCount) a.Cell = a.PrevCell = cell;
}

void ApplyFightState(const NetFightState& f) {
  SideInput[0] = PlayerInput{f.Direction, f.ButtonA, f.ButtonB, f.ButtonC};
  for (int side = 0; side < 2; ++side) {
    Actor& a = ActorTable[side + 1];
    const bool inPhase = a.Anim == f.Anim[side] && a.Frame == f.Frame[side];
    a.X = f.X[side];
    a.Y = f.Y[side];
    a.State = f.State[side];
    a.Frame = f.Frame[side];
    a.Anim = f.Anim[side];
    // A fighter that ran out of phase shows the host's cell at once, so that it neither repeats
    // nor skips the frames (their spawns and sounds) and its boxes are the host's.
    if (!inPhase) ShowFrameCell(a);
    Health[side] = f.Health[side];
    Power[side] = f.Power[side];
    ContactCount[side] = f.Contacts[side];
  }
}

int LocalStep() {
  if (SceneId == SceneMatchHandshake) SceneId = SceneMatchLoading;
  UpdateSideInputs();
  BattleStep();
  ScrollCamera();
  return 1;
}

// A waiting frame of the host: after 180 of them it sends again.
void HostWaited(uint8_t resendStep) {
  NetWaitFrames += 1;
  if (NetWaitFrames > kResendAfter) NetStep = resendStep;
}

int HostStep() {
  switch (NetStep) {
    case 1:
      MatchStage = HomeStage(Side1Character);
      SendHandshake(1);
      NetStep = 2;
      NetWaitFrames = 0;
      return 0;
    case 2:
      if (elNetwork::Receive(NetReceiveBuffer, static_cast<int>(kNetHandshakeBytes)) && HandshakeValid(3)) {
        Side2Character = NetReceiveBuffer[2];
        Side2Partner = NetReceiveBuffer[3];
        NetStep = 3;
        NetWaitFrames = 0;
        SceneId = SceneMatchLoading;
        return 0;
      }
      HostWaited(1);
      return 0;
    case 4: {
      // Whatever is still queued belongs to an earlier exchange.
      uint8_t stale[kNetFightBytes];
      while (elNetwork::Receive(stale, static_cast<int>(kNetFightBytes))) {
      }
      SendFight(4, true);
      NetStep = 5;
      NetWaitFrames = 0;
      return 0;
    }
    case 5: {
      if (!elNetwork::Receive(NetReceiveBuffer, static_cast<int>(kNetFightBytes)) || NetReceiveBuffer[1] != 5) {
        // The first answer of a round may need the first message again; after it, a missing
        // answer is only waited for.
        if (!NetRoundAnswered) HostWaited(4);
        return 0;
      }
      NetFightState f;
      DecodeFightPayload(NetReceiveBuffer, f);
      SideInput[1] = PlayerInput{f.Direction, f.ButtonA, f.ButtonB, f.ButtonC};
      NetRoundAnswered = true;
      BattleStep();
      ScrollCamera();
      UpdateSideInputs();
      SendFight(5, true);
      NetWaitFrames = 0;
      return 1;
    }
    default:
      return 0;
  }
}

int JoinerStep() {
  switch (NetStep) {
    case 1:
    case 2:
      if (!elNetwork::Receive(NetReceiveBuffer, static_cast<int>(kNetHandshakeBytes)) || !HandshakeValid(1)) return 0;
      Side2Character = NetReceiveBuffer[2];
      Side2Partner = NetReceiveBuffer[3];
      MatchStage = HomeStage(Side2Character);
      NetStep = 3;
      SendHandshake(3);
      // Side 1 is the host's fighter on both machines, side 2 this machine's.
      std::swap(Side1Character, Side2Character);
      std::swap(Side1Partner, Side2Partner);
      SceneId = SceneMatchLoading;
      return 0;
    case 4:
      if (elNetwork::Receive(NetReceiveBuffer, static_cast<int>(kNetFightBytes)) && NetReceiveBuffer[1] == 4)
        NetStep = 5;
      return 0;
    case 5: {
      if (!elNetwork::Receive(NetReceiveBuffer, static_cast<int>(kNetFightBytes))) return 0;
      // The host's first message of a round may come again (it sends it again when no answer
      // came); after the first exchange only its answers to this machine count.
      const uint8_t step = NetReceiveBuffer[1];
      if (!(step == 5 || (step == 4 && !NetRoundAnswered))) return 0;
      NetRoundAnswered = true;
      NetFightState f;
      DecodeFightPayload(NetReceiveBuffer, f);
      ApplyFightState(f);
      BattleStep();
      ScrollCamera();
      SendFight(5, false);
      UpdateSideInputs();
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace

bool NetCharacterValid(uint8_t asset) { return asset <= AssetOldcollet && asset % 4 == 0; }

void EncodeFightPayload(uint8_t step, bool withState, uint8_t out[kNetFightBytes]) {
  std::memset(out, 0, kNetFightBytes);
  out[1] = step;
  out[2] = static_cast<uint8_t>(Side1Character);
  const PlayerInput& in = SideInput[NetRole == 1 ? 0 : 1];
  out[3] = static_cast<uint8_t>(in.Direction);
  out[4] = static_cast<uint8_t>(in.ButtonA);
  out[5] = static_cast<uint8_t>(in.ButtonB);
  out[6] = static_cast<uint8_t>(in.ButtonC);
  if (!withState) return;
  const Actor& s1 = ActorTable[1];
  const Actor& s2 = ActorTable[2];
  PutHalves(out + 7, s1.X);
  PutHalves(out + 9, s1.Y);
  PutHalves(out + 11, s2.X);
  PutHalves(out + 13, s2.Y);
  // The gauges' own ranges: a value past them (Power below 0 after a move bought with too little)
  // would wrap in its byte.
  for (int side = 0; side < 2; ++side) {
    out[15 + side] = static_cast<uint8_t>(std::clamp(Health[side], 0, kFullHealth));
    out[17 + side] = static_cast<uint8_t>(std::clamp(Power[side], 0, 77));
    out[19 + side] = static_cast<uint8_t>(std::clamp(ContactCount[side], 0, 80));
  }
  PutLe32(out + 21, s1.State);
  PutLe32(out + 29, s2.State);
  PutLe32(out + 37, static_cast<uint32_t>(s1.Frame));
  PutLe32(out + 45, static_cast<uint32_t>(s2.Frame));
  out[53] = static_cast<uint8_t>(s1.Anim);
  out[54] = static_cast<uint8_t>(s2.Anim);
}

void DecodeFightPayload(const uint8_t in[kNetFightBytes], NetFightState& f) {
  f.Step = in[1];
  f.Direction = Direction(in[3]);
  f.ButtonA = Button(in[4]);
  f.ButtonB = Button(in[5]);
  f.ButtonC = Button(in[6]);
  for (int side = 0; side < 2; ++side) {
    const uint8_t* xy = in + 7 + 4 * side;
    f.X[side] = xy[0] + 2 * xy[1];
    f.Y[side] = Signed(xy[2]) + 2 * Signed(xy[3]);
    f.Health[side] = in[15 + side];
    f.Power[side] = in[17 + side];
    f.Contacts[side] = in[19 + side];
    f.State[side] = GetLe32(in + 21 + 8 * side);
    // An animation or frame outside the motion tables starts the fighter's first frame instead.
    const int32_t frame = static_cast<int32_t>(GetLe32(in + 37 + 8 * side));
    f.Frame[side] = frame >= 0 && frame < kFrameCount ? frame : 0;
    f.Anim[side] = in[53 + side] < kAnimCount ? in[53 + side] : 0;
  }
}

int NetMatchStep() {
  if (PlayMode != 3) return LocalStep();
  return NetRole == 1 ? HostStep() : JoinerStep();
}

void NetBeginFight() {
  NetStep = 4;
  NetRoundAnswered = false;
  if (PlayMode != 3) return;
  // Both machines start the fight with both fighters' animation clocks in the same phase.
  for (uint32_t slot = 1; slot <= 2; ++slot) {
    Actor& a = ActorTable[slot];
    a.Frame = 0;
    a.FrameTimer = 0;
    ShowFrameCell(a);
  }
}

void NetStatsOverlay() {
  const uint32_t now = plat::TimeMs();
  if (now >= NetStatsDeadline) {
    NetRate = NetBits / 3.0;
    NetMaxRate = std::max(NetMaxRate, NetRate);
    NetBits = 0;
    NetStatsDeadline = now + kStatsWindowMs;
  }
  if (NetBits > kStatsBitsCap) NetBits = kStatsBitsCap;
  char line1[160], line2[80];
  std::snprintf(line1, sizeof line1, "%8.1f/%5d bps ( max %8.1f/%5d ) %s%s", NetRate, static_cast<int>(NetRate / 8),
                NetMaxRate, static_cast<int>(NetMaxRate / 8),
                NetEntered ? txt::kNetStatsConnected : txt::kNetStatsNotConnected,
                NetRole == 1 ? txt::kNetStatsHost : txt::kNetStatsGuest);
  // This message layer asks for no resends, so its error counters stay 0.
  std::snprintf(line2, sizeof line2, "( error send %d / receive %d ) ", 0, 0);
  elDraw::BeginText(1, 10, 0, 0, 0, 0);
  elDraw::SetTextColours(0xFFFFFF, 0x800000, 0);
  elDraw::TextOut(0, 230, line1);
  elDraw::TextOut(0, 220, line2);
  elDraw::EndText();
}

void ResetNetState() {
  for (NetProvider& p : ServiceProviderList) p = NetProvider{};
  for (NetSession& s : SessionList) s = NetSession{};
  ServiceProviderCount = SessionCount = 0;
  NetEntered = false;
  LocalPlayerId = 0;
  PartnerAbsent = true;
  NetRole = 0;
  NetBits = 0;
  NetSendSequence = NetLastSequence = 0;
  ResetConnectDialog();
  ProviderPending = MenuPending = GamePending = WaitPending = 0;
  ConnectDeadline = 999999999;
  MouseOverRow = false;
  ProviderKeys = MenuKeys = GameKeys = ConnectKeys{};
  WaitEscapeKey = KeyUp;
  NetStep = 0;
  NetWaitFrames = 0;
  NetRoundAnswered = false;
  std::memset(NetSendBuffer, 0, sizeof NetSendBuffer);
  std::memset(NetReceiveBuffer, 0, sizeof NetReceiveBuffer);
  HandshakeTimer = 0.0f;
  NetRate = NetMaxRate = 0.0;
  NetStatsDeadline = 0;
}
