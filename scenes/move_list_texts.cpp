// The move list's texts: every special and super move's name, by character and action, and the
// words the list is made of. The build turns these literals into Shift-JIS bytes
// (cmake/TarnelTexts.cmake).
#include "scenes/move_list.h"

namespace txt {

namespace {
constexpr uint32_t COLLET = 0, NOTHFEIR = 4, JOE = 8, GYRIL = 12, METCHEN = 16, ALDIS = 20, REIA = 24,
                   FAULONA = 28, ICE = 32, DHAST = 36, OLDCOLLET = 40;
constexpr int S1 = kSuper1, S2 = kSuper2;
}  // namespace

const MoveName kMoveNames[] = {
    // COLLET: the resonance blades of her sword
    {COLLET, 1, "昇月斬"},
    {COLLET, 2, "双響刃"},
    {COLLET, 3, "昇月斬・二段"},
    {COLLET, 4, "疾風突き"},
    {COLLET, 5, "疾風突き・短"},
    {COLLET, 6, "響刃"},
    {COLLET, 7, "天降斬"},
    {COLLET, 8, "天降斬・急"},
    {COLLET, S1, "響嵐"},
    {COLLET, S2, "響舞"},
    // NOTHFEIR: hellfire, pillars of black flame and falling stones
    {NOTHFEIR, 1, "獄炎柱・遠"},
    {NOTHFEIR, 2, "獄炎柱"},
    {NOTHFEIR, 3, "冥薙ぎ"},
    {NOTHFEIR, 4, "獄炎泉"},
    {NOTHFEIR, 5, "星墜とし"},
    {NOTHFEIR, S1, "終焉"},
    // JOE: fists of fire
    {JOE, 1, "ライジングナックル"},
    {JOE, 2, "バーニングナックル"},
    {JOE, 5, "ショルダーチャージ"},
    {JOE, 8, "ダイビングフィスト"},
    {JOE, S1, "バーニングラッシュ"},
    // GYRIL: claws, claw waves and tornadoes
    {GYRIL, 1, "ギリルスプラッシュ"},
    {GYRIL, 2, "ロースプラッシュ"},
    {GYRIL, 3, "ライジングクロー"},
    {GYRIL, 4, "リバーサル"},
    {GYRIL, 5, "ギリルトルネード"},
    {GYRIL, 6, "ショートトルネード"},
    {GYRIL, 7, "クローダイブ"},
    {GYRIL, 8, "クローダイブ・急"},
    {GYRIL, S1, "クレイジークロー"},
    {GYRIL, S2, "フレンジー"},
    // METCHEN: her book and her spells
    {METCHEN, 1, "消えて落下"},
    {METCHEN, 2, "ブックスマッシュ"},
    {METCHEN, 3, "ほうきなし飛行"},
    {METCHEN, 4, "ブック宙返り"},
    {METCHEN, 5, "ふわふわ浮遊"},
    {METCHEN, S1, "メッチェンマジック"},
    // ALDIS: the spear
    {ALDIS, 1, "跳躍"},
    {ALDIS, 2, "降槍"},
    {ALDIS, 3, "大跳躍"},
    {ALDIS, 4, "大降槍"},
    {ALDIS, 5, "突撃"},
    {ALDIS, 6, "足払い"},
    {ALDIS, 7, "昇槍"},
    {ALDIS, 8, "昇槍・高"},
    {ALDIS, S1, "槍嵐"},
    {ALDIS, S2, "星落とし"},
    // REIA: lights, mirrors and the mirage
    {REIA, 1, "ドレインライト"},
    {REIA, 2, "ミラー"},
    {REIA, 3, "シャイン"},
    {REIA, S1, "ミラージュ"},
    // FAULONA: the white blade and the crane
    {FAULONA, 1, "鶴翔脚"},
    {FAULONA, 3, "鶴翔脚・急"},
    {FAULONA, 4, "白刃手"},
    {FAULONA, 5, "白刃手・短"},
    {FAULONA, 6, "昇脚"},
    {FAULONA, 7, "扇旋風"},
    {FAULONA, S1, "天空撃"},
    // ICE: ice
    {ICE, 1, "フリーズブレイド"},
    {ICE, 2, "フリーズブレイド・低"},
    {ICE, 3, "ヘブンズゲート"},
    {ICE, 4, "フロストライズ"},
    {ICE, 5, "フリージングスプライト"},
    {ICE, 6, "フリージングスプライト・速"},
    {ICE, S1, "アイスシート"},
    {ICE, S2, "ヘブンズゲートストーム"},
    // DHAST: darkness
    {DHAST, 1, "闇昇"},
    {DHAST, 2, "闇波"},
    {DHAST, 3, "闇昇・高"},
    {DHAST, 4, "闇球"},
    {DHAST, 5, "闇走り"},
    {DHAST, 6, "闇走り・短"},
    {DHAST, S1, "裁き"},
    // Oldcollet: the echoes of her first sword
    {OLDCOLLET, 1, "昇月斬"},
    {OLDCOLLET, 2, "昇月斬・低"},
    {OLDCOLLET, 3, "響"},
    {OLDCOLLET, 4, "双響"},
    {OLDCOLLET, 5, "空響"},
    {OLDCOLLET, 6, "降響"},
    {OLDCOLLET, S1, "古の舞"},
    {OLDCOLLET, S2, "古の降下"},
};
const int kMoveNameCount = static_cast<int>(sizeof kMoveNames / sizeof kMoveNames[0]);

const char kMoveListTitle[] = "技表";
const char kMoveListFacing[] = "右向きの場合";
const char kMoveListHint[] = "←→：ページ　Ａ／Ｂ／Ｃ：閉じる";
const char kMoveListOpenHint[] = "Ｃ：技表";
const char kMoveListNoMoves[] = "必殺技はありません";

const char kWhereGround[] = "地上";
const char kWhereAir[] = "空中";
const char kWhereAny[] = "地上・空中";
const char kWhereJumping[] = "ジャンプ中";
const char kWhereNotJumping[] = "ジャンプ中以外";

const char kButtonsAorB[] = "AかB";
const char kButtonsNone[] = "ボタンなし";

const char kStocks[] = "ゲージ";
const char kStocksUnit[] = "本";
const char kStocksExact[] = "ちょうど";

const char kConditionNotSpecial[] = "必殺技中は不可";
const char kConditionNotAgain[] = "この技の最中は不可";
const char kConditionDuring[] = "の最中に";
const char kConditionAirAttack[] = "空中で一度だけ";
const char kQuoteOpen[] = "「";
const char kQuoteClose[] = "」";

}  // namespace txt
