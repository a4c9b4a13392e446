// Scene unit: the pause of a fight — its panel with the choice to resume or to quit to the title.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/sound/music.h"
#include "input/input.h"
#include "scenes/move_list.h"
#include "scenes/scenes.h"
#include "shell/dispatch.h"
#include "shell/shell.h"

uint32_t PausePanel[3];
int32_t PauseTarget[2];
int32_t PauseChoice = 1;
PlayerInput PausedInput[2];

namespace {

enum { Panel, OptionA, OptionB };
constexpr int32_t kPanelCell = 110;
constexpr int32_t kOptionACell = 111;
constexpr int32_t kOptionBCell = 112;
constexpr int32_t kQuitTargets[2] = {52, 162};
constexpr int32_t kResumeTargets[2] = {193, 255};
constexpr uint32_t kScreenPicture = 0x19;  // screen pass, screen coordinates, plain copy

uint32_t Picture(int32_t cell, int32_t x, int32_t y) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& a = ActorTable[slot];
  a.Cell = cell;
  a.X = x;
  a.Y = y;
  a.DrawLayer = 11;
  a.DrawFlags = kScreenPicture;
  a.VulnerableTo = 0;
  return slot;
}

void Choose(int32_t choice) {
  const int32_t* t = choice == 0 ? kQuitTargets : kResumeTargets;
  PauseTarget[0] = t[0];
  PauseTarget[1] = t[1];
  PauseChoice = choice;
  SceneStep = 3;
}

void TakeDirection(int32_t direction) {
  if (direction == 4) Choose(0);
  if (direction == 6) Choose(1);
}

// The inputs nobody updates during the pause: side 2 is played by the CPU in one-player modes
// (its direction and button A read as neutral), and a stale input over the network (side 2) or
// in the demonstration (both sides) would move the choice or confirm it by itself, leaving the
// screen waiting for a release that never comes.
void IgnoreStaleInputs() {
  if (PlayMode == 1 || PlayMode == 2) {
    SideInput[1].Direction = 5;
    SideInput[1].ButtonA = 0;
  }
  if (PlayMode == 3) SideInput[1] = PlayerInput{};
  if (PlayMode == 5) SideInput[0] = SideInput[1] = PlayerInput{};
}

void RemovePictures() {
  for (uint32_t& slot : PausePanel) {
    if (slot != 0) ResetActor(slot);
    slot = 0;
  }
}

}  // namespace

void OpenPause() {
  // Over the network the inputs already exchanged for this frame must survive the pause.
  if (PlayMode == 3) {
    PausedInput[0] = SideInput[0];
    PausedInput[1] = SideInput[1];
  }
  SavedScene = SceneFight;
  SceneId = ScenePause;
  SceneStep = 0;
}

void ClosePause() {
  // The pictures go with the pause (left to the fight, they would stay up through a hit-stop).
  RemovePictures();
  CloseMoveList();
  if (PlayMode == 3) {
    SideInput[0] = PausedInput[0];
    SideInput[1] = PausedInput[1];
  }
  SceneId = SavedScene;
  SceneStep = 0;
}

void PauseScene() {
  IgnoreStaleInputs();
  if (SceneStep == 2 || SceneStep == 3) {
    for (int i = 0; i < 2; ++i) {
      if (PausePanel[OptionA + i] == 0) continue;
      Actor& o = ActorTable[PausePanel[OptionA + i]];
      o.X -= (o.X - PauseTarget[i]) / 2;
    }
  }
  // The move list, while it is open, takes the inputs; the pause waits.
  if (MoveListFrame()) return;
  switch (SceneStep) {
    case 0:
      PausePanel[Panel] = Picture(kPanelCell, 480, 120);
      PausePanel[OptionA] = Picture(kOptionACell, kResumeTargets[0], 400);
      PausePanel[OptionB] = Picture(kOptionBCell, kResumeTargets[1], 400);
      PauseChoice = 1;
      PauseTarget[0] = kResumeTargets[0];
      PauseTarget[1] = kResumeTargets[1];
      SceneStep = 1;
      break;
    case 1: {
      int32_t x = 160;
      if (PausePanel[Panel]) {
        Actor& p = ActorTable[PausePanel[Panel]];
        p.X -= (p.X - 160) / 2;
        x = p.X;
      }
      if (x < 162) {
        if (PausePanel[Panel]) ActorTable[PausePanel[Panel]].X = 160;
        for (int i = OptionA; i <= OptionB; ++i)
          if (PausePanel[i]) ActorTable[PausePanel[i]].Y = 120;
        SceneStep = 2;
      }
      break;
    }
    case 2:
      TakeDirection(SideInput[0].Direction);
      TakeDirection(SideInput[1].Direction);
      if (SideInput[0].ButtonA == ButtonDown || SideInput[1].ButtonA == ButtonDown) SceneStep = 4;
      break;
    case 3:
      if (SideInput[0].Direction == 5 && SideInput[1].Direction == 5) SceneStep = 2;
      break;
    case 4:
      if (SideInput[0].ButtonA == 0 && SideInput[1].ButtonA == 0) SceneStep = 5;
      break;
    case 5:
      if (PauseChoice == 1) {
        ClosePause();
      } else {
        WipeProgress = 0.0f;
        SceneStep = 6;
      }
      break;
    case 6:
      if (ScreenEffects != 1 || WipeProgress >= 20.0f)
        SceneStep = 7;
      else
        WipeProgress = std::min(20.0f, WipeProgress + 20.0f * FrameDelta);
      break;
    case 7:
      CdStop();
      UnloadMatchResources();
      SceneId = SceneLoading;
      SceneStep = 0;
      break;
    default:
      break;
  }
}
