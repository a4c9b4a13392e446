/*
 * Renders Shift-JIS text into white coverage masks through the platform's text routine and builds
 * finished lettering from them. Letter lays out the mask, either whole or glyph by glyph when
 * spacing is set, and can stretch it. It then stacks shadow, outer outline, outline and gradient
 * fill on a padded picture, using Dilate for the outlines and Resize for any scaling. LetterFit
 * adds a width limit and hard alpha on top of Letter.
 */
#include "content/lettering.h"

#include <cstring>
#include <mutex>

#include "platform/canvas.h"

namespace content {

Img TextMask(const char* sjis, int face, int height, bool bold) {
  // The platform's text rasteriser keeps one glyph cache for the (single-threaded) game; the
  // generator's two workers take turns with it.
  static std::mutex rasteriser;
  // The lock covers the whole rendering, measuring and drawing alike.
  std::lock_guard<std::mutex> lock(rasteriser);
  plat::FontSpec font;
  font.face = face;
  font.height = height;
  font.weight = bold ? 700 : 400;
  font.antialias = true;
  int advance = plat::MeasureText(font, sjis);
  // The canvas leaves room around text drawn at (4, 4): height 16 and advance 40 give a 64 x 40
  // buffer, and the crop below removes the margin.
  int w = advance + height + 8, h = height * 2 + 8;
  std::vector<uint16_t> pixels(size_t(w) * h, 0);
  plat::Canvas canvas(pixels.data(), w, h, w);
  plat::TextColours colours;
  colours.text = 0xFFFF;
  plat::DrawText(canvas, font, 4, 4, sjis, colours);
  Img out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t v = pixels[size_t(y) * w + x];
      // The green field is bits 5 to 10 of the 16-bit pixel, so 63 means full coverage.
      float a = float((v >> 5) & 63) / 63.0f;  // the green channel carries the coverage
      out.at(x, y) = Col(1, 1, 1, a);
    }
  Rect r = OpaqueBounds(out, 0.01f);
  // Text that draws nothing yields a 1 x 1 picture rather than an empty one.
  if (r.empty()) return Img(1, 1);
  return Crop(out, r.x, r.y, r.w, r.h);
}

Img Dilate(const Img& m, float r) {
  // The output grows by R = ceil(r) on every side so the spread is never clipped.
  int R = int(std::ceil(r));
  Img out(m.w + 2 * R, m.h + 2 * R);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      float best = 0;
      for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
          int sx = x - R + dx, sy = y - R + dy;
          if (!m.inside(sx, sy)) continue;
          float d = std::sqrt(float(dx * dx + dy * dy));
          // Each neighbour is weighted by r + 0.5 - distance, clamped to 0..1, for a soft round
          // edge. With r 1.5, distance 1 counts fully, a diagonal at 1.41 counts 0.59 and distance
          // 2 counts not at all.
          float k = Clamp01(r + 0.5f - d);
          if (k <= 0) continue;
          best = std::max(best, m.at(sx, sy).a * k);
        }
      out.at(x, y) = Col(1, 1, 1, best);
    }
  return out;
}

Img Resize(const Img& img, int w, int h) {
  Img out(std::max(1, w), std::max(1, h));
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // Output pixel centres map to source coordinates, and neighbours past the edge clamp to the
      // border pixel.
      float sx = (x + 0.5f) * img.w / out.w - 0.5f, sy = (y + 0.5f) * img.h / out.h - 0.5f;
      int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
      float fx = sx - x0, fy = sy - y0;
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          int xx = std::min(img.w - 1, std::max(0, x0 + i)), yy = std::min(img.h - 1, std::max(0, y0 + j));
          float k = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
          const Col& c = img.at(xx, yy);
          // Colours are weighted by alpha and divided back out, so the colour of transparent
          // pixels does not bleed into edges.
          r += c.r * c.a * k, g += c.g * c.a * k, b += c.b * c.a * k, a += c.a * k;
        }
      out.at(x, y) = a > 0 ? Col(r / a, g / a, b / a, a) : Col(0, 0, 0, 0);
    }
  return out;
}

Img ScaleX(const Img& img, float k) { return Resize(img, std::max(1, int(std::lround(img.w * k))), img.h); }

LetterStyle Style(int face, int height, Col top, Col bottom, Col outline, float outlineWidth, bool bold) {
  LetterStyle s;
  s.face = face;
  s.height = height;
  s.bold = bold;
  s.fill.stops = {{0, top}, {1, bottom}};
  s.outline = outline;
  s.outlineWidth = outlineWidth;
  return s;
}

Img LetterFit(const char* sjis, const LetterStyle& style, int maxW) {
  Img img = Letter(sjis, style);
  // Only the width is squeezed; the height stays.
  if (img.w > maxW) img = Resize(img, maxW, img.h);
  HardenAlpha(img, 0.45f);
  return img;
}

Img Letter(const char* sjis, const LetterStyle& st) {
  Img mask;
  if (st.spacing == 0) {
    mask = TextMask(sjis, st.face, st.height, st.bold);
  } else {
    // Re-lay the glyphs one by one (a Shift-JIS lead byte starts a two-byte character).
    std::vector<Img> glyphs;
    for (size_t i = 0; sjis[i];) {
      unsigned char c = static_cast<unsigned char>(sjis[i]);
      // A lead byte takes its follower only when that is not the terminator, so a trailing lead
      // byte is read alone.
      size_t n = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && sjis[i + 1] ? 2 : 1;
      std::string one(sjis + i, n);
      glyphs.push_back(one == " " ? Img(st.height / 3, 1) : TextMask(one.c_str(), st.face, st.height, st.bold));
      i += n;
    }
    int w = 0, h = 0;
    for (const Img& g : glyphs) w += g.w + st.spacing, h = std::max(h, g.h);
    // The laid picture has height/3 spare rows below the tallest glyph.
    Img laid(std::max(1, w), std::max(1, h + st.height / 3));
    int x = 0;
    Img ref = TextMask("M", st.face, st.height, st.bold);
    for (const Img& g : glyphs) {
      // Bottom-align glyphs of different heights against a common baseline.
      int y = std::max(0, h - g.h);
      // Glyphs shorter than half an "M" are centred on half the line height instead. With h 20, a
      // 4-pixel glyph against a 16-pixel M sits at y 8 rather than 16.
      if (g.h < ref.h / 2) y = std::max(0, h / 2 - g.h / 2);
      Copy(laid, g, x, y);
      x += g.w + st.spacing;
    }
    Rect r = OpaqueBounds(laid, 0.01f);
    mask = r.empty() ? laid : Crop(laid, r.x, r.y, r.w, r.h);
  }
  if (st.stretchX != 1.0f) mask = ScaleX(mask, st.stretchX);
  // The margin covers both outlines, the larger shadow offset and 2 pixels: outlines 2 and 1.5
  // with shadow (3, 2) give ceil(3.5) + 3 + 2 = 9.
  int pad = int(std::ceil(st.outlineWidth + st.outline2Width)) + std::max(std::abs(st.shadowDx), std::abs(st.shadowDy)) + 2;
  Img out(mask.w + 2 * pad, mask.h + 2 * pad);
  auto place = [&](const Img& m, int ox, int oy, const std::function<Col(int, int)>& colour) {
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        float a = m.at(x, y).a;
        if (a <= 0) continue;
        int X = x + ox, Y = y + oy;
        if (!out.inside(X, Y)) continue;
        Col c = colour(x, y);
        BlendOver(out.at(X, Y), c, c.a * a);
      }
  };
  // Layers blend in order, each over the last: shadow, outer outline, outline, fill. The shadow
  // takes the shape of the outermost outline present, or of the bare mask when there are none.
  if (st.outline2Width > 0) {
    Img d = Dilate(mask, st.outlineWidth + st.outline2Width);
    // The dilated mask is R pixels larger on each side, so it is placed at pad - R to stay centred
    // on the glyphs.
    int R = int(std::ceil(st.outlineWidth + st.outline2Width));
    if (st.shadow.a > 0) place(d, pad - R + st.shadowDx, pad - R + st.shadowDy, [&](int, int) { return st.shadow; });
    place(d, pad - R, pad - R, [&](int, int) { return st.outline2; });
  }
  if (st.outlineWidth > 0) {
    Img d = Dilate(mask, st.outlineWidth);
    int R = int(std::ceil(st.outlineWidth));
    if (st.shadow.a > 0 && st.outline2Width <= 0)
      place(d, pad - R + st.shadowDx, pad - R + st.shadowDy, [&](int, int) { return st.shadow; });
    place(d, pad - R, pad - R, [&](int, int) { return st.outline; });
  } else if (st.shadow.a > 0) {
    place(mask, pad + st.shadowDx, pad + st.shadowDy, [&](int, int) { return st.shadow; });
  }
  Gradient fill = st.fill;
  if (fill.stops.empty()) fill.stops = {{0, Col(1, 1, 1)}, {1, Col(1, 1, 1)}};
  // The fill position y/(h-1) runs from 0 at the top row to 1 at the bottom, and a one-row mask
  // uses 0; an empty gradient fills plain white.
  place(mask, pad, pad, [&](int, int y) { return fill.At(mask.h > 1 ? float(y) / float(mask.h - 1) : 0); });
  return out;
}

}  // namespace content
