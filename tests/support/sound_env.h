// The set-up of the sound tests: the game's test environment with the sound engine, the music
// state and the wait slots started as display setup starts them, and small readers of what the
// headless audio device recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "shell/system.h"
#include "support/test_env.h"
#include "support/wave_file.h"

namespace testenv {

using AudioRecord = plat::headless::HeadlessBackend::AudioRecord;

class SoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    elSystem::InitAllWaits();
    ASSERT_TRUE(elSound::Init());
    InitMusic();
  }

  // "Play name@time", "Loop name@time", "Stop name@time" for every record.
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const AudioRecord& r : backend->audioLog) {
      const char* kind = r.kind == AudioRecord::Play ? "Play " : r.kind == AudioRecord::Loop ? "Loop " : "Stop ";
      out.push_back(kind + r.label + "@" + std::to_string(r.timeMs));
    }
    return out;
  }

  int UsedObjects() const {
    int n = 0;
    for (const elSound::SoundObject& o : elSound::Objects) n += o.used;
    return n;
  }

  // The channel of buffer b of a loaded object.
  static int Channel(int object, int b = 0) { return elSound::Objects[object].buffers[b]; }
};

}  // namespace testenv
