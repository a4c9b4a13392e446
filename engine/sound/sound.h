// The sound engine elSound: numbered sound objects, each a WAV file loaded whole and converted to
// the audio device's format, with one to ten buffers (copies that can play over each other).
// Object numbers are 0..199; -1 means "no sound" everywhere, and every call given -1, a number
// out of range or a free object does nothing. Without a sound device the game is silent: loading
// gives -1 and nothing is reported.
#pragma once

#include <cstdint>

namespace elSound {

constexpr int kObjectCount = 200;
constexpr int kMaxMix = 10;
constexpr int kNameSize = 31;  // up to 30 bytes plus the terminator

struct SoundObject {
  bool used;
  int32_t mixCount;                 // buffers of the object; 1 when free
  int32_t buffers[kMaxMix];         // audio channels, -1 when none
  int32_t nextBuffer;               // the buffer the next play with buffer -1 uses
  uint32_t baseFrequency[kMaxMix];  // the file's sample rate
  int32_t volume[kMaxMix];          // 0: full volume
  int32_t pan[kMaxMix];             // 0: centre
  bool looping;                     // the last start was a looping play
  char name[kNameSize];
};

extern bool SoundAvailable;
extern SoundObject Objects[kObjectCount];

// Opens the sound device and marks every object free. False without a device (silently).
bool Init();
// Loads the WAV file name (relative to the program's directory) with |mixCount| buffers into the
// lowest free object. Returns its number, or -1 after an error box ("elSound::LoadObject") when
// the mix count is above 10, every object is taken, the name is longer than 30 bytes, the file
// cannot be read, or its buffers cannot be made; -1 without a word when there is no device.
int LoadObject(const char* name, int mixCount);
// Stops and frees the object's buffers; the object becomes free.
void Release(int object);
// Plays the object's buffer once from the start (buffer -1: the next one in turn; 0..9: that
// one). A buffer that is playing starts again from the beginning.
void Play(int object, int buffer);
// As Play, looping until stopped.
void PlayLoop(int object, int buffer);
// Stops and rewinds the buffer (buffer -1: every buffer of the object).
void Stop(int object, int buffer);
// Releases every object and the device, and stops the music.
void Shutdown();

}  // namespace elSound
