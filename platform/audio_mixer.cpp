#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

void Mixer::SetGroupGain(Group group, float gain) { groupGain_[group] = std::clamp(gain, 0.0f, 1.0f); }

void Mixer::SetRate(int rate) {
  float frames = static_cast<float>(rate > 0 ? rate : 44100);
  release_ = 1.0f - std::exp(-1000.0f / (kReleaseMs * frames));
  muteStep_ = 1000.0f / (kMuteRampMs * frames);
}

void Mixer::SetMuted(bool muted) { muteTarget_ = muted ? 0.0f : 1.0f; }

int Mixer::Open(std::shared_ptr<const AudioClip> clip, Group group) {
  if (!clip || clip->Frames() == 0 || clip->Frames() > UINT32_MAX) return -1;
  for (int ch = 0; ch < kChannels; ++ch) {
    Channel& c = channels_[ch];
    if (c.used) continue;
    c = Channel{};
    c.samples = clip->samples.data();
    c.end = static_cast<uint32_t>(clip->Frames());
    c.clip = std::move(clip);
    c.group = group;
    c.used = true;
    return ch;
  }
  return -1;
}

void Mixer::Close(int ch) {
  if (!Valid(ch)) return;
  Deactivate(ch);
  channels_[ch] = Channel{};
}

void Mixer::SetRange(int ch, uint32_t begin, uint32_t end) {
  if (!Valid(ch)) return;
  Channel& c = channels_[ch];
  uint32_t frames = static_cast<uint32_t>(c.clip->Frames());
  c.end = std::min(end, frames);
  c.begin = std::min(begin, c.end);
  c.pos = std::clamp(c.pos, c.begin, c.end);
  if (c.begin >= c.end) Deactivate(ch);  // an empty range has nothing to play
}

void Mixer::Play(int ch, bool loop) {
  if (!Valid(ch)) return;
  Channel& c = channels_[ch];
  c.pos = c.begin;
  c.looping = loop;
  c.finished = false;
  if (c.begin >= c.end) {
    // Nothing to play: the play is over as soon as it starts.
    Deactivate(ch);
    Finish(c);
    return;
  }
  c.playing = true;
  Activate(ch);
}

void Mixer::Stop(int ch) {
  if (!Valid(ch)) return;
  Deactivate(ch);
  channels_[ch].pos = channels_[ch].begin;
}

bool Mixer::TakeFinished(int ch) {
  if (!Valid(ch) || !channels_[ch].finished) return false;
  channels_[ch].finished = false;
  return true;
}

void Mixer::Activate(int ch) {
  if (activeIndex_[ch] >= 0) return;
  activeIndex_[ch] = activeCount_;
  active_[activeCount_++] = ch;
}

void Mixer::Deactivate(int ch) {
  channels_[ch].playing = false;
  int at = activeIndex_[ch];
  if (at < 0) return;
  int last = active_[--activeCount_];
  active_[at] = last;
  activeIndex_[last] = at;
  activeIndex_[ch] = -1;
}

void Mixer::Finish(Channel& c) {
  c.finished = true;
  finishCount_.fetch_add(1, std::memory_order_release);
}

void Mixer::Mix(int16_t* out, size_t frames) {
  while (frames > 0) {
    size_t piece = std::min(frames, kPieceFrames);
    for (auto& sum : sum_) std::fill(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(piece * 2), 0);
    // Downwards, so that a channel that ends and is swapped out of the list is not skipped.
    for (int i = activeCount_ - 1; i >= 0; --i) {
      int ch = active_[i];
      Channel& c = channels_[ch];
      int32_t* sum = sum_[c.group].data();
      size_t done = 0;
      while (done < piece) {
        size_t take = std::min<size_t>(piece - done, c.end - c.pos);
        const int16_t* src = c.samples + static_cast<size_t>(c.pos) * 2;
        int32_t* dst = sum + done * 2;
        for (size_t k = 0; k < take * 2; ++k) dst[k] += src[k];
        done += take;
        c.pos += static_cast<uint32_t>(take);
        if (c.pos >= c.end) {
          if (c.looping) {
            c.pos = c.begin;
          } else {
            c.pos = c.begin;
            Deactivate(ch);
            Finish(c);
            break;
          }
        }
      }
    }
    Limit(out, piece);
    out += piece * 2;
    frames -= piece;
  }
}

// The two groups at their volumes and the headroom, then the limiter, frame by frame (both sides
// of a frame get the same gain, so that the picture of the sound does not move).
void Mixer::Limit(int16_t* out, size_t piece) {
  const int32_t* music = sum_[Music].data();
  const int32_t* effects = sum_[Effects].data();
  const float gm = groupGain_[Music] * kHeadroom, ge = groupGain_[Effects] * kHeadroom;
  float g = limiterGain_;
  // Most of the time nothing in a piece comes near the knee and the gain is back at 1: then the
  // piece is only scaled (a loop the compiler turns into vector instructions).
  if (g > 0.9995f && mute_ == muteTarget_) {
    int32_t mm = 0, me = 0;
    for (size_t k = 0; k < piece * 2; ++k) {
      mm = std::max(mm, std::abs(music[k]));
      me = std::max(me, std::abs(effects[k]));
    }
    if (static_cast<float>(mm) * gm + static_cast<float>(me) * ge <= kKnee) {
      const float km = gm * mute_, ke = ge * mute_;
      for (size_t k = 0; k < piece * 2; ++k) {
        float v = static_cast<float>(music[k]) * km + static_cast<float>(effects[k]) * ke;
        out[k] = static_cast<int16_t>(static_cast<int32_t>(v + std::copysign(0.5f, v)));
      }
      limiterGain_ = 1.0f;
      return;
    }
  }
  for (size_t f = 0; f < piece; ++f) {
    float l = static_cast<float>(music[2 * f]) * gm + static_cast<float>(effects[2 * f]) * ge;
    float r = static_cast<float>(music[2 * f + 1]) * gm + static_cast<float>(effects[2 * f + 1]) * ge;
    float peak = std::max(std::fabs(l), std::fabs(r));
    g += (1.0f - g) * release_;
    if (peak * g > kKnee) {
      // Above the knee a peak x comes out as knee + over / (1 + over / room): as loud as it is
      // just past the knee, ever closer to the ceiling beyond it, never at it.
      float over = peak - kKnee;
      float allowed = kKnee + over / (1.0f + over / (kCeiling - kKnee));
      g = std::min(g, allowed / peak);
    }
    if (mute_ != muteTarget_)
      mute_ = mute_ < muteTarget_ ? std::min(muteTarget_, mute_ + muteStep_) : std::max(muteTarget_, mute_ - muteStep_);
    float k = g * mute_;
    float lo = std::clamp(l * k, -kCeiling, kCeiling), ro = std::clamp(r * k, -kCeiling, kCeiling);
    out[2 * f] = static_cast<int16_t>(static_cast<int32_t>(lo + std::copysign(0.5f, lo)));
    out[2 * f + 1] = static_cast<int16_t>(static_cast<int32_t>(ro + std::copysign(0.5f, ro)));
  }
  limiterGain_ = g;
}

void Mixer::Advance(uint64_t frames) {
  for (int i = activeCount_ - 1; i >= 0; --i) {
    int ch = active_[i];
    Channel& c = channels_[ch];
    uint64_t length = c.end - c.begin;
    uint64_t reached = static_cast<uint64_t>(c.pos - c.begin) + frames;
    if (reached < length) {
      c.pos = c.begin + static_cast<uint32_t>(reached);
    } else if (c.looping) {
      c.pos = c.begin + static_cast<uint32_t>(reached % length);
    } else {
      c.pos = c.begin;
      Deactivate(ch);
      Finish(c);
    }
  }
}

void Mixer::Reset() {
  for (int ch = 0; ch < kChannels; ++ch) Close(ch);
}

}  // namespace plat
