/*
 * Starts a script's match from the title without the menus. SetUpMatch puts the match into the
 * game's globals and sends the scene to match loading; AfterPass, run after each main-loop pass,
 * goes from Waiting to Loading on the title, from Loading to Fighting on the map, and back to
 * Loading when the title returns.
 */
#include "tools/replay/direct_fight.h"

#include "actors/assets.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

namespace replay {

void SetUpMatch(const Script& s) {
  Side1Character = s.fighters[0];
  Side2Character = s.fighters[1];
  // A negative partner falls back to that side's own fighter.
  Side1Partner = s.partners[0] >= 0 ? s.partners[0] : s.fighters[0];
  Side2Partner = s.partners[1] >= 0 ? s.partners[1] : s.fighters[1];
  MatchStage = s.stage;
  PlayMode = s.playMode;
  SceneId = SceneMatchLoading;
  SceneStep = 0;
}

void DirectFight::AfterPass() {
  switch (phase_) {
    case Phase::Waiting:
      if (SceneId == SceneTitle) {
        SetUpMatch(script_);
        phase_ = Phase::Loading;
      }
      break;
    case Phase::Loading:
      if (SceneId == SceneMap) {
        BeginFightAtOnce();
        phase_ = Phase::Fighting;
      }
      break;
    case Phase::Fighting:
      if (SceneId == SceneLoading && LastKey == plat::vk::Escape) {
        elSystem::Quit();
      } else if (SceneId == SceneTitle) {
        // The match is over: the next one.
        SetUpMatch(script_);
        phase_ = Phase::Loading;
      }
      break;
  }
}

}  // namespace replay
