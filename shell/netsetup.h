// The network settings screen (AppMode 2): its texts and their drawing.
#pragma once

namespace txt {
extern const char kNetSetupTitle[];           // "ネットワーク設定"
extern const char kNetSetupConnect[];         // "  [N] : ネットワーク接続"
extern const char kNetSetupQuit[];            // "[ESC] : 終了"
extern const char kNetSetupStart[];           // "  [G] : 戦闘開始"
extern const char kNetSetupConnected[];       // "＜ネットワークに接続されています＞"
extern const char kNetSetupNotConnected[];    // "＜未接続＞"
extern const char kNetSetupPartnerAbsent[];   // "＜相手側：未接続＞"
extern const char kNetSetupPartnerJoined[];   // "＜相手側もネットワークに接続されています＞"
}  // namespace txt

// Draws the screen's texts into the back buffer, in their fixed order and places.
void DrawNetSetupTexts(bool sessionExists, bool partnerJoined);
// One frame of the network settings screen: its texts, its keys N (connect) and G (start the
// match), and the session's messages taken and thrown away.
void NetSetupFrame();
// One frame of the connection dialog, and what its result leads to.
void NetConnectFrame();
