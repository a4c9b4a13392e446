// build/tools/replay FILE [options]: plays a recorded session or a recorded test through the whole
// game on the headless backend and prints the hash of the game state at the end.
//   --trace            one line per frame: the scene, its step, and each fighter
//   --frames N         stop after N frames
//   --png-every N DIR  the presented picture of every Nth frame as DIR/frameNNNNNN.png
//   --wav FILE         what the mixer played, as a WAV file
//   --hashes           the hash after every frame, one per line
//   --twice            play it twice in this process and compare the hashes frame by frame
//   --game-dir DIR     the content to play with (the build's game directory by default)
// Exit status: 0 when it ran to its end with every expectation met; 1 when an expectation failed,
// the replay left its recording or the two runs differed; 2 for a file that cannot be read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/replay/replay.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: replay FILE [--trace] [--frames N] [--png-every N DIR] [--wav FILE] [--hashes] [--twice] "
               "[--game-dir DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  replay::RunOptions options;
  bool hashes = false, twice = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--trace") {
      options.trace = &std::cout;
    } else if (a == "--frames" && i + 1 < argc) {
      options.frames = std::atoll(argv[++i]);
    } else if (a == "--png-every" && i + 2 < argc) {
      options.pngEvery = std::atoi(argv[++i]);
      options.pngDir = argv[++i];
      if (options.pngEvery < 1) return Usage();
    } else if (a == "--wav" && i + 1 < argc) {
      options.wavPath = argv[++i];
    } else if (a == "--hashes") {
      hashes = true;
    } else if (a == "--twice") {
      twice = true;
    } else if (a == "--game-dir" && i + 1 < argc) {
      options.gameDir = argv[++i];
    } else if (!a.empty() && a[0] != '-' && file.empty()) {
      file = a;
    } else {
      return Usage();
    }
  }
  if (file.empty()) return Usage();
  replay::Script script;
  std::string error;
  if (!replay::LoadScript(file, script, error)) {
    std::fprintf(stderr, "replay: %s: %s\n", file.c_str(), error.c_str());
    return 2;
  }
  if (!script.description.empty()) std::printf("%s\n", script.description.c_str());
  options.keepHashes = hashes || twice;
  replay::RunResult result = replay::Run(script, options);
  if (hashes)
    for (size_t i = 0; i < result.frameHashes.size(); ++i)
      std::printf("frame %zu %016llx\n", i + 1, static_cast<unsigned long long>(result.frameHashes[i]));
  int status = result.ok ? 0 : 1;
  if (!result.error.empty()) std::printf("error: %s\n", result.error.c_str());
  for (const std::string& f : result.failures) std::printf("failed: %s\n", f.c_str());
  if (twice) {
    replay::RunOptions again = options;
    again.trace = nullptr;
    again.pngDir.clear();
    again.wavPath.clear();
    replay::RunResult second = replay::Run(script, again);
    size_t n = std::min(result.frameHashes.size(), second.frameHashes.size());
    size_t differ = n;
    for (size_t i = 0; i < n; ++i) {
      if (result.frameHashes[i] != second.frameHashes[i]) {
        differ = i;
        break;
      }
    }
    if (differ < n || result.frameHashes.size() != second.frameHashes.size() || result.finalHash != second.finalHash) {
      std::printf("the second run differs from frame %zu on\n", differ + 1);
      status = 1;
    } else {
      std::printf("the second run is the same at every frame\n");
    }
  }
  std::printf("frames %lld hash %016llx\n", static_cast<long long>(result.frames),
              static_cast<unsigned long long>(result.finalHash));
  return status;
}
