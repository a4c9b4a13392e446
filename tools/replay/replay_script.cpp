// Reading the two forms of a replay.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "actors/assets.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "tools/replay/replay.h"

namespace replay {

namespace {

// Splits on any run of whitespace and drops it, so a blank or all-space line yields an empty
// vector, which the parser skips.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::string Upper(std::string s) {
  // The cast to unsigned char keeps std::toupper defined for bytes above 127, which would
  // otherwise be negative chars.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A character or stage by its asset name (without regard to case).
bool AssetByName(const std::string& name, int first, int last, int step, int32_t& out) {
  // Scans first..last inclusive in steps of step; the first name that matches wins, and out is
  // left untouched when none does.
  for (int a = first; a <= last; a += step) {
    if (Upper(AssetNameTable[a]) == Upper(name)) {
      out = a;
      return true;
    }
  }
  return false;
}

// "5", "3A", "2AB", "6C": a direction digit and the buttons held.
bool ParseInput(const std::string& w, PlayerInput& in) {
  // The first character must be a direction digit 1..9, so "0" or "A" fails; in is reset only
  // after that check, so any button not named stays at its default.
  if (w.empty() || w[0] < '1' || w[0] > '9') return false;
  in = PlayerInput{};
  in.Direction = w[0] - '0';
  for (size_t i = 1; i < w.size(); ++i) {
    // Letters are case-insensitive and may repeat: "3ab" gives direction 3 with A and B down,
    // while any other character, such as "3D", rejects the word.
    switch (std::toupper(static_cast<unsigned char>(w[i]))) {
      case 'A': in.ButtonA = ButtonDown; break;
      case 'B': in.ButtonB = ButtonDown; break;
      case 'C': in.ButtonC = ButtonDown; break;
      default: return false;
    }
  }
  return true;
}

// A key held as well: "+F1", "+ESC", "+Z", … (the names of controls.ini), or a side's pad pause
// or back button ("+PAD1PAUSE", "+PAD2BACK").
bool ExtraInput(const std::string& word, InputRun& r) {
  std::string n = Upper(word);
  for (int side = 0; side < 2; ++side) {
    std::string pad = "PAD" + std::to_string(side + 1);
    // Pad names are tried before key names, so "PAD1PAUSE" never reaches KeyByName; the
    // assignment's value, true, is what is returned.
    if (n == pad + "PAUSE") return r.padPause[side] = true;
    if (n == pad + "BACK") return r.padBack[side] = true;
  }
  uint32_t vk = plat::KeyByName(word);
  // KeyByName's 0 is taken as an unknown name.
  if (vk == 0) return false;
  r.keys.push_back(vk);
  return true;
}

bool IsOperator(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool Fail(std::string& error, int line, const std::string& what) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

}  // namespace

// Counts the frames after every 'repeat' has been expanded, because expansion copies the runs into
// inputs while parsing.
int64_t Script::InputFrames() const {
  int64_t n = 0;
  for (const InputRun& r : inputs) n += r.frames;
  return n;
}

std::string Script::ControlsFileText() const {
  // A recorded session keeps its controls lines verbatim, one newline after each.
  if (kind == Kind::Recorded) {
    std::string text;
    for (const std::string& l : recording.controlsLines) text += l + "\n";
    return text;
  }
  if (controls.empty()) return std::string();
  // With one pair A=Z this yields the controls section header line, then "A=Z", each ending in a
  // newline.
  std::string text = std::string("[") + plat::kControlsSection + "]\n";
  for (const auto& [name, value] : controls) text += name + "=" + value + "\n";
  return text;
}

// The latest frame any expectation or 'set' refers to, or 0 when there are none.
int64_t Script::LastExpectedFrame() const {
  int64_t n = 0;
  for (const Expectation& e : expectations) n = std::max(n, e.last);
  for (const Setting& s : sets) n = std::max(n, s.frame);
  return n;
}

bool ParseScript(const std::string& text, Script& out, std::string& error) {
  // Reset first so nothing from an earlier script survives, whichever branch runs.
  out = Script{};
  if (text.compare(0, 17, "tarnel-recording ") == 0) {
    out.kind = Script::Kind::Recorded;
    out.description = "a recorded session";
    if (!plat::session::ParseRecording(text, out.recording, error)) return false;
    // No fight lines means the session went through the menus, so there is no header to take
    // fighters or a stage from.
    if (out.recording.fightLines.empty()) return true;
    // A session of a fight started without the menus: the same header as a recorded test's.
    std::string header;
    for (const std::string& l : out.recording.fightLines) header += l + "\n";
    Script fight;
    // The fight lines are parsed as a script of their own, and an error in them comes back through
    // the same error string.
    if (!ParseScript(header, fight, error)) return false;
    out.fighters[0] = fight.fighters[0];
    out.fighters[1] = fight.fighters[1];
    out.partners[0] = fight.partners[0];
    out.partners[1] = fight.partners[1];
    out.stage = fight.stage;
    out.playMode = fight.playMode;
    out.recordedFight = true;
    out.description = "a recorded fight";
    return true;
  }
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool header = false;
  // Open 'repeat' blocks: how many times, and where their input lines begin.
  struct Repeat {
    int64_t times;
    size_t first;
    int line;
  };
  std::vector<Repeat> repeats;
  constexpr size_t kMaxInputLines = 1000000;
  while (std::getline(in, line)) {
    ++lineNo;
    // Files written with CRLF endings keep the CR after getline, since LoadScript opens them in
    // binary mode.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (w[0][0] == '#') {
      // Only a comment before the header can become the description, and only while none is set; a
      // bare "#" leaves it empty, so a later comment may still set it.
      if (out.description.empty() && !header) {
        size_t start = line.find_first_not_of("# \t");
        out.description = start == std::string::npos ? "" : line.substr(start);
      }
      continue;
    }
    if (w[0] == "start") {
      if (header || w.size() != 1) return Fail(error, lineNo, "'start' stands alone, once, before the inputs");
      out.kind = Script::Kind::Start;
      header = true;
    } else if (w[0] == "fight") {
      if (header || w.size() != 4) return Fail(error, lineNo, "'fight FIGHTER FIGHTER STAGE', once, before the inputs");
      if (!AssetByName(w[1], 0, 40, 4, out.fighters[0]) || !AssetByName(w[2], 0, 40, 4, out.fighters[1]))
        return Fail(error, lineNo, "unknown fighter");
      if (!AssetByName(w[3], kAssetFirstStage, StageAsset(kStageCount), 3, out.stage))
        return Fail(error, lineNo, "unknown stage (FIELD_1 … FIELD_11)");
      out.kind = Script::Kind::Fight;
      header = true;
    } else if (w[0] == "story") {
      int64_t chapter;
      if (header || w.size() != 2 || !ParseStateNumber(w[1], chapter) || chapter < 0 || chapter > 5)
        return Fail(error, lineNo, "'story CHAPTER' (0..5), once, before the inputs");
      out.kind = Script::Kind::Story;
      out.chapter = static_cast<int32_t>(chapter);
      header = true;
    } else if (!header) {
      return Fail(error, lineNo, "a script begins with 'start', 'fight' or 'story'");
    } else if (w[0] == "partners") {
      // 'partners' and 'mode' are only accepted once the kind is Fight; a second occurrence
      // overwrites the first.
      if (out.kind != Script::Kind::Fight || w.size() != 3 || !AssetByName(w[1], 0, 40, 4, out.partners[0]) ||
          !AssetByName(w[2], 0, 40, 4, out.partners[1]))
        return Fail(error, lineNo, "'partners FIGHTER FIGHTER' after 'fight'");
    } else if (w[0] == "mode") {
      int64_t m;
      if (out.kind != Script::Kind::Fight || w.size() != 2 || !ParseStateNumber(w[1], m) || m < 0 || m > 5)
        return Fail(error, lineNo, "'mode N' (0..5) after 'fight'");
      out.playMode = static_cast<int32_t>(m);
    } else if (w[0] == "settings") {
      for (size_t i = 1; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        // One line may carry several pairs; only a missing '=' or an empty key fails, so "KEY="
        // stores an empty value.
        if (eq == std::string::npos || eq == 0) return Fail(error, lineNo, "settings are KEY=VALUE");
        out.settings.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
      }
    } else if (w[0] == "controls") {
      for (size_t i = 1; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) return Fail(error, lineNo, "controls are NAME=KEY (controls.ini)");
        out.controls.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
      }
    } else if (w[0] == "seed") {
      int64_t s;
      // The range check keeps the cast to uint32_t exact.
      if (w.size() != 2 || !ParseStateNumber(w[1], s) || s < 0 || s > 0xFFFFFFFFll) return Fail(error, lineNo, "'seed N'");
      out.seed = static_cast<uint32_t>(s);
    } else if (w[0] == "set") {
      Setting st;
      st.line = lineNo;
      if (w.size() != 4 || !ParseStateNumber(w[1], st.frame) || st.frame < 1 || !ParseStateNumber(w[3], st.value) ||
          !GameStateSettable(w[2]))
        return Fail(error, lineNo, "'set FRAME NAME VALUE' with a value the state lets a test set");
      st.name = w[2];
      out.sets.push_back(st);
    } else if (w[0] == "expect") {
      Expectation e;
      e.line = lineNo;
      // The search starts at index 1 so that a leading minus sign is not read as the range dash;
      // "-5" then parses as a single frame and fails the check below.
      size_t dash = w.size() > 1 ? w[1].find('-', 1) : std::string::npos;
      // Exactly five words are required; with "10-20" first is 10 and last is 20, and without a
      // dash only first is parsed.
      bool frames = w.size() == 5 && (dash == std::string::npos
                                          ? ParseStateNumber(w[1], e.first)
                                          : ParseStateNumber(w[1].substr(0, dash), e.first) && ParseStateNumber(w[1].substr(dash + 1), e.last));
      if (dash == std::string::npos) e.last = e.first;
      if (!frames || e.first < 1 || e.last < e.first || !IsOperator(w[3]))
        return Fail(error, lineNo, "'expect FRAME[-FRAME] NAME OP VALUE' with OP one of == != < <= > >=");
      e.lhs = w[2];
      e.op = w[3];
      e.rhs = w[4];
      // Keeps the original spacing of the line from "expect" onward, with any indentation dropped.
      e.text = line.substr(line.find("expect"));
      out.expectations.push_back(e);
    } else if (w[0] == "repeat") {
      int64_t times;
      if (w.size() != 2 || !ParseStateNumber(w[1], times) || times < 1 || times > 100000)
        return Fail(error, lineNo, "'repeat N' (1..100000), then input lines, then 'end'");
      // Records where the block's runs will start in inputs; a nested repeat pushes on top and is
      // closed by the nearest 'end'.
      repeats.push_back({times, out.inputs.size(), lineNo});
    } else if (w[0] == "end") {
      if (w.size() != 1 || repeats.empty()) return Fail(error, lineNo, "'end' closes a 'repeat'");
      const Repeat r = repeats.back();
      repeats.pop_back();
      // The block is copied because inserting a range of a vector into that same vector is not
      // allowed by the standard library.
      const std::vector<InputRun> block(out.inputs.begin() + static_cast<std::ptrdiff_t>(r.first), out.inputs.end());
      if (block.size() * static_cast<size_t>(r.times) > kMaxInputLines)
        return Fail(error, lineNo, "the repeated input lines are too many");
      // The block is already present once, so times minus one copies are appended: 'repeat 3' over
      // two lines leaves six; an inner block expands before its outer one copies it.
      for (int64_t k = 1; k < r.times; ++k) out.inputs.insert(out.inputs.end(), block.begin(), block.end());
    } else {
      InputRun r;
      r.line = lineNo;
      // Both side words are required; a count outside 1..10,000,000 rejects the line.
      if (w.size() < 3 || !ParseStateNumber(w[0], r.frames) || r.frames < 1 || r.frames > 10000000 ||
          !ParseInput(w[1], r.side[0]) || !ParseInput(w[2], r.side[1]))
        return Fail(error, lineNo, "an input line is 'FRAMES SIDE1 SIDE2 [+KEY …]', for example '30 6 5' or '1 3A 5'");
      for (size_t i = 3; i < w.size(); ++i)
        if (w[i][0] != '+' || !ExtraInput(w[i].substr(1), r)) return Fail(error, lineNo, "unknown key " + w[i]);
      out.inputs.push_back(r);
    }
  }
  // An empty text or one holding only comments fails here, reported against the last line read.
  if (!header) return Fail(error, lineNo, "a script begins with 'start', 'fight' or 'story'");
  // Reports the innermost 'repeat' still open.
  if (!repeats.empty()) return Fail(error, repeats.back().line, "this 'repeat' has no 'end'");
  return true;
}

bool LoadScript(const std::string& path, Script& out, std::string& error) {
  // Binary mode leaves the bytes unchanged; the parser strips any CR itself.
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream s;
  s << f.rdbuf();
  return ParseScript(s.str(), out, error);
}

}  // namespace replay
