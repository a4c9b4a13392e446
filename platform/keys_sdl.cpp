#include "platform/keys_sdl.h"

#include "platform/controls.h"

namespace plat {

namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  uint32_t vk;
};

// The keys beyond the letters, digits and function keys, by their place on the keyboard. The
// punctuation keys get the codes a Windows keyboard gives them in those places, so that "any
// other key" in the launcher's menus really is any key. Both Shift, Ctrl and Alt keys share one
// code each.
const ScancodeKey kScancodes[] = {
    {SDL_SCANCODE_KP_0, vk::Numpad0},
    {SDL_SCANCODE_KP_1, vk::Numpad0 + 1},
    {SDL_SCANCODE_KP_2, vk::Numpad0 + 2},
    {SDL_SCANCODE_KP_3, vk::Numpad0 + 3},
    {SDL_SCANCODE_KP_4, vk::Numpad0 + 4},
    {SDL_SCANCODE_KP_5, vk::Numpad0 + 5},
    {SDL_SCANCODE_KP_6, vk::Numpad0 + 6},
    {SDL_SCANCODE_KP_7, vk::Numpad0 + 7},
    {SDL_SCANCODE_KP_8, vk::Numpad0 + 8},
    {SDL_SCANCODE_KP_9, vk::Numpad0 + 9},
    {SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
    {SDL_SCANCODE_KP_PLUS, vk::Add},
    {SDL_SCANCODE_KP_MINUS, vk::Subtract},
    {SDL_SCANCODE_KP_PERIOD, vk::Decimal},
    {SDL_SCANCODE_KP_DIVIDE, vk::Divide},
    {SDL_SCANCODE_RETURN, vk::Return},
    {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape},
    {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, vk::Tab},
    {SDL_SCANCODE_LSHIFT, vk::Shift},
    {SDL_SCANCODE_RSHIFT, vk::Shift},
    {SDL_SCANCODE_LCTRL, vk::Control},
    {SDL_SCANCODE_RCTRL, vk::Control},
    {SDL_SCANCODE_LALT, vk::Menu},
    {SDL_SCANCODE_RALT, vk::Menu},
    {SDL_SCANCODE_PAUSE, vk::Pause},
    {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_UP, vk::Up},
    {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_DOWN, vk::Down},
    {SDL_SCANCODE_INSERT, vk::Insert},
    {SDL_SCANCODE_DELETE, vk::Delete},
    {SDL_SCANCODE_HOME, vk::Home},
    {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_PAGEUP, vk::PageUp},
    {SDL_SCANCODE_PAGEDOWN, vk::PageDown},
    {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},
};

}  // namespace

uint32_t KeyFromScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<uint32_t>('A' + (sc - SDL_SCANCODE_A));
  // SDL numbers the top row 1, 2, … 9, 0.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<uint32_t>('1' + (sc - SDL_SCANCODE_1));
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return vk::F1 + static_cast<uint32_t>(sc - SDL_SCANCODE_F1);
  for (const ScancodeKey& k : kScancodes)
    if (k.scancode == sc) return k.vk;
  return 0;
}

uint32_t KeyFromSymbol(SDL_Keycode k, SDL_Scancode sc) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>('0' + (k - SDLK_0));
  // The punctuation symbols SDL names, wherever the layout puts them.
  static const struct {
    SDL_Keycode symbol;
    uint32_t vk;
  } kSymbols[] = {
      {SDLK_SEMICOLON, 0xBA}, {SDLK_EQUALS, 0xBB},       {SDLK_COMMA, 0xBC},     {SDLK_MINUS, 0xBD},
      {SDLK_PERIOD, 0xBE},    {SDLK_SLASH, 0xBF},        {SDLK_BACKQUOTE, 0xC0}, {SDLK_LEFTBRACKET, 0xDB},
      {SDLK_BACKSLASH, 0xDC}, {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
  };
  for (const auto& s : kSymbols)
    if (s.symbol == k) return s.vk;
  // Every other key (and a symbol without a code, such as a French keyboard's top-row digits or a
  // German keyboard's umlauts): its place.
  return KeyFromScancode(sc);
}

SDL_Scancode ScancodeOfKey(uint32_t code) {
  for (int sc = SDL_SCANCODE_A; sc < SDL_NUM_SCANCODES; ++sc)
    if (KeyFromScancode(static_cast<SDL_Scancode>(sc)) == code) return static_cast<SDL_Scancode>(sc);
  return SDL_SCANCODE_UNKNOWN;
}

std::string KeyLabelSdl(uint32_t code) {
  const char* own = KeyName(code);
  SDL_Scancode sc = ScancodeOfKey(code);
  // Letters and digits show what the layout prints on the key; the other keys keep their names.
  bool printed = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code >= 0xBA;
  if (sc != SDL_SCANCODE_UNKNOWN && printed) {
    const char* label = SDL_GetKeyName(SDL_GetKeyFromScancode(sc));
    if (label && *label) return label;
  }
  return own ? own : std::string();
}

bool TranslateKeyEvent(const SDL_KeyboardEvent& key, Event& out) {
  out = Event{};
  out.key = KeyFromScancode(key.keysym.scancode);
  out.symbol = KeyFromSymbol(key.keysym.sym, key.keysym.scancode);
  if (!out.key) return false;
  if (key.type == SDL_KEYUP) {
    out.kind = EventKind::KeyUp;
  } else {
    bool system = (key.keysym.mod & KMOD_ALT) != 0 || out.key == vk::Menu || out.key == vk::F10;
    out.kind = system ? EventKind::SysKeyDown : EventKind::KeyDown;
  }
  return true;
}

}  // namespace plat
