// The drawing operations: plain, keyed and stretched copies, the pixel loops with their blend
// arithmetic on 16-bit pixels, the quad mapper, screen grabs, black fills and boxes.
//
// Every operation draws into the back buffer and does nothing while the display is down. Source
// rectangles are checked against their object, so nothing is ever read or written outside a
// surface: a copy whose rectangle leaves its picture is refused whole and draws nothing, as the
// blitter of the old display refused it. Nothing is allocated here.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/draw/draw.h"
#include "platform/canvas.h"

namespace elDraw {

namespace {

// The drawing limits: ClipRect, never larger than the back buffer.
struct Limits {
  int64_t left, top, right, bottom;
};

Limits DrawLimits() {
  return {std::max(ClipRect.left, 0), std::max(ClipRect.top, 0), std::min(ClipRect.right, BackBuffer.width),
          std::min(ClipRect.bottom, BackBuffer.height)};
}

bool Drawable() { return DisplayUp && BackBuffer.Valid(); }

// The picture of a sprite object, or null when there is none to read: a number outside the table,
// a free or failed record. A surface that has been lost is restored and this copy is dropped.
Surface* ObjectSurface(int obj) {
  if (obj < 0 || obj >= kObjectCount) return nullptr;
  Surface& s = Objects[obj].surface;
  if (!s.Valid()) return nullptr;
  if (s.lost || BackBuffer.lost) {
    RestoreSurfaces();
    return nullptr;
  }
  return &s;
}

// The rectangle (right and bottom exclusive) lies inside the surface.
bool InsideSurface(const Surface& s, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return left >= 0 && top >= 0 && left <= right && top <= bottom && right <= s.width && bottom <= s.height;
}

// ---- five-bit components --------------------------------------------------------------------------
struct Channels {
  int r, g, b;
};

inline Channels Decode(uint16_t p) { return {DecodeTable[p][0], DecodeTable[p][1], DecodeTable[p][2]}; }

inline uint16_t Encode5(int r, int g, int b) {
  return static_cast<uint16_t>(r << Format.RedShift5 | g << Format.GreenShift5 | b << Format.BlueShift5);
}

// ---- copies -----------------------------------------------------------------------------------------
// Copies the rectangle (already checked) row by row; a keyed copy leaves the key value out.
void CopyRows(Surface& dst, int64_t dx, int64_t dy, const Surface& src, int64_t sx, int64_t sy, int64_t w, int64_t h,
              bool keyed, uint16_t key) {
  for (int64_t row = 0; row < h; ++row) {
    const uint16_t* s = src.Row(static_cast<int>(sy + row)) + sx;
    uint16_t* d = dst.Row(static_cast<int>(dy + row)) + dx;
    if (!keyed) {
      std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint16_t));
      continue;
    }
    // Written as a select rather than a skipped store, so that the compiler can work on several
    // pixels at once.
    for (int64_t x = 0; x < w; ++x) d[x] = s[x] != key ? s[x] : d[x];
  }
}

// Draw and DrawOpaque: clip against the limits in the old order, then one copy.
void ClippedCopy(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, bool keyed) {
  if (!Drawable()) return;
  Surface* src = ObjectSurface(obj);
  if (!src) return;
  const Limits c = DrawLimits();
  int64_t x = dx, y = dy, left = sx1, top = sy1, right = sx2, bottom = sy2;
  if (x + (right - left) > c.right) right = left - x + c.right;
  if (y + (bottom - top) > c.bottom) bottom = top - y + c.bottom;
  if (x < c.left) {
    left += c.left - x;
    x = c.left;
  }
  if (y < c.top) {
    top += c.top - y;
    y = c.top;
  }
  if (left > right || top > bottom) return;
  if (!InsideSurface(*src, left, top, right, bottom)) return;
  CopyRows(BackBuffer, x, y, *src, left, top, right - left, bottom - top, keyed, Objects[obj].keyValue);
}

// Nearest-neighbour scaling of a checked source rectangle onto a checked destination rectangle,
// each destination pixel taking the source pixel under its centre.
void ScaleRows(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
               bool keyed, uint16_t key) {
  static int columns[plat::kMaxPictureSide];  // dw never exceeds a surface side
  for (int i = 0; i < dw; ++i)
    columns[i] = sx + static_cast<int>((2 * static_cast<int64_t>(i) + 1) * sw / (2 * static_cast<int64_t>(dw)));
  for (int j = 0; j < dh; ++j) {
    const uint16_t* s = src.Row(sy + static_cast<int>((2 * static_cast<int64_t>(j) + 1) * sh / (2 * static_cast<int64_t>(dh))));
    uint16_t* d = dst.Row(dy + j) + dx;
    if (keyed) {
      for (int i = 0; i < dw; ++i) {
        const uint16_t p = s[columns[i]];
        d[i] = p != key ? p : d[i];
      }
    } else {
      for (int i = 0; i < dw; ++i) d[i] = s[columns[i]];
    }
  }
}

void StretchCopy(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, int dw, int dh, bool keyed) {
  if (!Drawable()) return;
  Surface* src = ObjectSurface(obj);
  if (!src) return;
  if (dw <= 0 || dh <= 0 || sx2 <= sx1 || sy2 <= sy1 || !InsideSurface(*src, sx1, sy1, sx2, sy2)) return;
  const int sw = sx2 - sx1, sh = sy2 - sy1;
  if (CanStretch) {
    // One scaled copy with no clipping: a destination that leaves the back buffer is refused.
    if (!InsideSurface(BackBuffer, dx, dy, static_cast<int64_t>(dx) + dw, static_cast<int64_t>(dy) + dh)) return;
    ScaleRows(BackBuffer, dx, dy, dw, dh, *src, sx1, sy1, sw, sh, keyed, Objects[obj].keyValue);
    return;
  }
  // Without a stretching device: scale into the buffer sprite, then copy from it with clipping.
  // The scaled picture must fit the buffer sprite.
  Surface& buffer = Objects[0].surface;
  if (!buffer.Valid() || dw > buffer.width || dh > buffer.height) return;
  ScaleRows(buffer, 0, 0, dw, dh, *src, sx1, sy1, sw, sh, false, 0);
  ClippedCopy(dx, dy, 0, 0, 0, dw, dh, keyed);
}

// ---- pixel loops ---------------------------------------------------------------------------------
// The clipped rectangle shared by the pixel loops: w × h pixels from (sx, sy) of the source to
// (dx, dy) of the back buffer.
struct Span {
  int64_t dx, dy, sx, sy, w, h;
};

enum class SpanResult { Draw, Empty, Refused };

SpanResult ClipSpan(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, Surface*& src, Span& span) {
  if (!Drawable()) return SpanResult::Refused;
  const Limits c = DrawLimits();
  Span s{dx, dy, sx1, sy1, static_cast<int64_t>(sx2) - sx1, static_cast<int64_t>(sy2) - sy1};
  if (s.dx + s.w > c.right) s.w = c.right - s.dx;
  if (s.dy + s.h > c.bottom) s.h = c.bottom - s.dy;
  if (s.dx < c.left) {
    s.sx += c.left - s.dx;
    s.w -= c.left - s.dx;
    s.dx = c.left;
  }
  if (s.dy < c.top) {
    s.sy += c.top - s.dy;
    s.h -= c.top - s.dy;
    s.dy = c.top;
  }
  if (s.w < 0 || s.h < 0) return SpanResult::Empty;
  src = ObjectSurface(obj);
  if (!src) return SpanResult::Refused;
  // Only the part that is read is checked, so a picture clipped off the screen may still hang
  // over its object's edge there.
  if (!InsideSurface(*src, s.sx, s.sy, s.sx + s.w, s.sy + s.h)) return SpanResult::Refused;
  span = s;
  return SpanResult::Draw;
}

// Clips the rectangle and, when there is something to draw, runs body(source, span). True when the
// rectangle was drawn or clipped away; false when nothing could be read.
template <typename Body>
bool OverSpan(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, Body body) {
  Surface* src = nullptr;
  Span s;
  const SpanResult result = ClipSpan(dx, dy, obj, sx1, sy1, sx2, sy2, src, s);
  if (result == SpanResult::Draw) body(*src, s);
  return result != SpanResult::Refused;
}

// Runs rule(source, destination) → new pixel over every opaque source pixel of the clipped
// rectangle.
template <typename Rule>
bool PixelLoop(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, Rule rule) {
  return OverSpan(dx, dy, obj, sx1, sy1, sx2, sy2, [&](const Surface& src, const Span& s) {
    const int w = static_cast<int>(s.w);
    for (int64_t row = 0; row < s.h; ++row) {
      const uint16_t* sp = src.Row(static_cast<int>(s.sy + row)) + s.sx;
      uint16_t* dp = BackBuffer.Row(static_cast<int>(s.dy + row)) + s.dx;
      for (int x = 0; x < w; ++x)
        if (sp[x]) dp[x] = rule(sp[x], dp[x]);
    }
  });
}

int ClampLevel(int level) { return level < 0 ? 0 : (level > 31 ? 31 : level); }

// One channel of the blend: S·f + D·(1 − f) at full field width, truncated; kept inside the field
// so that factors outside 0..1 cannot spill into the neighbouring channel.
struct BlendChannel {
  double source[64], dest[64];
  int max, shift;
  void Set(float f, int fieldMax, int fieldShift) {
    const float inverse = 1.0f - f;  // rounded to a 32-bit float first, as the old arithmetic did
    max = fieldMax;
    shift = fieldShift;
    for (int v = 0; v <= max; ++v) {
      source[v] = static_cast<double>(v) * f;
      dest[v] = static_cast<double>(v) * inverse;
    }
  }
  uint32_t Mix(uint16_t s, uint16_t d) const {
    double v = source[(s >> shift) & max] + dest[(d >> shift) & max];
    if (!(v > 0.0)) return 0;  // also catches NaN factors
    if (v >= max) return static_cast<uint32_t>(max) << shift;
    return static_cast<uint32_t>(v) << shift;
  }
};

}  // namespace

void Draw(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2) {
  ClippedCopy(dx, dy, obj, sx1, sy1, sx2, sy2, true);
}

void DrawOpaque(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2) {
  ClippedCopy(dx, dy, obj, sx1, sy1, sx2, sy2, false);
}

void DrawStretch(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, int dw, int dh) {
  StretchCopy(dx, dy, obj, sx1, sy1, sx2, sy2, dw, dh, true);
}

void DrawStretchOpaque(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, int dw, int dh) {
  StretchCopy(dx, dy, obj, sx1, sy1, sx2, sy2, dw, dh, false);
}

bool DrawBlend(int dx, int dy, float fr, float fg, float fb, int obj, int sx1, int sy1, int sx2, int sy2) {
  BlendChannel red, green, blue;
  red.Set(fr, Format.RedMax, Format.RedShift);
  green.Set(fg, Format.GreenMax, Format.GreenShift);
  blue.Set(fb, Format.BlueMax, Format.BlueShift);
  return PixelLoop(dx, dy, obj, sx1, sy1, sx2, sy2, [&](uint16_t s, uint16_t d) {
    return static_cast<uint16_t>(red.Mix(s, d) | green.Mix(s, d) | blue.Mix(s, d));
  });
}

bool DrawAdd(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2) {
  return PixelLoop(dx, dy, obj, sx1, sy1, sx2, sy2, [](uint16_t s, uint16_t d) {
    const Channels a = Decode(s), b = Decode(d);
    return static_cast<uint16_t>(AddTable[0][a.r][0][b.r] | AddTable[1][a.g][0][b.g] | AddTable[2][a.b][0][b.b]);
  });
}

bool DrawSubtract(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2) {
  // Every channel of the background loses the source's red: a grey source darkens by its
  // brightness.
  return PixelLoop(dx, dy, obj, sx1, sy1, sx2, sy2, [](uint16_t s, uint16_t d) {
    const int amount = DecodeTable[s][0];
    const Channels b = Decode(d);
    return static_cast<uint16_t>(SubtractTable[0][b.r][amount] | SubtractTable[1][b.g][amount] |
                                 SubtractTable[2][b.b][amount]);
  });
}

bool DrawEdge(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2) {
  return OverSpan(dx, dy, obj, sx1, sy1, sx2, sy2, [](const Surface& src, const Span& s) {
    const int w = static_cast<int>(s.w), h = static_cast<int>(s.h);
    auto source = [&](int x, int y) { return src.Row(static_cast<int>(s.sy) + y)[s.sx + x]; };
    auto dest = [&](int x, int y) -> uint16_t& { return BackBuffer.Row(static_cast<int>(s.dy) + y)[s.dx + x]; };
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const uint16_t p = source(x, y);
        if (!p) continue;
        Channels sum = Decode(p);
        int count = 1;
        // A transparent neighbour inside the rectangle lets the background there into the mean.
        // The background under a transparent pixel is never written here, so the order does not
        // matter.
        auto take = [&](int nx, int ny) {
          if (source(nx, ny)) return;
          const Channels b = Decode(dest(nx, ny));
          sum.r += b.r;
          sum.g += b.g;
          sum.b += b.b;
          ++count;
        };
        if (x > 0) take(x - 1, y);
        if (x < w - 1) take(x + 1, y);
        if (y > 0) take(x, y - 1);
        if (y < h - 1) take(x, y + 1);
        dest(x, y) = count == 1 ? p : Encode5(sum.r / count, sum.g / count, sum.b / count);
      }
    }
  });
}

bool DrawMasked(int dx, int dy, int keepRed, int keepGreen, int keepBlue, int obj, int sx1, int sy1, int sx2,
                int sy2) {
  const uint16_t mask = static_cast<uint16_t>((keepRed ? Format.RedMask : 0) | (keepGreen ? Format.GreenMask : 0) |
                                              (keepBlue ? Format.BlueMask : 0));
  return PixelLoop(dx, dy, obj, sx1, sy1, sx2, sy2, [mask](uint16_t s, uint16_t) {
    return static_cast<uint16_t>(s & mask);
  });
}

bool DrawDarkened(int dx, int dy, int level, int obj, int sx1, int sy1, int sx2, int sy2) {
  const int amount = 31 - ClampLevel(level);
  return PixelLoop(dx, dy, obj, sx1, sy1, sx2, sy2, [amount](uint16_t s, uint16_t) {
    const Channels a = Decode(s);
    return static_cast<uint16_t>(SubtractTable[0][a.r][amount] | SubtractTable[1][a.g][amount] |
                                 SubtractTable[2][a.b][amount]);
  });
}

bool DrawBrightened(int dx, int dy, int level, int obj, int sx1, int sy1, int sx2, int sy2) {
  const int amount = ClampLevel(level);
  return PixelLoop(dx, dy, obj, sx1, sy1, sx2, sy2, [amount](uint16_t s, uint16_t) {
    const Channels a = Decode(s);
    return static_cast<uint16_t>(AddTable[0][a.r][0][amount] | AddTable[1][a.g][0][amount] |
                                 AddTable[2][a.b][0][amount]);
  });
}

// ---- quad -------------------------------------------------------------------------------------------
// Maps the source rectangle onto the quadrilateral P0..P3 scan line by scan line. Each line runs
// between two edges of the quad; the source point of each pixel is interpolated along the edges
// and then along the line.
bool DrawQuad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int obj, int sx1, int sy1, int sx2,
              int sy2, int opaque) {
  if (!Drawable()) return false;
  Surface* src = ObjectSurface(obj);
  if (!src) return false;
  if (sx1 == -1) sx1 = 0;
  if (sy1 == -1) sy1 = 0;
  if (sx2 == -1) sx2 = src->width;
  if (sy2 == -1) sy2 = src->height;
  const int64_t px[4] = {x0, x1, x2, x3}, py[4] = {y0, y1, y2, y3};
  const int64_t su[4] = {sx1, static_cast<int64_t>(sx2) - 1, static_cast<int64_t>(sx2) - 1, sx1};
  const int64_t sv[4] = {sy1, sy1, static_cast<int64_t>(sy2) - 1, static_cast<int64_t>(sy2) - 1};

  // Edge i runs from corner i to corner i + 1. A horizontal edge never counts as crossing a line.
  auto crosses = [&](int i, int64_t y) {
    const int64_t a = py[i & 3], b = py[(i + 1) & 3];
    return a != b && std::min(a, b) <= y && y <= std::max(a, b);
  };
  // A top or bottom corner: its y is the smallest or the largest of the four.
  const int64_t yMin = *std::min_element(py, py + 4), yMax = *std::max_element(py, py + 4);
  auto extreme = [&](int i) { return py[i] == yMin || py[i] == yMax; };
  struct EdgePoint {
    int64_t x, u, v;
  };
  auto pointOn = [&](int i, int64_t y) {
    const int a = i & 3, b = (i + 1) & 3;
    const double t = static_cast<double>(py[a] - y) / static_cast<double>(py[a] - py[b]);
    return EdgePoint{static_cast<int64_t>(px[a] + static_cast<double>(px[b] - px[a]) * t),
                     static_cast<int64_t>(su[a] + static_cast<double>(su[b] - su[a]) * t),
                     static_cast<int64_t>(sv[a] + static_cast<double>(sv[b] - sv[a]) * t)};
  };

  // Lines and columns off the screen are never visited, however far away the corners lie.
  const int64_t lineFirst = std::max<int64_t>(yMin, 0);
  const int64_t lineLast = std::min<int64_t>(yMax, BackBuffer.height - 1);
  const int64_t columnLast = BackBuffer.width - 1;
  for (int64_t y = lineFirst; y <= lineLast; ++y) {
    int first = -1, second = -1;
    for (int i = 0; i < 4 && first < 0; ++i)
      if (crosses(i, y)) first = i;
    if (first < 0) continue;
    for (int i : {first + 2, first + 1, first + 3}) {
      if (crosses(i, y)) {
        second = i & 3;
        break;
      }
    }
    // A line through the side corner P1 with P0 on the top or bottom: the two edges meeting in P1
    // would give a one-pixel span; the line runs on to P3→P0. (For any other quad the first two
    // crossing edges already give the whole span through a corner.)
    if (first == 0 && second == 1 && extreme(0) && !extreme(1)) second = crosses(3, y) ? 3 : -1;
    if (second < 0) continue;  // no second edge: the line is left out
    const EdgePoint a = pointOn(first, y), b = pointOn(second, y);
    const int64_t xLow = std::max<int64_t>(std::min(a.x, b.x), 0);
    const int64_t xHigh = std::min<int64_t>(std::max(a.x, b.x), columnLast);
    uint16_t* line = BackBuffer.Row(static_cast<int>(y));
    for (int64_t x = xLow; x <= xHigh; ++x) {
      const double s = a.x == b.x ? 0.0 : static_cast<double>(x - a.x) / static_cast<double>(b.x - a.x);
      const int64_t u = static_cast<int64_t>(a.u + static_cast<double>(b.u - a.u) * s);
      const int64_t v = static_cast<int64_t>(a.v + static_cast<double>(b.v - a.v) * s);
      if (u < 0 || v < 0 || u >= src->width || v >= src->height) continue;  // outside the picture
      const uint16_t p = src->Row(static_cast<int>(v))[u];
      if (opaque || p) line[x] = p;
    }
  }
  return true;
}

// ---- screen grab, fill, box -----------------------------------------------------------------------
void GrabScreen(int obj, int left, int top, int right, int bottom) {
  if (!Drawable()) return;
  Surface* dst = ObjectSurface(obj);
  if (!dst) return;
  if (!InsideSurface(BackBuffer, left, top, right, bottom)) return;
  if (!InsideSurface(*dst, 0, 0, static_cast<int64_t>(right) - left, static_cast<int64_t>(bottom) - top)) return;
  CopyRows(*dst, 0, 0, BackBuffer, left, top, right - left, bottom - top, false, 0);
}

void FillBlack(int left, int top, int right, int bottom) {
  if (!Drawable()) return;
  if (BackBuffer.lost) {
    RestoreSurfaces();
    return;
  }
  if (!InsideSurface(BackBuffer, left, top, right, bottom)) return;
  for (int y = top; y < bottom; ++y) std::fill(BackBuffer.Row(y) + left, BackBuffer.Row(y) + right, 0);
}

void DrawBox(int left, int top, int right, int bottom, uint32_t fill, uint32_t outline, int outlineWidth) {
  if (!Drawable()) return;
  plat::Canvas canvas(BackBuffer.pixels.data(), BackBuffer.width, BackBuffer.height, BackBuffer.pitch);
  plat::Pen pen;
  pen.colour = PixelFromColour(outline);
  pen.width = outlineWidth;
  plat::Brush brush;
  brush.kind = plat::BrushKind::Solid;
  brush.colour = PixelFromColour(fill);
  plat::DrawRectangle(canvas, left, top, right, bottom, pen, brush);
}

void DrawLine(int x0, int y0, int x1, int y1, uint32_t colour, int width) {
  if (!Drawable()) return;
  plat::Canvas canvas(BackBuffer.pixels.data(), BackBuffer.width, BackBuffer.height, BackBuffer.pitch);
  canvas.clipLeft = std::max(0, ClipRect.left);
  canvas.clipTop = std::max(0, ClipRect.top);
  canvas.clipRight = std::min(BackBuffer.width, ClipRect.right);
  canvas.clipBottom = std::min(BackBuffer.height, ClipRect.bottom);
  plat::Pen pen;
  pen.colour = PixelFromColour(colour);
  pen.width = width;
  plat::DrawLine(canvas, x0, y0, x1, y1, pen);
}

void DrawHatchedRoundBox(int left, int top, int right, int bottom, int ellipseW, int ellipseH, uint32_t hatch,
                         uint32_t outline, uint32_t background) {
  if (!Drawable()) return;
  plat::Canvas canvas(BackBuffer.pixels.data(), BackBuffer.width, BackBuffer.height, BackBuffer.pitch);
  plat::Pen pen;
  pen.colour = PixelFromColour(outline);
  plat::Brush brush;
  brush.kind = plat::BrushKind::DiagonalCross;
  brush.colour = PixelFromColour(hatch);
  brush.hatchBackground = true;
  brush.background = PixelFromColour(background);
  plat::DrawRoundRect(canvas, left, top, right, bottom, ellipseW, ellipseH, pen, brush);
}

}  // namespace elDraw
