// The launcher window's layout and texts: the six panels with their places, titles and rows, and
// the status lines the menus write. The texts are Shift-JIS bytes (defined in launcher_texts.cpp,
// whose literals the build converts).
#pragma once

namespace launcher {

constexpr int kWindowWidth = 299, kWindowHeight = 296;
constexpr int kPictureWidth = 300, kPictureHeight = 296;
constexpr int kStatusLineCount = 7;
constexpr int kRowHeight = 17;
constexpr int kMaxRows = 10;

// The panels in the order they are drawn (each covers the ones before it); the question panel
// stands above every settings panel.
enum PanelId : int {
  Panel1,  // main menu
  Panel3,  // display
  Panel4,  // music
  Panel5,  // controls
  Panel6,  // detail
  Panel7,  // the players' keys and pad buttons
  Panel2,  // the yes/no question
  PanelCount
};

// Rows of the panels that grew beyond their first rows: the main menu's keys row, the music
// panel's two volume rows, and the keys panel's rows (its page, its actions, reset and close).
constexpr int kMainKeysRow = 6;
constexpr int kMusicVolumeRow = 4, kEffectsVolumeRow = 5;
constexpr int kKeysPageRow = 0, kKeysFirstAction = 1, kKeysActionRows = 7, kKeysResetRow = 8, kKeysCloseRow = 9;

struct RowLayout {
  const char* text;
  int x, y, width;           // the label, in panel coordinates, kRowHeight pixels high
  bool centred;              // text centred in the label, else from its left edge
  int boxX, boxWidth;        // the grey value box on the same row (boxWidth 0: none)
  int hotX, hotY, hotWidth;  // the hot zone that takes the mouse (kRowHeight pixels high)
};

struct PanelLayout {
  const char* title;  // nullptr: no title and no line under it
  int left, top, width, height;
  int rowCount;
  RowLayout rows[kMaxRows];
};

extern const PanelLayout kPanels[PanelCount];

// Up to four status lines written together.
struct StatusGroup {
  int count;
  const char* lines[4];
};

namespace texts {
extern const char kWindowCaption[];
extern const char kReadingFile[];
extern const char kFileRead[];
extern const char kFileMissing[];
extern const char kUsingDefaults[];
extern const char kMainMenu[];
extern const char kCancelled[];
// By settings panel: display, music, controls, detail, keys.
extern const StatusGroup kOpening[5];
extern const char* const kClosing[5];
// The confirmation of a stored choice: display, music, controls.
extern const char* const kChoiceSet[3];
// The questions, by the value asked about.
extern const StatusGroup kDisplayQuestion[3];
extern const StatusGroup kMusicQuestion[2];
extern const StatusGroup kControlsQuestion[5];
// The keys panel: its pages, the actions' names, what the status lines say.
extern const char* const kKeyPages[5];
extern const char* const kKeyActions[9];  // up, right, down, left, A, B, C, pause, back
extern const char* const kPadButtons[12];
extern const char kPadButton[];   // "ボタン" before a plain joystick's button number
extern const char kPad[];         // "パッド"
extern const char kQuoteOpen[];    // "「"
extern const char kSetting[];     // "」を設定します。"
extern const char kPressKey[], kPressButton[];
extern const char kKeySet[];      // "」にしました。"
extern const char kKeyTo[];       // "」を「"
extern const char kKeyTakenBy[];  // "」は「"
extern const char kKeyTaken[];    // "」が使っています。"
extern const char kKeyReserved[];
extern const StatusGroup kResetQuestion;
extern const char kResetDone[];
}  // namespace texts

}  // namespace launcher
