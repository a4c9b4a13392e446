// drawdemo OUT.png [SCALE] — renders a test card of every elDraw drawing mode and of both text
// faces with their options, headless, and writes it as a PNG file (enlarged SCALE times, 1 by
// default). Each cell is labelled with the operation it shows, drawn over a patterned background so
// that transparency and blending can be seen.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/sjis.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kCellW = 128, kCellH = 96, kColumns = 5;
constexpr int kLabelH = 14;

uint16_t Rgb(int r, int g, int b) { return elDraw::PixelFromColour(static_cast<uint32_t>(r | g << 8 | b << 16)); }

uint16_t& Pixel(int obj, int x, int y) { return elDraw::Objects[obj].surface.Row(y)[x]; }

// ---- sprites --------------------------------------------------------------------------------------
// A shaded ball on black (transparent) ground.
int MakeBall(int size) {
  int obj = elDraw::CreateObject(size, size, 1);
  double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double dx = x + 0.5 - r, dy = y + 0.5 - r;
      double d = std::sqrt(dx * dx + dy * dy) / r;
      if (d > 1.0) {
        Pixel(obj, x, y) = 0;
        continue;
      }
      double light = std::max(0.0, 1.0 - std::hypot(dx + r * 0.35, dy + r * 0.35) / (1.4 * r));
      Pixel(obj, x, y) = Rgb(static_cast<int>(255 * (0.55 + 0.45 * light)), static_cast<int>(60 + 195 * light * light),
                             static_cast<int>(40 * light));
    }
  return obj;
}

// A checker of four colours with a black (transparent) cross through it.
int MakeChecker(int size) {
  int obj = elDraw::CreateObject(size, size, 1);
  const uint16_t colours[4] = {Rgb(255, 64, 64), Rgb(64, 200, 64), Rgb(64, 96, 255), Rgb(255, 230, 64)};
  int cell = size / 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      bool cross = std::abs(x - size / 2) < 2 || std::abs(y - size / 2) < 2;
      Pixel(obj, x, y) = cross ? 0 : colours[(x / cell + y / cell) % 4];
    }
  // An arrow in the top-left quarter shows which way up the picture is.
  for (int i = 0; i < cell; ++i) Pixel(obj, 1 + i / 2, 1 + i) = Pixel(obj, 1 + i, 1 + i / 2) = Rgb(255, 255, 255);
  return obj;
}

// A grey ring: its brightness is what a subtracting copy takes away.
int MakeGreyRing(int size) {
  int obj = elDraw::CreateObject(size, size, 1);
  double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
      int level = d > 1.0 || d < 0.35 ? 0 : static_cast<int>(255 * (1.0 - std::abs(d - 0.67) * 3));
      Pixel(obj, x, y) = level > 8 ? Rgb(level, level, level) : 0;
    }
  return obj;
}

// A solid square inside a transparent margin, for the edge-softening copy.
int MakeSquare(int size, uint16_t colour) {
  int obj = elDraw::CreateObject(size + 2, size + 2, 1);
  for (int y = 0; y < size + 2; ++y)
    for (int x = 0; x < size + 2; ++x) Pixel(obj, x, y) = x && y && x <= size && y <= size ? colour : 0;
  return obj;
}

// ---- the card ---------------------------------------------------------------------------------------
struct Cell {
  int x, y;
};

Cell CellAt(int index) { return {(index % kColumns) * kCellW, (index / kColumns) * kCellH}; }

// The ground of a cell: a dark blue to teal gradient with bright vertical stripes.
void Ground(int left, int top, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t p = Rgb(20 + x * 60 / w, 40 + y * 120 / h, 120 + x * 100 / w);
      if ((x / 8) % 4 == 0) p = Rgb(230, 230, 230);
      elDraw::BackBuffer.Row(top + y)[left + x] = p;
    }
}

void Label(int x, int y, const std::string& text) {
  elDraw::BeginText(1, 12, 0, 0, 0, 0);
  elDraw::SetTextColours(0xFFFFFF, 0x401000, 0);
  elDraw::TextOut(x, y, plat::Utf8ToSjis(text).c_str());
  elDraw::EndText();
}

void Text(int face, int height, int angle, int bold, int italic, int underline, uint32_t colour, uint32_t background,
          bool transparent, int x, int y, const std::string& text) {
  elDraw::BeginText(face, height, angle, bold, italic, underline);
  elDraw::SetTextColours(colour, background, transparent ? 1 : 0);
  elDraw::TextOut(x, y, plat::Utf8ToSjis(text).c_str());
  elDraw::EndText();
}

// Prepares cell i: its ground and its label; returns the top-left corner of its drawing area.
Cell Begin(int index, const char* label) {
  Cell c = CellAt(index);
  Ground(c.x, c.y, kCellW, kCellH);
  elDraw::DrawBox(c.x, c.y, c.x + kCellW, c.y + kCellH, 0, 0x000000, 1);
  Ground(c.x + 1, c.y + 1, kCellW - 2, kCellH - 2);
  Label(c.x + 2, c.y + 1, label);
  return {c.x, c.y + kLabelH};
}

void Render() {
  const int ball = MakeBall(40), checker = MakeChecker(32), ring = MakeGreyRing(44);
  const int square = MakeSquare(12, Rgb(255, 255, 255)), zoom = elDraw::CreateObject(kCellW, kCellH, 1);
  const int thumb = elDraw::CreateObject(kWidth, kHeight, 1);
  elDraw::ClearBackBuffer();
  int i = 0;
  Cell c;

  c = Begin(i++, "Draw (keyed)");
  elDraw::Draw(c.x + 10, c.y + 20, ball, 0, 0, 40, 40);
  elDraw::Draw(c.x + 60, c.y + 20, checker, 0, 0, 32, 32);
  c = Begin(i++, "DrawOpaque");
  elDraw::DrawOpaque(c.x + 10, c.y + 20, ball, 0, 0, 40, 40);
  elDraw::DrawOpaque(c.x + 60, c.y + 20, checker, 0, 0, 32, 32);
  c = Begin(i++, "DrawStretch x2");
  elDraw::DrawStretch(c.x + 4, c.y + 8, checker, 0, 0, 32, 32, 64, 64);
  elDraw::DrawStretch(c.x + 76, c.y + 8, ball, 0, 0, 40, 40, 40, 70);
  c = Begin(i++, "DrawStretchOpaque");
  elDraw::DrawStretchOpaque(c.x + 4, c.y + 8, checker, 0, 0, 32, 32, 64, 64);
  elDraw::DrawStretchOpaque(c.x + 76, c.y + 20, checker, 0, 0, 32, 32, 40, 20);
  c = Begin(i++, "DrawBlend .5 .5 .5");
  elDraw::DrawBlend(c.x + 10, c.y + 20, 0.5f, 0.5f, 0.5f, ball, 0, 0, 40, 40);
  elDraw::DrawBlend(c.x + 60, c.y + 20, 0.5f, 0.5f, 0.5f, checker, 0, 0, 32, 32);

  c = Begin(i++, "DrawBlend 1 .5 0");
  elDraw::DrawBlend(c.x + 10, c.y + 20, 1.0f, 0.5f, 0.0f, ball, 0, 0, 40, 40);
  elDraw::DrawBlend(c.x + 60, c.y + 20, 0.25f, 0.25f, 0.25f, ball, 0, 0, 40, 40);
  c = Begin(i++, "DrawAdd");
  elDraw::DrawAdd(c.x + 10, c.y + 20, ball, 0, 0, 40, 40);
  elDraw::DrawAdd(c.x + 60, c.y + 20, checker, 0, 0, 32, 32);
  c = Begin(i++, "DrawSubtract");
  elDraw::DrawSubtract(c.x + 8, c.y + 16, ring, 0, 0, 44, 44);
  elDraw::DrawSubtract(c.x + 64, c.y + 16, ball, 0, 0, 40, 40);
  c = Begin(i++, "Draw | DrawEdge x3");
  {
    // The same white square drawn plain (left) and edge-softened (right), then enlarged three
    // times over the cell so that the averaged border pixels can be seen.
    const int ox = c.x + 42, oy = c.y + 62;
    elDraw::DrawBox(ox - 2, oy - 2, ox + 40, oy + 16, 0xE05030, 0xE05030, 1);
    elDraw::Draw(ox, oy, square, 0, 0, 14, 14);
    elDraw::DrawEdge(ox + 20, oy, square, 0, 0, 14, 14);
    elDraw::GrabScreen(zoom, ox - 2, oy - 2, ox + 40, oy + 16);
    elDraw::DrawStretchOpaque(c.x + 1, c.y + 2, zoom, 0, 0, 42, 18, 126, 54);
  }
  c = Begin(i++, "DrawMasked R");
  elDraw::DrawMasked(c.x + 10, c.y + 20, 1, 0, 0, ball, 0, 0, 40, 40);
  elDraw::DrawMasked(c.x + 60, c.y + 20, 1, 0, 0, checker, 0, 0, 32, 32);

  c = Begin(i++, "DrawMasked G+B");
  elDraw::DrawMasked(c.x + 10, c.y + 20, 0, 1, 1, ball, 0, 0, 40, 40);
  elDraw::DrawMasked(c.x + 60, c.y + 20, 0, 1, 1, checker, 0, 0, 32, 32);
  c = Begin(i++, "DrawDarkened 8/20/31");
  elDraw::DrawDarkened(c.x + 2, c.y + 20, 8, ball, 0, 0, 40, 40);
  elDraw::DrawDarkened(c.x + 43, c.y + 20, 20, ball, 0, 0, 40, 40);
  elDraw::DrawDarkened(c.x + 84, c.y + 20, 31, ball, 0, 0, 40, 40);
  c = Begin(i++, "DrawBrightened +0..20");
  elDraw::DrawBrightened(c.x + 2, c.y + 20, 0, checker, 0, 0, 32, 32);
  elDraw::DrawBrightened(c.x + 43, c.y + 20, 10, checker, 0, 0, 32, 32);
  elDraw::DrawBrightened(c.x + 84, c.y + 20, 20, checker, 0, 0, 32, 32);
  c = Begin(i++, "DrawQuad turned");
  {
    // The checker turned by 30 degrees and enlarged, with its black cross left transparent.
    const double a = 30 * M_PI / 180, s = 30;
    const int cx = c.x + 40, cy = c.y + 42;
    int px[4], py[4];
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k < 4; ++k) {
      px[k] = cx + static_cast<int>(std::lround(s * (corners[k][0] * std::cos(a) - corners[k][1] * std::sin(a))));
      py[k] = cy + static_cast<int>(std::lround(s * (corners[k][0] * std::sin(a) + corners[k][1] * std::cos(a))));
    }
    elDraw::DrawQuad(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], checker, 0, 0, 32, 32, 0);
    // A mirrored, squashed copy: −1 stands for the picture's whole extent.
    elDraw::DrawQuad(c.x + 122, c.y + 30, c.x + 84, c.y + 30, c.x + 84, c.y + 60, c.x + 122, c.y + 60, checker, -1,
                     -1, -1, -1, 0);
  }
  c = Begin(i++, "DrawQuad opaque");
  elDraw::DrawQuad(c.x + 20, c.y + 10, c.x + 100, c.y + 20, c.x + 116, c.y + 76, c.x + 8, c.y + 70, checker, 0, 0, 32,
                   32, 1);

  c = Begin(i++, "GrabScreen (card)");
  {
    // The card as it stands so far, grabbed and shrunk into the cell.
    elDraw::GrabScreen(thumb, 0, 0, kWidth, 3 * kCellH);
    elDraw::DrawStretchOpaque(c.x + 4, c.y + 2, thumb, 0, 0, kWidth, 3 * kCellH, 120, 3 * kCellH * 120 / kWidth);
  }
  c = Begin(i++, "FillBlack");
  elDraw::FillBlack(c.x + 20, c.y + 12, c.x + 108, c.y + 70);
  elDraw::Draw(c.x + 44, c.y + 22, ball, 0, 0, 40, 40);
  c = Begin(i++, "DrawBox 1 / 5");
  elDraw::DrawBox(c.x + 10, c.y + 14, c.x + 56, c.y + 70, 0xFFFFFF, 0x808080, 1);
  elDraw::DrawBox(c.x + 72, c.y + 16, c.x + 116, c.y + 68, 0x00A0FF, 0x0000C0, 5);
  c = Begin(i++, "Text 90 / 45 deg");
  Text(1, 16, 90, 0, 0, 0, 0xFFFFFF, 0, true, c.x + 8, c.y + 78, "上へ↑");
  Text(0, 16, 45, 1, 0, 0, 0x00FFFF, 0x800000, false, c.x + 34, c.y + 74, "斜め45度");
  c = Begin(i++, "Text opaque / clear");
  Text(1, 12, 0, 0, 0, 0, 0xFFFFFF, 0x800000, false, c.x + 4, c.y + 14, "不透明 opaque");
  Text(1, 12, 0, 0, 0, 0, 0xFFFFFF, 0x800000, true, c.x + 4, c.y + 40, "透明 clear");
  // A bracket with no colours set: black on white, opaque.
  elDraw::BeginText(1, 12, 0, 0, 0, 0);
  elDraw::TextOut(c.x + 4, c.y + 62, plat::Utf8ToSjis("既定の色 default").c_str());
  elDraw::EndText();

  // The font band: both faces and every option.
  const int top = 4 * kCellH;
  Ground(0, top, kWidth, kHeight - top);
  Label(2, top + 1, "Fonts: face 0 Mincho / face 1 Gothic");
  const uint32_t ink = 0xFFFFFF, paper = 0x400000;
  Text(0, 16, 0, 0, 0, 0, ink, paper, false, 4, top + 18, "明朝 Mincho 16");
  Text(1, 16, 0, 0, 0, 0, ink, paper, false, 170, top + 18, "ゴシック Gothic 16");
  Text(1, 12, 0, 0, 0, 0, ink, paper, false, 360, top + 20, "ゴシック12 ネットワーク設定");
  Text(0, 20, 0, 1, 0, 0, 0x00FFFF, paper, false, 4, top + 42, "明朝 太字 bold");
  Text(1, 20, 0, 1, 0, 0, 0x00FFFF, paper, false, 170, top + 42, "ゴシック 太字 bold");
  Text(0, 20, 0, 0, 1, 0, ink, paper, true, 360, top + 42, "斜体 italic");
  Text(1, 20, 0, 0, 0, 1, 0xFFFF00, 0, true, 4, top + 66, "下線 underline");
  Text(0, 20, 0, 1, 1, 1, 0x40FF40, 0, true, 200, top + 66, "全部 all three");
  Text(1, 10, 0, 0, 0, 0, ink, paper, false, 420, top + 70, "10px: 0123456789 ABC");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUT.png [SCALE]\n", argv[0]);
    return 2;
  }
  const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
  if (scale < 1 || scale > 8) {
    std::fprintf(stderr, "%s: SCALE must be 1 to 8\n", argv[0]);
    return 2;
  }
  plat::headless::HeadlessBackend& backend = plat::headless::Install();
  plat::WindowSpec desc;
  desc.width = kWidth;
  desc.height = kHeight;
  if (!plat::OpenWindow(desc) || !elDraw::Screen(kWidth, kHeight, 1)) {
    std::fprintf(stderr, "%s: the display could not be set up\n", argv[0]);
    return 1;
  }
  elDraw::InitText();
  elDraw::SetKeyColour(0x000000);
  if (!plat::FontAvailable(0) || !plat::FontAvailable(1))
    std::fprintf(stderr, "%s: a Japanese font is missing; its texts are left out\n", argv[0]);
  Render();
  const elDraw::Surface& b = elDraw::BackBuffer;
  if (!plat::WritePng(argv[1], b.pixels.data(), b.width, b.height, b.pitch, scale)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  elDraw::FreeText();
  elDraw::Shutdown();
  return backend.errorBoxes.empty() ? 0 : 1;
}
