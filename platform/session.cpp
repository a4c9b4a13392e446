/*
 * Records every outside reading of the game into a text file and plays a parsed recording back in
 * the same order. One global Recorder and one global Replayer hold all state; each Read function
 * answers from the replayer when there is one, and otherwise reads live and, while recording,
 * appends a token to the current pass line. BeginPass closes a pass: it writes the recorder's line
 * and moves the replayer to the next token list. Next hands out tokens one by one and keeps the
 * first mismatch as the drift message. ParseRecording turns file text into header lines and
 * per-pass token vectors, using ParseToken on each word.
 */
#include "platform/session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/profile.h"

namespace plat::session {

namespace {

// ---- recorder -------------------------------------------------------------------------------------
struct Recorder {
  // Owned by the recorder; closed by StopRecording.
  std::FILE* file = nullptr;
  // The pass line being built: "p" and then one " token" per Add. ReadClock may write and clear
  // part of it early, but no newline is written until BeginPass, so the file still gets one line
  // per pass.
  std::string line = "p";
  // Tokens hold the wrapping difference from this reading; starting at 0, the first t token holds
  // the raw clock value.
  uint32_t lastClock = 0;
  // Clock value of the last periodic write in ReadClock.
  uint32_t lastFlush = 0;
  PadReading lastPad[kPadCount];
  // False until a full reading is written for that pad, so a pad's first successful reading is
  // never written as "=".
  bool padKnown[kPadCount] = {};
};

Recorder* g_recorder = nullptr;

// ---- replayer ---------------------------------------------------------------------------------------
struct Replayer {
  // Only a pointer is kept; the recording must stay alive until StopReplay.
  const SessionRecording* recording = nullptr;
  // Index into recording->passes (0 is the start-up pass) and, next, the index of the next unread
  // token in it.
  size_t pass = 0;
  size_t token = 0;
  // Sum of the replayed clock deltas, returned as the clock.
  uint32_t lastClock = 0;
  // Last full reading per pad, handed out again for "j<pad>=" tokens.
  PadReading lastPad[kPadCount];
  bool ended = false;
  // Only the first mismatch is kept; later ones never overwrite it.
  std::string drift;
};

Replayer* g_replayer = nullptr;
// Reset by StartRecording and StartReplay, raised by BeginPass.
uint64_t g_passNumber = 0;
// Returned by reference from ReplayDrift when no replay runs.
const std::string kNoDrift;

// Callers check g_recorder first; this dereferences it unconditionally.
void Add(const std::string& token) {
  g_recorder->line += ' ';
  g_recorder->line += token;
}

void Flush() {
  if (!g_recorder || !g_recorder->file) return;
  std::fflush(g_recorder->file);
}

// The next token of the pass being replayed when it is of the kind asked for; otherwise the
// replay has left the recording, which is noted once.
const Token* Next(char kind, const char* what) {
  Replayer& r = *g_replayer;
  // A pass index past the recording leaves no tokens, so any read then counts as drift.
  const std::vector<Token>* tokens = r.pass < r.recording->passes.size() ? &r.recording->passes[r.pass] : nullptr;
  if (tokens && r.token < tokens->size()) {
    const Token& t = (*tokens)[r.token];
    // Any event letter, '-' included, answers a request for an event; for example 'e' accepts an
    // 'm' token, but 't' does not accept a 'j' token.
    bool match = t.kind == kind || (kind == 'e' && std::strchr("-duymbrghACDXQNR", t.kind) != nullptr);
    if (match) {
      // The index moves only on a match, so a mismatched token stays in place for the next
      // reading.
      ++r.token;
      return &t;
    }
    if (r.drift.empty())
      r.drift = "pass " + std::to_string(r.pass) + ": the game read " + what + " where the recording has '" +
                std::string(1, t.kind) + "'";
    return nullptr;
  }
  if (r.drift.empty())
    r.drift = "pass " + std::to_string(r.pass) + ": the game read " + what + " after the pass's last reading";
  return nullptr;
}

// Inverse of TokenToEvent; the number formats match what ParseToken reads back for each letter.
std::string EventToken(const Event& e) {
  char buf[64];
  switch (e.kind) {
    case EventKind::KeyDown: std::snprintf(buf, sizeof buf, "d%u", e.key); break;
    case EventKind::KeyUp: std::snprintf(buf, sizeof buf, "u%u", e.key); break;
    case EventKind::SysKeyDown: std::snprintf(buf, sizeof buf, "y%u", e.key); break;
    case EventKind::MouseMove: std::snprintf(buf, sizeof buf, "m%d,%d", e.x, e.y); break;
    case EventKind::MouseDown: std::snprintf(buf, sizeof buf, "b%u,%d,%d", e.button, e.x, e.y); break;
    case EventKind::MouseUp: std::snprintf(buf, sizeof buf, "r%u,%d,%d", e.button, e.x, e.y); break;
    case EventKind::Activate: return "A";
    case EventKind::Deactivate: return "D";
    case EventKind::Close: return "C";
    case EventKind::Destroyed: return "X";
    case EventKind::Quit: std::snprintf(buf, sizeof buf, "Q%u", e.code); break;
    case EventKind::CdNotify: std::snprintf(buf, sizeof buf, "N%u", e.code); break;
    case EventKind::Raise: return "R";
    case EventKind::PadDown: std::snprintf(buf, sizeof buf, "g%u,%u", e.code, e.button); break;
    case EventKind::PadUp: std::snprintf(buf, sizeof buf, "h%u,%u", e.code, e.button); break;
  }
  return buf;
}

bool TokenToEvent(const Token& t, Event& e) {
  // Cleared first so fields a kind does not set stay zero.
  e = Event{};
  switch (t.kind) {
    // '-' means no event was waiting, so the replay answers "none" exactly where the live read
    // did.
    case '-': return false;
    case 'd': e.kind = EventKind::KeyDown; e.key = t.v[0]; return true;
    case 'u': e.kind = EventKind::KeyUp; e.key = t.v[0]; return true;
    case 'y': e.kind = EventKind::SysKeyDown; e.key = t.v[0]; return true;
    case 'm':
      e.kind = EventKind::MouseMove;
      // The stored 32-bit pattern casts back to the signed value, for example 4294967291 becomes
      // -5.
      e.x = static_cast<int32_t>(t.v[0]);
      e.y = static_cast<int32_t>(t.v[1]);
      return true;
    case 'b':
    case 'r':
      e.kind = t.kind == 'b' ? EventKind::MouseDown : EventKind::MouseUp;
      e.button = t.v[0];
      e.x = static_cast<int32_t>(t.v[1]);
      e.y = static_cast<int32_t>(t.v[2]);
      return true;
    case 'A': e.kind = EventKind::Activate; return true;
    case 'D': e.kind = EventKind::Deactivate; return true;
    case 'C': e.kind = EventKind::Close; return true;
    case 'X': e.kind = EventKind::Destroyed; return true;
    case 'Q': e.kind = EventKind::Quit; e.code = t.v[0]; return true;
    case 'N': e.kind = EventKind::CdNotify; e.code = t.v[0]; return true;
    case 'R': e.kind = EventKind::Raise; return true;
    case 'g':
    case 'h':
      e.kind = t.kind == 'g' ? EventKind::PadDown : EventKind::PadUp;
      e.code = t.v[0];
      e.button = t.v[1];
      return true;
    default: return false;
  }
}

// Numbers of a token: up to four, separated by commas; false on anything else. Negative numbers
// (pointer positions left of the window) are kept as their 32-bit pattern.
bool ParseNumbers(const char* s, size_t count, uint32_t* out) {
  for (size_t i = 0; i < count; ++i) {
    bool negative = false;
    // At most one '-' per number.
    if (*s == '-') {
      negative = true;
      ++s;
    }
    // Each number needs at least one digit, so "" and "-" fail.
    if (*s < '0' || *s > '9') return false;
    uint64_t v = 0;
    while (*s >= '0' && *s <= '9') {
      v = v * 10 + static_cast<uint64_t>(*s - '0');
      // Anything above 32 bits fails, for example "4294967296".
      if (v > 0xFFFFFFFFull) return false;
      ++s;
    }
    // A negative number is stored as its two's complement: "-5" gives 4294967291.
    out[i] = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(v)) : static_cast<uint32_t>(v);
    if (i + 1 < count) {
      // Commas appear only between numbers.
      if (*s != ',') return false;
      ++s;
    }
  }
  // Nothing may follow the last number, so "1,2,3" read as two numbers fails.
  return *s == 0;
}

// Declared here because HexBytes uses it before its definition below.
int HexValue(char c);

// Pairs of hexadecimal digits to bytes; false on anything else.
bool HexBytes(const char* s, std::string& out) {
  out.clear();
  for (; s[0]; s += 2) {
    // With an odd count of digits, s[1] is the terminator and lo becomes -1, so the call fails
    // without reading past the end.
    int hi = HexValue(s[0]), lo = s[1] ? HexValue(s[1]) : -1;
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

bool ParseToken(const std::string& word, Token& t) {
  // Reset so no field from an earlier word carries over.
  t = Token{};
  if (word.empty()) return false;
  t.kind = word[0];
  const char* rest = word.c_str() + 1;
  switch (t.kind) {
    // One-letter tokens: nothing may follow the letter.
    case '-': case 'A': case 'D': case 'C': case 'X': case 'R':
      return *rest == 0;
    case 't': case 'd': case 'u': case 'y': case 'Q': case 'N': case 's':
      return ParseNumbers(rest, 1, t.v);
    case 'm': case 'g': case 'h': return ParseNumbers(rest, 2, t.v);
    // Only "v1" is accepted; ParseNumbers then stores 1 in v[0].
    case 'v': return rest[0] == '1' && rest[1] == 0 && ParseNumbers(rest, 1, t.v);
    case 'b': case 'r': return ParseNumbers(rest, 3, t.v);
    case 'c': case 'a':
      // Exactly one digit, 0 or 1, which ends up in v[0].
      return (rest[0] == '0' || rest[0] == '1') && rest[1] == 0 && ParseNumbers(rest, 1, t.v);
    case 'j': {
      // Only pads 0 and 1 can be named.
      if (rest[0] != '0' && rest[0] != '1') return false;
      t.pad = rest[0] - '0';
      // The assignment yields true, so this returns success.
      if (rest[1] == '=' && rest[2] == 0) return t.same = true;
      if (rest[1] == '-' && rest[2] == 0) return t.absent = true;
      return rest[1] == ':' && ParseNumbers(rest + 2, 4, t.v);
    }
    case 'n': {
      // n<op><code>[:hex]
      if (rest[0] < 'a' || rest[0] > 'z') return false;
      // The operation letter goes to v[1] and the result code to v[0].
      t.v[1] = static_cast<uint8_t>(rest[0]);
      const char* colon = std::strchr(rest + 1, ':');
      // The code runs up to the first colon, or to the end when there is none.
      std::string code = colon ? std::string(rest + 1, static_cast<size_t>(colon - rest - 1)) : std::string(rest + 1);
      if (!ParseNumbers(code.c_str(), 1, t.v)) return false;
      // No colon means no bytes; a colon followed by nothing gives empty text, since HexBytes
      // accepts "".
      return !colon || HexBytes(colon + 1, t.text);
    }
    case 'k': {
      const char* colon = std::strchr(rest, ':');
      std::string code = colon ? std::string(rest, static_cast<size_t>(colon - rest)) : std::string(rest);
      if (!ParseNumbers(code.c_str(), 1, t.v)) return false;
      // Escapes are decoded but not checked here; Unescape keeps a malformed one literally.
      if (colon) t.text = Unescape(colon + 1);
      return true;
    }
    default:
      return false;
  }
}

// -1 for any non-hex character; upper and lower case are both accepted.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Spaces become %20, so an escaped value never splits a pass line or a header line; for example "a
// b%" becomes "a%20b%25".
std::string Escape(const std::string& raw) {
  std::string out;
  for (unsigned char c : raw) {
    // c is unsigned, so bytes of 0x80 and above are escaped too.
    if (c < '!' || c > '~' || c == '%') {
      char buf[4];
      // The buffer fits '%', two hex digits and the terminator.
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Unescape(const std::string& escaped) {
  std::string out;
  for (size_t i = 0; i < escaped.size(); ++i) {
    int hi, lo;
    // A '%' without two hex digits after it is kept as an ordinary character; hi and lo are set
    // only when their test runs.
    if (escaped[i] == '%' && i + 2 < escaped.size() && (hi = HexValue(escaped[i + 1])) >= 0 &&
        (lo = HexValue(escaped[i + 2])) >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += escaped[i];
    }
  }
  return out;
}

// ---- recording ------------------------------------------------------------------------------------
bool StartRecording(const std::string& path, const std::vector<std::string>& header) {
  // Any earlier recording is ended first, which writes out its pending line.
  StopRecording();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "Tarnel3: cannot write the recording %s\n", path.c_str());
    return false;
  }
  g_recorder = new Recorder();
  g_recorder->file = f;
  g_passNumber = 0;
  // ParseRecording requires this exact first line.
  std::fprintf(f, "tarnel-recording 1\n# a session of Tarnel3: the settings file, then what the game read, pass by pass\n");
  // The settings file and the players' keys as the game is about to read them.
  for (const auto& [file, tag] : {std::make_pair("Tarnel3.ini", "ini"), std::make_pair(kControlsFile, "controls")}) {
    std::vector<uint8_t> bytes;
    std::string path = ProfilePath(file);
    // A file whose path is empty or that ReadWholeFile cannot read is skipped, so the recording
    // holds no lines for it.
    if (path.empty() || !ReadWholeFile(path, bytes, 1 << 20)) continue;
    std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    // A trailing newline adds no empty line: "a\nb\n" gives "a" and "b". An empty line is written
    // as "ini " and reads back as an empty string.
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string l = text.substr(start, end - start);
      // CR is dropped, so CRLF and LF files give the same lines.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      std::fprintf(f, "%s %s\n", tag, Escape(l).c_str());
      start = end + 1;
    }
  }
  // Written as given; ParseRecording accepts only "fight " and "partners " lines here and rejects
  // any other.
  for (const std::string& line : header) std::fprintf(f, "%s\n", line.c_str());
  std::fprintf(f, "begin\n");
  // Flushed so the header reaches the file before the first pass.
  std::fflush(f);
  return true;
}

void StartRecordingFromEnvironment(const std::vector<std::string>& header) {
  const char* path = std::getenv("TARNEL_RECORD");
  // An empty variable starts nothing.
  if (path && *path) StartRecording(path, header);
}

void StopRecording() {
  if (!g_recorder) return;
  // The current pass line has no newline yet, so it is completed here.
  std::fprintf(g_recorder->file, "%s\n", g_recorder->line.c_str());
  std::fclose(g_recorder->file);
  delete g_recorder;
  g_recorder = nullptr;
}

bool IsRecording() { return g_recorder != nullptr; }

void FlushRecording() { Flush(); }

// ---- playback -----------------------------------------------------------------------------------------
bool ParseRecording(const std::string& text, SessionRecording& out, std::string& error) {
  out = SessionRecording{};
  size_t start = 0;
  int lineNo = 0;
  bool header = true, sawFormat = false;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank and '#' lines are skipped in every part of the file, passes included.
    if (line.empty() || line[0] == '#') continue;
    if (!sawFormat) {
      if (line != "tarnel-recording 1") {
        error = "line " + std::to_string(lineNo) + ": not a recording of format 1";
        return false;
      }
      sawFormat = true;
      continue;
    }
    if (header) {
      if (line == "begin") {
        header = false;
      } else if (line.compare(0, 4, "ini ") == 0) {
        out.iniLines.push_back(Unescape(line.substr(4)));
      } else if (line == "ini") {
        out.iniLines.emplace_back();
      } else if (line.compare(0, 9, "controls ") == 0) {
        out.controlsLines.push_back(Unescape(line.substr(9)));
      } else if (line == "controls") {
        out.controlsLines.emplace_back();
      } else if (line.compare(0, 6, "fight ") == 0 || line.compare(0, 9, "partners ") == 0) {
        // Kept whole and unparsed.
        out.fightLines.push_back(line);
      } else {
        error = "line " + std::to_string(lineNo) + ": unknown header line";
        return false;
      }
      continue;
    }
    // Either "p" alone, a pass with no tokens, or "p " followed by tokens; "px" fails.
    if (line[0] != 'p' || (line.size() > 1 && line[1] != ' ')) {
      error = "line " + std::to_string(lineNo) + ": a pass line starts with 'p'";
      return false;
    }
    std::vector<Token> tokens;
    size_t pos = 1;
    while (pos < line.size()) {
      while (pos < line.size() && line[pos] == ' ') ++pos;
      if (pos >= line.size()) break;
      size_t stop = line.find(' ', pos);
      if (stop == std::string::npos) stop = line.size();
      Token t;
      if (!ParseToken(line.substr(pos, stop - pos), t)) {
        error = "line " + std::to_string(lineNo) + ": bad reading '" + line.substr(pos, stop - pos) + "'";
        return false;
      }
      tokens.push_back(std::move(t));
      pos = stop;
    }
    out.passes.push_back(std::move(tokens));
  }
  // A text holding only blank or comment lines fails here.
  if (!sawFormat) {
    error = "empty recording";
    return false;
  }
  if (header) {
    error = "the recording has no 'begin' line";
    return false;
  }
  return true;
}

// The recording is stored as a pointer, not copied; the pass index starts at 0, the start-up pass.
void StartReplay(const SessionRecording* recording) {
  StopReplay();
  g_replayer = new Replayer();
  g_replayer->recording = recording;
  g_passNumber = 0;
}

void StopReplay() {
  delete g_replayer;
  g_replayer = nullptr;
}

bool Replaying() { return g_replayer != nullptr; }
bool ReplayEnded() { return g_replayer && g_replayer->ended; }
const std::string& ReplayDrift() { return g_replayer ? g_replayer->drift : kNoDrift; }
uint64_t PassNumber() { return g_passNumber; }

// ---- the seam ---------------------------------------------------------------------------------------------
void BeginPass() {
  // With recording on, the first call writes the start-up pass's line; each later call writes the
  // line of the pass just ended.
  ++g_passNumber;
  if (g_recorder) {
    g_recorder->line += '\n';
    std::fputs(g_recorder->line.c_str(), g_recorder->file);
    g_recorder->line = "p";
  }
  if (g_replayer) {
    Replayer& r = *g_replayer;
    // Tokens left unread in the pass being closed mean the game read less than was recorded.
    if (r.pass < r.recording->passes.size() && r.token < r.recording->passes[r.pass].size() && r.drift.empty())
      r.drift = "pass " + std::to_string(r.pass) + ": the game read less than the recording holds";
    ++r.pass;
    r.token = 0;
    // Past the last pass every later read finds no tokens and reports drift.
    if (r.pass >= r.recording->passes.size()) r.ended = true;
  }
}

uint32_t ReadClock() {
  if (g_replayer) {
    Replayer& r = *g_replayer;
    const Token* t = Next('t', "the clock");
    // Off the recording, time still moves, so that no wait of the game can last for ever.
    r.lastClock += t ? t->v[0] : 1u;
    // The headless backend's own time is kept equal to the replayed clock.
    if (CurrentBackend().Headless()) static_cast<headless::HeadlessBackend&>(CurrentBackend()).now = r.lastClock;
    return r.lastClock;
  }
  uint32_t now = CurrentBackend().TimeMs();
  if (g_recorder) {
    // Unsigned subtraction wraps: last 4294967290 and now 5 give "t11".
    Add("t" + std::to_string(static_cast<uint32_t>(now - g_recorder->lastClock)));
    g_recorder->lastClock = now;
    // At least once a second the text gathered so far goes to the file without a newline and is
    // then cleared, so the line ends later in BeginPass.
    if (static_cast<uint32_t>(now - g_recorder->lastFlush) >= 1000u) {
      g_recorder->lastFlush = now;
      std::fputs(g_recorder->line.c_str(), g_recorder->file);
      g_recorder->line.clear();
      Flush();
    }
  }
  return now;
}

bool ReadExternalEvent(Event& event) {
  if (g_replayer) {
    const Token* t = Next('e', "the event queue");
    // A '-' token is consumed and answers false, as does a token of any other kind.
    return t && TokenToEvent(*t, event);
  }
  bool got = LiveExternalEvent(event);
  // "-" is recorded as well, so the replay makes the same number of reads.
  if (g_recorder) Add(got ? EventToken(event) : "-");
  return got;
}

bool ReadPadState(int pad, PadReading& out) {
  // An out-of-range pad returns before any token is read or written.
  if (pad < 0 || pad >= kPadCount) return false;
  if (g_replayer) {
    const Token* t = Next('j', "a pad");
    // The token is consumed even when it is about another pad or is absent.
    if (!t || t->absent || t->pad != pad) return false;
    if (!t->same) {
      PadReading& p = g_replayer->lastPad[pad];
      p.x = t->v[0];
      p.y = t->v[1];
      p.buttons = t->v[2];
      p.connection = t->v[3];
    }
    out = g_replayer->lastPad[pad];
    return true;
  }
  // The caller's out is the backend's starting value and is changed only on success.
  PadReading reading = out;
  bool ok = CurrentBackend().ReadPad(pad, reading);
  if (ok) out = reading;
  if (g_recorder) {
    std::string p = std::to_string(pad);
    if (!ok) {
      Add("j" + p + "-");
    } else if (g_recorder->padKnown[pad] && reading.x == g_recorder->lastPad[pad].x &&
               reading.y == g_recorder->lastPad[pad].y && reading.buttons == g_recorder->lastPad[pad].buttons &&
               reading.connection == g_recorder->lastPad[pad].connection) {
      // "=" only when all four fields equal the last reading written for this pad.
      Add("j" + p + "=");
    } else {
      char buf[80];
      std::snprintf(buf, sizeof buf, "j%d:%u,%u,%u,%u", pad, reading.x, reading.y, reading.buttons, reading.connection);
      Add(buf);
      // Only full readings update the comparison base.
      g_recorder->lastPad[pad] = reading;
      g_recorder->padKnown[pad] = true;
    }
  }
  return ok;
}

bool ReadCursorOverClient() {
  if (g_replayer) {
    const Token* t = Next('c', "the pointer");
    return t && t->v[0] == 1;
  }
  bool over = CurrentBackend().CursorOverClient();
  if (g_recorder) Add(over ? "c1" : "c0");
  return over;
}

bool ReadDisplayBlank() {
  if (g_replayer) {
    // Only a display that paces the presents was written down: anything else here means none.
    Replayer& r = *g_replayer;
    const std::vector<Token>* tokens = r.pass < r.recording->passes.size() ? &r.recording->passes[r.pass] : nullptr;
    // No Next here: a missing 'v' is not drift, and the token is consumed only when present,
    // matching the recorder, which writes v1 only when paced.
    if (!tokens || r.token >= tokens->size() || (*tokens)[r.token].kind != 'v') return false;
    ++r.token;
    return true;
  }
  bool paced = CurrentBackend().PresentWaitsForBlank();
  if (g_recorder && paced) Add("v1");
  return paced;
}

uint32_t ReadTimeSeed() {
  if (g_replayer) {
    const Token* t = Next('s', "the calendar time");
    // Off the recording the seed is 0.
    return t ? t->v[0] : 0u;
  }
  uint32_t seed = CurrentBackend().TimeSeed();
  if (g_recorder) Add("s" + std::to_string(seed));
  return seed;
}

bool ReadAudioPresent(bool (*live)()) {
  if (g_replayer) {
    const Token* t = Next('a', "the sound device");
    bool present = t && t->v[0] == 1;
    // The headless backend's sound flag takes the recorded answer first; live is asked only when
    // the recording says a device existed.
    if (CurrentBackend().Headless())
      static_cast<headless::HeadlessBackend&>(CurrentBackend()).audioDevicePresent = present;
    return present && live();
  }
  bool present = live();
  if (g_recorder) Add(present ? "a1" : "a0");
  return present;
}

uint32_t ReadCdCommand(const char* command, char* reply, size_t replySize,
                       uint32_t (*live)(const char*, char*, size_t)) {
  if (g_replayer) {
    const Token* t = Next('k', "the CD device");
    if (reply && replySize) {
      // snprintf cuts the recorded reply to replySize − 1 characters and terminates it; an empty
      // reply when off the recording.
      std::snprintf(reply, replySize, "%s", t ? t->text.c_str() : "");
    }
    // Code 1 when the recording has no matching token.
    return t ? t->v[0] : 1u;
  }
  // The answer is always taken in full so that the recording holds what the device said.
  char full[256] = "";
  uint32_t code = live(command, full, sizeof full);
  if (reply && replySize) std::snprintf(reply, replySize, "%s", full);
  // An empty reply adds no colon; code 0 with reply "ok" gives "k0:ok".
  if (g_recorder) Add("k" + std::to_string(code) + (full[0] ? ":" + Escape(full) : std::string()));
  return code;
}

uint32_t ReadNet(char op, uint8_t* data, size_t capacity, size_t& size, NetLive live, void* context) {
  // Set first so every return without data leaves size at 0.
  size = 0;
  if (g_replayer) {
    const Token* t = Next('n', "the network");
    // A token for another operation is still consumed; the first such case becomes the drift and
    // the call returns 0.
    if (t && t->v[1] != static_cast<uint8_t>(op) && g_replayer->drift.empty())
      g_replayer->drift = "pass " + std::to_string(g_replayer->pass) + ": the game asked the network for '" +
                          std::string(1, op) + "' where the recording has '" +
                          std::string(1, static_cast<char>(t->v[1])) + "'";
    if (!t || t->v[1] != static_cast<uint8_t>(op)) return 0;
    // Recorded bytes beyond the caller's capacity are dropped.
    size = std::min(capacity, t->text.size());
    if (size) std::memcpy(data, t->text.data(), size);
    return t->v[0];
  }
  uint32_t code = live(context, data, capacity, size);
  // Clamped before recording, so the recorded bytes never exceed the buffer.
  if (size > capacity) size = capacity;
  if (g_recorder) {
    static const char kHex[] = "0123456789abcdef";
    // For example op 'r', code 0 and the bytes 0x01 0xAB give "nr0:01ab"; HexValue reads the
    // lower-case digits back.
    std::string token = "n" + std::string(1, op) + std::to_string(code);
    if (size) {
      token += ':';
      for (size_t i = 0; i < size; ++i) {
        token += kHex[data[i] >> 4];
        token += kHex[data[i] & 15];
      }
    }
    Add(token);
  }
  return code;
}

}  // namespace plat::session
