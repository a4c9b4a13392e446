#include "platform/pads_sdl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plat {

namespace {

// SDL's −32768..32767 to the 0..65535 scale, with the centre (and the dead zone) at 32767.
uint32_t AxisValue(int raw) {
  if (raw > -SdlPads::kDeadZone && raw < SdlPads::kDeadZone) return 32767;
  return static_cast<uint32_t>(std::min(65535, std::max(0, raw + 32768)));
}

}  // namespace

bool SdlPads::Start() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  struct Found {
    std::string path;
    int index;
  };
  std::vector<Found> found;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* path = SDL_JoystickPathForIndex(i);
    found.push_back({path ? path : "", i});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.path < b.path; });
  for (const Found& f : found) Open(f.index);
  return true;
}

void SdlPads::Stop() {
  if (!started_) return;
  for (Slot& s : slots_) Close(s);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

void SdlPads::Open(int deviceIndex) {
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Slot& s : slots_)
    if (s.used && s.id == id) return;  // announced again after it was taken at start-up
  for (Slot& s : slots_) {
    if (s.used) continue;
    if (SDL_IsGameController(deviceIndex)) {
      s.controller = SDL_GameControllerOpen(deviceIndex);
      s.joystick = s.controller ? SDL_GameControllerGetJoystick(s.controller) : nullptr;
    }
    if (!s.joystick) s.joystick = SDL_JoystickOpen(deviceIndex);
    if (!s.joystick) {
      s = Slot{};
      return;
    }
    s.used = true;
    s.id = SDL_JoystickInstanceID(s.joystick);
    s.connection = ++connections_;
    return;
  }
  // Both numbers are taken: a third pad is not used.
}

void SdlPads::Close(Slot& s) {
  if (s.controller)
    SDL_GameControllerClose(s.controller);
  else if (s.joystick)
    SDL_JoystickClose(s.joystick);
  s = Slot{};
}

bool SdlPads::HandleEvent(const SDL_Event& e) {
  if (!started_) return false;
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
      Open(e.jdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
      for (Slot& s : slots_)
        if (s.used && s.id == e.jdevice.which) Close(s);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;  // the joystick events above carry the same news
    default:
      return false;
  }
}

bool SdlPads::Read(int pad, PadReading& out) {
  if (!started_ || pad < 0 || pad >= kPadCount || !slots_[pad].used) return false;
  Slot& s = slots_[pad];
  if (!SDL_JoystickGetAttached(s.joystick)) return false;
  PadReading r;
  r.connection = s.connection;
  bool left = false, right = false, up = false, down = false;
  if (s.controller) {
    SDL_GameController* c = s.controller;
    r.x = AxisValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    r.y = AxisValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Button 1 is the right face button, 2 the bottom one, 3 the left one: the game's A, B and C
    // are buttons 2, 1 and 3, so a pad's bottom, right and left buttons are A, B and C.
    static const SDL_GameControllerButton kOrder[] = {
        SDL_CONTROLLER_BUTTON_B,    SDL_CONTROLLER_BUTTON_A,        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START};
    for (size_t i = 0; i < sizeof kOrder / sizeof kOrder[0]; ++i)
      if (SDL_GameControllerGetButton(c, kOrder[i])) r.buttons |= 1u << i;
  } else {
    SDL_Joystick* j = s.joystick;
    if (SDL_JoystickNumAxes(j) >= 2) {
      r.x = AxisValue(SDL_JoystickGetAxis(j, 0));
      r.y = AxisValue(SDL_JoystickGetAxis(j, 1));
    }
    if (SDL_JoystickNumHats(j) >= 1) {
      Uint8 hat = SDL_JoystickGetHat(j, 0);
      left = hat & SDL_HAT_LEFT;
      right = hat & SDL_HAT_RIGHT;
      up = hat & SDL_HAT_UP;
      down = hat & SDL_HAT_DOWN;
    }
    int buttons = std::min(32, SDL_JoystickNumButtons(j));
    for (int i = 0; i < buttons; ++i)
      if (SDL_JoystickGetButton(j, i)) r.buttons |= 1u << i;
  }
  // The d-pad reads as the stick pushed all the way.
  if (left) r.x = 0;
  if (right) r.x = 65535;
  if (up) r.y = 0;
  if (down) r.y = 65535;
  out = r;
  return true;
}

}  // namespace plat
