// The title and the selection: the grid cursor's moves, the bounded random searches, the
// demonstration's choices, and the confirmation rules of NOTHFEIR, Oldcollet and a direction
// pressed with the button.
#include "actors/actor_table.h"
#include "actors/assets.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/test_env.h"

namespace {

class MenusTest : public testenv::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameState();
    GameSettings.MusicOnOff = 1;  // no music objects in these tests
    SetAvailable({0, 8, 12, 16, 20, 24, 28, 32, 36, 44, 47, 50, 53, 56, 59, 62, 65, 68, 71});
  }

  static void SetAvailable(std::initializer_list<int> assets) {
    for (int32_t& a : AssetAvailable) a = 0;
    for (int a : assets) AssetAvailable[a] = 1;
  }

  static void Press(int side, int direction, bool a = false, bool b = false) {
    SideInput[side].Direction = direction;
    SideInput[side].ButtonA = a ? ButtonDown : 0;
    SideInput[side].ButtonB = b ? ButtonDown : 0;
  }

  // The selection opened in the given mode and waiting for the players' choices.
  static void OpenSelection(int32_t playMode) {
    PlayMode = playMode;
    SceneId = SceneCharacterSelect;
    SceneStep = 0;
    CharacterSelectScene();
    SceneStep = 2;
  }

  // Title step 11 with the demonstration chosen by the idle timer.
  static void StartDemonstration() {
    SceneId = SceneTitle;
    SceneStep = 11;
    PlayMode = 5;
    TitleScene();
  }
};

TEST_F(MenusTest, CursorMovesOverTheGrid) {
  // NOTHFEIR (4) is locked; everyone else is there.
  struct Case {
    int32_t from, direction, to;
  } cases[] = {
      {0, 6, 8},     // over NOTHFEIR
      {36, 6, 0},    // from DHAST round to COLLET
      {0, 4, 36},    // from COLLET round to DHAST
      {8, 4, 0},     // over NOTHFEIR
      {0, 2, 20},    // to the lower row
      {16, 2, 36},
      {20, 2, 20},   // already on the lower row
      {20, 8, 0},
      {16, 8, 16},   // already on the upper row
      {24, 8, 24},   // NOTHFEIR above is locked
      {12, 3, 12},   // diagonals move nothing
      {12, 5, 12},
      {40, 6, 40},   // Oldcollet has no grid place to move from
  };
  for (const Case& c : cases) EXPECT_EQ(MoveSelectCursor(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

TEST_F(MenusTest, CursorStaysWhenNobodyElseIsAvailable) {
  SetAvailable({12});
  for (int direction : {2, 4, 6, 8}) EXPECT_EQ(MoveSelectCursor(12, direction), 12) << direction;
  SetAvailable({});
  for (int direction : {2, 4, 6, 8}) EXPECT_EQ(MoveSelectCursor(8, direction), 8) << direction;
}

TEST_F(MenusTest, DemonstrationWithNothingAvailableFallsBackToColletOnField1) {
  SetAvailable({});
  StartDemonstration();
  EXPECT_EQ(SceneId, SceneMatchStart);
  EXPECT_EQ(PlayMode, 5);
  EXPECT_EQ(Side1Character, AssetCollet);
  EXPECT_EQ(Side2Character, AssetCollet);
  EXPECT_EQ(MatchStage, 44);
}

TEST_F(MenusTest, DemonstrationReplacesNothfeirAndField10AndHiddenPartners) {
  // Only NOTHFEIR can come out of the draw, and its home FIELD_10 is the only stage.
  SetAvailable({4, 71});
  Side1Partner = AssetDhast;
  Side2Partner = AssetOldcollet;
  StartDemonstration();
  EXPECT_EQ(Side1Character, AssetCollet);
  EXPECT_EQ(Side2Character, AssetCollet);
  EXPECT_EQ(MatchStage, 44);
  EXPECT_EQ(Side1Partner, AssetCollet);
  EXPECT_EQ(Side2Partner, AssetCollet);

  SetAvailable({24, 59});
  Side1Partner = AssetNothfeir;
  Side2Partner = AssetReia;
  StartDemonstration();
  EXPECT_EQ(Side1Character, AssetReia);
  EXPECT_EQ(MatchStage, 59);
  EXPECT_EQ(Side1Partner, AssetCollet);
  EXPECT_EQ(Side2Partner, AssetReia);
}

TEST_F(MenusTest, TwoPlayerStageIsNeverField9OrField10) {
  for (auto stages : {std::initializer_list<int>{68}, {71}, {}}) {
    SetAvailable(stages);
    SceneId = SceneTitle;
    SceneStep = 11;
    PlayMode = 1;
    TitleOpponent = -1;
    TitleScene();
    EXPECT_EQ(SceneId, SceneCharacterSelect);
    EXPECT_EQ(PlayMode, 4);
    EXPECT_EQ(MatchStage, 44);
  }
}

TEST_F(MenusTest, MainMenuTakesTheButtonBeforeTheDirection) {
  SceneId = SceneTitle;
  SceneStep = 13;
  TitleCursor = 1;
  Press(0, 2, true);
  TitleScene();
  EXPECT_EQ(SceneStep, 15);
  EXPECT_EQ(TitleCursor, 1);
}

TEST_F(MenusTest, OnePlayerOpponentWithNothingAvailableIsColletOnItsHomeStage) {
  SetAvailable({});
  OpenSelection(1);
  EXPECT_EQ(Side2Character, AssetCollet);
  EXPECT_EQ(MatchStage, 44);
  EXPECT_EQ(ActorTable[31].Y, 400);
}

TEST_F(MenusTest, NothfeirCannotBeAPartner) {
  SetAvailable({0, 4, 8});
  OpenSelection(1);
  SelectPhase = 1;
  SavedSide1Character = Side1Partner = AssetJoe;
  Side1Character = AssetNothfeir;
  Press(0, 5, true);
  CharacterSelectScene();
  EXPECT_EQ(SceneStep, 3);
  EXPECT_EQ(SelectPhase, 1);
  EXPECT_EQ(Side1Partner, AssetJoe);
}

TEST_F(MenusTest, NothfeirAndOldcolletFightAlone) {
  struct Case {
    std::initializer_list<int> available;
    int32_t cursor;
    bool holdB;
    int32_t character;  // what is chosen
    int32_t step;       // 4: straight to the mode menu; 3: on to the partner choice
  } cases[] = {
      {{0, 4, 40}, AssetNothfeir, false, AssetNothfeir, 4},
      {{0, 4, 40}, AssetCollet, true, AssetOldcollet, 4},
      {{0, 4}, AssetCollet, true, AssetCollet, 3},  // Oldcollet locked: B changes nothing
      {{0, 4, 40}, AssetCollet, false, AssetCollet, 3},
  };
  for (const Case& c : cases) {
    SetAvailable(c.available);
    OpenSelection(1);
    Side1Character = c.cursor;
    Press(0, 5, true, c.holdB);
    CharacterSelectScene();
    EXPECT_EQ(SceneStep, c.step) << c.cursor << " " << c.holdB;
    EXPECT_EQ(SelectPhase, 1);
    if (c.step == 4) {
      EXPECT_EQ(Side1Character, c.character);
      EXPECT_EQ(Side1Partner, c.character);
    } else {
      EXPECT_EQ(SavedSide1Character, c.character);
    }
  }
}

TEST_F(MenusTest, ADirectionWithTheButtonDoesNotPassOverTheChoice) {
  // In the partner choice the button leads to the mode menu's wait for its release.
  OpenSelection(1);
  SelectPhase = 1;
  SavedSide1Character = AssetJoe;
  Side1Character = AssetReia;
  Press(0, 6, true);
  CharacterSelectScene();
  EXPECT_EQ(SceneStep, 4);
  EXPECT_EQ(Side1Character, AssetJoe);
  EXPECT_EQ(Side1Partner, AssetFaulona);

  // Two players: the second confirmation while the other side holds a direction opens the
  // partner choice.
  OpenSelection(4);
  Side1Confirmed = 1;
  Side2Character = AssetGyril;
  Press(0, 6);
  Press(1, 5, true);
  CharacterSelectScene();
  EXPECT_EQ(SceneStep, 3);
  EXPECT_EQ(SelectPhase, 1);
  EXPECT_EQ(SavedSide2Character, AssetGyril);
}

TEST_F(MenusTest, TitleAndSelectionStateIsResetAndHashed) {
  ResetGameState();
  const uint64_t start = GameStateHash();
  struct Change {
    const char* name;
    void (*apply)();
  } changes[] = {
      {"IdleFrames", [] { IdleFrames = 5; }},       {"SpiralRadius", [] { SpiralRadius = 3.0; }},
      {"FlickerPeriod", [] { FlickerPeriod = 7; }}, {"SpinX", [] { SpinX[37] = 2.0; }},
      {"ModeSlide", [] { ModeSlide = 0.5; }},       {"SavedSide2Character", [] { SavedSide2Character = 8; }},
      {"SelectPlayMode", [] { SelectPlayMode = 4; }}, {"FlickerPeriodChosen", [] { FlickerPeriodChosen = 1; }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_NE(GameStateHash(), start) << c.name;
    ResetGameState();
    EXPECT_EQ(GameStateHash(), start) << c.name;
  }
}

}  // namespace
