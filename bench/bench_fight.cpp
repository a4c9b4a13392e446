// One whole fight frame, headless: the battle step, the camera and both passes of the frame with
// every blend on, two fighters trading blows and a screen kept full of effects (sparks, particles,
// dust, banners). Then, for each of the eleven fighters, the same frame while that fighter
// performs its heaviest super over and over against a standing DHAST. Prints the median time of
// a frame and its share of a 60 Hz frame, and the resident memory of the game in the fight.
//   build/bench/bench_fight [--benchmark_...]
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "input/commands.h"
#include "input/input.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

std::string g_dir;

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    std::getline(status, key);
  }
  return 0;
}

bool RunFramesUntil(bool (*done)()) {
  for (int frames = 0; frames < 1000; ++frames) {
    if (done()) return true;
    uint64_t before = FramesRun;
    for (int i = 0; i < 100000 && FramesRun == before; ++i)
      if (!MainLoopPass()) return false;
  }
  return false;
}

// The game started headless from its content and taken straight into a round.
bool StartFight(int32_t side1, int32_t side2, int32_t stage) {
  char pattern[] = "/tmp/tarnel-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) return false;
  g_dir = made;
  std::filesystem::create_directories(g_dir + "/config/tarnel3");
  std::filesystem::create_directories(g_dir + "/runtime");
  chmod((g_dir + "/runtime").c_str(), 0700);
  setenv("XDG_CONFIG_HOME", (g_dir + "/config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (g_dir + "/runtime").c_str(), 1);
  std::ofstream(g_dir + "/config/tarnel3/Tarnel3.ini")
      << "[Tarnel3]\nExist=Exist\nDisplayMode=1\nVerticalSyncWait=1\nControlMode=1\nHalfBlend=0\nAddBlend=0\n"
         "EdgeBlend=0\nPassword="
      << LaunchToken << "\nMusicOnOff=0\nGameSpeed=100\n";
  plat::SetContentRoot(std::string(TARNEL_GAME_DIR) + "/");
  plat::headless::Install();
  ResetGameState();
  if (!StartUp()) return false;
  if (!RunFramesUntil([] { return SceneId == SceneTitle; })) return false;
  Side1Character = side1;
  Side2Character = side2;
  Side1Partner = side1;
  Side2Partner = side2;
  MatchStage = stage;
  PlayMode = 4;
  SceneId = SceneMatchLoading;
  SceneStep = 0;
  if (!RunFramesUntil([] { return SceneId == SceneMap; })) return false;
  BeginFightAtOnce();
  return true;
}

// Keeps about seventy effects on the screen: sparks, hit particles, dust, and a banner a side.
void KeepEffectsUp() {
  int effects = 0, banners = 0;
  for (const Actor& a : ActorTable) {
    if (a.Kind != KindCommonEffect) continue;
    if (a.State == 2 || a.State == 6 || a.State == 24 || a.State == 25) ++effects;
    if (a.State >= 0x100 && a.State <= 0x104) ++banners;
  }
  for (; effects < 70; ++effects) {
    int32_t x = CameraX + 90 + plat::Random() % 140, y = -10 - plat::Random() % 80;
    switch (effects % 4) {
      case 0: SpawnCommonEffect(2, 2, x, y, 8, DrawAdditive); break;
      case 1: {
        uint32_t s = SpawnCommonEffect(24, 14, x, y, 8, 0x25);
        if (s) ActorTable[s].VelX = plat::Random() % 8 - 4;
        break;
      }
      case 2: SpawnCommonEffect(6, 4, x, 18, 8, 0x25); break;
      default: SpawnCommonEffect(25, 15, x, y, 8, 0x25); break;
    }
  }
  if (banners < 2) {
    Announce(1, 105);
    Announce(2, 107);
  }
}

// One frame of the fight as the game runs it, drawn; the round goes on for as long as the
// benchmark runs.
void RunFightFrame() {
  Health[0] = Health[1] = kFullHealth;
  SceneId = SceneFight;
  BattleStep();
  ScrollCamera();
  RoundTimerTick();
  elDraw::ClearBackBuffer();
  DrawScene();
  benchmark::ClobberMemory();
}

void FightFrame(benchmark::State& state) {
  int64_t frame = 0;
  for (auto _ : state) {
    // The two fighters walk in and trade attacks.
    ++frame;
    SideInput[0] = PlayerInput{};
    SideInput[1] = PlayerInput{};
    SideInput[0].Direction = frame % 40 < 20 ? 6 : 5;
    SideInput[1].Direction = frame % 40 < 20 ? 4 : 5;
    if (frame % 13 == 0) SideInput[0].ButtonA = ButtonDown;
    if (frame % 17 == 0) SideInput[1].ButtonB = ButtonDown;
    KeepEffectsUp();
    RunFightFrame();
  }
}

// Each fighter's heaviest super (the most stocks; the one with the most pieces where two cost
// the same) and the motion that makes it, for side 1 facing right.
struct HeavySuper {
  int32_t asset;
  const char* name;
  const char* motion;
};
const HeavySuper kHeavySupers[] = {
    {AssetCollet, "COLLET", "623"}, {AssetNothfeir, "NOTHFEIR", "26"}, {AssetJoe, "JOE", "26"},
    {AssetGyril, "GYRIL", "24"},    {AssetMetchen, "METCHEN", "26"},   {AssetAldis, "ALDIS", "26"},
    {AssetReia, "REIA", "24"},      {AssetFaulona, "FAULONA", "623"},  {AssetIce, "ICE", "623"},
    {AssetDhast, "DHAST", "623"},   {AssetOldcollet, "Oldcollet", "26"},
};

// A new match between the fighter and DHAST on DHAST's home stage, from the fight in progress.
bool SwitchFight(int32_t side1) {
  UnloadMatchResources();
  Side1Character = Side1Partner = side1;
  Side2Character = Side2Partner = AssetDhast;
  MatchStage = HomeStage(AssetDhast);
  SceneId = SceneMatchLoading;
  SceneStep = 0;
  if (!RunFramesUntil([] { return SceneId == SceneMap; })) return false;
  BeginFightAtOnce();
  return true;
}

void SuperFrame(benchmark::State& state, const HeavySuper* move) {
  if (!SwitchFight(move->asset)) {
    state.SkipWithError("the match did not load");
    return;
  }
  size_t n = std::strlen(move->motion);
  int64_t frames = 0, inSuper = 0;
  for (auto _ : state) {
    ++frames;
    if (ActorTable[1].Anim == 35 || ActorTable[1].Anim == 36) ++inSuper;  // the super animations
    SideInput[0] = PlayerInput{};
    SideInput[1] = PlayerInput{};
    if (ActorTable[1].State == kStateStanding) {
      // Full power and the motion in the history: the press of A and B on this frame starts it.
      Power[0] = 80;  // three stocks: enough for any super, and exactly what COLLET's heaviest asks
      std::memcpy(CommandHistory[1] + kHistoryNewest + 1 - n, move->motion, n);
      SideInput[0].Direction = 5;
      SideInput[0].ButtonA = SideInput[0].ButtonB = ButtonDown;
    }
    RunFightFrame();
  }
  // The share of frames the fighter spent in a super: a move that never started shows as 0.
  state.counters["in_super_%"] = frames ? 100.0 * double(inSuper) / double(frames) : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!StartFight(AssetCollet, AssetDhast, StageAsset(3))) {
    std::fprintf(stderr, "bench_fight: the game did not reach a fight (is the content built?)\n");
    return 1;
  }
  benchmark::RegisterBenchmark("FightFrame/blends_on/COLLET_vs_DHAST", FightFrame)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(9)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("share_of_60Hz_%", [](const std::vector<double>& v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2] / (1e6 / 60.0) * 100.0;
      });
  for (const HeavySuper& move : kHeavySupers)
    benchmark::RegisterBenchmark((std::string("FightFrame/heaviest_super/") + move.name).c_str(), SuperFrame, &move)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("resident memory in the fight: %.1f MB\n", ResidentKb() / 1024.0);
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
  return 0;
}
