/*
 * Reads the game's settings from the profile file into GameSettings and the sound device, and
 * reads and writes the unlock keys. Every read asks for the key with "NoExist" as the default
 * text, into a zeroed 64-byte buffer. Callers then either turn that text into a number or compare
 * it with the default to tell a missing key from a present one.
 */
#include "shell/settings.h"

#include <cstring>

#include "build_config.h"
#include "platform/audio.h"
#include "platform/profile.h"

GameSettingsRecord GameSettings;
// HandshakeValid compares GameSettings.Password with this build-time value.
const int32_t LaunchToken = TARNEL_LAUNCH_TOKEN;

namespace {

int32_t ReadKey(const char* key) {
  char buffer[64];
  std::memset(buffer, 0, sizeof buffer);
  // A missing key yields "NoExist", which goes to DecimalValue like any other text.
  plat::ProfileGetString(kSettingsSection, key, "NoExist", buffer, sizeof buffer, kSettingsFile);
  return plat::DecimalValue(buffer);
}

}  // namespace

void ReadGameSettings() {
  GameSettings.DisplayMode = ReadKey("DisplayMode");
  GameSettings.VerticalSyncWait = ReadKey("VerticalSyncWait");
  GameSettings.ControlMode = ReadKey("ControlMode");
  GameSettings.HalfBlend = ReadKey("HalfBlend");
  GameSettings.AddBlend = ReadKey("AddBlend");
  GameSettings.EdgeBlend = ReadKey("EdgeBlend");
  GameSettings.Password = ReadKey("Password");
  GameSettings.MusicOnOff = ReadKey("MusicOnOff");
  GameSettings.GameSpeed = ReadKey("GameSpeed");
}

void ReadSoundVolumes() {
  auto volume = [](const char* key) {
    char buffer[64];
    std::memset(buffer, 0, sizeof buffer);
    plat::ProfileGetString(kSettingsSection, key, "NoExist", buffer, sizeof buffer, kSettingsFile);
    // Only the exact default text counts as missing and gives kMaxVolume; an empty value still
    // goes to DecimalValue.
    return std::strcmp(buffer, "NoExist") == 0 ? plat::kMaxVolume : plat::DecimalValue(buffer);
  };
  plat::SetAudioVolumes(volume("MusicVolume"), volume("EffectsVolume"));
}

bool UnlockKeySet(const char* key) {
  char buffer[64];
  std::memset(buffer, 0, sizeof buffer);
  plat::ProfileGetString(kSettingsSection, key, "NoExist", buffer, sizeof buffer, kSettingsFile);
  // An empty value counts as set; only the default text means unset.
  return std::strcmp(buffer, "NoExist") != 0;
}

void WriteUnlockKey(const char* key) { plat::ProfileWriteString(kSettingsSection, key, "Exist", kSettingsFile); }
