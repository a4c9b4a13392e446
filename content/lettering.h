// Lettering for pictures that carry words: the game's own two Japanese faces rendered through
// the platform's text routine, then coloured, outlined and shadowed as banners and menus need.
#pragma once

#include <string>

#include "content/core.h"
#include "content/raster.h"

namespace content {

// Coverage of a Shift-JIS text (alpha = coverage, colour white), tightly cropped.
// face 0 = Mincho, 1 = Gothic; height = cell height in pixels.
Img TextMask(const char* sjis, int face, int height, bool bold = false);

struct LetterStyle {
  int face = 1;
  int height = 16;
  bool bold = false;
  Gradient fill;              // vertical, top (0) to bottom (1)
  Col outline = Col(0, 0, 0, 0);
  float outlineWidth = 0;     // pixels; 0 = none
  Col outline2 = Col(0, 0, 0, 0);
  float outline2Width = 0;    // a second, outer outline
  Col shadow = Col(0, 0, 0, 0);
  int shadowDx = 0, shadowDy = 0;
  float stretchX = 1.0f;      // horizontal scale of the glyphs
  int spacing = 0;            // extra pixels between characters (0 = the font's advance)
};

// A style with a vertical gradient from top to bottom and an outline.
LetterStyle Style(int face, int height, Col top, Col bottom, Col outline, float outlineWidth, bool bold = false);

// A finished lettering picture with a transparent margin around it.
Img Letter(const char* sjis, const LetterStyle& style);
// The same, squeezed to at most maxW pixels wide and hard-edged for a keyed sheet.
Img LetterFit(const char* sjis, const LetterStyle& style, int maxW);
// Grows the alpha of a mask by r pixels (round brush).
Img Dilate(const Img& mask, float r);
// Horizontal scaling with linear filtering.
Img ScaleX(const Img& img, float k);
Img Resize(const Img& img, int w, int h);

}  // namespace content
