// The network session: the provider and session lists with their bounded names, entering and
// leaving, the 128-byte messages and what the receiver accepts, the transport's settings and its
// search datagrams — against the headless backend's virtual network.
#include <cstring>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "net/net.h"
#include "platform/canvas.h"
#include "platform/network.h"
#include "platform/session.h"
#include "shell/netsetup.h"
#include "shell/shell.h"
#include "support/draw_env.h"

namespace {

using testenv::Sjis;

// Sixteen distinct bytes, so that a copied identifier can be compared whole with memcmp and an
// identifier that differs is told apart from it.
const uint8_t kGuid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Every test starts from a fresh drawing environment; net points into the headless backend's
// virtual network, where a test queues arriving datagrams and session lists, turns failures on
// through its flags, and reads back what was sent and how often it was opened, closed, searched or
// joined.
class NetSessionTest : public testenv::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    net = &backend->network;
  }

  // Builds a raw datagram by hand: sequence little-endian in bytes 0 to 3, kind little-endian in
  // bytes 4 to 7, payload from byte 8, the rest zero. Every write is bounded by size, so a short
  // or long datagram can be made too; for example, Message(5, 0, {7}) gives 5,0,0,0, 0,0,0,0, 7
  // and zeros up to kNetMessageBytes.
  static std::vector<uint8_t> Message(uint32_t sequence, uint32_t kind, std::vector<uint8_t> payload = {},
                                      size_t size = kNetMessageBytes) {
    std::vector<uint8_t> m(size, 0);
    for (int i = 0; i < 4 && static_cast<size_t>(i) < size; ++i) m[i] = static_cast<uint8_t>(sequence >> (8 * i));
    for (int i = 0; i < 4 && static_cast<size_t>(4 + i) < size; ++i) m[4 + i] = static_cast<uint8_t>(kind >> (8 * i));
    for (size_t i = 0; i < payload.size() && 8 + i < size; ++i) m[8 + i] = payload[i];
    return m;
  }

  // A session this machine joined, with its partner there.
  void Joined() {
    elNetwork::Init();
    ASSERT_TRUE(elNetwork::Enter(0));
    net->sessions = {{"Network Game", {}}};
    ASSERT_TRUE(elNetwork::ListGame());
    ASSERT_TRUE(elNetwork::CallGame(0));
    ASSERT_TRUE(elNetwork::CreatePlayer());
    PartnerAbsent = false;
  }

  plat::headless::HeadlessBackend::VirtualNetwork* net = nullptr;
};

// The version is appended as " V" major "." minor, five bytes here for 1 and 3, only when the name
// plus those five stays below 60. A 54-byte name becomes 59 bytes; a 55-byte name stays 55,
// because 60 is not below 60; a 75-byte name is cut to 60 with no version.
TEST_F(NetSessionTest, AProviderNameGetsTheVersionOnlyWhileTheWholeStaysBelowSixtyBytes) {
  struct Case {
    size_t length;
    std::string expectSuffix;  // what follows the name
    size_t expectLength;
  } cases[] = {
      {50, " V1.3", 55},  // 50 + 5 < 60
      {54, " V1.3", 59},
      {55, "", 55},       // 55 + 5 is not below 60
      {57, "", 57},
      {60, "", 60},
      {75, "", 60},       // cut to 60
  };
  for (const Case& c : cases) {
    ResetNetState();
    std::string name(c.length, 'p');
    ASSERT_TRUE(ProviderFound(kGuid, name.c_str(), 1, 3));
    const std::string got = ServiceProviderList[0].Name;
    EXPECT_EQ(got.size(), c.expectLength) << c.length;
    // Takes whatever follows the name as given, capped at 60, so the suffix is empty both when no
    // version was added and when the name was cut.
    EXPECT_EQ(got.substr(std::min(c.length, size_t{60})), c.expectSuffix) << c.length;
    EXPECT_EQ(std::memcmp(ServiceProviderList[0].Guid, kGuid, 16), 0);
    EXPECT_EQ(ServiceProviderCount, 1);
  }
}

// ProviderFound returns true while there is room, so the sixteenth call is refused and slot 15
// keeps an empty name.
TEST_F(NetSessionTest, FifteenProvidersAndSessionsAreListedAndTheSixteenthIsNot) {
  for (int i = 0; i < 16; ++i) {
    std::string name = "provider " + std::to_string(i);
    EXPECT_EQ(ProviderFound(kGuid, name.c_str(), 1, 0), i < 15) << i;
  }
  EXPECT_EQ(ServiceProviderCount, 15);
  EXPECT_EQ(ServiceProviderList[15].Name[0], 0);

  // Twenty sessions on the network: the search keeps fifteen, and so does the list.
  elNetwork::Init();
  ASSERT_TRUE(elNetwork::Enter(0));
  // Each session's identifier starts with its index, so entry 14 can be checked as the fifteenth
  // session kept by the search.
  for (int i = 0; i < 20; ++i) net->sessions.push_back({"game " + std::to_string(i), {static_cast<uint8_t>(i)}});
  ASSERT_TRUE(elNetwork::ListGame());
  EXPECT_EQ(SessionCount, 15);
  EXPECT_STREQ(SessionList[14].Name, "game 14");
  EXPECT_EQ(SessionList[14].Guid[0], 14);
  EXPECT_EQ(SessionList[15].Name[0], 0);
  // The callback itself stops at fifteen.
  EXPECT_FALSE(SessionFound("one more", 8, kGuid, false));
  EXPECT_FALSE(SessionFound("game", 4, kGuid, true)) << "the end of the enumeration";
}

// Session names are kept to thirty bytes, and a two-byte Shift-JIS character is kept or dropped
// whole. With fifteen bytes and eight such characters, 31 bytes in all, seven characters end at
// byte 29; the eighth would start its lead byte at byte 30, so it is dropped. A lone lead byte at
// the end is dropped even in a short name.
TEST_F(NetSessionTest, ASessionNameIsCutToThirtyBytesWithoutSplittingACharacter) {
  const std::string a = Sjis("ア");  // two bytes, the first a lead byte
  ASSERT_EQ(a.size(), 2u);
  const std::string halfWidth = Sjis("ｱ");  // one byte that is not a lead byte
  ASSERT_EQ(halfWidth.size(), 1u);
  struct Case {
    std::string name;
    std::string kept;
  } cases[] = {
      {std::string(31, 'n'), std::string(30, 'n')},
      {std::string(29, 'n') + a, std::string(29, 'n')},                // the lead byte would be byte 30
      {std::string(28, 'n') + a + "x", std::string(28, 'n') + a},      // the character fits
      {std::string(29, 'n') + halfWidth + "x", std::string(29, 'n') + halfWidth},
      {std::string(15, 'n') + a + a + a + a + a + a + a + a, std::string(15, 'n') + a + a + a + a + a + a + a},
      {"short" + a, "short" + a},
      {"ends on a lone lead" + a.substr(0, 1), "ends on a lone lead"},
  };
  for (const Case& c : cases) {
    ResetNetState();
    ASSERT_TRUE(SessionFound(c.name.data(), c.name.size(), kGuid, false));
    EXPECT_EQ(std::string(SessionList[0].Name), c.kept) << c.name;
    // The name array has one byte beyond kSessionNameBytes, and that byte is always the
    // terminator, whatever length was kept.
    EXPECT_EQ(SessionList[0].Name[kSessionNameBytes], 0);
  }
}

// A second Enter reuses the open session object, so opens stays at 1; Enter(1) is refused because
// the backend lists no such provider.
TEST_F(NetSessionTest, EnteringTwiceMakesOneSessionObjectAndLeavingTwiceLeavesOnce) {
  elNetwork::Init();
  EXPECT_FALSE(elNetwork::Enter(1)) << "no such provider";
  ASSERT_TRUE(elNetwork::Enter(0));
  ASSERT_TRUE(elNetwork::Enter(0));
  EXPECT_EQ(net->opens, 1);
  EXPECT_TRUE(NetEntered);

  // The host's session with its partner: leaving says so to the partner once, then closes.
  ASSERT_TRUE(elNetwork::CreateGame());
  EXPECT_EQ(net->hostedName, "Network Game");
  ASSERT_TRUE(elNetwork::CreatePlayer());
  net->partnerArrives = true;
  ASSERT_TRUE(elNetwork::WaitForPartner());
  EXPECT_FALSE(elNetwork::WaitForPartner()) << "the partner arrives once";
  EXPECT_FALSE(PartnerAbsent);
  // With the partner present, Leave sends one kind-1 message, sequence 1 as the first send, and
  // then closes. A second Leave finds NetEntered false, so it neither sends nor closes again.
  elNetwork::Leave();
  ASSERT_EQ(net->sent.size(), 1u);
  NetMessageRecord m;
  ASSERT_TRUE(ReadNetMessage(net->sent[0].data(), net->sent[0].size(), m));
  EXPECT_EQ(m.Kind, 1u);
  EXPECT_EQ(m.Sequence, 1u);
  EXPECT_EQ(net->closes, 1);
  EXPECT_FALSE(NetEntered);
  elNetwork::Leave();
  EXPECT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(net->closes, 1);

  // Leaving while the partner is absent sends nothing.
  ASSERT_TRUE(elNetwork::Enter(0));
  ASSERT_TRUE(elNetwork::CreateGame());
  // With PartnerAbsent set, Leave only closes: no leave message goes out, and closes rises to 2.
  PartnerAbsent = true;
  elNetwork::Leave();
  EXPECT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(net->closes, 2);
}

// Before Enter, each session call fails without reaching the backend, so its host, search and
// connect counters stay at zero. Afterwards a failed open, search or join fails its own step; a
// refused join is only seen at CreatePlayer, because CallGame still succeeds.
TEST_F(NetSessionTest, AFailingStepFailsAndNothingWorksBeforeEntering) {
  elNetwork::Init();
  EXPECT_FALSE(elNetwork::CreateGame());
  EXPECT_FALSE(elNetwork::ListGame());
  EXPECT_FALSE(elNetwork::CallGame(0));
  uint8_t buf[8];
  EXPECT_FALSE(elNetwork::Receive(buf, sizeof buf));
  EXPECT_EQ(net->hosts + net->searches + net->connects, 0);
  net->openOk = false;
  EXPECT_FALSE(elNetwork::Enter(0));
  EXPECT_FALSE(NetEntered);
  net->openOk = true;
  ASSERT_TRUE(elNetwork::Enter(0));
  net->searchOk = false;
  EXPECT_FALSE(elNetwork::ListGame());
  net->searchOk = true;
  net->sessions = {{"Network Game", {}}};
  ASSERT_TRUE(elNetwork::ListGame());
  EXPECT_FALSE(elNetwork::CallGame(1)) << "only listed sessions";
  net->joinOk = false;
  ASSERT_TRUE(elNetwork::CallGame(0));
  EXPECT_FALSE(elNetwork::CreatePlayer()) << "the host refused the join";
}

// Only kNetSendBytes of the 120 payload bytes are copied after the eight-byte head, and everything
// past them up to kNetMessageBytes is zero. Sequence 0x04030201 is written little-endian as
// 1,2,3,4.
TEST_F(NetSessionTest, AMessageIsBuiltByteByByte) {
  std::vector<uint8_t> payload(120);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i + 1);
  uint8_t m[kNetMessageBytes];
  BuildNetMessage(0x04030201, 1, payload.data(), payload.size(), m);
  const uint8_t head[8] = {1, 2, 3, 4, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(m, head, 8), 0);
  EXPECT_EQ(std::memcmp(m + 8, payload.data(), kNetSendBytes), 0);
  for (size_t i = 8 + kNetSendBytes; i < kNetMessageBytes; ++i) EXPECT_EQ(m[i], 0) << i;

  Joined();
  // A size of 0 sends the data as text up to its terminator; a size of 3 copies three bytes, so
  // payload byte 3 stays zero. Sequences count from 1, and two 128-byte messages add 2 × 128 × 8 =
  // 2048 to NetBits.
  ASSERT_TRUE(elNetwork::Send("hello", 0));
  ASSERT_TRUE(elNetwork::Send(payload.data(), 3));
  ASSERT_EQ(net->sent.size(), 2u);
  NetMessageRecord r;
  ASSERT_TRUE(ReadNetMessage(net->sent[0].data(), net->sent[0].size(), r));
  EXPECT_EQ(r.Sequence, 1u);
  EXPECT_EQ(r.Kind, 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.Payload), "hello");
  ASSERT_TRUE(ReadNetMessage(net->sent[1].data(), net->sent[1].size(), r));
  EXPECT_EQ(r.Sequence, 2u);
  EXPECT_EQ(r.Payload[2], 3);
  EXPECT_EQ(r.Payload[3], 0);
  EXPECT_EQ(NetBits, 2048u);
}

// Receive takes a datagram only when it is exactly kNetMessageBytes long, of kind 0 or 1, and its
// sequence is above NetLastSequence, which starts at 0. Gaps are allowed, as 6 then 9 shows, and a
// taken message copies only the number of bytes asked for.
TEST_F(NetSessionTest, OnlyWholeNewMessagesOfTheTwoKindsAreTaken) {
  Joined();
  struct Case {
    std::vector<uint8_t> datagram;
    bool taken;
    const char* what;
  } cases[] = {
      {Message(1, 0, {7}, 127), false, "127 bytes"},
      {Message(1, 0, {7}, 129), false, "129 bytes"},
      {Message(1, 2, {7}), false, "an unknown kind"},
      {Message(0, 0, {7}), false, "sequence 0 is not newer than nothing"},
      {Message(5, 0, {7}), true, "the first message"},
      {Message(5, 0, {8}), false, "the same message again"},
      {Message(4, 0, {9}), false, "an older one"},
      {Message(6, 0, {10}), true, "the next one"},
      {Message(9, 0, {11}), true, "a later one"},
  };
  uint8_t buffer[8];
  for (const Case& c : cases) {
    net->arriving.push_back(c.datagram);
    // Filling with 0xEE before each call shows which bytes a receive wrote and which it left
    // alone.
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(elNetwork::Receive(buffer, 2), c.taken) << c.what;
    if (c.taken) {
      EXPECT_EQ(buffer[0], c.datagram[8]) << c.what;
      EXPECT_EQ(buffer[2], 0xEE) << "no more than asked for";
    } else {
      EXPECT_EQ(buffer[0], 0xEE) << c.what;
    }
  }
  EXPECT_FALSE(PartnerAbsent);
  EXPECT_EQ(NetLastSequence, 9u);
}

// A size larger than the payload still copies only kNetPayloadBytes. A size of 0 reads the payload
// as text: it copies one byte less and writes the terminator into the last byte, even when the
// sender sent none.
TEST_F(NetSessionTest, AReceiveCopiesNoMoreThanThePayloadHolds) {
  Joined();
  std::vector<uint8_t> text(kNetPayloadBytes, 'x');  // no terminator anywhere
  net->arriving.push_back(Message(1, 0, text));
  net->arriving.push_back(Message(2, 0, text));
  uint8_t big[200];
  std::memset(big, 0xEE, sizeof big);
  ASSERT_TRUE(elNetwork::Receive(big, sizeof big));
  EXPECT_EQ(big[kNetPayloadBytes - 1], 'x');
  EXPECT_EQ(big[kNetPayloadBytes], 0xEE);
  std::memset(big, 0xEE, sizeof big);
  ASSERT_TRUE(elNetwork::Receive(big, 0));
  EXPECT_EQ(big[kNetPayloadBytes - 2], 'x');
  EXPECT_EQ(big[kNetPayloadBytes - 1], 0) << "a text is always terminated";
  EXPECT_EQ(big[kNetPayloadBytes], 0xEE);
}

TEST_F(NetSessionTest, ALeaveMessageOrALostPartnerShowsOnTheSettingsScreen) {
  const uint16_t navy = elDraw::PixelFromColour(0x800000);
  // Counts the box of navy or white pixels from the left edge of a row; row 120 holds the
  // partner's status line.
  auto lineWidth = [&](int y) {
    int w = 0;
    while (w < 320 && (ScreenPixel(w, y) == navy || ScreenPixel(w, y) == 0xFFFF)) ++w;
    return w;
  };
  plat::FontSpec font;
  font.height = 12;
  const int joined = plat::MeasureText(font, txt::kNetSetupPartnerJoined);
  const int absent = plat::MeasureText(font, txt::kNetSetupPartnerAbsent);
  for (bool lost : {false, true}) {
    ResetNetState();
    Joined();
    AppMode = 2;
    RunFrame();
    EXPECT_EQ(lineWidth(120), joined);
    if (lost)
      net->partnerLost = true;
    else
      net->arriving.push_back(Message(1, 1));
    // The leave message and the lost partner are both taken only after this frame has drawn, so
    // the absent line first shows on the frame after. Once the report has been taken, clearing
    // PartnerAbsent brings it back on no later frame.
    RunFrame();  // the screen takes the message after drawing
    EXPECT_TRUE(PartnerAbsent) << lost;
    RunFrame();
    EXPECT_EQ(lineWidth(120), absent) << lost;
    EXPECT_EQ(AppMode, 2);
    // Nothing more is reported.
    PartnerAbsent = false;
    RunFrame();
    EXPECT_FALSE(PartnerAbsent) << lost;
  }
}

// On the settings screen, AppMode 2, 'N' opens the connection dialog, mode 3, only when there is
// no session, and 'G' starts the match, mode 1, only when a session exists. A key that is acted on
// clears LastKey; one that is ignored stays.
TEST_F(NetSessionTest, TheSettingsScreensKeysOpenTheDialogAndStartTheMatch) {
  struct Case {
    bool session;
    uint32_t key;
    int mode;
  } cases[] = {
      {false, 'G', 2},  // nothing to start without a partner
      {false, 'N', 3},  // the connection dialog
      {true, 'N', 2},   // a session exists already
      {true, 'G', 1},   // to the match
  };
  for (const Case& c : cases) {
    ResetNetState();
    if (c.session) Joined();
    AppMode = 2;
    LastKey = c.key;
    RunFrame();
    EXPECT_EQ(AppMode, c.mode) << c.session << " " << c.key;
    EXPECT_EQ(LastKey, c.mode == 2 ? c.key : 0u);
  }
}

// Empty text gives every default. Section and key names match in either case, as "[network]" with
// "port" and "[Network]" with "Port" show. Host1 and Host3 are both kept in order despite the gap,
// and a port of 0 or 70000 or a search time of 5 falls back to its default.
TEST_F(NetSessionTest, TheSettingsFileChoosesPortsHostsAndTheBroadcast) {
  plat::net::Settings d = plat::net::ParseSettings("");
  EXPECT_EQ(d.port, plat::net::kDefaultPort);
  EXPECT_EQ(d.searchPort, plat::net::kDefaultSearchPort);
  EXPECT_TRUE(d.broadcast);
  EXPECT_EQ(d.broadcastAddress, "255.255.255.255");
  EXPECT_TRUE(d.hosts.empty());
  EXPECT_EQ(d.searchMs, 1500u);

  plat::net::Settings s = plat::net::ParseSettings(
      "[network]\nport=4000\nSearchPort=4001\nBroadcast=0\nBroadcastAddress=127.255.255.255\n"
      "Host1=127.0.0.1\nHost3=example.org:4001\nBind=127.0.0.1\nSearchTime=300\n");
  EXPECT_EQ(s.port, 4000);
  EXPECT_EQ(s.searchPort, 4001);
  EXPECT_FALSE(s.broadcast);
  EXPECT_EQ(s.broadcastAddress, "127.255.255.255");
  EXPECT_EQ(s.hosts, (std::vector<std::string>{"127.0.0.1", "example.org:4001"}));
  EXPECT_EQ(s.bindAddress, "127.0.0.1");
  EXPECT_EQ(s.searchMs, 300u);

  plat::net::Settings bad = plat::net::ParseSettings("[Network]\nPort=0\nSearchPort=70000\nSearchTime=5\n");
  EXPECT_EQ(bad.port, plat::net::kDefaultPort);
  EXPECT_EQ(bad.searchPort, plat::net::kDefaultSearchPort);
  EXPECT_EQ(bad.searchMs, 1500u);
}

// A query is read only at exactly kMessageSize and with the same identifier. An answer's 80-byte
// name is cut to kMaxNameBytes when it is built, and reading rejects a wrong size, another
// identifier, or a name longer than an answer carries.
TEST_F(NetSessionTest, SearchDatagramsAreReadOnlyWhenWhole) {
  uint8_t q[plat::net::kMessageSize];
  plat::net::BuildQuery(kGuid, q);
  EXPECT_TRUE(plat::net::ReadQuery(q, sizeof q, kGuid));
  EXPECT_FALSE(plat::net::ReadQuery(q, sizeof q - 1, kGuid)) << "a short query";
  uint8_t other[16] = {};
  EXPECT_FALSE(plat::net::ReadQuery(q, sizeof q, other)) << "another game's query";

  plat::net::Answer a;
  a.instance[0] = 9;
  a.version = plat::net::kProtocolVersion;
  a.port = 4000;
  a.freePlaces = 1;
  a.name = std::string(80, 'z');
  uint8_t b[plat::net::kMessageSize];
  plat::net::BuildAnswer(kGuid, a, b);
  plat::net::Answer r;
  ASSERT_TRUE(plat::net::ReadAnswer(b, sizeof b, kGuid, r));
  EXPECT_EQ(r.name, std::string(plat::net::kMaxNameBytes, 'z'));
  EXPECT_EQ(r.port, 4000);
  EXPECT_EQ(r.freePlaces, 1);
  EXPECT_EQ(r.instance[0], 9);
  EXPECT_FALSE(plat::net::ReadAnswer(b, sizeof b + 1, kGuid, r));
  EXPECT_FALSE(plat::net::ReadAnswer(b, sizeof b, other, r));
  b[47] = 65;  // a name longer than an answer carries
  EXPECT_FALSE(plat::net::ReadAnswer(b, sizeof b, kGuid, r));
}

// A recording keeps what the network returned in each pass, including the session list, the
// received message and the lost partner. In the replay the virtual network is reset and its open
// made to fail, so every success must come from the recording; the forty-byte name still comes
// back cut to thirty.
TEST_F(NetSessionTest, ARecordingHoldsWhatTheNetworkAnsweredAndAReplayNeedsNoNetwork) {
  namespace session = plat::session;
  const std::string file = config.File("net.rec");
  ASSERT_TRUE(session::StartRecording(file));
  session::BeginPass();
  elNetwork::Init();
  ASSERT_TRUE(elNetwork::Enter(0));
  net->sessions = {{"Network Game", {7}}, {std::string(40, 'q'), {8}}};
  ASSERT_TRUE(elNetwork::ListGame());
  session::BeginPass();
  ASSERT_TRUE(elNetwork::CallGame(1));
  ASSERT_TRUE(elNetwork::CreatePlayer());
  net->arriving.push_back(Message(3, 0, {42, 43}));
  // After the queued message, the loss is reported as one more successful receive that sets
  // PartnerAbsent, and the receive after that fails; the replay gives back the same three results.
  net->partnerLost = true;
  uint8_t got[2][2] = {};
  ASSERT_TRUE(elNetwork::Receive(got[0], 2));
  ASSERT_TRUE(elNetwork::Receive(got[1], 2));
  EXPECT_FALSE(elNetwork::Receive(got[1], 2));
  session::StopRecording();

  session::SessionRecording recording;
  std::string error;
  ASSERT_TRUE(session::ParseRecording(config.Read("net.rec"), recording, error)) << error;
  // The replay's network answers nothing by itself: what comes back comes from the recording.
  *net = plat::headless::HeadlessBackend::VirtualNetwork{};
  net->openOk = false;
  ResetNetState();
  session::StartReplay(&recording);
  session::BeginPass();
  elNetwork::Init();
  ASSERT_TRUE(elNetwork::Enter(0));
  ASSERT_TRUE(elNetwork::ListGame());
  EXPECT_EQ(SessionCount, 2);
  EXPECT_EQ(std::string(SessionList[1].Name), std::string(30, 'q'));
  EXPECT_EQ(SessionList[1].Guid[0], 8);
  session::BeginPass();
  ASSERT_TRUE(elNetwork::CallGame(1));
  ASSERT_TRUE(elNetwork::CreatePlayer());
  uint8_t again[2][2] = {};
  ASSERT_TRUE(elNetwork::Receive(again[0], 2));
  EXPECT_EQ(again[0][0], 42);
  EXPECT_EQ(again[0][1], 43);
  ASSERT_TRUE(elNetwork::Receive(again[1], 2));
  EXPECT_TRUE(PartnerAbsent);
  EXPECT_FALSE(elNetwork::Receive(again[1], 2));
  // In a replay Send reaches nothing: the counters and the sent list stay empty, and there is no
  // drift. A WaitForPartner call that the recording does not hold is reported as drift.
  elNetwork::Send("x", 1);
  EXPECT_TRUE(session::ReplayDrift().empty()) << session::ReplayDrift();
  EXPECT_EQ(net->opens + net->searches + net->connects + net->joins, 0);
  EXPECT_TRUE(net->sent.empty()) << "a replay sends nothing";
  // Asking the network something else than the recording holds is a drift.
  session::BeginPass();
  elNetwork::WaitForPartner();
  EXPECT_FALSE(session::ReplayDrift().empty());
  session::StopReplay();
}

}  // namespace
