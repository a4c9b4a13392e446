// The launcher's logic driven through its key and mouse handlers, with the settings file checked
// afterwards: start-up with and without a file, the keyboard table, the questions, the detail
// panel's value boxes, the drive search, the mouse rows and the save.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "build_config.h"
#include "launcher/launcher_model.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "shell/settings.h"
#include "support/launcher_fixture.h"

namespace {

using launcher::Outcome;
using launcher::PanelId;
using launcher::TMainForm;
using testenv::Sjis;
namespace vk = plat::vk;

const std::string kToken = std::to_string(TARNEL_LAUNCH_TOKEN);
const std::string kEsc = "\x1b";

// A drive query that answers "CD-ROM" for the given letters.
TMainForm::DriveQuery Drives(const std::string& letters) {
  return [letters](char c) { return c != 0 && letters.find(c) != std::string::npos; };
}

// A settings file as the launcher writes it, with some keys replaced.
std::string File(const std::map<std::string, std::string>& changes = {}) {
  const char* order[] = {"DisplayMode", "VerticalSyncWait", "ControlMode", "HalfBlend", "AddBlend",
                         "EdgeBlend",   "Password",         "MusicOnOff",  "GameSpeed"};
  std::map<std::string, std::string> values = {{"Password", kToken}, {"GameSpeed", "60"}};
  for (auto& [k, v] : changes) values[k] = v;
  std::string text = "[Tarnel3]\nExist=Exist\n";
  for (const char* key : order) text += std::string(key) + "=" + (values.count(key) ? values[key] : "0") + "\n";
  return text;
}

class LauncherTest : public testenv::LauncherFixture {
 protected:
  // Key releases, one virtual-key code per character.
  static void Keys(TMainForm& form, const std::string& keys) {
    for (char c : keys) form.FormKeyUp(static_cast<uint8_t>(c));
  }

  static void MoveTo(TMainForm& form, PanelId panel, int row) {
    const launcher::PanelLayout& p = launcher::kPanels[panel];
    const launcher::RowLayout& r = p.rows[row];
    form.HotZoneMouseMove(p.left + r.hotX + r.hotWidth / 2, p.top + r.hotY + launcher::kRowHeight / 2);
  }

  // A release over the middle of a row's hot zone.
  static void Click(TMainForm& form, PanelId panel, int row, uint32_t button = vk::LButton) {
    const launcher::PanelLayout& p = launcher::kPanels[panel];
    const launcher::RowLayout& r = p.rows[row];
    form.HotZoneMouseUp(button, p.left + r.hotX + r.hotWidth / 2, p.top + r.hotY + launcher::kRowHeight / 2);
  }



  static std::vector<std::string> Lines(const TMainForm& form) {
    std::vector<std::string> lines;
    for (const std::string& l : form.StatusLines) lines.push_back(plat::SjisToUtf8(l.c_str()));
    return lines;
  }

  static std::string LastLine(const TMainForm& form) {
    std::string last;
    for (const std::string& l : form.StatusLines)
      if (!l.empty()) last = plat::SjisToUtf8(l.c_str());
    return last;
  }
};

// ---- start-up and the file ----------------------------------------------------------------------

TEST_F(LauncherTest, MissingFileGivesTheDefaultsWithTheLaunchTokenAndTheFirstSaveCreatesTheFile) {
  for (const char* content : {static_cast<const char*>(nullptr), "[Tarnel3]\nGameSpeed=30\nExist=NoExist\n"}) {
    std::remove(SettingsPath().c_str());
    if (content) WriteSettings(content);  // Exist with the text "NoExist" counts as missing
    TMainForm form(Drives(""));
    form.FormCreate();
    EXPECT_EQ(Lines(form), (std::vector<std::string>{"Tarnel3.INIが存在しません。", "デフォルトの設定を使用します。",
                                                     "メインメニューです。", "", "", "", ""}));
    EXPECT_EQ(form.MenuState, launcher::MainMenu);
    EXPECT_TRUE(form.Panel(launcher::Panel1).visible);
    EXPECT_EQ(form.Password, TARNEL_LAUNCH_TOKEN);
    EXPECT_EQ(form.GameSpeed, 60);
    EXPECT_EQ(form.DisplayMode, 0);
    Keys(form, "C");
    EXPECT_EQ(form.outcome(), Outcome::Close);
    if (!content) {
      EXPECT_EQ(config.Read("tarnel3/Tarnel3.ini"),
                "[Tarnel3]\nExist=Exist\nDisplayMode=0\nVerticalSyncWait=0\nControlMode=0\nHalfBlend=0\nAddBlend=0\n"
                "EdgeBlend=0\nPassword=" + kToken + "\nMusicOnOff=0\nGameSpeed=60\nMusicVolume=10\nEffectsVolume=10\n");
    } else {
      EXPECT_EQ(Saved("Exist"), "Exist");
      EXPECT_EQ(Saved("GameSpeed"), "60");
    }
    // The game accepts the file the launcher wrote.
    ReadGameSettings();
    EXPECT_EQ(GameSettings.Password, LaunchToken);
    EXPECT_EQ(GameSettings.GameSpeed, 60);
  }
}

TEST_F(LauncherTest, ExistingFileIsReadIntoTheFieldsAndWrittenBackAsTheFieldsHoldIt) {
  WriteSettings(
      "[Tarnel3]\nExist=yes\nDisplayMode=300\nVerticalSyncWait= 7x\nControlMode=255\nHalfBlend=-129\n"
      "AddBlend=abc\nMusicOnOff=1\nGameSpeed=99999\n");  // no EdgeBlend, no Password
  TMainForm form(Drives("D"));
  form.FormCreate();
  EXPECT_EQ(Lines(form), (std::vector<std::string>{"初期化ファイルを読み込みます。", "初期化ファイルを読み込みました。",
                                                   "メインメニューです。", "", "", "", ""}));
  EXPECT_EQ(form.CdDrive, 0) << "no drive search when the file was found";
  Keys(form, kEsc);
  ASSERT_EQ(form.outcome(), Outcome::Close);
  const std::map<std::string, std::string> expected = {
      {"Exist", "Exist"},    {"DisplayMode", "44"}, {"VerticalSyncWait", "7"}, {"ControlMode", "-1"},
      {"HalfBlend", "127"},  {"AddBlend", "0"},     {"EdgeBlend", "0"},        {"Password", "0"},
      {"MusicOnOff", "1"},   {"GameSpeed", "99999"},
  };
  for (auto& [key, value] : expected) EXPECT_EQ(Saved(key.c_str()), value) << key;
}

TEST_F(LauncherTest, SaveKeepsTheUnlockKeysAndEverythingElseInTheFile) {
  WriteSettings("; mine\n[Other]\nA=1\n[Tarnel3]\nNothfeir=Exist\nExist=Exist\nOldCollet=\nGameSpeed=60\nPassword=" +
                kToken + "\n[Last]\nB=2\n");
  TMainForm form(Drives(""));
  form.FormCreate();
  Keys(form, "R1" + kEsc + "C");
  ASSERT_EQ(form.outcome(), Outcome::Close);
  EXPECT_EQ(config.Read("tarnel3/Tarnel3.ini"),
            "; mine\n[Other]\nA=1\n[Tarnel3]\nNothfeir=Exist\nExist=Exist\nOldCollet=\nGameSpeed=61\nPassword=" +
                kToken +
                "\nDisplayMode=0\nVerticalSyncWait=0\nControlMode=0\nHalfBlend=0\nAddBlend=0\nEdgeBlend=0\n"
                "MusicOnOff=0\nMusicVolume=10\nEffectsVolume=10\n[Last]\nB=2\n");
}

TEST_F(LauncherTest, WriteFailureIsReportedOnStandardErrorAndTheLauncherStillCloses) {
  config.Write("not-a-directory", "x");
  setenv("XDG_CONFIG_HOME", config.File("not-a-directory").c_str(), 1);
  for (char key : {'C', 'P'}) {
    TMainForm form(Drives(""));
    form.FormCreate();
    testing::internal::CaptureStderr();
    Keys(form, std::string(1, key));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(form.outcome(), key == 'C' ? Outcome::Close : Outcome::StartGame);
    EXPECT_NE(err.find("tarnelcfg: could not write the settings file"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(LauncherTest, EighthStatusLineScrollsTheFirstOut) {
  TMainForm form(Drives(""));
  form.FormCreate();  // three lines
  Keys(form, "R");    // four more: the area is full
  EXPECT_EQ(Lines(form).back(), "キーボードでは1キーと2キーを使います。");
  Keys(form, kEsc);   // the eighth
  EXPECT_EQ(Lines(form), (std::vector<std::string>{"デフォルトの設定を使用します。", "メインメニューです。",
                                                   "詳細設定を行います。", "ゲーム速度はマウスの左クリックと",
                                                   "右クリックで増減させます。", "キーボードでは1キーと2キーを使います。",
                                                   "詳細設定を閉じました。"}));
  form.AddStatusLine(Sjis("九行目").c_str());
  EXPECT_EQ(Lines(form).front(), "メインメニューです。");
  EXPECT_EQ(Lines(form).back(), "九行目");
}

// ---- keyboard ----------------------------------------------------------------------------------------

TEST_F(LauncherTest, MainMenuKeys) {
  struct Case {
    uint32_t key;
    Outcome outcome;
    int32_t state;
  } cases[] = {
      {vk::Escape, Outcome::Close, launcher::MainMenu},  {vk::Space, Outcome::Close, launcher::MainMenu},
      {'C', Outcome::Close, launcher::MainMenu},         {'Z', Outcome::Close, launcher::MainMenu},
      {vk::Return, Outcome::Close, launcher::MainMenu},  {vk::Shift, Outcome::Close, launcher::MainMenu},
      {vk::Numpad0 + 1, Outcome::Close, launcher::MainMenu},
      {'P', Outcome::StartGame, launcher::MainMenu},     {'G', Outcome::Running, launcher::DisplayPanel},
      {'M', Outcome::Running, launcher::MusicPanel},     {'O', Outcome::Running, launcher::ControlsPanel},
      {'R', Outcome::Running, launcher::DetailPanel},
  };
  for (const Case& c : cases) {
    std::remove(SettingsPath().c_str());
    TMainForm form(Drives(""));
    form.FormCreate();
    form.FormKeyUp(c.key);
    EXPECT_EQ(form.outcome(), c.outcome) << c.key;
    EXPECT_EQ(form.MenuState, c.state) << c.key;
    // Only leaving the program writes the file.
    EXPECT_EQ(FileWritten(), c.outcome != Outcome::Running) << c.key;
    if (c.outcome == Outcome::Running) {
      EXPECT_FALSE(form.Panel(launcher::Panel1).enabled) << c.key;
      EXPECT_TRUE(form.Panel(launcher::Panel1).visible) << c.key;
    }
    if (c.outcome != Outcome::Running) {
      // Once the program is ending, nothing more is handled.
      form.FormKeyUp('G');
      EXPECT_EQ(form.MenuState, c.state) << c.key;
    }
  }
}

TEST_F(LauncherTest, KeySequencesReachTheFile) {
  const std::string close2 = kEsc + kEsc;  // close the settings panel, then the launcher
  struct Case {
    const char* what;
    std::string keys;
    std::map<std::string, std::string> saved;
  } cases[] = {
      {"display 1", "G1Y" + close2, {{"DisplayMode", "1"}}},
      {"display 2", "G2Y" + close2, {{"DisplayMode", "2"}}},
      {"display answered no", "G2N" + close2, {{"DisplayMode", "0"}}},
      {"keypad digit closes the display panel", "G" + std::string(1, char(vk::Numpad0 + 1)) + kEsc,
       {{"DisplayMode", "0"}}},
      {"display 3 is no choice", "G3" + kEsc, {{"DisplayMode", "0"}}},
      {"music off", "MFY" + close2, {{"MusicOnOff", "1"}}},
      {"music off then on", "MFYOY" + close2, {{"MusicOnOff", "0"}}},
      {"controls key 0 stores 1", "O0Y" + close2, {{"ControlMode", "1"}}},
      {"controls key 3 stores 4", "O3Y" + close2, {{"ControlMode", "4"}}},
      {"controls key 4 closes the panel", "O4" + kEsc, {{"ControlMode", "0"}}},
      {"controls A stores 0", "O2YAY" + close2, {{"ControlMode", "0"}}},
      {"speed up", "R1" + close2, {{"GameSpeed", "61"}}},
      {"speed down twice", "R22" + close2, {{"GameSpeed", "58"}}},
      {"half blend off", "RH" + close2, {{"HalfBlend", "1"}, {"AddBlend", "0"}}},
      {"half blend off and on", "RHH" + close2, {{"HalfBlend", "0"}}},
      {"add blend off", "RA" + close2, {{"AddBlend", "1"}, {"HalfBlend", "0"}}},
      {"edge blend off", "RE" + close2, {{"EdgeBlend", "1"}}},
      {"vertical sync wait off", "RV" + close2, {{"VerticalSyncWait", "1"}}},
      {"several panels in one visit", "G1Y" + kEsc + "MFY" + kEsc + "O1Y" + kEsc + "RV1" + close2,
       {{"DisplayMode", "1"}, {"MusicOnOff", "1"}, {"ControlMode", "2"}, {"VerticalSyncWait", "1"}, {"GameSpeed", "61"}}},
      {"start the game from the main menu", "G1Y" + kEsc + "P", {{"DisplayMode", "1"}}},
  };
  for (const Case& c : cases) {
    std::remove(SettingsPath().c_str());
    TMainForm form(Drives(""));
    form.FormCreate();
    Keys(form, c.keys);
    EXPECT_NE(form.outcome(), Outcome::Running) << c.what;
    EXPECT_EQ(Saved("Password"), kToken) << c.what;
    for (auto& [key, value] : c.saved) EXPECT_EQ(Saved(key.c_str()), value) << c.what << ": " << key;
  }
}

TEST_F(LauncherTest, OnlyYAnswersYes) {
  for (uint32_t answer : {uint32_t('Y'), uint32_t('N'), vk::Space, vk::Escape, vk::Return, uint32_t('1'),
                          uint32_t('A'), vk::Numpad0}) {
    TMainForm form(Drives(""));
    form.FormCreate();
    Keys(form, "G1");
    EXPECT_EQ(form.MenuState, launcher::Confirming);
    EXPECT_EQ(form.ReturnState, 3);
    EXPECT_EQ(LastLine(form), "320×240 ウィンドウモードでよろしいですか？");
    EXPECT_TRUE(form.Panel(launcher::Panel2).visible);
    EXPECT_FALSE(form.Panel(launcher::Panel3).enabled);
    form.FormKeyUp(answer);
    bool yes = answer == 'Y';
    EXPECT_EQ(LastLine(form), yes ? "画面を設定しました。" : "処理をキャンセルしました。") << answer;
    EXPECT_EQ(form.DisplayMode, yes ? 1 : 0) << answer;
    // Either way the display panel stays open and takes input again.
    EXPECT_EQ(form.MenuState, launcher::DisplayPanel) << answer;
    EXPECT_FALSE(form.Panel(launcher::Panel2).visible);
    EXPECT_TRUE(form.Panel(launcher::Panel3).visible);
    EXPECT_TRUE(form.Panel(launcher::Panel3).enabled);
    EXPECT_EQ(form.outcome(), Outcome::Running);
  }
}

TEST_F(LauncherTest, QuestionsAndStatusLinesOfEveryPanel) {
  struct Case {
    std::string keys;
    std::vector<std::string> lines;  // the lines the last key added, oldest first
  } cases[] = {
      {"G", {"画面設定を行います。"}},
      {"G" + kEsc, {"画面設定ウィンドウを閉じました。"}},
      {"G0", {"320×240 フルスクリーンでよろしいですか？"}},
      {"G2", {"640×480 ウィンドウモードでよろしいですか？"}},
      {"M", {"音楽設定を行います。"}},
      {"MO", {"音楽を使用します。よろしいですか？"}},
      {"MF", {"音楽を使用しません。よろしいですか？"}},
      {"MFY", {"音楽を設定しました。"}},
      {"M" + kEsc, {"音楽設定を閉じました。"}},
      {"O", {"操作設定を行います。"}},
      {"OA", {"キーボード、パッドを自動的に判別", "を選択します。よろしいですか？"}},
      {"O0", {"プレーヤー１＝キーボード操作", "プレーヤー２＝キーボード操作", "を選択します。よろしいですか？"}},
      {"O1", {"プレーヤー１＝パッド操作", "プレーヤー２＝キーボード操作", "を選択します。よろしいですか？"}},
      {"O2", {"プレーヤー１＝キーボード操作", "プレーヤー２＝パッド操作", "を選択します。よろしいですか？"}},
      {"O3", {"プレーヤー１＝パッド操作", "プレーヤー２＝パッド操作", "を選択します。よろしいですか？"}},
      {"O3Y", {"操作を設定しました。"}},
      {"O" + kEsc, {"操作設定を閉じました。"}},
      {"RHV12" + kEsc, {"詳細設定を閉じました。"}},  // detail changes add no line
  };
  for (const Case& c : cases) {
    TMainForm form(Drives(""));
    form.FormCreate();
    // Start from an empty status area so that the new lines stand at its top.
    for (std::string& l : form.StatusLines) l.clear();
    Keys(form, c.keys.substr(0, c.keys.size() - 1));
    std::vector<std::string> before = Lines(form);
    int used = 0;
    while (used < 7 && !before[used].empty()) ++used;
    form.FormKeyUp(static_cast<uint8_t>(c.keys.back()));
    std::vector<std::string> after = Lines(form);
    std::vector<std::string> added(after.begin() + used, after.begin() + used + c.lines.size());
    EXPECT_EQ(added, c.lines) << c.keys;
    if (used + c.lines.size() < 7) {
      EXPECT_EQ(after[used + c.lines.size()], "") << c.keys;
    }
  }
}

TEST_F(LauncherTest, ControlsKeyZeroFramesTheKeyboardRowAndStoresOne) {
  TMainForm form(Drives(""));
  form.FormCreate();
  Keys(form, "O");
  const launcher::PanelView& controls = form.Panel(launcher::Panel5);
  EXPECT_TRUE(controls.framed[0]);  // ControlMode 0: automatic
  Keys(form, "0");
  EXPECT_EQ(form.PendingChoice, 1);
  Keys(form, "Y");
  EXPECT_EQ(form.ControlMode, 1);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(controls.framed[row], row == 1) << row;
  Keys(form, "AY");
  EXPECT_EQ(form.ControlMode, 0);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(controls.framed[row], row == 0) << row;
  Keys(form, kEsc + "C");
  EXPECT_EQ(Saved("ControlMode"), "0");
}

TEST_F(LauncherTest, OutOfRangeValuesLeaveEveryRowUnframedAndAreSavedUnchanged) {
  WriteSettings(File({{"DisplayMode", "7"}, {"MusicOnOff", "2"}, {"ControlMode", "-3"}}));
  TMainForm form(Drives(""));
  form.FormCreate();
  for (const char* keys : {"G", "M", "O"}) {
    Keys(form, keys);
    PanelId panel = keys[0] == 'G' ? launcher::Panel3 : keys[0] == 'M' ? launcher::Panel4 : launcher::Panel5;
    for (bool framed : form.Panel(panel).framed) EXPECT_FALSE(framed) << keys;
    Keys(form, kEsc);
  }
  Keys(form, "C");
  EXPECT_EQ(Saved("DisplayMode"), "7");
  EXPECT_EQ(Saved("MusicOnOff"), "2");
  EXPECT_EQ(Saved("ControlMode"), "-3");
}

TEST_F(LauncherTest, GameSpeedChangesWorkOnTheSpeedBox) {
  struct Case {
    const char* fromFile;
    char key;
    const char* shown;  // after the key
  } cases[] = {
      {"60", '1', "61"},   {"60", '2', "59"},  {"99", '1', "100"}, {"100", '1', "100"}, {"2", '2', "1"},
      {"1", '2', "1"},     {"150", '1', "100"}, {"150", '2', "149"}, {"0", '1', "1"},    {"0", '2', "1"},
  };
  for (const Case& c : cases) {
    WriteSettings(File({{"GameSpeed", c.fromFile}}));
    TMainForm form(Drives(""));
    form.FormCreate();
    Keys(form, "R");
    EXPECT_EQ(form.Panel(launcher::Panel6).box[0], c.fromFile);
    Keys(form, std::string(1, c.key));
    EXPECT_EQ(form.Panel(launcher::Panel6).box[0], c.shown) << c.fromFile << " " << c.key;
    Keys(form, kEsc + "C");
    EXPECT_EQ(Saved("GameSpeed"), c.shown) << c.fromFile << " " << c.key;
  }
}

TEST_F(LauncherTest, SwitchReadAsFiveShowsOffAndIsSavedAsFiveUntilAnyDetailChange) {
  for (const char* keys : {"", "1", "A"}) {
    WriteSettings(File({{"HalfBlend", "5"}, {"VerticalSyncWait", "-2"}}));
    TMainForm form(Drives(""));
    form.FormCreate();
    Keys(form, "R");
    const std::string* box = form.Panel(launcher::Panel6).box;
    EXPECT_EQ(box[1], "OFF");
    EXPECT_EQ(box[2], "OFF");
    EXPECT_EQ(box[3], "ON");
    Keys(form, keys + kEsc + "C");
    bool changed = *keys != 0;
    EXPECT_EQ(Saved("HalfBlend"), changed ? "1" : "5") << keys;
    EXPECT_EQ(Saved("VerticalSyncWait"), changed ? "1" : "-2") << keys;
    EXPECT_EQ(Saved("AddBlend"), keys == std::string("A") ? "1" : "0") << keys;
  }
}

// ---- drives ---------------------------------------------------------------------------------------

TEST_F(LauncherTest, DriveSearch) {
  struct Case {
    const char* what;
    const char* drives;
    bool filePresent;
    char atStart;
    std::string afterEachD;
  } cases[] = {
      {"D and F", "DF", false, 'D', "FDF"},
      {"only Z", "Z", false, 'Z', "ZZ"},
      {"only A: the search from A wraps round to it", "A", false, 'A', "A"},
      {"none", "", false, 0, std::string(2, '\0')},
      {"file found: no search at start, then from A", "DF", true, 0, "DF"},
  };
  for (const Case& c : cases) {
    std::remove(SettingsPath().c_str());
    if (c.filePresent) WriteSettings(File());
    TMainForm form(Drives(c.drives));
    form.FormCreate();
    EXPECT_EQ(form.CdDrive, c.atStart) << c.what;
    Keys(form, "M");
    EXPECT_EQ(form.Panel(launcher::Panel4).box[2], c.atStart ? std::string(1, c.atStart) : "") << c.what;
    for (char expected : c.afterEachD) {
      Keys(form, "D");
      EXPECT_EQ(form.CdDrive, expected) << c.what;
      EXPECT_EQ(form.Panel(launcher::Panel4).box[2], expected ? std::string(1, expected) : "") << c.what;
      EXPECT_EQ(form.MenuState, launcher::MusicPanel);
    }
    Keys(form, kEsc + "C");
    EXPECT_EQ(Saved("CdDrive"), "NoExist") << "the drive is never saved";
  }
}

TEST_F(LauncherTest, DriveSearchTriesTwentySevenLettersWrappingAfterZ) {
  std::string asked;
  TMainForm form([&asked](char c) {
    asked += c;
    return false;
  });
  form.FindNextCdDrive('A');
  EXPECT_EQ(asked, "BCDEFGHIJKLMNOPQRSTUVWXYZAB");
  asked.clear();
  form.FindNextCdDrive(0);
  EXPECT_EQ(asked, "ABCDEFGHIJKLMNOPQRSTUVWXYZA");
  asked.clear();
  form.FindNextCdDrive('Z');
  EXPECT_EQ(asked, "ABCDEFGHIJKLMNOPQRSTUVWXYZA");
  EXPECT_EQ(form.CdDrive, 0);
  // A file present: start-up asks for no drive.
  WriteSettings(File());
  asked.clear();
  form.FormCreate();
  EXPECT_EQ(asked, "");
}

TEST_F(LauncherTest, TheVirtualDiscAnswersOnDriveDWhileItsFolderExists) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdz";
  for (char c : letters) EXPECT_FALSE(plat::DriveIsCdRom(c)) << c;
  content.Write("cdaudio", "a file, not the folder");
  EXPECT_FALSE(plat::DriveIsCdRom('D'));
  std::remove(content.File("cdaudio").c_str());
  ASSERT_EQ(mkdir(content.File("CDAudio").c_str(), 0755), 0);  // found without regard to case
  for (char c : letters) EXPECT_EQ(plat::DriveIsCdRom(c), c == 'D' || c == 'd') << c;
  EXPECT_FALSE(plat::DriveIsCdRom('\0'));

  // The launcher with the platform's query finds it from the start.
  TMainForm form;
  form.FormCreate();
  EXPECT_EQ(form.CdDrive, 'D');
}

// ---- mouse -------------------------------------------------------------------------------------------

TEST_F(LauncherTest, MouseRowsHighlightAndAct) {
  TMainForm form(Drives("D"));
  form.FormCreate();
  MoveTo(form, launcher::Panel1, 1);
  EXPECT_EQ(form.Panel(launcher::Panel1).highlightedRow, 1);
  MoveTo(form, launcher::Panel1, 3);
  EXPECT_EQ(form.Panel(launcher::Panel1).highlightedRow, 3);
  form.HotZoneMouseMove(5, 5);  // off every row: the highlight stays
  EXPECT_EQ(form.Panel(launcher::Panel1).highlightedRow, 3);

  Click(form, launcher::Panel1, 1);  // 画面(G)
  EXPECT_EQ(form.MenuState, launcher::DisplayPanel);
  EXPECT_EQ(form.Panel(launcher::Panel1).highlightedRow, -1);
  Click(form, launcher::Panel3, 2, vk::RButton);
  EXPECT_EQ(form.MenuState, launcher::Confirming);
  EXPECT_EQ(LastLine(form), "640×480 ウィンドウモードでよろしいですか？");
  Click(form, launcher::Panel2, 1);  // いいえ(N)
  EXPECT_EQ(LastLine(form), "処理をキャンセルしました。");
  Click(form, launcher::Panel3, 1, vk::MButton);
  Click(form, launcher::Panel2, 0);  // はい(Y)
  EXPECT_EQ(form.DisplayMode, 1);
  EXPECT_TRUE(form.Panel(launcher::Panel3).framed[1]);
  Click(form, launcher::Panel3, 3);  // 閉じる(C)
  EXPECT_EQ(form.MenuState, launcher::MainMenu);
  EXPECT_FALSE(form.Panel(launcher::Panel3).visible);

  Click(form, launcher::Panel1, 2);  // 音楽(M)
  MoveTo(form, launcher::Panel4, 2);
  Click(form, launcher::Panel4, 2);  // the drive row searches and keeps the highlight
  EXPECT_EQ(form.Panel(launcher::Panel4).box[2], "D");
  EXPECT_EQ(form.Panel(launcher::Panel4).highlightedRow, 2);
  // The ON row's hot zone starts two pixels above its label.
  const launcher::PanelLayout& music = launcher::kPanels[launcher::Panel4];
  form.HotZoneMouseUp(vk::LButton, music.left + 40, music.top + 30);
  EXPECT_EQ(LastLine(form), "音楽を使用します。よろしいですか？");
  EXPECT_EQ(form.Panel(launcher::Panel4).highlightedRow, -1);
  Click(form, launcher::Panel2, 0);
  Click(form, launcher::Panel4, 1);
  Click(form, launcher::Panel2, 0);
  EXPECT_EQ(form.MusicOnOff, 1);
  Click(form, launcher::Panel4, 3);

  Click(form, launcher::Panel1, 3);  // 操作(O)
  Click(form, launcher::Panel5, 4);
  Click(form, launcher::Panel2, 0);
  EXPECT_EQ(form.ControlMode, 4);
  Click(form, launcher::Panel5, 5);

  Click(form, launcher::Panel1, 4);  // 詳細(R)
  Click(form, launcher::Panel6, 0, vk::LButton);
  Click(form, launcher::Panel6, 0, vk::LButton);
  Click(form, launcher::Panel6, 0, vk::RButton);
  EXPECT_EQ(form.GameSpeed, 61);
  Click(form, launcher::Panel6, 0, vk::MButton);
  EXPECT_EQ(form.GameSpeed, 60);
  for (int row = 1; row <= 4; ++row) Click(form, launcher::Panel6, row);
  EXPECT_EQ(form.VerticalSyncWait, 1);
  EXPECT_EQ(form.HalfBlend, 1);
  EXPECT_EQ(form.AddBlend, 1);
  EXPECT_EQ(form.EdgeBlend, 1);
  // The detail panel's highlight survives the clearing that every key release does.
  MoveTo(form, launcher::Panel6, 2);
  Keys(form, "2");
  EXPECT_EQ(form.Panel(launcher::Panel6).highlightedRow, 2);
  Click(form, launcher::Panel6, 5);
  EXPECT_EQ(form.MenuState, launcher::MainMenu);

  MoveTo(form, launcher::Panel1, 5);
  Click(form, launcher::Panel1, 5);  // 閉じる(C): saves and ends, keeping the highlight
  EXPECT_EQ(form.outcome(), Outcome::Close);
  EXPECT_EQ(form.Panel(launcher::Panel1).highlightedRow, 5);
  const std::map<std::string, std::string> expected = {
      {"DisplayMode", "1"}, {"MusicOnOff", "1"}, {"ControlMode", "4"}, {"GameSpeed", "59"},
      {"HalfBlend", "1"},   {"AddBlend", "1"},   {"EdgeBlend", "1"},   {"VerticalSyncWait", "1"},
  };
  for (auto& [key, value] : expected) EXPECT_EQ(Saved(key.c_str()), value) << key;
}

// ---- volumes, the keys panel and the pads ------------------------------------------------------

// The music panel's two volume rows: keys 1 and 2 (or the left and right buttons) raise and lower
// the music, 3 and 4 the effects; they stay within 0..10, are read back from the file (missing:
// 10, outside: the nearer end) and saved.
TEST_F(LauncherTest, VolumesInTheMusicPanel) {
  WriteSettings(File() + "EffectsVolume=25\n");
  TMainForm form(Drives(""));
  form.FormCreate();
  EXPECT_EQ(form.MusicVolume, 10);
  EXPECT_EQ(form.EffectsVolume, 10);
  Keys(form, "M1244");
  EXPECT_EQ(form.MusicVolume, 9);
  EXPECT_EQ(form.EffectsVolume, 8);
  EXPECT_EQ(form.Panel(launcher::Panel4).box[launcher::kMusicVolumeRow], "9");
  EXPECT_EQ(form.Panel(launcher::Panel4).box[launcher::kEffectsVolumeRow], "8");
  for (int i = 0; i < 12; ++i) Click(form, launcher::Panel4, launcher::kMusicVolumeRow, vk::RButton);
  Click(form, launcher::Panel4, launcher::kEffectsVolumeRow, vk::LButton);
  EXPECT_EQ(form.MusicVolume, 0);
  EXPECT_EQ(form.EffectsVolume, 9);
  EXPECT_EQ(form.MenuState, launcher::MusicPanel) << "no question, the panel stays";
  Keys(form, kEsc + "C");
  EXPECT_EQ(Saved("MusicVolume"), "0");
  EXPECT_EQ(Saved("EffectsVolume"), "9");
  WriteSettings(File() + "MusicVolume=-3\n");
  TMainForm again(Drives(""));
  again.FormCreate();
  EXPECT_EQ(again.MusicVolume, 0);
  EXPECT_EQ(again.EffectsVolume, 10) << "missing: full volume";
}

// The keys panel: a row waits for a key and takes it by its position; a key another action has,
// or one the game keeps, is refused with a line saying why and the row goes on waiting; Escape
// gives up; the pages; the reset after its question; and controls.ini, written only when changed.
TEST_F(LauncherTest, KeysPanelSetsRefusesAndSavesKeys) {
  TMainForm form(Drives(""));
  form.FormCreate();
  Keys(form, "K");
  ASSERT_EQ(form.MenuState, launcher::KeysPanel);
  const launcher::PanelView& keys = form.Panel(launcher::Panel7);
  EXPECT_EQ(plat::SjisToUtf8(keys.box[launcher::kKeysPageRow].c_str()), "1P キーボード");
  EXPECT_EQ(plat::SjisToUtf8(keys.label[1].c_str()), "上(1)");
  EXPECT_EQ(keys.box[1], "Up");
  EXPECT_EQ(keys.box[5], "Return");

  Keys(form, "5");  // side 1's A
  EXPECT_EQ(form.MenuState, launcher::Capturing);
  EXPECT_EQ(LastLine(form), "キーを押してください（Esc：取り消し）");
  form.FormKeyUp('X');  // side 2's B has it
  EXPECT_EQ(LastLine(form), "「X」は「2P B」が使っています。");
  EXPECT_EQ(form.MenuState, launcher::Capturing);
  form.FormKeyUp(vk::F2);
  EXPECT_EQ(LastLine(form), "「F2」はゲームが使うので選べません。");
  // The launcher's menus read the symbol; the keys panel takes the position ('A' here).
  form.FormKeyUp('Q', 'A');
  EXPECT_EQ(LastLine(form), "「1P A」を「A」にしました。");
  EXPECT_EQ(form.MenuState, launcher::KeysPanel);
  EXPECT_EQ(form.Controls.key[plat::kKeyA], 'A');
  EXPECT_EQ(keys.box[5], "A");

  Keys(form, "1");
  form.FormKeyUp(vk::Escape);
  EXPECT_EQ(LastLine(form), "処理をキャンセルしました。");
  EXPECT_EQ(form.Controls.key[plat::kKeyUp], vk::Up);

  // Page 3 (the shared keys) has two rows; the others are hidden and take nothing.
  Keys(form, "PP");
  EXPECT_EQ(plat::SjisToUtf8(keys.box[launcher::kKeysPageRow].c_str()), "共通キー");
  EXPECT_FALSE(keys.hidden[2]);
  EXPECT_TRUE(keys.hidden[3]);
  Keys(form, "3");
  EXPECT_EQ(form.MenuState, launcher::KeysPanel);
  Keys(form, "1");
  form.FormKeyUp('P');
  EXPECT_EQ(form.Controls.key[plat::kKeyPause], 'P');
  Keys(form, "C");  // closes: nothing is written until the launcher ends
  EXPECT_EQ(form.MenuState, launcher::MainMenu);
  EXPECT_FALSE(FileWritten());
  Keys(form, "C");
  ASSERT_EQ(form.outcome(), Outcome::Close);
  plat::ControlMap saved = plat::LoadControls("test");
  EXPECT_EQ(saved.key[plat::kKeyA], 'A');
  EXPECT_EQ(saved.key[plat::kKeyPause], 'P');
  EXPECT_EQ(saved.key[plat::kKeyBack], vk::Escape);

  // The next run shows them; a reset (after yes) brings the defaults back.
  TMainForm next(Drives(""));
  next.FormCreate();
  Keys(next, "KR");
  EXPECT_EQ(next.MenuState, launcher::Confirming);
  Keys(next, "Y");
  EXPECT_EQ(LastLine(next), "キーとボタンを初期設定に戻しました。");
  EXPECT_EQ(next.Controls, plat::DefaultControls());
  Keys(next, kEsc + "C");
  EXPECT_EQ(plat::LoadControls("test"), plat::DefaultControls());
}

TEST_F(LauncherTest, ControlsFileIsOnlyWrittenWhenTheKeysChanged) {
  TMainForm form(Drives(""));
  form.FormCreate();
  Keys(form, "K1" + kEsc + "C" + "C");
  ASSERT_EQ(form.outcome(), Outcome::Close);
  struct stat st;
  EXPECT_NE(stat(config.File("tarnel3/controls.ini").c_str(), &st), 0);
}

// A pad works every panel: up and down move the cursor over the rows in the order they stand,
// the bottom button chooses, the right button (or back) goes back, left and right turn values;
// and a pad page of the keys panel takes the button pressed, refusing one its side already uses.
TEST_F(LauncherTest, PadsWorkThePanelsAndSetTheirButtons) {
  using launcher::Panel1;
  TMainForm form(Drives(""));
  form.FormCreate();
  auto pad = [&](uint32_t button) { form.PadDown(0, button); };
  pad(plat::kPadDirDown);
  EXPECT_EQ(form.Panel(Panel1).highlightedRow, 0);
  for (int i = 0; i < 5; ++i) pad(plat::kPadDirDown);
  EXPECT_EQ(form.Panel(Panel1).highlightedRow, launcher::kMainKeysRow) << "the keys row stands above close";
  pad(plat::kPadDirDown);
  EXPECT_EQ(form.Panel(Panel1).highlightedRow, 5);
  pad(plat::kPadDirDown);
  EXPECT_EQ(form.Panel(Panel1).highlightedRow, 0) << "round to the top";
  pad(plat::kPadDirUp);
  pad(plat::kPadDirUp);
  pad(plat::kPadEast);  // back does nothing in the main menu
  EXPECT_EQ(form.MenuState, launcher::MainMenu);
  pad(plat::kPadSouth);
  ASSERT_EQ(form.MenuState, launcher::KeysPanel);
  EXPECT_EQ(form.Panel(launcher::Panel7).highlightedRow, 0);
  for (int i = 0; i < 3; ++i) pad(plat::kPadDirRight);  // the page row: on to "1P パッド"
  EXPECT_EQ(form.KeyPage, 3);
  pad(plat::kPadDirDown);
  pad(plat::kPadDirDown);  // B
  pad(plat::kPadSouth);
  ASSERT_EQ(form.MenuState, launcher::Capturing);
  form.FormKeyUp('Z');  // a key is no button
  EXPECT_EQ(form.MenuState, launcher::Capturing);
  pad(plat::kPadDirLeft);
  pad(plat::kPadStart);  // side 1's pause has it
  EXPECT_EQ(LastLine(form), "「スタート」は「1P パッド ポーズ」が使っています。");
  form.PadDown(1, plat::kPadNorth);
  EXPECT_EQ(LastLine(form), "「1P パッド B」を「上ボタン」にしました。");
  EXPECT_EQ(form.Controls.pad[plat::SidePad(0, plat::kPadB)], plat::kPadNorth);
  pad(plat::kPadBackButton);  // closes the keys panel
  EXPECT_EQ(form.MenuState, launcher::MainMenu);
  // The music panel's volume turns with left and right; a question is answered no with back.
  pad(plat::kPadDirUp);  // from the keys row to 詳細(R)... and on to 音楽(M)
  pad(plat::kPadDirUp);
  pad(plat::kPadDirUp);
  EXPECT_EQ(form.Panel(Panel1).highlightedRow, 2);
  pad(plat::kPadSouth);
  ASSERT_EQ(form.MenuState, launcher::MusicPanel);
  for (int i = 0; i < 4; ++i) pad(plat::kPadDirDown);
  EXPECT_EQ(form.Panel(launcher::Panel4).highlightedRow, launcher::kEffectsVolumeRow);
  pad(plat::kPadDirLeft);
  EXPECT_EQ(form.EffectsVolume, 9);
  pad(plat::kPadDirUp);
  pad(plat::kPadDirUp);
  pad(plat::kPadDirUp);
  pad(plat::kPadSouth);  // 音楽OFF: the question
  ASSERT_EQ(form.MenuState, launcher::Confirming);
  pad(plat::kPadEast);
  EXPECT_EQ(form.MenuState, launcher::MusicPanel);
  EXPECT_EQ(form.MusicOnOff, 0);
}

TEST_F(LauncherTest, DisabledAndCoveredRowsTakeNoMouseInput) {
  TMainForm form(Drives(""));
  form.FormCreate();
  Keys(form, "G");
  const std::vector<std::string> lines = Lines(form);
  // "ゲーム開始(P)" is still in view above the display panel, but its panel is disabled.
  MoveTo(form, launcher::Panel1, 0);
  Click(form, launcher::Panel1, 0);
  EXPECT_EQ(form.Panel(launcher::Panel1).highlightedRow, -1);
  EXPECT_EQ(form.outcome(), Outcome::Running);
  EXPECT_EQ(form.MenuState, launcher::DisplayPanel);
  EXPECT_FALSE(FileWritten());
  EXPECT_EQ(Lines(form), lines);

  // While the question is up, the display panel's rows in view take nothing either.
  Keys(form, "0");
  MoveTo(form, launcher::Panel3, 0);
  Click(form, launcher::Panel3, 0);
  EXPECT_EQ(form.MenuState, launcher::Confirming);
  EXPECT_EQ(form.Panel(launcher::Panel3).highlightedRow, -1);
  // Buttons other than left, right and middle do nothing; nor does a release off every row.
  form.HotZoneMouseUp(0, 150, 140);
  form.HotZoneMouseUp(0x05, 150, 140);
  form.HotZoneMouseUp(vk::LButton, 150, 170);  // in the question panel, below its rows
  form.HotZoneMouseUp(vk::LButton, -1, -1);
  EXPECT_EQ(form.MenuState, launcher::Confirming);
  Click(form, launcher::Panel2, 0);
  EXPECT_EQ(form.MenuState, launcher::DisplayPanel);
  // With the question gone, the display panel takes clicks again.
  Click(form, launcher::Panel3, 3);
  EXPECT_EQ(form.MenuState, launcher::MainMenu);
  EXPECT_EQ(form.outcome(), Outcome::Running);
}

}  // namespace
