// COLLET's tactics: thirteen rules tried in order, later ones overwriting what earlier ones wrote
// unless a rule stops. The other characters' tactics reuse these rules by number, and the
// projectile reactions of their second rule live here too.
#include <cstdlib>

#include "cpu/cpu.h"

namespace cpu {

namespace {

// Horizontal distance from the driven fighter to an effect, taken in 64 bits so the subtraction
// itself cannot overflow.
int32_t EffectDistance(const CpuContextRecord& c, const Actor& e) {
  int64_t d = int64_t{e.X} - Own(c).X;
  return static_cast<int32_t>(d < 0 ? -d : d > INT32_MAX ? INT32_MAX : d);
}

// Holds only for assets 2 and 14 in states 0x8001 or 0x8002; other assets get their own branches
// in the reactions.
bool ThrownBall(const Actor& e) { return (e.Asset == 2 || e.Asset == 14) && (e.State == 0x8001 || e.State == 0x8002); }

// REIA's effect sheet: her second piece, far enough off, is jumped over.
void ReactReia(CpuContextRecord& c, const Actor& e) {
  if (e.Asset == 26 && e.State == 0x8002 && EffectDistance(c, e) > 80) D(c, JumpToward(c));
}

}  // namespace

// Distance and the open test are read once, before any write; the writes go to the side's inputs,
// not to the actors. Only rule 10 returns true, and an unknown number writes nothing.
bool ColletRule(CpuContextRecord& c, int rule) {
  const Actor& own = Own(c);
  const Actor& opp = Opp(c);
  const int32_t dist = Dist(c);
  const bool open = Open(c);
  switch (rule) {
    case 1:
      // Rule 1 measures the own-to-opponent distance itself rather than using Dist. Its draw comes
      // last, so a random number is used only when the other tests hold.
      if (opp.Asset == 24 && opp.State == 0x8012 && std::abs(int64_t{opp.X} - own.X) < 100 && Pm2OrR(c, 9))
        D(c, JumpToward(c));
      return false;
    case 2:
      ReactPlain(c);
      return false;
    case 3:
      if (own.State == 0x2006 && dist < 50) {
        A(c, false);
        B(c, true);
      }
      return false;
    case 4:
      if (open && Down(c) && dist < 50) {
        // These draws are chained: the first case holds for 333 of 1000 values, and the second
        // only after the first fails, about 0.667 × 0.333 ≈ 22% overall. B is released whichever
        // case is taken, or if none is.
        if (R(332)) {
          D(c, 2);
          A(c, true);
        } else if (R(332)) {
          D(c, 4);
          A(c, true);
        } else if (Pm2OrR(c, 99)) {
          D(c, JumpToward(c));
        }
        B(c, false);
      }
      return false;
    case 5:
      if (open && Down(c) && dist < 40) {
        D(c, 2);
        A(c, false);
        B(c, true);
      }
      return false;
    case 6:
      if (open && opp.State == 0x400A && dist < 50) {
        if (R(499)) {
          PlantForward26(c);
          A(c, true);
          B(c, false);
        } else if (Pm2OrR(c, 99)) {
          PlantBack24(c);
          A(c, false);
          B(c, true);
        }
      }
      return false;
    case 7:
      if (Pm2OrR(c, 9) && Closed(c) && dist > 10 && dist < 40) {
        Plant(c, "28");
        A(c, false);
        B(c, true);
      }
      return false;
    case 8:
      if (own.State == 0x8014 && R(199)) {
        PlantForward26(c);
        A(c, false);
        B(c, true);
      }
      return false;
    case 9:
      if (Pm2OrR(c, 49) && (opp.State & 0x8000) && dist > 30 && R(9)) {
        Plant(c, "28");
        A(c, false);
        B(c, true);
      }
      return false;
    case 10:
      if ((opp.State & 0x8000) && dist > 50 && dist < 80 && R(9)) {
        // Returning true makes ColletTactics stop here, so direction 8 and both buttons stand for
        // this frame.
        Plant(c, "28");
        D(c, 8);
        A(c, true);
        B(c, true);
        return true;
      }
      return false;
    case 11:
      if (dist > 50 && R(9)) {
        PlantForward26(c);
        A(c, true);
        B(c, false);
      }
      return false;
    case 12:
      if (dist > 100 && R(9)) {
        PlantForward26(c);
        A(c, true);
        B(c, true);
      }
      return false;
    case 13:
      if (Pm2OrR(c, 99) && (opp.State & 0x8000) && dist < 30 && R(199)) {
        Plant(c, "28");
        D(c, 8);
        A(c, false);
        B(c, true);
      }
      return false;
    default:
      return false;
  }
}

// Every slot of the opponent's effect kind is checked, and a later slot's writes overwrite an
// earlier one's. A ball nearer than 60 asks for a guard. From 60 to 79 the fighter jumps toward it
// and then releases both buttons, or guards when the fighters are more than 90 apart. At 80 or
// more nothing is written.
void ReactPlain(CpuContextRecord& c) {
  for (int s = 0; s < kActorCount; ++s) {
    const Actor& e = c.Actors[s];
    if (e.Kind != c.OpponentEffectKind) continue;
    if (ThrownBall(e)) {
      int32_t effd = EffectDistance(c, e);
      if (effd < 60) {
        Guard(c);
      } else if (effd < 80) {
        D(c, JumpToward(c));
        if (Dist(c) <= 90) {
          A(c, false);
          B(c, false);
        } else {
          Guard(c);
        }
      }
    }
    ReactReia(c, e);
  }
}

// Outside PlayMode 2 the test fails before any draw, so nothing is written. Example: a ball 70
// away with the fighters 60 apart gives a jump toward it with both buttons released.
void ReactGated(CpuContextRecord& c) {
  for (int s = 0; s < kActorCount; ++s) {
    // One draw for every slot, made before its kind is looked at.
    if (!(*c.PlayModeRef == 2 && R(199))) continue;
    const Actor& e = c.Actors[s];
    if (e.Kind != c.OpponentEffectKind) continue;
    int32_t effd = EffectDistance(c, e);
    if (ThrownBall(e)) {
      if (effd < 80) D(c, JumpToward(c));
      if (effd < 60) {
        Guard(c);
      } else if (Dist(c) > 90) {
        Guard(c);
      } else {
        A(c, false);
        B(c, false);
      }
    } else if (e.Asset == 26) {
      ReactReia(c, e);
    } else if (e.Asset == 38) {
      if (e.State == 0x8001) {
        if (effd < 80) D(c, JumpToward(c));
        A(c, false);
        B(c, false);
      }
      if (effd < 60) Guard(c);
    }
  }
}

// Differs from ReactGated only for balls. The jump starts under 120 instead of 80, and beyond 60
// both buttons are always released, whatever the fighters' distance.
void ReactGatedLongReach(CpuContextRecord& c) {
  for (int s = 0; s < kActorCount; ++s) {
    if (!(*c.PlayModeRef == 2 && R(199))) continue;
    const Actor& e = c.Actors[s];
    if (e.Kind != c.OpponentEffectKind) continue;
    int32_t effd = EffectDistance(c, e);
    if (ThrownBall(e)) {
      if (effd < 120) D(c, JumpToward(c));
      if (effd < 60) {
        Guard(c);
      } else {
        A(c, false);
        B(c, false);
      }
    } else if (e.Asset == 26) {
      ReactReia(c, e);
    } else if (e.Asset == 38) {
      if (e.State == 0x8001) {
        if (effd < 80) D(c, JumpToward(c));
        A(c, false);
        B(c, false);
      }
      if (effd < 60) Guard(c);
    }
  }
}

// For a ball 60 or more away, both buttons are released, with a jump when it is under 80. When the
// fighters are more than 90 apart, 24 is planted and B is pressed again.
void ReactPlainCounter(CpuContextRecord& c) {
  for (int s = 0; s < kActorCount; ++s) {
    const Actor& e = c.Actors[s];
    if (e.Kind != c.OpponentEffectKind) continue;
    if (ThrownBall(e)) {
      int32_t effd = EffectDistance(c, e);
      if (effd < 60) {
        Guard(c);
      } else {
        if (effd < 80) D(c, JumpToward(c));
        A(c, false);
        B(c, false);
        if (Dist(c) > 90) {
          // Planted as written: the digits are not turned round for the facing.
          Plant(c, "24");
          B(c, true);
        }
      }
    }
    ReactReia(c, e);
  }
}

}  // namespace cpu

// Only rule 10 can return true, so all thirteen rules run unless that one fires.
void ColletTactics(CpuContextRecord& c) {
  for (int rule = 1; rule <= 13; ++rule)
    if (cpu::ColletRule(c, rule)) return;
}
