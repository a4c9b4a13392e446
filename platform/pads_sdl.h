// The two game pads of the SDL2 backend: SDL's game-controller interface where SDL knows the
// device's layout, a plain joystick otherwise; hot-plugging followed through SDL's device events.
// Internal to the platform layer (the SDL backend owns one).
#pragma once

#include <SDL.h>

#include "platform/platform.h"

namespace plat {

class SdlPads {
 public:
  SdlPads() = default;
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;
  ~SdlPads() { Stop(); }

  // Starts SDL's controller subsystem and takes the pads already connected, in the order of their
  // device paths (so that two identical pads keep their numbers from one run to the next).
  bool Start();
  void Stop();
  // Follows a device arriving or leaving; false for every other event.
  bool HandleEvent(const SDL_Event& e);
  bool Read(int pad, PadReading& out);

  // Dead zone around the centre, on SDL's −32768..32767 scale.
  static constexpr int kDeadZone = 6000;

 private:
  struct Slot {
    bool used = false;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // the controller's own, or the plain joystick
    SDL_JoystickID id = -1;
    uint32_t connection = 0;
  };
  void Open(int deviceIndex);
  void Close(Slot& slot);

  bool started_ = false;
  Slot slots_[kPadCount];
  uint32_t connections_ = 0;
};

}  // namespace plat
