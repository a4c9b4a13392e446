// The build turns these literals into Shift-JIS bytes (cmake/TarnelTexts.cmake).
#include "net/net_texts.h"

namespace txt {

const char kNetCancel[] = "取り消し";
const char kNetCreateGame[] = "ネットワークに新規ゲームを作成";
const char kNetFindGame[] = "稼動中のゲームを検索して参加";
const char kNetWaitingForPartner[] = "相手プレイヤーの接続を待っています ( ESC : 取り消し )";
const char kNetStatsConnected[] = "接続";
const char kNetStatsNotConnected[] = "未接続";
const char kNetStatsHost[] = " / 親";
const char kNetStatsGuest[] = " / 子";

}  // namespace txt
