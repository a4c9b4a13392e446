// The loading scene's whole load: roster scan, the 25 sheets, the 22 portraits, the 14 motion
// sets and COLLET's voices in four columns, as the game does on every return to the title. It reads the generated content in the game
// directory when it is there, and otherwise a stand-in set of files of the same kinds and sizes
// written to a temporary directory. The frame data reader is also compared with a plain C library
// reader (a line at a time, atoi) over the same file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "actors/assets.h"
#include "actors/motion_data.h"
#include "engine/draw/draw.h"
#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/dispatch.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/content_fixtures.h"
#include "support/wave_file.h"

namespace {

std::string g_tempRoot;

void WriteStandInContent(const std::string& dir) {
  using fixtures::WriteFile;
  auto picture = [&](const std::string& name, int w, int h) { WriteFile(dir + "/" + name + ".bmp", testenv::SolidBmpFile(w, h, 0x907050)); };
  for (const char* n : {"COLLET", "COLLETRv", "COLLET2", "COLLETRv2"}) picture(n, 320, 1280);
  for (const char* n : {"COLLETEf", "COLLETEfRv", "COMMON", "COMMONRv"}) picture(n, 320, 1024);
  picture("FIELD_1", 320, 240);
  picture("FIELD_1Ef", 320, 480);
  picture("FIELD_1EfRv", 320, 480);
  picture("CHARASEL", 320, 960);
  for (const char* n : {"OPENING", "ENDING", "STAFFROLL"}) picture(n, 320, 480);
  for (int i = 0; i < kPortraitCount; ++i) picture(AssetNameTable[kAssetFirstPortrait + i], 160, 230);

  // Data files with every cell and a few frames per animation filled in, as a character has them.
  std::map<int, fixtures::CellRecord> cells;
  for (int c = 0; c < kCellCount; ++c) {
    fixtures::CellRecord r;
    r.anchorX = c % 7 - 3;
    r.anchorY = -30 - c % 11;
    r.boxes = {{{(c % 5) * 64, (c / 5) * 48, 64, 48}, {-10, -60, 20, 60}, {10, -40, 25, 12}, {0, 0, 0, 0}, {-8, -60, 16, 60}}};
    r.name = "cell " + std::to_string(c);
    cells[c] = r;
  }
  std::map<int, std::vector<fixtures::FrameRecord>> anims;
  for (int a = 0; a < kAnimCount; ++a)
    for (int f = 0; f < 12; ++f) anims[a].push_back({(a + f) % kCellCount, 3, 4, 2, 3, -1, 0, 0, 1, 0, 2, 5, f % 4});
  const std::string hit = fixtures::HitFileText(cells, "\r\n");
  const std::string frame = fixtures::FrameFileText(anims, "\r\n");
  for (const char* n : {"COLLET", "COLLETEf", "FIELD_1Ef", "COMMON", "CHARASEL", "OPENING", "ENDING", "STAFFROLL"}) {
    WriteFile(dir + "/" + n + ".HNT", hit);
    WriteFile(dir + "/" + n + ".FRM", frame);
  }

  // COLLET's voices, about a second each: the voice tables name the files.
  LoadVoices(AssetCollet, AssetCollet, AssetCollet, AssetCollet);
  std::filesystem::create_directories(dir + "/voice/COLLET");
  for (int k = 1; k < kVoiceKinds; ++k) {
    std::string path = VoicePaths[k][0];
    for (char& c : path)
      if (c == '\\') c = '/';
    WriteFile(dir + "/" + path, testenv::PcmWave(22050, 1, 16, 22050, 0));  // a second of silence
  }
}

// The game directory when its whole content has been generated (not only the title's few files
// that the tests put there), else a stand-in set.
std::string ContentDirectory() {
  plat::SetContentRoot(TARNEL_GAME_DIR);
  if (plat::FileExists("JOE.FRM") && plat::FileExists("COLLET.bmp")) return TARNEL_GAME_DIR;
  char pattern[] = "/tmp/tarnel-bench-XXXXXX";
  if (!mkdtemp(pattern)) return TARNEL_GAME_DIR;
  g_tempRoot = pattern;
  WriteStandInContent(g_tempRoot);
  return g_tempRoot;
}

void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  plat::headless::Install();
  static std::string config = std::filesystem::temp_directory_path() / "tarnel-bench-config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  plat::SetContentRoot(ContentDirectory());
  std::printf("content: %s\n", plat::ContentRoot().c_str());
  plat::WindowSpec desc;
  plat::OpenWindow(desc);
  elDraw::Screen(320, 240, 0);
  elSound::Init();
  InitMusic();
  GameSettings = GameSettingsRecord{};
  GameSettings.Password = LaunchToken;
}

void BM_LoadingScene(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) {
    SceneId = SceneLoading;
    RunScene();
    state.PauseTiming();
    if (SceneId != SceneTitle || SheetsLoaded != 1 || PortraitsLoaded != 1 || !VoiceLoaded[2][3]) {
      state.SkipWithError("the load failed");
      break;
    }
    UnloadMatchResources();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadingScene)->Unit(benchmark::kMillisecond);

// Its parts: the sheets and portraits,
void BM_SheetsAndPortraits(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) {
    LoadBattleSheets(AssetCollet, AssetCollet, AssetCollet, AssetCollet, kAssetFirstStage);
    LoadPortraits();
    state.PauseTiming();
    FreeBattleSheets();
    FreePortraits();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SheetsAndPortraits)->Unit(benchmark::kMillisecond);

// the voices,
void BM_Voices(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) {
    LoadVoices(AssetCollet, AssetCollet, AssetCollet, AssetCollet);
    state.PauseTiming();
    ReleaseVoices();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Voices)->Unit(benchmark::kMillisecond);

// and the motion data: 28 files into 14 sets.
void BM_MotionSets(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) LoadMotionSets(AssetCollet, AssetCollet, AssetCollet, AssetCollet, kAssetFirstStage);
}
BENCHMARK(BM_MotionSets)->Unit(benchmark::kMillisecond);

void BM_FrameFileOurs(benchmark::State& state) {
  SetUpGame();
  auto set = std::make_unique<AnimSet>();
  for (auto _ : state) benchmark::DoNotOptimize(ReadFrameFile("COLLET.FRM", *set));
}
BENCHMARK(BM_FrameFileOurs)->Unit(benchmark::kMillisecond);

// The peer: the C library reading one line at a time and converting it with atoi.
void BM_FrameFileCLibrary(benchmark::State& state) {
  SetUpGame();
  auto set = std::make_unique<AnimSet>();
  const std::string path = plat::ResolvePath("COLLET.FRM");
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
      state.SkipWithError("no frame file");
      break;
    }
    char line[512];
    for (Animation& a : set->Anims) {
      if (!std::fgets(a.Name, kAnimNameSize, f)) break;
      int32_t* fields[6] = {a.Cell, a.Duration, a.Damage, a.Push, a.Dx, a.Dy};
      for (int fr = 0; fr < kFrameCount; ++fr) {
        for (int32_t* field : fields) field[fr] = std::fgets(line, sizeof line, f) ? std::atoi(line) : 0;
        FrameFlags& x = a.Flags[fr];
        for (int32_t* field : {&x.Invincible, &x.Reserved1, &x.CommandWindow, &x.Reserved2, &x.GroundReaction,
                               &x.AirReaction, &x.Sound})
          *field = std::fgets(line, sizeof line, f) ? std::atoi(line) : 0;
      }
    }
    std::fclose(f);
    benchmark::DoNotOptimize(set.get());
  }
}
BENCHMARK(BM_FrameFileCLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_tempRoot.empty()) std::filesystem::remove_all(g_tempRoot);
  return 0;
}
