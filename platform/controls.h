// The players' own keys and pad buttons: which key drives each action of the two sides (the four
// directions and the buttons A, B and C), the pause and back keys both sides share, and which pad
// button is each side's A, B, C, pause and back. Kept in their own file beside the settings file
// (controls.ini, section [Controls]); the launcher writes it, the game reads it at start. Shared by
// both programs, so it lives with the profile functions.
//
// Keys are the platform's virtual-key codes of a key's position (platform.h): the code a US
// keyboard gives the key in that place, whatever the layout. Pad buttons are the platform's pad
// button numbers (bit n − 1 of PadReading::buttons).
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// ---- actions ----------------------------------------------------------------------------------
// Key actions: side 1's up, right, down, left, A, B, C (0..6), side 2's (7..13), then the shared
// pause (14) and back (15) keys.
constexpr int kSideKeyActions = 7;
constexpr int kKeyActions = 2 * kSideKeyActions + 2;
constexpr int kKeyUp = 0, kKeyRight = 1, kKeyDown = 2, kKeyLeft = 3, kKeyA = 4, kKeyB = 5, kKeyC = 6;
constexpr int kKeyPause = 2 * kSideKeyActions, kKeyBack = kKeyPause + 1;
inline int SideKey(int side, int action) { return side * kSideKeyActions + action; }

// Pad actions: side 1's A, B, C, pause, back (0..4), side 2's (5..9).
constexpr int kSidePadActions = 5;
constexpr int kPadActions = 2 * kSidePadActions;
constexpr int kPadA = 0, kPadB = 1, kPadC = 2, kPadPause = 3, kPadBack = 4;
inline int SidePad(int side, int action) { return side * kSidePadActions + action; }

// Pad buttons by position: 1 the right face button, 2 the bottom one, 3 the left one, 4 the top
// one, 5 and 6 the shoulders, 7 back (select), 8 start, 9 and 10 the triggers, 11 and 12 the
// sticks pressed; a plain joystick's buttons in their own order.
constexpr int kPadButtons = 16;
constexpr uint8_t kPadEast = 1, kPadSouth = 2, kPadWest = 3, kPadNorth = 4, kPadBackButton = 7, kPadStart = 8;

struct ControlMap {
  uint32_t key[kKeyActions];
  uint8_t pad[kPadActions];
};

// Side 1: the arrows, Enter, Shift, Ctrl; side 2: T H B F, Z X C; F1 pauses, Escape goes back. Pads:
// bottom A, right B, left C, start pauses, back goes back.
ControlMap DefaultControls();
bool operator==(const ControlMap& a, const ControlMap& b);
inline bool operator!=(const ControlMap& a, const ControlMap& b) { return !(a == b); }

// ---- names ------------------------------------------------------------------------------------
// The file's key for an action ("Side1Up" … "Side2C", "Pause", "Back"; "Pad1A" … "Pad2Back").
const char* KeyActionName(int action);
const char* PadActionName(int action);
// A key's name in the file ("A", "Up", "Return", "F1", "Keypad5", "Semicolon", …); nullptr for a
// code no key of this platform gives.
const char* KeyName(uint32_t vk);
// The code of a key's name (without regard to case); 0 when unknown.
uint32_t KeyByName(const std::string& name);
// A pad button's name ("South", "East", "Start", "Button13", …) and back; 0 when unknown.
std::string PadButtonName(uint8_t button);
uint8_t PadButtonByName(const std::string& name);

// ---- rules ------------------------------------------------------------------------------------
// Keys the game keeps for itself (the instant knock-out F2, the mode keys 1 and 2 of the
// character select, Alt and F10): no action may have them.
bool KeyReserved(uint32_t vk);
// The action other than `action` that already has the key, or -1. A reserved key or a code that
// is no key gives -2.
int KeyConflict(const ControlMap& map, int action, uint32_t vk);
// The action of the same side other than `action` that already has the button, or -1; a number
// outside 1..kPadButtons gives -2.
int PadConflict(const ControlMap& map, int action, uint8_t button);

// ---- the file ---------------------------------------------------------------------------------
constexpr char kControlsFile[] = "controls.ini";
constexpr char kControlsSection[] = "Controls";

// The map a file's text gives: every entry that names a known key or button and conflicts with no
// other entry is taken; a missing, unknown, reserved or conflicting entry keeps its default.
// `ignored` lists what was left out ("Side1A=Foo (unknown key), …"), empty when nothing was.
ControlMap ParseControls(const std::string& text, std::string* ignored = nullptr);
// The [Controls] section of a map, one "Name=Value" line per action.
std::string ControlsText(const ControlMap& map);
// Reads controls.ini from the settings directory (defaults when there is none); anything left out
// is reported as one line on standard error by the program named.
ControlMap LoadControls(const char* program);
// Writes the whole map in one atomic update of controls.ini (other lines of the file are kept).
bool SaveControls(const ControlMap& map);

}  // namespace plat
