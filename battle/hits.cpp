// Contacts between attack, body and guard boxes: guard, hit, damage, reactions, combos, chains.
#include <cstdint>
#include <cstdlib>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "input/input.h"
#include "platform/random.h"
#include "shell/settings.h"
#include "shell/shell.h"

uint8_t FirstHitDone = 0;
uint8_t ComboAnnounced[2];
uint32_t EdgeContact[2][3];

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);

// States and bits the contact rules look at.
constexpr uint32_t kBitSpecial = 0x0100;
constexpr uint32_t kBitGuard = 0x0200;
constexpr uint32_t kBitSuper = 0x0800;
constexpr uint32_t kBitReaction = 0x4000;
constexpr uint32_t kStateTrailImage = 0x1006;
constexpr uint32_t kStateAirGuard = 0x2008;
constexpr uint32_t kStateAirGuardStun = 0x2009;
constexpr uint32_t kStateBanner = 0x0100;
constexpr uint32_t kStateForcedDown = 0x401A;

constexpr int kCommonLayer = 8;         // sparks and particles
constexpr int kBannerLayer = 10;
// Draw flags of the particles: the screen pass at world coordinates, translucent (hit and flame
// particles) or stretched (electric sparks); banners: screen coordinates, plain.
constexpr uint32_t kParticleFlags = 0x25;
constexpr uint32_t kSparkParticleFlags = 0x23;
constexpr uint32_t kBannerFlags = DrawScreenPass | DrawPlain | DrawScreenCoords;
constexpr int kGuardSound = 5;
constexpr int kChipDistance = 61;       // a blocked special closer than this costs a point
constexpr int kGuardStopFrames = 4;
constexpr int kHitStopFrames = 6;

Actor* SlotActor(uint32_t slot) { return slot < kSlotCount ? &ActorTable[slot] : nullptr; }

bool IsEffectKind(uint32_t kind) {
  return kind == KindSide1Effect || kind == KindSide2Effect || kind == KindSide1PartnerObject ||
         kind == KindSide2PartnerObject;
}
bool IsFighterKind(uint32_t kind) { return kind == KindSide1Fighter || kind == KindSide2Fighter; }
// A fighter or partner fighter: the actors that turn toward whoever hit them.
bool IsBodyKind(uint32_t kind) {
  return IsFighterKind(kind) || kind == KindSide1Partner || kind == KindSide2Partner;
}
bool IsSideSlot(uint32_t slot) { return slot == 1 || slot == 2; }

// Positions and amounts wrap or saturate instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Clamp32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
void AddTo(int32_t& value, int64_t delta) { value = Clamp32(static_cast<int64_t>(value) + delta); }

// The values of the frame an actor shows; all zero when its set, animation or frame is outside
// the tables, so that bad data can neither be read past nor hit anyone.
struct FrameValues {
  int32_t damage = 0;
  int32_t invincible = 0;
  int32_t groundReaction = 0;
  int32_t airReaction = 0;
};

FrameValues CurrentFrame(const Actor& a) {
  FrameValues f;
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || a.Anim < 0 || a.Anim >= kAnimCount ||
      a.Frame < 0 || a.Frame >= kFrameCount)
    return f;
  const Animation& anim = MotionSets[a.MotionSetId].Anims.Anims[a.Anim];
  f.damage = anim.Damage[a.Frame];
  f.invincible = anim.Flags[a.Frame].Invincible;
  f.groundReaction = anim.Flags[a.Frame].GroundReaction;
  f.airReaction = anim.Flags[a.Frame].AirReaction;
  return f;
}

// A box of the actor's current cell made absolute by its position; false when the box is absent
// (an actor whose cell is not one of the 127 has none).
struct Box {
  int64_t left, top, right, bottom;
};

bool ActorBox(const Actor& a, int type, Box& out) {
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || !ValidCell(a.Cell)) return false;
  CellBox b = GetCellBox(type, a.Cell, a.Facing, MotionSets[a.MotionSetId].Hits);
  if (BoxAbsent(b)) return false;
  out = {int64_t{a.X} + b.left, int64_t{a.Y} + b.top, int64_t{a.X} + b.right, int64_t{a.Y} + b.bottom};
  return true;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The attacker's attack box against one box of the victim. Only the attacker's own kind can match
// a bit of the victim's VulnerableTo, so the other seven bits need no test.
void TestContact(uint32_t attacker, uint32_t victim, int victimBox, bool invincibleCounts, uint32_t result[3]) {
  const Actor* a = SlotActor(attacker);
  const Actor* v = SlotActor(victim);
  result[0] = 0;
  if (!a || !v || a->Kind < 1 || a->Kind > 8) return;
  const uint32_t bit = 1u << (a->Kind - 1);
  if ((v->VulnerableTo & bit) == 0) return;
  if (invincibleCounts && CurrentFrame(*v).invincible != 0) return;
  Box attack, body;
  if (!ActorBox(*a, BoxAttack, attack) || !ActorBox(*v, victimBox, body)) return;
  if (!Overlap(attack, body)) return;
  result[0] = bit;
  result[1] = victim;
  result[2] = attacker;
}

// Where a spark of common animation `anim` goes: the centre of the overlap of the two boxes, less
// the anchor of the animation's first cell (mirrored for an attacker facing left).
void SparkPlace(const Box& b1, const Box& b2, int32_t anim, uint32_t attackerFacing, int32_t& x, int32_t& y) {
  const int64_t left = b1.left > b2.left ? b1.left : b2.left;
  const int64_t right = b1.right < b2.right ? b1.right : b2.right;
  const int64_t top = b1.top > b2.top ? b1.top : b2.top;
  const int64_t bottom = b1.bottom < b2.bottom ? b1.bottom : b2.bottom;
  int64_t ax = 0, ay = 0;
  const HitSet& common = MotionSets[MotionCommon].Hits;
  const int32_t cell = (anim >= 0 && anim < kAnimCount) ? MotionSets[MotionCommon].Anims.Anims[anim].Cell[0] : kEndMarker;
  // An animation that starts with the end marker (or a bad cell) gives no anchor, instead of one
  // read from outside the cell table: the spark sits on the centre.
  if (ValidCell(cell)) {
    ax = common.AnchorX[cell];
    ay = common.AnchorY[cell];
  }
  if (attackerFacing == 1) ax = -ax;
  x = Clamp32(left + std::llabs((left - right) >> 1) - ax);
  y = Clamp32(top + std::llabs((top - bottom) >> 1) - ay);
}

void FreezeFighters(int32_t frames) {
  for (uint32_t group = 1; group <= 4; ++group) FreezeKinds(group, frames);
}
// Four count-down calls use up the hit-stop just set.
void CancelHitStop() { FreezeFighters(0); }

// The spark of a block or a hit, facing as the attacker.
void Spark(uint32_t state, int32_t anim, int32_t x, int32_t y, uint32_t drawFlags, uint32_t facing) {
  uint32_t slot = SpawnCommonEffect(state, anim, x, y, kCommonLayer, drawFlags);
  if (slot != 0) ActorTable[slot].Facing = facing;
}

// The hit particles around a hit: small ones for normal attacks, more for specials and supers.
void HitParticles(const Box& body, const Box& attack, const Actor& a) {
  const bool special = (a.State & (kBitSpecial | kBitSuper)) != 0;
  const uint32_t state = special ? 25 : 24;
  const int32_t anim = special ? 15 : 14;
  const int count = special ? 18 : 15;
  const int frames = special ? 7 : 15;
  int32_t x, y;
  SparkPlace(body, attack, anim, a.Facing, x, y);
  for (int i = 0; i < count; ++i) {
    uint32_t slot = SpawnCommonEffect(state, anim, x, y, kCommonLayer, kParticleFlags);
    if (slot == 0) continue;
    Actor& p = ActorTable[slot];
    p.Frame = plat::Random() % frames;
    p.OpacityR = p.OpacityG = p.OpacityB = 1.0f;
    p.VelX = plat::Random() % 8 - 4;
    p.VelY = plat::Random() % 8 - 4;
  }
}

// The victim's picture and anchor, from which flame and spark particles are scattered.
struct Picture {
  int32_t w = 0, h = 0, ax = 0, ay = 0;
};

Picture VictimPicture(const Actor& v) {
  Picture p;
  if (v.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || !ValidCell(v.Cell)) return p;
  const HitSet& set = MotionSets[v.MotionSetId].Hits;
  CellBox b = GetCellBox(BoxPicture, v.Cell, v.Facing, set);
  p.w = b.right - b.left;
  p.h = b.bottom - b.top;
  p.ax = v.Facing == 1 ? -set.AnchorX[v.Cell] : set.AnchorX[v.Cell];
  p.ay = set.AnchorY[v.Cell];
  return p;
}

// (r mod size) − size/2 for a fresh r. The value is drawn even when the picture has no size, so
// that the generator's sequence stays the same; such a picture scatters nothing (the centre)
// instead of dividing by zero.
int32_t ScatterOffset(int32_t size) {
  const int r = plat::Random();
  return size > 0 ? r % size - size / 2 : 0;
}

// The reaction a hit of type t starts in the victim; 7 and unknown types change nothing.
void ApplyReaction(uint32_t victim, int32_t t) {
  Actor& v = ActorTable[victim];
  uint32_t state = 0;
  int32_t anim = 0;
  int sound = 0, voice = 0;
  switch (t) {
    case 1: state = 0x400A; anim = 9; sound = 1; voice = 1; break;
    case 2: state = 0x4019; anim = 15; sound = 2; voice = 2; break;
    case 3: state = 0x400C; anim = 11; sound = 1; voice = 1; break;
    case 4: state = 0x400D; anim = 12; sound = 2; voice = 2; break;
    case 5: state = 0x400E; anim = 13; sound = 2; voice = 2; break;
    case 6: state = 0x400F; anim = 14; sound = 2; voice = 2; break;
    case 8: state = 0x4010; anim = 37; sound = 2; voice = 2; break;
    case 9: state = 0x4011; anim = 38; sound = 2; voice = 2; break;
    case 10: state = 0x4012; anim = 39; sound = 7; break;
    case 11: state = 0x4013; anim = 40; sound = 7; break;
    case 12: state = 0x4015; anim = 42; sound = 6; break;
    case 13: state = 0x4016; anim = 43; sound = 6; break;
    case static_cast<int32_t>(kStateForcedDown): state = kStateForcedDown; anim = 52; sound = 2; voice = 2; break;
    default: return;
  }
  v.State = state;
  v.Anim = anim;
  v.Frame = 0;
  PlayEffectSound(sound);
  if (voice != 0) FighterVoice(victim, voice);
  if (t == 1) SpawnDust(victim, 3, 20);
}

// A normal attack may be cut into another one when it shows the given cell and the input matches.
enum ChainInput { ChainNeutralA, ChainDownA, ChainDownB, ChainSideA, ChainSideB };
struct ChainRule {
  uint32_t asset;
  uint32_t from;
  int32_t cell1, cell2;
  ChainInput input;
  uint32_t to;
  int32_t anim;
};
constexpr ChainRule kChains[] = {
    {AssetCollet, 0x8015, 9, 4, ChainNeutralA, 0x8012, 17},
    {AssetCollet, 0x8015, 9, 4, ChainDownA, 0x8014, 19},
    {AssetCollet, 0x8016, 15, 2, ChainDownA, 0x8014, 19},
    {AssetCollet, 0x8017, 17, 16, ChainDownA, 0x8014, 19},
    {AssetMetchen, 0x8013, 12, 12, ChainDownA, 0x8014, 19},
    {AssetMetchen, 0x8013, 12, 12, ChainDownB, 0x8015, 20},
    {AssetMetchen, 0x8015, 15, 15, ChainSideA, 0x8016, 21},
    {AssetMetchen, 0x8014, 7, 7, ChainSideA, 0x8016, 21},
    {AssetDhast, 0x8014, 6, 6, ChainDownA, 0x8016, 21},
    {AssetDhast, 0x8016, 4, 4, ChainDownA, 0x011C, 27},
    {AssetDhast, 0x8017, 4, 23, ChainSideA, 0x8012, 17},
    {AssetOldcollet, 0x8015, 34, 34, ChainSideB, 0x8017, 22},
};

bool ChainInputMatches(ChainInput want, const PlayerInput& in) {
  const bool down = in.Direction >= 1 && in.Direction <= 3;
  const bool side = in.Direction == 4 || in.Direction == 6;
  const bool a = in.ButtonA == ButtonDown;
  const bool b = in.ButtonB == ButtonDown;
  switch (want) {
    case ChainNeutralA: return in.Direction == 5 && a;
    case ChainDownA: return down && a;
    case ChainDownB: return down && b;
    case ChainSideA: return side && a;
    case ChainSideB: return side && b;
  }
  return false;
}

// The attack touched the victim's guard box.
void Block(uint32_t attacker, uint32_t victim) {
  Actor& a = ActorTable[attacker];
  Actor& v = ActorTable[victim];
  const int64_t distance = std::llabs(int64_t{a.X} - v.X);
  if (a.GuardLanded != 1 && ((a.State & (kBitSpecial | kBitSuper)) != 0 || IsEffectKind(a.Kind)) &&
      a.State != 0x8001 && a.State != 0x8002 && distance < kChipDistance) {
    // Chip damage never takes the last point.
    if (IsSideSlot(victim) && Health[victim - 1] >= 2) Health[victim - 1] -= 1;
  }
  if (IsSideSlot(victim) && v.GuardFlag == 0) {
    AddTo(Power[victim - 1], 2);
    AddTo(ContactCount[victim - 1], 1);
  }
  if (a.GuardLanded != 1) {
    v.Frame = 0;
    v.GuardFlag = 1;
    v.AirAttackDone = 0;
    ApplyActorFrameOrSwitch(victim, kStateStanding, 0);
    PlayEffectSound(kGuardSound);
    FreezeFighters(kGuardStopFrames);
    GuardedFollowUp(attacker, victim);
    Box guard, attack;
    if (ActorBox(v, BoxGuard, guard) && ActorBox(a, BoxAttack, attack)) {
      int32_t x, y;
      SparkPlace(guard, attack, 1, a.Facing, x, y);
      Spark(1, 1, x, y, 0, a.Facing);
    }
    // A projectile reacts to the block in the same frame.
    if (IsEffectKind(a.Kind)) RunActorBehaviour(attacker);
    if (v.State == kStateAirGuard) {
      v.State = kStateAirGuardStun;
      v.Anim = 49;
      v.Frame = 0;
    }
    a.GuardLanded = 1;
    a.HitLanded = 1;
  }
}

// The attack landed: damage, power, hit-stop, combo, sparks and the victim's reaction. False when
// the victim is a projectile (it takes no reaction, and the contact ends there).
bool Hit(uint32_t attacker, uint32_t victim) {
  Actor& a = ActorTable[attacker];
  Actor& v = ActorTable[victim];
  v.GuardFlag = 0;
  v.AirAttackDone = 0;
  a.HitLanded = 1;
  if (IsBodyKind(v.Kind)) {
    if (v.X > a.X) v.Facing = 1;
    else if (v.X < a.X) v.Facing = 0;
  }
  FirstHit(attacker, victim);
  if (IsSideSlot(victim)) Momentum[victim - 1] = 0;
  if (v.PowerMode == 1) v.PowerMode = 0;

  const int32_t d = CurrentFrame(a).damage;
  if (IsSideSlot(victim)) {
    const int s = static_cast<int>(victim) - 1, o = 1 - s;
    if (a.PowerMode == 1) {
      AddTo(Health[s], -2);
    } else {
      AddTo(Health[s], -int64_t{d});
      AddTo(Power[o], d);
      AddTo(Power[s], 2);
      AddTo(ContactCount[0], 1);
      AddTo(ContactCount[1], 1);
    }
  }
  if (a.State != kStateInert && a.PowerMode != 1) FreezeFighters(kHitStopFrames);
  ComboUpdate(victim);

  Box body, attack;
  if (ActorBox(v, BoxBody, body) && ActorBox(a, BoxAttack, attack)) {
    int32_t x, y;
    SparkPlace(body, attack, 2, a.Facing, x, y);
    Spark(2, 2, x, y, DrawAdditive, a.Facing);
    if (GameSettings.DisplayMode != 2) HitParticles(body, attack, a);
  }
  // Projectiles take no reaction.
  if (IsEffectKind(v.Kind)) return false;
  if (IsEffectKind(a.Kind) && a.State != kStateInert) RunActorBehaviour(attacker);

  int32_t t;
  if (v.Y >= 0) {
    t = CurrentFrame(a).groundReaction;
    v.Y = 0;
  } else {
    t = CurrentFrame(a).airReaction;
  }
  // The combo and momentum rules count for the side the attacker's kind belongs to, so that a
  // projectile or ghost counts for its own side instead of reading the victim's values.
  const int attackerSide = SideOfKind(a.Kind);
  const int32_t c = ComboCount[attackerSide];
  if (a.State == kStateInert || a.PowerMode == 1) {
    if (v.Y >= 0) {
      if ((a.State & (kBitSpecial | kBitSuper)) == 0 && v.State != kStateForcedDown && c < 16) {
        t = 1;
        v.Y = 0;
      } else {
        t = static_cast<int32_t>(kStateForcedDown);
      }
    } else {
      t = static_cast<int32_t>(kStateForcedDown);
    }
  }
  if (t == 10 || t == 11) {
    if (v.State == 0x4013) t = 1;
    else FlameParticles(victim, 20);
  } else if (t == 12 || t == 13) {
    for (int i = 0; i < 29; ++i) SparkParticle(victim);
  }
  ApplyReaction(victim, t);

  if (Momentum[attackerSide] != 0 && a.Y == 0 && c >= 6) {
    if (t == 1) {
      v.State = 0x400C;
      v.Anim = 11;
      v.Frame = 0;
      SpawnDust(victim, 3, 20);
    } else if (t == 8) {
      v.State = 0x4011;
      v.Anim = 38;
      v.Frame = 0;
    }
    if (IsSideSlot(victim)) {
      const int s = static_cast<int>(victim) - 1, o = 1 - s;
      AddTo(Health[s], -int64_t{d / 2});
      AddTo(Power[o], d);
      AddTo(Power[s], 4);
      AddTo(ContactCount[s], 1);
    }
  }
  ApplyActorFrameOrSwitch(victim, kStateStanding, 0);

  // In power mode a landed normal attack is cut short so that the next one starts at once.
  if (a.PowerMode == 1 && a.Y >= 0 && IsFighterKind(a.Kind)) {
    switch (a.State) {
      case 0x8012: case 0x8013: case 0x8016: case 0x8017:
        a.State = kStateStanding;
        a.Anim = 0;
        a.Frame = 0;
        break;
      case 0x8014: case 0x8015:
        a.State = 0x1002;
        a.Anim = 1;
        a.Frame = 0;
        break;
      default: break;
    }
  }
  HitFollowUp(attacker, victim);
  return true;
}

}  // namespace

void TestAttackContact(uint32_t attacker, uint32_t victim, uint32_t result[3]) {
  TestContact(attacker, victim, BoxBody, true, result);
}

void TestGuardContact(uint32_t attacker, uint32_t victim, uint32_t result[3]) {
  TestContact(attacker, victim, BoxGuard, false, result);
}

void Collide(uint32_t attacker, uint32_t victim) {
  if (SceneId != SceneFight) return;
  Actor* ap = SlotActor(attacker);
  Actor* vp = SlotActor(victim);
  if (!ap || !vp) return;
  Actor& a = *ap;
  Actor& v = *vp;
  if (a.State == kStateTrailImage) return;

  TestAttackContact(attacker, victim, a.AttackContact);
  TestGuardContact(attacker, victim, a.GuardContact);
  if ((a.GuardContact[0] & v.VulnerableTo) != 0) {
    Block(attacker, victim);
    return;
  }
  if (v.State == kStateAirGuardStun) return;
  // A fighter that has just entered power mode is untouchable by bodies for ten frames.
  if (v.PowerMode == 1 && v.Age < 10 && !IsEffectKind(a.Kind)) return;
  if (CurrentFrame(v).invincible == 0 && a.HitLanded == 0 && (a.AttackContact[0] & v.VulnerableTo) != 0) {
    if (!Hit(attacker, victim)) return;
  }
  ChainCancel(attacker);
}

void ComboUpdate(uint32_t victim) {
  // Only the fighters of the two sides keep combos; a projectile hit by a projectile has none.
  if (!IsSideSlot(victim)) return;
  const Actor& v = ActorTable[victim];
  const int s = static_cast<int>(victim) - 1, o = 1 - s;
  ComboCount[s] = 1;
  ComboAnnounced[s] = 0;
  if ((v.State & kBitReaction) != 0 && v.State != 0x4017 && v.State != 0x4018) {
    AddTo(ComboCount[o], 1);
  } else {
    ComboCount[o] = 1;
    ComboAnnounced[o] = 0;
  }
}

void FirstHit(uint32_t attacker, uint32_t) {
  const Actor* a = SlotActor(attacker);
  if (!a || FirstHitDone != 0) return;
  FirstHitDone = 1;
  Announce(attacker, 105);
  AddTo(Power[SideOfKind(a->Kind)], 25);
}

void Announce(uint32_t sideSlot, int32_t bannerCell) {
  if (!IsSideSlot(sideSlot)) return;
  int32_t shown = 0;
  for (const Actor& b : ActorTable)
    if (b.Kind == KindCommonEffect && (b.State & kStateBanner) != 0 && b.Owner == sideSlot) ++shown;
  const int32_t x = sideSlot == 1 ? -60 : 380;
  const uint32_t slot = SpawnCommonEffect(kStateBanner, 0, x, 90 + 20 * shown, kBannerLayer, kBannerFlags);
  if (slot == 0) return;
  Actor& banner = ActorTable[slot];
  banner.Cell = bannerCell;
  banner.Owner = sideSlot;
}

void ComboAnnouncements() {
  for (int s = 0; s < 2; ++s) {
    const Actor& opponent = ActorTable[s == 0 ? 2 : 1];
    if (ComboCount[s] < 2 || (opponent.State & kBitReaction) != 0 || ComboAnnounced[s] != 0) continue;
    ComboAnnounced[s] = 1;
    const int32_t cell = ComboCount[s] <= 8 ? 107 : ComboCount[s] <= 14 ? 108 : 109;
    Announce(static_cast<uint32_t>(s + 1), cell);
  }
}

void GuardedFollowUp(uint32_t attacker, uint32_t) {
  Actor* ap = SlotActor(attacker);
  if (!ap) return;
  Actor& a = *ap;
  switch (a.Asset) {
    case AssetFaulona:
      if ((a.State == 0x011C || a.State == 0x011E) && (a.Cell == 23 || a.Cell == 24)) {
        a.State = 0x011D;
        a.Anim = 28;
        a.Frame = 0;
      }
      break;
    case AssetDhast:
      if (a.State == 0x0824 && a.Cell < 43) CancelHitStop();
      break;
    case AssetCollet + VariantEffects:
      if (a.State == 0x8003 || a.State == 0x8004) {
        a.State = 0x8003;
        a.Anim = 8;
        CancelHitStop();
      }
      break;
    case AssetNothfeir + VariantEffects:
      if (a.State == 0x8001 || a.State == 0x8002 || a.State == 0x8004) CancelHitStop();
      break;
    default: break;
  }
}

void HitFollowUp(uint32_t attacker, uint32_t victim) {
  Actor* ap = SlotActor(attacker);
  Actor* vp = SlotActor(victim);
  if (!ap || !vp) return;
  Actor& a = *ap;
  Actor& v = *vp;
  const int32_t dir = a.Facing == 0 ? 1 : -1;
  switch (a.Asset) {
    case AssetNothfeir:
      if (a.State == 0x0824 && a.Cell == 43) {
        PlayEffectSound(1);
        FreezeFighters(20);
        a.State = 0x0123;
        a.Anim = 34;
        a.Frame = 0;
        v.X = WrapAdd(a.X, 20 * dir);
      }
      break;
    case AssetJoe:
      if (a.State == 0x0824 && a.Cell == 12) {
        PlayEffectSound(1);
        FreezeFighters(20);
        a.State = 0x0122;
        a.Anim = 33;
        a.Frame = 0;
        v.X = WrapAdd(a.X, 20 * dir);
      }
      break;
    case AssetGyril:
      if (a.State == 0x0824 && a.Cell == 46) {
        PlayEffectSound(2);
        CancelHitStop();
        v.X = WrapAdd(a.X, -15 * dir);
        v.Y = WrapAdd(a.Y, 5);
      } else if (a.State == 0x0824 && a.Cell == 47) {
        PlayEffectSound(2);
        FreezeFighters(3);
        v.X = WrapAdd(a.X, 15 * dir);
        v.Y = WrapAdd(a.Y, 5);
      } else if (a.State == 0x0825) {
        PlayEffectSound(2);
        CancelHitStop();
      }
      break;
    case AssetFaulona:
      if (a.State == 0x0824 && (a.Cell == 43 || a.Cell == 44)) {
        PlayEffectSound(2);
        FreezeFighters(3);
        v.X = a.X;
        v.Y = WrapAdd(a.Y, -20);
      } else if ((a.State == 0x011C || a.State == 0x011E) && (a.Cell == 23 || a.Cell == 24)) {
        a.State = 0x011D;
        a.Anim = 28;
        a.Frame = 0;
      }
      break;
    case AssetDhast:
      if (a.State == 0x0824 && a.Cell <= 42) {
        PlayEffectSound(2);
        CancelHitStop();
      }
      break;
    case AssetCollet + VariantEffects:
      if (a.State == 0x8003 || a.State == 0x8004) {
        a.State = 0x8003;
        a.Anim = 8;
      }
      break;
    case AssetNothfeir + VariantEffects:
      if (a.State == 0x8001 || a.State == 0x8002) CancelHitStop();
      break;
    default: break;
  }
}

void ChainCancel(uint32_t attacker) {
  Actor* ap = SlotActor(attacker);
  if (!ap || !IsFighterKind(ap->Kind)) return;
  Actor& a = *ap;
  const uint32_t busy = kBitGuard | kBitReaction;
  if ((ActorTable[1].State & busy) == 0 && (ActorTable[2].State & busy) == 0) return;
  const PlayerInput& in = SideInput[a.Kind == KindSide1Fighter ? 0 : 1];
  for (const ChainRule& rule : kChains) {
    if (a.Asset != rule.asset || a.State != rule.from || (a.Cell != rule.cell1 && a.Cell != rule.cell2)) continue;
    if (!ChainInputMatches(rule.input, in)) continue;
    a.State = rule.to;
    a.Anim = rule.anim;
    a.Frame = 0;
    return;
  }
}

void FlameParticles(uint32_t victim, int count) {
  const Actor* vp = SlotActor(victim);
  if (!vp || GameSettings.DisplayMode == 2 || vp->State == 0x4012 || vp->State == 0x4013) return;
  const Actor& v = *vp;
  const Picture pic = VictimPicture(v);
  for (int i = 0; i < count; ++i) {
    const uint32_t slot = SpawnCommonEffect(9, 6, v.X, v.Y, kCommonLayer, kParticleFlags);
    if (slot == 0) continue;
    Actor& f = ActorTable[slot];
    f.Anim = 6 + plat::Random() % 5;
    f.Owner = victim;
    f.OpacityR = f.OpacityG = f.OpacityB = 0.9f;
    f.VelX = pic.ax + ScatterOffset(pic.w);
    f.VelY = pic.ay + ScatterOffset(pic.h);
    f.X = WrapAdd(v.X, f.VelX);
    f.Y = WrapAdd(v.Y, f.VelY);
  }
}

void SparkParticle(uint32_t victim) {
  Actor* vp = SlotActor(victim);
  if (!vp || GameSettings.DisplayMode == 2) return;
  Actor& v = *vp;
  const Picture pic = VictimPicture(v);
  const uint32_t slot = SpawnCommonEffect(11, 12, v.X, v.Y, kCommonLayer, kSparkParticleFlags);
  if (slot != 0) {
    Actor& s = ActorTable[slot];
    s.Frame = plat::Random() % 5;
    s.Owner = victim;
    s.VelX = pic.ax + ScatterOffset(pic.w);
    s.VelY = pic.ay + ScatterOffset(pic.h);
    s.X = WrapAdd(v.X, s.VelX);
    s.Y = WrapAdd(WrapAdd(v.Y, s.VelY), -5);
    const CellBox size = GetCellBox(BoxPicture, 42, 0, MotionSets[MotionCommon].Hits);
    const int32_t times = (plat::Random() % 400) / 100;
    s.StretchW = times * (size.right - size.left);
    s.StretchH = times * (size.bottom - size.top);
  }
  v.FrameTimer = 0;
}
