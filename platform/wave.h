// WAV files: the reader the sound engine and the virtual disc load from, and the conversion of
// a sound to the audio device's format. The reader is SDL2's own (PCM of 8, 16, 24 and 32 bits,
// IEEE float, Microsoft and IMA ADPCM, A-law and µ-law, all decoded to plain samples) behind a
// check of the RIFF structure, so that no size field of the file is trusted before it has been
// checked against the file itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The format of the decoded samples, in the layout of a wave format block.
struct WaveFormat {
  uint16_t formatTag = 1;        // 1 integer PCM, 3 IEEE float
  uint16_t channels = 0;         // 1 or 2
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;       // bytes of one sample frame
  uint16_t bitsPerSample = 0;    // 8 (unsigned), 16, 32
  uint16_t extraSize = 0;        // always 0: the samples are decoded
};

struct WaveData {
  WaveFormat format;
  std::vector<uint8_t> data;     // the sample frames, little-endian
  size_t Frames() const { return format.blockAlign ? data.size() / format.blockAlign : 0; }
};

// Limits on what a sound file may be: its size on disk, the length of its sound and its sample
// rate (also the rates an audio device may run at).
constexpr size_t kMaxWaveFileBytes = 256u << 20;
constexpr uint32_t kMaxWaveSeconds = 15 * 60;
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 192000;

// Decodes a whole WAV file held in memory. False (and out emptied) for anything that is not a
// complete RIFF WAVE file with a format and a data chunk inside it, for formats the reader does
// not know, for more than two channels, and for sounds longer than kMaxWaveSeconds.
bool DecodeWave(const uint8_t* bytes, size_t size, WaveData& out);
// Reads and decodes the file the content name resolves to (see platform/files.h).
bool ReadWaveFile(const std::string& name, WaveData& out);

// Checks the RIFF structure of a WAV file without decoding it: every chunk lies inside the RIFF
// chunk and the file, the format chunk has at least 16 bytes and its extra bytes fit inside it,
// and there is a data chunk. Gives the format block as the file writes it and the data chunk's
// size in bytes. bytes holds the first `available` bytes of a file of fileSize bytes; the walk
// stops once both chunks are found, so a file's beginning is enough when they come first.
bool CheckWaveStructure(const uint8_t* bytes, size_t available, uint64_t fileSize, WaveFormat& format,
                        uint64_t& dataBytes);

// A sound in the audio device's format: interleaved signed 16-bit stereo frames at one rate.
struct AudioClip {
  int rate = 0;
  std::vector<int16_t> samples;  // left, right, left, right, …
  size_t Frames() const { return samples.size() / 2; }
};

// Converts decoded wave data to 16-bit stereo at the given rate. False when the data cannot be
// converted or comes out empty.
bool ConvertWave(const WaveData& wave, int rate, AudioClip& out);

}  // namespace plat
