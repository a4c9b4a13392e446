// The actor table: records, slot allocation, creation and reset, frame timing and application,
// the behaviour dispatch, and the freeze and hide masks.
#include "actors/actor_table.h"

#include <cassert>
#include <type_traits>
#include <utility>

#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"

Actor ActorTable[kActorCount];
uint32_t FreezeMask = 0;
int32_t FreezeTimer = 0;
uint32_t HideMask = 0;
int32_t HideTimer = 0;

// Records are exchanged and copied by value, never as raw bytes of a fixed size.
static_assert(std::is_trivially_copyable_v<Actor>, "actors are plain records");
static_assert(kLastVoiceSlots == kActorCount, "one last voice per actor slot");

namespace {

Actor* SlotActor(uint32_t slot) { return slot < static_cast<uint32_t>(kActorCount) ? &ActorTable[slot] : nullptr; }

// Positions and ages wrap at 32 bits as the game's integers always have, without the undefined
// behaviour of a signed overflow.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The bit of a freeze or hide group; the order is not monotonic (group 2 is bit 2, group 3
// bit 1), and groups without a bit set nothing.
uint32_t GroupBit(uint32_t group) {
  switch (group) {
    case KindSide1Fighter: return 0x01;
    case KindSide2Fighter: return 0x04;
    case KindSide1Effect: return 0x02;
    case KindSide2Effect: return 0x08;
    case KindStageEffect: return 0x10;
    case KindCommonEffect: return 0x20;
    default: return 0;
  }
}

void CountOrSet(uint32_t& mask, int32_t& timer, uint32_t group, int32_t frames) {
  if (frames != 0) {
    timer = frames;
    mask |= GroupBit(group);
  } else if (timer != 0) {
    timer -= 1;
  } else {
    mask = 0;
  }
}

// The end marker ends an animation; so does a frame index outside 0..299, so that an animation
// without a marker starts over instead of running off its table.
bool AtEndMarker(const Animation& anim, int32_t frame) {
  return frame < 0 || frame >= kFrameCount || anim.Cell[frame] == kEndMarker;
}

// Steps 2 to 6 of a frame application on frame `frame` of the actor's animation.
void ApplyFrame(uint32_t slot, const Animation& anim, int32_t frame) {
  Actor& a = ActorTable[slot];
  a.Cell = anim.Cell[frame];
  a.Y = WrapAdd(a.Y, anim.Dy[frame]);
  a.X = WrapAdd(a.X, a.Facing == 0 ? anim.Dx[frame] : -anim.Dx[frame]);
  if (a.Cell != a.PrevCell) {
    // A new picture re-arms the attack and sounds the frame's effect; two frames showing the same
    // cell count as one picture.
    a.HitLanded = 0;
    a.GuardLanded = 0;
    static_assert(kMaxSound == kCommonEffectCount, "a frame's sound names one of the common effects");
    const int32_t sound = anim.Flags[frame].Sound;
    if (sound > 0 && sound <= kCommonEffectCount) elSound::Play(CommonEffects[sound], -1);
    ActorLastVoice[slot] = 0;
  }
  a.PrevCell = a.Cell;
}

// An asset that has no routine for the kind does nothing.
bool IsCharacter(uint32_t asset) { return asset % 4 == 0 && asset <= AssetOldcollet; }
bool IsCharacterEffect(uint32_t asset) { return asset % 4 == VariantEffects && asset <= AssetOldcollet + 2; }
bool IsStageEffect(uint32_t asset) {
  return asset >= kAssetFirstStage + 1 && asset <= static_cast<uint32_t>(StageAsset(kStageCount) + 1) &&
         (asset - kAssetFirstStage) % 3 == 1;
}

// Character-select objects only go away when their state has been set to 0.
void CharaSelObject(Actor& a) {
  if (a.State == 0) a.Kind = KindFree;
}

}  // namespace

// ---- slots and records ----------------------------------------------------------------------------

uint32_t AllocActorSlot() {
  for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s)
    if (ActorTable[s].Kind == KindFree) return s;
  return 0;
}

void ResetActor(uint32_t slot) {
  Actor* actor = SlotActor(slot);
  if (!actor) return;
  Actor& a = *actor;
  a.Kind = KindFree;
  a.State = 0;
  a.Frame = 0;
  a.Anim = 0;
  a.Cell = 0;
  a.FrameTimer = 0;
  a.X = 0;
  a.Y = 0;
  for (int32_t& q : a.Quad) q = 0;
  for (int32_t& r : a.SourceRect) r = 0;
  a.SourceShiftX = a.SourceShiftY = 0;
  a.Facing = 0;
  a.VulnerableTo = 0;
  a.JumpKind = 0;
  a.JumpFrame = 0;
  a.AirAttackDone = 0;
  a.GuardFlag = 0;
  a.HitLanded = 0;
  a.GuardLanded = 0;
  a.Self = 0;
  a.MotionSetId = 0;
  a.SheetBase = 0;
  a.DrawLayer = 0;
  a.Age = 0;
  a.PowerMode = 0;
  // The first words of the contact results (the matched bits) stay as they are.
  a.AttackContact[1] = a.AttackContact[2] = 0;
  a.GuardContact[1] = a.GuardContact[2] = 0;
  a.DrawFlags = 0;
  ActorLastVoice[slot] = 0;
  a.StretchW = a.StretchH = 0;
  a.OpacityR = a.OpacityG = a.OpacityB = 1.0f;
  a.TextX = a.TextY = 0;
  a.Text = nullptr;
  a.TextFont = 1;
  a.TextSize = 12;
  a.TextColour = 0xFFFFFF;
}

void CreateActor(uint32_t asset, uint32_t slot, uint32_t kind, uint32_t sheetBase, uint32_t motionSetId) {
  Actor* a = SlotActor(slot);
  if (!a) return;
  ResetActor(slot);
  a->AssetName = AssetBaseName(static_cast<int>(asset));
  a->Asset = asset;
  a->Kind = kind;
  a->Self = slot;
  a->MotionSetId = motionSetId;
  a->SheetBase = sheetBase;
}

void ClearActors() {
  for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) {
    ResetActor(slot);
    Actor& a = ActorTable[slot];
    a.State = kStateStanding;
    a.Owner = 0;
    a.VelX = a.VelY = 0;
  }
}

void SwapActors(uint32_t a, uint32_t b) {
  Actor* x = SlotActor(a);
  Actor* y = SlotActor(b);
  if (x && y) std::swap(*x, *y);
}

uint32_t CreateTextActor(int32_t x, int32_t y, const char* text, uint32_t font, uint32_t size, uint32_t state,
                         uint32_t layer, uint32_t colour) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& a = ActorTable[slot];
  a.TextX = x;
  a.TextY = y;
  a.Text = text;
  a.TextFont = font;
  a.TextSize = size;
  a.TextColour = colour;
  a.State = state;
  a.DrawLayer = layer;
  a.DrawFlags = DrawScreenPass | DrawScreenCoords | DrawTextLabel;
  return slot;
}

// ---- animation ------------------------------------------------------------------------------------

const Animation* ActorAnimation(const Actor& a) {
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount)) return nullptr;
  // Every animation number the game writes is a constant in range; data from outside is checked
  // where it comes in.
  assert(a.Anim >= 0 && a.Anim < kAnimCount);
  if (a.Anim < 0 || a.Anim >= kAnimCount) return nullptr;
  return &MotionSets[a.MotionSetId].Anims.Anims[a.Anim];
}

bool TickActorFrame(uint32_t slot) {
  Actor* a = SlotActor(slot);
  if (!a) return false;
  const Animation* anim = ActorAnimation(*a);
  // The end marker and frames past the table last no time; the next application handles them.
  int32_t d = anim && !AtEndMarker(*anim, a->Frame) ? anim->Duration[a->Frame] : 0;
  if (d > a->FrameTimer) {
    a->FrameTimer += 1;
    return false;
  }
  // A frame index past the table already reads as the end marker: it grows no further.
  if (a->Frame < kFrameCount) a->Frame += 1;
  a->FrameTimer = 0;
  return true;
}

void ApplyActorFrame(uint32_t slot) {
  Actor* a = SlotActor(slot);
  if (!a) return;
  const Animation* anim = ActorAnimation(*a);
  if (!anim) return;
  if (AtEndMarker(*anim, a->Frame)) a->Frame = 0;
  ApplyFrame(slot, *anim, a->Frame);
}

void ApplyActorFrameOrSwitch(uint32_t slot, uint32_t state, int32_t anim) {
  Actor* a = SlotActor(slot);
  if (!a) return;
  const Animation* current = ActorAnimation(*a);
  if (!current) return;
  if (AtEndMarker(*current, a->Frame)) {
    // The new animation's first frame is applied by the next call.
    a->State = state;
    a->Anim = anim;
    a->Frame = 0;
    a->HitLanded = 0;
    a->GuardLanded = 0;
    return;
  }
  ApplyFrame(slot, *current, a->Frame);
}

// ---- behaviour --------------------------------------------------------------------------------------

void RunActorBehaviour(uint32_t slot) {
  Actor* a = SlotActor(slot);
  if (!a) return;
  a->Age = WrapAdd(a->Age, 1);
  if (a->State == kStateInert) return;
  switch (a->Kind) {
    case KindSide1Fighter:
    case KindSide2Fighter:
      if (IsCharacter(a->Asset)) CharacterRoutine(slot);
      break;
    case KindSide1Partner:
    case KindSide2Partner:
      if (!IsCharacter(a->Asset)) break;
      PartnerHook(slot);
      CharacterRoutine(slot);
      PartnerExit(slot);
      break;
    case KindSide1Effect:
    case KindSide2Effect:
    case KindSide1PartnerObject:
    case KindSide2PartnerObject:
      if (IsCharacterEffect(a->Asset)) CharacterEffect(slot);
      break;
    case KindStageEffect:
      if (IsStageEffect(a->Asset)) StageDecoration(slot);
      break;
    case KindCommonEffect:
      CommonEffect(slot);
      break;
    case KindCharaSelObject:
      CharaSelObject(*a);
      break;
    default:
      break;
  }
}

void FreezeKinds(uint32_t group, int32_t frames) { CountOrSet(FreezeMask, FreezeTimer, group, frames); }

void HideKinds(uint32_t group, int32_t frames) { CountOrSet(HideMask, HideTimer, group, frames); }

bool KindFrozen(uint32_t kind) {
  switch (kind) {
    case KindCharaSelObject: return (FreezeMask & 0x40) != 0;
    case KindOpeningObject: return (FreezeMask & 0x80) != 0;
    default: {
      uint32_t bit = GroupBit(kind);
      return bit != 0 && (FreezeMask & bit) != 0;
    }
  }
}
