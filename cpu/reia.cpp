// REIA's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Runs REIA's rules in order with the plain reaction. No rule returns early, so every rule whose
// test passes acts in the same call, each after the ones above it.
void ReiaTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactPlain(c);
  ColletRule(c, 3);
  if (Open(c) && Down(c) && Dist(c) < 50) {
    if (R(332)) {
      D(c, 2);
    } else if (R(332)) {
      D(c, 5);
      A(c, true);
    } else if (Pm2OrR(c, 99)) {
      D(c, JumpToward(c));
    }
    B(c, false);
  }
  if (Open(c) && Down(c) && Dist(c) < 30) {
    D(c, 2);
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 50) {
    if (R(499)) {
      D(c, 2);
      A(c, true);
      B(c, false);
    } else if (Pm2OrR(c, 99)) {
      D(c, 5);
      A(c, true);
      B(c, false);
    }
  }
  if (Own(c).State == 0x8014 && R(199)) {
    D(c, 5);
    A(c, true);
    B(c, false);
  }
  if (Pm2OrR(c, 49) && (Opp(c).State & 0x8000) && Dist(c) > 30 && R(9)) {
    D(c, Toward(c));
    A(c, true);
    B(c, false);
  }
  // The three far rules overlap: at distance 130 the rule over 50, the rule over 120 and the rule
  // over 100 may all fire, in that order.
  if (Dist(c) > 50 && R(9)) {
    D(c, 5);
    A(c, true);
    B(c, false);
  }
  if (Dist(c) > 120 && R(499)) {
    PlantForward26(c);
    A(c, true);
    B(c, false);
  }
  if (Dist(c) > 100 && R(9)) {
    PlantBack24(c);
    A(c, true);
    B(c, true);
  }
}
