// The shared game state: the shell's window and loop values, the top-level scene state, and the
// shell's own operations. Every unit of the game reads these directly.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---- window and main loop -----------------------------------------------------------------------
extern bool FullScreen;       // starts true; DisplayMode 1 makes it false
extern bool AppActive;        // the game is the active application
extern int AppMode;           // 1 game, 2 network settings screen, 3 network connection dialog
extern uint32_t FrameClock;   // ms at the start of the previous frame
extern float FrameDelta;      // seconds between the starts of the last two frames
extern bool BlinkOn;          // true for 1000 ms, false for 200 ms, and so on
extern bool CursorShown;
struct Point {
  int x, y;
};
extern Point MousePos, PrevMousePos;  // logical 320 × 240 coordinates
extern uint32_t LastKey;      // key code of the last key pressed; 0 when it was released
extern bool InputBlocked;     // the network lobby screens read every key as up
extern int QuitState;         // 0 running, 1 closing started by the window, 2 Quit has run
extern uint64_t FramesRun;    // frames run since start-up (passes that ran RunFrame)

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// ---- scenes -------------------------------------------------------------------------------------
enum SceneNumber : int32_t {
  SceneLoading = 0,
  SceneTitle = 1,
  SceneStory = 2,
  SceneCharacterSelect = 3,
  SceneMatchStart = 4,
  SceneMatchHandshake = 5,
  SceneMatchLoading = 6,
  SceneRoundInit = 7,
  SceneMap = 8,
  SceneRoundCall = 9,
  SceneFight = 10,
  SceneKnockOut = 11,
  SceneMatchResult = 12,
  ScenePause = 13,
  SceneContinue = 14,
};

extern int32_t SceneId;     // current scene, 0..14
extern int32_t SceneStep;   // step within the scene
extern int32_t SceneFrame;  // frame counter of the current scene phase (kept by the scenes)
extern int32_t SavedScene;  // where the pause screen returns to
extern int32_t PlayMode;    // 0..2 single player, 3 network, 4 two players, 5 demonstration

// ---- shell operations ---------------------------------------------------------------------------
namespace elSystem {
// The game's key handler (the back key, the pause key, F2).
void OnKeyDown(uint32_t vk);
// What the back key (Escape unless the players chose another) and a pad's back button do: back to
// the title, or on the title the end of the game.
void BackPressed();
// What the pause key (F1 unless the players chose another) and a pad's pause button do: the fight's
// pause opens, or the pause closes once it waits for a choice.
void PausePressed();
// Orderly shutdown; runs once, later calls only return true.
bool Quit();
void ResetFrameClock();
}  // namespace elSystem

// The window procedure: handles one message.
void WindowProc(const plat::Event& event);

// Program start-up up to the main loop; false when this copy must end at once (another copy
// runs, or the window could not be made).
bool StartUp();
// One pass of the main loop: one message, or a wait while inactive, or one frame. False when the
// loop has ended (the quit message was taken).
bool MainLoopPass();
// One frame of the current AppMode (FrameDelta, mode, blink, mouse, cursor).
void RunFrame();
// The program entry: start-up and the loop; returns the exit code.
int GameMain();
// Puts every value of the shell and the scene state back to its program-start value (tests).
void ResetShellState();
