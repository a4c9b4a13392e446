/*
 * Colour conversion and hue-shifted shading, picture compositing, copying and scaling, and
 * hash-based value noise. ShadeTone goes to HSV through ToHsv, bends hue, saturation and value,
 * then returns through FromHsv. Blit blends each pixel through BlendOver while Copy overwrites it
 * outright. Noise2 interpolates Hash2 lattice values, and Fbm sums octaves of Noise2.
 */
#include "content/core.h"

namespace content {

// Hue comes from the sector of the largest channel and is scaled to 0..1. Near-grey input (spread
// ≤ 1e-6) keeps hue 0 and gets saturation 0, and black gets saturation 0 through the mx guard.
// Example: pure red (1, 0, 0) gives hue 0, saturation 1, value 1.
Col ToHsv(const Col& c) {
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  float d = mx - mn, h = 0;
  if (d > 1e-6f) {
    if (mx == c.r)
      h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
      h = (c.b - c.r) / d + 2;
    else
      h = (c.r - c.g) / d + 4;
    h /= 6;
    // fmod keeps the sign, so the red sector gives a negative hue when blue exceeds green; adding
    // 1 wraps it into 0..1.
    if (h < 0) h += 1;
  }
  return Col(h, mx > 0 ? d / mx : 0, mx, c.a);
}

Col FromHsv(const Col& hsv) {
  // Hue is wrapped into 0..1 by removing its floor, so 1.2 becomes 0.2 and -0.1 becomes 0.9;
  // saturation and value are clamped.
  float h = hsv.r - std::floor(hsv.r), s = Clamp01(hsv.g), v = Clamp01(hsv.b);
  float c = v * s, hh = h * 6, x = c * (1 - std::fabs(std::fmod(hh, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  // Because h < 1, hh < 6 and the sector is 0..5; the default case covers only sector 5.
  switch (int(hh) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return Col(r + m, g + m, b + m, hsv.a);
}

// Negative amounts multiply value by 1 - 0.55k, raise saturation by 25%·k and move hue 12%·k
// toward 0.72; positive amounts move it toward 0.14. Example: amount -1 on value 0.8 gives 0.36.
// Near-grey colours (saturation ≤ 0.05) keep their hue.
Col ShadeTone(const Col& base, float amount) {
  Col hsv = ToHsv(base);
  // Rotate the hue toward violet (0.75) in shadow and toward yellow (0.15) in light.
  auto towards = [](float h, float target, float k) {
    // Takes the short way round the hue circle: from 0.9 toward 0.14 the raw step -0.76 becomes
    // +0.24.
    float d = target - h;
    if (d > 0.5f) d -= 1;
    if (d < -0.5f) d += 1;
    return h + d * k;
  };
  if (amount < 0) {
    float k = -amount;
    if (hsv.g > 0.05f) hsv.r = towards(hsv.r, 0.72f, 0.12f * k);
    hsv.g = Clamp01(hsv.g * (1 + 0.25f * k));
    hsv.b = hsv.b * (1 - 0.55f * k);
  } else {
    float k = amount;
    if (hsv.g > 0.05f) hsv.r = towards(hsv.r, 0.14f, 0.08f * k);
    hsv.g = Clamp01(hsv.g * (1 - 0.35f * k));
    // Lightening adds 60%·k of the gap to full value plus 0.08·k, then clamps.
    hsv.b = Clamp01(hsv.b + (1 - hsv.b) * 0.6f * k + 0.08f * k);
  }
  return FromHsv(hsv);
}

void Blit(Img& dst, const Img& src, int x, int y, float opacity) {
  // Pixels falling outside dst are skipped, so src may overhang any edge; pixels whose scaled
  // alpha is zero or less are skipped.
  for (int j = 0; j < src.h; ++j) {
    int dy = y + j;
    if (dy < 0 || dy >= dst.h) continue;
    for (int i = 0; i < src.w; ++i) {
      int dx = x + i;
      if (dx < 0 || dx >= dst.w) continue;
      const Col& s = src.at(i, j);
      float a = s.a * opacity;
      if (a <= 0) continue;
      BlendOver(dst.at(dx, dy), s, a);
    }
  }
}

void Copy(Img& dst, const Img& src, int x, int y) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i)
      if (dst.inside(x + i, y + j)) dst.at(x + i, y + j) = src.at(i, j);
}

Img Crop(const Img& src, int x, int y, int w, int h) {
  Img out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (src.inside(x + i, y + j)) out.at(i, j) = src.at(x + i, y + j);
  return out;
}

Img MirrorX(const Img& src) {
  Img out(src.w, src.h);
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) out.at(src.w - 1 - i, j) = src.at(i, j);
  return out;
}

// Output size truncates: a 5-wide source at factor 2 gives 2 columns and drops the last one.
// Colour is averaged weighted by alpha, and alpha is averaged over all f² pixels. Fully
// transparent blocks keep colour 0.
Img Downscale(const Img& src, int f) {
  Img out(src.w / f, src.h / f);
  float n = float(f * f);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const Col& c = src.at(x * f + i, y * f + j);
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      Col& o = out.at(x, y);
      o.a = a / n;
      if (a > 0) o.r = r / a, o.g = g / a, o.b = b / a;
    }
  return out;
}

// Returns Rect{} (w = 0) when no pixel passes the threshold.
Rect OpaqueBounds(const Img& img, float threshold) {
  int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y).a > threshold) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return Rect{};
  return Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {
float Hash2(int x, int y, uint32_t seed) {
  // Coordinates and seed are mixed by multiply-add with unsigned wrap-around, and the low 24 bits
  // are scaled to 0..1.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xFFFFFF) / float(0xFFFFFF);
}
}  // namespace

float Noise2(float x, float y, uint32_t seed) {
  int xi = int(std::floor(x)), yi = int(std::floor(y));
  float fx = x - xi, fy = y - yi;
  // Smoothstep weights keep the slope continuous across lattice lines.
  float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  float a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed), c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
  return Lerp(Lerp(a, b, u), Lerp(c, d, u), v);
}

// Each octave scales frequency by 2.03, halves the amplitude and offsets the seed by 101. Dividing
// by the summed amplitudes keeps the result in Noise2's range.
float Fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise2(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    x *= 2.03f, y *= 2.03f, amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace content
