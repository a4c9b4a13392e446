// Two headless games in two processes over 127.0.0.1 (tests/net/netpeer.cpp plays each side):
// they connect through the dialog, swap their characters and play whole matches; after every
// exchange the fighters' state the protocol carries is the same on both machines, both see the
// same results, a rematch and a long pause still work, the joining machine's quit shows on the
// host, a third party's traffic changes nothing, and each machine's recording replays on its own.
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/test_env.h"

extern char** environ;

namespace {

using testenv::TempDir;

// The sanitizer build runs the games several times slower: every time limit grows with it.
#ifndef TARNEL_TEST_TIME_FACTOR
#define TARNEL_TEST_TIME_FACTOR 1
#endif
constexpr int kSlow = TARNEL_TEST_TIME_FACTOR;

class NetworkE2ETest : public ::testing::Test {
 protected:
  // A UDP port on 127.0.0.1 that nothing uses right now (each test takes its own, so that tests
  // running side by side do not meet).
  static int FreePort() {
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
  }

  void SetUp() override {
    port = FreePort();
    do searchPort = FreePort();
    while (searchPort == port);
    // Both machines listen, search and answer on 127.0.0.1 only; no broadcast.
    const std::string ini = "[Network]\nPort=" + std::to_string(port) + "\nSearchPort=" + std::to_string(searchPort) +
                            "\nBind=127.0.0.1\nBroadcast=0\nHost1=127.0.0.1\nSearchTime=800\n";
    host.Write("tarnel3/network.ini", ini);
    join.Write("tarnel3/network.ini", ini);
  }

  void TearDown() override {
    for (pid_t pid : running) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  pid_t Spawn(const std::vector<std::string>& args, const std::string& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0) << args[0];
    posix_spawn_file_actions_destroy(&actions);
    running.push_back(pid);
    return pid;
  }

  // The exit status, or −1 when it had not ended within the time (it is killed then).
  int Wait(pid_t pid, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        status = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    running.erase(std::remove(running.begin(), running.end(), pid), running.end());
    return status == -1 ? -1 : (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }

  pid_t Peer(const std::string& role, const TempDir& dir, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {TARNEL_NETPEER, "game", "--role", role, "--dir", dir.path(), "--game-dir",
                                     TARNEL_GAME_DIR, "--record", dir.File("session.rec"),
                                     "--seconds", std::to_string(100 * kSlow)};
    args.insert(args.end(), extra.begin(), extra.end());
    return Spawn(args, dir.File("out.txt"));
  }

  // Both sides of a match: started, waited for; their outputs.
  void Play(const std::vector<std::string>& extra) {
    pid_t h = Peer("host", host, extra);
    pid_t j = Peer("join", join, extra);
    hostStatus = Wait(h, 150 * kSlow);
    joinStatus = Wait(j, 30 * kSlow);
    hostOut = Lines(host.File("out.txt"));
    joinOut = Lines(join.File("out.txt"));
  }

  static std::vector<std::string> Lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static std::string Tail(const std::vector<std::string>& lines) { return lines.empty() ? "" : lines.back(); }

  // Every exchange played the same on both machines: the same number in every round of every
  // match, and the same fighters' positions, states, animations, frames, Health, Power and
  // contact counts after each.
  void ExpectSameExchanges(size_t rounds) {
    std::vector<std::string> h = Starting(hostOut, "x "), j = Starting(joinOut, "x ");
    ASSERT_FALSE(h.empty()) << Tail(hostOut);
    EXPECT_EQ(h.size(), j.size());
    for (size_t i = 0; i < std::min(h.size(), j.size()); ++i) ASSERT_EQ(h[i], j[i]) << "exchange " << i;
    std::map<std::string, int> perRound;
    for (const std::string& l : h) {
      std::istringstream s(l);
      std::string x, match, round;
      s >> x >> match >> round;
      perRound[match + " " + round] += 1;
    }
    EXPECT_EQ(perRound.size(), rounds);
    for (const auto& [round, exchanges] : perRound) EXPECT_GT(exchanges, 100) << round;
  }

  int port = 0, searchPort = 0;
  TempDir host, join;
  std::vector<pid_t> running;
  int hostStatus = 0, joinStatus = 0;
  std::vector<std::string> hostOut, joinOut;
};

TEST_F(NetworkE2ETest, AMatchOfThreeRoundsARematchAndAQuitPlayTheSameOnBothMachinesAndReplay) {
  Play({"--matches", "HJH,HH"});
  ASSERT_EQ(hostStatus, 0) << Tail(hostOut);
  ASSERT_EQ(joinStatus, 0) << Tail(joinOut);
  EXPECT_TRUE(Has(hostOut, "joined role 1"));
  EXPECT_TRUE(Has(joinOut, "joined role 0"));
  ExpectSameExchanges(5);
  // The rounds as played: host, joining machine, host; then the host twice.
  const std::vector<std::string> results = {"result 0 2 1", "result 1 2 0"};
  EXPECT_EQ(Starting(hostOut, "result"), results);
  EXPECT_EQ(Starting(joinOut, "result"), results);
  // The joining machine quits from the title; the host's settings screen shows it gone.
  EXPECT_TRUE(Has(joinOut, "quit"));
  EXPECT_TRUE(Has(hostOut, "partner gone"));

  // Each machine's recording plays again on its own, with no network, to the same end.
  pid_t rh = Spawn({TARNEL_REPLAY, host.File("session.rec"), "--game-dir", TARNEL_GAME_DIR}, host.File("replay.txt"));
  pid_t rj = Spawn({TARNEL_REPLAY, join.File("session.rec"), "--game-dir", TARNEL_GAME_DIR}, join.File("replay.txt"));
  EXPECT_EQ(Wait(rh, 150 * kSlow), 0) << Tail(Lines(host.File("replay.txt")));
  EXPECT_EQ(Wait(rj, 150 * kSlow), 0) << Tail(Lines(join.File("replay.txt")));
  EXPECT_EQ("end " + Tail(Lines(host.File("replay.txt"))), Tail(hostOut));
  EXPECT_EQ("end " + Tail(Lines(join.File("replay.txt"))), Tail(joinOut));
}

TEST_F(NetworkE2ETest, APauseOfFortySecondsInTheMiddleOfARoundAndThePlayGoesOn) {
  Play({"--matches", "HH", "--pause", "0:0:40000"});
  ASSERT_EQ(hostStatus, 0) << Tail(hostOut);
  ASSERT_EQ(joinStatus, 0) << Tail(joinOut);
  std::vector<std::string> resumed = Starting(hostOut, "resume after ");
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_GE(std::stod(resumed[0].substr(13)), 40.0);
  ExpectSameExchanges(2);
  EXPECT_EQ(Starting(hostOut, "result"), std::vector<std::string>{"result 0 2 0"});
  EXPECT_EQ(Starting(joinOut, "result"), std::vector<std::string>{"result 0 2 0"});
}

TEST_F(NetworkE2ETest, AThirdPartysTrafficChangesNothingAndAThirdPlayerIsRefused) {
  // The same match with no third party first: what each exchange must be.
  Play({"--matches", "HH"});
  ASSERT_EQ(hostStatus, 0) << Tail(hostOut);
  const std::vector<std::string> quiet = Starting(hostOut, "x ");
  ASSERT_FALSE(quiet.empty());

  TempDir third;
  pid_t hostile = Spawn({TARNEL_NETPEER, "hostile", "--dir", third.path(), "--port", std::to_string(port),
                         "--search-port", std::to_string(searchPort), "--seconds", std::to_string(120 * kSlow)},
                        third.File("out.txt"));
  Play({"--matches", "HH"});
  const int hostileStatus = Wait(hostile, 20 * kSlow);
  std::vector<std::string> hostileOut = Lines(third.File("out.txt"));
  ASSERT_EQ(hostStatus, 0) << Tail(hostOut);
  ASSERT_EQ(joinStatus, 0) << Tail(joinOut);
  ExpectSameExchanges(2);
  EXPECT_EQ(Starting(hostOut, "x "), quiet);
  EXPECT_EQ(Starting(hostOut, "result"), std::vector<std::string>{"result 0 2 0"});
  EXPECT_EQ(Starting(joinOut, "result"), std::vector<std::string>{"result 0 2 0"});
  // The partner was never lost in the match: the only "gone" is the quit at the end.
  std::vector<std::string> gone = Starting(hostOut, "partner gone");
  EXPECT_EQ(gone.size(), 1u);
  // Once the host had its partner, a search said it was full and every third player was refused.
  EXPECT_TRUE(Has(hostileOut, "full"));
  EXPECT_TRUE(Has(hostileOut, "refused"));
  EXPECT_EQ(hostileStatus, 0) << Tail(hostileOut);
}

}  // namespace
