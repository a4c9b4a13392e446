// Hit data (.HNT) and frame data (.FRM) as the game reads them, the packing of cell pictures
// into 320-pixel-wide sprite sheets, and a small builder that writes animations from key poses.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/core.h"

namespace content {

constexpr int kCells = 127;
constexpr int kAnims = 60;
constexpr int kFrames = 300;
constexpr int kSheetWidth = 320;

// A box as stored in the file (x, y, w, h). The game widens stored boxes 1..4 by (+2, +4, +1)
// before use; BoxFromPlay undoes that so that the box used in play is exactly the one given.
struct StoredBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool present() const { return !(w == 0 && h == 0); }
};
// The box the game will use: left, top, right, bottom relative to the actor (facing right).
struct PlayBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool valid = false;
  static PlayBox Of(int l, int t, int r, int b) { return PlayBox{l, t, r, b, r > l && b > t}; }
  PlayBox Union(const PlayBox& o) const;
  PlayBox Inflate(int dx, int dy) const { return Of(left - dx, top - dy, right + dx, bottom + dy); }
};
StoredBox BoxFromPlay(const PlayBox& b);

struct CellRec {
  int reserved = 0;
  int anchorX = 0, anchorY = 0;
  StoredBox picture, body, attack, guard, push;
  std::string name = "-";
};

struct FrameRec {
  int cell = -1, duration = 0, damage = 0, push = 0, dx = 0, dy = 0;
  int invincible = 0, reserved1 = 0, command = 0, reserved2 = 0, ground = 0, air = 0, sound = 0;
};

struct AnimRec {
  std::string name = "-";
  std::vector<FrameRec> frames;  // the end marker and the filler are added when written
};

struct MotionData {
  std::array<CellRec, kCells> cells;
  std::array<AnimRec, kAnims> anims;
  std::string WriteHnt() const;
  std::string WriteFrm() const;
};

// One key of an animation: a cell held for `ticks` ticks (a tick is one game frame).
struct Key {
  int cell = 0;
  int ticks = 1;
  int dx = 0, dy = 0;        // total movement over the key
  int damage = 0, push = 0;  // when the key's picture hits
  int ground = 0, air = 0;   // reaction types given to a victim
  int sound = 0;             // common effect sound 1..11 at the start of the key's picture
  bool invincible = false;
  bool command = false;      // special moves may start during this key
  bool expand = false;       // one frame per tick (smooth movement; needed under jumps)
};

// Turns keys into frames: an expanded key becomes one frame per tick with its movement spread
// evenly; otherwise one frame lasting `ticks`. With leadIn, a one-tick copy of the first key
// (without its movement and sound) comes first: a freshly entered animation skips its frame 0.
std::vector<FrameRec> BuildFrames(const std::vector<Key>& keys, bool leadIn);

// Cell pictures packed into sheets. Every variant (for example a body sheet and its alternate
// colours) holds the same pictures in the same places.
struct CellPicture {
  std::vector<Img> variants;  // all the same size
  // The point of the picture (pixel corner coordinates) that is drawn at the actor's position
  // plus (refX, refY); for pictures drawn centred (screen cells) leave center = true.
  float originX = 0, originY = 0;
  int refX = 0, refY = 0;
  bool center = false;
  // When set, box 0 is this tall although the picture placed on the sheet is taller: the rows
  // below belong to the cell (a texture that the game scrolls through by shifting the source).
  int boxHeight = 0;

  // A single picture drawn centred on its actor (screen cells, plates, banners).
  static CellPicture Centred(const Img& img) {
    CellPicture p;
    p.variants = {img};
    p.center = true;
    return p;
  }
};

class SheetPacker {
 public:
  // Sheets with a mirrored twin must be exactly 320 wide; others may be wider.
  explicit SheetPacker(int variants = 1, int width = kSheetWidth) : variants_(variants), width_(width) {}
  // Crops each variant to the opaque area of the first one (unless keepSize) and records it.
  void Add(int cell, CellPicture pic, bool keepSize = false);
  bool Has(int cell) const { return pics_.count(cell) != 0; }
  // Packs the pictures (in shelves, 320 wide), fills box 0 and the anchors of the cells and
  // returns one sheet per variant. minHeight pads the sheet.
  std::vector<Img> Pack(MotionData& data, int minHeight = 1);

 private:
  int variants_;
  int width_;
  std::map<int, CellPicture> pics_;
};

class Output;
// Packs a sheet and writes NAME.bmp (and NAMERv.bmp, its mirror, when mirrored), NAME.HNT and
// NAME.FRM.
void WriteAsset(Output& out, const std::string& name, SheetPacker& sheet, MotionData& data, bool mirrored);

}  // namespace content
