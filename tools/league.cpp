// build/tools/league [MATCHES] [--fighters A,B,...] [--strong] [--moves]: the CPU against itself, headless,
// for every ordered pair of fighters on the home stage of the second, MATCHES best-of-three matches
// each (default 4) with different seeds, and a table of what happened: wins per fighter, rounds
// ended by knock-out and by time, the mean round length, the longest combo, and the rounds in which
// one side never landed a hit; per fighter, the blows landed per round and the damage per blow.
// --strong plays the stronger CPU (it guards on every threatened frame). The game runs with its
// real battle step and content; nothing is drawn. --moves adds where each fighter's damage came
// from, by the animation its fighter showed, and what each fighter was doing when it was hit.
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "cpu/cpu.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "input/input.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/instance.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "tools/replay/replay.h"

namespace {

constexpr int32_t kRoundFrames = 99 * 60 + 120;

struct Totals {
  int matches = 0, wins = 0;
  int rounds = 0, roundsWon = 0;
  long long hits = 0, damage = 0;  // blows that took the opponent's Health, and what they took
  std::map<int32_t, long long> damageByAnim;
  std::map<int32_t, long long> takenByAnim;
  long long taken = 0;
};

struct RoundResult {
  int winner = -1;  // 0 side 1, 1 side 2
  bool knockOut = false;
  int frames = 0;
  int longestCombo = 0;
  bool oneSided = false;  // one side never landed a hit
  int hits[2] = {0, 0};    // per side: blows that took the opponent's Health
  int damage[2] = {0, 0};
  std::map<int32_t, int> damageByAnim[2];  // per side: the damage dealt while its fighter showed each animation
  std::map<int32_t, int> takenByAnim[2];   // per side: the damage taken, by what its fighter showed the frame before
};

bool RunUntil(bool (*done)()) {
  for (int frames = 0; frames < 2000; ++frames) {
    if (done()) return true;
    uint64_t before = FramesRun;
    for (int i = 0; i < 100000 && FramesRun == before; ++i)
      if (!MainLoopPass()) return false;
  }
  return false;
}

// One round of the match already loaded: set up, fought by both CPUs without drawing, decided by
// knock-out or, at time-up, by Health (a tie to side 1).
RoundResult PlayRound(plat::headless::HeadlessBackend& backend, uint32_t seed) {
  RoundResult r;
  backend.timeSeed = seed;  // both CPUs take their new random sequence from it
  SceneId = SceneRoundInit;
  SceneStep = 0;
  RoundInitScene();
  BeginFightAtOnce();
  bool hit[2] = {false, false};
  int32_t lastHealth[2] = {Health[0], Health[1]};
  int32_t lastAnim[2] = {ActorTable[1].Anim, ActorTable[2].Anim};
  for (r.frames = 0; r.frames < kRoundFrames && SceneId == SceneFight; ++r.frames) {
    UpdateSideInputs();
    // With the stronger CPU's rules (PlayMode 2) the game plays only side 2; side 1 gets the same.
    if (PlayMode == 2) RunCpuForSide(0);
    BattleStep();
    ScrollCamera();
    RoundTimerTick();
    for (int s = 0; s < 2; ++s) {
      r.longestCombo = std::max(r.longestCombo, ComboCount[s]);
      if (Health[1 - s] < lastHealth[1 - s]) {
        hit[s] = true;
        r.hits[s] += 1;
        r.damage[s] += lastHealth[1 - s] - Health[1 - s];
        r.damageByAnim[s][ActorTable[1 + s].Anim] += lastHealth[1 - s] - Health[1 - s];
        r.takenByAnim[1 - s][lastAnim[1 - s]] += lastHealth[1 - s] - Health[1 - s];
      }
      lastHealth[1 - s] = Health[1 - s];
    }
    for (int s = 0; s < 2; ++s) lastAnim[s] = ActorTable[1 + s].Anim;
  }
  r.knockOut = Health[0] <= 0 || Health[1] <= 0;
  if (Health[1] <= 0 && Health[0] > 0)
    r.winner = 0;
  else if (Health[0] <= 0 && Health[1] > 0)
    r.winner = 1;
  else
    r.winner = Health[1] > Health[0] ? 1 : 0;
  r.oneSided = !hit[0] || !hit[1];
  return r;
}

std::vector<int32_t> ParseFighters(const std::string& list) {
  std::vector<int32_t> out;
  size_t start = 0;
  while (start < list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::string name = list.substr(start, comma - start);
    for (int a = 0; a <= 40; a += 4)
      if (strcasecmp(AssetNameTable[a], name.c_str()) == 0) out.push_back(a);
    start = comma + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int matchesPerPair = 4;
  bool strong = false, moves = false;
  std::vector<int32_t> fighters = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--strong") {
      strong = true;
    } else if (a == "--moves") {
      moves = true;
    } else if (a == "--fighters" && i + 1 < argc) {
      fighters = ParseFighters(argv[++i]);
    } else if (!a.empty() && a[0] >= '1' && a[0] <= '9') {
      matchesPerPair = std::atoi(a.c_str());
    } else {
      std::fprintf(stderr, "usage: league [MATCHES] [--fighters A,B,...] [--strong] [--moves]\n");
      return 2;
    }
  }
  // A private settings and runtime directory, and the game started headless on its content.
  char pattern[] = "/tmp/tarnel-league-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) return 1;
  std::string dir = made;
  std::filesystem::create_directories(dir + "/config/tarnel3");
  std::filesystem::create_directories(dir + "/runtime");
  chmod((dir + "/runtime").c_str(), 0700);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (dir + "/runtime").c_str(), 1);
  std::ofstream(dir + "/config/tarnel3/Tarnel3.ini")
      << "[Tarnel3]\nExist=Exist\nDisplayMode=1\nVerticalSyncWait=1\nControlMode=1\nPassword=" << LaunchToken
      << "\nGameSpeed=60\nNothfeir=Exist\nOldCollet=Exist\n";
  plat::SetContentRoot(replay::DefaultGameDir());
  auto& backend = plat::headless::Install();
  backend.audioDevicePresent = false;
  ResetGameState();
  if (!StartUp() || !RunUntil([] { return SceneId == SceneTitle; })) {
    std::fprintf(stderr, "league: the game did not start (is the content built?)\n");
    return 1;
  }

  std::map<int32_t, Totals> totals;
  int rounds = 0, knockOuts = 0, oneSided = 0, longestCombo = 0;
  long long roundFrames = 0;
  std::map<std::pair<int32_t, int32_t>, int> pairWins;
  uint32_t seed = 1;
  for (int32_t a : fighters) {
    for (int32_t b : fighters) {
      if (a == b) continue;
      for (int m = 0; m < matchesPerPair; ++m) {
        Side1Character = a;
        Side2Character = b;
        Side1Partner = a;
        Side2Partner = b;
        MatchStage = HomeStage(b);
        PlayMode = 5;
        MatchLoadingScene();
        // The stronger CPU plays with the rules of PlayMode 2.
        if (strong) PlayMode = 2;
        int won[2] = {0, 0};
        while (won[0] < 2 && won[1] < 2) {
          RoundResult r = PlayRound(backend, seed++ * 2654435761u);
          if (strong) PlayMode = 2;
          won[r.winner] += 1;
          ++rounds;
          knockOuts += r.knockOut;
          oneSided += r.oneSided;
          roundFrames += r.frames;
          longestCombo = std::max(longestCombo, r.longestCombo);
          totals[a].rounds += 1;
          totals[b].rounds += 1;
          totals[r.winner == 0 ? a : b].roundsWon += 1;
          totals[a].hits += r.hits[0];
          totals[a].damage += r.damage[0];
          totals[b].hits += r.hits[1];
          totals[b].damage += r.damage[1];
          for (auto& [anim, d] : r.damageByAnim[0]) totals[a].damageByAnim[anim] += d;
          for (auto& [anim, d] : r.damageByAnim[1]) totals[b].damageByAnim[anim] += d;
          for (auto& [anim, d] : r.takenByAnim[0]) totals[a].takenByAnim[anim] += d;
          for (auto& [anim, d] : r.takenByAnim[1]) totals[b].takenByAnim[anim] += d;
          totals[a].taken += r.damage[1];
          totals[b].taken += r.damage[0];
        }
        int winner = won[0] == 2 ? a : b;
        totals[a].matches += 1;
        totals[b].matches += 1;
        totals[winner].wins += 1;
        pairWins[{a, b}] += winner == a;
      }
    }
  }

  std::printf("%-10s %8s %6s %7s %10s %11s %9s\n", "fighter", "matches", "wins", "win %", "rounds %", "hits/round",
              "dmg/hit");
  for (int32_t f : fighters) {
    const Totals& t = totals[f];
    std::printf("%-10s %8d %6d %6.1f%% %9.1f%% %11.1f %9.1f\n", AssetNameTable[f], t.matches, t.wins,
                t.matches ? 100.0 * t.wins / t.matches : 0.0, t.rounds ? 100.0 * t.roundsWon / t.rounds : 0.0,
                t.rounds ? double(t.hits) / t.rounds : 0.0, t.hits ? double(t.damage) / t.hits : 0.0);
  }
  if (moves) {
    // Where each fighter's damage came from: the animation its fighter showed when the opponent's
    // Health fell (a projectile's hit counts for whatever its thrower was doing by then).
    std::printf("\ndamage by the fighter's animation at the time, share of all its damage:\n");
    auto shares = [&](const std::map<int32_t, long long> Totals::*byAnim, long long Totals::*sum) {
      for (int32_t f : fighters) {
        const Totals& t = totals[f];
        std::vector<std::pair<long long, int32_t>> byShare;
        for (auto& [anim, d] : t.*byAnim) byShare.push_back({d, anim});
        std::sort(byShare.rbegin(), byShare.rend());
        std::printf("%-10s", AssetNameTable[f]);
        for (size_t i = 0; i < byShare.size() && i < 8; ++i)
          std::printf(" %2d:%4.1f%%", byShare[i].second, t.*sum ? 100.0 * byShare[i].first / (t.*sum) : 0.0);
        std::printf("\n");
      }
    };
    shares(&Totals::damageByAnim, &Totals::damage);
    // And what each fighter was doing the frame before it was hit.
    std::printf("\ndamage taken by the fighter's animation the frame before, share of all it took:\n");
    shares(&Totals::takenByAnim, &Totals::taken);
  }
  std::printf("\nrounds %d: %d by knock-out (%.1f%%), %d by time; mean length %.1f s; longest combo %d; "
              "rounds where one side never landed a hit: %d\n",
              rounds, knockOuts, rounds ? 100.0 * knockOuts / rounds : 0.0, rounds - knockOuts,
              rounds ? roundFrames / 60.0 / rounds : 0.0, longestCombo, oneSided);
  std::printf("\nwins of the row's fighter (side 1) against the column's (side 2), of %d:\n%-10s", matchesPerPair, "");
  for (int32_t b : fighters) std::printf(" %4.4s", AssetNameTable[b]);
  std::printf("\n");
  for (int32_t a : fighters) {
    std::printf("%-10s", AssetNameTable[a]);
    for (int32_t b : fighters) {
      if (a == b)
        std::printf(" %4s", "-");
      else
        std::printf(" %4d", pairWins[{a, b}]);
    }
    std::printf("\n");
  }
  elSound::Shutdown();
  elDraw::Shutdown();
  plat::ReleaseSingleInstance();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
