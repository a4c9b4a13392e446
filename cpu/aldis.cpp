// ALDIS's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Rules run in order and a later rule overwrites what an earlier one wrote. A rule's draws are
// made only when its earlier tests hold, so the random numbers used depend on the fight. The
// ColletRule results are ignored; rules 1, 3, 7, 9 and 12 always return false anyway.
void AldisTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactGated(c);
  ColletRule(c, 3);
  if (Open(c) && Down(c) && Dist(c) < 50) {
    // B is left as it was unless the last case holds.
    if (R(110)) {
      D(c, 2);
      A(c, true);
    } else if (R(443)) {
      D(c, 4);
      A(c, true);
    } else if (Pm2OrR(c, 99)) {
      PlantBack24(c);
      A(c, false);
      B(c, true);
    }
  }
  if ((Own(c).State & 0x100) && R(19)) {
    D(c, 5);
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Down(c) && Dist(c) < 35) {
    D(c, 2);
    A(c, false);
    B(c, true);
  }
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 50 && R(499)) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
  ColletRule(c, 7);
  DhastRule8(c);
  if (Own(c).State == 0x8015 && R(199)) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
  ColletRule(c, 9);
  if ((Opp(c).State & 0x8000) && Dist(c) > 10 && Dist(c) < 120 && R(9)) {
    PlantForward26(c);
    A(c, true);
    B(c, true);
    // Stopping here keeps this jump-in, with both buttons pressed, from being overwritten by rule
    // 12 or the last rule.
    return;
  }
  if (Dist(c) > 50 && R(9)) {
    PlantBack24(c);
    A(c, true);
    B(c, false);
  }
  ColletRule(c, 12);
  if (Pm2OrR(c, 99) && (Opp(c).State & 0x8000) && Dist(c) < 30 && R(299)) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
}
