// Reading the keyboard and the pads into the sides' inputs.
#include "input/input.h"

#include "cpu/cpu.h"
#include "net/net.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

PlayerInput DeviceInput[2];
PlayerInput SideInput[2];
PadRestPosition PadRest[2];
plat::ControlMap PlayerControls = plat::DefaultControls();

namespace {

// The button keys of each side (A, B, C), the mode hotkeys, and the pad buttons of each pad.
int32_t g_buttonKeys[2][3];
int32_t g_hotkey1 = KeyUp, g_hotkey2 = KeyUp;
int32_t g_padButtons[plat::kPadCount][plat::kPadButtons];
// The connection number of the pad whose rest position PadRest holds; 0 when none was taken.
uint32_t g_restConnection[plat::kPadCount];
// The buttons of each pad's last reading in this frame (kept, so that its pause and back buttons
// need no reading of their own), whether it was read since they were last looked at, and whether
// its pause and back buttons were down then (a press acts once, as a key's press does).
uint32_t g_padLastButtons[plat::kPadCount];
bool g_padReadThisFrame[plat::kPadCount];
bool g_padPauseDown[plat::kPadCount], g_padBackDown[plat::kPadCount];

int32_t Pressed(int32_t state) { return state == KeyPressed || state == KeyHeld ? ButtonDown : 0; }

// The pad's reading; a pad that has arrived since its rest position was taken (or whose rest
// position could not be taken at start-up) takes it now, so that a pad plugged in while the game
// runs reads as centred rather than as pushed down-right.
bool ReadPadNow(int pad, plat::PadReading& r) {
  if (!plat::ReadPad(pad, r)) return false;
  g_padLastButtons[pad] = r.buttons;
  g_padReadThisFrame[pad] = true;
  if (r.connection != g_restConnection[pad]) {
    PadRest[pad].X = static_cast<int32_t>(r.x);
    PadRest[pad].Y = static_cast<int32_t>(r.y);
    g_restConnection[pad] = r.connection;
  }
  return true;
}

// Low, middle or high of one axis against its rest value: −1, 0, +1.
int Classify(int32_t v, int32_t rest) {
  if (v <= rest / 2) return -1;
  if (v >= rest + rest / 2) return 1;
  return 0;
}

}  // namespace

int32_t NextKeyState(int32_t previous, bool down) {
  switch (previous) {
    case KeyUp: return down ? KeyPressed : KeyUp;
    case KeyPressed: return down ? KeyHeld : KeyReleased;
    case KeyReleased: return down ? KeyHeld : KeyUp;
    default: return down ? KeyHeld : KeyReleased;
  }
}

void PollKey(uint32_t vk, int32_t& state) {
  state = NextKeyState(state, plat::IsKeyDown(vk));
  if (InputBlocked) state = KeyUp;
}

int32_t ReadPadButton(int pad, int button) {
  if (pad < 0 || pad >= plat::kPadCount || button < 1 || button > plat::kPadButtons) return KeyUp;
  plat::PadReading r;
  if (!ReadPadNow(pad, r)) return KeyUp;
  int32_t& state = g_padButtons[pad][button - 1];
  state = NextKeyState(state, (r.buttons >> (button - 1)) & 1u);
  if (InputBlocked) state = KeyUp;
  return state;
}

int32_t ReadPadDirection(int pad) {
  if (pad < 0 || pad >= plat::kPadCount) return 5;
  plat::PadReading r;
  if (!ReadPadNow(pad, r)) return 5;
  int h = Classify(static_cast<int32_t>(r.x), PadRest[pad].X);
  int v = Classify(static_cast<int32_t>(r.y), PadRest[pad].Y);
  static const int32_t kDigits[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  return kDigits[v + 1][h + 1];
}

void ReadPlayerInput(int deviceSet, PlayerInput& out) {
  if (deviceSet != 1 && deviceSet != 2) return;
  int32_t mode = GameSettings.ControlMode;
  if (mode < 0 || mode > 4) return;  // no device for either side
  int side = deviceSet - 1;
  bool padOnly = deviceSet == 1 ? (mode == 2 || mode == 4) : (mode == 3 || mode == 4);
  bool usesPad = mode == 0 || padOnly;
  const plat::ControlMap& map = PlayerControls;
  if (usesPad) {
    int pad = side;
    out.Direction = ReadPadDirection(pad);
    out.ButtonA = Pressed(ReadPadButton(pad, map.pad[plat::SidePad(side, plat::kPadA)]));
    out.ButtonB = Pressed(ReadPadButton(pad, map.pad[plat::SidePad(side, plat::kPadB)]));
    out.ButtonC = Pressed(ReadPadButton(pad, map.pad[plat::SidePad(side, plat::kPadC)]));
    if (padOnly) return;
    // Automatic mode: a pad that shows anything wins the frame, and the keyboard is not polled.
    if (out.Direction != 5 || out.ButtonA == ButtonDown || out.ButtonB == ButtonDown || out.ButtonC == ButtonDown)
      return;
  }
  auto key = [&](int action) { return map.key[plat::SideKey(side, action)]; };
  PollKey(key(plat::kKeyA), g_buttonKeys[side][0]);
  PollKey(key(plat::kKeyB), g_buttonKeys[side][1]);
  PollKey(key(plat::kKeyC), g_buttonKeys[side][2]);
  out.ButtonA = Pressed(g_buttonKeys[side][0]);
  out.ButtonB = Pressed(g_buttonKeys[side][1]);
  out.ButtonC = Pressed(g_buttonKeys[side][2]);
  // Each direction key is polled from a fresh state, so it reports only whether it is down now.
  int32_t up = KeyUp, right = KeyUp, down = KeyUp, left = KeyUp;
  PollKey(key(plat::kKeyUp), up);
  PollKey(key(plat::kKeyRight), right);
  PollKey(key(plat::kKeyDown), down);
  PollKey(key(plat::kKeyLeft), left);
  bool u = up != KeyUp, r = right != KeyUp, d = down != KeyUp, l = left != KeyUp;
  if (u && r)
    out.Direction = 9;
  else if (r && d)
    out.Direction = 3;
  else if (d && l)
    out.Direction = 1;
  else if (l && u)
    out.Direction = 7;
  else if (u)
    out.Direction = 8;
  else if (r)
    out.Direction = 6;
  else if (d)
    out.Direction = 2;
  else if (l)
    out.Direction = 4;
  else
    out.Direction = 5;
}

void ReadPadMenuButtons() {
  for (int pad = 0; pad < plat::kPadCount; ++pad) {
    if (!g_padReadThisFrame[pad]) continue;
    g_padReadThisFrame[pad] = false;
    auto down = [&](int action) {
      uint8_t b = PlayerControls.pad[plat::SidePad(pad, action)];
      return b >= 1 && b <= plat::kPadButtons && ((g_padLastButtons[pad] >> (b - 1)) & 1u) != 0;
    };
    bool pause = down(plat::kPadPause) && !InputBlocked, back = down(plat::kPadBack) && !InputBlocked;
    bool pausePressed = pause && !g_padPauseDown[pad], backPressed = back && !g_padBackDown[pad];
    g_padPauseDown[pad] = pause;
    g_padBackDown[pad] = back;
    // As with the keys: the back button first, then the pause button.
    if (backPressed) elSystem::BackPressed();
    if (pausePressed) elSystem::PausePressed();
  }
}

void UpdateSideInputs() {
  // 1. The mode hotkeys of the character select: a digit held for two frames switches between one
  // and two players, only before any choice is confirmed and before the mode menu opens.
  if (SceneId == SceneCharacterSelect && !Side1Confirmed && !Side2Confirmed) {
    bool open = SelectPhase == 0 && SceneStep < kSelectModeMenuStep;
    PollKey('2', g_hotkey2);
    if (g_hotkey2 == KeyHeld && open) PlayMode = 4;
    PollKey('1', g_hotkey1);
    if (g_hotkey1 == KeyHeld && open) PlayMode = 1;
  }
  // 2. The devices by PlayMode.
  switch (PlayMode) {
    case 0:
    case 1:
    case 2:
      ReadPlayerInput(1, SideInput[0]);
      break;
    case 3:
      // In the fight, the machine that joined plays side 2 with its own first device set.
      ReadPlayerInput(1, SceneId == SceneFight && NetRole == 0 ? SideInput[1] : SideInput[0]);
      break;
    case 4:
      ReadPlayerInput(1, SideInput[0]);
      ReadPlayerInput(2, SideInput[1]);
      break;
    default:
      break;  // the demonstration: the devices drive no side
  }
  // 3. In the fight the CPU opponent drives side 2 against side 1 in one-player play and the
  // demonstration, and in the demonstration side 1 as well.
  if (SceneId == SceneFight) {
    if (PlayMode == 1 || PlayMode == 2 || PlayMode == 5) RunCpuForSide(1);
    if (PlayMode == 5) RunCpuForSide(0);
  }
}

void InitPads() {
  for (int pad = 0; pad < plat::kPadCount; ++pad) {
    plat::PadReading r;
    if (plat::ReadPad(pad, r)) {
      PadRest[pad].X = static_cast<int32_t>(r.x);
      PadRest[pad].Y = static_cast<int32_t>(r.y);
      g_restConnection[pad] = r.connection;
    } else {
      PadRest[pad].X = PadRest[pad].Y = 0;
      g_restConnection[pad] = 0;
    }
    for (int32_t& b : g_padButtons[pad]) b = KeyUp;
  }
}

void ReadPlayerControls() { PlayerControls = plat::LoadControls("Tarnel3"); }

void ResetInputState() {
  DeviceInput[0] = DeviceInput[1] = PlayerInput{};
  SideInput[0] = SideInput[1] = PlayerInput{};
  for (auto& side : g_buttonKeys)
    for (int32_t& k : side) k = KeyUp;
  g_hotkey1 = g_hotkey2 = KeyUp;
  for (int pad = 0; pad < plat::kPadCount; ++pad) {
    PadRest[pad] = {0, 0};
    g_restConnection[pad] = 0;
    for (int32_t& b : g_padButtons[pad]) b = KeyUp;
    g_padLastButtons[pad] = 0;
    g_padReadThisFrame[pad] = false;
    g_padPauseDown[pad] = g_padBackDown[pad] = false;
  }
  PlayerControls = plat::DefaultControls();
}
