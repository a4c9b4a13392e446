// Command recognition: each fighter's direction history, the motion matcher, and the table of
// special and super moves of the eleven characters.
#pragma once

#include <cstdint>

constexpr int kHistorySlots = 3;   // actor slots 0, 1, 2 (the fighters use 1 and 2)
constexpr int kHistorySize = 60;   // 59 digits, oldest first, and a NUL
constexpr int kHistoryNewest = 58;

// Zero at program start and never cleared afterwards, not between rounds nor between matches.
extern char CommandHistory[kHistorySlots][kHistorySize];

// Shifts the slot's history one place toward the start and appends the digit (a value outside
// 1..9 is kept as 5). Slots without a history (anything but 1 and 2) record nothing.
void RecordDirection(uint32_t slot, int32_t direction);
// True when the motion (digits for a fighter facing right, mirrored when the slot's fighter faces
// left) is found greedily among the ten newest digits and completes among the eight newest.
bool MatchMotion(uint32_t slot, const char* motion);
// The move table of the fighter's character, once per battle frame: the first rule whose
// conditions hold sets the special or super move, spends its cost and plays its voice.
void ReadSpecialCommand(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB);

// ---- the move table -------------------------------------------------------------------------------------
enum class MoveWhere : uint8_t { Ground, Air, Any };
enum class MoveButtons : uint8_t { A, B, AandB, AorB, None };
enum class MoveCondition : uint8_t {
  None,
  NotSpecial,           // bit 0x100 of State clear
  NotSpecial1or2,       // not already special 1 or special 2
  NotSpecial3or4,
  NotSpecial5,
  InSpecial1,           // currently special 1
  InSpecial3,
  AirAttackNotDone,     // AirAttackDone is not 1
  JumpBitSet,           // bit 0x2000 of State set
  JumpBitClear,
};
enum class MoveExtra : uint8_t { None, ClearAirAttackDone, WakeSideObject };

// Motion groups: a rule names a motion string, or one of these.
extern const char kMotionRising[];      // "623", "28" or "252"
extern const char kMotionRisingPlus[];  // the rising group with "17" and "27" (DHAST)
extern const char kMotion26or252[];     // "26" or "252" (GYRIL's super 2)

// The motions a rule's motion stands for, in the order they are tried: the members of a group,
// or the motion itself (none for a rule without a motion). At most `capacity`; returns how many.
constexpr int kMaxRuleMotions = 5;
int RuleMotions(const char* motion, const char** out, int capacity);

// Actions: special 1..8 and the two supers.
constexpr int kSuper1 = 9;
constexpr int kSuper2 = 10;

struct MoveRule {
  uint32_t asset;          // the character (COLLET 0, NOTHFEIR 4, … Oldcollet 40)
  MoveWhere where;
  int8_t stock;            // at least this many stocks (0: no test)
  bool exactStock;         // exactly `stock` stocks
  const char* motion;      // a motion string or one of the groups above; nullptr: no motion
  MoveButtons buttons;
  MoveCondition condition;
  int8_t action;           // 1..8 special k, kSuper1, kSuper2
  int8_t cost;             // Power spent
  int8_t voice;            // voice kind, 0 = none
  MoveExtra extra;
};

extern const MoveRule kMoveTable[];
extern const int kMoveTableSize;

// State and animation of an action: special k is State 283 + k and animation 26 + k.
uint32_t ActionState(int action);
int32_t ActionAnim(int action);

// Power stocks of a Power value (the remainder of 25 dropped).
inline int32_t PowerStock(int32_t power) { return power / 25; }

void ResetCommandHistories();
