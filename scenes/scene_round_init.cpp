// Scene unit: setting up the fighters for a round.
#include "scenes/scenes.h"
#include "shell/shell.h"

void RoundInitScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
