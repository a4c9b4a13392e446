/*
 * Starts a program through posix_spawn, once the path has been checked to be absolute and to name
 * a regular file this process may execute. The child's argument list is only the path, and it
 * inherits the environment; a working directory, when given, is set through a spawn file action.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace plat {

bool StartProgram(const std::string& path, const std::string& workingDirectory) {
  struct stat st;
  if (path.empty() || path[0] != '/' || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      access(path.c_str(), X_OK) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  bool ok = workingDirectory.empty() ||
            posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str()) == 0;
  pid_t pid = 0;
  if (ok) {
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    ok = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return ok;
}

}  // namespace plat
