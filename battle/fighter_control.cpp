// The fighters' action states: the control layer common to every character, and the partner tag.
//
// Every state plays one animation of the fighter's frame data; this code only decides which state
// and animation to enter, when, and what follows at the animation's end. "Play to the end, then X"
// is: on a frame advance, ApplyActorFrameOrSwitch with X's state and animation.
#include <cstdint>
#include <utility>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"
#include "input/commands.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

namespace {

// ---- states ------------------------------------------------------------------------------------
constexpr uint32_t kStand = 0x1001;
constexpr uint32_t kCrouch = 0x1002;
constexpr uint32_t kWalkForward = 0x1003;
constexpr uint32_t kWalkBackward = 0x1004;
constexpr uint32_t kShortRecovery = 0x1005;
constexpr uint32_t kDash = 0x1008;
constexpr uint32_t kDashOther = 0x1009;  // tested by the dash as the game always has; nothing enters it
constexpr uint32_t kStraightJump = 0x2005;
constexpr uint32_t kForwardJump = 0x2006;
constexpr uint32_t kBackwardJump = 0x2007;
constexpr uint32_t kAirGuard = 0x2008;
constexpr uint32_t kAirGuardStun = 0x2009;
constexpr uint32_t kStandingGuard = 0x0208;
constexpr uint32_t kCrouchingGuard = 0x0209;
constexpr uint32_t kStandA = 0x8012;
constexpr uint32_t kStandB = 0x8013;
constexpr uint32_t kCrouchA = 0x8014;
constexpr uint32_t kCrouchB = 0x8015;
constexpr uint32_t kForwardA = 0x8016;
constexpr uint32_t kForwardB = 0x8017;
constexpr uint32_t kJumpAttackA = 0x0418;          // forward or backward jump
constexpr uint32_t kJumpAttackB = 0x0419;
constexpr uint32_t kStraightJumpAttackA = 0x041A;
constexpr uint32_t kStraightJumpAttackB = 0x041B;
constexpr uint32_t kSpecial3 = 0x011E;
constexpr uint32_t kTagIn = 0x0124;                // also the guard cancel
constexpr uint32_t kTagOut = 0x0125;
constexpr uint32_t kLandingRecovery = 0x400B;
constexpr uint32_t kKnockedDown = 0x4010;
constexpr uint32_t kForwardRoll = 0x4017;
constexpr uint32_t kBackwardRoll = 0x4018;         // also the back step

// State bit groups.
constexpr uint32_t kBitGround = 0x1000;
constexpr uint32_t kBitJump = 0x2000;
constexpr uint32_t kBitGuard = 0x0200;
constexpr uint32_t kBitNormal = 0x8000;
constexpr uint32_t kBitAirAttack = 0x0400;
constexpr uint32_t kBitSpecial = 0x0100;
constexpr uint32_t kBitSuper = 0x0800;
constexpr uint32_t kBitHit = 0x4000;
constexpr uint32_t kAttackingBits = kBitNormal | kBitAirAttack | kBitSpecial | kBitSuper;

// Effect states that do not threaten anyone.
constexpr uint32_t kHarmlessEffect1 = 0x8008;
constexpr uint32_t kHarmlessEffect2 = 0x800A;

// ---- animations --------------------------------------------------------------------------------
constexpr int32_t kAnimStand = 0;
constexpr int32_t kAnimCrouch = 1;
constexpr int32_t kAnimWalkForward = 2;
constexpr int32_t kAnimWalkBackward = 3;
constexpr int32_t kAnimStraightJump = 4;
constexpr int32_t kAnimForwardJump = 5;
constexpr int32_t kAnimBackwardJump = 6;
constexpr int32_t kAnimStandingGuard = 7;
constexpr int32_t kAnimCrouchingGuard = 8;
constexpr int32_t kAnimLandingRecovery = 10;
constexpr int32_t kAnimGetUp = 14;                 // 0x400F
constexpr int32_t kAnimGuardCancel = 16;
constexpr int32_t kAnimStandA = 17;
constexpr int32_t kAnimStandB = 18;
constexpr int32_t kAnimCrouchA = 19;
constexpr int32_t kAnimCrouchB = 20;
constexpr int32_t kAnimForwardA = 21;
constexpr int32_t kAnimForwardB = 22;
constexpr int32_t kAnimJumpAttackA = 23;
constexpr int32_t kAnimJumpAttackB = 24;
constexpr int32_t kAnimStraightJumpAttackA = 25;
constexpr int32_t kAnimStraightJumpAttackB = 26;
constexpr int32_t kAnimSpecial3 = 29;
constexpr int32_t kAnimKnockedDown = 37;
constexpr int32_t kAnimBurningDown = 40;
constexpr int32_t kAnimShockedDown = 43;
constexpr int32_t kAnimKnockedOut = 45;
constexpr int32_t kAnimForwardRoll = 46;
constexpr int32_t kAnimBackwardRoll = 47;
constexpr int32_t kAnimAirGuard = 48;
constexpr int32_t kAnimDash = 50;
constexpr int32_t kAnimTagIn = 53;
constexpr int32_t kAnimTagOut = 54;

// A frame of block stun or guard animation after which the fighter can act again.
constexpr int32_t kBlockStunFrames = 10;
// Air attacks start, and jumps land, only after this frame.
constexpr int32_t kJumpFramesBeforeAction = 8;
// A jump attack is cut when the jump animation is this many frames from its end.
constexpr int32_t kJumpAttackCut = 3;
constexpr int32_t kDashMomentum = 4;
constexpr int32_t kPowerModeCost = 25;
constexpr int32_t kGuardCancelNeeds = 25;
constexpr int32_t kGuardCancelCost = 26;
constexpr int32_t kFreezeFrames = 20;
constexpr int32_t kTagInHeight = -120;
constexpr uint32_t kEffectLayer = 8;
constexpr uint32_t kAuraState = 13;
constexpr int32_t kAuraAnim = 13;
constexpr uint32_t kImpactState = 5;
constexpr int32_t kImpactAnim = 3;
constexpr int32_t kImpactY = 20;
constexpr int32_t kGuardCancelBanner = 106;
constexpr int32_t kTagBanner = 121;

// ---- small helpers -----------------------------------------------------------------------------
bool ValidSlot(uint32_t slot) { return slot < static_cast<uint32_t>(kActorCount); }
bool Pressed(int32_t button) { return button == ButtonDown; }
bool InState(uint32_t state, uint32_t first, uint32_t last) { return state >= first && state <= last; }

// The opponent's fighter and its reserved slot, for a side.
uint32_t OpponentSlot(int side) { return side == 0 ? 2u : 1u; }
uint32_t OpponentReservedSlot(int side) { return side == 0 ? 4u : 3u; }

// A fighter ignores most of its control while its side's reserved (tag) slot is in use.
bool ReservedFree(const Actor& a) { return ActorTable[ReservedSlotOfKind(a.Kind)].Kind == KindFree; }
bool InHitReaction(const Actor& a) { return (a.State & kBitHit) != 0; }
bool InBlockStun(const Actor& a) {
  return (a.State & kBitGuard) != 0 && a.Frame < kBlockStunFrames && a.GuardFlag == 1;
}
bool IsGuard(uint32_t state) { return state == kStandingGuard || state == kCrouchingGuard; }
bool IsPlainJump(uint32_t state) { return InState(state, kStraightJump, kBackwardJump); }

// The direction digits toward and away from the side a fighter faces.
int32_t ForwardDigit(const Actor& a) { return a.Facing == 0 ? 6 : 4; }
int32_t BackDigit(const Actor& a) { return a.Facing == 0 ? 4 : 6; }
int32_t DownBackDigit(const Actor& a) { return a.Facing == 0 ? 1 : 3; }
int32_t UpForwardDigit(const Actor& a) { return a.Facing == 0 ? 9 : 7; }

// Positions wrap at 32 bits rather than overflow.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
int32_t SaturatedAdd(int32_t a, int32_t b) {
  const int64_t s = static_cast<int64_t>(a) + b;
  return s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : static_cast<int32_t>(s);
}
// Moves by a frame's movement: dx is positive the way the fighter faces, dy positive down.
void Move(Actor& a, int64_t dx, int64_t dy) {
  a.Y = Wrap(a.Y + dy);
  a.X = Wrap(a.Facing == 0 ? a.X + dx : a.X - dx);
}
// X at or beyond the band of the camera's view: at or left of CameraX + near, or at or right of
// CameraX + far.
bool OutsideBand(int32_t x, int32_t near, int32_t far) {
  return static_cast<int64_t>(x) <= static_cast<int64_t>(CameraX) + near ||
         static_cast<int64_t>(x) >= static_cast<int64_t>(CameraX) + far;
}

// An animation of the actor's motion set, or nullptr when the set or the index is out of range.
const Animation* AnimOf(const Actor& a, int64_t anim) {
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || anim < 0 || anim >= kAnimCount) return nullptr;
  return &MotionSets[a.MotionSetId].Anims.Anims[anim];
}
// The end marker ends an animation; so does a frame index outside the table, so that data
// without a marker is never read past its end.
bool EndsAt(const Animation* anim, int64_t frame) {
  return anim == nullptr || frame < 0 || frame >= kFrameCount || anim->Cell[frame] == kEndMarker;
}

void Enter(Actor& a, uint32_t state, int32_t anim) {
  a.State = state;
  a.Anim = anim;
}
// Play to the end, then the given state.
void PlayToEndThen(uint32_t slot, uint32_t state, int32_t anim) {
  if (TickActorFrame(slot)) ApplyActorFrameOrSwitch(slot, state, anim);
}
// Landing recovery after a jump, a special move or a tag-in that went below the ground line.
void Land(Actor& a) {
  a.Frame = 0;
  a.Y = 0;
  Enter(a, kLandingRecovery, kAnimLandingRecovery);
  a.GuardFlag = 0;
}

// The aura (or tag) common effect at the fighter, owned by it.
void SpawnAura(uint32_t slot, uint32_t drawFlags, bool sameFacing) {
  const Actor& f = ActorTable[slot];
  const uint32_t e = SpawnCommonEffect(kAuraState, kAuraAnim, f.X, f.Y, kEffectLayer, drawFlags);
  if (e == 0 || !ValidSlot(e)) return;
  if (sameFacing) ActorTable[e].Facing = f.Facing;
  ActorTable[e].Owner = slot;
}

void FreezeFighters(int32_t frames) {
  FreezeKinds(KindSide1Fighter, frames);
  FreezeKinds(KindSide2Fighter, frames);
  FreezeKinds(KindSide1Effect, frames);
  FreezeKinds(KindSide2Effect, frames);
}

// ---- threat ------------------------------------------------------------------------------------
bool Attacking(uint32_t slot) { return (ActorTable[slot].State & kAttackingBits) != 0; }
// The opponent's fighter, or the character tagging in for it, is attacking.
bool OpponentAttacking(int side) {
  return Attacking(OpponentSlot(side)) || Attacking(OpponentReservedSlot(side));
}
// One of the opponent's effects (its own or its partner's) is out in a threatening state.
bool OpponentProjectileOut(int side) {
  const uint32_t own = side == 0 ? KindSide2Effect : KindSide1Effect;
  const uint32_t partner = side == 0 ? KindSide2PartnerObject : KindSide1PartnerObject;
  for (const Actor& e : ActorTable)
    if ((e.Kind == own || e.Kind == partner) && e.State != kHarmlessEffect1 && e.State != kHarmlessEffect2)
      return true;
  return false;
}
// Any actor of the opponent's own effect kind, whatever its state (the walk's guard test).
bool OpponentMainEffectOut(int side) {
  const uint32_t own = side == 0 ? KindSide2Effect : KindSide1Effect;
  for (const Actor& e : ActorTable)
    if (e.Kind == own) return true;
  return false;
}

// ---- the sub-steps -----------------------------------------------------------------------------
bool IsHitReaction(uint32_t state) {
  return InState(state, 0x400A, 0x4013) || InState(state, 0x4015, 0x401A);
}
bool QuickRecoverable(uint32_t state) {
  return InState(state, 0x400C, 0x4011) || state == 0x4016 || state == 0x4019 || state == 0x401A;
}

void SpecialMoveStep(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  if (slot == 1 || slot == 2) ReadSpecialCommand(slot, direction, buttonA, buttonB);
  Actor& a = ActorTable[slot];
  // A super's first frame waits for its start (the cut-in).
  if ((a.State & kBitSuper) != 0 && a.Frame == 0) return;
  if ((a.State & (kBitSpecial | kBitSuper)) == 0) return;
  if (!TickActorFrame(slot)) return;
  if (a.Y > 0) Land(a);
  ApplyActorFrameOrSwitch(slot, kStand, kAnimStand);
}

// The crouch holds its last picture: at the end marker it steps back one frame (never below the
// first, nor past the table), and moves by that frame directly.
void CrouchFrame(uint32_t slot) {
  Actor& a = ActorTable[slot];
  const Animation* anim = AnimOf(a, a.Anim);
  if (anim == nullptr) return;
  if (EndsAt(anim, a.Frame)) {
    int32_t f = a.Frame >= kFrameCount ? kFrameCount - 1 : a.Frame - 1;
    a.Frame = f < 0 ? 0 : f;
  }
  a.Cell = anim->Cell[a.Frame];
  Move(a, anim->Dx[a.Frame], anim->Dy[a.Frame]);
}

}  // namespace

// Also the story's walk-in (side 1 walks forward before a conversation).
void GroundMove(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  Actor& a = ActorTable[slot];
  if (a.State == kShortRecovery) {
    PlayToEndThen(slot, kStand, kAnimStand);
    return;
  }
  const bool ground = (a.State & kBitGround) != 0;
  const bool waitingGuard = (a.State & kBitGuard) != 0 && a.GuardFlag == 0;
  if (!(ground || waitingGuard) || a.State == kDash || !ReservedFree(a)) return;
  const int side = SideOfKind(a.Kind);

  if (a.Kind == KindSide1Fighter || a.Kind == KindSide2Fighter) {
    const int32_t other = ActorTable[OpponentSlot(side)].X;
    if (a.X < other) a.Facing = 0;
    else if (a.X > other) a.Facing = 1;
  }

  const bool jumping = IsPlainJump(a.State);
  const bool anyButton = Pressed(buttonA) || Pressed(buttonB);
  if (direction >= 1 && direction <= 3 && !jumping && !anyButton) {
    if (a.State != kCrouch) a.Frame = 0;
    Enter(a, kCrouch, kAnimCrouch);
  }
  if ((direction == 4 || direction == 6) && !jumping) {
    const bool staysInGuard =
        a.State == kStandingGuard && (OpponentAttacking(side) || OpponentMainEffectOut(side));
    if (!staysInGuard) {
      const bool forward = direction == ForwardDigit(a);
      if (a.State != kWalkForward && a.State != kWalkBackward) a.Frame = 0;
      if (forward) Enter(a, kWalkForward, kAnimWalkForward);
      else Enter(a, kWalkBackward, kAnimWalkBackward);
    }
  }
  if (a.State == kWalkForward || a.State == kWalkBackward) {
    if (TickActorFrame(slot)) ApplyActorFrame(slot);
  }
  if (a.State == kCrouch) {
    if (TickActorFrame(slot)) CrouchFrame(slot);
  }
  if (direction == 5 && !anyButton) {
    if (a.State != kStand) a.Frame = 0;
    Enter(a, kStand, kAnimStand);
  }
  if (a.State == kStand) {
    if (TickActorFrame(slot)) ApplyActorFrame(slot);
  }
}

namespace {

void DashStep(uint32_t slot, int32_t buttonA, int32_t buttonB) {
  Actor& a = ActorTable[slot];
  if (InHitReaction(a) || InBlockStun(a) || a.Y != 0 || !ReservedFree(a)) return;
  a.GuardFlag = 0;
  if (MatchMotion(slot, "5656") && !Pressed(buttonA) && !Pressed(buttonB) && a.State != kDash) {
    Momentum[SideOfKind(a.Kind)] = a.Facing == 1 ? -kDashMomentum : kDashMomentum;
    Enter(a, kDash, kAnimDash);
    a.AirAttackDone = 0;
    a.Frame = 0;
  }
  if (MatchMotion(slot, "5454") && a.State != kDashOther) {
    Enter(a, kBackwardRoll, kAnimBackwardRoll);
    a.AirAttackDone = 0;
    a.Frame = 0;
  }
  if (a.State == kDash || a.State == kDashOther) PlayToEndThen(slot, kStand, kAnimStand);
}

void HighJump(uint32_t slot) {
  Actor& a = ActorTable[slot];
  if (InHitReaction(a) || InBlockStun(a) || a.Y != 0 || !ReservedFree(a)) return;
  if ((MatchMotion(slot, "29") || MatchMotion(slot, "19")) && a.State != kDash) {
    Momentum[SideOfKind(a.Kind)] = a.Facing == 1 ? -kDashMomentum : kDashMomentum;
    Enter(a, kForwardJump, kAnimForwardJump);
    a.JumpKind = kAnimForwardJump;
    a.AirAttackDone = 0;
    a.Frame = 0;
  }
}

// Stand, crouch, walking, the two guards and the dash: where attacks and jumps start.
bool CanStartFrom(uint32_t state) {
  return InState(state, kStand, kWalkBackward) || IsGuard(state) || state == kDash;
}

void GroundAttack(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  Actor& a = ActorTable[slot];
  if (InBlockStun(a) || !ReservedFree(a)) return;
  const bool a1 = Pressed(buttonA);
  if (CanStartFrom(a.State) && a1 != Pressed(buttonB)) {
    uint32_t state = 0;
    int32_t anim = 0;
    if (direction >= 1 && direction <= 3) {
      state = a1 ? kCrouchA : kCrouchB;
      anim = a1 ? kAnimCrouchA : kAnimCrouchB;
    } else if (direction == 4 || direction == 6) {
      state = a1 ? kForwardA : kForwardB;
      anim = a1 ? kAnimForwardA : kAnimForwardB;
    } else if (direction == 5) {
      state = a1 ? kStandA : kStandB;
      anim = a1 ? kAnimStandA : kAnimStandB;
    }
    if (state != 0) {
      Enter(a, state, anim);
      a.Frame = 0;
      a.GuardFlag = 0;
    }
  }
  switch (a.State) {
    case kStandA:
    case kStandB:
    case kForwardA:
    case kForwardB:
      PlayToEndThen(slot, kStand, kAnimStand);
      break;
    case kCrouchA:
    case kCrouchB:
      PlayToEndThen(slot, kCrouch, kAnimCrouch);
      break;
    default:
      break;
  }
}

void PowerModeStart(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  Actor& a = ActorTable[slot];
  if ((a.State & (kBitGround | kBitJump | kBitGuard)) == 0) return;
  if (a.AirAttackDone == 1 || a.PowerMode != 0 || direction != 5) return;
  if (!Pressed(buttonA) || !Pressed(buttonB) || !ReservedFree(a)) return;
  if (Power[SideOfKind(a.Kind)] < kPowerModeCost) return;
  a.PowerMode = 1;
  a.Age = 0;
  FreezeFighters(kFreezeFrames);
  HideKinds(KindStageEffect, kFreezeFrames);
  PlayEffectSound(kPowerUpSound);
  SpawnAura(slot, DrawPlain, true);
}

// The attack (or air guard) animation and the jump animation run together: the attack's frame
// times both, the attack's movement adds to the jump's, and the jump takes over again when the
// attack ends or the jump is about to.
void AirActionFrame(uint32_t slot) {
  Actor& a = ActorTable[slot];
  const Animation* action = AnimOf(a, a.Anim);
  const Animation* jump = AnimOf(a, a.JumpKind);
  if (!TickActorFrame(slot)) return;
  if (a.JumpFrame >= 0 && a.JumpFrame < kFrameCount) a.JumpFrame += 1;
  if (EndsAt(jump, a.JumpFrame)) {
    Enter(a, kStand, kAnimStand);
    a.Frame = 0;
    a.AirAttackDone = 0;
    return;
  }
  if (EndsAt(action, a.Frame) || EndsAt(jump, static_cast<int64_t>(a.JumpFrame) + kJumpAttackCut)) {
    a.Anim = static_cast<int32_t>(a.JumpKind);  // in range: the jump animation exists
    a.Frame = a.JumpFrame;
    a.AirAttackDone = 1;
    a.HitLanded = 0;
    a.GuardLanded = 0;
  }
  const int32_t j = a.JumpFrame;
  int32_t sound;
  if (a.AirAttackDone == 0) {
    // Not resumed, so the action's frame is a real one.
    const int32_t f = a.Frame;
    a.Cell = action->Cell[f];
    Move(a, static_cast<int64_t>(action->Dx[f]) + jump->Dx[j], static_cast<int64_t>(action->Dy[f]) + jump->Dy[j]);
    sound = action->Flags[f].Sound;
  } else {
    a.Cell = jump->Cell[j];
    Move(a, jump->Dx[j], jump->Dy[j]);
    sound = jump->Flags[j].Sound;
  }
  if (a.Cell != a.PrevCell) {
    // A new picture re-arms the attack and sounds the frame's effect.
    a.HitLanded = 0;
    a.GuardLanded = 0;
    if (sound > 0 && sound <= kCommonEffectCount) elSound::Play(CommonEffects[sound], -1);
    ActorLastVoice[slot] = 0;
  }
  a.PrevCell = a.Cell;
}

void JumpStep(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  Actor& a = ActorTable[slot];
  if (InBlockStun(a) || !ReservedFree(a)) return;
  const int side = SideOfKind(a.Kind);

  if (direction >= 7 && direction <= 9 && CanStartFrom(a.State)) {
    a.Frame = 0;
    a.GuardFlag = 0;
    if (direction == 8) {
      Enter(a, kStraightJump, kAnimStraightJump);
      a.JumpKind = kAnimStraightJump;
    } else if (direction == UpForwardDigit(a)) {
      Enter(a, kForwardJump, kAnimForwardJump);
      a.JumpKind = kAnimForwardJump;
    } else {
      Enter(a, kBackwardJump, kAnimBackwardJump);
      a.JumpKind = kAnimBackwardJump;
    }
  }
  if ((a.State & (kBitJump | kBitAirAttack)) == 0) return;
  // Only the forward jump keeps a dash's momentum.
  if (a.State == kStraightJump || a.State == kBackwardJump) Momentum[side] = 0;

  if (a.AirAttackDone == 0 && IsPlainJump(a.State) && (direction == BackDigit(a) || direction == DownBackDigit(a))) {
    const uint32_t opponent = OpponentSlot(side);
    // An opponent in the air threatens by its attacks and its effects, one on the ground by its
    // effects only.
    const bool threatened = ActorTable[opponent].Y < 0
                                ? OpponentAttacking(side) || OpponentProjectileOut(side)
                                : OpponentProjectileOut(side);
    if (AirGuardable(opponent) && threatened) {
      Enter(a, kAirGuard, kAnimAirGuard);
      a.JumpFrame = a.Frame;
      a.Frame = 0;
    }
  }

  const bool onlyA = Pressed(buttonA) && !Pressed(buttonB);
  const bool onlyB = Pressed(buttonB) && !Pressed(buttonA);
  if ((onlyA || onlyB) && a.Frame > kJumpFramesBeforeAction) {
    uint32_t state = 0;
    int32_t anim = 0;
    const bool fromGuard = a.State == kAirGuard;
    if ((a.JumpKind == kAnimForwardJump && (a.State == kForwardJump || fromGuard)) ||
        (a.JumpKind == kAnimBackwardJump && (a.State == kBackwardJump || fromGuard))) {
      state = onlyA ? kJumpAttackA : kJumpAttackB;
      anim = onlyA ? kAnimJumpAttackA : kAnimJumpAttackB;
    } else if (a.JumpKind == kAnimStraightJump && (a.State == kStraightJump || fromGuard)) {
      state = onlyA ? kStraightJumpAttackA : kStraightJumpAttackB;
      anim = onlyA ? kAnimStraightJumpAttackA : kAnimStraightJumpAttackB;
    }
    if (state != 0) {
      if (!fromGuard) a.JumpFrame = a.Frame;
      Enter(a, state, anim);
      a.Frame = 0;
    }
  }

  if (a.Y > 0 && a.Frame > kJumpFramesBeforeAction) {
    a.AirAttackDone = 0;
    Land(a);
  }
  if (a.State == kAirGuardStun) PlayToEndThen(slot, kStand, kAnimStand);
  if (InState(a.State, kJumpAttackA, kStraightJumpAttackB) || a.State == kAirGuard) AirActionFrame(slot);
  if (IsPlainJump(a.State)) PlayToEndThen(slot, kStand, kAnimStand);
}

// A guard switch keeps the frame and shows the new guard's picture at it.
void SwitchGuard(Actor& a, uint32_t state, int32_t anim) {
  Enter(a, state, anim);
  const Animation* an = AnimOf(a, anim);
  if (an != nullptr && a.Frame >= 0 && a.Frame < kFrameCount) a.Cell = an->Cell[a.Frame];
}

void GuardStep(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  Actor& a = ActorTable[slot];
  if (!ReservedFree(a)) return;
  if (!Pressed(buttonA) && !Pressed(buttonB) &&
      (InState(a.State, kStand, kWalkBackward) || a.State == kLandingRecovery) &&
      (direction == BackDigit(a) || direction == DownBackDigit(a)) && FighterThreatened(slot)) {
    if (direction == BackDigit(a)) Enter(a, kStandingGuard, kAnimStandingGuard);
    else Enter(a, kCrouchingGuard, kAnimCrouchingGuard);
    a.Frame = 0;
  }
  if (!IsGuard(a.State)) return;
  if (direction == 1 || direction == 3) SwitchGuard(a, kCrouchingGuard, kAnimCrouchingGuard);
  else if (direction == 4 || direction == 6) SwitchGuard(a, kStandingGuard, kAnimStandingGuard);
  if (!TickActorFrame(slot)) return;
  const Animation* anim = AnimOf(a, a.Anim);
  if (EndsAt(anim, a.Frame)) {
    // The push-back has played out: the block stun is over.
    a.Frame = 0;
    a.GuardFlag = 0;
    return;
  }
  // Waiting, the guard shows its first picture; after a block it plays with its push-back.
  if (a.GuardFlag == 0) a.Frame = 0;
  const int32_t f = a.Frame;
  a.Cell = anim->Cell[f];
  Move(a, anim->Dx[f], anim->Dy[f]);
  if (anim->Dx[f] != 0) SpawnDust(slot, 1, 20);
}

void GuardCancel(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  if (slot != 1 && slot != 2) return;
  Actor& a = ActorTable[slot];
  const int side = SideOfKind(a.Kind);
  if (!IsGuard(a.State) || direction == 5 || !Pressed(buttonA) || !Pressed(buttonB)) return;
  if (!ReservedFree(a) || Power[side] < kGuardCancelNeeds) return;
  a.GuardFlag = 0;
  FreezeFighters(kFreezeFrames);
  Announce(slot, kGuardCancelBanner);
  SpawnAura(slot, DrawPlain, true);
  Enter(a, kTagIn, kAnimGuardCancel);
  a.Frame = 0;
  ApplyActorFrameOrSwitch(slot, kStand, kAnimStand);
  // Costs one more than it requires, as the game always has (the gauge clamps the −1).
  Power[side] -= kGuardCancelCost;
}

bool IsCharacterAsset(int32_t asset) { return asset >= AssetCollet && asset <= AssetOldcollet && asset % 4 == 0; }

// Brings the side's other character in from above, into the reserved slot.
void TagIn(uint32_t slot, int side, uint32_t reserved) {
  Actor& a = ActorTable[slot];
  const int32_t character = side == 0 ? Side1Character : Side2Character;
  const int32_t partner = side == 0 ? Side1Partner : Side2Partner;
  int32_t incoming;
  bool asMain;
  if (character == partner) {
    // The same character on both sheets: the one on the main sheet calls its partner, and back.
    incoming = character;
    asMain = !(a.SheetBase == static_cast<uint32_t>(SheetSide1) || a.SheetBase == static_cast<uint32_t>(SheetSide2));
  } else if (static_cast<uint32_t>(character) != a.Asset) {
    incoming = character;
    asMain = true;
  } else {
    incoming = partner;
    asMain = false;
  }
  // Prevents tagging in something that is no character (a partner never set up).
  if (!IsCharacterAsset(incoming)) return;

  a.VulnerableTo = 0;
  Health[side] = SaturatedAdd(Health[side], ContactCount[side]);
  ContactCount[side] = 0;

  uint32_t kind, sheet, set;
  if (asMain) {
    kind = side == 0 ? KindSide1Fighter : KindSide2Fighter;
    sheet = side == 0 ? SheetSide1 : SheetSide2;
    set = side == 0 ? MotionSide1 : MotionSide2;
  } else {
    kind = side == 0 ? KindSide1Partner : KindSide2Partner;
    sheet = side == 0 ? SheetPartner1 : SheetPartner2;
    set = side == 0 ? MotionPartner1 : MotionPartner2;
  }
  CreateActor(static_cast<uint32_t>(incoming), reserved, kind, sheet, set);
  Actor& n = ActorTable[reserved];
  n.Y = kTagInHeight;
  Enter(n, kTagIn, kAnimTagIn);
  n.Frame = 0;
  n.VulnerableTo = 0;
  n.DrawLayer = 6;
  n.Facing = a.Facing;
  n.X = a.Facing == 1 ? Wrap(static_cast<int64_t>(CameraX) + 320) : CameraX;

  SpawnAura(slot, 0, false);
  Announce(slot, kTagBanner);
}

void PartnerSwitch(uint32_t slot, int32_t buttonC) {
  if (SceneId != SceneFight || StoryMode != 0) return;
  if (slot != 1 && slot != 2) return;
  Actor& a = ActorTable[slot];
  if (a.Asset == static_cast<uint32_t>(AssetNothfeir) || a.Asset == static_cast<uint32_t>(AssetOldcollet)) return;
  const int side = SideOfKind(a.Kind);
  const uint32_t reserved = ReservedSlotOfKind(a.Kind);
  Actor& r = ActorTable[reserved];

  if (Pressed(buttonC) && ContactCount[side] != 0 && a.State == kStand && r.State != kTagOut &&
      r.Kind == KindFree)
    TagIn(slot, side, reserved);

  // The exchange happens once, when the incoming character lands; the outgoing one then stands in
  // the reserved slot and must not be swapped back.
  if (r.Kind != KindFree && r.Y >= 0 && r.State == kTagIn) {
    SwapActors(slot, reserved);
    std::swap(ActorLastVoice[slot], ActorLastVoice[reserved]);
    a.Kind = side == 0 ? KindSide1Fighter : KindSide2Fighter;
    a.VulnerableTo = side == 0 ? 0x2Au : 0x15u;
    a.Self = slot;
    r.Kind = side == 0 ? KindSide1Partner : KindSide2Partner;
    r.VulnerableTo = 0;
    r.Self = reserved;
    if (a.Y > 0) {
      Land(a);
      ApplyActorFrameOrSwitch(slot, kStand, kAnimStand);
    }
  }

  // A free slot is never sent off: ClearActors leaves free slots standing, and a free reserved
  // slot in the tag-out state would refuse every later tag.
  if (r.Kind != KindFree && r.State == kStand) {
    Enter(r, kTagOut, kAnimTagOut);
    r.Frame = 0;
  }
}

}  // namespace

// ---- threat and air guard ----------------------------------------------------------------------

bool FighterThreatened(uint32_t slot) {
  if (!ValidSlot(slot)) return false;
  const int side = SideOfKind(ActorTable[slot].Kind);
  return OpponentAttacking(side) || OpponentProjectileOut(side);
}

bool AirGuardable(uint32_t opponentSlot) {
  if (!ValidSlot(opponentSlot)) return true;
  const Actor& o = ActorTable[opponentSlot];
  switch (o.Asset) {
    case AssetCollet:
      return o.State != 0x011E && o.State != 0x011C;
    case AssetGyril:
      return o.State != 0x011E && o.State != 0x0824;
    case AssetMetchen:
    case AssetReia:
    case AssetFaulona:
    case AssetIce:
    case AssetDhast:
      return o.State != 0x0824;
    case AssetOldcollet:
      return o.State != 0x011C;
    default:
      return true;
  }
}

// ---- the control step --------------------------------------------------------------------------

void HitReaction(uint32_t slot, int32_t direction, int32_t buttonA, int32_t, int32_t) {
  if (!ValidSlot(slot)) return;
  Actor& a = ActorTable[slot];
  if (!IsHitReaction(a.State)) return;
  if (!TickActorFrame(slot)) return;
  const int side = SideOfKind(a.Kind);

  if (QuickRecoverable(a.State) && a.Y >= 0 && (direction == 4 || direction == 6) && Pressed(buttonA) &&
      a.Frame > 5) {
    a.Y = 0;
    SpawnDust(slot, 3, 20);
    a.Frame = 0;
    if (direction == ForwardDigit(a)) Enter(a, kForwardRoll, kAnimForwardRoll);
    else Enter(a, kBackwardRoll, kAnimBackwardRoll);
  }

  if (a.Y > 0) {
    switch (a.State) {
      case 0x400C:
        Enter(a, kLandingRecovery, kAnimLandingRecovery);
        a.Frame = 0;
        a.Y = 0;
        SpawnDust(slot, 3, 20);
        break;
      case 0x400D:
      case 0x400E:
      case 0x4011:
      case 0x4019:
      case 0x401A:
        PlayEffectSound(kFallSound);
        if (Health[side] == 0) Enter(a, kKnockedDown, kAnimKnockedOut);
        else if (a.State == 0x400E) Enter(a, 0x400F, kAnimGetUp);
        else Enter(a, kKnockedDown, kAnimKnockedDown);
        a.Frame = 0;
        a.Y = 0;
        SpawnCommonEffect(kImpactState, kImpactAnim, a.X, kImpactY, kEffectLayer, 0);
        SpawnDust(slot, 7, 40);
        break;
      case 0x4012:
        Enter(a, 0x4013, kAnimBurningDown);
        a.Frame = 0;
        a.Y = 0;
        SpawnDust(slot, 3, 20);
        break;
      case 0x4015:
        Enter(a, 0x4016, kAnimShockedDown);
        a.Frame = 0;
        a.Y = 0;
        PlayEffectSound(kFallSound);
        SpawnDust(slot, 3, 20);
        break;
      default:
        break;
    }
  }

  // Against a fighter in power mode, one pinned at the edge of the view turns round.
  if (ActorTable[OpponentSlot(side)].PowerMode == 1 && OutsideBand(a.X, 80, 240)) a.Facing = a.Facing == 0 ? 1 : 0;

  ApplyActorFrameOrSwitch(slot, kStand, kAnimStand);
}

void FighterControl(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB, int32_t buttonC) {
  if (!ValidSlot(slot)) return;
  HitReaction(slot, direction, buttonA, buttonB, buttonC);
  SpecialMoveStep(slot, direction, buttonA, buttonB);
  GroundMove(slot, direction, buttonA, buttonB);
  DashStep(slot, buttonA, buttonB);
  HighJump(slot);
  GroundAttack(slot, direction, buttonA, buttonB);
  PowerModeStart(slot, direction, buttonA, buttonB);
  JumpStep(slot, direction, buttonA, buttonB);
  GuardStep(slot, direction, buttonA, buttonB);
  GuardCancel(slot, direction, buttonA, buttonB);
  PartnerSwitch(slot, buttonC);
}

// ---- partners ----------------------------------------------------------------------------------

void PartnerExit(uint32_t slot) {
  if (!ValidSlot(slot)) return;
  Actor& a = ActorTable[slot];
  if ((a.State & kBitHit) != 0 || a.Kind == KindFree) return;
  if (a.State == kTagOut && OutsideBand(a.X, 60, 260)) {
    ResetActor(slot);
    return;
  }
  if (!TickActorFrame(slot)) return;
  if (a.Y > 0) Land(a);
  ApplyActorFrameOrSwitch(slot, kStand, kAnimStand);
}

void PartnerHook(uint32_t slot) {
  if (!ValidSlot(slot)) return;
  Actor& a = ActorTable[slot];
  switch (a.Asset) {
    case AssetDhast: {
      // A standing DHAST partner answers its own side's button A.
      if (a.Kind != KindSide1Partner && a.Kind != KindSide2Partner) break;
      if (a.State == kStand && Pressed(SideInput[SideOfKind(a.Kind)].ButtonA)) {
        Enter(a, kSpecial3, kAnimSpecial3);
        a.Frame = 0;
      }
      break;
    }
    default:
      break;
  }
}
