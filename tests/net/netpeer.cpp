// tarnel_netpeer: one side of the network tests, in a process of its own, on this machine only.
//
//   netpeer game --role host|join --dir DIR [--game-dir DIR] [--matches HJH,HH] [--pause M:R:MS]
//                [--record FILE] [--seconds N]
//       The whole game on the headless backend with the real network: from the title into a network
//       match (the selection is skipped: the peer's character is set on the title), through the
//       settings screen and the connection dialog by keys, the matches given (per match, who
//       attacks in each round: H the host, J the joining machine; the attacker plays the recorded
//       combo of tests/recordings/battle/combo_of_three.rec over and over, the other stands), an
//       optional pause (match M, round R, for MS milliseconds of real time), then the joining
//       machine quits and the host waits on the settings screen until it sees its partner gone.
//       Writes to standard output one line per played fight frame ("x MATCH ROUND STEP" and the
//       fighters' state the protocol carries), one per match result, and at the end the final hash.
//   netpeer host --dir DIR [--seconds N]     a session only, waiting for a partner ("joined")
//   netpeer list --dir DIR [--join]          searches once; "found N" and the names; 0 when found
//                                            (with --join, when the first one found was joined too)
//   netpeer hostile --dir DIR --port P --search-port S [--seconds N]
//       A third party: once the host answers a search with no free place (its partner has joined),
//       random datagrams, datagrams of 127, 128 and 129 bytes, ENet headers for every peer number,
//       search queries, and a third player that connects and tries to join and to send game
//       messages (out-of-range fields, repeated and reordered sequence numbers). Reports
//       "refused" when the third player was turned away and "full" when the search said so.
//
// DIR is the peer's own configuration directory: XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into it,
// and its tarnel3/network.ini (written by the test) chooses the ports and the hosts to ask.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "engine/sound/sound.h"
#include "input/input.h"
#include "net/net.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/instance.h"
#include "platform/network.h"
#include "platform/session.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "tools/replay/replay.h"

#ifndef TARNEL_SOURCE_DIR
#define TARNEL_SOURCE_DIR "."
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::string mode, role = "host", dir, gameDir, record;
  std::vector<std::string> matches = {"HJH"};
  int pauseMatch = -1, pauseRound = -1;
  long pauseMs = 0;
  int seconds = 100;
  int port = 0, searchPort = 0;
  bool join = false;
};

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void UseDirectory(const std::string& dir) {
  std::filesystem::create_directories(dir + "/tarnel3");
  std::filesystem::create_directories(dir + "/run");
  chmod((dir + "/run").c_str(), 0700);
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (dir + "/run").c_str(), 1);
}

plat::headless::HeadlessBackend& RealNetworkBackend() {
  auto& b = plat::headless::Install();
  b.realNetwork = true;
  return b;
}

// ---- the game, driven ------------------------------------------------------------------------------
class Driver {
 public:
  Driver(const Options& o, plat::headless::HeadlessBackend& b) : o_(o), b_(b), host_(o.role == "host") {}

  int Run() {
    replay::Script combo;
    std::string error;
    if (!replay::LoadScript(std::string(TARNEL_SOURCE_DIR) + "/tests/recordings/battle/combo_of_three.rec", combo,
                            error)) {
      std::fprintf(stderr, "netpeer: %s\n", error.c_str());
      return 2;
    }
    for (const replay::InputRun& r : combo.inputs)
      for (int64_t i = 0; i < r.frames; ++i) attack_.push_back(r.side[0]);
    const Clock::time_point start = Clock::now();
    while (MainLoopPassWithDriver()) {
      if (Since(start) > o_.seconds) {
        std::printf("timeout in AppMode %d scene %d step %d page %d\n", AppMode, SceneId, SceneStep, ConnectPage);
        std::fflush(stdout);
        return 3;
      }
    }
    std::printf("end frames %llu hash %016llx\n", static_cast<unsigned long long>(FramesRun),
                static_cast<unsigned long long>(GameStateHash()));
    return 0;
  }

 private:
  // One pass; before a frame the driver decides the keys, after it writes what happened.
  bool MainLoopPassWithDriver() {
    if (b_.events.empty() && !frameReady_) {
      BeforeFrame();
      frameReady_ = true;
    }
    const uint64_t before = FramesRun;
    const int32_t scene = SceneId, sceneFrame = SceneFrame, appMode = AppMode;
    if (!MainLoopPass()) return false;
    if (FramesRun != before) {
      frameReady_ = false;
      AfterFrame(appMode, scene, sceneFrame);
    }
    return true;
  }

  // Makes exactly these keys down (key events for the changes).
  void Hold(const std::set<uint32_t>& keys) {
    for (uint32_t k : held_)
      if (!keys.count(k)) b_.PushKeyUp(k);
    for (uint32_t k : keys)
      if (!held_.count(k)) b_.PushKeyDown(k);
    held_ = keys;
  }

  // A key down for one frame, up on the next, then nothing decided for `wait` frames.
  void Tap(uint32_t key, int wait) {
    Hold({key});
    release_ = true;
    busy_ = wait;
  }

  static std::set<uint32_t> Keys(const PlayerInput& in) {
    std::set<uint32_t> k;
    const int d = in.Direction;
    if (d >= 7) k.insert(plat::vk::Up);
    if (d == 3 || d == 6 || d == 9) k.insert(plat::vk::Right);
    if (d <= 3) k.insert(plat::vk::Down);
    if (d == 1 || d == 4 || d == 7) k.insert(plat::vk::Left);
    if (in.ButtonA == ButtonDown) k.insert(plat::vk::Return);
    if (in.ButtonB == ButtonDown) k.insert(plat::vk::Shift);
    if (in.ButtonC == ButtonDown) k.insert(plat::vk::Control);
    return k;
  }

  void BeforeFrame() {
    if (release_) {
      Hold({});
      release_ = false;
      return;
    }
    if (busy_ > 0) {
      --busy_;
      return;
    }
    if (AppMode == 3) return Dialog();
    if (AppMode == 2) return SettingsScreen();
    if (SceneId == SceneTitle) return Title();
    if (SceneId == SceneCharacterSelect) return Select();
    if (SceneId == SceneFight) return Fight();
    if (SceneId == ScenePause) return Pause();
    Hold({});
  }

  // The title's main menu: one player (the cursor's first place), or Escape to quit at the end.
  void Title() {
    Hold({});
    if (SceneStep != 13) return;
    if (match_ >= o_.matches.size() && !host_) {
      std::printf("quit\n");
      return Tap(plat::vk::Escape, 5);
    }
    Tap(plat::vk::Return, 5);
  }

  // The selection: the host takes JOE, the joining machine ALDIS, each as its own partner; then
  // network play in the mode menu.
  void Select() {
    Hold({});
    const int32_t wanted = host_ ? AssetJoe : AssetAldis;
    if (SceneStep == 2) {
      if (Side1Character < wanted) return Tap(plat::vk::Right, 1);
      if (Side1Character > wanted) return Tap(plat::vk::Left, 1);
      return Tap(plat::vk::Return, 2);
    }
    if (SceneStep == 6) return Tap(PlayMode < 3 ? plat::vk::Down : plat::vk::Return, 2);
  }

  void SettingsScreen() {
    if (!NetEntered) return Tap('N', 3);
    if (!PartnerAbsent && match_ < o_.matches.size()) {
      if (!joined_) std::printf("joined role %d\n", NetRole);
      joined_ = true;
      return Tap('G', 3);
    }
    if (PartnerAbsent && joined_) {
      if (!gone_) std::printf("partner gone\n");
      gone_ = true;
      // The first Escape goes back to the loading scene, the second quits.
      Tap(plat::vk::Escape, 3);
      return;
    }
    SleepMs(2);
  }

  void Dialog() {
    switch (ConnectPage) {
      case 1:
        return Tap(plat::vk::Return, 40);
      case 2:
        if (!host_ && MenuCursor != 1) return Tap(plat::vk::Down, 1);
        return Tap(plat::vk::Return, 40);
      case 3:
        // The host may not be there yet: the cancel row goes back to the menu, to search again.
        return Tap(plat::vk::Return, 40);
      default:
        SleepMs(2);
        return;
    }
  }

  int Attacker() const {
    const std::string& rounds = o_.matches[std::min(match_, o_.matches.size() - 1)];
    const size_t r = static_cast<size_t>(std::max(0, RoundNumber));
    return r < rounds.size() && rounds[r] == 'J' ? 0 : 1;
  }

  void Fight() {
    if (PauseDue()) {
      paused_ = true;
      pauseStart_ = Clock::now();
      std::printf("pause\n");
      return Tap(plat::vk::F1, 2);
    }
    // The attacker walks in and plays the combo again and again; the other side stands.
    const bool attacking = (host_ ? 1 : 0) == Attacker();
    PlayerInput in;
    if (attacking && !attack_.empty()) {
      in = attack_[static_cast<size_t>(std::max(0, SceneFrame)) % attack_.size()];
      // The joining machine's fighter starts on the right: its way in is to the left.
      static const int kMirror[10] = {0, 3, 2, 1, 6, 5, 4, 9, 8, 7};
      if (!host_) in.Direction = kMirror[in.Direction];
    }
    Hold(Keys(in));
  }

  bool PauseDue() const {
    return host_ && !paused_ && o_.pauseMs > 0 && static_cast<int>(match_) == o_.pauseMatch &&
           RoundNumber == o_.pauseRound && SceneFrame >= 200;
  }

  void Pause() {
    Hold({});
    if (SceneStep == 2 && Since(pauseStart_) * 1000.0 >= o_.pauseMs) {
      std::printf("resume after %.1f s\n", Since(pauseStart_));
      return Tap(plat::vk::F1, 2);
    }
    SleepMs(16);  // the pause lasts in real time, while the partner waits
  }

  void AfterFrame(int appMode, int32_t scene, int32_t sceneFrame) {
    if (appMode == 1 && scene == SceneFight) {
      if (SceneFrame != sceneFrame) {
        const Actor& a = ActorTable[1];
        const Actor& c = ActorTable[2];
        std::printf("x %zu %d %d | %d %d %04x %d %d | %d %d %04x %d %d | %d %d %d %d %d %d\n", match_, RoundNumber,
                    SceneFrame, a.X, a.Y, a.State, a.Anim, a.Frame, c.X, c.Y, c.State, c.Anim, c.Frame, Health[0],
                    Health[1], Power[0], Power[1], ContactCount[0], ContactCount[1]);
      } else {
        SleepMs(1);  // waiting for the partner
      }
    }
    if (scene != SceneMatchResult && SceneId == SceneMatchResult) {
      std::printf("result %zu %d %d\n", match_, Side1Wins, Side2Wins);
      ++match_;
      paused_ = false;
    }
    if (appMode == 3 || (appMode == 2 && AppMode == 2)) SleepMs(1);
  }

  const Options& o_;
  plat::headless::HeadlessBackend& b_;
  const bool host_;
  std::vector<PlayerInput> attack_;
  std::set<uint32_t> held_;
  bool frameReady_ = false, release_ = false, joined_ = false, paused_ = false, gone_ = false;
  int busy_ = 0;
  size_t match_ = 0;
  Clock::time_point pauseStart_;
};

std::string DefaultSettings() {
  return "[Tarnel3]\nExist=Exist\nDisplayMode=1\nVerticalSyncWait=0\nControlMode=1\nHalfBlend=0\nAddBlend=0\n"
         "EdgeBlend=0\nPassword=" +
         std::to_string(LaunchToken) + "\nMusicOnOff=0\nGameSpeed=60\n";
}

int RunGame(const Options& o) {
  UseDirectory(o.dir);
  std::ofstream(o.dir + "/tarnel3/Tarnel3.ini") << DefaultSettings();
  std::string gameDir = o.gameDir.empty() ? replay::DefaultGameDir() : o.gameDir;
  if (gameDir.back() != '/') gameDir += '/';
  plat::SetContentRoot(gameDir);
  auto& b = RealNetworkBackend();
  b.timeSeed = 1;
  elSound::Shutdown();
  elDraw::Shutdown();
  ResetGameState();
  if (!o.record.empty() && !plat::session::StartRecording(o.record)) return 2;
  if (!StartUp()) {
    std::fprintf(stderr, "netpeer: the game did not start\n");
    return 2;
  }
  Driver driver(o, b);
  int status = driver.Run();
  plat::session::StopRecording();
  std::fflush(stdout);
  // The transport's thread is left to the end of the process.
  _exit(status);
}

// ---- the session alone ----------------------------------------------------------------------------------
int RunHost(const Options& o) {
  UseDirectory(o.dir);
  RealNetworkBackend();
  elNetwork::Init();
  if (!elNetwork::Enter(0) || !elNetwork::CreateGame() || !elNetwork::CreatePlayer()) {
    std::printf("cannot host\n");
    return 1;
  }
  std::printf("hosting\n");
  std::fflush(stdout);
  const Clock::time_point start = Clock::now();
  while (Since(start) < o.seconds) {
    if (elNetwork::WaitForPartner()) {
      std::printf("joined\n");
      std::fflush(stdout);
    }
    SleepMs(10);
  }
  elNetwork::Leave();
  return 0;
}

int RunList(const Options& o) {
  UseDirectory(o.dir);
  RealNetworkBackend();
  elNetwork::Init();
  if (!elNetwork::Enter(0) || !elNetwork::ListGame()) {
    std::printf("cannot search\n");
    return 2;
  }
  std::printf("found %d\n", SessionCount);
  for (int i = 0; i < SessionCount; ++i) std::printf("session %s\n", SessionList[i].Name);
  int status = SessionCount > 0 ? 0 : 1;
  if (o.join && status == 0) {
    const bool joined = elNetwork::CallGame(0) && elNetwork::CreatePlayer();
    std::printf(joined ? "joined\n" : "cannot join\n");
    status = joined ? 0 : 1;
  }
  elNetwork::Leave();
  return status;
}

// ---- a third party ---------------------------------------------------------------------------------------
class Hostile {
 public:
  explicit Hostile(const Options& o) : o_(o), random_(12345) {}

  int Run() {
    sock_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock_ < 0 || enet_initialize() != 0) return 2;
    const Clock::time_point start = Clock::now();
    // Nothing until the host has its partner: a third player that came first would be the partner.
    while (!SearchSaysFull()) {
      if (Since(start) > o_.seconds) {
        std::printf("the host never filled its session\n");
        return 1;
      }
      SleepMs(200);
    }
    std::printf("full\n");
    std::fflush(stdout);
    ThirdPlayer(plat::net::kProtocolVersion);
    ThirdPlayer(plat::net::kProtocolVersion + 1);
    // Then stray and malformed traffic until the time is up (or the host is gone).
    int bursts = 0;
    while (Since(start) < o_.seconds && SearchAnswered()) {
      Garbage();
      if (++bursts % 5 == 0) ThirdPlayer(plat::net::kProtocolVersion);
      SleepMs(20);
    }
    std::printf("bursts %d refused %d accepted %d\n", bursts, refused_, accepted_);
    return accepted_ == 0 && refused_ > 0 ? 0 : 1;
  }

 private:
  sockaddr_in To(int port) const {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
  }

  void SendTo(int port, const uint8_t* data, size_t size) {
    sockaddr_in a = To(port);
    sendto(sock_, data, size, 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }

  // Asks the host's search port; true with an answer, `full` when it has no free place.
  bool Ask(bool& full) {
    uint8_t q[plat::net::kMessageSize];
    plat::net::BuildQuery(kNetApplication, q);
    SendTo(o_.searchPort, q, sizeof q);
    pollfd p{sock_, POLLIN, 0};
    const Clock::time_point t = Clock::now();
    while (Since(t) < 0.5) {
      if (poll(&p, 1, 50) <= 0) continue;
      uint8_t buf[256];
      ssize_t n = recv(sock_, buf, sizeof buf, 0);
      plat::net::Answer a;
      if (n > 0 && plat::net::ReadAnswer(buf, static_cast<size_t>(n), kNetApplication, a)) {
        full = a.freePlaces == 0;
        return true;
      }
    }
    return false;
  }
  bool SearchSaysFull() {
    bool full = false;
    return Ask(full) && full;
  }
  bool SearchAnswered() {
    bool full = false;
    return Ask(full);
  }

  std::vector<uint8_t> Bytes(size_t n) {
    std::vector<uint8_t> v(n);
    for (uint8_t& b : v) b = static_cast<uint8_t>(random_());
    return v;
  }

  // A game message as a partner would send it, with the fields given.
  static std::vector<uint8_t> GameMessage(uint32_t sequence, uint32_t kind, const std::vector<uint8_t>& payload) {
    uint8_t m[kNetMessageBytes];
    BuildNetMessage(sequence, kind, payload.data(), payload.size(), m);
    return std::vector<uint8_t>(m, m + kNetMessageBytes);
  }

  // Payloads with every field out of its range: characters, steps, inputs, animations, frames.
  std::vector<std::vector<uint8_t>> BadPayloads() {
    std::vector<std::vector<uint8_t>> out;
    out.push_back({0, 1, 255, 3});    // a hello with no such character
    out.push_back({0, 3, 41, 200});   // an answer likewise
    std::vector<uint8_t> f(kNetFightBytes, 0xFF);
    f[0] = 0;
    f[1] = 5;
    out.push_back(f);                 // every byte at its top
    f[1] = 4;
    out.push_back(f);
    std::vector<uint8_t> g(kNetFightBytes, 0);
    g[1] = 5;
    g[3] = 0;                         // no direction
    g[4] = 2;                         // not a button value
    PutLe32(g.data() + 37, 0x7FFFFFFF);
    g[53] = 60;
    out.push_back(g);
    out.push_back(Bytes(kNetFightBytes));
    return out;
  }

  void Garbage() {
    for (int port : {o_.port, o_.searchPort}) {
      for (size_t size : {size_t{1}, size_t{4}, size_t{127}, size_t{128}, size_t{129}, size_t{512}, size_t{1400}}) {
        std::vector<uint8_t> d = Bytes(size);
        SendTo(port, d.data(), d.size());
      }
      // Whole game messages straight at the ports (no connection of their own).
      for (const std::vector<uint8_t>& p : BadPayloads()) {
        std::vector<uint8_t> m = GameMessage(static_cast<uint32_t>(random_()), 0, p);
        SendTo(port, m.data(), m.size());
      }
      std::vector<uint8_t> leave = GameMessage(0xFFFFFFFF, 1, {});
      SendTo(port, leave.data(), leave.size());
      // ENet headers for each peer number, with a reliable command after them.
      for (uint16_t peer = 0; peer < 8; ++peer) {
        std::vector<uint8_t> d = Bytes(48);
        d[0] = static_cast<uint8_t>(peer >> 8);
        d[1] = static_cast<uint8_t>(peer);
        d[8] = ENET_PROTOCOL_COMMAND_SEND_RELIABLE | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        SendTo(port, d.data(), d.size());
      }
    }
    // Search queries: short, long, another application's.
    uint8_t q[plat::net::kMessageSize];
    plat::net::BuildQuery(kNetApplication, q);
    SendTo(o_.searchPort, q, sizeof q - 1);
    q[10] ^= 0xFF;
    SendTo(o_.searchPort, q, sizeof q);
  }

  // A third player connects with the version given, tries the join handshake and sends game
  // messages of its own.
  void ThirdPlayer(uint32_t version) {
    ENetHost* h = enet_host_create(nullptr, 1, 2, 0, 0);
    if (!h) return;
    h->checksum = enet_crc32;
    ENetAddress a{};
    a.host = htonl(INADDR_LOOPBACK);
    a.port = static_cast<uint16_t>(o_.port);
    ENetPeer* peer = enet_host_connect(h, &a, 2, version);
    bool connected = false, disconnected = false;
    const Clock::time_point t = Clock::now();
    ENetEvent e;
    uint32_t sequence = 1000;
    while (Since(t) < 2.0 && !disconnected) {
      if (enet_host_service(h, &e, 20) <= 0) continue;
      if (e.type == ENET_EVENT_TYPE_CONNECT) {
        connected = true;
        // The join handshake with an instance it cannot know, then game messages.
        std::vector<uint8_t> join = Bytes(kNetMessageBytes);
        std::memcpy(join.data(), "TARNEL3J", 8);
        std::memcpy(join.data() + 8, kNetApplication, 16);
        enet_peer_send(peer, 1, enet_packet_create(join.data(), join.size(), ENET_PACKET_FLAG_RELIABLE));
        for (const std::vector<uint8_t>& p : BadPayloads()) {
          for (uint32_t s : {sequence, sequence, sequence - 1, sequence + 5, sequence + 2}) {
            std::vector<uint8_t> m = GameMessage(s, 0, p);
            enet_peer_send(peer, 0, enet_packet_create(m.data(), m.size(), ENET_PACKET_FLAG_RELIABLE));
          }
          sequence += 10;
        }
        for (size_t size : {size_t{127}, size_t{129}}) {
          std::vector<uint8_t> m = GameMessage(sequence++, 0, {0, 5});
          m.resize(size);
          enet_peer_send(peer, 0, enet_packet_create(m.data(), m.size(), ENET_PACKET_FLAG_RELIABLE));
        }
        std::vector<uint8_t> leave = GameMessage(sequence++, 1, {});
        enet_peer_send(peer, 0, enet_packet_create(leave.data(), leave.size(), ENET_PACKET_FLAG_RELIABLE));
      } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        // A welcome would mean the host took a third player.
        if (e.packet->dataLength >= 8 && std::memcmp(e.packet->data, "TARNEL3W", 8) == 0) ++accepted_;
        enet_packet_destroy(e.packet);
      } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
        disconnected = true;
      }
    }
    if (connected && disconnected) {
      ++refused_;
      std::printf("refused\n");
      std::fflush(stdout);
    }
    enet_peer_reset(peer);
    enet_host_destroy(h);
  }

  const Options& o_;
  std::mt19937 random_;
  int sock_ = -1;
  int refused_ = 0, accepted_ = 0;
};

int Usage() {
  std::fprintf(stderr, "usage: netpeer game|host|list|hostile --dir DIR [options] (see the file's head)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  Options o;
  o.mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--role") o.role = next();
    else if (a == "--dir") o.dir = next();
    else if (a == "--game-dir") o.gameDir = next();
    else if (a == "--record") o.record = next();
    else if (a == "--join") o.join = true;
    else if (a == "--seconds") o.seconds = std::atoi(next().c_str());
    else if (a == "--port") o.port = std::atoi(next().c_str());
    else if (a == "--search-port") o.searchPort = std::atoi(next().c_str());
    else if (a == "--matches") {
      o.matches.clear();
      std::string list = next();
      size_t start = 0;
      while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        o.matches.push_back(list.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (a == "--pause") {
      std::string p = next();
      if (std::sscanf(p.c_str(), "%d:%d:%ld", &o.pauseMatch, &o.pauseRound, &o.pauseMs) != 3) return Usage();
    } else {
      return Usage();
    }
  }
  if (o.dir.empty()) return Usage();
  setvbuf(stdout, nullptr, _IOLBF, 0);
  if (o.mode == "game") return RunGame(o);
  if (o.mode == "host") return RunHost(o);
  if (o.mode == "list") return RunList(o);
  if (o.mode == "hostile") return Hostile(o).Run();
  return Usage();
}
