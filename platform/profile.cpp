/*
 * Reads and writes INI-style profile files kept in the configuration directory, with section and
 * key names compared case-insensitively. Reading loads at most 1 MiB of the file and looks the key
 * up in the first matching section. Writing holds an exclusive lock on a sidecar ".lock" file for
 * the whole read-modify-write. Under that lock it rebuilds the text with ProfileSetValues, writes
 * it to a temporary file and syncs it, then renames it over the profile.
 */
#include "platform/profile.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace plat {

namespace {

// Profile files are small; anything larger is not one of ours and is read only up to this size.
constexpr size_t kMaxProfileBytes = 1 << 20;

// Strips only spaces and tabs from both ends: "  a b\t" becomes "a b".
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// Drops a trailing '\r' so that CRLF files read like LF ones; a final "\n" adds no empty last
// line, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Anything after the first ']' is ignored: "[ Game ] x" names "Game", and "[]" gives an empty
// name.
bool SectionName(const std::string& line, std::string& name) {
  std::string t = Trim(line);
  if (t.size() < 2 || t[0] != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// Splits at the first '=', so a value may itself contain '=': "a = b=c" gives key "a" and value
// "b=c".
bool KeyLine(const std::string& line, std::string& key, std::string& value) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return !key.empty();
}

bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

bool ReadFileText(const std::string& path, std::string& text) {
  text.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < kMaxProfileBytes) text.append(buffer, n);
  std::fclose(f);
  if (text.size() > kMaxProfileBytes) text.resize(kMaxProfileBytes);
  return true;
}

// Sets key=value in the lines: replaces the first matching key of the first matching section,
// or appends the key after the section's last key, or appends the section.
void SetKey(std::vector<std::string>& lines, const char* section, const std::string& key, const std::string& value) {
  std::string name, k, v;
  size_t i = 0;
  for (; i < lines.size(); ++i)
    if (SectionName(lines[i], name) && SameName(name, section)) break;
  if (i == lines.size()) {
    lines.push_back(std::string("[") + section + "]");
    lines.push_back(key + "=" + value);
    return;
  }
  // The insertion point follows the section's last non-blank line, so a new key lands before any
  // blank lines that separate it from the next section.
  size_t insertAt = i + 1;
  for (size_t j = i + 1; j < lines.size(); ++j) {
    if (SectionName(lines[j], name)) break;
    if (KeyLine(lines[j], k, v)) {
      if (SameName(k, key.c_str())) {
        lines[j] = key + "=" + value;
        return;
      }
      insertAt = j + 1;
    } else if (!Trim(lines[j]).empty()) {
      insertAt = j + 1;
    }
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), key + "=" + value);
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // write may write only part of the data, so the loop carries on from where it stopped.
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Update(const char* section, const std::vector<std::pair<std::string, std::string>>& values,
            const char* fileName) {
  std::string path = ProfilePath(fileName);
  if (path.empty() || !section) return false;
  // A line break or '=' in a name, or a line break in a value, would change the file's structure.
  for (const auto& kv : values)
    if (kv.first.empty() || kv.first.find_first_of("=\r\n[") != std::string::npos ||
        kv.second.find_first_of("\r\n") != std::string::npos)
      return false;
  if (std::strpbrk(section, "]\r\n")) return false;
  std::string dir = ConfigDirectory();
  if (!MakeDirectories(dir)) return false;

  // Writers take this lock for the whole read-modify-write, so that a key written by one program
  // is never lost to another's update at the same moment.
  std::string lockPath = path + ".lock";
  int lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lockFd < 0) return false;
  flock(lockFd, LOCK_EX);

  std::string text;
  // A missing file reads as empty text, so the first write creates the file with just the new
  // section.
  ReadFileText(path, text);
  std::string out = ProfileSetValues(text, section, values);

  bool ok = false;
  // The temporary file is in the same directory, so the rename below stays on one file system and
  // replaces the profile in one step.
  std::string tmp = dir + "/." + fileName + ".XXXXXX";
  std::vector<char> tmpName(tmp.begin(), tmp.end());
  tmpName.push_back('\0');
  int fd = mkostemp(tmpName.data(), O_CLOEXEC);
  if (fd >= 0) {
    ok = WriteAll(fd, out) && fsync(fd) == 0;
    // mkostemp creates the file readable by its owner only; the profile is given the usual 0644.
    fchmod(fd, 0644);
    ok = close(fd) == 0 && ok;
    // On success, readers see either the old file or the new one in full; on failure the temporary
    // file is removed.
    if (ok) ok = rename(tmpName.data(), path.c_str()) == 0;
    if (!ok) unlink(tmpName.data());
    if (ok) {
      // Syncing the directory makes the rename itself survive a crash.
      int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
      }
    }
  }
  flock(lockFd, LOCK_UN);
  close(lockFd);
  return ok;
}

}  // namespace

// Parses like strtol, clamped to int32_t: leading whitespace, an optional sign, then digits up to
// the first non-digit. "12abc" gives 12, "" gives 0, "99999999999" gives 2147483647 and
// "-2147483648" gives the minimum. The running value is held at 2147483648 so it cannot overflow,
// and that one extra value is kept for the negative side.
int32_t DecimalValue(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > 2147483648LL) value = 2147483648LL;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) value = 2147483647LL;
  return static_cast<int32_t>(value);
}

// Names with a path separator, "." or ".." are rejected so that the path stays inside the
// configuration directory.
std::string ProfilePath(const char* fileName) {
  if (!fileName || !fileName[0] || std::strchr(fileName, '/') || std::strchr(fileName, '\\') ||
      std::strcmp(fileName, ".") == 0 || std::strcmp(fileName, "..") == 0)
    return std::string();
  return ConfigDirectory() + "/" + fileName;
}

bool ProfileFindValue(const std::string& text, const char* section, const char* key, std::string& value) {
  if (!section || !key) return false;
  std::vector<std::string> lines = SplitLines(text);
  std::string name, k, v;
  size_t i = 0;
  for (; i < lines.size(); ++i)
    if (SectionName(lines[i], name) && SameName(name, section)) break;
  // When the section is absent, i equals the line count and this loop does not run.
  for (size_t j = i + 1; j < lines.size(); ++j) {
    if (SectionName(lines[j], name)) break;
    if (KeyLine(lines[j], k, v) && SameName(k, key)) {
      // One matching pair of surrounding quotes is removed: 'a b' gives a b, while "a' is kept as
      // written.
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
      value = v;
      return true;
    }
  }
  return false;
}

std::string ProfileSetValues(const std::string& text, const char* section,
                             const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> lines = SplitLines(text);
  for (const auto& kv : values) SetKey(lines, section, kv.first, kv.second);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

size_t ProfileGetString(const char* section, const char* key, const char* defaultValue, char* out, size_t outSize,
                        const char* fileName) {
  if (!out || outSize == 0) return 0;
  std::string result = defaultValue ? defaultValue : "";
  std::string path = ProfilePath(fileName);
  std::string text;
  if (!path.empty() && ReadFileText(path, text)) ProfileFindValue(text, section, key, result);
  // The text is cut to fit with its terminator: with outSize 4, "hello" is stored as "hel" and 3
  // is returned.
  size_t n = result.size() < outSize - 1 ? result.size() : outSize - 1;
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return n;
}

bool ProfileWriteString(const char* section, const char* key, const char* value, const char* fileName) {
  if (!key || !value) return false;
  return Update(section, {{key, value}}, fileName);
}

bool ProfileWriteStrings(const char* section, const std::vector<std::pair<std::string, std::string>>& values,
                         const char* fileName) {
  return Update(section, values, fileName);
}

}  // namespace plat
