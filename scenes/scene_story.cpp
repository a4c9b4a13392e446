// Scene unit: the story chapters.
#include "scenes/scenes.h"
#include "shell/shell.h"

void StoryScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
