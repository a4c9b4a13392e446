/*
 * Builds a PCM WAV file in memory: a RIFF header with a 16-byte fmt chunk, then a data chunk of
 * square-wave samples, then one pad byte when the data length is odd. ToneWave wraps it for 8 kHz
 * mono 16-bit.
 */
#include "support/wave_file.h"

#include "support/file_bytes.h"

namespace testenv {

std::string PcmWave(int rate, int channels, int bits, uint32_t frames, int amplitude) {
  uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
  uint32_t blockAlign = bytesPerSample * static_cast<uint32_t>(channels);
  uint32_t dataBytes = frames * blockAlign;
  std::string s = "RIFF";
  // 36 covers the header bytes after this field up to the data; the pad byte is counted too.
  Put32(s, 36 + dataBytes + (dataBytes & 1));
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, static_cast<uint32_t>(channels));
  Put32(s, static_cast<uint32_t>(rate));
  Put32(s, static_cast<uint32_t>(rate) * blockAlign);
  Put16(s, blockAlign);
  Put16(s, static_cast<uint32_t>(bits));
  s += "data";
  Put32(s, dataBytes);
  for (uint32_t f = 0; f < frames; ++f) {
    // The sign flips every 10 frames: frames 0–9 are +amplitude and frames 10–19 are −amplitude.
    int value = (f / 10) % 2 ? -amplitude : amplitude;
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        // 8-bit samples are unsigned and centred on 128, so an amplitude of 8000 becomes 128 + 31
        // = 159.
        s += static_cast<char>(128 + value / 256);
      } else {
        // Little-endian two's complement, with the low byte first for 24 bits.
        uint32_t v = static_cast<uint32_t>(bits == 24 ? value * 256 : value);
        // Writes the low byte first. For 24 bits, the value is first multiplied by 256, so 8000
        // becomes 0x1F4000 and is written as the bytes 00 40 1F.
        for (uint32_t b = 0; b < bytesPerSample; ++b) s += static_cast<char>((v >> (8 * b)) & 0xFF);
      }
    }
  }
  if (dataBytes & 1) s += '\0';
  return s;
}

// 8 frames per millisecond at 8000 Hz, so 250 ms gives 2000 frames.
std::string ToneWave(uint32_t ms) { return PcmWave(8000, 1, 16, ms * 8); }

}  // namespace testenv
