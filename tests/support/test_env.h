// The common set-up of the game's tests: the headless backend, a private settings, runtime and
// content directory, and the game's state back at program start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"

namespace testenv {

// A fresh temporary directory, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes Tarnel3.ini into the private settings directory.
  void WriteSettings(const std::string& content);
  // A settings file as the launcher writes it, with the given display mode and the launch token.
  void WriteValidSettings(int displayMode = 1);
  std::string SettingsPath() const;

  plat::headless::HeadlessBackend* backend = nullptr;
  TempDir config, runtime, content;
};

// Shift-JIS bytes of a UTF-8 text (for comparing with the game's texts).
std::string Sjis(const std::string& utf8);

}  // namespace testenv
