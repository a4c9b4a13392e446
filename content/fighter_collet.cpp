// COLLET, the heroine and the reference fighter: a young swordswoman in a blue jacket and navy
// skirt, golden ponytail with a red bow, white gloves, a slim silver sword whose strokes ring
// out as cyan resonance blades ("hibiki").
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"

namespace content {

namespace {

// Builds the figure's body and its two palettes. Body fields not named here keep whatever BodyDesc
// starts with. The first palette is filled slot by slot. The second starts as a full copy of it,
// so only the slots it overwrites differ: skin, trim, gloves, metal and gold stay shared between
// the two.
FigureModel ColletModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.hair = HairStyle::Ponytail;
  b.hairLen = 15;
  b.ribbon = true;
  b.weapon = WeaponKind::Sword;
  b.weaponLen = 19;
  b.weaponW = 2.2f;
  b.skirtLen = 6.5f;
  b.hemMat = kAccent;
  b.chestW = 4.6f;
  b.waistW = 3.3f;
  b.hipW = 4.4f;
  b.torsoLen = 15;
  b.thigh = 12.5f;
  b.shin = 12.5f;
  b.bootTop = 0.5f;
  b.gloveTop = 0.4f;
  // p is a reference into m.palette, so these writes land in the model that is returned.
  Palette& p = m.palette;
  p.base[kSkin] = Hex(0xF8D0B4);
  p.base[kHair] = Hex(0xF2C240);
  p.base[kCloth1] = Hex(0x2E62D0);
  p.base[kCloth2] = Hex(0xE6E4EE);
  p.base[kTrim] = Hex(0xF4F0E6);
  p.base[kBoots] = Hex(0x8C4C2C);
  p.base[kGloves] = Hex(0xF4F0E6);
  p.base[kMetal] = Hex(0xD0DCEC);
  p.base[kGold] = Hex(0xE8B848);
  p.base[kAccent] = Hex(0xE02C40);
  p.base[kLegs] = Hex(0x30304C);
  p.base[kEye] = Hex(0x2848A8);
  // kCloth3 is given the same value as kCloth1 here.
  p.base[kCloth3] = Hex(0x2E62D0);
  p.base[kGlow] = Hex(0x80E8FF);
  // Alternate colours: crimson jacket, charcoal skirt, copper hair, gold bow.
  m.palette2 = p;
  // q is bound only after the copy, so writes through it change only the alternate palette and
  // leave m.palette as it was.
  Palette& q = m.palette2;
  q.base[kHair] = Hex(0xE0885A);
  q.base[kCloth1] = Hex(0xB42A44);
  q.base[kCloth2] = Hex(0x34303C);
  q.base[kBoots] = Hex(0x3C3448);
  q.base[kAccent] = Hex(0xF0C848);
  q.base[kLegs] = Hex(0x402838);
  q.base[kEye] = Hex(0x6A3A98);
  // Copying from the slot just written keeps kCloth3 equal to the alternate jacket colour, so
  // changing that one literal changes both slots.
  q.base[kCloth3] = q.base[kCloth1];
  q.base[kGlow] = Hex(0xFFD880);
  return m;
}

// Fills the portrait from its own colour fields, apart from the model palettes. A colour edit in
// ColletModel does not reach the bust, so a recolour has to be made in both functions. Hair style,
// ribbon and weapon repeat the body choices made in ColletModel.
BustDesc ColletBust() {
  BustDesc d;
  d.skin = Hex(0xF8D0B4);
  d.hair = Hex(0xF2C240);
  d.eye = Hex(0x3060D0);
  d.cloth1 = Hex(0x2E62D0);
  d.cloth2 = Hex(0x232C60);
  d.trim = Hex(0xF4F0E6);
  d.accent = Hex(0xE02C40);
  d.hairStyle = HairStyle::Ponytail;
  d.ribbon = true;
  d.weapon = WeaponKind::Sword;
  d.outfit = Outfit::Jacket;
  return d;
}

// Core and edge colours shared by the single crescents, the larger crescent of the twin picture,
// the burst rings and the shards of the effect sheet.
const Col kWaveCore = Hex(0xB8FFFF), kWaveEdge = Hex(0x1878E0);

// ---- poses ----------------------------------------------------------------------------------

Pose Stance() {
  // The neutral pose that most ground poses copy and then edit. Its hipY of -21.5 is the baseline:
  // the walk bob rises from it to about -20.7, and the crouch drops from it to -12.5.
  Pose p;
  p.hipX = 0, p.hipY = -21.5f;
  p.torso = 8;
  p.head = -6;
  p.legF = At(7, 0);
  p.legB = At(-6.5f, 0);
  p.footB = -8;
  p.armF = Reach(8.5f, 8);
  p.armB = Reach(3, 8.5f);
  p.weapon = 118;
  p.hairSwing = 4;
  return p;
}

}  // namespace

// Assembles the fighter in a fixed order: model and bust, reserved cells, pose cells, then
// animations that name those cells, then the effect sheet and the voices. Animations refer to the
// numbers that Cell returned, or to the explicit numbers passed to it, so a pose must become a
// cell before any Anim names it.
FighterSpec MakeCollet() {
  FighterSpec f = RosterFighter(0, "COLLET", "CHCOLLET", "COLLET");
  f.damagePercent = 62;
  f.model = ColletModel();
  f.bust = ColletBust();
  f.effectColour = Hex(0x60D0FF);
  // Cells the game's code looks at: chains (2, 4, 9, 15, 16, 17), shouts (15, 17), spawns
  // (38, 47, 49), dust (52, 53) and the win quotes.
  f.Reserve({2, 4, 9, 15, 16, 17, 38, 47, 49, 52, 53, 61, 62});

  // Each reserved number except 61 and 62 is handed to exactly one Cell call below as its third
  // argument: 2, 4, 9, 15, 16 and 17 go to normal attacks, and 38, 47, 49, 52 and 53 go to
  // specials and the super. The last five are then named by those literals inside the animations.
  // st is const, so every pose built from it is a copy, and later edits cannot alter the stance.
  const Pose st = Stance();

  // Idle: breathing, the blade bobbing a little.
  int idle0 = f.Cell("stand", st, 0);
  Pose s1 = st;
  // First breathing step: the hips rise by 0.5, torso and blade tip forward a few degrees, and the
  // hair swing goes from 4 to 7.
  s1.hipY = -21.0f, s1.torso = 9, s1.weapon = 121, s1.hairSwing = 7, s1.armF = Reach(8.5f, 7.5f);
  int idle1 = f.Cell("stand breathe 1", s1);
  Pose s2 = st;
  // The second step goes further the same way (hipY -20.6, weapon 124, hair 10). The stand
  // animation plays idle0, idle1, idle2, idle1, so the body rises through the steps and comes back
  // down.
  s2.hipY = -20.6f, s2.torso = 10, s2.weapon = 124, s2.hairSwing = 10, s2.armF = Reach(8.5f, 7.2f), s2.armB = Reach(3.2f, 8.0f);
  int idle2 = f.Cell("stand breathe 2", s2);

  // Walking: a stance shuffle, six pictures.
  std::vector<int> walk;
  // Six evenly spaced phases, ph = i·60°, make one stride cycle. At i = 0 (sin 0, cos 1): hipY
  // -21.5, legF At(6, -2.6), legB At(-6, 0), footF 8, hairSwing 12. At i = 3 (cos -1) the front
  // leg's second value is 0, the back leg takes -2.6, footF is 0 and hairSwing is 0.
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    // fabs folds the negative half of the sine, so the hips rise in both halves of the cycle: by
    // about 0.69 at i = 1, 2, 4 and 5, and not at all at i = 0 and 3.
    w.hipY = -21.5f + 0.8f * std::fabs(std::sin(ph));
    w.hipX = 0.8f * std::sin(ph);
    // The max(0, …) clamps let only one leg have a non-zero second value at a time: the front leg
    // while cos is positive, the back leg while it is negative. The first values mirror each other
    // around ±6; at i = 1 they are about 9.9 and -9.9.
    w.legF = At(6 + 4.5f * std::sin(ph), -2.6f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-6 - 4.5f * std::sin(ph), -2.6f * std::max(0.0f, -std::cos(ph)));
    w.footF = 8 * std::max(0.0f, std::cos(ph));
    w.armB = Reach(3 + 1.2f * std::sin(ph), 8.3f);
    w.weapon = 118 + 4 * std::sin(ph);
    w.hairSwing = 6 + 6 * std::cos(ph);
    // The flare follows |cos|: 0.5 at i = 0 and 3, and 0.25 at the other four phases.
    w.skirtFlare = 0.5f * std::fabs(std::cos(ph));
    // The index in the name keeps the six pictures apart, and walk holds their numbers in phase
    // order.
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }

  Pose cr = st;
  // hipY drops 9 units from the stance. This crouch is the base for the jump start, the landing,
  // the crouching guard, the crouching attacks, several special gathers and the rolls.
  cr.hipY = -12.5f, cr.hipX = 0, cr.torso = 20, cr.head = -14;
  cr.legF = At(9, 0), cr.legB = At(-7, 0), cr.footB = -25;
  cr.armF = Reach(9, 4.5f), cr.armB = Reach(4, 6.5f), cr.weapon = 112, cr.skirtFlare = 1.5f;
  int crouch = f.Cell("crouch", cr);

  // Jumps.
  Pose jStart = cr;
  // The jump start copies the crouch, so its legs and feet stay crouched while the hips lift to
  // -16.
  jStart.hipY = -16, jStart.torso = 14, jStart.armF = Reach(8, 3), jStart.weapon = 130;
  int jumpStart = f.Cell("jump start", jStart);
  Pose jRise = st;
  jRise.hipY = -28, jRise.torso = 2, jRise.head = -4;
  jRise.legF = Ang(55, -10), jRise.legB = Ang(-15, -30), jRise.footF = -20, jRise.footB = -50;
  jRise.armF = Ang(140, 125), jRise.armB = Ang(-40, -10), jRise.weapon = 150, jRise.hairSwing = -25, jRise.skirtFlare = 1.5f;
  int jumpRise = f.Cell("jump rise", jRise);
  // The peak is the base for the air guard, every air attack, the dive poses and the tag dive, so
  // changes here spread to all of them.
  Pose jPeak = jRise;
  jPeak.hipY = -30, jPeak.torso = 10;
  jPeak.legF = Ang(80, 5), jPeak.legB = Ang(40, -15), jPeak.footF = 0, jPeak.footB = -20;
  jPeak.armF = Ang(100, 120), jPeak.armB = Ang(-20, 20), jPeak.weapon = 110, jPeak.hairSwing = 10;
  int jumpPeak = f.Cell("jump peak", jPeak);
  // The fall copies the rise, not the peak, so fields it leaves alone, such as head, come from
  // jRise.
  Pose jFall = jRise;
  jFall.hipY = -26, jFall.torso = 6;
  jFall.legF = Ang(25, 10), jFall.legB = Ang(-10, 0), jFall.footF = 10, jFall.footB = -10;
  jFall.armF = Ang(70, 95), jFall.armB = Ang(-50, -20), jFall.weapon = 95, jFall.hairSwing = 35, jFall.skirtFlare = 2.5f;
  int jumpFall = f.Cell("jump fall", jFall);
  // A forward somersault, tucked.
  std::vector<int> flip;
  for (int i = 0; i < 4; ++i) {
    // Tuck gets the peak pose, an angle and -32. The angles run 60, 140, 220 and 300, 80 apart,
    // and the hair swing steps -10, 5, 20, 35. The two flipping jumps below play these four cells
    // in opposite orders.
    Pose t = Tuck(jPeak, 60.0f + i * 80.0f, -32);
    t.head = 10;
    t.hairSwing = -10 + 15 * i;
    flip.push_back(f.Cell("somersault " + std::to_string(i), t));
  }
  Pose land = cr;
  land.hipY = -14, land.torso = 16, land.armF = Reach(9, 6), land.weapon = 100, land.hairSwing = -10;
  int landing = f.Cell("landing", land);

  // Guards: the blade held across the body.
  Pose gs = st;
  gs.torso = -2, gs.head = -2, gs.hipX = -1;
  gs.armF = Reach(7, -1), gs.armB = Reach(6, 3), gs.weapon = 170;
  gs.legF = At(6, 0), gs.legB = At(-7, 0);
  // guard is 1 here, 2 on the crouching guard and 3 in the air. The counter wind-up copies this
  // pose and sets it back to 0.
  gs.guard = 1;
  int guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.torso = 10, gc.armF = Reach(7, -2), gc.armB = Reach(6, 2), gc.weapon = 165, gc.guard = 2;
  int guardCrouch = f.Cell("guard crouching", gc);
  // The air guard starts from the jump peak but levels the torso to 0 and redraws the legs.
  Pose ga = jPeak;
  ga.armF = Reach(7, -2), ga.armB = Reach(6, 2), ga.weapon = 168, ga.guard = 3, ga.torso = 0;
  ga.legF = Ang(70, 0), ga.legB = Ang(30, -20);
  int guardAir = f.Cell("guard in the air", ga);

  // Hit reactions.
  Pose h1 = st;
  h1.torso = -14, h1.head = -14, h1.hipX = -2, h1.face = 2;
  h1.armF = Ang(40, 70), h1.armB = Ang(-40, -20), h1.weapon = 70, h1.hairSwing = 25;
  h1.legF = At(7, 0), h1.legB = At(-8, 0);
  int hit1 = f.Cell("hit", h1);
  // h2 copies h1, so face 2 and the leg spread carry over; only the lean, hips, arms and hair
  // grow.
  Pose h2 = h1;
  h2.torso = -24, h2.head = -20, h2.hipX = -3, h2.hipY = -20.5f, h2.armF = Ang(60, 100), h2.armB = Ang(-60, -40), h2.hairSwing = 35;
  int hit2 = f.Cell("hit hard", h2);
  // ka is the base for the spin, the fall, the burning-in-the-air picture and both
  // shocked-in-the-air pictures.
  Pose ka = st;
  ka.hipY = -26, ka.torso = -40, ka.head = -20, ka.face = 2;
  ka.legF = Ang(60, 20), ka.legB = Ang(30, 10), ka.armF = Ang(150, 160), ka.armB = Ang(-150, -170), ka.weapon = 160;
  ka.hairSwing = 40, ka.skirtFlare = 2;
  int airBack = f.Cell("knocked back in the air", ka);
  Pose ks = ka;
  ks.torso = -85, ks.hipY = -24, ks.legF = Ang(110, 90), ks.legB = Ang(80, 70), ks.armF = Ang(-160, -140), ks.armB = Ang(-130, -120);
  ks.weapon = -120;
  int airSpin = f.Cell("spinning in the air", ks);
  Pose kf = ka;
  kf.torso = -60, kf.legF = Ang(90, 60), kf.legB = Ang(70, 50), kf.armF = Ang(170, 150), kf.armB = Ang(-120, -100);
  int airFall = f.Cell("falling", kf);
  // lie is the base for the burnt picture and both shocked-down pictures.
  Pose lie = st;
  lie.torso = -88, lie.hipY = -4, lie.hipX = 4, lie.head = -5, lie.face = 2;
  lie.legF = Ang(84, 96), lie.legB = Ang(80, 92), lie.footF = 80, lie.footB = 70;
  lie.armF = Ang(-120, -100), lie.armB = Ang(-150, -160), lie.weapon = -95, lie.hairSwing = -60, lie.noBody = true;
  int lying = f.Cell("lying", lie);
  Pose g1 = cr;
  g1.hipY = -8, g1.torso = 40, g1.head = -10, g1.legF = At(7, 0), g1.legB = At(-6, -1), g1.armF = Reach(6, 9), g1.armB = Reach(4, 10);
  g1.weapon = 60, g1.noBody = true;
  int getUp1 = f.Cell("getting up", g1);

  // Burning and electric looks of the reaction pictures.
  Pose b1 = ka;
  b1.look = Look::Burn;
  int burnAir = f.Cell("burning in the air", b1);
  Pose b2 = lie;
  b2.look = Look::Burn;
  int burnLie = f.Cell("burnt", b2);
  // e1 is reused. The ShockA cell is made first, then only look changes for the ShockB cell, so
  // the two differ in look alone. e2 below follows the same order.
  Pose e1 = ka;
  e1.look = Look::ShockA;
  e1.armF = Ang(160, 130), e1.armB = Ang(-160, -130), e1.legF = Ang(50, 30);
  int shockAirA = f.Cell("shocked A", e1);
  e1.look = Look::ShockB;
  int shockAirB = f.Cell("shocked B", e1);
  Pose e2 = lie;
  e2.look = Look::ShockA;
  int shockLieA = f.Cell("shocked down A", e2);
  e2.look = Look::ShockB;
  int shockLieB = f.Cell("shocked down B", e2);

  // ---- normal attacks ----
  Pose sa1 = st;
  sa1.armF = Reach(4, 7), sa1.weapon = 100, sa1.torso = 4, sa1.hipX = -1;
  int stA1 = f.Cell("standing A ready", sa1);
  Pose sa2 = st;
  sa2.armF = Reach(14, 1), sa2.weapon = 92, sa2.torso = 14, sa2.hipX = 1.5f, sa2.legF = At(9, 0), sa2.face = 1;
  // Hitting frames set hit to a body part and face to 1. The follow-through poses that copy them
  // put these back to Part::None and 0, as sa3 does next.
  sa2.hit = Part::Weapon;
  int stA2 = f.Cell("standing A thrust", sa2);
  Pose sa3 = sa2;
  // Copying the thrust keeps its forward leg and hip shift; only arm, blade, hit and face change.
  sa3.armF = Reach(11, 4), sa3.weapon = 100, sa3.hit = Part::None, sa3.face = 0;
  int stA3 = f.Cell("standing A back", sa3);

  Pose sb1 = st;
  sb1.torso = -4, sb1.hipX = -1.5f, sb1.armF = Ang(-120, -160), sb1.weapon = -150, sb1.armB = Reach(6, 4), sb1.hairSwing = 0;
  int stB1 = f.Cell("standing B raise", sb1);
  Pose sb2 = st;
  sb2.torso = 18, sb2.hipX = 2, sb2.legF = At(10, 0), sb2.legB = At(-7, 0), sb2.armF = Ang(95, 95), sb2.weapon = 88;
  sb2.armB = Ang(-60, -40), sb2.face = 1, sb2.hit = Part::Weapon, sb2.hairSwing = 20, sb2.skirtFlare = 1.5f;
  int stB2 = f.Cell("standing B slash", sb2);
  Pose sb3 = sb2;
  sb3.armF = Ang(40, 20), sb3.weapon = 30, sb3.torso = 24, sb3.hit = Part::None, sb3.face = 0, sb3.hairSwing = 28;
  int stB3 = f.Cell("standing B follow", sb3);

  Pose ca1 = cr;
  ca1.armF = Reach(5, 5), ca1.weapon = 95;
  int crA1 = f.Cell("crouching A ready", ca1);
  Pose ca2 = cr;
  ca2.armF = Reach(13, 5), ca2.weapon = 88, ca2.torso = 26, ca2.hipX = 1, ca2.hit = Part::Weapon, ca2.face = 1;
  int crA2 = f.Cell("crouching A poke", ca2);

  Pose cb1 = cr;
  cb1.armF = Ang(-70, -100), cb1.weapon = -80, cb1.torso = 12;
  int crB1 = f.Cell("crouching B wind", cb1);
  Pose cb2 = cr;
  cb2.hipY = -10, cb2.torso = 34, cb2.legF = At(12, 0), cb2.legB = At(-8, 0), cb2.armF = Ang(70, 80), cb2.weapon = 84;
  cb2.hit = Part::Weapon, cb2.face = 1, cb2.hairSwing = 22;
  // Passing 9 places this sweep in reserved cell 9; its follow takes reserved cell 4.
  int crB2 = f.Cell("crouching B sweep", cb2, 9);
  Pose cb3 = cb2;
  cb3.armF = Ang(60, 45), cb3.weapon = 60, cb3.hit = Part::None, cb3.face = 0;
  int crB3 = f.Cell("crouching B follow", cb3, 4);

  Pose fa1 = st;
  fa1.armF = Reach(1, 6), fa1.weapon = 95, fa1.torso = 2, fa1.hipX = -2, fa1.legF = At(5, 0);
  int fwA1 = f.Cell("forward A draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 4, fa2.hipY = -19.5f, fa2.torso = 22, fa2.legF = At(14, 0), fa2.legB = At(-8, 0), fa2.footB = -20;
  fa2.armF = Reach(16, 3), fa2.weapon = 90, fa2.armB = Ang(-70, -60), fa2.face = 1, fa2.hit = Part::Weapon, fa2.hitReach = 2;
  fa2.hairSwing = 25, fa2.skirtFlare = 2;
  // The lunge takes reserved cell 15 and its recovery cell 2. Both keep the numbers returned for
  // use in anim 21.
  int fwA2 = f.Cell("forward A lunge", fa2, 15);
  Pose fa3 = fa2;
  fa3.armF = Reach(12, 6), fa3.weapon = 100, fa3.hit = Part::None, fa3.face = 0, fa3.torso = 16;
  int fwA3 = f.Cell("forward A recover", fa3, 2);

  Pose fb1 = cr;
  fb1.armF = Ang(-20, -50), fb1.weapon = -70, fb1.torso = 26;
  int fwB1 = f.Cell("forward B gather", fb1);
  Pose fb2 = st;
  fb2.hipY = -24, fb2.torso = 0, fb2.legF = At(9, -3), fb2.legB = At(-7, 0), fb2.footF = 10;
  fb2.armF = Ang(160, 170), fb2.weapon = 150, fb2.armB = Ang(-30, 0), fb2.face = 1, fb2.hit = Part::Weapon;
  fb2.hairSwing = -15, fb2.skirtFlare = 2.5f;
  // The rising slash takes cell 17 and the settle cell 16.
  int fwB2 = f.Cell("forward B rising slash", fb2, 17);
  Pose fb3 = fb2;
  fb3.hipY = -22, fb3.armF = Ang(130, 110), fb3.weapon = 100, fb3.hit = Part::None, fb3.face = 0, fb3.torso = 8;
  int fwB3 = f.Cell("forward B settle", fb3, 16);

  // Air attacks.
  Pose ja1 = jPeak;
  ja1.legF = Ang(40, 10), ja1.armF = Ang(120, 110), ja1.weapon = 120;
  int jA1 = f.Cell("jump A ready", ja1);
  Pose ja2 = jPeak;
  // This kick marks the front foot as the hitting part, unlike the sword hits around it.
  ja2.torso = -10, ja2.legF = Ang(75, 60), ja2.footF = 999, ja2.legB = Ang(10, -40), ja2.hit = Part::FootF, ja2.face = 1;
  ja2.armF = Ang(150, 140), ja2.weapon = 150, ja2.armB = Ang(-60, -40);
  int jA2 = f.Cell("jump A kick", ja2);
  Pose jb1 = jPeak;
  jb1.armF = Ang(-150, -170), jb1.weapon = -160, jb1.torso = -6;
  int jB1 = f.Cell("jump B raise", jb1);
  Pose jb2 = jPeak;
  jb2.torso = 22, jb2.armF = Ang(70, 55), jb2.weapon = 48, jb2.hit = Part::Weapon, jb2.face = 1, jb2.hairSwing = -20;
  jb2.legF = Ang(60, 10), jb2.legB = Ang(20, -20);
  int jB2 = f.Cell("jump B slash", jb2);
  Pose jb3 = jb2;
  jb3.armF = Ang(20, 0), jb3.weapon = 10, jb3.hit = Part::None, jb3.face = 0;
  int jB3 = f.Cell("jump B follow", jb3);
  Pose sj2 = jPeak;
  sj2.armF = Reach(15, 4), sj2.weapon = 75, sj2.hit = Part::Weapon, sj2.face = 1, sj2.torso = 18;
  int sjA2 = f.Cell("jump A thrust down", sj2);

  // ---- specials ----
  Pose r0 = cr;
  // weaponGlow is switched on in the gather or wind-up pose of the specials and supers.
  r0.hipY = -11, r0.armF = Ang(20, 40), r0.weapon = 35, r0.torso = 28, r0.weaponGlow = true;
  int rise0 = f.Cell("rising slash crouch", r0);
  Pose r1 = st;
  r1.hipY = -25, r1.torso = -4, r1.legF = Ang(70, 10), r1.legB = Ang(-5, 0), r1.footB = 999;
  r1.armF = Ang(170, 175), r1.weapon = 178, r1.armB = Ang(-40, -20), r1.face = 1, r1.hit = Part::Weapon, r1.hitReach = 2;
  r1.hairSwing = -35, r1.skirtFlare = 3;
  int rise1 = f.Cell("rising slash", r1);
  // r2 copies r1, hit included, so this turn is a second hitting picture. Only the double rising
  // slash uses it.
  Pose r2 = r1;
  r2.torso = 14, r2.armF = Ang(140, 150), r2.weapon = 160, r2.hit = Part::Weapon, r2.legF = Ang(90, 40), r2.hairSwing = -20;
  int rise2 = f.Cell("rising slash turn", r2);
  // The descent starts from the jump fall pose and changes only the front arm and the blade.
  Pose r3 = jFall;
  r3.armF = Ang(110, 120), r3.weapon = 140;
  int rise3 = f.Cell("rising slash descent", r3);

  Pose pw1 = st;
  pw1.torso = -6, pw1.hipX = -2, pw1.armF = Ang(-110, -140), pw1.weapon = -130, pw1.armB = Reach(7, 3), pw1.weaponGlow = true;
  int proW1 = f.Cell("resonance wind-up", pw1);
  Pose pw2 = pw1;
  pw2.armF = Ang(-170, 170), pw2.weapon = 175, pw2.torso = 0;
  int proW2 = f.Cell("resonance overhead", pw2);
  Pose pr = st;
  pr.torso = 20, pr.hipX = 2, pr.legF = At(11, 0), pr.legB = At(-8, 0), pr.armF = Ang(95, 90), pr.weapon = 90;
  pr.armB = Ang(-50, -30), pr.face = 1, pr.hairSwing = 20;
  // The return value is dropped. The animations reach this picture through the literal 38, which
  // is why 38 is reserved; 47, 52, 53 and 49 below work the same way.
  f.Cell("resonance release", pr, 38);
  Pose pr2 = pr;
  pr2.armF = Ang(80, 70), pr2.weapon = 70, pr2.torso = 24, pr2.hipY = -19.5f;
  f.Cell("twin resonance release", pr2, 47);
  // The follow copies the release and resets face to 0, keeping the stride.
  Pose pf = pr;
  pf.armF = Ang(45, 30), pf.weapon = 40, pf.face = 0, pf.torso = 22;
  int proF = f.Cell("resonance follow", pf);

  Pose sl0 = cr;
  sl0.armF = Ang(-60, -80), sl0.weapon = -70, sl0.torso = 30;
  int slideW = f.Cell("dash sting gather", sl0);
  Pose sl1 = cr;
  sl1.hipY = -10, sl1.hipX = 2, sl1.torso = 48, sl1.head = -30, sl1.legF = At(14, 0), sl1.legB = At(-10, 0), sl1.footB = -40;
  sl1.armF = Reach(15, 2), sl1.weapon = 88, sl1.armB = Ang(-80, -70), sl1.hit = Part::Weapon, sl1.hitReach = 1, sl1.face = 1;
  sl1.hairSwing = 50, sl1.skirtFlare = 3;
  f.Cell("dash sting", sl1, 52);
  Pose sl2 = sl1;
  sl2.legF = At(12, 0), sl2.legB = At(-12, -1), sl2.armF = Reach(16, 1), sl2.hairSwing = 58;
  f.Cell("dash sting 2", sl2, 53);
  // The stop copies the first sting pose, then clears hit and face and raises the hips to -14.
  Pose sl3 = sl1;
  sl3.torso = 30, sl3.hipY = -14, sl3.armF = Reach(10, 6), sl3.weapon = 110, sl3.hit = Part::None, sl3.face = 0, sl3.hairSwing = 20;
  int slideEnd = f.Cell("dash sting stop", sl3);

  Pose dv0 = jPeak;
  dv0.torso = -10, dv0.armF = Ang(150, 160), dv0.weapon = 170, dv0.legF = Ang(60, -10);
  int diveW = f.Cell("dive gather", dv0);
  Pose dv1 = jPeak;
  dv1.torso = 55, dv1.head = -40, dv1.armF = Ang(60, 50), dv1.weapon = 45, dv1.armB = Ang(-90, -80);
  // The assignment chain sets both feet to 999.
  dv1.legF = Ang(-10, -40), dv1.legB = Ang(-30, -60), dv1.footF = dv1.footB = 999, dv1.hit = Part::Weapon, dv1.hitReach = 2;
  dv1.face = 1, dv1.hairSwing = -10, dv1.skirtFlare = 2;
  int dive = f.Cell("dive", dv1);

  // ---- supers ----
  Pose su0 = st;
  su0.torso = 0, su0.head = -10, su0.armF = Ang(175, 178), su0.weapon = 180, su0.armB = Ang(-20, 10), su0.weaponGlow = true;
  su0.hairSwing = -20, su0.skirtFlare = 2;
  int superStart = f.Cell("super pose", su0);
  Pose su1 = st;
  su1.torso = 16, su1.legF = At(11, 0), su1.legB = At(-9, 0), su1.armF = Reach(15, -2), su1.weapon = 92;
  su1.armB = Reach(10, 0), su1.face = 1, su1.hairSwing = 40, su1.skirtFlare = 2;
  int superAim = f.Cell("super aim", su1);
  // The stream keeps the aim pose and only pushes the arm further, with more hair swing and flare.
  Pose su2 = su1;
  su2.armF = Reach(16, -1), su2.hairSwing = 48, su2.skirtFlare = 2.8f;
  f.Cell("super stream", su2, 49);
  Pose su3 = su1;
  su3.armF = Reach(9, 6), su3.weapon = 120, su3.face = 0, su3.torso = 6, su3.hairSwing = 10;
  int superEnd = f.Cell("super recover", su3);
  // The flurry of the second super: four cuts.
  std::vector<int> flurry;
  // Each row holds the two front-arm angles and the blade angle of one cut.
  const float cuts[4][3] = {{150, 140, 125}, {60, 50, 40}, {110, 95, 92}, {-40, -10, 10}};
  for (int i = 0; i < 4; ++i) {
    Pose c = st;
    // i % 2 alternates the lean: 14, 22, 14, 22 before the last cut's override.
    c.torso = 14 + (i % 2) * 8, c.hipX = 1.5f, c.legF = At(10, 0), c.legB = At(-8, 0);
    c.armF = Ang(cuts[i][0], cuts[i][1]), c.weapon = cuts[i][2], c.armB = Ang(-50, -30);
    c.hit = Part::Weapon, c.face = 1, c.hairSwing = 20 + i * 8, c.skirtFlare = 2;
    // The comma operator keeps all four assignments under the if. Only the fourth cut swaps arms,
    // and it replaces the arm, blade and torso that its table row set just above.
    if (i == 3) c.armsSwapped = true, c.armF = Ang(-60, -20), c.weapon = -20, c.torso = 6;
    flurry.push_back(f.Cell("flurry " + std::to_string(i), c));
  }

  // Guard cancel: a quick turning cut.
  Pose gc1 = gs;
  // The copy of the standing guard brings guard = 1, so it is cleared here.
  gc1.armF = Ang(-90, -120), gc1.weapon = -100, gc1.torso = 4, gc1.guard = 0;
  int gcWind = f.Cell("counter wind", gc1);
  // Copying the standing B slash brings its hit part and face along; only the lean and hitReach
  // change.
  Pose gc2 = sb2;
  gc2.torso = 20, gc2.hitReach = 2;
  int gcCut = f.Cell("counter cut", gc2);

  // Entrance and victory: a twirl of the blade and a raised sword.
  std::vector<int> twirl;
  // The blade turns 90° per picture (90, 180, 270, 360), one full turn over the four cells, while
  // the hair swing grows 6, 10, 14, 18.
  for (int i = 0; i < 4; ++i) {
    Pose t = st;
    t.torso = 2;
    t.armF = Reach(9, 2);
    t.weapon = 90.0f + i * 90.0f;
    t.hairSwing = 6 + 4 * i;
    twirl.push_back(f.Cell("twirl " + std::to_string(i), t));
  }
  Pose win = st;
  win.torso = -2, win.head = -12, win.armF = Ang(165, 175), win.weapon = 178, win.armB = Ang(-20, 30);
  win.legF = At(5, 0), win.legB = At(-5, 0), win.hairSwing = 14;
  int victory = f.Cell("victory", win);

  // Dash and rolls.
  Pose d1 = st;
  d1.hipY = -19.5f, d1.torso = 30, d1.head = -20, d1.legF = At(12, -2), d1.legB = At(-10, -2), d1.footB = -30;
  d1.armF = Ang(70, 80), d1.weapon = 80, d1.armB = Ang(-70, -60), d1.hairSwing = 45, d1.skirtFlare = 2;
  int dash1 = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(4, -4), d2.legB = At(-4, 0), d2.hipY = -20.5f, d2.hairSwing = 52;
  int dash2 = f.Cell("dash stride", d2);
  std::vector<int> roll;
  for (int i = 0; i < 4; ++i) {
    // The rolls tuck the crouch at 60, 150, 240 and 330 degrees, 90 apart, with -9 where the
    // somersault used -32.
    Pose t = Tuck(cr, 60.0f + i * 90.0f, -9);
    t.head = 20, t.noBody = true;
    roll.push_back(f.Cell("roll " + std::to_string(i), t));
  }
  // Tag-in: a diving kick.
  Pose tg = jPeak;
  tg.torso = 20, tg.legF = Ang(40, 30), tg.footF = 999, tg.legB = Ang(100, 10), tg.armF = Ang(130, 120), tg.weapon = 130;
  tg.hairSwing = -40, tg.skirtFlare = 3;
  int tagDive = f.Cell("tag dive", tg);


  // ---- animations ----------------------------------------------------------------------------
  f.Anim(0, "stand", {K(idle0, 9).Cmd(), K(idle1, 7).Cmd(), K(idle2, 9).Cmd(), K(idle1, 7).Cmd()}, false);
  // The walk cells go in phase order, as built above.
  WalkAnims(f, walk, 5, 18, 6, -15);
  // Each of the three sequences adds up to 42 ticks (3+11+12+16, and 3+5+6+6+6+5+11 twice). The
  // second plays the flip cells forward and the third plays them backward.
  JumpAnims(f, {{jumpStart, 3}, {jumpRise, 11}, {jumpPeak, 12}, {jumpFall, 16}},
            {{jumpStart, 3}, {jumpRise, 5}, {flip[0], 6}, {flip[1], 6}, {flip[2], 6}, {flip[3], 5}, {jumpFall, 11}},
            {{jumpStart, 3}, {jumpRise, 5}, {flip[3], 6}, {flip[2], 6}, {flip[1], 6}, {flip[0], 5}, {jumpFall, 11}});
  GuardAnims(f, crouch, guardStand, guardCrouch, guardAir, 9);
  // The shared reaction animations read their cells from this struct. Every field is filled from
  // cells built above before ReactionAnims is called.
  ReactionCells rc;
  rc.stand = idle0, rc.crouch = crouch, rc.landing = landing, rc.guardAir = guardAir, rc.jumpFall = jumpFall;
  rc.hit = hit1, rc.hitHard = hit2, rc.airBack = airBack, rc.airSpin = airSpin, rc.airFall = airFall, rc.lying = lying, rc.getUp = getUp1;
  rc.burnAir = burnAir, rc.burnLie = burnLie, rc.shockA = shockAirA, rc.shockB = shockAirB, rc.shockLieA = shockLieA, rc.shockLieB = shockLieB;
  ReactionAnims(f, rc);
  // The guard cancel reuses the standing B follow picture for its last 10 ticks instead of a
  // picture of its own.
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(gcCut, 8).Hit(8, 2, 2, 4).Inv().Snd(3), K(stB3, 10)});

  // K's second value is the picture's length in ticks; the one-tick release key below depends on
  // this. Standing A lasts 3+3+6 = 12 ticks, and only its middle key hits.
  f.Anim(17, "standing A", {K(stA1, 3).Cmd(), K(stA2, 3).Hit(5, 1, 3).Cmd().Snd(3), K(stA3, 6).Cmd()});
  // Standing B lasts 5+4+12 = 21 ticks. Its last key has no Cmd, unlike standing A's.
  f.Anim(18, "standing B", {K(stB1, 5).Cmd(), K(stB2, 4).Hit(10, 1, 3, 3).Cmd().Snd(4), K(stB3, 12)});
  f.Anim(19, "crouching A", {K(crA1, 2).Cmd(), K(crA2, 3).Hit(4, 1, 3).Cmd().Snd(3), K(crA1, 5).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 4).Cmd(), K(crB2, 4).Hit(8, 1, 3, 3).Cmd().Snd(4), K(crB3, 11)});
  // Forward A moves on its first two keys (3 and 6) and passes four values to Hit, where standing
  // A passes three.
  f.Anim(21, "forward A", {K(fwA1, 4).Move(3).Exp().Cmd(), K(fwA2, 4).Move(6).Exp().Hit(10, 1, 3, 3).Cmd().Snd(3), K(fwA3, 11).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 6).Move(4).Exp(), K(fwB2, 4).Move(3).Exp().Hit(11, 3, 3, 3).Snd(4), K(fwB3, 13)});
  f.Anim(23, "jump A", {K(jA1, 3).Exp(), K(jA2, 10).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 4).Exp(), K(jB2, 5).Hit(10, 1, 3).Exp().Snd(4), K(jB3, 8).Exp()});
  f.Anim(25, "straight jump A", {K(jA1, 3).Exp(), K(sjA2, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 4).Exp(), K(jB2, 6).Hit(9, 1, 3).Exp().Snd(4), K(jB3, 8).Exp()});

  // Rising slashes (cannot be guarded in the air).
  f.Anim(27, "rising slash", {K(rise0, 2).Inv(), K(rise1, 5).Move(3, -22).Exp().Hit(11, 2, 2, 3).Inv().Snd(4),
                              K(jumpPeak, 5).Move(1, -8).Exp(), K(rise3, 24).Move(0, 44).Exp()});
  // The double version has two hitting keys, rise1 and then rise2, each moving 2 and -16 before
  // the shared peak and a longer descent.
  f.Anim(29, "rising slash double", {K(rise0, 3).Inv(), K(rise1, 4).Move(2, -16).Exp().Hit(7, 3, 3).Inv().Snd(4),
                                     K(rise2, 4).Move(2, -16).Exp().Hit(8, 2, 2).Snd(4), K(jumpPeak, 5).Move(0, -6).Exp(),
                                     K(rise3, 26).Move(0, 52).Exp()});
  // The resonance blades: the release picture is shown for one tick (one blade).
  f.Anim(32, "resonance blade", {K(proW1, 5), K(proW2, 4).Snd(4), K(38, 1).Snd(8), K(proF, 15).Move(2).Exp()});
  // Same shape as anim 32, but on cell 47: 6+5+1+17 = 29 ticks against 5+4+1+15 = 25.
  f.Anim(28, "twin resonance", {K(proW1, 6), K(proW2, 5).Snd(4), K(47, 1).Snd(8), K(proF, 17).Move(2).Exp()});
  // Dash sting: a sliding thrust that strikes on each stride.
  f.Anim(30, "dash sting", {K(slideW, 4), K(52, 4).Move(10).Exp().Hit(4, 1, 3).Snd(10), K(53, 4).Move(10).Exp().Hit(4, 1, 3),
                            K(52, 4).Move(9).Exp().Hit(4, 1, 3), K(53, 4).Move(8).Exp().Hit(6, 2, 2).Snd(4), K(slideEnd, 12).Move(2).Exp()});
  // The short sting keeps one stride pair. Its Move values add to 19 (9+8+2), against 39
  // (10+10+9+8+2) for the full version.
  f.Anim(31, "dash sting short", {K(slideW, 3), K(52, 4).Move(9).Exp().Hit(4, 1, 3).Snd(10), K(53, 4).Move(8).Exp().Hit(6, 2, 2).Snd(4),
                                  K(slideEnd, 10).Move(2).Exp()});
  // Both dives pass 136 as the second Move value. The steep one passes 30 instead of 56 as the
  // first, over 30 ticks instead of 34.
  f.Anim(33, "dive", {K(diveW, 4).Move(0, -3).Exp(), K(dive, 34).Move(56, 136).Exp().Hit(9, 2, 2).Snd(10)});
  f.Anim(34, "steep dive", {K(diveW, 3).Move(0, -2).Exp(), K(dive, 30).Move(30, 136).Exp().Hit(8, 2, 2).Snd(10)});
  // Supers: frame 0 is held through the cut-in and frame 1 is skipped.
  f.Anim(35, "resonance storm", {K(superStart, 1), K(superStart, 1), K(superAim, 6).Snd(11), K(49, 12).Snd(8), K(superEnd, 16)}, false);
  {
    // The key list starts with the two super-pose keys, then two dash-sting strides that move 14
    // each.
    std::vector<Key> k{K(superStart, 1), K(superStart, 1), K(52, 3).Move(14).Exp().Hit(3, 1, 3).Snd(10),
                       K(53, 3).Move(14).Exp().Hit(3, 1, 3)};
    // The eight flurry keys run flurry[0..3] twice. Snd gets 4 on even i and 3 on odd i, so the
    // two alternate.
    for (int i = 0; i < 8; ++i) k.push_back(K(flurry[size_t(i % 4)], 3).Move(2).Exp().Hit(5, 1, 3).Snd(i % 2 ? 3 : 4));
    // The finish reuses the rising-slash cells with a heavier Hit (14, 4, 4, 4) and a higher rise
    // (-26) than anim 27's (11, 2, 2, 3) and -22.
    Append(k, {K(rise0, 2), K(rise1, 5).Move(3, -26).Exp().Hit(14, 4, 4, 4).Snd(2), K(jumpPeak, 5).Move(1, -8).Exp(),
               K(rise3, 26).Move(0, 48).Exp()});
    f.Anim(36, "resonance dance", k, false);
  }
  // The twirl plays twice, at 5 ticks and then 4 ticks per picture. In all, 6+20+16+40+4 = 86
  // ticks.
  f.Anim(44, "entrance", {K(idle0, 6), K(twirl[0], 5), K(twirl[1], 5), K(twirl[2], 5), K(twirl[3], 5), K(twirl[0], 4),
                          K(twirl[1], 4), K(twirl[2], 4), K(twirl[3], 4), K(victory, 40), K(idle0, 4)});
  // The roll plays roll[0..3], then roll[0] and roll[1] again, with Move values adding to 29, and
  // ends crouched.
  f.Anim(46, "roll forward", {K(roll[0], 3).Move(5).Exp().Inv(), K(roll[1], 3).Move(5).Exp().Inv(), K(roll[2], 3).Move(5).Exp().Inv(),
                              K(roll[3], 3).Move(5).Exp().Inv(), K(roll[0], 3).Move(5).Exp().Inv(), K(roll[1], 3).Move(4).Exp().Inv(),
                              K(crouch, 4)});
  // The back roll runs the cells in reverse, 3 down to 0 and then 3 again, for -24 in all.
  f.Anim(47, "roll back", {K(roll[3], 3).Move(-5).Exp().Inv(), K(roll[2], 3).Move(-5).Exp().Inv(), K(roll[1], 3).Move(-5).Exp().Inv(),
                           K(roll[0], 3).Move(-5).Exp().Inv(), K(roll[3], 3).Move(-4).Exp().Inv(), K(crouch, 4)});
  // The dash alternates its two cells twice, 16 ticks, each key keeping Cmd.
  f.Anim(50, "dash", {K(dash1, 4).Cmd(), K(dash2, 4).Cmd(), K(dash1, 4).Cmd(), K(dash2, 4).Cmd()});
  f.Anim(53, "tag in", {K(tagDive, 30).Move(96, 132).Exp(), K(landing, 6)});
  f.Anim(54, "tag out", Cycle({dash2, dash1}, 4, 5, -200, true, false));

  // ---- effect sheet ----------------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // Builds one box centred on (ax + atkDx, ay), atkW wide and atkH high, using integer halves.
  // Blade example: ax 20, atkDx 2, ay -8, 16×24 gives PlayBox::Of(14, -20, 30, 4). The same box is
  // passed twice to EffectPicture.
  auto effectCell = [&](int cell, const Img& img, int ax, int ay, int atkW, int atkH, int atkDx = 0) {
    PlayBox box = PlayBox::Of(ax + atkDx - atkW / 2, ay - atkH / 2, ax + atkDx + atkW / 2, ay + atkH / 2);
    EffectPicture(f, cell, img, ax, ay, box, box);
  };
  // Anim 6: the resonance blade, a crescent at chest height ahead of her, three shimmer frames.
  for (int i = 0; i < 3; ++i) effectCell(10 + i, Crescent(22, 30, kWaveCore, kWaveEdge, i / 3.0f), 20, -8, 16, 24, 2);
  // Anim 7: the twin resonance, a larger double crescent.
  for (int i = 0; i < 3; ++i) {
    // The canvas holds both crescents: a (24×40) at x 10 fills 10..34, and b (20×32) at (0, 4)
    // fills 0..20 across rows 4..36.
    Img twin(34, 40, Col(0, 0, 0, 1));
    Img a = Crescent(24, 40, kWaveCore, kWaveEdge, i / 3.0f);
    Img b = Crescent(20, 32, Hex(0xE0FFFF), Hex(0x2090F0), i / 3.0f + 0.5f);
    Blit(twin, a, 10, 0);
    // b is blitted second, so in the overlap at x 10..20 it is drawn over a. It goes through Keyed
    // first; a does not.
    Img bk = Keyed(b);
    Blit(twin, bk, 0, 4);
    effectCell(13 + i, twin, 22, -8, 24, 30, 4);
  }
  // Anim 8: the opening burst of the storm (and a piece that struck).
  for (int i = 0; i < 3; ++i) effectCell(16 + i, Ring(26, 5.0f + i * 3.5f, 4.0f - i * 0.6f, kWaveCore, kWaveEdge), 20, -10, 18, 18);
  // Anim 9: storm shards.
  for (int i = 0; i < 2; ++i) {
    // A 20×12 canvas with a 12×12 crescent at x 7, so it covers x 7..19. The two shards differ
    // only in crescent phase, 0 and 0.5.
    Img s(20, 12, Col(0, 0, 0, 1));
    Img c = Crescent(12, 12, kWaveCore, kWaveEdge, i * 0.5f, 0.45f);
    Blit(s, c, 7, 0);
    // The glow sits at (6, 6), to the left of most of the crescent, with radius 6.
    Glow(s, Pt(6, 6), 6, Scale(kWaveEdge, 0.6f), 0.8f);
    effectCell(19 + i, s, 22, -10, 14, 10, 2);
  }
  {
    // After the anim number and name, the next two numbers match the loops above: first cell 10
    // and count 3 for the blade, 13 and 3 for the twin, 19 and 2 for the shards.
    EffectAnim(f, 6, "resonance blade", 10, 3, 60, 3, 0, 9, 1, 3);
    EffectAnim(f, 7, "twin resonance", 13, 3, 42, 5, 0, 11, 2, 2);
    // The burst shows cell 16 for one tick without a hit, then cells 16, 17 and 18 for 3 ticks
    // each, each with the same Hit.
    EffectKeys(f, 8, "storm burst", {K(16, 1), K(16, 3).Hit(3, 1, 3), K(17, 3).Hit(3, 1, 3), K(18, 3).Hit(3, 1, 3)});
    EffectAnim(f, 9, "storm shard", 19, 2, 22, 6, 0, 3, 1, 3, 2, 1);
  }

  // ---- voices ----------------------------------------------------------------------------------
  const std::string v = "ja+f4";
  // Every entry shares the voice string v. The first entry has an empty text line. The two long
  // lines, last in the list, carry the lowest values in the sixth field (0.2 and 0.15).
  f.voices = {
      {"EMPTY.wav", "", 50, 170, v, 0},
      {"hibiki04.wav", "きゃああっ", 72, 190, v, 0.9f, 1.12f},
      {"DA.wav", "だあっ", 66, 200, v, 0.95f, 1.1f},
      {"hibiki1.wav", "ひびけっ", 64, 210, v, 0.8f, 1.1f},
      {"DS.wav", "せいやっ", 66, 220, v, 0.85f, 1.1f},
      {"IKU.wav", "いくよっ、ひびけ、わたしのつるぎ", 62, 190, v, 0.7f, 1.1f},
      {"DL.wav", "ひびけんらんぶっ", 64, 190, v, 0.8f, 1.1f},
      {"SERIFU2.wav", "まだまだ、しゅぎょうが、たりないわね", 60, 160, v, 0.2f, 1.1f},
      {"SERIFU1.wav", "このけんのひびき、わすれないでね", 60, 155, v, 0.15f, 1.1f},
      {"EI.wav", "えいっ", 68, 220, v, 0.85f, 1.12f},
      {"Ya.wav", "やあっ", 68, 220, v, 0.85f, 1.12f},
  };
  // The spec is returned with its cells, animations, effect pictures and voices all set.
  return f;
}

}  // namespace content
