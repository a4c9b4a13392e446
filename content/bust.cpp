/*
 * Paints a character's upper-body portrait into an Img from a BustDesc, filling smoothed contours
 * given in fixed portrait units. BustPainter maps every point through one scale and offset. Run
 * then paints back to front: weapon behind, headgear behind, back hair, body, head, eyes, front
 * hair, headgear in front and the held weapon, with optional hardened alpha and outline at the
 * end. Shaded fills pick per pixel among a Ramp's shadow, base and light tones from a
 * pseudo-normal dotted with one light direction. The public functions wrap this for a full
 * portrait, a palette-coloured description and a supersampled, framed face icon.
 */
#include "content/bust.h"

#include "content/raster.h"

namespace content {

namespace {

// Light comes from the upper right (the way the portrait faces).
const Pt kLight = Norm(Pt(0.55f, -0.8f));

// Three tones derived from one colour with ShadeTone at -0.55 and +0.45; Shaded blends between
// them.
struct Ramp {
  Col shadow, base, light;
  explicit Ramp(Col c) : shadow(ShadeTone(c, -0.55f)), base(c), light(ShadeTone(c, 0.45f)) {}
};

// Holds d_ by reference, so the BustDesc must outlive the painter; RenderBust builds and runs it
// within one call.
class BustPainter {
 public:
  BustPainter(const BustDesc& d, int w, int h, float ox, float oy, const BustOptions& o)
      : d_(d), img_(w, h), s_(o.scale), ox_(ox), oy_(oy), opt_(o) {}

  Img Run();

 private:
  // Portrait units to pixels. With s_=2 and ox_=10, x=80 maps to 170.
  Pt T(Pt p) const { return Pt(p.x * s_ + ox_, p.y * s_ + oy_); }
  Pt T(float x, float y) const { return T(Pt(x, y)); }
  Contour TC(const std::vector<Pt>& pts, bool smooth = true) const {
    // SmoothClosed rounds the corners; smooth=false keeps sharp straight edges, as for necks,
    // lapels and blades.
    Contour c = smooth ? SmoothClosed(pts, 5) : Contour(pts.begin(), pts.end());
    return Transformed(c, [this](Pt p) { return T(p); });
  }
  // A soft two-tone fill: the pseudo-normal of an ellipse (centre, radii in portrait units)
  // decides between shadow and base, with a light rim.
  void Shaded(const Contour& c, Pt centre, float rx, float ry, const Ramp& ramp, float threshold = -0.4f, float lightAt = 0.75f) {
    Pt cc = T(centre);
    float srx = rx * s_, sry = ry * s_;
    FillShaded(img_, One(c), [&](float x, float y) {
      // The pixel's offset from the ellipse centre, divided by the radii, so that on the ellipse
      // it has roughly unit length.
      Pt n((x - cc.x) / srx, (y - cc.y) / sry);
      float l = Dot(n, kLight);
      // The blend band narrows as the ellipse grows, keeping the tone edge a similar width in
      // pixels. A smallest radius of 40 px gives edge 0.6/6 = 0.1; radii under about 6.7 px keep
      // edge at 0.6.
      float edge = 0.6f / std::max(1.0f, std::min(srx, sry) * 0.15f);
      Col col = Mix(ramp.shadow, ramp.base, SmoothStep(threshold - edge, threshold + edge, l));
      // A lightAt of 1.5 or more turns the rim off; the ear passes 2.0 for that.
      if (lightAt < 1.5f) col = Mix(col, ramp.light, SmoothStep(lightAt - edge, lightAt + edge, l) * 0.8f);
      return col;
    });
  }
  void Flat(const Contour& c, Col col, float opacity = 1) { Fill(img_, One(c), col, opacity); }
  void Line(std::vector<Pt> pts, float w, Col col, float opacity = 1) {
    for (Pt& p : pts) p = T(p);
    // Widths are in portrait units and scaled, but never thinner than 0.6 px.
    StrokePoly(img_, pts, std::max(0.6f, w * s_), col, opacity);
  }

  void BackHair();
  void Body();
  void Head();
  void Eyes();
  void FrontHair();
  void Weapon(bool front);
  void HeldWeapon();
  void HeadgearBack();
  void HeadgearFront();

  const BustDesc& d_;
  Img img_;
  float s_, ox_, oy_;
  BustOptions opt_;
};

void BustPainter::BackHair() {
  Ramp hr(d_.hair);
  // Only the Long style uses the volume, to widen the shading ellipse.
  float v = d_.hairVolume;
  switch (d_.hairStyle) {
    case HairStyle::Ponytail: {
      Shaded(TC({{44, 70}, {40, 36}, {62, 14}, {92, 10}, {116, 26}, {120, 50}, {100, 60}, {60, 100}, {48, 96}}), {80, 50}, 45, 45, hr);
      // The tail sweeping back and down behind the shoulder.
      Contour tail = TC({{50, 34}, {26, 40}, {12, 70}, {14, 110}, {26, 150}, {20, 178}, {40, 150}, {44, 112}, {52, 76}, {62, 50}});
      Shaded(tail, {30, 90}, 30, 70, hr, -0.3f);
      break;
    }
    case HairStyle::Long: {
      Contour back = TC({{40, 60}, {38, 28}, {64, 8}, {100, 8}, {124, 30}, {128, 70}, {132, 120}, {140, 175}, {118, 190}, {100, 150},
                         {62, 150}, {34, 196}, {16, 180}, {26, 130}, {30, 95}});
      Shaded(back, {80, 90}, 60 * v, 90, hr, -0.25f);
      break;
    }
    case HairStyle::Bob: {
      Contour back = TC({{42, 64}, {40, 28}, {66, 8}, {102, 10}, {124, 34}, {128, 80}, {122, 118}, {98, 124}, {60, 124}, {40, 112}});
      Shaded(back, {82, 66}, 48, 60, hr, -0.2f);
      break;
    }
    case HairStyle::Buns: {
      Shaded(TC({{46, 70}, {44, 32}, {66, 14}, {98, 12}, {118, 30}, {118, 56}, {96, 50}, {62, 92}, {50, 92}}), {82, 50}, 42, 42, hr, -0.2f);
      // The bun circles are built directly in pixels from T(bun), while the shading centre stays
      // in portrait units as Shaded expects.
      for (Pt bun : {Pt(44, 26), Pt(70, 6)}) Shaded(CircleC(T(bun), 15 * s_), bun, 15, 15, hr, -0.3f);
      Line({{30, 34}, {60, 18}}, 2.5f, d_.accent);
      break;
    }
    case HairStyle::Hood: {
      Ramp hood(d_.cloth2);
      Contour back = TC({{30, 120}, {28, 50}, {50, 10}, {96, 0}, {130, 24}, {138, 70}, {130, 120}, {104, 140}, {60, 140}});
      Shaded(back, {84, 60}, 55, 65, hood, -0.1f);
      break;
    }
    default: {
      Contour back = TC({{46, 70}, {44, 32}, {66, 14}, {98, 12}, {118, 30}, {118, 56}, {96, 50}, {62, 92}, {50, 92}});
      Shaded(back, {82, 50}, 42, 42, hr, -0.2f);
      break;
    }
  }
}

void BustPainter::Body() {
  Ramp skin(d_.skin), c1(d_.cloth1), c2(d_.cloth2), trim(d_.trim), acc(d_.accent), metal(d_.metal);
  // Neck, in the head's shadow.
  Flat(TC({{70, 96}, {98, 100}, {100, 140}, {68, 140}}, false), skin.shadow);
  // A lit strip is laid over the shadowed neck, so only the side toward the light shows base skin.
  Flat(TC({{84, 116}, {100, 104}, {100, 140}, {86, 142}}, false), skin.base);
  float sw = d_.male ? 1.12f : 1.0f;
  // Male busts widen horizontally by 12% about x=82. For example, X(4) = 82-78*1.12 ≈ -5.4, so the
  // shoulders may run past the canvas edge.
  auto X = [&](float x) { return 82 + (x - 82) * sw; };
  switch (d_.outfit) {
    case Outfit::Armor: {
      Shaded(TC({{X(4), 300}, {X(6), 176}, {X(24), 146}, {X(66), 134}, {X(104), 136}, {X(144), 146}, {X(160), 178}, {X(160), 300}}), {92, 170}, 80, 60, c1);
      // Shoulder plates and a breastplate.
      Shaded(TC({{X(6), 182}, {X(14), 146}, {X(46), 134}, {X(56), 160}, {X(36), 186}}), {X(30), 160}, 26, 24, metal, -0.2f, 0.6f);
      Shaded(TC({{X(112), 160}, {X(120), 136}, {X(150), 142}, {X(166), 176}, {X(140), 186}}), {X(140), 160}, 26, 24, metal, -0.2f, 0.6f);
      Shaded(TC({{X(56), 300}, {X(58), 160}, {X(82), 148}, {X(112), 160}, {X(116), 300}}), {X(90), 185}, 36, 50, metal, -0.15f, 0.55f);
      Line({{X(86), 150}, {X(86), 298}}, 2.0f, metal.shadow);
      Flat(TC({{X(70), 136}, {X(102), 138}, {X(96), 150}, {X(76), 150}}, false), acc.base);
      break;
    }
    case Outfit::Robe:
    case Outfit::Cloak: {
      Shaded(TC({{X(0), 300}, {X(4), 180}, {X(26), 148}, {X(68), 132}, {X(100), 134}, {X(146), 150}, {X(162), 186}, {X(162), 300}}), {96, 175}, 80, 60, c1);
      // The front panel is cloth2 for a cloak and trim for a robe; the two share the same cut.
      Flat(TC({{X(66), 132}, {X(104), 134}, {X(98), 300}, {X(74), 300}}, false), d_.outfit == Outfit::Cloak ? c2.base : trim.base);
      Line({{X(66), 132}, {X(74), 300}}, 2.5f, c1.shadow);
      Line({{X(104), 134}, {X(98), 300}}, 2.5f, c1.shadow);
      if (d_.outfit == Outfit::Cloak) {
        Shaded(TC({{X(60), 128}, {X(108), 130}, {X(126), 150}, {X(88), 164}, {X(44), 152}}), {X(86), 144}, 40, 16, c2, -0.2f);
        Flat(TC({{X(84), 144}, {X(92), 144}, {X(92), 152}, {X(84), 152}}), d_.accent);
      }
      break;
    }
    case Outfit::Coat: {
      Shaded(TC({{X(0), 300}, {X(6), 176}, {X(28), 146}, {X(70), 134}, {X(100), 136}, {X(144), 148}, {X(162), 182}, {X(162), 300}}), {96, 175}, 80, 60, c1);
      Flat(TC({{X(70), 134}, {X(84), 134}, {X(92), 300}, {X(62), 300}}, false), trim.base);
      Flat(TC({{X(84), 134}, {X(102), 136}, {X(110), 300}, {X(92), 300}}, false), c2.base);
      Shaded(TC({{X(58), 130}, {X(74), 132}, {X(88), 186}, {X(70), 196}}), {X(70), 160}, 12, 40, c1, 0.1f);
      Shaded(TC({{X(98), 132}, {X(112), 134}, {X(100), 196}, {X(90), 186}}), {X(100), 160}, 12, 40, c1, 0.1f);
      break;
    }
    case Outfit::Dress: {
      Shaded(TC({{X(10), 300}, {X(14), 176}, {X(34), 150}, {X(70), 140}, {X(100), 140}, {X(136), 150}, {X(154), 180}, {X(154), 300}}), {96, 180}, 70, 60, c1);
      Flat(TC({{X(52), 146}, {X(120), 146}, {X(112), 160}, {X(60), 160}}), trim.base);
      Flat(TC({{X(80), 150}, {X(94), 150}, {X(96), 176}, {X(87), 184}, {X(78), 176}}), acc.base);
      break;
    }
    case Outfit::Jacket: {
      // Jacket with white collar, red tie and gold trim.
      Shaded(TC({{X(2), 300}, {X(6), 180}, {X(24), 150}, {X(64), 134}, {X(104), 136}, {X(146), 150}, {X(160), 184}, {X(160), 300}}), {98, 178}, 80, 60, c1);
      Flat(TC({{X(62), 134}, {X(106), 136}, {X(100), 200}, {X(84), 214}, {X(68), 200}}, false), trim.base);
      // A translucent shadow over the right half of the collar gives it depth.
      Flat(TC({{X(84), 150}, {X(104), 140}, {X(100), 196}, {X(86), 206}}, false), trim.shadow, 0.35f);
      Shaded(TC({{X(56), 132}, {X(74), 136}, {X(84), 178}, {X(64), 196}, {X(48), 168}}), {X(64), 160}, 16, 30, c1, 0.1f);
      Shaded(TC({{X(100), 134}, {X(118), 138}, {X(126), 170}, {X(108), 196}, {X(96), 176}}), {X(110), 160}, 16, 30, c1, 0.1f);
      // The ribbon tie.
      Shaded(TC({{X(80), 144}, {X(92), 140}, {X(106), 150}, {X(96), 158}, {X(88), 152}, {X(76), 160}, {X(70), 150}}), {X(88), 150}, 18, 10, acc);
      Flat(TC({{X(84), 154}, {X(92), 154}, {X(98), 186}, {X(86), 180}}), acc.shadow);
      Line({{X(8), 186}, {X(28), 150}, {X(62), 136}}, 2.2f, Hex(0xE8C050));
      Line({{X(106), 137}, {X(144), 150}, {X(158), 184}}, 2.2f, Hex(0xE8C050));
      break;
    }
  }
}

void BustPainter::Head() {
  Ramp skin(d_.skin);
  // jaw pulls the lower face points left and down, and males get a chin 4 units lower.
  float jaw = d_.jaw, chinY = d_.male ? 116 : 112;
  std::vector<Pt> face{{50, 58}, {56, 34}, {80, 24}, {106, 32}, {116, 52}, {118, 70}, {117, 84}, {113, 96},
                       {108 - 4 * jaw, 106 + 2 * jaw}, {100 - 2 * jaw, chinY}, {90 - 4 * jaw, chinY - 1 + 2 * jaw},
                       {72 - 6 * jaw, 102 + 2 * jaw}, {58, 92}, {50, 78}};
  Contour fc = TC(face);
  // Face: light skin with a soft shadow toward the back of the head and under the hair.
  Pt cc = T(96, 64);
  FillShaded(img_, One(fc), [&](float x, float y) {
    Pt n((x - cc.x) / (48 * s_), (y - cc.y) / (60 * s_));
    float l = Dot(n, kLight);
    // The narrow band from -0.88 to -0.78 leaves only the far edge of the face in shadow.
    float k = SmoothStep(-0.88f, -0.78f, l);
    return Mix(skin.shadow, skin.base, k);
  });
  // Ear.
  Shaded(TC({{50, 74}, {56, 70}, {62, 80}, {60, 94}, {52, 92}}), {55, 82}, 8, 12, skin, 0.0f, 2.0f);
  // Cheek blush and the nose and mouth.
  if (!d_.male) {
    Glow(img_, T(84, 96), 9 * s_, Hex(0xFF8090), 0.35f, BlendMode::Normal);
    Glow(img_, T(110, 95), 5 * s_, Hex(0xFF8090), 0.3f, BlendMode::Normal);
  }
  Line({{113, 88}, {115, 92}, {112, 93}}, 1.0f, skin.shadow);
  Col lip = ShadeTone(Mix(d_.skin, Hex(0xC04050), 0.5f), -0.3f);
  // mouth above 1.5 draws a grin with fangs, above 0.5 an open mouth, below -0.5 a flat line, and
  // otherwise a slight curve.
  if (d_.mouth > 1.5f) {
    // A wide, wild grin showing the teeth and two fangs.
    Flat(TC({{90, 98}, {112, 97}, {110, 105}, {100, 108}, {92, 104}}), Hex(0x601828));
    Flat(TC({{91, 98.5f}, {111, 97.5f}, {110, 100.5f}, {92, 101}}, false), Hex(0xF4F0E8));
    Flat(TC({{95, 100}, {98, 100}, {96.5f, 104}}, false), Hex(0xF4F0E8));
    Flat(TC({{105, 99.5f}, {108, 99.5f}, {106.5f, 103.5f}}, false), Hex(0xF4F0E8));
    Line({{88, 96}, {91, 98.5f}}, 1.0f, lip);
  } else if (d_.mouth > 0.5f) {
    Flat(TC({{98, 100}, {108, 99}, {107, 106}, {100, 107}}), Hex(0x702030));
    Flat(TC({{100, 104}, {106, 104}, {105, 106.5f}, {101, 106.8f}}), Hex(0xE07080));
  } else if (d_.mouth < -0.5f) {
    Line({{97, 103}, {108, 102}}, 1.3f, lip);
  } else {
    Line({{98, 102}, {103, 103.5f}, {108, 101.5f}}, 1.3f, lip);
  }
  // Ages above 0.55 add faint lines under the eye and beside the mouth.
  if (d_.age > 0.55f) {
    Line({{104, 84}, {109, 86}}, 0.8f, skin.shadow, 0.7f);
    Line({{90, 96}, {94, 100}}, 0.8f, skin.shadow, 0.6f);
  }
  if (d_.beard) {
    Ramp hr(d_.hair);
    Shaded(TC({{72, 100}, {88, 106}, {102, 108}, {112, 100}, {110, 112}, {100, 124}, {86, 122}, {74, 112}}), {92, 110}, 22, 14, hr, -0.3f);
  }
  if (d_.scar) Line({{88, 62}, {96, 76}, {100, 88}}, 1.4f, ShadeTone(d_.skin, -0.7f));
}

void BustPainter::Eyes() {
  Col lash = Hex(0x281820);
  Col brow = ShadeTone(d_.hair, -0.6f);
  auto eye = [&](Pt c, float w, float h, bool near) {
    // eyeState 0 is open, 1 is half-open (0.45), and anything else is closed; EyeShape::Closed
    // always forces closed.
    int state = opt_.eyeState;
    if (d_.eyes == EyeShape::Closed) state = 2;
    float sh = d_.eyes == EyeShape::Sharp ? 0.72f : d_.eyes == EyeShape::Narrow ? 0.5f : 1.0f;
    if (d_.male) sh *= 0.85f;
    // Sharp eyes keep 72% of the height and Narrow eyes 50%, with males a further 85%. A male
    // Sharp near eye is 15*0.72*0.85 ≈ 9.2 tall.
    h *= sh;
    float open = state == 0 ? 1.0f : state == 1 ? 0.45f : 0.0f;
    // Brow.
    float by = c.y - h * 0.95f - 5;
    if (d_.eyes == EyeShape::Sharp || d_.male)
      Line({{c.x - w * 0.6f, by + 1}, {c.x + w * 0.55f, by - 2.5f}}, 2.0f, brow);
    else
      Line({{c.x - w * 0.55f, by + 1.5f}, {c.x, by - 1}, {c.x + w * 0.5f, by + 0.5f}}, 1.5f, brow);
    // Closed eyes draw only a downward lash arc and skip the white, iris and highlights.
    if (open <= 0.05f) {
      Line({{c.x - w * 0.5f, c.y + 1}, {c.x, c.y + 3}, {c.x + w * 0.5f, c.y + 1}}, 1.8f, lash);
      return;
    }
    // The upper lid drops as open shrinks. For h=15 at half-open, top is c.y-3.375-1.1.
    float top = c.y - h * 0.5f * open - (1 - open) * 2, bot = c.y + h * 0.5f;
    std::vector<Pt> white{{c.x - w * 0.5f, c.y + 1}, {c.x - w * 0.2f, top}, {c.x + w * 0.35f, top + 1}, {c.x + w * 0.5f, c.y},
                          {c.x + w * 0.3f, bot}, {c.x - w * 0.3f, bot}};
    Contour sc = TC(white);
    Fill(img_, One(sc), Hex(0xFAF6F4));
    // Iris (clipped to the white by drawing it inside and re-drawing the lids).
    Col irisTop = ShadeTone(d_.eye, -0.7f), irisBot = ShadeTone(d_.eye, 0.35f);
    float ix = c.x + w * 0.1f, iw = w * (near ? 0.3f : 0.36f), ih = h * 0.52f;
    Pt ic = T(ix, c.y + h * 0.05f);
    Coverage irisCov = Rasterize(One(EllipseC(ic, iw * s_, ih * s_)), img_.w, img_.h);
    // The iris is clipped by taking the smaller of its own coverage and the white's coverage at
    // each pixel.
    Coverage whiteCov = Rasterize(One(sc), img_.w, img_.h);
    for (int j = 0; j < irisCov.h; ++j)
      for (int i = 0; i < irisCov.w; ++i) {
        int x = irisCov.x0 + i, y = irisCov.y0 + j;
        float a = std::min(irisCov.a[size_t(j) * irisCov.w + i], whiteCov.at(x, y));
        if (a <= 0) continue;
        // t runs 0 to 1 down the iris, shading from a dark top to a light bottom.
        float t = Clamp01((y + 0.5f - (ic.y - ih * s_)) / (2 * ih * s_));
        Col col = Mix(irisTop, irisBot, SmoothStep(0.2f, 0.95f, t));
        float pr = Len(Pt((x + 0.5f - ic.x) / (iw * s_), (y + 0.5f - ic.y) / (ih * s_)));
        // Within 0.42 of the iris's normalised radius, the colour turns to the near-black pupil.
        if (pr < 0.42f) col = Mix(col, Hex(0x100818), 0.9f);
        // The iris bounds can reach past the canvas, hence the check before writing.
        if (img_.inside(x, y)) BlendOver(img_.at(x, y), col, a);
      }
    Glow(img_, T(ix + iw * 0.35f, c.y - h * 0.12f), std::max(1.0f, 2.2f * s_), Hex(0xFFFFFF), 1.0f, BlendMode::Normal);
    Fill(img_, One(CircleC(T(ix + iw * 0.3f, c.y - h * 0.1f), std::max(0.6f, 1.4f * s_))), Hex(0xFFFFFF));
    Fill(img_, One(CircleC(T(ix - iw * 0.35f, c.y + h * 0.25f), std::max(0.4f, 0.8f * s_))), Hex(0xFFFFFF), 0.8f);
    if (d_.glowEyes) Glow(img_, T(ix, c.y), iw * 1.6f * s_, Mix(d_.eye, Hex(0xFFFFFF), 0.2f), 0.55f, BlendMode::Add);
    // Upper lash line, thick, with a flick at the outer corner; a thin lower line.
    Line({{c.x - w * 0.58f, c.y + 2}, {c.x - w * 0.2f, top - 0.5f}, {c.x + w * 0.35f, top + 0.5f}, {c.x + w * 0.62f, c.y - 1.5f}}, near ? 2.6f : 2.2f, lash);
    Line({{c.x + w * 0.45f, c.y - 1}, {c.x + w * 0.7f, c.y - 3.5f}}, 1.4f, lash);
    Line({{c.x - w * 0.25f, bot + 0.3f}, {c.x + w * 0.3f, bot + 0.3f}}, 0.9f, ShadeTone(d_.skin, -0.6f), 0.8f);
  };
  // The near eye is wider and set lower-left; the far eye is narrower, which suggests a turned
  // head.
  eye(Pt(80, 80), 18, 15, true);
  eye(Pt(106.5f, 79), 11, 14, false);
}

void BustPainter::FrontHair() {
  Ramp hr(d_.hair);
  // Side lock in front of the ear.
  auto strand = [&](std::vector<Pt> pts, Pt c, float rx, float ry) { Shaded(TC(pts), c, rx, ry, hr, -0.2f, 0.8f); };
  // The crown cap is skipped for Bald and Hood, which have no visible hair on top.
  if (d_.hairStyle != HairStyle::Bald && d_.hairStyle != HairStyle::Hood) {
    // Crown cap.
    strand({{44, 66}, {42, 36}, {60, 16}, {86, 10}, {110, 18}, {122, 38}, {122, 56}, {104, 44}, {80, 40}, {58, 52}}, {84, 36}, 42, 30);
  }
  switch (d_.hairStyle) {
    case HairStyle::Ponytail:
    case HairStyle::Long:
    case HairStyle::Bob:
    case HairStyle::Buns: {
      strand({{52, 50}, {64, 44}, {66, 76}, {62, 104}, {58, 118}, {54, 96}}, {58, 80}, 10, 40);
      // Bangs: pointed strands over the forehead.
      strand({{60, 40}, {76, 36}, {74, 60}, {68, 76}, {64, 58}}, {68, 52}, 10, 22);
      strand({{72, 34}, {94, 34}, {92, 56}, {84, 74}, {78, 54}}, {84, 50}, 12, 22);
      strand({{88, 32}, {110, 36}, {108, 56}, {100, 72}, {96, 50}}, {100, 48}, 12, 22);
      strand({{104, 34}, {122, 44}, {120, 62}, {116, 74}, {112, 52}}, {114, 52}, 10, 20);
      // Long and Bob get an extra lock down the far side of the face.
      if (d_.hairStyle == HairStyle::Long || d_.hairStyle == HairStyle::Bob)
        strand({{110, 48}, {122, 50}, {124, 80}, {120, 112}, {114, 88}}, {118, 80}, 8, 30);
      break;
    }
    case HairStyle::Short: {
      strand({{54, 52}, {66, 44}, {64, 70}, {58, 92}, {54, 74}}, {60, 66}, 8, 22);
      strand({{66, 36}, {92, 32}, {90, 50}, {80, 64}, {74, 50}}, {80, 46}, 12, 18);
      strand({{86, 30}, {116, 36}, {112, 52}, {104, 62}, {98, 46}}, {102, 44}, 14, 16);
      break;
    }
    case HairStyle::Spiky: {
      strand({{48, 56}, {24, 44}, {46, 34}, {34, 12}, {62, 22}, {64, 0}, {84, 16}, {104, -2}, {108, 20}, {132, 14}, {122, 40},
              {124, 62}, {110, 50}, {100, 66}, {92, 48}, {80, 62}, {72, 46}, {60, 60}},
             {80, 32}, 50, 36);
      break;
    }
    case HairStyle::Hood:
    case HairStyle::Bald:
      break;
  }
  // The light ring across the crown.
  if (d_.hairStyle != HairStyle::Bald && d_.hairStyle != HairStyle::Hood) {
    Line({{62, 28}, {80, 20}, {100, 22}}, 3.0f, hr.light, 0.8f);
    Line({{66, 32}, {76, 28}}, 1.5f, Hex(0xFFFFFF), 0.55f);
  }
  if (d_.hairStyle == HairStyle::Hood) {
    Ramp hood(d_.cloth2);
    // The hood's front rim is painted over the face edge and forehead.
    Shaded(TC({{44, 96}, {40, 46}, {60, 18}, {96, 12}, {124, 30}, {128, 54}, {114, 40}, {86, 32}, {62, 42}, {54, 70}, {56, 104}}), {84, 40}, 46, 40, hood, -0.15f);
  }
  if (d_.ribbon) {
    Ramp acc(d_.accent);
    Shaded(TC({{50, 30}, {30, 14}, {26, 36}, {40, 44}}), {38, 30}, 12, 14, acc, -0.2f);
    Shaded(TC({{50, 30}, {58, 6}, {74, 16}, {62, 30}}), {60, 20}, 12, 12, acc, -0.2f);
    Shaded(TC({{44, 26}, {54, 24}, {56, 36}, {46, 38}}), {50, 30}, 6, 6, acc, -0.2f);
  }
  if (d_.horns) {
    Ramp m(d_.metal);
    // Swept back from the temples, the far one curling behind the head.
    Shaded(TC({{58, 34}, {48, 16}, {34, 6}, {16, 4}, {2, 12}, {18, 12}, {32, 16}, {44, 28}, {50, 40}}), {30, 16}, 28, 16, m, -0.2f);
    Shaded(TC({{104, 26}, {112, 10}, {124, 0}, {138, -4}, {128, 6}, {120, 20}, {116, 34}}), {120, 14}, 12, 20, m, -0.2f);
    Shaded(TC({{50, 30}, {110, 22}, {114, 32}, {52, 40}}), {80, 30}, 34, 6, m, -0.2f);
  }
  if (d_.earrings) Glow(img_, T(58, 100), 3 * s_, d_.accent, 1.0f, BlendMode::Normal);
  if (d_.crown == Crown::Circlet) {
    Ramp gold(Hex(0xE8C050));
    Line({{46, 50}, {80, 40}, {120, 42}}, 3.0f, gold.base);
    Line({{48, 49}, {80, 39}, {118, 41}}, 1.0f, gold.light, 0.8f);
    Shaded(TC({{96, 34}, {102, 40}, {96, 48}, {90, 40}}), {96, 41}, 6, 7, Ramp(d_.accent), -0.3f, 0.5f);
  } else if (d_.crown == Crown::Tiara) {
    Ramp ice(d_.metal);
    const Pt spikes[3][3] = {{{60, 22}, {66, 2}, {74, 18}}, {{76, 16}, {88, -6}, {100, 15}}, {{100, 16}, {110, 0}, {116, 24}}};
    // Each spike is shaded from a centre 10 units below its tip.
    for (const auto& sp : spikes) Shaded(TC({sp[0], sp[1], sp[2]}, false), sp[1] + Pt(0, 10), 10, 16, ice, -0.1f, 0.5f);
    Line({{58, 24}, {88, 16}, {118, 26}}, 3.0f, ice.base);
  }
}

void BustPainter::Weapon(bool front) {
  // The back path draws hilts and shafts for Sword, Spear and Staff; the front path hands over to
  // HeldWeapon for the other kinds.
  if (d_.weapon == WeaponKind::None) return;
  Ramp m(d_.weaponColour), gold(Hex(0xE0B040)), grip(Hex(0x6A3A22));
  if (front) {
    HeldWeapon();
    return;
  }
  // Over the shoulder, behind the body.
  switch (d_.weapon) {
    case WeaponKind::Sword: {
      // The hilt rises behind the shoulder.
      Shaded(TC({{22, 150}, {28, 154}, {40, 120}, {34, 116}}, false), {30, 136}, 8, 20, grip, -0.2f);
      Shaded(TC({{24, 122}, {48, 128}, {46, 134}, {22, 128}}), {36, 128}, 12, 4, gold, -0.2f, 0.6f);
      Shaded(TC(std::vector<Pt>{{36, 108}, {42, 112}, {38, 118}, {32, 114}}), {37, 113}, 5, 5, gold, -0.2f, 0.6f);
      break;
    }
    case WeaponKind::Spear:
    case WeaponKind::Staff: {
      // One diagonal shaft runs behind the body from lower left to upper right; a spearhead or a
      // gold cap is added at its top.
      Shaded(TC({{22, 168}, {30, 172}, {150, 40}, {144, 34}}, false), {90, 100}, 60, 60, grip, -0.1f);
      if (d_.weapon == WeaponKind::Spear) Shaded(TC({{140, 44}, {160, 14}, {152, 40}}, false), {150, 30}, 8, 14, m, -0.1f);
      if (d_.weapon == WeaponKind::Staff) Shaded(TC(std::vector<Pt>{{142, 30}, {156, 32}, {156, 46}, {142, 46}}), {149, 38}, 8, 8, gold, -0.1f);
      break;
    }
    default:
      break;
  }
}

// Weapons held up in front of the body: a clawed gauntlet, a spell book, an open fan.
void BustPainter::HeldWeapon() {
  Ramp m(d_.weaponColour), gold(Hex(0xE0B040));
  switch (d_.weapon) {
    case WeaponKind::Claw: {
      Ramp glove(d_.cloth2);
      for (int i = 0; i < 3; ++i) {
        // Three blades fan out: bases 9 units apart, tips 13 apart and 9 lower each. For i=2,
        // bx=136, tx=154 and ty=136.
        float bx = 118 + i * 9.0f, tx = 128 + i * 13.0f, ty = 118 + i * 9.0f;
        Shaded(TC({{bx, 192}, {tx - 3, ty + 6}, {tx, ty}, {bx + 7, 190}}, false), {(bx + tx) * 0.5f, 155}, 6, 36, m, -0.3f, 0.5f);
        Line({{bx + 4, 186}, {tx - 0.5f, ty + 3}}, 0.9f, Hex(0xFFFFFF), 0.7f);
      }
      Shaded(TC({{108, 232}, {112, 196}, {126, 184}, {150, 188}, {160, 204}, {158, 232}}), {134, 206}, 26, 24, glove, -0.3f);
      Line({{114, 198}, {154, 194}}, 3.0f, gold.base);
      break;
    }
    case WeaponKind::Book: {
      Ramp cover(d_.weaponColour);
      Shaded(TC({{18, 196}, {70, 176}, {84, 222}, {30, 240}}, false), {50, 208}, 34, 30, cover, -0.4f);
      Flat(TC({{24, 200}, {68, 183}, {70, 190}, {27, 206}}, false), Hex(0xF4EEDC));
      Line({{20, 198}, {72, 178}}, 2.0f, gold.base);
      Fill(img_, One(CircleC(T(50, 210), 7 * s_)), gold.base);
      Fill(img_, One(CircleC(T(50, 210), 4 * s_)), d_.accent);
      break;
    }
    case WeaponKind::Fan: {
      // An open fan held up before the chest: paper between the ribs, pivot below.
      const Pt pivot(124, 236);
      std::vector<Pt> paper;
      // Nine points at radius 74 from -62° to +42° in 13° steps, then back along radius 30, close
      // a ring segment of paper.
      for (int i = 0; i <= 8; ++i) paper.push_back(pivot + Rotate(Pt(0, -74), Deg(-62 + i * 13.0f)));
      for (int i = 8; i >= 0; --i) paper.push_back(pivot + Rotate(Pt(0, -30), Deg(-62 + i * 13.0f)));
      Shaded(TC(paper, false), pivot + Pt(0, -52), 50, 40, Ramp(d_.accent), -0.5f, 0.6f);
      for (int i = 0; i <= 8; ++i) Line({pivot, pivot + Rotate(Pt(0, -74), Deg(-62 + i * 13.0f))}, 1.2f, m.shadow, 0.9f);
      // The top edge curve passes through the two outer ribs and a point straight above the pivot.
      Line({pivot + Rotate(Pt(0, -72), Deg(-62)), pivot + Rotate(Pt(0, -75), Deg(0)), pivot + Rotate(Pt(0, -72), Deg(42))}, 2.0f,
           d_.trim);
      break;
    }
    default:
      break;
  }
}

// Headgear parts behind the head (a headband's tails, a helmet's plume).
void BustPainter::HeadgearBack() {
  switch (d_.headgear) {
    case Headgear::Headband: {
      Ramp band(d_.gear);
      Shaded(TC({{52, 50}, {30, 62}, {8, 92}, {2, 118}, {18, 96}, {40, 70}, {56, 58}}), {30, 80}, 26, 34, band, -0.3f);
      Shaded(TC({{54, 54}, {40, 80}, {34, 112}, {40, 140}, {48, 110}, {54, 80}, {60, 60}}), {46, 96}, 12, 40, band, -0.3f);
      break;
    }
    case Headgear::Helmet: {
      Ramp plume(d_.gear2);
      Shaded(TC({{86, 4}, {60, -6}, {30, 4}, {8, 30}, {0, 62}, {20, 40}, {44, 22}, {70, 16}, {92, 14}}), {46, 20}, 46, 30, plume, -0.3f);
      break;
    }
    default:
      break;
  }
}

// Headgear over the hair: a headband, a witch's hat, a knight's helm.
void BustPainter::HeadgearFront() {
  Ramp gear(d_.gear), gear2(d_.gear2);
  switch (d_.headgear) {
    case Headgear::Headband:
      Shaded(TC({{52, 46}, {86, 36}, {124, 34}, {126, 46}, {88, 48}, {54, 58}}), {88, 44}, 40, 10, gear, -0.2f);
      Shaded(TC({{44, 46}, {56, 42}, {60, 56}, {48, 60}}), {52, 50}, 8, 8, gear, -0.2f);
      Line({{60, 49}, {90, 41}, {122, 39}}, 1.2f, gear.light, 0.8f);
      break;
    case Headgear::WitchHat: {
      // The crown rises from the wide brim and flops over toward the back, its tip hanging down.
      Shaded(TC({{110, 36}, {106, 14}, {92, 2}, {70, 0}, {48, 6}, {30, 16}, {14, 30}, {4, 46}, {22, 34}, {40, 26}, {52, 38}}), {60, 20}, 50, 24, gear, -0.35f);
      Flat(TC({{52, 38}, {48, 26}, {108, 22}, {110, 36}}), gear2.base);
      Shaded(TC({{6, 54}, {50, 36}, {110, 24}, {156, 30}, {150, 40}, {110, 40}, {54, 56}, {14, 64}}), {80, 42}, 76, 14, gear, -0.4f, 0.6f);
      Fill(img_, One(CircleC(T(80, 30), 5 * s_)), Hex(0xFFE060));
      break;
    }
    case Headgear::Helmet: {
      Ramp gold(Hex(0xE0B040));
      Shaded(TC({{44, 78}, {40, 36}, {56, 10}, {90, 0}, {118, 10}, {130, 32}, {128, 48}, {112, 44}, {80, 46}, {62, 56}, {60, 90}}), {84, 30}, 46, 40, gear, -0.3f, 0.55f);
      Line({{62, 54}, {80, 47}, {112, 45}, {128, 49}}, 3.0f, gold.base);
      Line({{60, 30}, {86, 8}}, 2.0f, gear.light, 0.8f);
      Shaded(TC({{82, 0}, {94, -6}, {98, 8}, {88, 12}}), {90, 4}, 8, 8, gold, -0.2f);
      break;
    }
    case Headgear::None:
      break;
  }
}

// Later calls paint over earlier ones, so this order sets the layering; moving a call changes what
// covers what.
Img BustPainter::Run() {
  Weapon(false);
  HeadgearBack();
  BackHair();
  Body();
  Head();
  Eyes();
  FrontHair();
  HeadgearFront();
  Weapon(true);
  if (opt_.hardEdge) {
    // Alpha is hardened at 0.5 before the outline, so the outline follows a crisp silhouette.
    HardenAlpha(img_, 0.5f);
    Outline(img_, Hex(0x201020), 0.35f);
  }
  return img_;
}

}  // namespace

// Only skin, hair, eye, cloth1, trim, accent and metal come from the palette; every other field
// keeps BustDesc's defaults.
BustDesc BustInColours(const Palette& p) {
  BustDesc d;
  d.skin = p.base[kSkin], d.hair = p.base[kHair], d.eye = p.base[kEye], d.cloth1 = p.base[kCloth1];
  d.trim = p.base[kTrim], d.accent = p.base[kAccent], d.metal = p.base[kMetal];
  return d;
}

Img RenderBust(const BustDesc& d, int w, int h, float ox, float oy, const BustOptions& opt) {
  BustPainter p(d, w, h, ox, oy, opt);
  return p.Run();
}

Img Portrait(const BustDesc& d) {
  BustOptions o;
  // The standard 160×230 portrait with no offset and default options.
  return RenderBust(d, 160, 230, 0, 0, o);
}

// A fixed point in portrait units between the two eye centres (80 and 106.5).
Pt BustEyeCentre() { return Pt(92, 80); }

Img FaceIcon(const BustDesc& d, int w, int h, Col frame) {
  // Drawn large and reduced, so that the small picture keeps the face readable.
  const int k = 4;
  BustOptions o;
  o.hardEdge = false;
  // Scale is chosen so that 80 portrait units span the enlarged icon height; the offset then puts
  // portrait point (86,70) at the big image's centre. For h=32, scale is 1.6 on a 128-pixel-high
  // canvas.
  float scale = float(h * k) / 80.0f;
  o.scale = scale;
  Img big = RenderBust(d, w * k, h * k, w * k * 0.5f - 86 * scale, h * k * 0.5f - 70 * scale, o);
  Img small = Downscale(big, k);
  // The icon starts opaque, then gets a vertical gradient from a dimmed frame colour to a
  // near-black one, with the face blitted over it.
  Img out(w, h, Col(0, 0, 0, 1));
  Gradient bg{{{0, Mix(frame, Hex(0x101018), 0.55f)}, {1, Mix(frame, Hex(0x000000), 0.8f)}}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = bg.At(float(y) / h);
  Blit(out, small, 0, 0);
  // The one-pixel frame border is drawn last, so it overwrites any face pixels at the edges.
  for (int x = 0; x < w; ++x) out.at(x, 0) = out.at(x, h - 1) = frame;
  for (int y = 0; y < h; ++y) out.at(0, y) = out.at(w - 1, y) = frame;
  return out;
}

}  // namespace content
