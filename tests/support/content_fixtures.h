// Small content files for tests and benchmarks: hit data and frame data text built from a few
// given records (everything else blank), and the set of files the loading scene reads.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "actors/assets.h"
#include "support/file_bytes.h"

namespace fixtures {

struct CellRecord {
  int32_t reserved = 0;
  int32_t anchorX = 0, anchorY = 0;
  std::array<std::array<int32_t, 4>, 5> boxes{};  // x, y, w, h of boxes 0..4
  std::string name = "cell";
};

// A hit data file of 127 cells; cells not given are all zero.
inline std::string HitFileText(const std::map<int, CellRecord>& cells, const char* eol = "\n") {
  std::string out;
  out.reserve(127 * 24 * 6);
  const CellRecord blank;
  for (int c = 0; c < 127; ++c) {
    auto it = cells.find(c);
    const CellRecord& r = it == cells.end() ? blank : it->second;
    auto line = [&](int32_t v) { out += std::to_string(v) + eol; };
    line(r.reserved);
    line(r.anchorX);
    line(r.anchorY);
    for (const auto& box : r.boxes)
      for (int32_t v : box) line(v);
    out += r.name + eol;
  }
  return out;
}

struct FrameRecord {
  int32_t cell = 0, duration = 0, damage = 0, push = 0, dx = 0, dy = 0;
  int32_t invincible = 0, reserved1 = 0, commandWindow = 0, reserved2 = 0;
  int32_t groundReaction = 0, airReaction = 0, sound = 0;
};

// A frame data file of 60 animations of 300 frames. An animation given plays its frames and then
// meets the end marker (unless it fills all 300); animations not given end at frame 0.
inline std::string FrameFileText(const std::map<int, std::vector<FrameRecord>>& anims, const char* eol = "\n") {
  std::string out;
  out.reserve(60 * 3901 * 3);
  const std::string zero = std::string("0") + eol;
  const std::string endFrame = std::string("-1") + eol + [&] {
    std::string rest;
    for (int i = 1; i < 13; ++i) rest += zero;
    return rest;
  }();
  for (int a = 0; a < 60; ++a) {
    out += "anim " + std::to_string(a) + eol;
    auto it = anims.find(a);
    size_t given = it == anims.end() ? 0 : it->second.size();
    for (size_t f = 0; f < given && f < 300; ++f) {
      const FrameRecord& r = it->second[f];
      for (int32_t v : {r.cell, r.duration, r.damage, r.push, r.dx, r.dy, r.invincible, r.reserved1,
                        r.commandWindow, r.reserved2, r.groundReaction, r.airReaction, r.sound})
        out += std::to_string(v) + eol;
    }
    for (size_t f = given; f < 300; ++f) out += endFrame;
  }
  return out;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every file the loading scene reads for the title and menus (characters and partners COLLET,
// stage FIELD_1, the common and menu sets, the portraits), written into `dir`. Pictures are
// `sheetHeight` rows of 320 pixels (portraits 160 × 230); the data files are complete.
inline void WriteLoadingContent(const std::string& dir, int sheetHeight = 16) {
  auto picture = [&](const std::string& name, int w, int h) { WriteFile(dir + "/" + name + ".bmp", testenv::SolidBmpFile(w, h, 0x404040)); };
  for (int v = 0; v < 4; ++v) picture(AssetNameTable[AssetCollet + v], 320, sheetHeight);
  picture("COLLET2", 320, sheetHeight);
  picture("COLLETRv2", 320, sheetHeight);
  for (int asset = kAssetFirstStage; asset < kAssetFirstStage + 3; ++asset) picture(AssetNameTable[asset], 320, sheetHeight);
  for (int asset = kAssetCommon; asset <= kAssetStaffRoll; ++asset) picture(AssetNameTable[asset], 320, sheetHeight);
  for (int i = 0; i < 22; ++i) picture(AssetNameTable[kAssetFirstPortrait + i], 160, 230);
  const std::string hit = HitFileText({{0, CellRecord{0, 0, -20, {{{0, 0, 8, 8}}}, "stand"}}});
  const std::string frame = FrameFileText({{0, {FrameRecord{0, 3}}}});
  for (int asset : {static_cast<int>(AssetCollet), AssetCollet + 2, kAssetFirstStage + 1, static_cast<int>(kAssetCommon),
                    static_cast<int>(kAssetCharaSel), static_cast<int>(kAssetOpening), static_cast<int>(kAssetEnding),
                    static_cast<int>(kAssetStaffRoll)}) {
    WriteFile(dir + "/" + AssetNameTable[asset] + ".HNT", hit);
    WriteFile(dir + "/" + AssetNameTable[asset] + ".FRM", frame);
  }
}

}  // namespace fixtures
