#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/platform.h"
#include "shell/messages.h"
#include "shell/system.h"

bool ReportError(const char* context, const char* message) {
  char text[256];
  std::snprintf(text, sizeof text, "%s : %s", context ? context : "", message ? message : "");
  // The box is a window of its own owned by the game's window, visible over the full-screen
  // picture as it is, so there is nothing to flip first.
  plat::Beep();
  plat::ErrorBox(txt::kErrorCaption, text);
  return false;
}

const char* GetProgramDirectory() {
  // One process-wide text that each call rewrites; any length of path fits.
  static std::string directory;
  directory = plat::ContentRoot();
  return directory.c_str();
}
