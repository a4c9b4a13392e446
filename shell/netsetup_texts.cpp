// The build turns these literals into Shift-JIS bytes (cmake/TarnelTexts.cmake).
#include "shell/netsetup.h"

namespace txt {

const char kNetSetupTitle[] = "ネットワーク設定";
const char kNetSetupConnect[] = "  [N] : ネットワーク接続";
const char kNetSetupQuit[] = "[ESC] : 終了";
const char kNetSetupStart[] = "  [G] : 戦闘開始";
const char kNetSetupConnected[] = "＜ネットワークに接続されています＞";
const char kNetSetupNotConnected[] = "＜未接続＞";
const char kNetSetupPartnerAbsent[] = "＜相手側：未接続＞";
const char kNetSetupPartnerJoined[] = "＜相手側もネットワークに接続されています＞";

}  // namespace txt
