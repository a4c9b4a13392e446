// Frame composition with the camera and the heads-up display.
#include "scenes/scenes.h"

// The world pass, the screen pass, the camera and the round clock are added with the battle
// screen.
void DrawScene() {}
void ScrollCamera() {}
void RoundTimerTick() {}
void ResetGameFlow() {}
