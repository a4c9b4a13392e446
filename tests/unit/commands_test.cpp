// Command recognition: the direction history, the motion matcher and every character's moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "engine/sound/voices.h"
#include "input/commands.h"
#include "input/input.h"
#include "platform/headless.h"
#include "shell/game_state.h"

namespace {

class CommandsTest : public ::testing::Test {
 protected:
  // Each test starts from a reset game state, and the animation of frame 0 in both motion sets
  // opens the command window, so that a fighter built by Fighter (anim 0, frame 0) can take a
  // command at once.
  void SetUp() override {
    plat::headless::Install();
    ResetGameState();
    // Every animation of the fighters' sets takes commands on its first frame.
    for (int set = 0; set < 2; ++set)
      for (Animation& a : MotionSets[set].Anims.Anims) a.Flags[0].CommandWindow = 1;
    // Every voice counts as loaded, so that a played voice shows as the slot's last voice.
    for (auto& kind : VoiceLoaded)
      for (bool& loaded : kind) loaded = true;
    for (auto& kind : VoiceObjects)
      for (int32_t& o : kind) o = -1;
  }
  // Puts back the motion sets and voice flags that SetUp changed, so that other tests start from
  // default-built sets and unloaded voices.
  void TearDown() override {
    for (int set = 0; set < 2; ++set) MotionSets[set] = MotionSet{};
    for (auto& kind : VoiceLoaded)
      for (bool& loaded : kind) loaded = false;
  }

  // The slot's history: fifty-nine directions ending with the given digits, '5' before them.
  static void History(uint32_t slot, const std::string& newest) {
    // Pads with neutral 5s so that exactly 59 directions are recorded, the count the matcher needs
    // before anything matches. For example, "26" gives 57 fives, then 2 and 6. A string longer
    // than 59 gets no padding.
    for (int i = 0; i < 59 - static_cast<int>(newest.size()); ++i) RecordDirection(slot, 5);
    for (char c : newest) RecordDirection(slot, c - '0');
  }

  // Builds the fighter in the given slot at anim 0, frame 0, facing 0. The default state 0x1001 is
  // the one the ground cases of the move table use, and 0x2005 is the one the air cases pass.
  static Actor& Fighter(uint32_t slot, uint32_t asset, bool air = false, uint32_t state = 0x1001) {
    Actor& f = ActorTable[slot];
    f.Kind = slot;
    f.Asset = asset;
    // Slot 1 uses motion set 0 and slot 2 uses set 1, the two sets whose command windows SetUp
    // opened.
    f.MotionSetId = slot - 1;
    f.State = state;
    f.Anim = 0;
    f.Frame = 0;
    // An airborne fighter stands 40 above the ground line (negative Y is up); a grounded one
    // stands on it.
    f.Y = air ? -40 : 0;
    f.Facing = 0;
    return f;
  }
};

// ---- the history and the matcher ------------------------------------------------------------------------

TEST_F(CommandsTest, NothingMatchesUntilFiftyNineDirectionsHaveBeenRecorded) {
  Fighter(1, 0);
  // 56 neutrals, then 2 and 6, make 58 directions. The third call, adding another 6, brings the
  // count to 59.
  for (int i = 0; i < 56; ++i) RecordDirection(1, 5);
  RecordDirection(1, 2);
  RecordDirection(1, 6);
  EXPECT_FALSE(MatchMotion(1, "26")) << "58 directions";
  RecordDirection(1, 6);
  EXPECT_TRUE(MatchMotion(1, "26")) << "59 directions";
}

// The matcher searches greedily from the oldest position and takes the first digit of each step.
// The motion must be completed within the eight newest positions. In "2626555555" the first 2 and
// the 6 after it are the 10th and 9th newest, so that completion is too old, and the later 2, 6 is
// never tried. Facing 1 swaps 4 with 6 and 1 with 3 in the motion. An empty motion never matches.
TEST_F(CommandsTest, MotionWindowAndGreedySearch) {
  struct Case {
    const char* newest;  // the newest digits of the history
    const char* motion;
    uint32_t facing;
    bool match;
  } cases[] = {
      {"26", "26", 0, true},
      {"24", "26", 1, true},           // facing left, back on the screen is forward
      {"26", "26", 1, false},
      {"24", "24", 0, true},
      {"26", "24", 1, true},
      {"6632233", "623", 0, true},     // other digits may lie between the motion's digits
      {"2655555555", "26", 0, false},  // completed at the ninth newest position
      {"265555555", "26", 0, true},    // completed at the eighth newest: still seen
      {"2626555555", "26", 0, false},  // the first completion is too old, a later one does not count
      {"421", "623", 0, false},
      {"421", "623", 1, true},         // 6→4, 2, 3→1
      {"5656", "5656", 0, true},
      {"3", "", 0, false},
  };
  for (const Case& c : cases) {
    // Each case starts from empty histories, so that directions left over from the previous case
    // cannot complete its motion.
    ResetCommandHistories();
    Fighter(1, 0).Facing = c.facing;
    History(1, c.newest);
    EXPECT_EQ(MatchMotion(1, c.motion), c.match) << c.newest << " against " << c.motion << " facing " << c.facing;
  }
}

TEST_F(CommandsTest, OnlyTheFightersSlotsKeepAHistory) {
  for (int i = 0; i < 59; ++i) {
    RecordDirection(3, 6);
    RecordDirection(0, 6);
  }
  // Slot 0 records nothing, so its history string stays empty after 59 calls.
  EXPECT_EQ(std::string(CommandHistory[0]), "");
  EXPECT_FALSE(MatchMotion(3, "66"));
  EXPECT_FALSE(MatchMotion(0, "66"));
  // A direction outside 1..9 is kept as neutral.
  for (int i = 0; i < 59; ++i) RecordDirection(2, i % 2 ? 0 : 12);
  // Directions are stored as digit characters, one per call. Both 0 and 12 become '5', giving 59
  // fives.
  EXPECT_EQ(std::string(CommandHistory[2]), std::string(59, '5'));
}

// ---- the move table ---------------------------------------------------------------------------------------

constexpr uint32_t COLLET = 0, NOTHFEIR = 4, JOE = 8, GYRIL = 12, METCHEN = 16, ALDIS = 20, REIA = 24,
                   FAULONA = 28, ICE = 32, DHAST = 36, OLDCOLLET = 40;
constexpr int S1 = 0x11C, S2 = 0x11D, S3 = 0x11E, S4 = 0x11F, S5 = 0x120, S6 = 0x121, S7 = 0x122, S8 = 0x123;
// The two super states. NONE marks a case in which no rule fires and the state must stay as it
// was.
constexpr int SU1 = 0x824, SU2 = 0x825, NONE = 0;

struct MoveCase {
  uint32_t asset;
  bool air;
  uint32_t state;   // the fighter's state before
  int32_t power;
  const char* motion;
  const char* buttons;  // "A", "B", "AB" or ""
  int result;           // the state after, NONE when no rule fires
  // For a super, the expected Power is the negative of the starting power divided by 25 in every
  // listed case: 25 gives -1, 50 gives -2, 75 gives -3. For other moves it equals the starting
  // power.
  int32_t powerAfter;
  int voice;
};

// One row per command attempt, grouped by character in rule order. Rows just below a threshold (24
// or 49 power), or with the wrong state, air flag or buttons, check that the next rule or no rule
// fires instead.
const MoveCase kMoves[] = {
    // COLLET: the supers come first; super 2 needs exactly three stocks
    {COLLET, true, 0x2005, 0, "24", "B", S7, 0, 9},
    {COLLET, true, 0x2005, 0, "24", "A", S8, 0, 10},
    {COLLET, false, 0x1001, 75, "623", "AB", SU2, -3, 11},
    {COLLET, false, 0x1001, 100, "623", "AB", S3, 100, 3},
    {COLLET, false, 0x1001, 25, "26", "AB", SU1, -1, 12},
    {COLLET, false, 0x1001, 24, "26", "AB", S2, 24, 0},
    {COLLET, false, 0x11C, 0, "26", "AB", S6, 0, 0},
    {COLLET, false, 0x1001, 0, "623", "B", S3, 0, 3},
    {COLLET, false, 0x1001, 0, "28", "A", S1, 0, 3},
    {COLLET, false, 0x1001, 0, "252", "A", S1, 0, 3},
    {COLLET, false, 0x1001, 0, "24", "B", S4, 0, 6},
    {COLLET, false, 0x1001, 0, "24", "A", S5, 0, 7},
    {COLLET, false, 0x1001, 0, "17", "B", NONE, 0, 0},
    {COLLET, false, 0x1001, 0, "26", "", NONE, 0, 0},
    // NOTHFEIR: nothing in the air, nothing while already in a special
    {NOTHFEIR, true, 0x2005, 50, "26", "AB", NONE, 50, 0},
    {NOTHFEIR, false, 0x1001, 50, "26", "AB", SU1, -2, 11},
    {NOTHFEIR, false, 0x1001, 49, "26", "AB", S1, 49, 0},
    {NOTHFEIR, false, 0x1001, 0, "426", "A", S5, 0, 7},
    {NOTHFEIR, false, 0x1001, 0, "26", "A", S2, 0, 4},
    {NOTHFEIR, false, 0x1001, 0, "24", "A", S3, 0, 5},
    {NOTHFEIR, false, 0x1001, 0, "24", "B", S4, 0, 6},
    {NOTHFEIR, false, 0x11D, 0, "26", "A", NONE, 0, 0},
    // JOE: while bit 0x2000 is set only the first rule counts
    {JOE, true, 0x2005, 0, "24", "A", S8, 0, 0},
    {JOE, true, 0x2005, 50, "26", "AB", NONE, 50, 0},
    {JOE, false, 0x1001, 50, "26", "AB", SU1, -2, 11},
    {JOE, false, 0x1001, 0, "623", "B", S1, 0, 3},
    {JOE, true, 0x0418, 0, "623", "A", S2, 0, 4},
    {JOE, false, 0x1001, 0, "24", "B", S5, 0, 0},
    // GYRIL
    {GYRIL, true, 0x2005, 0, "24", "B", S7, 0, 0},
    {GYRIL, true, 0x2005, 0, "24", "A", S8, 0, 0},
    {GYRIL, false, 0x1001, 25, "252", "AB", SU2, -1, 12},
    {GYRIL, false, 0x1001, 25, "26", "AB", SU2, -1, 12},
    {GYRIL, false, 0x1001, 75, "24", "AB", SU1, -3, 13},
    {GYRIL, false, 0x1001, 74, "24", "AB", S5, 74, 7},
    {GYRIL, false, 0x1001, 0, "26", "B", S1, 0, 3},
    {GYRIL, false, 0x1001, 0, "26", "A", S2, 0, 4},
    {GYRIL, false, 0x1001, 0, "623", "B", S3, 0, 5},
    {GYRIL, false, 0x1001, 0, "623", "A", S4, 0, 6},
    {GYRIL, false, 0x1001, 0, "24", "A", S6, 0, 8},
    // METCHEN: no voices; her dash and "858" need no button
    {METCHEN, false, 0x1001, 25, "26", "AB", SU1, -1, 0},
    {METCHEN, true, 0x2005, 0, "252", "", S1, 0, 0},
    {METCHEN, true, 0x2005, 0, "24", "A", S2, 0, 0},
    {METCHEN, true, 0x11C, 0, "24", "A", NONE, 0, 0},
    {METCHEN, false, 0x1001, 0, "5656", "", S3, 0, 0},
    {METCHEN, false, 0x11E, 0, "5656", "", NONE, 0, 0},
    {METCHEN, true, 0x2005, 0, "26", "A", S4, 0, 0},
    {METCHEN, false, 0x1001, 0, "858", "", S5, 0, 0},
    // ALDIS: in the air only the follow-ups, with B alone
    {ALDIS, true, 0x11C, 0, "5", "B", S2, 0, 0},
    {ALDIS, true, 0x11E, 0, "5", "B", S4, 0, 0},
    {ALDIS, true, 0x2005, 0, "24", "B", NONE, 0, 0},
    {ALDIS, false, 0x1001, 75, "26", "AB", SU1, -3, 11},
    {ALDIS, false, 0x1001, 25, "623", "AB", SU2, -1, 11},
    {ALDIS, false, 0x1001, 0, "24", "B", S1, 0, 0},
    {ALDIS, false, 0x1001, 0, "24", "A", S3, 0, 0},
    {ALDIS, false, 0x1001, 0, "26", "B", S5, 0, 0},
    {ALDIS, false, 0x1001, 0, "26", "A", S6, 0, 0},
    {ALDIS, false, 0x1001, 0, "623", "B", S8, 0, 0},
    {ALDIS, false, 0x1001, 0, "623", "A", S7, 0, 0},
    // REIA: on the ground only
    {REIA, false, 0x1001, 25, "24", "AB", SU1, -1, 11},
    {REIA, false, 0x1001, 0, "24", "B", S1, 0, 3},
    {REIA, false, 0x1001, 0, "24", "A", S2, 0, 4},
    {REIA, false, 0x1001, 0, "26", "B", S3, 0, 5},
    {REIA, true, 0x2005, 0, "24", "B", NONE, 0, 0},
    // FAULONA
    {FAULONA, true, 0x2005, 0, "24", "B", S1, 0, 3},
    {FAULONA, true, 0x2005, 0, "24", "A", S3, 0, 5},
    {FAULONA, false, 0x1001, 25, "623", "AB", SU1, -1, 12},
    {FAULONA, false, 0x1001, 0, "623", "B", S6, 0, 8},
    {FAULONA, false, 0x1001, 0, "623", "A", S7, 0, 9},
    {FAULONA, false, 0x1001, 0, "26", "B", S4, 0, 6},
    {FAULONA, false, 0x1001, 0, "26", "A", S5, 0, 7},
    // ICE
    {ICE, true, 0x2005, 0, "26", "A", S1, 0, 3},
    {ICE, true, 0x2005, 0, "26", "B", S2, 0, 4},
    {ICE, false, 0x1001, 25, "26", "AB", SU1, -1, 11},
    {ICE, false, 0x1001, 25, "623", "AB", SU2, -1, 11},
    {ICE, false, 0x1001, 0, "623", "B", S3, 0, 5},
    {ICE, false, 0x1001, 0, "623", "A", S4, 0, 6},
    {ICE, false, 0x1001, 0, "26", "B", S5, 0, 7},
    {ICE, false, 0x1001, 0, "26", "A", S6, 0, 8},
    // DHAST: on the ground only; "17" and "27" count as rising motions for him alone
    {DHAST, false, 0x1001, 50, "623", "AB", SU1, -2, 11},
    {DHAST, false, 0x1001, 49, "623", "AB", S1, 49, 3},
    {DHAST, false, 0x1001, 0, "17", "B", S1, 0, 3},
    {DHAST, false, 0x1001, 0, "27", "A", S3, 0, 5},
    {DHAST, false, 0x1001, 0, "26", "B", S2, 0, 4},
    {DHAST, false, 0x1001, 0, "26", "A", S4, 0, 6},
    {DHAST, false, 0x1001, 0, "24", "B", S5, 0, 7},
    {DHAST, false, 0x1001, 0, "24", "A", S6, 0, 8},
    {DHAST, true, 0x2005, 0, "24", "A", NONE, 0, 0},
    // Oldcollet
    {OLDCOLLET, true, 0x2005, 25, "26", "AB", SU2, -1, 0},
    {OLDCOLLET, true, 0x2005, 0, "26", "B", S5, 0, 0},
    {OLDCOLLET, true, 0x2005, 0, "26", "A", S6, 0, 0},
    {OLDCOLLET, false, 0x1001, 75, "26", "AB", SU1, -3, 13},
    {OLDCOLLET, false, 0x1001, 0, "623", "B", S1, 0, 3},
    {OLDCOLLET, false, 0x1001, 0, "623", "A", S2, 0, 3},
    {OLDCOLLET, false, 0x1001, 0, "24", "B", S3, 0, 6},
    {OLDCOLLET, false, 0x1001, 0, "24", "A", S4, 0, 6},
};

TEST_F(CommandsTest, EveryCharactersMovesWithTheirCostsAndVoices) {
  for (const MoveCase& c : kMoves) {
    ResetCommandHistories();
    // The voice is cleared before each case, so that a case expecting no voice (0) does not see
    // the previous case's voice.
    ActorLastVoice[1] = 0;
    Actor& f = Fighter(1, c.asset, c.air, c.state);
    History(1, c.motion);
    // Power[0] is the gauge that slot 1's supers spend.
    Power[0] = c.power;
    std::string b = c.buttons;
    // Each letter in the buttons string presses that button. An empty string presses none, and a
    // case with no buttons and no button-free rule expects NONE.
    int32_t a = b.find('A') != std::string::npos ? ButtonDown : 0;
    int32_t bb = b.find('B') != std::string::npos ? ButtonDown : 0;
    ReadSpecialCommand(1, 5, a, bb);
    std::string what = "asset " + std::to_string(c.asset) + " " +
                       (c.air ? "air " : "ground ") + c.motion + "+" + c.buttons + " from state " +
                       std::to_string(c.state) + " with power " + std::to_string(c.power);
    // When no rule fires, the fighter must keep the state it started in.
    uint32_t expected = c.result == NONE ? c.state : static_cast<uint32_t>(c.result);
    EXPECT_EQ(f.State, expected) << what;
    EXPECT_EQ(Power[0], c.powerAfter) << what;
    EXPECT_EQ(ActorLastVoice[1], c.voice) << what;
    if (c.result != NONE) {
      // A special starts its animation from frame 0: SU1 goes to anim 35, SU2 to anim 36, and a
      // special state to 26 + (state − 0x11B). For example, S3 = 0x11E gives 26 + 3 = 29.
      int32_t anim = c.result == SU1 ? 35 : c.result == SU2 ? 36 : 26 + (c.result - 0x11B);
      EXPECT_EQ(f.Anim, anim) << what;
      EXPECT_EQ(f.Frame, 0) << what;
    }
  }
}

TEST_F(CommandsTest, AirMovesAfterAnAirAttack) {
  // METCHEN's and FAULONA's air specials free the jump's air attack again; ICE's need it unused.
  for (uint32_t asset : {METCHEN, FAULONA}) {
    ResetCommandHistories();
    Actor& f = Fighter(1, asset, true, 0x2005);
    // Marks the jump's air attack as already used before the command is read.
    f.AirAttackDone = 1;
    History(1, "24");
    ReadSpecialCommand(1, 5, ButtonDown, 0);
    // The air special was entered (the state left 0x2005) and the used air attack was cleared
    // again.
    EXPECT_NE(f.State, 0x2005u) << asset;
    EXPECT_EQ(f.AirAttackDone, 0u) << asset;
  }
  ResetCommandHistories();
  Actor& ice = Fighter(1, ICE, true, 0x2005);
  ice.AirAttackDone = 1;
  History(1, "26");
  // ICE's air command "26" with both buttons pressed is refused while the air attack is spent.
  ReadSpecialCommand(1, 5, ButtonDown, ButtonDown);
  EXPECT_EQ(ice.State, 0x2005u);
}

TEST_F(CommandsTest, ReiasSpecial3WakesTheFirstWaitingObjectOfHerSide) {
  Fighter(2, REIA);
  // Facing left, the recorded "24" reads as forward, "26".
  ActorTable[2].Facing = 1;
  ActorTable[10].Kind = KindSide1Effect;  // the other side's object stays asleep
  ActorTable[10].State = 0x8008;
  ActorTable[12].Kind = KindSide2Effect;
  ActorTable[12].State = 0x8008;
  // The anim and frame are set to non-zero values so that the reset to anim 18 and frame 0 is
  // visible below.
  ActorTable[12].Anim = 3;
  ActorTable[12].Frame = 7;
  ActorTable[14].Kind = KindSide2Effect;
  ActorTable[14].State = 0x8008;
  History(2, "24");  // forward for a fighter facing left
  ReadSpecialCommand(2, 5, ButtonDown, 0);
  EXPECT_EQ(ActorTable[2].State, 0x11Eu);
  EXPECT_EQ(ActorTable[10].State, 0x8008u);
  // Slot 12 is the lowest-numbered waiting effect of side 2. It alone wakes (0x8008 becomes
  // 0x8009). Slot 10 belongs to side 1, and the later slot 14 stays asleep.
  EXPECT_EQ(ActorTable[12].State, 0x8009u);
  EXPECT_EQ(ActorTable[12].Anim, 18);
  EXPECT_EQ(ActorTable[12].Frame, 0);
  EXPECT_EQ(ActorTable[14].State, 0x8008u);
}

// Each case blocks an otherwise valid "26" A+B. With 30 power, that command would fire COLLET's
// SU1 (25 or more power) and spend power, so an unchanged state and gauge show that it was
// refused.
TEST_F(CommandsTest, NoMoveWithoutTheCommandFrameInBlockStunOrWithTheTagSlotTaken) {
  struct Case {
    const char* what;
    void (*prepare)(Actor&);
  } cases[] = {
      {"frame without commands", [](Actor& f) { f.Frame = 1; }},
      {"block stun", [](Actor& f) {
         // 0x208 with GuardFlag set is block stun. Its frame 0 falls inside the stun, which lasts
         // frames 0..9.
         f.State = 0x208;
         f.GuardFlag = 1;
       }},
      {"reserved slot taken", [](Actor&) { ActorTable[3].Kind = KindSide1Partner; }},
  };
  for (const Case& c : cases) {
    // Clears every actor, including the slot 3 partner that the last case leaves behind, before
    // the next case runs.
    ClearActors();
    ResetCommandHistories();
    Actor& f = Fighter(1, COLLET);
    c.prepare(f);
    uint32_t before = f.State;
    History(1, "26");
    Power[0] = 30;
    ReadSpecialCommand(1, 5, ButtonDown, ButtonDown);
    EXPECT_EQ(f.State, before) << c.what;
    EXPECT_EQ(Power[0], 30) << c.what;
  }
  // Past frame 9 the guard takes commands again, and the stun's flag is cleared.
  ClearActors();
  Actor& f = Fighter(1, COLLET, false, 0x208);
  f.GuardFlag = 1;
  f.Frame = 10;
  // SetUp opened only frame 0, so frame 10 must be opened here for the guard to take commands.
  for (Animation& a : MotionSets[0].Anims.Anims) a.Flags[10].CommandWindow = 1;
  ReadSpecialCommand(1, 5, 0, 0);
  // No buttons are pressed, so this checks only that reading commands past frame 9 clears the
  // stun's flag.
  EXPECT_EQ(f.GuardFlag, 0u);
}

}  // namespace
