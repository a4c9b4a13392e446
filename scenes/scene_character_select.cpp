// Scene unit: the mode and character selection.
#include "scenes/scenes.h"
#include "shell/shell.h"

void CharacterSelectScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
