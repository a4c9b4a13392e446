// Scene unit: setting up a round — the fighters and their shadows, the stage, the round values.
#include <cstdlib>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "cpu/cpu.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

namespace {

constexpr uint32_t kRoundMarkerState = 23;

void CreateFighter(uint32_t slot) {
  bool side1 = slot == 1;
  CreateActor(static_cast<uint32_t>(side1 ? Side1Character : Side2Character), slot, side1 ? KindSide1Fighter : KindSide2Fighter,
              side1 ? SheetSide1 : SheetSide2, side1 ? MotionSide1 : MotionSide2);
  Actor& f = ActorTable[slot];
  f.X = side1 ? 130 : 190;
  f.Y = 0;
  f.State = kStateStanding;
  f.Anim = 0;
  f.Frame = 0;
  f.Facing = side1 ? 0 : 1;
  f.VulnerableTo = side1 ? 0xAA : 0x55;
  f.DrawLayer = side1 ? 6 : 7;
}

}  // namespace

void RoundInitScene() {
  // 1. The round markers count the rounds played; everything else goes.
  int markers = 0;
  for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) {
    const Actor& a = ActorTable[slot];
    if (a.Kind != KindFree && a.State == kRoundMarkerState)
      ++markers;
    else
      ResetActor(slot);
  }
  if (markers == 0) {
    RoundNumber = 0;
    Side1Wins = Side2Wins = 0;
  } else {
    RoundNumber = markers == 1 ? 1 : 2;
  }
  // 2.–4.
  HideMask = 0;
  FreezeMask = 0;
  CreateFighter(1);
  CreateFighter(2);
  CreateFighterShadow(1);
  CreateFighterShadow(2);
  // 5. The stage: its camera values and decorations.
  SetUpStage(MatchStage);
  // 6., 7. Neutral inputs and the round's values.
  SideInput[0] = SideInput[1] = PlayerInput{};
  for (int side = 0; side < 2; ++side) {
    ComboCount[side] = 1;
    ComboDisplayAge[side] = 0;
    ComboTimer[side] = 20;
    ComboShown[side] = 1;
    Health[side] = kFullHealth;
    DamageTrail[side] = kFullHealth;
    Power[side] = 0;
    ContactCount[side] = 0;
    Momentum[side] = 0;
    ComboAnnounced[side] = 0;
  }
  // 8. The view starts as a point of the map.
  ViewZoom[0] = ZoomOrigin[0];
  ViewZoom[1] = ZoomOrigin[1];
  ViewZoom[2] = ViewZoom[3] = 0;
  RoundTimer = 99;
  FirstHitDone = 0;
  // The CPU's next call for either side starts a new fight.
  CpuFightStarts[0] = CpuFightStarts[1] = 1;
  // 9.
  SceneFrame = 0;
  SceneStep = 0;
  SceneId = SceneMap;
}
