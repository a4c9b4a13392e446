// Oldcollet: the fighter routine, the effects and projectiles. She has no voice cues of her own;
// her echoes speak with COLLET's voices.
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);
constexpr uint32_t kOldcolletEffectAsset = 42;  // OldcolletEf

// Her effect states.
constexpr uint32_t kEcho = 0x8001;
constexpr uint32_t kDivingEcho = 0x8002;

constexpr int32_t kDropLimit = 10;

// An echo, where she stands. It always uses her side's main effect sheets (she never tags) and
// takes the side from her kind.
void SpawnEcho(uint32_t fighter, uint32_t state, int32_t anim) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return;
  const Actor& f = ActorTable[fighter];
  const int side = SideOfKind(f.Kind);
  if (side == 0) CreateActor(kOldcolletEffectAsset, slot, KindSide1Effect, SheetSide1 + 2, MotionSide1Effects);
  else CreateActor(kOldcolletEffectAsset, slot, KindSide2Effect, SheetSide2 + 2, MotionSide2Effects);
  Actor& a = ActorTable[slot];
  a.X = f.X;
  a.Y = f.Y;
  a.Facing = ActorTable[side + 1].Facing;
  a.VulnerableTo = side == 0 ? 8u : 4u;
  a.DrawLayer = 5;
  a.DrawFlags = DrawAdditive;
  a.State = state;
  a.Anim = anim;
  FighterVoice(fighter, 4);
}

}  // namespace

void OldcolletRoutine(uint32_t slot) {
  if (slot >= kSlotCount) return;
  switch (ActorTable[slot].Cell) {
    case 64: SpawnEcho(slot, kEcho, 6); break;
    case 65: SpawnEcho(slot, kDivingEcho, 7); break;
    default: break;
  }
}

void OldcolletEffect(uint32_t slot) {
  if (CutInEffectStep(slot)) return;
  if (slot >= kSlotCount || ActorTable[slot].Kind == KindFree) return;
  switch (ActorTable[slot].State) {
    case kEcho:
    case kDivingEcho:
      if (!RuleContact(slot) || !RuleGuard(slot) || !RuleBand(slot) || !RuleDrop(slot, kDropLimit)) return;
      if (!EffectFrozen()) RuleLoop(slot);
      break;
    default:
      break;
  }
}

void OldcolletVoiceCues(uint32_t) {}
