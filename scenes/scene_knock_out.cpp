// Scene unit: the knock-out or time-up banner in slow motion, the round's decision with the
// winner's pose and portrait, the round marker, then the next round, the match result or the story.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/sound/music.h"
#include "engine/sound/voices.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

uint32_t KnockOutBanner = 0, RoundWinnerPortrait = 0, WinnerBanner = 0;
int32_t KnockOutHealth[2] = {kFullHealth, kFullHealth};

namespace {

constexpr uint32_t kBannerState = 20;
constexpr uint32_t kStillState = 0x1003;  // a picture with no behaviour
constexpr uint32_t kRoundMarkerState = 23;
constexpr uint32_t kWinPoseState = 0x1005;
constexpr int32_t kWinPoseAnim = 44;
constexpr uint32_t kDownBits = 0x4010;    // hit reactions and lying on the ground
constexpr int32_t kKnockOutCell = 64;
constexpr int32_t kTimeUpCell = 103;
constexpr int32_t kWinnerBannerCell = 63;
constexpr int32_t kRoundMarkerCell = 66;
constexpr uint32_t kScreenPicture = 0x19;  // screen pass, screen coordinates, plain copy

uint32_t CommonPicture(uint32_t state, int32_t cell, int32_t x, int32_t y) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& a = ActorTable[slot];
  a.State = state;
  a.Cell = cell;
  a.X = x;
  a.Y = y;
  a.DrawLayer = 10;
  a.DrawFlags = kScreenPicture;
  a.VulnerableTo = 0;
  return slot;
}

void Remove(uint32_t& slot) {
  if (slot != 0) ResetActor(slot);
  slot = 0;
}

// In network play both machines decide the round from the Health the fight handed over (the
// host's), so that a late effect on one machine cannot give the round to different sides.
int32_t RoundHealth(int side) { return PlayMode == 3 ? KnockOutHealth[side] : Health[side]; }

bool Lying(const Actor& f) { return (f.State & kDownBits) != 0; }
bool Standing(const Actor& f) { return f.State == kStateStanding; }

// The round winner's portrait, from the effect sheet of the character actually fighting for the
// side: its main character's, or its partner's after a tag.
void CreateWinnerPortrait(int side) {
  const Actor& f = ActorTable[side + 1];
  const int32_t main = side == 0 ? Side1Character : Side2Character;
  const bool partner = f.Asset != static_cast<uint32_t>(main);
  uint32_t sheet, set;
  if (partner) {
    sheet = side == 0 ? SheetPartner1 + VariantEffects : SheetPartner2 + VariantEffects;
    set = side == 0 ? MotionPartner1Effects : MotionPartner2Effects;
  } else {
    sheet = side == 0 ? SheetSide1 + VariantEffects : SheetSide2 + VariantEffects;
    set = side == 0 ? MotionSide1Effects : MotionSide2Effects;
  }
  uint32_t slot = AllocActorSlot();
  RoundWinnerPortrait = slot;
  if (slot == 0) return;
  CreateActor(f.Asset + VariantEffects, slot, side == 0 ? KindSide1Effect : KindSide2Effect, sheet, set);
  Actor& a = ActorTable[slot];
  a.X = -100;
  a.Y = 120;
  a.State = kStillState;
  a.Anim = 2;
  a.DrawLayer = 10;
  a.DrawFlags = kScreenPicture;
  ApplyActorFrame(slot);
}

void WinRound(int side, bool pose) {
  if (pose) {
    Actor& f = ActorTable[side + 1];
    f.Frame = 0;
    f.State = kWinPoseState;
    f.Anim = kWinPoseAnim;
  }
  CreateWinnerPortrait(side);
  if (side == 0)
    Side1Wins += 1;
  else
    Side2Wins += 1;
  SceneFrame = 0;
  SceneStep = 4;
}

// Step 3: the round is decided once the fighters have settled.
void Decide() {
  const Actor& s1 = ActorTable[1];
  const Actor& s2 = ActorTable[2];
  const int32_t h1 = RoundHealth(0), h2 = RoundHealth(1);
  if (h1 == 0 && Lying(s1) && Standing(s2)) {
    WinRound(1, true);
  } else if (h2 == 0 && Lying(s2) && Standing(s1)) {
    WinRound(0, true);
  } else if (h1 != 0 && h2 != 0 && Standing(s1) && Standing(s2)) {
    // Time up: the higher Health wins, a tie goes to side 1.
    WinRound(h1 < h2 ? 1 : 0, true);
  } else if (h1 == 0 && h2 == 0 && Lying(s1) && Lying(s2)) {
    // Both knocked out: without this the round would wait for ever. Side 1 takes it by the tie
    // rule and stays down (a winner that stood up with no Health would never settle again).
    WinRound(0, false);
  }
}

// Step 4: a fighter with Health has finished its pose (or both lie after a double knock-out).
bool Settled() {
  const Actor& s1 = ActorTable[1];
  const Actor& s2 = ActorTable[2];
  const int32_t h1 = RoundHealth(0), h2 = RoundHealth(1);
  if ((h1 != 0 && Standing(s1)) || (h2 != 0 && Standing(s2))) return true;
  return h1 == 0 && h2 == 0 && Lying(s1) && Lying(s2);
}

// The knock-out banner's distance from its resting row triples every frame; it is kept far off
// screen rather than overflowing.
int32_t Fall(int32_t y) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{3} * y - 236, -32767, 32767)); }

void LeaveRound() {
  SceneFrame = 0;
  SceneStep = 0;
  if (StoryMode && Side1Wins >= 2 && RoundHealth(0) >= RoundHealth(1)) {
    // The story goes on with its next chapter: the match's sounds go.
    ReleaseCommonEffects();
    ReleaseVoices();
    ReleaseJingles();
    ReleaseBgm();
    SceneId = SceneStory;
    return;
  }
  PlayBgm(MatchStage, 2);
  SceneId = (Side1Wins >= 2 || Side2Wins >= 2) ? SceneMatchResult : SceneRoundInit;
  if (PlayMode == 5) {
    // The demonstration ends after one round; the extra win decides who shows at the result.
    Side1Wins += 1;
    Side2Wins += 1;
    SceneId = SceneMatchResult;
  }
}

}  // namespace

void KnockOutScene() {
  switch (SceneStep) {
    case 0:
      // Over the network the fight has already kept the Health the round is decided by.
      if (PlayMode != 3) {
        KnockOutHealth[0] = Health[0];
        KnockOutHealth[1] = Health[1];
      }
      KnockOutBanner = CommonPicture(kBannerState, (RoundHealth(0) == 0 || RoundHealth(1) == 0) ? kKnockOutCell : kTimeUpCell,
                                     160, -100);
      SideInput[0] = SideInput[1] = PlayerInput{};
      elSystem::SetWait(elSystem::kPhaseSlot, 800);
      SceneFrame = 0;
      SceneStep = 1;
      break;
    case 1:
      if (SceneFrame < 10) {
        if (KnockOutBanner) ActorTable[KnockOutBanner].Y += (120 - ActorTable[KnockOutBanner].Y) / 2;
      } else {
        // Slow motion: every step of the next second and a half lasts four times as long.
        elSystem::SetWait(elSystem::kPhaseSlot, 1500);
        FramePeriod *= 4;
        SceneFrame = 0;
        SceneStep = 2;
      }
      break;
    case 2:
      if (elSystem::IsWaitOver(elSystem::kPhaseSlot)) {
        FramePeriod = ComputeFramePeriod(GameSettings.GameSpeed);
        SceneFrame = 0;
        SceneStep = 3;
      }
      break;
    case 3:
      Decide();
      break;
    case 4:
      if (Settled()) {
        WinnerBanner = CommonPicture(kStillState, kWinnerBannerCell, 600, 120);
        if (WinnerBanner) ActorTable[WinnerBanner].Anim = 2;
        CommonPicture(kRoundMarkerState, kRoundMarkerCell, RoundHealth(0) >= RoundHealth(1) ? 120 : 200, 11);
        elSystem::SetWait(elSystem::kPhaseSlot, 2000);
        SceneFrame = 0;
        SceneStep = 5;
      }
      break;
    case 5:
      if (SceneFrame > 25 && elSystem::IsWaitOver(elSystem::kPhaseSlot)) SceneFrame = 120;
      if (SceneFrame < 120) {
        if (KnockOutBanner) ActorTable[KnockOutBanner].Y = Fall(ActorTable[KnockOutBanner].Y);
        if (RoundWinnerPortrait) ActorTable[RoundWinnerPortrait].X += (110 - ActorTable[RoundWinnerPortrait].X) / 2;
        if (WinnerBanner) ActorTable[WinnerBanner].X -= (ActorTable[WinnerBanner].X - 230) / 2;
      } else {
        SceneFrame = 0;
        SceneStep = 6;
      }
      break;
    case 6:
      Remove(KnockOutBanner);
      Remove(RoundWinnerPortrait);
      Remove(WinnerBanner);
      SceneStep = 7;
      break;
    case 7:
      LeaveRound();
      break;
    default:
      break;
  }
}
