// The special and super moves of the eleven characters, one row per move, in the order they are
// tried: the first row whose conditions hold fires.
#include "input/commands.h"

using W = MoveWhere;
using Bt = MoveButtons;
using C = MoveCondition;
using X = MoveExtra;

// A group name rather than a motion: the header gives its members as "623", "28" and "252", which
// RuleMotions lists for a rule that names this group. Its letters are no direction digits, so the
// text itself could never be found in a history of digits 1..9. Rows name it through the alias R
// below, so they hold the same address as this array.
const char kMotionRising[] = "rising";
// The rising group with "17" and "27" added. Only DHAST's special 1 and special 3 rows name it
// (through RP), so for every other character "17" and "27" start no rising move.
const char kMotionRisingPlus[] = "rising+";
// The group of GYRIL's super 2 row, the only row that names it: either "26" or "252" will do. That
// row still needs at least one stock, A and B together and the ground, and spends 26 Power.
const char kMotion26or252[] = "26|252";

namespace {
// The asset numbers the rows' first column compares against the fighter's character, four apart
// from COLLET 0 to OLDCOLLET 40, eleven characters in all. Each character's rows stand together,
// and the first row whose conditions hold fires, so their order sets priority. Example: COLLET
// with exactly 3 stocks who enters "26" with A and B fails the super 2 row, which wants a rising
// motion, and reaches the super 1 row (at least 1 stock), which spends 26 Power. With a rising
// motion the super 2 row fires instead and spends 78.
constexpr uint32_t COLLET = 0, NOTHFEIR = 4, JOE = 8, GYRIL = 12, METCHEN = 16, ALDIS = 20, REIA = 24,
                   FAULONA = 28, ICE = 32, DHAST = 36, OLDCOLLET = 40;
// A short alias that keeps the table's columns aligned; it holds the group's own address, the same
// one a row naming kMotionRising would hold.
const char* const R = kMotionRising;
// The alias of the rising-plus group; only the two DHAST rows in the table use it.
const char* const RP = kMotionRisingPlus;
}  // namespace

// clang-format off
const MoveRule kMoveTable[] = {
    // asset      where      stock exact motion  buttons    condition          action   cost voice extra
    // COLLET
    {COLLET,    W::Air,    0, false, "24",  Bt::B,     C::None,            7,       0,  9, X::None},
    {COLLET,    W::Air,    0, false, "24",  Bt::A,     C::None,            8,       0, 10, X::None},
    {COLLET,    W::Ground, 3, true,  R,     Bt::AandB, C::None,            kSuper2, 78, 11, X::None},
    {COLLET,    W::Ground, 1, false, "26",  Bt::AandB, C::None,            kSuper1, 26, 12, X::None},
    {COLLET,    W::Ground, 0, false, R,     Bt::B,     C::None,            3,       0,  3, X::None},
    {COLLET,    W::Ground, 0, false, R,     Bt::A,     C::None,            1,       0,  3, X::None},
    {COLLET,    W::Ground, 0, false, "24",  Bt::B,     C::None,            4,       0,  6, X::None},
    {COLLET,    W::Ground, 0, false, "24",  Bt::A,     C::None,            5,       0,  7, X::None},
    {COLLET,    W::Ground, 0, false, "26",  Bt::B,     C::NotSpecial,      2,       0,  0, X::None},
    {COLLET,    W::Ground, 0, false, "26",  Bt::A,     C::None,            6,       0,  0, X::None},
    // NOTHFEIR: on the ground only
    {NOTHFEIR,  W::Ground, 2, false, "26",  Bt::AandB, C::None,            kSuper1, 52, 11, X::None},
    {NOTHFEIR,  W::Ground, 0, false, "426", Bt::AorB,  C::NotSpecial,      5,       0,  7, X::None},
    {NOTHFEIR,  W::Ground, 0, false, "26",  Bt::B,     C::NotSpecial,      1,       0,  0, X::None},
    {NOTHFEIR,  W::Ground, 0, false, "26",  Bt::A,     C::NotSpecial,      2,       0,  4, X::None},
    {NOTHFEIR,  W::Ground, 0, false, "24",  Bt::A,     C::NotSpecial,      3,       0,  5, X::None},
    {NOTHFEIR,  W::Ground, 0, false, "24",  Bt::B,     C::NotSpecial,      4,       0,  6, X::None},
    // JOE: in the air and on the ground; while bit 0x2000 is set only the first row applies
    {JOE,       W::Any,    0, false, "24",  Bt::AorB,  C::JumpBitSet,      8,       0,  0, X::None},
    {JOE,       W::Any,    2, false, "26",  Bt::AandB, C::JumpBitClear,    kSuper1, 52, 11, X::None},
    {JOE,       W::Any,    0, false, R,     Bt::B,     C::JumpBitClear,    1,       0,  3, X::None},
    {JOE,       W::Any,    0, false, R,     Bt::A,     C::JumpBitClear,    2,       0,  4, X::None},
    {JOE,       W::Any,    0, false, "24",  Bt::AorB,  C::JumpBitClear,    5,       0,  0, X::None},
    // GYRIL
    {GYRIL,     W::Air,    0, false, "24",  Bt::B,     C::None,            7,       0,  0, X::None},
    {GYRIL,     W::Air,    0, false, "24",  Bt::A,     C::None,            8,       0,  0, X::None},
    {GYRIL,     W::Ground, 1, false, kMotion26or252, Bt::AandB, C::None,   kSuper2, 26, 12, X::None},
    {GYRIL,     W::Ground, 3, false, "24",  Bt::AandB, C::None,            kSuper1, 78, 13, X::None},
    {GYRIL,     W::Ground, 0, false, "26",  Bt::B,     C::NotSpecial,      1,       0,  3, X::None},
    {GYRIL,     W::Ground, 0, false, "26",  Bt::A,     C::NotSpecial,      2,       0,  4, X::None},
    {GYRIL,     W::Ground, 0, false, R,     Bt::B,     C::None,            3,       0,  5, X::None},
    {GYRIL,     W::Ground, 0, false, R,     Bt::A,     C::None,            4,       0,  6, X::None},
    {GYRIL,     W::Ground, 0, false, "24",  Bt::B,     C::None,            5,       0,  7, X::None},
    {GYRIL,     W::Ground, 0, false, "24",  Bt::A,     C::None,            6,       0,  8, X::None},
    // METCHEN: no voices; rows 2 to 6 also clear AirAttackDone
    {METCHEN,   W::Ground, 1, false, "26",  Bt::AandB, C::None,            kSuper1, 26,  0, X::None},
    {METCHEN,   W::Air,    0, false, "252", Bt::None,  C::NotSpecial1or2,  1,       0,  0, X::ClearAirAttackDone},
    {METCHEN,   W::Air,    0, false, "24",  Bt::AorB,  C::NotSpecial1or2,  2,       0,  0, X::ClearAirAttackDone},
    {METCHEN,   W::Any,    0, false, "5656", Bt::None, C::NotSpecial3or4,  3,       0,  0, X::ClearAirAttackDone},
    {METCHEN,   W::Any,    0, false, "26",  Bt::AorB,  C::NotSpecial3or4,  4,       0,  0, X::ClearAirAttackDone},
    {METCHEN,   W::Any,    0, false, "858", Bt::None,  C::NotSpecial5,     5,       0,  0, X::ClearAirAttackDone},
    // ALDIS: in the air only the two follow-ups; only the supers speak
    {ALDIS,     W::Air,    0, false, nullptr, Bt::B,   C::InSpecial1,      2,       0,  0, X::None},
    {ALDIS,     W::Air,    0, false, nullptr, Bt::B,   C::InSpecial3,      4,       0,  0, X::None},
    {ALDIS,     W::Ground, 3, false, "26",  Bt::AandB, C::None,            kSuper1, 78, 11, X::None},
    {ALDIS,     W::Ground, 1, false, R,     Bt::AandB, C::None,            kSuper2, 26, 11, X::None},
    {ALDIS,     W::Ground, 0, false, "24",  Bt::B,     C::None,            1,       0,  0, X::None},
    {ALDIS,     W::Ground, 0, false, "24",  Bt::A,     C::None,            3,       0,  0, X::None},
    {ALDIS,     W::Ground, 0, false, "26",  Bt::B,     C::NotSpecial,      5,       0,  0, X::None},
    {ALDIS,     W::Ground, 0, false, "26",  Bt::A,     C::NotSpecial,      6,       0,  0, X::None},
    {ALDIS,     W::Ground, 0, false, R,     Bt::B,     C::None,            8,       0,  0, X::None},
    {ALDIS,     W::Ground, 0, false, R,     Bt::A,     C::None,            7,       0,  0, X::None},
    // REIA: on the ground only; her special 3 first wakes her waiting object
    {REIA,      W::Ground, 1, false, "24",  Bt::AandB, C::None,            kSuper1, 26, 11, X::None},
    {REIA,      W::Ground, 0, false, "24",  Bt::B,     C::None,            1,       0,  3, X::None},
    {REIA,      W::Ground, 0, false, "24",  Bt::A,     C::None,            2,       0,  4, X::None},
    {REIA,      W::Ground, 0, false, "26",  Bt::AorB,  C::NotSpecial,      3,       0,  5, X::WakeSideObject},
    // FAULONA
    {FAULONA,   W::Air,    0, false, "24",  Bt::B,     C::None,            1,       0,  3, X::ClearAirAttackDone},
    {FAULONA,   W::Air,    0, false, "24",  Bt::A,     C::None,            3,       0,  5, X::ClearAirAttackDone},
    {FAULONA,   W::Ground, 1, false, R,     Bt::AandB, C::None,            kSuper1, 26, 12, X::None},
    {FAULONA,   W::Ground, 0, false, R,     Bt::B,     C::None,            6,       0,  8, X::None},
    {FAULONA,   W::Ground, 0, false, R,     Bt::A,     C::None,            7,       0,  9, X::None},
    {FAULONA,   W::Ground, 0, false, "26",  Bt::B,     C::None,            4,       0,  6, X::None},
    {FAULONA,   W::Ground, 0, false, "26",  Bt::A,     C::None,            5,       0,  7, X::None},
    // ICE
    {ICE,       W::Air,    0, false, "26",  Bt::A,     C::AirAttackNotDone, 1,      0,  3, X::None},
    {ICE,       W::Air,    0, false, "26",  Bt::B,     C::AirAttackNotDone, 2,      0,  4, X::None},
    {ICE,       W::Ground, 1, false, "26",  Bt::AandB, C::None,            kSuper1, 26, 11, X::None},
    {ICE,       W::Ground, 1, false, R,     Bt::AandB, C::None,            kSuper2, 26, 11, X::None},
    {ICE,       W::Ground, 0, false, R,     Bt::B,     C::None,            3,       0,  5, X::None},
    {ICE,       W::Ground, 0, false, R,     Bt::A,     C::None,            4,       0,  6, X::None},
    {ICE,       W::Ground, 0, false, "26",  Bt::B,     C::NotSpecial,      5,       0,  7, X::None},
    {ICE,       W::Ground, 0, false, "26",  Bt::A,     C::NotSpecial,      6,       0,  8, X::None},
    // DHAST: on the ground only; his specials 1 and 3 also take "17" and "27"
    {DHAST,     W::Ground, 2, false, R,     Bt::AandB, C::None,            kSuper1, 52, 11, X::None},
    {DHAST,     W::Ground, 0, false, RP,    Bt::B,     C::None,            1,       0,  3, X::None},
    {DHAST,     W::Ground, 0, false, RP,    Bt::A,     C::None,            3,       0,  5, X::None},
    {DHAST,     W::Ground, 0, false, "26",  Bt::B,     C::NotSpecial,      2,       0,  4, X::None},
    {DHAST,     W::Ground, 0, false, "26",  Bt::A,     C::NotSpecial,      4,       0,  6, X::None},
    {DHAST,     W::Ground, 0, false, "24",  Bt::B,     C::None,            5,       0,  7, X::None},
    {DHAST,     W::Ground, 0, false, "24",  Bt::A,     C::None,            6,       0,  8, X::None},
    // Oldcollet
    {OLDCOLLET, W::Air,    1, false, "26",  Bt::AandB, C::None,            kSuper2, 26,  0, X::None},
    {OLDCOLLET, W::Air,    0, false, "26",  Bt::B,     C::NotSpecial,      5,       0,  0, X::None},
    {OLDCOLLET, W::Air,    0, false, "26",  Bt::A,     C::NotSpecial,      6,       0,  0, X::None},
    {OLDCOLLET, W::Ground, 3, false, "26",  Bt::AandB, C::None,            kSuper1, 78, 13, X::None},
    {OLDCOLLET, W::Ground, 0, false, R,     Bt::B,     C::None,            1,       0,  3, X::None},
    {OLDCOLLET, W::Ground, 0, false, R,     Bt::A,     C::None,            2,       0,  3, X::None},
    {OLDCOLLET, W::Ground, 0, false, "24",  Bt::B,     C::None,            3,       0,  6, X::None},
    {OLDCOLLET, W::Ground, 0, false, "24",  Bt::A,     C::None,            4,       0,  6, X::None},
};
// clang-format on

const int kMoveTableSize = static_cast<int>(sizeof kMoveTable / sizeof kMoveTable[0]);
