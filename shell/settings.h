// The settings file Tarnel3.ini (section "Tarnel3") as the game reads it: the nine integers of
// GameSettings, read once at start-up, and the two unlock keys.
#pragma once

#include <cstdint>

struct GameSettingsRecord {
  int32_t DisplayMode;       // 0 full screen, 1 window, 2 full screen with reduced detail
  int32_t VerticalSyncWait;  // 0: Present waits for the vertical blank; non-zero: no wait
  int32_t ControlMode;       // input devices per side, 0..4
  int32_t HalfBlend;         // 0: half-transparent drawing on; non-zero: off
  int32_t AddBlend;          // 0: additive drawing on; non-zero: off
  int32_t EdgeBlend;         // 0: edge blending on; non-zero: off
  int32_t Password;          // must equal LaunchToken
  int32_t MusicOnOff;        // 0: music plays; non-zero: no music
  int32_t GameSpeed;         // fixed-step frames per second
};

extern GameSettingsRecord GameSettings;

// The value the launcher writes as Password (a build setting shared by both programs).
extern const int32_t LaunchToken;

constexpr char kSettingsFile[] = "Tarnel3.ini";
constexpr char kSettingsSection[] = "Tarnel3";
constexpr char kUnlockNothfeir[] = "Nothfeir";
constexpr char kUnlockOldCollet[] = "OldCollet";

// Reads the nine keys; a missing key or file reads as 0, text by the C library's decimal rule.
void ReadGameSettings();
// The volumes of music and of effects and voices (keys MusicVolume and EffectsVolume, 0..10; a
// missing key is 10, a value outside is brought to the nearer end), handed to the sound device.
// They change nothing of the game's state.
void ReadSoundVolumes();
// True when the key's text differs from "NoExist" (even when empty).
bool UnlockKeySet(const char* key);
// Writes key = "Exist". Failures are silent (the character stays locked).
void WriteUnlockKey(const char* key);
