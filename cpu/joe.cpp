// JOE's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Runs JOE's rules in order, using the long-reach reaction in place of the gated one, air attacks
// in state 0x2006 chosen by distance, and DhastRule8. A hit on an opponent with bit 0x8000 at
// distance 51..79 returns before COLLET rule 13.
void JoeTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactGatedLongReach(c);
  // 3. The high jump's air attacks by distance.
  if (Own(c).State == 0x2006) {
    // d is read once for the three bands: d = 15 takes the first, d = 30 the second, d = 45 the
    // third, and 50 or more sets nothing here.
    int32_t d = Dist(c);
    if (d < 20) {
      A(c, true);
      B(c, false);
      Plant(c, "24");  // as written, whatever the facing
    } else if (d < 40) {
      A(c, true);
      B(c, false);
    } else if (d < 50) {
      A(c, false);
      B(c, true);
    }
  }
  if (Open(c) && Down(c) && Dist(c) < 50) {
    if (R(332)) {
      D(c, 4);
    } else if (R(332)) {
      D(c, 4);
      A(c, true);
    } else if (Pm2OrR(c, 99)) {
      D(c, JumpToward(c));
    }
    B(c, false);
  }
  if (Open(c) && Down(c) && Dist(c) < 35) {
    D(c, 2);
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 30 && Pm2OrR(c, 99)) {
    Plant(c, "28");
    A(c, true);
    B(c, false);
  }
  ColletRule(c, 7);
  DhastRule8(c);
  if (Own(c).State == 0x8015 && R(199)) {
    D(c, 4);
    A(c, false);
    B(c, true);
  }
  ColletRule(c, 9);
  if ((Opp(c).State & 0x8000) && Dist(c) > 50 && Dist(c) < 80 && R(9)) {
    // D(c, 6) follows the planted string in the same call.
    Plant(c, "26");  // as written: facing left it reads as "24"
    D(c, 6);
    A(c, true);
    B(c, true);
    return;
  }
  ColletRule(c, 13);
}
