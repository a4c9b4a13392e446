// The audio device: opened once, 16-bit stereo at 44.1 kHz (or the rate the device insists on),
// fed by the platform's own mixer (platform/audio_mixer.h). Sounds are clips already converted to
// the device's format; a channel is one playing position over a clip, so that starting, stopping
// and rewinding a sound never allocates or converts anything.
//
// With the SDL2 backend the mixer runs in SDL's audio callback. With the headless backend nothing
// is played: the mixer follows the virtual clock, and every start, looping start and stop is
// recorded with its channel, its label and the virtual time (HeadlessBackend::audioLog).
// Without a device every call does nothing and OpenAudio says so; nothing is reported.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/wave.h"

namespace plat {

// Opens the device once; true when there is one (a later call only says whether it is open).
bool OpenAudio();
// Stops every channel, lets go of every clip and closes the device.
void CloseAudio();
bool AudioIsOpen();
// A number that changes every time the device is opened: channels of an older session are gone.
uint32_t AudioSession();
// The device's sample rate (the rate clips must have); 44100 while no device is open.
int AudioRate();

// Reads a WAV file and converts it to the device's format. False when the file cannot be read
// (see ReadWaveFile) or its sound cannot be converted.
bool LoadAudioClip(const std::string& name, std::shared_ptr<const AudioClip>& out);

// What a sound is, for its volume: music (the pieces, the jingles, the virtual CD) or an effect
// (sound effects and voices).
enum class AudioGroup { Effects, Music };

// A channel over the clip, which must have the device's rate; the label names it in the
// headless record. -1 when the device is not open or every channel is taken.
int OpenChannel(std::shared_ptr<const AudioClip> clip, const std::string& label,
                AudioGroup group = AudioGroup::Effects);
// The volumes of music and of effects and voices, 0 (silent) to 10 (as recorded); a value outside
// is brought to the nearer end. Kept when the device is opened again.
constexpr int kMaxVolume = 10;
void SetAudioVolumes(int music, int effects);
// Silences the output (with a short fade) while the program stands still, and brings it back; the
// sounds play on underneath, so that nothing the game times by the clock is put out of step.
void SetAudioMuted(bool muted);
void CloseChannel(int channel);
// Plays from the start of the channel's range, once or looping; a playing channel starts again.
void PlayChannel(int channel, bool loop);
// Stops and rewinds.
void StopChannel(int channel);
bool ChannelPlaying(int channel);
// Limits later plays of the channel to frames begin..end of its clip.
void SetChannelRange(int channel, uint32_t begin, uint32_t end);
// True once for each play of the channel that reached its end without looping.
bool TakeChannelFinished(int channel);
// Changes whenever some play reaches its end; cheap to read every frame.
uint32_t AudioFinishCount();

// Headless only: from now on the mixer's output (16-bit stereo frames at AudioRate) is appended
// to the sink as the virtual clock moves; nullptr stops it.
void CaptureAudio(std::vector<int16_t>* sink);

}  // namespace plat
