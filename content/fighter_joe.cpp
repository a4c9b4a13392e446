// JOE, the street brawler: a broad young man in a red open vest and blue jeans, spiky brown hair
// under a white headband whose tails fly behind him, wrapped fists that catch fire. No weapon,
// no projectiles: he closes in fast and hits with short, heavy punches, a flaming uppercut, a
// shoulder charge and a diving fist; his super seizes the foe and ends a barrage with fire.
#include <cmath>

#include "content/kit.h"

namespace content {

namespace {

// The two flags are separate bits so a pose can light either fist or both with a bitwise or; the
// super's opening pose sets both. OnBothHands receives them as the tags for the front and back
// hands, and each pose's extras field picks which flames are shown.
constexpr uint8_t kFlameFront = 1, kFlameBack = 2;

// Builds the figure: body proportions, three drawn attachments (open vest, headband with tails,
// fists of fire), then the main palette and an alternate palette derived from it.
FigureModel JoeModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 16, b.neckLen = 1.8f, b.headRx = 4.9f, b.headRy = 5.3f;
  b.upperArm = 9.5f, b.foreArm = 8.5f, b.thigh = 12.5f, b.shin = 12.5f, b.footLen = 6.5f;
  // A zero bust and a chest wider than the hips give a broad, square torso; the muscle factor
  // below thickens it further.
  b.chestW = 6.4f, b.waistW = 4.7f, b.hipW = 4.9f, b.bust = 0;
  b.muscle = 1.22f;
  b.hair = HairStyle::Spiky;
  // With no skirt, the belt takes the boots' material, so the belt and the boots share one colour
  // in both palettes.
  b.skirt = false, b.beltMat = kBoots;
  b.sleeve = 0, b.gloveTop = 0.5f, b.bootTop = 0.42f;
  b.weapon = WeaponKind::None;
  // The open vest shows the chest.
  Attachment chest;
  // The outline is given in the chest joint's own coordinates and filled with skin, so this patch
  // shows bare chest through the vest.
  chest.joint = Joint::Chest, chest.depth = Depth::Body, chest.mat = kSkin, chest.smooth = false;
  chest.outline = {{2.0f, -5.2f}, {5.8f, -4.6f}, {6.9f, 0.5f}, {5.2f, 7.5f}, {3.2f, 2.0f}};
  b.extras.push_back(chest);
  // The headband and its tails, streaming with the hair.
  Attachment tails;
  // Depth::Back puts the tails behind the head. Only these tails carry a swing value, so they move
  // while the band stays fixed.
  tails.joint = Joint::Head, tails.depth = Depth::Back, tails.mat = kAccent, tails.swing = 0.7f;
  tails.outline = {{-0.85f, -0.95f}, {-1.9f, -0.75f}, {-3.1f, -0.25f}, {-3.8f, 0.45f}, {-2.8f, 0.1f}, {-3.3f, 0.75f}, {-2.1f, 0.05f}, {-0.95f, -0.55f}};
  b.extras.push_back(tails);
  Attachment band;
  // The band sits at head depth, so it is drawn over the head, while the tails stay behind it.
  band.joint = Joint::Head, band.depth = Depth::Head, band.mat = kAccent;
  band.outline = {{0.98f, -0.98f}, {1.08f, -0.68f}, {0.2f, -0.62f}, {-1.1f, -0.58f}, {-1.1f, -0.88f}, {0.1f, -1.02f}};
  b.extras.push_back(band);
  // Fists on fire: flames trailing back along the forearm, a white-hot heart around the fist.
  Attachment fire;
  // The flame points run from x = 4 in front of the fist back to x = -10.5, so the fire trails
  // along the forearm rather than ahead of the punch.
  fire.mat = kGlow, fire.tone = 2, fire.smooth = false;
  fire.outline = {{4, 0}, {2.5f, -3}, {-1, -3.8f}, {-5, -3}, {-9.5f, -4}, {-6, -1.4f}, {-10.5f, 0}, {-6, 1.4f}, {-9.5f, 4}, {-5, 3}, {-1, 3.8f}, {2.5f, 3}};
  OnBothHands(b, fire, kFlameFront, kFlameBack);
  // The same Attachment is reused, so the material and smooth flag carry over and only tone and
  // outline change. The inner flame spans x = 2.5 to -4.5, inside the outer one's 4 to -10.5. Both
  // layers are attached with the same two flags, so a pose's extras bits turn them on together.
  fire.tone = 4, fire.outline = {{2.5f, 0}, {1, -1.8f}, {-2, -1.6f}, {-4.5f, -2.2f}, {-3.5f, 0}, {-4.5f, 2.2f}, {-2, 1.6f}, {1, 1.8f}};
  OnBothHands(b, fire, kFlameFront, kFlameBack);

  // Each pair replaces one material's colour in a default Palette. Cloth3 is given the same red as
  // cloth1, so both cloth slots read as the one vest colour.
  m.palette = Recoloured(Palette(), {{kSkin, 0xE8B48C}, {kHair, 0x6A3A1E}, {kCloth1, 0xC82A1E}, {kCloth2, 0x344E80},
                                     {kTrim, 0xF0E8D8}, {kBoots, 0x4E3628}, {kGloves, 0xF2EEE4}, {kMetal, 0xB0B0B0},
                                     {kGold, 0xD8A040}, {kAccent, 0xF4F0E8}, {kLegs, 0x385488}, {kEye, 0x3A2010},
                                     {kCloth3, 0xC82A1E}, {kGlow, 0xFFA030}});
  // Alternate colours: black vest, khaki trousers, blond hair, a green band and blue fire.
  m.palette2 = Recoloured(m.palette, {{kHair, 0xE8C448}, {kCloth1, 0x2E2E34}, {kCloth3, 0x2E2E34},
                                         {kLegs, 0x8C7248}, {kBoots, 0x2A2420}, {kAccent, 0x38B058},
                                         {kGloves, 0x3A3A40}, {kEye, 0x305888}, {kGlow, 0x50B0FF}});
  return m;
}

// Takes the palette, so the portrait's default colours follow the sprite's first palette before
// the overrides below.
BustDesc JoeBust(const Palette& p) {
  // The open coat shows his chest; the eyes a shade lighter than the sprite's dot.
  BustDesc d = BustInColours(p);
  // The chained assignment sets both cloth2 and trim to the skin colour, so those parts of the
  // portrait read as bare skin.
  d.eye = Hex(0x5A3418), d.cloth2 = d.trim = p.base[kSkin];
  d.hairStyle = HairStyle::Spiky;
  d.outfit = Outfit::Coat;
  d.eyes = EyeShape::Sharp;
  d.male = true;
  d.jaw = 0.85f, d.mouth = 1;
  d.headgear = Headgear::Headband;
  // Both gear colours take the accent, the headband's material in the sprite, so the portrait's
  // band matches the sprite's.
  d.gear = d.gear2 = p.base[kAccent];
  return d;
}

}  // namespace

// Assembles the whole fighter: model and portrait, poses registered as cells, animations built
// from those cells, the effect sheet and the voice list.
FighterSpec MakeJoe() {
  FighterSpec f = RosterFighter(2, "JOE", "CHJOE", "JOE");
  f.damagePercent = 90;
  f.model = JoeModel();
  // Reads f.model.palette, so it must run after the model is assigned on the line above; swapping
  // the two would build the portrait from an empty model's palette.
  f.bust = JoeBust(f.model.palette);
  f.effectColour = Hex(0xFF7028);
  // The lambda draws onto the plate image it is handed, in the glow colour it receives.
  f.plateMotif = [](Img& plate, Col glow) {
    // A fist in a ring of fire.
    for (int i = 0; i < 7; ++i) {
      // With i running 0 to 6 in 30-degree steps, the spikes span -90 to +90 degrees: seven spikes
      // across half the ring. Deg turns the degrees into the radian angle fed to cos and sin
      // below.
      float a = Deg(-90 + i * 30.0f);
      Pt c(78, 21);
      // Each spike is a triangle: two base corners 0.25 radian either side of the angle at radius
      // 9, and the tip at radius 18, all around the centre (78, 21).
      Fill(plate, One(Polygon({c + Pt(std::cos(a - 0.25f), std::sin(a - 0.25f)) * 9, c + Pt(std::cos(a), std::sin(a)) * 18,
                               c + Pt(std::cos(a + 0.25f), std::sin(a + 0.25f)) * 9})),
           Mix(glow, Hex(0xFFE080), 0.3f), 0.8f);
    }
    Fill(plate, One(RoundRectC(70, 13, 16, 15, 4)), Hex(0xF2EEE4));
    // Three knuckle lines at x = 74, 78 and 82 across the fist's top.
    for (int i = 0; i < 3; ++i) Stroke(plate, Pt(74 + i * 4.0f, 14), Pt(74 + i * 4.0f, 19), 0.8f, Hex(0x807060));
  };
  // Cells the game's code looks at: the charge's dust (11), the super's grab (12), the win quotes.
  f.Reserve({11, 12, 61, 62});

  // ---- poses ----------------------------------------------------------------------------------
  // A boxer's guard: weight forward, fists up.
  Pose st;
  st.hipY = -21.8f, st.torso = 10, st.head = -4;
  st.legF = At(7.5f, 0), st.legB = At(-7, 0), st.footB = -10;
  st.armF = Reach(7, -3), st.armB = Reach(8, -1);
  st.hairSwing = 6;
  // The kit gathers the cell indices that ReactionLooks, KitRolls and KitAnims read later, so each
  // k field must be filled before the call that uses it.
  Kit k;
  k.stand = f.Cell("stand", st, 0);
  // Idle: bouncing on the balls of his feet.
  std::vector<int> idle{k.stand};
  for (int i = 1; i < 4; ++i) {
    Pose s = st;
    // sin(i·π/2) gives about 1, 0 and -1 for i = 1, 2, 3. The absolute value makes the hip drop
    // 0.8 (from -21.8 to -21.0) on frames 1 and 3 and stay at rest on frame 2. The signed value
    // pushes the front fist out 0.6 on frame 1 and back 0.6 on frame 3.
    float t = std::sin(i * kPi / 2);
    s.hipY = st.hipY + 0.8f * std::fabs(t), s.armF = Reach(7 + 0.6f * t, -3 + 0.8f * std::fabs(t)), s.armB = Reach(8, -1 + 0.8f * std::fabs(t));
    s.hairSwing = 6 + 6 * t, s.legB = At(-7, -0.6f * std::fabs(t));
    idle.push_back(f.Cell("bounce " + std::to_string(i), s));
  }
  // Walking: a quick boxer's shuffle.
  std::vector<int> walk;
  // Six phases 60 degrees apart. The stride swings 4.5 either side of each foot's rest, and each
  // foot lifts only on its own half of the cosine, so one foot is up at a time. For example, at
  // phase 0 the front foot lifts 2.8 and the back stays down.
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = st.hipY + 0.9f * std::fabs(std::sin(ph)), w.hipX = 0.8f * std::sin(ph);
    w.legF = At(6 + 4.5f * std::sin(ph), -2.8f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-6 - 4.5f * std::sin(ph), -2.8f * std::max(0.0f, -std::cos(ph)));
    w.armF = Reach(7 + std::sin(ph), -3), w.hairSwing = 10 + 6 * std::cos(ph);
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }
  // Only the first four walk cells go into the kit. The full six-cell vector is kept for WalkAnims
  // further down.
  for (int i = 0; i < 4; ++i) k.walk[i] = walk[size_t(i)];
  Pose cr = st;
  cr.hipY = -13, cr.torso = 24, cr.head = -18, cr.legF = At(9, 0), cr.legB = At(-7, 0), cr.footB = -30;
  cr.armF = Reach(8, -1), cr.armB = Reach(8, 1);
  k.crouch = f.Cell("crouch", cr);
  Pose js = cr;
  js.hipY = -16, js.torso = 18;
  k.jumpStart = f.Cell("jump start", js);
  Pose jr = st;
  jr.hipY = -27, jr.torso = 4, jr.legF = Ang(70, -5), jr.legB = Ang(-10, -35), jr.footB = -40;
  jr.armF = Ang(150, 130), jr.armB = Ang(-30, 10), jr.hairSwing = -25;
  k.jumpRise = f.Cell("jump rise", jr);
  // Pose copies take the parent as it stands at the moment of copying, so the tuck and fall poses
  // inherit the rise pose's leg and foot angles unless they set their own.
  Pose jp = jr;
  jp.torso = 14, jp.legF = Ang(95, 10), jp.legB = Ang(60, -10), jp.armF = Reach(7, -2), jp.armB = Reach(8, 0), jp.hairSwing = 10;
  k.jumpPeak = f.Cell("jump tuck", jp);
  Pose jf = jr;
  jf.torso = 8, jf.legF = Ang(30, 15), jf.legB = Ang(-10, 0), jf.armF = Reach(7, -1), jf.armB = Reach(8, 1), jf.hairSwing = 35;
  k.jumpFall = f.Cell("jump fall", jf);
  Pose ld = cr;
  ld.hipY = -14.5f, ld.hairSwing = -8;
  k.landing = f.Cell("landing", ld);
  // Guards: forearms raised before the face.
  Pose gs = st;
  // The guard values 1, 2 and 3 tag the standing, crouching and air guards. The crouching and air
  // versions below keep their base pose's body and change only arms and guard.
  gs.torso = 4, gs.hipX = -1, gs.head = 4, gs.armF = Reach(5, -7), gs.armB = Reach(6, -5), gs.guard = 1, gs.hairSwing = 12;
  k.guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.armF = Reach(5, -5), gc.armB = Reach(6, -3), gc.guard = 2;
  k.guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jp;
  ga.armF = Reach(5, -6), ga.armB = Reach(6, -4), ga.guard = 3, ga.torso = 2;
  k.guardAir = f.Cell("guard in the air", ga);
  // Hit reactions: he doubles over.
  Pose h1 = st;
  h1.torso = 28, h1.head = 10, h1.hipX = -2, h1.face = 2, h1.armF = Ang(20, 10), h1.armB = Ang(-10, 0), h1.hairSwing = 20;
  k.hit = f.Cell("hit", h1);
  Pose h2 = st;
  h2.torso = -22, h2.head = -24, h2.hipX = -3, h2.hipY = -21, h2.face = 2, h2.armF = Ang(60, 95), h2.armB = Ang(-60, -30);
  h2.hairSwing = 40;
  k.hitHard = f.Cell("hit hard", h2);
  Pose ka = st;
  ka.hipY = -25, ka.torso = -45, ka.head = -20, ka.face = 2, ka.legF = Ang(65, 25), ka.legB = Ang(30, 5);
  ka.armF = Ang(150, 170), ka.armB = Ang(-140, -160), ka.hairSwing = 45;
  k.airBack = f.Cell("knocked back in the air", ka);
  Pose ks = ka;
  ks.torso = -95, ks.hipY = -23, ks.legF = Ang(110, 80), ks.legB = Ang(85, 60), ks.armF = Ang(-160, -130), ks.armB = Ang(-120, -110);
  k.airSpin = f.Cell("spinning in the air", ks);
  Pose lie = st;
  // A torso angle of -90 lays him flat, and a hip height of -4.5 keeps him just above the floor
  // line where standing poses sit near -21.8.
  lie.torso = -90, lie.hipY = -4.5f, lie.hipX = 4, lie.head = -4, lie.face = 2;
  lie.legF = Ang(80, 100), lie.legB = Ang(84, 90), lie.footF = 80, lie.footB = 70;
  lie.armF = Ang(-110, -90), lie.armB = Ang(-150, -170), lie.hairSwing = -60, lie.noBody = true;
  k.lying = f.Cell("lying", lie);
  Pose gu = cr;
  gu.hipY = -8, gu.torso = 42, gu.legF = At(7, 0), gu.legB = At(-6, -1), gu.armF = Reach(6, 9), gu.armB = Reach(3, 10), gu.noBody = true;
  k.getUp = f.Cell("getting up", gu);
  // Built from the air knock-back pose with arms and front leg flung wider; ReactionLooks takes it
  // with the knock-back and lying poses.
  Pose shocked = ka;
  shocked.armF = Ang(175, 150), shocked.armB = Ang(-170, -140), shocked.legF = Ang(40, 20);
  ReactionLooks(f, k, ka, lie, shocked);

  // ---- normal attacks: quick jabs and heavy straights ----
  Pose sa1 = st;
  sa1.armF = Reach(5, -2), sa1.torso = 12;
  int jabReady = f.Cell("jab ready", sa1);
  Pose sa2 = st;
  sa2.torso = 16, sa2.hipX = 1.5f, sa2.legF = At(9, 0), sa2.armF = Reach(16, -4), sa2.hit = Part::HandF, sa2.face = 1;
  int jab = f.Cell("jab", sa2);
  Pose sb1 = st;
  sb1.torso = 2, sb1.hipX = -1.5f, sb1.armB = Reach(2, -2), sb1.armF = Reach(6, -4), sb1.hairSwing = 2;
  int straightReady = f.Cell("straight ready", sb1);
  Pose sb2 = st;
  sb2.torso = 24, sb2.hipX = 3, sb2.legF = At(11, 0), sb2.legB = At(-8, 0), sb2.footB = 999, sb2.armB = Reach(17, -3);
  // armsSwapped lets the back arm, reaching to 17, throw the straight; hence the strike part is
  // HandB, not HandF.
  sb2.armF = Reach(3, -2), sb2.armsSwapped = true, sb2.hit = Part::HandB, sb2.hitReach = 1, sb2.face = 1, sb2.hairSwing = 22;
  int straight = f.Cell("straight", sb2);
  Pose sb3 = sb2;
  sb3.armB = Reach(11, 0), sb3.hit = Part::None, sb3.face = 0, sb3.torso = 18;
  int straightBack = f.Cell("straight back", sb3);
  Pose ca1 = cr;
  ca1.armF = Reach(5, 0);
  int lowJabReady = f.Cell("low jab ready", ca1);
  Pose ca2 = cr;
  // The low jab hits with the front hand at reach 15, two short of the standing jab's 16.
  ca2.torso = 28, ca2.armF = Reach(15, 3), ca2.hit = Part::HandF, ca2.face = 1;
  int lowJab = f.Cell("low jab", ca2);
  Pose cb1 = cr;
  cb1.torso = 16, cb1.legF = At(7, -1);
  int sweepReady = f.Cell("low kick ready", cb1);
  Pose cb2 = cr;
  cb2.hipY = -10, cb2.torso = 6, cb2.legF = Ang(85, 92), cb2.footF = 999, cb2.legB = At(-8, 0), cb2.hit = Part::FootF, cb2.face = 1;
  cb2.armF = Reach(5, 2), cb2.armB = Reach(-4, 8), cb2.hairSwing = 20;
  int sweep = f.Cell("low kick", cb2);
  Pose fa1 = st;
  fa1.torso = 30, fa1.hipX = 2, fa1.hipY = -19, fa1.legF = At(10, 0), fa1.armF = Reach(4, 4), fa1.head = -16;
  int bodyReady = f.Cell("body blow step", fa1);
  Pose fa2 = fa1;
  fa2.armF = Reach(15, 3), fa2.hit = Part::HandF, fa2.hitReach = 1, fa2.face = 1, fa2.hairSwing = 20, fa2.legF = At(13, 0);
  int bodyBlow = f.Cell("body blow", fa2);
  Pose fa3 = fa2;
  fa3.armF = Reach(10, 3), fa3.hit = Part::None, fa3.face = 0;
  int bodyBack = f.Cell("body blow back", fa3);
  Pose fb1 = st;
  fb1.torso = -8, fb1.hipX = -1, fb1.legF = At(4, -1), fb1.hairSwing = -10, fb1.armF = Reach(6, -6);
  int heelReady = f.Cell("heel kick turn", fb1);
  Pose fb2 = st;
  // The heel kick leans the torso back to -28 so the front leg can rise to 120 degrees over him.
  fb2.torso = -28, fb2.hipY = -22, fb2.legF = Ang(120, 110), fb2.footF = 999, fb2.legB = At(-3, 0), fb2.hit = Part::FootF;
  fb2.hitReach = 2, fb2.face = 1, fb2.armF = Reach(-4, 4), fb2.armB = Reach(-7, 6), fb2.hairSwing = 30;
  int heel = f.Cell("heel kick", fb2);
  Pose fb3 = fb2;
  fb3.legF = Ang(70, 50), fb3.hit = Part::None, fb3.face = 0, fb3.torso = -12;
  int heelBack = f.Cell("heel kick down", fb3);
  Pose ja = jp;
  ja.legF = Ang(80, -20), ja.hit = Part::Knee, ja.face = 1, ja.torso = 6;
  int knee = f.Cell("flying knee", ja);
  Pose jb1 = jp;
  // Both arms go overhead with arms swapped, as the wind-up for the two-fisted hammer cell that
  // follows.
  jb1.armF = Ang(170, 160), jb1.armB = Ang(165, 155), jb1.torso = -6, jb1.armsSwapped = true;
  int hammerUp = f.Cell("hammer up", jb1);
  Pose jb2 = jp;
  jb2.torso = 30, jb2.armF = Ang(75, 60), jb2.armB = Ang(70, 55), jb2.hit = Part::HandF, jb2.hitReach = 1, jb2.face = 1;
  int hammer = f.Cell("hammer", jb2);

  // ---- specials ----
  Pose up0 = cr;
  up0.hipY = -11, up0.torso = 30, up0.armF = Ang(20, 30), up0.armB = Reach(6, 0);
  int uppercutLow = f.Cell("uppercut crouch", up0);
  Pose up1 = st;
  up1.hipY = -25, up1.torso = -6, up1.legF = Ang(60, 10), up1.legB = Ang(-5, 0), up1.footB = 999, up1.armF = Ang(175, 180);
  up1.armB = Reach(2, 4), up1.hit = Part::HandF, up1.hitReach = 2, up1.face = 1, up1.hairSwing = -30;
  int uppercut = f.Cell("rising knuckle", up1);
  Pose up2 = up1;
  // Same rising pose, but with the front flame lit and the reach raised from 2 to 5.
  up2.extras = kFlameFront, up2.hitReach = 5;
  int flameUp = f.Cell("burning knuckle", up2);
  Pose up3 = up1;
  up3.torso = 4, up3.armF = Ang(140, 150), up3.extras = kFlameFront, up3.legF = Ang(85, 30);
  int flameUp2 = f.Cell("burning knuckle turn", up3);
  Pose upFall = jf;
  upFall.armF = Ang(120, 130), upFall.hairSwing = 40;
  int uppercutFall = f.Cell("uppercut descent", upFall);
  Pose ch0 = cr;
  ch0.torso = 30, ch0.armF = Reach(2, 2), ch0.hairSwing = 10;
  int chargeReady = f.Cell("charge ready", ch0);
  Pose ch = cr;
  ch.hipY = -15, ch.hipX = 2, ch.torso = 46, ch.head = -30, ch.legF = At(12, 0), ch.legB = At(-11, -1), ch.footB = -40;
  ch.armF = Reach(3, 5), ch.armB = Reach(6, 6), ch.hit = Part::Body, ch.hitReach = 2, ch.face = 1, ch.hairSwing = 55;
  // Placed at reserved cell 11 and not kept in a variable: the charge animation refers to it by
  // that number.
  f.Cell("shoulder charge", ch, 11);
  Pose chEnd = cr;
  chEnd.torso = 20, chEnd.armF = Reach(7, 0);
  int chargeEnd = f.Cell("charge stop", chEnd);
  Pose dv0 = jp;
  dv0.torso = -6, dv0.armF = Ang(165, 150), dv0.extras = kFlameFront;
  int diveReady = f.Cell("dive fist raise", dv0);
  Pose dv = jp;
  dv.torso = 50, dv.head = -40, dv.armF = Ang(60, 55), dv.armB = Ang(-70, -60), dv.legF = Ang(-10, -30), dv.legB = Ang(-25, -50);
  dv.footF = dv.footB = 999, dv.hit = Part::HandF, dv.hitReach = 3, dv.face = 1, dv.extras = kFlameFront, dv.hairSwing = -10;
  int diveFist = f.Cell("diving fist", dv);

  // ---- super: a dash, a grab, a barrage, an uppercut of fire ----
  Pose su0 = st;
  // The only pose here that lights both fists at once, using the combined flags.
  su0.torso = 0, su0.head = -10, su0.armF = Reach(4, -9), su0.armB = Reach(5, -8), su0.extras = kFlameFront | kFlameBack, su0.face = 1;
  su0.hairSwing = -10;
  int superStart = f.Cell("fists ablaze", su0);
  Pose sd = cr;
  sd.hipY = -17, sd.torso = 36, sd.head = -28, sd.legF = At(12, -2), sd.legB = At(-10, -2), sd.armF = Reach(8, 2), sd.armB = Reach(-2, 8);
  sd.hairSwing = 50;
  int superDash = f.Cell("super dash", sd);
  Pose gr = st;
  gr.torso = 22, gr.hipX = 3, gr.legF = At(12, 0), gr.armF = Reach(13, -3), gr.armB = Reach(12, -1), gr.hit = Part::HandF;
  gr.hitReach = 2, gr.face = 1, gr.hairSwing = 30;
  f.Cell("grab", gr, 12);
  Pose whiff = gr;
  whiff.hit = Part::None, whiff.face = 0, whiff.torso = 30;
  int grabMiss = f.Cell("grab missed", whiff);
  std::vector<int> barrage;
  for (int i = 0; i < 4; ++i) {
    // For i = 0 to 3 this gives right draw, right punch, left draw, left punch, the order the
    // barrage loop below relies on when it indexes 0/1 and 2/3.
    bool left = i >= 2, hit = i % 2 == 1;
    Pose b = st;
    b.torso = 18 + (hit ? 6 : 0), b.hipX = 2, b.legF = At(10, 0);
    b.armF = left ? Reach(4, -4) : (hit ? Reach(16, -3) : Reach(3, -2));
    b.armB = left ? (hit ? Reach(17, -2) : Reach(2, -2)) : Reach(6, -3);
    b.armsSwapped = left, b.extras = left ? kFlameBack : kFlameFront;
    // The comma joins both assignments into one statement under the if, so only the punch cells
    // get a face; split into two statements without braces, the face would be set on every cell.
    if (hit) b.hit = left ? Part::HandB : Part::HandF, b.face = 1;
    b.hairSwing = 24 + i * 4;
    barrage.push_back(f.Cell(std::string(left ? "left" : "right") + (hit ? " punch" : " draw"), b));
  }

  // Guard cancel: a sharp straight out of the guard.
  Pose gcw = gs;
  // Starts from the guard pose but clears the guard value, so this wind-up frame is drawn as an
  // ordinary stance.
  gcw.guard = 0, gcw.torso = 0;
  int gcWind = f.Cell("counter wind", gcw);
  Pose gcs = sb2;
  // The counter reuses the straight's pose with reach 3 in place of 1, and is stored in the kit as
  // well as used by the guard cancel.
  gcs.hitReach = 3;
  k.counter = f.Cell("counter straight", gcs);
  // Entrance: knuckles cracked, a fist on fire; victory: an arm to the sky.
  Pose en1 = st;
  en1.torso = 2, en1.armF = Reach(6, 2), en1.armB = Reach(7, 2), en1.armsSwapped = true, en1.head = 6;
  int crack = f.Cell("knuckles", en1);
  Pose en2 = st;
  en2.torso = 0, en2.armF = Reach(3, -12), en2.extras = kFlameFront, en2.armB = Reach(-1, 8), en2.face = 1, en2.hairSwing = 14;
  int ablaze = f.Cell("fist ablaze", en2);
  Pose win = st;
  win.torso = -4, win.head = -16, win.armF = Ang(170, 178), win.armB = Reach(0, 9), win.hairSwing = 20, win.face = 1;
  k.victory = f.Cell("victory", win);
  // The dash reuses the super's lunge pose, only slightly higher.
  Pose d1 = sd;
  d1.hipY = -19;
  k.dash = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.legF = At(4, -4), d2.legB = At(-4, 0), d2.hairSwing = 60;
  int dash2 = f.Cell("dash stride", d2);
  KitRolls(f, k, cr, -9);
  Pose tg = jp;
  tg.torso = 24, tg.legF = Ang(60, 55), tg.footF = 999, tg.legB = Ang(110, 20), tg.armF = Reach(8, -2), tg.hairSwing = -40;
  k.tagDive = f.Cell("flying kick", tg);

  // ---- animations ----------------------------------------------------------------------------
  KitAnims(f, k);
  // The bounce cycles through the four idle cells, 6 ticks each.
  f.Anim(0, "stand", {K(idle[0], 6).Cmd(), K(idle[1], 6).Cmd(), K(idle[2], 6).Cmd(), K(idle[3], 6).Cmd()}, false);
  WalkAnims(f, walk, 4, 20, 5, -16);
  {
    // A quick, low jump.
    ArcSpec a;
    // The arc's launch speed, gravity and fall cap are handed to JumpArcs along with the jump
    // cells and their durations.
    a.v0 = 5.7f, a.gravity = 0.33f, a.maxFall = 7.5f;
    JumpArcs(f, {{k.jumpStart, 2}, {k.jumpRise, 9}, {k.jumpPeak, 12}, {k.jumpFall, 15}}, a, 1.9f, -1.6f);
  }
  // Inv marks the wind-up and the counter's striking key; the follow-through reuses the straight's
  // recovery cell for 9 ticks.
  f.Anim(16, "guard cancel", {K(gcWind, 2).Inv(), K(k.counter, 7).Hit(8, 2, 2, 4).Inv().Snd(4), K(straightBack, 9)});
  f.Anim(17, "standing A", {K(jabReady, 2).Cmd(), K(jab, 3).Hit(4, 1, 3).Cmd().Snd(3), K(jabReady, 5).Cmd()});
  f.Anim(18, "standing B", {K(straightReady, 4).Cmd(), K(straight, 4).Hit(9, 1, 3, 3).Cmd().Snd(4), K(straightBack, 10)});
  f.Anim(19, "crouching A", {K(lowJabReady, 2).Cmd(), K(lowJab, 3).Hit(4, 1, 3).Cmd().Snd(3), K(lowJabReady, 5).Cmd()});
  f.Anim(20, "crouching B", {K(sweepReady, 4).Cmd(), K(sweep, 4).Hit(8, 1, 3, 3).Snd(4), K(sweepReady, 10)});
  // The shout comes on frame 2, while he steps in.
  f.Anim(21, "forward A", {K(bodyReady, 4).Move(6).Exp().Cmd(), K(bodyBlow, 4).Move(4).Exp().Hit(9, 1, 3, 3).Cmd().Snd(4), K(bodyBack, 13).Cmd()});
  f.Anim(22, "forward B", {K(heelReady, 5).Move(2).Exp(), K(heel, 4).Move(3).Exp().Hit(10, 3, 3, 3).Snd(4), K(heelBack, 12)});
  // Straight jump A below uses the same knee cell but holds it 8 ticks instead of 10.
  f.Anim(23, "jump A", {K(k.jumpPeak, 2).Exp(), K(knee, 10).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(hammerUp, 4).Exp(), K(hammer, 8).Hit(10, 1, 3).Exp().Snd(4)});
  f.Anim(25, "straight jump A", {K(k.jumpPeak, 2).Exp(), K(knee, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(hammerUp, 4).Exp(), K(hammer, 8).Hit(9, 1, 3).Exp().Snd(4)});
  // 8 + 16 + 28 + 20 + 6 = 78 ticks in all, the longest shown hold being the burning fist.
  f.Anim(44, "entrance", {K(k.stand, 8), K(crack, 16), K(ablaze, 28), K(k.victory, 20), K(k.stand, 6)});
  f.Anim(50, "dash", {K(k.dash, 3).Cmd(), K(dash2, 3).Cmd(), K(k.dash, 3).Cmd(), K(dash2, 3).Cmd(), K(k.dash, 3).Cmd()});

  // Inv covers the crouch and the rising key. Horizontal moves total 5 over the rise and hang, and
  // the long descent key carries the drop back down.
  f.Anim(27, "rising knuckle", {K(uppercutLow, 2).Inv(), K(uppercut, 6).Move(4, -28).Exp().Hit(12, 2, 2, 3).Inv().Snd(4),
                                K(k.jumpPeak, 4).Move(1, -6).Exp(), K(uppercutFall, 24).Move(0, 52).Exp()});
  // Two striking keys in turn: the first rising punch, then the turning flame with its own,
  // different hit values.
  f.Anim(28, "burning knuckle", {K(uppercutLow, 3).Inv(), K(flameUp, 5).Move(3, -20).Exp().Hit(6, 3, 3).Inv().Snd(4),
                                 K(flameUp2, 5).Move(2, -18).Exp().Hit(8, 10, 10).Snd(3), K(k.jumpPeak, 4).Move(0, -4).Exp(),
                                 K(uppercutFall, 28).Move(0, 60).Exp()});
  // Uses reserved cell 11 directly as its cell number, held 12 ticks while travelling 46.
  f.Anim(31, "shoulder charge", {K(chargeReady, 6), K(11, 12).Move(46).Exp().Hit(10, 2, 2, 3).Snd(11), K(chargeEnd, 12).Move(3).Exp()});
  f.Anim(34, "diving fist", {K(diveReady, 4).Move(0, -3).Exp(), K(diveFist, 30).Move(44, 136).Exp().Hit(9, 2, 2).Snd(10)});
  // Cell 12, the reserved grab, is the only striking key. If nothing ends the move early, the
  // missed-grab pose plays out for 18 ticks.
  f.Super(35, "burning rush", superStart, {K(superDash, 10).Move(40).Exp().Snd(11), K(12, 6).Move(6).Exp().Hit(5, 1, 3).Snd(3),
                                            K(grabMiss, 18)});
  {
    // The barrage after the grab: a draw and a punch in turn (his shout on frames 2, 6, ..., 22,
    // all punches), then on frame 27 the uppercut of fire.
    std::vector<Key> kk;
    for (int i = 0; i < 13; ++i) {
      // side alternates 0 and 2, picking the right pair, then the left. Thirteen rounds give 26
      // keys of 2 ticks each, with right punches on sound 3 and left punches on sound 4, so the
      // closing uppercut is the 27th key.
      int side = (i % 2) * 2;
      kk.push_back(K(barrage[size_t(side)], 2));
      kk.push_back(K(barrage[size_t(side + 1)], 2).Move(1).Hit(2, 1, 3, 1).Snd(i % 2 ? 4 : 3));
    }
    // The finish reuses the burning knuckle cell, with heavier hit values than in the special
    // itself.
    Append(kk, {K(flameUp, 5).Move(3, -20).Exp().Hit(12, 10, 10, 3).Snd(2), K(k.jumpPeak, 4).Move(0, -4).Exp(),
                K(uppercutFall, 26).Move(0, 50).Exp()});
    f.Anim(33, "burning rush barrage", kk);
  }

  // ---- effect sheet and voices ------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // Every voice line below is rendered in this one voice setting.
  const std::string v = "ja+m7";
  f.voices = {
      {"EMPTY.wav", "", 40, 170, v, 0},
      {"uo.wav", "うおおっ", 42, 200, v, 0.8f},
      {"gua.wav", "ぐあああっ", 40, 180, v, 0.95f},
      {"ora2.wav", "おらああっ", 46, 200, v, 0.95f},
      {"moe.wav", "もえろおっ", 46, 190, v, 0.95f},
      {"ikuze.wav", "いくぜえっ", 44, 190, v, 0.85f},
      {"win02.wav", "もえたぜ、またこいよ", 42, 190, v, 0.45f},
      {"win01.wav", "よっしゃあ、おれのかちだ", 44, 200, v, 0.55f},
      {"ora4.wav", "おらおらおらあっ", 46, 220, v, 0.95f},
  };
  // The spec returns complete: model, portrait, cells, animations, effects and voices.
  return f;
}

}  // namespace content
