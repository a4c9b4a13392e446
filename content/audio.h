// Sound synthesis for the content: oscillators, noise, envelopes, filters, a small reverb and
// delay, and reading of RIFF WAVE files (espeak-ng's output). All at 22 050 Hz mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/core.h"

namespace content {

constexpr int kRate = 22050;
using Wave = std::vector<float>;

inline int Samples(float seconds) { return int(seconds * kRate + 0.5f); }
inline float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Band-limited oscillators (phase in cycles); shapes: 0 sine, 1 saw, 2 square, 3 triangle.
float Osc(int shape, float phase, float dphase, float pulseWidth = 0.5f);

// One-pole and state-variable filters.
struct OnePole {
  float z = 0;
  float Low(float x, float cutoffHz) {
    float a = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
    z += a * (x - z);
    return z;
  }
  float High(float x, float cutoffHz) { return x - Low(x, cutoffHz); }
};
struct Svf {
  float low = 0, band = 0;
  // Returns low-pass; band-pass and high-pass are left in the members.
  float high = 0;
  float Run(float x, float cutoffHz, float q) {
    float f = 2 * std::sin(kPi * std::min(cutoffHz, kRate * 0.24f) / kRate);
    float damp = 1.0f / std::max(0.5f, q);
    low += f * band;
    high = x - low - damp * band;
    band += f * high;
    return low;
  }
};

// Envelopes.
float Adsr(float t, float attack, float decay, float sustain, float release, float length);
inline float ExpDecay(float t, float tau) { return std::exp(-t / tau); }

// Adds src into dst at sample offset (growing dst when needed), with gain.
void Mix(Wave& dst, const Wave& src, int offset, float gain = 1.0f);
// Scales the wave so that its peak is `peak`.
void Normalize(Wave& w, float peak = 0.9f);
// Soft clipping.
inline float SoftClip(float x) { return std::tanh(x); }
// A Schroeder reverb (mix 0..1) and a feedback delay.
void Reverb(Wave& w, float mix, float size = 1.0f);
void Delay(Wave& w, float seconds, float feedback, float mix);
// Short fades at both ends to avoid clicks.
void Fade(Wave& w, float inSeconds, float outSeconds);
// Resampling by a ratio (> 1 raises the pitch and shortens the sound).
Wave Resample(const Wave& w, float ratio);
// Trims leading and trailing near-silence.
Wave TrimSilence(const Wave& w, float threshold = 0.01f);

// Reads a PCM WAVE (8 or 16 bit, any rate, mono or stereo) into mono at kRate; false when the
// data is not a WAVE file this reader understands.
bool DecodeWave(const std::vector<uint8_t>& bytes, Wave& out);

}  // namespace content
