// Frame composition with the camera and the heads-up display.
#include "scenes/scenes.h"

int32_t CameraX = 0, CameraY = 0;
int32_t ParallaxShiftX = 0, ParallaxShiftY = 0;
int32_t CameraShiftY = 0;
int32_t ViewZoom[4] = {0, 0, 320, 240};
int32_t DamageTrail[2] = {124, 124};
int32_t RoundTimer = 99;
uint8_t MapPictureShown = 0;
int32_t MapPicture = 0;
uint8_t StoryPictureShown = 0;
int32_t StoryPicture = 0;
int32_t StoryPictureFade = 0;
int32_t WipeCellW = 20, WipeCellH = 20;
float WipeProgress = 0.0f;
int32_t ZoomOrigin[2] = {200, 100};
int32_t RoundNumber = 0;
int32_t Side1Wins = 0, Side2Wins = 0;
int32_t ScreenEffects = 1;
int32_t StoryMode = 0;

// The world pass, the screen pass, the camera and the round clock are added with the battle
// screen.
void DrawScene() {}
void ScrollCamera() {}
void RoundTimerTick() {}
void BlockWipe(int32_t, int32_t, float) {}
bool HudBehaviour(uint32_t) { return false; }
void ResetGameFlow() {}
