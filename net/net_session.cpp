// elNetwork: the session between two machines over the platform's transport — the provider and
// session lists, entering, creating, searching and joining a session, the game's 128-byte
// messages, and leaving.
#include <cstdio>
#include <cstring>
#include <vector>

#include "net/net.h"
#include "platform/network.h"

// Providers fill this array from its start: ProviderFound takes the first entry with an empty
// name, and ServiceProviderCount is that entry's index plus one.
NetProvider ServiceProviderList[kNetListEntries];
int32_t ServiceProviderCount = 0;
// SessionFound fills this the same way; SessionFound gives an entry a name of at least one
// character, so a filled entry is never read as free.
NetSession SessionList[kNetListEntries];
int32_t SessionCount = 0;
bool NetEntered = false;
uint32_t LocalPlayerId = 0;
// This stays true until WaitForPartner sees a partner. A leave message or a lost partner sets it
// again, and while it is true, Leave sends no leave message.
bool PartnerAbsent = true;
int32_t NetRole = 0;
// Each message sent or taken in adds 8 * kNetMessageBytes here.
uint32_t NetBits = 0;
uint32_t NetSendSequence = 0;
// This is the sequence of the last message accepted. CreatePlayer and WaitForPartner set it back
// to 0, so a partner's first message, which has sequence 1, gets through.
uint32_t NetLastSequence = 0;

const uint8_t kNetApplication[16] = {0x00, 0xaf, 0x23, 0xf2, 0x4c, 0xd5, 0xd0, 0x11,
                                     0x94, 0xbe, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};

namespace {

constexpr char kSessionName[] = "Network Game";
constexpr uint32_t kKindData = 0;
constexpr uint32_t kKindLeave = 1;
// ReadNetMessage fills only this many bytes: the two 4-byte fields and 104 bytes of payload.
constexpr size_t kRecordBytes = 112;


// This is true for a byte that starts a two-byte Shift-JIS character.
bool SjisLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The pre-increment numbers the first message 1, which is above the receiver's starting
// NetLastSequence of 0.
void SendMessage(uint32_t kind, const uint8_t* payload, size_t length) {
  uint8_t message[kNetMessageBytes];
  BuildNetMessage(++NetSendSequence, kind, payload, length, message);
  plat::net::Send(message);
  NetBits += 8 * kNetMessageBytes;
}

void EmptyLists() {
  std::memset(ServiceProviderList, 0, sizeof ServiceProviderList);
  std::memset(SessionList, 0, sizeof SessionList);
  ServiceProviderCount = SessionCount = 0;
}

}  // namespace

// This returns the longest byte count up to min(length, limit) that does not split a character.
// For example, take "A" followed by a character whose lead byte is 0x82, with length 3 and limit
// 2: "A" advances i to 1, the lead byte would need i to reach 3, so the result is 1.
size_t SjisCut(const char* text, size_t length, size_t limit) {
  const auto* b = reinterpret_cast<const uint8_t*>(text);
  size_t end = length < limit ? length : limit;
  size_t i = 0;
  while (i < end) {
    size_t step = SjisLead(b[i]) ? 2 : 1;
    if (i + step > end) break;  // the second byte of the character is cut off: the first goes too
    i += step;
  }
  return i;
}

// The message is a little-endian sequence at offset 0, the kind at offset 4, then the payload at
// offset 8, with the rest zeroed.
void BuildNetMessage(uint32_t sequence, uint32_t kind, const uint8_t* payload, size_t length,
                     uint8_t out[kNetMessageBytes]) {
  std::memset(out, 0, kNetMessageBytes);
  PutLe32(out, sequence);
  PutLe32(out + 4, kind);
  // A longer payload is cut silently.
  if (length > kNetSendBytes) length = kNetSendBytes;
  if (payload && length) std::memcpy(out + 8, payload, length);
}

// Any size other than kNetMessageBytes is rejected before anything is read.
bool ReadNetMessage(const uint8_t* data, size_t size, NetMessageRecord& out) {
  if (!data || size != kNetMessageBytes) return false;
  out.Sequence = GetLe32(data);
  out.Kind = GetLe32(data + 4);
  std::memcpy(out.Payload, data + 8, kRecordBytes - 8);
  return true;
}

bool ProviderFound(const uint8_t guid[16], const char* name, int major, int minor) {
  int entry = -1;
  for (int i = 0; i < kNetListFound && entry < 0; ++i)
    if (ServiceProviderList[i].Name[0] == 0) entry = i;
  if (entry < 0) return false;
  NetProvider& p = ServiceProviderList[entry];
  size_t n = SjisCut(name, std::strlen(name), kProviderNameBytes);
  std::memcpy(p.Name, name, n);
  p.Name[n] = 0;
  char version[32];
  int v = std::snprintf(version, sizeof version, " V%d.%d", major, minor);
  // The version suffix goes on only when the name, the suffix and its terminator all fit;
  // otherwise the cut name stands alone.
  if (v > 0 && n + static_cast<size_t>(v) < kProviderNameBytes) std::memcpy(p.Name + n, version, static_cast<size_t>(v) + 1);
  std::memcpy(p.Guid, guid, 16);
  ServiceProviderCount = entry + 1;
  return true;
}

bool SessionFound(const char* name, size_t nameLength, const uint8_t guid[16], bool timedOut) {
  // The call that ends a search passes timedOut with a null name, and it returns here before the
  // name is touched.
  if (timedOut) return false;
  int entry = -1;
  for (int i = 0; i < kNetListFound && entry < 0; ++i)
    if (SessionList[i].Name[0] == 0) entry = i;
  if (entry < 0) return false;
  NetSession& s = SessionList[entry];
  // A name cut to nothing would leave the entry free for the next one.
  size_t n = SjisCut(name, strnlen(name, nameLength), kSessionNameBytes);
  std::memcpy(s.Name, name, n);
  s.Name[n] = 0;
  if (n == 0) std::snprintf(s.Name, sizeof s.Name, "?");
  std::memcpy(s.Guid, guid, 16);
  SessionCount = entry + 1;
  return true;
}

namespace elNetwork {

bool Init() {
  EmptyLists();
  NetEntered = false;
  PartnerAbsent = true;
  LocalPlayerId = 0;
  NetBits = 0;
  NetSendSequence = NetLastSequence = 0;
  const plat::net::Provider& p = plat::net::TransportProvider();
  // The transport's single provider becomes entry 0, which is the index Enter accepts.
  ProviderFound(p.guid, p.name, p.major, p.minor);
  return true;
}

bool Enter(int provider) {
  if (NetEntered) return true;
  // Enter must see an index below ServiceProviderCount, so Init has to run first.
  if (provider < 0 || provider >= ServiceProviderCount) return false;
  NetEntered = plat::net::Open();
  return NetEntered;
}

bool CreateGame() { return NetEntered && plat::net::Host(kSessionName, kNetApplication); }

bool ListGame() {
  if (!NetEntered) return false;
  std::vector<plat::net::FoundSession> found;
  bool ok = plat::net::Search(kNetApplication, found);
  for (const plat::net::FoundSession& f : found)
    if (!SessionFound(f.name.data(), f.name.size(), f.instance, false)) break;
  SessionFound(nullptr, 0, nullptr, true);
  return ok;
}

// The list index is passed to the transport as it is.
bool CallGame(int session) {
  if (!NetEntered || session < 0 || session >= SessionCount) return false;
  return plat::net::Connect(session);
}

bool CreatePlayer() {
  if (!NetEntered || !plat::net::Join()) return false;
  // A new partner counts its messages from the start.
  NetLastSequence = 0;
  LocalPlayerId = 1;
  return true;
}

bool Send(const void* payload, int length) {
  if (!NetEntered || !payload) return false;
  // A length of zero or less treats the payload as text and sends up to kNetSendBytes bytes,
  // without a terminator.
  size_t n = length > 0 ? static_cast<size_t>(length) : strnlen(static_cast<const char*>(payload), kNetSendBytes);
  SendMessage(kKindData, static_cast<const uint8_t*>(payload), n);
  return true;
}

// A length of 0 asks for the payload as text with a terminator, so the buffer needs
// kNetPayloadBytes bytes. A positive length copies at most kNetPayloadBytes raw bytes.
bool Receive(void* buffer, int length) {
  if (!NetEntered || !buffer || length < 0) return false;
  auto* out = static_cast<uint8_t*>(buffer);
  uint8_t raw[kNetMessageBytes];
  NetMessageRecord m;
  switch (plat::net::Receive(raw)) {
    case plat::net::Arrival::Nothing:
      return false;
    case plat::net::Arrival::PartnerLost:
      // The transport lost the partner: as if its leave message had arrived.
      PartnerAbsent = true;
      // A departure is reported as true with an empty text in out[0].
      out[0] = 0;
      return true;
    case plat::net::Arrival::Message:
      break;
  }
  if (!ReadNetMessage(raw, sizeof raw, m)) return false;
  NetBits += 8 * kNetMessageBytes;
  // Only the two kinds there are, and only messages newer than the last one taken: a repeated or
  // stale message changes nothing.
  if ((m.Kind != kKindData && m.Kind != kKindLeave) || m.Sequence <= NetLastSequence) return false;
  NetLastSequence = m.Sequence;
  if (m.Kind == kKindLeave) {
    PartnerAbsent = true;
    out[0] = 0;
    return true;
  }
  if (length == 0) {
    size_t n = strnlen(reinterpret_cast<const char*>(m.Payload), kNetPayloadBytes - 1);
    std::memcpy(out, m.Payload, n);
    out[n] = 0;
  } else {
    std::memcpy(out, m.Payload, static_cast<size_t>(length) < kNetPayloadBytes ? static_cast<size_t>(length) : kNetPayloadBytes);
  }
  return true;
}

bool Leave() {
  if (!NetEntered) return true;
  // The leave message goes out before Close, while the transport can still carry it.
  if (!PartnerAbsent) SendMessage(kKindLeave, nullptr, 0);
  plat::net::Close();
  NetEntered = false;
  return true;
}

// This returns false until the transport reports a partner. Callers poll it.
bool WaitForPartner() {
  if (!NetEntered || !plat::net::PartnerArrived()) return false;
  PartnerAbsent = false;
  NetLastSequence = 0;
  return true;
}

}  // namespace elNetwork
