// ALDIS, the spear knight: a tall man in steel-blue armour with a red-plumed helm, a short
// royal-blue cape and faulds, and a spear longer than he is. He keeps his foe at the end of the
// spear: long, deliberate thrusts, a low sweep, a charging lunge, rising thrusts, and leaps from
// which he plunges spear first; his supers are a storm of thrusts and a fall from the stars.
#include <cmath>

#include "content/kit.h"

namespace content {

namespace {

// The spear blessed with light (a glow along the blade and around the front hand).
constexpr uint8_t kHoly = 1;

// Builds the figure in three steps: body measurements, then the attachments pushed into b.extras,
// then the main and alternate palettes. The spear's weaponLen of 30 exceeds his leg, thigh 13 plus
// shin 13 = 26.
FigureModel AldisModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 16.5f, b.neckLen = 2, b.headRx = 4.8f, b.headRy = 5.3f;
  b.upperArm = 9.5f, b.foreArm = 8.5f, b.thigh = 13, b.shin = 13, b.footLen = 6.5f;
  b.chestW = 6.0f, b.waistW = 4.5f, b.hipW = 4.9f, b.bust = 0;
  b.upperArmR0 = 2.3f, b.upperArmR1 = 2.0f, b.foreArmR0 = 2.0f, b.foreArmR1 = 1.8f;
  b.hair = HairStyle::Short;
  b.skirt = true, b.skirtLen = 8, b.hemMat = kGold, b.beltMat = kGold;
  b.sleeve = 2, b.gloveTop = 0.5f, b.bootTop = 0.65f;
  b.shoulderPads = true;
  b.weapon = WeaponKind::Spear, b.weaponLen = 30, b.weaponW = 2.0f;
  // The helm: a steel dome with a brow and a neck guard, the face left open.
  Attachment helm;
  helm.joint = Joint::Head, helm.depth = Depth::Head, helm.mat = kCloth3;
  helm.outline = {{1.08f, -0.3f}, {0.95f, -0.9f}, {0.4f, -1.22f}, {-0.5f, -1.22f}, {-1.12f, -0.7f}, {-1.18f, 0.2f}, {-0.75f, 0.7f},
                  {-0.35f, 0.6f}, {-0.3f, -0.05f}, {0.3f, -0.2f}, {0.95f, -0.12f}};
  // The plume starts as a copy of the finished helm, so it keeps the helm's Head joint and any
  // helm field it does not overwrite; only depth, material, swing and outline change.
  Attachment plume = helm;
  plume.depth = Depth::Back, plume.mat = kAccent, plume.swing = 0.6f;
  plume.outline = {{0.3f, -1.1f}, {-0.2f, -1.75f}, {-1.2f, -1.95f}, {-2.4f, -1.55f}, {-3.1f, -0.75f}, {-2.2f, -1.0f}, {-1.3f, -0.9f},
                   {-0.6f, -0.95f}};
  b.extras.push_back(plume);
  b.extras.push_back(helm);
  Attachment cape;
  cape.joint = Joint::Neck, cape.depth = Depth::Back, cape.mat = kCloth2, cape.swing = 0.4f;
  cape.outline = {{2.5f, 0.5f}, {-4.5f, -0.5f}, {-8, 10}, {-10.5f, 24}, {-5, 23}, {-1, 24}, {3, 14}};
  b.extras.push_back(cape);
  Attachment holy;
  // Its toggle equals kHoly, the value that leapHigh, plunge, charge, the rising spear crouch and
  // strike, the super poses and victory put in Pose::extras; riseTop, dash and tag in are copied
  // from such poses and set extras back to 0.
  holy.joint = Joint::HandF, holy.depth = Depth::Front, holy.mat = kGlow, holy.tone = 3, holy.smooth = false, holy.toggle = kHoly;
  holy.outline = CircleC(Pt(0.5f, 0), 3.4f);
  b.extras.push_back(holy);

  // Entries not listed keep the values of the default Palette(). palette2 below is built from this
  // palette rather than from Palette(), so it inherits every entry it does not list, such as skin,
  // trim, metal, gold and eye.
  m.palette = Recoloured(Palette(), {{kSkin, 0xF0C8A8}, {kHair, 0x8C4028}, {kCloth1, 0x8A9CBC}, {kCloth2, 0x2A468E},
                                     {kTrim, 0xE8D8A0}, {kBoots, 0x7C8AA8}, {kGloves, 0x6C7A98}, {kMetal, 0xE4ECF8},
                                     {kGold, 0xE0B040}, {kAccent, 0xD02838}, {kLegs, 0x3C3E4E}, {kEye, 0x3060A0},
                                     {kCloth3, 0xAABAD2}, {kGlow, 0xFFE890}});
  // Alternate colours: gilded armour, a crimson cape and a white plume.
  m.palette2 = Recoloured(m.palette, {{kHair, 0x3A3030}, {kCloth1, 0xBCA064}, {kCloth2, 0x8A1C26},
                                         {kCloth3, 0xD8BE78}, {kBoots, 0xA08850}, {kGloves, 0x8C7444},
                                         {kAccent, 0xF4F0EA}, {kLegs, 0x3E2C2C}, {kGlow, 0xFF9070}});
  return m;
}

// Starts from BustInColours(p) and overrides the outfit, face and gear. MakeAldis passes the main
// palette, so the portrait follows the main colours and not palette2.
BustDesc AldisBust(const Palette& p) {
  // The portrait shows the tabard and the steel of the helm and pauldrons.
  BustDesc d = BustInColours(p);
  // Both cloth colours take the cape's kCloth2, and the bust's metal takes the helm's kCloth3; the
  // palette's kMetal goes to the weapon instead.
  d.cloth1 = d.cloth2 = p.base[kCloth2], d.accent = p.base[kGold], d.metal = p.base[kCloth3];
  d.hairStyle = HairStyle::Short;
  d.outfit = Outfit::Armor;
  d.eyes = EyeShape::Sharp;
  d.male = true;
  d.jaw = 0.65f, d.mouth = -1;
  d.weapon = WeaponKind::Spear;
  d.weaponColour = p.base[kMetal];
  d.headgear = Headgear::Helmet;
  d.gear = p.base[kCloth3], d.gear2 = p.base[kAccent];
  return d;
}

}  // namespace

// Order matters: the model is set before the bust because AldisBust reads f.model.palette. Every
// pose is registered with f.Cell before the animations use the cell numbers it returns. Reserve
// runs before the first Cell call.
FighterSpec MakeAldis() {
  FighterSpec f = RosterFighter(5, "ALDIS", "CHALDIS", "ALDIS");
  // Scales every key's damage, e.g. the standing jab's Hit(5) gives 5 × 115 / 100 = 5.75, rounded
  // to 6.
  f.damagePercent = 115;
  f.model = AldisModel();
  f.bust = AldisBust(f.model.palette);
  f.effectColour = Hex(0xFFD060);
  // Draws into the 100 × 40 plate: a shaft from (52, 34) up to (94, 6), a polygon head at that
  // end, then a star centred on (70, 22).
  f.plateMotif = [](Img& plate, Col glow) {
    // A spear crossing a falling star.
    Stroke(plate, Pt(52, 34), Pt(94, 6), 2.6f, Hex(0xE0B070));
    Fill(plate, One(Polygon({{94, 6}, {90, 14}, {98, 2}, {86, 8}})), Hex(0xE4ECF8));
    Contour star;
    // Ten points, 36° apart and starting at -90°, alternate between radius 7.5 (even i) and 3.0
    // (odd i), which gives a five-pointed star: i = 0 lands at (70, 14.5), i = 1 at -54° on the
    // inner radius.
    for (int i = 0; i < 10; ++i) star.push_back(Pt(70, 22) + Pt(std::cos(Deg(i * 36.0f - 90)), std::sin(Deg(i * 36.0f - 90))) * (i % 2 ? 3.0f : 7.5f));
    // The star's colour is the glow handed to the motif, mixed toward white by 0.4.
    Fill(plate, One(star), Mix(glow, Hex(0xFFFFFF), 0.4f));
  };
  // Cells the game's code looks at: the charge's dust (12) and the win quotes.
  f.Reserve({12, 61, 62});

  // ---- poses ----------------------------------------------------------------------------------
  // On guard: the spear levelled at the foe's chest, the back hand ready on his hip.
  Pose st;
  // st is the base pose: most poses below are copies of it, or of copies of it, so a change here
  // carries into every one of them that does not override the field.
  st.hipY = -24.6f, st.torso = 6, st.head = -4;
  st.legF = At(8, 0), st.legB = At(-8, 0), st.footB = -10;
  st.armF = Reach(8, 8), st.armB = Reach(2, 9), st.weapon = 98;
  st.hairSwing = 4;
  Kit k;
  // The stand is pinned to cell 0. k gathers the cells that KitAnims and ReactionLooks use.
  k.stand = f.Cell("stand", st, 0);
  // Idle: a steady breath, the spear tip drifting.
  std::vector<int> idle{k.stand};
  // Two more breathing frames: i = 1 gives hipY -24.1, weapon 100.5, hairSwing 9; i = 2 gives
  // -23.6, 103, 14.
  for (int i = 1; i < 3; ++i) {
    Pose s = st;
    s.hipY = st.hipY + 0.5f * i, s.weapon = 98 + 2.5f * i, s.armF = Reach(8, 8 - 0.3f * i), s.hairSwing = 4 + 5 * i;
    idle.push_back(f.Cell("breathe " + std::to_string(i), s));
  }
  // Walking: measured steps, the spear kept level.
  std::vector<int> walk;
  // Six frames over one full cycle. At i = 0 (sin 0, cos 1) the front leg is At(6, -2.5) and the
  // back leg At(-6, 0); at i = 3 (cos -1) the -2.5 moves to the back leg. The hip rises by 0.7 ×
  // |sin| and the weapon angle swings by 2 × sin.
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = st.hipY + 0.7f * std::fabs(std::sin(ph)), w.hipX = 0.6f * std::sin(ph);
    w.legF = At(6 + 4.5f * std::sin(ph), -2.5f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-6 - 4.5f * std::sin(ph), -2.5f * std::max(0.0f, -std::cos(ph)));
    w.weapon = 98 + 2 * std::sin(ph), w.hairSwing = 8 + 5 * std::cos(ph);
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }
  // Only the first four walk cells go into k.walk; WalkAnims below receives all six.
  for (int i = 0; i < 4; ++i) k.walk[i] = walk[size_t(i)];
  Pose cr = st;
  // cr is the base for the jump start, landing, crouching guard and the low attacks. js raises its
  // hip from -14 to -18, between the crouch and the stand (-24.6).
  cr.hipY = -14, cr.torso = 16, cr.head = -14, cr.legF = At(10, 0), cr.legB = At(-8, 0), cr.footB = -30;
  cr.armF = Reach(9, 4), cr.weapon = 95;
  k.crouch = f.Cell("crouch", cr);
  Pose js = cr;
  js.hipY = -18;
  k.jumpStart = f.Cell("jump start", js);
  Pose jr = st;
  jr.hipY = -30, jr.torso = 0, jr.legF = Ang(50, -5), jr.legB = Ang(-15, -30), jr.footB = -45;
  jr.armF = Ang(130, 110), jr.weapon = 150, jr.armB = Ang(-40, -10), jr.hairSwing = -25;
  k.jumpRise = f.Cell("jump rise", jr);
  Pose jp = jr;
  jp.torso = 8, jp.legF = Ang(80, 5), jp.legB = Ang(40, -20), jp.armF = Ang(95, 100), jp.weapon = 110, jp.armB = Ang(-20, 20);
  jp.hairSwing = 10;
  k.jumpPeak = f.Cell("jump peak", jp);
  Pose jf = jr;
  jf.torso = 5, jf.legF = Ang(25, 10), jf.legB = Ang(-10, 0), jf.armF = Ang(70, 90), jf.weapon = 100, jf.hairSwing = 35;
  k.jumpFall = f.Cell("jump fall", jf);
  Pose ld = cr;
  ld.hipY = -15.5f, ld.hairSwing = -10;
  k.landing = f.Cell("landing", ld);
  // Guards: the shaft held across the body.
  Pose gs = st;
  // The guard field is 1 standing, 2 crouching (gc) and 3 in the air (ga).
  gs.torso = -2, gs.hipX = -1, gs.armF = Reach(7, 0), gs.armB = Reach(7, 6), gs.weapon = 172, gs.guard = 1;
  k.guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.armF = Reach(7, -1), gc.armB = Reach(7, 4), gc.weapon = 170, gc.guard = 2;
  k.guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jp;
  ga.armF = Reach(7, 0), ga.armB = Reach(7, 5), ga.weapon = 172, ga.guard = 3, ga.torso = 0;
  k.guardAir = f.Cell("guard in the air", ga);
  // Hit reactions: the armour takes it; he rocks back.
  Pose h1 = st;
  h1.torso = -12, h1.head = -12, h1.hipX = -2, h1.face = 2, h1.armF = Ang(40, 70), h1.weapon = 70, h1.armB = Ang(-40, -20);
  h1.hairSwing = 25;
  k.hit = f.Cell("hit", h1);
  Pose h2 = h1;
  h2.torso = -22, h2.head = -20, h2.hipX = -3, h2.armF = Ang(70, 110), h2.weapon = 120, h2.armB = Ang(-60, -40), h2.hairSwing = 35;
  k.hitHard = f.Cell("hit hard", h2);
  Pose ka = st;
  ka.hipY = -29, ka.torso = -40, ka.head = -20, ka.face = 2, ka.legF = Ang(60, 20), ka.legB = Ang(30, 10);
  ka.armF = Ang(150, 160), ka.weapon = 165, ka.armB = Ang(-150, -170), ka.hairSwing = 40;
  k.airBack = f.Cell("knocked back in the air", ka);
  Pose ks = ka;
  ks.torso = -85, ks.hipY = -27, ks.legF = Ang(110, 90), ks.legB = Ang(80, 70), ks.armF = Ang(-160, -140), ks.weapon = -130;
  ks.armB = Ang(-130, -120);
  k.airSpin = f.Cell("spinning in the air", ks);
  Pose lie = st;
  lie.torso = -88, lie.hipY = -4.5f, lie.hipX = 5, lie.head = -5, lie.face = 2;
  lie.legF = Ang(84, 96), lie.legB = Ang(80, 92), lie.footF = 80, lie.footB = 70;
  // lying and the get-up pose set noBody.
  lie.armF = Ang(-120, -100), lie.weapon = -95, lie.armB = Ang(-150, -160), lie.hairSwing = -60, lie.noBody = true;
  k.lying = f.Cell("lying", lie);
  Pose gu = cr;
  gu.hipY = -9, gu.torso = 40, gu.legF = At(8, 0), gu.legB = At(-7, -1), gu.armF = Reach(7, 10), gu.weapon = 170, gu.armB = Reach(4, 11);
  gu.noBody = true;
  k.getUp = f.Cell("rising on the spear", gu);
  Pose shocked = ka;
  shocked.armF = Ang(165, 130), shocked.armB = Ang(-160, -130), shocked.legF = Ang(50, 30);
  // shocked is ka with the arms and the front leg changed.
  ReactionLooks(f, k, ka, lie, shocked);

  // ---- normal attacks: the longest reach of all ----
  Pose sa1 = st;
  sa1.armF = Reach(4, 8), sa1.weapon = 94, sa1.torso = 2, sa1.hipX = -1;
  int jabReady = f.Cell("spear draw", sa1);
  Pose sa2 = st;
  // Active frames set hit = Part::Weapon and face = 1. Recovery poses copied from an active one
  // (slam down, lunge recover, upward thrust done, rising spear top) reset hit to Part::None and
  // face to 0, or the copy would carry the hit part as well.
  sa2.torso = 14, sa2.hipX = 2, sa2.legF = At(11, 0), sa2.armF = Reach(15, 3), sa2.weapon = 90, sa2.hit = Part::Weapon, sa2.face = 1;
  int jab = f.Cell("spear jab", sa2);
  Pose sb1 = st;
  sb1.torso = -6, sb1.hipX = -2, sb1.armF = Ang(-150, -170), sb1.weapon = -175, sb1.armB = Ang(-20, 20), sb1.hairSwing = 0;
  int slamReady = f.Cell("spear raised", sb1);
  Pose sb2 = st;
  sb2.torso = 22, sb2.hipX = 3, sb2.legF = At(12, 0), sb2.legB = At(-8, 0), sb2.armF = Ang(110, 100), sb2.weapon = 100;
  sb2.armB = Ang(80, 70), sb2.hit = Part::Weapon, sb2.face = 1, sb2.hairSwing = 20;
  int slam = f.Cell("spear slam", sb2);
  Pose sb3 = sb2;
  sb3.armF = Ang(70, 50), sb3.weapon = 60, sb3.hit = Part::None, sb3.face = 0;
  int slamDown = f.Cell("spear slam down", sb3);
  Pose ca1 = cr;
  ca1.armF = Reach(4, 5), ca1.weapon = 92;
  int lowReady = f.Cell("low draw", ca1);
  Pose ca2 = cr;
  ca2.torso = 22, ca2.armF = Reach(14, 5), ca2.weapon = 92, ca2.hit = Part::Weapon, ca2.face = 1;
  int lowJab = f.Cell("low jab", ca2);
  Pose cb1 = cr;
  cb1.armF = Ang(-40, -70), cb1.weapon = -60, cb1.torso = 10;
  int shaftReady = f.Cell("shaft sweep ready", cb1);
  Pose cb2 = cr;
  cb2.hipY = -11, cb2.torso = 26, cb2.legF = At(12, 0), cb2.armF = At(12, -5), cb2.weapon = 94, cb2.hit = Part::Weapon, cb2.face = 1;
  cb2.hairSwing = 20;
  int shaftSweep = f.Cell("shaft sweep", cb2);
  Pose fa1 = st;
  fa1.armF = Reach(1, 8), fa1.weapon = 95, fa1.torso = 0, fa1.hipX = -2, fa1.legF = At(6, 0);
  int lungeReady = f.Cell("lunge draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 5, fa2.hipY = -22.5f, fa2.torso = 26, fa2.legF = At(15, 0), fa2.legB = At(-9, 0), fa2.footB = -25;
  // hitReach is 2 here; the charge, the storm thrusts and the counter strike use 3, the low sweep
  // 1.
  fa2.armF = Reach(16, 2), fa2.weapon = 88, fa2.armB = Reach(13, 4), fa2.hit = Part::Weapon, fa2.hitReach = 2, fa2.face = 1;
  fa2.hairSwing = 25;
  int lunge = f.Cell("lunge", fa2);
  Pose fa3 = fa2;
  fa3.armF = Reach(11, 5), fa3.weapon = 96, fa3.hit = Part::None, fa3.face = 0, fa3.torso = 18;
  int lungeBack = f.Cell("lunge recover", fa3);
  Pose fb1 = cr;
  fb1.armF = Ang(20, 40), fb1.weapon = 60, fb1.torso = 22;
  int upReady = f.Cell("upward thrust ready", fb1);
  Pose fb2 = st;
  fb2.hipY = -25.5f, fb2.torso = -4, fb2.legF = At(9, -2), fb2.armF = Ang(150, 160), fb2.weapon = 155, fb2.armB = Ang(130, 140);
  fb2.hit = Part::Weapon, fb2.face = 1, fb2.hairSwing = -10;
  int upThrust = f.Cell("upward thrust", fb2);
  Pose fb3 = fb2;
  fb3.armF = Ang(120, 130), fb3.weapon = 130, fb3.hit = Part::None, fb3.face = 0;
  int upDone = f.Cell("upward thrust done", fb3);
  Pose ja = jp;
  ja.torso = 30, ja.armF = Ang(80, 60), ja.weapon = 55, ja.hit = Part::Weapon, ja.face = 1;
  int airThrust = f.Cell("air thrust down", ja);
  Pose jb1 = jp;
  jb1.armF = Ang(-140, -160), jb1.weapon = -160, jb1.torso = -6;
  int airSweepReady = f.Cell("air sweep ready", jb1);
  Pose jb2 = jp;
  jb2.torso = 16, jb2.armF = Ang(90, 80), jb2.weapon = 80, jb2.hit = Part::Weapon, jb2.face = 1, jb2.hairSwing = -20;
  int airSweep = f.Cell("air sweep", jb2);

  // ---- specials ----
  Pose lp0 = cr;
  lp0.hipY = -12, lp0.torso = 24, lp0.armF = Reach(6, 8), lp0.weapon = 130;
  int leapReady = f.Cell("leap crouch", lp0);
  Pose lp = jp;
  lp.torso = -10, lp.legF = Ang(90, -10), lp.legB = Ang(-30, -60), lp.armF = Ang(150, 140), lp.weapon = 150, lp.hairSwing = -30;
  int leap = f.Cell("leap", lp);
  Pose lph = jp;
  lph.torso = 20, lph.armF = Ang(-165, -150), lph.weapon = 158, lph.legF = Ang(70, 0), lph.face = 1, lph.extras = kHoly;
  int leapHigh = f.Cell("leap, spear raised", lph);
  Pose pl = jp;
  pl.torso = 55, pl.head = -40, pl.armF = Ang(60, 50), pl.weapon = 48, pl.armB = Ang(50, 40), pl.legF = Ang(-10, -40);
  pl.legB = Ang(-30, -60), pl.footF = pl.footB = 999, pl.hit = Part::Weapon, pl.hitReach = 2, pl.face = 1, pl.extras = kHoly;
  int plunge = f.Cell("plunge", pl);
  Pose pl2 = pl;
  pl2.torso = 80, pl2.armF = Ang(30, 20), pl2.weapon = 20, pl2.armB = Ang(25, 15);
  int plungeSteep = f.Cell("steep plunge", pl2);
  Pose chr = cr;
  chr.torso = 30, chr.armF = Reach(2, 8), chr.weapon = 92, chr.hairSwing = 10;
  int chargeReady = f.Cell("charge ready", chr);
  Pose ch = st;
  ch.hipY = -20, ch.hipX = 3, ch.torso = 40, ch.head = -30, ch.legF = At(13, -1), ch.legB = At(-12, -1), ch.footB = -40;
  ch.armF = Reach(15, 5), ch.weapon = 90, ch.armB = Reach(12, 6), ch.hit = Part::Weapon, ch.hitReach = 3, ch.face = 1, ch.hairSwing = 55;
  ch.extras = kHoly;
  // The charge is pinned to the reserved cell 12 and its return value is not kept: anim 31 names
  // cell 12 directly, so the two must change together.
  f.Cell("charge", ch, 12);
  Pose chE = cr;
  chE.torso = 22, chE.armF = Reach(11, 5), chE.weapon = 96;
  int chargeEnd = f.Cell("charge stop", chE);
  // The low sweep: the blade along the floor (under a standing guard).
  Pose lw0 = cr;
  lw0.hipY = -10, lw0.torso = 30, lw0.armF = At(-8, -6), lw0.weapon = -95, lw0.armB = Reach(4, 6);
  int lowSweepReady = f.Cell("low sweep ready", lw0);
  Pose lw = cr;
  lw.hipY = -9, lw.torso = 36, lw.head = -24, lw.legF = At(13, 0), lw.legB = At(-9, 0), lw.armF = At(11, -2), lw.weapon = 91;
  lw.armB = Reach(6, 7), lw.hit = Part::Weapon, lw.hitReach = 1, lw.face = 1, lw.hairSwing = 30;
  int lowSweep = f.Cell("low sweep", lw);
  Pose rs0 = cr;
  rs0.hipY = -12, rs0.torso = 28, rs0.armF = Ang(30, 50), rs0.weapon = 40, rs0.extras = kHoly;
  int riseLow = f.Cell("rising spear crouch", rs0);
  Pose rs1 = st;
  rs1.hipY = -26, rs1.torso = -6, rs1.legF = Ang(70, 10), rs1.legB = Ang(-5, 0), rs1.footB = 999, rs1.armF = Ang(172, 178);
  rs1.weapon = 178, rs1.armB = Ang(150, 165), rs1.hit = Part::Weapon, rs1.face = 1, rs1.hairSwing = -35, rs1.extras = kHoly;
  int rise = f.Cell("rising spear", rs1);
  Pose rs2 = rs1;
  rs2.torso = 6, rs2.armF = Ang(150, 160), rs2.weapon = 160, rs2.hit = Part::None, rs2.face = 0, rs2.extras = 0, rs2.legF = Ang(80, 30);
  int riseTop = f.Cell("rising spear top", rs2);

  // ---- supers ----
  Pose su0 = st;
  su0.torso = -4, su0.head = -14, su0.armF = Ang(170, 178), su0.weapon = 180, su0.armB = Ang(-30, 0), su0.extras = kHoly, su0.face = 1;
  su0.hairSwing = -20;
  int superStart = f.Cell("heaven's spear", su0);
  std::vector<int> storm;
  // The three storm thrusts fan around the lunge: i = 0 gives weapon 79 and Reach(16, 5), i = 1
  // gives 88 and Reach(16, 2), i = 2 gives 97 and Reach(16, -1); hairSwing is 30, 38, 46.
  for (int i = 0; i < 3; ++i) {
    Pose t = fa2;
    t.weapon = 88 + (i - 1) * 9.0f, t.armF = Reach(16, 2 - (i - 1) * 3.0f), t.extras = kHoly, t.hitReach = 3, t.hairSwing = 30 + 8 * i;
    storm.push_back(f.Cell("storm thrust " + std::to_string(i), t));
  }
  Pose pull = fa3;
  pull.extras = kHoly;
  int stormPull = f.Cell("storm draw", pull);
  std::vector<int> stars;
  // From the plunge pose: i = 0 gives torso 40, weapon 60, armF Ang(70, 60); i = 1 gives torso 60,
  // weapon 40, Ang(50, 40).
  for (int i = 0; i < 2; ++i) {
    Pose t = pl;
    t.torso = 40 + i * 20, t.weapon = 60 - i * 20, t.armF = Ang(70 - i * 20.0f, 60 - i * 20.0f);
    stars.push_back(f.Cell("star thrust " + std::to_string(i), t));
  }

  // Guard cancel: a short, hard butt-strike with the shaft.
  Pose gcw = gs;
  gcw.guard = 0, gcw.torso = -6;
  int gcWind = f.Cell("counter brace", gcw);
  // The counter strike is a copy of the slam, so it keeps that pose's hit part and face and only
  // widens hitReach to 3.
  Pose gcs = sb2;
  gcs.hitReach = 3;
  k.counter = f.Cell("counter strike", gcs);
  // Entrance: he plants the spear and salutes; victory: the spear raised to the sky.
  Pose en = st;
  en.torso = 0, en.armF = Reach(7, 4), en.weapon = 178, en.armB = Reach(5, -8), en.head = -2;
  int salute = f.Cell("salute", en);
  Pose win = st;
  win.torso = -2, win.head = -14, win.armF = Ang(165, 175), win.weapon = 178, win.armB = Reach(2, 9), win.extras = kHoly, win.hairSwing = 14;
  k.victory = f.Cell("victory", win);
  Pose d1 = ch;
  // The dash starts from the charge pose, so it must clear the hit part, face and holy glow that
  // pose carries.
  d1.hit = Part::None, d1.face = 0, d1.extras = 0, d1.hipY = -22, d1.torso = 28, d1.head = -20, d1.armF = Reach(10, 6), d1.weapon = 95;
  k.dash = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(5, -4), d2.legB = At(-5, 0), d2.hairSwing = 60;
  int dash2 = f.Cell("dash stride", d2);
  // The lambda sets weapon to 90 on each Pose it is handed.
  KitRolls(f, k, cr, -10, [](Pose& t) { t.weapon = 90; });
  Pose tg = pl;
  tg.hit = Part::None, tg.face = 0, tg.extras = 0, tg.torso = 30;
  k.tagDive = f.Cell("tag in", tg);

  // ---- animations ----------------------------------------------------------------------------
  KitAnims(f, k);
  // Four keys in a 14, 12, 14, 12 pattern, 52 ticks, play the idle frames 0, 1, 2, 1 so the breath
  // turns back without a jump; leadIn is false and every key is a command key.
  f.Anim(0, "stand", {K(idle[0], 14).Cmd(), K(idle[1], 12).Cmd(), K(idle[2], 14).Cmd(), K(idle[1], 12).Cmd()}, false);
  WalkAnims(f, walk, 6, 15, 6, -13);
  {
    // A heavy jump: not high, and down fast.
    ArcSpec a;
    // Nearly the same launch speed as the leap below (5.2) but more gravity (0.32 against 0.26)
    // and a faster fall cap. The four jump keys last 3 + 10 + 12 + 14 = 39 ticks.
    a.v0 = 5.3f, a.gravity = 0.32f, a.maxFall = 7.5f;
    JumpArcs(f, {{k.jumpStart, 3}, {k.jumpRise, 10}, {k.jumpPeak, 12}, {k.jumpFall, 14}}, a, 1.5f, -1.3f);
  }
  // Invincible through the 3-tick brace and the 8-tick strike, but not through the 10-tick
  // slam-down recovery. Hit(9) deals 9 × 1.15 = 10.35, rounded to 10, with push 4.
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(k.counter, 8).Hit(9, 2, 2, 4).Inv().Snd(4), K(slamDown, 10)});
  // 4 + 3 + 8 = 15 ticks, every key a command key.
  f.Anim(17, "standing A", {K(jabReady, 4).Cmd(), K(jab, 3).Hit(5, 1, 3).Cmd().Snd(3), K(jabReady, 8).Cmd()});
  // Unlike A, the last key carries no Cmd.
  f.Anim(18, "standing B", {K(slamReady, 7).Cmd(), K(slam, 4).Hit(11, 1, 3, 3).Cmd().Snd(4), K(slamDown, 14)});
  f.Anim(19, "crouching A", {K(lowReady, 3).Cmd(), K(lowJab, 3).Hit(4, 1, 3).Cmd().Snd(3), K(lowReady, 6).Cmd()});
  f.Anim(20, "crouching B", {K(shaftReady, 5).Cmd(), K(shaftSweep, 4).Hit(8, 1, 3, 3).Snd(4), K(shaftReady, 12)});
  // Moves 3 then 8 forward, 11 in all, with Exp on both keys.
  f.Anim(21, "forward A", {K(lungeReady, 5).Move(3).Exp().Cmd(), K(lunge, 4).Move(8).Exp().Hit(10, 1, 3, 3).Cmd().Snd(3), K(lungeBack, 12).Cmd()});
  f.Anim(22, "forward B", {K(upReady, 6), K(upThrust, 5).Hit(11, 3, 3, 3).Snd(4), K(upDone, 14)});
  f.Anim(23, "jump A", {K(k.jumpPeak, 3).Exp(), K(airThrust, 9).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(airSweepReady, 4).Exp(), K(airSweep, 8).Hit(10, 1, 3).Exp().Snd(4)});
  // The same as jump A except that the thrust key lasts 8 ticks instead of 9; straight jump B
  // deals 9 instead of 10.
  f.Anim(25, "straight jump A", {K(k.jumpPeak, 3).Exp(), K(airThrust, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(airSweepReady, 4).Exp(), K(airSweep, 8).Hit(9, 1, 3).Exp().Snd(4)});
  // 8 + 36 + 26 + 6 = 76 ticks; the third key reuses the victory cell.
  f.Anim(44, "entrance", {K(k.stand, 8), K(salute, 36), K(k.victory, 26), K(k.stand, 6)});
  // Two cells alternate every 4 ticks, 16 ticks in all.
  f.Anim(50, "dash", {K(k.dash, 4).Cmd(), K(dash2, 4).Cmd(), K(k.dash, 4).Cmd(), K(dash2, 4).Cmd()});

  // Leaps: the airborne frames keep the command window open for the plunges (B).
  {
    ArcSpec arc;
    // command = true is the ArcSpec setting behind the open command window. arc is reused for the
    // high leap below, which changes only v0, gravity and dxPerTick, so maxFall 6.5 and command
    // carry over.
    arc.v0 = 5.2f, arc.gravity = 0.26f, arc.maxFall = 6.5f, arc.dxPerTick = 1.8f, arc.command = true;
    std::vector<Key> l1{K(leapReady, 5)};
    Append(l1, Ballistic({{leap, 18}, {k.jumpPeak, 10}, {k.jumpFall, 18}}, arc));
    // Index 1 is the first key Ballistic returned, because index 0 is the leapReady key; this
    // needs Ballistic to return at least one key.
    l1[1].sound = 11;
    f.Anim(27, "leap", l1);
    // The high leap: his shout comes on frame 40, as he lifts the spear to strike.
    arc.v0 = 6.2f, arc.gravity = 0.27f, arc.dxPerTick = 1.1f;
    std::vector<Key> l3{K(leapReady, 6)};
    // 6 + 20 + 18 + 20 + 10 = 74 ticks, the raised-spear frame coming after the peak.
    Append(l3, Ballistic({{leap, 20}, {k.jumpPeak, 18}, {leapHigh, 20}, {k.jumpFall, 10}}, arc));
    l3[1].sound = 11;
    f.Anim(29, "high leap", l3);
  }
  // A single 30-tick key moves 34 forward and 130 down; the high plunge covers only 12 forward
  // over 28 ticks.
  f.Anim(28, "plunge", {K(plunge, 30).Move(34, 130).Exp().Hit(10, 2, 2).Snd(10)});
  f.Anim(30, "high plunge", {K(plungeSteep, 28).Move(12, 130).Exp().Hit(12, 2, 2).Snd(10)});
  // The charge: the dust flies from the first tick; his shout comes on frame 8.
  f.Anim(31, "charge", {K(chargeReady, 6), K(12, 12).Move(46).Exp().Hit(10, 2, 2, 3).Snd(11), K(chargeEnd, 10).Move(2).Exp()});
  // The low sweep: the cry on frame 18, as the blade crosses the floor.
  f.Anim(32, "low sweep", {K(lowSweepReady, 12).Exp(), K(lowSweep, 9).Move(6).Exp().Hit(9, 8, 2, 3).Snd(4), K(k.crouch, 10)});
  // Invincible on the crouch and the rising hit only. It moves up 24 and then 6 over 14 ticks,
  // then 54 down in the 28-tick fall key.
  f.Anim(33, "rising spear", {K(riseLow, 3).Inv(), K(rise, 8).Move(2, -24).Exp().Hit(11, 2, 2, 3).Inv().Snd(4), K(riseTop, 6).Move(0, -6).Exp(),
                              K(k.jumpFall, 28).Move(0, 54).Exp()});
  // The high version rises 32 + 6 = 38 and falls 62 over 30 ticks, and hits for 12.
  f.Anim(34, "rising spear high", {K(riseLow, 3).Inv(), K(rise, 10).Move(2, -32).Exp().Hit(12, 2, 2, 3).Inv().Snd(4),
                                   K(riseTop, 6).Move(0, -6).Exp(), K(k.jumpFall, 30).Move(0, 62).Exp()});
  {
    // Spear storm (three stocks): a run of thrusts across the stage, then the spear lifts the foe.
    std::vector<Key> s1{K(chargeReady, 4).Snd(11)};
    // Eight rounds of a 2-tick draw and a 3-tick thrust: 40 ticks and 40 forward. The thrusts
    // cycle storm cells 0, 1, 2, 0, 1, 2, 0, 1; the sound alternates 4, 3, 4, 3, starting from 4
    // at i = 0. Each Hit(5) deals 6 after scaling, 48 over the run.
    for (int i = 0; i < 8; ++i) Append(s1, {K(stormPull, 2), K(storm[size_t(i % 3)], 3).Move(5).Exp().Hit(5, 1, 3, 1).Snd(i % 2 ? 3 : 4)});
    // The finisher is the rising spear's key list with a heavier Hit(18), which becomes 21 after
    // scaling.
    Append(s1, {K(riseLow, 3), K(rise, 8).Move(2, -24).Exp().Hit(18, 4, 4, 4).Snd(2), K(riseTop, 6).Move(0, -6).Exp(),
                K(k.jumpFall, 28).Move(0, 54).Exp()});
    // Super turns superStart into frame 0 and its copy in frame 1 ahead of s1.
    f.Super(35, "spear storm", superStart, s1);
    // Star fall (one stock): a rising thrust, a vault, three thrusts from above and the plunge.
    std::vector<Key> s2{K(riseLow, 3), K(rise, 8).Move(2, -26).Exp().Hit(6, 3, 3, 3).Snd(4), K(leapHigh, 10).Move(6, -40).Exp()};
    // The thrusts use stars[0], stars[1], stars[0] with sounds 4, 3, 4.
    for (int i = 0; i < 3; ++i) s2.push_back(K(stars[size_t(i % 2)], 4).Move(4, 8).Exp().Hit(5, 3, 3, 1).Snd(i % 2 ? 3 : 4));
    Append(s2, {K(plunge, 16).Move(4, 80).Exp().Hit(8, 4, 4, 3).Snd(2), K(k.landing, 4)});
    f.Super(36, "star fall", superStart, s2);
  }

  // ---- effect sheet and voices ---------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // One espeak-ng voice, with variant, is shared by every line.
  const std::string v = "ja+m2";
  // Fields run file, kana, pitch, speed, voice, shout, pitchShift. The first entry leaves kana
  // empty, which gives silence, and omits pitchShift, so it keeps 1.0; the others use 0.95, a
  // shift below 1.
  f.voices = {
      {"EMPTY.wav", "", 36, 160, v, 0},
      {"6.wav", "ぐうっ", 34, 170, v, 0.7f, 0.95f},
      {"3.wav", "ぬおおっ", 32, 160, v, 0.9f, 0.95f},
      {"5.wav", "てんそう、すたあふぉおる", 36, 170, v, 0.8f, 0.95f},
      {"9.wav", "わがやりに、まよいはない", 34, 150, v, 0.3f, 0.95f},
      {"8.wav", "ほしよ、みていたか", 34, 150, v, 0.3f, 0.95f},
      {"1.wav", "はあっ", 38, 210, v, 0.9f, 0.95f},
      {"2.wav", "せいやあっ", 38, 210, v, 0.9f, 0.95f},
      {"4.wav", "とおっ", 38, 210, v, 0.9f, 0.95f},
      {"7.wav", "でやあっ", 38, 210, v, 0.9f, 0.95f},
  };
  return f;
}

}  // namespace content
