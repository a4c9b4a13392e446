#include "launcher/launcher_model.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "build_config.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace launcher {

namespace {

// The window keeps seven settings in signed 8-bit fields: a number from the file keeps only its
// low 8 bits (300 becomes 44, 255 becomes -1) and is written back so. Kept on purpose.
int8_t Low8(int32_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF)); }

int32_t ReadKey(const char* key) {
  char buffer[64];
  std::memset(buffer, 0, sizeof buffer);
  plat::ProfileGetString(kSettingsSection, key, "NoExist", buffer, sizeof buffer, kSettingsFile);
  return plat::DecimalValue(buffer);
}

const char* SwitchText(int8_t value) { return value ? "OFF" : "ON"; }
int8_t SwitchValue(const std::string& box) { return box == "ON" ? 0 : 1; }

bool Inside(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// The settings panels: the menu state each stands for, the ReturnState values that cancel its
// question and close it, the setting its question stores with the mark that shows it, and the
// index of its texts (kOpening, kClosing, kChoiceSet).
struct SettingsPanel {
  PanelId panel;
  int32_t state;
  int32_t askReturn;  // 0: the panel asks no question
  int32_t closeReturn;
  int8_t TMainForm::*field;
  void (TMainForm::*mark)();
  int texts;
};

const SettingsPanel kSettingsPanels[] = {
    {Panel3, DisplayPanel, 3, 2, &TMainForm::DisplayMode, &TMainForm::MarkDisplayMode, 0},
    {Panel4, MusicPanel, 4, 5, &TMainForm::MusicOnOff, &TMainForm::MarkMusic, 1},
    {Panel5, ControlsPanel, 6, 7, &TMainForm::ControlMode, &TMainForm::MarkControlMode, 2},
    {Panel6, DetailPanel, 0, 9, nullptr, nullptr, 3},
};

}  // namespace

TMainForm::TMainForm(DriveQuery driveQuery)
    : driveQuery_(driveQuery ? std::move(driveQuery) : DriveQuery(plat::DriveIsCdRom)) {
  for (PanelView& p : panels_) p.enabled = true;
}

// ---- start-up and the file ----------------------------------------------------------------------

void TMainForm::FormCreate() {
  MenuState = Starting;
  ReturnState = 0;
  for (std::string& line : StatusLines) line.clear();
  if (SettingsFileExists()) {
    AddStatusLine(texts::kReadingFile);
    LoadSettings();
    AddStatusLine(texts::kFileRead);
  } else {
    AddStatusLine(texts::kFileMissing);
    AddStatusLine(texts::kUsingDefaults);
    DisplayMode = VerticalSyncWait = ControlMode = HalfBlend = AddBlend = EdgeBlend = MusicOnOff = 0;
    Password = TARNEL_LAUNCH_TOKEN;
    GameSpeed = 60;
    FindNextCdDrive('A');
  }
  MenuState = MainMenu;
  panels_[Panel1].visible = true;
  AddStatusLine(texts::kMainMenu);
}

void TMainForm::AddStatusLine(const char* text) {
  for (std::string& line : StatusLines) {
    if (line.empty()) {
      line = text;
      return;
    }
  }
  for (int i = 1; i < kStatusLineCount; ++i) StatusLines[i - 1] = std::move(StatusLines[i]);
  StatusLines[kStatusLineCount - 1] = text;
}

bool TMainForm::SettingsFileExists() const {
  char buffer[64];
  std::memset(buffer, 0, sizeof buffer);
  plat::ProfileGetString(kSettingsSection, "Exist", "NoExist", buffer, sizeof buffer, kSettingsFile);
  return std::strcmp(buffer, "NoExist") != 0;
}

void TMainForm::LoadSettings() {
  DisplayMode = Low8(ReadKey("DisplayMode"));
  VerticalSyncWait = Low8(ReadKey("VerticalSyncWait"));
  ControlMode = Low8(ReadKey("ControlMode"));
  HalfBlend = Low8(ReadKey("HalfBlend"));
  AddBlend = Low8(ReadKey("AddBlend"));
  EdgeBlend = Low8(ReadKey("EdgeBlend"));
  // A missing Password reads as 0 and is saved so; the game then refuses to start until the
  // file is written afresh. Kept: the launcher writes back whatever it read.
  Password = ReadKey("Password");
  MusicOnOff = Low8(ReadKey("MusicOnOff"));
  GameSpeed = ReadKey("GameSpeed");
}

bool TMainForm::SaveSettings() {
  auto text = [](int32_t v) { return std::to_string(v); };
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Exist", "Exist"},
      {"DisplayMode", text(DisplayMode)},
      {"VerticalSyncWait", text(VerticalSyncWait)},
      {"ControlMode", text(ControlMode)},
      {"HalfBlend", text(HalfBlend)},
      {"AddBlend", text(AddBlend)},
      {"EdgeBlend", text(EdgeBlend)},
      {"Password", text(Password)},
      {"MusicOnOff", text(MusicOnOff)},
      {"GameSpeed", text(GameSpeed)},
  };
  if (plat::ProfileWriteStrings(kSettingsSection, values, kSettingsFile)) return true;
  std::fprintf(stderr, "tarnelcfg: could not write the settings file %s\n",
               plat::ProfilePath(kSettingsFile).c_str());
  std::fflush(stderr);
  return false;
}

void TMainForm::FindNextCdDrive(char start) {
  // Up to 27 letters after the start, Z wrapping to A; a search from no letter begins at A.
  char letter = start;
  for (int i = 0; i < 27; ++i) {
    letter = (letter >= 'A' && letter < 'Z') ? static_cast<char>(letter + 1) : 'A';
    if (driveQuery_(letter)) {
      CdDrive = letter;
      return;
    }
  }
}

void TMainForm::SearchDrive() {
  FindNextCdDrive(CdDrive);
  ShowCdDrive();
}

void TMainForm::ShowCdDrive() { panels_[Panel4].box[2] = CdDrive ? std::string(1, CdDrive) : std::string(); }

// ---- keyboard --------------------------------------------------------------------------------------

// The keyboard works the open panel's rows: each key stands for one row (any other key for the
// panel's last row, cancel or close), so a key does exactly what a click on that row does.
void TMainForm::FormKeyUp(uint32_t key) {
  if (outcome_ != Outcome::Running) return;
  ClearHighlights();
  auto pick = [key](const char* keys, int other) {
    for (int row = 0; keys[row]; ++row)
      if (static_cast<uint32_t>(static_cast<unsigned char>(keys[row])) == key) return row;
    return other;
  };
  switch (MenuState) {
    case Confirming:
      panels_[Panel2].visible = false;
      RowAction(Panel2, key == 'Y' ? 0 : 1, plat::vk::LButton);
      break;
    // Any other key in the main menu saves and closes, as the menu's close row does.
    case MainMenu: RowAction(Panel1, pick("PGMOR", 5), plat::vk::LButton); break;
    case DisplayPanel: RowAction(Panel3, pick("012", 3), plat::vk::LButton); break;
    case MusicPanel: RowAction(Panel4, pick("OFD", 3), plat::vk::LButton); break;
    // The stored value is one more than the digit shown; A (automatic) is 0.
    case ControlsPanel: RowAction(Panel5, pick("A0123", 5), plat::vk::LButton); break;
    // 1 and 2 are the speed row's left and right buttons: faster and slower.
    case DetailPanel:
      if (key == '2')
        RowAction(Panel6, 0, plat::vk::RButton);
      else
        RowAction(Panel6, pick("1VHAE", 5), plat::vk::LButton);
      break;
    default:  // Starting: nothing
      break;
  }
}

// ---- mouse -------------------------------------------------------------------------------------------

bool TMainForm::HotZoneAt(int x, int y, PanelId& panel, int& row) const {
  // The topmost shown panel under the point takes the mouse; a disabled one takes nothing, and
  // neither do the panels it covers.
  for (int id = PanelCount - 1; id >= 0; --id) {
    const PanelLayout& layout = kPanels[id];
    if (!panels_[id].visible || !Inside(x, y, layout.left, layout.top, layout.width, layout.height)) continue;
    if (!panels_[id].enabled) return false;
    for (int r = 0; r < layout.rowCount; ++r) {
      const RowLayout& z = layout.rows[r];
      if (Inside(x - layout.left, y - layout.top, z.hotX, z.hotY, z.hotWidth, kRowHeight)) {
        panel = static_cast<PanelId>(id);
        row = r;
        return true;
      }
    }
    return false;
  }
  return false;
}

void TMainForm::HotZoneMouseMove(int x, int y) {
  if (outcome_ != Outcome::Running) return;
  PanelId panel;
  int row;
  if (HotZoneAt(x, y, panel, row)) panels_[panel].highlightedRow = row;
}

void TMainForm::HotZoneMouseUp(uint32_t button, int x, int y) {
  if (outcome_ != Outcome::Running) return;
  if (button != plat::vk::LButton && button != plat::vk::RButton && button != plat::vk::MButton) return;
  PanelId panel;
  int row;
  if (!HotZoneAt(x, y, panel, row)) return;
  bool keepsHighlights = (panel == Panel4 && row == 2) || (panel == Panel1 && (row == 0 || row == 5));
  if (!keepsHighlights) ClearHighlights();
  RowAction(panel, row, button);
}

void TMainForm::RowAction(PanelId panel, int row, uint32_t button) {
  switch (panel) {
    case Panel1:
      switch (row) {
        case 0: StartGame(); break;
        case 1: OpenDisplayPanel(); break;
        case 2: OpenMusicPanel(); break;
        case 3: OpenControlsPanel(); break;
        case 4: OpenDetailPanel(); break;
        default: CloseLauncher(); break;
      }
      break;
    case Panel3:
      if (row < 3) {
        PendingChoice = static_cast<int8_t>(row);
        AskDisplayMode();
      } else {
        ReturnState = 2;
        CancelOrClose();
      }
      break;
    case Panel4:
      if (row < 2) {
        PendingChoice = static_cast<int8_t>(row);
        AskMusic();
      } else if (row == 2) {
        SearchDrive();
      } else {
        ReturnState = 5;
        CancelOrClose();
      }
      break;
    case Panel5:
      if (row < 5) {
        PendingChoice = static_cast<int8_t>(row);
        AskControlMode();
      } else {
        ReturnState = 7;
        CancelOrClose();
      }
      break;
    case Panel6: {
      // The speed row: the left button speeds up, the right or middle one slows down.
      static const int8_t kActions[5] = {0, 5, 2, 3, 4};
      if (row < 5) {
        PendingChoice = row == 0 && button != plat::vk::LButton ? 1 : kActions[row];
        ChangeDetail();
      } else {
        ReturnState = 9;
        CancelOrClose();
      }
      break;
    }
    case Panel2:
      if (MenuState != Confirming) break;
      if (row == 0)
        ConfirmChoice();
      else
        CancelOrClose();
      break;
    default:
      break;
  }
}

// ---- panels and the question -------------------------------------------------------------------

void TMainForm::OpenPanel(PanelId panel, int32_t state, int opening) {
  panels_[Panel1].enabled = false;  // it stays visible under the new panel
  MenuState = state;
  ReturnState = 2;
  const StatusGroup& lines = texts::kOpening[opening];
  for (int i = 0; i < lines.count; ++i) AddStatusLine(lines.lines[i]);
  panels_[panel].enabled = true;
  panels_[panel].visible = true;
}

void TMainForm::OpenDisplayPanel() {
  if (MenuState != MainMenu) return;
  OpenPanel(Panel3, DisplayPanel, 0);
  MarkDisplayMode();
}

void TMainForm::OpenMusicPanel() {
  if (MenuState != MainMenu) return;
  OpenPanel(Panel4, MusicPanel, 1);
  MarkMusic();
  ShowCdDrive();
}

void TMainForm::OpenControlsPanel() {
  if (MenuState != MainMenu) return;
  OpenPanel(Panel5, ControlsPanel, 2);
  MarkControlMode();
}

void TMainForm::OpenDetailPanel() {
  if (MenuState != MainMenu) return;
  OpenPanel(Panel6, DetailPanel, 3);
  ShowDetailValues();
}

void TMainForm::Ask(PanelId panel, int32_t returnState, const StatusGroup& lines) {
  panels_[panel].enabled = false;
  MenuState = Confirming;
  ReturnState = returnState;
  for (int i = 0; i < lines.count; ++i) AddStatusLine(lines.lines[i]);
  panels_[Panel2].visible = true;
}

void TMainForm::AskDisplayMode() {
  if (PendingChoice >= 0 && PendingChoice < 3) Ask(Panel3, 3, texts::kDisplayQuestion[PendingChoice]);
}

void TMainForm::AskMusic() {
  if (PendingChoice >= 0 && PendingChoice < 2) Ask(Panel4, 4, texts::kMusicQuestion[PendingChoice]);
}

void TMainForm::AskControlMode() {
  if (PendingChoice >= 0 && PendingChoice < 5) Ask(Panel5, 6, texts::kControlsQuestion[PendingChoice]);
}

void TMainForm::ConfirmChoice() {
  panels_[Panel2].visible = false;
  for (const SettingsPanel& p : kSettingsPanels) {
    if (p.askReturn == 0 || p.askReturn != ReturnState) continue;
    AddStatusLine(texts::kChoiceSet[p.texts]);
    MenuState = p.state;
    this->*p.field = PendingChoice;
    (this->*p.mark)();
    panels_[p.panel].enabled = true;  // the panel stays open
    return;
  }
}

void TMainForm::CancelOrClose() {
  for (const SettingsPanel& p : kSettingsPanels) {
    if (p.askReturn != 0 && p.askReturn == ReturnState) {
      // No to the panel's question: nothing is stored.
      panels_[Panel2].visible = false;
      MenuState = p.state;
      AddStatusLine(texts::kCancelled);
      panels_[p.panel].enabled = true;
      return;
    }
    if (p.closeReturn == ReturnState) {
      panels_[p.panel].visible = false;
      MenuState = MainMenu;
      AddStatusLine(texts::kClosing[p.texts]);
      panels_[Panel1].enabled = true;
      return;
    }
  }
}

// ---- marks and the detail panel ------------------------------------------------------------------

void TMainForm::MarkRow(PanelId panel, int value, int rows) {
  // A value outside the panel's rows leaves every frame as it is.
  if (value < 0 || value >= rows) return;
  for (int i = 0; i < rows; ++i) panels_[panel].framed[i] = i == value;
}

void TMainForm::MarkDisplayMode() { MarkRow(Panel3, DisplayMode, 3); }
void TMainForm::MarkMusic() { MarkRow(Panel4, MusicOnOff, 2); }
void TMainForm::MarkControlMode() { MarkRow(Panel5, ControlMode, 5); }

void TMainForm::ShowDetailValues() {
  std::string* box = panels_[Panel6].box;
  box[0] = std::to_string(GameSpeed);
  box[1] = SwitchText(VerticalSyncWait);
  box[2] = SwitchText(HalfBlend);
  box[3] = SwitchText(AddBlend);
  box[4] = SwitchText(EdgeBlend);
}

void TMainForm::ChangeDetail() {
  // The change works on the boxes' texts, and the settings are then read back from all five
  // boxes: a switch read from the file as 5 becomes 1 after any change. Kept on purpose.
  std::string* box = panels_[Panel6].box;
  switch (PendingChoice) {
    case 0: {
      int32_t n = plat::DecimalValue(box[0].c_str());
      box[0] = std::to_string(n >= 100 ? 100 : n + 1);
      break;
    }
    case 1: {
      int32_t n = plat::DecimalValue(box[0].c_str());
      box[0] = std::to_string(n < 2 ? 1 : n - 1);
      break;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
      std::string& b = box[PendingChoice == 5 ? 1 : PendingChoice];
      b = b == "ON" ? "OFF" : "ON";
      break;
    }
    default:
      break;
  }
  GameSpeed = plat::DecimalValue(box[0].c_str());
  VerticalSyncWait = SwitchValue(box[1]);
  HalfBlend = SwitchValue(box[2]);
  AddBlend = SwitchValue(box[3]);
  EdgeBlend = SwitchValue(box[4]);
}

void TMainForm::ClearHighlights() {
  // The detail panel's rows keep their highlight.
  for (PanelId id : {Panel1, Panel3, Panel4, Panel5, Panel2}) panels_[id].highlightedRow = -1;
}

// ---- leaving -------------------------------------------------------------------------------------

void TMainForm::StartGame() {
  // A failed save has been reported; the game is started and the launcher closes all the same.
  SaveSettings();
  outcome_ = Outcome::StartGame;
}

void TMainForm::CloseLauncher() {
  SaveSettings();
  outcome_ = Outcome::Close;
}

}  // namespace launcher
