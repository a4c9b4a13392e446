/*
 * Builds procedural effect sprites: a slash crescent, a ring, a star spark, a flame, a smoke puff,
 * a lightning bolt, an orb and a ground shadow. Most generators paint onto an opaque black image
 * and scale each colour by its brightness, so faint pixels fade toward black. Keyed turns such an
 * image into a cut-out by dropping dark pixels. Inked hardens alpha and adds an ink outline. Puff,
 * ShadowEllipse and the bolt's glow layer start from a plain Img instead of the black one.
 */
#include "content/fx.h"

namespace content {

namespace {
// Additive-looking colour: a ramp from the edge colour to the core and to white.
Col Hot(Col core, Col edge, float k) {
  // Below k=0.25 the colour is the edge colour and above 0.8 it is the core colour; whitening
  // starts only at 0.85 and reaches white at k=1.
  Col c = Mix(edge, core, SmoothStep(0.25f, 0.8f, k));
  return Mix(c, Hex(0xFFFFFF), SmoothStep(0.85f, 1.0f, k));
}
Img Opaque(int w, int h) { return Img(w, h, Col(0, 0, 0, 1)); }
}  // namespace

Img Keyed(const Img& img, float threshold) {
  Img out = img;
  for (Col& c : out.px) {
    // Brightness is the strongest channel times alpha, so (0.2, 0.6, 0.1, 1) gives 0.6.
    float lum = std::max({c.r, c.g, c.b}) * c.a;
    if (lum < threshold || c.a < 0.5f) {
      c = Col(0, 0, 0, 0);
    } else {
      // The colour is premultiplied before alpha is forced to 1, so a kept half-transparent pixel
      // comes out darker.
      c.r = c.r * c.a, c.g = c.g * c.a, c.b = c.b * c.a;
      c.a = 1;
    }
  }
  return out;
}

Img Inked(const Img& img, Col ink) {
  Img out = img;
  HardenAlpha(out, 0.5f);
  Outline(out, ink, 0.3f);
  return out;
}

Img Crescent(int w, int h, Col core, Col edge, float t, float thick) {
  Img img = Opaque(w, h);
  // The centre sits at 18% of the width; for 100x40, R = min(78, 20) = 20.
  float cx = w * 0.18f, cy = h * 0.5f;
  float R = std::min(w * 0.78f, h * 0.5f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // py is rescaled so the full image height spans ±R even when the image is wider than tall.
      float px = x + 0.5f - cx, py = (y + 0.5f - cy) / (h * 0.5f) * R;
      float d1 = std::sqrt(px * px + py * py) / R;  // outer circle
      // A second circle, moved back by R*thick and shrunk by 0.3*thick, is cut out of the first to
      // leave the crescent.
      float ox = px + R * thick, d2 = std::sqrt(ox * ox + py * py) / (R * (1 - thick * 0.3f));
      if (px < -R * 0.15f) continue;
      float outer = 1 - SmoothStep(0.92f, 1.0f, d1);
      float inner = SmoothStep(0.95f, 1.05f, d2);
      float k = outer * inner;
      float along = 1 - std::fabs(py) / R;
      float shimmer = 0.85f + 0.15f * std::sin((py * 0.6f + t * 6.28f));
      float v = k * (0.55f + 0.45f * along) * shimmer;
      // Brightest along the leading edge.
      float lead = std::exp(-std::pow((d1 - 0.9f) * 7, 2.0f));
      v = std::min(1.0f, v * (0.7f + 0.6f * lead));
      if (v <= 0.02f) continue;
      Col c = Hot(core, edge, v);
      // Gain is v*1.5 capped at 1, so pixels with v below 2/3 darken toward the black background.
      float b = std::min(1.0f, v * 1.5f);
      img.at(x, y) = Col(c.r * b, c.g * b, c.b * b, 1);
    }
  return img;
}

Img Ring(int size, float r, float width, Col core, Col edge) {
  Img img = Opaque(size, size);
  float c = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = Len(Pt(x + 0.5f - c, y + 0.5f - c));
      // k is 1 exactly on radius r and falls linearly to 0 at width/2 away; the next line smooths
      // that ramp.
      float k = 1 - std::min(1.0f, std::fabs(d - r) / (width * 0.5f));
      if (k <= 0) continue;
      k = k * k * (3 - 2 * k);
      Col col = Mix(Scale(edge, 0.6f), Mix(core, Hex(0xFFFFFF), 0.3f), k);
      img.at(x, y) = Col(col.r * k, col.g * k, col.b * k, 1);
    }
  return img;
}

Img Spark(int size, int rays, float inner, Col core, Col edge, float rotation, uint32_t seed) {
  Img img = Opaque(size, size);
  float c = size * 0.5f;
  Rng rng(seed);
  std::vector<float> lens(static_cast<size_t>(rays), 0.0f);
  // Each ray gets a length in 0.6..1 from the seed, so the same seed always draws the same spark.
  for (float& l : lens) l = rng.Range(0.6f, 1.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Pt p(x + 0.5f - c, y + 0.5f - c);
      float d = Len(p) / c;
      float a = std::atan2(p.y, p.x) - rotation;
      // Ray centres fall on integer seg, where |cos(f*pi)| is 1; the power of 10 narrows each ray.
      float seg = (a / (2 * kPi)) * rays;
      int i = int(std::floor(seg));
      float f = seg - i;
      // The double modulo maps negative indices from atan2 into range: with 6 rays, i = -1 becomes
      // 5.
      float len = lens[size_t(((i % rays) + rays) % rays)];
      float ray = std::pow(std::fabs(std::cos(f * kPi)), 10.0f) * len;
      // The 0.05 floor avoids dividing by zero between the rays.
      float k = std::max(1 - d / std::max(0.05f, ray), 0.0f);
      float core1 = std::max(0.0f, 1 - d / inner);
      float v = std::min(1.0f, k * 0.9f + core1);
      if (v <= 0.02f) continue;
      Col col = v > 0.6f ? Mix(core, Hex(0xFFFFFF), (v - 0.6f) * 2.5f) : Mix(edge, core, v / 0.6f);
      img.at(x, y) = Col(col.r * std::min(1.0f, v * 1.6f), col.g * std::min(1.0f, v * 1.6f), col.b * std::min(1.0f, v * 1.6f), 1);
    }
  return img;
}

Img Flame(int w, int h, float phase, uint32_t seed) {
  Img img = Opaque(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h;  // v 0 top .. 1 bottom
      float n = Fbm(x * 0.25f, y * 0.22f + phase * 4, seed, 3);
      // The flame widens downward, from 0.15 at the top to 1 at the bottom, and noise wobbles it
      // by ±20%.
      float width = (0.15f + 0.85f * std::pow(v, 0.7f)) * (0.8f + 0.4f * n);
      float k = 1 - std::fabs(u) / std::max(0.05f, width);
      // It fades in over the top third, offset by noise, and fades out between v = 0.8 and the
      // bottom edge.
      k *= SmoothStep(0.0f, 0.35f, v + n * 0.25f - 0.1f) * SmoothStep(1.0f, 0.8f, v);
      if (k <= 0.02f) continue;
      k = std::min(1.0f, k * 1.4f);
      // Four flat bands are used instead of a smooth ramp.
      Col col = k > 0.75f ? Hex(0xFFF4C0) : k > 0.45f ? Hex(0xFFB030) : k > 0.2f ? Hex(0xE04810) : Hex(0x801808);
      img.at(x, y) = col;
    }
  return img;
}

Img Puff(int size, float phase, Col colour, uint32_t seed) {
  Img img(size, size);
  float c = size * 0.5f;
  // The radius grows from 0.55 of the half size at phase 0 to the full half size at phase 1.
  float r = c * (0.55f + 0.45f * phase);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Pt p(x + 0.5f - c, y + 0.5f - c);
      float n = Fbm(x * 0.3f + seed, y * 0.3f, seed, 3);
      float d = Len(p) / (r * (0.8f + 0.4f * n));
      if (d >= 1) continue;
      // Shade falls from top to bottom, so the puff is lit from above.
      float shade = Clamp01(0.75f - p.y / (size * 1.5f) + (n - 0.5f) * 0.4f);
      img.at(x, y) = Col(colour.r * (0.6f + 0.5f * shade), colour.g * (0.6f + 0.5f * shade), colour.b * (0.6f + 0.5f * shade), 1);
    }
  return img;
}

Img Bolt(int w, int h, uint32_t seed, Col core, Col edge) {
  Img img = Opaque(w, h);
  Rng rng(seed);
  std::vector<Pt> pts;
  // There is one vertex per 5 pixels and at least 4 segments; the end points stay at mid height.
  int n = std::max(4, w / 5);
  for (int i = 0; i <= n; ++i) {
    float t = float(i) / n;
    pts.push_back(Pt(t * (w - 2) + 1, h * 0.5f + (i == 0 || i == n ? 0 : rng.Range(-h * 0.4f, h * 0.4f))));
  }
  Img glow(w, h);
  // A wide stroke in the edge colour goes down first, then a thin whitened core over it.
  StrokePoly(glow, pts, 3.5f, edge, 0.8f);
  StrokePoly(glow, pts, 1.4f, Mix(core, Hex(0xFFFFFF), 0.6f), 1.0f);
  Blit(img, glow, 0, 0);
  return img;
}

Img Orb(int size, Col core, Col edge, float phase) {
  Img img = Opaque(size, size);
  float c = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Pt p(x + 0.5f - c, y + 0.5f - c);
      float d = Len(p) / c;
      if (d >= 1) continue;
      float k = (1 - d) * (1 - d);
      float swirl = 0.5f + 0.5f * std::sin(std::atan2(p.y, p.x) * 3 + phase * 6.28f + d * 6);
      float v = std::min(1.0f, k * 1.8f + swirl * 0.25f * (1 - d));
      Col col = v > 0.7f ? Mix(core, Hex(0xFFFFFF), (v - 0.7f) * 3) : Mix(Scale(edge, 0.6f), core, v / 0.7f);
      img.at(x, y) = Col(col.r * std::min(1.0f, v * 1.5f + 0.1f), col.g * std::min(1.0f, v * 1.5f + 0.1f), col.b * std::min(1.0f, v * 1.5f + 0.1f), 1);
    }
  return img;
}

Img ShadowEllipse(int w, int h) {
  Img img(w, h);
  // The outer ellipse is lighter and the inner one darker.
  Fill(img, One(EllipseC(Pt(w * 0.5f, h * 0.5f), w * 0.5f - 0.5f, h * 0.5f - 0.3f)), Hex(0x28242C));
  Fill(img, One(EllipseC(Pt(w * 0.5f, h * 0.5f), w * 0.36f, h * 0.32f)), Hex(0x1C1820));
  HardenAlpha(img, 0.5f);
  return img;
}

}  // namespace content
