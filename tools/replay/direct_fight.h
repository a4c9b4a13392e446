// A fight started straight from the title, without the menus: the developer tool `fight` does it
// while a person plays, and a replay of such a session does it again at the same passes.
#pragma once

#include <cstdint>

#include "tools/replay/replay.h"

namespace replay {

// The match of a fight header: the characters, partners, stage and PlayMode.
void SetUpMatch(const Script& script);

class DirectFight {
 public:
  explicit DirectFight(const Script& script) : script_(script) {}
  // After every pass of the main loop: on the title the match is set up and loaded; once its first
  // round is set up the fight begins (later rounds and the result run as in the game); back on the
  // title the next match starts; Escape during a match ends the program.
  void AfterPass();

 private:
  const Script& script_;
  enum class Phase { Waiting, Loading, Fighting } phase_ = Phase::Waiting;
};

}  // namespace replay
