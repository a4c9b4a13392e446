/*
 * Keeps one shared state word, 1 until seeded, that every Random call advances; TimeSeed takes its
 * seed through the session seam, so replays reproduce it.
 */
#include "platform/random.h"

#include "platform/session.h"

namespace plat {

namespace {
uint32_t g_state = 1;
}

void SeedRandom(uint32_t seed) { g_state = seed; }

int Random() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

uint32_t RandomState() { return g_state; }

uint32_t TimeSeed() { return session::ReadTimeSeed(); }

}  // namespace plat
