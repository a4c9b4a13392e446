// The SDL2 backend's keys: a key event turned into the platform's codes, once by the key's
// position (the code a US keyboard gives the key in that place: what the game reads, so that its
// keys sit in the same places on every layout) and once by the symbol the key shows in the current
// layout (what the launcher's menus read, whose rows are named after letters). Internal to the
// platform layer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace plat {

// The code of the key in this place on a US keyboard; 0 for a key the programs do not use.
uint32_t KeyFromScancode(SDL_Scancode scancode);
// The code of the key by its symbol in the current layout, the key's position when its symbol
// has no code (the digits of a French keyboard's top row, for example); 0 when neither has one.
uint32_t KeyFromSymbol(SDL_Keycode symbol, SDL_Scancode scancode);
// The position of a code (the first scancode that gives it); SDL_SCANCODE_UNKNOWN when none does.
SDL_Scancode ScancodeOfKey(uint32_t vk);
// What the key at a code's position shows in the current layout (UTF-8), for the launcher to name
// it; the code's own name when SDL knows no better.
std::string KeyLabelSdl(uint32_t vk);

// A key press or release: KeyDown (or SysKeyDown with Alt held, and for Alt and F10 themselves) or
// KeyUp with both codes. False for a key the programs do not use.
bool TranslateKeyEvent(const SDL_KeyboardEvent& key, Event& out);

}  // namespace plat
