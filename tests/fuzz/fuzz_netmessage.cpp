// What arrives from the network, as a stranger might send it: any bytes must read without a fault.
// The input is cut into datagrams (each led by a length byte) that go through every reader of
// network bytes — the game message, the search query and answer, the session list a search
// fills, the receiver with every buffer length it is asked for, and the fight payload — and each
// result must stay inside its range and its storage.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actors/motion_data.h"
#include "net/net.h"
#include "platform/headless.h"
#include "platform/network.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool SjisLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// A listed name is terminated inside its storage and never ends on the first byte of a
// two-byte character.
void CheckName(const char* name, size_t storage) {
  const void* end = std::memchr(name, '\0', storage);
  Check(end != nullptr);
  const size_t n = static_cast<size_t>(static_cast<const char*>(end) - name);
  size_t i = 0;
  while (i < n) i += SjisLead(static_cast<uint8_t>(name[i])) ? 2 : 1;
  Check(i == n);
}

void CheckFight(const uint8_t payload[kNetFightBytes]) {
  NetFightState f;
  DecodeFightPayload(payload, f);
  Check(f.Direction >= 1 && f.Direction <= 9);
  for (int32_t b : {f.ButtonA, f.ButtonB, f.ButtonC}) Check(b == 0 || b == 3);
  for (int side = 0; side < 2; ++side) {
    Check(f.Anim[side] >= 0 && f.Anim[side] < kAnimCount);
    Check(f.Frame[side] >= 0 && f.Frame[side] < kFrameCount);
    Check(f.Health[side] >= 0 && f.Health[side] <= 255 && f.Power[side] >= 0 && f.Power[side] <= 255);
  }
}

// The receiver with a buffer of the length asked for and guard bytes after it.
void CheckReceive(int length) {
  constexpr size_t kGuard = 32;
  uint8_t buffer[kNetMessageBytes + kGuard];
  std::memset(buffer, 0xA5, sizeof buffer);
  const size_t room = length == 0 ? kNetPayloadBytes : static_cast<size_t>(length);
  if (!elNetwork::Receive(buffer, length)) return;
  for (size_t i = room; i < sizeof buffer; ++i) Check(buffer[i] == 0xA5);
  if (length == 0) Check(std::memchr(buffer, '\0', kNetPayloadBytes) != nullptr);
  if (static_cast<size_t>(length) >= kNetFightBytes) CheckFight(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::headless::HeadlessBackend* backend = nullptr;
  if (!backend) backend = &plat::headless::Install();
  std::vector<std::vector<uint8_t>> datagrams;
  for (size_t at = 0; at < size;) {
    // A length byte; 255 stands for a whole message, the size a stranger would most likely hit.
    size_t n = data[at++];
    if (n == 255) n = kNetMessageBytes;
    n = std::min(n, size - at);
    datagrams.emplace_back(data + at, data + at + n);
    at += n;
  }

  NetMessageRecord record;
  plat::net::Answer answer;
  for (const std::vector<uint8_t>& d : datagrams) {
    if (ReadNetMessage(d.data(), d.size(), record)) Check(d.size() == kNetMessageBytes);
    plat::net::ReadQuery(d.data(), d.size(), kNetApplication);
    if (plat::net::ReadAnswer(d.data(), d.size(), kNetApplication, answer)) {
      Check(answer.name.size() <= plat::net::kMaxNameBytes && answer.port != 0);
    }
    uint8_t fight[kNetFightBytes] = {};
    std::memcpy(fight, d.data(), std::min(d.size(), kNetFightBytes));
    CheckFight(fight);
  }

  // A search that finds sessions named by the datagrams (any bytes, any length).
  auto& net = backend->network;
  net = plat::headless::HeadlessBackend::VirtualNetwork{};
  for (const std::vector<uint8_t>& d : datagrams) {
    plat::net::FoundSession s;
    s.name.assign(d.begin(), d.end());
    if (d.size() >= 16) std::memcpy(s.instance, d.data(), 16);
    net.sessions.push_back(s);
  }
  ResetNetState();
  Check(elNetwork::Init() && elNetwork::Enter(0));
  elNetwork::ListGame();
  Check(SessionCount >= 0 && SessionCount <= kNetListFound);
  for (int i = 0; i < kNetListEntries; ++i) CheckName(SessionList[i].Name, sizeof SessionList[i].Name);
  for (int i = 0; i < kNetListEntries; ++i)
    CheckName(ServiceProviderList[i].Name, sizeof ServiceProviderList[i].Name);

  // The datagrams arrive from the joined partner; each read asks for another length.
  if (SessionCount > 0 && elNetwork::CallGame(0) && elNetwork::CreatePlayer()) {
    PartnerAbsent = false;
    for (const std::vector<uint8_t>& d : datagrams) net.arriving.push_back(d);
    static const int kLengths[] = {0, 1, 4, static_cast<int>(kNetFightBytes), static_cast<int>(kNetSendBytes),
                                   static_cast<int>(kNetPayloadBytes), static_cast<int>(kNetMessageBytes)};
    uint32_t last = 0;
    for (size_t i = 0; i < datagrams.size() + 1; ++i) {
      CheckReceive(kLengths[i % (sizeof kLengths / sizeof kLengths[0])]);
      // Numbers only go forward: nothing repeated or older is taken.
      Check(NetLastSequence >= last);
      last = NetLastSequence;
    }
  }
  elNetwork::Leave();
  return 0;
}
