// The launcher tests' common fixture: the game's test set-up plus reading back the settings file.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/profile.h"
#include "support/test_env.h"

namespace testenv {

class LauncherFixture : public GameTest {
 protected:
  // The value the settings file holds for a key ("NoExist" when it has none).
  std::string Saved(const char* key) {
    char buffer[64];
    plat::ProfileGetString("Tarnel3", key, "NoExist", buffer, sizeof buffer, "Tarnel3.ini");
    return buffer;
  }

  bool FileWritten() {
    struct stat st;
    return stat(SettingsPath().c_str(), &st) == 0;
  }
};

}  // namespace testenv
