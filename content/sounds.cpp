// The eleven common sound effects of a match, synthesized: light and heavy hits, swings, the
// guard clank, the electric zap and the flame roar of the reaction effects, an energy release,
// the heavy fall, a sliding rush and the power-up.
#include "content/assets.h"
#include "content/audio.h"

namespace content {

namespace {

// Fills the given length with noise drawn from an Rng seeded by seed, doubling and shifting each
// Uniform() draw so the samples sit around zero. Each effect passes its own seed, and the callers
// shape the raw noise afterwards with filters and envelopes.
Wave Noise(float seconds, uint64_t seed) {
  Rng rng(seed);
  Wave w(size_t(Samples(seconds)));
  for (float& s : w) s = rng.Uniform() * 2 - 1;
  return w;
}

// A pitch-swept sine thump (kick-like body of a hit).
Wave Thump(float seconds, float f0, float f1, float tau, float drive) {
  Wave w(size_t(Samples(seconds)));
  float ph = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    float t = float(i) / kRate;
    // The pitch starts at f0 and falls toward f1 with time constant tau·0.35. For LightHit (420 →
    // 120 Hz, tau 0.045) that constant is about 0.0158 s, and by then f ≈ 120 + 300·e^-1 ≈ 230 Hz.
    // The phase is accumulated rather than computed as f·t, so the sine stays continuous while f
    // sweeps. SoftClip with drive rounds the sine into a fuller body before the decay.
    float f = f1 + (f0 - f1) * std::exp(-t / (tau * 0.35f));
    ph += f / kRate;
    w[i] = SoftClip(std::sin(2 * kPi * ph) * drive) * ExpDecay(t, tau);
  }
  return w;
}

Wave LightHit() {
  // A short thump gives the body. A 90 ms burst of noise, band-passed around 3200 and decaying
  // much faster (0.018) than the body, gives the crack on top.
  Wave w = Thump(0.16f, 420, 120, 0.045f, 2.5f);
  Wave n = Noise(0.09f, 11);
  Svf f;
  for (size_t i = 0; i < n.size(); ++i) {
    float t = float(i) / kRate;
    f.Run(n[i], 3200, 1.2f);
    n[i] = f.band * ExpDecay(t, 0.018f) * 1.6f;
  }
  Mix(w, n, 0, 0.9f);
  Normalize(w, 0.85f);
  Fade(w, 0.0005f, 0.02f);
  return w;
}

Wave HeavyHit() {
  Wave w = Thump(0.42f, 260, 48, 0.14f, 3.5f);
  Wave n = Noise(0.3f, 12);
  Svf f;
  OnePole lp;
  for (size_t i = 0; i < n.size(); ++i) {
    float t = float(i) / kRate;
    // The band cutoff slides from 1800 down to 600 over the first 0.2 s. Clamp01 then holds it at
    // 600 for the rest of the burst.
    f.Run(n[i], 1800 - 1200 * Clamp01(t / 0.2f), 0.9f);
    n[i] = (f.band * 1.4f + lp.Low(n[i], 500) * 0.6f) * ExpDecay(t, 0.06f);
  }
  Mix(w, n, 0, 1.0f);
  // Clipping after the mix thickens body and noise together. Normalize comes last, after the
  // reverb, so the final peak level is set on the finished sound.
  for (float& s : w) s = SoftClip(s * 1.6f);
  Reverb(w, 0.18f, 0.7f);
  Normalize(w, 0.92f);
  Fade(w, 0.0005f, 0.05f);
  return w;
}

Wave Swing(float seconds, float fLow, float fHigh, uint64_t seed) {
  Wave n = Noise(seconds, seed);
  Svf f;
  for (size_t i = 0; i < n.size(); ++i) {
    // t is normalised to 0..1 over the whole length. shape reaches zero at t = 1/1.15 ≈ 0.87 and
    // min holds it there, so the last 13% or so is silent. The cutoff rises from fLow to fHigh at
    // the midpoint and falls back.
    float t = float(i) / kRate / seconds;
    float shape = std::sin(kPi * std::min(1.0f, t * 1.15f));
    float cut = fLow + (fHigh - fLow) * std::sin(kPi * t);
    f.Run(n[i], cut, 3.0f);
    n[i] = f.band * shape * shape * 1.8f;
  }
  Normalize(n, 0.7f);
  Fade(n, 0.005f, 0.03f);
  return n;
}

Wave Guard() {
  Wave w(size_t(Samples(0.35f)), 0.0f);
  // None of the upper partials is a whole multiple of 820. Each one decays with 0.09/(1 + 0.4p),
  // from 0.09 for the lowest down to about 0.035 for the highest, so the ring darkens as it fades.
  const float partials[5] = {820, 1363, 2210, 2960, 4120};
  const float amps[5] = {1.0f, 0.7f, 0.55f, 0.35f, 0.25f};
  for (int p = 0; p < 5; ++p)
    for (size_t i = 0; i < w.size(); ++i) {
      float t = float(i) / kRate;
      w[i] += amps[p] * std::sin(2 * kPi * partials[p] * t) * ExpDecay(t, 0.09f / (1 + p * 0.4f));
    }
  Wave n = Noise(0.03f, 21);
  OnePole hp;
  // A 30 ms high-passed click layered on top gives the strike its attack.
  for (size_t i = 0; i < n.size(); ++i) n[i] = hp.High(n[i], 2500) * ExpDecay(float(i) / kRate, 0.006f) * 2;
  Mix(w, n, 0, 1.0f);
  Reverb(w, 0.25f, 0.6f);
  Normalize(w, 0.8f);
  Fade(w, 0.0005f, 0.05f);
  return w;
}

// Played for electric-spark hits: a crackling buzz.
Wave Electric() {
  Rng rng(31);
  Wave w(size_t(Samples(0.55f)));
  float ph = 0, f = 90;
  for (size_t i = 0; i < w.size(); ++i) {
    float t = float(i) / kRate;
    // Every 300 samples a new base pitch is drawn from rng.Range(60, 140). Because ph keeps
    // accumulating, the pitch jumps without a break in the waveform.
    if (i % 300 == 0) f = rng.Range(60, 140);
    ph += f / kRate;
    float buzz = Osc(2, ph, f / kRate, 0.3f) * 0.5f + Osc(1, ph * 2.01f, f * 2 / kRate) * 0.3f;
    // About 2% of samples get a random spike, tripled in the mix, for the crackle.
    float crackle = rng.Uniform() < 0.02f ? rng.Range(-1, 1) : 0;
    // 0.7 + 0.3·sin swings between 0.4 and 1.0 at 23 Hz, a tremolo riding on the decay.
    float env = ExpDecay(t, 0.22f) * (0.7f + 0.3f * std::sin(t * 2 * kPi * 23));
    w[i] = SoftClip((buzz + crackle * 3) * env * 1.5f);
  }
  OnePole hp;
  for (float& s : w) s = hp.High(s, 200);
  Normalize(w, 0.8f);
  Fade(w, 0.001f, 0.06f);
  return w;
}

// Played for flame hits: a roaring burst of fire.
Wave Fire() {
  Wave n = Noise(0.7f, 41);
  Rng rng(42);
  Svf f;
  OnePole lp;
  for (size_t i = 0; i < n.size(); ++i) {
    float t = float(i) / kRate;
    // Linear attack over the first 30 ms, then the decay. The cutoff wobbles between 200 and 1200,
    // with sin(t·9) completing a cycle about every 0.7 s.
    float env = std::min(1.0f, t / 0.03f) * ExpDecay(t, 0.25f);
    f.Run(n[i], 700 + 500 * std::sin(t * 9), 1.4f);
    float crackle = rng.Uniform() < 0.004f ? rng.Range(0.5f, 1.0f) : 0;
    n[i] = (f.low * 1.3f + lp.Low(n[i], 180) * 1.5f) * env + crackle * ExpDecay(t, 0.4f);
  }
  Wave body = Thump(0.3f, 140, 60, 0.1f, 2.0f);
  Mix(n, body, 0, 0.5f);
  Normalize(n, 0.85f);
  Fade(n, 0.002f, 0.08f);
  return n;
}

// An energy release: a bright shimmering "bun".
Wave Energy() {
  Wave w(size_t(Samples(0.45f)), 0.0f);
  float ph1 = 0, ph2 = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    float t = float(i) / kRate;
    // The pitch glides from 300 to 1200 over the first 0.12 s, then holds. A modulator at 1.5
    // times the pitch, with depth 2.5 fading at 0.1, makes the start bright before it settles to a
    // plain tone.
    float f = 300 + 900 * Clamp01(t / 0.12f);
    ph1 += f / kRate;
    ph2 += f * 1.5f / kRate;
    float mod = std::sin(2 * kPi * ph2) * 2.5f * ExpDecay(t, 0.1f);
    w[i] = std::sin(2 * kPi * ph1 + mod) * Adsr(t, 0.01f, 0.1f, 0.5f, 0.25f, 0.15f);
  }
  // An upward swish is layered in at half level, then Delay adds an echo.
  Wave s = Swing(0.3f, 800, 5000, 51);
  Mix(w, s, 0, 0.5f);
  Delay(w, 0.07f, 0.35f, 0.4f);
  Normalize(w, 0.8f);
  Fade(w, 0.002f, 0.06f);
  return w;
}

// The fall of a body on the ground.
Wave Fall() {
  Wave w = Thump(0.5f, 120, 38, 0.16f, 2.5f);
  Wave n = Noise(0.4f, 61);
  OnePole lp;
  for (size_t i = 0; i < n.size(); ++i) {
    float t = float(i) / kRate;
    n[i] = lp.Low(n[i], 400) * ExpDecay(t, 0.12f) * 2.5f;
  }
  Mix(w, n, 0, 0.8f);
  Wave second = Thump(0.25f, 100, 40, 0.08f, 1.5f);
  // A second, smaller thump starting 0.13 s in gives the bounce. At 0.25 s long it ends at 0.38 s,
  // inside the 0.5 s main wave.
  Mix(w, second, Samples(0.13f), 0.4f);
  Normalize(w, 0.9f);
  Fade(w, 0.001f, 0.06f);
  return w;
}

// A sliding rush ("shaa").
Wave Slide() {
  Wave n = Noise(0.45f, 71);
  Svf f;
  for (size_t i = 0; i < n.size(); ++i) {
    float t = float(i) / kRate;
    // The cutoff falls from 6000 to 1500 across the full 0.45 s.
    f.Run(n[i], 6000 - 4500 * Clamp01(t / 0.45f), 1.5f);
    n[i] = (f.band + f.high * 0.3f) * std::min(1.0f, t / 0.02f) * ExpDecay(t, 0.16f) * 1.5f;
  }
  Normalize(n, 0.7f);
  Fade(n, 0.002f, 0.05f);
  return n;
}

// The power-up: a rising surge with a shimmering top.
Wave Rush() {
  Wave w(size_t(Samples(0.95f)), 0.0f);
  float ph[4] = {0, 0, 0, 0};
  Rng rng(81);
  Svf f;
  for (size_t i = 0; i < w.size(); ++i) {
    float t = float(i) / kRate;
    float rise = Clamp01(t / 0.7f);
    // The base pitch 110·2^(2.2·rise) climbs from 110 Hz to about 505 Hz over 0.7 s, then holds.
    // Four partials at 1, 1.5, 2 and 3.01 times the base are weighted 0.5/(1+k): 0.5, 0.25, 0.17
    // and 0.125.
    float base = 110 * std::pow(2.0f, rise * 2.2f);
    float s = 0;
    const float mult[4] = {1, 1.5f, 2.0f, 3.01f};
    for (int k = 0; k < 4; ++k) {
      ph[k] += base * mult[k] / kRate;
      s += Osc(1, ph[k], base * mult[k] / kRate) * (0.5f / (1 + k));
    }
    float n = rng.Uniform() * 2 - 1;
    f.Run(n, 800 + 6000 * rise, 2.0f);
    // A 50 ms attack, then full level until 0.75 s, then decay at 0.07. The noise band, opening
    // from 800 to 6800, fades in along with rise.
    float env = std::min(1.0f, t / 0.05f) * (t > 0.75f ? ExpDecay(t - 0.75f, 0.07f) : 1.0f);
    w[i] = (s * 0.6f + f.band * 0.8f * rise) * env;
  }
  Reverb(w, 0.3f, 0.9f);
  Normalize(w, 0.85f);
  Fade(w, 0.005f, 0.05f);
  return w;
}

}  // namespace

// Each effect is synthesized and encoded as its line runs, in the order written. The two Swing
// calls give a short, high swing (0.16 s, 1200–5200) and a longer, lower one (0.28 s, 500–2600).
void BuildSoundEffects(Output& out) {
  out.Write("sound/SFX-05.WAV", EncodeWav(LightHit()));
  out.Write("sound/SFX-06.WAV", EncodeWav(HeavyHit()));
  out.Write("sound/SFX-07.WAV", EncodeWav(Swing(0.16f, 1200, 5200, 91)));
  out.Write("sound/SFX-0B.WAV", EncodeWav(Swing(0.28f, 500, 2600, 92)));
  out.Write("sound/guard.wav", EncodeWav(Guard()));
  out.Write("sound/fire.wav", EncodeWav(Electric()));
  out.Write("sound/freeze.wav", EncodeWav(Fire()));
  out.Write("sound/bunn.wav", EncodeWav(Energy()));
  out.Write("sound/bott.wav", EncodeWav(Fall()));
  out.Write("sound/syaatt.wav", EncodeWav(Slide()));
  out.Write("sound/Rush.wav", EncodeWav(Rush()));
}

}  // namespace content
