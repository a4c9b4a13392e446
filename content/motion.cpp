/*
 * Serializes motion data as text with one decimal value or name per line: 24 lines per cell for
 * .HNT and, per animation, a name plus kFrames records of 13 values for .FRM. It also converts
 * play boxes to stored boxes, expands keys into frame records and shelf-packs cell pictures into
 * sheets. Pictures are added to a SheetPacker first. WriteAsset then runs Pack, which fills each
 * cell's picture box and anchor in the MotionData, before the .HNT text is produced.
 */
#include "content/motion.h"

#include "content/output.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace content {

PlayBox PlayBox::Union(const PlayBox& o) const {
  // An invalid box acts as empty, so the union returns the other box unchanged.
  if (!valid) return o;
  if (!o.valid) return *this;
  return Of(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
}

StoredBox BoxFromPlay(const PlayBox& b) {
  if (!b.valid) return StoredBox{};
  // Undoes the game's widening: play box (10, 20, 30, 50) is stored as {8, 16, 19, 30}. An invalid
  // box stores all zeros, which present() reads as absent.
  StoredBox s{b.left - 2, b.top - 4, b.right - b.left - 1, b.bottom - b.top};
  if (s.w == 0 && s.h == 0) s.h = 1;  // never absent by accident
  return s;
}

namespace {
void Line(std::string& out, int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
  out.push_back('\n');
}
void NameLine(std::string& out, const std::string& name, size_t limit) {
  // Truncating the name and replacing its line breaks keeps each name on exactly one line, so the
  // line-counted layout stays aligned.
  std::string n = name.substr(0, limit);
  for (char& c : n)
    if (c == '\n' || c == '\r') c = ' ';
  out += n;
  out.push_back('\n');
}
void BoxLines(std::string& out, const StoredBox& b) {
  Line(out, b.x);
  Line(out, b.y);
  Line(out, b.w);
  Line(out, b.h);
}
}  // namespace

std::string MotionData::WriteHnt() const {
  std::string out;
  // All kCells cells are written, unused ones as zeros with the default name.
  out.reserve(kCells * 24 * 4);
  for (const CellRec& c : cells) {
    Line(out, c.reserved);
    Line(out, c.anchorX);
    Line(out, c.anchorY);
    BoxLines(out, c.picture);
    BoxLines(out, c.body);
    BoxLines(out, c.attack);
    BoxLines(out, c.guard);
    BoxLines(out, c.push);
    NameLine(out, c.name, 254);
  }
  return out;
}

std::string MotionData::WriteFrm() const {
  std::string out;
  out.reserve(size_t(kAnims) * kFrames * 13 * 2 + 60000);
  for (const AnimRec& a : anims) {
    // Refusing full animations guarantees at least one default record (cell -1) after the real
    // frames.
    if (a.frames.size() >= size_t(kFrames)) throw std::runtime_error("animation " + a.name + " has no room for its end marker");
    NameLine(out, a.name, 255);
    for (int f = 0; f < kFrames; ++f) {
      FrameRec r;
      if (size_t(f) < a.frames.size()) r = a.frames[size_t(f)];
      int v[13] = {r.cell, r.duration, r.damage, r.push, r.dx, r.dy, r.invincible, r.reserved1,
                   r.command, r.reserved2, r.ground, r.air, r.sound};
      for (int x : v) Line(out, x);
    }
  }
  return out;
}

std::vector<FrameRec> BuildFrames(const std::vector<Key>& keys, bool leadIn) {
  std::vector<FrameRec> out;
  if (keys.empty()) return out;
  if (leadIn) {
    // The same picture with the same effect on a hit, but no movement and no sound.
    FrameRec f;
    f.cell = keys[0].cell;
    f.duration = 0;
    f.damage = keys[0].damage;
    f.push = keys[0].push;
    f.ground = keys[0].ground;
    f.air = keys[0].air;
    f.command = keys[0].command ? 1 : 0;
    f.invincible = keys[0].invincible ? 1 : 0;
    out.push_back(f);
  }
  for (const Key& k : keys) {
    // Zero or negative ticks still give one tick. Duration holds ticks minus one, so 0 means a
    // single tick.
    int ticks = std::max(1, k.ticks);
    FrameRec base;
    base.cell = k.cell;
    base.damage = k.damage;
    base.push = k.push;
    base.invincible = k.invincible ? 1 : 0;
    base.command = k.command ? 1 : 0;
    base.ground = k.ground;
    base.air = k.air;
    if (!k.expand) {
      FrameRec f = base;
      f.duration = ticks - 1;
      f.dx = k.dx;
      f.dy = k.dy;
      f.sound = k.sound;
      out.push_back(f);
      continue;
    }
    for (int t = 0; t < ticks; ++t) {
      FrameRec f = base;
      f.duration = 0;
      // Even spread with the remainder placed early, so that a move starts briskly.
      f.dx = (k.dx * (t + 1)) / ticks - (k.dx * t) / ticks;
      f.dy = (k.dy * (t + 1)) / ticks - (k.dy * t) / ticks;
      f.sound = t == 0 ? k.sound : 0;
      out.push_back(f);
    }
  }
  return out;
}

void SheetPacker::Add(int cell, CellPicture pic, bool keepSize) {
  if (cell < 0 || cell >= kCells) throw std::runtime_error("cell number out of range");
  if (int(pic.variants.size()) != variants_) throw std::runtime_error("wrong number of picture variants");
  if (!keepSize) {
    // Variant 0's opaque area sets one crop for all variants, which keeps them aligned. A fully
    // transparent picture keeps a 1×1 corner.
    Rect r = OpaqueBounds(pic.variants[0], 0.5f);
    if (r.empty()) r = Rect{0, 0, 1, 1};
    for (Img& v : pic.variants) v = Crop(v, r.x, r.y, r.w, r.h);
    // Shifting the origin by the crop offset keeps the same picture point at the actor's position.
    pic.originX -= r.x;
    pic.originY -= r.y;
  }
  pics_[cell] = std::move(pic);
}

std::vector<Img> SheetPacker::Pack(MotionData& data, int minHeight) {
  // Tallest first, then by cell number: a deterministic shelf packing.
  std::vector<int> order;
  for (const auto& kv : pics_) order.push_back(kv.first);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int ha = pics_[a].variants[0].h, hb = pics_[b].variants[0].h;
    if (ha != hb) return ha > hb;
    return a < b;
  });
  struct Place {
    int x, y;
  };
  std::map<int, Place> places;
  int shelfY = 0, shelfH = 0, x = 0;
  for (int cell : order) {
    const Img& img = pics_[cell].variants[0];
    if (img.w > width_) throw std::runtime_error("cell picture wider than a sheet");
    // A picture that would pass the right edge opens a new shelf one pixel below the tallest
    // picture so far. At width 320, a 150-wide picture after a 200-wide one would end at 351, so
    // it starts the next shelf.
    if (x + img.w > width_) {
      shelfY += shelfH + 1;
      shelfH = 0;
      x = 0;
    }
    places[cell] = Place{x, shelfY};
    x += img.w + 1;
    shelfH = std::max(shelfH, img.h);
  }
  int height = std::max(minHeight, shelfY + shelfH);
  std::vector<Img> sheets(size_t(variants_), Img(width_, std::max(1, height), Col(0, 0, 0, 0)));
  for (const auto& kv : places) {
    const CellPicture& pic = pics_[kv.first];
    for (int v = 0; v < variants_; ++v) Copy(sheets[size_t(v)], pic.variants[size_t(v)], kv.second.x, kv.second.y);
    CellRec& c = data.cells[size_t(kv.first)];
    int w = pic.variants[0].w, h = pic.boxHeight > 0 ? pic.boxHeight : pic.variants[0].h;
    c.picture = StoredBox{kv.second.x, kv.second.y, w, h};
    if (pic.center) {
      c.anchorX = c.anchorY = 0;
    } else {
      // The anchor counts from the box centre: refX 0, originX 20 and w 40 give 0 - 20 + 20 = 0, a
      // picture centred on the actor.
      c.anchorX = pic.refX - int(std::lround(pic.originX)) + (w >> 1);
      c.anchorY = pic.refY - int(std::lround(pic.originY)) + (h >> 1);
    }
  }
  return sheets;
}

void WriteAsset(Output& out, const std::string& name, SheetPacker& sheet, MotionData& data, bool mirrored) {
  std::vector<Img> sheets = sheet.Pack(data);
  out.Write(name + ".bmp", EncodeBmp8(sheets[0]));
  if (mirrored) out.Write(name + "Rv.bmp", EncodeBmp8(MirrorX(sheets[0])));
  out.Write(name + ".HNT", data.WriteHnt());
  out.Write(name + ".FRM", data.WriteFrm());
}

}  // namespace content
