// The launcher's panels and texts. The build turns these literals into Shift-JIS bytes
// (cmake/TarnelTexts.cmake).
#include "launcher/launcher_layout.h"

namespace launcher {

namespace {

// A row whose hot zone lies exactly over its label.
constexpr RowLayout Row(const char* text, int x, int y, int width, bool centred) {
  return {text, x, y, width, centred, 0, 0, x, y, width};
}

// A keys row: the action's label (set by the model), the key's box, one hot zone over both.
constexpr RowLayout KeyRow(int y) { return {"", 8, y, 80, false, 90, 110, 8, y, 192}; }

// A detail row: the label, its value box, and one hot zone over both.
constexpr RowLayout DetailRow(const char* text, int y) { return {text, 16, y, 105, false, 120, 25, 16, y, 129}; }

}  // namespace

const PanelLayout kPanels[PanelCount] = {
    // Panel1: the main menu. The keys row came last and stands above the close row.
    {"メインメニュー", 88, 8, 126, 158, 7,
     {Row("ゲーム開始(P)", 8, 28, 105, true), Row("画面(G)", 8, 48, 105, true), Row("音楽(M)", 8, 64, 105, true),
      Row("操作(O)", 8, 80, 105, true), Row("詳細(R)", 8, 96, 105, true), Row("閉じる(C)", 8, 136, 105, true),
      Row("キー設定(K)", 8, 112, 105, true)}},
    // Panel3: display.
    {"画面設定", 64, 48, 185, 108, 4,
     {Row(" 320×240 フルスクリーン(0)", 8, 32, 164, false), Row(" 320×240 ウィンドウ    (1)", 8, 48, 164, false),
      Row(" 640×480 ウィンドウ    (2)", 8, 64, 164, false), Row("閉じる(C)", 16, 80, 145, true)}},
    // Panel4: music. The first row's hot zone sits two pixels above its label; the drive row's
    // hot zone covers the label and the drive box.
    // The two volume rows came last and stand above the close row; the left button raises a
    // volume, the right or middle one lowers it.
    {"音楽設定", 88, 40, 129, 144, 6,
     {{" 音楽ON  (O)", 8, 32, 105, true, 0, 0, 8, 30, 105}, Row(" 音楽OFF (F)", 8, 48, 105, true),
      {" ドライブ(D)", 8, 64, 81, false, 88, 25, 8, 64, 105}, Row("閉じる(C)", 8, 118, 105, true),
      {" 音楽音量(1,2)", 8, 80, 81, false, 88, 25, 8, 80, 105},
      {" 効果音量(3,4)", 8, 96, 81, false, 88, 25, 8, 96, 105}}},
    // Panel5: controls.
    {"操作設定", 56, 32, 209, 142, 6,
     {Row("自動検出(A)", 16, 32, 177, true), Row("キーボード　＋　キーボード(0)", 16, 48, 177, false),
      Row("パッド　    ＋  キーボード(1)", 16, 64, 177, false), Row("キーボード　＋　パッド    (2)", 16, 80, 177, false),
      Row("パッド    　＋　パッド    (3)", 16, 96, 177, false), Row("閉じる(C)", 16, 112, 177, true)}},
    // Panel6: detail.
    {"詳細設定", 74, 40, 170, 153, 6,
     {DetailRow("ゲーム速度  (1,2)", 32), DetailRow("垂直同期待ち(V)", 48), DetailRow("半透明      (H)", 64),
      DetailRow("加算半透明  (A)", 80), DetailRow("エッジ半透明(E)", 96), Row("閉じる(C)", 16, 120, 137, true)}},
    // Panel7: the players' keys and pad buttons, a page at a time; the action rows' labels and
    // the page row's box are filled in by the model (the labels of the page's actions, the keys).
    {"キー設定", 45, 2, 210, 190, 10,
     {{"ページ(P)", 8, 28, 80, false, 90, 110, 8, 28, 192}, KeyRow(46), KeyRow(63), KeyRow(80), KeyRow(97),
      KeyRow(114), KeyRow(131), KeyRow(148), Row("初期設定(R)", 8, 168, 94, true), Row("閉じる(C)", 106, 168, 94, true)}},
    // Panel2: the question. It has no text of its own: the question is in the status lines.
    {nullptr, 104, 128, 100, 52, 2, {Row("はい(Y)", 8, 8, 81, true), Row("いいえ(N)", 8, 24, 81, true)}},
};

namespace texts {

const char kWindowCaption[] = "Tarnel III - Detail setup -";
const char kReadingFile[] = "初期化ファイルを読み込みます。";
const char kFileRead[] = "初期化ファイルを読み込みました。";
const char kFileMissing[] = "Tarnel3.INIが存在しません。";
const char kUsingDefaults[] = "デフォルトの設定を使用します。";
const char kMainMenu[] = "メインメニューです。";
const char kCancelled[] = "処理をキャンセルしました。";

const StatusGroup kOpening[5] = {
    {1, {"画面設定を行います。"}},
    {1, {"音楽設定を行います。"}},
    {1, {"操作設定を行います。"}},
    {4,
     {"詳細設定を行います。", "ゲーム速度はマウスの左クリックと", "右クリックで増減させます。",
      "キーボードでは1キーと2キーを使います。"}},
    {3, {"キー設定を行います。", "数字キーかクリックで選んでから、", "使うキーかボタンを押してください。"}},
};
const char* const kClosing[5] = {"画面設定ウィンドウを閉じました。", "音楽設定を閉じました。", "操作設定を閉じました。",
                                 "詳細設定を閉じました。", "キー設定を閉じました。"};
const char* const kChoiceSet[3] = {"画面を設定しました。", "音楽を設定しました。", "操作を設定しました。"};

const StatusGroup kDisplayQuestion[3] = {
    {1, {"320×240 フルスクリーンでよろしいですか？"}},
    {1, {"320×240 ウィンドウモードでよろしいですか？"}},
    {1, {"640×480 ウィンドウモードでよろしいですか？"}},
};
const StatusGroup kMusicQuestion[2] = {
    {1, {"音楽を使用します。よろしいですか？"}},
    {1, {"音楽を使用しません。よろしいですか？"}},
};
const StatusGroup kControlsQuestion[5] = {
    {2, {"キーボード、パッドを自動的に判別", "を選択します。よろしいですか？"}},
    {3, {"プレーヤー１＝キーボード操作", "プレーヤー２＝キーボード操作", "を選択します。よろしいですか？"}},
    {3, {"プレーヤー１＝パッド操作", "プレーヤー２＝キーボード操作", "を選択します。よろしいですか？"}},
    {3, {"プレーヤー１＝キーボード操作", "プレーヤー２＝パッド操作", "を選択します。よろしいですか？"}},
    {3, {"プレーヤー１＝パッド操作", "プレーヤー２＝パッド操作", "を選択します。よろしいですか？"}},
};

const char* const kKeyPages[5] = {"1P キーボード", "2P キーボード", "共通キー", "1P パッド", "2P パッド"};
const char* const kKeyActions[9] = {"上", "右", "下", "左", "A", "B", "C", "ポーズ", "戻る"};
const char* const kPadButtons[12] = {"右ボタン", "下ボタン", "左ボタン", "上ボタン", "L",   "R",
                                     "バック",   "スタート", "LT",       "RT",       "L3", "R3"};
const char kPadButton[] = "ボタン";
const char kPad[] = "パッド";
const char kQuoteOpen[] = "「";
const char kSetting[] = "」を設定します。";
const char kPressKey[] = "キーを押してください（Esc：取り消し）";
const char kPressButton[] = "ボタンを押してください（Esc：取り消し）";
const char kKeySet[] = "」にしました。";
const char kKeyTo[] = "」を「";
const char kKeyTakenBy[] = "」は「";
const char kKeyTaken[] = "」が使っています。";
const char kKeyReserved[] = "」はゲームが使うので選べません。";
const StatusGroup kResetQuestion = {2, {"キーとボタンを初期設定に戻します。", "よろしいですか？"}};
const char kResetDone[] = "キーとボタンを初期設定に戻しました。";

}  // namespace texts

}  // namespace launcher
