// Replays: a session recorded while a person played (TARNEL_RECORD), or a short hand-written
// script of per-frame inputs with expectations, run through the whole game on the headless
// backend, frame by frame. Used by build/tools/replay and by the tests.
//
// Script form (a recorded test):
//   # one line saying what the script shows
//   start                          the program from its start (loading, title, …), or
//   fight COLLET DHAST FIELD_3     straight into a fight between two characters on a stage, or
//   story 2                        straight into a chapter of the story (0..4, 5 the staff roll)
//   partners JOE REIA              (optional) the partners of the fight
//   mode 4                         (optional) the PlayMode of the fight (4, two players, unless given)
//   settings ControlMode=4 …       (optional) keys of the settings file over the defaults
//   controls Side1A=Space …        (optional) the players' keys and pad buttons (controls.ini)
//   seed 12345                     (optional) the calendar time the game reads for its random seed
//   30 6 5                         30 frames: side 1 holds 6 (right), side 2 holds 5 (nothing)
//   1 3A 5                         1 frame: side 1 down-right with A, side 2 neutral
//   2 5 5 +F1                      2 frames with the F1 key held as well (+ESC, +1, +Z, …), or
//   1 5 5 +PAD1PAUSE               a pad's pause or back button (+PAD1BACK, +PAD2PAUSE, …; the
//                                  side's pad must be in use under the control mode)
//   expect 95 side2.Health < 124   after frame 95 (a range: 10-20), compare a value
//   set 40 side2.Health 5          before frame 40 runs, put a value of the state (see
//                                  GameStateSet) — to start a case from the state it needs
//   repeat 20                      the input lines up to the matching 'end', 20 times over (blocks
//   1 5A 5                         may be nested), for example a button pressed and let go again
//   3 5 5                          and again
//   end
// Inputs are what each side's devices show: the keys of its device set, or its pad when the
// control mode gives it one. After the last line the devices rest. Frames count from 1: the first
// frame the game runs (start), or the first frame of the fight (fight) or of the chapter (story).
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "input/input.h"
#include "platform/session.h"

namespace replay {

struct InputRun {
  int64_t frames = 0;
  PlayerInput side[2];
  std::vector<uint32_t> keys;  // further keys held (virtual-key codes)
  bool padPause[2] = {}, padBack[2] = {};  // a side's pad pause and back buttons held
  int line = 0;
};

struct Expectation {
  int64_t first = 0, last = 0;
  std::string lhs, op, rhs;
  int line = 0;
  std::string text;
};

struct Setting {
  int64_t frame = 0;
  std::string name;
  int64_t value = 0;
  int line = 0;
};

struct Script {
  enum class Kind { Recorded, Start, Fight, Story } kind = Kind::Start;
  std::string description;
  std::vector<std::pair<std::string, std::string>> settings;  // over the defaults
  std::vector<std::pair<std::string, std::string>> controls;  // the [Controls] keys given
  uint32_t seed = 1;
  int32_t fighters[2] = {0, 0};
  int32_t partners[2] = {-1, -1};  // -1: the main character's own
  int32_t stage = 0;
  int32_t playMode = 4;
  int32_t chapter = 0;  // the story's chapter of a story header
  std::vector<InputRun> inputs;
  std::vector<Expectation> expectations;
  std::vector<Setting> sets;
  plat::session::SessionRecording recording;
  bool recordedFight = false;  // a recorded session of a fight started without the menus

  int64_t InputFrames() const;
  int64_t LastExpectedFrame() const;
  // The text of controls.ini the run starts with (empty: no file, the default keys).
  std::string ControlsFileText() const;
};

// Reads either form; false with a message naming the line.
bool ParseScript(const std::string& text, Script& out, std::string& error);
bool LoadScript(const std::string& path, Script& out, std::string& error);

struct RunOptions {
  int64_t frames = -1;            // stop after this many frames (-1: the script's own length)
  std::ostream* trace = nullptr;  // one line per frame
  bool keepHashes = false;        // the hash after every frame
  std::string pngDir;             // the presented picture every pngEvery frames
  int pngEvery = 0;
  std::string wavPath;            // what the mixer played
  std::string gameDir;            // the content; the build's game directory when empty
  // Called after every counted frame with its number; returning false ends the run there (a run
  // with frames = -1 and a hook goes on until the hook says stop).
  std::function<bool(int64_t frame)> afterFrame;
};

struct RunResult {
  bool ok = false;                  // ran, every expectation held and the replay did not drift
  std::string error;                // what stopped it, or the drift
  std::vector<std::string> failures;
  int64_t frames = 0;
  uint64_t finalHash = 0;
  std::vector<uint64_t> frameHashes;
};

RunResult Run(const Script& script, const RunOptions& options);

// The build's game directory (the folder of Tarnel3 and the content).
std::string DefaultGameDir();

}  // namespace replay
