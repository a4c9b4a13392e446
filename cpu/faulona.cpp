// FAULONA's tactics.
#include "cpu/cpu.h"

using namespace cpu;

// Runs FAULONA's rules in a fixed order on each call, with the shared COLLET rules and the gated
// reaction mixed in. Each rule tests her state, the opponent's state, the distance and chance,
// then sets a direction or planted command and the two button calls. Only the close-range rule for
// an opponent with bit 0x8000 returns early, and it skips every rule after it.
void FaulonaTactics(CpuContextRecord& c) {
  ColletRule(c, 1);
  ReactGated(c);
  // With Y below -40 and distance under 50 the first branch is taken; otherwise only distance
  // under 40 reaches the second, so Y = -20 at distance 45 takes neither.
  if (Own(c).State == 0x2006) {
    if (Own(c).Y < -40 && Dist(c) < 50) {
      A(c, true);
      B(c, false);
    } else if (Dist(c) < 40) {
      A(c, false);
      B(c, true);
    }
  }
  if (Air(c) && Dist(c) < 100 && Own(c).Frame > 9) {
    PlantBack24(c);
    A(c, false);
    B(c, true);
  }
  ColletRule(c, 4);
  ColletRule(c, 5);
  if (Open(c) && Opp(c).State == 0x400A && Dist(c) < 50) {
    if (R(499)) {
      PlantForward26(c);
      A(c, false);
      B(c, true);
    } else if (Pm2OrR(c, 99)) {
      Plant(c, "252");
      A(c, false);
      B(c, true);
    }
  }
  if (Pm2OrR(c, 9) && Closed(c) && Dist(c) > 10 && Dist(c) < 20 && Stocks(c) >= 1) {
    Plant(c, "252");
    A(c, true);
    B(c, true);
  }
  if (Own(c).State == 0x8014 && R(199)) {
    Plant(c, "252");
    A(c, false);
    B(c, true);
  }
  if (Pm2OrR(c, 49) && (Opp(c).State & 0x8000) && Dist(c) > 30 && R(9)) {
    Plant(c, "26");  // as written, whatever the facing
    A(c, false);
    B(c, true);
  }
  // When this fires it returns, so at distances 11..29 the two later rules never run on that call.
  if ((Opp(c).State & 0x8000) && Dist(c) > 10 && Dist(c) < 30 && R(9)) {
    Plant(c, "252");
    A(c, true);
    B(c, true);
    return;
  }
  if (Dist(c) > 50 && R(9)) {
    PlantBack24(c);
    A(c, true);
    B(c, false);
  }
  if (Pm2OrR(c, 99) && (Opp(c).State & 0x8000) && Dist(c) < 30 && R(199)) {
    PlantForward26(c);
    A(c, false);
    B(c, true);
  }
}
