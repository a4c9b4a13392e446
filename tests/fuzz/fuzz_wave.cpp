// WAV files: any bytes must be refused or decoded without a fault, a decoded sound must hold
// whole sample frames of a format the engine knows, and its conversion to the device format must
// give the length the sample rates promise.
#include <cstdint>
#include <cstdlib>

#include "platform/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::WaveFormat format;
  uint64_t dataBytes = 0;
  // The check that reads only the beginning of a file must never read past what it was given.
  plat::CheckWaveStructure(data, size / 2, size, format, dataBytes);

  plat::WaveData wave;
  if (!plat::DecodeWave(data, size, wave)) {
    if (!wave.data.empty()) std::abort();
    return 0;
  }
  const plat::WaveFormat& f = wave.format;
  if (f.channels < 1 || f.channels > 2 || f.blockAlign != f.channels * f.bitsPerSample / 8 ||
      wave.data.size() % f.blockAlign != 0 || wave.Frames() > uint64_t{f.samplesPerSec} * plat::kMaxWaveSeconds)
    std::abort();
  plat::AudioClip clip;
  if (plat::ConvertWave(wave, 44100, clip)) {
    if (clip.Frames() != uint64_t{wave.Frames()} * 44100 / f.samplesPerSec || clip.rate != 44100) std::abort();
  } else if (!clip.samples.empty()) {
    std::abort();
  }
  return 0;
}
