// ICE: the fighter routine, the effects and projectiles, and the voice cues.
//
// Her spawns: the ice sheet along the floor (cell 7), heaven's gate rising ahead of her (12),
// the freeze blades thrown down from the air (10), the freezing sprites (35) and the icicles of
// her first super (36). All of them are drawn plainly, and every one ends by taking the name
// cut-in's place.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);
constexpr uint32_t kIceEffectAsset = 34;  // ICEEf

// Her effect states.
constexpr uint32_t kIceSheet = 0x8001;
constexpr uint32_t kHeavensGate = 0x8002;
constexpr uint32_t kFreezeBlade = 0x8003;     // thrown steeply (special 1, second super)
constexpr uint32_t kFreezeBladeLow = 0x8004;  // thrown at a shallower angle
constexpr uint32_t kSprite = 0x8005;          // the large slow freezing sprite (special 5)
constexpr uint32_t kSpriteQuick = 0x8006;
constexpr uint32_t kIcicles = 0x8007;

constexpr int32_t kDropLimit = 10;

int32_t WrapAdd(int64_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a + b)); }

// One of her pieces: the fighter's effect sheets and kind, dx ahead of her and dy below her,
// facing as she does, plain; hittable by the opposing side's projectiles unless said otherwise.
uint32_t Spawn(uint32_t fighter, uint32_t state, int32_t anim, int32_t dx, int32_t dy, bool hittable = true) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  const Actor& f = ActorTable[fighter];
  CreateActor(kIceEffectAsset, slot, f.Kind + 2, f.SheetBase + 2, f.MotionSetId + 2);
  Actor& a = ActorTable[slot];
  a.X = WrapAdd(f.X, f.Facing == 0 ? dx : -int64_t{dx});
  a.Y = WrapAdd(f.Y, dy);
  a.Facing = f.Facing;
  a.VulnerableTo = hittable ? f.VulnerableTo & 12 : 0;
  a.DrawLayer = 5;
  a.DrawFlags = DrawPlain;
  a.State = state;
  a.Anim = anim;
  return slot;
}

}  // namespace

void IceRoutine(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  switch (f.Cell) {
    case 7:
      Spawn(slot, kIceSheet, 6, 10, 0);
      break;
    case 12:
      Spawn(slot, kHeavensGate, 7, 15, -5, false);
      break;
    case 10:
      if (f.State == 0x011C || f.State == 0x0825) Spawn(slot, kFreezeBlade, 8, 10, 0);
      else Spawn(slot, kFreezeBladeLow, 9, 10, 0);
      break;
    case 35:
      if (f.State == 0x0120) Spawn(slot, kSprite, 10, 10, -10);
      else Spawn(slot, kSpriteQuick, 11, 10, -10);
      break;
    case 36:
      Spawn(slot, kIcicles, 12, 10, 0);
      break;
    default:
      break;
  }
}

void IceEffect(uint32_t slot) {
  if (CutInEffectStep(slot)) return;
  if (slot >= kSlotCount || ActorTable[slot].Kind == KindFree) return;
  switch (ActorTable[slot].State) {
    case kFreezeBlade:
    case kFreezeBladeLow:
    case kSprite:
    case kSpriteQuick:
      if (!RuleContact(slot) || !RuleGuard(slot) || !RuleBand(slot) || !RuleDrop(slot, kDropLimit)) return;
      if (!EffectFrozen()) RuleStandEnd(slot);
      break;
    case kIceSheet:
    case kHeavensGate:
    case kIcicles:
      if (!EffectFrozen()) RuleStandEnd(slot);
      break;
    default:
      break;
  }
}

void IceVoiceCues(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  if (f.State == 0x8017 && f.Frame == 4) FighterVoice(slot, 18);
  else if (f.State == 0x8016 && f.Frame == 3) FighterVoice(slot, 19);
  else if (f.State == 0x0824 && f.Frame == 2) FighterVoice(slot, 12);
  else if (f.State == 0x0825 && f.Frame == 2) FighterVoice(slot, 13);
}
