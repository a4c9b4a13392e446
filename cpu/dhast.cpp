// DHAST's tactics.
#include "cpu/cpu.h"

using namespace cpu;

namespace cpu {

// DHAST's rule 8, which JOE, ALDIS, ICE and METCHEN share: a guarding fighter close to a jumping
// opponent answers with both buttons.
void DhastRule8(CpuContextRecord& c) {
  if (Pm2OrR(c, 9) && Closed(c) && (Own(c).State & 0x200) && Dist(c) < 25) {
    D(c, 5);
    A(c, true);
    B(c, true);
  }
}

}  // namespace cpu

void DhastTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactGated(c);
  ColletRule(c, 3);
  if (Open(c) && Down(c) && Dist(c) < 50) {
    if (R(332)) {
      D(c, 2);
      A(c, true);
    } else if (R(332)) {
      D(c, 5);
      A(c, true);
    } else if (Pm2OrR(c, 99)) {
      D(c, JumpToward(c));
    }
    B(c, false);
  }
  if (Open(c) && Down(c) && Dist(c) < 35) {
    D(c, 2);
    A(c, true);
    B(c, false);
  }
  ColletRule(c, 6);
  if (Pm2OrR(c, 9) && Closed(c) && Dist(c) > 10 && Dist(c) < 40) {
    Plant(c, "28");
    A(c, true);
    B(c, false);
  }
  DhastRule8(c);
  ColletRule(c, 8);
  ColletRule(c, 9);
  if (ColletRule(c, 10)) return;
  if (Dist(c) > 50 && R(99)) {
    PlantForward26(c);
    A(c, true);
    B(c, false);
  }
  ColletRule(c, 13);
}
