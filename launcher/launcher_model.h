// The launcher's logic: the settings it edits, the menu state, the status lines and every handler
// of its window, with no drawing and no window system in it. The window (launcher_window.h) feeds
// it key releases and mouse events in window coordinates, draws what it exposes, and acts on what
// it reports (close the program, or start the game and close).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "launcher/launcher_layout.h"
#include "platform/controls.h"

namespace launcher {

// MenuState values. 5, 7 and 9 are not states.
enum : int32_t {
  Starting = 0,
  Confirming = 1,
  MainMenu = 2,
  DisplayPanel = 3,
  MusicPanel = 4,
  ControlsPanel = 6,
  DetailPanel = 8,
  KeysPanel = 10,  // the players' keys and pad buttons
  Capturing = 11,  // the keys panel waits for the key or button of one action
};

// What the window must do after a handler ran.
enum class Outcome { Running, Close, StartGame };

// What one panel shows.
struct PanelView {
  bool visible = false;
  bool enabled = false;
  int highlightedRow = -1;       // the row under the mouse or the pad's cursor (teal), -1 none
  bool framed[kMaxRows] = {};    // rows framed in silver as the current value
  std::string box[kMaxRows];     // value-box texts (rows with a box)
  std::string label[kMaxRows];   // a label's text where it changes (empty: the layout's)
  bool hidden[kMaxRows] = {};    // rows not shown (and taking nothing) on this page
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
  // The volumes of music and of effects and voices, 0..10 (a missing key reads as 10, a value
  // outside is brought to the nearer end).
  int32_t MusicVolume = 10;
  int32_t EffectsVolume = 10;
  // The players' keys and pad buttons (controls.ini), written only when changed here.
  plat::ControlMap Controls = plat::DefaultControls();
  bool ControlsChanged = false;

  // ---- the menu state
  int32_t MenuState = Starting;
  int32_t ReturnState = 0;
  int8_t PendingChoice = 0;
  std::string StatusLines[kStatusLineCount];  // Shift-JIS; empty = free line

  // ---- the keys panel
  int32_t KeyPage = 0;        // 0, 1: a side's keys; 2: the shared keys; 3, 4: a side's pad
  int32_t CaptureRow = -1;    // the action row waiting for its key or button

  // ---- events
  void FormCreate();
  // A key released: its code by the symbol it shows (the menus' letters) and by its position (what
  // the game reads, and so what the keys panel sets; the symbol's code when not given).
  void FormKeyUp(uint32_t key, uint32_t position = 0);
  // A pad's button or direction pressed (plat::kPadDir… for directions): up and down move the
  // cursor over the open panel's rows, left and right change a row's value, the bottom button
  // chooses the row, the right button or back goes back; the keys panel takes a button for its
  // action while it waits for one.
  void PadDown(int pad, uint32_t button);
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
  void OpenKeysPanel();
  void ShowKeys();
  void ShowVolumes();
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
  void KeysRowAction(int row, uint32_t button);
  void CaptureKey(uint32_t position);
  void CapturePadButton(uint8_t button);
  void Refuse(const std::string& what, const std::string& takenBy);
  void Captured(const std::string& what);
  void EndCapture();
  // The action a row of the current page stands for (plat::kKeyActions or, on a pad page,
  // plat::kPadActions), -1 when none.
  int RowActionIndex(int row) const;
  bool PadPage() const { return KeyPage >= 3; }
  std::string ActionName(int row) const;
  PanelId ActivePanel() const;

  DriveQuery driveQuery_;
  PanelView panels_[PanelCount];
  Outcome outcome_ = Outcome::Running;
};

}  // namespace launcher
