// DHAST, the dark swordsman: a big man in a charcoal armoured coat with heavy pauldrons and a
// long crimson-lined coat tail, black hair to the shoulders, red eyes, and a greatsword resting on
// his shoulder. He is slow and heavy and reaches far: wide cleaves, a stepping thrust that chains
// into a rising cut, a wave of dark fire that runs along the floor, a dark orb that passes
// through everything, a dashing cut, and the judgement, a storm of cuts ending in a crushing
// blow. His effects are added to the screen: crimson and violet flame on black.
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

FigureModel DhastModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 18, b.neckLen = 2.2f, b.headRx = 4.9f, b.headRy = 5.4f;
  b.upperArm = 10.5f, b.foreArm = 9.5f, b.thigh = 14, b.shin = 14, b.footLen = 6.5f;
  b.chestW = 6.2f, b.waistW = 4.6f, b.hipW = 5.0f, b.bust = 0;
  b.upperArmR0 = 2.4f, b.upperArmR1 = 2.1f, b.foreArmR0 = 2.1f, b.foreArmR1 = 1.8f, b.handR = 1.9f;
  b.thighR0 = 3.4f, b.thighR1 = 2.7f, b.shinR0 = 2.6f, b.shinR1 = 2.1f;
  b.muscle = 1.08f;
  b.sleeve = 2, b.gloveTop = 0.45f, b.bootTop = 0.55f;
  b.skirt = false, b.coat = true, b.coatLen = 24, b.shoulderPads = true, b.beltMat = kGold;
  b.hair = HairStyle::Long, b.hairLen = 14;
  b.weapon = WeaponKind::Sword, b.weaponLen = 28, b.weaponW = 3.4f;
  Palette& p = m.palette;
  p.base[kSkin] = Hex(0xE6D2C6);
  p.base[kHair] = Hex(0x22202C);
  p.base[kCloth1] = Hex(0x484456);
  p.base[kCloth2] = Hex(0x26222E);
  p.base[kTrim] = Hex(0x9C7C50);
  p.base[kBoots] = Hex(0x1E1A24);
  p.base[kGloves] = Hex(0x2C2832);
  p.base[kMetal] = Hex(0x98A0B4);
  p.base[kGold] = Hex(0xA8844C);
  p.base[kAccent] = Hex(0xB01C30);
  p.base[kLegs] = Hex(0x2C2834);
  p.base[kEye] = Hex(0xE02030);
  p.base[kCloth3] = Hex(0x6A1826);
  p.base[kGlow] = Hex(0xFF4060);
  // Alternate colours: white hair, a bronze coat lined in navy, a blue fire.
  m.palette2 = p;
  Palette& q = m.palette2;
  q.base[kHair] = Hex(0xE4E4EE);
  q.base[kCloth1] = Hex(0x5A4230);
  q.base[kCloth3] = Hex(0x283C66);
  q.base[kLegs] = Hex(0x3A2E28);
  q.base[kAccent] = Hex(0x3070D0);
  q.base[kEye] = Hex(0x40A0FF);
  q.base[kMetal] = Hex(0xB8C0D0);
  q.base[kGlow] = Hex(0x70C0FF);
  return m;
}

BustDesc DhastBust() {
  BustDesc d;
  d.skin = Hex(0xE6D2C6);
  d.hair = Hex(0x22202C);
  d.eye = Hex(0xE02030);
  d.cloth1 = Hex(0x3A3644);
  d.cloth2 = Hex(0x6A1826);
  d.trim = Hex(0x9C7C50);
  d.accent = Hex(0xB01C30);
  d.metal = Hex(0x6A6E80);
  d.hairStyle = HairStyle::Long;
  d.eyes = EyeShape::Sharp;
  d.outfit = Outfit::Armor;
  d.male = true;
  d.scar = true;
  d.jaw = 0.75f;
  d.age = 0.35f;
  d.weapon = WeaponKind::Sword;
  d.weaponColour = Hex(0x98A0B4);
  d.mouth = -1;
  return d;
}

// ---- effect pictures (added to the screen: bright on black) ----------------------------------

const Col kFireCore = Hex(0xFF5078), kFireEdge = Hex(0xA01038), kFireDeep = Hex(0x4A1070), kFireHot = Hex(0xFFC8D8);

// Dark fire: violet at the rim, crimson, then hot red-pink at the heart (never white: it is added
// to the screen, and white would read as light, not darkness).
Col DarkFire(float k) {
  if (k > 0.8f) return Mix(kFireCore, kFireHot, (k - 0.8f) * 1.5f);
  if (k > 0.45f) return Mix(kFireEdge, kFireCore, (k - 0.45f) / 0.35f);
  return Mix(kFireDeep, kFireEdge, k / 0.45f);
}

// The wave: a crest of dark fire running along the floor, tallest at its front, its tongues
// licking up; `phase` moves the licks.
Img DarkWave(int w, int h, float phase) {
  Img img(w, h, Col(0, 0, 0, 1));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = (x + 0.5f) / w, v = 1 - (y + 0.5f) / h;  // u: 0 back .. 1 front; v: 0 floor .. 1 top
      float crest = (0.3f + 0.7f * std::pow(u, 0.8f)) * (0.72f + 0.28f * std::sin(u * 19 + phase * 6.28f));
      float n = Fbm(x * 0.25f - phase * 5, y * 0.35f + phase * 3, 11, 3);
      float k = (crest + (n - 0.5f) * 0.5f - v) / std::max(0.1f, crest);
      k = Clamp01(k * 1.5f) * SmoothStep(0.0f, 0.2f, u) * (1 - SmoothStep(0.93f, 1.0f, u));
      if (k <= 0.05f) continue;
      Col c = DarkFire(k * (0.55f + 0.45f * u));
      float b = std::min(1.0f, k * 1.8f);
      img.at(x, y) = Col(c.r * b, c.g * b, c.b * b, 1);
    }
  return Keyed(img);
}

// The dark orb: a hollow black heart in a crimson corona with violet wisps.
Img DarkOrb(int size, float phase) {
  Img img(size, size, Col(0, 0, 0, 1));
  float c = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Pt p(x + 0.5f - c, y + 0.5f - c);
      float d = Len(p) / c, a = std::atan2(p.y, p.x);
      float wisp = 0.5f + 0.5f * std::sin(a * 5 + phase * 6.28f + d * 4);
      float ring = std::exp(-std::pow((d - 0.55f) * 5.0f, 2.0f)) * 0.85f + wisp * 0.4f * SmoothStep(1.0f, 0.55f, d);
      float k = std::min(1.0f, ring) * (1 - SmoothStep(0.88f, 1.0f, d));
      if (k <= 0.05f) continue;
      Col col = DarkFire(k * 0.9f);
      float b = std::min(1.0f, k * 1.4f);
      img.at(x, y) = Col(col.r * b, col.g * b, col.b * b, 1);
    }
  return Keyed(img);
}

Pose Stance() {
  Pose p;
  p.hipY = -25.5f, p.torso = 6, p.head = -4;
  p.legF = At(8, 0), p.legB = At(-8, 0), p.footB = -10;
  p.armF = Reach(6, 3.5f), p.weapon = -112;  // the greatsword resting on his shoulder
  p.armB = Reach(2, 10);
  p.hairSwing = 2;
  return p;
}

}  // namespace

FighterSpec MakeDhast() {
  FighterSpec f = RosterFighter(9, "DHAST", "CHDHAST", "DHAST");
  f.damagePercent = 78;
  f.model = DhastModel();
  f.bust = DhastBust();
  f.effectColour = Hex(0xE03050);
  // Cells the game's code looks at: the chains (4, 6, 23), the wave (39) and the orb (42), the
  // dust of the dashing cut (43, 46); the judgement cuts up to 42 hit rapidly (37, 38, 40, 41),
  // its finishing blows from 43 (44, 45); and the win quotes.
  f.Reserve({4, 6, 23, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 61, 62});

  const Pose st = Stance();

  // Idle: a slow heavy breath, the sword's weight on the shoulder.
  int idle0 = f.Cell("stand", st, 0);
  Pose s1 = st;
  s1.hipY = -25.1f, s1.torso = 7, s1.weapon = -110, s1.hairSwing = 4, s1.armF = Reach(6, 3.1f);
  int idle1 = f.Cell("stand breathe", s1);

  // Walking: a heavy tread.
  std::vector<int> walk;
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = -25.5f + 0.9f * std::fabs(std::sin(ph));
    w.hipX = 0.7f * std::sin(ph);
    w.legF = At(7 + 5 * std::sin(ph), -2.8f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-7 - 5 * std::sin(ph), -2.8f * std::max(0.0f, -std::cos(ph)));
    w.footF = 6 * std::max(0.0f, std::cos(ph)), w.footB = -6;
    w.armB = Reach(2 + 2 * std::sin(ph), 9.8f), w.weapon = -112 + 3 * std::sin(ph), w.hairSwing = 4 + 3 * std::cos(ph);
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }

  Pose cr = st;
  cr.hipY = -15, cr.torso = 18, cr.head = -12, cr.legF = At(10, 0), cr.legB = At(-8, 0), cr.footB = -25;
  cr.armF = Reach(9, 5), cr.weapon = 100, cr.armB = Reach(4, 7);
  int crouch = f.Cell("crouch", cr);

  // Jumps: heavy, no somersault; the sword raised.
  Pose jStart = cr;
  jStart.hipY = -18, jStart.torso = 14;
  int jumpStart = f.Cell("jump start", jStart);
  Pose jRise = st;
  jRise.hipY = -31, jRise.torso = 4, jRise.legF = Ang(50, -5), jRise.legB = Ang(-10, -25), jRise.footF = -15, jRise.footB = -45;
  jRise.armF = Ang(150, 140), jRise.weapon = 160, jRise.armB = Ang(-50, -20), jRise.hairSwing = -20;
  int jumpRise = f.Cell("jump rise", jRise);
  Pose jPeak = jRise;
  jPeak.torso = 10, jPeak.legF = Ang(80, 5), jPeak.legB = Ang(35, -15), jPeak.footF = 0, jPeak.footB = -20;
  jPeak.armF = Ang(120, 130), jPeak.weapon = 140, jPeak.armB = Ang(-30, 10), jPeak.hairSwing = 10;
  int jumpPeak = f.Cell("jump peak", jPeak);
  Pose jFall = jRise;
  jFall.hipY = -28, jFall.torso = 6, jFall.legF = Ang(25, 10), jFall.legB = Ang(-10, 0), jFall.footF = 10;
  jFall.armF = Ang(90, 100), jFall.weapon = 110, jFall.armB = Ang(-50, -20), jFall.hairSwing = 30;
  int jumpFall = f.Cell("jump fall", jFall);
  Pose land = cr;
  land.hipY = -16, land.torso = 20, land.hairSwing = -10;
  int landing = f.Cell("landing", land);

  // Guards: the greatsword planted before him, the flat of the blade outward.
  Pose gs = st;
  gs.torso = 0, gs.hipX = -1, gs.armF = Reach(8, 0), gs.weapon = 175, gs.armB = Reach(6, 2), gs.guard = 1;
  int guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.torso = 10, gc.armF = Reach(9, -2), gc.weapon = 168, gc.armB = Reach(6, 1), gc.guard = 2;
  int guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jPeak;
  ga.torso = 2, ga.armF = Reach(8, -2), ga.weapon = 170, ga.armB = Reach(6, 1), ga.legF = Ang(60, 0), ga.legB = Ang(25, -15), ga.guard = 3;
  int guardAir = f.Cell("guard in the air", ga);

  // Reactions: he gives ground grudgingly and gets up sooner.
  ReactionPoses rp = ReactionsFrom(st, cr, 0.7f);
  rp.hit.weapon = 60, rp.airBack.legF = Ang(55, 20), rp.airBack.legB = Ang(25, 5), rp.airBack.armF = Ang(140, 160);
  rp.airBack.weapon = 170, rp.airSpin.torso = -80, rp.airSpin.weapon = -110, rp.airFall.torso = -55, rp.lying.hipY = -4.5f;
  rp.getUp.hipY = -9, rp.getUp.legF = At(8, 0), rp.getUp.legB = At(-7, -1), rp.getUp.armF = Reach(7, 10), rp.getUp.weapon = 170;
  ReactionCells rc = ReactionCellsOf(f, rp);
  rc.stand = idle0, rc.crouch = crouch, rc.landing = landing, rc.guardAir = guardAir, rc.jumpFall = jumpFall;

  // ---- normal attacks: slow, long, heavy ----
  // Standing A: a short chop off the shoulder (his grunt on frame 4).
  Pose sa2 = st;
  sa2.torso = 14, sa2.armF = Ang(100, 110), sa2.weapon = 105, sa2.hit = Part::Weapon, sa2.face = 1, sa2.legF = At(10, 0);
  int stA2 = f.Cell("shoulder chop", sa2);
  Pose sa3 = sa2;
  sa3.armF = Ang(60, 50), sa3.weapon = 60, sa3.hit = Part::None, sa3.face = 0, sa3.torso = 12;
  int stA3 = f.Cell("shoulder chop follow", sa3);
  // Standing B: a wide cleave.
  Pose sb1 = st;
  sb1.torso = -8, sb1.hipX = -2, sb1.armF = Ang(-140, -160), sb1.weapon = -165, sb1.armB = Reach(5, 4);
  int stB1 = f.Cell("cleave raise", sb1);
  Pose sb2 = st;
  sb2.torso = 20, sb2.hipX = 3, sb2.legF = At(12, 0), sb2.legB = At(-9, 0), sb2.armF = Ang(92, 95), sb2.weapon = 95;
  sb2.armB = Ang(70, 80), sb2.hit = Part::Weapon, sb2.hitReach = 2, sb2.face = 1, sb2.hairSwing = 20;
  int stB2 = f.Cell("cleave", sb2);
  Pose sb3 = sb2;
  sb3.armF = Ang(40, 30), sb3.weapon = 30, sb3.armB = Ang(30, 30), sb3.hit = Part::None, sb3.face = 0, sb3.torso = 26;
  int stB3 = f.Cell("cleave follow", sb3);
  // Crouching A (6): a low thrust that chains into forward A.
  Pose ca1 = cr;
  ca1.armF = Reach(5, 5), ca1.weapon = 92;
  int crA1 = f.Cell("low thrust ready", ca1);
  Pose ca2 = cr;
  ca2.armF = Reach(14, 6), ca2.weapon = 90, ca2.torso = 26, ca2.hipX = 1, ca2.hit = Part::Weapon, ca2.face = 1;
  f.Cell("low thrust", ca2, 6);
  // Crouching B: a sweeping cut along the floor that topples.
  Pose cb1 = cr;
  cb1.armF = Ang(-60, -90), cb1.weapon = -90, cb1.torso = 12;
  int crB1 = f.Cell("floor cut raise", cb1);
  Pose cb2 = cr;
  cb2.hipY = -12, cb2.torso = 34, cb2.legF = At(14, 0), cb2.legB = At(-9, 0), cb2.armF = Ang(70, 78), cb2.weapon = 80;
  cb2.hit = Part::Weapon, cb2.hitReach = 1, cb2.face = 1, cb2.hairSwing = 22;
  int crB2 = f.Cell("floor cut", cb2);
  Pose cb3 = cb2;
  cb3.armF = Ang(55, 40), cb3.weapon = 50, cb3.hit = Part::None, cb3.face = 0;
  int crB3 = f.Cell("floor cut follow", cb3);
  // Forward A (4): the stepping thrust; it chains into the dark rise.
  Pose fa1 = st;
  fa1.torso = 0, fa1.hipX = -2, fa1.armF = Reach(-1, 6), fa1.weapon = 92, fa1.legF = At(5, 0);
  int fwA1 = f.Cell("stepping thrust draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 5, fa2.hipY = -22, fa2.torso = 22, fa2.legF = At(16, 0), fa2.legB = At(-10, 0), fa2.footB = -20;
  fa2.armF = Reach(17, 3), fa2.weapon = 90, fa2.armB = Ang(-70, -60), fa2.hit = Part::Weapon, fa2.hitReach = 2, fa2.face = 1;
  fa2.hairSwing = 25;
  f.Cell("stepping thrust", fa2, 4);
  Pose fa3 = fa2;
  fa3.armF = Reach(13, 6), fa3.weapon = 100, fa3.hit = Part::None, fa3.face = 0, fa3.torso = 16;
  int fwA3 = f.Cell("stepping thrust recover", fa3);
  // Forward B (23): the overhead cleave; it chains into the shoulder chop.
  Pose fb1 = st;
  fb1.torso = -10, fb1.armF = Ang(-170, 170), fb1.weapon = 178, fb1.armB = Ang(170, 175);
  int fwB1 = f.Cell("overhead raise", fb1);
  Pose fb2 = st;
  fb2.torso = 26, fb2.hipX = 3, fb2.legF = At(13, 0), fb2.legB = At(-9, 0), fb2.armF = Ang(70, 60), fb2.weapon = 60;
  fb2.armB = Ang(65, 60), fb2.hit = Part::Weapon, fb2.hitReach = 2, fb2.face = 1, fb2.hairSwing = 30;
  f.Cell("overhead cleave", fb2, 23);
  Pose fb3 = fb2;
  fb3.armF = Ang(35, 20), fb3.weapon = 20, fb3.armB = Ang(30, 20), fb3.hit = Part::None, fb3.face = 0;
  int fwB3 = f.Cell("overhead follow", fb3);
  // Air attacks.
  Pose ja2 = jPeak;
  ja2.torso = 0, ja2.legF = Ang(115, 30), ja2.footF = 0, ja2.hit = Part::Knee, ja2.face = 1;
  int jA2 = f.Cell("air knee", ja2);
  Pose jb1 = jPeak;
  jb1.armF = Ang(-160, 175), jb1.weapon = 175, jb1.torso = -6;
  int jB1 = f.Cell("air cleave raise", jb1);
  Pose jb2 = jPeak;
  jb2.torso = 24, jb2.armF = Ang(60, 45), jb2.weapon = 40, jb2.hit = Part::Weapon, jb2.hitReach = 2, jb2.face = 1, jb2.hairSwing = -20;
  int jB2 = f.Cell("air cleave", jb2);
  Pose sj2 = jPeak;
  sj2.torso = 6, sj2.armF = Ang(20, 10), sj2.weapon = 5, sj2.hit = Part::Weapon, sj2.face = 1, sj2.legF = Ang(70, 10);
  int sjB2 = f.Cell("air plunge", sj2);

  // ---- specials ----
  // Dark rise: a rising cut; high and higher.
  Pose r0 = cr;
  r0.hipY = -13, r0.armF = Ang(20, 35), r0.weapon = 30, r0.torso = 30, r0.weaponGlow = true;
  int rise0 = f.Cell("dark rise crouch", r0);
  Pose r1 = st;
  r1.hipY = -27, r1.torso = -6, r1.legF = Ang(65, 10), r1.legB = Ang(-5, 0), r1.footB = 999, r1.armF = Ang(168, 175), r1.weapon = 178;
  r1.armB = Ang(150, 160), r1.hit = Part::Weapon, r1.hitReach = 3, r1.face = 1, r1.hairSwing = -30, r1.weaponGlow = true;
  int rise1 = f.Cell("dark rise", r1);
  Pose r2 = jFall;
  r2.armF = Ang(120, 130), r2.weapon = 140;
  int rise2 = f.Cell("dark rise descent", r2);
  // The wave (39): the blade dragged up out of the floor.
  Pose ww = st;
  ww.torso = -4, ww.armF = Ang(-40, -20), ww.weapon = -30, ww.weaponGlow = true, ww.armB = Reach(4, 6);
  int waveWind = f.Cell("dark wave draw", ww);
  Pose wv = cr;
  wv.hipY = -16, wv.torso = 30, wv.legF = At(13, 0), wv.legB = At(-9, 0), wv.armF = Ang(50, 40), wv.weapon = 40, wv.weaponGlow = true;
  wv.armB = Ang(-60, -40), wv.face = 1, wv.hairSwing = 20;
  f.Cell("dark wave", wv, 39);
  Pose wf = wv;
  wf.weaponGlow = false, wf.face = 0, wf.armF = Ang(40, 30), wf.weapon = 30;
  int waveFollow = f.Cell("dark wave follow", wf);
  // The orb (42): the sword thrust out, the orb leaving its point.
  Pose ow = st;
  ow.torso = -6, ow.armF = Reach(-2, 4), ow.weapon = -90, ow.weaponGlow = true, ow.armB = Reach(6, 0);
  int orbWind = f.Cell("dark orb draw", ow);
  Pose ob = st;
  ob.torso = 16, ob.hipX = 3, ob.legF = At(12, 0), ob.legB = At(-9, 0), ob.armF = Reach(16, -2), ob.weapon = 88, ob.weaponGlow = true;
  ob.armB = Reach(12, -1), ob.face = 1, ob.hairSwing = 20;
  f.Cell("dark orb", ob, 42);
  Pose of = ob;
  of.weaponGlow = false, of.face = 0, of.armF = Reach(12, 2), of.weapon = 100;
  int orbFollow = f.Cell("dark orb follow", of);
  // The dashing cut (43, 46): low and fast across the floor, the blade trailing.
  Pose dd = st;
  dd.hipY = -17, dd.hipX = 4, dd.torso = 40, dd.head = -28, dd.legF = At(15, 0), dd.legB = At(-13, -1), dd.footB = -40;
  dd.armF = Ang(60, 80), dd.weapon = 95, dd.armB = Ang(-100, -110), dd.hit = Part::Weapon, dd.hitReach = 2, dd.face = 1;
  dd.hairSwing = 50, dd.weaponGlow = true;
  f.Cell("dark dash", dd, 43);
  Pose dd2 = dd;
  dd2.legF = At(9, -2), dd2.legB = At(-15, 0), dd2.armF = Ang(100, 110), dd2.weapon = 120, dd2.hairSwing = 58;
  f.Cell("dark dash cut", dd2, 46);
  Pose dw = cr;
  dw.torso = 26, dw.armF = Ang(-70, -90), dw.weapon = -100, dw.weaponGlow = true;
  int dashWind = f.Cell("dark dash gather", dw);
  Pose dfo = dd2;
  dfo.hit = Part::None, dfo.face = 0, dfo.weaponGlow = false, dfo.hipY = -18, dfo.torso = 30;
  int dashFollow = f.Cell("dark dash stop", dfo);
  // The judgement: four rapid cuts (37, 38, 40, 41) and two finishing blows (44, 45).
  const float cuts[4][3] = {{150, 140, 130}, {60, 50, 40}, {110, 100, 95}, {-40, -10, 20}};
  const int cutCells[4] = {37, 38, 40, 41};
  for (int i = 0; i < 4; ++i) {
    Pose c = st;
    c.torso = 16 + (i % 2) * 8, c.hipX = 2, c.legF = At(12, 0), c.legB = At(-9, 0), c.armF = Ang(cuts[i][0], cuts[i][1]);
    c.weapon = cuts[i][2], c.armB = Ang(-50, -30), c.hit = Part::Weapon, c.hitReach = 1, c.face = 1, c.hairSwing = 20 + i * 8;
    c.weaponGlow = true;
    if (i == 3) c.armsSwapped = true, c.torso = 8;
    f.Cell("judgement cut " + std::to_string(i), c, cutCells[i]);
  }
  Pose j44 = r1;
  j44.hipY = -27, j44.hitReach = 5;
  f.Cell("judgement rising blow", j44, 44);
  Pose j45 = fb2;
  j45.torso = 34, j45.hipY = -21, j45.weapon = 40, j45.armF = Ang(45, 40), j45.hitReach = 5, j45.weaponGlow = true;
  f.Cell("judgement crushing blow", j45, 45);
  Pose su0 = st;
  su0.torso = 0, su0.head = -10, su0.armF = Ang(172, 178), su0.weapon = 180, su0.armB = Ang(160, 170), su0.weaponGlow = true;
  su0.hairSwing = -15;
  int superStart = f.Cell("super pose", su0);

  // Guard cancel, entrance, victory.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Ang(-90, -120), gcw.weapon = -110, gcw.torso = 4;
  int gcWind = f.Cell("counter wind", gcw);
  Pose gcc = sb2;
  gcc.torso = 24, gcc.hitReach = 4;
  int gcCut = f.Cell("counter cleave", gcc);
  Pose plant = st;
  plant.torso = 2, plant.head = -6, plant.armF = Reach(7, 6), plant.weapon = 2, plant.armB = Reach(7, 5);
  int planted = f.Cell("sword planted", plant);
  Pose win = st;
  win.torso = -2, win.head = -14, win.armF = Ang(30, 160), win.weapon = -150, win.armB = Reach(2, 10), win.hairSwing = 14;
  int victory = f.Cell("victory", win);

  // Dash, rolls, tag-in.
  Pose d1 = st;
  d1.hipY = -22, d1.torso = 26, d1.head = -18, d1.legF = At(13, -2), d1.legB = At(-11, -2), d1.footB = -30, d1.weapon = -120;
  d1.hairSwing = 40;
  int dash1 = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(5, -4), d2.legB = At(-5, 0), d2.hipY = -23, d2.hairSwing = 46;
  int dash2 = f.Cell("dash stride", d2);
  std::vector<int> roll = RollCells(f, cr, -10);
  Pose tg = jPeak;
  tg.torso = 16, tg.armF = Ang(170, 175), tg.weapon = 178, tg.legF = Ang(40, 20), tg.legB = Ang(10, 0), tg.hairSwing = -35;
  int tagDive = f.Cell("tag leap", tg);

  // ---- animations ----------------------------------------------------------------------------
  f.Anim(0, "stand", {K(idle0, 16).Cmd(), K(idle1, 16).Cmd()}, false);
  WalkAnims(f, walk, 7, 15, 7, -12);
  JumpFeel feel;
  feel.v0 = 5.1f, feel.gravity = 0.3f, feel.maxFall = 7.5f, feel.forward = 1.4f, feel.backward = -1.2f;
  JumpAnims(f, {{jumpStart, 4}, {jumpRise, 10}, {jumpPeak, 10}, {jumpFall, 14}},
            {{jumpStart, 4}, {jumpRise, 10}, {jumpPeak, 10}, {jumpFall, 14}},
            {{jumpStart, 4}, {jumpRise, 10}, {jumpPeak, 10}, {jumpFall, 14}}, feel);
  GuardAnims(f, crouch, guardStand, guardCrouch, guardAir, 7);
  ReactionAnims(f, rc, 1.3f);
  f.Anim(16, "guard cancel", {K(gcWind, 4).Inv(), K(gcCut, 8).Hit(9, 2, 2, 4).Inv().Snd(4), K(stB3, 12)});

  // Frame counts: standing A's grunt on frame 4, forward A's on frame 8, crouching A's on 1.
  f.Anim(17, "standing A", {K(idle1, 3).Cmd().Exp(), K(stA2, 3).Hit(6, 1, 3).Cmd().Snd(3).Exp(), K(stA3, 8).Cmd()});
  f.Anim(18, "standing B", {K(stB1, 9).Cmd(), K(stB2, 5).Hit(12, 1, 3, 4).Cmd().Snd(4), K(stB3, 16)});
  f.Anim(19, "crouching A", {K(crA1, 3).Cmd(), K(6, 4).Hit(5, 1, 3).Cmd().Snd(3), K(crA1, 7).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 7).Cmd(), K(crB2, 5).Hit(10, 8, 2, 3).Cmd().Snd(4), K(crB3, 14)});
  f.Anim(21, "forward A", {K(fwA1, 6).Move(2).Exp().Cmd(), K(4, 5).Move(10).Exp().Hit(11, 1, 3, 3).Cmd().Snd(3), K(fwA3, 14).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 10).Move(2).Exp(), K(23, 5).Move(4).Exp().Hit(13, 1, 3, 4).Snd(4), K(fwB3, 16)});
  f.Anim(23, "jump A", {K(jumpPeak, 3).Exp(), K(jA2, 9).Hit(7, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 5).Exp(), K(jB2, 7).Hit(12, 1, 3).Exp().Snd(4)});
  f.Anim(25, "straight jump A", {K(jumpPeak, 3).Exp(), K(jA2, 8).Hit(7, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 5).Exp(), K(sjB2, 7).Hit(11, 1, 3).Exp().Snd(4)});

  f.Anim(27, "dark rise", {K(rise0, 3).Inv(), K(rise1, 6).Move(4, -24).Exp().Hit(13, 2, 2, 4).Inv().Snd(4), K(jumpPeak, 4).Move(1, -3).Exp(),
                           K(rise2, 24).Move(0, 48).Exp()});
  f.Anim(29, "dark rise high", {K(rise0, 4).Inv(), K(rise1, 7).Move(2, -32).Exp().Hit(12, 2, 2, 4).Inv().Snd(4),
                                K(jumpPeak, 5).Move(1, -4).Exp(), K(rise2, 28).Move(0, 60).Exp()});
  // The wave and the orb leave on one tick each.
  f.Anim(28, "dark wave", {K(waveWind, 11), K(39, 1).Snd(8), K(waveFollow, 18)});
  f.Anim(30, "dark orb", {K(orbWind, 12), K(42, 1).Snd(8), K(orbFollow, 30)});
  f.Anim(31, "dark dash", {K(dashWind, 7), K(43, 8).Move(36).Exp().Hit(6, 1, 3).Snd(10), K(46, 6).Move(18).Exp().Hit(9, 2, 2, 3).Snd(4),
                           K(dashFollow, 14)});
  f.Anim(32, "dark dash short", {K(dashWind, 6), K(43, 6).Move(24).Exp().Hit(6, 1, 3).Snd(10), K(46, 4).Move(8).Exp().Hit(8, 2, 2, 3).Snd(4),
                                 K(dashFollow, 12)});
  {
    // The judgement: frame 5 carries his second shout; the rapid cuts hit without hit-stop.
    std::vector<Key> k{K(dashWind, 3).Exp(), K(43, 6).Move(30).Exp().Hit(3, 1, 3).Snd(10)};
    for (int i = 0; i < 10; ++i) k.push_back(K(cutCells[i % 4], 3).Move(1).Exp().Hit(2, 1, 3, 1).Snd(i % 2 ? 3 : 4));
    Append(k, {K(44, 6).Move(2, -6).Exp().Hit(10, 3, 3, 3).Snd(2), K(45, 8).Move(2, 6).Exp().Hit(12, 4, 4, 4).Snd(2), K(planted, 20)});
    f.Super(35, "judgement", superStart, k);
  }

  f.Anim(44, "entrance", {K(idle0, 10), K(planted, 40), K(victory, 30), K(idle0, 6)});
  f.Anim(46, "roll forward", RollKeys(roll, 5, true, 4, 24, crouch));
  f.Anim(47, "roll back", RollKeys(roll, 4, false, 4, -20, crouch));
  f.Anim(50, "dash", {K(dash1, 5).Cmd(), K(dash2, 5).Cmd(), K(dash1, 5).Cmd()});
  f.Anim(53, "tag in", {K(tagDive, 30).Move(90, 132).Exp(), K(landing, 8)});
  f.Anim(54, "tag out", Cycle({dash2, dash1}, 5, 5, -200, true, false));

  // ---- effect sheet ----------------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // Anim 6: the wave of dark fire along the floor (cell 39); it runs until it meets something or
  // leaves the band.
  for (int i = 0; i < 3; ++i) EffectPicture(f, 10 + i, DarkWave(36, 28, i / 3.0f), 6, 8, PlayBox::Of(-8, -4, 20, 22));
  {
    std::vector<Key> k;
    for (int t = 0; t < 6; ++t) k.push_back(K(10 + t / 2, 1).Move(4).Hit(10, 2, 2, 2));
    EffectKeys(f, 6, "dark wave", k);
  }
  // Anim 8: the dark orb (cell 42): it passes through everything, striking again with each
  // picture, until it leaves the band.
  for (int i = 0; i < 3; ++i) EffectPicture(f, 13 + i, DarkOrb(26, i / 3.0f), 4, -14, PlayBox::Of(-5, -23, 13, -5));
  {
    std::vector<Key> k;
    for (int t = 0; t < 12; ++t) k.push_back(K(13 + t / 4, 1).Move(t % 2 ? 3 : 2).Hit(2, 1, 3, 1));
    EffectKeys(f, 8, "dark orb", k);
  }

  // ---- voices: a deep, slow man's voice ----------------------------------------------------------
  const std::string v = "ja+m3";
  f.voices = {
      {"EMPTY.wav", "", 20, 150, v, 0},
      {"Dhast03.wav", "ぐっ", 22, 160, v, 0.7f, 0.86f},
      {"Dhast04.wav", "ぐおおっ", 20, 150, v, 0.9f, 0.86f},
      {"Dhast08.wav", "ぬうんっ", 22, 180, v, 0.9f, 0.86f},
      {"Dhast06.wav", "やみよっ", 22, 175, v, 0.85f, 0.86f},
      {"Dhast05.wav", "ふんっ", 22, 180, v, 0.8f, 0.86f},
      {"Dhast01.wav", "だんざいのときだ", 18, 140, v, 0.6f, 0.86f},
      {"Dhast02.wav", "きえうせろ", 20, 170, v, 0.9f, 0.86f},
      {"Dhast07.wav", "おそいっ", 22, 185, v, 0.9f, 0.86f},
      {"Dhast10.wav", "やみのけんに、きれぬものなし", 18, 140, v, 0.2f, 0.86f},
      {"Dhast09.wav", "きさまではまだ、とどかぬ", 18, 140, v, 0.2f, 0.86f},
  };
  return f;
}

}  // namespace content
