// The game's own random generator: a linear congruential generator whose state advances as
// state × 214013 + 2531011 (wrapping at 32 bits) and whose result is bits 16 to 30 of the new
// state, 0..32767. Never the C library's generator, whose range and sequence differ.
#pragma once

#include <cstdint>

namespace plat {

void SeedRandom(uint32_t seed);
int Random();
// The generator's state (replays compare it).
uint32_t RandomState();
// The seed taken from the calendar time, truncated to 32 bits.
uint32_t TimeSeed();

}  // namespace plat
