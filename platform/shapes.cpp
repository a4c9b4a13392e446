// Rectangles, rounded rectangles, lines and hatched fills on 16-bit canvases, drawn the way a
// window system's drawing interface draws them: right and bottom edges excluded, the pen's border
// on the outermost pixels, hatch patterns aligned to the canvas origin.
#include <algorithm>
#include <cstdlib>

#include "platform/canvas.h"

namespace plat {

namespace {

// The diagonal cross hatch: both diagonals every 8 pixels.
bool HatchOn(int x, int y) { return ((x + y) & 7) == 0 || ((x - y) & 7) == 0; }

void BrushPixel(Canvas& c, int x, int y, const Brush& brush) {
  switch (brush.kind) {
    case BrushKind::Null:
      return;
    case BrushKind::Solid:
      c.Put(x, y, brush.colour);
      return;
    case BrushKind::DiagonalCross:
      if (HatchOn(x, y))
        c.Put(x, y, brush.colour);
      else if (brush.hatchBackground)
        c.Put(x, y, brush.background);
      return;
  }
}

// Inside test for a rectangle with elliptic corners of radii rx, ry (pixel centres).
bool InsideRound(int x, int y, int left, int top, int right, int bottom, double rx, double ry) {
  double px = x + 0.5, py = y + 0.5;
  if (px < left || px > right || py < top || py > bottom) return false;
  if (rx <= 0 || ry <= 0) return true;
  double cx = px < left + rx ? left + rx : (px > right - rx ? right - rx : px);
  double cy = py < top + ry ? top + ry : (py > bottom - ry ? bottom - ry : py);
  double nx = (px - cx) / rx, ny = (py - cy) / ry;
  return nx * nx + ny * ny <= 1.0;
}

}  // namespace

void FillRect(Canvas& canvas, int left, int top, int right, int bottom, uint16_t value) {
  left = std::max(left, canvas.clipLeft);
  top = std::max(top, canvas.clipTop);
  right = std::min(right, canvas.clipRight);
  bottom = std::min(bottom, canvas.clipBottom);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) canvas.pixels[static_cast<size_t>(y) * canvas.pitch + x] = value;
}

void DrawRectangle(Canvas& canvas, int left, int top, int right, int bottom, const Pen& pen, const Brush& brush) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  int w = pen.visible ? std::max(1, pen.width) : 0;
  // A wide pen is centred on the line a one-pixel pen would draw.
  int outL = left - (w - 1) / 2, outT = top - (w - 1) / 2;
  int outR = right + w / 2, outB = bottom + w / 2;
  int x0 = std::max(outL, canvas.clipLeft), x1 = std::min(outR, canvas.clipRight);
  int y0 = std::max(outT, canvas.clipTop), y1 = std::min(outB, canvas.clipBottom);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      bool border = w > 0 && (x < outL + w || x >= outR - w || y < outT + w || y >= outB - w);
      if (border)
        canvas.Put(x, y, pen.colour);
      else
        BrushPixel(canvas, x, y, brush);
    }
  }
}

void DrawRoundRect(Canvas& canvas, int left, int top, int right, int bottom, int ellipseW, int ellipseH,
                   const Pen& pen, const Brush& brush) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  double rx = std::min(std::abs(ellipseW), right - left) / 2.0;
  double ry = std::min(std::abs(ellipseH), bottom - top) / 2.0;
  int w = pen.visible ? std::max(1, pen.width) : 0;
  int x0 = std::max(left, canvas.clipLeft), x1 = std::min(right, canvas.clipRight);
  int y0 = std::max(top, canvas.clipTop), y1 = std::min(bottom, canvas.clipBottom);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!InsideRound(x, y, left, top, right, bottom, rx, ry)) continue;
      bool inner = w == 0 || InsideRound(x, y, left + w, top + w, right - w, bottom - w, std::max(0.0, rx - w),
                                         std::max(0.0, ry - w));
      if (inner)
        BrushPixel(canvas, x, y, brush);
      else
        canvas.Put(x, y, pen.colour);
    }
  }
}

void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1, const Pen& pen) {
  if (!pen.visible) return;
  int w = std::max(1, pen.width);
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int x = x0, y = y0;
  // Bresenham; the end point is left out.
  while (!(x == x1 && y == y1)) {
    for (int oy = 0; oy < w; ++oy)
      for (int ox = 0; ox < w; ++ox) canvas.Put(x + ox - (w - 1) / 2, y + oy - (w - 1) / 2, pen.colour);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace plat
