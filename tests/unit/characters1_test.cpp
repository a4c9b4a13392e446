// The own routines of COLLET, NOTHFEIR, JOE, GYRIL, METCHEN and ALDIS: what their fighters spawn
// at particular cells, the life of their effects, and their voice cues.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "engine/sound/voices.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"

// NOTHFEIR's burst counters (battle/nothfeir.cpp).

namespace {

// Size of the pillar's picture box for cell 10, written into both sides' effect sets in SetUp. A
// fully grown pillar stretches to exactly 28 by 104, and half the width, 14, is how far the pillar
// tests keep its centre from a stage edge.
constexpr int32_t kPillarW = 28, kPillarH = 104;

class CharactersTest : public ::testing::Test {
 protected:
  // Every test starts from the headless platform, a reset game state, no NOTHFEIR burst running,
  // the fight scene and the camera at the origin. The burst counters are shared between routines,
  // so a burst left half done by one test would shift the counts checked in the next.
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    ResetNothfeirBursts();
    SceneId = SceneFight;
    CameraX = CameraY = 0;
    // Every voice of every column can be played (the sound objects themselves are absent).
    for (auto& row : VoiceLoaded)
      for (bool& loaded : row) loaded = true;
    for (auto& row : VoiceObjects)
      for (int32_t& object : row) object = -1;
    // The pillar's picture in both sides' effect sets.
    for (int set : {MotionSide1Effects, MotionSide2Effects}) {
      // Picture box of cell 10, the cell the pillar test gives its long frame. Pillar sizes and
      // the placement of shards scale from these two numbers.
      MotionSets[set].Hits.BoxW[BoxPicture][10] = kPillarW;
      MotionSets[set].Hits.BoxH[BoxPicture][10] = kPillarH;
    }
  }
  void TearDown() override {
    // Puts these motion sets back to their defaults and unmarks every voice, so that hit boxes and
    // animations written by one test do not carry into another.
    for (int set : {0, 1, 2, 3, 11, 13}) MotionSets[set] = MotionSet{};
    for (auto& row : VoiceLoaded)
      for (bool& loaded : row) loaded = false;
  }

  // A fighter of the character in the slot: side 1's kinds and sheets for slot 1 (and 3),
  // side 2's for slot 2; standing at 130 (side 1) or 190 (side 2), facing the other.
  static Actor& Fighter(uint32_t slot, int32_t asset, uint32_t kind = 0) {
    // A kind of 0 means the default: slot 2 gets side 2's fighter kind and any other slot gets
    // side 1's. Slots 3 and 4 need an explicit kind to stand on side 2.
    if (kind == 0) kind = slot == 2 ? KindSide2Fighter : KindSide1Fighter;
    // The side comes from the kind, not the slot. Slot 4 created with side 2's fighter kind
    // therefore gets side 2's sheets, X 190 and facing 1.
    const bool side1 = SideOfKind(kind) == 0;
    CreateActor(static_cast<uint32_t>(asset), slot, kind, side1 ? SheetSide1 : SheetSide2, side1 ? MotionSide1 : MotionSide2);
    Actor& f = ActorTable[slot];
    f.State = kStateStanding;
    f.X = side1 ? 130 : 190;
    f.Facing = side1 ? 0 : 1;
    f.VulnerableTo = side1 ? 0xAA : 0x55;
    // Cell 1 is the cell these tests use as "no spawn here". Each fighter therefore starts on a
    // cell that triggers nothing.
    f.Cell = 1;
    return f;
  }

  // Scans the whole table, fighters' slots included, and returns the slots of the given kind and
  // state in ascending order.
  static std::vector<uint32_t> InState(uint32_t state, uint32_t kind) {
    std::vector<uint32_t> found;
    for (uint32_t s = 0; s < static_cast<uint32_t>(kActorCount); ++s)
      if (ActorTable[s].Kind == kind && ActorTable[s].State == state) found.push_back(s);
    return found;
  }

  // Takes every slot from kFirstAllocatedSlot to the end with a common effect and leaves the
  // fighters' slots below it alone. Any spawn then finds no free slot.
  static void FillTable() {
    for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount); ++s)
      CreateActor(kAssetCommon, s, KindCommonEffect, SheetCommon, MotionCommon);
  }
};

// ---- spawns ---------------------------------------------------------------------------------------------

TEST_F(CharactersTest, ColletsBladeIsHerSidesEffectAtHerFeetAndSheSaysItsVoice) {
  // One row per slot that can hold COLLET. In each row the blade's sheet is the owner's sheet plus
  // 2 and its motion set is that owner's effect set.
  struct Case {
    uint32_t slot, kind, sheet, set, effectKind, effectSheet, effectSet;
  } cases[] = {
      {1, KindSide1Fighter, SheetSide1, MotionSide1, KindSide1Effect, SheetSide1 + 2, MotionSide1Effects},
      {2, KindSide2Fighter, SheetSide2, MotionSide2, KindSide2Effect, SheetSide2 + 2, MotionSide2Effects},
      {3, KindSide1Partner, SheetPartner1, MotionPartner1, KindSide1PartnerObject, SheetPartner1 + 2, MotionPartner1Effects},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that InState sees only this case's blade.
    ClearActors();
    CreateActor(AssetCollet, c.slot, c.kind, c.sheet, c.set);
    Actor& f = ActorTable[c.slot];
    // Cell 38 is the blade's cell. Y -30 shows the blade is put on the ground, and VulnerableTo
    // 0xFF shows that the blade's 12 is not copied from her.
    f.X = 150, f.Y = -30, f.Facing = 1, f.VulnerableTo = 0xFF, f.Cell = 38;
    ColletRoutine(c.slot);
    const std::vector<uint32_t> blades = InState(0x8001, c.effectKind);
    ASSERT_EQ(blades.size(), 1u) << "slot " << c.slot;
    const Actor& b = ActorTable[blades[0]];
    EXPECT_EQ(b.Asset, static_cast<uint32_t>(AssetCollet + VariantEffects));
    EXPECT_EQ(b.SheetBase, c.effectSheet);
    EXPECT_EQ(b.MotionSetId, c.effectSet);
    EXPECT_EQ(b.Anim, 6);
    EXPECT_EQ(b.X, 150);
    EXPECT_EQ(b.Y, 0) << "on the ground whatever her height";
    EXPECT_EQ(b.Facing, 1u);
    EXPECT_EQ(b.VulnerableTo, 12u) << "only the other side's effects";
    EXPECT_EQ(b.DrawLayer, 5u);
    EXPECT_EQ(b.DrawFlags, static_cast<uint32_t>(DrawAdditive));
    EXPECT_EQ(ActorLastVoice[c.slot], 4);
  }
}

// Four calls on cell 49 with FrameTimer 0, 1, 2 and 3. The tick-0 call makes the burst (state
// 0x8003) and each of the three later calls makes one shard (state 0x8004).
TEST_F(CharactersTest, ColletsStormCellMakesABurstOnItsFirstTickAndShardsOnTheOthers) {
  Actor& f = Fighter(1, AssetCollet);
  f.Cell = 49;
  f.Y = -6;
  for (int32_t tick = 0; tick < 4; ++tick) {
    f.FrameTimer = tick;
    ColletRoutine(1);
  }
  const std::vector<uint32_t> bursts = InState(0x8003, KindSide1Effect);
  const std::vector<uint32_t> shards = InState(0x8004, KindSide1Effect);
  ASSERT_EQ(bursts.size(), 1u);
  ASSERT_EQ(shards.size(), 3u);
  EXPECT_EQ(ActorTable[bursts[0]].Anim, 8);
  EXPECT_EQ(ActorTable[shards[0]].Anim, 9);
  // Facing 0 means ahead is +X, so the burst is at 130 + 5 = 135. Its Y of -4 comes from her Y of
  // -6 plus 2.
  EXPECT_EQ(ActorTable[bursts[0]].X, 135) << "5 pixels ahead";
  EXPECT_EQ(ActorTable[bursts[0]].Y, -4) << "2 below her";

  // A second COLLET on side 2, at X 190 and facing 1, with FrameTimer left at its start value. Her
  // burst lands at 190 - 5 = 185.
  Actor& g = Fighter(2, AssetCollet);
  g.Cell = 49;
  ColletRoutine(2);
  ASSERT_EQ(InState(0x8003, KindSide2Effect).size(), 1u);
  EXPECT_EQ(ActorTable[InState(0x8003, KindSide2Effect)[0]].X, 185) << "ahead of a fighter facing left";
}

TEST_F(CharactersTest, AFullTableSkipsTheSpawnAndItsVoice) {
  // Cell 47 spawns an effect in state 0x8002. With no free slot, neither the effect nor its voice
  // happens, so the last voice of slot 1 stays 0.
  Fighter(1, AssetCollet).Cell = 47;
  FillTable();
  ColletRoutine(1);
  EXPECT_EQ(ActorLastVoice[1], 0);
  EXPECT_TRUE(InState(0x8002, KindSide1Effect).empty());
}

// Cell 35 gives state 0x8001 with anim 6, and cell 38 gives 0x8002 with anim 7. Side 2's fighter
// at 190 faces left, so 10 pixels ahead is X 180, and the splash keeps his Y of -8.
TEST_F(CharactersTest, GyrilsSplashesLeaveTenPixelsAheadAtHisHeight) {
  struct Case {
    int32_t cell;
    uint32_t state;
    int32_t anim;
  } cases[] = {{35, 0x8001, 6}, {38, 0x8002, 7}};
  for (const Case& c : cases) {
    ClearActors();
    Actor& f = Fighter(2, AssetGyril);
    f.Cell = c.cell;
    f.Y = -8;
    GyrilRoutine(2);
    const std::vector<uint32_t> s = InState(c.state, KindSide2Effect);
    ASSERT_EQ(s.size(), 1u) << "cell " << c.cell;
    EXPECT_EQ(ActorTable[s[0]].Anim, c.anim);
    EXPECT_EQ(ActorTable[s[0]].X, 180);
    EXPECT_EQ(ActorTable[s[0]].Y, -8);
    EXPECT_EQ(ActorTable[s[0]].VulnerableTo, 4u);
  }
}

// Each row pairs a character's routine with one of its dust cells. The dust is always a common
// effect in state 6.
TEST_F(CharactersTest, DustComesFromEachCharactersOwnCells) {
  struct Case {
    int32_t asset, cell;
    void (*routine)(uint32_t);
  } cases[] = {{AssetCollet, 52, ColletRoutine}, {AssetCollet, 53, ColletRoutine}, {AssetJoe, 11, JoeRoutine},
               {AssetGyril, 6, GyrilRoutine},    {AssetAldis, 12, AldisRoutine}};
  for (const Case& c : cases) {
    ClearActors();
    Fighter(1, c.asset).Cell = c.cell;
    c.routine(1);
    EXPECT_EQ(InState(6, KindCommonEffect).size(), 1u) << "asset " << c.asset << " cell " << c.cell;
    // Recreating slot 1 on cell 1 leaves the earlier dust in its own slot. A count still at 1
    // after the second call shows that cell 1 spawned nothing.
    Fighter(1, c.asset).Cell = 1;
    c.routine(1);
    EXPECT_EQ(InState(6, KindCommonEffect).size(), 1u) << "nothing on another cell";
  }
}

// Expected X is the other side's fighter: 190 for a side-1 kind and 130 for a side-2 kind. Slots 3
// and 4 show that the foe is chosen by her kind, not by her slot.
TEST_F(CharactersTest, MetchenStandsWhereHerOpponentStandsWhileVanished) {
  struct Case {
    uint32_t slot, kind;
    int32_t expected;
  } cases[] = {{1, KindSide1Fighter, 190}, {2, KindSide2Fighter, 130}, {3, KindSide1Fighter, 190}, {4, KindSide2Fighter, 130}};
  for (const Case& c : cases) {
    ClearActors();
    // Two COLLETs at 130 and 190. For slots 1 and 2, the METCHEN created next replaces one of
    // them.
    Fighter(1, AssetCollet);
    Fighter(2, AssetCollet);
    Actor& m = Fighter(c.slot, AssetMetchen, c.kind);
    m.X = 50;
    // On cell 33 she stays at 50; only cell 34 moves her onto the foe's X.
    m.Cell = 33;
    MetchenRoutine(c.slot);
    EXPECT_EQ(m.X, 50);
    m.Cell = 34;
    MetchenRoutine(c.slot);
    EXPECT_EQ(m.X, c.expected) << "slot " << c.slot;
  }
}

// ---- NOTHFEIR ----------------------------------------------------------------------------------------------

TEST_F(CharactersTest, ABurstSpawnsTwentyNinePiecesAlongItsArc) {
  // Cell 25 starts burst A. Its first piece is at X 130 + 1 + 14 = 145 and Y -2 + 14 - 4 = 8.
  Actor& f = Fighter(1, AssetNothfeir);
  f.Cell = 25;
  f.Y = -2;
  NothfeirRoutine(1);
  const std::vector<uint32_t> first = InState(0x8001, KindSide1Effect);
  ASSERT_EQ(first.size(), 1u);
  const Actor& p = ActorTable[first[0]];
  EXPECT_EQ(p.X, 130 + 1 + 14);
  EXPECT_EQ(p.Y, -2 + 14 - 4);
  EXPECT_EQ(p.Anim, 6);
  EXPECT_EQ(p.VulnerableTo, 0u);
  EXPECT_EQ(p.DrawFlags, static_cast<uint32_t>(DrawAdditive));
  // Cell 1 keeps the burst from being started again. Thirty calls in all leave 29 pieces and the
  // counter back at 0, and a thirty-first call adds none.
  f.Cell = 1;
  for (int run = 2; run <= 30; ++run) NothfeirRoutine(1);
  EXPECT_EQ(InState(0x8001, KindSide1Effect).size(), 29u);
  EXPECT_EQ(NothfeirBurstCounters[0], 0) << "over after 29 pieces";
  NothfeirRoutine(1);
  EXPECT_EQ(InState(0x8001, KindSide1Effect).size(), 29u);

  // Burst B, facing left: the arc goes the other way.
  Actor& g = Fighter(2, AssetNothfeir);
  // Cell 35 starts burst B in state 0x8002. Facing left, its first piece is at X 190 - 1 - 20 =
  // 169 and Y -30 + 6 = -24, and it takes his facing of 1.
  g.Cell = 35;
  NothfeirRoutine(2);
  const std::vector<uint32_t> b = InState(0x8002, KindSide2Effect);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(ActorTable[b[0]].X, 190 - 1 - 20);
  EXPECT_EQ(ActorTable[b[0]].Y, -30 + 6);
  EXPECT_EQ(ActorTable[b[0]].Facing, 1u);
}

// Both fighters' routines advance the same counters, so one burst of 30 steps is shared between
// two calls per frame. The burst ends after 15 frames instead of 30, and the 40-frame limit only
// stops a burst that never ends.
TEST_F(CharactersTest, TwoNothfeirsShareTheCountersAndBurstTwiceAsFast) {
  Actor& a = Fighter(1, AssetNothfeir);
  Fighter(2, AssetNothfeir);
  a.Cell = 25;
  int frames = 0;
  do {
    NothfeirRoutine(1);
    NothfeirRoutine(2);
    a.Cell = 1;
    ++frames;
  } while (NothfeirBurstCounters[0] != 0 && frames < 40);
  // Side 1's routine spawns on counters 1, 3, …, 29; side 2's routine advances the counter on
  // the values in between without spawning for side 1.
  EXPECT_EQ(frames, 15);
  EXPECT_EQ(InState(0x8001, KindSide1Effect).size(), 15u);
  EXPECT_TRUE(InState(0x8001, KindSide2Effect).empty());
}

// With the table full, cell 25 sets the counter to 1 and leaves it there. The next call, on the
// stone cell 39, produces no stone because the routine stops at the waiting burst.
TEST_F(CharactersTest, ABurstWaitsForAFreeSlotAndTheRoutineEndsThere) {
  Actor& f = Fighter(1, AssetNothfeir);
  f.Cell = 25;
  FillTable();
  NothfeirRoutine(1);
  EXPECT_EQ(NothfeirBurstCounters[0], 1) << "started, but nothing spawned and not advanced";
  f.Cell = 39;
  NothfeirRoutine(1);
  EXPECT_TRUE(InState(0x8005, KindSide1Effect).empty());
}

TEST_F(CharactersTest, PillarsStandAtHisFeetOrUnderTheFoeInsideTheStage) {
  // Expected X values traced: cell 37 puts the pillar at 130 + 1 = 131, or clamps it to 14 when he
  // stands at 3. Cell 38 puts it one pixel ahead of a left-facing foe, 190 - 1 = 189. A foe at 315
  // gives 312 - 14 = 298, and a foe at 2 facing right gives 14 + 8 = 22.
  struct Case {
    int32_t cell, selfX, foeX;
    uint32_t foeFacing;
    int32_t expected;
  } cases[] = {
      {37, 130, 190, 1, 131},                  // one pixel ahead of him
      {37, 3, 190, 1, kPillarW / 2},           // held inside the stage's left edge
      {38, 130, 190, 1, 189},                  // under the foe, one pixel ahead of her
      {38, 130, 315, 1, 312 - kPillarW / 2},   // 8 pixels further in at the right edge
      {38, 130, 2, 0, kPillarW / 2 + 8},
  };
  for (const Case& c : cases) {
    ClearActors();
    Actor& f = Fighter(1, AssetNothfeir);
    f.X = c.selfX, f.Y = -10, f.Cell = c.cell;
    Actor& o = Fighter(2, AssetCollet);
    o.X = c.foeX, o.Y = -40, o.Facing = c.foeFacing;
    NothfeirRoutine(1);
    const std::vector<uint32_t> p = InState(0x8003, KindSide1Effect);
    ASSERT_EQ(p.size(), 1u);
    const Actor& pillar = ActorTable[p[0]];
    EXPECT_EQ(pillar.X, c.expected) << "cell " << c.cell << " at " << c.selfX << "/" << c.foeX;
    // The pillar's Y is fixed by the cell, 10 or 20, whatever his Y of -10 or the foe's Y of -40.
    // It starts with zero stretch and grows from there.
    EXPECT_EQ(pillar.Y, c.cell == 37 ? 10 : 20);
    EXPECT_EQ(pillar.DrawFlags, static_cast<uint32_t>(DrawStretched));
    EXPECT_EQ(pillar.StretchW, 0);
    EXPECT_EQ(pillar.StretchH, 0);
    EXPECT_EQ(pillar.DrawLayer, 4u);
  }
}

// A pillar placed by hand in slot 20, so that only NothfeirEffect acts on it. Side 1's fighter
// faces 1, to show where the shards' facing comes from.
TEST_F(CharactersTest, APillarGrowsStandsShedsShardsAndShrinks) {
  Fighter(1, AssetNothfeir).Facing = 1;
  Fighter(2, AssetCollet);
  CreateActor(AssetNothfeir + VariantEffects, 20, KindSide1Effect, SheetSide1 + 2, MotionSide1Effects);
  Actor& p = ActorTable[20];
  p.State = 0x8003;
  p.Anim = 8;
  p.X = 100;
  p.Y = 20;
  // Frame 1 of anim 8 shows cell 10 for 30 ticks, so every timer below falls inside that one
  // frame, using the 28 by 104 box.
  p.Frame = 1;
  // A frame long enough for its whole life.
  Animation& anim = MotionSets[MotionSide1Effects].Anims.Anims[8];
  anim.Cell[0] = anim.Cell[1] = 10;
  anim.Duration[1] = 30;
  anim.Cell[2] = kEndMarker;
  // The sizes fit W·T/10 while the pillar grows and W·(30-T)/10 while it shrinks, with fractions
  // dropped. T 9 gives 25 by 93, T 10 to 17 stay at 28 by 104, and T 26 gives 11 by 41. A shard
  // appears only on the steps marked 1.
  struct Step {
    int32_t timer, w, h;
    size_t shards;
  } steps[] = {{0, 0, 0, 0}, {5, 14, 52, 0}, {9, 25, 93, 0}, {10, 28, 104, 1}, {17, 28, 104, 1},
               {25, 14, 52, 1}, {26, 11, 41, 0}, {29, 2, 10, 0}};
  for (const Step& s : steps) {
    // Shards from the previous step are freed, so each count below holds only what this call made.
    for (uint32_t shard : InState(0x8004, KindSide1Effect)) ActorTable[shard].Kind = KindFree;
    // The size comes from the timer before the animation ticks it on.
    p.FrameTimer = s.timer;
    NothfeirEffect(20);
    EXPECT_EQ(p.StretchW, s.w) << "T " << s.timer;
    EXPECT_EQ(p.StretchH, s.h) << "T " << s.timer;
    const std::vector<uint32_t> shards = InState(0x8004, KindSide1Effect);
    ASSERT_EQ(shards.size(), s.shards) << "T " << s.timer;
    if (shards.empty()) continue;
    const Actor& sh = ActorTable[shards[0]];
    EXPECT_EQ(sh.Anim, 9);
    EXPECT_EQ(sh.Y, 15);
    EXPECT_EQ(sh.VulnerableTo, 8u);
    EXPECT_EQ(sh.Facing, 1u) << "the facing of side 1's fighter";
    EXPECT_EQ(sh.DrawLayer, 4u);
    EXPECT_EQ(sh.DrawFlags, static_cast<uint32_t>(DrawAdditive));
    // The shard rises somewhere within the pillar's current width around its centre, with one
    // pixel of slack either side.
    EXPECT_GE(sh.X, 100 - s.w / 2 - 1);
    EXPECT_LE(sh.X, 100 + s.w / 2 + 1);
  }
}

TEST_F(CharactersTest, AShardOfAPillarWithNoWidthRisesFromItsMiddleAndStillDrawsItsNumber) {
  MotionSets[MotionSide2Effects].Hits.BoxW[BoxPicture][10] = 0;
  Fighter(2, AssetNothfeir);
  CreateActor(AssetNothfeir + VariantEffects, 20, KindSide2Effect, SheetSide2 + 2, MotionSide2Effects);
  Actor& p = ActorTable[20];
  p.State = 0x8003;
  p.X = 77;
  p.FrameTimer = 10;
  // Seeding, drawing once and seeding again records the generator state after exactly one draw.
  // Comparing that state after NothfeirEffect proves the shard costs one number, even when the
  // width is 0.
  plat::SeedRandom(5);
  plat::Random();
  const uint32_t afterOne = plat::RandomState();
  plat::SeedRandom(5);
  NothfeirEffect(20);
  EXPECT_EQ(plat::RandomState(), afterOne) << "one number drawn for the shard";
  const std::vector<uint32_t> shards = InState(0x8004, KindSide2Effect);
  ASSERT_EQ(shards.size(), 1u);
  EXPECT_EQ(p.StretchW, 0);
  EXPECT_EQ(ActorTable[shards[0]].X, 77);
  EXPECT_EQ(ActorTable[shards[0]].VulnerableTo, 4u);
}

TEST_F(CharactersTest, AStoneFadesInAndDrainsTheFighterItStrikesOnce) {
  // Each row gives the stone's kind, what it touched and whether a guard was made. It then gives
  // both powers after one call, starting from 50 each, and whether the stone was freed. A drained
  // fighter loses 10 from its own side's power.
  struct Case {
    uint32_t stoneKind, touchedKind, guard;
    int32_t power1, power2;
    bool freed;
  } cases[] = {
      {KindSide2Effect, KindSide1Fighter, 0, 40, 50, true},
      {KindSide1Effect, KindSide2Fighter, 0, 50, 40, true},  // freed after draining side 2 too
      {KindSide1Effect, KindSide2Fighter, 1, 50, 50, true},  // a guard just stops it
      {KindSide1Effect, KindSide2Effect, 0, 50, 50, false},  // another effect is nothing to it
      {KindSide1Effect, KindFree, 0, 50, 50, false},
  };
  for (const Case& c : cases) {
    ClearActors();
    Power[0] = Power[1] = 50;
    const bool side1 = c.stoneKind == KindSide1Effect;
    CreateActor(AssetNothfeir + VariantEffects, 20, c.stoneKind, side1 ? SheetSide1 + 2 : SheetSide2 + 2,
                side1 ? MotionSide1Effects : MotionSide2Effects);
    Actor& s = ActorTable[20];
    s.State = 0x8005;
    s.Anim = 10;
    s.Frame = 4;
    s.Y = -60;
    if (c.touchedKind != KindFree) CreateActor(AssetCollet, 30, c.touchedKind, 0, 0);
    // The touched slot goes in AttackContact[1] and a guard by slot 30 goes in GuardContact[2].
    // Slot 30 is left empty when no actor is touched, which gives the KindFree row.
    s.AttackContact[1] = 30;
    s.GuardContact[2] = c.guard ? 30 : 0;
    NothfeirEffect(20);
    EXPECT_EQ(Power[0], c.power1);
    EXPECT_EQ(Power[1], c.power2);
    EXPECT_EQ(s.Kind == KindFree, c.freed);
    if (!c.freed) {
      // A stone that is still alive is fading in. At frame 4 its green opacity is 0.4.
      EXPECT_FLOAT_EQ(s.OpacityG, 0.4f);
    }
  }
}

// Y grows downward. At Frame 12, Y 15 leaves the stone as it is, while Y 16 turns it into a common
// effect in state 1 at the same Y.
TEST_F(CharactersTest, AStoneBurstsIntoASparkBelowFifteen) {
  CreateActor(AssetNothfeir + VariantEffects, 20, KindSide1Effect, SheetSide1 + 2, MotionSide1Effects);
  Actor& s = ActorTable[20];
  s.State = 0x8005;
  s.Frame = 12;
  s.Y = 15;
  NothfeirEffect(20);
  EXPECT_EQ(s.Kind, KindSide1Effect);
  s.Y = 16;
  NothfeirEffect(20);
  EXPECT_EQ(s.Kind, KindCommonEffect);
  EXPECT_EQ(s.State, 1u);
  EXPECT_EQ(s.Y, 16);
}

// Two numbers are drawn, in order. The first gives X as a number from 0 to 319 and the second
// gives Y as a number from -99 to -50. Reseeding makes the routine draw the same two.
TEST_F(CharactersTest, StonesFallAtRandomOverTheStage) {
  Fighter(1, AssetNothfeir).Cell = 39;
  plat::SeedRandom(9);
  const int rx = plat::Random(), ry = plat::Random();
  plat::SeedRandom(9);
  NothfeirRoutine(1);
  const std::vector<uint32_t> s = InState(0x8005, KindSide1Effect);
  ASSERT_EQ(s.size(), 1u);
  const Actor& stone = ActorTable[s[0]];
  EXPECT_EQ(stone.X, rx % 320);
  EXPECT_EQ(stone.Y, -(50 + ry % 50));
  EXPECT_EQ(stone.DrawFlags, static_cast<uint32_t>(DrawTranslucent));
  EXPECT_EQ(stone.OpacityR, 0.0f);
  EXPECT_EQ(stone.DrawLayer, 8u);
  EXPECT_EQ(stone.Anim, 10);
}

// ---- voice cues ------------------------------------------------------------------------------------------

TEST_F(CharactersTest, VoiceCuesPlayOnTheirStateAndFrame) {
  // Each case gives the fighter's state, cell, frame and frame timer, and the voice expected. The
  // COLLET rows with timer 0 and timer 1 show that a cue fires only on its frame's first tick.
  struct Case {
    int32_t asset;
    void (*cues)(uint32_t);
    uint32_t state;
    int32_t cell, frame, timer;
    int voice;  // 0: nothing
  } cases[] = {
      {AssetCollet, ColletVoiceCues, 0x8016, 15, 3, 0, 18},
      {AssetCollet, ColletVoiceCues, 0x8016, 15, 3, 1, 0},
      {AssetCollet, ColletVoiceCues, 0x8017, 17, 5, 0, 19},
      {AssetNothfeir, NothfeirVoiceCues, 0x011D, 1, 1, 0, 18},
      {AssetNothfeir, NothfeirVoiceCues, 0x011C, 1, 1, 0, 19},
      {AssetNothfeir, NothfeirVoiceCues, 0x011D, 1, 6, 0, 19},
      {AssetNothfeir, NothfeirVoiceCues, 0x011C, 1, 6, 0, 0},
      {AssetJoe, JoeVoiceCues, 0x8016, 1, 2, 0, 18},
      {AssetJoe, JoeVoiceCues, 0x0122, 1, 14, 0, 18},
      {AssetJoe, JoeVoiceCues, 0x0122, 1, 22, 0, 18},
      {AssetJoe, JoeVoiceCues, 0x0122, 1, 24, 0, 0},
      {AssetJoe, JoeVoiceCues, 0x0122, 1, 27, 0, 20},
      {AssetGyril, GyrilVoiceCues, 0x0824, 1, 4, 0, 18},
      {AssetGyril, GyrilVoiceCues, 0x0825, 1, 4, 0, 0},
      {AssetAldis, AldisVoiceCues, 0x0824, 1, 2, 0, 18},
      {AssetAldis, AldisVoiceCues, 0x0825, 1, 2, 0, 19},
      {AssetAldis, AldisVoiceCues, 0x0120, 1, 8, 0, 20},
      {AssetAldis, AldisVoiceCues, 0x0121, 1, 18, 0, 20},
      {AssetAldis, AldisVoiceCues, 0x011E, 1, 40, 0, 18},
      {AssetAldis, AldisVoiceCues, 0x0123, 1, 13, 0, 21},
      {AssetAldis, AldisVoiceCues, 0x0122, 1, 15, 0, 21},
      {AssetAldis, AldisVoiceCues, 0x0122, 1, 13, 0, 0},
      {AssetMetchen, MetchenVoiceCues, 0x0824, 1, 2, 0, 0},
  };
  for (const Case& c : cases) {
    ClearActors();
    // The cues run for slot 2, and side 2's character is set to the same asset for each case.
    Side2Character = c.asset;
    Actor& f = Fighter(2, c.asset);
    f.State = c.state, f.Cell = c.cell, f.Frame = c.frame, f.FrameTimer = c.timer;
    // Cleared so that a cue that plays nothing is seen as 0, not as the previous case's voice.
    ActorLastVoice[2] = 0;
    c.cues(2);
    EXPECT_EQ(ActorLastVoice[2], c.voice) << "asset " << c.asset << " state " << std::hex << c.state << std::dec
                                          << " frame " << c.frame;
  }
}

}  // namespace
