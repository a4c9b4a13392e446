// The content generator: writes the game's whole content directory.
//
//   tarnel_content GAME_DIR
//
// The output depends only on the descriptions compiled into this program (and, for the voices,
// on the installed espeak-ng), so two runs write the same bytes.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/assets.h"

int main(int argc, char** argv) {
  using namespace content;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_DIR\n", argv[0]);
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  try {
    Output out(argv[1]);
    std::vector<FighterSpec> roster = MakeRoster();
    std::vector<std::function<void()>> jobs;
    // The slow jobs first, so that the two workers finish together.
    jobs.push_back([&] { BuildMusic(out); });
    for (const FighterSpec& f : roster) jobs.push_back([&out, &f] { BuildFighter(f, out); });
    for (const FighterSpec& f : roster)
      if (!f.voiceDir.empty()) jobs.push_back([&out, &f] { BuildVoices(f, out); });
    jobs.push_back([&] { BuildStages(out); });
    jobs.push_back([&] { BuildMenus(roster, out); });
    jobs.push_back([&] { BuildPictures(roster, out); });
    jobs.push_back([&] { BuildCommon(roster, out); });
    jobs.push_back([&] { BuildMaps(out); });
    jobs.push_back([&] { BuildSoundEffects(out); });
    jobs.push_back([&] { BuildLauncherPicture(out); });

    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    std::string error;
    auto worker = [&] {
      for (size_t i; (i = next++) < jobs.size();) {
        try {
          jobs[i]();
        } catch (const std::exception& e) {
          std::lock_guard<std::mutex> lock(errorMutex);
          if (error.empty()) error = e.what();
        }
      }
    };
    std::thread helper(worker);
    worker();
    helper.join();
    if (!error.empty()) throw std::runtime_error(error);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("content: %zu files, %.1f MB in %.1f s\n", out.files(), out.bytes() / 1048576.0, seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
