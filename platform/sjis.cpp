/*
 * Converts between CP932 bytes and Unicode with iconv. Convert does one-off conversions, opening
 * and closing a descriptor on each call; SjisToUtf8 uses it directly, and Utf8ToSjis calls it once
 * per UTF-8 sequence. ForEachSjisChar instead keeps one static UTF-32LE converter, resets it on
 * every call and hands each decoded code point to a callback, which SjisToUtf32 uses to build a
 * string.
 */
#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

// Runs iconv over the whole input; an invalid or incomplete sequence is replaced and skipped
// (skipBytes input bytes), so a damaged text never stops the conversion.
std::string Convert(const char* to, const char* from, const std::string& in, const std::string& replacement,
                    size_t skipBytes) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string();
  std::string out;
  char buffer[512];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r == static_cast<size_t>(-1)) {
      // E2BIG only means the buffer is full; what was converted is already appended, so the loop
      // goes on with the rest.
      if (errno == E2BIG) continue;
      out += replacement;
      size_t n = skipBytes < srcLeft ? skipBytes : srcLeft;
      src += n;
      srcLeft -= n;
      // Resets the descriptor's shift state after a bad sequence, so the next bytes start clean.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string SjisToUtf8(const char* sjis) {
  if (!sjis) return std::string();
  // With a one-byte skip, a bad lead byte costs a single U+FFFD and the byte after it is tried
  // anew.
  return Convert("UTF-8", "CP932", std::string(sjis), "\xEF\xBF\xBD", 1);
}

void ForEachSjisChar(const char* sjis, void (*visit)(void* context, char32_t c), void* context) {
  static iconv_t converter = iconv_open("UTF-32LE", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1) || !sjis) return;
  // The converter is shared between calls; resetting it drops any state left by a previous text.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(sjis);
  size_t inLeft = std::strlen(sjis);
  unsigned char buffer[256];
  while (inLeft > 0) {
    char* out = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    // errno is saved before the callbacks run, because visit may change it.
    int error = errno;
    // Each four output bytes are one little-endian code point, e.g. 42 30 00 00 gives U+3042.
    for (size_t i = 0; i + 4 <= sizeof buffer - outLeft; i += 4)
      visit(context, static_cast<char32_t>(buffer[i] | buffer[i + 1] << 8 | buffer[i + 2] << 16 |
                                           static_cast<uint32_t>(buffer[i + 3]) << 24));
    if (result == static_cast<size_t>(-1) && error != E2BIG) {
      visit(context, U'\uFFFD');
      ++in;
      --inLeft;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
}

std::u32string SjisToUtf32(const char* sjis) {
  std::u32string out;
  ForEachSjisChar(sjis, [&out](char32_t c) { out.push_back(c); });
  return out;
}

std::string Utf8ToSjis(const std::string& utf8) {
  // An unconvertible character is skipped whole: count the bytes of its UTF-8 sequence.
  std::string out;
  size_t start = 0;
  while (start < utf8.size()) {
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(utf8[start]);
    // The sequence length comes from the lead byte; ASCII and stray continuation bytes count as
    // one.
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    if (start + len > utf8.size()) len = utf8.size() - start;
    // skipBytes equals len, so an unconvertible piece becomes exactly one '?'.
    std::string piece = Convert("CP932", "UTF-8", utf8.substr(start, len), "?", len);
    out += piece;
    start += len;
  }
  return out;
}

}  // namespace plat
