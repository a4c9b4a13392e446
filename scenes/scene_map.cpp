// Scene unit: the world map and the demonstration banner.
#include "scenes/scenes.h"
#include "shell/shell.h"

void MapScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
