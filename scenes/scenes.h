// The scene routines the dispatcher runs, one unit each, and the per-frame steps that the scenes
// share. A scene routine is a step machine over SceneStep.
#pragma once

#include <cstdint>

void TitleScene();           // SceneTitle
void StoryScene();           // SceneStory
void CharacterSelectScene(); // SceneCharacterSelect
void MatchLoadingScene();    // SceneMatchLoading
void RoundInitScene();       // SceneRoundInit
void MapScene();             // SceneMap
void RoundCallScene();       // SceneRoundCall
void KnockOutScene();        // SceneKnockOut
void MatchResultScene();     // SceneMatchResult
void PauseScene();           // ScenePause
void ContinueScene();        // SceneContinue

// Frame composition: the world pass and the screen pass with the heads-up display.
void DrawScene();
void ScrollCamera();
void RoundTimerTick();
// Resets the game-flow variables the scenes hand to each other to their start values.
void ResetGameFlow();

// ---- the character select's state that other units read ----------------------------------------------
extern int32_t SelectPhase;                   // 0 while main characters are chosen, 1 for partners
extern uint8_t Side1Confirmed, Side2Confirmed;  // in two-player selection: the side has chosen
constexpr int32_t kSelectModeMenuStep = 5;    // the step at which the mode menu slides in
