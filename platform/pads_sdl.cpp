#include "platform/pads_sdl.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/files.h"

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
  // The bottom face button is the game's A on every pad, whatever letter it carries: without this
  // SDL would swap the face buttons of Nintendo pads to match their labels.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  // The player's own layouts for pads SDL does not know (a missing file is no error).
  std::string db = ConfigDirectory() + "/" + kMappingFile;
  if (access(db.c_str(), R_OK) == 0 && SDL_GameControllerAddMappingsFromFile(db.c_str()) < 0) {
    std::fprintf(stderr, "%s: %s\n", db.c_str(), SDL_GetError());
    std::fflush(stderr);
  }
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
    // are buttons 2, 1 and 3 unless the players chose others (platform/controls.h).
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
      int n = ButtonNumber(static_cast<SDL_GameControllerButton>(b));
      if (n && SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) r.buttons |= 1u << (n - 1);
    }
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerPressed) r.buttons |= 1u << 8;
    if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPressed) r.buttons |= 1u << 9;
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

int SdlPads::ButtonNumber(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_B: return kPadEast;
    case SDL_CONTROLLER_BUTTON_A: return kPadSouth;
    case SDL_CONTROLLER_BUTTON_X: return kPadWest;
    case SDL_CONTROLLER_BUTTON_Y: return kPadNorth;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 6;
    case SDL_CONTROLLER_BUTTON_BACK: return kPadBackButton;
    case SDL_CONTROLLER_BUTTON_START: return kPadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 11;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 12;
    default: return 0;
  }
}

bool SdlPads::TakePending(Event& out) {
  if (!hasPending_) return false;
  hasPending_ = false;
  out = pending_;
  return true;
}

int SdlPads::SlotOf(SDL_JoystickID id) const {
  for (int i = 0; i < kPadCount; ++i)
    if (slots_[i].used && slots_[i].id == id) return i;
  return -1;
}

bool SdlPads::PadEvent(int slot, uint32_t button, bool down, Event& out) const {
  out = Event{};
  out.kind = down ? EventKind::PadDown : EventKind::PadUp;
  out.code = static_cast<uint32_t>(slot);
  out.button = button;
  return true;
}

// A stick axis crossing into or out of a direction (axis 0 across, 1 up and down).
bool SdlPads::StickEvent(int slot, int axis, int value, Event& out) {
  int& now = axis == 0 ? slots_[slot].stickX : slots_[slot].stickY;
  int side = value > kStickPushed ? 1 : value < -kStickPushed ? -1 : 0;
  if (side == now) return false;
  int before = now;
  now = side;
  auto direction = [axis](int s) { return axis == 0 ? (s < 0 ? kPadDirLeft : kPadDirRight) : (s < 0 ? kPadDirUp : kPadDirDown); };
  // A stick swung straight across lets go of one side as it takes the other: the new side wins.
  return side != 0 ? PadEvent(slot, direction(side), true, out) : PadEvent(slot, direction(before), false, out);
}

bool SdlPads::TranslateInput(const SDL_Event& e, Event& out) {
  if (!started_) return false;
  switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int slot = SlotOf(e.cbutton.which);
      if (slot < 0) return false;
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadEvent(slot, kPadDirUp, down, out);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadEvent(slot, kPadDirDown, down, out);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadEvent(slot, kPadDirLeft, down, out);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadEvent(slot, kPadDirRight, down, out);
        default: break;
      }
      int n = ButtonNumber(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      return n && PadEvent(slot, static_cast<uint32_t>(n), down, out);
    }
    case SDL_CONTROLLERAXISMOTION: {
      int slot = SlotOf(e.caxis.which);
      if (slot < 0) return false;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return StickEvent(slot, 0, e.caxis.value, out);
        case SDL_CONTROLLER_AXIS_LEFTY: return StickEvent(slot, 1, e.caxis.value, out);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
          int t = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
          bool pulled = e.caxis.value > kTriggerPressed;
          if (pulled == slots_[slot].trigger[t]) return false;
          slots_[slot].trigger[t] = pulled;
          return PadEvent(slot, static_cast<uint32_t>(9 + t), pulled, out);
        }
        default: return false;
      }
    }
    // Plain joysticks (the game controllers' own joystick events are left to the events above).
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      int slot = SlotOf(e.jbutton.which);
      if (slot < 0 || slots_[slot].controller || e.jbutton.button >= kPadButtons) return false;
      return PadEvent(slot, e.jbutton.button + 1u, e.type == SDL_JOYBUTTONDOWN, out);
    }
    case SDL_JOYAXISMOTION: {
      int slot = SlotOf(e.jaxis.which);
      if (slot < 0 || slots_[slot].controller || e.jaxis.axis > 1) return false;
      return StickEvent(slot, e.jaxis.axis, e.jaxis.value, out);
    }
    case SDL_JOYHATMOTION: {
      int slot = SlotOf(e.jhat.which);
      if (slot < 0 || slots_[slot].controller || e.jhat.hat != 0) return false;
      // A hat moves both axes at once; each is followed as a stick axis pushed all the way.
      int x = e.jhat.value & SDL_HAT_LEFT ? -32767 : e.jhat.value & SDL_HAT_RIGHT ? 32767 : 0;
      int y = e.jhat.value & SDL_HAT_UP ? -32767 : e.jhat.value & SDL_HAT_DOWN ? 32767 : 0;
      bool across = StickEvent(slot, 0, x, out);
      if (!across) return StickEvent(slot, 1, y, out);
      // Both axes changed: the second one's event waits for the next TakePending.
      hasPending_ = StickEvent(slot, 1, y, pending_);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace plat
