// The cost of the audio mixer: 32 sounds playing at once, mixed into one second of 44.1 kHz
// 16-bit stereo output in buffers of 1024 frames, as the device's callback asks for them.
// Compared with SDL's own SDL_MixAudioFormat doing the same mix (silence, then each sound added
// with saturation), and with the mixer as it was before its limiter (the same sums, clipped at
// full scale). Prints the share of one core each takes and the ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio_mixer.h"

namespace {

constexpr int kSounds = 32;
constexpr size_t kRate = 44100;
constexpr size_t kBufferFrames = 1024;

// Sounds of different lengths (0.5 to 2 s) filled with a pseudo-random signal at a modest level
// (the sum stays below the limiter's knee), or loud (the sum passes full scale most of the time,
// and the limiter works on every frame).
std::vector<std::shared_ptr<const plat::AudioClip>> MakeSounds(bool loud = false) {
  std::vector<std::shared_ptr<const plat::AudioClip>> sounds;
  uint32_t state = 12345;
  for (int i = 0; i < kSounds; ++i) {
    auto clip = std::make_shared<plat::AudioClip>();
    clip->rate = static_cast<int>(kRate);
    clip->samples.resize((kRate / 2 + kRate * 3 / 2 * i / kSounds) * 2);
    for (int16_t& s : clip->samples) {
      state = state * 214013u + 2531011u;
      int v = static_cast<int>((state >> 16) & 0x7FFF) / 8 - 2048;
      s = static_cast<int16_t>(loud ? v * 8 + (v >= 0 ? 12000 : -12000) / 2 : v);
    }
    sounds.push_back(std::move(clip));
  }
  return sounds;
}

void BM_OurMixer(benchmark::State& state) {
  auto sounds = MakeSounds(state.range(0) != 0);
  auto mixer = std::make_unique<plat::Mixer>();
  for (const auto& s : sounds) mixer->Play(mixer->Open(s), true);
  std::vector<int16_t> out(kBufferFrames * 2);
  for (auto _ : state) {
    for (size_t done = 0; done < kRate; done += kBufferFrames) {
      mixer->Mix(out.data(), kBufferFrames);
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_OurMixer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The mixer before the limiter: every sound summed into 32 bits, then clipped to 16.
void BM_MixerWithoutLimiter(benchmark::State& state) {
  auto sounds = MakeSounds(state.range(0) != 0);
  std::vector<size_t> pos(kSounds, 0);
  std::vector<int32_t> sum(kBufferFrames * 2);
  std::vector<int16_t> out(kBufferFrames * 2);
  for (auto _ : state) {
    for (size_t done = 0; done < kRate; done += kBufferFrames) {
      std::fill(sum.begin(), sum.end(), 0);
      for (int i = 0; i < kSounds; ++i) {
        const plat::AudioClip& clip = *sounds[static_cast<size_t>(i)];
        size_t& p = pos[static_cast<size_t>(i)];
        size_t filled = 0;
        while (filled < kBufferFrames) {
          size_t take = std::min(kBufferFrames - filled, clip.Frames() - p);
          const int16_t* src = clip.samples.data() + p * 2;
          int32_t* dst = sum.data() + filled * 2;
          for (size_t k = 0; k < take * 2; ++k) dst[k] += src[k];
          filled += take;
          p = (p + take) % clip.Frames();
        }
      }
      for (size_t k = 0; k < sum.size(); ++k) out[k] = static_cast<int16_t>(std::clamp(sum[k], -32768, 32767));
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_MixerWithoutLimiter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SdlMixAudioFormat(benchmark::State& state) {
  auto sounds = MakeSounds();
  std::vector<size_t> pos(kSounds, 0);
  std::vector<int16_t> out(kBufferFrames * 2);
  for (auto _ : state) {
    for (size_t done = 0; done < kRate; done += kBufferFrames) {
      std::memset(out.data(), 0, out.size() * sizeof(int16_t));
      for (int i = 0; i < kSounds; ++i) {
        // Each sound loops, as in the mixer: the buffer may take its end and its start.
        const plat::AudioClip& clip = *sounds[static_cast<size_t>(i)];
        size_t filled = 0;
        while (filled < kBufferFrames) {
          size_t take = std::min(kBufferFrames - filled, clip.Frames() - pos[static_cast<size_t>(i)]);
          SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data() + filled * 2),
                             reinterpret_cast<const Uint8*>(clip.samples.data() + pos[static_cast<size_t>(i)] * 2),
                             AUDIO_S16SYS, static_cast<Uint32>(take * 4), SDL_MIX_MAXVOLUME);
          filled += take;
          pos[static_cast<size_t>(i)] = (pos[static_cast<size_t>(i)] + take) % clip.Frames();
        }
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_SdlMixAudioFormat)->Unit(benchmark::kMillisecond);

// Keeps the time of each benchmark so that the comparison can be printed at the end.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        seconds[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  std::map<std::string, double> seconds;  // CPU time per second of output
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto time = [&](const char* name) {
    auto it = reporter.seconds.find(name);
    return it == reporter.seconds.end() ? 0.0 : it->second;
  };
  double quiet = time("BM_OurMixer/0"), loud = time("BM_OurMixer/1"), sdl = time("BM_SdlMixAudioFormat");
  double plainQuiet = time("BM_MixerWithoutLimiter/0"), plainLoud = time("BM_MixerWithoutLimiter/1");
  if (quiet > 0 && loud > 0 && sdl > 0 && plainQuiet > 0 && plainLoud > 0) {
    std::printf("\n%d sounds into 1 s of 44.1 kHz stereo (share of one core):\n", kSounds);
    std::printf("  our mixer, below the knee            %.3f %%\n", quiet * 100.0);
    std::printf("  the same sums clipped, no limiter    %.3f %%\n", plainQuiet * 100.0);
    std::printf("  our mixer, limiting every frame      %.3f %%\n", loud * 100.0);
    std::printf("  the same sums clipped, no limiter    %.3f %%\n", plainLoud * 100.0);
    std::printf("  SDL_MixAudioFormat                   %.3f %%\n", sdl * 100.0);
    std::printf("  ratio, limiter / none (quiet)        %.2f\n", quiet / plainQuiet);
    std::printf("  ratio, limiter / none (loud)         %.2f\n", loud / plainLoud);
    std::printf("  ratio, ours / SDL                    %.2f\n", quiet / sdl);
  }
  benchmark::Shutdown();
  return 0;
}
