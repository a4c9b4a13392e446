// The software mixer behind the audio device: a fixed table of channels, each a playing position
// over a clip of 16-bit stereo frames, in two groups (music; effects and voices) with a volume
// each. The sum keeps headroom and goes through a limiter: a gain that drops at once to what a
// soft knee allows a peak and recovers over tens of milliseconds, so that a crowded moment is
// turned down smoothly instead of being clipped; no output sample reaches full scale. Starting,
// stopping and rewinding a channel only sets a few fields, so none of them allocates. Not
// synchronised: the owner (platform/audio.cpp) holds the device lock around every call.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/wave.h"

namespace plat {

class Mixer {
 public:
  static constexpr int kChannels = 2048;

  enum Group : uint8_t { Effects = 0, Music = 1 };
  // The limiter: the sum is scaled by kHeadroom (6 dB), peaks above kKnee are bent towards kCeiling
  // (never reached), and the gain recovers with a time constant of kReleaseMs.
  static constexpr float kHeadroom = 0.5f;
  static constexpr float kKnee = 0.7f * 32767.0f;
  static constexpr float kCeiling = 0.97f * 32767.0f;
  static constexpr float kReleaseMs = 60.0f;
  static constexpr float kMuteRampMs = 10.0f;

  struct Channel {
    std::shared_ptr<const AudioClip> clip;  // kept alive while the channel holds it
    Group group = Effects;
    const int16_t* samples = nullptr;       // the clip's frames, read by the mixing loop
    uint32_t begin = 0, end = 0;            // the part of the clip a play covers, in frames
    uint32_t pos = 0;
    bool used = false;
    bool playing = false;
    bool looping = false;
    bool finished = false;                  // a play without looping reached its end
  };

  // A free channel over the clip (the whole clip); -1 when every channel is taken.
  int Open(std::shared_ptr<const AudioClip> clip, Group group = Effects);
  // A group's volume, 0 (silent) to 1 (as recorded); set with the device's rate, for the timing
  // of the limiter and of muting.
  void SetGroupGain(Group group, float gain);
  void SetRate(int rate);
  // Fades the output out (or back in) over a few milliseconds; the channels play on.
  void SetMuted(bool muted);
  // The limiter's current gain (1: not turning anything down).
  float LimiterGain() const { return limiterGain_; }
  // Stops the channel and lets go of its clip.
  void Close(int ch);
  // Limits later plays to frames begin..end of the clip (clamped to the clip).
  void SetRange(int ch, uint32_t begin, uint32_t end);
  // From the start of the range; a channel that is playing starts again.
  void Play(int ch, bool loop);
  // Stops and rewinds.
  void Stop(int ch);
  bool Playing(int ch) const { return Valid(ch) && channels_[ch].playing; }
  // Takes the channel's end-of-play mark (true once per finished play).
  bool TakeFinished(int ch);
  const Channel* Get(int ch) const { return Valid(ch) ? &channels_[ch] : nullptr; }

  // Sums every playing channel into frames stereo frames of out (which it overwrites).
  void Mix(int16_t* out, size_t frames);
  // Moves every playing channel on by the given number of frames without producing sound.
  void Advance(uint64_t frames);
  // Stops and closes everything.
  void Reset();

  // Counts the plays that have reached their end; lets a reader on another thread see cheaply
  // that something finished.
  uint32_t FinishCount() const { return finishCount_.load(std::memory_order_acquire); }
  int PlayingCount() const { return activeCount_; }

 private:
  bool Valid(int ch) const { return ch >= 0 && ch < kChannels && channels_[ch].used; }
  void Activate(int ch);
  void Deactivate(int ch);
  void Finish(Channel& c);
  void Limit(int16_t* out, size_t frames);

  std::array<Channel, kChannels> channels_{};
  // The playing channels, in no order, so that mixing visits only those.
  std::array<int, kChannels> active_{};
  std::array<int, kChannels> activeIndex_{};  // position in active_, -1 when not playing
  int activeCount_ = 0;
  std::atomic<uint32_t> finishCount_{0};
  // Scratch sums of one piece of output, one per group.
  static constexpr size_t kPieceFrames = 512;
  std::array<int32_t, kPieceFrames * 2> sum_[2]{};
  float groupGain_[2] = {1.0f, 1.0f};
  float limiterGain_ = 1.0f;
  float release_ = 0.0f;   // the share of the way back to 1 the gain goes each frame
  float mute_ = 1.0f, muteTarget_ = 1.0f, muteStep_ = 0.0f;

 public:
  Mixer() {
    activeIndex_.fill(-1);
    SetRate(44100);
  }
};

}  // namespace plat
