// The scene routines the dispatcher runs, one unit each, and the per-frame steps that the scenes
// share. A scene routine is a step machine over SceneStep.
#pragma once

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
