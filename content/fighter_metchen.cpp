// METCHEN, the little witch: a small girl with a pink bob under a huge crooked witch's hat, a
// violet dress with a white hem, a short cape, white stockings and a red spell book that she swings
// like a club. She floats rather than jumps, vanishes and drops onto her foe, dashes through the
// air and hops about with her book; her normal attacks chain into each other. She says little
// (her spells make no sound of her own).
#include <cmath>

#include "content/kit.h"

namespace content {

namespace {

// The book glowing with a spell (a light over the front hand).
constexpr uint8_t kSpell = 1;

// Builds the drawable figure: body sizes, hat, cape and spell attachments, and two palettes.
// MakeMetchen uses the result both as the model and as the colour source for the bust.
FigureModel MetchenModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 12, b.neckLen = 1.5f, b.headRx = 5.7f, b.headRy = 6.0f;
  b.upperArm = 7, b.foreArm = 6.5f, b.thigh = 9.5f, b.shin = 9.5f, b.footLen = 5;
  b.chestW = 4.0f, b.waistW = 3.2f, b.hipW = 3.8f, b.bust = 0.1f;
  b.upperArmR0 = 1.8f, b.upperArmR1 = 1.5f, b.foreArmR0 = 1.5f, b.foreArmR1 = 1.3f, b.handR = 1.5f;
  b.thighR0 = 2.5f, b.thighR1 = 2.0f, b.shinR0 = 1.9f, b.shinR1 = 1.5f;
  b.hair = HairStyle::Bob;
  b.skirt = true, b.skirtLen = 9, b.hemMat = kTrim, b.beltMat = kAccent;
  b.sleeve = 1, b.gloveTop = 0.3f, b.bootTop = 0.35f;
  b.weapon = WeaponKind::Book, b.weaponLen = 8, b.weaponW = 3.0f;
  // The hat: a wide brim and a tall cone that leans back and bends at its tip.
  Attachment cone;
  cone.joint = Joint::Head, cone.depth = Depth::Head, cone.mat = kCloth2;
  // A closed eight-point outline relative to the head joint. Its y values run from about -0.85 up
  // to -3.05 and its x drifts negative, which gives the cone its lean and bent tip.
  cone.outline = {{0.85f, -0.85f}, {0.5f, -1.7f}, {-0.2f, -2.5f}, {-1.2f, -3.05f}, {-2.3f, -2.85f}, {-1.5f, -2.6f}, {-0.95f, -1.9f},
                  {-0.95f, -0.9f}};
  // band and brim start as copies of cone, so they inherit its head joint and depth. cone must be
  // fully set before these copies are taken.
  Attachment band = cone;
  // band overrides only its colour and smoothing. Its four points sit inside the cone's lower
  // edge, between x -0.98 and 0.85.
  band.mat = kAccent, band.smooth = false;
  band.outline = {{0.85f, -0.8f}, {0.7f, -1.15f}, {-0.95f, -1.2f}, {-0.98f, -0.85f}};
  Attachment brim = cone;
  brim.smooth = false;
  // A flat ellipse, 2.05 by 0.28, centred just below the cone's base and tilted 4 degrees. It
  // spans wider than the cone, whose base runs from -0.95 to 0.85.
  brim.outline = EllipseC(Pt(0, -0.78f), 2.05f, 0.28f, Deg(-4));
  b.extras.push_back(cone);
  b.extras.push_back(band);
  b.extras.push_back(brim);
  // A short cape.
  Attachment cape;
  // Hung from the neck and drawn at back depth, so it sits behind the body. It is the only
  // attachment here given a swing value.
  cape.joint = Joint::Neck, cape.depth = Depth::Back, cape.mat = kCloth2, cape.swing = 0.5f;
  cape.outline = {{2.5f, 0.5f}, {-4, -0.5f}, {-7, 8}, {-9, 15}, {-4, 14}, {0, 15}, {3, 10}};
  b.extras.push_back(cape);
  // A spell: a star of light over the book.
  Attachment spell;
  // Poses show the star by setting extras to kSpell. Poses copied from a spell pose clear it again
  // with extras = 0, as fb3 and d1 do.
  spell.joint = Joint::HandF, spell.depth = Depth::Front, spell.mat = kGlow, spell.tone = 3, spell.smooth = false, spell.toggle = kSpell;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, alternating outer radius 4.2 (even i) and inner 1.6 (odd i),
    // make a five-pointed star. For example, i = 0 gives (8.2, -5), and i = 1 gives about (5.29,
    // -4.06).
    float a = Deg(i * 36.0f), r = i % 2 ? 1.6f : 4.2f;
    spell.outline.push_back(Pt(4 + std::cos(a) * r, -5 + std::sin(a) * r));
  }
  b.extras.push_back(spell);

  // Starts from the default palette and overrides colours slot by slot.
  m.palette = Recoloured(Palette(), {{kSkin, 0xFCDCC8}, {kHair, 0xF48CC0}, {kCloth1, 0x7444C8}, {kCloth2, 0x40287A},
                                     {kTrim, 0xF8F0FF}, {kBoots, 0x6A2C5C}, {kGloves, 0xF8F0FF}, {kMetal, 0xE0E0F0},
                                     {kGold, 0xF0C840}, {kAccent, 0xF4C838}, {kLegs, 0xF4ECF8}, {kEye, 0x3090E0},
                                     {kCloth3, 0xB83060}, {kGlow, 0xFFA8F0}});
  // Alternate colours: a mint-haired witch in green with an orange band.
  m.palette2 = Recoloured(m.palette, {{kHair, 0x84DCC4}, {kCloth1, 0x34A868}, {kCloth2, 0x1E5A40},
                                         {kCloth3, 0x8A4A22}, {kAccent, 0xF08830}, {kBoots, 0x5A3A24},
                                         {kEye, 0xD85838}, {kGlow, 0x9CFFB8}});
  return m;
}

// Fills the bust from the given palette, then fixes style fields. Hat colours come from kCloth2
// and kAccent, the same slots the model's cone and band use.
BustDesc MetchenBust(const Palette& p) {
  BustDesc d = BustInColours(p);
  d.hairStyle = HairStyle::Bob;
  d.outfit = Outfit::Dress;
  d.age = 0.02f, d.mouth = 1;
  d.headgear = Headgear::WitchHat;
  d.gear = p.base[kCloth2], d.gear2 = p.base[kAccent];
  d.weapon = WeaponKind::Book;
  d.weaponColour = p.base[kCloth3];
  return d;
}

}  // namespace

FighterSpec MakeMetchen() {
  FighterSpec f = RosterFighter(4, "METCHEN", "CHMETCHEN", "METCHEN");
  f.damagePercent = 150;
  f.model = MetchenModel();
  // Built from the first palette only, so the bust never uses the alternate colours.
  f.bust = MetchenBust(f.model.palette);
  f.effectColour = Hex(0xFF80E0);
  // The glow colour comes in as a parameter, so the moon shadow and stars follow whatever glow the
  // caller passes.
  f.plateMotif = [](Img& plate, Col glow) {
    // Little stars scattered around a crescent moon.
    Fill(plate, One(CircleC(Pt(80, 20), 11)), Hex(0xFFF0A0));
    // A slightly smaller dark circle, offset by (5, -3), covers most of the pale one and leaves a
    // crescent on its left side.
    Fill(plate, One(CircleC(Pt(85, 17), 10)), Mix(glow, Hex(0x301840), 0.7f));
    // Each row is centre x, centre y and outer radius.
    const float stars[4][3] = {{60, 10, 3.5f}, {66, 30, 2.5f}, {92, 32, 3}, {94, 8, 2}};
    for (const auto& s : stars) {
      Contour c;
      // Starts at -90 degrees so the first tip points along -y. Inner points use 0.4 of the outer
      // radius. For example, the star at (60, 10, 3.5) gets its first tip at (60, 6.5) and an
      // inner radius of 1.4.
      for (int i = 0; i < 10; ++i) c.push_back(Pt(s[0], s[1]) + Pt(std::cos(Deg(i * 36.0f - 90)), std::sin(Deg(i * 36.0f - 90))) * (i % 2 ? s[2] * 0.4f : s[2]));
      Fill(plate, One(c), Mix(glow, Hex(0xFFFFFF), 0.5f));
    }
  };
  // Cells the game's code looks at: the chains (7, 12, 15), the vanishing (34), the win quotes.
  f.Reserve({7, 12, 15, 34, 61, 62});

  // ---- poses ----------------------------------------------------------------------------------
  // Upright, the book hugged to her chest with both hands.
  Pose st;
  // The base standing pose. Nearly every standing, attack and reaction pose below starts as a copy
  // of it.
  st.hipY = -17.6f, st.torso = 3, st.head = -2;
  st.legF = At(4.5f, 0), st.legB = At(-4, 0), st.footB = -6;
  st.armF = Reach(6, 4), st.armB = Reach(5, 5.5f), st.weapon = 60;
  st.hairSwing = 4, st.skirtFlare = 1;
  Kit k;
  // The third argument places this cell at a fixed number (0). The reserved cells 7, 12, 15 and 34
  // are placed the same way below.
  k.stand = f.Cell("stand", st, 0);
  // Idle: rocking on her heels.
  std::vector<int> idle{k.stand};
  for (int i = 1; i < 4; ++i) {
    Pose s = st;
    // t = sin(i·π/2) gives 1, ~0 and -1 for i = 1..3. So frame 1 has torso 0, head -6 and hair 10;
    // frame 2 is nearly st; frame 3 has torso 6, head 2 and hair -2.
    float t = std::sin(i * kPi / 2);
    s.torso = 3 - 3 * t, s.head = -2 - 4 * t, s.hipY = st.hipY + 0.4f * std::fabs(t), s.hairSwing = 4 + 6 * t, s.skirtFlare = 1 + std::fabs(t);
    idle.push_back(f.Cell("rocking " + std::to_string(i), s));
  }
  // Walking: a skipping trot.
  std::vector<int> walk;
  for (int i = 0; i < 6; ++i) {
    // Six phases, 60 degrees apart.
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    // The hip dips by 1.2·|sin|, deepest at phases 1–2 and 4–5.
    w.hipY = st.hipY - 1.2f * std::fabs(std::sin(ph)), w.hipX = 0.5f * std::sin(ph);
    // The front foot lifts only while cos > 0 (i = 0, 1, 5), and the back foot only while cos < 0
    // (i = 2, 3, 4). At i = 0 the front foot is at (3.5, -3) and the back foot at (-3.5, 0).
    w.legF = At(3.5f + 4 * std::sin(ph), -3 * std::max(0.0f, std::cos(ph)));
    w.legB = At(-3.5f - 4 * std::sin(ph), -3 * std::max(0.0f, -std::cos(ph)));
    w.hairSwing = 8 + 8 * std::cos(ph), w.skirtFlare = 1.5f + 1.5f * std::fabs(std::sin(ph));
    walk.push_back(f.Cell("skip " + std::to_string(i), w));
  }
  // Only the first four skip cells fill the kit. All six go to WalkAnims below.
  for (int i = 0; i < 4; ++i) k.walk[i] = walk[size_t(i)];
  Pose cr = st;
  cr.hipY = -9.5f, cr.torso = 12, cr.head = -12, cr.legF = At(6, 0), cr.legB = At(-5, 0), cr.footB = -30, cr.skirtFlare = 3;
  k.crouch = f.Cell("crouch", cr);
  Pose js = cr;
  // Built from the crouch, so the jump begins from a crouched stance with the arms flung up.
  js.hipY = -12, js.armF = Ang(140, 150), js.armB = Ang(-60, -40), js.weapon = 150;
  k.jumpStart = f.Cell("jump start", js);
  Pose jr = st;
  jr.hipY = -21, jr.torso = -4, jr.legF = Ang(20, -30), jr.legB = Ang(-20, -60), jr.footB = -60, jr.armF = Ang(160, 170);
  jr.armB = Ang(-150, -160), jr.weapon = 170, jr.hairSwing = -25, jr.skirtFlare = 3;
  k.jumpRise = f.Cell("jump rise", jr);
  Pose jp = jr;
  jp.torso = 6, jp.legF = Ang(60, -10), jp.legB = Ang(20, -40), jp.armF = Ang(100, 120), jp.armB = Ang(-100, -80), jp.weapon = 110;
  jp.hairSwing = 0, jp.skirtFlare = 4;
  k.jumpPeak = f.Cell("floating", jp);
  Pose jf = jr;
  jf.torso = 2, jf.legF = Ang(15, 5), jf.legB = Ang(-10, 0), jf.armF = Ang(120, 130), jf.armB = Ang(-120, -110), jf.weapon = 130;
  jf.hairSwing = 30, jf.skirtFlare = 5;
  k.jumpFall = f.Cell("drifting down", jf);
  // Landing reuses the crouch stance with a flared skirt.
  Pose ld = cr;
  ld.hipY = -11, ld.skirtFlare = 4, ld.hairSwing = -10;
  k.landing = f.Cell("landing", ld);
  // Guards: the book held up as a shield.
  Pose gs = st;
  // guard values 1, 2 and 3 separate the standing, crouching and air guards. The counter wind-up
  // resets the value to 0.
  gs.torso = -4, gs.head = 8, gs.hipX = -0.5f, gs.armF = Reach(6, -2), gs.armB = Reach(5, 0), gs.weapon = 180, gs.guard = 1;
  k.guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.armF = Reach(6, -1), gc.armB = Reach(5, 1), gc.weapon = 180, gc.guard = 2, gc.head = 0;
  k.guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jp;
  ga.armF = Reach(6, -2), ga.armB = Reach(5, 0), ga.weapon = 180, ga.guard = 3, ga.torso = -2;
  k.guardAir = f.Cell("guard in the air", ga);
  // Hit reactions: eyes shut, hat askew.
  Pose h1 = st;
  // face 2 marks the hurt faces (hit, knocked back, lying). Attack poses use 1, and their
  // follow-through cells set it back to 0.
  h1.torso = -14, h1.head = -20, h1.hipX = -1.5f, h1.face = 2, h1.armF = Ang(50, 80), h1.armB = Ang(-50, -20), h1.weapon = 90;
  h1.hairSwing = 25, h1.skirtFlare = 2;
  k.hit = f.Cell("ouch", h1);
  Pose h2 = h1;
  h2.torso = -26, h2.head = -28, h2.hipX = -2.5f, h2.armF = Ang(80, 120), h2.armB = Ang(-70, -40), h2.hairSwing = 35;
  k.hitHard = f.Cell("ouch hard", h2);
  Pose ka = st;
  ka.hipY = -20, ka.torso = -40, ka.head = -20, ka.face = 2, ka.legF = Ang(60, 10), ka.legB = Ang(30, -10);
  ka.armF = Ang(150, 170), ka.armB = Ang(-150, -170), ka.weapon = 170, ka.hairSwing = 40, ka.skirtFlare = 4;
  k.airBack = f.Cell("knocked back in the air", ka);
  Pose ks = ka;
  // Built from the knocked-back pose, so it keeps face 2 and the spread arms' hair swing.
  ks.torso = -90, ks.hipY = -18, ks.legF = Ang(110, 80), ks.legB = Ang(85, 60), ks.armF = Ang(-160, -140), ks.armB = Ang(-130, -110);
  ks.weapon = -120;
  k.airSpin = f.Cell("tumbling", ks);
  Pose lie = st;
  // Like gu below, this pose sets noBody.
  lie.torso = -88, lie.hipY = -3.5f, lie.hipX = 3, lie.head = -10, lie.face = 2;
  lie.legF = Ang(80, 96), lie.legB = Ang(84, 90), lie.footF = 80, lie.footB = 70;
  lie.armF = Ang(-130, -100), lie.armB = Ang(-150, -170), lie.weapon = -100, lie.hairSwing = -60, lie.noBody = true;
  k.lying = f.Cell("flat on her back", lie);
  Pose gu = cr;
  gu.hipY = -6, gu.torso = 30, gu.legF = At(5, 0), gu.legB = At(-5, -1), gu.armF = Reach(4, 7), gu.armB = Reach(2, 8), gu.noBody = true;
  k.getUp = f.Cell("sitting up", gu);
  Pose shocked = ka;
  shocked.armF = Ang(175, 150), shocked.armB = Ang(-175, -150), shocked.legF = Ang(30, 10);
  // shocked is a copy of ka with new arms and front leg, so it keeps the hurt face.
  ReactionLooks(f, k, ka, lie, shocked);

  // ---- normal attacks: short book swings that chain into each other ----
  Pose sa1 = st;
  sa1.armF = Ang(-30, 0), sa1.weapon = -10, sa1.torso = -2;
  // This ready cell is also the recovery key at the end of standing A.
  int tapReady = f.Cell("book tap ready", sa1);
  Pose sa2 = st;
  sa2.torso = 12, sa2.hipX = 1, sa2.legF = At(7, 0), sa2.armF = Ang(90, 90), sa2.weapon = 95, sa2.hit = Part::Weapon, sa2.hitReach = 12, sa2.face = 1;
  sa2.hairSwing = 12;
  int tap = f.Cell("book tap", sa2);
  Pose sb1 = st;
  sb1.torso = -8, sb1.armF = Ang(-160, -170), sb1.armB = Ang(-150, -170), sb1.weapon = -170, sb1.hairSwing = 0;
  int bonkReady = f.Cell("book overhead", sb1);
  Pose sb2 = st;
  sb2.torso = 22, sb2.hipX = 2, sb2.legF = At(8, 0), sb2.armF = Ang(100, 80), sb2.armB = Ang(95, 75), sb2.weapon = 80;
  sb2.hit = Part::Weapon, sb2.hitReach = 10, sb2.face = 1, sb2.hairSwing = 20, sb2.skirtFlare = 2;
  // Fixed at reserved cell 12. The return value is dropped, because standing B refers to it by
  // number as K(12, …). The number here, in Reserve and in that key must change together.
  f.Cell("book bonk", sb2, 12);
  Pose sb3 = sb2;
  // The follow-through keeps the bonk's stance but clears hit and face.
  sb3.armF = Ang(50, 30), sb3.armB = Ang(45, 25), sb3.weapon = 20, sb3.hit = Part::None, sb3.face = 0;
  int bonkDown = f.Cell("book bonk down", sb3);
  Pose ca1 = cr;
  ca1.armF = Reach(3, 2), ca1.weapon = 90;
  int pokeReady = f.Cell("low poke ready", ca1);
  Pose ca2 = cr;
  ca2.torso = 20, ca2.armF = Reach(11, 4), ca2.weapon = 90, ca2.hit = Part::Weapon, ca2.hitReach = 10, ca2.face = 1;
  // Fixed at reserved cell 7, which crouching A uses directly.
  f.Cell("low book poke", ca2, 7);
  Pose cb1 = cr;
  cb1.legF = At(4, -1), cb1.torso = 6;
  int kickReady = f.Cell("little kick ready", cb1);
  Pose cb2 = cr;
  cb2.hipY = -8, cb2.torso = 0, cb2.legF = Ang(80, 88), cb2.footF = 999, cb2.legB = At(-5, 0), cb2.hit = Part::FootF, cb2.hitReach = 8;
  cb2.face = 1, cb2.skirtFlare = 4, cb2.hairSwing = 14;
  // Fixed at reserved cell 15, which crouching B uses directly.
  f.Cell("little kick", cb2, 15);
  Pose cb3 = cb2;
  cb3.legF = Ang(55, 60), cb3.hit = Part::None, cb3.face = 0;
  int kickBack = f.Cell("little kick back", cb3);
  Pose fa1 = st;
  fa1.torso = -6, fa1.armF = Ang(-90, -120), fa1.weapon = -120, fa1.hipX = -1;
  int swingReady = f.Cell("swing ready", fa1);
  Pose fa2 = st;
  fa2.torso = 20, fa2.hipX = 3, fa2.legF = At(9, 0), fa2.legB = At(-6, 0), fa2.armF = Ang(85, 70), fa2.weapon = 70;
  fa2.hit = Part::Weapon, fa2.hitReach = 2, fa2.face = 1, fa2.hairSwing = 24, fa2.skirtFlare = 3;
  int swing = f.Cell("book swing", fa2);
  Pose fa3 = fa2;
  fa3.armF = Ang(30, 10), fa3.weapon = 10, fa3.hit = Part::None, fa3.face = 0, fa3.torso = 26;
  int swingThrough = f.Cell("book swing through", fa3);
  Pose fb1 = st;
  // The first normal attack pose that lights the spell star.
  fb1.torso = 0, fb1.armF = Reach(5, -3), fb1.weapon = 160, fb1.extras = kSpell, fb1.face = 1;
  int sparkReady = f.Cell("spark ready", fb1);
  Pose fb2 = st;
  fb2.torso = 14, fb2.hipX = 2, fb2.legF = At(8, 0), fb2.armF = Ang(100, 95), fb2.weapon = 100, fb2.extras = kSpell;
  fb2.hit = Part::HandF, fb2.hitReach = 7, fb2.face = 1, fb2.hairSwing = 20, fb2.skirtFlare = 2;
  int spark = f.Cell("spark", fb2);
  Pose fb3 = fb2;
  // Clears extras so the star vanishes after the spark.
  fb3.extras = 0, fb3.hit = Part::None, fb3.face = 0, fb3.armF = Ang(80, 70);
  int sparkDone = f.Cell("spark done", fb3);
  Pose ja = jp;
  // Built from the floating peak, so the kick happens in the floating pose.
  ja.legF = Ang(70, 60), ja.footF = 999, ja.hit = Part::FootF, ja.face = 1, ja.torso = -6;
  int airKick = f.Cell("air kick", ja);
  Pose jb1 = jp;
  jb1.armF = Ang(-170, -175), jb1.weapon = 180, jb1.torso = -6;
  int airBonkReady = f.Cell("air book raise", jb1);
  Pose jb2 = jp;
  jb2.torso = 20, jb2.armF = Ang(70, 55), jb2.weapon = 45, jb2.hit = Part::Weapon, jb2.hitReach = 1, jb2.face = 1;
  int airBonk = f.Cell("air book bonk", jb2);

  // ---- specials ----
  Pose van = jp;
  // The vanishing pose shows the spell and sets noBody. The reserved cell 34 copies it.
  van.torso = 0, van.armF = Reach(5, -4), van.weapon = 170, van.extras = kSpell, van.face = 1, van.noBody = true;
  int vanishReady = f.Cell("vanishing", van);
  Pose pop = van;
  pop.hairSwing = -30, pop.skirtFlare = 6;
  // Fixed at reserved cell 34, the one-tick key in the vanishing drop.
  f.Cell("vanished", pop, 34);
  Pose stomp = jp;
  stomp.torso = 4, stomp.legF = Ang(5, 0), stomp.legB = Ang(-10, -5), stomp.footF = -40, stomp.footB = -40;
  stomp.armF = Ang(-170, -175), stomp.weapon = 180, stomp.hit = Part::FootF, stomp.hitReach = 2, stomp.face = 1, stomp.hairSwing = -40;
  stomp.skirtFlare = 6;
  int drop = f.Cell("dropping on the foe", stomp);
  Pose ab = jp;
  ab.torso = 24, ab.armF = Ang(95, 70), ab.weapon = 75, ab.hit = Part::Weapon, ab.hitReach = 2, ab.face = 1, ab.hairSwing = 20;
  ab.legF = Ang(40, -10);
  int airSmash = f.Cell("air book smash", ab);
  Pose ad = jp;
  // Chained assignment sets both feet to the same value.
  ad.torso = 40, ad.head = -30, ad.legF = Ang(-10, -20), ad.legB = Ang(-30, -50), ad.footF = ad.footB = 999;
  ad.armF = Reach(8, -2), ad.weapon = 90, ad.hit = Part::Body, ad.hitReach = 2, ad.face = 1, ad.hairSwing = 50, ad.skirtFlare = 5;
  ad.extras = kSpell;
  int airDash = f.Cell("flying", ad);
  std::vector<int> spin;
  for (int i = 0; i < 3; ++i) {
    // The tuck angles are 40, 160 and 280, and arm and weapon angles step by 120 too. The three
    // cells therefore cover one full turn of the somersault.
    Pose t = Tuck(jp, 40.0f + i * 120.0f, -22);
    t.armF = Ang(130.0f + i * 120, 110.0f + i * 120), t.weapon = 120.0f + i * 120, t.hit = Part::Weapon, t.hitReach = 2, t.face = 1;
    t.skirtFlare = 5;
    spin.push_back(f.Cell("book somersault " + std::to_string(i), t));
  }
  Pose fl = jp;
  fl.torso = -2, fl.legF = Ang(10, -20), fl.legB = Ang(-10, -40), fl.armF = Ang(160, 170), fl.armB = Ang(-160, -170), fl.weapon = 175;
  fl.extras = kSpell, fl.hairSwing = 30, fl.skirtFlare = 6;
  int floatUp = f.Cell("floating up", fl);

  // ---- super: Metchen Magic, the book spinning round her in a storm of stars ----
  Pose su0 = st;
  su0.torso = -4, su0.head = -10, su0.armF = Reach(4, -7), su0.weapon = 175, su0.armB = Ang(-60, -30), su0.extras = kSpell, su0.face = 1;
  su0.skirtFlare = 3, su0.hairSwing = -10;
  int superStart = f.Cell("metchen magic", su0);
  std::vector<int> whirl;
  for (int i = 0; i < 4; ++i) {
    Pose w = st;
    float a = i * 90.0f;
    // a = 0, 90, 180 and 270 gives cos = 1, 0, -1 and 0. The weapon angle runs 170, 90, 10, 90,
    // and the arm angle runs 160, 90, 20, 90.
    w.torso = 8, w.armF = Ang(90 + std::cos(Deg(a)) * 70, 90 + std::cos(Deg(a)) * 70), w.weapon = 90 + std::cos(Deg(a)) * 80;
    // The arms swap for the last two frames, i = 2 and 3. Hair swing climbs 30, 40, 50, 60, and
    // skirt flare alternates 4, 5.
    w.armsSwapped = i >= 2, w.hit = Part::Weapon, w.hitReach = 3, w.face = 1, w.extras = kSpell, w.hairSwing = 30 + 10 * i;
    w.skirtFlare = 4 + (i % 2);
    whirl.push_back(f.Cell("magic whirl " + std::to_string(i), w));
  }
  // Copies the book bonk, so it keeps the weapon hit and attack face. It adds the spell and a
  // longer reach of 4.
  Pose fin = sb2;
  fin.extras = kSpell, fin.hitReach = 4, fin.torso = 28;
  int finale = f.Cell("magic finale", fin);

  // Guard cancel: a sudden book swing from behind the book.
  Pose gcw = gs;
  // Copies the guard pose but sets guard to 0.
  gcw.guard = 0, gcw.weapon = -100, gcw.armF = Ang(-100, -120);
  int gcWind = f.Cell("counter ready", gcw);
  // The same pose as the forward A swing with hitReach 3. Guard cancel follows it with
  // swingThrough.
  Pose gcs = fa2;
  gcs.hitReach = 3;
  k.counter = f.Cell("counter swing", gcs);
  // Entrance: she peeks out from behind the book; victory: a twirl and a wave.
  Pose en = st;
  en.armF = Reach(5, -6), en.armB = Reach(4, -5), en.weapon = 180, en.head = 6;
  int peek = f.Cell("behind the book", en);
  Pose win = st;
  win.torso = -4, win.head = -10, win.armF = Ang(160, 175), win.weapon = 170, win.armB = Ang(-40, -10), win.extras = kSpell, win.face = 1;
  win.skirtFlare = 3, win.hairSwing = 16;
  k.victory = f.Cell("victory", win);
  Pose d1 = ad;
  // Copies the flying pose, so hit, face and spell are cleared for a plain dash.
  d1.hit = Part::None, d1.face = 0, d1.extras = 0, d1.hipY = -16, d1.torso = 30, d1.legF = At(8, -3), d1.legB = At(-6, -2), d1.footF = 0;
  d1.footB = -30;
  k.dash = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(3, -4), d2.legB = At(-3, 0), d2.hairSwing = 60;
  int dash2 = f.Cell("dash skip", d2);
  // Builds the roll cells from the crouch pose.
  KitRolls(f, k, cr, -7);
  Pose tg = jp;
  tg.torso = 20, tg.armF = Ang(150, 160), tg.weapon = 170, tg.legF = Ang(60, 40), tg.hairSwing = -40, tg.skirtFlare = 5;
  k.tagDive = f.Cell("tag in", tg);

  // ---- animations ----------------------------------------------------------------------------
  KitAnims(f, k);
  // A four-key idle loop lasting 10+8+10+8 = 36 ticks, with every key marked Cmd.
  f.Anim(0, "stand", {K(idle[0], 10).Cmd(), K(idle[1], 8).Cmd(), K(idle[2], 10).Cmd(), K(idle[3], 8).Cmd()}, false);
  // Passes all six skip cells.
  WalkAnims(f, walk, 4, 17, 4, -15);
  {
    // A floaty jump: quick up, a long hang, a gentle descent.
    ArcSpec a;
    a.v0 = 5.2f, a.gravity = 0.22f, a.maxFall = 5;
    // The phases last 2+12+20+20 = 54 ticks.
    JumpArcs(f, {{k.jumpStart, 2}, {k.jumpRise, 12}, {k.jumpPeak, 20}, {k.jumpFall, 20}}, a, 1.7f, -1.5f);
  }
  // 3+7+10 = 20 ticks. The wind-up and counter keys are marked Inv; the follow-through is not.
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(k.counter, 7).Hit(6, 2, 2, 4).Inv().Snd(3), K(swingThrough, 10)});
  // 2+3+5 ticks. Every key is Cmd, and only the middle tap key carries a hit.
  f.Anim(17, "standing A", {K(tapReady, 2).Cmd(), K(tap, 3).Hit(4, 1, 3).Cmd().Snd(3), K(tapReady, 5).Cmd()});
  // K(12, 4) is the reserved "book bonk" cell, named by number because its index was not kept.
  f.Anim(18, "standing B", {K(bonkReady, 4).Cmd(), K(12, 4).Hit(9, 1, 3, 3).Cmd().Snd(4), K(bonkDown, 10)});
  f.Anim(19, "crouching A", {K(pokeReady, 2).Cmd(), K(7, 3).Hit(4, 1, 3).Cmd().Snd(3), K(pokeReady, 5).Cmd()});
  // Unlike crouching A, the hit key here has no Cmd.
  f.Anim(20, "crouching B", {K(kickReady, 3).Cmd(), K(15, 4).Hit(8, 1, 3, 3).Snd(4), K(kickBack, 9)});
  // Both the wind-up and the swing step forward (Move 3, then 4).
  f.Anim(21, "forward A", {K(swingReady, 4).Move(3).Exp().Cmd(), K(swing, 4).Move(4).Exp().Hit(10, 1, 3, 3).Cmd().Snd(4), K(swingThrough, 8).Cmd()});
  f.Anim(22, "forward B", {K(sparkReady, 8).Snd(8), K(spark, 5).Hit(10, 3, 3, 3).Snd(9), K(sparkDone, 12)});
  f.Anim(23, "jump A", {K(k.jumpPeak, 2).Exp(), K(airKick, 10).Hit(4, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(airBonkReady, 4).Exp(), K(airBonk, 8).Hit(8, 1, 3).Exp().Snd(4)});
  // Same cells as jump A, but the kick key is 8 ticks instead of 10.
  f.Anim(25, "straight jump A", {K(k.jumpPeak, 2).Exp(), K(airKick, 8).Hit(4, 1, 3).Exp().Snd(3)});
  // Same as jump B except the hit's first value is 7 instead of 8.
  f.Anim(26, "straight jump B", {K(airBonkReady, 4).Exp(), K(airBonk, 8).Hit(7, 1, 3).Exp().Snd(4)});
  // 24+8+30+6 = 68 ticks, ending back at the stand.
  f.Anim(44, "entrance", {K(peek, 24), K(k.stand, 8), K(k.victory, 30), K(k.stand, 6)});
  // Alternates the two dash cells, 4 ticks each.
  f.Anim(50, "dash", {K(k.dash, 4).Cmd(), K(dash2, 4).Cmd(), K(k.dash, 4).Cmd(), K(dash2, 4).Cmd()});

  // Specials: every one of them can start in the air, and all come down again.
  {
    // Vanishing drop: she blinks out, reappears over the foe (cell 34) and falls on them.
    ArcSpec fall;
    // v0 = 0, so the drop starts with no upward push and only gravity acts.
    fall.v0 = 0, fall.gravity = 0.45f, fall.maxFall = 7;
    // Ready for 5 ticks, reserved cell 34 for 1, then ready for 3 before the falling keys.
    std::vector<Key> vd{K(vanishReady, 5).Snd(8), K(34, 1), K(vanishReady, 3)};
    std::vector<Key> down = Ballistic({{drop, 40}}, fall);
    // Every key of the drop carries the same damage values.
    for (Key& key : down) key.damage = 8, key.ground = 2, key.air = 2;
    Append(vd, down);
    f.Anim(27, "vanishing drop", vd);
    ArcSpec hop;
    hop.v0 = 2.4f, hop.gravity = 0.35f, hop.maxFall = 7, hop.dxPerTick = 1.6f;
    std::vector<Key> bs = Ballistic({{airSmash, 8}, {k.jumpFall, 40}}, hop);
    // Sets only the first 8 keys, the air smash phase, assuming one key per tick. The jumpFall
    // keys carry no damage.
    for (size_t i = 0; i < 8; ++i) bs[i].damage = 8, bs[i].ground = 1, bs[i].air = 3;
    bs[0].sound = 4;
    f.Anim(28, "book smash", bs);
    ArcSpec dash;
    dash.v0 = 0.8f, dash.gravity = 0.22f, dash.maxFall = 6, dash.dxPerTick = 3.5f;
    std::vector<Key> ds = Ballistic({{airDash, 14}, {k.jumpFall, 36}}, dash);
    // The first 14 keys belong to the flying phase.
    for (size_t i = 0; i < ds.size(); ++i) {
      // Flying for 14 ticks, then drifting down.
      if (i < 14)
        ds[i].damage = 6, ds[i].ground = 1, ds[i].air = 3;
      else
        ds[i].dx = ds[i].dx > 0 ? 1 : 0;
    }
    ds[0].sound = 11;
    f.Anim(29, "broom-less flight", ds);
    ArcSpec hop2;
    hop2.v0 = 3.6f, hop2.gravity = 0.3f, hop2.maxFall = 7, hop2.dxPerTick = 1.4f;
    std::vector<Phase> sp;
    // Three spin phases of 4 ticks each make the first 12 keys.
    for (int i = 0; i < 3; ++i) sp.push_back({spin[size_t(i)], 4});
    sp.push_back({k.jumpFall, 40});
    std::vector<Key> hs = Ballistic(sp, hop2);
    // Damage is 4 for keys 0–3 and 5 for keys 4–11. ground is 1 for keys 0–7 and 3 for keys 8–11.
    for (size_t i = 0; i < 12; ++i) hs[i].damage = i < 4 ? 4 : 5, hs[i].ground = i < 8 ? 1 : 3, hs[i].air = 3;
    hs[0].sound = 4;
    f.Anim(30, "book somersault", hs);
    ArcSpec up;
    up.v0 = 4.2f, up.gravity = 0.16f, up.maxFall = 4.5f;
    // 30+20+26 = 76 ticks of floating.
    std::vector<Key> fu = Ballistic({{floatUp, 30}, {k.jumpPeak, 20}, {k.jumpFall, 26}}, up);
    fu[0].sound = 8;
    f.Anim(31, "float", fu);
  }
  {
    std::vector<Key> su{K(superStart, 6).Snd(8)};
    for (int i = 0; i < 7; ++i) su.push_back(K(whirl[size_t(i % 4)], 3).Move(3).Exp().Hit(3, 1, 3, 1).Snd(i % 2 ? 3 : 4));
    // The total is 6+21+4+6+14 = 51 ticks, ending on the victory cell.
    Append(su, {K(bonkReady, 4), K(finale, 6).Move(2).Exp().Hit(8, 4, 4, 4).Snd(2), K(k.victory, 14)});
    f.Super(35, "metchen magic", superStart, su);
  }

  // ---- effect sheet and voices ---------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // Every voice entry below shares this value.
  const std::string v = "ja+f5";
  // Five entries. The first names an empty file and has empty text.
  f.voices = {
      {"EMPTY.wav", "", 80, 200, v, 0},
      {"me2.wav", "いたぁいっ", 88, 230, v, 0.7f, 1.22f},
      {"me3.wav", "きゃうぅっ", 90, 220, v, 0.85f, 1.22f},
      {"me1.wav", "めっちぇん、まじっく", 86, 220, v, 0.7f, 1.22f},
      {"me44.wav", "えへへ、めっちぇんのかち", 86, 200, v, 0.3f, 1.22f},
  };
  return f;
}

}  // namespace content
