/*
 * Provides the temporary directories and the common fixture that every game test starts from. Each
 * TempDir makes a unique directory under /tmp with mkdtemp and removes it recursively when
 * destroyed. GameTest::SetUp installs the headless backend and points the XDG config and runtime
 * variables and the content root at its three private directories. It then shuts sound and drawing
 * down and resets the settings, shell and network state, so each test begins alike. TearDown shuts
 * the engines down again and releases the single-instance hold.
 */
#include "support/test_env.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "net/net.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/sjis.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace testenv {

TempDir::TempDir() {
  char pattern[] = "/tmp/tarnel-test-XXXXXX";
  char* made = mkdtemp(pattern);
  // If mkdtemp fails, the path falls back to /tmp itself, and the destructor tests for exactly
  // that value so it never deletes /tmp.
  path_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
  std::error_code ec;
  if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
  // Creates the parent folders first, so a name with a subfolder such as "tarnel3/Tarnel3.ini" can
  // be written in one call.
  std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
  std::ofstream(File(name), std::ios::binary) << content;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::stringstream s;
  // A file that cannot be opened yields an empty string.
  s << in.rdbuf();
  return s.str();
}

void GameTest::SetUp() {
  backend = &plat::headless::Install();
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  // Limits the runtime directory to its owner (mode 0700), as the XDG base-directory rules require
  // of a runtime directory.
  chmod(runtime.path().c_str(), 0700);
  plat::SetContentRoot(content.path());
  // Shuts down here as well as in TearDown, so engine state left by an earlier test or fixture
  // cannot leak into this one.
  elSound::Shutdown();
  elDraw::Shutdown();
  elDraw::VSyncWait = true;
  elSystem::ResetWaits();
  GameSettings = GameSettingsRecord{};
  ResetShellState();
  ResetNetState();
}

void GameTest::TearDown() {
  elSound::Shutdown();
  elDraw::Shutdown();
  elDraw::FreeText();
  plat::ReleaseSingleInstance();
}

std::string GameTest::SettingsPath() const { return config.path() + "/tarnel3/Tarnel3.ini"; }

void GameTest::WriteSettings(const std::string& content) { config.Write("tarnel3/Tarnel3.ini", content); }

void GameTest::WriteValidSettings(int displayMode) {
  // The Password line carries the current LaunchToken.
  WriteSettings("[Tarnel3]\nExist=Exist\nDisplayMode=" + std::to_string(displayMode) +
                "\nVerticalSyncWait=0\nControlMode=1\nHalfBlend=0\nAddBlend=0\nEdgeBlend=0\nPassword=" +
                std::to_string(LaunchToken) + "\nMusicOnOff=0\nGameSpeed=60\n");
}

std::string Sjis(const std::string& utf8) { return plat::Utf8ToSjis(utf8); }

}  // namespace testenv
