// Text in the two Japanese faces with FreeType. Shift-JIS arrives here and is turned into code
// points only for the glyph look-up. Rendered glyphs are kept in a cache, so that text drawn on
// every frame costs no allocation once it has been seen.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/canvas.h"
#include "platform/sjis.h"

namespace plat {

namespace {

// Face 0 tries these paths in order and keeps the first one FreeType opens; face 1 uses the next
// list the same way.
const char* const kMinchoFiles[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
    "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf",
};
const char* const kGothicFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
};

// One rendered glyph: an 8-bit coverage map shared by antialiased and monochrome rendering, placed
// relative to the pen position.
struct Glyph {
  int left = 0, top = 0;          // bitmap offset from the pen, y up
  int width = 0, rows = 0;
  std::vector<uint8_t> coverage;  // 0..255 per pixel
  double advanceX = 0, advanceY = 0;  // pen movement, y up
};

struct FaceMetrics {
  double ppem = 0;
  double ascent = 0;  // pixels above the baseline of the cell
  double descent = 0;
};

// Owns the FreeType library, the two faces and the glyph cache; the text functions below all reach
// it through Fonts().
class FontSystem {
 public:
  // Faces are released before the library that created them.
  ~FontSystem() {
    for (FT_Face& f : faces_)
      if (f) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
  }

  FT_Face Face(int face) {
    // Any face number other than 0 means face 1.
    if (face != 0) face = 1;
    // Opening is tried only once; a failure is remembered, so later calls return null at once
    // until Override resets tried_.
    if (!tried_[face]) {
      tried_[face] = true;
      // The library is created on the first face request and stays null if that fails.
      if (!library_ && FT_Init_FreeType(&library_) != 0) library_ = nullptr;
      if (library_) {
        if (overridden_[face]) {
          if (FT_New_Face(library_, override_[face].c_str(), 0, &faces_[face]) != 0) faces_[face] = nullptr;
        } else {
          const char* const* list = face == 0 ? kMinchoFiles : kGothicFiles;
          for (size_t i = 0; i < 3 && !faces_[face]; ++i)
            if (FT_New_Face(library_, list[i], 0, &faces_[face]) != 0) faces_[face] = nullptr;
        }
      }
    }
    return faces_[face];
  }

  // Points the face at one font file (nullptr: back to the installed fonts). The face is opened
  // again on its next use, and glyphs rendered from the old file are dropped.
  void Override(int face, const char* path) {
    if (face != 0) face = 1;
    overridden_[face] = path != nullptr;
    override_[face] = path ? path : "";
    if (faces_[face]) FT_Done_Face(faces_[face]);
    faces_[face] = nullptr;
    tried_[face] = false;
    // The cache key holds no file, so the glyphs of both faces are dropped.
    cache_.clear();
  }

  // The size that gives the requested cell height, and the cell's ascent and descent.
  FaceMetrics Metrics(FT_Face f, int height) {
    FaceMetrics m;
    // A face that reports 0 units per em is treated as 2048.
    double units = f->units_per_EM ? f->units_per_EM : 2048;
    double up = f->ascender, down = -f->descender;
    // The OS/2 table's Windows ascent and descent, when present and nonzero, replace the face's
    // own ascender and descender.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2))) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        up = os2->usWinAscent;
        down = os2->usWinDescent;
      }
    }
    if (up + down <= 0) up = units, down = 0;
    // Example: height 16 with up 880, down 120 and 1000 units gives ppem 16, ascent 14.08 and
    // descent 1.92 pixels.
    m.ppem = height * units / (up + down);
    m.ascent = up * m.ppem / units;
    m.descent = down * m.ppem / units;
    return m;
  }

  const Glyph* GetGlyph(const FontSpec& desc, char32_t code) {
    FT_Face f = Face(desc.face);
    if (!f || desc.height <= 0 || desc.height > 512) return nullptr;
    // Key layout: code point in bits 0–20, face at bit 21, height (10 bits) from bit 22, angle
    // reduced to 0–359 from bit 32, bold at 41, italic at 42, antialias at 43. An angle of -90 is
    // stored as 270.
    uint64_t key = static_cast<uint64_t>(code) | static_cast<uint64_t>(desc.face & 1) << 21 |
                   static_cast<uint64_t>(desc.height & 0x3FF) << 22 |
                   static_cast<uint64_t>(((desc.angle % 360) + 360) % 360) << 32 |
                   static_cast<uint64_t>(desc.weight >= 600) << 41 | static_cast<uint64_t>(desc.italic) << 42 |
                   static_cast<uint64_t>(desc.antialias) << 43;
    auto it = cache_.find(key);
    if (it != cache_.end()) return &it->second;
    // Past 8192 entries the whole cache is emptied, which invalidates every Glyph pointer handed
    // out before; the callers here use a pointer only until their next GetGlyph call.
    if (cache_.size() > 8192) cache_.clear();

    FaceMetrics m = Metrics(f, desc.height);
    FT_Size_RequestRec req;
    req.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
    req.width = 0;
    // FreeType sizes are 26.6 fixed point, so ppem is scaled by 64.
    req.height = static_cast<FT_Long>(std::lround(m.ppem * 64));
    req.horiResolution = req.vertResolution = 0;
    // A size failure returns null without caching anything, so the glyph is tried again next time.
    if (FT_Request_Size(f, &req) != 0) return nullptr;

    double a = desc.angle * M_PI / 180.0;
    double c = std::cos(a), s = std::sin(a);
    // The slant moves x by 0.21 of the height above the baseline.
    double shear = desc.italic ? 0.21 : 0.0;
    // Rotation × italic shear, in FreeType's y-up space.
    FT_Matrix matrix;
    // The matrix is the rotation by the angle times the shear [[1, shear], [0, 1]], in 16.16 fixed
    // point.
    matrix.xx = static_cast<FT_Fixed>(std::lround(c * 65536));
    matrix.xy = static_cast<FT_Fixed>(std::lround((c * shear - s) * 65536));
    matrix.yx = static_cast<FT_Fixed>(std::lround(s * 65536));
    matrix.yy = static_cast<FT_Fixed>(std::lround((s * shear + c) * 65536));
    FT_Vector delta = {0, 0};
    // The transform is set on the shared face and cleared again after loading, so it applies only
    // to this glyph.
    FT_Set_Transform(f, &matrix, &delta);

    Glyph g;
    // Embedded bitmaps are skipped, so each glyph comes from its outline and takes the transform
    // and the emboldening.
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (desc.antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(f, code, flags) == 0) {
      FT_GlyphSlot slot = f->glyph;
      if (desc.weight >= 600 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // FT_MulFix gives the em size in 26.6 pixels; a 24th of it, at least one pixel. For
        // example, ppem 48 gives 128 (two pixels), and ppem 16 falls back to the minimum of 64.
        FT_Pos strength = std::max<FT_Pos>(64, FT_MulFix(f->units_per_EM, f->size->metrics.y_scale) / 24);
        FT_Outline_Embolden(&slot->outline, strength);
        // The emboldened glyph is wider: so is its advance, as the window system's bold is.
        slot->advance.x += static_cast<FT_Pos>(strength * c);
        slot->advance.y += static_cast<FT_Pos>(strength * s);
      }
      if (FT_Render_Glyph(slot, desc.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.rows = static_cast<int>(bm.rows);
        g.coverage.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 0);
        for (int y = 0; y < g.rows; ++y) {
          const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
          for (int x = 0; x < g.width; ++x) {
            // Monochrome rows pack eight pixels per byte, most significant bit first; each becomes
            // 0 or 255 so both modes share one coverage layout.
            uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
            g.coverage[static_cast<size_t>(y) * g.width + x] = v;
          }
        }
      }
      // The advance is kept even when rendering fails or the bitmap is empty, as for a space. A
      // character that does not load is cached with no bitmap and no advance.
      g.advanceX = slot->advance.x / 64.0;
      g.advanceY = slot->advance.y / 64.0;
    }
    FT_Set_Transform(f, nullptr, nullptr);
    return &cache_.emplace(key, std::move(g)).first->second;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face faces_[2] = {nullptr, nullptr};
  bool tried_[2] = {false, false};
  bool overridden_[2] = {false, false};
  std::string override_[2];
  std::unordered_map<uint64_t, Glyph> cache_;
};

// Created on first use and destroyed at program exit.
FontSystem& Fonts() {
  static FontSystem fonts;
  return fonts;
}

// Blends two RGB565 colours channel by channel, with alpha from 0 to 255. Example: white over
// black at alpha 128 gives red 15, green 31, blue 15.
uint16_t Blend565(uint16_t dst, uint16_t src, int alpha) {
  if (alpha >= 255) return src;
  if (alpha <= 0) return dst;
  int dr = dst >> 11, dg = (dst >> 5) & 63, db = dst & 31;
  int sr = src >> 11, sg = (src >> 5) & 63, sb = src & 31;
  int r = dr + (sr - dr) * alpha / 255, g = dg + (sg - dg) * alpha / 255, b = db + (sb - db) * alpha / 255;
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

// Fills the parallelogram origin + u·along + v·down for u in [0, length), v in [0, height).
void FillTurnedBox(Canvas& canvas, double ox, double oy, double ax, double ay, double length, double height,
                   uint16_t value) {
  double dx = -ay, dy = ax;  // "down" is the advance direction turned clockwise on screen
  double xs[4] = {ox, ox + ax * length, ox + ax * length + dx * height, ox + dx * height};
  double ys[4] = {oy, oy + ay * length, oy + ay * length + dy * height, oy + dy * height};
  // Only the bounding box of the four corners is scanned, and each pixel centre in it is then
  // tested.
  int x0 = static_cast<int>(std::floor(std::min({xs[0], xs[1], xs[2], xs[3]})));
  int x1 = static_cast<int>(std::ceil(std::max({xs[0], xs[1], xs[2], xs[3]})));
  int y0 = static_cast<int>(std::floor(std::min({ys[0], ys[1], ys[2], ys[3]})));
  int y1 = static_cast<int>(std::ceil(std::max({ys[0], ys[1], ys[2], ys[3]})));
  x0 = std::max(x0, canvas.clipLeft), y0 = std::max(y0, canvas.clipTop);
  x1 = std::min(x1, canvas.clipRight), y1 = std::min(y1, canvas.clipBottom);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double px = x + 0.5 - ox, py = y + 0.5 - oy;
      // u and v are the pixel centre's distances along the advance and down directions; they are
      // true distances because (ax, ay) comes from cos and sin and has unit length.
      double u = px * ax + py * ay, v = px * dx + py * dy;
      if (u >= 0 && u < length && v >= 0 && v < height) canvas.Put(x, y, value);
    }
}

}  // namespace

bool FontAvailable(int face) { return Fonts().Face(face) != nullptr; }

void UseFontFile(int face, const char* path) { Fonts().Override(face, path); }

int MeasureText(const FontSpec& font, const char* sjis) {
  // The angle is set to 0 so that advanceX alone gives the length along the baseline at any
  // rotation; these upright glyphs are cached under their own key.
  FontSpec flat = font;
  flat.angle = 0;
  double advance = 0;
  ForEachSjisChar(sjis, [&](char32_t c) {
    if (const Glyph* g = Fonts().GetGlyph(flat, c)) advance += g->advanceX;
  });
  return static_cast<int>(std::lround(advance));
}

int DrawText(Canvas& canvas, const FontSpec& font, int x, int y, const char* sjis, const TextColours& colours) {
  FT_Face face = Fonts().Face(font.face);
  // These are the same height limits as GetGlyph's, checked up front so that nothing is drawn at a
  // size it would refuse.
  if (!face || !sjis || font.height <= 0 || font.height > 512 || !canvas.pixels) return 0;
  FaceMetrics m = Fonts().Metrics(face, font.height);
  double a = font.angle * M_PI / 180.0;
  // Angles turn counter-clockwise on screen, so the y part of the direction is negated for rows
  // that count downwards.
  double ax = std::cos(a), ay = -std::sin(a);  // advance direction on screen (y down)
  double downX = -ay, downY = ax;               // towards the descent
  double length = MeasureText(font, sjis);

  // The opaque background covers the whole cell, measured length by font height, turned with the
  // text.
  if (colours.opaque) FillTurnedBox(canvas, x, y, ax, ay, length, font.height, colours.background);

  // The baseline starts one ascent below the cell's top-left corner.
  double penX = x + downX * m.ascent, penY = y + downY * m.ascent;
  ForEachSjisChar(sjis, [&](char32_t c) {
    const Glyph* g = Fonts().GetGlyph(font, c);
    if (!g) return;
    int gx = static_cast<int>(std::lround(penX)) + g->left;
    // Glyph tops are y-up, so they are subtracted to find the first screen row.
    int gy = static_cast<int>(std::lround(penY)) - g->top;
    for (int row = 0; row < g->rows; ++row) {
      int py = gy + row;
      if (py < canvas.clipTop || py >= canvas.clipBottom) continue;
      for (int col = 0; col < g->width; ++col) {
        int px = gx + col;
        if (px < canvas.clipLeft || px >= canvas.clipRight) continue;
        int cover = g->coverage[static_cast<size_t>(row) * g->width + col];
        if (!cover) continue;
        // Pixels are written directly; the clip tests above keep each write inside the clip
        // rectangle.
        uint16_t& d = canvas.pixels[static_cast<size_t>(py) * canvas.pitch + px];
        // Without antialiasing, any nonzero coverage gets the full text colour.
        d = font.antialias ? Blend565(d, colours.text, cover) : colours.text;
      }
    }
    penX += g->advanceX;
    // advanceY is y-up like the other glyph metrics, hence the subtraction.
    penY -= g->advanceY;
  });

  if (font.underline) {
    // A line one pixel (or a twelfth of the height) thick just below the baseline.
    double thickness = std::max(1.0, std::round(font.height / 12.0));
    // The line starts a third of the descent below the baseline, and at least one pixel below it.
    double start = m.ascent + std::max(1.0, m.descent / 3.0);
    FillTurnedBox(canvas, x + downX * start, y + downY * start, ax, ay, length, thickness, colours.text);
  }
  // The returned width is the measured unrotated length, not the point where the pen ended.
  return static_cast<int>(std::lround(length));
}

}  // namespace plat
