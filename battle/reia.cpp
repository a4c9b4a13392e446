// REIA: the fighter routine, the effects and projectiles, and the voice cues.
//
// Her spawns: a fan of four sparks (cell 6), the lance of light (9), the orb that drops ahead
// (11), the draining light or the mirror (12), the two familiars at her shoulder (23) and the
// rain of nineteen needles from behind the view (16). All of them are drawn plainly.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"
#include "scenes/scenes.h"

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);
constexpr uint32_t kReiaEffectAsset = 26;  // REIAEf

// Her effect states.
constexpr uint32_t kSpark = 0x8001;        // the fan of sparks
constexpr uint32_t kLance = 0x8002;        // the lance of light
constexpr uint32_t kDroppingOrb = 0x8003;  // hops ahead and bursts on the floor
constexpr uint32_t kDrainLight = 0x8004;   // takes power from what it touches
constexpr uint32_t kMirror = 0x8005;       // turns an opposing projectile round
constexpr uint32_t kTurnedBack = 0x8006;   // a projectile the mirror sent back
constexpr uint32_t kNeedle = 0x8007;       // a needle of the rain
constexpr uint32_t kMoonFamiliar = 0x8008; // waits at her shoulder until the shine flings it
constexpr uint32_t kMoonFlung = 0x8009;
constexpr uint32_t kStarFamiliar = 0x800A; // follows her while the moon familiar waits

constexpr int32_t kDropLimit = 10;
constexpr int32_t kHomingDivisor = 15;
constexpr int32_t kDrainOnFighter = 5;
constexpr int32_t kDrainOnEffect = 10;

// Where each needle of the rain starts behind the view.
constexpr int kNeedles = 19;
constexpr int32_t kNeedleOffset[kNeedles] = {15, 30, 20, 10, 35, 45, 25, 40, 50, 5,
                                             15, 30, 20, 10, 35, 45, 25, 40, 50};

int32_t WrapAdd(int64_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a + b)); }

bool IsFighterKind(uint32_t kind) {
  return kind == KindSide1Fighter || kind == KindSide2Fighter || kind == KindSide1Partner || kind == KindSide2Partner;
}
bool IsEffectKind(uint32_t kind) { return kind == KindSide1Effect || kind == KindSide2Effect; }

void AddPower(int side, int64_t amount) {
  const int64_t v = static_cast<int64_t>(Power[side]) + amount;
  Power[side] = v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// One of her pieces: the fighter's effect sheets and kind, dx ahead of her and dy below her,
// facing as she does, plain, hittable by the opposing side's projectiles. 0 when the table is full.
uint32_t Spawn(uint32_t fighter, uint32_t state, int32_t anim, int32_t dx, int32_t dy, uint32_t layer) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  const Actor& f = ActorTable[fighter];
  CreateActor(kReiaEffectAsset, slot, f.Kind + 2, f.SheetBase + 2, f.MotionSetId + 2);
  Actor& a = ActorTable[slot];
  a.X = WrapAdd(f.X, f.Facing == 0 ? dx : -int64_t{dx});
  a.Y = WrapAdd(f.Y, dy);
  a.Facing = f.Facing;
  a.VulnerableTo = f.VulnerableTo & 12;
  a.DrawLayer = layer;
  a.DrawFlags = DrawPlain;
  a.State = state;
  a.Anim = anim;
  return slot;
}

// The rain: nineteen needles high above, off the edge of the view behind her, each higher than
// the one before.
void SpawnRain(uint32_t fighter) {
  const Actor& f = ActorTable[fighter];
  for (int i = 1; i <= kNeedles; ++i) {
    const uint32_t s = Spawn(fighter, kNeedle, 16, 0, 0, 8);
    if (s == 0) return;
    Actor& n = ActorTable[s];
    const int32_t r = kNeedleOffset[i - 1];
    n.Y = -30 * i;
    n.X = f.Facing == 0 ? WrapAdd(CameraX, -80 - r) : WrapAdd(CameraX, 400 + r);
    n.Facing = f.Facing;
  }
}

// The kind of the actor the effect's attack touched last, or 0 when the word names no actor.
uint32_t TouchedKind(const Actor& a, uint32_t& touched) {
  touched = a.AttackContact[1];
  if (touched == 0 || touched >= kSlotCount) return KindFree;
  return ActorTable[touched].Kind;
}

// The draining light: what it touches pays the other side in power. False once it is gone.
bool DrainLight(uint32_t slot) {
  Actor& a = ActorTable[slot];
  uint32_t touched;
  const uint32_t kind = TouchedKind(a, touched);
  if (IsFighterKind(kind)) {
    AddPower(1 - SideOfKind(kind), kDrainOnFighter);
    a.Kind = KindFree;
    return false;
  }
  if (IsEffectKind(kind)) {
    AddPower(1 - SideOfKind(kind), kDrainOnEffect);
    ActorTable[touched].Kind = KindFree;
    a.Kind = KindFree;
    return false;
  }
  if (a.GuardContact[2] != 0) {
    // A block pays by the same rule, on whatever the light touched last.
    if (IsFighterKind(kind) || IsEffectKind(kind)) AddPower(1 - SideOfKind(kind), kDrainOnEffect);
    a.Kind = KindFree;
    return false;
  }
  return true;
}

// The mirror: an opposing projectile it touches comes back as one of hers, the same picture
// turned round. False once it is gone.
bool Mirror(uint32_t slot) {
  Actor& m = ActorTable[slot];
  uint32_t touched;
  const uint32_t kind = TouchedKind(m, touched);
  if (!IsEffectKind(kind) || kind == m.Kind) return true;
  const uint32_t copy = AllocActorSlot();
  if (copy != 0) {
    const Actor& p = ActorTable[touched];
    // The copy is drawn from the sheet and set the touched projectile really uses, so that a
    // partner's projectile comes back with its own picture instead of the main character's.
    CreateActor(kReiaEffectAsset, copy, kind == KindSide1Effect ? KindSide2Effect : KindSide1Effect, p.SheetBase,
                p.MotionSetId);
    Actor& c = ActorTable[copy];
    c.X = p.X;
    c.Y = p.Y;
    c.DrawLayer = p.DrawLayer;
    c.Anim = p.Anim;
    c.Frame = 0;
    c.Facing = m.Facing;
    c.VulnerableTo = 0;
    c.State = kTurnedBack;
  }
  ActorTable[touched].Kind = KindFree;
  m.Kind = KindFree;
  return false;
}

// A familiar drifts a fifteenth of the way back to her on each new frame, and goes when the moon
// familiar of its side is gone.
void Familiar(uint32_t slot) {
  Actor& a = ActorTable[slot];
  if (!TickActorFrame(slot)) return;
  bool moonWaits = false;
  for (const Actor& o : ActorTable)
    if (o.Kind == a.Kind && o.State == kMoonFamiliar) moonWaits = true;
  if (!moonWaits) {
    a.Kind = KindFree;
    return;
  }
  const Actor& f = ActorTable[SideOfKind(a.Kind) + 1];
  a.X = WrapAdd(a.X, (int64_t{f.X} - a.X) / kHomingDivisor);
  a.Y = WrapAdd(a.Y, (int64_t{f.Y} - a.Y) / kHomingDivisor);
  ApplyActorFrame(slot);
}

}  // namespace

void ReiaRoutine(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  switch (f.Cell) {
    case 6:
      for (int32_t anim = 8; anim <= 11; ++anim)
        if (Spawn(slot, kSpark, anim, 20, -10, 5) == 0) return;
      break;
    case 9:
      Spawn(slot, kLance, 12, 20, -5, 5);
      break;
    case 11:
      Spawn(slot, kDroppingOrb, 13, 40, 0, 8);
      break;
    case 12:
      if (f.State == 0x011C) Spawn(slot, kDrainLight, 14, 10, -5, 8);
      else Spawn(slot, kMirror, 15, 10, -5, 8);
      break;
    case 23:
      if (Spawn(slot, kMoonFamiliar, 17, 20, -5, 8) == 0) return;
      Spawn(slot, kStarFamiliar, 19, 20, -5, 8);
      break;
    case 16:
      SpawnRain(slot);
      break;
    default:
      break;
  }
}

void ReiaEffect(uint32_t slot) {
  if (CutInEffectStep(slot)) return;
  if (slot >= kSlotCount || ActorTable[slot].Kind == KindFree) return;
  switch (ActorTable[slot].State) {
    case kSpark:
    case kLance:
    case kTurnedBack:
    case kMoonFlung:
      if (!RuleContact(slot) || !RuleGuard(slot) || !RuleBand(slot)) return;
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    case kDroppingOrb:
    case kNeedle:
      if (!EffectFrozen() && !RuleEnd(slot)) return;
      RuleDrop(slot, kDropLimit);
      break;
    case kMoonFamiliar:
    case kStarFamiliar:
      if (!RuleContact(slot) || !RuleGuard(slot)) return;
      if (!EffectFrozen()) Familiar(slot);
      break;
    case kDrainLight:
      if (!DrainLight(slot)) return;
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    case kMirror:
      if (!Mirror(slot)) return;
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    default:
      break;
  }
}

void ReiaVoiceCues(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  if (f.State == 0x0824 && f.Frame == 2) FighterVoice(slot, 18);
  else if (f.State == 0x8012 && f.Frame == 1) FighterVoice(slot, 19);
  else if (f.State == 0x8016 && f.Frame == 1) FighterVoice(slot, 20);
  else if (f.State == 0x8014 && f.Frame == 1) FighterVoice(slot, 21);
}
