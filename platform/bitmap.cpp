// Pictures from .bmp files: SDL2's own bitmap reader (which handles every bit depth, run-length
// encoding and bit fields) behind a check of the header's size fields, then SDL's conversion to
// 5-6-5.
#include <SDL.h>

#include <cstring>

#include "platform/canvas.h"
#include "platform/files.h"

namespace plat {

namespace {

// Cap on a bitmap file's size, 64 MiB (64 << 20 bytes); the file read and DecodeBitmap both refuse
// anything larger.
constexpr size_t kMaxBitmapFileBytes = 64u << 20;

// Little-endian reads of header fields; p[3] is widened to 32 bits before its shift so the top
// byte lands in an unsigned value.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The header's size and depth must be sane before the reader allocates anything from them.
bool HeaderAcceptable(const uint8_t* data, size_t size) {
  // 26 bytes cover the 14-byte file header plus the info size and the fields of the short 12-byte
  // core header.
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t infoSize = U32(data + 14);
  int64_t w, h;
  uint16_t bits;
  // A 12-byte core header holds unsigned 16-bit width and height with the bit count at offset 24;
  // info headers of 40 to 1024 bytes hold signed 32-bit width and height with the bit count at
  // offset 28.
  if (infoSize == 12) {
    w = U16(data + 18);
    h = U16(data + 20);
    bits = U16(data + 24);
  } else if (infoSize >= 40 && infoSize <= 1024) {
    if (size < 30) return false;
    w = static_cast<int32_t>(U32(data + 18));
    h = static_cast<int32_t>(U32(data + 22));
    bits = U16(data + 28);
  } else {
    return false;
  }
  // A negative height marks rows stored top row first, so only its magnitude is limited; e.g. h =
  // -600 is checked as 600.
  if (h < 0) h = -h;  // top-down pictures
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

bool DecodeBitmap(const uint8_t* data, size_t size, Picture& out) {
  out = Picture{};
  // The header check runs before SDL sees the data, so nothing is allocated from bad sizes; the
  // size cap also keeps the cast to int below in range.
  if (!data || !HeaderAcceptable(data, size) || size > kMaxBitmapFileBytes) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return false;
  // The argument 1 makes SDL close rw itself, whether loading succeeds or fails.
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return false;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(loaded);
  if (!converted) return false;
  bool ok = converted->w > 0 && converted->h > 0 && converted->w <= kMaxPictureSide && converted->h <= kMaxPictureSide;
  if (ok) {
    out.width = converted->w;
    out.height = converted->h;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    SDL_LockSurface(converted);
    // Rows are copied one at a time because the surface pitch (bytes per row) can exceed width ×
    // 2, the size of a row of 5-6-5 pixels.
    for (int y = 0; y < out.height; ++y)
      std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width,
                  static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                  static_cast<size_t>(out.width) * 2);
    SDL_UnlockSurface(converted);
  }
  SDL_FreeSurface(converted);
  return ok;
}

bool LoadBitmapFile(const std::string& name, Picture& out) {
  std::vector<uint8_t> bytes;
  // The read is limited to kMaxBitmapFileBytes; on failure out is cleared just as DecodeBitmap
  // would clear it.
  if (!ReadWholeFile(name, bytes, kMaxBitmapFileBytes)) {
    out = Picture{};
    return false;
  }
  return DecodeBitmap(bytes.data(), bytes.size(), out);
}

}  // namespace plat
