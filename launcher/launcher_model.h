// The launcher's logic: the settings it edits, the menu state, the status lines and every handler
// of its window, with no drawing and no window system in it. The window (launcher_window.h) feeds
// it key releases and mouse events in window coordinates, draws what it exposes, and acts on what
// it reports (close the program, or start the game and close).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "launcher/launcher_layout.h"

namespace launcher {

// MenuState values. 5 and 7 are not states.
enum : int32_t {
  Starting = 0,
  Confirming = 1,
  MainMenu = 2,
  DisplayPanel = 3,
  MusicPanel = 4,
  ControlsPanel = 6,
  DetailPanel = 8,
};

// What the window must do after a handler ran.
enum class Outcome { Running, Close, StartGame };

// What one panel shows.
struct PanelView {
  bool visible = false;
  bool enabled = false;
  int highlightedRow = -1;       // the row under the mouse (teal), -1 none
  bool framed[kMaxRows] = {};    // rows framed in silver as the current value
  std::string box[kMaxRows];     // value-box texts (rows with a box)
};

// The settings file and its section.
constexpr char kSettingsFile[] = "Tarnel3.ini";
constexpr char kSettingsSection[] = "Tarnel3";

class TMainForm {
 public:
  // Asks whether the drive of a letter is a CD-ROM drive.
  using DriveQuery = std::function<bool(char letter)>;
  // The platform's drive query unless another is given (tests give their own).
  explicit TMainForm(DriveQuery driveQuery = nullptr);

  // ---- the settings, in the widths the window keeps them in
  int8_t DisplayMode = 0;
  int8_t VerticalSyncWait = 0;
  int8_t ControlMode = 0;
  int8_t HalfBlend = 0;
  int8_t AddBlend = 0;
  int8_t EdgeBlend = 0;
  int32_t Password = 0;
  int8_t MusicOnOff = 0;
  char CdDrive = 0;  // 0: no letter; never saved
  int32_t GameSpeed = 0;

  // ---- the menu state
  int32_t MenuState = Starting;
  int32_t ReturnState = 0;
  int8_t PendingChoice = 0;
  std::string StatusLines[kStatusLineCount];  // Shift-JIS; empty = free line

  // ---- events
  void FormCreate();
  void FormKeyUp(uint32_t key);
  // Mouse positions are window coordinates; buttons are plat::vk::LButton, RButton, MButton.
  void HotZoneMouseMove(int x, int y);
  void HotZoneMouseUp(uint32_t button, int x, int y);

  // ---- what the window draws and does
  const PanelView& Panel(PanelId id) const { return panels_[id]; }
  Outcome outcome() const { return outcome_; }

  // ---- the operations of the menus
  void AddStatusLine(const char* text);
  bool SettingsFileExists() const;
  void LoadSettings();
  // One atomic update of the file; false (and one line on standard error) when it failed.
  bool SaveSettings();
  void FindNextCdDrive(char start);
  void OpenDisplayPanel();
  void OpenMusicPanel();
  void OpenControlsPanel();
  void OpenDetailPanel();
  void AskDisplayMode();
  void AskMusic();
  void AskControlMode();
  void ConfirmChoice();
  void CancelOrClose();
  void ChangeDetail();
  void StartGame();
  void CloseLauncher();
  void MarkDisplayMode();
  void MarkMusic();
  void MarkControlMode();
  void ShowDetailValues();
  void ClearHighlights();

 private:
  void OpenPanel(PanelId panel, int32_t state, int opening);
  void Ask(PanelId panel, int32_t returnState, const StatusGroup& lines);
  void MarkRow(PanelId panel, int value, int rows);
  void SearchDrive();  // key D or the drive row: the next drive, shown in the drive box
  void ShowCdDrive();
  bool HotZoneAt(int x, int y, PanelId& panel, int& row) const;
  void RowAction(PanelId panel, int row, uint32_t button);

  DriveQuery driveQuery_;
  PanelView panels_[PanelCount];
  Outcome outcome_ = Outcome::Running;
};

}  // namespace launcher
