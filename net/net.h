// Network play: the session and the match protocol.
#pragma once

#include <cstdint>

// 1 on the machine that created the network session (the host), 0 on the one that joined it.
extern int32_t NetRole;
// The match-handshake state of the match protocol (1 = start of the set-up exchange).
extern int32_t MatchHandshakeState;
// The handshake timer of the match protocol.
extern float HandshakeTimer;

// The match protocol's step for scenes 5 and 10. In local play it runs the side inputs, the
// battle step and the camera (and in scene 5 moves on to the match loading); returns 1 when the
// frame's exchange succeeded.
int MatchHandshake();
