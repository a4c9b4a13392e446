// ICE's tactics.
#include "cpu/cpu.h"

using namespace cpu;

void IceTactics(CpuContextRecord& c) {
  // 0. Early in a jump she lets go and waits.
  if (Air(c) && Own(c).Frame < 13) {
    A(c, false);
    B(c, false);
    return;
  }
  ColletRule(c, 1);
  ReactGated(c);
  if (Own(c).State == 0x2006 && Dist(c) < 50) {
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Down(c) && Dist(c) < 50) {
    // At most one branch runs: R(110) is tried first, R(443) only when it fails, and the Pm2OrR
    // test last; when all fail, nothing is set here.
    if (R(110)) {
      D(c, 2);
      A(c, false);
      B(c, true);
    } else if (R(443)) {
      D(c, 4);
      A(c, true);
    } else if (Pm2OrR(c, 99)) {
      PlantBack24(c);
      A(c, false);
      B(c, true);
    }
  }
  if (Air(c)) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Down(c) && Dist(c) < 35) {
    D(c, 2);
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 50 && R(499)) {
    Plant(c, "28");
    A(c, true);
    B(c, false);
  }
  ColletRule(c, 7);
  DhastRule8(c);
  if (Own(c).State == 0x8015 && R(99)) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
  if ((Opp(c).State & 0x8000) && Dist(c) > 10 && Dist(c) < 120 && R(9)) {
    PlantForward26(c);
    A(c, true);
    B(c, true);
    return;
  }
  // Reached only when the return above did not fire.
  if (Dist(c) > 20 && R(49)) {
    D(c, JumpAway(c));
    A(c, false);
    B(c, false);
  }
  if (Pm2OrR(c, 99) && (Opp(c).State & 0x8000) && Dist(c) < 30 && R(299)) {
    Plant(c, "28");
    A(c, true);
    B(c, true);
  }
}
