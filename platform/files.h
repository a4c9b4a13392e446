// Files: the program's directory, the per-user configuration directory, and the one resolver
// every content path goes through. Content names are written with backslashes and in whatever
// case the tables use; the resolver turns '\' into '/', resolves relative names against the
// content root (the program's directory), and looks up a component that does not exist with its
// exact case without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The directory of the running program, ending with '/'; "./" when it cannot be found.
const std::string& ProgramDirectory();

// $XDG_CONFIG_HOME/tarnel3 (or ~/.config/tarnel3), without a trailing '/'.
std::string ConfigDirectory();

// Creates the directory and its parents (mode 0755); true when it exists afterwards.
bool MakeDirectories(const std::string& dir);

// The directory relative content names are taken from: the program directory, unless a test or a
// tool points it elsewhere.
const std::string& ContentRoot();
void SetContentRoot(const std::string& dir);

// The path a content name stands for (see above). When nothing matches, the exact-case path.
std::string ResolvePath(const std::string& name);
// True when the name resolves to a regular file.
bool FileExists(const std::string& name);
// Reads the whole file the name resolves to; fails on files larger than maxBytes.
bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& out, size_t maxBytes);

}  // namespace plat
