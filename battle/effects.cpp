// The battle's effects that every character shares: the common effects (sparks, dust, particles,
// banners, the aura), dust puffs, the super-move start with its cut-ins and sparkles, the trail of
// a super move and the ghosts of power mode, the combo counter, and the stages with their
// animated decorations.
#include <algorithm>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "battle/effect_rules.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

// ActionStates of the common effects (kind 10) that this unit runs or creates.
enum CommonState : uint32_t {
  CommonGuardSpark = 1,
  CommonHitSpark = 2,
  CommonComboSide1 = 3,
  CommonComboSide2 = 4,
  CommonImpact = 5,
  CommonDust = 6,
  CommonShadowSide1 = 7,
  CommonShadowSide2 = 8,
  CommonFlame = 9,
  CommonSmoke = 10,
  CommonElectricSpark = 11,
  CommonSuperSparkle = 12,
  CommonAura = 13,
  CommonHudFrame = 14,
  CommonLifeSide1 = 15,
  CommonLifeSide2 = 16,
  CommonTrailSide1 = 17,
  CommonTrailSide2 = 18,
  CommonPowerSide1 = 21,
  CommonPowerSide2 = 22,
  CommonHitParticle = 24,
  CommonSuperParticle = 25,
  CommonIcon = 26,
  CommonClockTens = 27,
  CommonClockUnits = 28,
  CommonShortEffect = 29,
  CommonDemoLabel = 31,
  CommonContactSide1 = 33,
  CommonContactSide2 = 34,
  CommonBannerFirst = 0x100,
  CommonBannerLast = 0x104,
};

// Animations of the common motion set.
constexpr int32_t kAnimGuardSpark = 1;
constexpr int32_t kAnimDust = 4;
constexpr int32_t kAnimSmoke = 11;
constexpr int32_t kAnimAura = 13;
// Dust is drawn translucent in the screen pass at world coordinates; its 0x20 bit means nothing
// to the drawing and is kept as the particles have it.
constexpr uint32_t kDustDrawFlags = 0x25;
// Cells of the common sheet.
constexpr int32_t kCellFirstDigit = 13;  // digits 0..9 are cells 13..22
constexpr int32_t kCellComboLabel = 23;
constexpr int32_t kCellSparkle = 47;

// Animations of a character's effect asset.
constexpr int32_t kAnimNameCutIn = 1;
constexpr int32_t kAnimPortraitCutIn = 3;

// ActionStates with a meaning here.
constexpr uint32_t kBitSuperMove = 0x0800;
constexpr uint32_t kStateTrailImage = 0x1006;
constexpr uint32_t kStateGhost = kStateInert;  // ghosts are moved and freed by their own pass
constexpr uint32_t kStateBurning = 0x4012;
constexpr uint32_t kStateBurningHard = 0x4013;
constexpr uint32_t kStateRollForward = 0x4017;
constexpr uint32_t kStateRollBackward = 0x4018;

constexpr int32_t kCutInFrames = 30;
constexpr int kSparklesPerSuper = 20;
constexpr int kElectricSparkTarget = 30;
constexpr int32_t kComboCap = 99;
constexpr int32_t kComboDisplayFrames = 120;
constexpr int32_t kComboShrinkFrames = 20;
// A hit particle fades by 1/15 on each of its frames, as this single-precision value; the rounding
// of the literal is kept on purpose.
constexpr float kParticleFade = 0.0666667f;
// Far off the screen: where a position that would leave the 32-bit range is held instead.
constexpr int64_t kFarOff = 32767;

// A 64-bit result back to the 32-bit values of the actor table, wrapping as the game's integers
// always have (no signed overflow).
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Arithmetic right shift of a signed value (rounds toward minus infinity, as the camera shifts do).
int64_t Asr(int64_t v, int k) { return v >= 0 ? v >> k : ~((~v) >> k); }

bool ValidSlot(uint32_t slot) { return slot < static_cast<uint32_t>(kActorCount); }

Actor* InUse(uint32_t slot) {
  if (!ValidSlot(slot)) return nullptr;
  Actor& a = ActorTable[slot];
  return a.Kind != KindFree ? &a : nullptr;
}

// An opacity after a fade step; it never goes below 0, however long the animation.
float Faded(float opacity, float step) { return std::max(0.0f, opacity - step); }

void SetOpacity(Actor& a, float opacity) { a.OpacityR = a.OpacityG = a.OpacityB = opacity; }

// Plays the animation once: on each frame advance the frame is applied, and at the end the state
// becomes 0 (the common-effect routine then frees the actor).
void PlayOnce(uint32_t slot) {
  if (TickActorFrame(slot)) ApplyActorFrameOrSwitch(slot, 0, 0);
}

// The owner of an effect, when the word names a slot.
Actor* OwnerOf(const Actor& a) { return ValidSlot(a.Owner) ? &ActorTable[a.Owner] : nullptr; }

// ---- common effects -----------------------------------------------------------------------------------

// Flame particle: it stays on its burning owner, and turns to smoke once the owner stops burning.
void FlameParticle(uint32_t slot, Actor& a) {
  const Actor* owner = OwnerOf(a);
  if (owner) {
    a.X = Wrap(static_cast<int64_t>(owner->X) + a.VelX);
    a.Y = Wrap(static_cast<int64_t>(owner->Y) + a.VelY);
  }
  if (!owner || (owner->State != kStateBurning && owner->State != kStateBurningHard)) {
    a.State = CommonSmoke;
    a.Anim = kAnimSmoke;
    a.Frame = 0;
    return;
  }
  if (TickActorFrame(slot)) ApplyActorFrame(slot);
}

// Electric spark particle: it stays on its owner; while the owner is in the air and not rolling,
// a spark that ends is replaced so that 30 of them stay on.
void ElectricSpark(uint32_t slot, Actor& a) {
  const Actor* owner = OwnerOf(a);
  if (owner) {
    a.X = Wrap(static_cast<int64_t>(owner->X) + a.VelX);
    a.Y = Wrap(static_cast<int64_t>(owner->Y) - 5 + a.VelY);
  }
  PlayOnce(slot);
  if (a.State != 0 || !owner) return;
  if (owner->Y >= 0 || owner->State == kStateRollForward || owner->State == kStateRollBackward) return;
  int sparks = 0;
  for (const Actor& other : ActorTable)
    if (other.Kind != KindFree && other.State == CommonElectricSpark) ++sparks;
  for (int i = sparks; i < kElectricSparkTarget; ++i) SparkParticle(a.Owner);
}

// Super sparkle: drifts sideways through the band, wrapping, until the freeze of the super ends.
void SuperSparkle(Actor& a) {
  if (FreezeMask == 0) {
    a.State = 0;
    return;
  }
  const int64_t left = static_cast<int64_t>(CameraX) + 60;
  const int64_t right = static_cast<int64_t>(CameraX) + 260;
  if (a.Owner == 1) {
    a.X = Wrap(static_cast<int64_t>(a.X) + 5);
    if (a.X >= right) a.X = Wrap(left);
  } else {
    a.X = Wrap(static_cast<int64_t>(a.X) - 5);
    if (a.X <= left) a.X = Wrap(right);
  }
}

// Hit particle: it moves and animates only on odd ages (half speed) and fades on each frame.
void HitParticle(uint32_t slot, Actor& a) {
  if ((a.Age & 1) == 0) return;
  a.X = Wrap(static_cast<int64_t>(a.X) + a.VelX);
  a.Y = Wrap(static_cast<int64_t>(a.Y) + a.VelY);
  if (!TickActorFrame(slot)) return;
  a.OpacityR = Faded(a.OpacityR, kParticleFade);
  a.OpacityG = Faded(a.OpacityG, kParticleFade);
  a.OpacityB = Faded(a.OpacityB, kParticleFade);
  ApplyActorFrameOrSwitch(slot, 0, 0);
}

// Half the remaining distance toward the target.
void HalfWayTo(Actor& a, int32_t target) {
  a.X = Wrap(static_cast<int64_t>(a.X) + Asr(static_cast<int64_t>(target) - a.X, 1));
}

// Banner: slides in toward its side's place, holds, and slides out again, by its age.
void Banner(Actor& a) {
  const bool side1 = a.Owner == 1;
  if (a.Age < 40) {
    HalfWayTo(a, side1 ? 55 : 265);
  } else if (a.Age < 55) {
    // holds
  } else if (a.Age < 75) {
    HalfWayTo(a, side1 ? -60 : 380);
  } else {
    a.State = 0;
  }
}

// ---- the sides' characters --------------------------------------------------------------------------

// Which sheets and motion set an effect of a side's character uses, and of what kind it is.
struct EffectClass {
  uint32_t kind;
  uint32_t sheet;
  uint32_t set;
};

// True when the fighter is its side's partner character rather than the main one. When the two
// are the same character, the fighter's sheet tells them apart (the partner draws from the
// partner sheets), so that such a partner is not taken for the main character.
bool PlayingPartner(const Actor& f, int side) {
  const int32_t main = side == 0 ? Side1Character : Side2Character;
  const int32_t partner = side == 0 ? Side1Partner : Side2Partner;
  const int32_t asset = static_cast<int32_t>(f.Asset);
  if (asset == main && asset == partner)
    return f.SheetBase == static_cast<uint32_t>(side == 0 ? SheetPartner1 : SheetPartner2);
  return asset == partner;
}

// The cut-in pieces of a super move are drawn from the character's effect sheets.
EffectClass CutInClass(int side, bool partner) {
  if (side == 0)
    return partner ? EffectClass{KindSide1Effect, SheetPartner1 + 2, MotionPartner1Effects}
                   : EffectClass{KindSide1Effect, SheetSide1 + 2, MotionSide1Effects};
  return partner ? EffectClass{KindSide2Effect, SheetPartner2 + 2, MotionPartner2Effects}
                 : EffectClass{KindSide2Effect, SheetSide2 + 2, MotionSide2Effects};
}

// A copy of the fighter's picture for a trail image or a ghost: a new actor of the fighter's body
// asset with its position, facing and cell. 0 when the table is full.
uint32_t CopyFighter(const Actor& f, const EffectClass& c, uint32_t state, uint32_t drawFlags) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(f.Asset, slot, c.kind, c.sheet, c.set);
  Actor& a = ActorTable[slot];
  a.X = f.X;
  a.Y = f.Y;
  a.Facing = f.Facing;
  a.Cell = f.Cell;
  a.State = state;
  a.VulnerableTo = 0;
  a.DrawLayer = 5;
  a.DrawFlags = drawFlags;
  a.Age = 0;
  SetOpacity(a, 1.0f);
  return slot;
}

// ---- the super-move start ---------------------------------------------------------------------------

// A cut-in piece of the fighter's character: a new effect in the state with the animation, its
// first frame applied. 0 when the table is full.
uint32_t CutInPiece(uint32_t asset, const EffectClass& c, uint32_t state, int32_t anim, uint32_t drawFlags,
                    uint32_t facing) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(asset, slot, c.kind, c.sheet, c.set);
  Actor& a = ActorTable[slot];
  a.State = state;
  a.Anim = anim;
  a.VulnerableTo = 0;
  a.DrawLayer = 5;
  a.DrawFlags = drawFlags;
  a.Facing = facing;
  ApplyActorFrame(slot);
  return slot;
}

void StartSuper(uint32_t s) {
  Actor& f = ActorTable[s];
  ApplyActorFrameOrSwitch(s, kStateStanding, 0);
  f.Frame += 1;  // the start runs once

  FreezeKinds(ActorTable[1].Kind, kCutInFrames);
  FreezeKinds(ActorTable[2].Kind, kCutInFrames);
  HideKinds(KindStageEffect, kCutInFrames);

  const int side = s == 1 ? 0 : 1;
  const EffectClass c = CutInClass(side, PlayingPartner(f, side));
  const uint32_t effectAsset = f.Asset + VariantEffects;

  CutInPiece(effectAsset, c, kStateNameCutIn, kAnimNameCutIn, 0, 0);

  for (int i = 0; i < kSparklesPerSuper; ++i) {
    const uint32_t slot = SpawnCommonEffect(CommonSuperSparkle, 0, 0, 0, 5, 0);
    if (slot == 0) continue;
    Actor& a = ActorTable[slot];
    a.Cell = kCellSparkle;
    a.X = Wrap(static_cast<int64_t>(CameraX) + 80 + plat::Random() % 160);
    a.Y = Wrap(static_cast<int64_t>(CameraY) - 75 + plat::Random() % 90);
    a.Owner = s;
  }

  CutInPiece(effectAsset, c, kStatePortraitCutIn, kAnimPortraitCutIn, DrawScreenPass | DrawPlain | DrawScreenCoords,
             side == 0 ? 0 : 1);

  const uint32_t aura = SpawnCommonEffect(CommonAura, kAnimAura, f.X, f.Y, 8, DrawPlain);
  if (aura != 0) {
    ActorTable[aura].Facing = f.Facing;
    ActorTable[aura].Owner = s;
  }
}

// The cut-in pieces are placed every frame: the portrait slides in from its side while the
// freeze runs out, the name stays over the middle of the view.
void PlaceCutIn(Actor& a) {
  if (a.Kind != KindSide1Effect && a.Kind != KindSide2Effect) return;
  if (a.State == kStatePortraitCutIn) {
    const int64_t t = FreezeTimer;
    const int64_t slide = std::min(t * t / 20, kFarOff);
    a.X = Wrap(a.Kind == KindSide1Effect ? 120 - slide : 200 + slide);
    a.Y = 120;
  } else if (a.State == kStateNameCutIn) {
    a.X = Wrap(static_cast<int64_t>(CameraX) + 157);
    a.Y = Wrap(static_cast<int64_t>(CameraY) - 16);
  }
}

// ---- the combo counter --------------------------------------------------------------------------------

struct ComboPlaces {
  uint32_t state;
  int32_t units, label, tens;
  int32_t labelEnd;  // where the label ends its slide
};
constexpr ComboPlaces kComboPlaces[2] = {
    {CommonComboSide1, 26, 34, 16, 54},
    {CommonComboSide2, 260, 268, 250, 288},
};

bool ComboPiece(const Actor& a, uint32_t state) {
  return a.Kind == KindCommonEffect && a.State == state && a.Cell >= kCellFirstDigit && a.Cell <= kCellComboLabel;
}

void ComboDigit(int32_t digit, int32_t x, uint32_t state) {
  const uint32_t slot = SpawnCommonEffect(state, 0, x, 70, 5, DrawScreenPass | DrawStretched | DrawScreenCoords);
  if (slot == 0) return;
  Actor& a = ActorTable[slot];
  a.Cell = kCellFirstDigit + digit;
  // Created 20 pixels larger than the picture, it shrinks to its own size.
  const CellBox box = GetCellBox(BoxPicture, a.Cell, 0, MotionSets[MotionCommon].Hits);
  a.StretchW = Wrap(static_cast<int64_t>(box.right) - box.left + kComboShrinkFrames);
  a.StretchH = Wrap(static_cast<int64_t>(box.bottom) - box.top + kComboShrinkFrames);
}

void RebuildCombo(int side) {
  const ComboPlaces& p = kComboPlaces[side];
  for (Actor& a : ActorTable)
    if (ComboPiece(a, p.state)) a.Kind = KindFree;
  if (ComboDisplayAge[side] < kComboDisplayFrames) {
    const int32_t count = ComboCount[side];  // 2..99 here
    ComboDigit(count % 10, p.units, p.state);
    const uint32_t label =
        SpawnCommonEffect(p.state, 0, p.label, 70, 4, DrawScreenPass | DrawTranslucent | DrawScreenCoords);
    if (label != 0) {
      ActorTable[label].Cell = kCellComboLabel;
      SetOpacity(ActorTable[label], 0.0f);
    }
    if (count > 9) ComboDigit(count / 10, p.tens, p.state);
  }
  ComboDisplayAge[side] = 0;
  ComboTimer[side] = kComboShrinkFrames;
}

void ComboSide(int side) {
  const ComboPlaces& p = kComboPlaces[side];
  ComboCount[side] = std::min(ComboCount[side], kComboCap);
  if ((ComboCount[side] > 1 && ComboCount[side] != ComboShown[side]) ||
      ComboDisplayAge[side] >= kComboDisplayFrames)
    RebuildCombo(side);
  ComboShown[side] = ComboCount[side];

  bool shown = false;
  for (Actor& a : ActorTable) {
    if (!ComboPiece(a, p.state)) continue;
    shown = true;
    if (ComboCount[side] != ComboShown[side] || ComboTimer[side] < 1) continue;
    // Every piece counts down its stretch, the label too (it is never drawn stretched).
    a.StretchW = Wrap(static_cast<int64_t>(a.StretchW) - 1);
    a.StretchH = Wrap(static_cast<int64_t>(a.StretchH) - 1);
    if (a.Cell == kCellComboLabel && a.OpacityR < 1.0f) {
      // Fades in while it slides 20 pixels; worked out in floating point so that it does.
      a.X = Wrap(static_cast<int64_t>(a.X) + 1);
      SetOpacity(a, static_cast<float>(static_cast<int64_t>(a.X) - p.labelEnd + 20) / 20.0f);
    }
  }
  if (!shown) return;
  if (ComboDisplayAge[side] < kComboDisplayFrames) ComboDisplayAge[side] += 1;
  if (ComboTimer[side] > 0) ComboTimer[side] -= 1;
}

// ---- stages ---------------------------------------------------------------------------------------------

constexpr int32_t kDriftStep = 375;  // from −189 back to 186: a 376-pixel band

// How a decoration's velocity is set when it is made; the others keep what the slot held.
enum DecorationMotion : uint8_t {
  Fixed = 0,     // placed from the camera alone
  Drifting = 1,  // VelX is where it starts on its band
  Creeping = 2,  // VelX and VelY start at 0 and grow without limit
};

struct Decoration {
  int32_t state;  // also its animation
  uint32_t layer;
  DecorationMotion motion;
  int32_t velX;
};

struct StageRow {
  int32_t shift;
  int count;
  Decoration decorations[4];
};

// Stages 1..10, the decorations in the order they are made (stage 11 has none).
constexpr StageRow kStages[10] = {
    {1, 2, {{0, 4, Fixed, 0}, {1, 3, Fixed, 0}}},
    {4, 3, {{0, 0, Fixed, 0}, {1, 0, Drifting, 0}, {1, 0, Drifting, 188}}},
    {1, 4, {{3, 3, Fixed, 0}, {0, 4, Fixed, 0}, {2, 3, Creeping, 0}, {1, 3, Fixed, 0}}},
    {1, 2, {{0, 4, Fixed, 0}, {1, 3, Fixed, 0}}},
    {4, 3, {{0, 0, Fixed, 0}, {1, 0, Drifting, 0}, {1, 0, Drifting, 188}}},
    {1, 2, {{0, 4, Fixed, 0}, {1, 3, Fixed, 0}}},
    {1, 3, {{2, 3, Fixed, 0}, {0, 4, Fixed, 0}, {1, 3, Fixed, 0}}},
    {1, 3, {{2, 3, Fixed, 0}, {0, 4, Fixed, 0}, {1, 3, Fixed, 0}}},
    {2, 4, {{0, 2, Fixed, 0}, {2, 2, Fixed, 0}, {3, 3, Fixed, 0}, {1, 4, Fixed, 0}}},
    {2, 4, {{0, 2, Fixed, 0}, {2, 2, Fixed, 0}, {3, 3, Fixed, 0}, {1, 4, Fixed, 0}}},
};

// The stage number 1..11 of a stage's background asset (or of its decorations' asset, one more);
// 0 for any other asset.
int StageOfAsset(int64_t asset, int variant) {
  const int64_t offset = asset - kAssetFirstStage - variant;
  if (offset < 0 || offset % 3 != 0 || offset / 3 >= kStageCount) return 0;
  return static_cast<int>(offset / 3) + 1;
}

// A drifting decoration (stages 2 and 5): one pixel left every 10 frames, wrapping round.
void Drift(Actor& a) {
  if (SceneFrame % 10 == 0) {
    if (a.VelX >= -188)
      a.VelX -= 1;
    else
      a.VelX += kDriftStep;
  }
  a.X = Wrap(Asr(CameraX, 1) + a.VelX + 160);
  a.Y = Wrap(Asr(CameraY, 1) - 110);
}

// The slow decoration (stage 3): right a pixel a second, down a pixel every three, without limit.
void Creep(Actor& a) {
  if (a.Age % 60 == 0) a.VelX = Wrap(static_cast<int64_t>(a.VelX) + 1);
  if (a.Age % 180 == 0) a.VelY = Wrap(static_cast<int64_t>(a.VelY) + 1);
  a.X = Wrap(Asr(CameraX, 1) + a.VelX + 30);
  a.Y = Wrap(Asr(CameraY, 1) + a.VelY - 90);
}

void Place(Actor& a, int64_t x, int64_t y) {
  a.X = Wrap(x);
  a.Y = Wrap(y);
}

// Positions the decoration from the camera; false when the stage has no decoration in its state.
bool PlaceDecoration(int stage, Actor& a) {
  const int64_t cx = CameraX, cy = CameraY;
  switch (stage) {
    case 1:
    case 4:
      switch (a.State) {
        case 0: Place(a, Asr(cx, 4) + 160, Asr(cy, 4)); return true;
        case 1: Place(a, Asr(cx, 2) + 220, Asr(cy, 2)); return true;
      }
      return false;
    case 2:
    case 5:
      switch (a.State) {
        case 0: Place(a, Asr(cx, 1) + 160, Asr(cy, 1)); return true;
        case 1: Drift(a); return true;
      }
      return false;
    case 3:
      switch (a.State) {
        case 0: Place(a, Asr(cx, 4) + 160, Asr(cy, 4)); return true;
        case 1: Place(a, Asr(cx, 2) + 160, Asr(cy, 2)); return true;
        case 2: Creep(a); return true;
        case 3: Place(a, Asr(cx, 1) + 160, Asr(cy, 1) - 84); return true;
      }
      return false;
    case 6:
      switch (a.State) {
        case 0: Place(a, Asr(cx, 4) + 160, Asr(cy, 4)); return true;
        case 1: Place(a, Asr(cx, 2) + 160, Asr(cy, 2)); return true;
      }
      return false;
    case 7:
    case 8: {
      const int k = stage == 7 ? 4 : 2;
      switch (a.State) {
        case 0: Place(a, Asr(cx, 4) + 160, Asr(cy, 4)); return true;
        case 1: Place(a, Asr(cx, 1) + 200, Asr(cy, k) - 59); return true;
        case 2: Place(a, Asr(cx, 1) + 160, Asr(cy, k) - 84); return true;
      }
      return false;
    }
    case 9:
    case 10:
      switch (a.State) {
        case 0: Place(a, Asr(cx, 4) + 160, Asr(cy, 4) - 85); return true;
        case 1: Place(a, Asr(cx, 4) + 160, Asr(cy, 4) - 116); return true;
        case 2: Place(a, Asr(cx, 4) + 160, Asr(cy, 4) - 28); return true;
        case 3: Place(a, Asr(cx, 4) + 160, Asr(cy, 4) + 1); return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------------------

uint32_t SpawnCommonEffect(uint32_t state, int32_t anim, int32_t x, int32_t y, uint32_t layer, uint32_t drawFlags) {
  const uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& a = ActorTable[slot];
  a.State = state;
  a.Anim = anim;
  a.Frame = 0;
  a.X = x;
  a.Y = y;
  a.DrawLayer = layer;
  a.DrawFlags = drawFlags;
  a.VulnerableTo = 0;
  return slot;
}

void PlayEffectSound(int number) {
  if (number < 1 || number > kCommonEffectCount) return;
  elSound::Play(CommonEffects[number], -1);
}

void SpawnDust(uint32_t slot, int count, int spread) {
  if (GameSettings.DisplayMode == 2 || !ValidSlot(slot)) return;
  const Actor& source = ActorTable[slot];
  for (int i = 0; i < count; ++i) {
    const uint32_t dust = SpawnCommonEffect(CommonDust, kAnimDust, 0, 0, 8, kDustDrawFlags);
    if (dust == 0) continue;
    Actor& a = ActorTable[dust];
    SetOpacity(a, 0.5f);
    // The draw is taken even without a spread, so that the sequence of numbers stays the same.
    const int r = plat::Random();
    const int64_t offset = spread > 0 ? r % spread - spread / 2 : 0;
    a.X = Wrap(source.X + offset);
    a.Y = 18 + plat::Random() % 5;
  }
}

// ---- the common-effect routine ------------------------------------------------------------------------------

void CommonEffect(uint32_t slot) {
  if (!ValidSlot(slot)) return;
  Actor& a = ActorTable[slot];
  switch (a.State) {
    case CommonGuardSpark:
    case CommonHitSpark:
    case CommonImpact:
    case CommonDust:
    case CommonSmoke:
    case CommonAura:
    case CommonShortEffect:
      PlayOnce(slot);
      break;
    case CommonFlame:
      FlameParticle(slot, a);
      break;
    case CommonElectricSpark:
      ElectricSpark(slot, a);
      break;
    case CommonSuperSparkle:
      SuperSparkle(a);
      break;
    case CommonHitParticle:
    case CommonSuperParticle:
      HitParticle(slot, a);
      break;
    case CommonShadowSide1:
    case CommonShadowSide2:
    case CommonLifeSide1:
    case CommonLifeSide2:
    case CommonTrailSide1:
    case CommonTrailSide2:
    case CommonPowerSide1:
    case CommonPowerSide2:
    case CommonDemoLabel:
    case CommonContactSide1:
    case CommonContactSide2:
      HudBehaviour(slot);
      break;
    default:
      if (a.State >= CommonBannerFirst && a.State <= CommonBannerLast) Banner(a);
      // The combo pieces (3, 4), the display's frame, icons and clock (14, 26..28) and anything
      // else have nothing to do here.
      break;
  }
  if (a.State == 0) a.Kind = KindFree;
}

// ---- the super move ---------------------------------------------------------------------------------------------

void SuperStart(uint32_t slot) {
  if (!ValidSlot(slot)) return;
  Actor& a = ActorTable[slot];
  if ((slot == 1 || slot == 2) && a.Kind != KindFree && (a.State & kBitSuperMove) != 0 && a.Frame == 0)
    StartSuper(slot);
  PlaceCutIn(a);
}

bool CutInRunning() {
  for (const Actor& a : ActorTable)
    if (a.Kind != KindFree && a.State == kStatePortraitCutIn) return true;
  return false;
}

void SuperTrail() {
  if (SceneId != SceneFight && SceneId != SceneKnockOut) return;
  for (Actor& a : ActorTable) {
    if (a.Kind == KindFree || a.State != kStateTrailImage) continue;
    if (a.Age > 30) {
      a.Kind = KindFree;
      continue;
    }
    a.Age += 1;
    // Worked out in floating point, so that the image fades over its 30 frames.
    SetOpacity(a, std::max(0.0f, static_cast<float>(30 - a.Age) / 30.0f));
  }
  if (SceneFrame % 3 != 0) return;
  for (int side = 0; side < 2; ++side) {
    const Actor& f = ActorTable[side + 1];
    if (f.Kind == KindFree || (f.State & kBitSuperMove) == 0) continue;
    const bool partner = PlayingPartner(f, side);
    EffectClass c;
    if (side == 0)
      c = partner ? EffectClass{KindSide1Effect, SheetPartner1, MotionPartner1}
                  : EffectClass{KindSide1Effect, SheetSide1, MotionSide1};
    else
      c = partner ? EffectClass{KindSide2PartnerObject, SheetPartner2, MotionPartner2}
                  : EffectClass{KindSide2Effect, SheetSide2, MotionSide2};
    CopyFighter(f, c, kStateTrailImage, DrawTranslucent);
  }
}

void PowerGhosts() {
  if (SceneId != SceneFight && SceneId != SceneKnockOut) return;
  for (Actor& a : ActorTable) {
    if (a.Kind == KindFree || a.State != kStateGhost) continue;
    if (a.Age > 20)
      a.Kind = KindFree;
    else
      a.Age += 1;
  }
  for (int side = 0; side < 2; ++side) {
    Actor& f = ActorTable[side + 1];
    if (Power[side] == 0) f.PowerMode = 0;
    if (f.Kind == KindFree || f.PowerMode != 1 || Power[side] == 0 || SceneFrame % 2 != 0) continue;
    const bool partner = PlayingPartner(f, side);
    EffectClass c;
    if (side == 0)
      c = partner ? EffectClass{KindSide1Effect, SheetPartner1, MotionPartner1}
                  : EffectClass{KindSide1Effect, SheetSide1, MotionSide1};
    else
      c = partner ? EffectClass{KindSide2Effect, SheetPartner2, MotionPartner2}
                  : EffectClass{KindSide2Effect, SheetSide2, MotionSide2};
    const uint32_t slot = CopyFighter(f, c, kStateGhost, DrawAdditive);
    if (slot == 0) continue;
    Actor& g = ActorTable[slot];
    g.PowerMode = 1;
    // Every 14th frame the ghost's attack is live and hits like a power-mode attack.
    if (SceneFrame % 14 != 0) g.HitLanded = g.GuardLanded = 1;
    if (SceneFrame % 3 == 0 && Power[side] > INT32_MIN) Power[side] -= 1;
  }
}

// ---- the combo counter ----------------------------------------------------------------------------------------------

void ComboDisplay() {
  ComboSide(0);
  ComboSide(1);
  ComboAnnouncements();
}

// ---- stages ----------------------------------------------------------------------------------------------------------

void SetUpStage(int32_t stageAsset) {
  const int stage = StageOfAsset(stageAsset, 0);
  if (stage == 0) return;
  if (stage == kStageCount) {
    // The stage without decorations: the camera height follows the fighters' full height.
    CameraX = CameraY = 0;
    ParallaxShiftX = ParallaxShiftY = 0;
    CameraShiftY = 0;
    return;
  }
  const StageRow& row = kStages[stage - 1];
  CameraX = CameraY = 0;
  ParallaxShiftX = ParallaxShiftY = row.shift;
  CameraShiftY = 1;
  ZoomOrigin[0] = 200;
  ZoomOrigin[1] = 100;
  ViewZoom[0] = 0;
  ViewZoom[1] = 0;
  ViewZoom[2] = 320;
  ViewZoom[3] = 240;
  for (int i = 0; i < row.count; ++i) {
    const Decoration& d = row.decorations[i];
    const uint32_t slot = AllocActorSlot();
    if (slot == 0) continue;
    CreateActor(static_cast<uint32_t>(stageAsset + 1), slot, KindStageEffect, SheetStage + 1, MotionStageEffects);
    Actor& a = ActorTable[slot];
    a.State = static_cast<uint32_t>(d.state);
    a.Anim = d.state;
    a.DrawLayer = d.layer;
    if (d.motion != Fixed) a.VelX = d.velX;
    if (d.motion == Creeping) a.VelY = 0;
    // It stands in place from the first frame.
    RunActorBehaviour(slot);
  }
}

void StageDecoration(uint32_t slot) {
  Actor* a = InUse(slot);
  if (!a) return;
  const int stage = StageOfAsset(a->Asset, 1);
  if (stage == 0 || !PlaceDecoration(stage, *a)) return;
  if (TickActorFrame(slot)) ApplyActorFrame(slot);
}
