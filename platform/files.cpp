/*
 * Finds the program's directory and the user's configuration directory, and maps content names to
 * real paths. ResolvePath is the centre: it turns backslashes into slashes and puts ContentRoot in
 * front of relative names. ContentRoot falls back to ProgramDirectory on first use. When the path
 * does not exist as written, ResolvePath rebuilds it component by component, matching names
 * without regard to case against cached directory listings. FileExists and ReadWholeFile both go
 * through ResolvePath, so they see the same mapping. The content root and the listing cache are
 * process-wide state, with no locking.
 */
#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace plat {

namespace {

// Empty until ContentRoot or SetContentRoot fills it; empty means no root has been chosen yet.
std::string g_contentRoot;

// Reads the /proc/self/exe link and doubles the buffer until the link fits with room to spare.
// readlink truncates silently and adds no terminator, so a result that fills the buffer is
// retried. Returns the directory with its trailing slash: "/opt/game/tarnel" gives "/opt/game/".
// Returns "./" when the link cannot be read or has no slash.
std::string FindProgramDirectory() {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return "./";
    if (static_cast<size_t>(n) < buffer.size()) {
      std::string path(buffer.data(), static_cast<size_t>(n));
      size_t slash = path.rfind('/');
      if (slash == std::string::npos) return "./";
      return path.substr(0, slash + 1);
    }
    buffer.resize(buffer.size() * 2);
  }
}

// Directory listings for the case-insensitive lookup, kept while the directory is unchanged.
struct Listing {
  // The directory's modification time when the names were read; any difference makes the listing
  // stale.
  struct timespec mtime {};
  std::vector<std::string> names;
};
// Keyed by the directory path exactly as ResolvePath builds it; entries are never removed.
std::map<std::string, Listing> g_listings;

// Returns the cached names of dir, or nullptr when dir is not a directory. The pointer points into
// the map, so it stays valid, but its contents change when the same directory is listed again.
const std::vector<std::string>* ListDirectory(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  Listing& l = g_listings[dir];
  // An empty listing is always read again, so a directory that failed to open is retried. The
  // names include "." and "..".
  if (l.names.empty() || l.mtime.tv_sec != st.st_mtim.tv_sec || l.mtime.tv_nsec != st.st_mtim.tv_nsec) {
    l.names.clear();
    l.mtime = st.st_mtim;
    if (DIR* d = opendir(dir.c_str())) {
      while (dirent* e = readdir(d)) l.names.emplace_back(e->d_name);
      closedir(d);
    }
  }
  return &l.names;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

const std::string& ProgramDirectory() {
  // Found on the first call and kept for the life of the process.
  static const std::string dir = FindProgramDirectory();
  return dir;
}

std::string ConfigDirectory() {
  // Only absolute values count; a relative XDG_CONFIG_HOME or HOME falls through to the next
  // choice.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tarnel3";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/tarnel3";
  return "./.config/tarnel3";
}

bool MakeDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  // Creates each prefix that ends at a '/', then the whole path: "/a/b" tries "/a", then "/a/b".
  // Starting at 1 skips the empty prefix of an absolute path. A prefix that already exists
  // (EEXIST) is no error.
  for (size_t i = 1; i <= dir.size(); ++i) {
    if (i == dir.size() || dir[i] == '/') {
      std::string part = dir.substr(0, i);
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  // EEXIST is also returned when a file sits at the path, so the final stat checks for a
  // directory.
  struct stat st;
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const std::string& ContentRoot() {
  // The default is chosen lazily, so a SetContentRoot made before the first use wins.
  if (g_contentRoot.empty()) g_contentRoot = ProgramDirectory();
  return g_contentRoot;
}

void SetContentRoot(const std::string& dir) {
  g_contentRoot = dir;
  // The trailing slash lets ResolvePath append a name directly. An empty dir stays empty, which
  // brings back the program-directory default.
  if (!g_contentRoot.empty() && g_contentRoot.back() != '/') g_contentRoot += '/';
}

std::string ResolvePath(const std::string& name) {
  std::string path = name;
  for (char& c : path)
    if (c == '\\') c = '/';
  // "data\Stage1.bin" becomes ContentRoot() + "data/Stage1.bin"; an absolute name keeps its own
  // start.
  if (path.empty() || path[0] != '/') path = ContentRoot() + path;
  // The exact path is tried first, so the walk and its directory reads happen only for names whose
  // case differs.
  if (Exists(path)) return path;

  // Walk the components; keep each one that exists as written, else look for one that matches
  // it without regard to case.
  std::string result = "/";
  // result always holds an absolute path with no trailing slash, except the root itself; pos
  // starts past the leading '/'.
  size_t pos = 1;
  while (pos <= path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(pos, end - pos);
    pos = end + 1;
    // Empty components from doubled slashes and "." components are dropped.
    if (part.empty() || part == ".") continue;
    std::string candidate = result + (result.back() == '/' ? "" : "/") + part;
    // ".." is kept as written. Any other missing component is compared without regard to case
    // against the parent's listing, and the first match in readdir order is taken. Without a match
    // the component stays as written.
    if (part != ".." && !Exists(candidate)) {
      if (const std::vector<std::string>* names = ListDirectory(result)) {
        for (const std::string& n : *names) {
          if (strcasecmp(n.c_str(), part.c_str()) == 0) {
            candidate = result + (result.back() == '/' ? "" : "/") + n;
            break;
          }
        }
      }
    }
    result = candidate;
  }
  // With root "/g/" and the name "DATA\a.BIN", and "/g/data/A.bin" on disk, the walk returns
  // "/g/data/A.bin".
  return result;
}

bool FileExists(const std::string& name) {
  struct stat st;
  // Only regular files count; a directory of that name gives false.
  return stat(ResolvePath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& out, size_t maxBytes) {
  out.clear();
  std::string path = ResolvePath(name);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  struct stat st;
  // The size limit is checked before the buffer is allocated, so maxBytes bounds the allocation.
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxBytes) {
    std::fclose(f);
    return false;
  }
  out.resize(static_cast<size_t>(st.st_size));
  // An empty file skips fread and succeeds with out empty.
  size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
  std::fclose(f);
  // A short read leaves out empty and fails.
  if (got != out.size()) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace plat
