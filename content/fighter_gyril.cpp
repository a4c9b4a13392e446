// GYRIL, the mad claw: a lean, hunched young man with a mane of toxic-green spikes, a ragged
// purple coat, a long yellow scarf and steel claws on both hands. He fights low and twitchy,
// reaching far with his claws, throwing green claw waves ("Gyril Splash"), spinning into a
// tornado and dropping out of the air; his supers are frenzies of slashes that pass through the
// foe and back.
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"

namespace content {

namespace {

// The claws charged with green light.
constexpr uint8_t kWildGlow = 1;

// Sets the body's proportions and outfit flags, then adds the mane and two layers of claws as
// attachments, and builds the main and alternate palettes. The glowing claw layer is attached
// under kWildGlow, the same value that the special and super poses put in their extras field.
FigureModel GyrilModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 15, b.neckLen = 2.2f, b.headRx = 4.8f, b.headRy = 5.3f;
  b.upperArm = 10, b.foreArm = 9.5f, b.thigh = 12, b.shin = 12.5f, b.footLen = 6;
  b.chestW = 4.6f, b.waistW = 3.4f, b.hipW = 4.2f, b.bust = 0, b.muscle = 0.9f;
  b.hair = HairStyle::Spiky;
  b.skirt = false, b.beltMat = kGold;
  b.coat = true, b.coatLen = 15;
  b.scarf = true;
  b.sleeve = 1, b.gloveTop = 0.6f, b.bootTop = 0.5f;
  b.weapon = WeaponKind::None;
  // A wild mane behind the spikes, thrown about as he moves.
  Attachment mane;
  // The mane hangs from the head joint on the back layer, with swing 0.6. smooth is false, so its
  // outline keeps sharp corners.
  mane.joint = Joint::Head, mane.depth = Depth::Back, mane.mat = kHair, mane.swing = 0.6f, mane.smooth = false;
  // Every point has negative x, so the mane sits behind the head. The ten points zigzag between
  // inner and outer x values to form the spikes.
  mane.outline = {{-0.4f, -1.1f}, {-1.6f, -1.3f}, {-1.3f, -0.7f}, {-2.6f, -0.6f}, {-1.7f, -0.1f}, {-2.9f, 0.5f}, {-1.6f, 0.5f},
                  {-2.3f, 1.4f}, {-1.1f, 0.9f}, {-0.6f, 0.6f}};
  b.extras.push_back(mane);
  // Three long blades on each gauntlet, charged with green light in some moves.
  Attachment claw;
  claw.mat = kMetal, claw.smooth = false;
  // Seven points alternate between tips and notches. The three tips are at (9.5,-3.6), (10.5,0)
  // and (9.5,3.6), and the notches between them are at x 2.6, which gives three separate blades.
  claw.outline = {{0.5f, -1.8f}, {9.5f, -3.6f}, {2.6f, -0.8f}, {10.5f, 0}, {2.6f, 0.8f}, {9.5f, 3.6f}, {0.5f, 1.8f}};
  OnBothHands(b, claw, 0, 0);
  // The same Attachment is reused after the first OnBothHands call, so only the material, tone and
  // outline change. The tips match the metal ones, but the inner points start at x 3 and 4.5, so
  // the light covers only the outer part of each blade.
  claw.mat = kGlow, claw.tone = 3;
  claw.outline = {{3, -2.4f}, {9.5f, -3.6f}, {4.5f, -1.2f}, {10.5f, 0}, {4.5f, 1.2f}, {9.5f, 3.6f}, {3, 2.4f}};
  OnBothHands(b, claw, kWildGlow, kWildGlow);

  // Materials not listed here keep the colours of the default Palette().
  m.palette = Recoloured(Palette(), {{kSkin, 0xE2DACA}, {kHair, 0x5CC440}, {kCloth1, 0x5A3280}, {kCloth2, 0x2C2A3A},
                                     {kTrim, 0xC8C0A0}, {kBoots, 0x3A3444}, {kGloves, 0x463E54}, {kMetal, 0xD8E2EC},
                                     {kGold, 0x9A8860}, {kAccent, 0xEAD040}, {kLegs, 0x2E2C3C}, {kEye, 0xF0D820},
                                     {kCloth3, 0x3E2458}, {kGlow, 0x90FF60}});
  // Alternate colours: crimson mane, a teal coat, a white scarf and cyan light.
  m.palette2 = Recoloured(m.palette, {{kHair, 0xD83A3A}, {kCloth1, 0x2A6A7A}, {kCloth3, 0x1C4452},
                                         {kAccent, 0xF0F0EC}, {kEye, 0x40E0E8}, {kGlow, 0x70E8FF}});
  return m;
}

// Starts from the palette's own bust colours, then takes cloth2 from the gloves, trim from the
// accent and the weapon colour from the metal. The bust therefore follows whichever palette is
// passed in.
BustDesc GyrilBust(const Palette& p) {
  BustDesc d = BustInColours(p);
  d.cloth2 = p.base[kGloves], d.trim = p.base[kAccent];
  d.hairStyle = HairStyle::Spiky;
  d.hairVolume = 1.2f;
  d.outfit = Outfit::Coat;
  d.eyes = EyeShape::Sharp;
  d.male = true, d.scar = true;
  d.jaw = 0.3f, d.mouth = 2;
  d.weapon = WeaponKind::Claw;
  d.weaponColour = p.base[kMetal];
  return d;
}

// ---- effect pictures --------------------------------------------------------------------------

// Three parallel claw marks of green light racing forward (toward +x), on black.
Img ClawWave(int w, int h, Col core, Col edge, float phase) {
  // Starts from Col(0,0,0,1) everywhere, and the three strokes are blitted on top of it.
  Img img(w, h, Col(0, 0, 0, 1));
  for (int i = 0; i < 3; ++i) {
    // The marks sit at 22%, 50% and 78% of the height. A sine wobble adds up to ±1.2 pixels;
    // phase*6.3 covers about one full turn as phase goes from 0 to 1. For h=20, the base heights
    // are 4.4, 10 and 15.6.
    float y0 = h * (0.22f + 0.28f * i) + std::sin(phase * 6.3f + i) * 1.2f;
    std::vector<Pt> arc;
    for (int s = 0; s <= 8; ++s) {
      float t = s / 8.0f;
      // Nine points span 8% to 92% of the width. The parabola term gives -0.1h at the middle and
      // +0.025h at both ends, so each mark bows toward negative y. For h=20 that is -2 at the
      // middle and +0.5 at the ends.
      arc.push_back(Pt(w * (0.08f + 0.84f * t), y0 + (t - 0.5f) * (t - 0.5f) * h * 0.5f - h * 0.1f));
    }
    Img stroke(w, h);
    Contour c = Ribbon(arc, 0.6f, 3.6f);
    // The shade depends only on x. At the left edge it is edge scaled to half. At the right edge
    // it is core mixed 60% toward white, so each mark brightens toward its leading end.
    FillShaded(stroke, One(c), [&](float x, float) {
      float k = Clamp01(x / w);
      return Mix(Scale(edge, 0.5f + 0.5f * k), Mix(core, Hex(0xFFFFFF), k * 0.6f), k);
    });
    // Each mark is filled into its own image before it is blitted, so the shader never mixes with
    // marks already drawn.
    Blit(img, stroke, 0, 0);
  }
  // The glow sits at 85% of the width, near the leading end of the marks, with a radius of 45% of
  // the height.
  Glow(img, Pt(w * 0.85f, h * 0.5f), h * 0.45f, Scale(edge, 0.6f), 0.7f);
  return img;
}

}  // namespace

// The steps run in this order: model and bust, plate motif, reserved cells, poses turned into
// cells, the shared Kit, animations, effect pictures and voices. Animations refer to cells by the
// ids returned earlier or by the reserved numbers. Those numbers must match the third argument
// given to f.Cell.
FighterSpec MakeGyril() {
  FighterSpec f = RosterFighter(3, "GYRIL", "CHGYRIL", "GYRIL");
  f.damagePercent = 92;
  f.model = GyrilModel();
  // The bust is made from the main palette only.
  f.bust = GyrilBust(f.model.palette);
  f.effectColour = Hex(0x70F050);
  // The three ribbons are offset by 9 pixels each, so they start at x 54, 63 and 72. Each one runs
  // down to y 35 and is filled with the plate colour mixed 30% toward white.
  f.plateMotif = [](Img& plate, Col glow) {
    // Three claw marks torn across the plate.
    for (int i = 0; i < 3; ++i)
      Fill(plate, One(Ribbon({Pt(54 + i * 9.0f, 6), Pt(62 + i * 9.0f, 20), Pt(66 + i * 9.0f, 35)}, 0.6f, 3.2f)), Mix(glow, Hex(0xFFFFFF), 0.3f));
  };
  // Cells the game's code looks at: the tornado's dust (6), the splashes (35, 38), the crazy
  // claw's two hits (46, 47), the win quotes.
  f.Reserve({6, 35, 38, 46, 47, 61, 62});

  // ---- poses ----------------------------------------------------------------------------------
  // Hunched forward, low on bent knees, claws hanging ready.
  Pose st;
  st.hipY = -19.5f, st.torso = 24, st.head = -22;
  st.legF = At(8.5f, 0), st.legB = At(-8, 0), st.footB = -12;
  st.armF = Reach(8, 10), st.armB = Reach(3, 12);
  st.hairSwing = 8;
  Kit k;
  k.stand = f.Cell("stand", st, 0);
  // Idle: twitching, claws flexing.
  std::vector<int> idle{k.stand};
  // Each row holds a hip offset, a shared delta for the torso, head and arm, and a hair swing. For
  // row 0: hipY is -19.5+0.72=-18.78, the torso is 26, the head is -22+2=-18 and armF is
  // Reach(8.8, 8.8).
  const float twitch[3][3] = {{1.2f, 2, 12}, {-0.4f, -1, 4}, {0.6f, 3, 16}};
  for (int i = 0; i < 3; ++i) {
    Pose s = st;
    s.hipY = st.hipY + twitch[i][0] * 0.6f, s.torso = 24 + twitch[i][1], s.hairSwing = twitch[i][2];
    s.armF = Reach(8 + twitch[i][1] * 0.4f, 10 - twitch[i][0]), s.head = -22 + twitch[i][1] * 2;
    idle.push_back(f.Cell("twitch " + std::to_string(i), s));
  }
  // Walking: a prowling gait, low.
  std::vector<int> walk;
  // Six phases 60° apart. The hip bob uses |sin|, so it peaks twice per cycle. Each leg lifts only
  // while its own sign of cos is positive. At i=0, legF is At(6.5,-3) and legB is At(-6.5,0).
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = st.hipY + 0.7f * std::fabs(std::sin(ph)), w.hipX = std::sin(ph);
    w.legF = At(6.5f + 5 * std::sin(ph), -3 * std::max(0.0f, std::cos(ph)));
    w.legB = At(-6.5f - 5 * std::sin(ph), -3 * std::max(0.0f, -std::cos(ph)));
    w.armF = Reach(8 - 2.5f * std::sin(ph), 10), w.armB = Reach(3 + 2.5f * std::sin(ph), 12);
    w.hairSwing = 14 + 8 * std::cos(ph);
    walk.push_back(f.Cell("prowl " + std::to_string(i), w));
  }
  // Only the first four of the six prowl cells go into k.walk. All six are passed to WalkAnims
  // further down.
  for (int i = 0; i < 4; ++i) k.walk[i] = walk[size_t(i)];
  Pose cr = st;
  cr.hipY = -11, cr.torso = 36, cr.head = -30, cr.legF = At(10, 0), cr.legB = At(-8, 0), cr.footB = -35;
  cr.armF = Reach(9, 9), cr.armB = Reach(4, 10);
  k.crouch = f.Cell("crouch", cr);
  // Copies the crouch and raises the hip from -11 to -14, so the jump starts from the crouched
  // legs and arms.
  Pose js = cr;
  js.hipY = -14;
  k.jumpStart = f.Cell("jump start", js);
  Pose jr = st;
  jr.hipY = -27, jr.torso = 10, jr.head = -10, jr.legF = Ang(40, -20), jr.legB = Ang(-25, -50), jr.footB = -60;
  jr.armF = Ang(160, 150), jr.armB = Ang(-150, -130), jr.hairSwing = -30;
  k.jumpRise = f.Cell("jump rise", jr);
  Pose jp = jr;
  jp.torso = 30, jp.legF = Ang(100, 20), jp.legB = Ang(80, 0), jp.armF = Ang(110, 140), jp.armB = Ang(60, 90), jp.hairSwing = 10;
  k.jumpPeak = f.Cell("jump crouch in the air", jp);
  Pose jf = jr;
  jf.torso = 18, jf.legF = Ang(35, 20), jf.legB = Ang(-10, 5), jf.armF = Ang(60, 95), jf.armB = Ang(-55, -25), jf.hairSwing = 40;
  k.jumpFall = f.Cell("jump fall", jf);
  Pose ld = cr;
  ld.hipY = -12, ld.armF = Reach(10, 10), ld.hairSwing = -15;
  k.landing = f.Cell("landing", ld);
  // Guards: the claws crossed before the face.
  Pose gs = st;
  // The guard values 1, 2 and 3 mark the standing, crouching and air guards; gcw below sets guard
  // back to 0.
  gs.torso = 10, gs.head = -10, gs.hipX = -1, gs.armF = Reach(8, -4), gs.armB = Reach(9, -2), gs.guard = 1, gs.hairSwing = 16;
  k.guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.armF = Reach(8, -3), gc.armB = Reach(9, -1), gc.guard = 2;
  k.guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jp;
  ga.armF = Reach(8, -3), ga.armB = Reach(9, -1), ga.guard = 3, ga.torso = 10;
  k.guardAir = f.Cell("guard in the air", ga);
  // Hit reactions: he jerks back, arms flung wide.
  Pose h1 = st;
  h1.torso = 2, h1.head = -20, h1.hipX = -2, h1.face = 2, h1.armF = Ang(60, 100), h1.armB = Ang(-60, -30), h1.hairSwing = 30;
  k.hit = f.Cell("hit", h1);
  Pose h2 = h1;
  h2.torso = -18, h2.head = -30, h2.hipX = -3, h2.armF = Ang(100, 140), h2.armB = Ang(-90, -60), h2.hairSwing = 45;
  k.hitHard = f.Cell("hit hard", h2);
  Pose ka = st;
  ka.hipY = -25, ka.torso = -35, ka.head = -20, ka.face = 2, ka.legF = Ang(70, 30), ka.legB = Ang(20, -10);
  ka.armF = Ang(160, 180), ka.armB = Ang(-150, -175), ka.hairSwing = 50;
  k.airBack = f.Cell("knocked back in the air", ka);
  Pose ks = ka;
  ks.torso = -100, ks.hipY = -23, ks.legF = Ang(120, 90), ks.legB = Ang(80, 50), ks.armF = Ang(-170, -140), ks.armB = Ang(-120, -100);
  k.airSpin = f.Cell("tumbling", ks);
  Pose lie = st;
  // Lying and on-all-fours are the only two poses in this function that set noBody.
  lie.torso = -88, lie.hipY = -4, lie.hipX = 4, lie.head = -8, lie.face = 2;
  lie.legF = Ang(75, 105), lie.legB = Ang(85, 90), lie.footF = 80, lie.footB = 70;
  lie.armF = Ang(-100, -70), lie.armB = Ang(-160, -175), lie.hairSwing = -60, lie.noBody = true;
  k.lying = f.Cell("sprawled", lie);
  Pose gu = cr;
  gu.hipY = -7, gu.torso = 55, gu.legF = At(8, 0), gu.legB = At(-6, -1), gu.armF = Reach(8, 10), gu.armB = Reach(5, 11), gu.noBody = true;
  k.getUp = f.Cell("on all fours", gu);
  Pose shocked = ka;
  shocked.armF = Ang(175, 140), shocked.armB = Ang(-175, -140), shocked.legF = Ang(60, 10);
  ReactionLooks(f, k, ka, lie, shocked);

  // ---- normal attacks: long claws, quick ----
  Pose sa1 = st;
  // Wind-up poses leave hit unset. Only the striking poses name a hit part and a hitReach.
  sa1.armF = Reach(4, 6), sa1.torso = 20;
  int pokeReady = f.Cell("claw pull", sa1);
  Pose sa2 = st;
  sa2.torso = 30, sa2.hipX = 2, sa2.legF = At(11, 0), sa2.armF = Reach(17, 1), sa2.hit = Part::HandF, sa2.hitReach = 9, sa2.face = 1;
  sa2.hairSwing = 16;
  int poke = f.Cell("claw poke", sa2);
  Pose sb1 = st;
  sb1.torso = 12, sb1.armF = Ang(-110, -150), sb1.hairSwing = 0, sb1.head = -10;
  int rakeReady = f.Cell("rake raise", sb1);
  Pose sb2 = st;
  sb2.torso = 34, sb2.hipX = 3, sb2.legF = At(12, 0), sb2.legB = At(-8, 0), sb2.armF = Ang(110, 80), sb2.hit = Part::HandF;
  sb2.hitReach = 9, sb2.face = 1, sb2.hairSwing = 30;
  int rake = f.Cell("overhead rake", sb2);
  Pose sb3 = sb2;
  // sb3 copies sb2, so hit and face must be reset here, or the follow-through would keep the
  // striking part.
  sb3.armF = Ang(40, 10), sb3.hit = Part::None, sb3.face = 0;
  int rakeDown = f.Cell("rake through", sb3);
  Pose ca1 = cr;
  ca1.armF = Reach(5, 8);
  int lowReady = f.Cell("low claw ready", ca1);
  Pose ca2 = cr;
  ca2.torso = 44, ca2.armF = Reach(17, 8), ca2.hit = Part::HandF, ca2.hitReach = 8, ca2.face = 1;
  int lowPoke = f.Cell("low claw", ca2);
  Pose cb1 = cr;
  cb1.armF = Ang(-30, -60), cb1.torso = 30;
  int lowRakeReady = f.Cell("ground rake ready", cb1);
  Pose cb2 = cr;
  cb2.hipY = -9, cb2.torso = 50, cb2.legF = At(13, 0), cb2.armF = Ang(60, 40), cb2.hit = Part::HandF, cb2.hitReach = 9, cb2.face = 1;
  cb2.hairSwing = 30;
  int lowRake = f.Cell("ground rake", cb2);
  Pose fa1 = st;
  fa1.torso = 16, fa1.armF = Reach(2, 8), fa1.armB = Reach(2, 10), fa1.hipX = -1;
  int lungeReady = f.Cell("lunge coil", fa1);
  Pose fa2 = st;
  fa2.hipX = 5, fa2.hipY = -17, fa2.torso = 45, fa2.head = -35, fa2.legF = At(15, 0), fa2.legB = At(-10, 0), fa2.footB = -40;
  fa2.armF = Reach(17, 3), fa2.armB = Reach(15, 6), fa2.hit = Part::HandF, fa2.hitReach = 9, fa2.face = 1, fa2.hairSwing = 40;
  int lunge = f.Cell("double claw lunge", fa2);
  Pose fa3 = fa2;
  // Copies the lunge, so hit and face are cleared here for the same reason as rakeDown.
  fa3.armF = Reach(12, 8), fa3.armB = Reach(10, 9), fa3.hit = Part::None, fa3.face = 0;
  int lungeBack = f.Cell("lunge back", fa3);
  Pose fb1 = cr;
  fb1.torso = 20, fb1.armF = Ang(10, -20), fb1.armB = Ang(20, -10);
  int flipReady = f.Cell("flip kick coil", fb1);
  Pose fb2 = Tuck(st, -40, -26);
  fb2.legF = Ang(150, 165), fb2.footF = 999, fb2.hit = Part::FootF, fb2.hitReach = 3, fb2.face = 1, fb2.hairSwing = -20;
  int flipKick = f.Cell("flip kick", fb2);
  Pose fb3 = Tuck(st, -200, -30);
  fb3.hairSwing = 20;
  int flipOver = f.Cell("flip over", fb3);
  Pose ja = jp;
  ja.armF = Ang(80, 50), ja.hit = Part::HandF, ja.hitReach = 8, ja.face = 1;
  int airSlash = f.Cell("air slash", ja);
  Pose ja2 = jp;
  ja2.torso = 45, ja2.armF = Ang(50, 30), ja2.hit = Part::HandF, ja2.hitReach = 8, ja2.face = 1;
  int airSlashDown = f.Cell("air slash down", ja2);
  Pose jb1 = jp;
  jb1.armF = Ang(170, 180), jb1.armB = Ang(160, 175), jb1.torso = 0;
  int airRakeReady = f.Cell("air double rake ready", jb1);
  Pose jb2 = jp;
  jb2.torso = 40, jb2.armF = Ang(80, 60), jb2.armB = Ang(70, 45), jb2.hit = Part::HandF, jb2.hitReach = 9, jb2.face = 1, jb2.hairSwing = -10;
  int airRake = f.Cell("air double rake", jb2);

  // ---- specials ----
  Pose sw = st;
  // The wind-up already shows the glowing claws, before the splash pictures.
  sw.torso = 0, sw.head = -12, sw.armF = Ang(-120, -160), sw.armB = Reach(6, 6), sw.extras = kWildGlow, sw.hairSwing = 4;
  int splashWind = f.Cell("splash wind-up", sw);
  Pose sp = st;
  sp.torso = 36, sp.hipX = 3, sp.legF = At(13, 0), sp.legB = At(-9, 0), sp.armF = Ang(100, 85), sp.armB = Ang(-40, -20), sp.face = 1;
  sp.extras = kWildGlow, sp.hairSwing = 34;
  // Fixed at cell 35, which the splash animation shows directly as K(35, 1).
  f.Cell("splash", sp, 35);
  Pose sp2 = sp;
  sp2.hipY = -14, sp2.torso = 48, sp2.armF = Ang(70, 60), sp2.legF = At(14, 0);
  f.Cell("low splash", sp2, 38);
  Pose spF = sp;
  // extras goes back to 0, so the claws stop glowing on the follow-through.
  spF.armF = Ang(50, 20), spF.extras = 0, spF.face = 0;
  int splashFollow = f.Cell("splash follow", spF);
  Pose r0 = cr;
  r0.hipY = -10, r0.torso = 40, r0.armF = Ang(20, 30), r0.extras = kWildGlow;
  int riseLow = f.Cell("rising claw crouch", r0);
  Pose r1 = st;
  r1.hipY = -26, r1.torso = 0, r1.head = -10, r1.legF = Ang(80, 20), r1.legB = Ang(-10, 0), r1.footB = 999, r1.armF = Ang(175, 175);
  r1.armB = Ang(-40, -10), r1.hit = Part::HandF, r1.hitReach = 9, r1.face = 1, r1.hairSwing = -40, r1.extras = kWildGlow;
  int rise = f.Cell("rising claw", r1);
  Pose r2 = r1;
  // The second rising claw swaps the arms and strikes with the back hand instead of the front.
  r2.torso = 14, r2.armF = Ang(150, 170), r2.armB = Ang(160, 175), r2.armsSwapped = true, r2.hit = Part::HandB;
  int rise2 = f.Cell("rising claw second", r2);
  std::vector<int> backflip;
  for (int i = 0; i < 3; ++i) {
    // Three tucks at -60, -160 and -260. The front arm's angles step by -100 along with them, so
    // the claw keeps the same place relative to the tucked body.
    Pose t = Tuck(st, -60.0f - i * 100.0f, -28);
    t.armF = Ang(-60.0f - i * 100, -20.0f - i * 100), t.hit = Part::HandF, t.hitReach = 8, t.face = 1, t.hairSwing = 30, t.extras = kWildGlow;
    backflip.push_back(f.Cell("reversal flip " + std::to_string(i), t));
  }
  // The tornado: he spins with both claws out; the first picture kicks up dust.
  Pose t0 = st;
  // The tornado hits with the whole body rather than a hand.
  t0.torso = 8, t0.head = -10, t0.armF = Ang(95, 90), t0.armB = Ang(-95, -90), t0.hit = Part::Body, t0.hitReach = 8, t0.face = 1;
  t0.hairSwing = 60, t0.extras = kWildGlow;
  // Fixed at cell 6, which is also the first entry of the spin[] array in the tornado animation.
  f.Cell("tornado", t0, 6);
  Pose t1 = t0;
  // Mirrors t0's arm angles and swaps the arms, giving the half turn of the spin.
  t1.armF = Ang(-95, -90), t1.armB = Ang(95, 90), t1.armsSwapped = true, t1.hairSwing = 70;
  int tornado2 = f.Cell("tornado turn", t1);
  Pose t2 = t0;
  t2.armF = Ang(10, 0), t2.armB = Ang(-10, 0), t2.torso = 4, t2.hairSwing = 50;
  int tornado3 = f.Cell("tornado side", t2);
  Pose dv = jp;
  dv.torso = 60, dv.head = -40, dv.armF = Ang(70, 60), dv.armB = Ang(60, 50), dv.legF = Ang(-20, -40), dv.legB = Ang(-30, -60);
  dv.footF = dv.footB = 999, dv.hit = Part::HandF, dv.hitReach = 9, dv.face = 1, dv.hairSwing = -10, dv.extras = kWildGlow;
  int dive = f.Cell("claw dive", dv);
  Pose dv0 = jp;
  dv0.torso = -10, dv0.armF = Ang(170, 150), dv0.armB = Ang(160, 140);
  int diveReady = f.Cell("claw dive gather", dv0);

  // ---- supers ----
  Pose su0 = st;
  su0.torso = -6, su0.head = -30, su0.armF = Ang(150, 170), su0.armB = Ang(-150, -170), su0.face = 1, su0.extras = kWildGlow;
  su0.hairSwing = -30;
  int superStart = f.Cell("madness", su0);
  Pose pass = st;
  pass.hipY = -17, pass.torso = 45, pass.head = -35, pass.legF = At(13, 0), pass.legB = At(-11, -1), pass.armF = Reach(17, 4);
  pass.armB = Reach(-8, 8), pass.hit = Part::HandF, pass.hitReach = 9, pass.face = 1, pass.hairSwing = 60, pass.extras = kWildGlow;
  f.Cell("crazy claw through", pass, 46);
  // The turning slash reaches behind him, where the foe has just landed.
  Pose back = t0;
  // Built from the tornado pose, so it keeps t0's torso, head, face, hair swing and glow, and
  // strikes with the back hand with reach 10.
  back.armF = Ang(60, 80), back.armB = Ang(-100, -85), back.hit = Part::HandB, back.hitReach = 10;
  f.Cell("crazy claw turning", back, 47);
  Pose dash = pass;
  // The dash is the pass-through pose with no hit, a neutral face and no glow. k.dash below is
  // derived from it.
  dash.hit = Part::None, dash.face = 0, dash.armF = Reach(6, 9), dash.extras = 0;
  int superDash = f.Cell("super dash", dash);
  std::vector<int> frenzy;
  // The front arm takes row i, and the back arm takes row 3-i with 60 taken off both angles. At
  // i=0, armF is Ang(140,110) and armB is Ang(0,40). Odd i swap the arms, strike with the back
  // hand and lean the torso to 38 instead of 30.
  const float cuts[4][2] = {{140, 110}, {40, 20}, {120, 80}, {60, 100}};
  for (int i = 0; i < 4; ++i) {
    Pose c = st;
    c.torso = 30 + (i % 2) * 8, c.hipX = 2, c.legF = At(11, 0);
    c.armF = Ang(cuts[i][0], cuts[i][1]), c.armB = Ang(cuts[3 - i][0] - 60, cuts[3 - i][1] - 60), c.armsSwapped = i % 2 == 1;
    c.hit = i % 2 ? Part::HandB : Part::HandF, c.hitReach = 9, c.face = 1, c.hairSwing = 30 + i * 8, c.extras = kWildGlow;
    frenzy.push_back(f.Cell("frenzy " + std::to_string(i), c));
  }

  // Guard cancel: a spinning backhand.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Ang(-60, -90);
  int gcWind = f.Cell("counter coil", gcw);
  // The counter reuses the standing rake pose, with hitReach raised from 9 to 10.
  Pose gcs = sb2;
  gcs.hitReach = 10;
  k.counter = f.Cell("counter rake", gcs);
  // Entrance and victory: he licks a claw, then howls with both arms spread.
  Pose en = st;
  en.torso = 6, en.head = -4, en.armF = Reach(5, -8), en.face = 1, en.hairSwing = 10;
  int lick = f.Cell("licking a claw", en);
  Pose win = st;
  win.torso = -10, win.head = -35, win.armF = Ang(130, 150), win.armB = Ang(-130, -150), win.face = 1, win.hairSwing = -20;
  win.extras = kWildGlow;
  k.victory = f.Cell("howl", win);
  Pose d1 = dash;
  d1.hipY = -16, d1.torso = 40;
  k.dash = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(5, -4), d2.legB = At(-5, 0), d2.hairSwing = 70;
  int dash2 = f.Cell("dash stride", d2);
  KitRolls(f, k, cr, -9);
  Pose tg = jp;
  tg.torso = 50, tg.armF = Ang(80, 60), tg.armB = Ang(70, 50), tg.legF = Ang(10, -20), tg.legB = Ang(-20, -50), tg.hairSwing = -40;
  k.tagDive = f.Cell("pounce", tg);

  // ---- animations ----------------------------------------------------------------------------
  KitAnims(f, k);
  // The stand loop runs k.stand and the three twitches for 8, 3, 7 and 3 ticks, 21 ticks in all.
  // idle[0] is k.stand.
  f.Anim(0, "stand", {K(idle[0], 8).Cmd(), K(idle[1], 3).Cmd(), K(idle[2], 7).Cmd(), K(idle[3], 3).Cmd()}, false);
  WalkAnims(f, walk, 5, 20, 5, -18);
  {
    // A high, springy jump.
    ArcSpec a;
    a.v0 = 6.1f, a.gravity = 0.3f, a.maxFall = 7;
    // The four jump pictures are held for 3, 12, 14 and 17 ticks.
    JumpArcs(f, {{k.jumpStart, 3}, {k.jumpRise, 12}, {k.jumpPeak, 14}, {k.jumpFall, 17}}, a, 1.8f, -1.6f);
  }
  // Both the wind-up and the strike carry Inv(); the recovery reuses the rake follow-through.
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(k.counter, 7).Hit(7, 2, 2, 4).Inv().Snd(4), K(rakeDown, 10)});
  f.Anim(17, "standing A", {K(pokeReady, 3).Cmd(), K(poke, 3).Hit(4, 1, 3).Cmd().Snd(3), K(pokeReady, 7).Cmd()});
  f.Anim(18, "standing B", {K(rakeReady, 5).Cmd(), K(rake, 4).Hit(8, 1, 3, 3).Cmd().Snd(4), K(rakeDown, 12)});
  f.Anim(19, "crouching A", {K(lowReady, 2).Cmd(), K(lowPoke, 3).Hit(4, 1, 3).Cmd().Snd(3), K(lowReady, 6).Cmd()});
  f.Anim(20, "crouching B", {K(lowRakeReady, 5).Cmd(), K(lowRake, 4).Hit(7, 8, 2, 3).Snd(4), K(lowRakeReady, 12)});
  // Only the strike key moves, by 12.
  f.Anim(21, "forward A", {K(lungeReady, 4).Exp().Cmd(), K(lunge, 4).Move(12).Exp().Hit(9, 1, 3, 3).Cmd().Snd(3), K(lungeBack, 11).Cmd()});
  // The flip kick and flip over move 3 and then 2 before the landing picture.
  f.Anim(22, "forward B", {K(flipReady, 4), K(flipKick, 5).Move(3).Exp().Hit(9, 3, 3, 3).Snd(4), K(flipOver, 5).Move(2).Exp(), K(k.landing, 6)});
  f.Anim(23, "jump A", {K(k.jumpPeak, 2).Exp(), K(airSlash, 9).Hit(5, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(airRakeReady, 4).Exp(), K(airRake, 8).Hit(9, 1, 3).Exp().Snd(4)});
  f.Anim(25, "straight jump A", {K(k.jumpPeak, 2).Exp(), K(airSlashDown, 8).Hit(5, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(airRakeReady, 4).Exp(), K(airRake, 8).Hit(8, 1, 3).Exp().Snd(4)});
  f.Anim(44, "entrance", {K(k.stand, 8), K(lick, 30), K(k.victory, 34), K(k.stand, 6)});
  f.Anim(50, "dash", {K(k.dash, 3).Cmd(), K(dash2, 3).Cmd(), K(k.dash, 3).Cmd(), K(dash2, 3).Cmd()});

  // Claw waves: the throwing picture is shown for one tick (one wave).
  f.Anim(27, "gyril splash", {K(splashWind, 7), K(35, 1).Snd(8), K(splashFollow, 14).Move(2).Exp()});
  // Same as the splash, but with shorter wind-up and follow-through (5 and 12 ticks against 7 and
  // 14) and reserved cell 38.
  f.Anim(28, "low splash", {K(splashWind, 5), K(38, 1).Snd(8), K(splashFollow, 12).Move(2).Exp()});
  // Rising claws (the first cannot be guarded in the air).
  f.Anim(29, "rising claw", {K(riseLow, 2).Inv(), K(rise, 5).Move(3, -22).Exp().Hit(8, 3, 3, 3).Inv().Snd(4),
                             K(rise2, 5).Move(2, -14).Exp().Hit(7, 2, 2).Snd(4), K(k.jumpPeak, 4).Move(0, -4).Exp(),
                             K(k.jumpFall, 28).Move(0, 56).Exp()});
  {
    std::vector<Key> rev{K(riseLow, 3).Inv()};
    for (int i = 0; i < 3; ++i)
      rev.push_back(K(backflip[size_t(i)], 4).Move(-4, i < 2 ? -12 : -4).Exp().Hit(i == 2 ? 8 : 4, i == 2 ? 2 : 3, i == 2 ? 2 : 3).Snd(i ? 0 : 4));
    Append(rev, {K(k.jumpFall, 26).Move(-4, 52).Exp()});
    f.Anim(30, "reversal", rev);
  }
  {
    const int spin[3] = {6, tornado2, tornado3};
    std::vector<Key> tor{K(splashWind, 4)};
    // The eight spin keys cycle 6, tornado2, tornado3. Only the first one passes a non-zero sound,
    // 10.
    for (int i = 0; i < 8; ++i) tor.push_back(K(spin[i % 3], 3).Move(5).Exp().Hit(3, 1, 3, 1).Snd(i ? 0 : 10));
    tor.push_back(K(splashFollow, 10));
    f.Anim(31, "gyril tornado", tor);
    // Entries 4 to 6 are the spin keys for i=3, 4 and 5, which is one whole cycle of three cells.
    // The short version keeps five spins (6, tornado2, tornado3, 6, tornado2), so the picture
    // order stays unbroken and the first key's sound stays.
    tor.erase(tor.begin() + 4, tor.begin() + 7);
    f.Anim(32, "short tornado", tor);
  }
  f.Anim(33, "claw dive", {K(diveReady, 4).Move(0, -3).Exp(), K(dive, 34).Move(52, 136).Exp().Hit(9, 2, 2).Snd(10)});
  // The steep dive has the same vertical move of 136 as the normal dive but only 22 forward
  // instead of 52. It also has a shorter gather and a shorter dive.
  f.Anim(34, "steep claw dive", {K(diveReady, 3).Move(0, -2).Exp(), K(dive, 30).Move(22, 136).Exp().Hit(8, 2, 2).Snd(10)});
  {
    // Crazy claw: through the foe (who lands behind him) and a turning slash that brings them in
    // front again, four times, then the finishing rake. His cry comes on frame 4.
    std::vector<Key> su{K(superDash, 5).Move(18).Exp()};
    // Each pass shows cell 46 with a move of 4, then cell 47 without moving. Each cell carries its
    // own hit and sound, so the loop adds eight hits.
    for (int i = 0; i < 4; ++i) Append(su, {K(46, 5).Move(4).Exp().Hit(5, 1, 3, 1).Snd(10), K(47, 5).Exp().Hit(5, 1, 3, 1).Snd(4)});
    Append(su, {K(rakeReady, 4), K(rake, 6).Move(4).Exp().Hit(14, 4, 4, 4).Snd(2), K(rakeDown, 16)});
    f.Super(35, "crazy claw", superStart, su);
    // Ten two-tick keys cycle the four frenzy cells as 0,1,2,3,0,1,2,3,0,1. The sound alternates
    // between 4 and 3. Then the rising claw and the fall finish it.
    std::vector<Key> fr{K(superDash, 4).Move(14).Exp()};
    for (int i = 0; i < 10; ++i) fr.push_back(K(frenzy[size_t(i % 4)], 2).Move(1).Hit(2, 1, 3, 1).Snd(i % 2 ? 3 : 4));
    Append(fr, {K(rise, 6).Move(2, -20).Exp().Hit(8, 4, 4).Snd(2), K(k.jumpFall, 26).Move(0, 46).Exp()});
    f.Super(36, "frenzy", superStart, fr);
  }

  // ---- effect sheet ------------------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // The core colour is used at the bright leading end of each mark and the edge colour at its
  // trailing end and in the glow.
  const Col core = Hex(0xE8FFD0), edge = Hex(0x30B020);
  // Anim 6: the claw wave at chest height; anim 7: a faster one low over the ground.
  for (int i = 0; i < 3; ++i) {
    // Pictures 10 to 12 are the 26×20 wave for anim 6. Pictures 13 to 15 are the 30×14 wave,
    // placed lower at y 12, for anim 7. Phases 0, 1/3 and 2/3 step the wobble through one turn.
    EffectPicture(f, 10 + i, ClawWave(26, 20, core, edge, i / 3.0f), 16, -10, PlayBox::Of(6, -18, 26, -2), PlayBox::Of(6, -18, 26, -2));
    // The extra 0.5 puts the low wave's wobble half a turn out of step with the high one.
    EffectPicture(f, 13 + i, ClawWave(30, 14, core, edge, i / 3.0f + 0.5f), 18, 12, PlayBox::Of(6, 6, 30, 18), PlayBox::Of(6, 6, 30, 18));
  }
  {
    // Anim 6 is passed 10 and 3, and anim 7 is passed 13 and 3. These match the first picture
    // number and picture count of the loop above.
    EffectAnim(f, 6, "gyril splash", 10, 3, 56, 4, 0, 9, 1, 3);
    EffectAnim(f, 7, "low splash", 13, 3, 40, 5, 0, 8, 2, 2, 2);
  }

  // ---- voices ------------------------------------------------------------------------------------
  const std::string v = "ja+croak";
  // Each entry gives a file name, its kana text, two numbers, the voice string v and one or two
  // more numbers. The first entry has empty text and only one trailing number.
  f.voices = {
      {"EMPTY.wav", "", 60, 170, v, 0},
      {"UWAA.wav", "うわああっ", 62, 210, v, 0.85f, 1.06f},
      {"UOA.wav", "うおああっ", 58, 190, v, 0.95f, 1.06f},
      {"SPLASH.wav", "すぷらっしゅ", 66, 220, v, 0.85f, 1.08f},
      {"KURAEE2I.wav", "くらええいっ", 68, 220, v, 0.95f, 1.08f},
      {"RIBASARU.wav", "りばあさるっ", 66, 220, v, 0.85f, 1.08f},
      {"TORNED.wav", "とるねえどっ", 66, 220, v, 0.85f, 1.08f},
      {"KURAEE.wav", "くらえええっ", 70, 200, v, 1.0f, 1.08f},
      {"FUN.wav", "ふん、つまらねえ", 56, 180, v, 0.35f, 1.04f},
      {"KOROSI.wav", "つぎは、ころすぜえ、ひゃはは", 60, 190, v, 0.6f, 1.06f},
      {"KUREIJI.wav", "くれいじいっ", 72, 220, v, 0.95f, 1.08f},
  };
  return f;
}

}  // namespace content
