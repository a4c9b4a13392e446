/*
 * Produces key lists for fighter animations. Ballistic steps a projectile one tick at a time,
 * Cycle spreads a total movement over repeated cells, and JumpAnims registers the three jumps
 * through Ballistic.
 */
#include "content/moves.h"

namespace content {

std::vector<Key> Ballistic(const std::vector<Phase>& phases, const ArcSpec& arc) {
  std::vector<Key> out;
  float y = 0, x = 0, v = -arc.v0;
  int tick = 0;
  for (const Phase& ph : phases)
    for (int i = 0; i < ph.ticks; ++i, ++tick) {
      float ny = y + v, nx = x + arc.dxPerTick;
      v = std::min(arc.maxFall, v + arc.gravity);
      K k(ph.cell, 1);
      // Rounding absolute positions before taking differences keeps rounding errors from adding
      // up. With v0 5 and gravity 0.28, the first two ticks move -5 and then -5, since y -9.72
      // rounds to -10.
      k.Move(int(std::lround(nx)) - int(std::lround(x)), int(std::lround(ny)) - int(std::lround(y)));
      k.expand = true;
      k.command = arc.command;
      k.invincible = arc.invincible;
      out.push_back(k);
      y = ny, x = nx;
    }
  return out;
}

std::vector<Key> Cycle(const std::vector<int>& cells, int ticks, int repeat, int dxTotal, bool expand, bool command) {
  std::vector<Key> out;
  int n = int(cells.size());
  int done = 0, total = dxTotal, count = n * repeat, i = 0;
  for (int r = 0; r < repeat; ++r)
    for (int c : cells) {
      // Targets are truncated shares of the total: 10 over four keys gives 2, 5, 7, 10, so the
      // moves are 2, 3, 2, 3.
      int target = (total * (i + 1)) / count;
      K k(c, ticks);
      k.Move(target - done);
      done = target;
      k.expand = expand;
      k.command = command;
      out.push_back(k);
      ++i;
    }
  return out;
}

void JumpAnims(FighterSpec& f, const std::vector<Phase>& straight, const std::vector<Phase>& forward,
               const std::vector<Phase>& backward, const JumpFeel& feel) {
  ArcSpec arc;
  arc.v0 = feel.v0;
  arc.gravity = feel.gravity;
  arc.maxFall = feel.maxFall;
  arc.command = true;
  f.Anim(4, "straight jump", Ballistic(straight, arc));
  arc.dxPerTick = feel.forward;
  f.Anim(5, "forward jump", Ballistic(forward, arc));
  arc.dxPerTick = feel.backward;
  f.Anim(6, "backward jump", Ballistic(backward, arc));
}

}  // namespace content
