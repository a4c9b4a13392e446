// FAULONA, the white-blade assassin: slim and quick, black hair drawn up in two buns, a short
// saffron dress with a crimson sash, black tights, white wraps on her hands and a crimson fan
// kept in the back hand. She closes in fast with kicks and knife-hand strikes: crane dive kicks
// that rebound off what they touch, a lunging white-blade hand, rising kicks, a whirl of the fan,
// and a super that juggles the opponent above her head. She throws nothing: her effect sheet
// holds only her plates, cut-ins and quotes.
#include <cmath>

#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

FigureModel FaulonaModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 15, b.neckLen = 2.0f, b.headRx = 4.8f, b.headRy = 5.2f;
  b.upperArm = 9, b.foreArm = 8, b.thigh = 12.5f, b.shin = 12.5f, b.footLen = 5.6f;
  b.chestW = 4.4f, b.waistW = 3.0f, b.hipW = 4.3f, b.bust = 0.6f;
  b.sleeve = 0, b.gloveTop = 0.35f, b.bootTop = 0.3f;
  b.skirtLen = 8, b.hemMat = kGold, b.beltMat = kAccent;
  b.hair = HairStyle::Buns;
  b.weapon = WeaponKind::Fan, b.weaponLen = 8;  // the open fan reaches 7 pixels from the hand
  b.scarf = false, b.ribbon = false;
  Palette& p = m.palette;
  p.base[kSkin] = Hex(0xF4D4BC);
  p.base[kHair] = Hex(0x2A2034);
  p.base[kCloth1] = Hex(0xE89A2C);
  p.base[kCloth2] = Hex(0xD27A1E);
  p.base[kTrim] = Hex(0x2A2430);
  p.base[kBoots] = Hex(0x6A1C28);
  p.base[kGloves] = Hex(0xF4F0E8);
  p.base[kMetal] = Hex(0xE0E0E8);
  p.base[kGold] = Hex(0xF0C850);
  p.base[kAccent] = Hex(0xC02838);
  p.base[kLegs] = Hex(0x2A2430);
  p.base[kEye] = Hex(0xA02830);
  p.base[kCloth3] = Hex(0x8A4A18);
  p.base[kGlow] = Hex(0xFFF0D0);
  // Alternate colours: a jade dress, white hair, a violet fan.
  m.palette2 = p;
  Palette& q = m.palette2;
  q.base[kHair] = Hex(0xE8E0F0);
  q.base[kCloth1] = Hex(0x2E9C8C);
  q.base[kCloth2] = Hex(0x207868);
  q.base[kBoots] = Hex(0x2A2440);
  q.base[kAccent] = Hex(0x6040C0);
  q.base[kEye] = Hex(0x4070D0);
  q.base[kGlow] = Hex(0xD8FFF0);
  return m;
}

BustDesc FaulonaBust() {
  BustDesc d;
  d.skin = Hex(0xF4D4BC);
  d.hair = Hex(0x2A2034);
  d.eye = Hex(0xA02830);
  d.cloth1 = Hex(0xE89A2C);
  d.cloth2 = Hex(0xD27A1E);
  d.trim = Hex(0x2A2430);
  d.accent = Hex(0xC02838);
  d.metal = Hex(0x2A2430);
  d.hairStyle = HairStyle::Buns;
  d.eyes = EyeShape::Sharp;
  d.outfit = Outfit::Dress;
  d.weapon = WeaponKind::Fan;
  d.mouth = -1;
  return d;
}

Pose Stance() {
  Pose p;
  p.hipY = -19.5f, p.torso = 12, p.head = -8;
  p.legF = At(8, 0), p.legB = At(-7, 0), p.footB = -10;
  p.armF = Reach(9, -1), p.armB = Reach(2, 3);
  p.weaponBack = true, p.weapon = 160;
  p.hairSwing = 4;
  return p;
}

}  // namespace

FighterSpec MakeFaulona() {
  FighterSpec f = RosterFighter(7, "FAULONA", "CHFAULONA", "FAULONA");
  f.damagePercent = 88;
  f.model = FaulonaModel();
  f.bust = FaulonaBust();
  f.effectColour = Hex(0xFF9A40);
  // Cells the game's code looks at: the white-blade hand (17, dust and a shout), the dive kicks
  // that rebound (23, 24), the super's strikes that hold the opponent overhead (43, 44), and the
  // win quotes.
  f.Reserve({17, 23, 24, 43, 44, 61, 62});

  const Pose st = Stance();

  // Idle: a low, springy stance, weight shifting from foot to foot.
  int idle0 = f.Cell("stand", st, 0);
  std::vector<int> idle{idle0};
  for (int i = 1; i < 4; ++i) {
    float ph = i / 4.0f * 2 * kPi;
    Pose s = st;
    s.hipY = -19.5f + 0.7f * (1 - std::cos(ph)) * 0.5f, s.hipX = 0.5f * std::sin(ph), s.torso = 12 + std::sin(ph);
    s.armF = Reach(9, -1 + 0.6f * std::sin(ph)), s.hairSwing = 4 + 3 * std::sin(ph);
    idle.push_back(f.Cell("stand bounce " + std::to_string(i), s));
  }

  // Walking: quick, light steps on the balls of the feet.
  std::vector<int> walk;
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = -19.5f + 0.8f * std::fabs(std::sin(ph));
    w.legF = At(7 + 5 * std::sin(ph), -2.8f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-6 - 5 * std::sin(ph), -2.8f * std::max(0.0f, -std::cos(ph)));
    w.footF = 10 * std::max(0.0f, std::cos(ph)), w.footB = -10;
    w.armF = Reach(9 - std::sin(ph), -1), w.hairSwing = 6 + 4 * std::cos(ph), w.skirtFlare = 0.6f * std::fabs(std::cos(ph));
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }

  Pose cr = st;
  cr.hipY = -11.5f, cr.torso = 24, cr.head = -18, cr.legF = At(10, 0), cr.legB = At(-8, 0), cr.footB = -30;
  cr.armF = Reach(9, 1), cr.armB = Reach(3, 4), cr.skirtFlare = 1.5f;
  int crouch = f.Cell("crouch", cr);

  // Jumps: low and fast, with a full somersault going forward or back.
  Pose jStart = cr;
  jStart.hipY = -14, jStart.torso = 18;
  int jumpStart = f.Cell("jump start", jStart);
  Pose jRise = st;
  jRise.hipY = -28, jRise.torso = 6, jRise.legF = Ang(60, -20), jRise.legB = Ang(-20, -40), jRise.footF = -20, jRise.footB = -60;
  jRise.armF = Ang(150, 130), jRise.armB = Ang(-40, -10), jRise.hairSwing = -25, jRise.skirtFlare = 1.5f;
  int jumpRise = f.Cell("jump rise", jRise);
  Pose jPeak = jRise;
  jPeak.torso = 14, jPeak.legF = Ang(95, 10), jPeak.legB = Ang(50, -20), jPeak.footF = 0, jPeak.footB = -20;
  jPeak.armF = Ang(80, 40), jPeak.armB = Ang(-30, 20), jPeak.hairSwing = 10;
  int jumpPeak = f.Cell("jump peak", jPeak);
  Pose jFall = jRise;
  jFall.hipY = -26, jFall.torso = 8, jFall.legF = Ang(35, 15), jFall.legB = Ang(-15, 5), jFall.footF = 10;
  jFall.armF = Ang(70, 40), jFall.armB = Ang(-50, -20), jFall.hairSwing = 35, jFall.skirtFlare = 2.5f;
  int jumpFall = f.Cell("jump fall", jFall);
  std::vector<int> flip;
  for (int i = 0; i < 4; ++i) {
    Pose t = Tuck(jPeak, 50.0f + i * 90.0f, -32);
    t.head = 15, t.hairSwing = -10 + 15 * i;
    flip.push_back(f.Cell("somersault " + std::to_string(i), t));
  }
  Pose land = cr;
  land.hipY = -13, land.torso = 20, land.hairSwing = -10;
  int landing = f.Cell("landing", land);

  // Guards: forearms crossed before the face.
  Pose gs = st;
  gs.torso = 0, gs.hipX = -1, gs.armF = Reach(6, -6), gs.armB = Reach(6, -4), gs.weaponBack = true, gs.weapon = 175;
  gs.legF = At(6, 0), gs.legB = At(-7, 0), gs.guard = 1;
  int guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.torso = 14, gc.armF = Reach(7, -4), gc.armB = Reach(6, -3), gc.guard = 2;
  int guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jPeak;
  ga.torso = 4, ga.armF = Reach(6, -5), ga.armB = Reach(6, -4), ga.legF = Ang(70, 0), ga.legB = Ang(30, -20), ga.guard = 3;
  int guardAir = f.Cell("guard in the air", ga);

  // Reactions: light, she is thrown far.
  ReactionPoses rp = ReactionsFrom(st, cr, 1.15f);
  rp.hit.hipY = -20.5f, rp.hit.head = -16, rp.airBack.legF = Ang(70, 30), rp.airSpin.torso = -90, rp.airSpin.legF = Ang(120, 90);
  rp.airFall.legF = Ang(95, 60), rp.lying.legF = Ang(80, 100), rp.lying.armF = Ang(-110, -90);
  ReactionCells rc = ReactionCellsOf(f, rp);
  rc.stand = idle0, rc.crouch = crouch, rc.landing = landing, rc.guardAir = guardAir, rc.jumpFall = jumpFall;

  // ---- normal attacks: kicks and knife hands ----
  // Standing A: a low snap kick at the shins (sixteen frames; her shout comes on frame 15).
  Pose sa1 = st;
  sa1.legF = At(4, -3), sa1.footF = 20, sa1.torso = 6;
  int stA1 = f.Cell("low kick chamber", sa1);
  Pose sa2 = st;
  sa2.hipY = -14, sa2.torso = -10, sa2.legF = At(19, 2), sa2.footF = 999, sa2.legB = At(-5, 0), sa2.hit = Part::FootF, sa2.face = 1;
  sa2.armF = Reach(6, 2), sa2.hairSwing = 10;
  int stA2 = f.Cell("low snap kick", sa2);
  // Standing B: a high roundhouse.
  Pose sb1 = st;
  sb1.legF = Ang(60, 10), sb1.footF = 20, sb1.torso = 2, sb1.hipY = -20;
  int stB1 = f.Cell("high kick chamber", sb1);
  Pose sb2 = st;
  sb2.hipY = -21, sb2.torso = -20, sb2.head = 4, sb2.legF = Ang(118, 112), sb2.footF = 999, sb2.legB = At(-3, 0), sb2.hit = Part::FootF;
  sb2.hitReach = 1, sb2.face = 1, sb2.armF = Ang(-30, 0), sb2.armB = Ang(-60, -30), sb2.hairSwing = 25, sb2.skirtFlare = 2;
  int stB2 = f.Cell("high roundhouse", sb2);
  Pose sb3 = sb2;
  sb3.legF = Ang(70, 40), sb3.footF = 10, sb3.hit = Part::None, sb3.face = 0, sb3.torso = -6;
  int stB3 = f.Cell("high kick return", sb3);
  // Crouching A: a low knife hand.
  Pose ca1 = cr;
  ca1.armF = Reach(4, 3);
  int crA1 = f.Cell("crouching A ready", ca1);
  Pose ca2 = cr;
  ca2.armF = Reach(14, 4), ca2.torso = 30, ca2.hit = Part::HandF, ca2.face = 1;
  int crA2 = f.Cell("crouching knife hand", ca2);
  // Crouching B: a sweep that takes the feet out.
  Pose cb1 = cr;
  cb1.legF = At(10, -2), cb1.torso = 20;
  int crB1 = f.Cell("sweep chamber", cb1);
  Pose cb2 = cr;
  cb2.hipY = -8, cb2.torso = 16, cb2.legF = Ang(88, 94), cb2.footF = 999, cb2.legB = At(-6, 0), cb2.hit = Part::FootF, cb2.hitReach = 2;
  cb2.face = 1, cb2.armF = Reach(6, 10), cb2.armB = Reach(-4, 9), cb2.hairSwing = 30;
  int crB2 = f.Cell("sweep", cb2);
  // Forward A: the white-blade thrust, fingers straight like a knife.
  Pose fa1 = st;
  fa1.armF = Reach(0, 3), fa1.torso = 4, fa1.hipX = -1;
  int fwA1 = f.Cell("knife hand draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 4, fa2.torso = 24, fa2.legF = At(14, 0), fa2.legB = At(-9, 0), fa2.armF = Reach(16, -1), fa2.armB = Ang(-70, -60);
  fa2.hit = Part::HandF, fa2.hitReach = 2, fa2.face = 1, fa2.hairSwing = 25;
  int fwA2 = f.Cell("knife hand thrust", fa2);
  Pose fa3 = fa2;
  fa3.armF = Reach(11, 2), fa3.hit = Part::None, fa3.face = 0, fa3.torso = 18;
  int fwA3 = f.Cell("knife hand recover", fa3);
  // Forward B: a flying knee that lifts.
  Pose fb1 = cr;
  fb1.legF = At(8, -3), fb1.torso = 16;
  int fwB1 = f.Cell("knee gather", fb1);
  Pose fb2 = st;
  fb2.hipY = -25, fb2.torso = 4, fb2.legF = Ang(120, 10), fb2.footF = 0, fb2.legB = Ang(-10, -20), fb2.hit = Part::Knee, fb2.face = 1;
  fb2.armF = Ang(30, 80), fb2.armB = Ang(-60, -20), fb2.hairSwing = -15, fb2.skirtFlare = 2.5f;
  int fwB2 = f.Cell("flying knee", fb2);
  Pose fb3 = fb2;
  fb3.legF = Ang(60, 30), fb3.hit = Part::None, fb3.face = 0, fb3.hipY = -22;
  int fwB3 = f.Cell("flying knee land", fb3);
  // Air attacks.
  Pose ja2 = jPeak;
  ja2.torso = 4, ja2.legF = Ang(120, 30), ja2.footF = 0, ja2.hit = Part::Knee, ja2.face = 1;
  int jA2 = f.Cell("air knee", ja2);
  Pose jb1 = jPeak;
  jb1.legF = Ang(50, -10), jb1.torso = 0;
  int jB1 = f.Cell("air kick chamber", jb1);
  Pose jb2 = jPeak;
  jb2.torso = -12, jb2.legF = Ang(95, 92), jb2.footF = 999, jb2.legB = Ang(20, -30), jb2.hit = Part::FootF, jb2.hitReach = 1, jb2.face = 1;
  jb2.armF = Ang(-20, 10), jb2.hairSwing = 20;
  int jB2 = f.Cell("air side kick", jb2);
  Pose sj2 = jPeak;
  sj2.torso = 10, sj2.legF = Ang(40, 30), sj2.footF = 999, sj2.legB = Ang(80, 10), sj2.hit = Part::FootF, sj2.face = 1;
  int sjB2 = f.Cell("air stomp", sj2);

  // ---- specials ----
  // Crane dive kicks (23, 24): the kicking leg straight down-forward, two pictures so that each
  // can strike.
  Pose dk = jPeak;
  dk.torso = -20, dk.head = 10, dk.legF = Ang(35, 35), dk.footF = 999, dk.legB = Ang(100, -10), dk.armF = Ang(-60, -30);
  dk.armB = Ang(-120, -100), dk.hit = Part::FootF, dk.hitReach = 1, dk.face = 1, dk.hairSwing = -40, dk.skirtFlare = 2;
  f.Cell("crane kick", dk, 23);
  Pose dk2 = dk;
  dk2.torso = -24, dk2.legF = Ang(30, 30), dk2.legB = Ang(110, 0), dk2.hairSwing = -48, dk2.skirtFlare = 2.6f;
  f.Cell("crane kick 2", dk2, 24);
  Pose dkw = jPeak;
  dkw.torso = 30, dkw.legF = Ang(100, 20), dkw.legB = Ang(80, 0), dkw.armF = Ang(120, 100), dkw.armB = Ang(140, 120);
  int diveWind = f.Cell("crane kick gather", dkw);
  // The lunging white-blade hand (17): low and long, stirring up dust.
  Pose lunge = st;
  lunge.hipY = -13, lunge.hipX = 6, lunge.torso = 42, lunge.head = -30, lunge.legF = At(15, 0), lunge.legB = At(-12, 0);
  lunge.footB = -40, lunge.armF = Reach(16, 2), lunge.armB = Ang(-100, -110), lunge.hit = Part::HandF, lunge.hitReach = 3;
  lunge.face = 1, lunge.hairSwing = 55, lunge.skirtFlare = 2;
  f.Cell("white blade hand", lunge, 17);
  Pose lw = cr;
  lw.armF = Reach(-1, 3), lw.torso = 10, lw.armB = Reach(5, -2);
  int lungeWind = f.Cell("white blade gather", lw);
  Pose lf = lunge;
  lf.armF = Reach(12, 4), lf.hit = Part::None, lf.face = 0, lf.torso = 30, lf.hipY = -14;
  int lungeFollow = f.Cell("white blade recover", lf);
  // Rising kick.
  Pose rk0 = cr;
  rk0.hipY = -10, rk0.torso = 30, rk0.legF = At(8, -2);
  int riseLow = f.Cell("rising kick crouch", rk0);
  Pose rk1 = st;
  rk1.hipY = -26, rk1.torso = -18, rk1.head = 10, rk1.legF = Ang(165, 170), rk1.footF = 999, rk1.legB = Ang(-5, 5);
  rk1.armF = Ang(-40, -20), rk1.armB = Ang(-90, -60), rk1.hit = Part::FootF, rk1.hitReach = 2, rk1.face = 1, rk1.hairSwing = -30;
  rk1.skirtFlare = 3;
  int riseKick = f.Cell("rising kick", rk1);
  // The fan whirl: the fan opened in the front hand, turning as she rises.
  std::vector<int> whirl;
  for (int i = 0; i < 3; ++i) {
    Pose w = st;
    w.hipY = -24, w.torso = -4 + 8 * i, w.legF = Ang(40 + 20 * i, 10), w.legB = Ang(-10, -20), w.weaponBack = false;
    w.armF = Ang(90 + 60 * i, 90 + 60 * i), w.weapon = 90 + 60.0f * i, w.armB = Ang(-90 - 30 * i, -80), w.hit = Part::Weapon;
    w.hitReach = 3, w.face = 1, w.hairSwing = 30 + 15 * i, w.skirtFlare = 2.5f;
    whirl.push_back(f.Cell("fan whirl " + std::to_string(i), w));
  }
  // The super: a dash in, then kicks and palm strikes straight up that hold the opponent
  // above her (43, 44), then a crescent kick that throws them off. Every strike sets the held
  // opponent down at her own X, from where the push of the two bodies drifts them a little to one
  // side or the other, so these strikes hit with her whole body (a burst of blows all round her),
  // not with the one limb, and each catches the opponent wherever the drift has taken them.
  Pose su0 = st;
  su0.torso = 4, su0.head = -10, su0.weaponBack = false, su0.armF = Ang(100, 170), su0.weapon = 175, su0.armB = Reach(6, -3);
  su0.weaponGlow = true, su0.hairSwing = -20;
  int superStart = f.Cell("super pose", su0);
  Pose sd = lunge;
  sd.hit = Part::None, sd.face = 0, sd.hipY = -16, sd.torso = 30;
  int superDash = f.Cell("super dash", sd);
  Pose up1 = st;
  up1.hipY = -23, up1.torso = -16, up1.legF = Ang(140, 146), up1.footF = 999, up1.legB = At(-3, 0), up1.armF = Ang(-60, -30);
  up1.armB = Ang(-90, -70), up1.hit = Part::Body, up1.hitReach = 10, up1.face = 1, up1.hairSwing = -20, up1.skirtFlare = 2.5f;
  f.Cell("sky strike kick", up1, 43);
  Pose up2 = st;
  up2.hipY = -22, up2.torso = -2, up2.armF = Ang(178, 180), up2.armB = Ang(-40, -20), up2.legF = At(6, 0), up2.legB = At(-6, 0);
  up2.hit = Part::Body, up2.hitReach = 10, up2.face = 1, up2.hairSwing = -25;
  f.Cell("sky strike palm", up2, 44);
  Pose fin = rk1;
  fin.legF = Ang(150, 140), fin.torso = -30, fin.hit = Part::Body, fin.hitReach = 10, fin.weaponBack = true;
  int finish = f.Cell("sky strike crescent", fin);

  // Guard cancel, entrance, victory.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Reach(-2, 2), gcw.torso = 6;
  int gcWind = f.Cell("counter gather", gcw);
  Pose gcc = fa2;
  gcc.hitReach = 4, gcc.torso = 28;
  int gcCut = f.Cell("counter thrust", gcc);
  Pose fanOpen = st;
  fanOpen.weaponBack = false, fanOpen.armF = Reach(5, -6), fanOpen.weapon = 170, fanOpen.torso = 2, fanOpen.head = -4;
  fanOpen.armB = Reach(-2, 6), fanOpen.hipY = -21, fanOpen.legF = At(5, 0), fanOpen.legB = At(-5, 0);
  int fanPose = f.Cell("fan before the face", fanOpen);
  Pose win = fanOpen;
  win.armF = Reach(2, -3), win.weapon = 150, win.head = -12, win.torso = -4, win.hairSwing = 10;
  int victory = f.Cell("victory", win);

  // Dash, rolls, tag-in.
  Pose d1 = st;
  d1.hipY = -16, d1.torso = 40, d1.head = -30, d1.legF = At(12, -2), d1.legB = At(-11, -3), d1.footB = -40, d1.armF = Ang(-60, -40);
  d1.armB = Ang(-80, -70), d1.hairSwing = 55, d1.skirtFlare = 2;
  int dash1 = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(4, -5), d2.legB = At(-5, 0), d2.hipY = -17, d2.hairSwing = 60;
  int dash2 = f.Cell("dash stride", d2);
  std::vector<int> roll = RollCells(f, cr, -8);
  Pose tg = dk;
  tg.hit = Part::None, tg.face = 0;
  int tagDive = f.Cell("tag dive", tg);

  // ---- animations ----------------------------------------------------------------------------
  f.Anim(0, "stand", {K(idle[0], 6).Cmd(), K(idle[1], 5).Cmd(), K(idle[2], 6).Cmd(), K(idle[3], 5).Cmd()}, false);
  WalkAnims(f, walk, 4, 18, 4, -15);
  JumpFeel feel;
  feel.v0 = 5.6f, feel.gravity = 0.32f, feel.maxFall = 7.5f, feel.forward = 2.0f, feel.backward = -1.7f;
  JumpAnims(f, {{jumpStart, 2}, {jumpRise, 10}, {jumpPeak, 10}, {jumpFall, 16}},
            {{jumpStart, 2}, {jumpRise, 5}, {flip[0], 5}, {flip[1], 5}, {flip[2], 5}, {flip[3], 5}, {jumpFall, 11}},
            {{jumpStart, 2}, {jumpRise, 5}, {flip[3], 5}, {flip[2], 5}, {flip[1], 5}, {flip[0], 5}, {jumpFall, 11}}, feel);
  GuardAnims(f, crouch, guardStand, guardCrouch, guardAir, 10);
  ReactionAnims(f, rc, 0.85f);
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(gcCut, 7).Move(8).Exp().Hit(8, 2, 2, 4).Inv().Snd(3), K(fwA3, 9)});

  f.Anim(17, "standing A", {K(stA1, 3).Cmd().Exp(), K(stA2, 3).Hit(5, 1, 3).Cmd().Snd(3).Exp(), K(stA1, 3).Cmd().Exp(), K(idle0, 7).Cmd().Exp()});
  f.Anim(18, "standing B", {K(stB1, 4).Cmd(), K(stB2, 4).Hit(9, 1, 3, 3).Cmd().Snd(4), K(stB3, 10)});
  f.Anim(19, "crouching A", {K(crA1, 2).Cmd(), K(crA2, 3).Hit(4, 1, 3).Cmd().Snd(3), K(crA1, 4).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 3).Cmd(), K(crB2, 4).Hit(6, 8, 2, 3).Cmd().Snd(4), K(crB1, 15)});
  f.Anim(21, "forward A", {K(fwA1, 3).Move(3).Exp().Cmd(), K(fwA2, 4).Move(7).Exp().Hit(9, 1, 3, 3).Cmd().Snd(3), K(fwA3, 10).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 5).Move(4).Exp(), K(fwB2, 5).Move(6).Exp().Hit(10, 3, 3, 3).Snd(4), K(fwB3, 10)});
  f.Anim(23, "jump A", {K(jumpPeak, 2).Exp(), K(jA2, 9).Hit(5, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 3).Exp(), K(jB2, 7).Hit(9, 1, 3).Exp().Snd(4)});
  f.Anim(25, "straight jump A", {K(jumpPeak, 2).Exp(), K(jA2, 8).Hit(5, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 3).Exp(), K(sjB2, 7).Hit(8, 1, 3).Exp().Snd(4)});

  // Crane kicks: the two kicking pictures alternate down to the floor; a hit or a block sends her
  // into the rebound (special 2).
  auto crane = [&](int dx, int dy) {
    std::vector<Key> k{K(diveWind, 4).Move(0, -3).Exp()};
    for (int i = 0; i < 18; ++i) k.push_back(K(i % 2 ? 24 : 23, 2).Move(dx, dy).Exp().Hit(6, 1, 3).Snd(i == 0 ? 10 : 0));
    return k;
  };
  f.Anim(27, "crane kick", crane(5, 9));
  f.Anim(29, "crane kick steep", crane(2, 10));
  {
    ArcSpec bounce;
    bounce.v0 = 4.6f, bounce.gravity = 0.3f, bounce.maxFall = 7, bounce.dxPerTick = -1.6f;
    f.Anim(28, "rebound", Ballistic({{flip[3], 4}, {flip[2], 4}, {flip[1], 4}, {flip[0], 4}, {jumpFall, 40}}, bounce));
  }
  // White-blade hand: the lunge starts on frame 9, where her shout and the dust come.
  f.Anim(30, "white blade hand", {K(lungeWind, 8).Exp(), K(17, 6).Move(28).Exp().Hit(10, 2, 2, 3).Snd(10), K(lungeFollow, 12)});
  f.Anim(31, "white blade hand short", {K(lungeWind, 8).Exp(), K(17, 5).Move(18).Exp().Hit(9, 1, 3, 3).Snd(10), K(lungeFollow, 10)});
  f.Anim(32, "rising kick", {K(riseLow, 3).Inv(), K(riseKick, 6).Move(3, -28).Exp().Hit(12, 2, 2, 3).Inv().Snd(4),
                             K(jumpPeak, 4).Move(1, -4).Exp(), K(jumpFall, 26).Move(-2, 54).Exp()});
  {
    // The fan whirl rises turning; her call comes on frame 19.
    std::vector<Key> k{K(riseLow, 3).Exp()};
    for (int i = 0; i < 7; ++i) k.push_back(K(whirl[size_t(i % 3)], 3).Move(1, -4).Exp().Hit(3, 1, 3).Snd(i % 2 ? 3 : 4));
    k.push_back(K(jumpFall, 28).Move(0, 56).Exp());
    f.Anim(33, "fan whirl", k);
  }
  {
    // The held strikes lift the opponent (reaction 3, which comes down into a landing), so that one
    // let go in mid-air always falls back to the floor.
    std::vector<Key> k{K(superDash, 1).Move(22).Snd(11), K(43, 4).Move(4).Hit(3, 3, 3).Snd(2)};
    for (int i = 0; i < 6; ++i) k.push_back(K(i % 2 ? 43 : 44, 4).Hit(3, 3, 3).Snd(2));
    Append(k, {K(finish, 6).Hit(10, 4, 4, 4).Snd(4), K(flip[0], 4), K(fanPose, 14)});
    f.Super(35, "sky strike", superStart, k);
  }

  f.Anim(44, "entrance", {K(idle0, 6), K(flip[0], 4), K(flip[1], 4), K(flip[2], 4), K(flip[3], 4), K(landing, 4), K(fanPose, 20),
                          K(victory, 30), K(idle0, 4)});
  f.Anim(46, "roll forward", RollKeys(roll, 8, true, 2, 34, crouch));
  f.Anim(47, "roll back", RollKeys(roll, 7, false, 2, -30, crouch));
  f.Anim(50, "dash", {K(dash1, 3).Cmd(), K(dash2, 3).Cmd(), K(dash1, 3).Cmd(), K(dash2, 3).Cmd(), K(dash1, 3).Cmd()});
  f.Anim(53, "tag in", {K(tagDive, 26).Move(100, 132).Exp(), K(landing, 5)});
  f.Anim(54, "tag out", Cycle({dash2, dash1}, 3, 6, -210, true, false));

  AddPlatesAndCutIns(f);

  // ---- voices: a low, cool woman's voice, clipped shouts ---------------------------------------
  const std::string v = "ja+f3";
  f.voices = {
      {"EMPTY.wav", "", 44, 190, v, 0},
      {"KUFU.wav", "くふっ", 46, 210, v, 0.7f, 1.0f},
      {"NNNN.wav", "んんんっ", 46, 180, v, 0.85f, 1.0f},
      {"KAKUSYU.wav", "かくしゅう", 44, 215, v, 0.75f, 1.0f},
      {"hakujinsyu.wav", "はくじんしゅ", 44, 215, v, 0.8f, 1.0f},
      {"hissatu.wav", "ひっさつ", 44, 205, v, 0.85f, 1.0f},
      {"SAKEKASIR.wav", "はくじん、ひおうぎ", 42, 190, v, 0.75f, 1.0f},
      {"kati2.wav", "はくじんのまえに、てきはなし", 42, 165, v, 0.15f, 1.0f},
      {"kati1.wav", "おそいわね、でなおしなさい", 42, 165, v, 0.15f, 1.0f},
      {"DA.wav", "だっ", 48, 230, v, 0.9f, 1.0f},
      {"EI.wav", "えいっ", 48, 230, v, 0.9f, 1.0f},
      {"ya.wav", "やっ", 48, 230, v, 0.9f, 1.0f},
  };
  return f;
}

}  // namespace content
