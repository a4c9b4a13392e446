// Vector shapes turned into pixel coverage: paths of straight and curved contours filled with
// the non-zero rule, with exact horizontal coverage on several sub-rows per pixel, and painters
// that shade the covered pixels.
#pragma once

#include <functional>
#include <vector>

#include "content/core.h"

namespace content {

struct Pt {
  float x = 0, y = 0;
  Pt() = default;
  constexpr Pt(float xx, float yy) : x(xx), y(yy) {}
};
inline Pt operator+(Pt a, Pt b) { return Pt(a.x + b.x, a.y + b.y); }
inline Pt operator-(Pt a, Pt b) { return Pt(a.x - b.x, a.y - b.y); }
inline Pt operator*(Pt a, float k) { return Pt(a.x * k, a.y * k); }
inline float Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline float Len(Pt a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Pt Norm(Pt a) {
  float l = Len(a);
  return l > 1e-6f ? a * (1.0f / l) : Pt(0, 0);
}
inline Pt Perp(Pt a) { return Pt(-a.y, a.x); }
inline Pt LerpPt(Pt a, Pt b, float t) { return Pt(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)); }
inline Pt Rotate(Pt p, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return Pt(p.x * c - p.y * s, p.x * s + p.y * c);
}

using Contour = std::vector<Pt>;

// A set of closed contours filled with the non-zero winding rule (or even-odd when asked).
struct Path {
  std::vector<Contour> contours;
  bool evenOdd = false;
  Path& Add(Contour c) {
    contours.push_back(std::move(c));
    return *this;
  }
  Path& Append(const Path& other) {
    for (const Contour& c : other.contours) contours.push_back(c);
    return *this;
  }
};

// Shape builders (all closed contours).
Contour Polygon(std::initializer_list<Pt> pts);
Contour EllipseC(Pt centre, float rx, float ry, float rotation = 0, int segments = 0);
Contour CircleC(Pt centre, float r);
// A stadium from a to b with end radii ra and rb.
Contour CapsuleC(Pt a, Pt b, float ra, float rb);
Contour RectC(float x, float y, float w, float h);
Contour RoundRectC(float x, float y, float w, float h, float r);
// Smooth closed curve through the given points (Catmull-Rom).
Contour SmoothClosed(const std::vector<Pt>& pts, int stepsPerSpan = 6);
// Transforms every point.
Contour Transformed(const Contour& c, const std::function<Pt(Pt)>& f);
// A thick polyline as a closed contour (a ribbon), width varying from w0 to w1.
Contour Ribbon(const std::vector<Pt>& spine, float w0, float w1);

// Coverage of a path over a pixel rectangle.
struct Coverage {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<float> a;
  float at(int x, int y) const {
    x -= x0, y -= y0;
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return a[size_t(y) * w + x];
  }
};
// Coverage of the path within [0, maxW) × [0, maxH); sub = sub-rows per pixel row.
Coverage Rasterize(const Path& path, int maxW, int maxH, int sub = 5);

enum class BlendMode { Normal, Add, Max };

// Paints the covered pixels with a per-pixel colour (shader(x + 0.5, y + 0.5)); the colour's
// alpha, the coverage and the opacity multiply.
void PaintCov(Img& dst, const Coverage& cov, const std::function<Col(float, float)>& shader, float opacity = 1,
              BlendMode mode = BlendMode::Normal);
void Fill(Img& dst, const Path& path, Col colour, float opacity = 1, BlendMode mode = BlendMode::Normal);
void FillShaded(Img& dst, const Path& path, const std::function<Col(float, float)>& shader, float opacity = 1,
                BlendMode mode = BlendMode::Normal);
inline Path One(Contour c) {
  Path p;
  p.Add(std::move(c));
  return p;
}
// A soft round glow (additive or normal), radius r with a smooth falloff.
void Glow(Img& dst, Pt centre, float r, Col colour, float strength = 1, BlendMode mode = BlendMode::Add);
// A straight stroke of width w from a to b with round ends.
void Stroke(Img& dst, Pt a, Pt b, float w, Col colour, float opacity = 1);
// Strokes a polyline.
void StrokePoly(Img& dst, const std::vector<Pt>& pts, float w, Col colour, float opacity = 1, bool closed = false);

// Linear gradient helper: colour along the line from p0 (t = 0) to p1 (t = 1).
struct Gradient {
  std::vector<std::pair<float, Col>> stops;
  Col At(float t) const;
};

// Hard-edged alpha: pixels below the threshold become fully transparent, the others opaque
// (sprites are drawn with black as their transparent colour, so their edges cannot be soft).
void HardenAlpha(Img& img, float threshold = 0.5f);
// Puts a one-pixel outline around opaque areas: transparent pixels next to opaque ones take
// the colour (darkened neighbour colour mixed with `ink`).
void Outline(Img& img, Col ink, float neighbourShare = 0.3f, bool diagonal = false);

}  // namespace content
