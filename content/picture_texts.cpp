// Words drawn into the content's pictures. Compiled from a Shift-JIS copy (see the build), so
// every literal here is the Shift-JIS byte string the lettering routine draws.
#include "content/words.h"

namespace content::words {

// kNames, kSuperTitles, kQuotes and kPlaceNames each hold 11 entries, so one index selects the
// matching row in all four tables. The last name is the first one with an extra character in
// front.
const char* const kNames[11] = {"コレット", "ノスフェイル", "ジョー", "ギリル", "メッチェン", "アルディス",
                                "レイア", "ファウローナ", "アイス", "ダスト", "旧コレット"};

const char* const kSuperTitles[11] = {
    "奥義　響剣乱舞", "終焉の黒き柱", "烈火轟拳", "狂嵐ギリルスプラッシュ", "メッチェン・マジック",
    "天槍スターフォール", "レイア・ミラージュ", "白刃秘奥義", "アイスシート・ヘブンズゲート", "暗黒剣・断罪",
    "古の響き"};

// Two quotes per row, each containing a newline; the eleventh row repeats the first row word for
// word.
const char* const kQuotes[11][2] = {
    {"まだまだ修行が\n足りないわね！", "この剣の響き、\n忘れないでね。"},
    {"生きるか、\n死ぬか…選べ。", "人の身で\nよくぞ立った。"},
    {"燃えたぜ！\nまた来いよ！", "よっしゃあ！\n俺の勝ちだ！"},
    {"フン…\nつまらねえ。", "次は\n殺すぜぇ…！"},
    {"えへへ、\nメッチェンの勝ち！", "もっと遊ぼうよー！"},
    {"我が槍に\n迷いはない。", "星よ、\n見ていたか。"},
    {"その程度の魔力で、\n私に挑むなんてね。", "私の術からは\n逃げられないの。"},
    {"白刃の前に\n敵はなし。", "遅いわね。\n出直しなさい。"},
    {"早く立ちなさい。\n凍えるわよ。", "人間にしては\nやるわね。"},
    {"闇の剣に\n斬れぬものなし。", "貴様ではまだ\n届かぬ。"},
    {"まだまだ修行が\n足りないわね！", "この剣の響き、\n忘れないでね。"},
};

const char* const kTitleSub = "タルネルⅢ　～響きの剣～";
// kNumeral is the same character that also appears inside kTitleSub.
const char* const kNumeral = "Ⅲ";
const char* const kMenuStart = "ゲームスタート";
const char* const kMenuStory = "ストーリー";
const char* const kMenuOptions = "オプション";
const char* const kOpponentHeading = "対戦相手";
const char* const kVsComputer = "コンピュータ";
const char* const kVsPlayer = "２Ｐ対戦";
const char* const kEffectsHeading = "画面効果";
const char* const kEffectsOn = "あり";
const char* const kEffectsOff = "なし";
// Four mode lines; the third is the second followed by a full-width space and one more word.
const char* const kModeLines[4] = {"練習モード", "ＣＰＵ対戦", "ＣＰＵ対戦　ハード", "ネットワーク対戦"};
const char* const kSelectHeading = "キャラクターセレクト";

// Full-width digits, like the one in kVsPlayer; there are entries for only two numbered rounds.
const char* const kRoundNumbers[2] = {"１", "２"};
const char* const kRound = "ラウンド";
const char* const kFinal = "ファイナル";
const char* const kFight = "ファイト！";
const char* const kWin = "勝利";
const char* const kKnockOut = "ノックアウト";
const char* const kTimeUp = "タイムアップ";
const char* const kFirstAttack = "先制攻撃";
const char* const kGuardCancel = "ガードキャンセル";
const char* const kCombo = "連続技";
// kBigCombo and kHugeCombo contain kCombo's word after a prefix character and end in one and two
// full-width exclamation marks respectively.
const char* const kBigCombo = "大連続技！";
const char* const kHugeCombo = "超連続技！！";
const char* const kPartnerChange = "パートナーチェンジ";
const char* const kHits = "ヒット";
const char* const kPause = "ポーズ";
const char* const kQuit = "タイトルへ戻る";
const char* const kResume = "再開する";
const char* const kContinue = "コンティニュー？";
// The continue screen's markers stand 24 pixels apart round each choice, so the words are short.
const char* const kYes = "YES";
const char* const kNo = "NO";

const char* const kPlaceNames[11] = {"響きの丘", "風の神殿", "火山の谷", "古城", "月の森", "港町",
                                     "市場通り", "天空の塔", "氷の湖", "黒き城", "夕暮れの道"};
// Both map titles share the same leading name and full-width space and differ only in the last
// word.
const char* const kMapTitle[2] = {"タルネル大陸　西方", "タルネル大陸　東方"};
const char* const kStaffRollTitle = "スタッフ";
const char* const kFin = "おわり";

}  // namespace content::words
