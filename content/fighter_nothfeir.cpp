// NOTHFEIR, the hidden final boss: a tall dark lord in a black-violet robe and a long cape, with
// ivory horns, silver hair and burning red eyes. He never draws a weapon: his clawed gauntlets
// call up violet hellfire (two sweeping bursts), pillars of black flame under his feet or his
// foe's, and stones falling out of the sky. He walks slowly and hits hard from far away.
#include <cmath>

#include "content/fx.h"
#include "content/kit.h"

namespace content {

namespace {

// Poses that hold hellfire in a hand, and strikes that throw it out of the front hand.
constexpr uint8_t kFireFront = 1, kFireBack = 2, kBlast = 4;

// Builds the fighter's figure: body sizes, the attachments layered on it, and two palettes. The
// body fields and attachments are filled first, then the palettes, all into one FigureModel that
// is returned by value.
FigureModel NothfeirModel() {
  FigureModel m;
  BodyDesc& b = m.body;
  b.torsoLen = 18, b.neckLen = 2.2f, b.headRx = 4.7f, b.headRy = 5.4f;
  b.upperArm = 10, b.foreArm = 9.5f, b.thigh = 14, b.shin = 14, b.footLen = 6.5f;
  b.chestW = 6.0f, b.waistW = 4.3f, b.hipW = 5.0f, b.bust = 0;
  b.upperArmR0 = 2.3f, b.upperArmR1 = 2.0f, b.foreArmR0 = 2.0f, b.foreArmR1 = 1.8f, b.handR = 2.0f;
  b.thighR0 = 3.2f, b.thighR1 = 2.5f, b.shinR0 = 2.4f, b.shinR1 = 2.0f;
  b.hair = HairStyle::Long, b.hairLen = 21;
  // The robe is built from the skirt fields. Its hem and belt use kAccent, the same material as
  // the collar, so both palettes recolour them together.
  b.skirt = true, b.skirtLen = 17, b.hemMat = kAccent, b.beltMat = kAccent;
  b.sleeve = 2, b.gloveTop = 0.55f, b.bootTop = 0.6f;
  b.shoulderPads = true;
  // No weapon. The hellfire and claw blasts are hand attachments switched on per pose through
  // `extras`, using the kFire* and kBlast bits.
  b.weapon = WeaponKind::None;
  // Every horn hangs off the head joint in kGold, so both palettes colour it through kGold. The
  // outline is taken by value and moved into the attachment.
  auto horn = [](std::vector<Pt> pts, Depth d) {
    Attachment a;
    a.joint = Joint::Head, a.depth = d, a.outline = std::move(pts), a.mat = kGold;
    return a;
  };
  // Horns sweeping back from the temples (the far one behind the head).
  b.extras.push_back(horn({{0.8f, -0.7f}, {0.65f, -1.4f}, {0.05f, -1.95f}, {-0.9f, -2.2f}, {-1.7f, -2.0f}, {-1.0f, -1.75f}, {-0.3f, -1.4f},
                           {0.3f, -0.8f}},
                          Depth::Back));
  // A tall collar behind the head, crimson inside.
  Attachment collar;
  // The collar's outline has a tall spike at (-1, -8) and a wide point at (-6.5, -6.5) behind the
  // neck. It sits at Depth::Back like the far horn and the cape.
  collar.joint = Joint::Neck, collar.depth = Depth::Back, collar.mat = kAccent, collar.smooth = false;
  collar.outline = {{2.5f, 2}, {3.5f, -4}, {1, -2.5f}, {-1, -8}, {-3, -3}, {-6.5f, -6.5f}, {-6, 2}};
  b.extras.push_back(collar);
  // The cape, streaming back from the shoulders as the hair does.
  Attachment cape;
  // The cape reaches y = 43 below the neck, far past the skirt's 17. Of all the attachments here,
  // it is the only one given a `swing`.
  cape.joint = Joint::Neck, cape.depth = Depth::Back, cape.mat = kCloth3, cape.swing = 0.45f;
  cape.outline = {{3, 1}, {-5, -0.5f}, {-9.5f, 10}, {-13, 26}, {-16, 41}, {-10, 39}, {-6, 43}, {-1, 40}, {3, 42}, {4, 20}};
  b.extras.push_back(cape);
  // The near horn is pushed after the cape and placed at Depth::Head, not Depth::Back like the
  // first horn. Its points are slightly smaller and set further forward.
  b.extras.push_back(horn({{0.45f, -0.75f}, {0.2f, -1.45f}, {-0.5f, -1.95f}, {-1.5f, -2.1f}, {-2.3f, -1.8f}, {-1.6f, -1.65f}, {-0.85f, -1.45f},
                           {-0.25f, -0.95f}},
                          Depth::Head));
  // Hellfire in the hands: a glow with a white-hot heart.
  Attachment fire;
  // The hand fire is two stacked layers that share the kFireFront/kFireBack toggles. This first
  // wide glow (radius 3.6, tone 2) is added to both hands.
  fire.mat = kGlow, fire.tone = 2, fire.smooth = false, fire.outline = CircleC(Pt(2.4f, 0), 3.6f);
  OnBothHands(b, fire, kFireFront, kFireBack);
  // The same Attachment is reused, so mat and smooth carry over. Only tone and outline change,
  // giving a smaller, hotter heart (radius 1.6, tone 4) slightly off-centre from the glow.
  fire.tone = 4, fire.outline = CircleC(Pt(2.6f, -0.4f), 1.6f);
  OnBothHands(b, fire, kFireFront, kFireBack);
  Attachment blast;
  // The blast is tied to the front hand alone and toggled by kBlast. Its outline reaches from x =
  // 2 to x = 18 ahead of the hand, with a notch at (15, 0) that splits the tip.
  blast.joint = Joint::HandF, blast.depth = Depth::Front, blast.mat = kGlow, blast.tone = 3, blast.toggle = kBlast;
  blast.outline = {{2, -2}, {8, -4.8f}, {14, -3.5f}, {18, -1}, {15, 0}, {18, 1.5f}, {14, 3.5f}, {8, 4.8f}, {2, 2}};
  b.extras.push_back(blast);
  // The second push reuses the blast with a tone-4 core that ends at x = 14. It keeps the same
  // joint, depth and kBlast toggle, so the core always appears with the outer flame.
  blast.tone = 4, blast.outline = {{3, -1}, {9, -2}, {14, -0.5f}, {9, 1.8f}, {3, 1}};
  b.extras.push_back(blast);

  // The first palette recolours the default Palette(). The second is built from this one, so any
  // entry it leaves out (kTrim, kBoots, kGloves, kMetal, kGold) keeps this palette's value.
  m.palette = Recoloured(Palette(), {{kSkin, 0xDCCCD6}, {kHair, 0xB4BEDC}, {kCloth1, 0x35224A}, {kCloth2, 0x241834},
                                     {kTrim, 0xD0B870}, {kBoots, 0x3C3448}, {kGloves, 0x4A4058}, {kMetal, 0xA098B8},
                                     {kGold, 0xE0D4B0}, {kAccent, 0xB01834}, {kLegs, 0x281E34}, {kEye, 0xFF2828},
                                     {kCloth3, 0x1C1228}, {kGlow, 0xD070FF}});
  // Alternate colours: a crimson emperor with black hair, gold collar and golden eyes.
  m.palette2 = Recoloured(m.palette, {{kSkin, 0xDCC8BC}, {kHair, 0x3A3046}, {kCloth1, 0x6A1C24},
                                         {kCloth2, 0x3E1018}, {kCloth3, 0x2C0C12}, {kAccent, 0xE0B040},
                                         {kLegs, 0x34141A}, {kEye, 0xFFD040}, {kGlow, 0xFF7840}});
  return m;
}

// The portrait takes its colours from whichever palette it is given. It starts from BustInColours,
// then moves cloth2, accent and metal onto the palette's kAccent, kGlow and kGold entries.
BustDesc NothfeirBust(const Palette& p) {
  BustDesc d = BustInColours(p);
  d.cloth2 = p.base[kAccent], d.accent = p.base[kGlow], d.metal = p.base[kGold];
  d.hairStyle = HairStyle::Long;
  d.hairVolume = 1.15f;
  d.outfit = Outfit::Cloak;
  d.eyes = EyeShape::Sharp;
  d.male = true, d.horns = true, d.glowEyes = true;
  d.jaw = 0.55f, d.age = 0.45f, d.mouth = -1;
  return d;
}

// ---- effect pictures --------------------------------------------------------------------------

const Col kFireCore = Hex(0xFFD8FF), kFireEdge = Hex(0x7018C0), kEmberCore = Hex(0xFFC8D8), kEmberEdge = Hex(0xB01050);

// A tongue of hellfire licking upward: a bright core in a ragged violet body, on black (it is
// added to the screen). `fade` dims it as it dies out.
Img HellTongue(int w, int h, Col core, Col edge, float phase, float fade, uint32_t seed) {
  // The picture starts opaque black. Because it is added to the screen, black pixels leave the
  // background unchanged, and only the flame pixels written below show.
  Img img(w, h, Col(0, 0, 0, 1));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // u runs from -1 to 1 across the width. Example: with w = 15, x = 0 gives u = 1/15 - 1 ≈
      // -0.93. v runs from 0 at the top row to 1 at the bottom.
      float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h;  // v: 0 tip .. 1 base
      // Adding `seed` to x gives each tongue a different noise field. Adding `phase * 5` to y
      // moves the noise pattern as phase advances.
      float n = Fbm(x * 0.45f + seed, y * 0.35f + phase * 5, seed, 3);
      // Half-width grows from tip to base: 0.1 at v = 0 and 1.0 at v = 1, scaled by noise. The
      // last factor trims 30% at the base. Example: n = 0.5, v = 1 gives 1 · 1.0 · 0.7 = 0.7.
      float width = (0.1f + 0.9f * std::pow(v, 0.8f)) * (0.6f + 0.8f * n) * (1 - 0.3f * v * v);
      // k is 1 on a swaying centre line and reaches 0 at the edge. The sway is scaled by (1 - v),
      // so the tip waves while the base stays put. The 0.05 floor keeps the divide away from zero
      // near the tip.
      float k = 1 - std::fabs(u + std::sin(v * 6 + phase * 6.3f + seed) * 0.3f * (1 - v)) / std::max(0.05f, width);
      // The first SmoothStep fades the tip in; its start is moved by noise, which makes the tip
      // ragged. The second has reversed edges (1.0 to 0.78), so it fades the flame out over the
      // lowest fifth.
      k *= SmoothStep(0.0f, 0.3f, v + n * 0.2f - 0.08f) * SmoothStep(1.0f, 0.78f, v);
      k *= fade;
      // Pixels this faint are skipped and stay black, so they add nothing on screen.
      if (k <= 0.05f) continue;
      // Colour blends from `edge` to `core` as k goes from 0.3 to 0.85. Above 0.85 it is pushed
      // toward white: at k = 1, (1 - 0.85) · 4 = 0.6 white.
      Col c = Mix(edge, core, SmoothStep(0.3f, 0.85f, k));
      if (k > 0.85f) c = Mix(c, Hex(0xFFFFFF), (k - 0.85f) * 4);
      // Brightness b starts at 0.4 just above the cutoff and reaches 1 at k = 0.65. Alpha stays 1,
      // so dimmer pixels add less light, not less opacity.
      float b = std::min(1.0f, 0.35f + k);
      img.at(x, y) = Col(c.r * b, c.g * b, c.b * b, 1);
    }
  return img;
}

// The pillar of black flame: a column of dark violet fire with bright seams, drawn opaque (it is
// stretched, which copies plainly).
Img Pillar(int w, int h) {
  Img img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The same u/v layout as HellTongue: u from -1 to 1 across the column, v from 0 at the top
      // to 1 at the foot.
      float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h;
      float n = Fbm(x * 0.22f, y * 0.09f, 41, 4);
      // The column's half-width in u is 0.78 to 1.0, set by noise. It narrows toward the top by
      // 0.25 · (1 - v)³: the full 0.25 at v = 0, only about 0.03 at v = 0.5.
      float edge = 0.78f + 0.22f * n - 0.25f * std::pow(1 - v, 3.0f);
      float d = std::fabs(u) / std::max(0.1f, edge);
      // Pixels beyond the edge are skipped, leaving the column's outside untouched.
      if (d >= 1) continue;
      // Seams light up where a second noise field is close to 0.5; values more than 1/9 away give
      // zero. Squaring sharpens them. Its y scale (0.05) is far below its x scale (0.3), so seams
      // stretch vertically.
      float seam = std::pow(std::max(0.0f, 1 - std::fabs(Fbm(x * 0.3f, y * 0.05f, 77, 3) - 0.5f) * 9), 2.0f);
      float core = std::pow(1 - d, 1.5f);
      Col c = Mix(Hex(0x1E0A30), Hex(0x6A20B0), core);
      c = Mix(c, Hex(0xF0B0FF), Clamp01(seam * 0.8f + std::pow(core, 4.0f) * 0.6f));
      // The outer 14% of each side is overwritten with one dark colour, which gives the column a
      // hard outline.
      if (d > 0.86f) c = Hex(0x120820);
      img.at(x, y) = c;
    }
  // A bright crown of flame at the top.
  for (int i = 0; i < 5; ++i) Glow(img, Pt(w * (0.15f + 0.175f * i), 4 + (i % 2) * 3.0f), 4, Hex(0xC080FF), 0.6f, BlendMode::Normal);
  // HardenAlpha runs last, so it also covers the crown glows just drawn.
  HardenAlpha(img, 0.5f);
  return img;
}

// A dark stone wrapped in violet fire, falling.
Img Meteor(int size, float phase) {
  // The picture is 10 rows taller than `size`. That leaves room below the tail (size + 4 tall) for
  // the rock, whose points reach y = size + 6 before smoothing.
  Img img(size, size + 10, Col(0, 0, 0, 1));
  // Seed 9 and fade 0.8 are fixed, so the two meteor frames share one tail shape. They differ only
  // by `phase`.
  Img tail = HellTongue(size, size + 4, kFireCore, kFireEdge, phase, 0.8f, 9);
  Blit(img, tail, 0, 0);
  Img rock(size, size + 10);
  float c = size * 0.5f;
  // The rock sits around x = c near the bottom, over the widest part of the tail. With size 16, c
  // = 8 and its points span x 2..15 and y 9..22.
  Contour r = SmoothClosed({{c - 6, size + 1.0f}, {c - 3, size - 6.0f}, {c + 4, size - 7.0f}, {c + 7, size - 1.0f}, {c + 4, size + 5.0f}, {c - 3, size + 6.0f}}, 2);
  FillShaded(rock, One(r), [&](float x, float y) {
    // Light falls off to the right and downward, 0.06 per pixel in x and 0.08 in y from (c, size),
    // plus or minus 0.25 of noise. This lights the stone from the upper left.
    float l = Clamp01(0.5f - (x - c) * 0.06f - (y - size) * 0.08f + (Noise2(x * 0.6f, y * 0.6f, 5) - 0.5f) * 0.5f);
    return Mix(Hex(0x281C34), Hex(0x8A70A8), l);
  });
  // The rock is hardened on its own canvas before it is blitted, so the tail beneath is never
  // passed through HardenAlpha.
  HardenAlpha(rock, 0.5f);
  Blit(img, rock, 0, 0);
  return img;
}

}  // namespace

FighterSpec MakeNothfeir() {
  FighterSpec f = RosterFighter(1, "NOTHFEIR", "CHNOTHFEIR", "NOTHFEIR");
  // This fighter's damage is set to 135 percent, where other fields here take the values
  // RosterFighter gives them.
  f.damagePercent = 135;
  f.model = NothfeirModel();
  // The portrait is built from the first palette only. NothfeirBust reads kAccent, kGlow and kGold
  // from it.
  f.bust = NothfeirBust(f.model.palette);
  f.effectColour = Hex(0xB050F0);
  // Three thorns stand at x = 58, 72 and 86. Each is a light triangle with a darker sliver inside.
  // `i % 2 * 6.0f` is (i % 2) · 6, so the middle thorn's tips sit 6 lower than the outer ones. The
  // eye is drawn last, over the thorn bases.
  f.plateMotif = [](Img& plate, Col glow) {
    // Three black thorns rising out of a red eye.
    for (int i = 0; i < 3; ++i) {
      float x = 58 + i * 14.0f;
      Fill(plate, One(Polygon({{x - 5, 36}, {x + 1.5f, 4 + i % 2 * 6.0f}, {x + 5, 36}})), Mix(glow, Hex(0xFFFFFF), 0.25f));
      Fill(plate, One(Polygon({{x - 2, 36}, {x + 1.5f, 12 + i % 2 * 6.0f}, {x + 2.5f, 36}})), Mix(glow, Hex(0x000000), 0.6f));
    }
    Fill(plate, One(EllipseC(Pt(87, 24), 8, 4)), Hex(0x200810));
    Fill(plate, One(EllipseC(Pt(87, 24), 5, 3)), Hex(0xFF3030));
  };
  // Cells the game's code looks at: the bursts (25, 35), pillars (37, 38), stones (39), the super's
  // seizing claw (43) and the win quotes.
  f.Reserve({25, 35, 37, 38, 39, 43, 61, 62});

  // ---- poses ----------------------------------------------------------------------------------
  Pose st;
  // The base stance. Nearly every other pose copies it, or a pose copied from it, and changes only
  // what differs. "stand" is given the fixed cell number 0.
  st.hipY = -26.3f, st.torso = 2, st.head = -5;
  st.legF = At(7, 0), st.legB = At(-7.5f, 0), st.footB = -6;
  st.armF = Reach(6, 15), st.armB = Reach(-4, 15.5f);
  st.hairSwing = 6, st.skirtFlare = 0.5f;
  Kit k;
  k.stand = f.Cell("stand", st, 0);
  // Idle: a slow breath, the cape and hair stirring in a wind of their own.
  std::vector<int> idle{k.stand};
  // Three breathing frames follow the stand cell. t = sin(i·π/2) gives 1, 0, -1. The hip drop
  // 0.4·i·(4-i)/3 gives 0.4, 0.53, 0.4, so the chest rises and falls. hairSwing comes out as 16,
  // 10 and 4.
  for (int i = 1; i < 4; ++i) {
    Pose s = st;
    float t = std::sin(i * kPi / 2);
    s.hipY = st.hipY + 0.4f * i * (4 - i) / 3, s.torso = 2 + i * 0.5f, s.hairSwing = 6 + 8 * t + i * 2, s.skirtFlare = 0.5f + 0.4f * t;
    s.armF = Reach(6.2f, 14.8f - 0.2f * i);
    idle.push_back(f.Cell("stand breathe " + std::to_string(i), s));
  }
  // Walking: a heavy, unhurried stride.
  std::vector<int> walk;
  // Six frames cover one stride, ph = 0°, 60°, … 300°. The hip bobs with |sin ph|, and the legs
  // swing in opposite directions. Only the leg whose cosine is positive lifts its foot: at i = 0,
  // legF is At(5, -2.2) and legB is At(-5, 0).
  for (int i = 0; i < 6; ++i) {
    float ph = i / 6.0f * 2 * kPi;
    Pose w = st;
    w.hipY = st.hipY + 0.6f * std::fabs(std::sin(ph)), w.hipX = 0.5f * std::sin(ph);
    w.legF = At(5 + 5 * std::sin(ph), -2.2f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-5 - 5 * std::sin(ph), -2.2f * std::max(0.0f, -std::cos(ph)));
    w.armF = Reach(6 - 2 * std::sin(ph), 15), w.armB = Reach(-4 + 2 * std::sin(ph), 15.5f);
    w.hairSwing = 10 + 4 * std::cos(ph), w.skirtFlare = 1 + std::fabs(std::cos(ph));
    walk.push_back(f.Cell("walk " + std::to_string(i), w));
  }
  Pose cr = st;
  // The crouch is the base for the crouching attacks, guard, landing, getting up, the rolls and
  // the jump start.
  cr.hipY = -15, cr.torso = 16, cr.head = -14, cr.legF = At(10, 0), cr.legB = At(-8, 0), cr.footB = -30;
  cr.armF = Reach(9, 6), cr.armB = Reach(2, 9), cr.skirtFlare = 2, cr.hairSwing = 4;
  k.crouch = f.Cell("crouch", cr);
  // Jumps: he rises as if lifted, legs together, cape spread.
  Pose js = cr;
  // The jump start copies the crouch and lifts the hip from -15 to -19. The other jump poses build
  // on one another: the rise on the stance, the hover and the fall on the rise.
  js.hipY = -19, js.torso = 10, js.armF = Reach(7, 6), js.armB = Reach(-6, 8);
  k.jumpStart = f.Cell("jump start", js);
  Pose jr = st;
  jr.hipY = -30, jr.torso = -2, jr.legF = Ang(12, 4), jr.legB = Ang(-4, -2), jr.footF = -40, jr.footB = -50;
  jr.armF = Ang(60, 40), jr.armB = Ang(-60, -40), jr.hairSwing = -25, jr.skirtFlare = 2;
  k.jumpRise = f.Cell("jump rise", jr);
  Pose jp = jr;
  jp.torso = 4, jp.legF = Ang(40, 0), jp.legB = Ang(10, -10), jp.armF = Ang(95, 80), jp.armB = Ang(-95, -80), jp.hairSwing = 10;
  jp.skirtFlare = 3;
  k.jumpPeak = f.Cell("jump hover", jp);
  Pose jf = jr;
  jf.torso = 6, jf.legF = Ang(20, 6), jf.legB = Ang(-6, 0), jf.armF = Ang(40, 55), jf.armB = Ang(-40, -25), jf.hairSwing = 40;
  jf.skirtFlare = 3.5f;
  k.jumpFall = f.Cell("jump descend", jf);
  Pose ld = cr;
  ld.hipY = -17, ld.torso = 12, ld.hairSwing = -12, ld.skirtFlare = 3;
  k.landing = f.Cell("landing", ld);
  // Guards: the gauntlets crossed before the chest.
  Pose gs = st;
  // All three guards cross the arms with armsSwapped. They differ in the `guard` value: 1
  // standing, 2 crouching, 3 in the air.
  gs.torso = -3, gs.hipX = -1, gs.armF = Reach(8, 3), gs.armB = Reach(9, 5), gs.armsSwapped = true, gs.guard = 1, gs.hairSwing = 14;
  k.guardStand = f.Cell("guard", gs);
  Pose gc = cr;
  gc.armF = Reach(8, 0), gc.armB = Reach(9, 2), gc.armsSwapped = true, gc.guard = 2;
  k.guardCrouch = f.Cell("guard crouching", gc);
  Pose ga = jp;
  ga.armF = Reach(8, 1), ga.armB = Reach(9, 3), ga.armsSwapped = true, ga.guard = 3, ga.torso = -2;
  k.guardAir = f.Cell("guard in the air", ga);
  // Hit: he barely bends; a hard hit throws his head back.
  Pose h1 = st;
  // The hard hit copies this pose, then bends further and drops the hip to -25.
  h1.torso = -10, h1.head = -14, h1.hipX = -2, h1.face = 2, h1.armF = Ang(30, 50), h1.armB = Ang(-30, -10), h1.hairSwing = 30;
  k.hit = f.Cell("hit", h1);
  Pose h2 = h1;
  h2.torso = -20, h2.head = -24, h2.hipX = -3, h2.hipY = -25, h2.armF = Ang(55, 90), h2.armB = Ang(-55, -35), h2.hairSwing = 40;
  h2.legF = At(9, 0);
  k.hitHard = f.Cell("hit hard", h2);
  Pose ka = st;
  ka.hipY = -30, ka.torso = -42, ka.head = -18, ka.face = 2, ka.legF = Ang(55, 25), ka.legB = Ang(25, 5);
  ka.armF = Ang(140, 170), ka.armB = Ang(-140, -160), ka.hairSwing = 45, ka.skirtFlare = 3;
  // The pose knocked back in the air is reused by the spin and by `shocked`. ReactionLooks then
  // receives it together with the lying pose.
  k.airBack = f.Cell("knocked back in the air", ka);
  Pose ks = ka;
  ks.torso = -88, ks.hipY = -27, ks.legF = Ang(105, 85), ks.legB = Ang(80, 70), ks.armF = Ang(-165, -140), ks.armB = Ang(-130, -115);
  ks.hairSwing = 55;
  k.airSpin = f.Cell("spinning in the air", ks);
  Pose lie = st;
  lie.torso = -88, lie.hipY = -4.5f, lie.hipX = 5, lie.head = -4, lie.face = 2;
  lie.legF = Ang(84, 96), lie.legB = Ang(80, 92), lie.footF = 80, lie.footB = 70;
  lie.armF = Ang(-125, -105), lie.armB = Ang(-150, -165), lie.hairSwing = -60, lie.noBody = true, lie.skirtFlare = 1;
  k.lying = f.Cell("lying", lie);
  Pose gu = cr;
  gu.hipY = -9, gu.torso = 44, gu.head = -8, gu.legF = At(8, 0), gu.legB = At(-7, -1), gu.armF = Reach(6, 11), gu.armB = Reach(4, 12);
  gu.noBody = true;
  k.getUp = f.Cell("rising again", gu);
  // `shocked` only changes the arms and front leg of the knocked-back pose, and it is passed on at
  // once.
  Pose shocked = ka;
  shocked.armF = Ang(170, 130), shocked.armB = Ang(-165, -130), shocked.legF = Ang(45, 35);
  ReactionLooks(f, k, ka, lie, shocked);

  // ---- normal attacks: slow, long claws and dark palms ----
  Pose sa1 = st;
  // Each normal attack has the same three parts: a wind-up, an active pose with `hit` set to a
  // part and a `hitReach`, and a follow-through.
  sa1.torso = -2, sa1.armF = Ang(-20, 40), sa1.armB = Reach(-5, 14), sa1.hipX = -1;
  int stA1 = f.Cell("claw raise", sa1);
  Pose sa2 = st;
  sa2.torso = 12, sa2.hipX = 2, sa2.legF = At(10, 0), sa2.armF = Ang(95, 75), sa2.armB = Ang(-35, -15), sa2.face = 1;
  sa2.hit = Part::HandF, sa2.hitReach = 9, sa2.hairSwing = 14, sa2.extras = kBlast;
  int stA2 = f.Cell("claw swipe", sa2);
  Pose sa3 = sa2;
  // The follow-through copies the active pose, so it must clear hit, face and extras itself.
  // Without that it would keep the active pose's hit part and blast.
  sa3.armF = Ang(55, 30), sa3.hit = Part::None, sa3.face = 0, sa3.torso = 8, sa3.extras = 0;
  int stA3 = f.Cell("claw follow", sa3);

  Pose sb1 = st;
  // The palm strike's wind-up already holds fire in the front hand. The strike then adds kBlast to
  // the same kFireFront bit.
  sb1.torso = -6, sb1.hipX = -2, sb1.armF = Ang(-40, 10), sb1.armB = Reach(-6, 13), sb1.extras = kFireFront, sb1.hairSwing = 12;
  int stB1 = f.Cell("dark palm gather", sb1);
  Pose sb2 = st;
  sb2.torso = 14, sb2.hipX = 3, sb2.legF = At(12, 0), sb2.legB = At(-8, 0), sb2.armF = Ang(92, 90), sb2.armB = Ang(-45, -25);
  sb2.hit = Part::HandF, sb2.hitReach = 15, sb2.face = 1, sb2.extras = kFireFront | kBlast, sb2.hairSwing = 24, sb2.skirtFlare = 2;
  int stB2 = f.Cell("dark palm", sb2);
  Pose sb3 = sb2;
  sb3.armF = Ang(75, 70), sb3.hit = Part::None, sb3.face = 0, sb3.extras = 0, sb3.torso = 10;
  int stB3 = f.Cell("dark palm spent", sb3);

  Pose ca1 = cr;
  ca1.armF = Reach(4, 6);
  int crA1 = f.Cell("low claw ready", ca1);
  Pose ca2 = cr;
  ca2.torso = 24, ca2.armF = Reach(16, 7), ca2.hit = Part::HandF, ca2.hitReach = 8, ca2.face = 1, ca2.extras = kBlast;
  int crA2 = f.Cell("low claw", ca2);

  Pose cb1 = cr;
  cb1.torso = 8, cb1.legF = At(6, 0), cb1.hairSwing = 10;
  int crB1 = f.Cell("sweep gather", cb1);
  Pose cb2 = cr;
  // The cape sweep strikes with the front foot (Part::FootF) and has the shortest reach of the
  // normals at 2.
  cb2.hipY = -12, cb2.torso = 4, cb2.legF = Ang(82, 90), cb2.footF = 999, cb2.legB = At(-8, 0), cb2.armF = Reach(-2, 12);
  cb2.armB = Reach(-8, 9), cb2.hit = Part::FootF, cb2.hitReach = 2, cb2.face = 1, cb2.skirtFlare = 5, cb2.hairSwing = 30;
  int crB2 = f.Cell("cape sweep", cb2);
  Pose cb3 = cb2;
  cb3.legF = Ang(60, 70), cb3.hit = Part::None, cb3.face = 0, cb3.skirtFlare = 3;
  int crB3 = f.Cell("cape sweep end", cb3);

  Pose fa1 = st;
  fa1.torso = -4, fa1.hipX = -2, fa1.armF = Ang(-60, -20), fa1.armB = Reach(2, 13), fa1.legF = At(5, 0);
  int fwA1 = f.Cell("rending claw draw", fa1);
  Pose fa2 = st;
  fa2.hipX = 4, fa2.hipY = -24.5f, fa2.torso = 24, fa2.legF = At(15, 0), fa2.legB = At(-9, 0), fa2.footB = -25;
  fa2.armF = Ang(110, 80), fa2.armB = Ang(-60, -40), fa2.hit = Part::HandF, fa2.hitReach = 10, fa2.face = 1, fa2.hairSwing = 30, fa2.extras = kBlast;
  fa2.skirtFlare = 3;
  int fwA2 = f.Cell("rending claw", fa2);
  Pose fa3 = fa2;
  fa3.armF = Ang(60, 30), fa3.hit = Part::None, fa3.face = 0, fa3.torso = 18, fa3.extras = 0;
  int fwA3 = f.Cell("rending claw through", fa3);

  Pose fb1 = st;
  // The hammer raises both arms behind the head with armsSwapped and fire in both hands. The
  // strike then keeps fire in the front hand only and adds the blast.
  fb1.torso = -8, fb1.hipX = -2, fb1.armF = Ang(175, 170), fb1.armB = Ang(-170, -175), fb1.armsSwapped = true, fb1.face = 1;
  fb1.extras = kFireFront | kFireBack, fb1.hairSwing = 0;
  int fwB1 = f.Cell("hammer of night raise", fb1);
  Pose fb2 = st;
  fb2.torso = 26, fb2.hipX = 3, fb2.hipY = -24, fb2.legF = At(12, 0), fb2.legB = At(-9, 0), fb2.armF = Ang(100, 120);
  fb2.armB = Ang(95, 115), fb2.hit = Part::HandF, fb2.hitReach = 8, fb2.face = 1, fb2.extras = kFireFront | kBlast, fb2.hairSwing = 30;
  int fwB2 = f.Cell("hammer of night", fb2);
  Pose fb3 = fb2;
  fb3.armF = Ang(50, 60), fb3.armB = Ang(45, 55), fb3.hit = Part::None, fb3.extras = 0, fb3.face = 0, fb3.torso = 22;
  int fwB3 = f.Cell("hammer of night spent", fb3);

  Pose ja1 = jp;
  ja1.legF = Ang(30, 10), ja1.armF = Ang(-40, 10);
  int jA1 = f.Cell("air claw ready", ja1);
  Pose ja2 = jp;
  ja2.torso = 20, ja2.armF = Ang(130, 110), ja2.hit = Part::HandF, ja2.hitReach = 3, ja2.face = 1, ja2.legF = Ang(30, 0);
  int jA2 = f.Cell("air claw", ja2);
  Pose ja3 = jp;
  ja3.torso = 30, ja3.armF = Ang(60, 40), ja3.hit = Part::HandF, ja3.hitReach = 3, ja3.face = 1, ja3.legF = Ang(40, 10);
  // The straight-jump claw is named sjA2, but it is built as ja3. It is used only by action 25,
  // which swaps it in for jA2.
  int sjA2 = f.Cell("air claw down", ja3);
  Pose jb1 = jp;
  jb1.legF = Ang(70, 0), jb1.legB = Ang(20, -10), jb1.torso = -10, jb1.armF = Ang(140, 130);
  int jB1 = f.Cell("stomp ready", jb1);
  Pose jb2 = jp;
  // The stomp uses the front foot as its hit part, like the cape sweep, and shares that reach of
  // 2.
  jb2.torso = -4, jb2.legF = Ang(30, 25), jb2.footF = 999, jb2.legB = Ang(-10, -30), jb2.hit = Part::FootF, jb2.hitReach = 2;
  jb2.face = 1, jb2.armF = Ang(150, 130), jb2.armB = Ang(-120, -100), jb2.hairSwing = -20, jb2.skirtFlare = 4;
  int jB2 = f.Cell("stomp", jb2);

  // ---- specials ----
  Pose cw1 = st;
  // "calling fire" is shared by two specials: the pillar at the foe (action 27) and the dark sweep
  // (action 29).
  cw1.torso = -4, cw1.hipX = -1, cw1.armF = Ang(150, 175), cw1.armB = Ang(-40, 0), cw1.face = 1, cw1.extras = kFireFront;
  cw1.hairSwing = 16;
  int callUp = f.Cell("calling fire", cw1);
  Pose cw2 = cw1;
  cw2.armF = Ang(165, 185), cw2.hairSwing = 24, cw2.skirtFlare = 2;
  int callUp2 = f.Cell("calling fire high", cw2);
  // The pillar under the foe: a claw pointing at them.
  Pose pt = st;
  pt.torso = 10, pt.hipX = 2, pt.legF = At(11, 0), pt.armF = Ang(88, 82), pt.armB = Ang(-40, -20), pt.face = 1, pt.hairSwing = 28;
  pt.extras = kFireFront, pt.skirtFlare = 2;
  // The pillar pose is stored at the fixed cell 38, which is reserved above, and its return value
  // is dropped. Action 27 names it directly as K(38, 1).
  f.Cell("pillar at the foe", pt, 38);
  Pose ptHold = pt;
  ptHold.extras = 0, ptHold.face = 0, ptHold.armF = Ang(80, 75);
  int pointHold = f.Cell("pointing", ptHold);
  // The pillar at his own feet: arms crossed, then both palms slammed down.
  Pose cross = st;
  cross.torso = 0, cross.armF = Reach(7, 1), cross.armB = Reach(8, 2), cross.armsSwapped = true, cross.face = 1, cross.hairSwing = 10;
  cross.extras = kFireFront | kFireBack;
  int crossArms = f.Cell("arms crossed", cross);
  // The two gathering poses differ in the front arm, the hip and hairSwing. Action 28 alternates
  // them A, B, A, B so the gathering pulses.
  Pose gA = cross, gB = cross;
  gA.armF = Reach(8, -2), gA.hairSwing = 18, gB.armF = Reach(7, 2), gB.hipY = st.hipY + 0.8f, gB.hairSwing = 26;
  int gatherA = f.Cell("gathering", gA), gatherB = f.Cell("gathering deeper", gB);
  Pose sl = cr;
  sl.torso = 30, sl.hipY = -17, sl.armF = Ang(20, 10), sl.armB = Ang(10, 0), sl.face = 1, sl.extras = kFireFront | kFireBack;
  sl.hairSwing = 40, sl.skirtFlare = 4;
  int slam = f.Cell("palms down", sl);
  Pose sl2 = sl;
  sl2.armF = Ang(15, 5), sl2.extras = 0, sl2.hairSwing = 55, sl2.skirtFlare = 5;
  // The strike pose takes the reserved number 37. It drops the hand fire so the flame leaves the
  // palms as the pillar rises.
  f.Cell("pillar", sl2, 37);
  Pose slHold = sl2;
  slHold.hairSwing = 30, slHold.face = 0;
  int slamHold = f.Cell("palms on the ground", slHold);
  // Burst A: a claw sweeping up from low in front, over the head and back.
  Pose ba = st;
  ba.torso = 18, ba.hipX = 2, ba.legF = At(11, 0), ba.armF = Ang(50, 60), ba.armB = Ang(-30, -10), ba.face = 1, ba.extras = kFireFront;
  ba.hairSwing = 20;
  // The opening pose of burst A is fixed at reserved cell 25. Its sweep then continues through the
  // middle and high poses, which are given ordinary cell numbers.
  f.Cell("dark sweep low", ba, 25);
  Pose bm = ba;
  bm.torso = 4, bm.armF = Ang(125, 135), bm.hairSwing = 8;
  int sweepMid = f.Cell("dark sweep", bm);
  Pose bh = ba;
  bh.torso = -10, bh.hipX = -1, bh.armF = Ang(-170, -150), bh.armB = Ang(-60, -40), bh.hairSwing = -10, bh.face = 0, bh.extras = 0;
  int sweepHigh = f.Cell("dark sweep over", bh);
  // Burst B: both palms thrust forward and up, the fire poured out in a long arc.
  Pose bb0 = st;
  bb0.torso = -6, bb0.hipX = -2, bb0.armF = Reach(-1, 9), bb0.armB = Reach(-4, 10), bb0.extras = kFireFront | kFireBack;
  int thrustGather = f.Cell("hellfire gather", bb0);
  Pose bb = st;
  bb.torso = 16, bb.hipX = 3, bb.legF = At(13, 0), bb.legB = At(-9, 0), bb.armF = Ang(115, 110), bb.armB = Ang(108, 102);
  bb.face = 1, bb.extras = kFireFront, bb.hairSwing = 34, bb.skirtFlare = 3;
  // Burst B's pour is fixed at reserved cell 35. The pose after it keeps the thrust but turns the
  // fire off.
  f.Cell("hellfire fountain", bb, 35);
  Pose bbHold = bb;
  bbHold.armF = Ang(100, 95), bbHold.armB = Ang(95, 90), bbHold.extras = 0, bbHold.hairSwing = 26, bbHold.face = 0;
  int thrustHold = f.Cell("hellfire poured", bbHold);
  // Falling stones: both arms raised to the sky.
  Pose sk1 = st;
  sk1.torso = -6, sk1.head = -20, sk1.armF = Ang(150, 165), sk1.armB = Ang(-150, -165), sk1.face = 1, sk1.hairSwing = 10;
  int skyRaise = f.Cell("calling the sky", sk1);
  Pose sk2 = sk1;
  sk2.armF = Ang(172, 180), sk2.armB = Ang(-172, -180), sk2.extras = kFireFront | kFireBack, sk2.hairSwing = -10, sk2.skirtFlare = 2;
  // The stones are called at reserved cell 39, with fire in both raised hands.
  f.Cell("stones fall", sk2, 39);
  Pose sk3 = sk2;
  sk3.extras = 0, sk3.face = 0, sk3.head = -12;
  int skyHold = f.Cell("the sky answers", sk3);
  Pose rec = st;
  rec.torso = 6, rec.armF = Reach(7, 12), rec.hairSwing = 14;
  int recover = f.Cell("after the spell", rec);

  // ---- super: a gliding seizure, then darkness crushes the one he holds ----
  Pose su0 = st;
  su0.torso = -4, su0.head = -16, su0.armF = Ang(120, 150), su0.armB = Ang(-120, -150), su0.face = 1;
  su0.extras = kFireFront | kFireBack, su0.hairSwing = -20, su0.skirtFlare = 3;
  int superStart = f.Cell("the end begins", su0);
  Pose gl = st;
  gl.hipY = -27, gl.torso = 30, gl.head = -24, gl.legF = Ang(10, 0), gl.legB = Ang(-25, -15), gl.footF = 999, gl.footB = 999;
  gl.armF = Ang(80, 70), gl.armB = Ang(-70, -60), gl.hairSwing = 60, gl.skirtFlare = 5;
  // The glide is copied by the seize below and by both dash poses.
  int glide = f.Cell("gliding", gl);
  Pose sz = gl;
  sz.armF = Ang(95, 88), sz.hit = Part::HandF, sz.hitReach = 4, sz.face = 1, sz.extras = kFireFront;
  // The seizing claw is fixed at reserved cell 43. The super's animation refers to it by that
  // number.
  f.Cell("seize", sz, 43);
  Pose miss = st;
  miss.torso = 20, miss.armF = Ang(70, 50), miss.hairSwing = 30;
  int missed = f.Cell("grasping air", miss);
  Pose lift = st;
  lift.torso = -4, lift.armF = Ang(130, 120), lift.armB = Ang(-30, -10), lift.face = 1, lift.extras = kFireFront, lift.hairSwing = 20;
  int lifting = f.Cell("lifting", lift);
  Pose cr1 = st, cr2 = st;
  cr1.torso = 12, cr1.hipX = 2, cr1.armF = Ang(90, 90), cr1.armB = Ang(-30, -20), cr1.hit = Part::HandF, cr1.hitReach = 5, cr1.face = 1;
  cr1.extras = kFireFront, cr1.hairSwing = 30;
  // cr2 starts as a copy of cr1, then crosses the arms and strikes with the back hand, holding
  // only the back fire. Action 34 alternates the two.
  cr2 = cr1, cr2.armF = Ang(70, 90), cr2.armB = Ang(95, 88), cr2.armsSwapped = true, cr2.hit = Part::HandB, cr2.extras = kFireBack;
  cr2.hairSwing = 38;
  int crush1 = f.Cell("crush", cr1), crush2 = f.Cell("crush other hand", cr2);
  Pose fin = st;
  fin.torso = 20, fin.hipX = 4, fin.legF = At(14, 0), fin.legB = At(-9, 0), fin.armF = Ang(115, 100), fin.armB = Ang(110, 95);
  fin.hit = Part::HandF, fin.hitReach = 8, fin.face = 1, fin.extras = kFireFront | kFireBack, fin.hairSwing = 50, fin.skirtFlare = 4;
  int finish = f.Cell("annihilation", fin);

  // Guard cancel: a backhand of the cape.
  Pose gcw = gs;
  gcw.guard = 0, gcw.armF = Ang(-40, -10), gcw.torso = -8;
  int gcWind = f.Cell("counter gather", gcw);
  // The counter palm copies the standing palm strike. It has a shorter reach (6 against 15) and
  // fire but no blast.
  Pose gcc = sb2;
  gcc.armF = Ang(85, 70), gcc.hitReach = 6, gcc.extras = kFireFront;
  int gcHit = f.Cell("counter palm", gcc);

  // Entrance and victory: he lifts a hand and hellfire blooms in it, then he lowers it, unmoved.
  Pose en1 = st;
  en1.armF = Ang(60, 120), en1.head = -8, en1.hairSwing = 12;
  int entrance1 = f.Cell("open hand", en1);
  Pose en2 = en1;
  en2.extras = kFireFront, en2.hairSwing = 20, en2.skirtFlare = 1.5f;
  int entrance2 = f.Cell("hellfire in hand", en2);
  Pose win = st;
  win.torso = -4, win.head = -18, win.armF = Reach(7, 5), win.armB = Reach(-6, 14), win.hairSwing = 24, win.extras = kFireFront;
  win.skirtFlare = 1.5f;
  k.victory = f.Cell("victory", win);
  // Dash: a low glide; rolls: he fades into his cape.
  Pose d1 = gl;
  // The dash copies the glide and straightens it a little. It keeps the glide's legs, feet and
  // arms.
  d1.hipY = -26, d1.torso = 22, d1.head = -16;
  k.dash = f.Cell("dash", d1);
  Pose d2 = d1;
  d2.hairSwing = 70, d2.skirtFlare = 6, d2.armF = Ang(60, 50);
  int dash2 = f.Cell("dash far", d2);
  KitRolls(f, k, cr, -10, [](Pose& t) { t.hairSwing = 40; });

  // ---- animations ----------------------------------------------------------------------------
  KitAnimOptions opt;
  // `partner` is turned off before KitAnims builds the shared set of animations from the kit.
  opt.partner = false;
  KitAnims(f, k, opt);
  // Action 0 is defined here, after KitAnims, from the four idle cells. Their 12, 10, 12 and 10
  // ticks give one breath every 44 ticks.
  f.Anim(0, "stand", {K(idle[0], 12).Cmd(), K(idle[1], 10).Cmd(), K(idle[2], 12).Cmd(), K(idle[3], 10).Cmd()}, false);
  WalkAnims(f, walk, 7, 12, 7, -10);
  {
    // A floating jump: a slow rise and a slow descent.
    ArcSpec a;
    // The jump arc uses a low starting speed and light gravity. The four jump keys last 3 + 14 +
    // 18 + 20 = 55 ticks in all.
    a.v0 = 4.7f, a.gravity = 0.2f, a.maxFall = 5.5f;
    JumpArcs(f, {{k.jumpStart, 3}, {k.jumpRise, 14}, {k.jumpPeak, 18}, {k.jumpFall, 20}}, a, 1.3f, -1.2f);
  }
  f.Anim(9, "hit", {K(k.hit, 3).Move(-2).Exp(), K(k.hitHard, 8).Move(-4).Exp(), K(k.hit, 4), K(k.stand, 2)});
  // The guard cancel marks its wind-up and strike with Inv. It ends on the standing palm's spent
  // pose rather than a cell of its own.
  f.Anim(16, "guard cancel", {K(gcWind, 3).Inv(), K(gcHit, 8).Hit(9, 2, 2, 4).Inv().Snd(4), K(stB3, 10)});
  // Standing A runs 4 ticks of wind-up, a 3-tick strike carrying the Hit and Snd, then 8 ticks of
  // follow-through. Every key carries Cmd.
  f.Anim(17, "standing A", {K(stA1, 4).Cmd(), K(stA2, 3).Hit(6, 1, 3).Cmd().Snd(3), K(stA3, 8).Cmd()});
  f.Anim(18, "standing B", {K(stB1, 7).Cmd(), K(stB2, 4).Hit(12, 1, 3, 3).Cmd().Snd(9), K(stB3, 14)});
  f.Anim(19, "crouching A", {K(crA1, 3).Cmd(), K(crA2, 3).Hit(5, 1, 3).Cmd().Snd(3), K(crA1, 6).Cmd()});
  f.Anim(20, "crouching B", {K(crB1, 6).Cmd(), K(crB2, 4).Hit(10, 8, 2, 3).Snd(4), K(crB3, 10)});
  // Forward A moves 3 during the wind-up and another 8 on the strike, so the claw lunges in with
  // it.
  f.Anim(21, "forward A", {K(fwA1, 5).Move(3).Exp().Cmd(), K(fwA2, 4).Move(8).Exp().Hit(11, 1, 3, 3).Cmd().Snd(3), K(fwA3, 12).Cmd()});
  f.Anim(22, "forward B", {K(fwB1, 9), K(fwB2, 4).Move(4).Exp().Hit(13, 3, 3, 4).Snd(9), K(fwB3, 16)});
  f.Anim(23, "jump A", {K(jA1, 3).Exp(), K(jA2, 10).Hit(7, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(jB1, 5).Exp(), K(jB2, 9).Hit(11, 1, 3).Exp().Snd(4)});
  f.Anim(25, "straight jump A", {K(jA1, 3).Exp(), K(sjA2, 9).Hit(7, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(jB1, 5).Exp(), K(jB2, 9).Hit(10, 1, 3).Exp().Snd(4)});
  f.Anim(44, "entrance", {K(k.stand, 10), K(entrance1, 14), K(entrance2, 26), K(k.victory, 30), K(k.stand, 6)});
  f.Anim(50, "dash", {K(k.dash, 5).Move(4).Exp().Cmd(), K(dash2, 8).Cmd(), K(k.dash, 5).Cmd()});

  // Specials. The voice cues come at frame 1 of special 1 and at frames 1 and 6 of special 2,
  // each on a picture of its own.
  f.Anim(27, "pillar at the foe", {K(callUp, 8), K(callUp2, 6).Snd(8), K(38, 1), K(pointHold, 16), K(recover, 8)});
  // The cross takes 5 ticks. Two A/B gathering pairs follow at 3 ticks each, then the slam at
  // ticks 17-19 with Snd(8). The pillar cell 37 shows for one tick at tick 20, then 16 ticks of
  // hold and 8 of recovery: 45 ticks in all.
  f.Anim(28, "pillar", {K(crossArms, 5), K(gatherA, 3), K(gatherB, 3), K(gatherA, 3), K(gatherB, 3), K(slam, 3).Snd(8), K(37, 1),
                        K(slamHold, 16), K(recover, 8)});
  // The dark sweep reuses the opening of the pillar special. Reserved cell 25 shows for 6 ticks
  // with the sound, then the arm carries over through the middle and high poses.
  f.Anim(29, "dark sweep", {K(callUp, 6), K(25, 6).Snd(10), K(sweepMid, 10), K(sweepHigh, 14), K(recover, 10)});
  f.Anim(30, "hellfire fountain", {K(thrustGather, 8), K(35, 6).Snd(10), K(thrustHold, 22), K(recover, 10)});
  f.Anim(31, "falling stones", {K(skyRaise, 9), K(39, 8).Snd(11), K(skyHold, 16), K(recover, 10)});
  // The super glides forward 36 on its key, then the seizing cell 43 moves 10 more and carries the
  // Hit. It ends on 20 ticks of "grasping air".
  f.Super(35, "end of all", superStart, {K(superStart, 6), K(glide, 10).Move(36).Exp().Snd(11), K(43, 6).Move(10).Exp().Hit(8, 1, 3).Snd(3),
                                         K(missed, 20)});
  {
    // The follow-up of the super's seizure: the one he holds is struck by darkness from both
    // hands, then blown away.
    std::vector<Key> kk{K(lifting, 8)};
    // Six 4-tick crushes alternate: even i uses crush1 with Snd(3), odd i uses crush2 with Snd(4).
    // They take 24 ticks and move 1 each.
    for (int i = 0; i < 6; ++i) kk.push_back(K(i % 2 ? crush2 : crush1, 4).Move(1).Exp().Hit(4, 1, 3).Snd(i % 2 ? 4 : 3));
    // Lifting again for 4 ticks, then the finishing strike, whose Hit differs from the crushes
    // (12, 4, 4, 4 against 4, 1, 3). Recovery ends it.
    Append(kk, {K(lifting, 4), K(finish, 8).Move(3).Exp().Hit(12, 4, 4, 4).Snd(2), K(recover, 16)});
    f.Anim(34, "crushing darkness", kk);
  }

  // ---- effect sheet ------------------------------------------------------------------------------
  AddPlatesAndCutIns(f);
  // Cell 10: the pillar, standing on the floor (its actor stands at Y 20). The code reads its
  // size for the pillar's growth and for keeping it inside the stage.
  {
    // The picture is 28 × 104 and drawn at offset (0, -50). Its box is 22 wide and spans -96 to 0
    // in height.
    Img pil = Pillar(28, 104);
    PlayBox box = PlayBox::Of(-11, -96, 11, 0);
    EffectPicture(f, 10, pil, 0, -50, box, box, false);
  }
  // Cells 11..13: shards thrown up by the pillar (no harm in them; they can be struck away).
  for (int i = 0; i < 3; ++i) {
    // Three shards shrink from 12 to 8 rows tall and fade from 1.0 to 0.5, each with its own seed.
    // Their first box is empty.
    Img s = HellTongue(7, 12 - i * 2, kFireCore, kFireEdge, i * 0.3f, 1.0f - i * 0.25f, 20 + i);
    EffectPicture(f, 11 + i, s, 0, -4, PlayBox{}, PlayBox::Of(-3, -8, 3, 0));
  }
  // Cells 14..17: hellfire of the first burst; only the first, fresh picture burns.
  for (int i = 0; i < 4; ++i) {
    Img t = HellTongue(15, 22, kFireCore, kFireEdge, i * 0.25f, 1.0f - i * 0.2f, 30 + i);
    // Only i == 0 gets a filled first box; later frames pass PlayBox{} there. All four share the
    // same second box.
    EffectPicture(f, 14 + i, t, 0, -4, i == 0 ? PlayBox::Of(-5, -11, 5, 3) : PlayBox{}, PlayBox::Of(-5, -11, 5, 3));
  }
  // Cells 18..21: the second burst, crimson.
  for (int i = 0; i < 4; ++i) {
    // The crimson burst matches the violet one, except for its colours, a phase shifted by 0.1 and
    // seeds 40..43.
    Img t = HellTongue(15, 22, kEmberCore, kEmberEdge, i * 0.25f + 0.1f, 1.0f - i * 0.2f, 40 + i);
    EffectPicture(f, 18 + i, t, 0, -4, i == 0 ? PlayBox::Of(-5, -11, 5, 3) : PlayBox{}, PlayBox::Of(-5, -11, 5, 3));
  }
  // Cells 22, 23: a falling stone wrapped in violet fire.
  for (int i = 0; i < 2; ++i) EffectPicture(f, 22 + i, Meteor(16, i * 0.5f), 0, -6, PlayBox::Of(-6, -4, 6, 6), PlayBox::Of(-6, -4, 6, 6));
  {
    // Cell 14 shows once for one tick, then again for 4 ticks carrying the Hit. Cells 15-17 follow
    // without one, as the flame dies out.
    std::vector<Key> k6{K(14, 1), K(14, 4).Hit(1, 1, 3, 1), K(15, 4), K(16, 4), K(17, 4)};
    EffectKeys(f, 6, "hellfire", k6);
    // The crimson effect follows the same timing, using cells 18..21.
    std::vector<Key> k7{K(18, 1), K(18, 4).Hit(1, 1, 3, 1), K(19, 4), K(20, 4), K(21, 4)};
    EffectKeys(f, 7, "crimson hellfire", k7);
    // The pillar: one picture for its whole life (its growth runs on the frame's own timer).
    EffectKeys(f, 8, "pillar", {K(10, 1), K(10, 31).Hit(11, 2, 2, 3)});
    // The shard climbs 8, then 7, then 5 over three 4-tick keys, 20 in all, and shrinks and fades
    // through cells 11-13.
    EffectKeys(f, 9, "shard", {K(11, 1), K(11, 4).Move(0, -8).Exp(), K(12, 4).Move(0, -7).Exp(), K(13, 4).Move(0, -5).Exp()});
    // The falling stone effect is built by EffectAnim. Its first two arguments after the name name
    // cell 22 and a count of 2, covering both meteor cells.
    EffectAnim(f, 10, "falling stone", 22, 2, 44, 0, 4, 4, 1, 3, 3, 1);
  }

  // ---- voices ------------------------------------------------------------------------------------
  const std::string v = "ja+m8";
  // The first entry has empty text and one fewer number than the others. Each of the remaining
  // nine gives a file, its spoken line and the same shared setting string `v`.
  f.voices = {
      {"EMPTY.wav", "", 20, 150, v, 0},
      {"hit.wav", "ぐぅっ", 14, 150, v, 0.6f, 0.82f},
      {"down.wav", "ばかな、このわたしが", 12, 140, v, 0.75f, 0.82f},
      {"dark.wav", "やみよ", 12, 120, v, 0.55f, 0.8f},
      {"mudana.wav", "むだなことを", 12, 120, v, 0.4f, 0.8f},
      {"owarida.wav", "すべて、おわりだ", 10, 110, v, 0.65f, 0.8f},
      {"ikiruka.wav", "いきるか、しぬか、えらべ", 12, 120, v, 0.2f, 0.82f},
      {"hitono.wav", "ひとのみで、よくぞたった", 12, 120, v, 0.2f, 0.82f},
      {"cross.wav", "くちはてよ", 14, 140, v, 0.6f, 0.82f},
      {"fire.wav", "もえつきろ", 14, 150, v, 0.7f, 0.82f},
  };
  return f;
}

}  // namespace content
