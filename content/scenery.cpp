/*
 * Paints backdrop layers in place onto an Img. Sky, TiledFloor, GroundFloor and Water overwrite
 * whole rows with opaque colour; the other painters blend over what is already there, so call
 * order decides what shows. Randomness comes from a seed through Rng or the noise functions, so a
 * given seed always redraws the same picture.
 */
#include "content/scenery.h"

namespace content {

void Sky(Img& img, int y0, int y1, const Gradient& g) {
  for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y) {
    // t runs from 0 at y0 to 1 at row y1 − 1; for y0 = 0 and y1 = 190, row 189 gets the last
    // colour exactly. Rows outside the image are skipped, and alpha is forced to 1.
    Col c = g.At(float(y - y0) / std::max(1, y1 - y0 - 1));
    for (int x = 0; x < img.w; ++x) img.at(x, y) = WithAlpha(c, 1);
  }
}

void Stars(Img& img, int count, int yMax, uint32_t seed, float brightness) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.Int(0, img.w - 1), y = rng.Int(0, std::max(0, yMax - 1));
    float b = rng.Range(0.3f, 1.0f) * brightness;
    Col& c = img.at(x, y);
    // Blue gets 10 % more so stars look slightly cool. A brightness below 1 scales every star, so
    // at 0.7 none goes above 0.85 and none bleeds.
    c = Mix(c, Col(b, b, std::min(1.0f, b * 1.1f)), 0.9f);
    if (b > 0.85f && x + 1 < img.w && y + 1 < img.h) {
      img.at(x + 1, y) = Mix(img.at(x + 1, y), c, 0.4f);
      // Stars brighter than 0.85 bleed 40 % into the pixels to their right and below.
      img.at(x, y + 1) = Mix(img.at(x, y + 1), c, 0.4f);
    }
  }
}

void Ridge(Img& img, float baseY, float height, float rough, uint32_t seed, Col top, Col bottom, float period) {
  Contour c;
  // The contour starts and ends two pixels below the bottom corners, so the fill covers everything
  // beneath the skyline.
  c.push_back(Pt(-2, float(img.h + 2)));
  for (int x = -2; x <= img.w + 2; x += 2) {
    float n = Fbm(x / period, 0.5f, seed, 4);
    // n = 0.3 puts the skyline at baseY. For baseY 160 and height 40, n = 0.55 gives 160 − 40 ×
    // 0.25 × 1.6 = 144; rough adds finer jitter on top.
    float y = baseY - height * (n - 0.3f) * 1.6f;
    y -= rough * height * (Noise2(x / (period * 0.15f), 3.3f, seed + 9) - 0.5f) * 0.4f;
    c.push_back(Pt(float(x), y));
  }
  c.push_back(Pt(float(img.w + 2), float(img.h + 2)));
  float y0 = baseY - height;
  FillShaded(img, One(c), [&](float x, float y) {
    // The colour runs from top at baseY − height to bottom at the image's last row.
    float t = Clamp01((y - y0) / std::max(1.0f, float(img.h) - y0));
    Col col = Mix(top, bottom, t);
    // Lit slopes face the light (upper right).
    float n = Fbm(x / period * 3, y / 20, seed + 5, 2);
    return Mix(col, ShadeTone(col, 0.25f), Clamp01((n - 0.5f) * 1.5f));
  });
}

void Clouds(Img& img, float yc, float thick, uint32_t seed, Col light, Col shade, float coverage, bool wrapX) {
  for (int y = std::max(0, int(yc - thick)); y < std::min(img.h, int(yc + thick)); ++y)
    for (int x = 0; x < img.w; ++x) {
      float fx = float(x);
      float n;
      if (wrapX) {
        // Periodic noise: blend two samples so that the strip tiles across its width.
        float t = fx / img.w;
        // At x = 0 only the sample taken one width further along is used, which matches the sample
        // the right edge approaches, so the strip tiles.
        float a = Fbm(fx / 40, y / 14.0f, seed, 4), b = Fbm((fx + img.w) / 40, y / 14.0f, seed, 4);
        n = Lerp(b, a, t);
      } else {
        n = Fbm(fx / 40, y / 14.0f, seed, 4);
      }
      float band = 1 - std::fabs(y - yc) / thick;
      // band is 1 at yc and 0 at yc ± thick. Cloud appears only where n > (1 − coverage) × 0.7;
      // coverage 0.45 needs n above 0.385.
      float v = (n - (1 - coverage) * 0.7f) * 2.2f * band;
      if (v <= 0) continue;
      float shading = Clamp01((yc + thick * 0.3f - y) / thick + 0.3f);
      Col c = Mix(shade, light, shading);
      Col& d = img.at(x, y);
      float a = Clamp01(v);
      // Alpha takes the larger of the two, so clouds drawn over transparent pixels make them
      // visible.
      d = Col(Lerp(d.r, c.r, a), Lerp(d.g, c.g, a), Lerp(d.b, c.b, a), std::max(d.a, a));
    }
}

void TiledFloor(Img& img, int y0, Col a, Col b, Col line, float tile) {
  // The horizon sits 60 rows above y0, and z = 1/depth shrinks tiles toward it. The + 1000 keeps
  // wx positive so int truncation does not widen the tile at the centre column.
  float horizon = y0 - 60.0f;
  for (int y = y0; y < img.h; ++y) {
    float depth = (y - horizon) / (img.h - horizon);
    float z = 1.0f / std::max(0.05f, depth);
    for (int x = 0; x < img.w; ++x) {
      float wx = (x - img.w / 2.0f) * z / 8 + 1000;
      float wz = z * 6;
      bool odd = (int(wx / tile * 8) + int(wz)) % 2;
      Col c = odd ? a : b;
      float fx = wx / tile * 8 - std::floor(wx / tile * 8), fz = wz - std::floor(wz);
      if (fx < 0.05f * depth * 4 || fz < 0.06f) c = Mix(c, line, 0.6f);
      c = Mix(c, ShadeTone(c, -0.5f), Clamp01(1 - depth) * 0.5f);
      img.at(x, y) = WithAlpha(c, 1);
    }
  }
}

void GroundFloor(Img& img, int y0, Col top, Col bottom, uint32_t seed, float grain) {
  for (int y = y0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      float t = float(y - y0) / std::max(1, img.h - y0);
      Col c = Mix(top, bottom, t);
      float n = Fbm(x / 6.0f, y / 2.5f, seed, 3);
      // Noise stretched horizontally lightens or darkens each pixel in proportion to its distance
      // from 0.5 times grain.
      c = Mix(c, n > 0.5f ? ShadeTone(c, 0.3f) : ShadeTone(c, -0.4f), std::fabs(n - 0.5f) * 2 * grain * 3);
      img.at(x, y) = WithAlpha(c, 1);
    }
  // A lighter lip where the floor meets the background.
  for (int x = 0; x < img.w; ++x) img.at(x, y0) = Mix(img.at(x, y0), Hex(0xFFFFFF), 0.15f);
}

void Water(Img& img, int y0, int y1, Col nearC, Col farC, Col glint, uint32_t seed) {
  Rng rng(seed);
  for (int y = y0; y < y1 && y < img.h; ++y) {
    float t = float(y - y0) / std::max(1, y1 - y0);
    for (int x = 0; x < img.w; ++x) {
      Col c = Mix(farC, nearC, t);
      // Far rows (small t) use a tighter x scale of 8, and near rows widen toward 28. Glints
      // appear where noise tops 0.78, with a mix of at most 0.77.
      float n = Noise2(x / (8 + 20 * t), y * 1.3f, seed);
      if (n > 0.78f) c = Mix(c, glint, (n - 0.78f) * 3.5f);
      img.at(x, y) = WithAlpha(c, 1);
    }
  }
}

void Tree(Img& img, float x, float gy, float h, Col crown, Col trunk, uint32_t seed) {
  Fill(img, One(Polygon({{x - h * 0.05f, gy}, {x + h * 0.05f, gy}, {x + h * 0.03f, gy - h * 0.5f}, {x - h * 0.03f, gy - h * 0.5f}})), trunk);
  Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    // Seven seeded circles form the crown above the trunk, which tapers up to half the height.
    float cx = x + rng.Range(-0.28f, 0.28f) * h, cy = gy - h * rng.Range(0.55f, 0.85f), r = h * rng.Range(0.18f, 0.26f);
    Pt c(cx, cy);
    FillShaded(img, One(CircleC(c, r)), [&](float px, float py) {
      Pt n((px - cx) / r, (py - cy) / r);
      // The normal is compared with a light from the upper right: above 0.25 is lit, below −0.45
      // is shaded.
      float l = n.x * 0.55f - n.y * 0.75f;
      return l > 0.25f ? ShadeTone(crown, 0.3f) : l < -0.45f ? ShadeTone(crown, -0.45f) : crown;
    });
  }
}

void Pine(Img& img, float x, float gy, float h, Col colour) {
  Fill(img, One(RectC(x - 1, gy - h * 0.15f, 2, h * 0.15f)), ShadeTone(colour, -0.5f));
  for (int i = 0; i < 3; ++i) {
    // Three stacked triangles, each wider than the one above, each with a darker left sliver.
    float top = gy - h + i * h * 0.22f, bot = gy - h * 0.1f - (2 - i) * h * 0.18f;
    float w = h * (0.18f + 0.1f * i);
    Fill(img, One(Polygon({{x, top}, {x + w, bot}, {x - w, bot}})), i % 2 ? colour : ShadeTone(colour, 0.15f));
    Fill(img, One(Polygon({{x, top}, {x - w, bot}, {x - w * 0.3f, bot}})), ShadeTone(colour, -0.35f));
  }
}

void Building(Img& img, float x, float gy, float w, float h, Col wall, Col window, uint32_t seed, bool roof) {
  Fill(img, One(RectC(x, gy - h, w, h)), wall);
  Fill(img, One(RectC(x, gy - h, w * 0.25f, h)), ShadeTone(wall, -0.3f));
  if (roof) Fill(img, One(Polygon({{x - 2, gy - h}, {x + w / 2, gy - h - w * 0.45f}, {x + w + 2, gy - h}})), ShadeTone(wall, -0.5f));
  Rng rng(seed);
  // Windows sit on a 6 × 7 grid, each lit with seeded probability 0.55. The left quarter of the
  // wall is shaded.
  for (float wy = gy - h + 4; wy < gy - 5; wy += 7)
    for (float wx = x + 3; wx < x + w - 3; wx += 6)
      if (rng.Uniform() < 0.55f) Fill(img, One(RectC(wx, wy, 2.5f, 3.5f)), window);
}

void Column(Img& img, float x, float top, float bottom, float w, Col stone) {
  FillShaded(img, One(RectC(x - w / 2, top, w, bottom - top)), [&](float px, float) {
    float u = (px - x) / (w / 2);
    return u > 0.2f ? ShadeTone(stone, 0.3f) : u < -0.5f ? ShadeTone(stone, -0.4f) : stone;
  });
  Fill(img, One(RectC(x - w / 2 - 2, top - 4, w + 4, 4)), ShadeTone(stone, 0.2f));
  Fill(img, One(RectC(x - w / 2 - 2, bottom - 3, w + 4, 3)), ShadeTone(stone, -0.2f));
}

void Haze(Img& img, int y0, int y1, Col colour, float amount) {
  for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y) {
    // The strength rises linearly from 0 at y0 and y1 to its full amount at the middle row. Haze
    // over rows 120–240 peaks at 180, and transparent pixels are left alone.
    float t = 1 - std::fabs((y - (y0 + y1) * 0.5f) / ((y1 - y0) * 0.5f));
    for (int x = 0; x < img.w; ++x) {
      Col& c = img.at(x, y);
      if (c.a <= 0) continue;
      c = Mix(c, WithAlpha(colour, c.a), amount * t);
    }
  }
}

void Vignette(Img& img, float amount) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      float dx = (x - img.w / 2.0f) / (img.w / 2.0f), dy = (y - img.h / 2.0f) / (img.h / 2.0f);
      // Distance is normalised to half the width and height, so there is no darkening inside 0.5
      // and the full amount applies past 1.4, about the corners. Alpha is untouched.
      float k = 1 - amount * SmoothStep(0.5f, 1.4f, std::sqrt(dx * dx + dy * dy));
      Col& c = img.at(x, y);
      c.r *= k, c.g *= k, c.b *= k;
    }
}

void Light(Img& img, Pt c, float r, Col colour, float strength) { Glow(img, c, r, colour, strength, BlendMode::Add); }

void KeyBlack(Img& img) {
  // Pixels under half alpha become fully transparent black; the rest are left as they are.
  for (Col& c : img.px)
    if (c.a < 0.5f) c = Col(0, 0, 0, 0);
}

}  // namespace content
