// Basic types of the content generator: colours, float pictures, a deterministic random
// generator and small geometry helpers. Everything the generator makes starts from these.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

constexpr float kPi = 3.14159265358979f;

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float SmoothStep(float a, float b, float v) {
  float t = Clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}
inline float Deg(float degrees) { return degrees * kPi / 180.0f; }

// A colour with straight (not premultiplied) alpha; channels 0..1.
struct Col {
  float r = 0, g = 0, b = 0, a = 1;
  Col() = default;
  constexpr Col(float rr, float gg, float bb, float aa = 1) : r(rr), g(gg), b(bb), a(aa) {}
};

// 0xRRGGBB (as written in art notes) to a colour.
inline Col Hex(uint32_t rgb, float a = 1) {
  return Col(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a);
}
inline Col Mix(const Col& x, const Col& y, float t) {
  return Col(Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t));
}
inline Col Scale(const Col& c, float k) { return Col(c.r * k, c.g * k, c.b * k, c.a); }
inline Col WithAlpha(const Col& c, float a) { return Col(c.r, c.g, c.b, a); }

// Hue shifting used for shading ramps: shadows lean toward violet, lights toward warm yellow.
Col ToHsv(const Col& c);    // r = hue 0..1, g = saturation, b = value
Col FromHsv(const Col& hsv);
Col ShadeTone(const Col& base, float amount);  // amount < 0 darker, > 0 lighter

// A picture of float colours. Pixel (x, y) covers [x, x+1) × [y, y+1).
struct Img {
  int w = 0, h = 0;
  std::vector<Col> px;
  Img() = default;
  Img(int width, int height, Col fill = Col(0, 0, 0, 0)) : w(width), h(height), px(size_t(width) * height, fill) {}
  Col& at(int x, int y) { return px[size_t(y) * w + x]; }
  const Col& at(int x, int y) const { return px[size_t(y) * w + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// Composites colour s with coverage a over d (straight alpha).
inline void BlendOver(Col& d, const Col& s, float a) {
  float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  d.r = (s.r * a + d.r * d.a * (1 - a)) / outA;
  d.g = (s.g * a + d.g * d.a * (1 - a)) / outA;
  d.b = (s.b * a + d.b * d.a * (1 - a)) / outA;
  d.a = outA;
}

// Composites src over dst at (x, y); alpha scaled by opacity.
void Blit(Img& dst, const Img& src, int x, int y, float opacity = 1.0f);
// Copies src into dst at (x, y), replacing (alpha included).
void Copy(Img& dst, const Img& src, int x, int y);
Img Crop(const Img& src, int x, int y, int w, int h);
Img MirrorX(const Img& src);
// Box-filter downscale by an integer factor (averaging premultiplied colours).
Img Downscale(const Img& src, int factor);
// Smallest rectangle holding pixels with alpha above the threshold; w = 0 when empty.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
};
Rect OpaqueBounds(const Img& img, float threshold = 0.5f);

// A deterministic generator (xorshift), so that the content is the same on every run.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { Next(); }
  uint64_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  float Uniform() { return float(Next() >> 40) / float(1ull << 24); }  // 0..1
  float Range(float a, float b) { return a + (b - a) * Uniform(); }
  int Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }  // lo..hi inclusive

 private:
  uint64_t s_;
};

// Smooth value noise in 2D (deterministic by seed), range about 0..1.
float Noise2(float x, float y, uint32_t seed);
// Fractal sum of octaves of Noise2.
float Fbm(float x, float y, uint32_t seed, int octaves = 4);

}  // namespace content
