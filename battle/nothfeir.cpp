// NOTHFEIR: the fighter routine, the effects and projectiles, and the voice cues.
//
// His hellfire comes in bursts: cell 25 starts burst A (0x8001) and cell 35 burst B (0x8002),
// 29 pieces on 29 frames along fixed arcs, counted by four counters shared by both sides. Cell
// 37 raises a pillar (0x8003) at his own feet and cell 38 one under his opponent; a pillar
// grows, throws up shards (0x8004) and shrinks away. Cell 39 calls down a falling stone
// (0x8005) that fades in and burns away the power of the fighter it strikes.
#include <cstdint>
#include <cstdlib>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"
#include "platform/random.h"

// The four burst counters, in the order they are handled: side 1's burst A, side 2's burst A,
// side 1's burst B, side 2's burst B. Zero at program start; shared by both sides, whichever
// NOTHFEIR's routine runs.
int32_t NothfeirBurstCounters[4];

void ResetNothfeirBursts() {
  for (int32_t& c : NothfeirBurstCounters) c = 0;
}

namespace {

constexpr uint32_t kBurstA = 0x8001;
constexpr uint32_t kBurstB = 0x8002;
constexpr uint32_t kPillar = 0x8003;
constexpr uint32_t kShard = 0x8004;
constexpr uint32_t kStone = 0x8005;

constexpr int32_t kPillarCell = 10;  // the picture whose size the pillar grows to
constexpr int32_t kStoneDrop = 15;   // a stone bursts into a spark below this Y

constexpr int kBurstPieces = 29;
// The arcs of the bursts, for counter values 1..29: offsets ahead of him and below his origin.
constexpr int32_t kArcA[kBurstPieces][2] = {
    {14, -4},  {20, -6},  {26, -8},  {31, -10}, {36, -12}, {40, -14}, {44, -16}, {47, -18}, {50, -20}, {52, -22},
    {54, -24}, {55, -26}, {55, -28}, {54, -30}, {53, -32}, {51, -34}, {49, -36}, {46, -38}, {43, -40}, {39, -42},
    {34, -44}, {28, -46}, {21, -48}, {13, -50}, {4, -52},  {-6, -54}, {-17, -56}, {-29, -58}, {-42, -60}};
constexpr int32_t kArcB[kBurstPieces][2] = {
    {20, 6},  {29, 9},  {38, 12}, {46, 15}, {54, 18}, {61, 21}, {68, 24}, {74, 27}, {80, 30}, {85, 33},
    {90, 36}, {94, 39}, {94, 42}, {97, 45}, {99, 48}, {100, 51}, {100, 54}, {99, 57}, {98, 60}, {97, 63},
    {95, 66}, {93, 69}, {91, 72}, {88, 75}, {85, 78}, {82, 81}, {78, 84}, {74, 87}, {70, 90}};

int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// 2·Facing − 1: −1 facing right, +1 facing left (so that "X − sign · d" is d ahead).
int32_t FacingSign(uint32_t facing) { return facing == 0 ? -1 : 1; }

// His effects always use the main effect sheets of his side (he never fights as a partner).
void CreateSideEffect(uint32_t e, int side) {
  const uint32_t asset = static_cast<uint32_t>(AssetNothfeir + VariantEffects);
  if (side == 0) {
    CreateActor(asset, e, KindSide1Effect, SheetSide1 + 2, MotionSide1Effects);
  } else {
    CreateActor(asset, e, KindSide2Effect, SheetSide2 + 2, MotionSide2Effects);
  }
}

// The width and height of the pillar's picture (cell 10) in the motion set, never negative.
void PillarSize(uint32_t motionSet, int32_t& w, int32_t& h) {
  w = h = 0;
  if (motionSet >= static_cast<uint32_t>(kMotionSetCount)) return;
  const HitSet& hits = MotionSets[motionSet].Hits;
  w = std::abs(hits.BoxW[BoxPicture][kPillarCell]);
  h = std::abs(hits.BoxH[BoxPicture][kPillarCell]);
}

// A burst piece of the side for counter value k (1..29).
void SpawnBurstPiece(uint32_t e, int side, int burst, int k) {
  const Actor& f = ActorTable[side + 1];
  CreateSideEffect(e, side);
  Actor& a = ActorTable[e];
  const int64_t sign = FacingSign(f.Facing);
  const int32_t* arc = burst == 0 ? kArcA[k - 1] : kArcB[k - 1];
  a.X = Wrap(static_cast<int64_t>(f.X) - sign - sign * arc[0]);
  a.Y = Wrap(static_cast<int64_t>(f.Y) + (burst == 0 ? 14 : -30) + arc[1]);
  a.Facing = f.Facing;
  a.VulnerableTo = 0;
  a.DrawLayer = 5;
  a.DrawFlags = DrawAdditive;
  a.State = burst == 0 ? kBurstA : kBurstB;
  a.Anim = burst == 0 ? 6 : 7;
}

// A pillar at (x, y), held inside the stage by half its width and the margins. 0 when the table
// is full.
uint32_t SpawnPillar(uint32_t slot, int32_t x, int32_t y, int32_t marginLeft, int32_t marginRight) {
  const uint32_t e = AllocActorSlot();
  if (e == 0) return 0;
  const Actor& f = ActorTable[slot];
  CreateSideEffect(e, SideOfKind(f.Kind));
  Actor& a = ActorTable[e];
  a.X = x;
  a.Y = y;
  a.Facing = f.Facing;
  a.VulnerableTo = 0;
  a.DrawLayer = 4;
  // Stretched from nothing: a 0 × 0 stretch draws nothing until it grows.
  a.DrawFlags = DrawStretched;
  a.StretchW = a.StretchH = 0;
  a.State = kPillar;
  a.Anim = 8;
  int32_t w, h;
  PillarSize(a.MotionSetId, w, h);
  const int32_t lo = w / 2 + marginLeft;
  const int32_t hi = 320 - w / 2 - marginRight;
  if (a.X < lo) a.X = lo;
  if (a.X > hi) a.X = hi;
  return e;
}

// A falling stone somewhere over the stage, faded out at first. 0 when the table is full.
uint32_t SpawnStone(uint32_t slot) {
  const uint32_t e = AllocActorSlot();
  if (e == 0) return 0;
  const Actor& f = ActorTable[slot];
  CreateSideEffect(e, SideOfKind(f.Kind));
  Actor& a = ActorTable[e];
  a.X = plat::Random() % 320;
  a.Y = -(50 + plat::Random() % 50);
  a.Facing = f.Facing;
  a.VulnerableTo = 0;
  a.DrawLayer = 8;
  a.DrawFlags = DrawTranslucent;
  a.OpacityR = a.OpacityG = a.OpacityB = 0.0f;
  a.State = kStone;
  a.Anim = 10;
  return e;
}

// The pillar's growth and its shards (before its animation runs).
void PillarStep(uint32_t slot) {
  Actor& p = ActorTable[slot];
  int32_t w, h;
  PillarSize(p.MotionSetId, w, h);
  const int64_t t = p.FrameTimer;
  if (t < 11) {
    p.StretchW = Wrap(w * t / 10);
    p.StretchH = Wrap(h * t / 10);
  }
  if (t >= 25) {
    // Past its end the size goes negative, which draws nothing.
    p.StretchW = Wrap(w * (30 - t) / 10);
    p.StretchH = Wrap(h * (30 - t) / 10);
  }
  if (t < 10 || t > 25) return;
  const uint32_t e = AllocActorSlot();
  if (e == 0) return;
  const int side = SideOfKind(p.Kind);
  const int32_t px = p.X, py = p.Y, stretchW = p.StretchW;
  const int64_t sign = FacingSign(p.Facing);
  CreateSideEffect(e, side);
  Actor& s = ActorTable[e];
  s.VulnerableTo = side == 0 ? 8 : 4;
  s.Facing = ActorTable[side + 1].Facing;
  s.State = kShard;
  s.Anim = 9;
  // The number is drawn even when the pillar has no width, so that the sequence stays the same;
  // a width of 0 or less puts the shard in the middle instead of dividing by it.
  const int r = plat::Random();
  const int64_t offset = stretchW > 0 ? r % stretchW - (stretchW >> 1) : 0;
  s.X = Wrap(px - sign * offset);
  s.Y = Wrap(static_cast<int64_t>(py) - 5);
  s.DrawFlags = DrawAdditive;
  s.DrawLayer = 4;
}

// The stone: fades in, drains 10 power from the fighter it strikes and is gone; a guard just
// stops it. False when it is gone.
bool StoneStep(uint32_t slot) {
  Actor& a = ActorTable[slot];
  if (a.Frame >= 0 && a.Frame <= 10) a.OpacityR = a.OpacityG = a.OpacityB = static_cast<float>(a.Frame) * 0.1f;
  if (a.GuardContact[2] != 0) {
    a.Kind = KindFree;
    return false;
  }
  const uint32_t victim = a.AttackContact[1];
  if (victim == 0 || victim >= static_cast<uint32_t>(kActorCount)) return true;
  const uint32_t kind = ActorTable[victim].Kind;
  if (kind != KindSide1Fighter && kind != KindSide2Fighter) return true;
  const int side = kind == KindSide1Fighter ? 0 : 1;
  Power[side] = Wrap(static_cast<int64_t>(Power[side]) - 10);
  // Freed after draining either side, so that it never drains twice.
  a.Kind = KindFree;
  return false;
}

// Starts a burst whose side's fighter shows its start cell, and spawns the next piece of every
// running burst. False when the table was full (the routine ends there).
bool RunBursts(uint32_t slot) {
  for (int i = 0; i < 4; ++i) {
    const int burst = i / 2;  // 0: burst A, 1: burst B
    const int side = i % 2;
    int32_t& counter = NothfeirBurstCounters[i];
    if (ActorTable[side + 1].Cell == (burst == 0 ? 25 : 35) && counter == 0) counter = 1;
    if (counter >= 1 && counter <= kBurstPieces) {
      const uint32_t e = AllocActorSlot();
      if (e == 0) return false;
      // Every run advances every counter, but only the side's own fighter spawns its pieces.
      if (ActorTable[slot].Self == static_cast<uint32_t>(side + 1)) SpawnBurstPiece(e, side, burst, counter);
      counter += 1;
    } else {
      counter = 0;
    }
  }
  return true;
}

}  // namespace

void NothfeirRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  if (!RunBursts(slot)) return;
  const Actor& f = ActorTable[slot];
  switch (f.Cell) {
    case 37: {
      // At his own feet.
      const int64_t x = static_cast<int64_t>(f.X) - FacingSign(f.Facing);
      SpawnPillar(slot, Wrap(x), Wrap(static_cast<int64_t>(f.Y) + 20), 0, 0);
      break;
    }
    case 38: {
      // Under his opponent, kept 8 pixels further from the stage's edges.
      const Actor& o = ActorTable[SideOfKind(f.Kind) == 0 ? 2 : 1];
      const int64_t x = static_cast<int64_t>(o.X) - FacingSign(o.Facing);
      SpawnPillar(slot, Wrap(x), 20, 8, 8);
      break;
    }
    case 39:
      SpawnStone(slot);
      break;
    default:
      break;
  }
}

void NothfeirEffect(uint32_t slot) {
  if (CutInEffectStep(slot) || slot >= static_cast<uint32_t>(kActorCount)) return;
  switch (ActorTable[slot].State) {
    case kBurstA:
    case kBurstB:
    case kShard:
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    case kPillar:
      PillarStep(slot);
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    case kStone:
      if (!StoneStep(slot) || !RuleDrop(slot, kStoneDrop)) return;
      if (!EffectFrozen()) RuleEnd(slot);
      break;
    default:
      break;
  }
}

void NothfeirVoiceCues(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  const Actor& f = ActorTable[slot];
  if (f.State == 0x011D && f.Frame == 1) {
    FighterVoice(slot, 18);
  } else if (f.State == 0x011C && f.Frame == 1) {
    FighterVoice(slot, 19);
  } else if (f.State == 0x011D && f.Frame == 6) {
    FighterVoice(slot, 19);
  }
}
