// The graphics engine elDraw: the 320 × 240 16-bit back buffer and its presentation, the table of
// numbered sprite objects, the drawing operations with their blend arithmetic, and text.
// Surfaces are plain 16-bit pixel buffers owned here; the platform only receives the finished
// picture once per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace elDraw {

// ---- surfaces and objects ---------------------------------------------------------------------
struct Surface {
  int width = 0, height = 0;
  int pitch = 0;                  // pixels from one row to the next
  std::vector<uint16_t> pixels;   // empty = no surface
  bool lost = false;              // the contents must be restored before use
  bool Valid() const { return !pixels.empty(); }
  uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch); }
  const uint16_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch); }
  void Create(int w, int h);
  void Release();
};

constexpr int kObjectCount = 1024;
constexpr int kFirstLoadable = 4;  // 0..3 are the internal objects made by display setup
constexpr int kNameSize = 32;      // up to 31 bytes plus the terminator

struct SpriteObject {
  Surface surface;
  char name[kNameSize];   // "" = free; "*" = blank object from CreateObject
  int32_t fromPack;       // 0: a single file
  int32_t placement;      // memory placement used when the picture is reloaded
  uint32_t keyColour;     // 0x00BBGGRR; 0xFFFFFFFF = the picture's top-left pixel
  uint16_t keyValue;      // the key as this surface's pixel value
  uint16_t width, height;
};

extern SpriteObject Objects[kObjectCount];
extern uint32_t CurrentKeyColour;
extern int CaptureSprite;

// ---- display state ----------------------------------------------------------------------------
struct Rect {
  int left, top, right, bottom;
};

struct PixelFormat {
  uint32_t RedMask, GreenMask, BlueMask;
  int RedShift, GreenShift, BlueShift;
  int RedMax, GreenMax, BlueMax;
  int RedShift5, GreenShift5, BlueShift5;
};

extern bool DisplayUp;          // the display is set up (false before Screen and after Shutdown)
extern bool HardwareDevice;
extern Surface BackBuffer;
extern int ScreenWidth, ScreenHeight;
extern Rect ClipRect;
extern Rect PresentSourceRect;
extern int DisplayDepth;
extern bool CanStretch;
extern bool VSyncWait;
// The platform's present waits for the display's own blank (about 60 Hz), which then stands for the
// virtual one; read once by Screen.
extern bool DisplayBlank;
extern PixelFormat Format;
// The windowed client size the shell keeps; Screen(-1, …) uses it.
extern int WindowClientWidth, WindowClientHeight;

// ---- blend tables -------------------------------------------------------------------------------
// DecodeTable[p] = five-bit red, green, blue of pixel p. AddTable[c][v][k][w] =
// min(max(v − k, 0) + w, 31) << channel c's five-bit shift. SubtractTable[c][v][w] =
// max(v − w, 0) << the same shift.
extern uint8_t DecodeTable[65536][3];
extern uint16_t AddTable[3][32][32][32];
extern uint16_t SubtractTable[3][32][32];
extern bool BlendTablesBuilt;

// ---- display setup, frame, shutdown -------------------------------------------------------------
bool Screen(int width, int height, int placement);
// The masks of a 16-bit format into Format; false when a mask is empty or the fields overlap.
bool AnalysePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);
void BuildBlendTables();
void ClearBackBuffer();
// Waits for the next blank of the virtual 60 Hz display.
void WaitForVirtualBlank();
void Present();
void RestoreSurfaces();
void Shutdown();
// Leaves the full-screen picture so that a message box can be seen (nothing to do here).
void FlipToGDISurface();

// ---- sprite objects ------------------------------------------------------------------------------
int LoadObject(const char* name, int placement);
int CreateObject(int width, int height, int placement);
void ReleaseObject(int obj);
bool SwapObject(const char* name, int obj, int placement);
void SetKeyColour(uint32_t colour);
// The 16-bit value of a 0x00BBGGRR colour in the current pixel format.
uint16_t PixelFromColour(uint32_t colour);

// ---- drawing --------------------------------------------------------------------------------------
// Each operation copies the source rectangle (sx1, sy1)–(sx2, sy2), right and bottom exclusive, of
// sprite object obj into the back buffer. Destinations are clipped to ClipRect, except on the
// stretching path, whose destination must lie inside the back buffer. A source rectangle that
// leaves its object, an object number outside 0..1023 or an object without a picture draws
// nothing (the pixel loops then return false); a rectangle clipped away entirely returns true.
// Nothing is drawn while the display is down. Copies with a key leave out the object's key value
// (black); the pixel loops leave out the pixel value 0.
void Draw(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2);
void DrawOpaque(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2);
void DrawStretch(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, int dw, int dh);
void DrawStretchOpaque(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2, int dw, int dh);
bool DrawBlend(int dx, int dy, float fr, float fg, float fb, int obj, int sx1, int sy1, int sx2, int sy2);
bool DrawAdd(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2);
bool DrawSubtract(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2);
bool DrawEdge(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2);
bool DrawMasked(int dx, int dy, int keepRed, int keepGreen, int keepBlue, int obj, int sx1, int sy1, int sx2,
                int sy2);
bool DrawDarkened(int dx, int dy, int level, int obj, int sx1, int sy1, int sx2, int sy2);
bool DrawBrightened(int dx, int dy, int level, int obj, int sx1, int sy1, int sx2, int sy2);
bool DrawQuad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int obj, int sx1, int sy1, int sx2,
              int sy2, int opaque);
void GrabScreen(int obj, int left, int top, int right, int bottom);
void FillBlack(int left, int top, int right, int bottom);
void DrawBox(int left, int top, int right, int bottom, uint32_t fill, uint32_t outline, int outlineWidth);
// A line from (x0, y0) to (x1, y1), the end point not drawn, clipped to ClipRect; colour 0x00BBGGRR.
void DrawLine(int x0, int y0, int x1, int y1, uint32_t colour, int width);
// A rounded box (right and bottom exclusive) filled with a diagonal cross hatch on an opaque
// background and outlined with a one-pixel pen; colours 0x00BBGGRR.
void DrawHatchedRoundBox(int left, int top, int right, int bottom, int ellipseW, int ellipseH, uint32_t hatch,
                         uint32_t outline, uint32_t background);

// ---- text -------------------------------------------------------------------------------------------
void InitText();   // allocates the font description (display setup)
void FreeText();   // frees it (shutdown)
void BeginText(int face, int height, int angle, int bold, int italic, int underline);
void SetTextColours(uint32_t text, uint32_t background, int transparent);
void TextOut(int x, int y, const char* textSjis);
void EndText();
void DrawPlainText(int x, int y, const char* textSjis);

}  // namespace elDraw
