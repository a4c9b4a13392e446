// Contexts and messages of the error box, and the other fixed texts of the engine classes. The
// texts are Shift-JIS byte strings (defined in system_texts.cpp).
#pragma once

namespace txt {

extern const char kErrorCaption[];  // "エラー発生"
extern const char kWindowCaption[];  // "TarnelⅢ"

// Contexts (the operation that failed).
extern const char kCtxSetWait[];
extern const char kCtxInitWait[];
extern const char kCtxScreen[];
extern const char kCtxLoadObject[];
extern const char kCtxCreateObject[];
extern const char kCtxSwapObject[];
extern const char kCtxSoundLoadObject[];

// Messages.
extern const char kMsgWaitOutOfRange[];
extern const char kMsgNoDirectDraw[];
extern const char kMsgNoFullScreen[];
extern const char kMsgNoModeChange[];
extern const char kMsgNoPrimary[];
extern const char kMsgNoBackBuffer[];
extern const char kMsgNoClipper[];
extern const char kMsgClipperNoWindow[];
extern const char kMsgNoClipPrimary[];
extern const char kMsgNoBufferSprite[];
extern const char kMsgNoScreenSprite[];
extern const char kMsgNoFontSprite[];
extern const char kMsgNoFontBufferSprite[];
extern const char kMsgNoPixelFormat[];
extern const char kMsgNameTooLong[];
extern const char kMsgTooManyObjects[];
extern const char kMsgBmpUnreadable[];
extern const char kMsgSpriteCreateFailed[];
extern const char kMsgTooManyMixes[];
extern const char kMsgWaveNotFound[];
extern const char kMsgNoSoundBuffer[];

// Names of the four internal sprite objects.
extern const char kInternalObject0[];
extern const char kInternalObject1[];
extern const char kInternalObject2[];
extern const char kInternalObject3[];

}  // namespace txt
