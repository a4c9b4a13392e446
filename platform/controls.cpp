/*
 * Turns the control map to and from the text of the controls file. Fixed tables give each key
 * action, pad action and pad button its name; KeyName and KeyByName translate virtual-key codes;
 * the conflict rules decide which keys and buttons an action may hold. ParseControls starts from
 * DefaultControls, takes each usable entry the profile text supplies, then sends clashing file
 * entries back to their defaults. LoadControls reads the file and reports what was left out, while
 * ControlsText and SaveControls write every action by name. The action name tables follow the
 * action order of controls.h and must keep it.
 */
#include "platform/controls.h"

#include <strings.h>

#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace plat {

namespace {

struct NamedKey {
  uint32_t vk;
  const char* name;
};

// Every key the platform delivers, by the name the file uses. Letters and digits are their own
// names; the rest follow.
const NamedKey kKeyNames[] = {
    {vk::Up, "Up"},
    {vk::Right, "Right"},
    {vk::Down, "Down"},
    {vk::Left, "Left"},
    {vk::Return, "Return"},
    {vk::Shift, "Shift"},
    {vk::Control, "Control"},
    {vk::Space, "Space"},
    {vk::Tab, "Tab"},
    {vk::Back, "Backspace"},
    {vk::Escape, "Escape"},
    {vk::Pause, "Pause"},
    {vk::Insert, "Insert"},
    {vk::Delete, "Delete"},
    {vk::Home, "Home"},
    {vk::End, "End"},
    {vk::PageUp, "PageUp"},
    {vk::PageDown, "PageDown"},
    {vk::Multiply, "KeypadMultiply"},
    {vk::Add, "KeypadAdd"},
    {vk::Subtract, "KeypadSubtract"},
    {vk::Decimal, "KeypadDecimal"},
    {vk::Divide, "KeypadDivide"},
    {0xBA, "Semicolon"},
    {0xBB, "Equals"},
    {0xBC, "Comma"},
    {0xBD, "Minus"},
    {0xBE, "Period"},
    {0xBF, "Slash"},
    {0xC0, "Grave"},
    {0xDB, "LeftBracket"},
    {0xDC, "Backslash"},
    {0xDD, "RightBracket"},
    {0xDE, "Quote"},
};

// Other spellings a file (or a recorded test) may use.
const NamedKey kKeyAliases[] = {
    {vk::Return, "Enter"}, {vk::Escape, "Esc"}, {vk::Control, "Ctrl"}, {vk::Menu, "Alt"},
};

// Indexed by key action number, in the order of controls.h; these are also the names ControlsText
// and SaveControls write.
const char* const kKeyActionNames[kKeyActions] = {
    "Side1Up", "Side1Right", "Side1Down", "Side1Left", "Side1A", "Side1B", "Side1C",
    "Side2Up", "Side2Right", "Side2Down", "Side2Left", "Side2A", "Side2B", "Side2C",
    "Pause",   "Back",
};
const char* const kPadActionNames[kPadActions] = {
    "Pad1A", "Pad1B", "Pad1C", "Pad1Pause", "Pad1Back", "Pad2A", "Pad2B", "Pad2C", "Pad2Pause", "Pad2Back",
};
// Names of pad buttons 1 to 12, in number order; buttons 13 to kPadButtons only have a ButtonN
// name.
const char* const kPadButtonNames[] = {"East",  "South", "West",         "North",         "LeftShoulder", "RightShoulder",
                                       "Back",  "Start", "LeftTrigger",  "RightTrigger",  "LeftStick",    "RightStick"};
constexpr int kNamedPadButtons = sizeof kPadButtonNames / sizeof kPadButtonNames[0];

// Case-insensitive, so names in the file match in any case.
bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

}  // namespace

ControlMap DefaultControls() {
  ControlMap m{};
  // Side 1's seven actions, side 2's seven, then pause and back, the same order as
  // kKeyActionNames.
  const uint32_t keys[kKeyActions] = {vk::Up, vk::Right, vk::Down, vk::Left, vk::Return, vk::Shift, vk::Control,
                                      'T',    'H',       'B',      'F',      'Z',        'X',       'C',
                                      vk::F1, vk::Escape};
  for (int i = 0; i < kKeyActions; ++i) m.key[i] = keys[i];
  for (int side = 0; side < 2; ++side) {
    m.pad[SidePad(side, kPadA)] = kPadSouth;
    m.pad[SidePad(side, kPadB)] = kPadEast;
    m.pad[SidePad(side, kPadC)] = kPadWest;
    m.pad[SidePad(side, kPadPause)] = kPadStart;
    m.pad[SidePad(side, kPadBack)] = kPadBackButton;
  }
  return m;
}

bool operator==(const ControlMap& a, const ControlMap& b) {
  for (int i = 0; i < kKeyActions; ++i)
    if (a.key[i] != b.key[i]) return false;
  for (int i = 0; i < kPadActions; ++i)
    if (a.pad[i] != b.pad[i]) return false;
  return true;
}

const char* KeyActionName(int action) { return action >= 0 && action < kKeyActions ? kKeyActionNames[action] : ""; }
const char* PadActionName(int action) { return action >= 0 && action < kPadActions ? kPadActionNames[action] : ""; }

const char* KeyName(uint32_t code) {
  // One static two-character buffer per ASCII code, so each returned one-letter name stays valid
  // after later calls.
  static char single[128][2];
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    single[code][0] = static_cast<char>(code);
    single[code][1] = '\0';
    return single[code];
  }
  static const char* const kFunctionKeys[12] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
  // F1 to F12 are taken as consecutive codes starting at vk::F1.
  if (code >= vk::F1 && code <= vk::F12) return kFunctionKeys[code - vk::F1];
  static const char* const kKeypad[10] = {"Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
                                          "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9"};
  if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9) return kKeypad[code - vk::Numpad0];
  // Any other code must appear in kKeyNames; a code missing there gives nullptr, which KeyConflict
  // and ParseControls treat as no key.
  for (const NamedKey& k : kKeyNames)
    if (k.vk == code) return k.name;
  return nullptr;
}

uint32_t KeyByName(const std::string& name) {
  // Every code 1..255 is tried through KeyName, so each name KeyName can give is found, letters
  // and digits included; aliases are tried only afterwards.
  for (uint32_t code = 1; code < 256; ++code) {
    const char* n = KeyName(code);
    if (n && SameName(name, n)) return code;
  }
  for (const NamedKey& k : kKeyAliases)
    if (SameName(name, k.name)) return k.vk;
  return 0;
}

std::string PadButtonName(uint8_t button) {
  // Buttons 1..12 get their position names and 13..kPadButtons get ButtonN; 0 or a larger number
  // gives an empty name.
  if (button >= 1 && button <= kNamedPadButtons) return kPadButtonNames[button - 1];
  if (button >= 1 && button <= kPadButtons) return "Button" + std::to_string(button);
  return std::string();
}

uint8_t PadButtonByName(const std::string& name) {
  // Both the position name and ButtonN are accepted for any button; e.g. "south" and "Button2"
  // both give 2.
  for (int b = 1; b <= kPadButtons; ++b)
    if (SameName(name, PadButtonName(static_cast<uint8_t>(b)).c_str()) ||
        SameName(name, ("Button" + std::to_string(b)).c_str()))
      return static_cast<uint8_t>(b);
  return 0;
}

bool KeyReserved(uint32_t code) {
  return code == vk::F2 || code == '1' || code == '2' || code == vk::Menu || code == vk::F10;
}

int KeyConflict(const ControlMap& map, int action, uint32_t code) {
  // -2 marks a key no action may take; it is checked before looking for an action that shares the
  // key.
  if (KeyReserved(code) || !KeyName(code)) return -2;
  for (int i = 0; i < kKeyActions; ++i)
    if (i != action && map.key[i] == code) return i;
  return -1;
}

int PadConflict(const ControlMap& map, int action, uint8_t button) {
  if (button < 1 || button > kPadButtons) return -2;
  // Conflicts are looked for only within one side, so the two sides may use the same button
  // numbers.
  int side = action / kSidePadActions;
  for (int i = SidePad(side, 0); i < SidePad(side, kSidePadActions); ++i)
    if (i != action && map.pad[i] == button) return i;
  return -1;
}

ControlMap ParseControls(const std::string& text, std::string* ignored) {
  const ControlMap defaults = DefaultControls();
  ControlMap m = defaults;
  // Marks the entries that came from the file; only these are ever reset when keys or buttons
  // clash.
  bool fromFile[kKeyActions + kPadActions] = {};
  std::vector<std::string> notes;
  auto note = [&](const char* name, const std::string& value, const char* why) {
    notes.push_back(std::string(name) + "=" + value + " (" + why + ")");
  };
  std::string value;
  for (int i = 0; i < kKeyActions; ++i) {
    // An entry missing from the file keeps its default and gets no note.
    if (!ProfileFindValue(text, kControlsSection, kKeyActionNames[i], value)) continue;
    uint32_t code = KeyByName(value);
    // A name whose code KeyName cannot turn back into a name is refused, so the map holds only
    // keys that can be written out by name.
    if (code == 0 || !KeyName(code)) {
      note(kKeyActionNames[i], value, "unknown key");
    } else if (KeyReserved(code)) {
      note(kKeyActionNames[i], value, "kept by the game");
    } else {
      m.key[i] = code;
      fromFile[i] = true;
    }
  }
  for (int i = 0; i < kPadActions; ++i) {
    if (!ProfileFindValue(text, kControlsSection, kPadActionNames[i], value)) continue;
    uint8_t button = PadButtonByName(value);
    if (button == 0) {
      note(kPadActionNames[i], value, "unknown button");
    } else {
      m.pad[i] = button;
      fromFile[kKeyActions + i] = true;
    }
  }
  // Entries of the file that share a key (with each other, or with a default they did not
  // replace) go back to their defaults; the defaults share none, so this ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < kKeyActions; ++i) {
      int other = KeyConflict(m, i, m.key[i]);
      // A clash between two defaults is left alone, and -2 is skipped because parsing has already
      // refused reserved and nameless keys.
      if (other < 0 || (!fromFile[i] && !fromFile[other])) continue;
      // Every file entry in the clash reverts; e.g. Side1A=Z and Side2A=Z put Side1A back to
      // Return and Side2A back to Z. A revert can open a new clash, so the outer loop repeats
      // until a pass changes nothing.
      for (int a : {i, other}) {
        if (!fromFile[a]) continue;
        note(kKeyActionNames[a], KeyName(m.key[a]), "key used twice");
        m.key[a] = defaults.key[a];
        fromFile[a] = false;
      }
      changed = true;
    }
    for (int i = 0; i < kPadActions; ++i) {
      int other = PadConflict(m, i, m.pad[i]);
      if (other < 0) continue;
      // Pad clashes within one side are undone in the same way, resetting only entries that came
      // from the file.
      for (int a : {i, other}) {
        if (!fromFile[kKeyActions + a]) continue;
        note(kPadActionNames[a], PadButtonName(m.pad[a]), "button used twice");
        m.pad[a] = defaults.pad[a];
        fromFile[kKeyActions + a] = false;
      }
      changed = true;
    }
  }
  if (ignored) {
    ignored->clear();
    // Notes are joined with ", " in the order they were found.
    for (const std::string& n : notes) *ignored += (ignored->empty() ? "" : ", ") + n;
  }
  return m;
}

std::string ControlsText(const ControlMap& map) {
  std::string text = std::string("[") + kControlsSection + "]\n";
  // Every key in the map needs a name, as in the maps DefaultControls and ParseControls return.
  for (int i = 0; i < kKeyActions; ++i) text += std::string(kKeyActionNames[i]) + "=" + KeyName(map.key[i]) + "\n";
  for (int i = 0; i < kPadActions; ++i) text += std::string(kPadActionNames[i]) + "=" + PadButtonName(map.pad[i]) + "\n";
  return text;
}

ControlMap LoadControls(const char* program) {
  std::vector<uint8_t> bytes;
  std::string path = ProfilePath(kControlsFile);
  // A missing settings path or an unreadable file, or one over 1 MiB, gives the defaults without
  // any message.
  if (path.empty() || !ReadWholeFile(path, bytes, 1 << 20)) return DefaultControls();
  std::string ignored;
  ControlMap m = ParseControls(std::string(bytes.begin(), bytes.end()), &ignored);
  if (!ignored.empty()) {
    // Written as one line and flushed at once.
    std::fprintf(stderr, "%s: %s: left out %s; their defaults are used\n", program, path.c_str(), ignored.c_str());
    std::fflush(stderr);
  }
  return m;
}

bool SaveControls(const ControlMap& map) {
  std::vector<std::pair<std::string, std::string>> values;
  for (int i = 0; i < kKeyActions; ++i) values.emplace_back(kKeyActionNames[i], KeyName(map.key[i]));
  for (int i = 0; i < kPadActions; ++i) values.emplace_back(kPadActionNames[i], PadButtonName(map.pad[i]));
  // The values go out in action order, all at once, under the [Controls] section of controls.ini.
  return ProfileWriteStrings(kControlsSection, values, kControlsFile);
}

}  // namespace plat
