// Scene unit: the stage music and the banners before the fight.
#include "scenes/scenes.h"
#include "shell/shell.h"

void RoundCallScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
