// The scene routines the dispatcher runs, one unit each, and the per-frame steps that the scenes
// share. A scene routine is a step machine over SceneStep.
#pragma once

#include <cstdint>

#include "input/input.h"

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
// The black squares of the block wipe over the finished frame (nothing while a cell size is 0 or
// less, or the progress truncates to 0).
void BlockWipe(int32_t cellW, int32_t cellH, float progress);
// The heads-up display's own behaviours (life bars, trails, gauges, shadows, the demonstration
// label): true when the common effect's state is one of them and its routine ran.
bool HudBehaviour(uint32_t slot);
// A fighter's ground shadow in a new slot, as wide as the fighter's picture (the display keeps it
// under the fighter from then on); the slot, or 0 when the table is full.
uint32_t CreateFighterShadow(uint32_t fighterSlot);

// ---- the battle screen ------------------------------------------------------------------------------
extern int32_t CameraX, CameraY;          // the view covers world x CameraX+80..+240, rows CameraY+120..+240
extern int32_t ParallaxShiftX, ParallaxShiftY;
extern int32_t CameraShiftY;
extern int32_t ViewZoom[4];               // destination x, y, width, height of the enlarged view
extern int32_t DamageTrail[2];
extern int32_t RoundTimer;                // seconds left, 99 at a round's start
extern uint8_t MapPictureShown;
extern int32_t MapPicture;
extern uint8_t StoryPictureShown;
extern int32_t StoryPicture;
extern int32_t StoryPictureFade;          // −31 black .. 0 unchanged .. +31 white
extern int32_t WipeCellW, WipeCellH;
extern float WipeProgress;                // side of the wipe's black squares, 0..20
extern int32_t ZoomOrigin[2];

// The heads-up display of a round (life bars, gauges, icons, the clock), in its drawing order.
void CreateBattleDisplay();
// For the developer tools and recorded tests: straight from a finished round set-up into the
// fight, without the map and the round's banners.
void BeginFightAtOnce();

// ---- the match and its rounds -----------------------------------------------------------------------
extern int32_t RoundNumber;               // 0 first round, 1 second, 2 final
extern int32_t Side1Wins, Side2Wins;
extern int32_t ScreenEffects;             // +1 screen transitions on, −1 off
extern int32_t StoryMode;                 // non-zero while the story runs its chapters
// Resets the game-flow variables the scenes hand to each other to their start values.
void ResetGameFlow();

// ---- the character select's state that other units read ----------------------------------------------
extern int32_t SelectPhase;                   // 0 while main characters are chosen, 1 for partners
extern uint8_t Side1Confirmed, Side2Confirmed;  // in two-player selection: the side has chosen
constexpr int32_t kSelectModeMenuStep = 5;    // the step at which the mode menu slides in

// ---- the title and the selection: their progress, for the state hash and the reset -------------------
constexpr int kTitleParticles = 38;
extern int32_t TitleCursor;                   // highlighted main-menu item, 1..3
extern int32_t TitleOpponent;                 // option page A: +1 against the CPU, −1 two players
extern double SpiralRadius;                   // the intro's particles: distance from their places
extern int32_t TitleCounter;                  // frames of the menu's fade-in
extern int32_t IdleFrames;                    // frames since a player last held button A on the title
extern int32_t BlinkPhase;
extern int32_t FlickerFrame;                  // 0..9
extern uint8_t FlickerOn;
extern int32_t FlickerPeriod;                 // frames between flicker frames
extern uint8_t FlickerPeriodChosen;           // the first period is drawn once per program run
extern double SpinX[kTitleParticles], SpinY[kTitleParticles];
extern int32_t SavedSide1Character, SavedSide2Character;  // main characters kept while partners are chosen
extern double ModeSlide;                      // the mode menu's slide, 0.0..1.0
extern int32_t SelectPlayMode;                // PlayMode as the selection last saw it
// Where a selection cursor on character c goes with a direction: along the grid over the
// characters that are not available, or to the other row when the character there is available.
int32_t MoveSelectCursor(int32_t c, int32_t direction);

// ---- the scenes' own progress, for the state hash and the reset -------------------------------------
extern int32_t CameraPreviousX[2], CameraPreviousY[2];  // the camera's last look at the fighters
extern double MapZoom[4];
extern uint32_t MapPlates[5];
extern uint32_t RoundBanners[3];
extern int32_t RoundBannerTarget[2];

// ---- the story and the staff roll ---------------------------------------------------------------------
extern int32_t StoryChapter;              // the story's chapter to run, 0..5
constexpr int kStoryLabelCount = 6;
constexpr int kCreditLineCount = 36;
extern uint32_t StoryLabels[kStoryLabelCount];  // the text labels L0..L5 of a chapter (0: not made)
extern uint32_t StoryShadows[2];          // the conversation's fighter shadows
extern uint32_t StoryBars[2];             // the conversation's letterbox bars, upper and lower
extern float StoryFadeCarry;              // the part of a level the picture's fade carries to the next frame
extern uint32_t CreditLabel[kCreditLineCount];  // the staff roll's labels, line i in CreditLabel[i]
// The story's own values back to their start (with the game flow's).
void ResetStoryState();

// ---- the end of a round and of a match, the pause and the continue screen ----------------------------
// The knock-out: its banner, the round winner's portrait and the winner banner (0 when not made).
extern uint32_t KnockOutBanner, RoundWinnerPortrait, WinnerBanner;
// Both sides' Health as the fight handed the round over; in network play the round is decided by
// these, the same on both machines.
extern int32_t KnockOutHealth[2];
// The match result: the winner's portrait, the quote's panel and the quote.
extern uint32_t ResultPortrait, QuotePanel, QuoteActor;
extern int32_t WinQuote;                  // 61 or 62, the cell of the winner's quote
extern int32_t MatchWinner;               // 1 or 2
// The pause and the continue screen: each one's panel and two option pictures, where the options
// are going, and the choice.
extern uint32_t PausePanel[3], ContinuePanel[3];
extern int32_t PauseTarget[2], ContinueTarget[2];
extern int32_t PauseChoice;               // 0 quit, 1 resume
extern int32_t ContinueChoice;            // 0 continue, 1 give up
// Both sides' inputs as the fight left them when the pause opened (network play gets them back).
extern PlayerInput PausedInput[2];
// F1 in the fight opens the pause; F1 once the pause waits for a choice goes back to the fight.
void OpenPause();
void ClosePause();
