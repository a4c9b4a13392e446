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

// A fighter's shadow: a quad on the ground, as wide as the fighter's picture (the display keeps it
// under the fighter from then on).
void CreateShadow(uint32_t fighterSlot) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return;
  const Actor& f = ActorTable[fighterSlot];
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& s = ActorTable[slot];
  s.X = f.X;
  s.Y = 221;
  s.State = fighterSlot == 1 ? 7 : 8;
  s.Anim = 5;
  s.VulnerableTo = 0;
  s.DrawFlags = DrawQuadCorners;
  s.DrawLayer = 5;
  ApplyActorFrame(slot);
  CellBox box{0, 0, 0, 0};
  int32_t ax, ay;
  int32_t w = 0, h = 0;
  if (ActorPicture(s, box, ax, ay)) {
    w = std::abs(box.right - box.left);
    h = std::abs(box.bottom - box.top);
  }
  // The corners are placed as the display places them every frame (the fighter's X − 9·Facing),
  // so that the shadow does not jump on the round's first frame.
  int32_t cx = f.X - 9 * static_cast<int32_t>(f.Facing);
  s.Quad[0] = cx - w / 2 + 2;
  s.Quad[1] = 223 - h / 2;
  s.Quad[2] = cx + w / 2 + 2;
  s.Quad[3] = 223 - h / 2;
  s.Quad[4] = cx + w / 2 + 2;
  s.Quad[5] = 223 + h / 2;
  s.Quad[6] = cx - w / 2 + 2;
  s.Quad[7] = 223 + h / 2;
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
  CreateShadow(1);
  CreateShadow(2);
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
