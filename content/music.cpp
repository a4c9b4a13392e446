// The music: every piece is composed from a small description (key, scale, tempo, chord
// progressions, the style of drums, bass and lead) by a deterministic composer, and rendered by
// synthesized instruments. Intros last exactly the time after which the game hands over to the
// loop; loops are rendered twice and cut from the second pass, so that they join seamlessly.
// The same pieces fill the virtual audio disc, one track per CD track number.
#include "content/assets.h"
#include "content/audio.h"

namespace content {

namespace {

// Drums (kick through tom) use fixed-length noise or pitch-sweep voices and ignore the note's
// pitch. The others are pitched and last as long as their note plus a release.
enum Inst { kLead, kBell, kBrass, kPad, kBass, kArp, kOrgan, kPiano, kStrings, kKick, kSnare, kHat, kOpenHat, kCrash, kTom, kFlute };

// beat is the start in beats from the piece's start (four per bar), len is in beats, midi is a
// note number, and vel scales the rendered wave.
struct Note {
  float beat, len, midi, vel;
  Inst inst;
};

// Semitone offsets of the seven scale degrees above the root, read by Degree.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};

// A piece's description. Compose turns it into notes and waves, and BuildMusic writes them.
struct Piece {
  std::string introFile, loopFile;  // loopFile empty: the intro file loops by itself
  float introSeconds = 0;           // exact length of the intro file (0: no separate intro)
  int introBars = 0, loopBars = 8;
  float bpm = 140;                  // used when the intro does not fix the tempo
  int root = 50;
  const int* scale = kMinor;
  std::vector<int> introChords, loopChords;
  int drums = 0, bass = 0, arp = 0;
  Inst lead = kLead, pad = kPad;
  uint32_t seed = 1;
  float leadOctave = 0;
  bool pickup = false;              // a one-second intro: a drum pickup and a chord stab
  int cdTrack = 0;
};

float Degree(const Piece& p, int deg) {
  // Floor division by seven puts negative degrees into lower octaves. Degree -1 gives octave -1
  // and index 6, which in minor is root + 10 - 12. Degree 9 gives octave 1 and index 2.
  int oct = deg >= 0 ? deg / 7 : -((-deg + 6) / 7);
  int idx = deg - oct * 7;
  return float(p.root + p.scale[idx] + 12 * oct);
}

void Drums(std::vector<Note>& n, int style, float bar, bool fill, float intensity) {
  // Each hit starts at bar × 4 plus its beat within the bar, lasts a quarter beat, and has its
  // velocity scaled by intensity.
  auto add = [&](float b, Inst i, float v) { n.push_back(Note{bar * 4 + b, 0.25f, 0, v * intensity, i}); };
  switch (style) {
    case 0:  // rock
      add(0, kKick, 1), add(1.5f, kKick, 0.7f), add(2, kKick, 0.9f), add(1, kSnare, 0.9f), add(3, kSnare, 0.9f);
      for (int i = 0; i < 8; ++i) add(i * 0.5f, kHat, i % 2 ? 0.45f : 0.7f);
      break;
    case 1:  // driving
      for (int i = 0; i < 4; ++i) add(float(i), kKick, 0.9f);
      add(1, kSnare, 1), add(3, kSnare, 1), add(3.75f, kSnare, 0.4f);
      for (int i = 0; i < 16; ++i) add(i * 0.25f, kHat, i % 4 == 2 ? 0.6f : 0.35f);
      break;
    case 2:  // half time
      add(0, kKick, 1), add(2.5f, kKick, 0.6f), add(2, kSnare, 1);
      for (int i = 0; i < 8; ++i) add(i * 0.5f, kHat, 0.4f);
      add(3.5f, kOpenHat, 0.4f);
      break;
    case 3:  // light
      add(0, kKick, 0.6f), add(2, kKick, 0.5f);
      for (int i = 0; i < 4; ++i) add(i + 0.5f, kHat, 0.35f);
      break;
    case 4:  // shuffle
      add(0, kKick, 1), add(2, kKick, 0.8f), add(2.66f, kKick, 0.5f), add(1, kSnare, 0.9f), add(3, kSnare, 0.9f);
      for (int i = 0; i < 4; ++i) add(float(i), kHat, 0.6f), add(i + 0.66f, kHat, 0.35f);
      break;
    // Unknown styles, such as 9 for the story piece, add no pattern, but a requested fill still
    // plays.
    default:
      break;
  }
  if (fill) {
    // The fill covers the last beat in sixteenths, two snares then two toms, with velocity rising
    // from 0.5 to 0.86.
    for (int i = 0; i < 4; ++i) add(3 + i * 0.25f, i < 2 ? kSnare : kTom, 0.5f + i * 0.12f);
  }
}

void Bass(std::vector<Note>& n, const Piece& p, int style, float bar, int chord) {
  // The chord root an octave down, folded into 33..45. Root 50 in minor with chord 5 gives 58 - 12
  // = 46, which folds to 34.
  float r = Degree(p, chord) - 12;
  while (r > 45) r -= 12;
  while (r < 33) r += 12;
  auto add = [&](float b, float len, float m, float v) { n.push_back(Note{bar * 4 + b, len, m, v, kBass}); };
  switch (style) {
    case 0:
      for (int i = 0; i < 8; ++i) add(i * 0.5f, 0.45f, i == 5 ? r + 12 : r, i % 2 ? 0.7f : 0.9f);
      break;
    case 1:
      for (int i = 0; i < 16; ++i) add(i * 0.25f, 0.22f, i % 8 == 6 ? r + 7 : r, i % 4 == 0 ? 0.95f : 0.65f);
      break;
    case 2:
      // In style 2 the second half note moves to the fifth only on odd chords.
      add(0, 1.9f, r, 0.9f), add(2, 1.9f, r + (chord % 2 ? 7 : 0), 0.8f);
      break;
    case 3:
      add(0, 0.9f, r, 0.9f), add(1, 0.9f, r + 7, 0.75f), add(2, 0.9f, r + 12, 0.8f), add(3, 0.9f, r + 7, 0.75f);
      break;
    default:
      add(0, 3.9f, r, 0.8f);
      break;
  }
}

void Chord(std::vector<Note>& n, const Piece& p, float bar, int chord, Inst inst, float vel, float len = 4) {
  // A triad of stacked scale thirds (degrees chord, chord + 2 and chord + 4), each folded into
  // 57..72. With root 50 in minor, chord 0 gives 62, 65 and 57. Each note stops 0.05 beat short,
  // so repeated chords re-attack.
  for (int k = 0; k < 3; ++k) {
    float m = Degree(p, chord + 2 * k);
    while (m < 57) m += 12;
    while (m > 72) m -= 12;
    n.push_back(Note{bar * 4, len - 0.05f, m, vel, inst});
  }
}

void Arp(std::vector<Note>& n, const Piece& p, int style, float bar, int chord) {
  // Style 0 means no arpeggio. Style 1 plays sixteenths, and any other style plays eighths.
  if (style == 0) return;
  int steps = style == 1 ? 16 : 8;
  float step = 4.0f / steps;
  for (int i = 0; i < steps; ++i) {
    // Chord tones run 0, 1, 2, 1, and every second group of four is an octave up, though folding
    // into 62..86 can undo that octave.
    int k = (i % 4 == 3) ? 1 : i % 4;
    int oct = (i / 4) % 2;
    float m = Degree(p, chord + 2 * k) + 12 * oct;
    while (m < 62) m += 12;
    while (m > 86) m -= 12;
    n.push_back(Note{bar * 4 + i * step, step * 0.9f, m, i % 4 == 0 ? 0.55f : 0.38f, kArp});
  }
}

// Melody: motifs of two bars, snapped to the chords on strong beats, in an A A' B A'' form.
void Melody(std::vector<Note>& n, const Piece& p, float firstBar, const std::vector<int>& chords, Rng& rng, float vel) {
  // Each row holds (start, length) pairs in sixteenth steps over one bar, ended by -1.
  static const int rhythms[6][16] = {
      {0, 4, 4, 2, 6, 2, 8, 4, 12, 4, -1}, {0, 3, 3, 3, 6, 2, 8, 2, 10, 2, 12, 4, -1}, {0, 2, 2, 2, 4, 4, 8, 6, 14, 2, -1},
      {0, 8, 8, 4, 12, 4, -1},            {0, 2, 2, 2, 4, 2, 6, 2, 8, 4, 12, 2, 14, 2, -1}, {0, 6, 6, 2, 8, 8, -1}};
  // Finds the chord tone (degrees chord + 2k across octaves -2..3) nearest to the degree near. On
  // a tie the first one found stays.
  auto chordTone = [&](int chord, int near) {
    int best = near, bestD = 99;
    for (int o = -2; o <= 3; ++o)
      for (int k = 0; k < 3; ++k) {
        int d = chord + 2 * k + 7 * o;
        if (std::abs(d - near) < bestD) bestD = std::abs(d - near), best = d;
      }
    return best;
  };
  struct Motif {
    std::vector<std::pair<int, int>> steps;  // (start step, length) over two bars
    std::vector<int> moves;
  };
  // Each motif draws one rhythm per bar and a step of -2..2 per note from rng, so the same seed
  // always gives the same melody.
  auto makeMotif = [&]() {
    Motif m;
    for (int b = 0; b < 2; ++b) {
      const int* r = rhythms[rng.Int(0, 5)];
      for (int i = 0; r[i] >= 0; i += 2) m.steps.push_back({b * 16 + r[i], r[i + 1]}), m.moves.push_back(rng.Int(-2, 2));
    }
    return m;
  };
  Motif a = makeMotif(), b = makeMotif();
  int nBars = int(chords.size());
  // cur is the current scale degree of the line.
  int cur = 9;
  for (int phrase = 0; phrase * 2 < nBars; ++phrase) {
    // Two-bar phrases run A, A', B, A''. Phrase 2, and every fourth phrase after it, uses motif b.
    const Motif& m = (phrase % 4 == 2) ? b : a;
    bool last = (phrase + 1) * 2 >= nBars;
    for (size_t i = 0; i < m.steps.size(); ++i) {
      int step = m.steps[i].first, len = m.steps[i].second;
      int barIdx = phrase * 2 + step / 16;
      // With an odd bar count a motif can run past the last chord, and such notes are dropped.
      if (barIdx >= nBars) break;
      int chord = chords[size_t(barIdx)];
      int s16 = step % 16;
      // Phrase 1, and every fourth phrase after it, lifts its first note by one step.
      int move = m.moves[i] + (phrase % 4 == 1 && i == 0 ? 1 : 0);
      cur += move;
      // When the line leaves degrees 5..15 it jumps back by three degrees.
      if (cur < 5) cur += 3;
      if (cur > 15) cur -= 3;
      // Notes on beats 1 and 3 of a bar snap to the nearest chord tone.
      if (s16 == 0 || s16 == 8) cur = chordTone(chord, cur);
      float l = len * 0.25f;
      // The last note of the final phrase resolves to the nearest tone of the chord on degree 0
      // and lasts at least 1.5 beats.
      if (last && i + 1 == m.steps.size()) {
        cur = chordTone(0, cur);
        l = std::max(l, 1.5f);
      }
      // The melody is raised an octave plus leadOctave octaves, then folded into 62..86.
      float midi = Degree(p, cur) + 12 + p.leadOctave * 12;
      while (midi > 86) midi -= 12;
      while (midi < 62) midi += 12;
      // The 0.92 factor detaches the notes slightly, and off-beat notes are 15% softer.
      n.push_back(Note{(firstBar + phrase * 2) * 4 + step * 0.25f, l * 0.92f, midi, vel * (s16 % 8 == 0 ? 1.0f : 0.85f), p.lead});
    }
  }
}

// ---- instruments ----
Wave RenderNote(const Note& note, float secondsPerBeat, uint64_t seed) {
  float len = note.len * secondsPerBeat;
  float f = MidiHz(note.midi);
  float tail = 0.25f;
  Rng rng(seed);
  // Each voice starts from a zero wave of the given length in seconds. Drums use fixed lengths
  // whatever the note's len.
  auto make = [&](float total) { return Wave(size_t(Samples(total)), 0.0f); };
  Wave w;
  switch (note.inst) {
    case kKick: {
      w = make(0.3f);
      float ph = 0;
      for (size_t i = 0; i < w.size(); ++i) {
        float t = float(i) / kRate;
        // The kick's pitch sweeps from 155 Hz down toward 45 Hz within tens of milliseconds. It is
        // accumulated as phase, so the sweep stays continuous.
        float fr = 45 + 110 * std::exp(-t / 0.03f);
        ph += fr / kRate;
        w[i] = SoftClip(std::sin(2 * kPi * ph) * 2.2f) * ExpDecay(t, 0.12f);
      }
      break;
    }
    case kSnare: {
      w = make(0.25f);
      Svf s;
      for (size_t i = 0; i < w.size(); ++i) {
        float t = float(i) / kRate;
        float n = rng.Uniform() * 2 - 1;
        s.Run(n, 3500, 0.8f);
        // The snare is band-passed noise plus a short 190 Hz tone.
        w[i] = (s.band * 0.9f + s.high * 0.4f) * ExpDecay(t, 0.07f) + std::sin(2 * kPi * 190 * t) * ExpDecay(t, 0.04f) * 0.6f;
      }
      break;
    }
    case kHat:
    case kOpenHat: {
      w = make(note.inst == kHat ? 0.06f : 0.3f);
      OnePole hp;
      for (size_t i = 0; i < w.size(); ++i) {
        float t = float(i) / kRate;
        w[i] = hp.High(rng.Uniform() * 2 - 1, 7000) * ExpDecay(t, note.inst == kHat ? 0.015f : 0.09f) * 0.8f;
      }
      break;
    }
    case kCrash: {
      w = make(1.6f);
      OnePole hp;
      for (size_t i = 0; i < w.size(); ++i) {
        float t = float(i) / kRate;
        w[i] = hp.High(rng.Uniform() * 2 - 1, 4000) * ExpDecay(t, 0.5f) * 0.8f;
      }
      break;
    }
    case kTom: {
      w = make(0.3f);
      float ph = 0;
      for (size_t i = 0; i < w.size(); ++i) {
        float t = float(i) / kRate;
        ph += (90 + 60 * std::exp(-t / 0.05f)) / kRate;
        w[i] = std::sin(2 * kPi * ph) * ExpDecay(t, 0.12f);
      }
      break;
    }
    default: {
      // The release is 0.35 s for pads and strings, 0.6 s for bell and piano, and 0.08 s
      // otherwise. The wave lasts len plus the release plus 0.05 s.
      float rel = note.inst == kPad || note.inst == kStrings ? 0.35f : note.inst == kBell || note.inst == kPiano ? 0.6f : 0.08f;
      w = make(len + rel + tail * 0.2f);
      float ph = 0, ph2 = 0, ph3 = 0;
      Svf filt;
      for (size_t i = 0; i < w.size(); ++i) {
        float t = float(i) / kRate;
        // A vibrato of about 0.4% at 5.5 Hz starts only after 0.18 s, so the attack keeps a steady
        // pitch.
        float vib = t > 0.18f ? 1 + 0.004f * std::sin(2 * kPi * 5.5f * t) : 1;
        float fr = f * vib;
        ph += fr / kRate;
        float dt = fr / kRate;
        float v = 0;
        switch (note.inst) {
          case kLead:
            v = Osc(2, ph, dt, 0.3f + 0.12f * std::sin(2 * kPi * 0.7f * t)) * 0.55f * Adsr(t, 0.005f, 0.12f, 0.7f, rel, len);
            v = filt.Run(v, 3800, 0.8f);
            break;
          case kFlute: {
            float breath = (rng.Uniform() - 0.5f) * 0.08f;
            v = (Osc(3, ph, dt) * 0.7f + std::sin(2 * kPi * ph * 2) * 0.15f + breath) * Adsr(t, 0.04f, 0.1f, 0.85f, rel, len);
            break;
          }
          case kBell: {
            float idx = 3.0f * ExpDecay(t, 0.4f);
            // The bell is frequency modulation at 3.5 times the pitch, with an index decaying from
            // 3 and a 2 ms fade-in. After the note's length its tail decays faster.
            v = std::sin(2 * kPi * ph + idx * std::sin(2 * kPi * ph * 3.5f)) * ExpDecay(t, 0.7f) * std::min(1.0f, t / 0.002f);
            if (t > len) v *= ExpDecay(t - len, 0.2f);
            break;
          }
          case kPiano: {
            float idx = 1.8f * ExpDecay(t, 0.25f);
            v = std::sin(2 * kPi * ph + idx * std::sin(2 * kPi * ph)) * ExpDecay(t, 1.1f) * std::min(1.0f, t / 0.003f);
            if (t > len) v *= ExpDecay(t - len, 0.12f);
            break;
          }
          case kBrass: {
            // Brass adds a copy detuned by 0.6% and opens its filter with its envelope. Pads and
            // strings use two detuned copies in the same way.
            ph2 += fr * 1.006f / kRate;
            float env = Adsr(t, 0.03f, 0.15f, 0.75f, rel, len);
            v = (Osc(1, ph, dt) + Osc(1, ph2, dt)) * 0.35f;
            v = filt.Run(v, 600 + 3000 * env, 1.0f) * env;
            break;
          }
          case kPad:
          case kStrings: {
            ph2 += fr * 1.008f / kRate;
            ph3 += fr * 0.993f / kRate;
            float env = Adsr(t, note.inst == kPad ? 0.25f : 0.15f, 0.3f, 0.8f, rel, len);
            v = (Osc(1, ph, dt) + Osc(1, ph2, dt) + Osc(1, ph3, dt)) * 0.22f;
            v = filt.Run(v, note.inst == kPad ? 1400 : 2600, 0.7f) * env;
            break;
          }
          case kBass: {
            float env = Adsr(t, 0.003f, 0.1f, 0.6f, rel, len);
            v = (Osc(1, ph, dt) * 0.6f + Osc(2, ph * 0.5f, dt * 0.5f) * 0.3f);
            v = filt.Run(v, 300 + 900 * ExpDecay(t, 0.08f), 1.2f) * env;
            break;
          }
          case kArp: {
            v = (Osc(3, ph, dt) * 0.6f + Osc(2, ph, dt, 0.25f) * 0.2f) * ExpDecay(t, 0.12f) * std::min(1.0f, t / 0.002f);
            break;
          }
          case kOrgan: {
            v = (std::sin(2 * kPi * ph) * 0.5f + std::sin(4 * kPi * ph) * 0.3f + std::sin(6 * kPi * ph) * 0.15f +
                 std::sin(8 * kPi * ph) * 0.1f) *
                Adsr(t, 0.01f, 0.05f, 0.9f, rel, len);
            break;
          }
          default:
            break;
        }
        w[i] = v;
      }
      break;
    }
  }
  // Velocity scales the finished wave.
  for (float& s : w) s *= note.vel;
  return w;
}

// Per-instrument mix levels applied in Render. The last return covers values outside the enum.
float InstGain(Inst i) {
  switch (i) {
    case kKick: return 0.9f;
    case kSnare: return 0.55f;
    case kHat: return 0.22f;
    case kOpenHat: return 0.2f;
    case kCrash: return 0.3f;
    case kTom: return 0.5f;
    case kBass: return 0.55f;
    case kPad: return 0.28f;
    case kStrings: return 0.3f;
    case kArp: return 0.2f;
    case kOrgan: return 0.3f;
    case kLead: return 0.33f;
    case kBrass: return 0.33f;
    case kBell: return 0.3f;
    case kPiano: return 0.35f;
    case kFlute: return 0.38f;
  }
  return 0.3f;
}

Wave Render(const std::vector<Note>& notes, float bpm, float seconds, uint32_t seed) {
  float spb = 60.0f / bpm;
  // Three extra seconds hold the releases, echoes and reverb that ring past the nominal end.
  Wave out(size_t(Samples(seconds + 3.0f)), 0.0f);
  Wave leadBus(out.size(), 0.0f);
  uint64_t k = seed;
  for (const Note& n : notes) {
    // Each note's seed comes from a counter times a large odd constant, so the noise differs from
    // note to note yet repeats on every run.
    Wave w = RenderNote(n, spb, ++k * 2654435761u);
    // Melodic voices share a bus that gets an echo three quarters of a beat late before it joins
    // the mix. Reverb and soft clipping then apply to the whole.
    bool lead = n.inst == kLead || n.inst == kBell || n.inst == kFlute || n.inst == kBrass;
    Mix(lead ? leadBus : out, w, Samples(n.beat * spb), InstGain(n.inst));
  }
  Delay(leadBus, spb * 0.75f, 0.3f, 0.3f);
  for (size_t i = 0; i < out.size() && i < leadBus.size(); ++i) out[i] += leadBus[i];
  Reverb(out, 0.18f, 1.0f);
  for (float& s : out) s = SoftClip(s * 1.1f);
  return out;
}

Wave Slice(const Wave& w, size_t from, size_t count) {
  Wave out(count, 0.0f);
  // Reads past the end of w come out as silence.
  for (size_t i = 0; i < count && from + i < w.size(); ++i) out[i] = w[from + i];
  return out;
}

struct Rendered {
  Wave intro, loop;
};

Rendered Compose(const Piece& p) {
  float bpm = p.bpm;
  // A fixed-length intro sets the tempo to introBars × 4 beats in introSeconds, so 8 bars in 13.7
  // s give 240 × 8 / 13.7 ≈ 140.1 bpm. Pickup intros last one second rather than whole bars, so
  // they keep p.bpm.
  if (p.introSeconds > 0 && !p.pickup && p.introBars > 0) bpm = 240.0f * p.introBars / p.introSeconds;
  Rendered r;
  // Loop: rendered twice; the second pass carries the first pass's tails.
  std::vector<Note> loop;
  int L = p.loopBars;
  std::vector<int> chords = p.loopChords;
  while (int(chords.size()) < L) chords.insert(chords.end(), p.loopChords.begin(), p.loopChords.end());
  chords.resize(size_t(L));
  for (int pass = 0; pass < 2; ++pass) {
    float base = float(pass * L);
    for (int b = 0; b < L; ++b) {
      // Every fourth bar ends with a drum fill.
      Drums(loop, p.drums, base + b, b % 4 == 3, 1.0f);
      Bass(loop, p, p.bass, base + b, chords[size_t(b)]);
      Chord(loop, p, base + b, chords[size_t(b)], p.pad, 0.6f);
      Arp(loop, p, p.arp, base + b, chords[size_t(b)]);
    }
    // Reseeding with the same value on each pass makes both passes play the same melody.
    Rng m(p.seed * 31 + 7);
    Melody(loop, p, base, chords, m, 0.9f);
    // A crash marks the start of each pass.
    loop.push_back(Note{base * 4, 0.25f, 0, 0.7f, kCrash});
  }
  float spb = 60.0f / bpm;
  float loopSeconds = L * 4 * spb;
  Wave both = Render(loop, bpm, loopSeconds * 2, p.seed);
  // The second pass is cut out, so releases and reverb from the end of the first pass already
  // sound at its start, and the loop wraps without a gap.
  r.loop = Slice(both, size_t(Samples(loopSeconds)), size_t(Samples(loopSeconds)));
  if (p.introSeconds > 0) {
    std::vector<Note> in;
    if (p.pickup) {
      // A one-second pickup: a snare crescendo into a chord stab.
      float beats = p.introSeconds / spb;
      // Eight sixteenths over the last two beats, six snares then two toms with rising velocity,
      // lead into the loop. Crash, kick, brass stab and bass hit all sound at beat 0.
      for (int i = 0; i < 8; ++i) in.push_back(Note{beats - 2 + i * 0.25f, 0.25f, 0, 0.4f + i * 0.07f, i < 6 ? kSnare : kTom});
      in.push_back(Note{0, 0.25f, 0, 0.8f, kCrash});
      in.push_back(Note{0, 0.25f, 0, 1.0f, kKick});
      Chord(in, p, 0, chords[0], kBrass, 0.8f, 1.0f);
      in.push_back(Note{0, 1.0f, Degree(p, chords[0]) - 12, 0.9f, kBass});
    } else {
      std::vector<int> ic = p.introChords;
      while (int(ic.size()) < p.introBars) ic.insert(ic.end(), p.introChords.begin(), p.introChords.end());
      ic.resize(size_t(p.introBars));
      for (int b = 0; b < p.introBars; ++b) {
        // Build up: pad and arpeggio first, drums and bass in the second half.
        bool second = b >= p.introBars / 2;
        Chord(in, p, float(b), ic[size_t(b)], p.pad, 0.55f);
        // An intro arpeggio always plays, in style 2 when the piece has none.
        Arp(in, p, p.arp ? p.arp : 2, float(b), ic[size_t(b)]);
        if (second) {
          // The last intro bar uses the light drum style with a fill.
          Drums(in, b + 1 == p.introBars ? 3 : p.drums, float(b), b + 1 == p.introBars, 0.8f);
          Bass(in, p, p.bass, float(b), ic[size_t(b)]);
        }
      }
      in.push_back(Note{0, 0.25f, 0, 0.5f, kCrash});
      Rng m(p.seed * 17 + 3);
      // The melody enters halfway through, over the intro's second-half chords only.
      std::vector<int> late(ic.begin() + p.introBars / 2, ic.end());
      Melody(in, p, float(p.introBars / 2), late, m, 0.75f);
    }
    Wave w = Render(in, bpm, p.introSeconds, p.seed + 5);
    // The intro file holds exactly introSeconds × kRate samples, rounded.
    r.intro = Slice(w, 0, size_t(std::lround(p.introSeconds * kRate)));
  }
  return r;
}

// The catalogue of pieces. Pieces with introSeconds and introBars take their tempo from them, as
// Compose shows. An empty loopFile means a single file written under introFile, and cdTrack
// numbers the disc copy.
std::vector<Piece> Pieces() {
  std::vector<Piece> ps;
  auto add = [&](Piece p) { ps.push_back(p); };
  Piece p;
  // Character selection: bright and quick.
  p = Piece{};
  p.introFile = "SELECT_1.wav", p.loopFile = "SELECT_2.wav", p.introSeconds = 13.7f, p.introBars = 8, p.loopBars = 8;
  p.root = 55, p.scale = kMajor, p.introChords = {0, 4, 5, 3}, p.loopChords = {0, 4, 5, 3, 0, 4, 3, 4};
  p.drums = 1, p.bass = 0, p.arp = 1, p.lead = kLead, p.seed = 11, p.cdTrack = 11;
  add(p);
  // Story: slow piano over strings; the file is its own loop.
  p = Piece{};
  // drums = 9 selects no drum pattern, so only the fourth-bar fills play.
  p.introFile = "STORY_1.wav", p.loopFile = "", p.bpm = 76, p.loopBars = 8, p.root = 52, p.scale = kMinor;
  p.loopChords = {0, 5, 2, 6, 0, 3, 4, 4}, p.drums = 9, p.bass = 2, p.arp = 2, p.lead = kPiano, p.pad = kStrings, p.seed = 12;
  p.cdTrack = 12;
  add(p);
  // Staff roll: warm and hopeful.
  p = Piece{};
  p.introFile = "STAFFROLL_1.wav", p.loopFile = "STAFFROLL_2.wav", p.introSeconds = 1.0f, p.pickup = true, p.bpm = 96;
  p.loopBars = 12, p.root = 53, p.scale = kMajor, p.loopChords = {0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 0, 0};
  p.drums = 3, p.bass = 3, p.arp = 2, p.lead = kFlute, p.pad = kStrings, p.seed = 13, p.cdTrack = 13;
  add(p);
  // FIELD_1, COLLET: heroic.
  p = Piece{};
  p.introFile = "COLLET_1.wav", p.loopFile = "COLLET_2.wav", p.introSeconds = 13.7f, p.introBars = 8, p.loopBars = 8;
  p.root = 50, p.scale = kMinor, p.introChords = {0, 5, 6, 4}, p.loopChords = {0, 5, 2, 6, 0, 5, 6, 4};
  p.drums = 0, p.bass = 1, p.arp = 1, p.lead = kLead, p.seed = 21, p.cdTrack = 1;
  add(p);
  // FIELD_2, FAULONA: wind temple.
  p = Piece{};
  p.introFile = "Faulona1.wav", p.loopFile = "Faulona2.wav", p.introSeconds = 10.57f, p.introBars = 6, p.loopBars = 8;
  p.root = 52, p.scale = kDorian, p.introChords = {0, 6, 0, 3}, p.loopChords = {0, 6, 3, 4, 0, 6, 5, 4};
  p.drums = 4, p.bass = 3, p.arp = 2, p.lead = kFlute, p.seed = 22, p.cdTrack = 2;
  add(p);
  // FIELD_3, GYRIL: volcano.
  p = Piece{};
  // arp 0 leaves the loop without an arpeggio.
  p.introFile = "GYRIL_1.wav", p.loopFile = "GYRIL_2.wav", p.introSeconds = 1.0f, p.pickup = true, p.bpm = 158, p.loopBars = 8;
  p.root = 45, p.scale = kMinor, p.loopChords = {0, 0, 5, 6, 0, 0, 3, 4}, p.drums = 1, p.bass = 1, p.arp = 0, p.lead = kBrass;
  p.seed = 23, p.cdTrack = 3;
  add(p);
  // FIELD_4, DHAST: the castle organ; the file loops by itself.
  p = Piece{};
  p.introFile = "DAST.wav", p.loopFile = "", p.bpm = 116, p.loopBars = 8, p.root = 48, p.scale = kHarmonic;
  p.loopChords = {0, 5, 3, 4, 0, 5, 1, 4}, p.drums = 2, p.bass = 2, p.arp = 1, p.lead = kOrgan, p.pad = kOrgan, p.seed = 24;
  p.cdTrack = 4;
  add(p);
  // FIELD_5, METCHEN: moonlit forest, playful.
  p = Piece{};
  p.introFile = "METCH_1.wav", p.loopFile = "METCH_2.wav", p.introSeconds = 8.88f, p.introBars = 4, p.loopBars = 8;
  p.root = 57, p.scale = kMajor, p.introChords = {0, 3}, p.loopChords = {0, 3, 4, 0, 5, 3, 1, 4};
  p.drums = 4, p.bass = 3, p.arp = 2, p.lead = kBell, p.seed = 25, p.cdTrack = 5;
  add(p);
  // FIELD_6, REIA: harbour.
  p = Piece{};
  p.introFile = "REIA1.wav", p.loopFile = "REIA2.wav", p.introSeconds = 10.65f, p.introBars = 6, p.loopBars = 8;
  p.root = 54, p.scale = kDorian, p.introChords = {0, 3, 6}, p.loopChords = {0, 3, 6, 2, 0, 3, 4, 4};
  p.drums = 0, p.bass = 0, p.arp = 1, p.lead = kBell, p.pad = kStrings, p.seed = 26, p.cdTrack = 6;
  add(p);
  // FIELD_7, JOE: market street rock.
  p = Piece{};
  p.introFile = "JOE1.wav", p.loopFile = "JOE2.wav", p.introSeconds = 8.53f, p.introBars = 5, p.loopBars = 8;
  p.root = 52, p.scale = kMinor, p.introChords = {0, 6, 5}, p.loopChords = {0, 6, 5, 6, 0, 6, 3, 4};
  p.drums = 0, p.bass = 0, p.arp = 0, p.lead = kBrass, p.seed = 27, p.cdTrack = 7;
  add(p);
  // FIELD_8, ALDIS: sky tower, epic.
  p = Piece{};
  p.introFile = "ALDIS_1.wav", p.loopFile = "ALDIS_2.wav", p.introSeconds = 1.0f, p.pickup = true, p.bpm = 150, p.loopBars = 8;
  p.root = 53, p.scale = kMajor, p.loopChords = {0, 4, 5, 2, 3, 0, 1, 4}, p.drums = 1, p.bass = 1, p.arp = 1, p.lead = kBrass;
  p.pad = kStrings, p.seed = 28, p.cdTrack = 8;
  add(p);
  // FIELD_9, ICE: frozen lake.
  p = Piece{};
  p.introFile = "ICE1.wav", p.loopFile = "ICE2.wav", p.introSeconds = 14.78f, p.introBars = 8, p.loopBars = 8;
  p.root = 49, p.scale = kMinor, p.introChords = {0, 5, 3, 4}, p.loopChords = {0, 5, 3, 4, 0, 5, 6, 6};
  p.drums = 2, p.bass = 2, p.arp = 1, p.lead = kBell, p.pad = kStrings, p.seed = 29, p.cdTrack = 9;
  add(p);
  // FIELD_10, NOTHFEIR: the last battle.
  p = Piece{};
  p.introFile = "NOTHFEIR_1.wav", p.loopFile = "NOTHFEIR_2.wav", p.introSeconds = 1.0f, p.pickup = true, p.bpm = 152, p.loopBars = 8;
  p.root = 47, p.scale = kHarmonic, p.loopChords = {0, 0, 5, 4, 0, 3, 1, 4}, p.drums = 1, p.bass = 1, p.arp = 1, p.lead = kOrgan;
  p.pad = kStrings, p.seed = 30, p.cdTrack = 10;
  add(p);
  return ps;
}

Wave Jingle(bool win) {
  // A default Piece serves only to give Degree a root and a scale.
  Piece p;
  p.root = 55, p.scale = kMajor;
  std::vector<Note> n;
  float bpm = 132;
  if (!win) {
    // Before the first round: a brass call.
    const float mel[6][3] = {{0, 0.5f, 7}, {0.5f, 0.5f, 7}, {1, 1, 9}, {2, 0.5f, 7}, {2.5f, 0.5f, 9}, {3, 3, 11}};
    for (auto& m : mel) n.push_back(Note{m[0], m[1], Degree(p, int(m[2])), 1.0f, kBrass});
    Chord(n, p, 0, 0, kBrass, 0.6f, 2);
    Chord(n, p, 0.5f, 4, kBrass, 0.7f, 4);
    n.push_back(Note{0, 0.25f, 0, 0.9f, kKick});
    n.push_back(Note{3, 0.25f, 0, 0.9f, kCrash});
    for (int i = 0; i < 4; ++i) n.push_back(Note{2 + i * 0.25f, 0.25f, 0, 0.5f + i * 0.1f, kSnare});
    n.push_back(Note{3, 3, Degree(p, 0) - 12, 0.9f, kBass});
    // Rendered for four seconds plus Render's three-second tail. BuildMusic then trims the
    // trailing silence.
    return Render(n, bpm, 4.0f, 71);
  }
  // Victory: a rising phrase and a held chord.
  const float mel[8][3] = {{0, 0.5f, 4}, {0.5f, 0.5f, 5}, {1, 0.5f, 7}, {1.5f, 0.5f, 9}, {2, 1, 11}, {3, 0.5f, 9}, {3.5f, 0.5f, 11}, {4, 4, 14}};
  for (auto& m : mel) n.push_back(Note{m[0], m[1], Degree(p, int(m[2])), 1.0f, kLead});
  Chord(n, p, 0, 3, kPad, 0.6f, 4);
  Chord(n, p, 1, 0, kBrass, 0.7f, 4);
  for (int i = 0; i < 8; ++i) n.push_back(Note{i * 0.5f, 0.25f, 0, 0.4f, kHat});
  n.push_back(Note{4, 0.25f, 0, 1, kCrash});
  n.push_back(Note{4, 0.25f, 0, 1, kKick});
  n.push_back(Note{4, 4, Degree(p, 0) - 12, 0.9f, kBass});
  return Render(n, bpm, 5.0f, 72);
}

}  // namespace

void BuildMusic(Output& out) {
  for (const Piece& p : Pieces()) {
    Rendered r = Compose(p);
    Wave cd;
    // A single-file piece is just its normalized loop.
    if (p.loopFile.empty()) {
      Normalize(r.loop, 0.85f);
      out.Write("bgm/" + p.introFile, EncodeWav(r.loop));
      cd = r.loop;
    } else {
      // Intro and loop share one scale factor set by their common peak, so their levels match at
      // the join. Separate normalization could make the volume jump there.
      float peak = 0;
      for (float s : r.intro) peak = std::max(peak, std::fabs(s));
      for (float s : r.loop) peak = std::max(peak, std::fabs(s));
      // A silent piece is left unscaled rather than divided by zero.
      float k = peak > 0 ? 0.85f / peak : 1;
      for (float& s : r.intro) s *= k;
      for (float& s : r.loop) s *= k;
      out.Write("bgm/" + p.introFile, EncodeWav(r.intro));
      out.Write("bgm/" + p.loopFile, EncodeWav(r.loop));
      cd = r.intro;
      cd.insert(cd.end(), r.loop.begin(), r.loop.end());
    }
    // The virtual disc: the same piece at half the sample rate keeps the folder small.
    char name[32];
    std::snprintf(name, sizeof name, "cdaudio/track%02d.wav", p.cdTrack);
    // Averaging each pair of samples halves the rate. An odd last sample is dropped.
    Wave half(cd.size() / 2);
    for (size_t i = 0; i < half.size(); ++i) half[i] = (cd[2 * i] + cd[2 * i + 1]) * 0.5f;
    out.Write(name, EncodeWav(half, kRate / 2));
  }
  // The jingles end with their last chord's tail: trailing silence is cut.
  Wave battle = TrimSilence(Jingle(false), 0.002f), win = TrimSilence(Jingle(true), 0.002f);
  Normalize(battle, 0.85f);
  Normalize(win, 0.85f);
  Fade(battle, 0.001f, 0.3f);
  Fade(win, 0.001f, 0.5f);
  out.Write("bgm/B_BATTLE.wav", EncodeWav(battle));
  out.Write("bgm/WIN.wav", EncodeWav(win));
}

}  // namespace content
