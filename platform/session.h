// The session seam: everything the game reads from outside itself passes through here — the
// millisecond clock, the window system's events (and the raise requests and CD notifications
// that arrive beside them), the pads, whether the pointer is over the window, the calendar time
// that seeds the random generator, whether a sound device exists, and the answers of the CD
// device. With those readings the game is fully determined, so a session can be written down
// while a person plays and played back later, pass by pass, on the headless backend.
//
// Recording file (line-based text; the first line names the format):
//   tarnel-recording 1
//   # comments anywhere
//   ini TEXT            one line of the settings file as it was when the game started
//                       (%XX escapes for bytes below '!', above '~', and '%')
//   controls TEXT       one line of the players' keys and buttons file (controls.ini), escaped the
//                       same way; a recording without them was played with the default keys
//   fight …, partners …  (written by the developer tools that start a fight directly; the replay
//                       starts it at the same points)
//   begin
//   p TOKEN ...         one line per pass of the main loop; the first line is the start-up
// Tokens, in the order the game read them:
//   t<delta>            a clock reading, milliseconds after the previous one (wrapping)
//   -                   no event waiting
//   d<vk> u<vk> y<vk>   key down, key up, system key down
//   m<x>,<y>            pointer moved (logical coordinates)
//   b<button>,<x>,<y>   mouse button down;  r<button>,<x>,<y>  mouse button up
//   g<pad>,<button>  h<pad>,<button>   a pad button (or direction) pressed, let go (pad events)
//   A D C X             activated, deactivated, close asked, window destroyed
//   Q<code> N<code> R   quit, CD play notification, raise request
//   j<pad>:<x>,<y>,<buttons>,<connection>    a pad reading;  j<pad>=  the same as the last one;
//   j<pad>-             no pad at that number
//   c0 c1               pointer outside / over the window
//   s<seconds>          the calendar time read for the random seed
//   a0 a1               no sound device / a sound device
//   v1                  presenting waits for the display's own blank (only written when it does)
//   k<code>[:reply]     an answer of the CD device (reply %XX-escaped like ini lines)
//   n<op><code>[:hex]   a result of the network transport: the operation's letter (o open, h host,
//                       s search, c connect, j join, w partner arrived, r receive), its result
//                       code and the bytes it returned, in hexadecimal
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat::session {

// ---- recording ---------------------------------------------------------------------------------
// Starts writing the session to the file, with the settings file's text at this moment; false
// (with a line on standard error) when the file cannot be made. The file is flushed at least once
// a second of the session's clock, before every wait for events, and when the recording stops.
// Further header lines (for example "fight COLLET DHAST FIELD_3") go before the readings.
bool StartRecording(const std::string& path, const std::vector<std::string>& header = {});
// Starts a recording when TARNEL_RECORD names a file.
void StartRecordingFromEnvironment(const std::vector<std::string>& header = {});
void StopRecording();
bool IsRecording();

// ---- playback ----------------------------------------------------------------------------------
struct Token {
  char kind = 0;       // the token's letter ('t', '-', 'd', 'j', …)
  uint32_t v[4] = {};  // its numbers (a pad's x, y, buttons, connection)
  int pad = 0;         // the pad a j token is about
  std::string text;    // the CD reply
  bool same = false;   // j<pad>=
  bool absent = false; // j<pad>-
};
struct SessionRecording {
  std::vector<std::string> iniLines;
  std::vector<std::string> controlsLines;  // empty: the default keys and buttons
  std::vector<std::string> fightLines;  // the "fight" and "partners" lines of the header
  std::vector<std::vector<Token>> passes;
};
// Reads a recording; false with a message naming the line on any error.
bool ParseRecording(const std::string& text, SessionRecording& out, std::string& error);

// From now on the readings come from the recording, pass by pass (the headless backend must be
// installed; its clock follows the replayed one). Stopped by StopReplay.
void StartReplay(const SessionRecording* recording);
void StopReplay();
bool Replaying();
// True once the game has asked for a pass beyond the last one recorded.
bool ReplayEnded();
// The first place where the game read something other than what the recording holds; empty
// while the replay follows the recording.
const std::string& ReplayDrift();
// The number of the pass being replayed or recorded (0 = start-up).
uint64_t PassNumber();

// ---- the seam ----------------------------------------------------------------------------------
// The main loop calls this at the top of every pass.
void BeginPass();
// The readings (used by the platform's own functions; the game calls plat::TimeMs and the rest).
uint32_t ReadClock();
// An event from outside the program (the window system, a second copy, the CD device); false
// when none is waiting.
bool ReadExternalEvent(Event& event);
bool ReadPadState(int pad, PadReading& out);
bool ReadCursorOverClient();
// Whether presenting waits for the display's blank; a replay that holds no 'v' here answers no.
bool ReadDisplayBlank();
uint32_t ReadTimeSeed();
// Whether a sound device can be opened: asks `live` unless the answer comes from a replay.
bool ReadAudioPresent(bool (*live)());
// One CD command: carried out by `live` unless a replay answers it.
uint32_t ReadCdCommand(const char* command, char* reply, size_t replySize,
                       uint32_t (*live)(const char*, char*, size_t));
// A result of the network transport: carried out by `live` (which fills at most `capacity` bytes
// of `data` and sets `size`) unless a replay answers it. `op` names the operation (a lower-case
// letter). In a replay the transport is never touched.
using NetLive = uint32_t (*)(void* context, uint8_t* data, size_t capacity, size_t& size);
uint32_t ReadNet(char op, uint8_t* data, size_t capacity, size_t& size, NetLive live, void* context);
// Before a wait for events: what has been recorded so far reaches the file.
void FlushRecording();

// Escaping used for ini lines and CD replies.
std::string Escape(const std::string& raw);
std::string Unescape(const std::string& escaped);

}  // namespace plat::session
