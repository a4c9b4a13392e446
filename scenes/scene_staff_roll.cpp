// Scene unit: the staff roll, chapter 5 of the story scene. Over a still picture the 36 credit
// lines scroll up, a pixel every 90 ms; then the picture fades to black, the finished run unlocks
// a hidden fighter in the settings file, and the game goes back to the loading scene, which reads
// the unlock. Button B ends the roll at once, and the unlock is still written.
#include "actors/actor_table.h"
#include "engine/sound/music.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "scenes/story.h"
#include "shell/dispatch.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

uint32_t CreditLabel[kCreditLineCount];

namespace {

constexpr int kRollMusic = 2;
constexpr int32_t kFirstLineY = 230;
constexpr int32_t kLineSpacing = 15;
constexpr int32_t kLinesX = 120;
constexpr uint32_t kCreditSize = 10;
constexpr int32_t kGoneAbove = -20;  // the last line has left the top of the screen
constexpr uint32_t kFirstPause = 180, kScrollPause = 90;

void MakeCredits() {
  for (int i = 0; i < kCreditLineCount; ++i)
    CreditLabel[i] = CreateTextActor(kLinesX, kFirstLineY + kLineSpacing * i, CreditLines[i], 1, kCreditSize, 30, 11,
                                     0xFFFFFF);
}

// Every line up one pixel. A line whose label could not be made moves slot 0's text fields,
// which nothing draws (and the last line still leaves in the end).
void Scroll() {
  for (uint32_t slot : CreditLabel) ActorTable[slot].TextY -= 1;
}

void Finish() {
  WipeProgress = 20.0f;
  StoryPictureShown = 0;
  // The hard one-player run unlocks COLLET of the old days; the story and the other runs NOTHFEIR.
  WriteUnlockKey(PlayMode == 2 ? kUnlockOldCollet : kUnlockNothfeir);
  ReleaseStoryPicture();
  if (MusicState == 2 || MusicState == 3) PlayBgm(kRollMusic, 2);
  UnloadMatchResources();
  SceneId = SceneLoading;
  SceneStep = 0;
}

}  // namespace

void StaffRoll() {
  SceneFrame += 1;
  switch (SceneStep) {
    case 0:
      ShowStoryPicture(PicStaffRoll);
      ClearActors();
      StoryPictureFade = -31;
      StoryFadeCarry = 0.0f;
      WipeProgress = 0.0f;
      StoryPictureShown = 1;
      PlayBgm(kRollMusic, 0);
      SceneStep = 1;
      break;
    case 1:
      PlayBgm(kRollMusic, 1);
      MakeCredits();
      WipeProgress = 0.0f;
      SceneStep = 2;
      break;
    case 2:
      if (FadeStoryPicture(0)) {
        elSystem::InitWait(elSystem::kRollSlot);
        elSystem::SetWait(elSystem::kRollSlot, kFirstPause);
        SceneStep = 3;
      }
      break;
    case 3:
      if (ActorTable[CreditLabel[kCreditLineCount - 1]].TextY < kGoneAbove) {
        if (FadeStoryPicture(-31)) SceneStep = 4;
      } else if (elSystem::IsWaitOver(elSystem::kRollSlot)) {
        elSystem::InitWait(elSystem::kRollSlot);
        elSystem::SetWait(elSystem::kRollSlot, kScrollPause);
        Scroll();
      }
      break;
    case 4:
      Finish();
      return;
    default:
      break;
  }
  // Button B ends the roll at once; the end step still writes the unlock.
  if (SideInput[0].ButtonB == ButtonDown && SceneStep > 1) {
    StoryPictureFade = 0;
    SceneStep = 4;
  }
}
