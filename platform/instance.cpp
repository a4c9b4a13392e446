#include "platform/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace plat {

namespace {

int g_lockFd = -1;
int g_listenFd = -1;
std::string g_socketPath;

// A directory only this user can use: $XDG_RUNTIME_DIR/tarnel3, else the configuration directory.
std::string InstanceDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string dir;
  if (runtime && runtime[0] == '/') {
    dir = std::string(runtime) + "/tarnel3";
    if (mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return dir;
  }
  dir = ConfigDirectory();
  MakeDirectories(dir);
  return dir;
}

bool FillAddress(sockaddr_un& addr, const std::string& path) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void SendRaise(const std::string& socketPath) {
  sockaddr_un addr;
  if (!FillAddress(addr, socketPath)) return;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    static const char kRequest[] = "raise\n";
    ssize_t ignored = write(fd, kRequest, sizeof kRequest - 1);
    (void)ignored;
  }
  close(fd);
}

void Listen(const std::string& socketPath) {
  sockaddr_un addr;
  if (!FillAddress(addr, socketPath)) return;
  unlink(socketPath.c_str());  // left behind by a copy that crashed; we hold the lock now
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  mode_t old = umask(077);
  bool ok = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd, 4) == 0;
  umask(old);
  if (!ok) {
    close(fd);
    return;
  }
  g_listenFd = fd;
  g_socketPath = socketPath;
}

}  // namespace

InstanceResult AcquireSingleInstance(const std::string& name) {
  std::string dir = InstanceDirectory();
  std::string lockPath = dir + "/" + name + ".lock";
  std::string socketPath = dir + "/" + name + ".sock";
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return InstanceResult::First;  // no lock possible: run rather than refuse
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    if (errno != EWOULDBLOCK) return InstanceResult::First;
    SendRaise(socketPath);
    return InstanceResult::AlreadyRunning;
  }
  ReleaseSingleInstance();
  g_lockFd = fd;
  Listen(socketPath);
  return InstanceResult::First;
}

void ReleaseSingleInstance() {
  if (g_listenFd >= 0) {
    close(g_listenFd);
    unlink(g_socketPath.c_str());
    g_listenFd = -1;
  }
  if (g_lockFd >= 0) {
    close(g_lockFd);  // closing drops the flock
    g_lockFd = -1;
  }
}

bool RaiseRequestPending() {
  if (g_listenFd < 0) return false;
  pollfd p{g_listenFd, POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

bool TakeRaiseRequest() {
  if (g_listenFd < 0) return false;
  int fd = accept4(g_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return false;
  // Whatever the peer sends, a connection is a request to come to the front; the connection is
  // only from this user (the socket's directory and mode are private).
  close(fd);
  return true;
}

}  // namespace plat
