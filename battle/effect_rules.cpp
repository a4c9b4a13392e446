// The projectile life rules that the characters' effect routines apply, and the cut-in pieces
// every one of them handles.
#include "battle/effect_rules.h"

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "scenes/scenes.h"

namespace {

// The actor in the slot when the slot exists and is in use.
Actor* InUse(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return nullptr;
  Actor& a = ActorTable[slot];
  return a.Kind != KindFree ? &a : nullptr;
}

bool OutsideBand(int32_t x) {
  const int64_t left = static_cast<int64_t>(CameraX) + 60;
  const int64_t right = static_cast<int64_t>(CameraX) + 260;
  return x <= left || x >= right;
}

}  // namespace

bool RuleContact(uint32_t slot) {
  Actor* a = InUse(slot);
  if (!a) return false;
  const uint32_t victim = a->AttackContact[1];
  // 0 names no actor; a word that names no slot cannot have been touched either.
  if (victim == 0 || victim >= static_cast<uint32_t>(kActorCount)) return true;
  switch (ActorTable[victim].Kind) {
    case KindSide1Fighter:
    case KindSide2Fighter:
    case KindSide1Partner:
    case KindSide2Partner:
      a->Kind = KindFree;
      return false;
    case KindSide1Effect:
    case KindSide2Effect:
      // Projectiles cancel each other.
      ActorTable[victim].Kind = KindFree;
      a->Kind = KindFree;
      return false;
    default:
      return true;
  }
}

bool RuleGuard(uint32_t slot) {
  Actor* a = InUse(slot);
  if (!a) return false;
  if (a->GuardContact[2] == 0) return true;
  a->Kind = KindFree;
  return false;
}

bool RuleBand(uint32_t slot) {
  Actor* a = InUse(slot);
  if (!a) return false;
  if (!OutsideBand(a->X)) return true;
  a->Kind = KindFree;
  return false;
}

bool RuleDrop(uint32_t slot, int32_t limit) {
  Actor* a = InUse(slot);
  if (!a) return false;
  if (a->Y <= limit) return true;
  const int32_t x = a->X, y = a->Y;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  a->State = 1;
  a->Anim = 1;
  a->VulnerableTo = 0;
  a->DrawLayer = 8;
  a->X = x;
  a->Y = y;
  return false;
}

bool EffectFrozen() { return CutInRunning(); }

bool RuleEnd(uint32_t slot) {
  Actor* a = InUse(slot);
  if (!a) return false;
  if (TickActorFrame(slot)) ApplyActorFrameOrSwitch(slot, 0, 0);
  if (a->State != 0) return true;
  a->Kind = KindFree;
  return false;
}

bool RuleLoop(uint32_t slot) {
  if (!InUse(slot)) return false;
  if (TickActorFrame(slot)) ApplyActorFrame(slot);
  return true;
}

bool RuleStandEnd(uint32_t slot) {
  if (!InUse(slot)) return false;
  if (TickActorFrame(slot)) ApplyActorFrameOrSwitch(slot, kStateNameCutIn, 0);
  return true;
}

bool CutInEffectStep(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return false;
  Actor& a = ActorTable[slot];
  if (a.State != kStatePortraitCutIn && a.State != kStateNameCutIn) return false;
  // A free slot keeps the 0x1001 that clearing the table left in it.
  if (a.Kind == KindFree) return true;
  if (FreezeMask == 0) {
    a.State = 0;
    a.Kind = KindFree;
  } else if (TickActorFrame(slot)) {
    ApplyActorFrame(slot);
  }
  return true;
}
