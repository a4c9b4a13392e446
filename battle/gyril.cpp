// GYRIL: the fighter routine, the effects and projectiles, and the voice cues.
//
// His claws throw splashes: cell 35 the high splash (0x8001), cell 38 the low one (0x8002), both
// 10 pixels ahead of him; his tornado (cell 6) raises dust.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

namespace {

constexpr uint32_t kSplash = 0x8001;
constexpr uint32_t kLowSplash = 0x8002;

int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// One of his effects in a free slot, dx ahead of him and dy below him, drawn additively on
// layer 5 and cancellable by the other side's effects. 0 when the table is full.
uint32_t SpawnEffect(uint32_t slot, uint32_t state, int32_t anim, int32_t dx, int32_t dy) {
  const uint32_t e = AllocActorSlot();
  if (e == 0) return 0;
  const Actor& f = ActorTable[slot];
  CreateActor(f.Asset + 2, e, f.Kind + 2, f.SheetBase + 2, f.MotionSetId + 2);
  Actor& a = ActorTable[e];
  a.X = Wrap(static_cast<int64_t>(f.X) + (f.Facing == 0 ? dx : -dx));
  a.Y = Wrap(static_cast<int64_t>(f.Y) + dy);
  a.Facing = f.Facing;
  a.VulnerableTo = f.VulnerableTo & 12;
  a.DrawLayer = 5;
  a.DrawFlags = DrawAdditive;
  a.State = state;
  a.Anim = anim;
  return e;
}

}  // namespace

void GyrilRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  switch (ActorTable[slot].Cell) {
    case 6:
      SpawnDust(slot, 1, 20);
      break;
    case 35:
      SpawnEffect(slot, kSplash, 6, 10, 0);
      break;
    case 38:
      SpawnEffect(slot, kLowSplash, 7, 10, 0);
      break;
    default:
      break;
  }
}

void GyrilEffect(uint32_t slot) {
  if (CutInEffectStep(slot) || slot >= static_cast<uint32_t>(kActorCount)) return;
  switch (ActorTable[slot].State) {
    case kSplash:
    case kLowSplash:
      if (!RuleContact(slot) || !RuleGuard(slot) || !RuleBand(slot)) return;
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    default:
      break;
  }
}

void GyrilVoiceCues(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  const Actor& f = ActorTable[slot];
  // The shout of his first super.
  if (f.State == 0x0824 && f.Frame == 4) FighterVoice(slot, 18);
}
