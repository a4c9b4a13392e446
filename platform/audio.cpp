// The audio device: SDL2's audio device with our mixer in its callback, or, with the headless
// backend, the mixer following the virtual clock and a record of what was started and stopped.
#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/audio_mixer.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/session.h"

namespace plat {

namespace {

enum class Device { Closed, Sdl, Headless };

constexpr int kPreferredRate = 44100;

Device g_device = Device::Closed;
SDL_AudioDeviceID g_sdlDevice = 0;
int g_rate = kPreferredRate;
uint32_t g_session = 0;
Mixer g_mixer;
std::array<std::string, Mixer::kChannels> g_labels;
// Headless: the virtual time the mixer has been moved to, in milliseconds and in frames.
uint32_t g_lastNow = 0;
uint64_t g_elapsedMs = 0, g_elapsedFrames = 0;
std::vector<int16_t>* g_capture = nullptr;
int g_volume[2] = {kMaxVolume, kMaxVolume};  // effects, music
bool g_muted = false;

// A volume step 0..10 as a gain: the square of its tenth, so that each step sounds about as far from
// the next as the ear hears it.
float VolumeGain(int v) {
  float t = static_cast<float>(v) / static_cast<float>(kMaxVolume);
  return t * t;
}

// The mixer takes the rate, the volumes and the mute (under the device's lock).
void ConfigureMixer() {
  g_mixer.SetRate(g_rate);
  g_mixer.SetGroupGain(Mixer::Effects, VolumeGain(g_volume[0]));
  g_mixer.SetGroupGain(Mixer::Music, VolumeGain(g_volume[1]));
  g_mixer.SetMuted(g_muted);
}

void SDLCALL FillDeviceBuffer(void*, Uint8* stream, int len) {
  g_mixer.Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / 4);
}

// Holds the device's lock so that the callback does not run while the channels change.
class Lock {
 public:
  Lock() : locked_(g_device == Device::Sdl) {
    if (locked_) SDL_LockAudioDevice(g_sdlDevice);
  }
  ~Lock() {
    if (locked_) SDL_UnlockAudioDevice(g_sdlDevice);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  bool locked_;
};

headless::HeadlessBackend* Headless() {
  return g_device == Device::Headless ? static_cast<headless::HeadlessBackend*>(&CurrentBackend()) : nullptr;
}

void Shut() {
  if (g_device == Device::Sdl) {
    SDL_CloseAudioDevice(g_sdlDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_sdlDevice = 0;
  }
  g_mixer.Reset();
  for (std::string& l : g_labels) l.clear();
  g_device = Device::Closed;
  g_rate = kPreferredRate;
}

// True when the device is open (replacing the backend closes it first).
bool Ready() {
  if (g_device == Device::Closed) return false;
  if (g_device == Device::Headless) {
    // Move the mixer to the virtual clock, counting from the opening so that no rounding
    // accumulates.
    // The backend's clock, not the game's reading of it: the mixer's pace is not something the
    // game reads, and a replay keeps the backend's clock with the replayed one.
    uint32_t now = CurrentBackend().TimeMs();
    g_elapsedMs += static_cast<uint32_t>(now - g_lastNow);
    g_lastNow = now;
    uint64_t frames = g_elapsedMs * static_cast<uint64_t>(g_rate) / 1000;
    if (g_capture) {
      // What the device would have played, for a person to listen to.
      std::vector<int16_t> block(static_cast<size_t>(frames - g_elapsedFrames) * 2);
      g_mixer.Mix(block.data(), block.size() / 2);
      g_capture->insert(g_capture->end(), block.begin(), block.end());
    } else {
      g_mixer.Advance(frames - g_elapsedFrames);
    }
    g_elapsedFrames = frames;
  }
  return true;
}

void Record(headless::HeadlessBackend::AudioRecord::Kind kind, int channel) {
  if (headless::HeadlessBackend* h = Headless())
    h->audioLog.push_back({kind, h->now, channel, g_labels[static_cast<size_t>(channel)]});
}

bool OpenSdlDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = kPreferredRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = FillDeviceBuffer;
  g_sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (g_sdlDevice == 0 || have.freq < static_cast<int>(kMinRate) || have.freq > static_cast<int>(kMaxRate)) {
    if (g_sdlDevice) SDL_CloseAudioDevice(g_sdlDevice);
    g_sdlDevice = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  g_rate = have.freq;
  ConfigureMixer();
  SDL_PauseAudioDevice(g_sdlDevice, 0);
  return true;
}

bool DevicePresent() {
  Backend& backend = CurrentBackend();
  if (backend.Headless()) return static_cast<headless::HeadlessBackend&>(backend).audioDevicePresent;
  if (!OpenSdlDevice()) return false;
  g_device = Device::Sdl;
  return true;
}

}  // namespace

void CaptureAudio(std::vector<int16_t>* sink) { g_capture = sink; }

bool OpenAudio() {
  if (Ready()) return true;
  Backend& backend = CurrentBackend();
  // Whether there is a device is something the game reads from outside (a replay answers it).
  if (!session::ReadAudioPresent(DevicePresent)) return false;
  if (backend.Headless()) {
    g_device = Device::Headless;
    g_rate = kPreferredRate;
    g_lastNow = backend.TimeMs();
    g_elapsedMs = g_elapsedFrames = 0;
    ConfigureMixer();
  }
  ++g_session;
  return true;
}

void CloseAudio() {
  if (g_device == Device::Closed) return;
  Shut();
}

bool AudioIsOpen() { return Ready(); }

uint32_t AudioSession() { return g_session; }

int AudioRate() { return g_rate; }

bool LoadAudioClip(const std::string& name, std::shared_ptr<const AudioClip>& out) {
  out.reset();
  WaveData wave;
  if (!ReadWaveFile(name, wave)) return false;
  auto clip = std::make_shared<AudioClip>();
  if (!ConvertWave(wave, g_rate, *clip)) return false;
  out = std::move(clip);
  return true;
}

int OpenChannel(std::shared_ptr<const AudioClip> clip, const std::string& label, AudioGroup group) {
  if (!Ready() || !clip || clip->rate != g_rate) return -1;
  int ch;
  {
    Lock lock;
    ch = g_mixer.Open(std::move(clip), group == AudioGroup::Music ? Mixer::Music : Mixer::Effects);
  }
  if (ch >= 0) g_labels[static_cast<size_t>(ch)] = label;
  return ch;
}

namespace {

// Stops the channel (and closes it); a sound that was heard is recorded as stopped.
void Halt(int channel, bool close) {
  if (!Ready()) return;
  bool wasPlaying;
  {
    Lock lock;
    wasPlaying = g_mixer.Playing(channel);
    if (close)
      g_mixer.Close(channel);
    else
      g_mixer.Stop(channel);
  }
  if (wasPlaying) Record(headless::HeadlessBackend::AudioRecord::Stop, channel);
  if (close && channel >= 0 && channel < Mixer::kChannels) g_labels[static_cast<size_t>(channel)].clear();
}

}  // namespace

void CloseChannel(int channel) { Halt(channel, true); }

void PlayChannel(int channel, bool loop) {
  if (!Ready() || !g_mixer.Get(channel)) return;
  {
    Lock lock;
    g_mixer.Play(channel, loop);
  }
  Record(loop ? headless::HeadlessBackend::AudioRecord::Loop : headless::HeadlessBackend::AudioRecord::Play, channel);
}

void StopChannel(int channel) { Halt(channel, false); }

bool ChannelPlaying(int channel) {
  if (!Ready()) return false;
  Lock lock;
  return g_mixer.Playing(channel);
}

void SetChannelRange(int channel, uint32_t begin, uint32_t end) {
  if (!Ready()) return;
  Lock lock;
  g_mixer.SetRange(channel, begin, end);
}

bool TakeChannelFinished(int channel) {
  if (!Ready()) return false;
  Lock lock;
  return g_mixer.TakeFinished(channel);
}

void SetAudioVolumes(int music, int effects) {
  g_volume[0] = std::clamp(effects, 0, kMaxVolume);
  g_volume[1] = std::clamp(music, 0, kMaxVolume);
  Lock lock;
  ConfigureMixer();
}

void SetAudioMuted(bool muted) {
  if (muted == g_muted) return;
  g_muted = muted;
  Lock lock;
  g_mixer.SetMuted(muted);
}

uint32_t AudioFinishCount() {
  if (!Ready()) return 0;
  return g_mixer.FinishCount();
}

}  // namespace plat
