// Keys by their position: the SDL backend turns a key's scancode into the code a US keyboard gives
// the key in that place, whatever the layout says it shows, so that the game's keys are in the
// same places on every keyboard; the launcher's lettered menus also get the symbol.
#include <gtest/gtest.h>

#include "platform/keys_sdl.h"

namespace {

plat::Event Key(SDL_Scancode scancode, SDL_Keycode symbol, Uint32 type = SDL_KEYDOWN, Uint16 mod = 0) {
  SDL_KeyboardEvent k{};
  k.type = type;
  k.keysym.scancode = scancode;
  k.keysym.sym = symbol;
  k.keysym.mod = mod;
  plat::Event e;
  EXPECT_TRUE(plat::TranslateKeyEvent(k, e));
  return e;
}

TEST(KeysByPosition, TheSamePlaceGivesTheSameCodeOnEveryLayout) {
  // The same physical keys as a US, a German (QWERTZ) and a French (AZERTY) keyboard report them.
  struct Case {
    SDL_Scancode place;
    SDL_Keycode us, german, french;
    uint32_t position;
  } cases[] = {
      {SDL_SCANCODE_Z, SDLK_z, SDLK_y, SDLK_w, 'Z'},  // side 2's A
      {SDL_SCANCODE_Y, SDLK_y, SDLK_z, SDLK_y, 'Y'},
      {SDL_SCANCODE_A, SDLK_a, SDLK_a, SDLK_q, 'A'},
      {SDL_SCANCODE_Q, SDLK_q, SDLK_q, SDLK_a, 'Q'},
      {SDL_SCANCODE_1, SDLK_1, SDLK_1, SDLK_AMPERSAND, '1'},
      {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0xF6 /* ö */, SDLK_m, 0xBA},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, SDLK_RETURN, SDLK_RETURN, plat::vk::Return},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, SDLK_RSHIFT, SDLK_RSHIFT, plat::vk::Shift},
  };
  for (const Case& c : cases) {
    for (SDL_Keycode symbol : {c.us, c.german, c.french}) {
      plat::Event down = Key(c.place, symbol), up = Key(c.place, symbol, SDL_KEYUP);
      EXPECT_EQ(down.kind, plat::EventKind::KeyDown);
      EXPECT_EQ(up.kind, plat::EventKind::KeyUp);
      EXPECT_EQ(down.key, c.position) << c.place << " showing " << symbol;
      EXPECT_EQ(up.key, c.position);
    }
  }
}

TEST(KeysByPosition, TheSymbolIsWhatTheKeyShows) {
  EXPECT_EQ(Key(SDL_SCANCODE_Z, SDLK_y).symbol, static_cast<uint32_t>('Y'));        // German
  EXPECT_EQ(Key(SDL_SCANCODE_SEMICOLON, SDLK_m).symbol, static_cast<uint32_t>('M'));  // French
  EXPECT_EQ(Key(SDL_SCANCODE_M, SDLK_COMMA).symbol, 0xBCu);                          // French
  // A symbol without a code counts by its place: the top-row digits of a French keyboard.
  EXPECT_EQ(Key(SDL_SCANCODE_2, 0xE9 /* é */).symbol, static_cast<uint32_t>('2'));
  // Alt held: a system key (Alt+Enter is the window's, Alt+F4 the window manager's).
  EXPECT_EQ(Key(SDL_SCANCODE_RETURN, SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT).kind, plat::EventKind::SysKeyDown);
  // A key the programs do not use gives no event.
  SDL_KeyboardEvent k{};
  k.type = SDL_KEYDOWN;
  k.keysym.scancode = SDL_SCANCODE_CAPSLOCK;
  k.keysym.sym = SDLK_CAPSLOCK;
  plat::Event e;
  EXPECT_FALSE(plat::TranslateKeyEvent(k, e));
}

TEST(KeysByPosition, EveryCodeHasOnePlace) {
  for (uint32_t code = 1; code < 256; ++code) {
    SDL_Scancode place = plat::ScancodeOfKey(code);
    if (place == SDL_SCANCODE_UNKNOWN) continue;
    EXPECT_EQ(plat::KeyFromScancode(place), code) << code;
  }
  EXPECT_EQ(plat::ScancodeOfKey('Z'), SDL_SCANCODE_Z);
}

}  // namespace
