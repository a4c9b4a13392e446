// A small PNG writer: one IHDR, one zlib-compressed IDAT with no row filters, IEND.
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace plat {

namespace {


// Appends the value most significant byte first, the order PNG uses for every number; 320 becomes
// 00 00 01 40.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// The length counts the data alone, while the CRC covers the four type bytes and the data but not
// the length, which is why `start` is taken after the length is written.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, const uint16_t* pixels, int width, int height, int pitch, int scale) {
  // A pitch smaller than the width would make rows overlap; a scale below 1 would give an empty
  // picture.
  if (!pixels || width <= 0 || height <= 0 || pitch < width || scale < 1) return false;
  // The enlarged size is computed in size_t and checked against kMaxPngSide before any buffer is
  // sized from it.
  const size_t outW = static_cast<size_t>(width) * scale, outH = static_cast<size_t>(height) * scale;
  if (outW > static_cast<size_t>(kMaxPngSide) || outH > static_cast<size_t>(kMaxPngSide)) return false;
  // Each row: filter type 0, then R, G, B per pixel, the 5- and 6-bit fields widened to 8 bits.
  std::vector<uint8_t> raw;
  raw.reserve(outH * (1 + outW * 3));
  std::vector<uint8_t> row(1 + outW * 3, 0);
  for (int y = 0; y < height; ++y) {
    const uint16_t* src = pixels + static_cast<size_t>(y) * pitch;
    for (size_t x = 0; x < outW; ++x) {
      // Maps each enlarged column back to its source pixel: with scale 3, columns 0, 1 and 2 all
      // read source pixel 0.
      uint16_t p = src[x / scale];
      uint8_t r = static_cast<uint8_t>(p >> 11), g = static_cast<uint8_t>((p >> 5) & 63), b = static_cast<uint8_t>(p & 31);
      // Widens each field by repeating its top bits in the new low bits, so the full range maps
      // onto 0..255: red 31 gives 248 | 7 = 255, green 63 gives 252 | 3 = 255, and 0 stays 0.
      row[1 + x * 3] = static_cast<uint8_t>(r << 3 | r >> 2);
      row[2 + x * 3] = static_cast<uint8_t>(g << 2 | g >> 4);
      row[3 + x * 3] = static_cast<uint8_t>(b << 3 | b >> 2);
    }
    // The finished row, with its leading filter byte 0, is repeated scale times for the vertical
    // enlargement.
    for (int i = 0; i < scale; ++i) raw.insert(raw.end(), row.begin(), row.end());
  }
  // compressBound gives the worst-case output size; compress2 then lowers packedSize to the length
  // actually produced.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    return false;
  packed.resize(packedSize);

  // The fixed eight-byte PNG signature.
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(outW));
  Put32(header, static_cast<uint32_t>(outH));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, the standard filters, no interlace
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // The result of fclose counts too, since buffered data may only reach the file when it is
  // closed.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace plat
