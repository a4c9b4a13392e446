// The fighters' voices: each line is spoken by espeak-ng's Japanese voice (run as a program with
// a fixed argument list, never through a shell), then shaped into a shout or a calm line. When
// espeak-ng is not installed, a small formant synthesizer says the vowels of the line instead.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "content/assets.h"
#include "content/audio.h"

extern char** environ;

namespace content {

namespace {

// A private directory for espeak-ng's output files, removed with its contents when done.
class TempDirectory {
 public:
  TempDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarnel-voices-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary directory for the voices");
    path_ = buf.data();
  }
  ~TempDirectory() { rmdir(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs espeak-ng into a file; false when it cannot be run.
bool Speak(const VoiceLine& line, const std::string& wavPath) {
  std::string pitch = std::to_string(line.pitch), speed = std::to_string(line.speed), amp = "160";
  std::vector<std::string> args = {"espeak-ng", "-v", line.voice, "-p", pitch, "-s", speed, "-a", amp, "-w", wavPath, "--", line.kana};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // espeak-ng may complain about a missing sound device on stderr; the file is all we need.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The vowels of a kana line (a, i, u, e, o; 'n' for ん, ' ' for a pause).
std::string Vowels(const std::string& utf8) {
  static const char* groups[5] = {"あかさたなはまやらわがざだばぱぁゃ", "いきしちにひみりぎじぢびぴぃ", "うくすつぬふむゆるぐずづぶぷぅゅ",
                                  "えけせてねへめれげぜでべぺぇ", "おこそとのほもよろをごぞどぼぽぉょ"};
  static const char vowel[5] = {'a', 'i', 'u', 'e', 'o'};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::string ch = utf8.substr(i, n);
    i += n;
    if (ch == "ん") {
      out += 'n';
    } else if (ch == "、" || ch == "っ") {
      out += ' ';
    } else if (ch == "ー") {
      if (!out.empty()) out += out.back();
    } else {
      for (int g = 0; g < 5; ++g)
        if (std::strstr(groups[g], ch.c_str())) {
          out += vowel[g];
          break;
        }
    }
  }
  return out;
}

// A formant voice saying the vowels of a line, for machines without espeak-ng.
Wave FormantShout(const VoiceLine& line) {
  std::string v = Vowels(line.kana);
  if (v.empty()) v = "a";
  float basePitch = 90 + line.pitch * 2.6f;
  float syll = 60.0f / std::max(80, line.speed) * 0.9f;
  Wave w;
  Rng rng(uint64_t(line.kana.size()) * 977 + uint64_t(line.pitch));
  float ph = 0;
  for (size_t k = 0; k < v.size(); ++k) {
    char c = v[k];
    int n = Samples(syll);
    Wave s(size_t(n), 0.0f);
    if (c != ' ') {
      float f1 = 700, f2 = 1200;
      switch (c) {
        case 'a': f1 = 800, f2 = 1250; break;
        case 'i': f1 = 300, f2 = 2300; break;
        case 'u': f1 = 350, f2 = 1350; break;
        case 'e': f1 = 500, f2 = 1900; break;
        case 'o': f1 = 520, f2 = 900; break;
        default: f1 = 300, f2 = 1000; break;
      }
      Svf a, b;
      for (int i = 0; i < n; ++i) {
        float t = float(i) / n;
        float pitch = basePitch * (1 + 0.25f * line.shout * (k + 1 == v.size() ? -t : 0.1f * (1 - t)));
        ph += pitch / kRate;
        float src = Osc(1, ph, pitch / kRate) + (rng.Uniform() - 0.5f) * 0.3f * line.shout;
        a.Run(src, f1, 6);
        b.Run(src, f2, 8);
        float consonant = t < 0.15f ? (rng.Uniform() - 0.5f) * (1 - t / 0.15f) : 0;
        s[size_t(i)] = (a.band + b.band * 0.7f) * Adsr(t * syll, 0.01f, 0.05f, 0.8f, 0.03f, syll * 0.85f) + consonant * 0.4f;
      }
    }
    Mix(w, s, int(w.size()));
  }
  return w;
}

Wave Shape(Wave w, const VoiceLine& line) {
  w = TrimSilence(w, 0.01f);
  if (line.pitchShift != 1.0f) w = Resample(w, line.pitchShift);
  // A shout is louder, compressed and slightly driven; a calm line keeps its dynamics.
  Normalize(w, 0.9f);
  float drive = 1.0f + line.shout * 2.2f;
  for (float& s : w) s = SoftClip(s * drive) / SoftClip(drive);
  OnePole hp;
  for (float& s : w) s = hp.High(s, 90);
  Reverb(w, 0.08f + 0.1f * line.shout, 0.5f);
  Normalize(w, 0.92f);
  Fade(w, 0.004f, 0.03f);
  return w;
}

}  // namespace

void BuildVoices(const FighterSpec& f, Output& out) {
  TempDirectory tmp;
  for (const VoiceLine& line : f.voices) {
    Wave w;
    if (line.kana.empty()) {
      w.assign(size_t(Samples(0.05f)), 0.0f);
    } else {
      std::string path = tmp.path() + "/" + line.file;
      std::vector<uint8_t> bytes;
      if (Speak(line, path)) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      std::remove(path.c_str());  // also what a failed run may have left
      Wave spoken;
      if (!bytes.empty() && DecodeWave(bytes, spoken) && spoken.size() > size_t(Samples(0.05f)))
        w = Shape(spoken, line);
      else
        w = Shape(FormantShout(line), line);
    }
    out.Write("voice/" + f.voiceDir + "/" + line.file, EncodeWav(w));
  }
}

}  // namespace content
