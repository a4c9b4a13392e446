// Motion helpers for fighter animations: ballistic arcs (jumps, launches, falls that must end
// below the ground line from any height), walking cycles and the frame data shapes every
// fighter shares.
#pragma once

#include <vector>

#include "content/fighter.h"

namespace content {

struct Phase {
  int cell;
  int ticks;
};

struct ArcSpec {
  float v0 = 5.0f;         // initial upward speed (pixels per tick)
  float gravity = 0.28f;
  float maxFall = 6.0f;    // fall speed cap
  float dxPerTick = 0;     // + forward
  bool command = false;
  bool invincible = false;
};

// One key per tick along a ballistic arc; the phases choose the picture shown at each tick.
std::vector<Key> Ballistic(const std::vector<Phase>& phases, const ArcSpec& arc);
// Keys cycling through cells, `ticks` each, for `repeat` rounds, moving dxTotal in all.
std::vector<Key> Cycle(const std::vector<int>& cells, int ticks, int repeat, int dxTotal, bool expand, bool command);
// Appends keys.
inline void Append(std::vector<Key>& to, const std::vector<Key>& more) { to.insert(to.end(), more.begin(), more.end()); }

// How a fighter jumps: take-off speed, pull down, fall speed cap and sideways speeds.
struct JumpFeel {
  float v0 = 5.4f, gravity = 0.28f, maxFall = 7.0f, forward = 1.6f, backward = -1.4f;
};
// The jump animations (4 straight, 5 forward, 6 backward): with the default feel 40 ticks, about
// 52 pixels high, every frame one tick (air attacks run against the jump frame by frame),
// command window on.
void JumpAnims(FighterSpec& f, const std::vector<Phase>& straight, const std::vector<Phase>& forward,
               const std::vector<Phase>& backward, const JumpFeel& feel = JumpFeel());

}  // namespace content
