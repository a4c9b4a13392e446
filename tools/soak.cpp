// build/tools/soak MINUTES [--game-dir DIR]: the whole game, headless and nobody at the keys, for MINUTES minutes of
// real time. The idle title starts the demonstration, the demonstration's match ends and the title
// comes back, again and again, so every pass through loading, fight, result and release is played
// many times over. Prints the matches played, the process's resident memory and the heap it holds
// after the first match and at the end (and once a minute on the way), the heap each time the
// title comes back (the same point of every cycle), and fails when the game stops on its own.
// Run by scripts/soak; not part of the test suite.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "tools/replay/replay.h"

namespace {

// Resident memory in KiB, from /proc/self/statm (pages).
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return -1;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The bytes the program holds from the allocator: unlike the resident size it does not keep what
// fragmentation leaves mapped, so a leak shows here first.
long HeapKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  double minutes = argc >= 2 ? std::strtod(argv[1], &end) : 0;
  bool gameDir = argc == 4 && std::string(argv[2]) == "--game-dir";
  if ((argc != 2 && !gameDir) || end == argv[1] || *end != '\0' || !(minutes > 0)) {
    std::fprintf(stderr, "usage: soak MINUTES [--game-dir DIR]\n");
    return 2;
  }
  replay::Script script;
  std::string error;
  if (!replay::ParseScript("# the demonstration, over and over\nstart\n", script, error)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  const Clock::duration length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minutes * 60));
  Clock::time_point nextReport = started + std::chrono::minutes(1);
  long matches = 0, firstRss = -1, lastRss = -1, firstHeap = -1, lastHeap = -1;
  long titleHeap = -1, titleRss = -1, firstTitleHeap = -1;
  int64_t lastScene = -1;
  bool timeUp = false;

  replay::RunOptions options;
  if (gameDir) options.gameDir = argv[3];  // a copy, so that a rebuild meanwhile does not touch it
  options.afterFrame = [&](int64_t frame) {
    int64_t scene = 0;
    GameStateValue("SceneId", scene);
    if (scene == SceneMatchResult && lastScene != SceneMatchResult) {
      ++matches;
      if (firstRss < 0) {
        firstRss = ResidentKiB();
        firstHeap = HeapKiB();
        std::printf("after the first match (frame %lld): resident %ld KiB, heap in use %ld KiB\n",
                    static_cast<long long>(frame), firstRss, firstHeap);
        std::fflush(stdout);
      }
    }
    if (scene == SceneTitle && lastScene != SceneTitle && matches > 0) {
      // Back on the title, the match released: the same point every time, whichever fighters
      // were loaded, so growth from one visit to the next is what the game keeps.
      titleHeap = HeapKiB();
      titleRss = ResidentKiB();
      if (firstTitleHeap < 0) firstTitleHeap = titleHeap;
    }
    lastScene = scene;
    if ((frame & 255) != 0) return true;
    // The headless backend logs every sound for the tests; here nobody reads the log, and left
    // alone it would grow with the sounds the matches play.
    static_cast<plat::headless::HeadlessBackend&>(plat::CurrentBackend()).audioLog.clear();
    Clock::time_point now = Clock::now();
    if (now >= nextReport) {
      nextReport += std::chrono::minutes(1);
      std::printf("%4.0f min: %ld matches, frame %lld, resident %ld KiB, heap in use %ld KiB; on the title last: "
                  "resident %ld KiB, heap %ld KiB\n",
                  std::chrono::duration<double>(now - started).count() / 60, matches,
                  static_cast<long long>(frame), ResidentKiB(), HeapKiB(), titleRss, titleHeap);
      std::fflush(stdout);
    }
    timeUp = now - started >= length;
    if (timeUp) {  // while the game still holds its match
      lastRss = ResidentKiB();
      lastHeap = HeapKiB();
    }
    return !timeUp;
  };
  replay::RunResult result = replay::Run(script, options);
  std::printf("played %ld matches in %lld frames (%.1f hours of game time)\n", matches,
              static_cast<long long>(result.frames), result.frames / 60.0 / 3600.0);
  std::printf("resident memory: %ld KiB after the first match, %ld KiB at the end (%+ld KiB)\n", firstRss, lastRss,
              lastRss - firstRss);
  std::printf("heap in use: %ld KiB after the first match, %ld KiB at the end (%+ld KiB)\n", firstHeap, lastHeap,
              lastHeap - firstHeap);
  std::printf("heap in use on the title between matches: %ld KiB the first time, %ld KiB the last (%+ld KiB)\n",
              firstTitleHeap, titleHeap, titleHeap - firstTitleHeap);
  if (!timeUp) {
    std::printf("error: the game stopped before the time was up%s%s\n", result.error.empty() ? "" : ": ",
                result.error.c_str());
    return 1;
  }
  if (matches == 0) {
    std::printf("error: no match was played\n");
    return 1;
  }
  return 0;
}
