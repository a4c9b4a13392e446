// Scene unit: the in-fight pause screen.
#include "scenes/scenes.h"
#include "shell/shell.h"

void PauseScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
