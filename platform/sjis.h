// Conversion of the game's Shift-JIS (code page 932) texts at the platform boundary: window
// captions, message boxes, glyph drawing. Inside the game every text stays CP932 bytes.
#pragma once

#include <string>

namespace plat {

// Bytes that are not valid CP932 become U+FFFD; a zero byte ends the text.
std::string SjisToUtf8(const char* sjis);
std::u32string SjisToUtf32(const char* sjis);
// Characters with no CP932 form become '?'.
std::string Utf8ToSjis(const std::string& utf8);

}  // namespace plat
