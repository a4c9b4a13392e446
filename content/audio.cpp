/*
 * Implements the synthesis helpers declared in audio.h on whole Waves of floats at kRate. It
 * covers PolyBLEP-smoothed oscillators, an ADSR envelope, and in-place effects: mixing,
 * normalising, a comb-and-allpass reverb, a feedback delay and fades. It also provides linear
 * resampling, silence trimming, and a RIFF WAVE reader that averages channels to mono. DecodeWave
 * hands off to Resample whenever the file's rate differs from kRate.
 */
#include "content/audio.h"

#include <algorithm>
#include <cstring>

namespace content {

namespace {
// PolyBLEP correction of a discontinuity at phase 0.
float Blep(float t, float dt) {
  // A zero or negative phase step means no correction, so a stalled oscillator returns the raw
  // waveform.
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    // Residual just after the jump, with t normalised to [0,1): it is -1 at t=0 and falls off to 0
    // at t=dt.
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    // Residual just before the wrap, with t normalised to (-1,0]: it is 0 at t=-1 and rises to +1
    // at t=0.
    return t * t + t + t + 1;
  }
  return 0;
}
}  // namespace

float Osc(int shape, float phase, float dt, float pw) {
  // Wraps the phase into [0,1), so callers may pass ever-growing or negative phases.
  float t = phase - std::floor(phase);
  switch (shape) {
    case 0:
      return std::sin(2 * kPi * t);
    case 1:
      // The saw jumps from +1 to -1 at the wrap; subtracting the residual rounds off that step.
      return (2 * t - 1) - Blep(t, dt);
    case 2: {
      float v = t < pw ? 1.0f : -1.0f;
      v += Blep(t, dt);
      // The falling edge sits at pw, so the phase is shifted to put that edge at 0 for Blep. With
      // pw=0.25 and t=0.2, t2 is -0.05+1 = 0.95, which lands just before the edge.
      float t2 = t - pw;
      if (t2 < 0) t2 += 1;
      v -= Blep(t2, dt);
      return v;
    }
    default:
      // Triangle: -1 at t=0, +1 at t=0.5, and back to -1 at t=1.
      return t < 0.5f ? 4 * t - 1 : 3 - 4 * t;
  }
}

// t is the time since note start and len is the note-off time. The release scales whatever stage
// level applies, down to 0 over r seconds. The 1e-4 floors keep zero-length stages from dividing
// by zero. Example: a=0.01, d=0.1, s=0.5 at t=0.06 gives 1-0.5*0.05/0.1 = 0.75.
float Adsr(float t, float a, float d, float s, float r, float len) {
  float v;
  if (t < a)
    v = t / std::max(1e-4f, a);
  else if (t < a + d)
    v = 1 - (1 - s) * (t - a) / std::max(1e-4f, d);
  else
    v = s;
  if (t > len) v *= std::max(0.0f, 1 - (t - len) / std::max(1e-4f, r));
  return std::max(0.0f, v);
}

void Mix(Wave& dst, const Wave& src, int offset, float gain) {
  // Negative offsets are clamped to the start, and dst is zero-extended so src always fits.
  if (offset < 0) offset = 0;
  if (dst.size() < size_t(offset) + src.size()) dst.resize(size_t(offset) + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[size_t(offset) + i] += src[i] * gain;
}

void Normalize(Wave& w, float peak) {
  float m = 0;
  for (float s : w) m = std::max(m, std::fabs(s));
  // A silent wave is left as it is, rather than amplified by a near-zero peak.
  if (m < 1e-6f) return;
  for (float& s : w) s *= peak / m;
}

void Reverb(Wave& w, float mix, float size) {
  // Delay lengths are given in samples at 44.1 kHz and are rescaled to kRate and size. For
  // example, 1116 at size 1 becomes 558.
  const int combs[4] = {1116, 1188, 1277, 1356}, allp[2] = {556, 441};
  Wave wet(w.size(), 0.0f);
  for (int c : combs) {
    int len = int(c * size * kRate / 44100.0f);
    std::vector<float> buf(size_t(std::max(1, len)), 0.0f);
    size_t idx = 0;
    float lp = 0;
    for (size_t i = 0; i < w.size(); ++i) {
      float y = buf[idx];
      // A one-pole low-pass inside each comb's feedback dulls the highs on every pass.
      lp = y * 0.6f + lp * 0.4f;
      buf[idx] = w[i] + lp * 0.78f;
      idx = (idx + 1) % buf.size();
      // The four parallel combs are summed at a quarter each.
      wet[i] += y * 0.25f;
    }
  }
  for (int a : allp) {
    int len = int(a * size * kRate / 44100.0f);
    std::vector<float> buf(size_t(std::max(1, len)), 0.0f);
    size_t idx = 0;
    for (float& s : wet) {
      float b = buf[idx];
      // Two allpass stages with gain 0.5 run in series over the summed comb output.
      float y = -s + b;
      buf[idx] = s + b * 0.5f;
      idx = (idx + 1) % buf.size();
      s = y;
    }
  }
  // The dry signal is cut by half the mix. With mix=1 the result is half dry plus full wet.
  for (size_t i = 0; i < w.size(); ++i) w[i] = w[i] * (1 - mix * 0.5f) + wet[i] * mix;
}

void Delay(Wave& w, float seconds, float feedback, float mix) {
  // The delay is at least one sample, so the ring buffer index modulo d is always valid.
  size_t d = size_t(std::max(1, Samples(seconds)));
  Wave out = w;
  std::vector<float> buf(d, 0.0f);
  size_t idx = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    float y = buf[idx];
    buf[idx] = w[i] + y * feedback;
    idx = (idx + 1) % d;
    // Only the dry input plus the delayed tap is output; the feedback stays inside buf.
    out[i] = w[i] + y * mix;
  }
  w.swap(out);
}

void Fade(Wave& w, float in, float out) {
  size_t a = std::min(w.size(), size_t(Samples(in))), b = std::min(w.size(), size_t(Samples(out)));
  // Linear ramps in from 0. The fade-out counts back from the end, so the last sample becomes 0.
  for (size_t i = 0; i < a; ++i) w[i] *= float(i) / a;
  for (size_t i = 0; i < b; ++i) w[w.size() - 1 - i] *= float(i) / b;
}

Wave Resample(const Wave& w, float ratio) {
  if (w.empty() || ratio <= 0) return w;
  // The output length is the input length over the ratio: ratio 2 halves it, ratio 0.5 doubles it.
  size_t n = size_t(w.size() / ratio);
  Wave out(n);
  for (size_t i = 0; i < n; ++i) {
    float pos = i * ratio;
    size_t k = size_t(pos);
    float f = pos - k;
    // Both indices are clamped, so the final positions interpolate the last sample with itself.
    float a = w[std::min(k, w.size() - 1)], b = w[std::min(k + 1, w.size() - 1)];
    out[i] = a + (b - a) * f;
  }
  return out;
}

Wave TrimSilence(const Wave& w, float threshold) {
  size_t a = 0, b = w.size();
  while (a < b && std::fabs(w[a]) < threshold) ++a;
  while (b > a && std::fabs(w[b - 1]) < threshold) --b;
  // Keeps 221 samples (10 ms) beyond each detected edge, so onsets and tails are not clipped.
  size_t pad = size_t(Samples(0.01f));
  a = a > pad ? a - pad : 0;
  b = std::min(w.size(), b + pad);
  return Wave(w.begin() + long(a), w.begin() + long(b));
}

bool DecodeWave(const std::vector<uint8_t>& d, Wave& out) {
  // Little-endian field readers for RIFF headers.
  auto u32 = [&](size_t p) { return uint32_t(d[p]) | uint32_t(d[p + 1]) << 8 | uint32_t(d[p + 2]) << 16 | uint32_t(d[p + 3]) << 24; };
  auto u16 = [&](size_t p) { return uint32_t(d[p]) | uint32_t(d[p + 1]) << 8; };
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return false;
  int channels = 0, rate = 0, bits = 0;
  size_t p = 12;
  // Walks the chunks, each with an 8-byte id-and-length header, starting after the 12-byte
  // RIFF/WAVE header.
  while (p + 8 <= d.size()) {
    uint32_t len = u32(p + 4);
    size_t body = p + 8;
    // espeak-ng writing to a pipe leaves the data size as a placeholder: take what is there.
    size_t avail = d.size() - body;
    size_t use = std::min<size_t>(len, avail);
    if (std::memcmp(d.data() + p, "fmt ", 4) == 0 && use >= 16) {
      // Only format tag 1 (integer PCM) is accepted.
      if (u16(body) != 1) return false;
      channels = int(u16(body + 2));
      rate = int(u32(body + 4));
      bits = int(u16(body + 14));
    } else if (std::memcmp(d.data() + p, "data", 4) == 0) {
      // A data chunk that arrives before any valid fmt leaves channels at 0 and is rejected here.
      if (channels < 1 || channels > 2 || rate < 4000 || rate > 192000 || (bits != 8 && bits != 16)) return false;
      size_t frame = size_t(channels * bits / 8);
      size_t n = use / frame;
      Wave w(n);
      for (size_t i = 0; i < n; ++i) {
        float s = 0;
        for (int c = 0; c < channels; ++c) {
          size_t q = body + i * frame + size_t(c * bits / 8);
          // 8-bit samples are unsigned around 128; 16-bit samples are signed.
          s += bits == 8 ? (float(d[q]) - 128) / 128.0f : float(int16_t(u16(q))) / 32768.0f;
        }
        w[i] = s / channels;
      }
      out = rate == kRate ? w : Resample(w, float(rate) / kRate);
      return true;
    }
    if (len > d.size()) break;
    // Chunk bodies are padded to an even length, so an odd len skips one extra byte.
    p = body + len + (len & 1);
  }
  return false;
}

}  // namespace content
