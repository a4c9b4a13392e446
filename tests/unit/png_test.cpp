// The PNG writer of the developer tools: a file any reader accepts, with the picture's colours.
#include <zlib.h>

#include <cstring>

#include "platform/png.h"
#include "support/test_env.h"

namespace {

// Reads four bytes at `at` as a big-endian unsigned number, the byte order PNG uses for chunk
// lengths, sizes and checksums; the first byte is widened to uint32_t before the shift by 24, so
// it never lands in the sign bit of an int.
uint32_t Be32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 | static_cast<uint8_t>(s[at + 1]) << 16 |
         static_cast<uint8_t>(s[at + 2]) << 8 | static_cast<uint8_t>(s[at + 3]);
}

TEST(Png, WritesChunksWithTheirChecksumsAndThePixels) {
  testenv::TempDir dir;
  // A 2×2 picture of 16-bit pixels with a pitch of 4, so entries 2 and 3 of each row are never
  // read; row 1 starts at index 4, giving blue at (0,1) and white at (1,1).
  const uint16_t pixels[] = {0xF800, 0x07E0, 0x1234, /* pitch */ 0x0000, 0x001F, 0xFFFF, 0x0000, 0x0000};
  ASSERT_TRUE(plat::WritePng(dir.File("p.png"), pixels, 2, 2, 4, 2));
  const std::string file = dir.Read("p.png");
  ASSERT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  std::string idat;
  size_t at = 8;
  std::vector<std::string> types;
  // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, 12 bytes of framing
  // in all; the walk stops when fewer than 12 bytes remain.
  while (at + 12 <= file.size()) {
    const uint32_t length = Be32(file, at);
    ASSERT_LE(at + 12 + length, file.size());
    const std::string type = file.substr(at + 4, 4);
    types.push_back(type);
    // The CRC covers the type and the data but not the length, hence the start at at + 4 and the
    // length + 4 bytes.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(file.data() + at + 4), length + 4);
    EXPECT_EQ(Be32(file, at + 8 + length), crc) << type;
    if (type == "IHDR") {
      EXPECT_EQ(Be32(file, at + 8), 4u);  // enlarged twice
      EXPECT_EQ(Be32(file, at + 12), 4u);
    }
    // Image data may be split over several IDAT chunks, so they are joined before inflating.
    if (type == "IDAT") idat += file.substr(at + 8, length);
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // Four rows of one filter byte plus 4 pixels × 3 bytes, 13 bytes a row and 52 in all; an exact
  // inflated size shows three bytes per pixel and no extra rows.
  std::vector<uint8_t> raw(4 * (1 + 4 * 3));
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), idat.size()), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  auto rgb = [&](int x, int y) {
    // Skips each row's filter byte and reads the rest as colours, which matches only if every row
    // is stored unfiltered.
    const uint8_t* p = raw.data() + y * 13 + 1 + x * 3;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(rgb(0, 0), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(rgb(1, 1), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(rgb(2, 0), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(rgb(0, 2), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(rgb(3, 3), (std::vector<int>{255, 255, 255}));
  EXPECT_FALSE(plat::WritePng(dir.File("q.png"), pixels, 0, 2, 4));
  EXPECT_FALSE(plat::WritePng(dir.File("q.png"), pixels, 2, 2, 4, 5000));
  EXPECT_FALSE(plat::WritePng("/nonexistent-dir/q.png", pixels, 2, 2, 4));
}

}  // namespace
