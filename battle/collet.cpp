// COLLET: the fighter routine, the effects and projectiles, and the voice cues.
//
// Her sword rings out as resonance blades: cell 38 throws the blade (0x8001), cell 47 the twin
// blade (0x8002), cell 49 pours out the storm of her first super (a burst 0x8003 on the cell's
// first tick, shards 0x8004 on every later one); cells 52 and 53 raise dust as she slides.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

namespace {

constexpr uint32_t kBlade = 0x8001;
constexpr uint32_t kTwinBlade = 0x8002;
constexpr uint32_t kStormBurst = 0x8003;
constexpr uint32_t kStormShard = 0x8004;
constexpr int kThrowVoice = 4;

int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// One of her effects in a free slot, dx ahead of her (toward her facing side), at `y`, drawn
// additively on layer 5 and cancellable by the other side's effects. 0 when the table is full.
uint32_t SpawnEffect(uint32_t slot, uint32_t state, int32_t anim, int32_t dx, int32_t y) {
  const uint32_t e = AllocActorSlot();
  if (e == 0) return 0;
  const Actor& f = ActorTable[slot];
  CreateActor(f.Asset + 2, e, f.Kind + 2, f.SheetBase + 2, f.MotionSetId + 2);
  Actor& a = ActorTable[e];
  a.X = Wrap(static_cast<int64_t>(f.X) + (f.Facing == 0 ? dx : -dx));
  a.Y = y;
  a.Facing = f.Facing;
  a.VulnerableTo = f.VulnerableTo & 12;
  a.DrawLayer = 5;
  a.DrawFlags = DrawAdditive;
  a.State = state;
  a.Anim = anim;
  return e;
}

}  // namespace

void ColletRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  const Actor& f = ActorTable[slot];
  switch (f.Cell) {
    case 38:
      if (SpawnEffect(slot, kBlade, 6, 0, 0) == 0) return;
      FighterVoice(slot, kThrowVoice);
      break;
    case 47:
      if (SpawnEffect(slot, kTwinBlade, 7, 0, 0) == 0) return;
      FighterVoice(slot, kThrowVoice);
      break;
    case 49:
      // The storm opens with a burst on the cell's first tick, then pours out shards.
      if (f.FrameTimer == 0) {
        SpawnEffect(slot, kStormBurst, 8, 5, Wrap(static_cast<int64_t>(f.Y) + 2));
      } else {
        SpawnEffect(slot, kStormShard, 9, 5, Wrap(static_cast<int64_t>(f.Y) + 2));
      }
      break;
    case 52:
    case 53:
      SpawnDust(slot, 1, 10);
      break;
    default:
      break;
  }
}

void ColletEffect(uint32_t slot) {
  if (CutInEffectStep(slot) || slot >= static_cast<uint32_t>(kActorCount)) return;
  switch (ActorTable[slot].State) {
    case kBlade:
    case kTwinBlade:
    case kStormBurst:
    case kStormShard:
      if (!RuleContact(slot) || !RuleGuard(slot) || !RuleBand(slot)) return;
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    default:
      break;
  }
}

void ColletVoiceCues(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  const Actor& f = ActorTable[slot];
  if (f.FrameTimer != 0) return;
  if (f.Cell == 15) {
    FighterVoice(slot, 18);
  } else if (f.Cell == 17) {
    FighterVoice(slot, 19);
  }
}
