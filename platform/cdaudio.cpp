// The virtual disc behind the CD audio commands: a folder of track files, positions counted in
// frames of 1/75 s, and a play as one channel of the audio device over the tracks it covers.
#include "platform/cdaudio.h"
#include "platform/session.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/wave.h"

namespace plat {

namespace {

// Track numbers run 1 to 99 so each fits the two-digit file name built in ScanDisc.
constexpr int kMaxTracks = 99;
// Disc positions and lengths count these frames, 75 to the second, not sample frames.
constexpr uint32_t kFramesPerSecond = 75;
constexpr size_t kHeaderBytes = 64 * 1024;  // enough for the chunks before the sound data

// start is the sum of all earlier tracks' lengths, laid out by ScanDisc in track order.
struct Track {
  std::string path;
  uint32_t start = 0;   // 1/75 s from the start of the disc
  uint32_t length = 0;  // 1/75 s
};

// Track lengths, kept while the file is unchanged, so that probing the disc again reads nothing.
struct KnownLength {
  off_t size;
  struct timespec mtime;
  uint32_t length;
};
// Keyed by resolved path; an entry is reused only while the file's size and modification time both
// still match.
std::map<std::string, KnownLength> g_lengths;

std::vector<Track> g_tracks;
uint32_t g_discLength = 0;
// True after a scan found the disc; any command while it is false scans the folder first.
bool g_open = false;

// The current play: one channel over a clip made of the tracks first..last.
std::shared_ptr<const AudioClip> g_clip;
std::string g_clipKey;  // which tracks (paths and lengths) the clip holds
// -1 when no channel is held; a channel is only used while g_channelSession equals the audio
// device's current session (see ChannelCurrent).
int g_channel = -1;
uint32_t g_channelSession = 0;
// Set by a play with notify and cleared once its successful, aborted or superseded notification is
// posted.
bool g_notifyPending = false;
// The device's finish count at the last check, so TakeCdNotification looks at the channel only
// when the count has moved.
uint32_t g_seenFinishes = 0;

// Gives a track's sample frame count and rate: plain PCM is measured from at most kHeaderBytes of
// header, any other file is decoded whole.
bool SoundFrames(const std::string& path, off_t fileSize, uint64_t& frames, uint32_t& rate) {
  std::vector<uint8_t> head(kHeaderBytes);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  size_t got = std::fread(head.data(), 1, head.size(), f);
  std::fclose(f);
  WaveFormat format;
  uint64_t dataBytes = 0;
  // Plain PCM: the length follows from the header alone.
  if (CheckWaveStructure(head.data(), got, static_cast<uint64_t>(fileSize), format, dataBytes) &&
      format.formatTag == 1 && format.channels >= 1 && format.channels <= 2 &&
      (format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24 ||
       format.bitsPerSample == 32) &&
      format.blockAlign == format.channels * format.bitsPerSample / 8 && format.samplesPerSec >= kMinRate &&
      format.samplesPerSec <= kMaxRate) {
    // blockAlign is bytes per frame; e.g. 16-bit stereo has blockAlign 4, so 4,000 data bytes are
    // 1,000 frames.
    frames = dataBytes / format.blockAlign;
    rate = format.samplesPerSec;
    return true;
  }
  // Anything else is decoded to be measured.
  WaveData wave;
  if (!ReadWaveFile(path, wave)) return false;
  frames = wave.Frames();
  rate = wave.format.samplesPerSec;
  return true;
}

bool TrackLength(const std::string& path, uint32_t& length) {
  struct stat st;
  // Only a regular file counts as a track; a missing one ends the disc in ScanDisc.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  auto known = g_lengths.find(path);
  if (known != g_lengths.end() && known->second.size == st.st_size &&
      known->second.mtime.tv_sec == st.st_mtim.tv_sec && known->second.mtime.tv_nsec == st.st_mtim.tv_nsec) {
    length = known->second.length;
    return true;
  }
  uint64_t frames = 0;
  uint32_t rate = 0;
  // A zero rate or a track longer than kMaxWaveSeconds is refused before the frame arithmetic.
  if (!SoundFrames(path, st.st_size, frames, rate) || rate == 0 || frames / rate > kMaxWaveSeconds) return false;
  // Sample frames to 1/75 s, rounded down; e.g. 88,200 frames at 44,100 Hz give 150. A track under
  // 1/75 s rounds to 0 and is refused.
  length = static_cast<uint32_t>(frames * kFramesPerSecond / rate);
  if (length == 0) return false;
  g_lengths[path] = {st.st_size, st.st_mtim, length};
  return true;
}

// Reads the folder again; false when there is no disc.
bool ScanDisc() {
  g_tracks.clear();
  g_discLength = 0;
  for (int n = 1; n <= kMaxTracks; ++n) {
    char name[32];
    // The scan stops at the first number whose file is missing or unreadable, so a gap in the
    // numbering hides every later track.
    std::snprintf(name, sizeof name, "cdaudio/track%02d.wav", n);
    Track t;
    t.path = ResolvePath(name);
    if (!TrackLength(t.path, t.length)) break;
    t.start = g_discLength;
    g_discLength += t.length;
    g_tracks.push_back(t);
  }
  return !g_tracks.empty();
}

void FormatPosition(uint32_t pos, char* out, size_t size) {
  // Example: 4,575 frames are 61 seconds and 0 frames, printed 01:01:00.
  std::snprintf(out, size, "%02u:%02u:%02u", pos / (kFramesPerSecond * 60), pos / kFramesPerSecond % 60,
                pos % kFramesPerSecond);
}

// Decimal digits only, at most maxDigits of them, so the value stays far below overflow; an empty
// string is refused.
bool ParseNumber(const std::string& s, size_t maxDigits, uint32_t& value) {
  if (s.empty() || s.size() > maxDigits) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return true;
}

// "MM:SS:FF" (one to three digits each) as 1/75 s.
bool ParsePosition(const std::string& s, uint32_t& pos) {
  size_t a = s.find(':');
  size_t b = a == std::string::npos ? a : s.find(':', a + 1);
  if (b == std::string::npos) return false;
  uint32_t m, sec, f;
  if (!ParseNumber(s.substr(0, a), 3, m) || !ParseNumber(s.substr(a + 1, b - a - 1), 3, sec) ||
      !ParseNumber(s.substr(b + 1), 3, f) || sec >= 60 || f >= kFramesPerSecond)
    return false;
  // Example: 02:30:15 gives (2 × 60 + 30) × 75 + 15 = 11,265 frames.
  pos = (m * 60 + sec) * kFramesPerSecond + f;
  return true;
}

void PostNotification(uint32_t code) {
  Event e;
  e.kind = EventKind::CdNotify;
  e.code = code;
  PostEvent(e);
}

// A channel from an earlier audio session, after the device was reopened, is neither used nor
// stopped.
bool ChannelCurrent() { return g_channel >= 0 && g_channelSession == AudioSession(); }

void StopPlay() {
  if (ChannelCurrent()) StopChannel(g_channel);
  // A pending notify play ends as aborted; the flag is cleared either way.
  if (g_notifyPending) PostNotification(kCdNotifyAborted);
  g_notifyPending = false;
}

// Makes g_channel a channel over the tracks first..last, each exactly as long as the disc says.
bool PrepareClip(size_t first, size_t last) {
  if (!AudioIsOpen()) return false;
  std::string key;
  // The key lists each track's path and length, so asking for the same tracks again reuses the
  // open channel instead of rebuilding the clip.
  for (size_t i = first; i <= last; ++i) key += g_tracks[i].path + '\n' + std::to_string(g_tracks[i].length) + '\n';
  if (ChannelCurrent() && key == g_clipKey) return true;
  // Any other request drops the old channel and clip first, so a failure below leaves no channel
  // at all.
  if (ChannelCurrent()) CloseChannel(g_channel);
  g_channel = -1;
  g_clip.reset();
  g_clipKey.clear();

  uint64_t rate = static_cast<uint64_t>(AudioRate());
  uint64_t total = 0;
  // Each track's disc length in output frames at the device rate; e.g. 75 disc frames at 48,000 Hz
  // make 48,000 frames.
  for (size_t i = first; i <= last; ++i) total += g_tracks[i].length * rate / kFramesPerSecond;
  if (total == 0 || total > rate * kMaxWaveSeconds) return false;
  auto clip = std::make_shared<AudioClip>();
  clip->rate = static_cast<int>(rate);
  // Two samples per frame, as every * 2 below counts them.
  clip->samples.reserve(total * 2);
  for (size_t i = first; i <= last; ++i) {
    std::shared_ptr<const AudioClip> part;
    if (!LoadAudioClip(g_tracks[i].path, part)) return false;
    size_t frames = g_tracks[i].length * rate / kFramesPerSecond;
    // A decoded track shorter than its measured length is padded with silence and a longer one is
    // cut, so each track fills exactly its place and Play's offsets from the first track hold.
    size_t copy = std::min(frames, part->Frames());
    clip->samples.insert(clip->samples.end(), part->samples.begin(), part->samples.begin() + copy * 2);
    clip->samples.resize(clip->samples.size() + (frames - copy) * 2, 0);
  }
  g_channel = OpenChannel(clip, "cdaudio", AudioGroup::Music);
  if (g_channel < 0) return false;
  g_channelSession = AudioSession();
  g_clip = std::move(clip);
  g_clipKey = key;
  return true;
}

size_t TrackAt(uint32_t pos) {
  size_t i = 0;
  while (i + 1 < g_tracks.size() && g_tracks[i + 1].start <= pos) ++i;
  return i;
}

uint32_t Play(uint32_t from, uint32_t to, bool notify) {
  // to is exclusive; from must lie on the disc and before to.
  if (from >= g_discLength || to > g_discLength || from >= to) return kCdErrorOutOfRange;
  // to − 1 is the last frame played, so a play ending exactly on a track boundary does not pull in
  // the next track.
  size_t first = TrackAt(from), last = TrackAt(to - 1);
  if (!PrepareClip(first, last)) return kCdErrorCannotPlay;
  // Posted only once the clip is ready: a play that fails leaves the earlier play and its pending
  // notify as they were.
  if (g_notifyPending) PostNotification(kCdNotifySuperseded);
  uint64_t rate = static_cast<uint64_t>(AudioRate());
  uint32_t base = g_tracks[first].start;
  // Offsets are relative to the first track's start because the clip begins there; e.g. from = 150
  // with base 75 at 44,100 Hz starts 44,100 frames into the clip.
  SetChannelRange(g_channel, static_cast<uint32_t>((from - base) * rate / kFramesPerSecond),
                  static_cast<uint32_t>((to - base) * rate / kFramesPerSecond));
  PlayChannel(g_channel, false);
  g_notifyPending = notify;
  return kCdErrorNone;
}

uint32_t Reply(char* reply, size_t size, const char* text) {
  // snprintf truncates and zero-terminates; returning success lets the status branches return this
  // call directly.
  if (reply && size > 0) std::snprintf(reply, size, "%s", text);
  return kCdErrorNone;
}

}  // namespace

namespace {

uint32_t CarryOut(const char* command, char* reply, size_t replySize) {
  // The reply is emptied first so that every failing command leaves it empty.
  Reply(reply, replySize, "");
  std::vector<std::string> w;
  std::string word;
  // Splits at blanks into lowercase words; a null command counts as empty and so is unknown.
  for (const char* p = command ? command : ""; ; ++p) {
    if (*p == '\0' || std::isspace(static_cast<unsigned char>(*p))) {
      if (!word.empty()) w.push_back(word);
      word.clear();
      if (*p == '\0') break;
    } else {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
  }
  if (w.size() < 2 || w[1] != "cdaudio") return kCdErrorUnknownCommand;
  const std::string& verb = w[0];
  if (verb != "open" && verb != "close" && verb != "stop" && verb != "status" && verb != "play")
    return kCdErrorUnknownCommand;

  // Every command finds the disc as it is now; the device opens itself when needed.
  if (verb == "open" || !g_open) {
    if (!ScanDisc()) {
      StopPlay();
      g_open = false;
      return kCdErrorNoDisc;
    }
    g_open = true;
  }
  char text[32];
  // Extra words after open, close or stop fall through to an unknown command.
  if (verb == "open" && w.size() == 2) return kCdErrorNone;
  if ((verb == "close" || verb == "stop") && w.size() == 2) {
    StopPlay();
    if (verb == "close") g_open = false;
    return kCdErrorNone;
  }
  if (verb == "status") {
    if (w.size() == 5 && w[2] == "number" && w[3] == "of" && w[4] == "tracks") {
      std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(g_tracks.size()));
      return Reply(reply, replySize, text);
    }
    if (w.size() == 3 && w[2] == "length") {
      FormatPosition(g_discLength, text, sizeof text);
      return Reply(reply, replySize, text);
    }
    if (w.size() == 3 && w[2] == "mode")
      return Reply(reply, replySize, ChannelCurrent() && ChannelPlaying(g_channel) ? "playing" : "stopped");
    uint32_t n;
    if (w.size() == 5 && (w[2] == "position" || w[2] == "length") && w[3] == "track") {
      // Track numbers are 1-based in commands and 0-based in g_tracks.
      if (!ParseNumber(w[4], 3, n) || n < 1 || n > g_tracks.size()) return kCdErrorOutOfRange;
      const Track& t = g_tracks[n - 1];
      FormatPosition(w[2] == "position" ? t.start : t.length, text, sizeof text);
      return Reply(reply, replySize, text);
    }
    return kCdErrorUnknownCommand;
  }
  if (verb == "play" && w.size() >= 4 && w[2] == "from") {
    // Without to, the play runs to the end of the disc.
    uint32_t from, to = g_discLength;
    if (!ParsePosition(w[3], from)) return kCdErrorOutOfRange;
    size_t i = 4;
    if (i + 1 < w.size() && w[i] == "to") {
      if (!ParsePosition(w[i + 1], to)) return kCdErrorOutOfRange;
      i += 2;
    }
    bool notify = i < w.size() && w[i] == "notify";
    if (notify) ++i;
    // Any word left after the optional to and notify makes the command unknown.
    if (i != w.size()) return kCdErrorUnknownCommand;
    return Play(from, to, notify);
  }
  return kCdErrorUnknownCommand;
}

}  // namespace

// CarryOut is passed to the session layer as the function that does the actual work.
uint32_t SendCdCommand(const char* command, char* reply, size_t replySize) {
  // A replay answers from the recording instead of the device.
  return session::ReadCdCommand(command, reply, replySize, CarryOut);
}

bool TakeCdNotification(Event& event) {
  // Only a notify play on a channel of the current session can report success.
  if (!g_notifyPending || !ChannelCurrent()) return false;
  uint32_t finishes = AudioFinishCount();
  if (finishes == g_seenFinishes) return false;
  g_seenFinishes = finishes;
  // A finish that was not this channel's posts nothing, and notify stays pending.
  if (!TakeChannelFinished(g_channel)) return false;
  g_notifyPending = false;
  event = Event{};
  event.kind = EventKind::CdNotify;
  event.code = kCdNotifySuccessful;
  return true;
}

}  // namespace plat
