// NOTHFEIR's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Runs NOTHFEIR's rules in order with the plain-counter reaction. A hit on an opponent with bit
// 0x8000 at distance 51..79 returns, so the two PlantForward426 rules after it are then skipped.
void NothfeirTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactPlainCounter(c);
  ColletRule(c, 3);
  // B(c, false) runs after the chain whichever branch is taken, even when none is.
  if (Open(c) && Down(c) && Dist(c) < 60) {
    if (R(554)) {
      D(c, 2);
      A(c, true);
    } else if (R(332)) {
      D(c, 4);
      A(c, true);
    } else if (Pm2OrR(c, 49)) {
      D(c, JumpToward(c));
    }
    B(c, false);
  }
  ColletRule(c, 5);
  ColletRule(c, 6);
  if (Pm2OrR(c, 9) && Closed(c) && Dist(c) > 10 && Dist(c) < 40) {
    D(c, 4);
    A(c, true);
    B(c, false);
  }
  ColletRule(c, 8);
  if ((Opp(c).State & 0x8000) && Dist(c) > 50 && Dist(c) < 80 && R(9)) {
    PlantForward26(c);
    A(c, true);
    B(c, true);
    return;
  }
  if (Dist(c) > 100 && R(9)) {
    PlantForward426(c);
    A(c, true);
    B(c, true);
  }
  if (Pm2OrR(c, 99) && (Opp(c).State & 0x8000) && Dist(c) < 30 && R(199)) {
    PlantForward426(c);
    A(c, true);
    B(c, true);
  }
}
