/*
 * Gives drawing tests a 320×240 display and converts between five-bit components and pixel values,
 * reading shifts and maxima from elDraw::Format, so conversions follow whichever format Screen or
 * Use555 last set; objects and the back buffer are read and written directly through their rows.
 */
#include "support/draw_env.h"

#include <ostream>

#include "engine/draw/draw.h"
#include "platform/platform.h"

namespace testenv {

void DrawTest::SetUp() {
  GameTest::SetUp();
  plat::WindowSpec desc;
  // A window must be open before the screen is made; either failing ends the test.
  ASSERT_TRUE(plat::OpenWindow(desc));
  ASSERT_TRUE(elDraw::Screen(320, 240, 1));
  elDraw::InitText();
  elDraw::SetKeyColour(0x000000);
}

void DrawTest::Use555() {
  ASSERT_TRUE(elDraw::AnalysePixelFormat(0x7C00, 0x03E0, 0x001F));
  elDraw::BuildBlendTables();
}

uint16_t DrawTest::Px(int r5, int g5, int b5) {
  const elDraw::PixelFormat& f = elDraw::Format;
  return static_cast<uint16_t>(r5 << f.RedShift5 | g5 << f.GreenShift5 | b5 << f.BlueShift5);
}

Rgb5 DrawTest::Five(uint16_t p) {
  const elDraw::PixelFormat& f = elDraw::Format;
  auto field = [](uint16_t v, int shift, int max) {
    int c = (v >> shift) & max;
    // A field with maximum 63 is six bits wide, so its low bit is dropped: green 63 gives 31.
    return max == 63 ? c >> 1 : c;
  };
  return {field(p, f.RedShift, f.RedMax), field(p, f.GreenShift, f.GreenMax), field(p, f.BlueShift, f.BlueMax)};
}

int DrawTest::MakeObject(int width, int height, uint16_t fill) {
  int obj = elDraw::CreateObject(width, height, 1);
  // A zero handle is returned unfilled.
  if (obj) std::fill(elDraw::Objects[obj].surface.pixels.begin(), elDraw::Objects[obj].surface.pixels.end(), fill);
  return obj;
}

// No bounds check: x and y must lie inside the object.
void DrawTest::SetPixel(int obj, int x, int y, uint16_t value) { elDraw::Objects[obj].surface.Row(y)[x] = value; }

uint16_t DrawTest::ObjectPixel(int obj, int x, int y) { return elDraw::Objects[obj].surface.Row(y)[x]; }

uint16_t DrawTest::ScreenPixel(int x, int y) { return elDraw::BackBuffer.Row(y)[x]; }

void DrawTest::FillScreen(uint16_t value) {
  std::fill(elDraw::BackBuffer.pixels.begin(), elDraw::BackBuffer.pixels.end(), value);
}

std::vector<uint16_t> DrawTest::Snapshot() { return elDraw::BackBuffer.pixels; }

std::ostream& operator<<(std::ostream& out, const Rgb5& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace testenv
