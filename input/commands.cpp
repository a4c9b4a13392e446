// The direction history of each fighter, the motion matcher and the move table's reader.
#include <cstring>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "engine/sound/voices.h"
#include "input/commands.h"
#include "input/input.h"

// Each slot is a string of direction digits. RecordDirection shifts it left by one byte, writes
// the newest digit at kHistoryNewest and keeps the last byte as terminator. Only slots 1 and 2 are
// ever written.
char CommandHistory[kHistorySlots][kHistorySize];

namespace {

bool HasHistory(uint32_t slot) { return slot == 1 || slot == 2; }

// Swaps the numpad directions left for right (1↔3, 4↔6, 7↔9). 2, 5 and 8 stay as they are.
char Mirrored(char c) {
  switch (c) {
    case '1': return '3';
    case '3': return '1';
    case '4': return '6';
    case '6': return '4';
    case '7': return '9';
    case '9': return '7';
    default: return c;
  }
}

// A rule with no motion needs none and always passes. For a group motion, any one of its
// alternatives matching is enough.
bool MatchRuleMotion(uint32_t slot, const char* motion) {
  if (!motion) return true;
  const char* motions[kMaxRuleMotions];
  int n = RuleMotions(motion, motions, kMaxRuleMotions);
  for (int i = 0; i < n; ++i)
    if (MatchMotion(slot, motions[i])) return true;
  return false;
}

// Only the exact value ButtonDown counts as pressed. A rule with no button requirement passes.
bool ButtonsHold(MoveButtons b, int32_t a, int32_t bb) {
  bool A = a == ButtonDown, B = bb == ButtonDown;
  switch (b) {
    case MoveButtons::A: return A;
    case MoveButtons::B: return B;
    case MoveButtons::AandB: return A && B;
    case MoveButtons::AorB: return A || B;
    default: return true;
  }
}

bool ConditionHolds(MoveCondition c, const Actor& f) {
  uint32_t s = f.State;
  switch (c) {
    // Bit 0x100 of the state marks a special action.
    case MoveCondition::NotSpecial: return (s & 0x100) == 0;
    case MoveCondition::NotSpecial1or2: return s != ActionState(1) && s != ActionState(2);
    case MoveCondition::NotSpecial3or4: return s != ActionState(3) && s != ActionState(4);
    case MoveCondition::NotSpecial5: return s != ActionState(5);
    case MoveCondition::InSpecial1: return s == ActionState(1);
    case MoveCondition::InSpecial3: return s == ActionState(3);
    case MoveCondition::AirAttackNotDone: return f.AirAttackDone != 1;
    case MoveCondition::JumpBitSet: return (s & 0x2000) != 0;
    case MoveCondition::JumpBitClear: return (s & 0x2000) == 0;
    default: return true;
  }
}

// REIA's special 3 first wakes the first of her side's waiting objects.
void WakeSideObject(uint32_t slot) {
  // Only the first actor in table order that is waiting in state 0x8008 with this side's kind is
  // woken.
  uint32_t kind = slot == 1 ? KindSide1Effect : KindSide2Effect;
  for (Actor& a : ActorTable) {
    if (a.State == 0x8008 && a.Kind == kind) {
      a.State = 0x8009;
      a.Anim = 18;
      a.Frame = 0;
      return;
    }
  }
}

}  // namespace

// The group constants are recognised by pointer, not by content, so an equal string stored
// elsewhere yields only itself. The result is cut to capacity.
int RuleMotions(const char* motion, const char** out, int capacity) {
  static const char* const kRising[] = {"623", "28", "252"};
  static const char* const kRisingPlus[] = {"623", "28", "252", "17", "27"};
  static const char* const k26or252[] = {"26", "252"};
  const char* const* list = &motion;
  int n = motion ? 1 : 0;
  if (motion == kMotionRising) list = kRising, n = 3;
  if (motion == kMotionRisingPlus) list = kRisingPlus, n = 5;
  if (motion == kMotion26or252) list = k26or252, n = 2;
  if (n > capacity) n = capacity;
  for (int i = 0; i < n; ++i) out[i] = list[i];
  return n;
}

// The two supers get fixed states; every other action gets 283 + action, so action 3 gives 286.
uint32_t ActionState(int action) {
  if (action == kSuper1) return 0x0824;
  if (action == kSuper2) return 0x0825;
  return static_cast<uint32_t>(283 + action);
}

// For example, action 2 gives animation 28.
int32_t ActionAnim(int action) {
  if (action == kSuper1) return 35;
  if (action == kSuper2) return 36;
  return 26 + action;
}

void RecordDirection(uint32_t slot, int32_t direction) {
  if (!HasHistory(slot)) return;
  // Any value outside 1..9 is stored as 5, the neutral direction.
  if (direction < 1 || direction > 9) direction = 5;
  char* h = CommandHistory[slot];
  std::memmove(h, h + 1, kHistorySize - 1);
  h[kHistoryNewest] = static_cast<char>('0' + direction);
  h[kHistorySize - 1] = 0;
}

// Only the last ten recorded directions are searched. The motion's digits must appear there in
// order, with other directions allowed between them. The final digit must lie at index 51 or
// later.
bool MatchMotion(uint32_t slot, const char* motion) {
  if (!HasHistory(slot) || !motion) return false;
  const char* h = CommandHistory[slot];
  size_t n = strnlen(h, kHistorySize - 1);
  size_t length = std::strlen(motion);
  // Until 59 directions have been recorded since program start, the history reads as empty.
  if (n < 10 || length == 0) return false;
  bool mirror = ActorTable[slot].Facing == 1;
  size_t k = 0;
  for (size_t i = n - 10; i < n; ++i) {
    char c = mirror ? Mirrored(motion[k]) : motion[k];
    if (h[i] == c && ++k == length) {
      // The greedy search stops at its first completion: one that lies too far back fails even
      // if a later completion exists.
      return i > 50;
    }
  }
  return false;
}

void ReadSpecialCommand(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB) {
  (void)direction;
  if (slot != 1 && slot != 2) return;
  Actor& f = ActorTable[slot];
  // 1. Only on a frame that takes commands, not in the first frames of a block stun, and only
  // while the side's reserved slot is free.
  const Animation* anim = ActorAnimation(f);
  if (!anim || f.Frame < 0 || f.Frame >= kFrameCount || anim->Flags[f.Frame].CommandWindow == 0) return;
  // A blocking fighter with GuardFlag set takes no command during the first ten frames.
  if ((f.State & 0x200) && f.Frame < 10 && f.GuardFlag != 0) return;
  uint32_t reserved = slot == 1 ? 3 : 4;
  if (ActorTable[reserved].Kind != KindFree) return;
  // 2., 3.
  f.GuardFlag = 0;
  int side = static_cast<int>(slot) - 1;
  int32_t power = Power[side];
  // The stock is computed once, before any rule subtracts its cost.
  int32_t stock = PowerStock(power);
  // 4.–6. The first rule of the character whose conditions all hold fires.
  bool onGround = f.Y == 0;
  for (int i = 0; i < kMoveTableSize; ++i) {
    const MoveRule& r = kMoveTable[i];
    if (r.asset != f.Asset) continue;
    if ((r.where == MoveWhere::Ground && !onGround) || (r.where == MoveWhere::Air && onGround)) continue;
    // exactStock rules need exactly that stock; the others need at least that much.
    if (r.exactStock ? stock != r.stock : stock < r.stock) continue;
    if (!ButtonsHold(r.buttons, buttonA, buttonB)) continue;
    if (!ConditionHolds(r.condition, f)) continue;
    if (!MatchRuleMotion(slot, r.motion)) continue;
    // Done before the state change, while the side's objects are still in their waiting state.
    if (r.extra == MoveExtra::WakeSideObject) WakeSideObject(slot);
    f.State = ActionState(r.action);
    f.Anim = ActionAnim(r.action);
    f.Frame = 0;
    power -= r.cost;
    if (r.extra == MoveExtra::ClearAirAttackDone) f.AirAttackDone = 0;
    // Passes no side, so the slot rule picks the column.
    if (r.voice) PlayVoice(static_cast<int>(slot), static_cast<int>(f.Asset), r.voice);
    break;
  }
  // Written back even when no rule fired; the value is then unchanged.
  Power[side] = power;
}

// With every history zeroed, MatchMotion fails until enough directions have been recorded again.
void ResetCommandHistories() { std::memset(CommandHistory, 0, sizeof CommandHistory); }
