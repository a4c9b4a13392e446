// Scene unit: the knock-out, the slow motion and the round result.
#include "scenes/scenes.h"
#include "shell/shell.h"

void KnockOutScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
