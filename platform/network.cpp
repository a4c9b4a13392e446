/*
 * Implements the network operations over ENet and UDP. A host listens on a game port and answers
 * search queries on a separate search socket. A joiner searches, connects to a session it found,
 * and completes a join/welcome handshake; then both sides exchange fixed-size game messages. Each
 * public operation goes through session::ReadNet with a Live callback. That callback uses the
 * headless backend's virtual network when one is installed without realNetwork, and otherwise the
 * single Live object. Live keeps its state under one mutex, shared by the calling thread and a
 * service thread that polls ENet, drops slow joiners and answers searches.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/profile.h"
#include "platform/session.h"

namespace plat::net {

namespace {

// ---- byte forms ------------------------------------------------------------------------------------
// Search query:  "TARNEL3?" (8), application (16), protocol version (4), zero to 128 bytes. The
//                query is as long as the answer, so a host never sends more than it was sent.
// Search answer: "TARNEL3!" (8), application (16), instance (16), protocol version (4), game port
//                (2), free places (1), name length (1), name (up to 64), zero to 128 bytes.
// Join:          "TARNEL3J" (8), application (16), instance (16), protocol version (4), zero to 128.
// Welcome:       "TARNEL3W" (8), application (16), instance (16), protocol version (4), zero to 128.
// Game messages travel on channel 0, the join handshake on channel 1. All numbers little-endian.
constexpr char kQueryMagic[8] = {'T', 'A', 'R', 'N', 'E', 'L', '3', '?'};
constexpr char kAnswerMagic[8] = {'T', 'A', 'R', 'N', 'E', 'L', '3', '!'};
constexpr char kJoinMagic[8] = {'T', 'A', 'R', 'N', 'E', 'L', '3', 'J'};
constexpr char kWelcomeMagic[8] = {'T', 'A', 'R', 'N', 'E', 'L', '3', 'W'};
// Channel 1 carries only the handshake, so game messages on channel 0 never mix with it. Both the
// host and the joiner create their ENet hosts with these two channels.
constexpr enet_uint8 kGameChannel = 0;
constexpr enet_uint8 kHandshakeChannel = 1;
constexpr size_t kChannels = 2;
constexpr size_t kHostPeers = 4;          // the partner and a few refused or still joining
constexpr uint32_t kConnectMs = 3000;     // connecting and the join handshake each wait this long
constexpr uint32_t kJoiningMs = 5000;     // a connection that has not joined by then is closed
constexpr uint32_t kCloseMs = 500;        // the leave is delivered within this, or given up
constexpr size_t kInboxLimit = 4096;      // messages kept for the game; more are dropped

// Little-endian: PutU32(p, 0x01020304) stores the bytes 04 03 02 01.
void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The join and welcome messages share one form.
void BuildHandshake(const char (&magic)[8], const uint8_t app[16], const uint8_t instance[16],
                    uint8_t out[kMessageSize]) {
  // The buffer is zeroed first, so the tail after the version is zero and both ends build
  // identical handshakes from identical fields.
  std::memset(out, 0, kMessageSize);
  std::memcpy(out, magic, 8);
  std::memcpy(out + 8, app, 16);
  std::memcpy(out + 24, instance, 16);
  PutU32(out + 40, kProtocolVersion);
}

bool ReadHandshake(const char (&magic)[8], const uint8_t* data, size_t size, const uint8_t app[16],
                   const uint8_t instance[16]) {
  // Accepts only a full-size message whose magic, application, instance and version all match. The
  // instance ties a joiner to the exact session it found.
  return size == kMessageSize && std::memcmp(data, magic, 8) == 0 && std::memcmp(data + 8, app, 16) == 0 &&
         std::memcmp(data + 24, instance, 16) == 0 && GetU32(data + 40) == kProtocolVersion;
}

uint32_t NowMs() {
  using namespace std::chrono;
  // The value wraps modulo 2^32; callers compare only differences such as now - start, which stay
  // right across the wrap.
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool ParseIPv4(const std::string& text, in_addr& out) { return inet_pton(AF_INET, text.c_str(), &out) == 1; }

// "name", "name:port": an IPv4 address of the name (looked up when it is not an address itself).
bool Resolve(const std::string& hostAndPort, uint16_t defaultPort, sockaddr_in& out) {
  std::string host = hostAndPort;
  uint16_t port = defaultPort;
  size_t colon = hostAndPort.rfind(':');
  if (colon != std::string::npos) {
    host = hostAndPort.substr(0, colon);
    int32_t p = DecimalValue(hostAndPort.c_str() + colon + 1);
    if (p < 1 || p > 65535) return false;
    port = static_cast<uint16_t>(p);
  }
  if (host.empty()) return false;
  std::memset(&out, 0, sizeof out);
  out.sin_family = AF_INET;
  out.sin_port = htons(port);
  // A literal address needs no lookup; otherwise the first IPv4 result of getaddrinfo is taken.
  if (ParseIPv4(host, out.sin_addr)) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || !list) return false;
  out.sin_addr = reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr;
  freeaddrinfo(list);
  return true;
}

// ---- the live transport ----------------------------------------------------------------------------------
struct Found {
  // The address is kept beside the session so Connect can reach a session by its index alone.
  FoundSession session;
  ENetAddress address{};
};

// A peer that has connected to the host but not yet sent its join, with the time it connected.
struct Pending {
  ENetPeer* peer;
  uint32_t since;
};

// Holds one transport session at a time. Hosting uses host_ plus the search socket; joining uses
// host_ with partner_ as its one peer. Every method takes m_ around state access. The waits in
// Connect and Join release m_ between checks so the service thread can move the session on.
class Live {
 public:
  bool Open() {
    std::lock_guard<std::mutex> lock(m_);
    // enet_initialize runs once; after a failure the next Open tries again.
    if (!initialised_) initialised_ = enet_initialize() == 0;
    return initialised_;
  }

  bool Host(const char* name, const uint8_t app[16]) {
    // Any previous session is closed first, which also stops its service thread.
    Close();
    if (!Open()) return false;
    Settings s = ReadSettings();
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = s.port;
    in_addr bind{};
    bind.s_addr = htonl(INADDR_ANY);
    // A Bind setting that is not an IPv4 address makes hosting fail instead of binding every
    // address.
    if (!s.bindAddress.empty()) {
      if (!ParseIPv4(s.bindAddress, bind)) return false;
      address.host = bind.s_addr;
    }
    ENetHost* host = enet_host_create(&address, kHostPeers, kChannels, 0, 0);
    if (!host) return false;
    // Both sides set the same checksum function, here and in Connect.
    host->checksum = enet_crc32;
    // The search socket binds to the same address as the game host, but on the search port.
    int search = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(s.searchPort);
    at.sin_addr = bind;
    // On any failure both resources are released, so a failed Host leaves no session open.
    if (search < 0 || ::bind(search, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
      if (search >= 0) ::close(search);
      enet_host_destroy(host);
      return false;
    }
    // State is published under m_ only once both sockets exist, and just before the service thread
    // starts.
    std::lock_guard<std::mutex> lock(m_);
    ResetSession();
    host_ = host;
    search_ = search;
    hosting_ = true;
    std::memcpy(app_, app, 16);
    // Each hosted session gets a fresh instance. Searchers use it to tell sessions apart, and the
    // handshakes must carry it.
    NewInstance(instance_);
    // The name is cut to kMaxNameBytes bytes, the most an answer can carry.
    name_.assign(name, strnlen(name, kMaxNameBytes));
    port_ = s.port;
    StartService();
    return true;
  }

  bool Search(const uint8_t app[16], std::vector<FoundSession>& out) {
    out.clear();
    {
      std::lock_guard<std::mutex> lock(m_);
      // Clearing found_ first means a failed search leaves Connect no stale index to pick.
      found_.clear();
    }
    Settings s = ReadSettings();
    int sock = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sock < 0) return false;
    int on = 1;
    if (s.broadcast) setsockopt(sock, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    std::vector<sockaddr_in> targets;
    std::vector<in_addr_t> listed;    // the listed hosts' addresses
    std::vector<in_addr_t> answered;  // those of them that answered
    sockaddr_in t{};
    // The targets are the broadcast address, when enabled, then each listed host. listed collects
    // each distinct address so the early stop can count them.
    if (s.broadcast && Resolve(s.broadcastAddress, s.searchPort, t)) targets.push_back(t);
    for (const std::string& h : s.hosts)
      if (Resolve(h, s.searchPort, t)) {
        targets.push_back(t);
        if (std::find(listed.begin(), listed.end(), t.sin_addr.s_addr) == listed.end()) listed.push_back(t.sin_addr.s_addr);
      }
    uint8_t query[kMessageSize];
    BuildQuery(app, query);
    std::vector<Found> found;
    const uint32_t start = NowMs();
    uint32_t lastSend = 0;
    bool sent = false, first = true;
    for (;;) {
      const uint32_t now = NowMs();
      // The search lasts s.searchMs in all: with a SearchTime of 1500, queries go out at about 0,
      // 500 and 1000 ms.
      if (now - start >= s.searchMs) break;
      // Queries go out again now and then, as datagrams may be lost.
      if (first || now - lastSend >= 500) {
        for (const sockaddr_in& to : targets)
          if (sendto(sock, query, sizeof query, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
              static_cast<ssize_t>(sizeof query))
            sent = true;
        lastSend = now;
        first = false;
      }
      // With the broadcast off, the search ends when every listed host has answered.
      if (!s.broadcast && !listed.empty() && answered.size() >= listed.size()) break;
      pollfd p{sock, POLLIN, 0};
      // Each poll waits at most 100 ms and never past the search's end, so resends and the
      // deadline are checked often.
      uint32_t wait = std::min<uint32_t>(s.searchMs - (now - start), 100);
      if (poll(&p, 1, static_cast<int>(wait)) <= 0) continue;
      // One byte larger than a message, so an oversized datagram reads as the wrong size instead
      // of being cut to fit.
      uint8_t buf[kMessageSize + 1];
      sockaddr_in from{};
      socklen_t fromSize = sizeof from;
      ssize_t n;
      // The socket is non-blocking, so this loop drains every queued datagram and ends when
      // recvfrom finds no more.
      while ((n = recvfrom(sock, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromSize)) >= 0) {
        // recvfrom overwrites fromSize, so it is reset before the next call.
        fromSize = sizeof from;
        Answer a;
        if (!ReadAnswer(buf, static_cast<size_t>(n), app, a)) continue;
        const in_addr_t addr = from.sin_addr.s_addr;
        // A listed host counts as answered even when its session is full or of another version;
        // only its answer matters for stopping early.
        if (std::find(listed.begin(), listed.end(), addr) != listed.end() &&
            std::find(answered.begin(), answered.end(), addr) == answered.end())
          answered.push_back(addr);
        // Only sessions of this version with a free place are listed.
        if (a.version != kProtocolVersion || a.freePlaces == 0) continue;
        bool known = false;
        // A session reached twice, for example by broadcast and by its listed address, is kept
        // once by instance. At most kMaxFoundSessions are kept.
        for (const Found& f : found) known = known || std::memcmp(f.session.instance, a.instance, 16) == 0;
        if (known || found.size() >= kMaxFoundSessions) continue;
        Found f;
        f.session.name = a.name;
        std::memcpy(f.session.instance, a.instance, 16);
        // The game port comes from the answer and the address from the datagram's sender.
        f.address.host = addr;
        f.address.port = a.port;
        found.push_back(f);
      }
    }
    ::close(sock);
    // With no query sent to any target, the search reports failure.
    if (!sent) return false;
    std::lock_guard<std::mutex> lock(m_);
    // app_ is kept for the join handshake that Connect and Join send later.
    found_ = found;
    std::memcpy(app_, app, 16);
    for (const Found& f : found) out.push_back(f.session);
    return true;
  }

  // index picks from the last search's found_. The entry is copied and the lock dropped before
  // Close, which takes m_ itself.
  bool Connect(int index) {
    Found target;
    {
      std::lock_guard<std::mutex> lock(m_);
      if (index < 0 || static_cast<size_t>(index) >= found_.size()) return false;
      target = found_[static_cast<size_t>(index)];
    }
    Close();
    if (!Open()) return false;
    ENetHost* host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (!host) return false;
    host->checksum = enet_crc32;
    // The protocol version travels as the connect's data; a host refuses a mismatch when it sees
    // the connect.
    ENetPeer* peer = enet_host_connect(host, &target.address, kChannels, kProtocolVersion);
    if (!peer) {
      enet_host_destroy(host);
      return false;
    }
    {
      std::lock_guard<std::mutex> lock(m_);
      ResetSession();
      host_ = host;
      partner_ = peer;
      // instance_ holds the target's instance, which the join must carry and the welcome must
      // match.
      std::memcpy(instance_, target.session.instance, 16);
      StartService();
    }
    // Waits up to kConnectMs for the service thread to see the connect (connected_) or a
    // disconnect (ended_). A timeout or a disconnect closes the session.
    if (WaitFor([this] { return connected_ || ended_; }, kConnectMs) && connected_) return true;
    Close();
    return false;
  }

  bool Join() {
    {
      std::lock_guard<std::mutex> lock(m_);
      // A host sends no join; it counts as joined while its ENet host exists.
      if (hosting_) return host_ != nullptr;
      if (!partner_ || !connected_) return false;
      uint8_t join[kMessageSize];
      BuildHandshake(kJoinMagic, app_, instance_, join);
      // The join goes reliably on the handshake channel and is flushed at once rather than at the
      // next service pass.
      enet_peer_send(partner_, kHandshakeChannel, enet_packet_create(join, sizeof join, ENET_PACKET_FLAG_RELIABLE));
      enet_host_flush(host_);
    }
    // Succeeds only when the host's welcome, matching app_ and instance_, arrives within
    // kConnectMs.
    if (WaitFor([this] { return welcomed_ || ended_; }, kConnectMs) && welcomed_) return true;
    Close();
    return false;
  }

  bool PartnerArrived() {
    std::lock_guard<std::mutex> lock(m_);
    // The arrival is reported once; the flag is cleared as it is read.
    bool arrived = arrived_;
    arrived_ = false;
    return arrived;
  }

  void Send(const uint8_t message[kMessageSize]) {
    std::lock_guard<std::mutex> lock(m_);
    // Messages sent before the join completes are dropped without notice.
    if (!host_ || !partner_ || !Joined()) return;
    enet_peer_send(partner_, kGameChannel, enet_packet_create(message, kMessageSize, ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }

  // Queued messages come before a loss report, so the partner's last messages are read first. The
  // loss is reported only once.
  Arrival Receive(uint8_t message[kMessageSize]) {
    std::lock_guard<std::mutex> lock(m_);
    if (!inbox_.empty()) {
      std::memcpy(message, inbox_.front().data(), kMessageSize);
      inbox_.pop_front();
      return Arrival::Message;
    }
    if (lost_ && !lostReported_) {
      lostReported_ = true;
      return Arrival::PartnerLost;
    }
    return Arrival::Nothing;
  }

  void Close() {
    // The service thread is stopped before m_ is taken, since its loop takes m_ and the join would
    // otherwise never return.
    StopService();
    std::lock_guard<std::mutex> lock(m_);
    if (host_) {
      if (partner_ && partner_->state == ENET_PEER_STATE_CONNECTED) {
        // Whatever is queued (the leave message) goes before the connection closes.
        enet_peer_disconnect_later(partner_, 0);
        const uint32_t start = NowMs();
        ENetEvent e;
        // Services the host for up to kCloseMs so the queued leave and the disconnect go out. It
        // stops early on the partner's disconnect or an error. Packets received meanwhile are
        // freed, not delivered.
        while (NowMs() - start < kCloseMs) {
          int r = enet_host_service(host_, &e, 20);
          if (r < 0 || (r > 0 && e.type == ENET_EVENT_TYPE_DISCONNECT && e.peer == partner_)) break;
          if (r > 0 && e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        }
      }
      enet_host_destroy(host_);
    }
    if (search_ >= 0) ::close(search_);
    // found_ and app_ survive the reset, so Connect can try another entry of the last search.
    ResetSession();
  }

 private:
  // ---- state (guarded by m_) ----
  void ResetSession() {
    host_ = nullptr;
    partner_ = nullptr;
    search_ = -1;
    hosting_ = false;
    joinedOnce_ = arrived_ = false;
    connected_ = welcomed_ = ended_ = false;
    leaveSeen_ = lost_ = lostReported_ = false;
    inbox_.clear();
    pending_.clear();
  }

  // A host is joined once it has accepted a partner's join; a joiner, once it has been welcomed.
  bool Joined() const { return hosting_ ? joinedOnce_ : welcomed_; }

  static void NewInstance(uint8_t out[16]) {
    size_t got = 0;
    while (got < 16) {
      // getrandom may return fewer bytes than asked, so the loop continues until all 16 are filled
      // or a call fails.
      ssize_t n = getrandom(out + got, 16 - got, 0);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // Without the system's random bytes the clock still tells two sessions of one search apart.
    if (got < 16) PutU32(out, NowMs());
  }

  template <class Done>
  bool WaitFor(Done done, uint32_t ms) {
    const uint32_t start = NowMs();
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(m_);
        if (done()) return true;
      }
      if (NowMs() - start >= ms) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // ---- the service thread ----
  void StartService() {
    stop_ = false;
    thread_ = std::thread([this] { ServiceLoop(); });
  }

  void StopService() {
    stop_ = true;
    // The joinable check lets StopService run when no thread exists, as on the first Close of Host
    // or Connect.
    if (thread_.joinable()) thread_.join();
  }

  void ServiceLoop() {
    // Each pass waits up to 5 ms for traffic on either socket without holding m_. Then, under m_,
    // it services ENet without blocking, drops slow joiners and answers queued search queries.
    while (!stop_) {
      pollfd fds[2];
      nfds_t count = 0;
      {
        std::lock_guard<std::mutex> lock(m_);
        if (host_) fds[count++] = pollfd{host_->socket, POLLIN, 0};
        if (search_ >= 0) fds[count++] = pollfd{search_, POLLIN, 0};
      }
      // The poll's result is ignored: a timeout and traffic both lead to one servicing pass.
      poll(fds, count, 5);
      std::lock_guard<std::mutex> lock(m_);
      if (!host_) continue;
      ENetEvent e;
      while (enet_host_service(host_, &e, 0) > 0) Handle(e);
      DropSlowJoiners();
      AnswerSearches();
    }
  }

  void Handle(const ENetEvent& e) {
    switch (e.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // A joiner counts only the connect of its own partner.
        if (!hosting_) {
          if (e.peer == partner_) connected_ = true;
        } else if (joinedOnce_ || e.data != kProtocolVersion) {
          // One partner per session, of this version.
          enet_peer_disconnect(e.peer, 0);
        } else {
          // A new connection waits in pending_ until it sends a join; e.data is the version the
          // joiner gave enet_host_connect.
          pending_.push_back({e.peer, NowMs()});
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        Arrived(e.peer, e.channelID, e.packet->data, e.packet->dataLength);
        enet_packet_destroy(e.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (e.peer == partner_) {
          partner_ = nullptr;
          ended_ = true;
          // A disconnect after the join is a loss unless the partner's leave message came first.
          // Before the join it only ends Connect's or Join's wait.
          if (Joined() && !leaveSeen_) lost_ = true;
        }
        // A peer that disconnects while still joining leaves pending_ too.
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.peer == e.peer; }),
                       pending_.end());
        break;
      default:
        break;
    }
  }

  void Arrived(ENetPeer* from, enet_uint8 channel, const uint8_t* data, size_t size) {
    if (channel == kHandshakeChannel) {
      // Only a peer still in pending_ can become the partner. A join from any other peer, or after
      // a partner is chosen, is ignored.
      if (hosting_ && !joinedOnce_ && ReadHandshake(kJoinMagic, data, size, app_, instance_)) {
        for (const Pending& p : pending_) {
          if (p.peer != from) continue;
          partner_ = from;
          joinedOnce_ = arrived_ = true;
          uint8_t welcome[kMessageSize];
          BuildHandshake(kWelcomeMagic, app_, instance_, welcome);
          enet_peer_send(from, kHandshakeChannel,
                         enet_packet_create(welcome, sizeof welcome, ENET_PACKET_FLAG_RELIABLE));
        }
        if (joinedOnce_) {
          // Everyone else still joining is refused.
          for (const Pending& p : pending_)
            if (p.peer != partner_) enet_peer_disconnect(p.peer, 0);
          pending_.clear();
        }
      } else if (!hosting_ && from == partner_ && ReadHandshake(kWelcomeMagic, data, size, app_, instance_)) {
        welcomed_ = true;
      }
      return;
    }
    // A game message: from the partner, after the join, of exactly the message size.
    if (channel != kGameChannel || from != partner_ || !Joined() || size != kMessageSize) return;
    // The partner's own leave (kind 1) makes a later loss of its connection no news.
    if (GetU32(data + 4) == 1) leaveSeen_ = true;
    // Beyond kInboxLimit unread messages, new ones are dropped; a leave is still noted, since that
    // check comes first.
    if (inbox_.size() >= kInboxLimit) return;
    std::array<uint8_t, kMessageSize> m;
    std::memcpy(m.data(), data, kMessageSize);
    inbox_.push_back(m);
  }

  // Disconnects pending peers that have not joined within kJoiningMs of connecting, then removes
  // them. A peer that connected at 10000 ms is dropped on the first pass at or after 15000 ms.
  void DropSlowJoiners() {
    const uint32_t now = NowMs();
    for (const Pending& p : pending_)
      if (now - p.since >= kJoiningMs) enet_peer_disconnect(p.peer, 0);
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& p) { return now - p.since >= kJoiningMs; }),
                   pending_.end());
  }

  // Replies to each valid query for this application with the session's instance, version, game
  // port and name. The free-place count is 1 until a partner joins, then 0, and searchers skip a
  // session with no free place.
  void AnswerSearches() {
    if (search_ < 0) return;
    uint8_t buf[kMessageSize + 1];
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    ssize_t n;
    while ((n = recvfrom(search_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromSize)) >= 0) {
      if (ReadQuery(buf, static_cast<size_t>(n), app_)) {
        Answer a;
        std::memcpy(a.instance, instance_, 16);
        a.version = kProtocolVersion;
        a.port = port_;
        a.freePlaces = joinedOnce_ ? 0 : 1;
        a.name = name_;
        uint8_t answer[kMessageSize];
        BuildAnswer(app_, a, answer);
        // The reply goes to the address the query came from.
        sendto(search_, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), fromSize);
      }
      fromSize = sizeof from;
    }
  }

  std::mutex m_;
  std::thread thread_;
  // The one field the service thread reads without m_; it is atomic for that reason.
  std::atomic<bool> stop_{false};
  bool initialised_ = false;
  ENetHost* host_ = nullptr;
  ENetPeer* partner_ = nullptr;
  int search_ = -1;
  bool hosting_ = false;
  bool joinedOnce_ = false, arrived_ = false;
  bool connected_ = false, welcomed_ = false, ended_ = false;
  bool leaveSeen_ = false, lost_ = false, lostReported_ = false;
  std::deque<std::array<uint8_t, kMessageSize>> inbox_;
  std::vector<Pending> pending_;
  std::vector<Found> found_;
  uint8_t app_[16] = {}, instance_[16] = {};
  std::string name_;
  // The game port put in answers; kDefaultPort until Host sets it.
  uint16_t port_ = kDefaultPort;
};

// Created on first use and shared by every live operation.
Live& TheLive() {
  // Never destroyed: the service thread must not outlive what it serves at exit.
  static Live* live = new Live();
  return *live;
}

// ---- the virtual network of the headless backend ----------------------------------------------------------
headless::HeadlessBackend::VirtualNetwork* Virtual() {
  // Returns the headless backend's virtual network when the current backend is headless and
  // realNetwork is off. nullptr sends the operation to the live transport.
  Backend& b = CurrentBackend();
  if (!b.Headless()) return nullptr;
  // The cast is backed by the Headless() check above.
  auto& h = static_cast<headless::HeadlessBackend&>(b);
  return h.realNetwork ? nullptr : &h.network;
}

// ---- the live side of each reading -----------------------------------------------------------------------
struct HostArgs {
  // Carries Host's two arguments through ReadNet's single context pointer.
  const char* name;
  const uint8_t* app;
};

// The Live callbacks share ReadNet's signature, and each one's return value is its operation's
// result code. Only LiveSearch and LiveReceive fill the data buffer.
uint32_t LiveOpen(void*, uint8_t*, size_t, size_t&) {
  // The comma counts the call, then returns openOk.
  if (auto* v = Virtual()) return ++v->opens, v->openOk;
  return TheLive().Open();
}

uint32_t LiveHost(void* c, uint8_t*, size_t, size_t&) {
  const HostArgs& a = *static_cast<const HostArgs*>(c);
  if (auto* v = Virtual()) {
    ++v->hosts;
    v->hostedName = a.name;
    // The virtual session counts as hosted only when hosting was set to succeed.
    v->hosting = v->hostOk;
    return v->hostOk;
  }
  return TheLive().Host(a.name, a.app);
}

// The sessions as bytes: per session its name's length, the name and the instance.
uint32_t LiveSearch(void* c, uint8_t* data, size_t capacity, size_t& size) {
  std::vector<FoundSession> found;
  bool ok;
  if (auto* v = Virtual()) {
    ++v->searches;
    ok = v->searchOk;
    if (ok) found = v->sessions;
  } else {
    ok = TheLive().Search(static_cast<const uint8_t*>(c), found);
  }
  size = 0;
  for (size_t i = 0; i < found.size() && i < kMaxFoundSessions; ++i) {
    const FoundSession& f = found[i];
    size_t n = std::min(f.name.size(), kMaxNameBytes);
    // An entry takes 1 + n + 16 bytes: a 10-byte name needs 27. The first entry that would
    // overflow capacity ends the list.
    if (size + 1 + n + 16 > capacity) break;
    data[size++] = static_cast<uint8_t>(n);
    std::memcpy(data + size, f.name.data(), n);
    size += n;
    std::memcpy(data + size, f.instance, 16);
    size += 16;
  }
  return ok;
}

uint32_t LiveConnect(void* c, uint8_t*, size_t, size_t&) {
  int index = *static_cast<const int*>(c);
  if (auto* v = Virtual()) {
    ++v->connects;
    // A virtual connect succeeds only for an index into the scripted sessions; the joining flag it
    // sets lets Join succeed.
    v->joining = v->connectOk && index >= 0 && static_cast<size_t>(index) < v->sessions.size();
    return v->joining;
  }
  return TheLive().Connect(index);
}

uint32_t LiveJoin(void*, uint8_t*, size_t, size_t&) {
  if (auto* v = Virtual()) {
    ++v->joins;
    // A virtual join needs a hosted or connected session, and joinOk.
    return (v->hosting || v->joining) && v->joinOk;
  }
  return TheLive().Join();
}

uint32_t LivePartnerArrived(void*, uint8_t*, size_t, size_t&) {
  if (auto* v = Virtual()) {
    // Reported once, and only to a host.
    bool arrived = v->hosting && v->partnerArrives;
    v->partnerArrives = false;
    return arrived;
  }
  return TheLive().PartnerArrived();
}

uint32_t LiveReceive(void*, uint8_t* data, size_t capacity, size_t& size) {
  if (auto* v = Virtual()) {
    // The virtual partner's datagrams meet the same rule as the real ones: only the message size.
    while (!v->arriving.empty()) {
      std::vector<uint8_t> d = std::move(v->arriving.front());
      v->arriving.pop_front();
      // Datagrams of any other size are discarded and the next one is tried.
      if (d.size() != kMessageSize || capacity < kMessageSize) continue;
      std::memcpy(data, d.data(), kMessageSize);
      size = kMessageSize;
      return static_cast<uint32_t>(Arrival::Message);
    }
    if (v->partnerLost) {
      v->partnerLost = false;
      return static_cast<uint32_t>(Arrival::PartnerLost);
    }
    return static_cast<uint32_t>(Arrival::Nothing);
  }
  // Without room for a full message nothing is taken from the inbox, so nothing is lost.
  if (capacity < kMessageSize) return static_cast<uint32_t>(Arrival::Nothing);
  Arrival a = TheLive().Receive(data);
  if (a == Arrival::Message) size = kMessageSize;
  return static_cast<uint32_t>(a);
}

// Runs an operation whose only result is its code, with no data buffer; true when the code is 1.
bool Result(char op, session::NetLive live, void* context = nullptr) {
  uint8_t none[1];
  size_t size = 0;
  return session::ReadNet(op, none, 0, size, live, context) == 1;
}

}  // namespace

// Identifies this transport with a fixed 16-byte identifier, a display name and ENet's version
// numbers.
const Provider& TransportProvider() {
  static const Provider kProvider = {
      {0x54, 0x33, 0x4e, 0x45, 0x54, 0x2d, 0x55, 0x44, 0x50, 0x2d, 0x45, 0x4e, 0x45, 0x54, 0x00, 0x01},
      "UDP/IP (ENet)",
      ENET_VERSION_MAJOR,
      ENET_VERSION_MINOR};
  return kProvider;
}

// ---- settings --------------------------------------------------------------------------------------------
Settings ParseSettings(const std::string& text) {
  // Starts from the defaults; each key present with a valid value overrides one field.
  Settings s;
  std::string v;
  // Reads a key from [Network] and keeps the default when the key is missing, empty or outside
  // [low, high]: Port=70000 leaves the default port.
  auto number = [&](const char* key, int32_t low, int32_t high, auto& field) {
    if (!ProfileFindValue(text, "Network", key, v) || v.empty()) return;
    int32_t n = DecimalValue(v.c_str());
    if (n >= low && n <= high) field = static_cast<std::remove_reference_t<decltype(field)>>(n);
  };
  number("Port", 1, 65535, s.port);
  number("SearchPort", 1, 65535, s.searchPort);
  number("SearchTime", 100, 10000, s.searchMs);
  // Broadcast is on for any value DecimalValue reads as nonzero.
  if (ProfileFindValue(text, "Network", "Broadcast", v) && !v.empty()) s.broadcast = DecimalValue(v.c_str()) != 0;
  if (ProfileFindValue(text, "Network", "BroadcastAddress", v) && !v.empty()) s.broadcastAddress = v;
  // Bind is taken even when empty; an empty value makes Host bind every address.
  if (ProfileFindValue(text, "Network", "Bind", v)) s.bindAddress = v;
  // Host1 to Host<kMaxListedHosts> are read in order. A missing or empty key is skipped without
  // ending the list.
  for (int i = 1; i <= kMaxListedHosts; ++i) {
    std::string key = "Host" + std::to_string(i);
    if (ProfileFindValue(text, "Network", key.c_str(), v) && !v.empty()) s.hosts.push_back(v);
  }
  return s;
}

Settings ReadSettings() {
  std::vector<uint8_t> bytes;
  std::string path = ProfilePath("network.ini");
  // A missing profile path, a missing file or a file over 64 KiB gives the default settings.
  if (path.empty() || !ReadWholeFile(path, bytes, 1 << 16)) return Settings{};
  return ParseSettings(std::string(bytes.begin(), bytes.end()));
}

// ---- byte forms ----------------------------------------------------------------------------------------------
void BuildQuery(const uint8_t app[16], uint8_t out[kMessageSize]) {
  std::memset(out, 0, kMessageSize);
  std::memcpy(out, kQueryMagic, 8);
  std::memcpy(out + 8, app, 16);
  PutU32(out + 24, kProtocolVersion);
}

bool ReadQuery(const uint8_t* data, size_t size, const uint8_t app[16]) {
  // The version is not checked here: a host answers queries of any version, and the searcher
  // filters on the version in the answer.
  return size == kMessageSize && std::memcmp(data, kQueryMagic, 8) == 0 && std::memcmp(data + 8, app, 16) == 0;
}

void BuildAnswer(const uint8_t app[16], const Answer& a, uint8_t out[kMessageSize]) {
  std::memset(out, 0, kMessageSize);
  std::memcpy(out, kAnswerMagic, 8);
  std::memcpy(out + 8, app, 16);
  std::memcpy(out + 24, a.instance, 16);
  PutU32(out + 40, a.version);
  // The game port goes little-endian into bytes 44 and 45.
  out[44] = static_cast<uint8_t>(a.port);
  out[45] = static_cast<uint8_t>(a.port >> 8);
  out[46] = a.freePlaces;
  // A longer name is cut to kMaxNameBytes bytes.
  size_t n = std::min(a.name.size(), kMaxNameBytes);
  out[47] = static_cast<uint8_t>(n);
  std::memcpy(out + 48, a.name.data(), n);
}

bool ReadAnswer(const uint8_t* data, size_t size, const uint8_t app[16], Answer& out) {
  if (size != kMessageSize || std::memcmp(data, kAnswerMagic, 8) != 0 || std::memcmp(data + 8, app, 16) != 0)
    return false;
  std::memcpy(out.instance, data + 24, 16);
  out.version = GetU32(data + 40);
  out.port = static_cast<uint16_t>(data[44] | data[45] << 8);
  out.freePlaces = data[46];
  // A name length over kMaxNameBytes, or port 0, rejects the whole answer.
  if (data[47] > kMaxNameBytes || out.port == 0) return false;
  out.name.assign(reinterpret_cast<const char*>(data + 48), data[47]);
  return true;
}

// ---- operations -----------------------------------------------------------------------------------------------
bool Open() { return Result('o', LiveOpen); }

bool Host(const char* nameSjis, const uint8_t app[16]) {
  HostArgs args{nameSjis, app};
  return Result('h', LiveHost, &args);
}

bool Search(const uint8_t app[16], std::vector<FoundSession>& found) {
  found.clear();
  // Sized for kMaxFoundSessions entries with the longest names, so LiveSearch's capacity check
  // never cuts a full list short.
  uint8_t data[kMaxFoundSessions * (1 + kMaxNameBytes + 16)];
  size_t size = 0;
  uint32_t ok = session::ReadNet('s', data, sizeof data, size, LiveSearch, const_cast<uint8_t*>(app));
  // The bytes as LiveSearch laid them out (or as a recording holds them: checked the same way).
  size_t at = 0;
  // Parsing stops at the first entry whose name length or extent does not fit, keeping the entries
  // before it.
  while (at < size && found.size() < kMaxFoundSessions) {
    size_t n = data[at];
    if (n > kMaxNameBytes || at + 1 + n + 16 > size) break;
    FoundSession f;
    f.name.assign(reinterpret_cast<const char*>(data + at + 1), n);
    std::memcpy(f.instance, data + at + 1 + n, 16);
    found.push_back(f);
    at += 1 + n + 16;
  }
  return ok == 1;
}

bool Connect(int index) { return Result('c', LiveConnect, &index); }

bool Join() { return Result('j', LiveJoin); }

bool PartnerArrived() { return Result('w', LivePartnerArrived); }

void Send(const uint8_t message[kMessageSize]) {
  // While replaying, nothing is sent.
  if (session::Replaying()) return;
  if (auto* v = Virtual()) {
    v->sent.emplace_back(message, message + kMessageSize);
    return;
  }
  TheLive().Send(message);
}

Arrival Receive(uint8_t message[kMessageSize]) {
  size_t size = 0;
  uint32_t code = session::ReadNet('r', message, kMessageSize, size, LiveReceive, nullptr);
  // A message code that comes with any other size counts as nothing.
  if (code == static_cast<uint32_t>(Arrival::Message)) return size == kMessageSize ? Arrival::Message : Arrival::Nothing;
  if (code == static_cast<uint32_t>(Arrival::PartnerLost)) return Arrival::PartnerLost;
  return Arrival::Nothing;
}

void Close() {
  // While replaying, the session is left as it is.
  if (session::Replaying()) return;
  if (auto* v = Virtual()) {
    ++v->closes;
    v->hosting = v->joining = false;
    return;
  }
  TheLive().Close();
}

}  // namespace plat::net
