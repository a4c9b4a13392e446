// Oldcollet's tactics: COLLET's, with her air super and her answer to a hit opponent.
#include "cpu/cpu.h"

using namespace cpu;

void OldcolletTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactPlain(c);
  // 3. In the high jump close in: her air special with B.
  if (Own(c).State == 0x2006 && Dist(c) < 80) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
  // 4. In the air with a stock: the air super.
  if (Air(c) && R(99) && Stocks(c) >= 1) {
    D(c, 5);
    A(c, true);
    B(c, true);
    return;
  }
  ColletRule(c, 4);
  ColletRule(c, 5);
  // 7. A hit opponent close by: with three stocks in the stronger mode, the great super.
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 50) {
    if (Stocks(c) == 3 && *c.PlayModeRef == 2) {
      PlantForward26(c);
      A(c, true);
      B(c, true);
      return;
    }
    ColletRule(c, 6);
  }
  ColletRule(c, 7);
  ColletRule(c, 9);
  if (ColletRule(c, 10)) return;
  ColletRule(c, 11);
  ColletRule(c, 12);
  ColletRule(c, 13);
}
