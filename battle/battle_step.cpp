// The per-frame battle step and the fighter rules around the fighters' control.
#include "battle/battle.h"

#include <cstdint>

#include "actors/actor_table.h"
#include "actors/motion_data.h"
#include "engine/sound/voices.h"
#include "input/commands.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

int32_t ComboCount[2] = {1, 1};
int32_t ComboTimer[2] = {20, 20};
int32_t ComboShown[2] = {1, 1};
int32_t ComboDisplayAge[2];
int32_t Health[2] = {kFullHealth, kFullHealth};
int32_t Power[2];
int32_t ContactCount[2];
int32_t Momentum[2];
int32_t LastY[2];
int8_t ShakeSign = 1;

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);
constexpr uint32_t kBitReaction = 0x4000;
constexpr uint32_t kStateCutInPortrait = 0x1000;
constexpr uint32_t kStateKnockedOut = 0x400D;
constexpr int32_t kKnockOutAnim = 12;
constexpr int32_t kStageRight = 320;

int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

bool IsSideSlot(uint32_t slot) { return slot == 1 || slot == 2; }

// Push, Dx and Dy of the frame the actor shows; 0 when its set, animation or frame is outside the
// tables.
struct Step {
  int32_t push = 0, dx = 0, dy = 0;
};

Step CurrentStep(const Actor& a) {
  Step s;
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || a.Anim < 0 || a.Anim >= kAnimCount ||
      a.Frame < 0 || a.Frame >= kFrameCount)
    return s;
  const Animation& anim = MotionSets[a.MotionSetId].Anims.Anims[a.Anim];
  s.push = anim.Push[a.Frame];
  s.dx = anim.Dx[a.Frame];
  s.dy = anim.Dy[a.Frame];
  return s;
}

// The fighter's push box made absolute; false when its cell names no cell of its set (such a
// fighter has no box to read and is not separated).
bool PushBox(const Actor& a, int64_t box[4]) {
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || !ValidCell(a.Cell)) return false;
  CellBox b = GetCellBox(BoxPush, a.Cell, a.Facing, MotionSets[a.MotionSetId].Hits);
  box[0] = int64_t{a.X} + b.left;
  box[1] = int64_t{a.Y} + b.top;
  box[2] = int64_t{a.X} + b.right;
  box[3] = int64_t{a.Y} + b.bottom;
  return true;
}

// |v >> 1|: half a movement, by arithmetic shift, as a distance.
int32_t HalfSize(int32_t v) { return (v >> 1) < 0 ? -(v >> 1) : (v >> 1); }

void KnockOut(int side) {
  Actor& f = ActorTable[side + 1];
  f.Frame = 0;
  f.State = kStateKnockedOut;
  f.Anim = kKnockOutAnim;
  for (uint32_t group = 1; group <= 4; ++group) FreezeKinds(group, 20);
}

// One fighter's frame: its routine, its input and the rules around its control.
void StepFighter(uint32_t slot, int side) {
  const PlayerInput& in = SideInput[side];
  RunActorBehaviour(slot);
  RecordDirection(slot, in.Direction);
  FighterControl(slot, in.Direction, in.ButtonA, in.ButtonB, in.ButtonC);
  CheckLanding(slot);
  ApplyMomentum(slot);
  EdgePushBack();
}

}  // namespace

bool FighterVoice(uint32_t slot, int kind) {
  if (slot >= kSlotCount) return false;
  const Actor& a = ActorTable[slot];
  return PlayVoice(static_cast<int>(slot), static_cast<int>(a.Asset), kind, SideOfKind(a.Kind));
}

void BattleStep() {
  if (SceneId == SceneMatchResult) return;
  if (SceneId != SceneCharacterSelect) {
    FreezeKinds(0, 0);
    HideKinds(65535, 0);
  }
  SceneFrame = WrapAdd(SceneFrame, 1);
  CheckKnockOut();
  ResolveContacts();
  ComboDisplay();
  RaiseLayerOfAttacker();
  for (uint32_t s = 0; s < kSlotCount; ++s) {
    HitShake(s);
    VoiceCues(s);
    const uint32_t kind = ActorTable[s].Kind;
    // A frozen kind skips the rest of its slot's step, the super-move start included.
    if (KindFrozen(kind)) continue;
    switch (kind) {
      case KindSide1Fighter: StepFighter(s, 0); break;
      case KindSide2Fighter: StepFighter(s, 1); break;
      case KindSide1Partner:
      case KindSide2Partner:
        RunActorBehaviour(s);
        HitReaction(s, 0, 0, 0, 0);
        break;
      case KindSide1Effect:
      case KindSide2Effect:
      case KindSide1PartnerObject:
      case KindSide2PartnerObject:
      case KindStageEffect:
      case KindCommonEffect:
      case KindCharaSelObject:
      case KindOpeningObject:
        RunActorBehaviour(s);
        break;
      default: break;
    }
    if (SceneId != SceneMap) SuperStart(s);
  }
  SeparateFighters();
  SuperTrail();
  PowerGhosts();
}

void CheckKnockOut() {
  if (SceneId != SceneFight) return;
  // Health is compared with 0 exactly: a hit that takes it below 0 is seen once the life bar has
  // clamped it, on the next frame (kept on purpose). Both sides are tested, so a double knock-out
  // puts both fighters down before the scene changes.
  bool down = false;
  for (int side = 0; side < 2; ++side) {
    if (Health[side] != 0) continue;
    KnockOut(side);
    down = true;
  }
  if (!down && RoundTimer != 0) return;
  // Over the network the round is decided from the Health this frame began with, which on the
  // joining machine is the host's own: a late effect on one machine only must not give the round
  // to different sides.
  if (PlayMode == 3) {
    KnockOutHealth[0] = Health[0];
    KnockOutHealth[1] = Health[1];
  }
  SceneId = SceneKnockOut;
}

void ResolveContacts() {
  // Collide does nothing outside the fight.
  if (SceneId != SceneFight) return;
  for (uint32_t layer = 0; layer < static_cast<uint32_t>(kDrawLayers); ++layer) {
    for (uint32_t a = 0; a < kSlotCount; ++a) {
      const Actor& attacker = ActorTable[a];
      if (attacker.DrawLayer != layer || attacker.Kind < KindSide1Fighter || attacker.Kind > KindSide2PartnerObject)
        continue;
      for (uint32_t v = 0; v < kSlotCount; ++v) {
        if (ActorTable[v].Kind == KindFree) continue;
        Collide(ActorTable[a].Self, ActorTable[v].Self);
      }
    }
  }
}

void RaiseLayerOfAttacker() {
  Actor& side1 = ActorTable[1];
  Actor& side2 = ActorTable[2];
  if ((side1.State & kBitReaction) != 0) {
    side1.DrawLayer = 6;
    side2.DrawLayer = 7;
  } else if ((side2.State & kBitReaction) != 0) {
    side2.DrawLayer = 6;
    side1.DrawLayer = 7;
  }
}

void HitShake(uint32_t slot) {
  if (!IsSideSlot(slot) || SceneId != SceneFight) return;
  Actor& f = ActorTable[slot];
  if ((f.State & kBitReaction) == 0 || FreezeTimer == 0) return;
  // Nothing shakes while a super's cut-in or a power-mode ghost is up; a freed slot still counts
  // by the state it was left in (kept as it always was).
  for (const Actor& other : ActorTable) {
    if ((other.State == kStateCutInPortrait && other.Kind != KindFree) || other.State == kStateInert) return;
  }
  ShakeSign = ShakeSign == -1 ? 1 : -1;
  f.X = WrapAdd(f.X, ShakeSign);
}

void CheckLanding(uint32_t slot) {
  // Only the fighters in slots 1 and 2 keep a landing height; a character tagging in from its
  // reserved slot must not share its side's value (dust on every frame of its fall).
  if (!IsSideSlot(slot)) return;
  Actor& f = ActorTable[slot];
  int32_t& lastY = LastY[SideOfKind(f.Kind)];
  if (f.Y != lastY && f.Y == 0) SpawnDust(slot, 3, 20);
  lastY = f.Y;
}

void ApplyMomentum(uint32_t slot) {
  if (!IsSideSlot(slot)) return;
  Actor& f = ActorTable[slot];
  int32_t& m = Momentum[SideOfKind(f.Kind)];
  if (m == 0) return;
  if (f.Y != 0) {
    f.X = WrapAdd(f.X, m / 2);
    return;
  }
  f.X = WrapAdd(f.X, m);
  if (SceneFrame % 4 == 0) m += m > 0 ? -1 : 1;
}

void EdgePushBack() {
  TestAttackContact(1, 2, EdgeContact[0]);
  TestAttackContact(2, 1, EdgeContact[1]);
  Actor& side1 = ActorTable[1];
  Actor& side2 = ActorTable[2];
  // An attacker whose hit-reacting victim is pinned at an edge of the stage is pushed back.
  if (EdgeContact[0][0] == 1 && (side2.State & kBitReaction) != 0) {
    const int32_t push = CurrentStep(side1).push;
    if (side2.X >= kStageRight) side1.X = WrapAdd(side1.X, -push);
    else if (side2.X <= 0) side1.X = WrapAdd(side1.X, push);
  }
  if (EdgeContact[1][0] == 2 && (side1.State & kBitReaction) != 0) {
    const int32_t push = CurrentStep(side2).push;
    if (side1.X >= kStageRight) side2.X = WrapAdd(side2.X, -push);
    else if (side1.X <= 0) side2.X = WrapAdd(side2.X, push);
  }
}

void SeparateFighters() {
  Actor& side1 = ActorTable[1];
  Actor& side2 = ActorTable[2];
  int64_t b1[4], b2[4];
  if (!PushBox(side1, b1) || !PushBox(side2, b2)) return;
  if (!(b1[0] <= b2[2] && b1[1] <= b2[3] && b2[0] <= b1[2] && b2[1] <= b1[3])) return;
  // Each fighter pushes both apart by its own forward step plus half its vertical movement; one
  // stepping back by 3 or more pixels a frame pushes nothing, and fighters at the same X stay put.
  const Step f1 = CurrentStep(side1), f2 = CurrentStep(side2);
  const int32_t p1 = (f1.dx >> 1) + 1, q1 = HalfSize(f1.dy);
  const int32_t p2 = (f2.dx >> 1) + 1, q2 = HalfSize(f2.dy);
  int32_t s1 = 0, s2 = 0;
  if (p1 >= 0) {
    if (side1.X > side2.X) {
      s1 += p1 + q1;
      s2 -= p1 + q1;
    } else if (side1.X < side2.X) {
      s1 -= p1 + q1;
      s2 += p1 + q1;
    }
  }
  if (p2 >= 0) {
    if (side2.X > side1.X) {
      s2 += p2 + q2;
      s1 -= p2 + q2;
    } else if (side2.X < side1.X) {
      s2 -= p2 + q2;
      s1 += p2 + q2;
    }
  }
  side1.X = WrapAdd(side1.X, s1);
  side2.X = WrapAdd(side2.X, s2);
}

void ResetBattleState() {
  for (int side = 0; side < 2; ++side) {
    ComboCount[side] = 1;
    ComboTimer[side] = 20;
    ComboShown[side] = 1;
    ComboDisplayAge[side] = 0;
    Health[side] = kFullHealth;
    Power[side] = 0;
    ContactCount[side] = 0;
    Momentum[side] = 0;
    LastY[side] = 0;
    ComboAnnounced[side] = 0;
    for (uint32_t& w : EdgeContact[side]) w = 0;
  }
  ShakeSign = 1;
  FirstHitDone = 0;
}
