// GYRIL's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Runs GYRIL's rules in order, mostly the shared COLLET rules, with her own choice for a downed
// opponent and two chances against an opponent with bit 0x8000.
void GyrilTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactGated(c);
  ColletRule(c, 3);
  if (Open(c) && Down(c) && Dist(c) < 50) {
    if (R(332)) {
      D(c, 2);
      A(c, true);
    } else if (R(332)) {
      D(c, 4);
    } else if (Pm2OrR(c, 99)) {
      D(c, JumpToward(c));
    }
    B(c, false);
  }
  ColletRule(c, 5);
  ColletRule(c, 6);
  ColletRule(c, 7);
  ColletRule(c, 8);
  if (Pm2OrR(c, 49) && (Opp(c).State & 0x8000) && Dist(c) > 30 && R(9)) {
    Plant(c, "28");
    A(c, true);
    B(c, false);
  }
  // Firing returns, so COLLET rules 11 and 13 are skipped; the window is strictly 51..79.
  if ((Opp(c).State & 0x8000) && Dist(c) > 50 && Dist(c) < 80 && R(39)) {
    PlantBack24(c);
    A(c, true);
    B(c, true);
    return;
  }
  ColletRule(c, 11);
  ColletRule(c, 13);
}
