// Frame and hit data: the text readers, the 15 motion sets and the box lookup.
#include "actors/motion_data.h"

#include <cstring>
#include <string>
#include <vector>

#include "actors/assets.h"
#include "platform/files.h"

MotionSet MotionSets[kMotionSetCount];

namespace {

// A frame file is about a megabyte; anything far beyond that is not one of ours.
constexpr size_t kMaxDataFileBytes = 64u << 20;

// Walks the lines of a file held in memory. A line ends at LF or at the end of the data; a CR
// just before the LF belongs to the line ending.
class LineReader {
 public:
  LineReader(const uint8_t* data, size_t size)
      : pos_(reinterpret_cast<const char*>(data)), end_(pos_ + size) {}

  bool Next(const char*& text, size_t& length) {
    if (pos_ >= end_) return false;
    const char* lf = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<size_t>(end_ - pos_)));
    const char* stop = lf ? lf : end_;
    text = pos_;
    length = static_cast<size_t>(stop - pos_);
    if (length > 0 && text[length - 1] == '\r') --length;
    pos_ = lf ? lf + 1 : end_;
    return true;
  }

  // The next integer line into `value`; false (value unchanged) at the end of the data.
  bool Int(int32_t& value) {
    const char* text;
    size_t length;
    if (!Next(text, length)) return false;
    value = DecimalLine(text, length);
    return true;
  }

  // The next integer line, clamped to lo..hi.
  bool Clamped(int32_t& value, int32_t lo, int32_t hi) {
    if (!Int(value)) return false;
    if (value < lo) value = lo;
    if (value > hi) value = hi;
    return true;
  }

  bool Value(int32_t& value) { return Clamped(value, -kValueLimit, kValueLimit); }

  // The next name line, kept with its line feed as far as the storage allows and always
  // terminated; the rest of an over-long line is dropped so the following lines stay in step.
  bool Name(char* out, size_t capacity) {
    const char* text;
    size_t length;
    if (!Next(text, length)) return false;
    size_t n = length < capacity - 1 ? length : capacity - 1;
    std::memcpy(out, text, n);
    if (n < capacity - 1) out[n++] = '\n';
    out[n] = '\0';
    return true;
  }

 private:
  const char* pos_;
  const char* end_;
};

enum class ReadResult { Missing, Partial, Complete };

template <class Set>
ReadResult ReadInto(const char* fileName, Set& set, bool (*parse)(const uint8_t*, size_t, Set&)) {
  std::vector<uint8_t> bytes;
  if (!fileName || !plat::ReadWholeFile(fileName, bytes, kMaxDataFileBytes)) return ReadResult::Missing;
  return parse(bytes.data(), bytes.size(), set) ? ReadResult::Complete : ReadResult::Partial;
}

// Reads one file into a set, unless the same file went into an earlier set of this loading: then
// a whole read is copied from there and a missing file stays missing.
template <class Set>
ReadResult ReadOrCopy(const std::string& fileName, Set& set, const Set* earlier, ReadResult earlierResult,
                      bool (*parse)(const uint8_t*, size_t, Set&)) {
  if (earlier && earlierResult == ReadResult::Missing) return ReadResult::Missing;
  if (earlier && earlierResult == ReadResult::Complete) {
    set = *earlier;
    return ReadResult::Complete;
  }
  return ReadInto(fileName.c_str(), set, parse);
}

// A cell number outside the sheet ends the animation there.
int32_t CheckedCell(int32_t cell) { return cell >= kEndMarker && cell < kCellCount ? cell : kEndMarker; }

}  // namespace

int32_t DecimalLine(const char* text, size_t length) {
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (i < length && blank(text[i])) ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value <= INT32_MAX) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

bool ParseHitData(const uint8_t* data, size_t size, HitSet& set) {
  LineReader in(data, size);
  for (int c = 0; c < kCellCount; ++c) {
    if (!in.Int(set.Reserved[c]) || !in.Value(set.AnchorX[c]) || !in.Value(set.AnchorY[c])) return false;
    for (int b = 0; b < kBoxCount; ++b) {
      if (!in.Value(set.BoxX[b][c]) || !in.Value(set.BoxY[b][c]) || !in.Value(set.BoxW[b][c]) ||
          !in.Value(set.BoxH[b][c]))
        return false;
    }
    if (!in.Name(set.Name[c], kCellNameSize)) return false;
  }
  return true;
}

bool ParseFrameData(const uint8_t* data, size_t size, AnimSet& set) {
  LineReader in(data, size);
  for (Animation& a : set.Anims) {
    if (!in.Name(a.Name, kAnimNameSize)) return false;
    for (int f = 0; f < kFrameCount; ++f) {
      FrameFlags& x = a.Flags[f];
      if (!in.Int(a.Cell[f])) return false;
      a.Cell[f] = CheckedCell(a.Cell[f]);
      if (!in.Value(a.Duration[f]) || !in.Value(a.Damage[f]) || !in.Value(a.Push[f]) || !in.Value(a.Dx[f]) ||
          !in.Value(a.Dy[f]) || !in.Int(x.Invincible) || !in.Int(x.Reserved1) || !in.Int(x.CommandWindow) ||
          !in.Int(x.Reserved2) || !in.Int(x.GroundReaction) || !in.Int(x.AirReaction) || !in.Int(x.Sound))
        return false;
      if (x.Sound < 0 || x.Sound > kMaxSound) x.Sound = 0;
    }
  }
  return true;
}

int ReadHitFile(const char* fileName, HitSet& set) {
  return ReadInto(fileName, set, ParseHitData) == ReadResult::Missing ? -1 : 1;
}

int ReadFrameFile(const char* fileName, AnimSet& set) {
  return ReadInto(fileName, set, ParseFrameData) == ReadResult::Missing ? -1 : 1;
}

void LoadMotionSets(int side1, int side2, int partner1, int partner2, int stage) {
  struct Load {
    int asset;
    int set;
  } const loads[] = {
      {side1, MotionSide1},
      {side1 + VariantEffects, MotionSide1Effects},
      {side2, MotionSide2},
      {side2 + VariantEffects, MotionSide2Effects},
      {stage + 1, MotionStageEffects},
      {kAssetCommon, MotionCommon},
      {kAssetCharaSel, MotionCharaSel},
      {kAssetOpening, MotionOpening},
      {kAssetEnding, MotionEnding},
      {kAssetStaffRoll, MotionStaffRoll},
      {partner1, MotionPartner1},
      {partner1 + VariantEffects, MotionPartner1Effects},
      {partner2, MotionPartner2},
      {partner2 + VariantEffects, MotionPartner2Effects},
  };
  // A set whose file is missing keeps its old contents. The same asset often fills several sets
  // (the title loads COLLET for both sides and both partners): it is read once.
  constexpr int kLoads = sizeof loads / sizeof loads[0];
  ReadResult hitRead[kLoads], frameRead[kLoads];
  for (int i = 0; i < kLoads; ++i) {
    const Load& l = loads[i];
    hitRead[i] = frameRead[i] = ReadResult::Missing;
    const char* base = AssetBaseName(l.asset);
    if (!base) continue;
    int first = 0;
    while (loads[first].asset != l.asset) ++first;
    const MotionSet* earlier = first < i ? &MotionSets[loads[first].set] : nullptr;
    MotionSet& target = MotionSets[l.set];
    const std::string name = base;
    hitRead[i] = ReadOrCopy(name + ".HNT", target.Hits, earlier ? &earlier->Hits : nullptr, hitRead[first],
                            ParseHitData);
    frameRead[i] = ReadOrCopy(name + ".FRM", target.Anims, earlier ? &earlier->Anims : nullptr, frameRead[first],
                              ParseFrameData);
  }
}

CellBox GetCellBox(int type, int cell, uint32_t facing, const HitSet& set) {
  if (type < 0 || type >= kBoxCount || !ValidCell(cell)) return {0, 0, 1, 0};
  int32_t x = set.BoxX[type][cell], y = set.BoxY[type][cell];
  int32_t w = set.BoxW[type][cell], h = set.BoxH[type][cell];
  if (type == BoxPicture) {
    // The mirrored sheets are 320 pixels wide and mirror the whole sheet.
    if (facing == 1) x = 320 - (x + w);
  } else {
    x += 2;
    y += 4;
    w += 1;
    if (facing == 1) x = -(x + w);
  }
  return {x, y, x + w, y + h};
}
