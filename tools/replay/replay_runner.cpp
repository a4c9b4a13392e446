// Running a replay: the whole game on the headless backend, in a private settings and runtime
// directory, frame by frame.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "actors/assets.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/instance.h"
#include "platform/png.h"
#include "platform/session.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "tools/replay/direct_fight.h"
#include "tools/replay/replay.h"

#ifndef TARNEL_GAME_DIR
// With no directory given by the build, DefaultGameDir returns an empty string.
#define TARNEL_GAME_DIR ""
#endif

namespace replay {

namespace {

// Passes the game may take to run one frame before the replay gives up on it (a frame waits at
// most a few hundred passes for events and the pacing).
constexpr int kPassesPerFrameLimit = 100000;

// A private settings and runtime directory for the run, and the variables that point at them,
// put back as they were afterwards.
class PrivateDirectories {
 public:
  // mkdtemp fills in the XXXXXX of the writable pattern in place; on failure root_ stays empty, Ok
  // reports false and no variable is changed, though both are still saved for the destructor.
  PrivateDirectories() {
    char pattern[] = "/tmp/tarnel-replay-XXXXXX";
    const char* made = mkdtemp(pattern);
    root_ = made ? made : "";
    Keep("XDG_CONFIG_HOME");
    Keep("XDG_RUNTIME_DIR");
    if (!root_.empty()) {
      std::filesystem::create_directories(root_ + "/config/tarnel3");
      std::filesystem::create_directories(root_ + "/runtime");
      // The XDG base directory rules want the runtime directory accessible by its owner only.
      chmod((root_ + "/runtime").c_str(), 0700);
      setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
      setenv("XDG_RUNTIME_DIR", (root_ + "/runtime").c_str(), 1);
    }
  }
  ~PrivateDirectories() {
    // Each kept variable is restored, or unset when it did not exist before; the error_code form
    // of remove_all keeps the destructor from throwing.
    for (auto& [name, value] : saved_) {
      if (value.first)
        setenv(name.c_str(), value.second.c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  bool Ok() const { return !root_.empty(); }
  void WriteSettings(const std::string& text) const {
    std::ofstream(root_ + "/config/tarnel3/Tarnel3.ini", std::ios::binary) << text;
  }
  // The players' keys the run starts with; no file at all when there are none.
  void WriteControls(const std::string& text) const {
    if (!text.empty()) std::ofstream(root_ + "/config/tarnel3/" + plat::kControlsFile, std::ios::binary) << text;
  }

 private:
  void Keep(const char* name) {
    const char* v = getenv(name);
    // Existence is kept apart from the value so a variable set to an empty string is put back
    // rather than unset.
    saved_.emplace_back(name, std::make_pair(v != nullptr, v ? std::string(v) : std::string()));
  }
  std::string root_;
  std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved_;
};

// The script's keys replace a default of the same name in place and new keys are appended in
// order, so the last of duplicates wins. Example: ControlMode=4 Foo=1 turns ControlMode=1 into 4
// and adds Foo=1 after GameSpeed.
std::string DefaultSettings(const Script& s) {
  std::vector<std::pair<std::string, std::string>> keys = {
      {"Exist", "Exist"},    {"DisplayMode", "1"}, {"VerticalSyncWait", "0"},
      {"ControlMode", "1"},  {"HalfBlend", "0"},   {"AddBlend", "0"},
      {"EdgeBlend", "0"},    {"Password", std::to_string(LaunchToken)},
      {"MusicOnOff", "0"},   {"GameSpeed", "60"},
  };
  for (const auto& [key, value] : s.settings) {
    bool replaced = false;
    for (auto& k : keys) {
      if (k.first == key) {
        k.second = value;
        replaced = true;
      }
    }
    if (!replaced) keys.emplace_back(key, value);
  }
  std::string text = "[Tarnel3]\n";
  for (const auto& [key, value] : keys) text += key + "=" + value + "\n";
  return text;
}

// The last setting with the key wins; text strtol cannot read gives 0, and the fallback applies
// only when the key is absent.
int32_t SettingValue(const Script& s, const char* key, int32_t fallback) {
  int32_t v = fallback;
  for (const auto& [k, value] : s.settings)
    if (k == key) v = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
  return v;
}

// The inputs of frame f (from 1); the devices rest after the last line.
const InputRun* InputsOf(const Script& s, int64_t frame) {
  // Walks the runs summing their lengths. Example: runs of 30 and 1 frames give frame 30 the
  // first, frame 31 the second and frame 32 null; a run of 0 frames is never chosen.
  int64_t start = 1;
  for (const InputRun& r : s.inputs) {
    if (frame < start + r.frames) return &r;
    start += r.frames;
  }
  return nullptr;
}

// Puts the devices in the state the script gives for the frame: the keys of each side's device
// set as key events, and the pad when the control mode gives the side one.
class Devices {
 public:
  Devices(plat::headless::HeadlessBackend& b, int32_t controlMode, const plat::ControlMap& map)
      : backend_(b), mode_(controlMode), map_(map) {
    // Pads are connected once, for the sides the control mode gives one; keyboard sides get none.
    for (int side = 0; side < 2; ++side)
      if (UsesPad(side)) backend_.ConnectPad(side);
  }

  // Only differences from the keys held last frame become events, so a key kept down yields no new
  // press; a null run leaves both sides neutral with no extra keys.
  void Set(const InputRun* run) {
    std::set<uint32_t> want;
    PlayerInput neutral;
    for (int side = 0; side < 2; ++side) {
      const PlayerInput& in = run ? run->side[side] : neutral;
      if (UsesPad(side)) {
        SetPad(side, in, run && run->padPause[side], run && run->padBack[side]);
      } else {
        AddKeys(side, in, want);
      }
    }
    if (run) want.insert(run->keys.begin(), run->keys.end());
    for (uint32_t k : down_)
      if (!want.count(k)) backend_.PushKeyUp(k);
    for (uint32_t k : want)
      if (!down_.count(k)) backend_.PushKeyDown(k);
    down_ = want;
  }

 private:
  // Mode 2 gives side 1 a pad, mode 3 side 2, mode 4 both; every other mode uses keys.
  bool UsesPad(int side) const { return side == 0 ? (mode_ == 2 || mode_ == 4) : (mode_ == 3 || mode_ == 4); }

  // The pad's buttons are the ones the side's A, B, C, pause and back are on.
  void SetPad(int side, const PlayerInput& in, bool pause, bool back) {
    plat::PadReading& r = backend_.pads[side].reading;
    int d = in.Direction;
    // Directions follow the numeric keypad: 1, 4 and 7 put x at 0, 3, 6 and 9 at 65535, 7 to 9 put
    // y at 0 and 1 to 3 at 65535, anything else centres at 32767. Example: 3 gives x 65535, y
    // 65535.
    r.x = (d == 1 || d == 4 || d == 7) ? 0u : (d == 3 || d == 6 || d == 9) ? 65535u : 32767u;
    r.y = (d >= 7) ? 0u : (d <= 3) ? 65535u : 32767u;
    r.buttons = 0;
    auto hold = [&](bool down, int action) {
      // The map's pad entries count buttons from 1, so button n sets bit n - 1.
      if (down) r.buttons |= 1u << (map_.pad[plat::SidePad(side, action)] - 1);
    };
    hold(in.ButtonA == ButtonDown, plat::kPadA);
    hold(in.ButtonB == ButtonDown, plat::kPadB);
    hold(in.ButtonC == ButtonDown, plat::kPadC);
    hold(pause, plat::kPadPause);
    hold(back, plat::kPadBack);
  }

  void AddKeys(int side, const PlayerInput& in, std::set<uint32_t>& keys) const {
    auto k = [&](int action) { return map_.key[plat::SideKey(side, action)]; };
    int d = in.Direction;
    // The same keypad reading as SetPad: 9 holds up and right, 5 holds nothing.
    if (d >= 7) keys.insert(k(plat::kKeyUp));
    if (d == 3 || d == 6 || d == 9) keys.insert(k(plat::kKeyRight));
    if (d <= 3) keys.insert(k(plat::kKeyDown));
    if (d == 1 || d == 4 || d == 7) keys.insert(k(plat::kKeyLeft));
    if (in.ButtonA == ButtonDown) keys.insert(k(plat::kKeyA));
    if (in.ButtonB == ButtonDown) keys.insert(k(plat::kKeyB));
    if (in.ButtonC == ButtonDown) keys.insert(k(plat::kKeyC));
  }

  plat::headless::HeadlessBackend& backend_;
  int32_t mode_;
  plat::ControlMap map_;
  std::set<uint32_t> down_;
};

// Any operator other than the five named is treated as >=.
bool Compare(int64_t a, const std::string& op, int64_t b) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

// A literal number is tried first, then a named value of the game state; false when it is neither.
bool Operand(const std::string& s, int64_t& v) { return ParseStateNumber(s, v) || GameStateValue(s, v); }

// Writes a 44-byte WAV header for 16-bit PCM in two channels, so the samples are taken as
// interleaved pairs; byte rate is rate times 4 and block alignment 4, every field little-endian.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    f.put(static_cast<char>(v & 0xFF));
    f.put(static_cast<char>(v >> 8));
  };
  uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 4);
  u16(4);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
}

class Runner {
 public:
  Runner(const Script& s, const RunOptions& o, RunResult& r) : s_(s), o_(o), r_(r) {}

  void Run() {
    PrivateDirectories dirs;
    if (!dirs.Ok()) {
      r_.error = "cannot make a private directory under /tmp";
      return;
    }
    std::string gameDir = o_.gameDir.empty() ? DefaultGameDir() : o_.gameDir;
    std::error_code ec;
    // The content root is made absolute when it can be; on error the path is kept as given, and a
    // trailing slash is always added, so an empty path left unresolved becomes '/'.
    std::filesystem::path absolute = std::filesystem::absolute(gameDir, ec);
    if (!ec) gameDir = absolute.string();
    if (gameDir.empty() || gameDir.back() != '/') gameDir += '/';
    plat::SetContentRoot(gameDir);
    backend_ = &plat::headless::Install();
    elSound::Shutdown();
    elDraw::Shutdown();
    ResetGameState();
    // Every operand of every expectation is checked before the game runs, so an unknown name fails
    // the run at once rather than at its frame.
    for (const Expectation& e : s_.expectations) {
      int64_t v;
      if (!Operand(e.lhs, v) || !Operand(e.rhs, v)) {
        r_.error = "line " + std::to_string(e.line) + ": unknown value in '" + e.text + "'";
        return;
      }
    }
    // Audio is captured into audio_ only when a WAV is wanted; capture is turned off after either
    // kind of run.
    if (!o_.wavPath.empty()) plat::CaptureAudio(&audio_);
    if (!o_.pngDir.empty()) std::filesystem::create_directories(o_.pngDir, ec);
    dirs.WriteControls(s_.ControlsFileText());
    // A recorded session brings its own settings lines; drift is reported only when nothing else
    // stopped the run, and the replay is stopped in either case.
    if (s_.kind == Script::Kind::Recorded) {
      std::string ini;
      for (const std::string& l : s_.recording.iniLines) ini += l + "\n";
      dirs.WriteSettings(ini);
      plat::session::StartReplay(&s_.recording);
      RunRecorded();
      if (r_.error.empty() && !plat::session::ReplayDrift().empty())
        r_.error = "the replay left the recording: " + plat::session::ReplayDrift();
      plat::session::StopReplay();
    } else {
      dirs.WriteSettings(DefaultSettings(s_));
      backend_->timeSeed = s_.seed;
      RunScripted();
    }
    plat::CaptureAudio(nullptr);
    if (!o_.wavPath.empty()) WriteWav(o_.wavPath, audio_, plat::AudioRate());
    r_.finalHash = GameStateHash();
    // An expectation whose range ends after the last frame run could not be checked fully, so it
    // counts as a failure.
    for (const Expectation& e : s_.expectations)
      if (e.last > r_.frames) r_.failures.push_back("line " + std::to_string(e.line) + ": '" + e.text +
                                                    "': the replay ended after frame " + std::to_string(r_.frames));
    // Shuts down what the run started so a second Run in the same process begins afresh, as
    // --twice needs.
    elSound::Shutdown();
    elDraw::Shutdown();
    elDraw::FreeText();
    plat::ReleaseSingleInstance();
    r_.ok = r_.error.empty() && r_.failures.empty();
  }

 private:
  void RunRecorded() {
    if (!StartUp()) {
      r_.error = "the game did not start";
      return;
    }
    DirectFight fight(s_);
    if (s_.recordedFight) GameSettings.Password = LaunchToken;  // as the fight tool vouches for it
    int64_t limit = o_.frames;
    const size_t passes = s_.recording.passes.size();
    // Passes run until the recording's last pass; a frame is counted only when FramesRun moves,
    // since one frame can take many passes.
    while (plat::session::PassNumber() + 1 < passes) {
      uint64_t before = FramesRun;
      bool going = MainLoopPass();
      if (s_.recordedFight) fight.AfterPass();
      bool more = true;
      if (FramesRun != before) {
        AfterFrame();
        if (o_.afterFrame) more = o_.afterFrame(r_.frames);
      }
      if (!more || !going || (limit >= 0 && r_.frames >= limit) || !plat::session::ReplayDrift().empty()) break;
    }
  }

  void RunScripted() {
    // The devices are built before the game starts, so the pads are connected from its first pass;
    // the mode defaults to 1 as in DefaultSettings.
    Devices devices(*backend_, SettingValue(s_, "ControlMode", 1), plat::ParseControls(s_.ControlsFileText()));
    if (!StartUp()) {
      r_.error = "the game did not start";
      return;
    }
    if (s_.kind == Script::Kind::Fight && !EnterFight(devices)) return;
    if (s_.kind == Script::Kind::Story && !EnterStory(devices)) return;
    // With no frame limit and no hook the run lasts as long as the longer of the inputs and the
    // last expectation. Example: 31 input frames and an expectation at frame 95 give 95 frames,
    // the last 64 with resting devices.
    int64_t limit = o_.frames >= 0 ? o_.frames
                    : o_.afterFrame ? INT64_MAX
                                    : std::max(s_.InputFrames(), s_.LastExpectedFrame());
    while (r_.frames < limit) {
      // Inputs and sets for the frame about to run, numbered from 1, are put in place before it
      // runs.
      devices.Set(InputsOf(s_, r_.frames + 1));
      for (const Setting& st : s_.sets)
        if (st.frame == r_.frames + 1) GameStateSet(st.name, st.value);
      if (!RunOneFrame()) break;
      AfterFrame();
      if (o_.afterFrame && !o_.afterFrame(r_.frames)) break;
    }
  }

  // From the title straight into a round of the script's fight: the match is loaded and the round
  // set up as the game does it, then the fight begins without the map and the banners. These
  // frames are not counted.
  bool EnterFight(Devices& devices) {
    devices.Set(nullptr);
    if (!RunUncountedUntil([] { return SceneId == SceneTitle; })) return false;
    SetUpMatch(s_);
    if (!RunUncountedUntil([] { return SceneId == SceneMap; })) return false;
    BeginFightAtOnce();
    return true;
  }

  // From the title straight into a chapter of the story, as its item starts the story for one
  // player. These frames are not counted.
  bool EnterStory(Devices& devices) {
    devices.Set(nullptr);
    if (!RunUncountedUntil([] { return SceneId == SceneTitle; })) return false;
    PlayMode = 1;
    StoryMode = 1;
    StoryChapter = s_.chapter;
    SceneId = SceneStory;
    SceneStep = 0;
    SceneFrame = 0;
    return true;
  }

  template <class Done>
  bool RunUncountedUntil(Done done) {
    // Tries up to 1000 frames, testing the condition before each; a frame that does not advance
    // within the pass limit still uses up one try.
    for (int frames = 0; frames < 1000; ++frames) {
      if (done()) return true;
      uint64_t before = FramesRun;
      for (int i = 0; i < kPassesPerFrameLimit && FramesRun == before; ++i)
        if (!MainLoopPass()) {
          r_.error = "the game ended before the fight";
          return false;
        }
    }
    r_.error = "the game did not reach the fight";
    return false;
  }

  // Passes until the game has run a frame; false when the game ended first.
  bool RunOneFrame() {
    uint64_t before = FramesRun;
    for (int i = 0; i < kPassesPerFrameLimit; ++i) {
      if (!MainLoopPass()) return false;
      if (FramesRun != before) return true;
    }
    r_.error = "the game ran no frame in " + std::to_string(kPassesPerFrameLimit) + " passes";
    return false;
  }

  void AfterFrame() {
    // The frame number is raised first, so hashes, trace lines, pictures and checks all use
    // numbers from 1.
    int64_t f = ++r_.frames;
    uint64_t hash = GameStateHash();
    if (o_.keepHashes) r_.frameHashes.push_back(hash);
    if (o_.trace) *o_.trace << "frame " << f << " " << GameStateTrace() << "\n";
    // A picture is written only on every pngEvery-th frame and once the backend has presented one,
    // named with six zero-padded digits and enlarged twice.
    if (o_.pngEvery > 0 && !o_.pngDir.empty() && f % o_.pngEvery == 0 && !backend_->lastFrame.empty()) {
      char name[64];
      std::snprintf(name, sizeof name, "/frame%06lld.png", static_cast<long long>(f));
      plat::WritePng(o_.pngDir + name, backend_->lastFrame.data(), backend_->frameWidth, backend_->frameHeight,
                     backend_->frameWidth, 2);
    }
    // Each expectation is evaluated on every frame of its range, its operands read afresh from the
    // state.
    for (const Expectation& e : s_.expectations) {
      if (f < e.first || f > e.last) continue;
      int64_t a = 0, b = 0;
      Operand(e.lhs, a);
      Operand(e.rhs, b);
      // The right side's value is added to the message only when it is a name: text with any
      // character other than a minus sign, digits, x and hex letters. Example: side2.Health is
      // shown, 124 is not.
      if (!Compare(a, e.op, b))
        r_.failures.push_back("line " + std::to_string(e.line) + ": '" + e.text + "' failed at frame " +
                              std::to_string(f) + " (" + e.lhs + " = " + std::to_string(a) +
                              (Operand(e.rhs, b) && e.rhs.find_first_not_of("-0123456789xXabcdefABCDEF") != std::string::npos
                                   ? ", " + e.rhs + " = " + std::to_string(b)
                                   : "") +
                              ")");
    }
  }

  const Script& s_;
  const RunOptions& o_;
  RunResult& r_;
  plat::headless::HeadlessBackend* backend_ = nullptr;
  std::vector<int16_t> audio_;
};

}  // namespace

std::string DefaultGameDir() { return TARNEL_GAME_DIR; }

RunResult Run(const Script& script, const RunOptions& options) {
  RunResult result;
  // The runner fills result through its reference, and the private directories are removed when
  // the runner's Run returns.
  Runner(script, options, result).Run();
  return result;
}

}  // namespace replay
