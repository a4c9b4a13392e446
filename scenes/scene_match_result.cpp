// Scene unit: the match result and what follows it.
#include "scenes/scenes.h"
#include "shell/shell.h"

void MatchResultScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
