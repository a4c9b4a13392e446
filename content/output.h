// Writing the content files: Windows bitmaps (8-bit palette or 24-bit), RIFF WAVE sounds, and
// the bookkeeping of what was written (the generator reports the files it made and their size).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "content/core.h"

namespace content {

class Output {
 public:
  explicit Output(std::string root);
  const std::string& root() const { return root_; }
  // Writes bytes to root/relative (directories are created); throws on failure.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes);
  void Write(const std::string& relative, const std::string& text);
  size_t files() const { return files_; }
  uint64_t bytes() const { return bytes_; }

 private:
  std::string root_;
  std::mutex mutex_;
  size_t files_ = 0;
  uint64_t bytes_ = 0;
};

// Turns a picture into the colours a sprite file holds: pixels with alpha below one half become
// black (the transparent colour of every sprite); opaque pixels never become a colour that a
// 16-bit screen would turn into 0.
struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  bool operator<(const Rgb8& o) const { return (r << 16 | g << 8 | b) < (o.r << 16 | o.g << 8 | o.b); }
  bool operator==(const Rgb8& o) const { return r == o.r && g == o.g && b == o.b; }
};
Rgb8 ToRgb8(const Col& c, bool keyed);

// A bitmap with a palette of at most 256 colours (index 0 is black); colours beyond 255 are
// reduced by median cut.
std::vector<uint8_t> EncodeBmp8(const Img& img, bool keyed = true);
// An uncompressed 24-bit bitmap.
std::vector<uint8_t> EncodeBmp24(const Img& img, bool keyed = true);

// 16-bit mono PCM at the given rate.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate = 22050);

}  // namespace content
