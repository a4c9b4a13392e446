// The build turns these literals into Shift-JIS bytes (cmake/TarnelTexts.cmake).
#include "shell/messages.h"

namespace txt {

// ReportError uses this as the title of its error box.
const char kErrorCaption[] = "エラー発生";
const char kWindowCaption[] = "TarnelⅢ";

// The kCtx texts are the context half of ReportError's "context : message" text. SetWait passes
// kCtxSetWait and InitWait passes kCtxInitWait, each with kMsgWaitOutOfRange, for a slot outside
// 1..10.
const char kCtxSetWait[] = "elSystem::SetWait";
const char kCtxInitWait[] = "elSystem::InitWait";
const char kCtxScreen[] = "elDraw::Screen";
const char kCtxLoadObject[] = "elDraw::LoadObject";
const char kCtxCreateObject[] = "elDraw::CreateObject";
const char kCtxSwapObject[] = "elDraw::SwapObject";
const char kCtxSoundLoadObject[] = "elSound::LoadObject";

// For a slot below 1 or above kWaitSlots, the box shows the context, " : ", then this text, cut to
// fit the 256-byte buffer of snprintf.
const char kMsgWaitOutOfRange[] = "ウェイトNoが範囲外です";
const char kMsgNoDirectDraw[] = "DirectDrawが使用できません";
const char kMsgNoFullScreen[] = "フルスクリーン化できません";
const char kMsgNoModeChange[] = "解像度が変更できません";
const char kMsgNoPrimary[] = "表画面が生成できません";
const char kMsgNoBackBuffer[] = "裏画面が生成できません";
const char kMsgNoClipper[] = "クリップが生成できません";
const char kMsgClipperNoWindow[] = "クリップにウィンドウハンドルを設定できません";
const char kMsgNoClipPrimary[] = "表画面をクリップできません";
const char kMsgNoBufferSprite[] = "Bufferスプライトが生成できません";
const char kMsgNoScreenSprite[] = "Screenスプライトが生成できません";
const char kMsgNoFontSprite[] = "Fontスプライトが生成できません";
const char kMsgNoFontBufferSprite[] = "Fontバッファスプライトが生成できません";
const char kMsgNoPixelFormat[] = "ピクセル情報が取得できません";
const char kMsgNameTooLong[] = "ファイル名またはリソース名が長すぎます";
const char kMsgTooManyObjects[] = "オブジェクト数が多過ぎます";
const char kMsgBmpUnreadable[] = "BMPファイルを読み込めません";
const char kMsgSpriteCreateFailed[] = "スプライトを作成できません";
const char kMsgTooManyMixes[] = "ミックス数が多過ぎます";
const char kMsgWaveNotFound[] = "WAVEリソースが見つかりません";
const char kMsgNoSoundBuffer[] = "サウンドバッファが生成できません";

// Each literal is a const char array, so its size is its encoded bytes plus the terminator, not a
// count of characters.
const char kInternalObject0[] = "内部用１";
const char kInternalObject1[] = "内部用２";
const char kInternalObject2[] = "内部用３";
const char kInternalObject3[] = "内部用４";

}  // namespace txt
