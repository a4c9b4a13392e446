// Contacts: blocks with chip damage and guard stun, hits with damage, power, hit-stop, combos and
// reactions, power mode, the momentum combo, projectiles, chains, sparks, particles and banners.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "input/input.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

// Cells of the fighters' and effects' sets.
constexpr int kCellBody = 1;    // body only
// The attack box starts at the owner's X and runs 100 pixels ahead at y −50..−30. Side 2 standing
// 30 pixels ahead is inside it, while moving side 2 to 300 puts it out of reach.
constexpr int kCellAttack = 2;  // body and a long attack box ahead
// The guard box is 25 pixels wide against the body's 20, so a guarding victim shows a wider box.
// The guard spark is placed on this box's overlap, not the body's.
constexpr int kCellGuard = 3;   // body and guard box
// Animations.
constexpr int kAnimStand = 0;
// These animation numbers index MotionSets[set].Anims.Anims. Show copies frame 0's cell from them,
// so collision reads the cell set up here.
constexpr int kAnimGuard = 7;
constexpr int kAnimHurt = 9;
constexpr int kAnimAttack = 17;
// Invincibility sits on frame 0 only, which is the only frame these one-frame animations have.
constexpr int kAnimInvincible = 30;       // the body cell, invincible
constexpr int kAnimInvincibleGuard = 31;  // the guard cell, invincible

// Tests place fighters and projectiles in the shared ActorTable over hand-built motion sets. They
// then call Collide or another battle routine and read the global results: Health, Power,
// ContactCount, ComboCount, FreezeMask and FreezeTimer.
class HitsTest : public ::testing::Test {
 protected:
  // Collide tests nothing outside SceneFight, so every test starts in the fight. FirstHitDone is
  // set so the 25-power first-hit bonus stays out of the Power numbers checked below.
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    SceneId = SceneFight;
    RoundTimer = 99;
    // The first-hit bonus has its own test.
    FirstHitDone = 1;
    // All four sets get the same boxes and animations, so either side's fighter or projectile can
    // attack or be hit.
    for (int set : kSets) {
      SetBox(set, BoxBody, kCellBody, -10, -60, 20, 60);
      SetBox(set, BoxBody, kCellAttack, -10, -60, 20, 60);
      SetBox(set, BoxAttack, kCellAttack, 0, -50, 100, 20);
      SetBox(set, BoxBody, kCellGuard, -10, -60, 20, 60);
      SetBox(set, BoxGuard, kCellGuard, -10, -60, 25, 60);
      SetAnim(set, kAnimStand, kCellBody);
      SetAnim(set, kAnimGuard, kCellGuard);
      SetAnim(set, kAnimHurt, kCellBody);
      // Frame 0 deals 10 damage. Ground type 1 gives the victim state 0x400A and animation 9. Air
      // type 2 applies only to a victim above the ground.
      Animation& attack = SetAnim(set, kAnimAttack, kCellAttack);
      attack.Damage[0] = 10;
      attack.Push[0] = 5;
      attack.Flags[0].GroundReaction = 1;
      attack.Flags[0].AirReaction = 2;
      SetAnim(set, kAnimInvincible, kCellBody).Flags[0].Invincible = 1;
      SetAnim(set, kAnimInvincibleGuard, kCellGuard).Flags[0].Invincible = 1;
    }
  }
  // MotionSets is global and keeps its contents between tests. The common set is cleared here too
  // because the spark and particle tests write anchors, cells and a picture box into it.
  void TearDown() override {
    for (int set : kSets) MotionSets[set] = MotionSet{};
    MotionSets[MotionCommon] = MotionSet{};
  }

  // These are the four sets SetUp fills: one for each side's fighter and one for each side's
  // effects.
  static constexpr int kSets[] = {MotionSide1, MotionSide2, MotionSide1Effects, MotionSide2Effects};

  // Boxes are stored per type and per cell in parallel arrays, so a cell may have a body, attack,
  // guard and picture box at once.
  static void SetBox(int set, int type, int cell, int32_t x, int32_t y, int32_t w, int32_t h) {
    HitSet& hits = MotionSets[set].Hits;
    hits.BoxX[type][cell] = x;
    hits.BoxY[type][cell] = y;
    hits.BoxW[type][cell] = w;
    hits.BoxH[type][cell] = h;
  }
  // A one-frame animation showing the cell.
  static Animation& SetAnim(int set, int anim, int cell) {
    // The end marker in Cell[1] stops the animation after its single frame.
    Animation& a = MotionSets[set].Anims.Anims[anim];
    a.Cell[0] = cell;
    a.Cell[1] = kEndMarker;
    return a;
  }

  // A fighter of a character without follow-ups or chains (ALDIS), showing the animation's cell.
  static Actor& Fighter(uint32_t slot, int32_t x, uint32_t state, int32_t anim) {
    // The slot number doubles as the actor's kind, and slot − 1 selects the motion set. Fighter
    // therefore only works for slots 1 and 2.
    CreateActor(AssetAldis, slot, slot, slot == 1 ? SheetSide1 : SheetSide2, slot - 1);
    Actor& f = ActorTable[slot];
    f.X = x;
    f.Facing = slot == 1 ? 0 : 1;
    // Each bit stands for an attacker kind. Side 1's fighter matched bit 1 in the contact test,
    // and side 2's mask 0x55 takes side 1's kinds, which the 0xAA case shows by blocking the hit.
    f.VulnerableTo = slot == 1 ? 0xAA : 0x55;
    f.DrawLayer = slot == 1 ? 6 : 7;
    // Show runs after CreateActor so the actor's state, frame and cell are set by the test rather
    // than by creation.
    Show(f, state, anim);
    return f;
  }
  // The cell is read from the actor's own motion set, so a projectile takes its cell from the
  // effects set it was created with.
  static void Show(Actor& a, uint32_t state, int32_t anim) {
    a.State = state;
    a.Anim = anim;
    a.Frame = 0;
    // Frame 0's cell is copied by hand because collision reads a.Cell directly. Without it, the
    // actor would keep whatever cell CreateActor gave it.
    a.Cell = MotionSets[a.MotionSetId].Anims.Anims[anim].Cell[0];
  }
  // A projectile of ALDIS's effect asset for the side of `kind` (3 or 4).
  static Actor& Projectile(uint32_t slot, uint32_t kind, int32_t x, uint32_t state, int32_t anim) {
    // Side 1's projectile uses sheet 2 and the side-1 effects set. Side 2's uses sheet 6 and the
    // side-2 effects set.
    CreateActor(AssetAldis + VariantEffects, slot, kind, kind == KindSide1Effect ? 2 : 6,
                kind == KindSide1Effect ? MotionSide1Effects : MotionSide2Effects);
    Actor& p = ActorTable[slot];
    p.X = x;
    // Facing 0 points toward larger X, where side 2 stands; facing 1 points back toward side 1.
    p.Facing = kind == KindSide1Effect ? 0 : 1;
    p.DrawLayer = 8;
    Show(p, state, anim);
    return p;
  }
  // Side 1 attacks side 2 standing 30 pixels ahead.
  static void Attack() {
    // State 0x8012 is a normal attack. It does no chip damage on a block and has no chain for this
    // character.
    Fighter(1, 100, 0x8012, kAnimAttack);
    Fighter(2, 130, kStateStanding, kAnimStand);
  }
  // A new cell of the attack re-arms it.
  static void NewCell(Actor& a) { a.HitLanded = a.GuardLanded = 0; }

  // Common effects are made by the effects unit; tests of what they carry need it.
  static bool CommonEffectsMade() {
    // A returned slot of 0 means no effect was made, and the tests that inspect effects then skip.
    // A slot that was made is reset so it does not show up among the effects counted later.
    uint32_t slot = SpawnCommonEffect(29, 0, 0, 0, 0, 0);
    if (slot != 0) ResetActor(slot);
    return slot != 0;
  }
  // Matches come back in table order. The banner test relies on that order matching the order of
  // creation.
  static std::vector<const Actor*> Effects(uint32_t state) {
    std::vector<const Actor*> out;
    for (const Actor& a : ActorTable)
      if (a.Kind == KindCommonEffect && a.State == state) out.push_back(&a);
    return out;
  }
};

// ---- box tests -----------------------------------------------------------------------------------------

TEST_F(HitsTest, ContactNamesTheMatchedBitVictimAndAttacker) {
  // The values 9 are sentinels, so each word the contact test writes is seen to change.
  Attack();
  uint32_t result[3] = {9, 9, 9};
  TestAttackContact(1, 2, result);
  // Word 0 is the matched kind bit (1 for side 1's fighter), word 1 the victim slot, and word 2
  // the attacker slot.
  EXPECT_EQ(result[0], 1u);
  EXPECT_EQ(result[1], 2u);
  EXPECT_EQ(result[2], 1u);
  // Out of reach: only the first word changes.
  ActorTable[2].X = 300;
  TestAttackContact(1, 2, result);
  EXPECT_EQ(result[0], 0u);
  EXPECT_EQ(result[1], 2u);
  // Side 2 cannot be hit by its own side's kinds.
  ActorTable[2].X = 130;
  // Side 2 set to 0xAA accepts only side 2's kinds, so side 1's attack finds no bit to match.
  ActorTable[2].VulnerableTo = 0xAA;
  TestAttackContact(1, 2, result);
  EXPECT_EQ(result[0], 0u);
}

TEST_F(HitsTest, ACellOutsideTheTableIsNeverTested) {
  // The cells −1, 127 and 5000 fall outside the cell table. Each is tried on the attacker and then
  // on the victim, and neither way may record a contact or cost health.
  for (int32_t cell : {-1, 127, 5000}) {
    SCOPED_TRACE(cell);
    Attack();
    ActorTable[1].Cell = cell;
    Collide(1, 2);
    EXPECT_EQ(ActorTable[1].AttackContact[0], 0u);
    EXPECT_EQ(Health[1], kFullHealth);
    Attack();
    ActorTable[2].Cell = cell;
    Collide(1, 2);
    EXPECT_EQ(Health[1], kFullHealth);
  }
}

TEST_F(HitsTest, AFrameOutsideItsAnimationDealsNothing) {
  Attack();
  // On frame kFrameCount the contact is still marked with HitLanded. The frame's damage and
  // reaction type are not read, so the victim takes nothing and keeps standing.
  ActorTable[1].Frame = kFrameCount;  // still showing the attack cell
  Collide(1, 2);
  EXPECT_EQ(ActorTable[1].HitLanded, 1u);
  EXPECT_EQ(Health[1], kFullHealth);
  EXPECT_EQ(ActorTable[2].State, kStateStanding);  // reaction type 0
}

TEST_F(HitsTest, NothingCollidesOutsideTheFightOrFromATrailImage) {
  Attack();
  ActorTable[1].AttackContact[0] = 7;  // no test is made, so the old result stays
  SceneId = SceneKnockOut;
  Collide(1, 2);
  EXPECT_EQ(ActorTable[1].AttackContact[0], 7u);
  SceneId = SceneFight;
  // State 0x1006 is the trail image named in the test, and it deals no damage even inside the
  // fight.
  ActorTable[1].State = 0x1006;
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth);
}

// ---- hits -------------------------------------------------------------------------------------------------

TEST_F(HitsTest, ADamageTenHitCostsHealthGivesPowerAndFreezesBothSides) {
  Attack();
  Collide(1, 2);
  // Side 1 hits for 10. The attacker gains 10 power and the victim 2, and each side's contact
  // count rises by one.
  EXPECT_EQ(Health[1], kFullHealth - 10);
  EXPECT_EQ(Health[0], kFullHealth);
  EXPECT_EQ(Power[0], 10);
  EXPECT_EQ(Power[1], 2);
  EXPECT_EQ(ContactCount[0], 1);
  EXPECT_EQ(ContactCount[1], 1);
  // The hit freezes the actors under mask 0x0F for 6 frames of hit-stop.
  EXPECT_EQ(FreezeMask, 0x0Fu);
  EXPECT_EQ(FreezeTimer, 6);
  const Actor& v = ActorTable[2];
  // Ground reaction type 1 gives state 0x400A with the hurt animation 9.
  EXPECT_EQ(v.State, 0x400Au);
  EXPECT_EQ(v.Anim, kAnimHurt);
  EXPECT_EQ(v.Facing, 1u);
  EXPECT_EQ(ActorTable[1].HitLanded, 1u);
  // The same cell hits once.
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth - 10);
}

TEST_F(HitsTest, TheVictimTurnsTowardItsAttacker) {
  Attack();
  ActorTable[2].Facing = 0;
  ActorTable[1].Facing = 1;
  ActorTable[1].X = 160;  // behind side 2, its attack box now reaching back
  Collide(1, 2);
  // At 160 the attacker is on side 2's right, so the victim turns to facing 0 to look at it.
  EXPECT_EQ(ActorTable[2].Facing, 0u);
  EXPECT_EQ(Health[1], kFullHealth - 10);
}

TEST_F(HitsTest, TheReactionComesFromTheGroundOrAirTypeOfTheAttackFrame) {
  struct Case {
    int32_t ground, air, victimY;
    uint32_t state;
    int32_t anim;
  };
  // Ground types map to fixed states and animations. 0x401A is taken as a state as it stands, and
  // the unknown types 7 and 99 leave the victim at 0x1001 with animation 0. At Y −30 the air type
  // 5 gives 0x400E. At Y 8, below the ground, the ground type is used instead.
  const Case cases[] = {
      {1, 0, 0, 0x400A, 9},     {2, 0, 0, 0x4019, 15},     {3, 0, 0, 0x400C, 11},
      {4, 0, 0, 0x400D, 12},    {8, 0, 0, 0x4010, 37},     {9, 0, 0, 0x4011, 38},
      {10, 0, 0, 0x4012, 39},   {12, 0, 0, 0x4015, 42},    {0x401A, 0, 0, 0x401A, 52},
      {1, 5, -30, 0x400E, 13},  {1, 5, 8, 0x400A, 9},  // below the ground: the ground type, Y back to 0
      {7, 0, 0, 0x1001, 0},     {99, 0, 0, 0x1001, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ground << " " << c.air << " " << c.victimY);
    Attack();
    Animation& attack = MotionSets[MotionSide1].Anims.Anims[kAnimAttack];
    attack.Flags[0].GroundReaction = c.ground;
    attack.Flags[0].AirReaction = c.air;
    Actor& v = ActorTable[2];
    v.Y = c.victimY;
    v.Frame = 0;
    Health[1] = kFullHealth;
    Collide(1, 2);
    EXPECT_EQ(Health[1], kFullHealth - 10);  // damage applies whatever the reaction
    EXPECT_EQ(v.State, c.state);
    EXPECT_EQ(v.Anim, c.anim);
    // A victim hit in the air keeps its height, so only grounded and below-ground cases check that
    // Y went back to 0.
    if (c.victimY >= 0) {
      EXPECT_EQ(v.Y, 0);
    }
  }
}

TEST_F(HitsTest, AFlameHitOnABurningVictimIsALightHitInstead) {
  Attack();
  // Type 10 would normally give 0x4012, as in the reaction table. A victim already in 0x4013 gets
  // the light hit 0x400A instead.
  MotionSets[MotionSide1].Anims.Anims[kAnimAttack].Flags[0].GroundReaction = 10;
  ActorTable[2].State = 0x4013;
  Collide(1, 2);
  EXPECT_EQ(ActorTable[2].State, 0x400Au);
}

TEST_F(HitsTest, AnInvincibleVictimIsPassedThroughButStillBlocks) {
  Attack();
  // Against the invincible body cell, the attack records no contact and no HitLanded. The same
  // cell can therefore still meet the guard that follows.
  Show(ActorTable[2], kStateStanding, kAnimInvincible);
  Collide(1, 2);
  EXPECT_EQ(ActorTable[1].AttackContact[0], 0u);
  EXPECT_EQ(ActorTable[1].HitLanded, 0u);
  EXPECT_EQ(Health[1], kFullHealth);

  // The invincible guard cell still blocks. The victim gains its 2 power and the attacker's
  // GuardLanded is set.
  Show(ActorTable[2], 0x0208, kAnimInvincibleGuard);
  Collide(1, 2);
  EXPECT_EQ(ActorTable[2].GuardFlag, 1u);
  EXPECT_EQ(Power[1], 2);
  EXPECT_EQ(ActorTable[1].GuardLanded, 1u);
}

// ---- blocks -------------------------------------------------------------------------------------------------

TEST_F(HitsTest, ABlockedNormalAttackGivesPowerOnceFreezesFourFramesAndCannotHitInTheSameCell) {
  Attack();
  Show(ActorTable[2], 0x0208, kAnimGuard);
  // On a block, the victim gains 2 power and one contact, and the attacker gains neither.
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth);  // a normal attack does no chip damage
  EXPECT_EQ(Power[1], 2);
  EXPECT_EQ(ContactCount[1], 1);
  EXPECT_EQ(Power[0], 0);
  EXPECT_EQ(ContactCount[0], 0);
  EXPECT_EQ(FreezeMask, 0x0Fu);
  // A block freezes the same mask as a hit, but for 4 frames against a hit's 6.
  EXPECT_EQ(FreezeTimer, 4);
  EXPECT_EQ(ActorTable[2].GuardFlag, 1u);
  EXPECT_EQ(ActorTable[1].GuardLanded, 1u);
  // The block also sets HitLanded, so the attack cannot hit later in this cell.
  EXPECT_EQ(ActorTable[1].HitLanded, 1u);

  // While the guard flag is up, further contacts give nothing.
  Collide(1, 2);
  EXPECT_EQ(Power[1], 2);
  EXPECT_EQ(ContactCount[1], 1);

  // Out of the guard but in the same attack cell: no hit.
  Show(ActorTable[2], kStateStanding, kAnimStand);
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth);
  // The attack's next cell hits.
  NewCell(ActorTable[1]);
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth - 10);
}

// Only the special states 0x011C and 0x0824 chip, and only within 60 pixels: 60 and 10 chip, 61
// and 70 do not. A chip costs 1 point but never takes the last one, so 2 drops to 1 while 1 stays
// 1. Normal attack 0x8012 never chips.
TEST_F(HitsTest, ChipDamageNeedsASpecialWithinSixtyPixelsAndNeverTakesTheLastPoint) {
  struct Case {
    uint32_t state;
    int32_t distance, health, after;
  };
  const Case cases[] = {
      {0x011C, 60, kFullHealth, kFullHealth - 1}, {0x011C, 70, kFullHealth, kFullHealth},
      {0x011C, 61, kFullHealth, kFullHealth},     {0x0824, 10, kFullHealth, kFullHealth - 1},
      {0x011C, 60, 2, 1},                         {0x011C, 60, 1, 1},
      {0x8012, 20, kFullHealth, kFullHealth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.state << std::dec << " at " << c.distance);
    Fighter(1, 100, c.state, kAnimAttack);
    Fighter(2, 100 + c.distance, 0x0208, kAnimGuard);
    Health[1] = c.health;
    Collide(1, 2);
    EXPECT_EQ(ActorTable[2].GuardFlag, 1u);
    EXPECT_EQ(Health[1], c.after);
    // Only the first contact of the cell chips.
    ActorTable[2].GuardFlag = 0;
    Collide(1, 2);
    EXPECT_EQ(Health[1], c.after);
  }
}

TEST_F(HitsTest, AProjectileChipsButNotInItsFirstTwoStates) {
  // The projectile chips only in state 0x8003. States 0x8001 and 0x8002 are the first two, and
  // they are blocked with no loss.
  for (uint32_t state : {0x8001u, 0x8002u, 0x8003u}) {
    SCOPED_TRACE(state);
    Fighter(1, 60, kStateStanding, kAnimStand);
    Fighter(2, 130, 0x0208, kAnimGuard);
    Projectile(5, KindSide1Effect, 100, state, kAnimAttack);
    Health[1] = kFullHealth;
    Collide(5, 2);
    EXPECT_EQ(Health[1], state == 0x8003u ? kFullHealth - 1 : kFullHealth);
  }
}

TEST_F(HitsTest, AnAirGuardTurnsIntoAirGuardStunThatTakesNoHit) {
  Attack();
  // A guard in the air (0x2008) becomes air guard stun 0x2009 with animation 49.
  Show(ActorTable[2], 0x2008, kAnimGuard);
  ActorTable[2].Y = -40;
  ActorTable[1].Y = -40;
  Collide(1, 2);
  EXPECT_EQ(ActorTable[2].State, 0x2009u);
  EXPECT_EQ(ActorTable[2].Anim, 49);
  Show(ActorTable[2], 0x2009, kAnimStand);
  // A new cell re-arms the attack, yet the victim in 0x2009 still takes no damage.
  NewCell(ActorTable[1]);
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth);
}

// ---- combos ----------------------------------------------------------------------------------------------------

TEST_F(HitsTest, AHitOnAVictimStillReactingCountsAsTheNextHitOfTheCombo) {
  struct Case {
    uint32_t victimState;
    int32_t combo;
  };
  // Victims in 0x400A or 0x401A are still reacting, so side 1's combo of 1 goes to 2. Victims in
  // 0x4017, 0x4018, standing or 0x0208 start a new combo at 1.
  const Case cases[] = {{0x400A, 2}, {0x401A, 2}, {0x4017, 1}, {0x4018, 1}, {kStateStanding, 1}, {0x0208, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.victimState);
    Attack();
    ActorTable[2].State = c.victimState;
    // The guard flag is cleared so the 0x0208 case is decided by state alone. The standing
    // animation shows no guard box, so the hit lands.
    ActorTable[2].GuardFlag = 0;
    ComboCount[0] = 1;
    ComboCount[1] = 5;
    ComboAnnounced[1] = 1;
    ActorTable[2].VulnerableTo = 0x55;
    Collide(1, 2);
    EXPECT_EQ(ComboCount[0], c.combo);
    EXPECT_EQ(ComboCount[1], 1);  // the victim's own combo is broken
    EXPECT_EQ(ComboAnnounced[1], 0u);
  }
}

TEST_F(HitsTest, TheComboIsAnnouncedWhenTheVictimRecovers) {
  // A hit on a reacting victim makes side 1's combo 2. Its banner must wait until side 2 leaves
  // the reaction state.
  Attack();
  ActorTable[2].State = 0x400A;
  Collide(1, 2);
  ASSERT_EQ(ComboCount[0], 2);
  ComboAnnouncements();
  EXPECT_EQ(ComboAnnounced[0], 0u);  // still reacting
  ActorTable[2].State = kStateStanding;
  ComboAnnouncements();
  EXPECT_EQ(ComboAnnounced[0], 1u);
  EXPECT_EQ(ComboAnnounced[1], 0u);
}

// Banners come from Announce(owner, cell) and from ComboAnnouncements. Side 1's banners sit at x
// −60 and side 2's at 380, starting at y 90 and moving 20 lower for each earlier banner of that
// side. Combo 9 gives cell 108 and combo 15 gives cell 109. Owner 3 makes no banner, so there are
// four in all.
TEST_F(HitsTest, BannersSlideInFromTheirSideStackedByThatSidesBannersAndNameTheComboLength) {
  if (!CommonEffectsMade()) GTEST_SKIP() << "common effects are made by the effects unit";
  Fighter(1, 100, kStateStanding, kAnimStand);
  Fighter(2, 200, kStateStanding, kAnimStand);
  Announce(1, 105);
  Announce(2, 106);
  ComboCount[0] = 9;
  ComboAnnouncements();
  // The second call adds only side 2's banner, because side 1's combo is already marked as
  // announced.
  ComboCount[1] = 15;
  ComboAnnouncements();
  Announce(3, 121);  // not a side
  struct Want {
    uint32_t owner;
    int32_t cell, x, y;
  };
  const Want wants[] = {{1, 105, -60, 90}, {2, 106, 380, 90}, {1, 108, -60, 110}, {2, 109, 380, 110}};
  std::vector<const Actor*> banners = Effects(0x100);
  ASSERT_EQ(banners.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(banners[i]->Owner, wants[i].owner);
    EXPECT_EQ(banners[i]->Cell, wants[i].cell);
    EXPECT_EQ(banners[i]->X, wants[i].x);
    EXPECT_EQ(banners[i]->Y, wants[i].y);
    EXPECT_EQ(banners[i]->DrawLayer, 10u);
    EXPECT_EQ(banners[i]->DrawFlags, 0x19u);
  }
}

// A hit from side 2's projectile earns the 25 bonus for side 2 and marks the round's first hit as
// done. A later hit from the re-armed cell adds only its 10.
TEST_F(HitsTest, TheFirstHitOfTheRoundGivesItsKindsSideTwentyFivePowerOnce) {
  FirstHitDone = 0;
  Fighter(1, 100, kStateStanding, kAnimStand);
  Fighter(2, 220, kStateStanding, kAnimStand);
  Projectile(6, KindSide2Effect, 130, 0x8003, kAnimAttack);
  // Facing 1 turns the projectile's attack box back toward side 1 at 100.
  ActorTable[6].Facing = 1;
  Collide(6, 1);
  EXPECT_EQ(FirstHitDone, 1u);
  EXPECT_EQ(Power[1], 25 + 10);
  NewCell(ActorTable[6]);
  Collide(6, 1);
  EXPECT_EQ(Power[1], 25 + 20);
}

// ---- power mode and the momentum combo -------------------------------------------------------------------------------

TEST_F(HitsTest, APowerModeHitDealsTwoWithoutHitStopAndCutsTheAttackShort) {
  // A power-mode hit deals 2 with no power, no contact count and no freeze. It ends the victim's
  // power mode and returns the attacker to standing animation 0. Age 50 is past the 10-frame grace
  // period tested below.
  Attack();
  ActorTable[1].PowerMode = 1;
  ActorTable[2].PowerMode = 1;
  ActorTable[2].Age = 50;
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth - 2);
  EXPECT_EQ(Power[0], 0);
  EXPECT_EQ(Power[1], 0);
  EXPECT_EQ(ContactCount[0], 0);
  EXPECT_EQ(FreezeMask, 0u);
  EXPECT_EQ(ActorTable[2].State, 0x400Au);
  EXPECT_EQ(ActorTable[2].PowerMode, 0u);  // a hit ends power mode
  EXPECT_EQ(ActorTable[1].State, kStateStanding);
  EXPECT_EQ(ActorTable[1].Anim, 0);

  Attack();
  // From attack state 0x8015, power mode cuts the attacker back to 0x1002 with animation 1 instead
  // of standing.
  ActorTable[1].State = 0x8015;
  ActorTable[1].PowerMode = 1;
  Collide(1, 2);
  EXPECT_EQ(ActorTable[1].State, 0x1002u);
  EXPECT_EQ(ActorTable[1].Anim, 1);
}

TEST_F(HitsTest, PowerModeKnocksDownAfterSixteenComboHits) {
  // With 14 hits before, the hit makes 15 and the victim stays in 0x400A. With 15 before, the hit
  // makes 16 and the victim is knocked down into 0x401A.
  for (int32_t before : {14, 15}) {
    SCOPED_TRACE(before);
    Attack();
    ActorTable[1].PowerMode = 1;
    ActorTable[2].State = 0x400A;
    ComboCount[0] = before;
    Collide(1, 2);
    EXPECT_EQ(ComboCount[0], before + 1);
    EXPECT_EQ(ActorTable[2].State, before + 1 >= 16 ? 0x401Au : 0x400Au);
  }
}

// A fighter in power mode is untouchable for ages 0..9 and can be hit from age 10.
TEST_F(HitsTest, AFighterJustInPowerModeIsUntouchableByBodiesForTenFrames) {
  Attack();
  ActorTable[2].PowerMode = 1;
  ActorTable[2].Age = 9;
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth);
  ActorTable[2].Age = 10;
  Collide(1, 2);
  EXPECT_EQ(Health[1], kFullHealth - 10);
}

// With side 1's momentum at 4, the hit that makes the combo 6 launches the victim into 0x400C with
// animation 11. It deals 15 (10 plus half), gives power 20 and 6, and counts the victim's contact
// twice. With 4 hits before, the hit makes 5 and stays a plain 0x400A hit for 10.
TEST_F(HitsTest, ADashingSixthHitLaunchesAndDealsHalfAgain) {
  for (int32_t before : {4, 5}) {
    SCOPED_TRACE(before);
    Attack();
    ResetBattleState();
    // FirstHitDone is set again after ResetBattleState, so the first-hit bonus stays out of the
    // power checked below.
    FirstHitDone = 1;
    Momentum[0] = 4;
    Momentum[1] = -2;
    ComboCount[0] = before;
    ActorTable[2].State = 0x400A;
    Collide(1, 2);
    EXPECT_EQ(Momentum[1], 0);  // the victim's push stops
    if (before + 1 < 6) {
      EXPECT_EQ(ActorTable[2].State, 0x400Au);
      EXPECT_EQ(Health[1], kFullHealth - 10);
      continue;
    }
    EXPECT_EQ(ActorTable[2].State, 0x400Cu);
    EXPECT_EQ(ActorTable[2].Anim, 11);
    EXPECT_EQ(Health[1], kFullHealth - 15);
    EXPECT_EQ(Power[0], 20);
    EXPECT_EQ(Power[1], 6);
    EXPECT_EQ(ContactCount[0], 1);
    EXPECT_EQ(ContactCount[1], 2);
  }
}

// ---- projectiles ------------------------------------------------------------------------------------------------------

TEST_F(HitsTest, AProjectilesHitCountsForItsOwnersSide) {
  // The projectile's hit raises side 1's combo from 5 to 6. With side 1's momentum at 4, that
  // launches the victim just as a fighter's dashing sixth hit would.
  Fighter(1, 40, kStateStanding, kAnimStand);
  Fighter(2, 130, 0x400A, kAnimHurt);
  Projectile(5, KindSide1Effect, 100, 0x8003, kAnimAttack);
  Momentum[0] = 4;
  ComboCount[0] = 5;
  Collide(5, 2);
  EXPECT_EQ(ComboCount[0], 6);
  EXPECT_EQ(ComboCount[1], 1);
  EXPECT_EQ(ActorTable[2].State, 0x400Cu);  // side 1's momentum combo
  EXPECT_EQ(Health[1], kFullHealth - 15);
  EXPECT_EQ(Power[0], 20);
}

TEST_F(HitsTest, ProjectilesMeetingTouchNoCombosAndTakeNoReaction) {
  Fighter(1, 40, kStateStanding, kAnimStand);
  Fighter(2, 250, kStateStanding, kAnimStand);
  Projectile(5, KindSide1Effect, 100, 0x8003, kAnimAttack);
  Actor& other = Projectile(6, KindSide2Effect, 130, 0x8003, kAnimStand);
  // Bit 0x04 is side 1's effects, so side 1's projectile can reach this one.
  other.VulnerableTo = 0x04;  // side 1's effects
  ComboCount[0] = 3;
  ComboCount[1] = 4;
  ComboAnnounced[0] = ComboAnnounced[1] = 1;
  // When projectiles meet, side 1's records the contact and HitLanded. No combo, announcement,
  // state or health changes.
  Collide(5, 6);
  EXPECT_EQ(ActorTable[5].HitLanded, 1u);
  EXPECT_EQ(ActorTable[5].AttackContact[1], 6u);
  EXPECT_EQ(ComboCount[0], 3);
  EXPECT_EQ(ComboCount[1], 4);
  EXPECT_EQ(ComboAnnounced[0], 1u);
  EXPECT_EQ(ComboAnnounced[1], 1u);
  EXPECT_EQ(other.State, 0x8003u);
  EXPECT_EQ(Health[0], kFullHealth);
  EXPECT_EQ(Health[1], kFullHealth);
}

// ---- sparks and particles ----------------------------------------------------------------------------------------------

// The attack of side 1 at 100 and the body of side 2 at 130 overlap over x 117..138, y −46..−26.
TEST_F(HitsTest, TheHitSparkSitsOnTheOverlapLessItsAnchorAndParticlesWithoutAnAnchorOnTheCentre) {
  // Common animation 2 shows cell 5, which is anchored at (4, −6). Animation 14 has no first cell
  // and so no anchor.
  if (!CommonEffectsMade()) GTEST_SKIP() << "common effects are made by the effects unit";
  MotionSet& common = MotionSets[MotionCommon];
  common.Anims.Anims[2].Cell[0] = 5;
  common.Hits.AnchorX[5] = 4;
  common.Hits.AnchorY[5] = -6;
  common.Anims.Anims[14].Cell[0] = kEndMarker;  // no first cell: no anchor
  // Side 1 attacks from the left, or from the right facing left (side 2 then turns to face it,
  // and its body covers x 122..143).
  struct Case {
    uint32_t facing;
    int32_t attackerX, centre, sparkX;
  };
  // The spark sits at the overlap's centre minus the anchor, with the anchor's X mirrored when the
  // attacker faces left. Facing right gives 128 − 4 = 124, facing left 133 + 4 = 137, and Y is −36
  // + 6 in both.
  for (const Case& c : {Case{0, 100, 128, 128 - 4}, Case{1, 150, 133, 133 + 4}}) {
    SCOPED_TRACE(c.facing);
    ClearActors();
    Attack();
    ActorTable[1].Facing = c.facing;
    ActorTable[1].X = c.attackerX;
    Collide(1, 2);
    std::vector<const Actor*> sparks = Effects(2);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->X, c.sparkX);
    EXPECT_EQ(sparks[0]->Y, -36 + 6);
    EXPECT_EQ(sparks[0]->Anim, 2);
    EXPECT_EQ(sparks[0]->Facing, c.facing);
    EXPECT_EQ(sparks[0]->DrawLayer, 8u);
    EXPECT_EQ(sparks[0]->DrawFlags, static_cast<uint32_t>(DrawAdditive));
    std::vector<const Actor*> particles = Effects(24);
    // A normal hit scatters 15 particles, all at the overlap centre, with frames 0..14 and
    // velocities −4..3.
    ASSERT_EQ(particles.size(), 15u);
    for (const Actor* p : particles) {
      EXPECT_EQ(p->X, c.centre);
      EXPECT_EQ(p->Y, -36);
      EXPECT_EQ(p->Anim, 14);
      EXPECT_EQ(p->DrawFlags, 0x25u);
      EXPECT_GE(p->Frame, 0);
      EXPECT_LE(p->Frame, 14);
      EXPECT_GE(p->VelX, -4);
      EXPECT_LE(p->VelX, 3);
      EXPECT_GE(p->VelY, -4);
      EXPECT_LE(p->VelY, 3);
    }
  }
}

// Special 0x011C scatters 18 particles in state 25, each with a frame of at most 6. Display mode 2
// keeps the hit spark but makes no particles.
TEST_F(HitsTest, SpecialsScatterMoreParticlesAndReducedDetailNone) {
  if (!CommonEffectsMade()) GTEST_SKIP() << "common effects are made by the effects unit";
  Attack();
  ActorTable[1].State = 0x011C;
  Collide(1, 2);
  EXPECT_EQ(Effects(25).size(), 18u);
  for (const Actor* p : Effects(25)) EXPECT_LE(p->Frame, 6);

  ClearActors();
  GameSettings.DisplayMode = 2;
  Attack();
  Collide(1, 2);
  EXPECT_EQ(Effects(2).size(), 1u);
  EXPECT_EQ(Effects(24).size(), 0u);
}

// The guard spark goes at the middle of the overlap of the guard and attack boxes: 112 + 13 = 125
// across x 112..138, at y −36. It has no draw flags.
TEST_F(HitsTest, TheGuardSparkSitsOnTheOverlapOfGuardAndAttack) {
  if (!CommonEffectsMade()) GTEST_SKIP() << "common effects are made by the effects unit";
  Attack();
  Show(ActorTable[2], 0x0208, kAnimGuard);  // guard box x 112..138 at side 2's X 130
  Collide(1, 2);
  std::vector<const Actor*> sparks = Effects(1);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->X, 112 + 13);
  EXPECT_EQ(sparks[0]->Y, -36);
  EXPECT_EQ(sparks[0]->DrawFlags, 0u);
}

TEST_F(HitsTest, FlamesScatterOverTheVictimsPictureAndAPictureWithoutSizeGivesTheCentre) {
  if (!CommonEffectsMade()) GTEST_SKIP() << "common effects are made by the effects unit";
  struct Case {
    int32_t w, h;
  };
  // A 30 by 40 picture spreads the flames over it. Pictures of 0 by 0 or −5 wide have no width, so
  // every flame sits at the anchor's X.
  for (Case c : {Case{30, 40}, Case{0, 0}, Case{-5, 12}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    ClearActors();
    Actor& v = Fighter(2, 130, kStateStanding, kAnimStand);  // facing left: the anchor mirrors
    // Side 2 faces left, so anchor X 3 becomes an offset of −3. Each flame's velocity is its
    // offset from the victim.
    MotionSets[MotionSide2].Hits.AnchorX[kCellBody] = 3;
    MotionSets[MotionSide2].Hits.AnchorY[kCellBody] = -30;
    SetBox(MotionSide2, BoxPicture, kCellBody, 0, 0, c.w, c.h);
    plat::SeedRandom(7);
    FlameParticles(2, 20);
    const uint32_t after = plat::RandomState();
    plat::SeedRandom(7);
    for (int i = 0; i < 3 * 20; ++i) plat::Random();
    EXPECT_EQ(after, plat::RandomState());  // three draws a flame whatever the picture
    std::vector<const Actor*> flames = Effects(9);
    ASSERT_EQ(flames.size(), 20u);
    for (const Actor* f : flames) {
      EXPECT_GE(f->Anim, 6);
      EXPECT_LE(f->Anim, 10);
      EXPECT_EQ(f->Owner, 2u);
      EXPECT_EQ(f->X, v.X + f->VelX);
      EXPECT_EQ(f->Y, v.Y + f->VelY);
      if (c.w > 0) {
        // Offsets lie in [anchor − w/2, anchor + w − w/2). For width 30 that is −18 up to, but not
        // including, 12.
        EXPECT_GE(f->VelX, -3 - c.w / 2);
        EXPECT_LT(f->VelX, -3 + c.w - c.w / 2);
        EXPECT_GE(f->VelY, -30 - c.h / 2);
        EXPECT_LT(f->VelY, -30 + c.h - c.h / 2);
      } else {
        EXPECT_EQ(f->VelX, -3);
      }
    }
  }
}

TEST_F(HitsTest, NoFlamesOnAVictimAlreadyBurning) {
  // Victim state 0x4012 is already burning. FlameParticles then makes no flames and leaves the
  // random state untouched.
  Fighter(2, 130, 0x4012, kAnimStand);
  plat::SeedRandom(7);
  FlameParticles(2, 20);
  EXPECT_EQ(Effects(9).size(), 0u);
  const uint32_t after = plat::RandomState();
  plat::SeedRandom(7);
  EXPECT_EQ(after, plat::RandomState());
}

TEST_F(HitsTest, SparkParticlesHangBelowTheVictimStretchedByCellFortyTwo) {
  Actor& v = Fighter(2, 130, 0x4015, kAnimStand);
  // SparkParticle resets the victim's frame timer to 0 even when no effect can be made.
  v.FrameTimer = 5;
  SparkParticle(2);
  EXPECT_EQ(v.FrameTimer, 0);
  if (!CommonEffectsMade()) GTEST_SKIP() << "common effects are made by the effects unit";
  SetBox(MotionSide2, BoxPicture, kCellBody, 0, 0, 0, 0);
  // Cell 42 of the common set has an 8 by 6 picture. Each spark is stretched by a whole multiple
  // of it, up to three times (24 by 18).
  SetBox(MotionCommon, BoxPicture, 42, 10, 10, 8, 6);
  for (int i = 0; i < 28; ++i) SparkParticle(2);
  std::vector<const Actor*> sparks = Effects(11);
  // The earlier call plus 28 more make 29 sparks. Each hangs 5 pixels below the victim's position
  // plus its velocity.
  ASSERT_EQ(sparks.size(), 29u);
  for (const Actor* s : sparks) {
    EXPECT_EQ(s->X, v.X + s->VelX);
    EXPECT_EQ(s->Y, v.Y + s->VelY - 5);
    EXPECT_EQ(s->StretchW % 8, 0);
    EXPECT_EQ(s->StretchW / 8, s->StretchH / 6);
    EXPECT_LE(s->StretchW, 24);
    EXPECT_LE(s->Frame, 4);
    EXPECT_EQ(s->DrawFlags, 0x23u);
  }
}

// ---- follow-ups and chains ----------------------------------------------------------------------------------------------

TEST_F(HitsTest, NormalAttacksChainOnlyWhileAFighterGuardsOrReacts) {
  struct Case {
    uint32_t asset, from;
    int32_t cell, direction, a, b;
    uint32_t opponent, to;
    int32_t anim;
  };
  // For Metchen in state 0x8013 at cell 12, A chains to 0x8014 (animation 19) and B to 0x8015
  // (animation 20), with A read first when both are held. There is no chain against a standing
  // opponent, at cell 11, or for ALDIS.
  const Case cases[] = {
      {AssetMetchen, 0x8013, 12, 2, 3, 0, 0x400A, 0x8014, 19},
      {AssetMetchen, 0x8013, 12, 3, 0, 3, 0x0208, 0x8015, 20},
      {AssetMetchen, 0x8013, 12, 2, 3, 3, 0x0208, 0x8014, 19},  // A is read first
      {AssetMetchen, 0x8013, 12, 2, 3, 0, kStateStanding, 0x8013, 0},
      {AssetMetchen, 0x8013, 11, 2, 3, 0, 0x400A, 0x8013, 0},
      {AssetCollet, 0x8015, 4, 5, 3, 0, 0x400A, 0x8012, 17},
      {AssetDhast, 0x8016, 4, 1, 3, 0, 0x400A, 0x011C, 27},
      {AssetOldcollet, 0x8015, 34, 4, 0, 3, 0x400A, 0x8017, 22},
      {AssetAldis, 0x8013, 12, 2, 3, 0, 0x400A, 0x8013, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asset << " " << std::hex << c.from);
    Fighter(2, 130, c.opponent, kAnimStand);
    Actor& a = Fighter(1, 100, c.from, 0);
    a.Asset = c.asset;
    a.Cell = c.cell;
    a.Frame = 4;
    // The fields are direction, A, B and a fourth left at 0. The A and B values 3 and 0 come from
    // each case.
    SideInput[0] = PlayerInput{c.direction, c.a, c.b, 0};
    ChainCancel(1);
    EXPECT_EQ(a.State, c.to);
    EXPECT_EQ(a.Anim, c.anim);
    // A second look in the same frame finds the new state and changes nothing.
    ChainCancel(1);
    EXPECT_EQ(a.State, c.to);
  }
}

// Side 2's chain reads SideInput[1]. Side 1's neutral input in SideInput[0] must not hold it back.
TEST_F(HitsTest, SideTwoChainsFromSideTwosInput) {
  Fighter(1, 100, 0x400A, kAnimHurt);
  Actor& a = Fighter(2, 130, 0x8013, 0);
  a.Asset = AssetMetchen;
  a.Cell = 12;
  SideInput[0] = PlayerInput{5, 0, 0, 0};
  SideInput[1] = PlayerInput{2, 3, 0, 0};
  ChainCancel(2);
  EXPECT_EQ(a.State, 0x8014u);
}

// Nothfeir's 0x0824 at cell 43 follows its hit with 0x0123 (animation 34), pulls the victim to X
// 120 and sets a 20-frame freeze.
TEST_F(HitsTest, CharacterFollowUpsOfAHit) {
  Attack();
  Actor& a = ActorTable[1];
  a.Asset = AssetNothfeir;
  a.State = 0x0824;
  a.Cell = 43;
  HitFollowUp(1, 2);
  EXPECT_EQ(a.State, 0x0123u);
  EXPECT_EQ(a.Anim, 34);
  EXPECT_EQ(ActorTable[2].X, 120);
  EXPECT_EQ(FreezeTimer, 20);

  // Gyril's cell 46 while facing left moves the victim to X 115 and Y 5.
  Attack();
  ActorTable[1].Asset = AssetGyril;
  ActorTable[1].State = 0x0824;
  ActorTable[1].Cell = 46;
  ActorTable[1].Facing = 1;
  for (uint32_t group = 1; group <= 4; ++group) FreezeKinds(group, 6);
  HitFollowUp(1, 2);
  EXPECT_EQ(ActorTable[2].X, 115);
  EXPECT_EQ(ActorTable[2].Y, 5);
  EXPECT_EQ(FreezeTimer, 2);  // four count-downs of a six-frame hit-stop
}

}  // namespace
