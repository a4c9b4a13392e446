// elDraw's keyed copy and half-transparent blend of a 64 × 96 sprite against SDL2's own software
// blitter doing the same on 5-6-5 surfaces (SDL_BlitSurface with a colour key; with a colour key
// and an alpha of one half), printed as ratios after the runs (below 1: ours is faster).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/draw/draw.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kSpriteW = 64, kSpriteH = 96;
constexpr int kAtX = 128, kAtY = 72;

int g_sprite = 0;
SDL_Surface* g_sdlScreen = nullptr;
SDL_Surface* g_sdlSprite = nullptr;

// A fighter-like sprite: an oval body with shading on black (transparent) ground, about a third
// of it transparent.
uint16_t SpritePixel(int x, int y) {
  double dx = (x + 0.5 - kSpriteW / 2.0) / (kSpriteW / 2.0), dy = (y + 0.5 - kSpriteH / 2.0) / (kSpriteH / 2.0);
  if (dx * dx + dy * dy > 1.0) return 0;
  int shade = static_cast<int>(31 * (1.0 - 0.5 * (dx + 1.0) / 2.0));
  return static_cast<uint16_t>(shade << 11 | (y * 63 / kSpriteH) << 5 | (x * 31 / kSpriteW));
}

bool SetUp() {
  plat::headless::Install();
  plat::WindowSpec desc;
  if (!plat::OpenWindow(desc) || !elDraw::Screen(320, 240, 1)) return false;
  elDraw::SetKeyColour(0x000000);
  g_sprite = elDraw::CreateObject(kSpriteW, kSpriteH, 1);
  g_sdlScreen = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 16, SDL_PIXELFORMAT_RGB565);
  g_sdlSprite = SDL_CreateRGBSurfaceWithFormat(0, kSpriteW, kSpriteH, 16, SDL_PIXELFORMAT_RGB565);
  if (!g_sprite || !g_sdlScreen || !g_sdlSprite) return false;
  for (int y = 0; y < kSpriteH; ++y)
    for (int x = 0; x < kSpriteW; ++x) {
      uint16_t p = SpritePixel(x, y);
      elDraw::Objects[g_sprite].surface.Row(y)[x] = p;
      reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(g_sdlSprite->pixels) + y * g_sdlSprite->pitch)[x] = p;
    }
  // The same background in both screens.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      uint16_t p = static_cast<uint16_t>((x * 31 / 320) << 11 | (y * 63 / 240) << 5 | 12);
      elDraw::BackBuffer.Row(y)[x] = p;
      reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(g_sdlScreen->pixels) + y * g_sdlScreen->pitch)[x] = p;
    }
  SDL_SetColorKey(g_sdlSprite, SDL_TRUE, 0);
  return true;
}

// Times one copy of the sprite onto the same place of the screen.
template <typename Copy>
void Time(benchmark::State& state, Copy copy) {
  for (auto _ : state) {
    copy();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSpriteW * kSpriteH);
}

void SdlBlit(benchmark::State& state, SDL_BlendMode mode, Uint8 alpha) {
  SDL_SetSurfaceBlendMode(g_sdlSprite, mode);
  SDL_SetSurfaceAlphaMod(g_sdlSprite, alpha);
  Time(state, [] {
    SDL_Rect at = {kAtX, kAtY, kSpriteW, kSpriteH};
    SDL_BlitSurface(g_sdlSprite, nullptr, g_sdlScreen, &at);
  });
}

void OurKeyedCopy(benchmark::State& state) {
  Time(state, [] { elDraw::Draw(kAtX, kAtY, g_sprite, 0, 0, kSpriteW, kSpriteH); });
}
void SdlKeyedCopy(benchmark::State& state) { SdlBlit(state, SDL_BLENDMODE_NONE, 255); }
void OurHalfBlend(benchmark::State& state) {
  Time(state, [] { elDraw::DrawBlend(kAtX, kAtY, 0.5f, 0.5f, 0.5f, g_sprite, 0, 0, kSpriteW, kSpriteH); });
}
void SdlHalfBlend(benchmark::State& state) { SdlBlit(state, SDL_BLENDMODE_BLEND, 128); }

BENCHMARK(OurKeyedCopy);
BENCHMARK(SdlKeyedCopy);
BENCHMARK(OurHalfBlend);
BENCHMARK(SdlHalfBlend);

// Keeps each run's processor time per iteration for the ratios printed at the end (processor
// time, because the machine may be shared).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* what, const std::string& ours, const std::string& sdl) const {
    auto a = times_.find(ours), b = times_.find(sdl);
    if (a == times_.end() || b == times_.end() || b->second <= 0) return;
    std::printf("%-34s ours / SDL2 = %.2f\n", what, a->second / b->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!SetUp()) {
    std::fprintf(stderr, "bench_draw: the display could not be set up\n");
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("keyed copy, 64 x 96:", "OurKeyedCopy", "SdlKeyedCopy");
  reporter.PrintRatio("half-transparent blend, 64 x 96:", "OurHalfBlend", "SdlHalfBlend");
  SDL_FreeSurface(g_sdlSprite);
  SDL_FreeSurface(g_sdlScreen);
  elDraw::Shutdown();
  benchmark::Shutdown();
  return 0;
}
