// Conversion of the game's Shift-JIS (code page 932) texts at the platform boundary: window
// captions, message boxes, glyph drawing. Inside the game every text stays CP932 bytes.
#pragma once

#include <string>
#include <type_traits>

namespace plat {

// Calls visit(context, c) with each character of a Shift-JIS (CP932) text, through one converter
// kept open and a buffer on the stack, so that decoding a text allocates nothing (drawing text
// every frame). An invalid byte becomes U+FFFD and is skipped. One thread at a time.
void ForEachSjisChar(const char* sjis, void (*visit)(void* context, char32_t c), void* context);
template <typename F>
void ForEachSjisChar(const char* sjis, F&& f) {
  using Fn = std::remove_reference_t<F>;
  ForEachSjisChar(sjis, [](void* context, char32_t c) { (*static_cast<Fn*>(context))(c); }, &f);
}

// Bytes that are not valid CP932 become U+FFFD; a zero byte ends the text.
std::string SjisToUtf8(const char* sjis);
std::u32string SjisToUtf32(const char* sjis);
// Characters with no CP932 form become '?'.
std::string Utf8ToSjis(const std::string& utf8);

}  // namespace plat
