// ICE, the frost queen: tall and upright, a pale ice-blue bodice over a short white skirt, high
// royal-blue boots, opera gloves, a long cape, silver-blue hair under a crown of ice spikes, and a
// broad crystal sword held low. She fences with measured cuts and fills the middle distance with
// ice: blades thrown from the air, snowflake sprites, pillars that burst from the floor, and in
// her supers a sheet of ice that runs along the ground followed by a wave of icicles. Her spawns
// are drawn plainly: inked crystal sprites in white, ice blue and deep blue.
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

FigureModel IceModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 16, b.neckLen = 2.4f, b.headRx = 4.8f, b.headRy = 5.3f;
  b.upperArm = 9.5f, b.foreArm = 8.5f, b.thigh = 13, b.shin = 13, b.footLen = 5.5f;
  b.chestW = 4.5f, b.waistW = 3.1f, b.hipW = 4.4f, b.bust = 0.6f;
  b.sleeve = 0, b.gloveTop = 0.9f, b.bootTop = 0.85f;
  b.skirtLen = 10, b.hemMat = kAccent, b.beltMat = kAccent;
  b.coat = true, b.coatLen = 25;
  b.hair = HairStyle::Long, b.hairLen = 19;
  b.weapon = WeaponKind::Sword, b.weaponLen = 19, b.weaponW = 2.8f;
  b.crown = Crown::Tiara;
  Palette& p = m.palette;
  p.base[kSkin] = Hex(0xFCEEEA);
  p.base[kHair] = Hex(0xCFE6F8);
  p.base[kCloth1] = Hex(0x86C4EE);
  p.base[kCloth2] = Hex(0xF4FAFF);
  p.base[kTrim] = Hex(0xFFFFFF);
  p.base[kBoots] = Hex(0x3E6EB0);
  p.base[kGloves] = Hex(0xEAF4FF);
  p.base[kMetal] = Hex(0xC4F2FF);
  p.base[kGold] = Hex(0x9CD8FF);
  p.base[kAccent] = Hex(0x2058B0);
  p.base[kLegs] = Hex(0xE0ECF8);
  p.base[kEye] = Hex(0x3090D0);
  p.base[kCloth3] = Hex(0x5C9CD8);
  p.base[kGlow] = Hex(0xD8FCFF);
  // Alternate colours: the night frost, violet and indigo with a lilac blade.
  m.palette2 = p;
  Palette& q = m.palette2;
  q.base[kHair] = Hex(0xA898D8);
  q.base[kCloth1] = Hex(0x4A3E78);
  q.base[kCloth2] = Hex(0x6A5E9C);
  q.base[kCloth3] = Hex(0x2E2658);
  q.base[kBoots] = Hex(0x2A2244);
  q.base[kAccent] = Hex(0xC0A0FF);
  q.base[kLegs] = Hex(0x3A3462);
  q.base[kMetal] = Hex(0xE4D4FF);
  q.base[kGold] = Hex(0xD0C0FF);
  q.base[kEye] = Hex(0x8060D0);
  q.base[kGlow] = Hex(0xEADCFF);
  return m;
}

BustDesc IceBust() {
  BustDesc d;
  d.skin = Hex(0xFCEEEA);
  d.hair = Hex(0xCFE6F8);
  d.eye = Hex(0x3090D0);
  d.cloth1 = Hex(0x86C4EE);
  d.cloth2 = Hex(0x5C9CD8);
  d.trim = Hex(0xF4FAFF);
  d.accent = Hex(0x2058B0);
  d.metal = Hex(0xC4F2FF);
  d.hairStyle = HairStyle::Long;
  d.eyes = EyeShape::Narrow;
  d.outfit = Outfit::Dress;
  d.crown = Crown::Tiara;
  d.mouth = -1;
  d.hairVolume = 1.15f;
  return d;
}

// ---- effect pictures (inked crystal sprites: her spawns are drawn plainly) ---------------------

const Col kFrost = Hex(0xE8FAFF), kIceBlue = Hex(0x7CC8F0), kIceDeep = Hex(0x2A6CB8), kIceInk = Hex(0x0C1C40);

// Facet shading: one side of a crystal lit, the other in shadow, white along the lit edge.
Col Facet(float side, float along) {
  Col c = side < 0 ? Mix(kIceBlue, kIceDeep, Clamp01(-side)) : Mix(kFrost, kIceBlue, Clamp01(1 - side) * 0.6f);
  return Mix(c, Hex(0xFFFFFF), SmoothStep(0.85f, 1.0f, along) * 0.6f);
}

// One crystal spike from base (bx, by) up to its tip, `w` wide at the base.
void Spike(Img& img, Pt base, Pt tip, float w) {
  Pt d = Norm(tip - base), n = Perp(d);
  Contour c{base - n * (w * 0.5f), tip, base + n * (w * 0.5f)};
  FillShaded(img, One(c), [&](float x, float y) {
    Pt q = Pt(x, y) - base;
    return Facet(Dot(q, n) / (w * 0.5f), Dot(q, d) / Len(tip - base));
  });
}

// The ice sheet: a low slab of ice with crystals standing out of it, running along the floor.
Img IceSheet(int w, int h, float t) {
  Img img(w + 4, h + 2);
  float floor = h + 1.0f;
  Fill(img, One(Polygon({{1, floor}, {4, floor - h * 0.35f}, {w - 2.0f, floor - h * 0.3f}, {w + 1.0f, floor}})), kIceBlue);
  Rng rng(uint64_t(t * 97) + 5);
  for (int i = 0; i < 6; ++i) {
    float x = 4 + (w - 8) * (i + 0.5f) / 6 + rng.Range(-2, 2);
    float hh = h * (0.45f + 0.55f * rng.Uniform()) * (0.6f + 0.4f * float(i) / 5);
    Spike(img, Pt(x, floor), Pt(x + rng.Range(0, 2), floor - hh), 5 + rng.Range(0, 2));
  }
  return Inked(img, kIceInk);
}

// A pillar of ice bursting from the floor, `grow` of its full height shown, with a shard leaning
// out on each side.
Img IcePillar(int w, int h, float grow) {
  int W = w * 2;
  Img img(W + 2, h + 2);
  float floor = h + 1.0f, top = floor - h * grow, cx = (W + 2) * 0.5f;
  Spike(img, Pt(cx - w * 0.2f, floor), Pt(cx - w * 0.9f, floor - h * grow * 0.45f), w * 0.45f);
  Spike(img, Pt(cx + w * 0.2f, floor), Pt(cx + w * 0.85f, floor - h * grow * 0.35f), w * 0.4f);
  Contour col{{cx - w * 0.42f, floor}, {cx - w * 0.48f, top + w * 0.9f}, {cx - w * 0.05f, top}, {cx + w * 0.48f, top + w * 0.7f},
              {cx + w * 0.42f, floor}};
  FillShaded(img, One(col), [&](float x, float y) { return Facet((x - cx) / (w * 0.45f), 1 - (y - top) / std::max(1.0f, floor - top)); });
  Stroke(img, Pt(cx - w * 0.05f, top + 2), Pt(cx - w * 0.12f, floor - 2), 1.0f, Hex(0xFFFFFF), 0.8f);
  return Inked(img, kIceInk);
}

// The freeze blade: a four-edged blade of ice turning as it flies.
Img FreezeBlade(int size, float turn) {
  Img img(size + 2, size + 2);
  Pt c((size + 2) * 0.5f, (size + 2) * 0.5f);
  for (int i = 0; i < 4; ++i) {
    Pt d = Rotate(Pt(1, 0), Deg(turn + i * 90.0f));
    Spike(img, c - Perp(d) * 1.0f, c + d * (size * 0.5f) + Perp(d) * (size * 0.12f), size * 0.3f);
  }
  Fill(img, One(CircleC(c, size * 0.12f)), Hex(0xFFFFFF));
  return Inked(img, kIceInk);
}

// The freezing sprite: a turning snowflake with a bright heart.
Img Snowflake(int size, float turn) {
  Img img(size + 2, size + 2);
  Pt c((size + 2) * 0.5f, (size + 2) * 0.5f);
  float r = size * 0.48f;
  for (int i = 0; i < 6; ++i) {
    Pt d = Rotate(Pt(0, -1), Deg(turn + i * 60.0f));
    Stroke(img, c, c + d * r, 1.6f, kIceBlue);
    for (float k : {0.5f, 0.75f}) {
      Pt b = c + d * (r * k);
      Stroke(img, b, b + Rotate(d, Deg(40)) * (r * 0.3f), 1.1f, kFrost);
      Stroke(img, b, b + Rotate(d, Deg(-40)) * (r * 0.3f), 1.1f, kFrost);
    }
  }
  FillShaded(img, One(CircleC(c, size * 0.18f)), [&](float x, float y) { return Mix(Hex(0xFFFFFF), kIceBlue, Len(Pt(x, y) - c) / (size * 0.18f)); });
  return Inked(img, kIceInk);
}

// A cluster of icicles rising from the floor.
Img Icicles(int w, int h, float grow) {
  Img img(w + 2, h + 2);
  float floor = h + 1.0f;
  const float xs[3] = {0.22f, 0.5f, 0.8f}, hs[3] = {0.6f, 1.0f, 0.7f}, lean[3] = {-2, 1, 3};
  for (int i = 0; i < 3; ++i) {
    float x = w * xs[i] + 1;
    Spike(img, Pt(x, floor), Pt(x + lean[i], floor - h * hs[i] * grow), w * 0.3f);
  }
  return Inked(img, kIceInk);
}

Pose Stance() {
  Pose p;
  p.hipY = -23.3f, p.torso = 0, p.head = -4;
  p.legF = At(6, 0), p.legB = At(-5, 0), p.footB = -6;
  p.armF = Reach(7, 10), p.weapon = 38;
  p.armB = Reach(-3, 8.5f);
  p.hairSwing = 2;
  return p;
}

}  // namespace

FighterSpec MakeIce() {
  FighterSpec f = RosterFighter(8, "ICE", "CHICE", "ICE");
  f.damagePercent = 160;
  f.model = IceModel();
  f.bust = IceBust();
  f.effectColour = Hex(0x90E0FF);
  // Cells the game's code looks at: the ice sheet (7), the freeze blade (10), heaven's gate
  // (12), the story's pose (16), the sprites (35), the icicles (36), and the win quotes.
  f.Reserve({7, 10, 12, 16, 35, 36, 61, 62});

  const Pose st = Stance();

  // Idle: upright and still, the cape stirring, the blade held low.
  int idle0 = f.Cell("stand", st, 0);
  Pose s1 = st;
  s1.hipY = -23.0f, s1.torso = 1, s1.weapon = 41, s1.hairSwing = 5, s1.skirtFlare = 0.4f;
  int idle1 = f.Cell("stand breathe 1", s1);
  Pose s2 = st;
  s2.hipY = -22.8f, s2.torso = 1.5f, s2.weapon = 44, s2.hairSwing = 8, s2.armF = Reach(7, 9.6f), s2.skirtFlare = 0.8f;
  int idle2 = f.Cell("stand breathe 2", s2);
  // The story poses her before the fight: arms folded, the blade resting along her arm.
  Pose proud = st;
  proud.torso = -3, proud.head = -8, proud.armF = Reach(5, 7), proud.armB = Reach(6, 6), proud.weapon = 175, proud.legF = At(4, 0);
  proud.legB = At(-4, 0);
  f.Cell("standing proud", proud, 16);

  // Walking: a gliding step, the blade steady.
  std::vector<int> walk;
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = -23.3f + 0.5f * std::fabs(std::sin(ph));
    w.legF = At(5.5f + 4.5f * std::sin(ph), -2.4f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-5 - 4.5f * std::sin(ph), -2.4f * std::max(0.0f, -std::cos(ph)));
    w.footF = 6 * std::max(0.0f, std::cos(ph));
    w.weapon = 38 + 3 * std::sin(ph);
    w.hairSwing = 6 + 5 * std::cos(ph);
    w.skirtFlare = 0.6f * std::fabs(std::cos(ph));
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }

  Pose cr = st;
  cr.hipY = -13.5f, cr.torso = 12, cr.head = -10, cr.legF = At(9, 0), cr.legB = At(-7, 0), cr.footB = -25;
  cr.armF = Reach(9, 5), cr.weapon = 80, cr.armB = Reach(-1, 7), cr.skirtFlare = 1;
  int crouch = f.Cell("crouch", cr);

  // Jumps, with a tucked turn in the forward one.
  Pose jStart = cr;
  jStart.hipY = -16.5f, jStart.torso = 8, jStart.weapon = 60;
  int jumpStart = f.Cell("jump start", jStart);
  Pose jRise = st;
  jRise.hipY = -29, jRise.torso = 0, jRise.legF = Ang(45, -5), jRise.legB = Ang(-10, -25), jRise.footF = -15, jRise.footB = -45;
  jRise.armF = Ang(60, 40), jRise.weapon = 30, jRise.armB = Ang(-60, -20), jRise.hairSwing = -25, jRise.skirtFlare = 1.5f;
  int jumpRise = f.Cell("jump rise", jRise);
  Pose jPeak = jRise;
  jPeak.hipY = -30, jPeak.torso = 8, jPeak.legF = Ang(75, 5), jPeak.legB = Ang(35, -15), jPeak.footF = 0, jPeak.footB = -20;
  jPeak.armF = Ang(95, 110), jPeak.weapon = 100, jPeak.armB = Ang(-40, 0), jPeak.hairSwing = 10;
  int jumpPeak = f.Cell("jump peak", jPeak);
  Pose jFall = jRise;
  jFall.hipY = -26, jFall.torso = 4, jFall.legF = Ang(20, 8), jFall.legB = Ang(-10, 0), jFall.footF = 10;
  jFall.armF = Ang(70, 90), jFall.weapon = 80, jFall.armB = Ang(-50, -20), jFall.hairSwing = 35, jFall.skirtFlare = 2.5f;
  int jumpFall = f.Cell("jump fall", jFall);
  std::vector<int> flip;
  for (int i = 0; i < 3; ++i) {
    Pose t = Tuck(jPeak, 80.0f + i * 100.0f, -32);
    t.head = 10, t.hairSwing = -10 + 20 * i;
    flip.push_back(f.Cell("turn " + std::to_string(i), t));
  }
  Pose land = cr;
  land.hipY = -15, land.torso = 10, land.weapon = 70, land.hairSwing = -10;
  int landing = f.Cell("landing", land);

  // Guards: the broad blade held upright before her.
  Pose gs = st;
  gs.torso = -2, gs.hipX = -1, gs.armF = Reach(7, -1), gs.weapon = 172, gs.armB = Reach(5, 2), gs.legF = At(5, 0), gs.legB = At(-7, 0);
  gs.guard = 1;
  int guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.torso = 8, gc.armF = Reach(8, -2), gc.weapon = 165, gc.armB = Reach(5, 1), gc.guard = 2;
  int guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jPeak;
  ga.torso = 0, ga.armF = Reach(7, -2), ga.weapon = 168, ga.armB = Reach(5, 1), ga.legF = Ang(60, 0), ga.legB = Ang(25, -15), ga.guard = 3;
  int guardAir = f.Cell("guard in the air", ga);

  // Reactions: she keeps her poise a moment longer; the cape whips round.
  ReactionPoses rp = ReactionsFrom(st, cr, 0.9f);
  rp.hit.armF = Ang(30, 50), rp.hit.weapon = 30, rp.hitHard.armF = Ang(55, 90), rp.hitHard.weapon = 90;
  rp.airBack.legF = Ang(55, 15), rp.airBack.legB = Ang(30, 5), rp.airBack.armF = Ang(140, 160), rp.airBack.weapon = 170;
  ReactionCells rc = ReactionCellsOf(f, rp);
  rc.stand = idle0, rc.crouch = crouch, rc.landing = landing, rc.guardAir = guardAir, rc.jumpFall = jumpFall;

  // ---- normal attacks: measured fencing ----
  Pose sa1 = st;
  sa1.armF = Reach(4, 6), sa1.weapon = 85, sa1.torso = -2, sa1.hipX = -1;
  int stA1 = f.Cell("standing A guard", sa1);
  Pose sa2 = st;
  sa2.torso = 10, sa2.hipX = 2, sa2.legF = At(10, 0), sa2.armF = Reach(15, 1), sa2.weapon = 90, sa2.hit = Part::Weapon, sa2.face = 1;
  sa2.hairSwing = 12;
  int stA2 = f.Cell("standing A thrust", sa2);
  Pose sb1 = st;
  sb1.torso = -6, sb1.hipX = -1.5f, sb1.armF = Ang(-100, -130), sb1.weapon = -110, sb1.armB = Reach(4, 6);
  int stB1 = f.Cell("standing B draw", sb1);
  Pose sb2 = st;
  sb2.torso = 14, sb2.hipX = 2, sb2.legF = At(10, 0), sb2.legB = At(-7, 0), sb2.armF = Ang(90, 92), sb2.weapon = 92;
  sb2.armB = Ang(-70, -50), sb2.hit = Part::Weapon, sb2.hitReach = 1, sb2.face = 1, sb2.hairSwing = 22, sb2.skirtFlare = 1.5f;
  int stB2 = f.Cell("standing B cut", sb2);
  Pose sb3 = sb2;
  sb3.armF = Ang(50, 60), sb3.weapon = 60, sb3.torso = 18, sb3.hit = Part::None, sb3.face = 0, sb3.hairSwing = 30;
  int stB3 = f.Cell("standing B follow", sb3);
  Pose ca1 = cr;
  ca1.armF = Reach(5, 6), ca1.weapon = 88;
  int crA1 = f.Cell("crouching A ready", ca1);
  Pose ca2 = cr;
  ca2.armF = Reach(14, 5), ca2.weapon = 88, ca2.torso = 24, ca2.hipX = 1, ca2.hit = Part::Weapon, ca2.face = 1;
  int crA2 = f.Cell("crouching A thrust", ca2);
  Pose cb1 = cr;
  cb1.armF = Ang(-60, -90), cb1.weapon = -80, cb1.torso = 10;
  int crB1 = f.Cell("crouching B draw", cb1);
  Pose cb2 = cr;
  cb2.hipY = -10, cb2.torso = 30, cb2.legF = At(13, 0), cb2.legB = At(-8, 0), cb2.armF = Ang(75, 82), cb2.weapon = 84;
  cb2.hit = Part::Weapon, cb2.hitReach = 1, cb2.face = 1, cb2.hairSwing = 25, cb2.skirtFlare = 2;
  int crB2 = f.Cell("crouching B sweep", cb2);
  Pose cb3 = cb2;
  cb3.armF = Ang(60, 45), cb3.weapon = 55, cb3.hit = Part::None, cb3.face = 0;
  int crB3 = f.Cell("crouching B follow", cb3);
  // Forward A: the long lunge.
  Pose fa1 = st;
  fa1.armF = Reach(0, 6), fa1.weapon = 92, fa1.torso = -2, fa1.hipX = -2, fa1.legF = At(5, 0);
  int fwA1 = f.Cell("forward A draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 5, fa2.hipY = -19.5f, fa2.torso = 22, fa2.legF = At(16, 0), fa2.legB = At(-8, 0), fa2.footB = -20;
  fa2.armF = Reach(16, 2), fa2.weapon = 90, fa2.armB = Ang(-100, -120), fa2.face = 1, fa2.hit = Part::Weapon, fa2.hitReach = 3;
  fa2.hairSwing = 28, fa2.skirtFlare = 2;
  int fwA2 = f.Cell("forward A lunge", fa2);
  Pose fa3 = fa2;
  fa3.armF = Reach(12, 5), fa3.weapon = 100, fa3.hit = Part::None, fa3.face = 0, fa3.torso = 16;
  int fwA3 = f.Cell("forward A recover", fa3);
  // Forward B: a rising diagonal cut that lifts the opponent.
  Pose fb1 = cr;
  fb1.armF = Ang(20, 10), fb1.weapon = 10, fb1.torso = 20;
  int fwB1 = f.Cell("forward B low", fb1);
  Pose fb2 = st;
  fb2.hipY = -24, fb2.torso = -2, fb2.legF = At(9, -2), fb2.legB = At(-6, 0), fb2.armF = Ang(150, 165), fb2.weapon = 150;
  fb2.armB = Ang(-40, -10), fb2.face = 1, fb2.hit = Part::Weapon, fb2.hitReach = 1, fb2.hairSwing = -15, fb2.skirtFlare = 2.5f;
  int fwB2 = f.Cell("forward B rising cut", fb2);
  Pose fb3 = fb2;
  fb3.hipY = -23, fb3.armF = Ang(120, 100), fb3.weapon = 100, fb3.hit = Part::None, fb3.face = 0, fb3.torso = 4;
  int fwB3 = f.Cell("forward B settle", fb3);
  // Air attacks: a kick with the high boot, a cut downward.
  Pose ja1 = jPeak;
  ja1.legF = Ang(40, 10), ja1.armF = Ang(120, 110), ja1.weapon = 120;
  int jA1 = f.Cell("jump A ready", ja1);
  Pose ja2 = jPeak;
  ja2.torso = -10, ja2.legF = Ang(80, 70), ja2.footF = 999, ja2.legB = Ang(10, -40), ja2.hit = Part::FootF, ja2.face = 1;
  ja2.armF = Ang(140, 130), ja2.weapon = 140, ja2.armB = Ang(-60, -40);
  int jA2 = f.Cell("jump A kick", ja2);
  Pose jb1 = jPeak;
  jb1.armF = Ang(-150, -170), jb1.weapon = -160, jb1.torso = -6;
  int jB1 = f.Cell("jump B raise", jb1);
  Pose jb2 = jPeak;
  jb2.torso = 22, jb2.armF = Ang(70, 55), jb2.weapon = 50, jb2.hit = Part::Weapon, jb2.hitReach = 1, jb2.face = 1, jb2.hairSwing = -20;
  jb2.legF = Ang(60, 10), jb2.legB = Ang(20, -20);
  int jB2 = f.Cell("jump B cut", jb2);
  Pose jb3 = jb2;
  jb3.armF = Ang(20, 0), jb3.weapon = 10, jb3.hit = Part::None, jb3.face = 0;
  int jB3 = f.Cell("jump B follow", jb3);
  Pose sj2 = jPeak;
  sj2.armF = Reach(13, 7), sj2.weapon = 60, sj2.hit = Part::Weapon, sj2.face = 1, sj2.torso = 16;
  int sjA2 = f.Cell("jump A thrust down", sj2);

  // ---- specials ----
  // Freeze blades from the air: the blade of ice leaves her free hand (cell 10).
  Pose aw = jPeak;
  aw.torso = -8, aw.armB = Ang(-150, -160), aw.armF = Ang(100, 110), aw.weapon = 110, aw.armsSwapped = true;
  int airWind = f.Cell("freeze blade gather", aw);
  Pose ab = jPeak;
  ab.torso = 24, ab.armB = Ang(70, 60), ab.armsSwapped = true, ab.armF = Ang(-40, -20), ab.weapon = -30, ab.face = 1, ab.hairSwing = -20;
  ab.legF = Ang(60, 10);
  f.Cell("freeze blade", ab, 10);
  // Heaven's gate: the sword raised to the sky, a pillar bursts ahead (cell 12).
  Pose gw = st;
  gw.torso = 6, gw.armF = Ang(20, 5), gw.weapon = 5, gw.weaponGlow = true, gw.hipY = -21.5f, gw.legF = At(8, 0);
  int gateWind = f.Cell("heaven's gate gather", gw);
  Pose gate = st;
  gate.torso = -4, gate.head = -12, gate.armF = Ang(172, 178), gate.weapon = 180, gate.weaponGlow = true, gate.armB = Ang(-40, -10);
  gate.face = 1, gate.hairSwing = -20, gate.skirtFlare = 1.5f;
  f.Cell("heaven's gate", gate, 12);
  Pose gh = gate;
  gh.weaponGlow = false, gh.face = 0, gh.armF = Ang(165, 172), gh.weapon = 175;
  int gateHold = f.Cell("heaven's gate hold", gh);
  // Frost rise: a rising cut, untouchable as it starts.
  Pose fr0 = cr;
  fr0.hipY = -11, fr0.armF = Ang(15, 30), fr0.weapon = 25, fr0.torso = 26, fr0.weaponGlow = true;
  int rise0 = f.Cell("frost rise crouch", fr0);
  Pose fr1 = st;
  fr1.hipY = -25, fr1.torso = -4, fr1.legF = Ang(65, 10), fr1.legB = Ang(-5, 0), fr1.footB = 999, fr1.armF = Ang(168, 175);
  fr1.weapon = 178, fr1.armB = Ang(-40, -20), fr1.face = 1, fr1.hit = Part::Weapon, fr1.hitReach = 2, fr1.hairSwing = -35;
  fr1.skirtFlare = 3, fr1.weaponGlow = true;
  int rise1 = f.Cell("frost rise", fr1);
  Pose fr2 = jFall;
  fr2.armF = Ang(110, 120), fr2.weapon = 130;
  int rise2 = f.Cell("frost rise descent", fr2);
  // Freezing sprites: the free hand opens and a snowflake leaves it (cell 35).
  Pose sw = st;
  sw.torso = -4, sw.armB = Reach(-4, 2), sw.weapon = 30;
  int spriteWind = f.Cell("freezing sprite gather", sw);
  Pose sp = st;
  sp.torso = 10, sp.hipX = 2, sp.legF = At(10, 0), sp.legB = At(-7, 0), sp.armB = Ang(90, 88), sp.armsSwapped = true, sp.weapon = 25;
  sp.armF = Reach(3, 10), sp.face = 1, sp.hairSwing = 18, sp.skirtFlare = 1;
  f.Cell("freezing sprite", sp, 35);
  Pose spf = sp;
  spf.armB = Ang(70, 75), spf.torso = 6, spf.face = 0;
  int spriteFollow = f.Cell("freezing sprite follow", spf);
  // The supers: the blade swept along the floor (cell 7) and driven down (cell 36).
  Pose su0 = st;
  su0.torso = -2, su0.head = -10, su0.armF = Ang(175, 178), su0.weapon = 180, su0.weaponGlow = true, su0.armB = Ang(-30, 10);
  su0.hairSwing = -20, su0.skirtFlare = 2;
  int superStart = f.Cell("super pose", su0);
  Pose sheet = cr;
  sheet.hipY = -12, sheet.torso = 32, sheet.armF = Ang(55, 60), sheet.weapon = 62, sheet.weaponGlow = true, sheet.face = 1;
  sheet.legF = At(13, 0), sheet.hairSwing = 30, sheet.skirtFlare = 2;
  f.Cell("ice sheet", sheet, 7);
  Pose sheetHold = sheet;
  sheetHold.weaponGlow = false, sheetHold.armF = Ang(45, 50), sheetHold.weapon = 50, sheetHold.face = 0;
  int sheetFollow = f.Cell("ice sheet follow", sheetHold);
  Pose plunge = st;
  plunge.hipY = -17, plunge.torso = 18, plunge.armF = Ang(40, 10), plunge.weapon = 0, plunge.weaponGlow = true, plunge.armB = Ang(30, 5);
  plunge.face = 1, plunge.legF = At(10, 0), plunge.legB = At(-8, 0), plunge.hairSwing = 25;
  f.Cell("icicles", plunge, 36);
  Pose leap = jPeak;
  leap.torso = -6, leap.armF = Ang(170, 175), leap.weapon = 178, leap.weaponGlow = true, leap.legF = Ang(50, 0), leap.face = 1;
  int stormLeap = f.Cell("storm leap", leap);

  // Guard cancel, entrance and victory.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Ang(-90, -120), gcw.weapon = -100, gcw.torso = 4;
  int gcWind = f.Cell("counter wind", gcw);
  Pose gcc = sb2;
  gcc.torso = 20, gcc.hitReach = 3;
  int gcCut = f.Cell("counter cut", gcc);
  std::vector<int> salute;
  const float blade[4] = {60, 120, 170, 120};
  for (int i = 0; i < 4; ++i) {
    Pose t = st;
    t.armF = Reach(8 - i, 6 - 3.0f * i), t.weapon = blade[i], t.hairSwing = 4 + 3 * i;
    salute.push_back(f.Cell("salute " + std::to_string(i), t));
  }
  Pose win = st;
  win.torso = -4, win.head = -14, win.armF = Reach(4, 8), win.weapon = 5, win.armB = Reach(-3, 8.5f), win.hairSwing = 16;
  win.legF = At(4, 0), win.legB = At(-4, 0), win.skirtFlare = 1;
  int victory = f.Cell("victory", win);

  // Dash, rolls, the tag-in.
  Pose d1 = st;
  d1.hipY = -20, d1.torso = 28, d1.head = -18, d1.legF = At(12, -2), d1.legB = At(-10, -2), d1.footB = -30, d1.armF = Ang(70, 70);
  d1.weapon = 60, d1.armB = Ang(-80, -70), d1.hairSwing = 45, d1.skirtFlare = 2;
  int dash1 = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(4, -4), d2.legB = At(-4, 0), d2.hipY = -21, d2.hairSwing = 52;
  int dash2 = f.Cell("dash stride", d2);
  std::vector<int> roll = RollCells(f, cr, -9);
  Pose tg = jPeak;
  tg.torso = 20, tg.legF = Ang(40, 30), tg.footF = 999, tg.legB = Ang(100, 10), tg.armF = Ang(130, 120), tg.weapon = 130, tg.hairSwing = -40;
  int tagDive = f.Cell("tag dive", tg);

  // ---- animations ----------------------------------------------------------------------------
  f.Anim(0, "stand", {K(idle0, 12).Cmd(), K(idle1, 9).Cmd(), K(idle2, 12).Cmd(), K(idle1, 9).Cmd()}, false);
  WalkAnims(f, walk, 5, 16, 6, -14);
  JumpFeel feel;
  feel.v0 = 5.3f, feel.gravity = 0.27f, feel.forward = 1.5f, feel.backward = -1.4f;
  JumpAnims(f, {{jumpStart, 3}, {jumpRise, 11}, {jumpPeak, 12}, {jumpFall, 16}},
            {{jumpStart, 3}, {jumpRise, 6}, {flip[0], 6}, {flip[1], 6}, {flip[2], 6}, {jumpFall, 15}},
            {{jumpStart, 3}, {jumpRise, 6}, {flip[2], 6}, {flip[1], 6}, {flip[0], 6}, {jumpFall, 15}}, feel);
  GuardAnims(f, crouch, guardStand, guardCrouch, guardAir, 9);
  ReactionAnims(f, rc, 1.0f);
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(gcCut, 8).Hit(8, 2, 2, 4).Inv().Snd(3), K(stB3, 10)});

  f.Anim(17, "standing A", {K(stA1, 3).Cmd(), K(stA2, 3).Hit(5, 1, 3).Cmd().Snd(3), K(stA1, 7).Cmd()});
  f.Anim(18, "standing B", {K(stB1, 5).Cmd(), K(stB2, 4).Hit(12, 1, 3, 3).Cmd().Snd(4), K(stB3, 13)});
  f.Anim(19, "crouching A", {K(crA1, 2).Cmd(), K(crA2, 3).Hit(4, 1, 3).Cmd().Snd(3), K(crA1, 6).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 5).Cmd(), K(crB2, 4).Hit(10, 1, 3, 3).Cmd().Snd(4), K(crB3, 9)});
  // Her shouts come on frame 3 of forward A and frame 4 of forward B: one frame per tick.
  f.Anim(21, "forward A", {K(fwA1, 5).Move(3).Exp().Cmd(), K(fwA2, 4).Move(8).Exp().Hit(12, 1, 3, 3).Cmd().Snd(3), K(fwA3, 9).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 6).Move(3).Exp(), K(fwB2, 4).Move(2).Exp().Hit(11, 3, 3, 3).Snd(4), K(fwB3, 14)});
  f.Anim(23, "jump A", {K(jA1, 3).Exp(), K(jA2, 9).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 4).Exp(), K(jB2, 5).Hit(10, 1, 3).Exp().Snd(4), K(jB3, 8).Exp()});
  f.Anim(25, "straight jump A", {K(jA1, 3).Exp(), K(sjA2, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 4).Exp(), K(jB2, 6).Hit(9, 1, 3).Exp().Snd(4), K(jB3, 8).Exp()});

  // Freeze blades: a short hang in the air, the throw, then the fall to the floor.
  {
    ArcSpec fall;
    fall.v0 = 1.5f, fall.gravity = 0.3f, fall.maxFall = 6, fall.dxPerTick = -0.6f;
    std::vector<Key> k{K(airWind, 6).Move(0, -2).Exp(), K(10, 1).Snd(8)};
    Append(k, Ballistic({{jumpFall, 46}}, fall));
    f.Anim(27, "freeze blade", k);
    f.Anim(28, "freeze blade low", k);
  }
  f.Anim(29, "heaven's gate", {K(gateWind, 8), K(12, 1).Snd(8), K(gateHold, 20), K(idle1, 6)});
  f.Anim(30, "frost rise", {K(rise0, 3).Inv(), K(rise1, 6).Move(3, -26).Exp().Hit(11, 2, 2, 3).Inv().Snd(4), K(jumpPeak, 4).Move(1, -4).Exp(),
                            K(rise2, 26).Move(0, 50).Exp()});
  f.Anim(31, "freezing sprite", {K(spriteWind, 9), K(35, 1).Snd(8), K(spriteFollow, 16)});
  f.Anim(32, "freezing sprite quick", {K(spriteWind, 6), K(35, 1).Snd(8), K(spriteFollow, 14)});
  // Ice sheet: the sheet runs out along the floor, then the blade is driven down for the icicles.
  f.Super(35, "ice sheet", superStart, {K(sheetFollow, 4).Snd(11), K(7, 1).Snd(8), K(sheetFollow, 18), K(36, 1).Snd(9),
                                        K(sheetFollow, 24), K(idle1, 8)});
  // Heaven's gate storm: up into the air, two freeze blades thrown down, two pillars on landing.
  // She comes back exactly to the ground line: passing below it would end the move at once.
  f.Super(36, "heaven's gate storm", superStart,
          {K(stormLeap, 8).Move(2, -40).Exp().Snd(11), K(10, 1).Snd(8), K(airWind, 6).Exp(), K(10, 1).Snd(8),
           K(jumpFall, 10).Move(0, 40).Exp(), K(landing, 4), K(12, 1).Snd(9), K(gateHold, 12), K(12, 1).Snd(9), K(gateHold, 16)});

  f.Anim(44, "entrance", {K(idle0, 8), K(salute[0], 6), K(salute[1], 6), K(salute[2], 20), K(salute[3], 6), K(salute[0], 6),
                          K(victory, 40), K(idle0, 4)});
  f.Anim(46, "roll forward", RollKeys(roll, 6, true, 3, 29, crouch));
  f.Anim(47, "roll back", RollKeys(roll, 5, false, 3, -24, crouch));
  f.Anim(50, "dash", {K(dash1, 4).Cmd(), K(dash2, 4).Cmd(), K(dash1, 4).Cmd(), K(dash2, 4).Cmd()});
  f.Anim(53, "tag in", {K(tagDive, 30).Move(96, 132).Exp(), K(landing, 6)});
  f.Anim(54, "tag out", Cycle({dash2, dash1}, 4, 5, -200, true, false));

  // ---- effect sheet ----------------------------------------------------------------------------
  // Every effect of hers ends by taking the cut-in's place (the S rule), so the travelling ones
  // last long enough to leave the band, shatter on the floor or strike before that.
  AddPlatesAndCutIns(f);
  auto box = [](int l, int t, int r, int b) { return PlayBox::Of(l, t, r, b); };
  // Anim 6: the ice sheet (cell 7), on the floor 22 below her, running forward.
  for (int i = 0; i < 3; ++i) EffectPicture(f, 10 + i, IceSheet(34, 14, i / 3.0f), 10, 15, box(-6, 9, 26, 22));
  {
    EffectAnim(f, 6, "ice sheet", 10, 3, 45, 5, 0, 2, 1, 3, 4, 1);
  }
  // Anim 7: heaven's gate (cell 12), a pillar bursting from the floor ahead of her and crumbling.
  const float grow[5] = {0.3f, 0.7f, 1.0f, 0.85f, 0.5f};
  for (int i = 0; i < 5; ++i) EffectPicture(f, 13 + i, IcePillar(18, 52, grow[i]), 14, 1, box(6, 27 - int(52 * grow[i]), 22, 27), i < 4);
  EffectKeys(f, 7, "heaven's gate", {K(13, 1), K(13, 2).Hit(3, 3, 3, 2), K(14, 3).Hit(3, 3, 3, 2), K(15, 10).Hit(4, 3, 3, 2), K(16, 4).Hit(2, 3, 3, 2),
                            K(17, 4)});
  // Anims 8 and 9: freeze blades thrown down from the air; they shatter on the floor.
  for (int i = 0; i < 4; ++i) EffectPicture(f, 18 + i, FreezeBlade(14, i * 22.5f), 0, 0, box(-5, -5, 5, 5));
  {
    std::vector<Key> steep{K(18, 1)}, shallow{K(18, 1)};
    for (int t = 0; t < 70; ++t) {
      steep.push_back(K(18 + (t / 2) % 4, 1).Move(3, 4).Hit(9, 1, 3, 2).Exp());
      shallow.push_back(K(18 + (t / 2) % 4, 1).Move(4, t % 2 ? 3 : 2).Hit(8, 1, 3, 2).Exp());
    }
    EffectKeys(f, 8, "freeze blade", steep);
    EffectKeys(f, 9, "freeze blade low", shallow);
  }
  // Anims 10 and 11: the freezing sprites, a large slow one and a small quick one.
  for (int i = 0; i < 3; ++i) EffectPicture(f, 22 + i, Snowflake(18, i * 20.0f), 4, -2, box(-3, -9, 11, 5));
  for (int i = 0; i < 3; ++i) EffectPicture(f, 25 + i, Snowflake(13, i * 20.0f), 4, -2, box(-1, -7, 9, 3));
  {
    std::vector<Key> slow{K(22, 1)};
    for (int t = 0; t < 90; ++t) slow.push_back(K(22 + (t / 3) % 3, 1).Move(3, (t / 8) % 2 ? 1 : -1).Hit(9, 1, 3, 2).Exp());
    EffectKeys(f, 10, "freezing sprite", slow);
    EffectAnim(f, 11, "freezing sprite quick", 25, 3, 60, 5, 0, 7, 1, 3, 2);
  }
  // Anim 12: the icicles, bursting up from the floor in steps away from her.
  // Only the grown cluster strikes: one blow per step.
  for (int i = 0; i < 3; ++i)
    EffectPicture(f, 28 + i, Icicles(20, 34, 0.5f + 0.25f * i), 16, 5, box(7, 22 - int(34 * (0.5f + 0.25f * i)), 25, 22), i == 2);
  {
    std::vector<Key> k{K(28, 1)};
    for (int step = 0; step < 5; ++step)
      Append(k, {K(28, 2).Move(step ? 14 : 0), K(29, 2), K(30, 4).Hit(4, step == 4 ? 2 : 3, step == 4 ? 2 : 3, 2)});
    EffectKeys(f, 12, "icicles", k);
  }

  // ---- voices: a cool, slow woman's voice ------------------------------------------------------
  const std::string v = "ja+f1";
  f.voices = {
      {"EMPTY.wav", "", 40, 150, v, 0},
      {"hit.wav", "くっ", 44, 180, v, 0.7f, 1.02f},
      {"down.wav", "ああっ", 44, 160, v, 0.85f, 1.02f},
      {"freezeblade.wav", "ふりいず、ぶれいど", 40, 175, v, 0.6f, 1.02f},
      {"heavensgate.wav", "へぶんず、げいと", 40, 165, v, 0.65f, 1.02f},
      {"freezingsprite.wav", "ふりいじんぐ、すぷらいと", 40, 175, v, 0.6f, 1.02f},
      {"dontescape.wav", "にがさないわ", 38, 145, v, 0.5f, 1.02f},
      {"icesheet.wav", "こおりつきなさい", 38, 155, v, 0.6f, 1.02f},
      {"hayaku.wav", "はやくたちなさい、こごえるわよ", 38, 145, v, 0.1f, 1.02f},
      {"ninngen.wav", "にんげんにしては、やるわね", 38, 145, v, 0.1f, 1.02f},
      {"oowazashou.wav", "はあっ", 44, 200, v, 0.8f, 1.02f},
      {"oowazadai.wav", "そこよ", 44, 200, v, 0.8f, 1.02f},
  };
  return f;
}

}  // namespace content
