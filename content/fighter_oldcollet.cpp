// Oldcollet, COLLET of the old days: the heroine as she was when she first took up the sword,
// smaller and younger, in her first costume: a rose-pink jacket, a white frilled skirt, white
// stockings, magenta boots, auburn hair in a long ponytail tied with a violet bow, and a short
// sword. She is lighter and quicker than COLLET and lives in the air: high jumps, echo shots
// from the ground and from the air, a diving shot that bursts on the floor, and supers on the
// ground and in the air. She speaks with COLLET's voice. Her echoes are added to the screen:
// rose and violet rings of sound on black.
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

FigureModel OldcolletModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 13.5f, b.neckLen = 1.8f, b.headRx = 5.3f, b.headRy = 5.7f;
  b.upperArm = 8, b.foreArm = 7.2f, b.thigh = 11, b.shin = 11, b.footLen = 5.2f;
  b.chestW = 4.0f, b.waistW = 3.1f, b.hipW = 4.0f, b.bust = 0.2f;
  b.upperArmR0 = 1.9f, b.upperArmR1 = 1.7f, b.foreArmR0 = 1.7f, b.foreArmR1 = 1.4f;
  b.thighR0 = 2.8f, b.thighR1 = 2.2f, b.shinR0 = 2.1f, b.shinR1 = 1.7f;
  b.skirtLen = 6, b.hemMat = kTrim, b.bootTop = 0.5f, b.gloveTop = 0.4f;
  b.hair = HairStyle::Ponytail, b.hairLen = 17, b.ribbon = true;
  b.weapon = WeaponKind::Sword, b.weaponLen = 15, b.weaponW = 2.0f;
  Palette& p = m.palette;
  p.base[kSkin] = Hex(0xF8D4BC);
  p.base[kHair] = Hex(0xB86A3C);
  p.base[kCloth1] = Hex(0xE2508C);
  p.base[kCloth2] = Hex(0xF8F4F8);
  p.base[kTrim] = Hex(0xFFF4F8);
  p.base[kBoots] = Hex(0xA03C70);
  p.base[kGloves] = Hex(0xFFF8F0);
  p.base[kMetal] = Hex(0xE0E8F4);
  p.base[kGold] = Hex(0xF0C050);
  p.base[kAccent] = Hex(0x8A40D0);
  p.base[kLegs] = Hex(0xFFF0F4);
  p.base[kEye] = Hex(0x7A40B0);
  p.base[kCloth3] = Hex(0xE2508C);
  p.base[kGlow] = Hex(0xFFA8DC);
  // Alternate colours: a mint jacket, dark brown hair, an orange bow.
  m.palette2 = p;
  Palette& q = m.palette2;
  q.base[kHair] = Hex(0x5A3A2A);
  q.base[kCloth1] = Hex(0x38B0A0);
  q.base[kCloth3] = Hex(0x38B0A0);
  q.base[kBoots] = Hex(0x2E6C78);
  q.base[kAccent] = Hex(0xF07830);
  q.base[kEye] = Hex(0x308060);
  q.base[kGlow] = Hex(0xA8FFE8);
  return m;
}

BustDesc OldcolletBust() {
  BustDesc d;
  d.skin = Hex(0xF8D4BC);
  d.hair = Hex(0xB86A3C);
  d.eye = Hex(0x8040C0);
  d.cloth1 = Hex(0xE2508C);
  d.cloth2 = Hex(0x902860);
  d.trim = Hex(0xFFF4F8);
  d.accent = Hex(0x8A40D0);
  d.hairStyle = HairStyle::Ponytail;
  d.ribbon = true;
  d.weapon = WeaponKind::Sword;
  d.outfit = Outfit::Jacket;
  d.age = 0.05f;
  d.mouth = 1;
  d.hairVolume = 1.1f;
  return d;
}

// ---- effect pictures (added to the screen: bright on black) ----------------------------------

const Col kEchoCore = Hex(0xFFE0F4), kEchoEdge = Hex(0xD02880), kEchoViolet = Hex(0x8040E0);

// The echo: three arcs of sound opening forward, the front one brightest, with a note of light
// at its heart.
Img Echo(int w, int h, float t) {
  Img img(w, h, Col(0, 0, 0, 1));
  Pt c(w * 0.1f, h * 0.5f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Pt p(x + 0.5f - c.x, (y + 0.5f - c.y) * 1.2f);
      float d = Len(p), a = std::fabs(std::atan2(p.y, p.x));
      if (p.x <= 0 || a > 1.1f) continue;
      float v = 0;
      for (int i = 0; i < 3; ++i) {
        float r = w * (0.36f + 0.18f * i) + t * 2;
        v = std::max(v, (0.45f + 0.3f * i) * std::exp(-std::pow((d - r) / 1.6f, 2.0f)));
      }
      v *= 1 - SmoothStep(0.75f, 1.1f, a);
      if (v <= 0.04f) continue;
      Col col = v > 0.6f ? Mix(kEchoEdge, kEchoCore, (v - 0.6f) * 2.5f) : Mix(kEchoViolet, kEchoEdge, v / 0.6f);
      float k = std::min(1.0f, v * 1.7f);
      img.at(x, y) = Col(col.r * k, col.g * k, col.b * k, 1);
    }
  Glow(img, Pt(w * 0.62f, h * 0.5f), h * 0.22f, Mix(kEchoCore, kEchoEdge, 0.3f), 1.0f, BlendMode::Add);
  return Keyed(img);
}

Pose Stance() {
  Pose p;
  p.hipY = -18.6f, p.torso = 10, p.head = -6;
  p.legF = At(6.5f, 0), p.legB = At(-6, 0), p.footB = -10;
  p.armF = Reach(7.5f, 5), p.weapon = 125;
  p.armB = Reach(3, 6);
  p.hairSwing = 6, p.skirtFlare = 0.5f;
  return p;
}

}  // namespace

FighterSpec MakeOldcollet() {
  FighterSpec f = RosterFighter(10, "Oldcollet", "CHOLDCOLLET", "");  // she speaks with COLLET's voices
  f.damagePercent = 64;
  f.model = OldcolletModel();
  f.bust = OldcolletBust();
  f.effectColour = Hex(0xFF70C0);
  // Cells the game's code looks at: the chain from crouching B (34), the echoes (64, 65), and
  // the win quotes.
  f.Reserve({34, 64, 65, 61, 62});

  const Pose st = Stance();

  // Idle: she cannot keep still: a bounce on her toes.
  int idle0 = f.Cell("stand", st, 0);
  std::vector<int> idle{idle0};
  for (int i = 1; i < 4; ++i) {
    float ph = i / 4.0f * 2 * kPi, up = 0.5f * (1 - std::cos(ph));
    Pose s = st;
    s.hipY = -18.6f - 1.2f * up, s.footF = 8 * up, s.footB = -10 - 8 * up, s.weapon = 125 + 6 * up, s.hairSwing = 6 - 8 * up;
    s.skirtFlare = 0.5f + 0.8f * up, s.armB = Reach(3, 6 - up);
    idle.push_back(f.Cell("stand bounce " + std::to_string(i), s));
  }
  // Walking: a skipping step.
  std::vector<int> walk;
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = -18.6f - 1.0f * std::fabs(std::sin(ph));
    w.legF = At(5.5f + 4 * std::sin(ph), -2.6f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-5.5f - 4 * std::sin(ph), -2.6f * std::max(0.0f, -std::cos(ph)));
    w.footF = 10 * std::max(0.0f, std::cos(ph)), w.weapon = 125 + 6 * std::sin(ph), w.hairSwing = 8 + 8 * std::cos(ph);
    w.skirtFlare = 0.8f * std::fabs(std::cos(ph)), w.armB = Reach(3 + 1.5f * std::sin(ph), 6);
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }

  Pose cr = st;
  cr.hipY = -11, cr.torso = 22, cr.head = -14, cr.legF = At(8, 0), cr.legB = At(-6, 0), cr.footB = -25;
  cr.armF = Reach(8, 3), cr.weapon = 112, cr.armB = Reach(3, 5), cr.skirtFlare = 1.5f;
  int crouch = f.Cell("crouch", cr);

  // Jumps: high and quick, a somersault both ways.
  Pose jStart = cr;
  jStart.hipY = -13.5f, jStart.torso = 16, jStart.weapon = 130;
  int jumpStart = f.Cell("jump start", jStart);
  Pose jRise = st;
  jRise.hipY = -25, jRise.torso = 2, jRise.legF = Ang(60, -15), jRise.legB = Ang(-15, -35), jRise.footF = -20, jRise.footB = -50;
  jRise.armF = Ang(150, 135), jRise.weapon = 155, jRise.armB = Ang(-40, -10), jRise.hairSwing = -30, jRise.skirtFlare = 2;
  int jumpRise = f.Cell("jump rise", jRise);
  Pose jPeak = jRise;
  jPeak.torso = 12, jPeak.legF = Ang(90, 5), jPeak.legB = Ang(45, -15), jPeak.footF = 0, jPeak.footB = -20;
  jPeak.armF = Ang(100, 120), jPeak.weapon = 110, jPeak.armB = Ang(-20, 20), jPeak.hairSwing = 10;
  int jumpPeak = f.Cell("jump peak", jPeak);
  Pose jFall = jRise;
  jFall.hipY = -23, jFall.torso = 6, jFall.legF = Ang(25, 10), jFall.legB = Ang(-10, 0), jFall.footF = 10;
  jFall.armF = Ang(70, 95), jFall.weapon = 95, jFall.armB = Ang(-50, -20), jFall.hairSwing = 40, jFall.skirtFlare = 3;
  int jumpFall = f.Cell("jump fall", jFall);
  std::vector<int> flip;
  for (int i = 0; i < 4; ++i) {
    Pose t = Tuck(jPeak, 60.0f + i * 80.0f, -28);
    t.head = 10, t.hairSwing = -10 + 18 * i;
    flip.push_back(f.Cell("somersault " + std::to_string(i), t));
  }
  Pose land = cr;
  land.hipY = -12, land.torso = 18, land.weapon = 100, land.hairSwing = -12;
  int landing = f.Cell("landing", land);

  // Guards: the short sword held across with both hands.
  Pose gs = st;
  gs.torso = -2, gs.hipX = -1, gs.armF = Reach(6, -1), gs.weapon = 165, gs.armB = Reach(5, 1), gs.guard = 1;
  int guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.torso = 12, gc.armF = Reach(6, -2), gc.weapon = 160, gc.armB = Reach(5, 0), gc.guard = 2;
  int guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jPeak;
  ga.torso = 0, ga.armF = Reach(6, -2), ga.weapon = 165, ga.armB = Reach(5, 0), ga.legF = Ang(70, 0), ga.legB = Ang(30, -20), ga.guard = 3;
  int guardAir = f.Cell("guard in the air", ga);

  // Reactions: a light girl, thrown far.
  ReactionPoses rp = ReactionsFrom(st, cr, 1.1f);
  rp.hit.head = -16, rp.hit.hairSwing = 28, rp.airBack.hairSwing = 45, rp.lying.hipY = -3.5f, rp.lying.hipX = 3;
  rp.getUp.hipY = -7, rp.getUp.legF = At(6, 0), rp.getUp.legB = At(-5, -1), rp.getUp.armF = Reach(5, 8), rp.getUp.armB = Reach(3, 9);
  ReactionCells rc = ReactionCellsOf(f, rp);
  rc.stand = idle0, rc.crouch = crouch, rc.landing = landing, rc.guardAir = guardAir, rc.jumpFall = jumpFall;

  // ---- normal attacks: quick and light ----
  Pose sa1 = st;
  sa1.armF = Reach(3, 5), sa1.weapon = 100, sa1.torso = 6;
  int stA1 = f.Cell("standing A ready", sa1);
  Pose sa2 = st;
  sa2.armF = Reach(12, 1), sa2.weapon = 92, sa2.torso = 16, sa2.hipX = 1.5f, sa2.legF = At(8, 0), sa2.hit = Part::Weapon, sa2.face = 1;
  int stA2 = f.Cell("standing A poke", sa2);
  Pose sb1 = st;
  sb1.torso = -4, sb1.armF = Ang(-120, -160), sb1.weapon = -150, sb1.armB = Reach(5, 3);
  int stB1 = f.Cell("standing B raise", sb1);
  Pose sb2 = st;
  sb2.torso = 20, sb2.hipX = 2, sb2.legF = At(9, 0), sb2.legB = At(-6, 0), sb2.armF = Ang(100, 100), sb2.weapon = 95;
  sb2.armB = Ang(-60, -40), sb2.hit = Part::Weapon, sb2.hitReach = 1, sb2.face = 1, sb2.hairSwing = 22, sb2.skirtFlare = 2;
  int stB2 = f.Cell("standing B slash", sb2);
  Pose sb3 = sb2;
  sb3.armF = Ang(40, 20), sb3.weapon = 30, sb3.torso = 24, sb3.hit = Part::None, sb3.face = 0, sb3.hairSwing = 30;
  int stB3 = f.Cell("standing B follow", sb3);
  Pose ca2 = cr;
  ca2.armF = Reach(12, 4), ca2.weapon = 88, ca2.torso = 28, ca2.hit = Part::Weapon, ca2.face = 1;
  int crA2 = f.Cell("crouching A poke", ca2);
  // Crouching B (34): a low spinning cut; forward B chains from it.
  Pose cb1 = cr;
  cb1.armF = Ang(-70, -100), cb1.weapon = -80, cb1.torso = 14;
  int crB1 = f.Cell("crouching B wind", cb1);
  Pose cb2 = cr;
  cb2.hipY = -9, cb2.torso = 34, cb2.legF = At(11, 0), cb2.legB = At(-7, 0), cb2.armF = Ang(72, 80), cb2.weapon = 84;
  cb2.hit = Part::Weapon, cb2.hitReach = 1, cb2.face = 1, cb2.hairSwing = 25, cb2.skirtFlare = 2;
  f.Cell("crouching B cut", cb2, 34);
  Pose cb3 = cb2;
  cb3.armF = Ang(60, 45), cb3.weapon = 60, cb3.hit = Part::None, cb3.face = 0;
  int crB3 = f.Cell("crouching B follow", cb3);
  // Forward A: a hopping thrust; forward B: a jumping rising cut.
  Pose fa1 = st;
  fa1.armF = Reach(1, 5), fa1.weapon = 95, fa1.torso = 2, fa1.hipX = -2;
  int fwA1 = f.Cell("forward A draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 4, fa2.hipY = -17, fa2.torso = 24, fa2.legF = At(13, 0), fa2.legB = At(-7, 0), fa2.footB = -20;
  fa2.armF = Reach(14, 2), fa2.weapon = 90, fa2.armB = Ang(-70, -60), fa2.face = 1, fa2.hit = Part::Weapon, fa2.hitReach = 2;
  fa2.hairSwing = 30, fa2.skirtFlare = 2;
  int fwA2 = f.Cell("forward A lunge", fa2);
  Pose fa3 = fa2;
  fa3.armF = Reach(10, 5), fa3.weapon = 100, fa3.hit = Part::None, fa3.face = 0, fa3.torso = 16;
  int fwA3 = f.Cell("forward A recover", fa3);
  Pose fb1 = cr;
  fb1.armF = Ang(-20, -50), fb1.weapon = -70, fb1.torso = 26;
  int fwB1 = f.Cell("forward B gather", fb1);
  Pose fb2 = st;
  fb2.hipY = -22, fb2.torso = -2, fb2.legF = Ang(60, 0), fb2.legB = At(-5, 0), fb2.armF = Ang(160, 170), fb2.weapon = 150;
  fb2.armB = Ang(-30, 0), fb2.face = 1, fb2.hit = Part::Weapon, fb2.hairSwing = -20, fb2.skirtFlare = 3;
  int fwB2 = f.Cell("forward B rising cut", fb2);
  Pose fb3 = fb2;
  fb3.hipY = -19.5f, fb3.armF = Ang(130, 110), fb3.weapon = 100, fb3.hit = Part::None, fb3.face = 0, fb3.torso = 8, fb3.legF = At(6, 0);
  int fwB3 = f.Cell("forward B settle", fb3);
  // Air attacks.
  Pose ja2 = jPeak;
  ja2.torso = -10, ja2.legF = Ang(75, 60), ja2.footF = 999, ja2.legB = Ang(10, -40), ja2.hit = Part::FootF, ja2.face = 1;
  ja2.armF = Ang(150, 140), ja2.weapon = 150;
  int jA2 = f.Cell("jump A kick", ja2);
  Pose jb1 = jPeak;
  jb1.armF = Ang(-150, -170), jb1.weapon = -160, jb1.torso = -6;
  int jB1 = f.Cell("jump B raise", jb1);
  Pose jb2 = jPeak;
  jb2.torso = 22, jb2.armF = Ang(70, 55), jb2.weapon = 48, jb2.hit = Part::Weapon, jb2.hitReach = 1, jb2.face = 1, jb2.hairSwing = -20;
  int jB2 = f.Cell("jump B slash", jb2);
  Pose jb3 = jb2;
  jb3.armF = Ang(20, 0), jb3.weapon = 10, jb3.hit = Part::None, jb3.face = 0;
  int jB3 = f.Cell("jump B follow", jb3);

  // ---- specials ----
  // Rising slashes.
  Pose r0 = cr;
  r0.hipY = -10, r0.armF = Ang(20, 40), r0.weapon = 35, r0.torso = 28, r0.weaponGlow = true;
  int rise0 = f.Cell("rising slash crouch", r0);
  Pose r1 = st;
  r1.hipY = -22, r1.torso = -4, r1.legF = Ang(70, 10), r1.legB = Ang(-5, 0), r1.footB = 999, r1.armF = Ang(170, 175), r1.weapon = 178;
  r1.armB = Ang(-40, -20), r1.face = 1, r1.hit = Part::Weapon, r1.hitReach = 2, r1.hairSwing = -35, r1.skirtFlare = 3;
  int rise1 = f.Cell("rising slash", r1);
  Pose r3 = jFall;
  r3.armF = Ang(110, 120), r3.weapon = 140;
  int rise3 = f.Cell("rising slash descent", r3);
  // The echoes (64 straight, 65 diving): the sword swung, a ring of sound leaving it.
  Pose ew = st;
  ew.torso = -6, ew.hipX = -2, ew.armF = Ang(-110, -140), ew.weapon = -130, ew.armB = Reach(6, 2), ew.weaponGlow = true;
  int echoWind = f.Cell("echo wind-up", ew);
  Pose e64 = st;
  e64.torso = 20, e64.hipX = 2, e64.legF = At(10, 0), e64.legB = At(-7, 0), e64.armF = Ang(95, 90), e64.weapon = 90;
  e64.armB = Ang(-50, -30), e64.face = 1, e64.hairSwing = 22, e64.weaponGlow = true;
  f.Cell("echo", e64, 64);
  Pose ef = e64;
  ef.armF = Ang(45, 30), ef.weapon = 40, ef.face = 0, ef.torso = 22, ef.weaponGlow = false;
  int echoFollow = f.Cell("echo follow", ef);
  Pose aw = jPeak;
  aw.torso = -8, aw.armF = Ang(-140, -160), aw.weapon = -150, aw.weaponGlow = true;
  int airWind = f.Cell("echo from the air wind-up", aw);
  Pose a64 = jPeak;
  a64.torso = 16, a64.armF = Ang(95, 90), a64.weapon = 90, a64.face = 1, a64.weaponGlow = true, a64.hairSwing = -10;
  int airEcho = f.Cell("echo from the air", a64);
  Pose a65 = jPeak;
  a65.torso = 30, a65.armF = Ang(60, 50), a65.weapon = 45, a65.face = 1, a65.weaponGlow = true, a65.hairSwing = -20;
  f.Cell("diving echo", a65, 65);
  // The supers: a dance of cuts ending in a rising slash; in the air, a diving spin.
  Pose su0 = st;
  su0.torso = 0, su0.head = -10, su0.armF = Ang(175, 178), su0.weapon = 180, su0.armB = Ang(-20, 10), su0.weaponGlow = true;
  su0.hairSwing = -20, su0.skirtFlare = 2;
  int superStart = f.Cell("super pose", su0);
  std::vector<int> dance;
  const float cuts[4][3] = {{150, 140, 125}, {60, 50, 40}, {110, 95, 92}, {-40, -10, 10}};
  for (int i = 0; i < 4; ++i) {
    Pose c = st;
    c.torso = 16 + (i % 2) * 8, c.hipX = 1.5f, c.legF = At(9, 0), c.legB = At(-7, 0), c.armF = Ang(cuts[i][0], cuts[i][1]);
    c.weapon = cuts[i][2], c.armB = Ang(-50, -30), c.hit = Part::Weapon, c.face = 1, c.hairSwing = 20 + i * 8, c.skirtFlare = 2;
    if (i == 3) c.armsSwapped = true, c.armF = Ang(-60, -20), c.weapon = -20, c.torso = 6;
    dance.push_back(f.Cell("dance " + std::to_string(i), c));
  }
  // The dance ends with a rising cut swept up through the space ahead of her (the rising slash
  // of her specials cuts straight up, over the head of an opponent still on the ground).
  Pose df = r1;
  df.torso = 8, df.armF = Ang(130, 140), df.weapon = 140, df.hitReach = 8;
  int danceFinale = f.Cell("dance finale", df);
  // The diving spin strikes with the whole whirling body and blade: the sword alone points
  // behind her or over the opponent's head in half of its turn.
  std::vector<int> spin;
  for (int i = 0; i < 4; ++i) {
    Pose t = Tuck(jPeak, 40.0f + i * 90.0f, -28);
    t.armF = Ang(t.torso + 80, t.torso + 90), t.weapon = t.torso + 90, t.hit = Part::Body, t.hitReach = 10, t.face = 1;
    t.weaponGlow = true;
    spin.push_back(f.Cell("diving spin " + std::to_string(i), t));
  }

  // Guard cancel, entrance and victory.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Ang(-90, -120), gcw.weapon = -100, gcw.torso = 4;
  int gcWind = f.Cell("counter wind", gcw);
  Pose gcc = sb2;
  gcc.torso = 22, gcc.hitReach = 2;
  int gcCut = f.Cell("counter cut", gcc);
  Pose wave = st;
  wave.torso = -2, wave.head = -14, wave.armB = Ang(170, 150), wave.armF = Reach(6, 5), wave.weapon = 110, wave.hairSwing = 12;
  wave.legF = At(5, 0), wave.legB = At(-4, -3), wave.footB = 40;
  int waving = f.Cell("waving", wave);
  Pose win = st;
  win.torso = -2, win.head = -12, win.armF = Ang(165, 175), win.weapon = 178, win.armB = Ang(-20, 30), win.legF = At(4, 0);
  win.legB = At(-4, 0), win.hairSwing = 14, win.skirtFlare = 1;
  int victory = f.Cell("victory", win);

  // Dash and rolls (she fights alone: no tag animations).
  Pose d1 = st;
  d1.hipY = -16.5f, d1.torso = 32, d1.head = -20, d1.legF = At(11, -2), d1.legB = At(-9, -2), d1.footB = -30, d1.armF = Ang(70, 80);
  d1.weapon = 80, d1.armB = Ang(-70, -60), d1.hairSwing = 50, d1.skirtFlare = 2;
  int dash1 = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(4, -4), d2.legB = At(-4, 0), d2.hipY = -17.5f, d2.hairSwing = 56;
  int dash2 = f.Cell("dash stride", d2);
  std::vector<int> roll = RollCells(f, cr, -8);

  // ---- animations ----------------------------------------------------------------------------
  f.Anim(0, "stand", {K(idle[0], 5).Cmd(), K(idle[1], 4).Cmd(), K(idle[2], 5).Cmd(), K(idle[3], 4).Cmd()}, false);
  WalkAnims(f, walk, 4, 16, 5, -15);
  JumpFeel feel;
  feel.v0 = 6.0f, feel.gravity = 0.33f, feel.maxFall = 7.5f, feel.forward = 1.9f, feel.backward = -1.6f;
  JumpAnims(f, {{jumpStart, 2}, {jumpRise, 12}, {jumpPeak, 10}, {jumpFall, 16}},
            {{jumpStart, 2}, {jumpRise, 5}, {flip[0], 6}, {flip[1], 6}, {flip[2], 6}, {flip[3], 5}, {jumpFall, 10}},
            {{jumpStart, 2}, {jumpRise, 5}, {flip[3], 6}, {flip[2], 6}, {flip[1], 6}, {flip[0], 5}, {jumpFall, 10}}, feel);
  GuardAnims(f, crouch, guardStand, guardCrouch, guardAir, 10);
  ReactionAnims(f, rc, 0.85f);
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(gcCut, 7).Hit(7, 2, 2, 4).Inv().Snd(3), K(stB3, 9)});

  f.Anim(17, "standing A", {K(stA1, 2).Cmd(), K(stA2, 3).Hit(4, 1, 3).Cmd().Snd(3), K(stA1, 5).Cmd()});
  f.Anim(18, "standing B", {K(stB1, 4).Cmd(), K(stB2, 4).Hit(9, 1, 3, 3).Cmd().Snd(4), K(stB3, 10)});
  f.Anim(19, "crouching A", {K(crouch, 2).Cmd(), K(crA2, 3).Hit(4, 1, 3).Cmd().Snd(3), K(crouch, 4).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 3).Cmd(), K(34, 4).Hit(7, 1, 3, 3).Cmd().Snd(4), K(crB3, 10)});
  f.Anim(21, "forward A", {K(fwA1, 3).Move(3).Exp().Cmd(), K(fwA2, 4).Move(7).Exp().Hit(7, 1, 3, 3).Cmd().Snd(3), K(fwA3, 9).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 5).Move(4).Exp(), K(fwB2, 4).Move(3).Exp().Hit(10, 3, 3, 3).Snd(4), K(fwB3, 11)});
  f.Anim(23, "jump A", {K(jumpPeak, 2).Exp(), K(jA2, 9).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 3).Exp(), K(jB2, 5).Hit(9, 1, 3).Exp().Snd(4), K(jB3, 7).Exp()});
  f.Anim(25, "straight jump A", {K(jumpPeak, 2).Exp(), K(jA2, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 3).Exp(), K(jB2, 6).Hit(8, 1, 3).Exp().Snd(4), K(jB3, 7).Exp()});

  f.Anim(27, "rising slash", {K(rise0, 2).Inv(), K(rise1, 6).Move(3, -30).Exp().Hit(11, 2, 2, 3).Inv().Snd(4), K(jumpPeak, 5).Move(1, -6).Exp(),
                              K(rise3, 24).Move(0, 60).Exp()});
  f.Anim(28, "rising slash low", {K(rise0, 2).Inv(), K(rise1, 5).Move(2, -18).Exp().Hit(9, 2, 2, 3).Inv().Snd(4),
                                  K(rise3, 20).Move(0, 42).Exp()});
  // Echoes: the releasing picture lasts one tick (one shot); the double echo swings twice.
  f.Anim(29, "echo", {K(echoWind, 7).Snd(4), K(64, 1).Snd(8), K(echoFollow, 14)});
  f.Anim(30, "double echo", {K(echoWind, 7).Snd(4), K(64, 1).Snd(8), K(echoFollow, 6), K(echoWind, 5), K(64, 1).Snd(8), K(echoFollow, 16)});
  {
    ArcSpec fall;
    fall.v0 = 1.0f, fall.gravity = 0.3f, fall.maxFall = 6;
    std::vector<Key> k{K(airWind, 5).Move(0, -2).Exp(), K(64, 1).Snd(8)};
    Append(k, Ballistic({{airEcho, 4}, {jumpFall, 40}}, fall));
    f.Anim(31, "echo from the air", k);
    k[1] = K(65, 1).Snd(8);
    f.Anim(32, "diving echo", k);
  }
  {
    // The dance advances 7 pixels a step, so that it closes the usual distance between the two
    // fighters and keeps up with the opponent its light hits push back.
    std::vector<Key> k;
    for (int i = 0; i < 8; ++i) k.push_back(K(dance[size_t(i % 4)], 3).Move(7).Exp().Hit(5, 1, 3).Snd(i % 2 ? 3 : 4));
    // The closing rising slash steps in after the opponent the dance has pushed back.
    Append(k, {K(rise0, 2).Move(6).Exp(), K(danceFinale, 6).Move(10, -30).Exp().Hit(13, 4, 4, 4).Snd(2), K(jumpPeak, 5).Move(1, -6).Exp(),
               K(rise3, 24).Move(0, 60).Exp()});
    f.Super(35, "old dance", superStart, k);
    // The dive comes down steeply forward (7 ahead for every 5 down), so that from the height of a
    // jump it reaches an opponent standing at the usual distance and spins on into them.
    std::vector<Key> d;
    for (int i = 0; i < 10; ++i) d.push_back(K(spin[size_t(i % 4)], 3).Move(7, 5).Exp().Hit(3, 1, 3).Snd(i % 2 ? 3 : 4));
    Append(d, {K(jumpFall, 30).Move(1, 60).Exp()});
    f.Super(36, "old dive", airWind, d);
  }

  f.Anim(44, "entrance", {K(idle0, 6), K(flip[0], 4), K(flip[1], 4), K(flip[2], 4), K(flip[3], 4), K(landing, 5), K(waving, 30),
                          K(victory, 26), K(idle0, 4)});
  f.Anim(46, "roll forward", RollKeys(roll, 6, true, 3, 30, crouch));
  f.Anim(47, "roll back", RollKeys(roll, 5, false, 3, -26, crouch));
  f.Anim(50, "dash", {K(dash1, 3).Cmd(), K(dash2, 3).Cmd(), K(dash1, 3).Cmd(), K(dash2, 3).Cmd(), K(dash1, 3).Cmd()});

  // ---- effect sheet ----------------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // The echoes start at her own position: the pictures stand ahead of her, at her sword.
  for (int i = 0; i < 3; ++i) EffectPicture(f, 10 + i, Echo(22, 26, i / 3.0f), 16, -10, PlayBox::Of(12, -20, 26, 0));
  {
    // Anim 6: straight ahead; it loops until it strikes or leaves the band.
    std::vector<Key> k;
    for (int t = 0; t < 6; ++t) k.push_back(K(10 + t / 2, 1).Move(4).Hit(8, 1, 3, 2));
    EffectKeys(f, 6, "echo", k);
    // Anim 7: diving down and forward; it bursts when it reaches the floor.
    k.clear();
    for (int t = 0; t < 6; ++t) k.push_back(K(13 + t / 2, 1).Move(3, 3).Hit(8, 2, 2, 2));
    EffectKeys(f, 7, "diving echo", k);
  }
  for (int i = 0; i < 3; ++i) {
    Img diving = Echo(22, 26, i / 3.0f);
    Img turned(diving.w + 10, diving.h + 10);
    // The diving echo leans down its path.
    for (int y = 0; y < turned.h; ++y)
      for (int x = 0; x < turned.w; ++x) {
        Pt q = Rotate(Pt(x + 0.5f - turned.w * 0.5f, y + 0.5f - turned.h * 0.5f), Deg(-40)) + Pt(diving.w * 0.5f, diving.h * 0.5f);
        int sx = int(std::floor(q.x)), sy = int(std::floor(q.y));
        if (diving.inside(sx, sy)) turned.at(x, y) = diving.at(sx, sy);
      }
    EffectPicture(f, 13 + i, turned, 14, -6, PlayBox::Of(8, -14, 22, 2));
  }
  return f;
}

}  // namespace content
