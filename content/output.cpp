/*
 * Turns generated pictures and sounds into Windows bitmap and RIFF WAVE byte buffers and stores
 * them under one root directory. Both bitmap encoders convert pixels through ToRgb8, so keyed
 * transparency becomes pure black, and both share BmpHeaders. The 8-bit encoder fixes black at
 * palette index 0 and keeps up to 255 other colours exact, reducing any more with MedianCut.
 * Output::Write stores each buffer through a temporary file and a rename, and counts finished
 * files and bytes under a mutex.
 */
#include "content/output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/files.h"

namespace content {

namespace {

void MakeDirs(const std::string& path) {
  if (!path.empty() && !plat::MakeDirectories(path)) throw std::runtime_error("cannot create directory " + path);
}

// Little-endian, low byte first: Put32 of 0x12345678 gives 78 56 34 12.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// Writes the 14-byte file header and the 40-byte info header. Pixels start after these and the
// 4-byte palette entries, so 256 entries give an offset of 14 + 40 + 1024 = 1078.
void BmpHeaders(std::vector<uint8_t>& b, int w, int h, int bits, uint32_t paletteEntries, uint32_t imageBytes) {
  uint32_t offset = 14 + 40 + paletteEntries * 4;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + imageBytes);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(w));
  Put32(b, uint32_t(h));  // bottom-up rows
  Put16(b, 1);
  Put16(b, uint32_t(bits));
  Put32(b, 0);  // no compression
  Put32(b, imageBytes);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, paletteEntries);
  Put32(b, 0);
}

struct Box {
  std::vector<std::pair<Rgb8, uint32_t>> colours;
  int Range(int ch) const {
    int lo = 255, hi = 0;
    for (const auto& c : colours) {
      int v = ch == 0 ? c.first.r : ch == 1 ? c.first.g : c.first.b;
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return hi - lo;
  }
};

// Median cut over the distinct colours (weighted by use), deterministic.
std::vector<Rgb8> MedianCut(const std::map<Rgb8, uint32_t>& counts, size_t maxColours) {
  std::vector<Box> boxes(1);
  for (const auto& kv : counts) boxes[0].colours.push_back(kv);
  // Each pass splits the box with the highest score, which is its channel spread times the square
  // root of its use count, with green spreads counted 1.2 times; ties keep the earliest box.
  // Distinct colours always differ on some channel, so the loop stops early only when every box
  // holds one colour.
  while (boxes.size() < maxColours) {
    size_t best = boxes.size();
    double bestScore = 0;
    int bestCh = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].colours.size() < 2) continue;
      uint64_t weight = 0;
      for (const auto& c : boxes[i].colours) weight += c.second;
      for (int ch = 0; ch < 3; ++ch) {
        double score = double(boxes[i].Range(ch)) * (ch == 1 ? 1.2 : 1.0) * std::sqrt(double(weight));
        if (score > bestScore) bestScore = score, best = i, bestCh = ch;
      }
    }
    if (best == boxes.size()) break;
    Box& b = boxes[best];
    std::stable_sort(b.colours.begin(), b.colours.end(), [bestCh](const auto& x, const auto& y) {
      int vx = bestCh == 0 ? x.first.r : bestCh == 1 ? x.first.g : x.first.b;
      int vy = bestCh == 0 ? y.first.r : bestCh == 1 ? y.first.g : y.first.b;
      return vx < vy;
    });
    uint64_t total = 0, half = 0;
    for (const auto& c : b.colours) total += c.second;
    // Cuts after the colours whose counts first reach half the total, but never after the last
    // one. With counts 1, 1, 6, the first two colours reach only 2 of 8, so the box splits into
    // {1, 1} and {6}.
    size_t cut = 1;
    for (size_t i = 0; i + 1 < b.colours.size(); ++i) {
      half += b.colours[i].second;
      cut = i + 1;
      if (half * 2 >= total) break;
    }
    Box other;
    other.colours.assign(b.colours.begin() + long(cut), b.colours.end());
    b.colours.resize(cut);
    boxes.push_back(std::move(other));
  }
  std::vector<Rgb8> palette;
  for (const Box& b : boxes) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (const auto& c : b.colours) r += c.first.r * double(c.second), g += c.first.g * double(c.second), bl += c.first.b * double(c.second), n += c.second;
    if (n <= 0) continue;
    palette.push_back(Rgb8{uint8_t(r / n + 0.5), uint8_t(g / n + 0.5), uint8_t(bl / n + 0.5)});
  }
  return palette;
}

Rgb8 SafeOpaque(Rgb8 c) {
  // A 5-5-5 or 5-6-5 screen keeps the top five bits: any channel of 8 or more keeps it non-zero.
  if (c.r < 8 && c.g < 8 && c.b < 8) return Rgb8{10, 9, 14};
  return c;
}

}  // namespace

Output::Output(std::string root) : root_(std::move(root)) {
  if (!root_.empty() && root_.back() == '/') root_.pop_back();
  MakeDirs(root_);
}

// Only directory creation is locked. The bytes go to path.tmp and are renamed into place once both
// fwrite and fclose succeed; fclose is checked because buffered data is flushed there.
void Output::Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
  std::string path = root_ + "/" + relative;
  size_t slash = path.rfind('/');
  {
    std::lock_guard<std::mutex> lock(mutex_);
    MakeDirs(path.substr(0, slash));
  }
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
  std::lock_guard<std::mutex> lock(mutex_);
  ++files_;
  bytes_ += bytes.size();
}

void Output::Write(const std::string& relative, const std::string& text) {
  Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

// With keyed set, alpha below 0.5 gives black, the transparent colour. Channels are clamped to
// 0..1, scaled by 255 and rounded, so 0.5 becomes 128, and keyed opaque results never stay black.
Rgb8 ToRgb8(const Col& c, bool keyed) {
  if (keyed && c.a < 0.5f) return Rgb8{};
  auto q = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255)); };
  Rgb8 out{q(c.r), q(c.g), q(c.b)};
  return keyed ? SafeOpaque(out) : out;
}

// Black is left out of counts: it always takes index 0, so every black pixel is written as 0.
std::vector<uint8_t> EncodeBmp8(const Img& img, bool keyed) {
  std::vector<Rgb8> pixels(img.px.size());
  std::map<Rgb8, uint32_t> counts;
  for (size_t i = 0; i < img.px.size(); ++i) {
    pixels[i] = ToRgb8(img.px[i], keyed);
    if (!(pixels[i] == Rgb8{})) ++counts[pixels[i]];
  }
  std::vector<Rgb8> palette;
  palette.push_back(Rgb8{});
  std::map<Rgb8, uint8_t> index;
  if (counts.size() <= 255) {
    for (const auto& kv : counts) {
      index[kv.first] = uint8_t(palette.size());
      palette.push_back(kv.first);
    }
  } else {
    // Averages can drop to near-black, as (8, 0, 0) and (0, 8, 0) give (4, 4, 0), so keyed
    // palettes pass through SafeOpaque again. Each colour then takes the nearest entry by squared
    // distance, weighted 3, 4 and 2 for red, green and blue.
    std::vector<Rgb8> reduced = MedianCut(counts, 255);
    for (Rgb8 c : reduced) palette.push_back(keyed ? SafeOpaque(c) : c);
    for (const auto& kv : counts) {
      int best = 1, bestD = 1 << 30;
      for (size_t k = 1; k < palette.size(); ++k) {
        int dr = kv.first.r - palette[k].r, dg = kv.first.g - palette[k].g, db = kv.first.b - palette[k].b;
        int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestD) bestD = d, best = int(k);
      }
      index[kv.first] = uint8_t(best);
    }
  }
  // Padded with black to the 256 entries the header records.
  palette.resize(256);
  // Rows pad to a multiple of four bytes: a width of 5 gives a stride of 8.
  int stride = (img.w + 3) & ~3;
  std::vector<uint8_t> b;
  b.reserve(14 + 40 + 1024 + size_t(stride) * img.h);
  BmpHeaders(b, img.w, img.h, 8, 256, uint32_t(stride * img.h));
  for (const Rgb8& c : palette) {
    b.push_back(c.b);
    b.push_back(c.g);
    b.push_back(c.r);
    b.push_back(0);
  }
  for (int y = img.h - 1; y >= 0; --y) {
    for (int x = 0; x < img.w; ++x) {
      const Rgb8& c = pixels[size_t(y) * img.w + x];
      b.push_back(c == Rgb8{} ? 0 : index[c]);
    }
    for (int x = img.w; x < stride; ++x) b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> EncodeBmp24(const Img& img, bool keyed) {
  // A width of 5 needs 15 bytes, padded to a stride of 16; with no palette, pixels start at byte
  // 54.
  int stride = (img.w * 3 + 3) & ~3;
  std::vector<uint8_t> b;
  b.reserve(54 + size_t(stride) * img.h);
  BmpHeaders(b, img.w, img.h, 24, 0, uint32_t(stride * img.h));
  for (int y = img.h - 1; y >= 0; --y) {
    for (int x = 0; x < img.w; ++x) {
      Rgb8 c = ToRgb8(img.at(x, y), keyed);
      b.push_back(c.b);
      b.push_back(c.g);
      b.push_back(c.r);
    }
    for (int x = img.w * 3; x < stride; ++x) b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  b.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) b.push_back(uint8_t(c));
  Put32(b, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) b.push_back(uint8_t(c));
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, uint32_t(rate));
  Put32(b, uint32_t(rate * 2));
  Put16(b, 2);
  Put16(b, 16);
  for (char c : std::string("data")) b.push_back(uint8_t(c));
  Put32(b, dataBytes);
  // Samples are clamped to -1..1 and scaled by 32767 with rounding, so 0.5 becomes 16384;
  // negatives are stored in two's complement through int16_t.
  for (float s : samples) {
    float v = std::max(-1.0f, std::min(1.0f, s));
    Put16(b, uint16_t(int16_t(std::lround(v * 32767))));
  }
  return b;
}

}  // namespace content
