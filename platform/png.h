// Pictures written as PNG files, for the developer tools and the content generator.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The largest side of a picture WritePng writes.
constexpr int kMaxPngSide = 8192;

// Writes a 5-6-5 picture (pitch in pixels) as an 8-bit RGB PNG file, each pixel enlarged to
// scale × scale. False when the file cannot be written or the enlarged picture is larger than
// kMaxPngSide pixels on a side.
bool WritePng(const std::string& path, const uint16_t* pixels, int width, int height, int pitch, int scale = 1);

}  // namespace plat
