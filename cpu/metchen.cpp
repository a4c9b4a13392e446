// METCHEN's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Runs METCHEN's rules in order each call. An early jump frame returns before everything else. A
// hit on an opponent with bit 0x8000 at distance 11..119 returns too, which leaves out the last
// two rules. She differs from ICE mainly in her forward dash choices and in the state 0x8017 rule.
void MetchenTactics(CpuContextRecord& c) {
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
    if (R(110)) {
      D(c, 5);
      A(c, true);
      B(c, false);
    } else if (R(443)) {
      D(c, 2);
      A(c, true);
      B(c, false);
    } else if (Pm2OrR(c, 99)) {
      PlantForwardDash(c);
      A(c, false);
      B(c, false);
    }
  }
  // This rule and the next need distances over 80 and under 10, so at most one of them fires in a
  // call.
  if (Air(c) && Dist(c) > 80) {
    PlantForwardDash(c);
    A(c, false);
    B(c, false);
  }
  if (Air(c) && Dist(c) < 10) {
    Plant(c, "252");
    A(c, false);
    B(c, false);
  }
  if (Open(c) && Down(c) && Dist(c) < 35) {
    // At distances under 35 this runs after the rule above, which also matches any distance under
    // 35 because that rule's limit is 50.
    D(c, Away(c));
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 50 && R(499)) {
    PlantForward26(c);
    A(c, true);
    B(c, false);
  }
  if (Pm2OrR(c, 9) && Closed(c) && Dist(c) < 20) {
    D(c, 5);
    A(c, true);
    B(c, false);
  }
  DhastRule8(c);
  if (Own(c).State == 0x8017 && R(99)) {
    D(c, Away(c));
    A(c, false);
    B(c, true);
  }
  if ((Opp(c).State & 0x8000) && Dist(c) > 10 && Dist(c) < 120 && R(9)) {
    PlantForward26(c);
    A(c, true);
    B(c, true);
    return;
  }
  if (Dist(c) > 20 && R(49)) {
    D(c, JumpToward(c));
    A(c, false);
    B(c, false);
  }
  if (Pm2OrR(c, 99) && (Opp(c).State & 0x8000) && Dist(c) < 30 && R(299)) {
    // Both button calls are false after the planted "858".
    Plant(c, "858");
    A(c, false);
    B(c, false);
  }
}
