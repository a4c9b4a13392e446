// Program entry, the window, the main loop, the window procedure, the key handler and the orderly
// shutdown.
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "input/input.h"
#include "net/net.h"
#include "platform/audio.h"
#include "platform/cdaudio.h"
#include "platform/instance.h"
#include "platform/random.h"
#include "platform/session.h"
#include "scenes/scenes.h"
#include "shell/dispatch.h"
#include "shell/messages.h"
#include "shell/netsetup.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

bool FullScreen = true;
bool AppActive = false;
int AppMode = 1;
uint32_t FrameClock = 0;
float FrameDelta = 0.0f;
bool BlinkOn = true;
bool CursorShown = true;
Point MousePos = {0, 0}, PrevMousePos = {0, 0};
uint32_t LastKey = 0;
bool InputBlocked = false;
int QuitState = 0;
uint64_t FramesRun = 0;

namespace {

bool g_quitDone = false;
uint32_t g_blinkDeadline = 1000;
int g_previousMode = 0;

void PostToSelf(plat::EventKind kind) {
  plat::Event e;
  e.kind = kind;
  plat::PostEvent(e);
}

// The engine services display setup starts after the display, in this order: sound, music, CD
// tracks, waits and input state, text, pads, network. They start even when the display could not
// be set up, so that the game can go on without one.
void StartEngineServices() {
  elSound::Init();
  InitMusic();  // the music state and the CD track table
  elSystem::InitAllWaits();
  InputBlocked = false;
  LastKey = 0;
  if (FullScreen) plat::ConfineCursor(true);
  elDraw::InitText();
  InitPads();
  elNetwork::Init();
}

}  // namespace

void ResetShellState() {
  FullScreen = true;
  AppActive = false;
  AppMode = 1;
  FrameClock = plat::TimeMs();
  FrameDelta = 0.0f;
  BlinkOn = true;
  CursorShown = true;
  MousePos = PrevMousePos = {0, 0};
  LastKey = 0;
  InputBlocked = false;
  QuitState = 0;
  FramesRun = 0;
  g_quitDone = false;
  g_blinkDeadline = FrameClock + 1000;
  g_previousMode = 0;
  SceneId = SceneLoading;
  SceneStep = 0;
  SceneFrame = 0;
  SavedScene = 0;
  PlayMode = 1;
}

namespace elSystem {

void ResetFrameClock() {
  FrameDelta = 0.0f;
  FrameClock = plat::TimeMs();
}

void BackPressed() {
  CdStop();
  UnloadMatchResources();
  if (SceneId == SceneLoading || SceneId == SceneTitle) {
    Quit();
  } else {
    SceneId = SceneLoading;
    SceneStep = 0;
  }
}

// The pause opens only from the fight and closes only once it waits for a choice (kept).
void PausePressed() {
  if (SceneId == SceneFight) OpenPause();
  if (SceneId == ScenePause && SceneStep == 2) ClosePause();
}

void OnKeyDown(uint32_t vk) {
  LastKey = vk;
  if (vk == PlayerControls.key[plat::kKeyBack]) BackPressed();
  if (vk == PlayerControls.key[plat::kKeyPause]) PausePressed();
  // The instant knock-out of the second fighter is a local-play key: in network play the host's
  // state decides the other player's match. During the knock-out it would leave a round ended by
  // the clock waiting for ever for a fall that never comes.
  if (vk == plat::vk::F2 && PlayMode != 3 && SceneId != SceneKnockOut) Health[1] = 0;
}

bool Quit() {
  if (g_quitDone) return true;
  g_quitDone = true;
  elNetwork::Leave();
  plat::ConfineCursor(false);
  elDraw::FreeText();
  elSound::Shutdown();  // every sound, the device, and the music
  elDraw::Shutdown();
  plat::ReleaseSingleInstance();
  if (QuitState == 0) PostToSelf(plat::EventKind::Close);
  QuitState = 2;
  return true;
}

}  // namespace elSystem

void WindowProc(const plat::Event& e) {
  switch (e.kind) {
    case plat::EventKind::Destroyed: {
      plat::Event quit;
      quit.kind = plat::EventKind::Quit;
      quit.code = 0;
      plat::PostEvent(quit);
      break;
    }
    case plat::EventKind::Close:
      if (QuitState == 0) QuitState = 1;
      if (QuitState < 2) elSystem::Quit();
      if (plat::WindowIsOpen()) {
        plat::CloseWindow();
        PostToSelf(plat::EventKind::Destroyed);
      }
      break;
    case plat::EventKind::Activate:
      AppActive = true;
      elSystem::ResetFrameClock();  // the first frame after a pause sees a small FrameDelta
      break;
    case plat::EventKind::Deactivate:
      AppActive = false;
      if (!CursorShown) {
        plat::ShowCursor(true);
        CursorShown = true;
      }
      break;
    case plat::EventKind::KeyDown:
      if (!InputBlocked) elSystem::OnKeyDown(e.key);
      break;
    case plat::EventKind::KeyUp:
      if (e.key == LastKey) LastKey = 0;
      break;
    case plat::EventKind::SysKeyDown:
      break;  // Alt combinations and F10 do nothing
    case plat::EventKind::MouseMove:
      MousePos = {e.x, e.y};
      break;
    case plat::EventKind::CdNotify:
      // A CD play that ended by itself starts again, if the device agrees that it has stopped.
      if (e.code == plat::kCdNotifySuccessful && CdActive) {
        char mode[32];
        plat::SendCdCommand("status cdaudio mode", mode, sizeof mode);
        if (mode[0] == 's' && mode[1] == 't') CdNotify();
      }
      break;
    case plat::EventKind::Raise:
      // A second copy was started: this one comes to the front instead.
      plat::RaiseWindow();
      break;
    default:
      break;
  }
}

void RunFrame() {
  ++FramesRun;
  uint32_t start = plat::TimeMs();
  FrameDelta = static_cast<float>((start - FrameClock) / 1000.0);
  FrameClock = plat::TimeMs();

  bool fixedStep = AppMode == 1 && (SceneId == SceneStory || SceneId == SceneFight || SceneId == SceneKnockOut);
  int modeBefore = AppMode;
  switch (AppMode) {
    case 1:
      elDraw::ClearBackBuffer();
      RunScene();
      // The handshake may have shut the display down in this very frame: nothing to present then.
      if (QuitState != 2) elDraw::Present();
      break;
    case 2:
      elDraw::ClearBackBuffer();
      NetSetupFrame();
      break;
    case 3:
      elDraw::ClearBackBuffer();
      NetConnectFrame();
      break;
    default:
      break;
  }
  if (AppMode != modeBefore) g_previousMode = 0;

  // Without the vertical-blank wait, the scenes that advance once per pass are held to 60 passes
  // a second; the fixed-step scenes keep their own pacing.
  if (!elDraw::VSyncWait && !fixedStep && QuitState != 2) elDraw::WaitForVirtualBlank();

  uint32_t now = plat::TimeMs();
  if (now >= g_blinkDeadline) {
    BlinkOn = !BlinkOn;
    g_blinkDeadline = now + (BlinkOn ? 1000 : 200);
  }
  PrevMousePos = MousePos;
  if (!FullScreen && QuitState != 2) {
    if (plat::CursorOverClient()) {
      if (CursorShown) {
        plat::ShowCursor(false);
        CursorShown = false;
      }
    } else if (!CursorShown) {
      plat::ShowCursor(true);
      CursorShown = true;
    }
  }
}

bool MainLoopPass() {
  // Everything the pass reads from outside is one line of a recording.
  plat::session::BeginPass();
  plat::Event e;
  if (plat::PollEvent(e)) {
    if (e.kind == plat::EventKind::Quit) return false;
    WindowProc(e);
    return true;
  }
  // An inactive window waits for events, except while a network session exists: its partner
  // plays in step with it and would stop too (two windows on one screen could never play).
  // While the game stands still its sound is silent too (and comes back with the next frame).
  bool standsStill = !AppActive && !NetEntered;
  plat::SetAudioMuted(standsStill);
  if (standsStill) {
    plat::WaitEvent();
    return true;
  }
  RunFrame();
  return true;
}

bool StartUp() {
  // The values of program start: the frame clock taken and the first blink change 1000 ms away.
  ResetShellState();
  // One copy per user: a second copy sends the first to the front and ends.
  if (plat::AcquireSingleInstance("Tarnel3") == plat::InstanceResult::AlreadyRunning) return false;
  ReadGameSettings();
  ReadSoundVolumes();
  ReadPlayerControls();
  // DisplayMode 1 is the window; every other value is full screen.
  FullScreen = GameSettings.DisplayMode != 1;
  plat::WindowSpec desc;
  desc.titleSjis = txt::kWindowCaption;
  desc.fullScreen = FullScreen;
  desc.width = kScreenWidth;
  desc.height = kScreenHeight;
  desc.topmost = !FullScreen;
  // The player may resize the window and switch to full screen and back (Alt+Enter); the picture
  // keeps a whole scale either way. With the wait for the blank on, the display's own is used
  // where it can be.
  desc.resizable = true;
  desc.vsync = GameSettings.VerticalSyncWait == 0;
  if (!plat::OpenWindow(desc)) {
    plat::ReleaseSingleInstance();
    return false;
  }
  if (FullScreen) plat::ShowCursor(false);  // never drawn over the full-screen picture
  plat::SeedRandom(plat::TimeSeed());

  elDraw::WindowClientWidth = kScreenWidth;
  elDraw::WindowClientHeight = kScreenHeight;
  elDraw::Screen(kScreenWidth, kScreenHeight, 1);
  StartEngineServices();
  elDraw::SetKeyColour(0x000000);
  elDraw::CaptureSprite = elDraw::CreateObject(kScreenWidth, kScreenHeight, elDraw::CanStretch ? 2 : 1);
  FramePeriod = ComputeFramePeriod(GameSettings.GameSpeed);
  elSystem::InitWait(elSystem::kFrameSlot);
  elSystem::SetWait(elSystem::kFrameSlot, static_cast<uint32_t>(FramePeriod));
  AppMode = 1;
  g_previousMode = 0;
  elSystem::ResetFrameClock();
  return true;
}

int GameMain() {
  if (!StartUp()) return 0;
  while (MainLoopPass()) {
  }
  return 0;
}
