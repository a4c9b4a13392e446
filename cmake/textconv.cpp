// Build tool: copies a C++ source, rewriting every non-ASCII character inside its plain narrow
// string and character literals as Shift-JIS (code page 932) bytes in octal escapes. The game's
// text units are written in UTF-8 and compiled from the rewritten copy, so the literals are the
// Shift-JIS byte strings the game keeps, with any compiler. Octal escapes of three digits cannot
// run into the characters that follow, and a second byte of 0x5C stays a plain byte.
//
//   textconv INPUT OUTPUT
#include "cp932.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: textconv INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "textconv: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string src = buffer.str();
  std::string out;
  out.reserve(src.size() * 2);
  int line = 1;
  size_t i = 0;
  while (i < src.size()) {
    char c = src[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {  // line comment
      size_t end = src.find('\n', i);
      if (end == std::string::npos) end = src.size();
      out.append(src, i, end - i);
      i = end;
      continue;
    }
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {  // block comment
      size_t end = src.find("*/", i + 2);
      end = end == std::string::npos ? src.size() : end + 2;
      for (size_t k = i; k < end; ++k)
        if (src[k] == '\n') ++line;
      out.append(src, i, end - i);
      i = end;
      continue;
    }
    if (c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(src[i - 1]))) {  // digit separator
      out += c;
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      // A prefix (u8, u, U, L) or a raw string: left exactly as written.
      bool prefixed = i > 0 && IsIdentChar(src[i - 1]);
      char quote = c;
      out += c;
      ++i;
      std::string pending;  // non-ASCII bytes waiting for conversion
      auto flush = [&]() -> bool {
        if (pending.empty()) return true;
        std::string sjis;
        if (!ToCp932(pending, sjis)) {
          std::cerr << argv[1] << ":" << line << ": a character has no Shift-JIS form\n";
          return false;
        }
        for (unsigned char b : sjis) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\%03o", b);
          out += esc;
        }
        pending.clear();
        return true;
      };
      while (i < src.size() && src[i] != quote) {
        char d = src[i];
        if (d == '\n') {
          std::cerr << argv[1] << ":" << line << ": unterminated literal\n";
          return 1;
        }
        if (d == '\\' && i + 1 < src.size()) {
          if (!flush()) return 1;
          out += d;
          out += src[i + 1];
          i += 2;
          continue;
        }
        if (static_cast<unsigned char>(d) >= 0x80 && !prefixed) {
          pending += d;
        } else {
          if (!flush()) return 1;
          out += d;
        }
        ++i;
      }
      if (!flush()) return 1;
      if (i < src.size()) out += src[i++];
      continue;
    }
    out += c;
    ++i;
  }
  std::ofstream o(argv[2], std::ios::binary);
  o << "#line 1 \"" << argv[1] << "\"\n" << out;
  return o ? 0 : 1;
}
