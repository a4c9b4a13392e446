// Drawing on 16-bit pixel buffers, shared by the game and the launcher: pictures read from .bmp
// files, text in the two Japanese faces (FreeType with the IPA fonts), and the simple shapes
// (rectangles, rounded rectangles, lines, hatched brushes) of a window system's drawing
// interface. Colours arrive as 16-bit pixel values in the caller's format, so the routines do not
// depend on the pixel layout, except antialiased text, which blends in 5-6-5.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// A 16-bit target with a clip rectangle (right and bottom exclusive).
struct Canvas {
  uint16_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // pixels per row
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
  Canvas() = default;
  Canvas(uint16_t* p, int w, int h, int pitchPixels)
      : pixels(p), width(w), height(h), pitch(pitchPixels), clipRight(w), clipBottom(h) {}
  bool Inside(int x, int y) const { return x >= clipLeft && x < clipRight && y >= clipTop && y < clipBottom; }
  void Put(int x, int y, uint16_t v) {
    if (Inside(x, y)) pixels[static_cast<size_t>(y) * pitch + x] = v;
  }
  uint16_t Get(int x, int y) const { return pixels[static_cast<size_t>(y) * pitch + x]; }
};

// ---- pictures --------------------------------------------------------------------------------
// A picture converted to 5-6-5 pixels.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;  // width × height, top row first
};

constexpr int kMaxPictureSide = 4096;

// Reads a Windows bitmap (.bmp) held in memory: 1, 4, 8, 16, 24 or 32 bits, with or without run
// length encoding or bit fields; at most kMaxPictureSide pixels on each side. False on anything
// else.
bool DecodeBitmap(const uint8_t* data, size_t size, Picture& out);
// Reads the bitmap file a content name resolves to (platform/files.h).
bool LoadBitmapFile(const std::string& name, Picture& out);

// 0x00BBGGRR → 5-6-5.
inline uint16_t Rgb565(uint32_t colour) {
  uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// ---- text --------------------------------------------------------------------------------------
struct FontSpec {
  int face = 1;          // 0 the Mincho (serif) face, 1 the Gothic (sans) face
  int height = 12;       // cell height in pixels (ascent + descent), as the window system counts it
  int angle = 0;         // escapement in degrees, counter-clockwise
  int weight = 400;      // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool antialias = false;  // false: every pixel fully on or off, as small system text is drawn
};

struct TextColours {
  uint16_t text = 0xFFFF;
  uint16_t background = 0;
  bool opaque = false;  // fill the text's cell box with the background first
};

// True when the face's font file was found (without fonts, text draws nothing).
bool FontAvailable(int face);
// Draws the face (0 or 1) from this font file instead of the installed one; nullptr goes back to
// the installed fonts. A file that cannot be opened leaves the face without a font. For tools and
// tests.
void UseFontFile(int face, const char* path);
// Draws a zero-terminated Shift-JIS text whose cell box has its top-left corner at (x, y); with
// an angle the box turns about that corner. Returns the advance in pixels along the baseline.
int DrawText(Canvas& canvas, const FontSpec& font, int x, int y, const char* sjis, const TextColours& colours);
// The advance of the text in pixels, without drawing.
int MeasureText(const FontSpec& font, const char* sjis);

// ---- shapes -------------------------------------------------------------------------------------
enum class BrushKind { Null, Solid, DiagonalCross };

struct Brush {
  BrushKind kind = BrushKind::Solid;
  uint16_t colour = 0;
  // Hatched brushes: fill the gaps between the lines with this colour when set.
  bool hatchBackground = false;
  uint16_t background = 0;
};

struct Pen {
  bool visible = true;
  uint16_t colour = 0;
  int width = 1;
};

// The rectangle from (left, top) to (right, bottom), right and bottom exclusive: the pen draws
// its border and the brush fills the inside.
void DrawRectangle(Canvas& canvas, int left, int top, int right, int bottom, const Pen& pen, const Brush& brush);
// As DrawRectangle with corners rounded by an ellipse of the given width and height.
void DrawRoundRect(Canvas& canvas, int left, int top, int right, int bottom, int ellipseW, int ellipseH,
                   const Pen& pen, const Brush& brush);
// Fills the rectangle with one value (right and bottom exclusive).
void FillRect(Canvas& canvas, int left, int top, int right, int bottom, uint16_t value);
// A line from (x0, y0) to (x1, y1), the end point not drawn.
void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1, const Pen& pen);

}  // namespace plat
