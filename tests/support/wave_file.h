// Small WAV files written by the tests themselves.
#pragma once

#include <cstdint>
#include <string>

namespace testenv {

// The bytes of a PCM WAV file of the given number of frames: a square wave of the given
// amplitude (a period of 20 frames), or silence with amplitude 0. bits is 8, 16 or 24.
std::string PcmWave(int rate, int channels, int bits, uint32_t frames, int amplitude = 8000);
// A 16-bit mono 8 kHz tone of the given length.
std::string ToneWave(uint32_t ms);

}  // namespace testenv
