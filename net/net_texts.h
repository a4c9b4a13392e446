// The texts of the connection dialog and the network statistics.
#pragma once

namespace txt {
extern const char kNetCancel[];             // "取り消し"
extern const char kNetCreateGame[];         // "ネットワークに新規ゲームを作成"
extern const char kNetFindGame[];           // "稼動中のゲームを検索して参加"
extern const char kNetWaitingForPartner[];  // "相手プレイヤーの接続を待っています ( ESC : 取り消し )"
extern const char kNetStatsConnected[];     // "接続"
extern const char kNetStatsNotConnected[];  // "未接続"
extern const char kNetStatsHost[];          // " / 親"
extern const char kNetStatsGuest[];         // " / 子"
}  // namespace txt
