// Scene unit: the mode and character selection.
#include "scenes/scenes.h"
#include "shell/shell.h"

int32_t SelectPhase = 0;
uint8_t Side1Confirmed = 0, Side2Confirmed = 0;

void CharacterSelectScene() {
  switch (SceneStep) {
    default:
      // The steps of this scene are added with the scene itself; until then it holds still.
      break;
  }
}
