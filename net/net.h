// Network play: the session (elNetwork), the connection dialog drawn over the game, and the match
// protocol that swaps the match set-up and then the inputs, frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- the session --------------------------------------------------------------------------------------
constexpr int kNetListEntries = 16;     // entries of each list: 15 found, one more for the cancel row
constexpr int kNetListFound = 15;
constexpr int kProviderNameBytes = 60;
constexpr int kSessionNameBytes = 30;
constexpr size_t kNetMessageBytes = 128;  // a message as it travels: the record and 16 zero bytes
constexpr size_t kNetPayloadBytes = 104;  // the record's payload
constexpr size_t kNetSendBytes = 100;     // of which a send uses at most this much

struct NetProvider {
  char Name[kProviderNameBytes + 1];  // Shift-JIS, terminated; "" = free
  uint8_t Guid[16];
};
struct NetSession {
  char Name[kSessionNameBytes + 1];
  uint8_t Guid[16];
};

extern NetProvider ServiceProviderList[kNetListEntries];
extern int32_t ServiceProviderCount;
extern NetSession SessionList[kNetListEntries];
extern int32_t SessionCount;
extern bool NetEntered;          // a session object exists (a provider has been entered)
extern uint32_t LocalPlayerId;
extern bool PartnerAbsent;       // the other machine's player is not (or no longer) in the session
extern int32_t NetRole;          // 1 on the machine that created the session, 0 on the one that joined
extern uint32_t NetBits;         // bits sent and received since the statistics window restarted
extern uint32_t NetSendSequence;  // the number of the last message sent
extern uint32_t NetLastSequence;  // the number of the last message accepted from the partner

// The application identifier of this game's sessions.
extern const uint8_t kNetApplication[16];

namespace elNetwork {
// Empties the lists, the counters and the flags, then lists the providers.
bool Init();
bool Enter(int provider);
bool CreateGame();
bool ListGame();
bool CallGame(int session);
bool CreatePlayer();
// A game message with up to 100 bytes of the payload (length 0: a zero-terminated text).
bool Send(const void* payload, int length);
// One message at most: true with its payload copied (at most `length` bytes, at most 104; length
// 0: a text of at most 103 bytes, always terminated), or true with the first byte cleared when the
// partner has left; false when nothing (acceptable) arrived.
bool Receive(void* buffer, int length);
bool Leave();
// The host: true once its partner has joined.
bool WaitForPartner();
}  // namespace elNetwork

// The enumeration callbacks: each takes the first free entry among the first 15 and answers
// whether the enumeration goes on. A name is copied with a bound and terminated, never ending on
// the first byte of a two-byte Shift-JIS character.
bool ProviderFound(const uint8_t guid[16], const char* name, int major, int minor);
bool SessionFound(const char* name, size_t nameLength, const uint8_t guid[16], bool timedOut);

// Little-endian 32-bit fields of the messages, byte by byte.
inline void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t GetLe32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// One message as it travels: the sequence number, the kind (0 game data, 1 the sender leaves) and
// the payload, little-endian, built and read byte by byte.
struct NetMessageRecord {
  uint32_t Sequence = 0;
  uint32_t Kind = 0;
  uint8_t Payload[kNetPayloadBytes] = {};
};
void BuildNetMessage(uint32_t sequence, uint32_t kind, const uint8_t* payload, size_t length,
                     uint8_t out[kNetMessageBytes]);
// False unless the datagram has exactly the message size.
bool ReadNetMessage(const uint8_t* data, size_t size, NetMessageRecord& out);
// The longest prefix of at most `limit` bytes of the text that does not end on the first byte of
// a two-byte Shift-JIS character.
size_t SjisCut(const char* text, size_t length, size_t limit);

// ---- the connection dialog --------------------------------------------------------------------------------
extern int32_t ConnectPage;      // 1 providers, 2 create or join, 3 games, 4 waiting for the partner
extern int32_t ProviderCursor, MenuCursor, GameCursor;
extern int32_t ProviderPending, MenuPending, GamePending, WaitPending;
extern uint32_t ConnectDeadline;  // when the pending choice takes effect; 999999999 = nothing pending
extern bool MouseOverRow;
// Each list page's own key states (Enter, Escape, Up, Down, the left mouse button), and the
// waiting page's Escape.
struct ConnectKeys {
  int32_t enter = 0, escape = 0, up = 0, down = 0, mouse = 0;
};
extern ConnectKeys ProviderKeys, MenuKeys, GameKeys;
extern int32_t WaitEscapeKey;
// One frame of the dialog: 0 still running, 1 connected, 2 cancelled, 3 failed.
int NetConnectDialog();
// Back to the first page with every cursor at 0 (after a dialog ended by a cancel or a failure).
void ResetConnectDialog();

// ---- the match protocol --------------------------------------------------------------------------------------
constexpr size_t kNetHandshakeBytes = 4;
constexpr size_t kNetFightBytes = 55;

extern uint8_t NetStep;          // 1..5: the protocol's step
extern int32_t NetWaitFrames;    // frames waited for the other machine in this step
extern bool NetRoundAnswered;    // an exchange of this round has been played
extern uint8_t NetSendBuffer[kNetFightBytes];
extern uint8_t NetReceiveBuffer[kNetFightBytes];
// The handshake timer (written by the story scene; it decides nothing).
extern float HandshakeTimer;
// The statistics overlay's window.
extern double NetRate, NetMaxRate;
extern uint32_t NetStatsDeadline;

// The match step for scenes 5 and 10: in network play the set-up swap and the per-frame exchange;
// in local play it runs the side inputs, the battle step and the camera (and in scene 5 goes on to
// the match loading). Returns 1 when a fight frame was played.
int NetMatchStep();
// The fight begins (the round call hands over): the exchange starts at step 4 and, in network
// play, both fighters start their animation frames in phase on both machines.
void NetBeginFight();
// The traffic statistics over the paused fight.
void NetStatsOverlay();

// A fight payload as the receiver reads it, every field already brought into its range.
struct NetFightState {
  uint8_t Step = 0;
  int32_t Direction = 5, ButtonA = 0, ButtonB = 0, ButtonC = 0;
  int32_t X[2] = {}, Y[2] = {};
  int32_t Health[2] = {}, Power[2] = {}, Contacts[2] = {};
  uint32_t State[2] = {};
  int32_t Frame[2] = {}, Anim[2] = {};
};
void EncodeFightPayload(uint8_t step, bool withState, uint8_t out[kNetFightBytes]);
void DecodeFightPayload(const uint8_t in[kNetFightBytes], NetFightState& out);
// A character of a handshake: one of the eleven (0, 4, … 40).
bool NetCharacterValid(uint8_t asset);
// The network state back to program start (tests and replays).
void ResetNetState();
