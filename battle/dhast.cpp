// DHAST: the fighter routine, the effects and projectiles, and the voice cues.
//
// His spawns: the dark wave along the floor (cell 39) and the dark orb (42), which passes through
// everything; the dark dash raises dust (43, 46).
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);
constexpr uint32_t kDhastEffectAsset = 38;  // DHASTEf

// His effect states.
constexpr uint32_t kDarkWave = 0x8001;
constexpr uint32_t kDarkOrb = 0x8002;

int32_t WrapAdd(int64_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a + b)); }

// One of his pieces: the fighter's effect sheets and kind, dx ahead of him, additive, hittable by
// the opposing side's projectiles.
uint32_t Spawn(uint32_t fighter, uint32_t state, int32_t anim, int32_t dx, int32_t y) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  const Actor& f = ActorTable[fighter];
  CreateActor(kDhastEffectAsset, slot, f.Kind + 2, f.SheetBase + 2, f.MotionSetId + 2);
  Actor& a = ActorTable[slot];
  a.X = WrapAdd(f.X, f.Facing == 0 ? dx : -int64_t{dx});
  a.Y = y;
  a.Facing = f.Facing;
  a.VulnerableTo = f.VulnerableTo & 12;
  a.DrawLayer = 5;
  a.DrawFlags = DrawAdditive;
  a.State = state;
  a.Anim = anim;
  return slot;
}

}  // namespace

void DhastRoutine(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  switch (f.Cell) {
    case 39:
      // The wave runs along the floor whatever his height.
      Spawn(slot, kDarkWave, 6, 10, 0);
      break;
    case 42:
      Spawn(slot, kDarkOrb, 8, 20, WrapAdd(f.Y, -5));
      break;
    case 43:
    case 46:
      SpawnDust(slot, 1, 20);
      break;
    default:
      break;
  }
}

void DhastEffect(uint32_t slot) {
  if (CutInEffectStep(slot)) return;
  if (slot >= kSlotCount || ActorTable[slot].Kind == KindFree) return;
  switch (ActorTable[slot].State) {
    case kDarkWave:
      if (!RuleContact(slot) || !RuleGuard(slot) || !RuleBand(slot)) return;
      if (!EffectFrozen()) RuleLoop(slot);
      break;
    case kDarkOrb:
      // Passes through fighters, guards and projectiles alike, until it leaves the band.
      if (!RuleBand(slot)) return;
      if (!EffectFrozen()) RuleLoop(slot);
      break;
    default:
      break;
  }
}

void DhastVoiceCues(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  if (f.State == 0x0824 && f.Frame == 5) FighterVoice(slot, 18);
  else if (f.State == 0x8016 && f.Frame == 8) FighterVoice(slot, 19);
  else if (f.State == 0x8014 && f.Frame == 1) FighterVoice(slot, 20);
  else if (f.State == 0x8012 && f.Frame == 4) FighterVoice(slot, 21);
}
