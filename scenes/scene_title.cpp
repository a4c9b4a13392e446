// Scene unit: the title and main menu.
#include "scenes/scenes.h"
#include "shell/shell.h"

void TitleScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
