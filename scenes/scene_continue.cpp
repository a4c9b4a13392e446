// Scene unit: the continue screen after a lost match.
#include "scenes/scenes.h"
#include "shell/shell.h"

void ContinueScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
