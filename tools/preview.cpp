// preview ASSET OUTDIR [SCALE] [GAMEDIR] — pictures of an asset of the game's content, for people
// who make or check the art: a contact sheet of every cell with its boxes outlined (body green,
// attack red, guard blue, push yellow, the actor's position as a magenta cross) and, for each
// animation that does not end at once, a strip of its pictures in order, each drawn at the
// actor's position with the animation's vertical movement. An asset without hit data (a stage
// background, a portrait, a loose picture) is written as it is.
//
//   ASSET    a base name of the content ("COLLET", "COMMON", "FIELD_3Ef", "CHCOLLET", "tnmap")
//   OUTDIR   where ASSET-cells.png and ASSET-anim-NN.png (or ASSET.png) are written
//   SCALE    enlargement of the pictures (2 by default)
//   GAMEDIR  the game directory holding the content (by default ../game beside this program)
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actors/motion_data.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/png.h"

namespace {

constexpr uint16_t kBackground = 0x4228;  // dark grey-blue, so that black (transparent) shows
constexpr uint16_t kGround = 0x6B4D;
// The stages' floor, where the fighters stand, lies this many rows below the ground line (Y 0).
constexpr int kFloorBelowGround = 22;
uint16_t Colour(int r, int g, int b) { return plat::Rgb565(uint32_t(r | g << 8 | b << 16)); }

struct Page {
  int w, h;
  std::vector<uint16_t> px;
  plat::Canvas canvas;
  Page(int width, int height) : w(width), h(height), px(size_t(width) * height, kBackground), canvas(px.data(), width, height, width) {}
};

void Label(Page& p, int x, int y, const std::string& text, uint16_t colour = 0xFFFF) {
  plat::FontSpec f;
  f.face = 1;
  f.height = 10;
  plat::TextColours c;
  c.text = colour;
  plat::DrawText(p.canvas, f, x, y, text.c_str(), c);
}

// Copies a cell's picture (keyed: 0 is transparent) with its top-left at (x, y).
void Blit(Page& p, const plat::Picture& sheet, const CellBox& src, int x, int y) {
  for (int j = src.top; j < src.bottom; ++j)
    for (int i = src.left; i < src.right; ++i) {
      if (i < 0 || j < 0 || i >= sheet.width || j >= sheet.height) continue;
      uint16_t v = sheet.pixels[size_t(j) * sheet.width + i];
      if (v) p.canvas.Put(x + i - src.left, y + j - src.top, v);
    }
}

void Frame(Page& p, int l, int t, int r, int b, uint16_t colour) {
  plat::Pen pen;
  pen.colour = colour;
  plat::Brush none;
  none.kind = plat::BrushKind::Null;
  plat::DrawRectangle(p.canvas, l, t, r + 1, b + 1, pen, none);
}

// Draws a cell with the actor at (ax, ay) on the page (ay = the ground line's row for Y 0).
void DrawCell(Page& p, const plat::Picture& sheet, const HitSet& hits, int cell, int ax, int ay, bool boxes) {
  CellBox pic = GetCellBox(BoxPicture, cell, 0, hits);
  int w = pic.right - pic.left, h = pic.bottom - pic.top;
  int left = ax + hits.AnchorX[cell] - (w >> 1), top = ay + hits.AnchorY[cell] - (h >> 1);
  Blit(p, sheet, pic, left, top);
  if (!boxes) return;
  const uint16_t colours[5] = {0, Colour(64, 255, 64), Colour(255, 48, 48), Colour(64, 128, 255), Colour(255, 255, 64)};
  for (int type = 1; type < kBoxCount; ++type) {
    CellBox b = GetCellBox(type, cell, 0, hits);
    if (BoxAbsent(b)) continue;
    Frame(p, ax + b.left, ay + b.top, ax + b.right, ay + b.bottom, colours[type]);
  }
  uint16_t cross = Colour(255, 0, 255);
  for (int d = -2; d <= 2; ++d) p.canvas.Put(ax + d, ay, cross), p.canvas.Put(ax, ay + d, cross);
}

bool Save(const Page& p, const std::string& path, int scale) {
  if (!plat::WritePng(path, p.px.data(), p.w, p.h, p.w, scale)) {
    std::fprintf(stderr, "preview: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

bool ContactSheet(const std::string& asset, const plat::Picture& sheet, const HitSet& hits, const std::string& out, int scale) {
  // Flow layout: each used cell in a slot as large as its picture, with room for its boxes.
  struct Slot {
    int cell, x, y, w, h;
  };
  std::vector<Slot> slots;
  const int pageW = 640, pad = 14;
  int x = 4, y = 4, rowH = 0;
  for (int c = 0; c < kCellCount; ++c) {
    CellBox pic = GetCellBox(BoxPicture, c, 0, hits);
    int w = pic.right - pic.left, h = pic.bottom - pic.top;
    if (w <= 0 || h <= 0) continue;
    int sw = std::max(w + 2 * pad, 40), sh = h + 2 * pad + 12;
    if (x + sw > pageW) x = 4, y += rowH + 4, rowH = 0;
    slots.push_back(Slot{c, x, y, sw, sh});
    x += sw + 4;
    rowH = std::max(rowH, sh);
  }
  // Boxes from a damaged hit file can be huge: refuse a page too tall to write before making it.
  const int64_t pageH = std::max<int64_t>(16, int64_t(y) + rowH + 4);
  if (pageH * scale > plat::kMaxPngSide) {
    std::fprintf(stderr, "preview: %s: the cells do not fit in one picture\n", asset.c_str());
    return false;
  }
  Page p(pageW, int(pageH));
  for (const Slot& s : slots) {
    CellBox pic = GetCellBox(BoxPicture, s.cell, 0, hits);
    int w = pic.right - pic.left, h = pic.bottom - pic.top;
    Label(p, s.x + 2, s.y, std::to_string(s.cell));
    // The actor sits where the picture's anchor says, relative to the picture's centre.
    int ax = s.x + s.w / 2 - hits.AnchorX[s.cell] + (w >> 1) - w / 2;
    int ay = s.y + 12 + pad + (h >> 1) - hits.AnchorY[s.cell];
    DrawCell(p, sheet, hits, s.cell, ax, ay, true);
  }
  return Save(p, out + "/" + asset + "-cells.png", scale);
}

bool AnimationStrips(const std::string& asset, const plat::Picture& sheet, const HitSet& hits, const AnimSet& anims,
                     const std::string& out, int scale) {
  bool ok = true;
  for (int a = 0; a < kAnimCount; ++a) {
    const Animation& an = anims.Anims[a];
    if (!ValidCell(an.Cell[0])) continue;
    // One picture per run of frames showing the same cell; the actor moves by the frames' Dy.
    struct Key {
      int frame, cell, ticks, y, damage;
    };
    std::vector<Key> keys;
    int y = 0;
    for (int f = 0; f < kFrameCount && ValidCell(an.Cell[f]); ++f) {
      y += an.Dy[f];
      int ticks = std::max(0, an.Duration[f]) + 1;
      if (!keys.empty() && keys.back().cell == an.Cell[f]) {
        keys.back().ticks += ticks;
        keys.back().y = y;
        keys.back().damage = std::max(keys.back().damage, int(an.Damage[f]));
      } else {
        keys.push_back(Key{f, an.Cell[f], ticks, y, an.Damage[f]});
      }
    }
    int slotW = 48;
    int minY = 0, maxY = 0;
    for (const Key& k : keys) {
      CellBox pic = GetCellBox(BoxPicture, k.cell, 0, hits);
      slotW = std::max(slotW, std::min(320, pic.right - pic.left + 16));
      minY = std::min(minY, k.y), maxY = std::max(maxY, k.y);
    }
    minY = std::max(minY, -160), maxY = std::min(maxY, 40);
    int perRow = std::max(1, 1280 / slotW);
    int rows = int(keys.size() + size_t(perRow) - 1) / perRow;
    int slotH = 110 + (maxY - minY);
    Page p(std::min<int>(perRow, int(keys.size())) * slotW + 8, rows * slotH + 20);
    Label(p, 4, 2, asset + " anim " + std::to_string(a) + ": " + std::string(an.Name).substr(0, std::string(an.Name).find('\n')));
    for (size_t i = 0; i < keys.size(); ++i) {
      const Key& k = keys[i];
      int sx = 4 + int(i % size_t(perRow)) * slotW, sy = 18 + int(i / size_t(perRow)) * slotH;
      int ground = sy + 84 - minY;
      for (int gx = sx; gx < sx + slotW - 2; ++gx) p.canvas.Put(gx, ground + kFloorBelowGround, kGround);
      DrawCell(p, sheet, hits, k.cell, sx + slotW / 2, ground + std::max(-160, std::min(40, k.y)), true);
      std::string text = "f" + std::to_string(k.frame) + " c" + std::to_string(k.cell) + " t" + std::to_string(k.ticks);
      if (k.damage > 0) text += " d" + std::to_string(k.damage);
      Label(p, sx + 2, sy, text, k.damage > 0 ? Colour(255, 160, 160) : 0xFFFF);
    }
    char name[32];
    std::snprintf(name, sizeof name, "-anim-%02d.png", a);
    ok = Save(p, out + "/" + asset + name, scale) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: %s ASSET OUTDIR [SCALE] [GAMEDIR]\n", argv[0]);
    return 2;
  }
  std::string asset = argv[1], out = argv[2];
  int scale = argc > 3 ? std::atoi(argv[3]) : 2;
  if (scale < 1 || scale > 8) scale = 2;
  std::string gameDir = argc > 4 ? argv[4] : plat::ProgramDirectory() + "../game";
  plat::SetContentRoot(gameDir);
  plat::MakeDirectories(out);

  plat::Picture sheet;
  if (!plat::LoadBitmapFile(asset + ".bmp", sheet) && !plat::LoadBitmapFile(asset + ".BMP", sheet)) {
    std::fprintf(stderr, "preview: no picture %s.bmp in %s\n", asset.c_str(), gameDir.c_str());
    return 1;
  }
  std::vector<uint8_t> hnt, frm;
  auto hits = std::make_unique<HitSet>();
  if (!plat::ReadWholeFile(asset + ".HNT", hnt, 16u << 20) || !ParseHitData(hnt.data(), hnt.size(), *hits)) {
    // A plain picture: write it as it is.
    Page p(sheet.width, sheet.height);
    for (int y = 0; y < sheet.height; ++y)
      for (int x = 0; x < sheet.width; ++x)
        if (uint16_t v = sheet.pixels[size_t(y) * sheet.width + x]) p.px[size_t(y) * p.w + x] = v;
    return Save(p, out + "/" + asset + ".png", scale) ? 0 : 1;
  }
  bool ok = ContactSheet(asset, sheet, *hits, out, scale);
  auto anims = std::make_unique<AnimSet>();
  if (plat::ReadWholeFile(asset + ".FRM", frm, 64u << 20) && ParseFrameData(frm.data(), frm.size(), *anims))
    ok = AnimationStrips(asset, sheet, *hits, *anims, out, scale) && ok;
  return ok ? 0 : 1;
}
