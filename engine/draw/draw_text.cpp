// Text on the back buffer in the two Japanese faces: a begin/end bracket around any number of
// colour settings and text outputs, as a device context is held for the bracket.
#include "engine/draw/draw.h"
#include "platform/canvas.h"

namespace elDraw {

namespace {

// The font description: allocated at display setup, kept between brackets (a face number other
// than 0 and 1 keeps the previous face), freed at shutdown.
struct FontDescription {
  int face = 1;
  int height = 0;
  int angle = 0;
  int weight = 0;
  bool italic = false;
  bool underline = false;
};
FontDescription* g_font = nullptr;

struct Bracket {
  bool open = false;
  plat::FontSpec desc;
  plat::TextColours colours;
} g_bracket;

}  // namespace

void InitText() {
  if (!g_font) g_font = new FontDescription();
}

void FreeText() {
  delete g_font;
  g_font = nullptr;
  g_bracket.open = false;
}

void BeginText(int face, int height, int angle, int bold, int italic, int underline) {
  if (!g_font) return;
  if (face == 0 || face == 1) g_font->face = face;
  g_font->height = height;
  g_font->angle = angle;
  g_font->weight = bold == 0 ? 400 : (bold == 1 ? 700 : 0);
  g_font->italic = italic != 0;
  g_font->underline = underline != 0;

  g_bracket.open = true;
  g_bracket.desc = plat::FontSpec();
  g_bracket.desc.face = g_font->face;
  g_bracket.desc.height = g_font->height;
  g_bracket.desc.angle = g_font->angle;
  g_bracket.desc.weight = g_font->weight == 0 ? 400 : g_font->weight;  // 0: the default weight
  g_bracket.desc.italic = g_font->italic;
  g_bracket.desc.underline = g_font->underline;
  // A fresh device context: black text on a white, opaque background.
  g_bracket.colours = plat::TextColours();
  g_bracket.colours.text = PixelFromColour(0x000000);
  g_bracket.colours.background = PixelFromColour(0xFFFFFF);
  g_bracket.colours.opaque = true;
}

void SetTextColours(uint32_t text, uint32_t background, int transparent) {
  if (!g_bracket.open) return;
  g_bracket.colours.text = PixelFromColour(text);
  g_bracket.colours.background = PixelFromColour(background);
  if (transparent) g_bracket.colours.opaque = false;
}

void TextOut(int x, int y, const char* textSjis) {
  if (!g_bracket.open || !DisplayUp || !textSjis || g_bracket.desc.height == 0) return;
  plat::Canvas canvas(BackBuffer.pixels.data(), BackBuffer.width, BackBuffer.height, BackBuffer.pitch);
  plat::FontSpec desc = g_bracket.desc;
  // A negative height asks for the character height rather than the cell height; the cell is
  // then a little larger.
  if (desc.height < 0) desc.height = -desc.height * 9 / 8;
  plat::DrawText(canvas, desc, x, y, textSjis, g_bracket.colours);
}

void EndText() { g_bracket.open = false; }

void DrawPlainText(int x, int y, const char* textSjis) {
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColours(0xFFFFFF, 0x800000, 0);
  TextOut(x, y, textSjis);
  EndText();
}

}  // namespace elDraw
