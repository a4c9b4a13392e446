// The launcher's window: a borderless 299 × 296 window, centred, shown at the platform's scale,
// that draws the model (launcher_model.h) over the background picture and feeds it the window's
// key releases and mouse events.
#pragma once

#include <cstdint>
#include <vector>

#include "launcher/launcher_model.h"
#include "platform/canvas.h"
#include "platform/platform.h"

namespace launcher {

// The background picture's file in the game directory.
constexpr char kPictureFile[] = "tarnelcfg.bmp";

// The clean background: the picture file over a stand-in of our own (a dark gradient with the
// navy status box), so that a missing or smaller picture still gives a whole window.
plat::Picture LoadBackground();
// Draws the whole window: the background, the status lines and the shown panels.
void DrawWindow(const TMainForm& form, const plat::Picture& background, plat::Canvas& canvas);

// Starts the game beside the launcher, without a shell, in the launcher's own directory. A
// failure is written as one line on standard error.
bool StartTarnel3();

class LauncherWindow {
 public:
  explicit LauncherWindow(TMainForm::DriveQuery driveQuery = nullptr) : form(std::move(driveQuery)) {}

  // Opens the window, reads the background and runs the form's start-up; false when no window
  // could be opened.
  bool Start();
  // One pass of the event loop: one event handled, or the window redrawn and the next event
  // awaited. False once the program has ended.
  bool Pass();

  TMainForm form;

 private:
  void HandleEvent(const plat::Event& e);
  void Paint();

  plat::Picture background_;
  std::vector<uint16_t> pixels_;
  bool dirty_ = true;
  bool ended_ = false;
};

// The launcher program: the window's loop until it ends. Returns the exit status.
int RunLauncher();

}  // namespace launcher
