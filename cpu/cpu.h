// The CPU opponent: the computer player that fills a side's input, through the same channel as a
// person (SideInput), planting motions in its fighter's command history when it wants a special
// move. A mode machine with six modes, shared behaviours (threat test, guard, walking, overrides,
// guard release), and each character's tactics (cpu/<name>.cpp).
#pragma once

#include <cstdint>

#include "actors/actor_table.h"

// What the CPU sees and drives in one call: filled by UpdateSideInputs right before each call.
struct CpuContextRecord {
  int32_t* PlayModeRef;
  int32_t* DirectionRef;  // the driven side's SideInput
  int32_t* ButtonARef;
  int32_t* ButtonBRef;
  int32_t* ButtonCRef;
  uint32_t OwnSlot;             // the driven fighter's slot (2 for side 2, 1 for side 1)
  uint32_t OpponentSlot;
  uint32_t OpponentEffectKind;  // 3 when the opponent is side 1, 4 when it is side 2
  int32_t OpponentHealth, OwnHealth;
  int32_t OpponentPower, OwnPower;
  int32_t OpponentHits, OwnHits;  // the sides' contact counters
  char* HistoryRef;             // the driven fighter's command history
  Actor* Actors;                // the actor table, slot 0 first
};

extern CpuContextRecord CpuContext;
// The mode machine's state: one of each, shared by both sides in the demonstration.
extern int32_t CpuMode;
extern int32_t CpuGuardCounter;
// Set by the round set-up: the CPU's next call for that side starts a new fight.
extern uint8_t CpuFightStarts[2];

// One frame of CPU play for the context's side.
void RunCpuOpponent(CpuContextRecord& c);
// Fills the context for side 0 or 1 and runs the CPU for it.
void RunCpuForSide(int side);

void ResetCpuState();

// ---- what the tactics routines share ----------------------------------------------------------------
namespace cpu {

const Actor& Own(const CpuContextRecord& c);
const Actor& Opp(const CpuContextRecord& c);
int32_t Dist(const CpuContextRecord& c);   // |X of slot 1 − X of slot 2|
bool OppToRight(const CpuContextRecord& c);  // opp's X greater than own's
int32_t Toward(const CpuContextRecord& c);   // 6 / 4
int32_t Away(const CpuContextRecord& c);
int32_t JumpToward(const CpuContextRecord& c);  // 9 / 7
int32_t JumpAway(const CpuContextRecord& c);    // 7 / 9
int32_t DownBack(const CpuContextRecord& c);    // 1 / 3
// A fresh draw of rand() mod 1000 against n (r ≤ n).
bool R(int n);
// PlayMode 2 holds without a draw; otherwise one draw decides.
bool Pm2OrR(const CpuContextRecord& c, int n);
int32_t Stocks(const CpuContextRecord& c);
// Outputs.
void D(CpuContextRecord& c, int32_t direction);
void A(CpuContextRecord& c, bool pressed);
void B(CpuContextRecord& c, bool pressed);
// Plants digits at the end of the history: two digits at 57, 58, three at 56, 57, 58.
void Plant(CpuContextRecord& c, const char* digits);
void PlantForward26(CpuContextRecord& c);
void PlantBack24(CpuContextRecord& c);
void PlantForwardDash(CpuContextRecord& c);
void PlantForward426(CpuContextRecord& c);

bool Threatened(const CpuContextRecord& c);
void Guard(CpuContextRecord& c);
void WalkToward(CpuContextRecord& c);
void WalkAway(CpuContextRecord& c);

// State tests of the tactics tables.
bool Open(const CpuContextRecord& c);    // opp neither jumping nor air-attacking
bool Closed(const CpuContextRecord& c);
bool Down(const CpuContextRecord& c);    // own on the ground in a neutral state (bit 0x1000)
bool Air(const CpuContextRecord& c);     // own jumping (bit 0x2000)

// COLLET's thirteen rules, which the other characters' tactics reuse by number; true when the
// rule says the routine stops there.
bool ColletRule(CpuContextRecord& c, int rule);

// DHAST's rule 8, shared by several characters.
void DhastRule8(CpuContextRecord& c);

// The projectile reactions of rule 2.
void ReactPlain(CpuContextRecord& c);
void ReactGated(CpuContextRecord& c);
void ReactGatedLongReach(CpuContextRecord& c);
void ReactPlainCounter(CpuContextRecord& c);

}  // namespace cpu

// Each character's tactics (cpu/<name>.cpp), run from the attack mode.
void ColletTactics(CpuContextRecord& c);
void NothfeirTactics(CpuContextRecord& c);
void JoeTactics(CpuContextRecord& c);
void GyrilTactics(CpuContextRecord& c);
void MetchenTactics(CpuContextRecord& c);
void AldisTactics(CpuContextRecord& c);
void ReiaTactics(CpuContextRecord& c);
void FaulonaTactics(CpuContextRecord& c);
void IceTactics(CpuContextRecord& c);
void DhastTactics(CpuContextRecord& c);
void OldcolletTactics(CpuContextRecord& c);
