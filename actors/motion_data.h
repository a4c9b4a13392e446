// Frame data (.FRM) and hit data (.HNT): the 15 motion sets that animate and collide every actor,
// their readers, and the box lookup with mirroring.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- sizes ------------------------------------------------------------------------------------
constexpr int kCellCount = 127;      // cells 0..126 of a hit set and its sprite sheet
constexpr int kBoxCount = 5;         // boxes per cell
constexpr int kAnimCount = 60;       // animations 0..59 of an anim set
constexpr int kFrameCount = 300;     // frames 0..299 of an animation
constexpr int kMotionSetCount = 15;  // motion sets 0..14
constexpr int kCellNameSize = 255;   // a cell name line, its line feed and the terminator
constexpr int kAnimNameSize = 256;   // an animation name line, its line feed and the terminator

constexpr int32_t kEndMarker = -1;   // a frame's cell: the animation ends before this frame
constexpr int32_t kMaxSound = 11;    // frame sounds are the common effects 1..11, 0 = none
// Positions, sizes, movements and amounts in the files are kept within this range, so that the
// game's arithmetic on them can never overflow.
constexpr int32_t kValueLimit = 32767;

// Line counts of complete files.
constexpr int kHitLinesPerCell = 24;
constexpr int kFrameLinesPerFrame = 13;
constexpr int kFrameLinesPerAnim = 1 + kFrameCount * kFrameLinesPerFrame;

enum BoxType : int {
  BoxPicture = 0,  // the cell's rectangle on the unmirrored sheet
  BoxBody = 1,     // where the actor can be hit
  BoxAttack = 2,   // where its attack hits
  BoxGuard = 3,    // where an attack is blocked
  BoxPush = 4,     // keeps the two fighters apart
};

// ---- motion sets --------------------------------------------------------------------------------
struct HitSet {
  int32_t Reserved[kCellCount];
  int32_t AnchorX[kCellCount];  // offset of the picture's centre from the actor, facing right
  int32_t AnchorY[kCellCount];
  int32_t BoxX[kBoxCount][kCellCount];
  int32_t BoxY[kBoxCount][kCellCount];
  int32_t BoxW[kBoxCount][kCellCount];
  int32_t BoxH[kBoxCount][kCellCount];
  char Name[kCellCount][kCellNameSize];
};

// The seven per-frame values after the six arrays of an animation.
struct FrameFlags {
  int32_t Invincible;
  int32_t Reserved1;
  int32_t CommandWindow;
  int32_t Reserved2;
  int32_t GroundReaction;
  int32_t AirReaction;
  int32_t Sound;
};

struct Animation {
  char Name[kAnimNameSize];
  int32_t Cell[kFrameCount];      // −1 (end marker) or 0..126
  int32_t Duration[kFrameCount];  // the frame is shown Duration + 1 ticks
  int32_t Damage[kFrameCount];
  int32_t Push[kFrameCount];
  int32_t Dx[kFrameCount];        // positive = the way the actor faces
  int32_t Dy[kFrameCount];        // positive = down
  FrameFlags Flags[kFrameCount];
};

struct AnimSet {
  Animation Anims[kAnimCount];
};

struct MotionSet {
  HitSet Hits;
  AnimSet Anims;
};

// Which set holds which asset's data (LoadMotionSets).
enum MotionSetNumber : int {
  MotionSide1 = 0,
  MotionSide2 = 1,
  MotionSide1Effects = 2,
  MotionSide2Effects = 3,
  MotionUnused = 4,  // never loaded, never drawn
  MotionStageEffects = 5,
  MotionCommon = 6,
  MotionCharaSel = 7,
  MotionOpening = 8,
  MotionEnding = 9,
  MotionStaffRoll = 10,
  MotionPartner1 = 11,
  MotionPartner2 = 12,
  MotionPartner1Effects = 13,
  MotionPartner2Effects = 14,
};

// Fixed storage for the whole run; zero at program start, never freed.
extern MotionSet MotionSets[kMotionSetCount];

// ---- reading ------------------------------------------------------------------------------------
// Reads "%s.HNT" / "%s.FRM" into the set: 1 on success, −1 when the file cannot be read (the set
// is then unchanged). A file that ends early leaves the fields after its end unchanged. Numbers
// that place or size something are clamped, cells and sounds brought into range; the flag and
// reaction numbers (Invincible, CommandWindow, GroundReaction, AirReaction, the reserved ones) are
// kept as read, so whoever uses one as an index checks it first.
int ReadHitFile(const char* fileName, HitSet& set);
int ReadFrameFile(const char* fileName, AnimSet& set);

// The same from bytes in memory. Lines end with LF (a CR before it is dropped); integer lines are
// read by the C library's decimal rule. Names longer than their storage are cut. Cells outside
// −1..126 become the end marker, sounds outside 0..11 become 0, anchors, boxes, durations,
// damage, push and movement are clamped to ±32767. True when the data held every record.
bool ParseHitData(const uint8_t* data, size_t size, HitSet& set);
bool ParseFrameData(const uint8_t* data, size_t size, AnimSet& set);

// The integer of one line by the C library's atoi rule (leading blanks, optional sign, digits up
// to the first other character), saturated to the 32-bit range instead of overflowing.
int32_t DecimalLine(const char* text, size_t length);

// Reads the 28 files of a loading scene into sets 0..3 and 5..14 (set 4 is never loaded):
// characters and partners as character assets (4c), the stage as its background asset. A set
// whose file is missing keeps what it held.
void LoadMotionSets(int side1, int side2, int partner1, int partner2, int stage);

// ---- boxes --------------------------------------------------------------------------------------
struct CellBox {
  int32_t left, top, right, bottom;
};

// Box `type` of `cell` for an actor facing right (0) or left (1): the picture mirrored onto the
// 320-pixel mirrored sheet; boxes 1..4 widened (x + 2, y + 4, w + 1) and mirrored about the
// actor. A cell or type out of range gives an absent box.
CellBox GetCellBox(int type, int cell, uint32_t facing, const HitSet& set);
// What the contact tests skip: left = right − 1 and top = bottom (a stored w = 0 and h = 0).
inline bool BoxAbsent(const CellBox& b) { return b.left == b.right - 1 && b.top == b.bottom; }
inline bool ValidCell(int32_t cell) { return cell >= 0 && cell < kCellCount; }
