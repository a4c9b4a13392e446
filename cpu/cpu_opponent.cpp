// The CPU opponent's mode machine and the behaviours every character shares.
#include <cstdlib>
#include <cstring>

#include "battle/battle.h"
#include "cpu/cpu.h"
#include "input/commands.h"
#include "input/input.h"
#include "platform/random.h"
#include "shell/shell.h"

CpuContextRecord CpuContext;
int32_t CpuMode = 0;
int32_t CpuGuardCounter = 0;
uint8_t CpuFightStarts[2];

namespace cpu {

const Actor& Own(const CpuContextRecord& c) { return c.Actors[c.OwnSlot]; }
const Actor& Opp(const CpuContextRecord& c) { return c.Actors[c.OpponentSlot]; }
// Reads slots 1 and 2 directly; these match Own and Opp because RunCpuForSide always drives those
// two slots.
int32_t Dist(const CpuContextRecord& c) {
  int64_t d = int64_t{c.Actors[1].X} - c.Actors[2].X;
  return static_cast<int32_t>(d < 0 ? -d : d > INT32_MAX ? INT32_MAX : d);
}
bool OppToRight(const CpuContextRecord& c) { return Opp(c).X > Own(c).X; }
int32_t Toward(const CpuContextRecord& c) { return OppToRight(c) ? 6 : 4; }
int32_t Away(const CpuContextRecord& c) { return OppToRight(c) ? 4 : 6; }
int32_t JumpToward(const CpuContextRecord& c) { return OppToRight(c) ? 9 : 7; }
int32_t JumpAway(const CpuContextRecord& c) { return OppToRight(c) ? 7 : 9; }
int32_t DownBack(const CpuContextRecord& c) { return OppToRight(c) ? 1 : 3; }
// Example: R(9) holds for the 10 remainders 0 to 9, about 1%, and R(299) about 30% of the time.
bool R(int n) { return plat::Random() % 1000 <= n; }
// In PlayMode 2 no draw is made, so the random numbers read by the rules after it shift with the
// play mode.
bool Pm2OrR(const CpuContextRecord& c, int n) { return *c.PlayModeRef == 2 || R(n); }
int32_t Stocks(const CpuContextRecord& c) { return PowerStock(c.OwnPower); }

void D(CpuContextRecord& c, int32_t direction) { *c.DirectionRef = direction; }
void A(CpuContextRecord& c, bool pressed) { *c.ButtonARef = pressed ? ButtonDown : 0; }
void B(CpuContextRecord& c, bool pressed) { *c.ButtonBRef = pressed ? ButtonDown : 0; }

// Nothing is planted when there is no history, an empty string or more than three digits.
// Otherwise n digits overwrite the n places that end at kHistoryNewest.
void Plant(CpuContextRecord& c, const char* digits) {
  size_t n = std::strlen(digits);
  if (!c.HistoryRef || n == 0 || n > 3) return;
  // The battle step records this frame's direction right after, which moves the planted digits
  // one place along, so the motion completes among the newest positions on this very frame.
  std::memcpy(c.HistoryRef + kHistoryNewest + 1 - n, digits, n);
}
void PlantForward26(CpuContextRecord& c) { Plant(c, OppToRight(c) ? "26" : "24"); }
void PlantBack24(CpuContextRecord& c) { Plant(c, OppToRight(c) ? "24" : "26"); }
void PlantForwardDash(CpuContextRecord& c) { Plant(c, OppToRight(c) ? "656" : "454"); }
void PlantForward426(CpuContextRecord& c) { Plant(c, OppToRight(c) ? "426" : "624"); }

// Any opponent effect outside states 0x8008 and 0x800A counts, as does an opponent state with any
// of the bits 0x8000, 0x400, 0x800 or 0x100.
bool Threatened(const CpuContextRecord& c) {
  for (int s = 0; s < kActorCount; ++s) {
    const Actor& a = c.Actors[s];
    if (a.Kind == c.OpponentEffectKind && a.State != 0x8008 && a.State != 0x800A) return true;
  }
  return (Opp(c).State & (0x8000 | 0x400 | 0x800 | 0x100)) != 0;
}

// Writes nothing unless Threatened holds. Later writes win: the down-back cases replace the plain
// away direction. An occupied reserved slot (3 when the opponent is slot 1, else 4) replaces both
// with away and releases all three buttons.
void Guard(CpuContextRecord& c) {
  if (!Threatened(c)) return;
  const Actor& opp = Opp(c);
  D(c, opp.State == 0x8014 || opp.State == 0x8015 ? DownBack(c) : Away(c));
  if ((opp.Asset == 28 && opp.State == 0x8012) || (opp.Asset == 20 && opp.State == 289)) D(c, DownBack(c));
  uint32_t reserved = c.OpponentSlot == 1 ? 3 : 4;
  if (c.Actors[reserved].Kind != KindFree) {
    D(c, Away(c));
    A(c, false);
    B(c, false);
    *c.ButtonCRef = 0;
  }
}

void WalkToward(CpuContextRecord& c) {
  D(c, Toward(c));
  A(c, false);
  B(c, false);
  *c.ButtonCRef = 0;
}

void WalkAway(CpuContextRecord& c) {
  D(c, Away(c));
  A(c, false);
  B(c, false);
  *c.ButtonCRef = 0;
}

bool Open(const CpuContextRecord& c) { return (Opp(c).State & (0x2000 | 0x400)) == 0; }
bool Closed(const CpuContextRecord& c) { return !Open(c); }
bool Down(const CpuContextRecord& c) { return (Own(c).State & 0x1000) != 0; }
bool Air(const CpuContextRecord& c) { return (Own(c).State & 0x2000) != 0; }

}  // namespace cpu

namespace {

using namespace cpu;

// The thresholds that differ between the characters' entry variants.
struct Variant {
  int idleToAttack = 99;
  int defendGuard = 99;         // outside PlayMode 2
  int retreatGuardPm2 = 899;
  int approachWalk = 699;
  int approachHurtToAttack = 49;
  int attackTactics = 599;
  int32_t lowHealth = 80;
  bool closeToAttack = false;   // METCHEN, ICE: at 17 or closer, r ≤ 29 → attack
};

// Only METCHEN, ICE, DHAST and Oldcollet differ from the defaults; every other asset, unknown ones
// included, gets them unchanged.
Variant VariantOf(uint32_t asset) {
  Variant v;
  switch (asset) {
    case 16:  // METCHEN
    case 32:  // ICE
      v.closeToAttack = true;
      break;
    case 36:  // DHAST
      v.defendGuard = 199;
      v.retreatGuardPm2 = 399;
      v.approachWalk = 799;
      v.approachHurtToAttack = 99;
      v.attackTactics = 699;
      v.lowHealth = 100;
      break;
    case 40:  // Oldcollet
      v.idleToAttack = 299;
      break;
    default:
      break;
  }
  return v;
}

// Outside PlayMode 2 the 10% draw is made on every call, before the threat test; in PlayMode 2 the
// variant's own chance is used.
void RetreatGuard(CpuContextRecord& c, const Variant& v) {
  if (*c.PlayModeRef == 2) {
    if (R(v.retreatGuardPm2) && Threatened(c)) Guard(c);
  } else if (R(99) && Threatened(c)) {
    Guard(c);
  }
}

void Tactics(CpuContextRecord& c) {
  switch (Own(c).Asset) {
    case 0: ColletTactics(c); break;
    case 4: NothfeirTactics(c); break;
    case 8: JoeTactics(c); break;
    case 12: GyrilTactics(c); break;
    case 16: MetchenTactics(c); break;
    case 20: AldisTactics(c); break;
    case 24: ReiaTactics(c); break;
    case 28: FaulonaTactics(c); break;
    case 32: IceTactics(c); break;
    case 36: DhastTactics(c); break;
    case 40: OldcolletTactics(c); break;
    default: break;
  }
}

void CommonOverrides(CpuContextRecord& c) {
  const Actor& own = Own(c);
  const Actor& opp = Opp(c);
  // The draw is made first: it is part of the rule whatever the rest says.
  if (R(299) && *c.PlayModeRef == 2 && (own.State & 0x4000) && (opp.State & (0x8000 | 0x400 | 0x100))) {
    D(c, (plat::Random() & 1) ? 4 : 6);
    A(c, true);
    B(c, false);
    return;
  }
  // The draw again comes first. With health under 62, at least 6 contacts and a distance of 50 or
  // more, the side goes neutral and presses only C.
  if (R(9) && c.OwnHealth < 62 && c.OwnHits >= 6 && Dist(c) >= 50) {
    D(c, 5);
    A(c, false);
    B(c, false);
    *c.ButtonCRef = ButtonDown;
    return;
  }
  if (*c.PlayModeRef == 2) {
    uint32_t reserved = c.OpponentSlot == 1 ? 3 : 4;
    if (c.Actors[reserved].Kind != KindFree) {
      D(c, Away(c));
      A(c, false);
      B(c, false);
      *c.ButtonCRef = 0;
    }
  }
}

// One frame runs in this order: a reset on a new fight, one step of the current mode, the common
// overrides, then two late chances to force the attack mode, which take effect on the next frame.
void ModeMachine(CpuContextRecord& c, const Variant& v, bool newFight) {
  // Age 0 or a marked fight start resets the machine, and mode 0 then runs in this same call.
  if (Own(c).Age == 0 || newFight) {
    CpuMode = 0;
    CpuGuardCounter = 0;
  }
  switch (CpuMode) {
    case 0:
      // A new fight: a new random sequence from the clock, and the side released.
      plat::SeedRandom(plat::TimeSeed());
      D(c, 5);
      A(c, false);
      B(c, false);
      CpuMode = 1;
      break;
    case 1:
      // Idle: three draws in turn, the last one that holds wins; nothing is written.
      if (R(9)) CpuMode = 2;
      if (R(49)) CpuMode = 4;
      if (R(v.idleToAttack)) CpuMode = 5;
      break;
    case 2:
      if (*c.PlayModeRef == 2)
        Guard(c);
      else if (R(v.defendGuard) && Threatened(c))
        Guard(c);
      if (R(39)) CpuMode = 3;
      break;
    case 3:
      // Later assignments win: a 10% return to idle overrides the 1% return to defend, and
      // RetreatGuard may overwrite the walk-away direction.
      if (R(9)) CpuMode = 2;
      if (R(99)) CpuMode = 1;
      if (R(899) && Dist(c) <= 100) WalkAway(c);
      RetreatGuard(c, v);
      break;
    case 4:
      if (R(699) && Dist(c) <= 30) CpuMode = 5;
      if (R(9)) CpuMode = 2;
      if (R(1)) CpuMode = 1;
      if (R(9) && Dist(c) <= 50) WalkAway(c);
      if (R(v.approachWalk) && Dist(c) >= 40) WalkToward(c);
      if (R(199) && Threatened(c)) Guard(c);
      if ((Own(c).State & 0x4000) && R(v.approachHurtToAttack)) CpuMode = 5;
      break;
    case 5:
      if (R(9)) CpuMode = 2;
      if (R(699) && Dist(c) >= 50) WalkToward(c);
      RetreatGuard(c, v);
      // The tactics run last in this mode, so their writes replace any walk or guard written
      // before them.
      if (R(v.attackTactics)) Tactics(c);
      break;
    default:
      CpuMode = 1;
      break;
  }
  CommonOverrides(c);
  // Health below 80 (100 for DHAST) gives a 3% chance per frame to switch to attack.
  if (c.OwnHealth < v.lowHealth && R(29)) CpuMode = 5;
  if (v.closeToAttack && Dist(c) <= 17 && R(29)) CpuMode = 5;
}

// Runs after ModeMachine each frame, so a release overrides that frame's writes.
void GuardRelease(CpuContextRecord& c) {
  // Oldcollet never lets go of a guard.
  if (Own(c).Asset == 40) return;
  if (Own(c).State & 0x200) {
    CpuGuardCounter += 1;
    // The chance grows with time spent guarding. On the first frame the counter is 1 and R(0)
    // holds for 1 of 1000 values; after 100 frames R(99) gives 10%.
    if (R(CpuGuardCounter - 1)) {
      CpuMode = 1;
      D(c, 5);
      A(c, false);
      B(c, false);
    }
  } else if (!(Own(c).State & 0x4000) && CpuGuardCounter != 0) {
    CpuGuardCounter -= 1;
  } else {
    CpuGuardCounter = 0;
  }
}

}  // namespace

void RunCpuOpponent(CpuContextRecord& c) {
  if (c.OwnSlot >= static_cast<uint32_t>(kActorCount) || c.OpponentSlot >= static_cast<uint32_t>(kActorCount)) return;
  // The round set-up marks the start of a fight: the fighters' ages have already run through the
  // map and the round call by the time the CPU first plays.
  int side = c.OwnSlot == 1 ? 0 : 1;
  bool newFight = CpuFightStarts[side] != 0;
  CpuFightStarts[side] = 0;
  // The mode thresholds follow the character in slot 2, also when the CPU drives side 1.
  ModeMachine(c, VariantOf(c.Actors[2].Asset), newFight);
  GuardRelease(c);
}

// Health, power and contact counts are copied at the call. Direction, buttons, history and actors
// are reached through pointers, so the CPU's writes land in the live input.
void RunCpuForSide(int side) {
  if (side != 0 && side != 1) return;
  int other = 1 - side;
  CpuContextRecord& c = CpuContext;
  c.PlayModeRef = &PlayMode;
  c.DirectionRef = &SideInput[side].Direction;
  c.ButtonARef = &SideInput[side].ButtonA;
  c.ButtonBRef = &SideInput[side].ButtonB;
  c.ButtonCRef = &SideInput[side].ButtonC;
  c.OwnSlot = static_cast<uint32_t>(side + 1);
  c.OpponentSlot = static_cast<uint32_t>(other + 1);
  c.OpponentEffectKind = other == 0 ? KindSide1Effect : KindSide2Effect;
  c.OpponentHealth = Health[other];
  c.OwnHealth = Health[side];
  c.OpponentPower = Power[other];
  c.OwnPower = Power[side];
  c.OpponentHits = ContactCount[other];
  c.OwnHits = ContactCount[side];
  c.HistoryRef = CommandHistory[side + 1];
  c.Actors = ActorTable;
  RunCpuOpponent(c);
}

// Leaves every pointer null, so RunCpuForSide must fill the context before RunCpuOpponent runs
// with it.
void ResetCpuState() {
  CpuContext = CpuContextRecord{};
  CpuMode = 0;
  CpuGuardCounter = 0;
  CpuFightStarts[0] = CpuFightStarts[1] = 0;
}
