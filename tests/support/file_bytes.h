// Bytes of small files written by tests and benchmarks: little-endian numbers and Windows
// bitmap (.bmp) files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testenv {

inline void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A Windows bitmap (.bmp) file of a picture given as 0xRRGGBB colours, top row first.
// bits: 1, 4 or 8 (a palette of the picture's colours, which must fit), 16 (5-5-5), 24 or 32
// (the fourth byte 0). topDown stores the rows top first (negative height).
inline std::string BmpFile(int width, int height, const std::vector<uint32_t>& rgb, int bits = 24, bool topDown = false) {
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

// A 24-bit bitmap file of one 0xRRGGBB colour.
inline std::string SolidBmpFile(int width, int height, uint32_t rgb) {
  return BmpFile(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), rgb));
}

}  // namespace testenv
