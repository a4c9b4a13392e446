// Drawing tests: the display set up on the headless backend, small pictures made in memory, and
// Windows bitmap files written from the test (support/file_bytes.h).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/test_env.h"

namespace testenv {

// Five-bit colour components.
struct Rgb5 {
  int r, g, b;
  bool operator==(const Rgb5& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& out, const Rgb5& c);

class DrawTest : public GameTest {
 protected:
  void SetUp() override;
  // Switches the back buffer's format to 5-5-5 and rebuilds the blend tables.
  void Use555();
  // A pixel value of five-bit components in the current format (a 6-bit green takes the value in
  // its upper five bits).
  static uint16_t Px(int r5, int g5, int b5);
  // The five-bit components of a pixel value in the current format.
  static Rgb5 Five(uint16_t p);
  // A blank object of the size filled with one value.
  static int MakeObject(int width, int height, uint16_t fill);
  static void SetPixel(int obj, int x, int y, uint16_t value);
  static uint16_t ObjectPixel(int obj, int x, int y);
  static uint16_t ScreenPixel(int x, int y);
  static void FillScreen(uint16_t value);
  // The back buffer as it stands, to compare with later.
  static std::vector<uint16_t> Snapshot();
  // Writes a bitmap file into the private content directory.
  void WriteBmp(const std::string& name, const std::string& bytes) { content.Write(name, bytes); }
};

}  // namespace testenv
