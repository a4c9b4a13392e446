// REIA, the mirage sorceress: a tall mage in an emerald robe over a long ivory skirt, a deep
// green mantle, silver-lavender hair under a gold circlet, and a staff crowned with a golden orb.
// She fights from afar and slowly: a fan of sparks, a lance of light, an orb that drops ahead,
// two crystal familiars at her shoulder, a mirror that turns missiles back, a light that drains
// power, and a rain of light needles. Her spawns are drawn plainly, so her effects are inked
// sprites in jade, gold and white.
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

FigureModel ReiaModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 16, b.neckLen = 2.2f, b.headRx = 4.9f, b.headRy = 5.4f;
  b.upperArm = 9.5f, b.foreArm = 8.5f, b.thigh = 13, b.shin = 13, b.footLen = 5.5f;
  b.chestW = 4.4f, b.waistW = 3.1f, b.hipW = 4.6f, b.bust = 0.7f;
  b.sleeve = 2, b.gloveTop = 0, b.bootTop = 0.35f;
  b.skirtLen = 15, b.hemMat = kGold, b.beltMat = kGold;
  b.coat = true, b.coatLen = 21;
  b.hair = HairStyle::Long, b.hairLen = 21;
  b.weapon = WeaponKind::Staff, b.weaponLen = 27, b.weaponW = 2.0f;
  b.crown = Crown::Circlet;
  Palette& p = m.palette;
  p.base[kSkin] = Hex(0xFCE2D2);
  p.base[kHair] = Hex(0xDCD4F4);
  p.base[kCloth1] = Hex(0x1C8E68);
  p.base[kCloth2] = Hex(0xF0EEE2);
  p.base[kTrim] = Hex(0xF6F0DC);
  p.base[kBoots] = Hex(0x7A5A34);
  p.base[kGloves] = Hex(0xF6F0DC);
  p.base[kMetal] = Hex(0xD8E4EC);
  p.base[kGold] = Hex(0xE8C048);
  p.base[kAccent] = Hex(0xD02850);
  p.base[kLegs] = Hex(0xEEEAE0);
  p.base[kEye] = Hex(0x28A070);
  p.base[kCloth3] = Hex(0x136048);
  p.base[kGlow] = Hex(0xA0FFD4);
  // Alternate colours: a wine robe over a dusk skirt, violet hair, an aqua gem.
  m.palette2 = p;
  Palette& q = m.palette2;
  q.base[kHair] = Hex(0x4A3C68);
  q.base[kCloth1] = Hex(0x7C1E44);
  q.base[kCloth2] = Hex(0x342A40);
  q.base[kCloth3] = Hex(0x4C1230);
  q.base[kLegs] = Hex(0x342A40);
  q.base[kBoots] = Hex(0x3A2A30);
  q.base[kAccent] = Hex(0x30C8E8);
  q.base[kEye] = Hex(0x8A3AB0);
  q.base[kGlow] = Hex(0xFFB8E8);
  return m;
}

BustDesc ReiaBust() {
  BustDesc d;
  d.skin = Hex(0xFCE2D2);
  d.hair = Hex(0xDCD4F4);
  d.eye = Hex(0x28A070);
  d.cloth1 = Hex(0x1C8E68);
  d.cloth2 = Hex(0x136048);
  d.trim = Hex(0xF6F0DC);
  d.accent = Hex(0xD02850);
  d.hairStyle = HairStyle::Long;
  d.eyes = EyeShape::Narrow;
  d.outfit = Outfit::Robe;
  d.weapon = WeaponKind::Staff;
  d.earrings = true;
  d.crown = Crown::Circlet;
  d.hairVolume = 1.1f;
  return d;
}

// ---- effect pictures (inked sprites: REIA's spawns are drawn plainly) --------------------------

const Col kJade = Hex(0x38D8A0), kJadeDeep = Hex(0x128860), kLightGold = Hex(0xFFE890), kInk = Hex(0x0C2A20);

// Light shaded from white at the centre through gold to jade at the rim.
Col Radiant(float k) {
  return k < 0.35f ? Mix(Hex(0xFFFFFF), kLightGold, k / 0.35f) : Mix(kLightGold, kJade, Clamp01((k - 0.35f) / 0.65f));
}

// A four-pointed star, turned by `turn` degrees.
Img Sparkle(int size, float turn) {
  Img img(size + 2, size + 2);
  Pt c((size + 2) * 0.5f, (size + 2) * 0.5f);
  Contour star;
  for (int i = 0; i < 8; ++i) star.push_back(c + Rotate(Pt(0, -(i % 2 ? size * 0.16f : size * 0.5f)), Deg(turn + i * 45.0f)));
  FillShaded(img, One(star), [&](float x, float y) { return Radiant(Len(Pt(x, y) - c) / (size * 0.5f)); });
  return Inked(img, kInk);
}

// A lance of light pointing forward with a sparkling wake.
Img Lance(int w, int h, float t) {
  Img img(w + 2, h + 2);
  float cy = (h + 2) * 0.5f;
  Contour body{{w * 0.25f, cy}, {w * 0.62f, cy - h * 0.5f}, {float(w + 1), cy}, {w * 0.62f, cy + h * 0.5f}};
  FillShaded(img, One(body), [&](float x, float y) { return Radiant(std::fabs(y - cy) / (h * 0.5f) * 0.7f + (1 - x / w) * 0.3f); });
  for (int i = 0; i < 3; ++i) {
    float x = w * (0.2f - 0.08f * i) + 2 * std::sin(t * 6.28f + i);
    Fill(img, One(CircleC(Pt(x + 1, cy + (i % 2 ? 1.5f : -1.5f)), 1.3f - 0.25f * i)), i ? kJade : kLightGold);
  }
  return Inked(img, kInk);
}

// A golden orb in a jade ring (the orb that drops ahead of her).
Img DropOrb(int size) {
  Img img(size + 2, size + 2);
  Pt c((size + 2) * 0.5f, (size + 2) * 0.5f);
  Fill(img, One(EllipseC(c, size * 0.5f, size * 0.22f, Deg(-20))), kJadeDeep);
  FillShaded(img, One(CircleC(c, size * 0.34f)), [&](float x, float y) {
    float k = Len(Pt(x, y) - (c + Pt(-1, -1))) / (size * 0.34f);
    return Mix(Hex(0xFFFFF0), Hex(0xE0A030), Clamp01(k));
  });
  Stroke(img, c + Rotate(Pt(-size * 0.48f, 0), Deg(-20)), c + Rotate(Pt(-size * 0.2f, 0), Deg(-20)), 1.2f, kJade);
  return Inked(img, kInk);
}

// The draining light: a jade wisp with a trailing tail.
Img Wisp(int size, float t) {
  Img img(size * 2 + 2, size + 2);
  Pt c(size * 1.4f, (size + 2) * 0.5f);
  std::vector<Pt> spine;
  for (int i = 0; i <= 6; ++i) spine.push_back(c + Pt(-size * 1.2f * i / 6.0f, std::sin(t * 6.28f + i * 0.9f) * size * 0.14f));
  Fill(img, One(Ribbon(spine, size * 0.75f, size * 0.1f)), kJadeDeep);
  FillShaded(img, One(CircleC(c, size * 0.42f)), [&](float x, float y) { return Radiant(Len(Pt(x, y) - c) / (size * 0.42f) * 0.9f + 0.1f); });
  return Inked(img, kInk);
}

// The mirror: a tall hexagonal pane in a gold frame, a band of light running across it.
Img Mirror(int w, int h, float t, float open) {
  Img img(w + 2, h + 2);
  float cx = (w + 2) * 0.5f, cy = (h + 2) * 0.5f, hw = w * 0.5f * open, hh = h * 0.5f;
  auto hex = [&](float k) {
    return Contour{{cx, cy - hh * k}, {cx + hw * k, cy - hh * 0.55f * k}, {cx + hw * k, cy + hh * 0.55f * k},
                   {cx, cy + hh * k}, {cx - hw * k, cy + hh * 0.55f * k}, {cx - hw * k, cy - hh * 0.55f * k}};
  };
  Fill(img, One(hex(1.0f)), Hex(0xE8C048));
  FillShaded(img, One(hex(0.8f)), [&](float x, float y) {
    float band = std::fabs((y - cy) + (x - cx) * 1.4f - (t - 0.5f) * h * 1.2f);
    Col glass = Mix(Hex(0xC8F4E8), Hex(0x6CB8C8), Clamp01((y - cy + hh) / (2 * hh)));
    return Mix(Hex(0xFFFFFF), glass, SmoothStep(1.0f, 3.0f, band));
  });
  return Inked(img, kInk);
}

// A needle of the rain: a streak of light along `angle` (degrees from pointing forward, + down).
Img Needle(int len, float angle) {
  int s = len + 4;
  Img img(s, s);
  Pt c(s * 0.5f, s * 0.5f), d = Rotate(Pt(1, 0), Deg(angle)), n = Perp(d);
  Contour needle{c - d * (len * 0.5f), c + n * 1.3f + d * (len * 0.15f), c + d * (len * 0.5f), c - n * 1.3f + d * (len * 0.15f)};
  FillShaded(img, One(needle), [&](float x, float y) { return Radiant(std::fabs(Dot(Pt(x, y) - c, n)) / 1.3f * 0.6f + 0.1f); });
  return Inked(img, kInk);
}

// The familiars: a golden crescent moon and a small jade star, each with a twinkle.
Img MoonFamiliar(int size, float t) {
  Img img(size + 4, size + 4);
  Pt c((size + 4) * 0.5f, (size + 4) * 0.5f);
  Path moon;
  moon.evenOdd = true;
  moon.Add(CircleC(c, size * 0.45f)).Add(CircleC(c + Pt(size * 0.22f, -size * 0.1f), size * 0.36f));
  FillShaded(img, moon, [&](float x, float y) { return Mix(Hex(0xFFF6C8), Hex(0xD89828), Clamp01((x - c.x + size * 0.5f) / size)); });
  Pt tw = c + Pt(size * 0.3f, -size * 0.3f);
  float r = 1.0f + 1.2f * (0.5f + 0.5f * std::sin(t * 6.28f));
  Fill(img, One(Polygon({tw + Pt(0, -r * 1.6f), tw + Pt(0.5f, 0), tw + Pt(0, r * 1.6f), tw + Pt(-0.5f, 0)})), Hex(0xFFFFFF));
  return Inked(img, kInk);
}

Img StarFamiliar(int size, float t) {
  Img img(size + 2, size + 2);
  Pt c((size + 2) * 0.5f, (size + 2) * 0.5f);
  Contour star;
  for (int i = 0; i < 10; ++i) star.push_back(c + Rotate(Pt(0, -(i % 2 ? size * 0.2f : size * 0.5f)), Deg(i * 36.0f + t * 36)));
  FillShaded(img, One(star), [&](float x, float y) { return Mix(Hex(0xF0FFF8), kJade, Clamp01(Len(Pt(x, y) - c) / (size * 0.5f))); });
  return Inked(img, kInk);
}

// The moon familiar flung forward, a streak behind it.
Img MoonFlying(int size, float t) {
  Img moon = MoonFamiliar(size, t);
  Img img(moon.w + size, moon.h);
  for (int i = 0; i < 3; ++i) Stroke(img, Pt(2.0f + i * 3, moon.h * 0.5f + (i - 1) * 2.0f), Pt(size * 1.2f, moon.h * 0.5f), 1.4f, i == 1 ? kLightGold : kJade);
  img = Inked(img, kInk);
  Blit(img, moon, size, 0);
  return img;
}

Pose Stance() {
  Pose p;
  p.hipY = -23.2f, p.torso = 3, p.head = -3;
  p.legF = At(5, 0), p.legB = At(-6, 0), p.footB = -6;
  p.armF = Reach(5, 5), p.weapon = 176;
  p.armB = Reach(3, 9);
  p.hairSwing = 3;
  return p;
}

}  // namespace

FighterSpec MakeReia() {
  FighterSpec f = RosterFighter(6, "REIA", "CHREIA", "REIA");
  f.damagePercent = 140;
  f.model = ReiaModel();
  f.bust = ReiaBust();
  f.effectColour = Hex(0x40E0A8);
  // Cells the game's code looks at: the sparks (6), the lance (9), the dropping orb (11), the
  // drain light or mirror (12), the rain (16), the familiars (23), and the win quotes.
  f.Reserve({6, 9, 11, 12, 16, 23, 61, 62});

  const Pose st = Stance();

  // Idle: the staff upright before her, the orb swaying with her breath.
  int idle0 = f.Cell("stand", st, 0);
  Pose s1 = st;
  s1.hipY = -22.9f, s1.torso = 4, s1.armF = Reach(5, 5.4f), s1.weapon = 178, s1.hairSwing = 5, s1.armB = Reach(3.2f, 8.6f);
  int idle1 = f.Cell("stand breathe 1", s1);
  Pose s2 = st;
  s2.hipY = -22.7f, s2.torso = 5, s2.armF = Reach(5, 5.8f), s2.weapon = 181, s2.hairSwing = 8, s2.armB = Reach(3.6f, 8.2f);
  s2.skirtFlare = 0.3f;
  int idle2 = f.Cell("stand breathe 2", s2);

  // Walking: a slow, stately step with the staff swinging a little.
  std::vector<int> walk;
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = -23.2f + 0.6f * std::fabs(std::sin(ph));
    w.hipX = 0.6f * std::sin(ph);
    w.legF = At(5 + 4.0f * std::sin(ph), -2.2f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-5 - 4.0f * std::sin(ph), -2.2f * std::max(0.0f, -std::cos(ph)));
    w.footF = 6 * std::max(0.0f, std::cos(ph));
    w.weapon = 176 + 3 * std::sin(ph);
    w.armB = Reach(3 - 1.5f * std::sin(ph), 8.8f);
    w.hairSwing = 5 + 4 * std::cos(ph);
    w.skirtFlare = 0.6f * std::fabs(std::sin(ph));
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }

  Pose cr = st;
  cr.hipY = -14, cr.torso = 14, cr.head = -10, cr.legF = At(9, 0), cr.legB = At(-7, 0), cr.footB = -25;
  cr.armF = Reach(8, 2), cr.weapon = 162, cr.armB = Reach(4, 7), cr.skirtFlare = 1;
  int crouch = f.Cell("crouch", cr);

  // Jumps: she floats, legs together, the robe flaring.
  Pose jStart = cr;
  jStart.hipY = -17, jStart.torso = 10, jStart.armF = Reach(8, 0), jStart.weapon = 170;
  int jumpStart = f.Cell("jump start", jStart);
  Pose jRise = st;
  jRise.hipY = -30, jRise.torso = -2, jRise.legF = Ang(22, 4), jRise.legB = Ang(8, -6), jRise.footF = -10, jRise.footB = -30;
  jRise.armF = Ang(150, 140), jRise.weapon = 170, jRise.armB = Ang(-50, -20), jRise.hairSwing = -25, jRise.skirtFlare = 2.5f;
  int jumpRise = f.Cell("jump rise", jRise);
  Pose jPeak = jRise;
  jPeak.torso = 6, jPeak.legF = Ang(50, 10), jPeak.legB = Ang(25, -5), jPeak.footF = 0, jPeak.footB = -20;
  jPeak.armF = Ang(110, 120), jPeak.weapon = 130, jPeak.armB = Ang(-30, 10), jPeak.hairSwing = 10, jPeak.skirtFlare = 2;
  int jumpPeak = f.Cell("jump peak", jPeak);
  Pose jFall = jRise;
  jFall.hipY = -27, jFall.torso = 2, jFall.legF = Ang(20, 8), jFall.legB = Ang(-8, 0), jFall.footF = 10;
  jFall.armF = Ang(80, 100), jFall.weapon = 110, jFall.armB = Ang(-60, -30), jFall.hairSwing = 35, jFall.skirtFlare = 3;
  int jumpFall = f.Cell("jump fall", jFall);
  // A forward jump turns the staff over her head.
  Pose jTurn = jPeak;
  jTurn.torso = 16, jTurn.armF = Ang(175, 170), jTurn.weapon = 95, jTurn.armB = Ang(160, 150), jTurn.legF = Ang(60, 20);
  jTurn.hairSwing = -15, jTurn.skirtFlare = 3;
  int jumpTurn = f.Cell("jump turn", jTurn);
  Pose land = cr;
  land.hipY = -15, land.torso = 12, land.armF = Reach(8, 3), land.weapon = 150, land.hairSwing = -10;
  int landing = f.Cell("landing", land);

  // Guards: the staff held upright before her, the free hand raised to it.
  Pose gs = st;
  gs.torso = -3, gs.hipX = -1, gs.armF = Reach(8, -4), gs.weapon = 172, gs.armB = Reach(6, -1);
  gs.legF = At(5, 0), gs.legB = At(-7, 0), gs.guard = 1;
  int guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.torso = 8, gc.armF = Reach(8, -3), gc.weapon = 166, gc.armB = Reach(6, 0), gc.guard = 2;
  int guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jPeak;
  ga.torso = 0, ga.armF = Reach(8, -3), ga.weapon = 168, ga.armB = Reach(6, -1), ga.legF = Ang(40, 0), ga.legB = Ang(20, -10);
  ga.guard = 3;
  int guardAir = f.Cell("guard in the air", ga);

  // Reactions.
  ReactionPoses rp = ReactionsFrom(st, cr, 1.05f);
  rp.hit.weapon = 125, rp.hitHard.weapon = 145, rp.getUp.weapon = 150;  // the staff kept upright
  ReactionCells rc = ReactionCellsOf(f, rp);
  rc.stand = idle0, rc.crouch = crouch, rc.landing = landing, rc.guardAir = guardAir, rc.jumpFall = jumpFall;

  // ---- normal attacks ----
  // Standing A: a long thrust of the glowing staff (opponents learn to jump it).
  Pose sa1 = st;
  sa1.torso = 0, sa1.hipX = -1, sa1.armF = Reach(0, 6), sa1.weapon = 95, sa1.armB = Reach(2, 7);
  int stA1 = f.Cell("standing A draw", sa1);
  Pose sa2 = st;
  sa2.torso = 14, sa2.hipX = 2, sa2.legF = At(10, 0), sa2.legB = At(-7, 0), sa2.armF = Reach(15, 2), sa2.weapon = 92;
  sa2.armB = Ang(-40, -20), sa2.hit = Part::Weapon, sa2.hitReach = 10, sa2.weaponGlow = true, sa2.face = 1, sa2.hairSwing = 15;
  int stA2 = f.Cell("standing A thrust", sa2);
  Pose sa3 = sa2;
  sa3.armF = Reach(10, 4), sa3.weapon = 100, sa3.torso = 8, sa3.hit = Part::None, sa3.weaponGlow = false, sa3.face = 0;
  int stA3 = f.Cell("standing A back", sa3);
  // Standing B: the staff swung up, a fan of sparks leaves the orb.
  Pose sb1 = st;
  sb1.torso = -4, sb1.armF = Ang(160, 150), sb1.weapon = 165, sb1.armB = Ang(-30, 0), sb1.hairSwing = 0;
  int stB1 = f.Cell("standing B raise", sb1);
  Pose sb2 = st;
  sb2.torso = 8, sb2.armF = Ang(115, 115), sb2.weapon = 118, sb2.armB = Ang(-50, -30), sb2.weaponGlow = true, sb2.face = 1;
  sb2.hairSwing = 15, sb2.legF = At(8, 0);
  f.Cell("spark fan", sb2, 6);
  Pose sb3 = sb2;
  sb3.armF = Ang(100, 110), sb3.weapon = 105, sb3.torso = 6, sb3.weaponGlow = false, sb3.face = 0;
  int stB3 = f.Cell("spark fan follow", sb3);
  // Crouching A: a quick jab low along the ground.
  Pose ca1 = cr;
  ca1.armF = Reach(4, 4), ca1.weapon = 96;
  int crA1 = f.Cell("crouching A ready", ca1);
  Pose ca2 = cr;
  ca2.armF = Reach(13, 5), ca2.weapon = 94, ca2.torso = 22, ca2.hipX = 1, ca2.hit = Part::Weapon, ca2.hitReach = 3, ca2.face = 1;
  int crA2 = f.Cell("crouching A jab", ca2);
  // Crouching B: the orb struck down ahead; a light bounces up from it.
  Pose cb1 = cr;
  cb1.armF = Ang(150, 160), cb1.weapon = 172, cb1.torso = 8;
  int crB1 = f.Cell("crouching B raise", cb1);
  Pose cb2 = cr;
  cb2.armF = Ang(80, 70), cb2.weapon = 70, cb2.torso = 22, cb2.weaponGlow = true, cb2.face = 1;
  f.Cell("orb drop", cb2, 11);
  Pose cb3 = cb2;
  cb3.armF = Ang(70, 60), cb3.weapon = 60, cb3.weaponGlow = false, cb3.face = 0;
  int crB3 = f.Cell("orb drop follow", cb3);
  // Forward A: a wide sweep of the staff.
  Pose fa1 = st;
  fa1.torso = -2, fa1.hipX = -1, fa1.armF = Ang(-60, -40), fa1.weapon = -80, fa1.armB = Reach(5, 5);
  int fwA1 = f.Cell("forward A draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 3, fa2.torso = 16, fa2.legF = At(12, 0), fa2.legB = At(-8, 0), fa2.armF = Ang(90, 85), fa2.weapon = 80;
  fa2.armB = Ang(-50, -30), fa2.hit = Part::Weapon, fa2.hitReach = 2, fa2.face = 1, fa2.hairSwing = 20, fa2.skirtFlare = 1.5f;
  int fwA2 = f.Cell("forward A sweep", fa2);
  Pose fa3 = fa2;
  fa3.armF = Ang(60, 40), fa3.weapon = 40, fa3.hit = Part::None, fa3.face = 0, fa3.hairSwing = 28;
  int fwA3 = f.Cell("forward A follow", fa3);
  // Forward B: both hands on the raised staff, calling her familiars.
  Pose fb1 = st;
  fb1.torso = -4, fb1.armF = Reach(4, -2), fb1.weapon = 178, fb1.armB = Reach(6, -3);
  int fwB1 = f.Cell("forward B call", fb1);
  Pose fb2 = st;
  fb2.torso = -6, fb2.head = -12, fb2.armF = Ang(170, 175), fb2.weapon = 180, fb2.armB = Ang(150, 160), fb2.face = 1;
  fb2.weaponGlow = true, fb2.hairSwing = -10, fb2.skirtFlare = 1;
  f.Cell("familiars", fb2, 23);
  Pose fb3 = st;
  fb3.armF = Reach(6, 2), fb3.weapon = 176, fb3.torso = 2;
  int fwB3 = f.Cell("forward B settle", fb3);

  // Air attacks.
  Pose ja1 = jPeak;
  ja1.armF = Ang(120, 110), ja1.weapon = 130;
  int jA1 = f.Cell("jump A ready", ja1);
  Pose ja2 = jPeak;
  ja2.torso = 10, ja2.armF = Ang(60, 50), ja2.weapon = 50, ja2.hit = Part::Weapon, ja2.face = 1;
  int jA2 = f.Cell("jump A poke", ja2);
  Pose sj2 = jPeak;
  sj2.torso = 4, sj2.armF = Ang(25, 15), sj2.weapon = 8, sj2.hit = Part::Weapon, sj2.face = 1, sj2.legF = Ang(70, 20);
  int sjA2 = f.Cell("jump A straight down", sj2);
  Pose jb1 = jPeak;
  jb1.armF = Ang(-150, -170), jb1.weapon = -160, jb1.torso = -6;
  int jB1 = f.Cell("jump B raise", jb1);
  Pose jb2 = jPeak;
  jb2.torso = 20, jb2.armF = Ang(80, 70), jb2.weapon = 75, jb2.hit = Part::Weapon, jb2.hitReach = 2, jb2.face = 1, jb2.hairSwing = -20;
  int jB2 = f.Cell("jump B swing", jb2);
  Pose jb3 = jb2;
  jb3.armF = Ang(30, 10), jb3.weapon = 20, jb3.hit = Part::None, jb3.face = 0;
  int jB3 = f.Cell("jump B follow", jb3);

  // ---- specials ----
  // Drain light and the mirror come from the same held-out staff (cell 12).
  Pose dw = st;
  dw.torso = -6, dw.hipX = -2, dw.armF = Ang(-40, -20), dw.weapon = -60, dw.armB = Reach(8, 0);
  int drainWind = f.Cell("drain light gather", dw);
  Pose mw = st;
  mw.torso = -4, mw.armF = Ang(175, 180), mw.weapon = 95, mw.armB = Ang(160, 170), mw.hairSwing = -8;
  int mirrorWind = f.Cell("mirror spin", mw);
  Pose held = st;
  held.torso = 12, held.hipX = 2, held.legF = At(10, 0), held.legB = At(-8, 0), held.armF = Reach(14, -2), held.weapon = 150;
  held.armB = Reach(10, 0), held.weaponGlow = true, held.face = 1, held.hairSwing = 20, held.skirtFlare = 1;
  f.Cell("staff held out", held, 12);
  Pose castF = st;
  castF.torso = 8, castF.armF = Reach(10, 2), castF.weapon = 160, castF.armB = Reach(7, 4);
  int castFollow = f.Cell("cast follow", castF);
  // Shine: the staff drawn back, then thrust out as the lance leaves it (cell 9).
  Pose shw = st;
  shw.torso = -8, shw.hipX = -2, shw.armF = Reach(-2, 5), shw.weapon = -88, shw.weaponGlow = true, shw.armB = Reach(6, 2);
  int shineWind = f.Cell("shine gather", shw);
  Pose shr = st;
  shr.torso = 18, shr.hipX = 3, shr.legF = At(12, 0), shr.legB = At(-9, 0), shr.armF = Reach(15, 0), shr.weapon = 90;
  shr.armB = Ang(-60, -40), shr.weaponGlow = true, shr.face = 1, shr.hairSwing = 25, shr.skirtFlare = 1.5f;
  f.Cell("shine", shr, 9);
  Pose shf = shr;
  shf.armF = Reach(12, 3), shf.weapon = 100, shf.torso = 12, shf.weaponGlow = false, shf.face = 0;
  int shineFollow = f.Cell("shine follow", shf);

  // ---- super: the mirage rain ----
  Pose su0 = st;
  su0.torso = 0, su0.head = -12, su0.armF = Ang(175, 178), su0.weapon = 180, su0.armB = Ang(-30, 0), su0.weaponGlow = true;
  su0.hairSwing = -15, su0.skirtFlare = 1.5f;
  int superStart = f.Cell("super pose", su0);
  Pose su1 = su0;
  su1.torso = -6, su1.armB = Ang(160, 165), su1.face = 1, su1.hairSwing = -25, su1.skirtFlare = 2.5f;
  int superRaise = f.Cell("super raise", su1);
  Pose su2 = st;
  su2.torso = 10, su2.armF = Ang(135, 140), su2.weapon = 135, su2.armB = Ang(-40, -10), su2.weaponGlow = true, su2.face = 1;
  su2.hairSwing = 30, su2.skirtFlare = 2, su2.legF = At(9, 0);
  f.Cell("mirage rain", su2, 16);
  Pose su3 = su2;
  su3.armF = Ang(125, 130), su3.weapon = 128, su3.torso = 8, su3.weaponGlow = false, su3.hairSwing = 40, su3.face = 0;
  int superHold = f.Cell("mirage hold", su3);

  // Guard cancel: the staff swept round from the guard.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Ang(-80, -110), gcw.weapon = -100, gcw.torso = 2;
  int gcWind = f.Cell("counter wind", gcw);
  Pose gcc = fa2;
  gcc.torso = 20, gcc.hitReach = 4;
  int gcCut = f.Cell("counter sweep", gcc);

  // Entrance and victory: the staff spun before her, then planted with the orb alight.
  std::vector<int> twirl;
  for (int i = 0; i < 4; ++i) {
    Pose t = st;
    t.armF = Reach(8, 0), t.weapon = 90.0f + i * 90.0f, t.hairSwing = 6 + 4 * i, t.skirtFlare = 0.5f * i;
    twirl.push_back(f.Cell("twirl " + std::to_string(i), t));
  }
  Pose win = st;
  win.torso = -2, win.head = -10, win.armF = Reach(8, -1), win.weapon = 180, win.weaponGlow = true, win.armB = Ang(-30, 30);
  win.legF = At(4, 0), win.legB = At(-5, 0), win.hairSwing = 12;
  int victory = f.Cell("victory", win);

  // Dash: she glides low over the ground; rolls; the tag-in descent.
  Pose d1 = st;
  d1.hipY = -22, d1.torso = 24, d1.head = -16, d1.legF = Ang(20, 10), d1.legB = Ang(-30, -20), d1.footF = -20, d1.footB = -40;
  d1.armF = Ang(60, 80), d1.weapon = 70, d1.armB = Ang(-80, -70), d1.hairSwing = 50, d1.skirtFlare = 3;
  int dash1 = f.Cell("glide", d1);
  Pose d2 = d1;
  d2.hipY = -23, d2.legF = Ang(12, 4), d2.legB = Ang(-36, -26), d2.hairSwing = 58, d2.skirtFlare = 3.5f;
  int dash2 = f.Cell("glide 2", d2);
  std::vector<int> roll = RollCells(f, cr, -10);
  Pose tg = jPeak;
  tg.torso = 20, tg.armF = Ang(60, 45), tg.weapon = 45, tg.legF = Ang(30, 20), tg.legB = Ang(10, 0), tg.hairSwing = -40;
  tg.skirtFlare = 3;
  int tagDive = f.Cell("tag descent", tg);

  // ---- animations ----------------------------------------------------------------------------
  f.Anim(0, "stand", {K(idle0, 10).Cmd(), K(idle1, 8).Cmd(), K(idle2, 10).Cmd(), K(idle1, 8).Cmd()}, false);
  WalkAnims(f, walk, 6, 14, 6, -13);
  JumpFeel feel;
  feel.v0 = 5.0f, feel.gravity = 0.24f, feel.maxFall = 6, feel.forward = 1.3f, feel.backward = -1.2f;
  JumpAnims(f, {{jumpStart, 3}, {jumpRise, 12}, {jumpPeak, 14}, {jumpFall, 16}},
            {{jumpStart, 3}, {jumpRise, 8}, {jumpTurn, 12}, {jumpPeak, 8}, {jumpFall, 14}},
            {{jumpStart, 3}, {jumpRise, 10}, {jumpPeak, 14}, {jumpFall, 18}}, feel);
  GuardAnims(f, crouch, guardStand, guardCrouch, guardAir, 10);
  ReactionAnims(f, rc, 0.9f);
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(gcCut, 8).Hit(8, 2, 2, 4).Inv().Snd(3), K(fwA3, 10)});

  f.Anim(17, "standing A", {K(stA1, 4).Cmd(), K(stA2, 4).Hit(8, 1, 3).Cmd().Snd(3), K(stA3, 7).Cmd()});
  f.Anim(18, "standing B", {K(stB1, 7).Cmd(), K(6, 1).Snd(8), K(stB3, 14)});
  f.Anim(19, "crouching A", {K(crA1, 3).Cmd(), K(crA2, 3).Hit(4, 1, 3).Cmd().Snd(3), K(crA1, 6).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 7).Cmd(), K(11, 1).Snd(8), K(crB3, 14)});
  f.Anim(21, "forward A", {K(fwA1, 5).Move(2).Exp().Cmd(), K(fwA2, 4).Move(4).Exp().Hit(11, 1, 3, 3).Cmd().Snd(4), K(fwA3, 12).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 9), K(23, 1).Snd(9), K(fwB3, 16)});
  f.Anim(23, "jump A", {K(jA1, 3).Exp(), K(jA2, 9).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 4).Exp(), K(jB2, 5).Hit(9, 1, 3).Exp().Snd(4), K(jB3, 8).Exp()});
  f.Anim(25, "straight jump A", {K(jA1, 3).Exp(), K(sjA2, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 4).Exp(), K(jB2, 6).Hit(8, 1, 3).Exp().Snd(4), K(jB3, 8).Exp()});

  // The spawning pictures last one tick: one piece each.
  f.Anim(27, "drain light", {K(drainWind, 9), K(12, 1).Snd(8), K(castFollow, 16)});
  f.Anim(28, "mirror", {K(mirrorWind, 7), K(12, 1).Snd(9), K(castFollow, 18)});
  f.Anim(29, "shine", {K(shineWind, 10), K(9, 1).Snd(8), K(shineFollow, 16)});
  f.Super(35, "mirage", superStart, {K(superRaise, 14).Snd(11), K(16, 1).Snd(8), K(superHold, 36), K(castFollow, 12)});

  f.Anim(44, "entrance", {K(idle0, 6), K(twirl[0], 5), K(twirl[1], 5), K(twirl[2], 5), K(twirl[3], 5), K(twirl[0], 4),
                          K(twirl[1], 4), K(twirl[2], 4), K(twirl[3], 4), K(victory, 40), K(idle0, 4)});
  f.Anim(46, "roll forward", RollKeys(roll, 6, true, 3, 26, crouch));
  f.Anim(47, "roll back", RollKeys(roll, 5, false, 3, -24, crouch));
  f.Anim(50, "glide", {K(dash1, 4).Cmd(), K(dash2, 4).Cmd(), K(dash1, 4).Cmd(), K(dash2, 4).Cmd()});
  f.Anim(53, "tag in", {K(tagDive, 30).Move(96, 132).Exp(), K(landing, 6)});
  f.Anim(54, "tag out", Cycle({dash2, dash1}, 4, 5, -200, true, false));

  // ---- effect sheet ----------------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  auto box = [](int cx, int cy, int hw, int hh) { return PlayBox::Of(cx - hw, cy - hh, cx + hw, cy + hh); };
  // Anims 8-11: the fan of sparks (cell 6), each flying its own way from the orb.
  EffectPicture(f, 10, Sparkle(13, 0), 0, -14, box(0, -14, 5, 5));
  EffectPicture(f, 11, Sparkle(13, 45), 0, -14, box(0, -14, 5, 5));
  const int dirs[4][2] = {{3, -2}, {4, 0}, {3, 2}, {2, -3}};
  for (int i = 0; i < 4; ++i) {
    EffectAnim(f, 8 + i, "spark", 10, 2, 28, dirs[i][0], dirs[i][1], 3, 1, 3, 3, 1);
  }
  // Anim 12: the lance of light (cell 9).
  for (int i = 0; i < 3; ++i) EffectPicture(f, 12 + i, Lance(30, 10, i / 3.0f), 8, -16, box(13, -16, 11, 4));
  {
    EffectAnim(f, 12, "shine", 12, 3, 64, 4, 0, 8, 1, 3, 2);
  }
  // Anim 13: the orb hops up from where the staff struck and bursts on the floor (Y > 10).
  EffectPicture(f, 15, DropOrb(14), 0, -4, box(0, -4, 6, 6));
  {
    std::vector<Key> k{K(15, 1)};
    const int hop[] = {-4, -4, -3, -3, -3, -2, -2, -1, -1, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6};
    for (int dy : hop) k.push_back(K(15, 1).Move(1, dy).Hit(7, 1, 3, 2).Exp());
    EffectKeys(f, 13, "dropping orb", k);
  }
  // Anim 14: the draining light drifts slowly forward.
  for (int i = 0; i < 3; ++i) EffectPicture(f, 16 + i, Wisp(12, i / 3.0f), 0, -12, box(5, -12, 6, 6));
  {
    std::vector<Key> k{K(16, 1)};
    for (int t = 0; t < 54; ++t) k.push_back(K(16 + (t / 3) % 3, 1).Move(t % 2 ? 2 : 1).Hit(3, 1, 3, 1).Exp());
    EffectKeys(f, 14, "drain light", k);
  }
  // Anim 15: the mirror opens, stands, and closes; only the standing pane reflects (and hits).
  // The standing pane has no body box: an opposing projectile cannot touch it (which would cancel
  // both before the mirror had turned it round); the pane's attack box touches the projectile
  // instead. Opening and closing, the thin mirror can still be broken by a projectile.
  EffectPicture(f, 19, Mirror(16, 38, 0.2f, 0.4f), 6, -10, box(6, -10, 3, 16), false);
  EffectPicture(f, 20, Mirror(16, 38, 0.5f, 1.0f), 6, -10, box(6, -10, 8, 19), PlayBox{}, false);
  EffectPicture(f, 21, Mirror(16, 38, 0.9f, 0.6f), 6, -10, box(6, -10, 4, 16), false);
  EffectKeys(f, 15, "mirror", {K(19, 1), K(19, 3), K(20, 30).Hit(3, 1, 3, 2), K(21, 4)});
  // Anim 16: a needle of the rain: it sweeps in high from behind, over her and past the middle
  // of the view, then falls on the half where her opponent stands (the needles start 95..130
  // behind the view's left edge, so 288 pixels of flight bring them 158..203 into it).
  EffectPicture(f, 22, Needle(20, 8), 0, 0, box(0, 0, 9, 3));
  EffectPicture(f, 23, Needle(20, 62), 0, 0, box(0, 0, 4, 8));
  {
    std::vector<Key> k{K(22, 1)};
    for (int t = 0; t < 36; ++t) k.push_back(K(22, 1).Move(8, 0).Hit(2, 1, 3, 1).Exp());
    for (int t = 0; t < 96; ++t) k.push_back(K(23, 1).Move(t % 2, 7).Hit(2, 1, 3, 1).Exp());
    EffectKeys(f, 16, "mirage rain", k);
  }
  // Anims 17 and 19: the familiars bob beside her shoulder (they home onto her position).
  for (int i = 0; i < 2; ++i) EffectPicture(f, 24 + i, MoonFamiliar(12, i * 0.5f), -12, -24, box(-12, -24, 6, 6));
  for (int i = 0; i < 2; ++i) EffectPicture(f, 26 + i, StarFamiliar(11, i * 0.5f), -4, -36, box(-4, -36, 5, 5));
  EffectKeys(f, 17, "moon familiar", {K(24, 1), K(24, 8).Move(0, -1).Hit(4, 1, 3, 1), K(25, 8).Move(0, 1).Hit(4, 1, 3, 1)});
  EffectKeys(f, 19, "star familiar", {K(27, 1), K(27, 8).Move(0, 1).Hit(3, 1, 3, 1), K(26, 8).Move(0, -1).Hit(3, 1, 3, 1)});
  // Anim 18: the moon familiar flung forward by the shine.
  for (int i = 0; i < 2; ++i) EffectPicture(f, 28 + i, MoonFlying(12, i * 0.5f), -6, -24, box(-2, -24, 7, 6));
  {
    EffectAnim(f, 18, "moon familiar flung", 28, 2, 60, 5, 0, 8, 1, 3);
  }

  // ---- voices: a calm, low woman's voice; sharp little breaths on her attacks ----------------
  const std::string v = "ja+f2";
  f.voices = {
      {"EMPTY.wav", "", 52, 165, v, 0},
      {"reira05.wav", "うっ", 54, 190, v, 0.7f, 1.04f},
      {"reira06.wav", "ああああっ", 56, 170, v, 0.85f, 1.04f},
      {"reira11.wav", "ひかりよ", 52, 180, v, 0.55f, 1.04f},
      {"reira10.wav", "かがやけっ", 54, 190, v, 0.7f, 1.04f},
      {"reira03.wav", "れいあ、みらあじゅ", 50, 160, v, 0.6f, 1.04f},
      {"REIA_mari02.wav", "そのていどのまりょくで、わたしにいどむなんてね", 50, 160, v, 0.15f, 1.04f},
      {"REIA_mari01.wav", "わたしのじゅつからは、にげられないの", 50, 158, v, 0.15f, 1.04f},
      {"reira04.wav", "まぼろしのあめよ", 52, 170, v, 0.6f, 1.04f},
      {"reira07.wav", "はっ", 56, 220, v, 0.8f, 1.04f},
      {"reira09.wav", "せいっ", 56, 220, v, 0.8f, 1.04f},
      {"reira08.wav", "やっ", 56, 220, v, 0.8f, 1.04f},
  };
  return f;
}

}  // namespace content
