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
  // device paths (so that two identical pads keep their numbers from one run to the next). Face
  // buttons are taken by their position on every brand of pad; the layouts of unusual pads come
  // from SDL's own list, the SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE variables
  // (SDL reads them) and gamecontrollerdb.txt in the settings directory.
  bool Start();
  void Stop();
  // Follows a device arriving or leaving; false for every other event.
  bool HandleEvent(const SDL_Event& e);
  bool Read(int pad, PadReading& out);
  // A button or a direction of one of the two pads pressed or let go, as a PadDown or PadUp event;
  // false for every other event (and for the moves of a stick that stay on the same side).
  bool TranslateInput(const SDL_Event& e, Event& out);
  // A second event one SDL event gave (a hat pushed diagonally), once.
  bool TakePending(Event& out);

  // Dead zone around the centre, on SDL's −32768..32767 scale.
  static constexpr int kDeadZone = 6000;
  // How far a trigger must be pulled to count as pressed, and a stick pushed to count as a
  // direction in pad events.
  static constexpr int kTriggerPressed = 16000;
  static constexpr int kStickPushed = 16000;
  // The settings directory's file of pad layouts.
  static constexpr char kMappingFile[] = "gamecontrollerdb.txt";
  // The platform's number of a game-controller button (1..12), 0 for the d-pad and the rest.
  static int ButtonNumber(SDL_GameControllerButton button);

 private:
  struct Slot {
    bool used = false;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // the controller's own, or the plain joystick
    SDL_JoystickID id = -1;
    uint32_t connection = 0;
    // For pad events: where the stick points (−1, 0, +1 on each axis) and whether the triggers
    // are pulled.
    int stickX = 0, stickY = 0;
    bool trigger[2] = {};
  };
  int SlotOf(SDL_JoystickID id) const;
  bool PadEvent(int slot, uint32_t button, bool down, Event& out) const;
  bool StickEvent(int slot, int axis, int value, Event& out);
  void Open(int deviceIndex);
  void Close(Slot& slot);

  bool started_ = false;
  Event pending_;
  bool hasPending_ = false;
  Slot slots_[kPadCount];
  uint32_t connections_ = 0;
};

}  // namespace plat
