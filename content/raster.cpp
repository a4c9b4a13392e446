/*
 * Turns vector shapes into painted pixels. The builders return closed point lists (contours), and
 * a Path groups them. Rasterize measures how much of each pixel a Path covers, scanning several
 * sub-rows per pixel row. PaintCov then blends a per-pixel colour into the image, weighted by that
 * coverage. Fill, FillShaded, Stroke and StrokePoly chain those two steps, while Glow builds a
 * radial coverage itself and skips Rasterize.
 */
#include "content/raster.h"

#include <algorithm>

namespace content {

Contour Polygon(std::initializer_list<Pt> pts) { return Contour(pts); }

Contour EllipseC(Pt centre, float rx, float ry, float rotation, int segments) {
  // With no segment count given, it uses 2.5 per unit of the larger radius, never fewer than 12: a
  // radius of 3.2 gets 12 points, a radius of 16 gets 40.
  if (segments <= 0) segments = std::max(12, int(std::max(rx, ry) * 2.5f));
  Contour c;
  c.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    float t = 2 * kPi * i / segments;
    Pt p(std::cos(t) * rx, std::sin(t) * ry);
    c.push_back(centre + Rotate(p, rotation));
  }
  return c;
}

Contour CircleC(Pt centre, float r) { return EllipseC(centre, r, r); }

// Equal radii give off = π/2: a half circle around b, then the other half around a. The two
// straight sides come from the contour closing between the arcs' end points. Unequal radii move
// the tangent points by acos((ra − rb) / len). A width-1.2 stroke (radius 0.6) gets the minimum 8
// segments per arc, so 18 points.
Contour CapsuleC(Pt a, Pt b, float ra, float rb) {
  Pt d = b - a;
  float len = Len(d);
  Contour c;
  // Endpoints that coincide would give a zero direction, so the stadium becomes a single circle of
  // the larger radius.
  if (len < 1e-4f) return CircleC(a, std::max(ra, rb));
  float ang = std::atan2(d.y, d.x);
  // Tangent angle offset for circles of different radii.
  float k = Clamp01((ra - rb) / len * 0.5f + 0.5f) * 2 - 1;
  float off = std::acos(std::max(-1.0f, std::min(1.0f, k)));
  int segs = std::max(8, int(std::max(ra, rb) * 3));
  // Arc around b from ang - off to ang + off (the far side).
  for (int i = 0; i <= segs; ++i) {
    float t = ang - off + (2 * off) * i / segs;
    c.push_back(b + Pt(std::cos(t), std::sin(t)) * rb);
  }
  for (int i = 0; i <= segs; ++i) {
    float t = ang + off + (2 * (kPi - off)) * i / segs;
    c.push_back(a + Pt(std::cos(t), std::sin(t)) * ra);
  }
  return c;
}

Contour RectC(float x, float y, float w, float h) { return Contour{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

Contour RoundRectC(float x, float y, float w, float h, float r) {
  // The radius is capped at half the shorter side, so r = w / 2 (as the gate uses) turns the top
  // into one full half circle.
  r = std::min(r, std::min(w, h) / 2);
  Contour c;
  int segs = std::max(3, int(r * 1.5f));
  auto arc = [&](Pt centre, float a0) {
    for (int i = 0; i <= segs; ++i) {
      float t = a0 + (kPi / 2) * i / segs;
      c.push_back(centre + Pt(std::cos(t), std::sin(t)) * r);
    }
  };
  // The corners are emitted clockwise on screen (y grows downward), starting at the top-right
  // corner from −90°, so the arcs join into one loop.
  arc(Pt(x + w - r, y + r), -kPi / 2);
  arc(Pt(x + w - r, y + h - r), 0);
  arc(Pt(x + r, y + h - r), kPi / 2);
  arc(Pt(x + r, y + r), kPi);
  return c;
}

// Uniform Catmull-Rom: each span p1→p2 is sampled at t = 0 … (steps−1)/steps. The next span's t =
// 0 supplies the shared point, so the curve passes through every input point without duplicates,
// giving n × steps points. Fewer than 3 points are returned unchanged.
Contour SmoothClosed(const std::vector<Pt>& p, int steps) {
  Contour c;
  size_t n = p.size();
  if (n < 3) return Contour(p.begin(), p.end());
  for (size_t i = 0; i < n; ++i) {
    Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    for (int s = 0; s < steps; ++s) {
      float t = float(s) / steps, t2 = t * t, t3 = t2 * t;
      Pt q = (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
      c.push_back(q);
    }
  }
  return c;
}

Contour Transformed(const Contour& c, const std::function<Pt(Pt)>& f) {
  Contour out;
  out.reserve(c.size());
  for (Pt p : c) out.push_back(f(p));
  return out;
}

Contour Ribbon(const std::vector<Pt>& spine, float w0, float w1) {
  Contour left, right;
  size_t n = spine.size();
  if (n < 2) return left;
  for (size_t i = 0; i < n; ++i) {
    // Interior points use the central difference of their neighbours for the normal; the two ends
    // use their only segment.
    Pt d = i + 1 < n ? spine[i + 1] - spine[i] : spine[i] - spine[i - 1];
    if (i > 0 && i + 1 < n) d = spine[i + 1] - spine[i - 1];
    Pt nrm = Norm(Perp(d));
    float w = Lerp(w0, w1, float(i) / float(n - 1)) * 0.5f;
    left.push_back(spine[i] + nrm * w);
    right.push_back(spine[i] - nrm * w);
  }
  // The right side is appended in reverse after the left side, so the two offset lines form one
  // closed outline.
  for (size_t i = n; i-- > 0;) left.push_back(right[i]);
  return left;
}

// Edges are stored top-to-bottom, with dir recording whether the contour ran downward (+1) or
// upward (−1). Each sub-row samples at y + (s + 0.5)/sub, and crossings are half-open in y, so a
// vertex shared by two edges counts once. Each span between sorted crossings that lies inside adds
// its exact x overlap times 1/sub. For example, with sub 5, a span 10.3–12.6 adds 0.14 to pixel
// 10, 0.2 to pixel 11 and 0.12 to pixel 12.
Coverage Rasterize(const Path& path, int maxW, int maxH, int sub) {
  Coverage cov;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const Contour& c : path.contours)
    for (Pt p : c) minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  // A path with no points leaves the box inverted, so the coverage stays empty.
  if (maxX < minX) return cov;
  int x0 = std::max(0, int(std::floor(minX))), y0 = std::max(0, int(std::floor(minY)));
  int x1 = std::min(maxW, int(std::ceil(maxX)) + 1), y1 = std::min(maxH, int(std::ceil(maxY)) + 1);
  if (x1 <= x0 || y1 <= y0) return cov;
  cov.x0 = x0, cov.y0 = y0, cov.w = x1 - x0, cov.h = y1 - y0;
  cov.a.assign(size_t(cov.w) * cov.h, 0.0f);

  struct Edge {
    float x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  for (const Contour& c : path.contours) {
    size_t n = c.size();
    for (size_t i = 0; i < n; ++i) {
      Pt a = c[i], b = c[(i + 1) % n];
      if (a.y == b.y) continue;
      if (a.y < b.y)
        edges.push_back({a.x, a.y, b.x, b.y, 1});
      else
        edges.push_back({b.x, b.y, a.x, a.y, -1});
    }
  }
  std::vector<std::pair<float, int>> xs;
  std::vector<float> row(size_t(cov.w) + 2);
  float weight = 1.0f / sub;
  for (int y = y0; y < y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    bool any = false;
    for (int s = 0; s < sub; ++s) {
      float sy = y + (s + 0.5f) / sub;
      xs.clear();
      for (const Edge& e : edges)
        if (sy >= e.y0 && sy < e.y1) {
          float t = (sy - e.y0) / (e.y1 - e.y0);
          xs.push_back({e.x0 + (e.x1 - e.x0) * t, e.dir});
        }
      if (xs.empty()) continue;
      std::sort(xs.begin(), xs.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
      int wind = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        // Even-odd counts every crossing; non-zero sums the edge directions.
        wind += path.evenOdd ? 1 : xs[i].second;
        bool inside = path.evenOdd ? (wind & 1) : wind != 0;
        if (!inside) continue;
        float a = std::max(float(x0), xs[i].first), b = std::min(float(x1), xs[i + 1].first);
        if (b <= a) continue;
        any = true;
        int ia = int(std::floor(a)), ib = int(std::floor(b));
        if (ia == ib) {
          row[size_t(ia - x0)] += (b - a) * weight;
        } else {
          row[size_t(ia - x0)] += (ia + 1 - a) * weight;
          for (int k = ia + 1; k < ib; ++k) row[size_t(k - x0)] += weight;
          // The span is clipped to x1, so ib can equal x1; the check keeps the write inside the
          // row.
          if (ib < x1) row[size_t(ib - x0)] += (b - ib) * weight;
        }
      }
    }
    if (!any) continue;
    float* dst = &cov.a[size_t(y - y0) * cov.w];
    // Overlapping contours, such as the capsules of a stroked polyline, can add more than one full
    // coverage, so each pixel is capped at 1.
    for (int i = 0; i < cov.w; ++i) dst[i] = std::min(1.0f, row[size_t(i)]);
  }
  return cov;
}

void PaintCov(Img& dst, const Coverage& cov, const std::function<Col(float, float)>& shader, float opacity,
              BlendMode mode) {
  for (int j = 0; j < cov.h; ++j) {
    int y = cov.y0 + j;
    if (y < 0 || y >= dst.h) continue;
    for (int i = 0; i < cov.w; ++i) {
      float c = cov.a[size_t(j) * cov.w + i];
      if (c <= 0.001f) continue;
      int x = cov.x0 + i;
      if (x < 0 || x >= dst.w) continue;
      // The shader is sampled at the pixel centre, and a coverage of 0.001 or less is skipped.
      Col s = shader(x + 0.5f, y + 0.5f);
      float a = s.a * c * opacity;
      if (a <= 0) continue;
      Col& d = dst.at(x, y);
      if (mode == BlendMode::Add) {
        // Add mode premultiplies the destination by its alpha, adds source × a, raises alpha to at
        // least the brightest channel, then divides back. Example: on opaque black, red at a = 0.5
        // gives r = 0.5 with alpha still 1.
        d.r = std::min(1.0f, d.r * d.a + s.r * a);
        d.g = std::min(1.0f, d.g * d.a + s.g * a);
        d.b = std::min(1.0f, d.b * d.a + s.b * a);
        d.a = std::min(1.0f, std::max(d.a, std::max({d.r, d.g, d.b})));
        if (d.a > 0) d.r /= d.a, d.g /= d.a, d.b /= d.a;
        d.r = std::min(1.0f, d.r), d.g = std::min(1.0f, d.g), d.b = std::min(1.0f, d.b);
      } else if (mode == BlendMode::Max) {
        // Max keeps whichever of the two alphas is higher, replacing the whole pixel only when the
        // new one is stronger.
        if (a > d.a) d = Col(s.r, s.g, s.b, a);
      } else {
        BlendOver(d, s, a);
      }
    }
  }
}

void Fill(Img& dst, const Path& path, Col colour, float opacity, BlendMode mode) {
  Coverage cov = Rasterize(path, dst.w, dst.h);
  PaintCov(dst, cov, [&](float, float) { return colour; }, opacity, mode);
}

void FillShaded(Img& dst, const Path& path, const std::function<Col(float, float)>& shader, float opacity,
                BlendMode mode) {
  Coverage cov = Rasterize(path, dst.w, dst.h);
  PaintCov(dst, cov, shader, opacity, mode);
}

void Glow(Img& dst, Pt c, float r, Col colour, float strength, BlendMode mode) {
  // The box reaches one pixel past the radius and is clipped to the image, so a glow entirely
  // off-image gets zero width and paints nothing.
  int x0 = std::max(0, int(c.x - r - 1)), x1 = std::min(dst.w, int(c.x + r + 2));
  int y0 = std::max(0, int(c.y - r - 1)), y1 = std::min(dst.h, int(c.y + r + 2));
  Coverage cov;
  cov.x0 = x0, cov.y0 = y0, cov.w = std::max(0, x1 - x0), cov.h = std::max(0, y1 - y0);
  cov.a.resize(size_t(cov.w) * cov.h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float d = Len(Pt(x + 0.5f, y + 0.5f) - c) / r;
      // The falloff is quadratic: half-way out the weight is 0.25, and it is 0 at the radius.
      float v = d >= 1 ? 0 : (1 - d) * (1 - d);
      cov.a[size_t(y - y0) * cov.w + (x - x0)] = v;
    }
  PaintCov(dst, cov, [&](float, float) { return colour; }, strength, mode);
}

void Stroke(Img& dst, Pt a, Pt b, float w, Col colour, float opacity) {
  Fill(dst, One(CapsuleC(a, b, w / 2, w / 2)), colour, opacity);
}

void StrokePoly(Img& dst, const std::vector<Pt>& pts, float w, Col colour, float opacity, bool closed) {
  Path p;
  size_t n = pts.size();
  // All segments go into one Path and are filled once. Under the non-zero rule, overlapping
  // capsule ends at the joints count as covered once instead of doubling the opacity.
  for (size_t i = 0; i + 1 < n; ++i) p.Add(CapsuleC(pts[i], pts[i + 1], w / 2, w / 2));
  // Closing adds a last-to-first capsule only when there are at least three points.
  if (closed && n > 2) p.Add(CapsuleC(pts[n - 1], pts[0], w / 2, w / 2));
  Fill(dst, p, colour, opacity);
}

// Stops must be in ascending order. Below the first stop or above the last, the end colour is
// returned. Example: stops at 0, 0.6 and 1 with t = 0.3 mix the first two colours half-way. The
// 1e-6 floor prevents a division by zero when two stops share a position.
Col Gradient::At(float t) const {
  if (stops.empty()) return Col();
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].first) {
      float k = (t - stops[i - 1].first) / std::max(1e-6f, stops[i].first - stops[i - 1].first);
      return Mix(stops[i - 1].second, stops[i].second, k);
    }
  return stops.back().second;
}

void HardenAlpha(Img& img, float threshold) {
  // Only alpha changes; colour channels are kept, so pixels made fully opaque show their original
  // colour.
  for (Col& c : img.px) c.a = c.a >= threshold ? 1.0f : 0.0f;
}

void Outline(Img& img, Col ink, float share, bool diagonal) {
  // Neighbours are read from the copy, so outline pixels written in this pass never spread into
  // further outline pixels.
  Img src = img;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (src.at(x, y).a > 0) continue;
      float r = 0, g = 0, b = 0;
      int n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          if (!diagonal && dx != 0 && dy != 0) continue;
          if (!src.inside(x + dx, y + dy)) continue;
          const Col& c = src.at(x + dx, y + dy);
          if (c.a <= 0) continue;
          r += c.r, g += c.g, b += c.b, ++n;
        }
      if (!n) continue;
      Col avg(r / n, g / n, b / n);
      // The colour runs from ink toward half the neighbours' average by share: the default 0.3 is
      // 70 % ink.
      img.at(x, y) = Col(Lerp(ink.r, avg.r * 0.5f, share), Lerp(ink.g, avg.g * 0.5f, share), Lerp(ink.b, avg.b * 0.5f, share), 1);
    }
}

}  // namespace content
