#include "support/draw_env.h"

#include <map>
#include <ostream>

#include "engine/draw/draw.h"
#include "platform/platform.h"

namespace testenv {

namespace {

void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace

std::string BmpFile(int width, int height, const std::vector<uint32_t>& rgb, int bits, bool topDown) {
  std::vector<uint32_t> palette;
  std::map<uint32_t, int> index;
  if (bits <= 8) {
    for (uint32_t c : rgb)
      if (!index.count(c)) {
        index[c] = static_cast<int>(palette.size());
        palette.push_back(c);
      }
  }
  const int rowBytes = ((width * bits + 31) / 32) * 4;
  std::string pixels;
  for (int i = 0; i < height; ++i) {
    const int y = topDown ? i : height - 1 - i;  // bottom row first unless top-down
    std::string row(static_cast<size_t>(rowBytes), '\0');
    for (int x = 0; x < width; ++x) {
      const uint32_t c = rgb[static_cast<size_t>(y) * width + x];
      const uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          const int bit = x * bits;
          row[bit / 8] = static_cast<char>(row[bit / 8] | index[c] << (8 - bits - bit % 8));
          break;
        }
        case 16: {
          const uint32_t v = (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
          row[x * 2] = static_cast<char>(v & 0xFF);
          row[x * 2 + 1] = static_cast<char>(v >> 8);
          break;
        }
        default: {
          const int n = bits / 8;
          row[x * n] = static_cast<char>(b);
          row[x * n + 1] = static_cast<char>(g);
          row[x * n + 2] = static_cast<char>(r);
          break;
        }
      }
    }
    pixels += row;
  }
  std::string paletteBytes;
  for (uint32_t c : palette) {
    paletteBytes += static_cast<char>(c & 0xFF);
    paletteBytes += static_cast<char>(c >> 8 & 0xFF);
    paletteBytes += static_cast<char>(c >> 16 & 0xFF);
    paletteBytes += '\0';
  }
  const uint32_t offset = 14 + 40 + static_cast<uint32_t>(paletteBytes.size());
  std::string file = "BM";
  Put32(file, offset + static_cast<uint32_t>(pixels.size()));
  Put32(file, 0);
  Put32(file, offset);
  Put32(file, 40);
  Put32(file, static_cast<uint32_t>(width));
  Put32(file, static_cast<uint32_t>(topDown ? -height : height));
  Put16(file, 1);
  Put16(file, static_cast<uint32_t>(bits));
  Put32(file, 0);  // no compression
  Put32(file, static_cast<uint32_t>(pixels.size()));
  Put32(file, 2835);
  Put32(file, 2835);
  Put32(file, static_cast<uint32_t>(palette.size()));
  Put32(file, 0);
  return file + paletteBytes + pixels;
}

void DrawTest::SetUp() {
  GameTest::SetUp();
  plat::WindowSpec desc;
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
    return max == 63 ? c >> 1 : c;
  };
  return {field(p, f.RedShift, f.RedMax), field(p, f.GreenShift, f.GreenMax), field(p, f.BlueShift, f.BlueMax)};
}

int DrawTest::MakeObject(int width, int height, uint16_t fill) {
  int obj = elDraw::CreateObject(width, height, 1);
  if (obj) std::fill(elDraw::Objects[obj].surface.pixels.begin(), elDraw::Objects[obj].surface.pixels.end(), fill);
  return obj;
}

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
