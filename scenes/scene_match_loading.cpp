// Scene unit: loading the match's sheets, motion data, voices and jingles.
#include "scenes/scenes.h"
#include "shell/shell.h"

void MatchLoadingScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
