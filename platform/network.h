// The network transport under the game's session layer: two copies of the game, one that hosts a
// session and one that joins it, exchanging messages of exactly 128 bytes over ENet (reliable,
// in-order delivery over UDP), plus the search for sessions on the local network.
//
// * A host listens on the game port (ENet) and answers searches on the search port. It takes one
//   partner per session: a second joiner, or anyone after the first partner (even one who has
//   left), is refused, and a search is then answered with no free place.
// * Only the joined partner is heard: datagrams from any other address, messages of any other
//   size, and messages sent before the join handshake completed are dropped. ENet's checksum
//   drops damaged and stray datagrams before they are read. Nothing of a message is logged.
// * There is no authentication: anyone who can reach the port can join a session that waits for
//   its partner. The game is meant for a local network.
// * When the partner is lost (its connection closes or times out) without having sent its own
//   leave message, Receive reports it once (Arrival::PartnerLost).
// * A service thread of the transport keeps the connection alive and acknowledges the partner
//   whatever the game is doing (a menu, a pause, an inactive window, an error box), and queues
//   what arrives until the game asks.
//
// Every result the game reads from here passes through the session seam (platform/session.h), so
// a recording of a networked game replays on its own, with no network. The headless backend
// gives tests a virtual network unless they ask for the real one (HeadlessBackend::realNetwork).
//
// Settings: $XDG_CONFIG_HOME/tarnel3/network.ini, section [Network] (all keys optional):
//   Port=28730              the game port a host listens on (UDP)
//   SearchPort=28731        the port on which hosts answer searches (UDP)
//   Broadcast=1             0: search the local network by broadcast no more
//   BroadcastAddress=255.255.255.255   where the search's broadcast goes
//   Host1=192.168.1.20      hosts asked directly, as a name or an address, with an optional
//   Host2=example.org:28731 ":search port" (Host1 … Host16)
//   Bind=                   the local address a host listens on (all when empty)
//   SearchTime=1500         how long a search waits for answers, in milliseconds (100..10000)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::net {

constexpr size_t kMessageSize = 128;
constexpr size_t kMaxNameBytes = 64;       // the longest session name a search answer may carry
constexpr size_t kMaxFoundSessions = 15;   // more answers than this are not kept
constexpr uint16_t kDefaultPort = 28730;
constexpr uint16_t kDefaultSearchPort = 28731;
// Names the join handshake and the game messages' layout; copies of other versions cannot join.
constexpr uint32_t kProtocolVersion = 2;
constexpr int kMaxListedHosts = 16;

struct Settings {
  uint16_t port = kDefaultPort;
  uint16_t searchPort = kDefaultSearchPort;
  bool broadcast = true;
  std::string broadcastAddress = "255.255.255.255";
  std::vector<std::string> hosts;
  std::string bindAddress;
  uint32_t searchMs = 1500;
};

// Reads the settings file's text (unknown keys and bad values are ignored: the default stays).
Settings ParseSettings(const std::string& iniText);
// Reads $XDG_CONFIG_HOME/tarnel3/network.ini (the defaults when it is missing).
Settings ReadSettings();

// A session a search found: its name as the host sent it (at most kMaxNameBytes bytes, not
// terminated) and its instance identifier.
struct FoundSession {
  std::string name;
  uint8_t instance[16] = {};
};

// The one transport this layer offers, as a provider row: its identifier, name (ASCII) and
// version.
struct Provider {
  uint8_t guid[16];
  const char* name;
  int major, minor;
};
const Provider& TransportProvider();

enum class Arrival : uint32_t { Nothing = 0, Message = 1, PartnerLost = 2 };

// ---- operations (each result is read through the session seam) ---------------------------------
// The transport can be used.
bool Open();
// Starts a session of the application `app` under the name (Shift-JIS, at most kMaxNameBytes
// bytes are sent) and answers searches for it.
bool Host(const char* nameSjis, const uint8_t app[16]);
// Searches for sessions of the application that have a free place; false when no search could be
// sent at all.
bool Search(const uint8_t app[16], std::vector<FoundSession>& found);
// Connects to the session numbered `index` in the last search's results.
bool Connect(int index);
// The joining side's handshake (its protocol version; the host accepts or refuses); on the host,
// its own player, which always succeeds.
bool Join();
// The host: true once when the partner has joined.
bool PartnerArrived();
// One message to the partner (dropped when there is none).
void Send(const uint8_t message[kMessageSize]);
// The next message from the partner, or the loss of the partner, or nothing.
Arrival Receive(uint8_t message[kMessageSize]);
// Ends the session: what was sent is delivered first (briefly waited for), then the connection
// closes. Nothing when there is no session.
void Close();

// The byte forms the transport itself sends (exposed for the tests and the fuzz target):
// a search query and a search answer, each exactly kMessageSize bytes.
void BuildQuery(const uint8_t app[16], uint8_t out[kMessageSize]);
bool ReadQuery(const uint8_t* data, size_t size, const uint8_t app[16]);
struct Answer {
  uint8_t instance[16] = {};
  uint32_t version = 0;
  uint16_t port = 0;
  uint8_t freePlaces = 0;
  std::string name;
};
void BuildAnswer(const uint8_t app[16], const Answer& answer, uint8_t out[kMessageSize]);
bool ReadAnswer(const uint8_t* data, size_t size, const uint8_t app[16], Answer& out);

}  // namespace plat::net
