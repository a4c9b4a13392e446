#include "launcher/launcher_model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "build_config.h"
#include "platform/audio.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/sjis.h"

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
  int closeRow;
};

const SettingsPanel kSettingsPanels[] = {
    {Panel3, DisplayPanel, 3, 2, &TMainForm::DisplayMode, &TMainForm::MarkDisplayMode, 0, 3},
    {Panel4, MusicPanel, 4, 5, &TMainForm::MusicOnOff, &TMainForm::MarkMusic, 1, 3},
    {Panel5, ControlsPanel, 6, 7, &TMainForm::ControlMode, &TMainForm::MarkControlMode, 2, 5},
    {Panel6, DetailPanel, 0, 9, nullptr, nullptr, 3, 5},
    // The keys panel's question is whether to go back to the default keys.
    {Panel7, KeysPanel, 10, 11, nullptr, nullptr, 4, kKeysCloseRow},
};

// A volume as read from the file: a missing key is full volume, a value outside 0..10 the nearer
// end.
int32_t ReadVolume(const char* key) {
  char buffer[64];
  std::memset(buffer, 0, sizeof buffer);
  plat::ProfileGetString(kSettingsSection, key, "NoExist", buffer, sizeof buffer, kSettingsFile);
  if (std::strcmp(buffer, "NoExist") == 0) return plat::kMaxVolume;
  return std::clamp(plat::DecimalValue(buffer), 0, plat::kMaxVolume);
}

// "1P 上", "ポーズ", "2P パッド B": an action as the status lines name it.
std::string KeyActionText(int action) {
  if (action >= plat::kKeyPause) return texts::kKeyActions[7 + (action - plat::kKeyPause)];
  return std::string(action < plat::kSideKeyActions ? "1P " : "2P ") + texts::kKeyActions[action % plat::kSideKeyActions];
}

std::string PadActionText(int action) {
  int side = action / plat::kSidePadActions, a = action % plat::kSidePadActions;
  return std::string(side == 0 ? "1P " : "2P ") + texts::kPad + " " + texts::kKeyActions[4 + a];
}

// What the key at a position shows in the current layout, as Shift-JIS.
std::string KeyText(uint32_t vk) { return plat::Utf8ToSjis(plat::KeyLabel(vk)); }

std::string PadButtonText(uint8_t button) {
  if (button >= 1 && button <= 12) return texts::kPadButtons[button - 1];
  return std::string(texts::kPadButton) + std::to_string(button);
}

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
  // The keys have a file of their own, read whether or not the settings file exists.
  Controls = plat::LoadControls("tarnelcfg");
  ControlsChanged = false;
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
    MusicVolume = EffectsVolume = plat::kMaxVolume;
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
  MusicVolume = ReadVolume("MusicVolume");
  EffectsVolume = ReadVolume("EffectsVolume");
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
      {"MusicVolume", text(MusicVolume)},
      {"EffectsVolume", text(EffectsVolume)},
  };
  bool ok = true;
  if (!plat::ProfileWriteStrings(kSettingsSection, values, kSettingsFile)) {
    std::fprintf(stderr, "tarnelcfg: could not write the settings file %s\n",
                 plat::ProfilePath(kSettingsFile).c_str());
    ok = false;
  }
  // The keys' file is written only when they were changed here, so that a player who never
  // opened the keys panel has none.
  if (ControlsChanged && !plat::SaveControls(Controls)) {
    std::fprintf(stderr, "tarnelcfg: could not write the keys file %s\n", plat::ProfilePath(plat::kControlsFile).c_str());
    ok = false;
  }
  std::fflush(stderr);
  return ok;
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
void TMainForm::FormKeyUp(uint32_t key, uint32_t position) {
  if (outcome_ != Outcome::Running) return;
  if (position == 0) position = key;
  if (MenuState == Capturing) {
    // Escape gives up; on a keys page any other key is the one asked for (by its position, as
    // the game reads it); a pad page waits for a pad's button.
    if (key == plat::vk::Escape || position == plat::vk::Escape) {
      AddStatusLine(texts::kCancelled);
      EndCapture();
    } else if (!PadPage()) {
      CaptureKey(position);
    }
    return;
  }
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
    case MainMenu: RowAction(Panel1, key == 'K' ? kMainKeysRow : pick("PGMOR", 5), plat::vk::LButton); break;
    case DisplayPanel: RowAction(Panel3, pick("012", 3), plat::vk::LButton); break;
    // 1 and 2 raise and lower the music's volume, 3 and 4 the effects'.
    case MusicPanel:
      if (key >= '1' && key <= '4')
        RowAction(Panel4, key <= '2' ? kMusicVolumeRow : kEffectsVolumeRow,
                  (key - '1') % 2 == 0 ? plat::vk::LButton : plat::vk::RButton);
      else
        RowAction(Panel4, pick("OFD", 3), plat::vk::LButton);
      break;
    // 1..7 choose an action's row (when the page has it), P turns the page, R goes back to the
    // defaults, any other key closes.
    case KeysPanel:
      if (key >= '1' && key <= '0' + kKeysActionRows)
        RowAction(Panel7, kKeysFirstAction + static_cast<int>(key - '1'), plat::vk::LButton);
      else
        RowAction(Panel7, key == 'P' ? kKeysPageRow : key == 'R' ? kKeysResetRow : kKeysCloseRow, plat::vk::LButton);
      break;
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
      if (panels_[id].hidden[r]) continue;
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
  if (panel == Panel4 && (row == kMusicVolumeRow || row == kEffectsVolumeRow)) keepsHighlights = true;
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
        case kMainKeysRow: OpenKeysPanel(); break;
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
      } else if (row == kMusicVolumeRow || row == kEffectsVolumeRow) {
        // The left button raises the volume, the right or middle one lowers it; no question.
        int32_t& v = row == kMusicVolumeRow ? MusicVolume : EffectsVolume;
        v = std::clamp(v + (button == plat::vk::LButton ? 1 : -1), 0, plat::kMaxVolume);
        ShowVolumes();
      } else {
        ReturnState = 5;
        CancelOrClose();
      }
      break;
    case Panel7:
      KeysRowAction(row, button);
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

// ---- pads -------------------------------------------------------------------------------------------

PanelId TMainForm::ActivePanel() const {
  switch (MenuState) {
    case MainMenu: return Panel1;
    case DisplayPanel: return Panel3;
    case MusicPanel: return Panel4;
    case ControlsPanel: return Panel5;
    case DetailPanel: return Panel6;
    case KeysPanel: return Panel7;
    case Confirming: return Panel2;
    default: return PanelCount;
  }
}

void TMainForm::PadDown(int pad, uint32_t button) {
  if (outcome_ != Outcome::Running) return;
  if (MenuState == Capturing) {
    // A pad page takes the button pressed, on whichever pad; directions choose nothing.
    if (PadPage() && button >= 1 && button <= plat::kPadButtons) CapturePadButton(static_cast<uint8_t>(button));
    return;
  }
  PanelId panel = ActivePanel();
  if (panel == PanelCount) return;
  PanelView& view = panels_[panel];
  const PanelLayout& layout = kPanels[panel];
  // The cursor is the row's highlight, as the mouse gives it; the rows in the order they stand.
  auto rowsByPlace = [&]() {
    std::vector<int> rows;
    for (int r = 0; r < layout.rowCount; ++r)
      if (!view.hidden[r]) rows.push_back(r);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
      return layout.rows[a].y != layout.rows[b].y ? layout.rows[a].y < layout.rows[b].y : layout.rows[a].x < layout.rows[b].x;
    });
    return rows;
  };
  switch (button) {
    case plat::kPadDirUp:
    case plat::kPadDirDown: {
      std::vector<int> rows = rowsByPlace();
      auto at = std::find(rows.begin(), rows.end(), view.highlightedRow);
      int i = at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
      int n = static_cast<int>(rows.size());
      i = button == plat::kPadDirDown ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
      view.highlightedRow = rows[static_cast<size_t>(i)];
      return;
    }
    case plat::kPadDirLeft:
    case plat::kPadDirRight: {
      // Only the rows with a value to turn up or down: the speed, the volumes, the keys' page.
      int row = view.highlightedRow;
      bool turns = (panel == Panel6 && row == 0) ||
                   (panel == Panel4 && (row == kMusicVolumeRow || row == kEffectsVolumeRow)) ||
                   (panel == Panel7 && row == kKeysPageRow);
      if (turns) RowAction(panel, row, button == plat::kPadDirRight ? plat::vk::LButton : plat::vk::RButton);
      return;
    }
    case plat::kPadSouth:
    case plat::kPadStart: {
      int row = view.highlightedRow;
      if (row < 0) {
        view.highlightedRow = rowsByPlace().front();
        return;
      }
      RowAction(panel, row, plat::vk::LButton);
      break;
    }
    case plat::kPadEast:
    case plat::kPadBackButton:
      // Back: no to a question, a settings panel closed; the main menu stays.
      if (panel == Panel2) {
        panels_[Panel2].visible = false;
        CancelOrClose();
      } else {
        for (const SettingsPanel& p : kSettingsPanels)
          if (p.panel == panel) RowAction(panel, p.closeRow, plat::vk::LButton);
      }
      break;
    default:
      return;
  }
  // The cursor goes on in whatever panel is now open.
  PanelId now = ActivePanel();
  if (now != PanelCount && panels_[now].highlightedRow < 0) {
    panels_[now].highlightedRow = 0;
    while (panels_[now].hidden[panels_[now].highlightedRow]) ++panels_[now].highlightedRow;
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
  ShowVolumes();
}

void TMainForm::ShowVolumes() {
  panels_[Panel4].box[kMusicVolumeRow] = std::to_string(MusicVolume);
  panels_[Panel4].box[kEffectsVolumeRow] = std::to_string(EffectsVolume);
}

void TMainForm::OpenKeysPanel() {
  if (MenuState != MainMenu) return;
  OpenPanel(Panel7, KeysPanel, 4);
  KeyPage = 0;
  CaptureRow = -1;
  ShowKeys();
}

int TMainForm::RowActionIndex(int row) const {
  int i = row - kKeysFirstAction;
  switch (KeyPage) {
    case 0:
    case 1: return i >= 0 && i < plat::kSideKeyActions ? plat::SideKey(KeyPage, i) : -1;
    case 2: return i >= 0 && i < 2 ? plat::kKeyPause + i : -1;
    case 3:
    case 4: return i >= 0 && i < plat::kSidePadActions ? plat::SidePad(KeyPage - 3, i) : -1;
    default: return -1;
  }
}

std::string TMainForm::ActionName(int row) const {
  int action = RowActionIndex(row);
  if (action < 0) return std::string();
  return PadPage() ? PadActionText(action) : KeyActionText(action);
}

void TMainForm::ShowKeys() {
  PanelView& v = panels_[Panel7];
  v.box[kKeysPageRow] = texts::kKeyPages[KeyPage];
  for (int row = kKeysFirstAction; row < kKeysFirstAction + kKeysActionRows; ++row) {
    int action = RowActionIndex(row);
    v.hidden[row] = action < 0;
    if (action < 0) continue;
    // The action's name and the digit that chooses it; its key or button in the box.
    int name = PadPage() ? 4 + action % plat::kSidePadActions
               : action >= plat::kKeyPause ? 7 + action - plat::kKeyPause
                                          : action % plat::kSideKeyActions;
    v.label[row] = std::string(texts::kKeyActions[name]) + "(" + std::to_string(row - kKeysFirstAction + 1) + ")";
    v.box[row] = PadPage() ? PadButtonText(Controls.pad[action]) : KeyText(Controls.key[action]);
    v.framed[row] = row == CaptureRow;
  }
  if (v.highlightedRow >= 0 && v.hidden[v.highlightedRow]) v.highlightedRow = -1;
}

void TMainForm::KeysRowAction(int row, uint32_t button) {
  if (row == kKeysPageRow) {
    // The left button turns to the next page, the right or middle one to the one before.
    KeyPage = (KeyPage + (button == plat::vk::LButton ? 1 : 4)) % 5;
    ShowKeys();
  } else if (row >= kKeysFirstAction && row < kKeysFirstAction + kKeysActionRows) {
    if (RowActionIndex(row) < 0) return;
    CaptureRow = row;
    MenuState = Capturing;
    panels_[Panel7].enabled = false;
    AddStatusLine((texts::kQuoteOpen + ActionName(row) + texts::kSetting).c_str());
    AddStatusLine(PadPage() ? texts::kPressButton : texts::kPressKey);
    ShowKeys();
  } else if (row == kKeysResetRow) {
    Ask(Panel7, 10, texts::kResetQuestion);
  } else {
    ReturnState = 11;
    CancelOrClose();
  }
}

void TMainForm::CaptureKey(uint32_t position) {
  int action = RowActionIndex(CaptureRow);
  int other = plat::KeyConflict(Controls, action, position);
  if (other == -2) {
    // A key the game keeps: refused, the prompt stays, and the next key is tried.
    AddStatusLine((texts::kQuoteOpen + KeyText(position) + texts::kKeyReserved).c_str());
  } else if (other >= 0) {
    Refuse(KeyText(position), KeyActionText(other));
  } else {
    Controls.key[action] = position;
    Captured(KeyText(position));
  }
}

void TMainForm::CapturePadButton(uint8_t button) {
  int action = RowActionIndex(CaptureRow);
  int other = plat::PadConflict(Controls, action, button);
  if (other >= 0) {
    Refuse(PadButtonText(button), PadActionText(other));
  } else if (other == -1) {
    Controls.pad[action] = button;
    Captured(PadButtonText(button));
  }
}

// "「X」は「2P B」が使っています。": the row goes on waiting for another key or button.
void TMainForm::Refuse(const std::string& what, const std::string& takenBy) {
  AddStatusLine((texts::kQuoteOpen + what + texts::kKeyTakenBy + takenBy + texts::kKeyTaken).c_str());
}

// "「1P 上」を「Z」にしました。", and the panel takes keys again.
void TMainForm::Captured(const std::string& what) {
  ControlsChanged = true;
  AddStatusLine((texts::kQuoteOpen + ActionName(CaptureRow) + texts::kKeyTo + what + texts::kKeySet).c_str());
  EndCapture();
}

void TMainForm::EndCapture() {
  CaptureRow = -1;
  MenuState = KeysPanel;
  panels_[Panel7].enabled = true;
  ShowKeys();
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
    MenuState = p.state;
    if (p.field) {
      AddStatusLine(texts::kChoiceSet[p.texts]);
      this->*p.field = PendingChoice;
      (this->*p.mark)();
    } else {
      // The keys panel asked whether to go back to the default keys and buttons.
      AddStatusLine(texts::kResetDone);
      Controls = plat::DefaultControls();
      ControlsChanged = true;
      ShowKeys();
    }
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
  for (PanelId id : {Panel1, Panel3, Panel4, Panel5, Panel7, Panel2}) panels_[id].highlightedRow = -1;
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
