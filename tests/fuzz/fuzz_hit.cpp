// Hit data: any bytes must read without a fault, leave every value the game uses in range and
// every name terminated inside its storage, and give boxes whose arithmetic cannot overflow.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "actors/motion_data.h"

namespace {

HitSet g_set;

void Check(bool ok) {
  if (!ok) std::abort();
}

bool InRange(int32_t v) { return v >= -kValueLimit && v <= kValueLimit; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseHitData(data, size, g_set);
  for (int c = 0; c < kCellCount; ++c) {
    Check(InRange(g_set.AnchorX[c]) && InRange(g_set.AnchorY[c]));
    Check(std::memchr(g_set.Name[c], '\0', kCellNameSize) != nullptr);
    for (int b = 0; b < kBoxCount; ++b) {
      Check(InRange(g_set.BoxX[b][c]) && InRange(g_set.BoxY[b][c]) && InRange(g_set.BoxW[b][c]) &&
            InRange(g_set.BoxH[b][c]));
      for (uint32_t facing : {0u, 1u}) {
        CellBox box = GetCellBox(b, c, facing, g_set);
        Check(box.right - box.left == g_set.BoxW[b][c] + (b == BoxPicture ? 0 : 1));
        Check(box.bottom - box.top == g_set.BoxH[b][c]);
      }
    }
  }
  return 0;
}
