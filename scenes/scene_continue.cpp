// Scene unit: the continue screen after a lost one-player match — the same match again, or the
// title.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/sound/music.h"
#include "engine/sound/voices.h"
#include "input/input.h"
#include "scenes/scenes.h"
#include "shell/dispatch.h"
#include "shell/shell.h"

// Slots of the panel picture and the two option pictures, indexed by the Panel, OptionA and
// OptionB enumerators; 0 means no actor, either because allocation failed or because ContinueMatch
// removed it.
uint32_t ContinuePanel[3];
int32_t ContinueTarget[2];
// A value of 1 (the default) leads to SceneLoading once the choice is confirmed; 0 leads through
// the wipe to ContinueMatch.
int32_t ContinueChoice = 1;

namespace {

enum { Panel, OptionA, OptionB };
constexpr int32_t kPanelCell = 113;
constexpr int32_t kOptionACell = 111;
constexpr int32_t kOptionBCell = 112;
constexpr int32_t kContinueTargets[2] = {121, 152};
constexpr int32_t kGiveUpTargets[2] = {170, 194};
constexpr int32_t kOptionsY = 129;
constexpr uint32_t kRoundMarkerState = 23;
constexpr uint32_t kScreenPicture = 0x19;  // screen pass, screen coordinates, plain copy

// Returns 0 when AllocActorSlot finds no free slot, so every caller checks the slot before
// touching ActorTable.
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

// Only directions 4 and 6 act. Step 3 then holds until both sides return to direction 5, so a held
// direction is taken once. When both sides press, side 2's call comes second and wins.
void TakeDirection(int32_t direction) {
  if (direction != 4 && direction != 6) return;
  const int32_t* t = direction == 4 ? kContinueTargets : kGiveUpTargets;
  ContinueTarget[0] = t[0];
  ContinueTarget[1] = t[1];
  ContinueChoice = direction == 4 ? 0 : 1;
  SceneStep = 3;
}

// The same match again: the round markers and the match's sounds go, and the match is loaded anew.
void ContinueMatch() {
  for (uint32_t& slot : ContinuePanel) {
    if (slot != 0) ResetActor(slot);
    slot = 0;
  }
  // Scans the whole table because the round markers were made in the knock-out scene and no slot
  // of them is kept here.
  for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) {
    const Actor& a = ActorTable[slot];
    if (a.Kind != KindFree && a.State == kRoundMarkerState) ResetActor(slot);
  }
  RoundNumber = 0;
  ReleaseCommonEffects();
  ReleaseVoices();
  ReleaseJingles();
  if (MusicState == 2) ReleaseBgm();
  SceneFrame = 0;
  SceneStep = 0;
  SceneId = SceneMatchLoading;
}

}  // namespace

void ContinueScene() {
  // Each frame halves the distance in integer steps, which stops short on odd gaps. For example, X
  // 170 toward 121 goes 146, 134, 128, 125, 123, 122 and then stays at 122.
  if (SceneStep == 2 || SceneStep == 3) {
    for (int i = 0; i < 2; ++i) {
      if (ContinuePanel[OptionA + i] == 0) continue;
      Actor& o = ActorTable[ContinuePanel[OptionA + i]];
      o.X -= (o.X - ContinueTarget[i]) / 2;
    }
  }
  switch (SceneStep) {
    case 0:
      // The panel starts off to the right and the options below the screen, already at the give-up
      // positions, to match ContinueChoice 1.
      ContinuePanel[Panel] = Picture(kPanelCell, 480, 120);
      ContinuePanel[OptionA] = Picture(kOptionACell, kGiveUpTargets[0], 400);
      ContinuePanel[OptionB] = Picture(kOptionBCell, kGiveUpTargets[1], 400);
      ContinueChoice = 1;
      ContinueTarget[0] = kGiveUpTargets[0];
      ContinueTarget[1] = kGiveUpTargets[1];
      SceneStep = 1;
      break;
    case 1: {
      // With no panel actor, x stays at 160 and the step ends at once.
      int32_t x = 160;
      if (ContinuePanel[Panel]) {
        Actor& p = ActorTable[ContinuePanel[Panel]];
        // From 480 the panel goes 320, 240, 200, 180, 170, 165, 163, 162, 161. Halving never
        // reaches 160, so the check below ends the step and snaps it there.
        p.X -= (p.X - 160) / 2;
        x = p.X;
      }
      if (x < 162) {
        if (ContinuePanel[Panel]) ActorTable[ContinuePanel[Panel]].X = 160;
        for (int i = OptionA; i <= OptionB; ++i)
          if (ContinuePanel[i]) ActorTable[ContinuePanel[i]].Y = kOptionsY;
        SceneStep = 2;
      }
      break;
    }
    case 2:
      TakeDirection(SideInput[0].Direction);
      TakeDirection(SideInput[1].Direction);
      // Step 4 waits until both sides release the button, so the press that confirmed the choice
      // does not reach the next scene.
      if (SideInput[0].ButtonA == ButtonDown || SideInput[1].ButtonA == ButtonDown) SceneStep = 4;
      break;
    case 3:
      if (SideInput[0].Direction == 5 && SideInput[1].Direction == 5) SceneStep = 2;
      break;
    case 4:
      if (SideInput[0].ButtonA == 0 && SideInput[1].ButtonA == 0) SceneStep = 5;
      break;
    case 5:
      if (ContinueChoice == 1) {
        UnloadMatchResources();
        SceneId = SceneLoading;
        SceneStep = 0;
      } else {
        WipeProgress = 0.0f;
        SceneStep = 6;
      }
      break;
    case 6:
      // With ScreenEffects other than 1 the wipe is skipped. Otherwise it grows by 20 per unit of
      // FrameDelta and is capped at 20.
      if (ScreenEffects != 1 || WipeProgress >= 20.0f)
        SceneStep = 7;
      else
        WipeProgress = std::min(20.0f, WipeProgress + 20.0f * FrameDelta);
      break;
    case 7:
      ContinueMatch();
      break;
    default:
      break;
  }
}
