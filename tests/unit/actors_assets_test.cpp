// Asset names and the roster: the name table, availability and the unlock keys, the battle sheets
// and portraits, home stages and the two ways of choosing an opponent; and what the loading scene
// loads of them.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "engine/draw/draw.h"
#include "platform/random.h"
#include "shell/dispatch.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/content_fixtures.h"
#include "support/draw_env.h"
#include "support/test_env.h"

namespace {

using testenv::GameTest;

// Spot-checks names at known indices of AssetNameTable. It then requires every name to be longer
// than two characters and all of them to be distinct. Indices 105 and −1 must give null.
TEST(AssetNames, TheTableLaysOutCharactersStagesScreensAndPortraits) {
  struct Case {
    int index;
    const char* name;
  } cases[] = {{0, "COLLET"},         {1, "COLLETRv"},     {2, "COLLETEf"},    {3, "COLLETEfRv"},
               {4, "NOTHFEIR"},       {34, "ICEEf"},       {40, "Oldcollet"},  {43, "OldcolletEfRv"},
               {44, "FIELD_1"},       {45, "FIELD_1Ef"},   {46, "FIELD_1EfRv"}, {71, "FIELD_10"},
               {74, "FIELD_11"},      {76, "FIELD_11EfRv"}, {77, "COMMON"},     {78, "COMMONRv"},
               {79, "CHARASEL"},      {80, "OPENING"},     {81, "ENDING"},     {82, "STAFFROLL"},
               {83, "CHCOLLET"},      {84, "CHCOLLETRv"},  {101, "CHDHAST"},   {103, "CHOLDCOLLET"},
               {104, "CHOLDCOLLETRv"}};
  for (const Case& c : cases) EXPECT_STREQ(AssetNameTable[c.index], c.name) << c.index;
  std::set<std::string> distinct;
  for (int i = 0; i < kAssetCount; ++i) {
    ASSERT_GT(std::string(AssetNameTable[i]).size(), 2u) << i;
    distinct.insert(AssetNameTable[i]);
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kAssetCount));
  EXPECT_EQ(AssetBaseName(105), nullptr);
  EXPECT_EQ(AssetBaseName(-1), nullptr);
}

// Character values step by 4, and each maps to a stage index. Per the pairs below, 40 shares 71
// with 4, and values that are not character starts (2, −1, 74) come back unchanged.
TEST(Roster, HomeStages) {
  const int32_t expected[][2] = {{0, 44}, {4, 71}, {8, 62},  {12, 50}, {16, 56}, {20, 65},
                                 {24, 59}, {28, 47}, {32, 68}, {36, 53}, {40, 71}, {2, 2}, {-1, -1}, {74, 74}};
  for (const auto& e : expected) EXPECT_EQ(HomeStage(e[0]), e[1]) << e[0];
}

class RosterTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Clears every availability flag and starts each test at ladder stage 0 in play mode 1,
    // because these globals persist between tests.
    for (int32_t& a : AssetAvailable) a = 0;
    LadderStage = 0;
    PlayMode = 1;
  }
  // Writes a 4 × 4 grey bitmap for an asset. The tests use its presence as "this asset has a
  // picture".
  void Picture(const std::string& base) { content.Write(base + ".bmp", testenv::SolidBmpFile(4, 4, 0x808080)); }
  void AllCharactersAvailable() {
    // Sets the flag on every multiple of 4 up to AssetOldcollet, the first of each character's
    // four table entries.
    for (int c = 0; c <= AssetOldcollet; c += 4) AssetAvailable[c] = 1;
  }
  std::vector<int32_t> Ladder(int32_t first, int count) {
    std::vector<int32_t> run;
    int32_t c = first;
    // Feeds each result back in as the next argument, so the vector records a run of opponents.
    // Each call may also advance LadderStage.
    for (int i = 0; i < count; ++i) run.push_back(c = NextLadderOpponent(c));
    return run;
  }
};

TEST_F(RosterTest, AvailabilityFollowsThePicturesAndTheUnlockKeys) {
  struct Case {
    bool nothfeirPicture, oldcolletPicture;
    const char* keys;
    int nothfeir, oldcollet;
  } cases[] = {
      {true, true, "", 0, 0},                                    // no keys: both hidden
      {false, false, "Nothfeir=Exist\nOldCollet=Exist\n", 1, 0},  // the key alone unlocks NOTHFEIR
      {true, true, "Nothfeir=NoExist\nOldCollet=Exist\n", 0, 1},
      {true, true, "Nothfeir=noexist\nOldCollet=\n", 1, 1},     // exact, case-sensitive comparison
      {true, true, "Nothfeir=Exist\nOldCollet=NoExist\n", 1, 0},
  };
  // These three assets and the portrait keep their pictures through every case, and the checks
  // below expect each of them available in all of them.
  Picture("JOE");
  Picture("FIELD_3");
  Picture("STAFFROLL");
  Picture("CHJOE");  // portraits have no flag
  for (const Case& c : cases) {
    // Both hidden characters' pictures are removed before each case, so a picture written by the
    // previous case cannot affect this one.
    std::remove(content.File("NOTHFEIR.bmp").c_str());
    std::remove(content.File("Oldcollet.bmp").c_str());
    if (c.nothfeirPicture) Picture("NOTHFEIR");
    if (c.oldcolletPicture) Picture("Oldcollet");
    // The whole settings file is rewritten per case, holding only the [Tarnel3] section and that
    // case's keys.
    WriteSettings(std::string("[Tarnel3]\n") + c.keys);
    ScanAvailableAssets();
    EXPECT_EQ(AssetAvailable[AssetNothfeir], c.nothfeir) << c.keys;
    EXPECT_EQ(AssetAvailable[AssetOldcollet], c.oldcollet) << c.keys;
    EXPECT_EQ(AssetAvailable[AssetJoe], 1);
    EXPECT_EQ(AssetAvailable[StageAsset(3)], 1);
    EXPECT_EQ(AssetAvailable[kAssetStaffRoll], 1);
    // COLLET has no picture in this test, and neither does JOE's third entry, so both stay 0.
    EXPECT_EQ(AssetAvailable[AssetCollet], 0);
    EXPECT_EQ(AssetAvailable[AssetJoe + 2], 0);
  }
}

TEST_F(RosterTest, TheLadderRunsRoundTheCycleThenIceThenNothfeir) {
  AllCharactersAvailable();
  // A one-player run whose first opponent was JOE.
  EXPECT_EQ(Ladder(AssetJoe, 10), (std::vector<int32_t>{0, 24, 28, 12, 16, 36, 20, 8, 32, 4}));
  EXPECT_EQ(LadderStage, 0);

  // From stage 3, JOE's successor is COLLET and the stage moves on by one.
  LadderStage = 3;
  EXPECT_EQ(NextLadderOpponent(AssetJoe), AssetCollet);
  EXPECT_EQ(LadderStage, 4);

  // At stage 8 the run leaves the cycle: after DHAST comes ICE, after ICE comes NOTHFEIR, and the
  // stage wraps to 0.
  LadderStage = 8;
  EXPECT_EQ(NextLadderOpponent(AssetDhast), AssetIce);
  EXPECT_EQ(NextLadderOpponent(AssetIce), AssetNothfeir);
  EXPECT_EQ(LadderStage, 0);
}

TEST_F(RosterTest, InTheSecondModeOldcolletComesBeforeNothfeirWhenItsPictureExists) {
  AllCharactersAvailable();
  PlayMode = 2;
  LadderStage = 8;
  // Without Oldcollet.bmp, ICE follows itself once before NOTHFEIR. With the picture written,
  // OLDCOLLET takes that place.
  EXPECT_EQ(Ladder(AssetGyril, 3), (std::vector<int32_t>{32, 32, 4}));  // ICE a second time
  Picture("Oldcollet");
  LadderStage = 8;
  EXPECT_EQ(Ladder(AssetGyril, 3), (std::vector<int32_t>{32, 40, 4}));
  EXPECT_EQ(LadderStage, 0);
}

// REIA and FAULONA are switched off. The search from COLLET passes over both to reach GYRIL, yet
// LadderStage still advances by three.
TEST_F(RosterTest, UnavailableOpponentsAreSkippedButCounted) {
  AllCharactersAvailable();
  AssetAvailable[AssetReia] = 0;
  AssetAvailable[AssetFaulona] = 0;
  EXPECT_EQ(NextLadderOpponent(AssetCollet), AssetGyril);
  EXPECT_EQ(LadderStage, 3);
  // NOTHFEIR hands itself on without counting.
  LadderStage = 5;
  EXPECT_EQ(NextLadderOpponent(AssetNothfeir), AssetNothfeir);
  EXPECT_EQ(LadderStage, 5);
}

TEST_F(RosterTest, SearchesEndEvenWhenNothingIsAvailable) {
  // SetUp cleared every flag, so no candidate is acceptable. Each mode must still return a fixed
  // answer rather than loop.
  for (int mode : {0, 1, 2, 4, 5}) {
    PlayMode = mode;
    LadderStage = 0;
    // The one-player modes count through to the end of the run; the others give up.
    EXPECT_EQ(NextLadderOpponent(AssetJoe), mode == 1 || mode == 2 ? AssetNothfeir : AssetCollet) << mode;
    EXPECT_EQ(RandomOpponent(), AssetCollet) << mode;
  }
  // Values that are no character end too.
  PlayMode = 5;
  EXPECT_EQ(NextLadderOpponent(1000), AssetCollet);
  EXPECT_EQ(NextLadderOpponent(-8), AssetCollet);
}

// METCHEN is switched off, so it must never be drawn. With seed 1234 the test expects every other
// allowed character to appear within 2000 draws.
TEST_F(RosterTest, RandomOpponentsComeFromColletToIce) {
  AllCharactersAvailable();
  AssetAvailable[AssetMetchen] = 0;
  plat::SeedRandom(1234);
  for (int mode : {1, 4}) {
    PlayMode = mode;
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(RandomOpponent());
    std::set<int32_t> expected = {0, 8, 12, 20, 24, 28};
    // Only mode 4 may draw ICE.
    if (mode == 4) expected.insert(AssetIce);
    EXPECT_EQ(seen, expected) << mode;
  }
  // The draw is (r mod 9) × 4 from the game's generator: the first acceptable one is taken.
  PlayMode = 1;
  plat::SeedRandom(99);
  int32_t first = -1;
  for (int i = 0; i < 50 && first < 0; ++i) {
    // Replays the generator from the same seed to predict RandomOpponent's pick: the first draw
    // that is neither NOTHFEIR nor ICE and is available.
    int32_t c = (plat::Random() % 9) * 4;
    if (c != AssetNothfeir && c != AssetIce && AssetAvailable[c] == 1) first = c;
  }
  plat::SeedRandom(99);
  EXPECT_EQ(RandomOpponent(), first);
}

class SheetTest : public testenv::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The tables and loaded flags are globals, so they are cleared for each test.
    for (int32_t& h : SheetTable) h = 0;
    for (int32_t& h : PortraitTable) h = 0;
    SheetsLoaded = PortraitsLoaded = 0;
  }
  void Picture(const std::string& base) { content.Write(base + ".bmp", testenv::SolidBmpFile(8, 8, 0x808080)); }
  // A handle of 0 is an empty slot and reads as "". Any other handle gives the loaded draw
  // object's file name.
  std::string LoadedName(int32_t handle) { return handle > 0 ? elDraw::Objects[handle].name : ""; }
};

TEST_F(SheetTest, TheSheetsOfAMatchGoIntoTheirSlots) {
  // Listed in slot order, so slot s is compared with names[s]. The order is the first two
  // characters' four sheets each, the stage's three, the six screen sheets, then the last two
  // characters' four each.
  const char* names[] = {"GYRIL",    "GYRILRv",    "GYRILEf",    "GYRILEfRv",  "JOE",       "JOERv",    "JOEEf",
                         "JOEEfRv",  "FIELD_6",    "FIELD_6Ef",  "FIELD_6EfRv", "COMMON",   "COMMONRv", "CHARASEL",
                         "OPENING",  "ENDING",     "STAFFROLL",  "REIA",       "REIARv",    "REIAEf",   "REIAEfRv",
                         "FAULONA",  "FAULONARv",  "FAULONAEf",  "FAULONAEfRv"};
  for (const char* n : names) Picture(n);
  LoadBattleSheets(AssetGyril, AssetJoe, AssetReia, AssetFaulona, StageAsset(6));
  EXPECT_EQ(SheetsLoaded, 1);
  for (int s = 0; s < kSheetCount; ++s) EXPECT_EQ(LoadedName(SheetTable[s]), std::string(names[s]) + ".bmp") << s;
  EXPECT_TRUE(backend->errorBoxes.empty());

  // A second load without a free does nothing.
  int32_t before = SheetTable[0];
  // SheetsLoaded is still 1, so this load changes nothing and slot 0 keeps its handle.
  LoadBattleSheets(AssetJoe, AssetJoe, AssetJoe, AssetJoe, StageAsset(1));
  EXPECT_EQ(SheetTable[0], before);

  FreeBattleSheets();
  EXPECT_EQ(SheetsLoaded, 0);
  for (int s = 0; s < kSheetCount; ++s) EXPECT_EQ(SheetTable[s], 0) << s;
  // After the free, every object from kFirstLoadable up to 40 must have an empty name.
  for (int obj = elDraw::kFirstLoadable; obj < 40; ++obj) EXPECT_STREQ(elDraw::Objects[obj].name, "") << obj;
  FreeBattleSheets();  // nothing loaded: nothing happens
  EXPECT_EQ(SheetsLoaded, 0);
}

TEST_F(SheetTest, AMirrorMatchTakesSideTwosBodyFromTheSecondColouring) {
  for (const char* n : {"COLLET", "COLLETRv", "COLLETEf", "COLLETEfRv", "COLLET2", "COLLETRv2"}) Picture(n);
  // COLLET holds all four places. Only side 2's normal and mirrored body sheets use the second
  // colouring; its effect sheets and the partner use the first.
  LoadBattleSheets(AssetCollet, AssetCollet, AssetCollet, AssetCollet, kAssetFirstStage);
  EXPECT_EQ(LoadedName(SheetTable[SheetSide2]), "COLLET2.bmp");
  EXPECT_EQ(LoadedName(SheetTable[SheetSide2 + 1]), "COLLETRv2.bmp");
  EXPECT_EQ(LoadedName(SheetTable[SheetSide2 + 2]), "COLLETEf.bmp");
  EXPECT_EQ(LoadedName(SheetTable[SheetSide2 + 3]), "COLLETEfRv.bmp");
  EXPECT_EQ(LoadedName(SheetTable[SheetPartner2]), "COLLET.bmp");
}

TEST_F(SheetTest, AMissingSheetIsReportedAndTheLoadGoesOn) {
  Picture("JOE");
  Picture("STAFFROLL");
  LoadBattleSheets(AssetJoe, AssetGyril, AssetGyril, AssetGyril, kAssetFirstStage);
  EXPECT_NE(SheetTable[SheetSide1], 0);
  EXPECT_NE(SheetTable[SheetStaffRoll], 0);
  EXPECT_EQ(SheetTable[SheetSide1 + 1], 0);
  // Of the 25 sheets only JOE and STAFFROLL have pictures, so 23 failures are reported, one box
  // each.
  EXPECT_EQ(backend->errorBoxes.size(), 23u);
  EXPECT_NE(backend->errorBoxes[0].find("elDraw::LoadObject"), std::string::npos);
  // Freeing the failed entries leaves the display's own objects alone.
  FreeBattleSheets();
  // Object 0 is the display's own surface. Freeing slots whose load failed must leave it valid.
  EXPECT_TRUE(elDraw::Objects[0].surface.Valid());
  // Assets outside the table load nothing and report nothing: only the five missing screen
  // sheets are reported.
  backend->errorBoxes.clear();
  // Assets outside the table are skipped silently. COMMON, COMMONRv, CHARASEL, OPENING and ENDING
  // are still missing, and only STAFFROLL's slot is filled.
  LoadBattleSheets(1000, -50, 9999, 2000, -3000);
  EXPECT_EQ(backend->errorBoxes.size(), 5u);
  for (int s = 0; s < kSheetCount; ++s) EXPECT_EQ(SheetTable[s] != 0, s == SheetStaffRoll) << s;
}

TEST_F(SheetTest, PortraitsLoadWhenTheirPicturesExist) {
  Picture("CHJOE");
  Picture("CHOLDCOLLETRv");
  LoadPortraits();
  EXPECT_EQ(PortraitsLoaded, 1);
  EXPECT_TRUE(backend->errorBoxes.empty());
  for (int i = 0; i < kPortraitCount; ++i) {
    // Portrait i is asset kAssetFirstPortrait + i. CHJOE is at i = 4 (87 − 83) and CHOLDCOLLETRv
    // at i = 21 (104 − 83); all other slots stay empty.
    std::string expected = i == 4 || i == 21 ? std::string(AssetNameTable[kAssetFirstPortrait + i]) + ".bmp" : "";
    EXPECT_EQ(LoadedName(PortraitTable[i]), expected) << i;
  }
  // Freed whatever became of the files meanwhile.
  std::remove(content.File("CHJOE.bmp").c_str());
  // Kept before the free zeroes the table, so the object can still be inspected afterwards.
  int32_t joe = PortraitTable[4];
  // The free must succeed even though CHJOE.bmp has been deleted in the meantime.
  FreePortraits();
  EXPECT_EQ(PortraitsLoaded, 0);
  EXPECT_STREQ(elDraw::Objects[joe].name, "");
  for (int32_t h : PortraitTable) EXPECT_EQ(h, 0);
}

// The loading scene's share: the actors, the roster, the pictures and the motion data of the
// title, and their release before the next load.
class LoadingSceneTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    WriteValidSettings(1);
    ReadGameSettings();
    fixtures::WriteLoadingContent(content.path());
    // MotionSets is zeroed so that the checks below can tell data loaded by the scene from
    // leftovers.
    std::memset(MotionSets, 0, sizeof MotionSets);
  }
  void RunLoadingScene() {
    // Enters the loading scene at its first step and runs it through RunScene.
    SceneId = SceneLoading;
    SceneStep = 0;
    RunScene();
  }
};

TEST_F(LoadingSceneTest, LoadsTheTitlesActorsPicturesAndData) {
  // A live actor and a nonzero ladder stage are set first, so the test can see the scene clear
  // both.
  CreateActor(AssetJoe, 1, KindSide1Fighter, SheetSide1, MotionSide1);
  LadderStage = 6;
  RunLoadingScene();
  EXPECT_EQ(SceneId, SceneTitle);
  EXPECT_TRUE(backend->errorBoxes.empty()) << backend->errorBoxes.front();
  // The table is clear.
  EXPECT_EQ(ActorTable[1].Kind, KindFree);
  EXPECT_EQ(ActorTable[1].State, kStateStanding);
  EXPECT_EQ(LadderStage, 0);
  // The roster: COLLET's picture is there, the hidden characters are locked.
  EXPECT_EQ(AssetAvailable[AssetCollet], 1);
  EXPECT_EQ(AssetAvailable[AssetNothfeir], 0);
  EXPECT_EQ(AssetAvailable[AssetJoe], 0);
  // COLLET against COLLET on FIELD_1: side 2's body from the second colouring.
  EXPECT_EQ(SheetsLoaded, 1);
  EXPECT_STREQ(elDraw::Objects[SheetTable[SheetSide1]].name, "COLLET.bmp");
  EXPECT_STREQ(elDraw::Objects[SheetTable[SheetSide2]].name, "COLLET2.bmp");
  EXPECT_STREQ(elDraw::Objects[SheetTable[SheetStage + 1]].name, "FIELD_1Ef.bmp");
  EXPECT_STREQ(elDraw::Objects[SheetTable[SheetStaffRoll]].name, "STAFFROLL.bmp");
  EXPECT_STREQ(elDraw::Objects[SheetTable[SheetPartner2 + 3]].name, "COLLETEfRv.bmp");
  EXPECT_EQ(PortraitsLoaded, 1);
  for (int i = 0; i < kPortraitCount; ++i) EXPECT_NE(PortraitTable[i], 0) << i;
  // Every set but the unused one holds its file's data.
  for (int s = 0; s < kMotionSetCount; ++s) {
    // Only the MotionUnused set keeps its zeros. Every other set must hold the anchor −20 and
    // duration 3 that the test expects from the fixture's files.
    EXPECT_EQ(MotionSets[s].Hits.AnchorY[0], s == MotionUnused ? 0 : -20) << s;
    EXPECT_EQ(MotionSets[s].Anims.Anims[0].Duration[0], s == MotionUnused ? 0 : 3) << s;
  }
}

TEST_F(LoadingSceneTest, UnloadingFreesTheSheetsAndPortraitsForTheNextLoad) {
  RunLoadingScene();
  UnloadMatchResources();
  EXPECT_EQ(SheetsLoaded, 0);
  EXPECT_EQ(PortraitsLoaded, 0);
  for (int obj = elDraw::kFirstLoadable; obj < elDraw::kObjectCount; ++obj)
    ASSERT_STREQ(elDraw::Objects[obj].name, "") << obj;
  // The next return to the loading scene loads everything again, with the unlock keys as they
  // are now.
  WriteSettings("[Tarnel3]\nPassword=" + std::to_string(LaunchToken) + "\nNothfeir=Exist\n");
  RunLoadingScene();
  EXPECT_EQ(SheetsLoaded, 1);
  EXPECT_EQ(PortraitsLoaded, 1);
  EXPECT_EQ(AssetAvailable[AssetNothfeir], 1);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

}  // namespace
