// WAV files through SDL2's reader, after our own check of the RIFF structure; conversion to the
// device format through SDL's audio streams.
#include "platform/wave.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace plat {

namespace {

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// SDL's reader is lenient by default about sizes that disagree with the file; ours has already
// checked them, so SDL may be strict.
void MakeReaderStrict() {
  static bool done = false;
  if (done) return;
  done = true;
  SDL_SetHintWithPriority(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_WAVE_FACT_CHUNK, "ignore", SDL_HINT_OVERRIDE);
}

bool SdlFormatOf(const WaveFormat& f, SDL_AudioFormat& out) {
  if (f.formatTag == 1 && f.bitsPerSample == 8) out = AUDIO_U8;
  else if (f.formatTag == 1 && f.bitsPerSample == 16) out = AUDIO_S16LSB;
  else if (f.formatTag == 1 && f.bitsPerSample == 32) out = AUDIO_S32LSB;
  else if (f.formatTag == 3 && f.bitsPerSample == 32) out = AUDIO_F32LSB;
  else return false;
  return true;
}

}  // namespace

bool CheckWaveStructure(const uint8_t* bytes, size_t available, uint64_t fileSize, WaveFormat& format,
                        uint64_t& dataBytes) {
  format = WaveFormat{};
  dataBytes = 0;
  if (!bytes || available < 12 || available > fileSize || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return false;
  uint64_t riffEnd = 8 + static_cast<uint64_t>(U32(bytes + 4));
  if (riffEnd > fileSize) return false;
  bool haveFormat = false, haveData = false;
  uint64_t pos = 12;
  while (pos + 8 <= riffEnd && !(haveFormat && haveData)) {
    if (pos + 8 > available) return false;  // beyond what was read
    const uint8_t* chunk = bytes + pos;
    uint32_t chunkSize = U32(chunk + 4);
    uint64_t end = pos + 8 + chunkSize;
    if (end > riffEnd) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
      if (chunkSize < 16 || end > available) return false;
      format.formatTag = U16(chunk + 8);
      format.channels = U16(chunk + 10);
      format.samplesPerSec = U32(chunk + 12);
      format.avgBytesPerSec = U32(chunk + 16);
      format.blockAlign = U16(chunk + 20);
      format.bitsPerSample = U16(chunk + 22);
      format.extraSize = 0;
      if (format.formatTag != 1 && chunkSize >= 18) {
        format.extraSize = U16(chunk + 24);
        if (format.extraSize > chunkSize - 18) return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
      dataBytes = chunkSize;
      haveData = true;
    }
    pos = end + (chunkSize & 1);  // chunks are padded to an even size
  }
  return haveFormat && haveData;
}

bool DecodeWave(const uint8_t* bytes, size_t size, WaveData& out) {
  out = WaveData{};
  WaveFormat declared;
  uint64_t dataBytes = 0;
  if (size > kMaxWaveFileBytes || !CheckWaveStructure(bytes, size, size, declared, dataBytes)) return false;
  if (declared.channels < 1 || declared.channels > 2) return false;
  if (declared.samplesPerSec < kMinRate || declared.samplesPerSec > kMaxRate) return false;
  // An upper bound on the number of sample frames, from the smallest sample size any known
  // format uses (4 bits), so that nothing long is decoded only to be refused afterwards.
  uint64_t bits = std::max<uint16_t>(declared.bitsPerSample, 4);
  uint64_t framesBound = dataBytes * 8 / (bits * declared.channels);
  if (framesBound > static_cast<uint64_t>(declared.samplesPerSec) * kMaxWaveSeconds) return false;

  MakeReaderStrict();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return false;
  SDL_AudioSpec desc;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &desc, &buffer, &length)) return false;

  WaveFormat& f = out.format;
  f.channels = desc.channels;
  f.samplesPerSec = static_cast<uint32_t>(desc.freq);
  f.formatTag = SDL_AUDIO_ISFLOAT(desc.format) ? 3 : 1;
  f.bitsPerSample = static_cast<uint16_t>(SDL_AUDIO_BITSIZE(desc.format));
  f.blockAlign = static_cast<uint16_t>(f.channels * f.bitsPerSample / 8);
  f.avgBytesPerSec = f.samplesPerSec * f.blockAlign;
  SDL_AudioFormat check;
  bool ok = desc.channels >= 1 && desc.channels <= 2 && desc.freq >= static_cast<int>(kMinRate) &&
            desc.freq <= static_cast<int>(kMaxRate) && SdlFormatOf(f, check) && check == desc.format &&
            f.blockAlign > 0 && length / f.blockAlign <= static_cast<uint64_t>(f.samplesPerSec) * kMaxWaveSeconds;
  if (ok) out.data.assign(buffer, buffer + (length / f.blockAlign) * f.blockAlign);
  SDL_FreeWAV(buffer);
  if (!ok) out = WaveData{};
  return ok;
}

bool ReadWaveFile(const std::string& name, WaveData& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(name, bytes, kMaxWaveFileBytes)) {
    out = WaveData{};
    return false;
  }
  return DecodeWave(bytes.data(), bytes.size(), out);
}

bool ConvertWave(const WaveData& wave, int rate, AudioClip& out) {
  out = AudioClip{};
  SDL_AudioFormat format;
  if (rate < static_cast<int>(kMinRate) || rate > static_cast<int>(kMaxRate) || !SdlFormatOf(wave.format, format) ||
      wave.format.channels < 1 || wave.format.channels > 2 || wave.Frames() == 0)
    return false;
  uint64_t frames = static_cast<uint64_t>(wave.Frames()) * static_cast<uint64_t>(rate) / wave.format.samplesPerSec;
  if (frames == 0 || frames > static_cast<uint64_t>(rate) * kMaxWaveSeconds) return false;
  SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(wave.format.channels),
                                               static_cast<int>(wave.format.samplesPerSec), AUDIO_S16SYS, 2, rate);
  if (!stream) return false;
  bool ok = true;
  constexpr size_t kPiece = 1u << 20;  // the stream takes its input in int-sized pieces
  for (size_t at = 0; ok && at < wave.data.size(); at += kPiece) {
    size_t n = std::min(kPiece, wave.data.size() - at);
    ok = SDL_AudioStreamPut(stream, wave.data.data() + at, static_cast<int>(n)) == 0;
  }
  // The resampler holds back the last few milliseconds even when flushed; a tenth of a second of
  // silence behind the sound brings all of it out, and the result is cut to the exact length.
  std::vector<uint8_t> silence(static_cast<size_t>(wave.format.samplesPerSec / 10 + 1) * wave.format.blockAlign,
                               format == AUDIO_U8 ? 0x80 : 0);
  if (ok) ok = SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0;
  if (ok) ok = SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out.samples.resize(static_cast<size_t>(frames) * 2);
    size_t want = out.samples.size() * sizeof(int16_t);
    uint8_t* to = reinterpret_cast<uint8_t*>(out.samples.data());
    size_t got = 0;
    while (got < want) {
      int n = SDL_AudioStreamGet(stream, to + got, static_cast<int>(std::min(kPiece, want - got)));
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    // Whatever the stream still owed stays silent.
  }
  SDL_FreeAudioStream(stream);
  if (ok) out.rate = rate;
  else out = AudioClip{};
  return ok;
}

}  // namespace plat
