// Scene unit: the match result — the winner's portrait and win quote — and where the game goes
// next: the next one-player opponent, the continue screen, the staff roll or the title.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"
#include "input/input.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/dispatch.h"
#include "shell/shell.h"
#include "shell/system.h"

uint32_t ResultPortrait = 0, QuotePanel = 0, QuoteActor = 0;
int32_t WinQuote = 62;
int32_t MatchWinner = 1;

namespace {

constexpr uint32_t kRoundMarkerState = 23;
constexpr int32_t kQuotePanelCell = 104;
constexpr int32_t kQuoteA = 61;  // said with voice 16
constexpr int32_t kQuoteB = 62;  // said with voice 17
constexpr uint32_t kSourceRectPicture = DrawScreenPass | DrawSourceRect;

// An explicit-rectangle picture of the sheet `sheet` refers to, in an actor made as given.
uint32_t RectPicture(uint32_t asset, uint32_t kind, uint32_t sheetBase, uint32_t set, const int32_t* sheet,
                     const CellBox& r, int32_t x, int32_t y, uint32_t layer) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(asset, slot, kind, sheetBase, set);
  Actor& a = ActorTable[slot];
  a.SheetRef = sheet;
  a.SourceRect[0] = r.left;
  a.SourceRect[1] = r.top;
  a.SourceRect[2] = r.right;
  a.SourceRect[3] = r.bottom;
  a.X = x;
  a.Y = y;
  a.DrawLayer = layer;
  a.DrawFlags = kSourceRectPicture;
  return slot;
}

CellBox PictureOf(uint32_t set, int32_t cell) {
  if (set >= static_cast<uint32_t>(kMotionSetCount)) return {0, 0, 0, 0};
  return GetCellBox(BoxPicture, cell, 0, MotionSets[set].Hits);
}

// The portrait index of a character asset (4c → 2c); -1 for anything else.
int32_t PortraitOf(uint32_t asset) {
  int32_t i = static_cast<int32_t>(asset / 2);
  return (asset % 4 == 0 && i < kPortraitCount) ? i : -1;
}

void ShowResult() {
  LoadPortraits();
  CdStop();
  elSound::Play(WinJingle, -1);
  MatchWinner = Side1Wins < 2 ? 2 : 1;
  const Actor& winner = ActorTable[MatchWinner];
  const uint32_t w = winner.Asset / 2, l = ActorTable[3 - MatchWinner].Asset / 2;
  // The winner's portrait.
  const int32_t portrait = PortraitOf(winner.Asset);
  ResultPortrait = RectPicture(kAssetCommon, KindCommonEffect, SheetCommon, MotionCommon,
                               portrait >= 0 ? &PortraitTable[portrait] : nullptr, {0, 0, 159, 229}, 320, 6, 11);
  // The quote's panel.
  QuotePanel = RectPicture(kAssetCommon, KindCommonEffect, SheetCommon, MotionCommon, &SheetTable[SheetCommon],
                           PictureOf(MotionCommon, kQuotePanelCell), -320, 100, 10);
  // The quote, from the winning fighter's own body sheet.
  WinQuote = (plat::Random() & 1) == 0 ? kQuoteB : kQuoteA;
  if (w == AssetReia / 2) WinQuote = (l == AssetMetchen / 2 || l == AssetIce / 2 || l == AssetNothfeir / 2) ? kQuoteA : kQuoteB;
  const int32_t* sheet = winner.SheetBase < static_cast<uint32_t>(kSheetCount) ? &SheetTable[winner.SheetBase] : nullptr;
  QuoteActor = RectPicture(winner.Asset, winner.Kind, winner.SheetBase, winner.MotionSetId, sheet,
                           PictureOf(winner.MotionSetId, WinQuote), 320, 100, 11);
}

// Step 1: the three pictures slide in; true once the portrait is in place. A portrait that found
// no slot counts as arrived, so that a full table cannot keep the result waiting.
bool SlideIn() {
  if (QuotePanel) ActorTable[QuotePanel].X -= ActorTable[QuotePanel].X >> 1;
  if (QuoteActor) ActorTable[QuoteActor].X -= (ActorTable[QuoteActor].X - 160) / 2;
  if (ResultPortrait == 0) return true;
  Actor& p = ActorTable[ResultPortrait];
  p.X -= p.X >> 1;
  if (p.X > 1) return false;
  p.X = 0;
  return true;
}

// The block wipe grows to cover the screen; true when it is done (at once without transitions).
bool WipeClosed() {
  if (ScreenEffects != 1 || WipeProgress >= 20.0f) return true;
  WipeProgress = std::min(20.0f, WipeProgress + 20.0f * FrameDelta);
  return false;
}

void ResetRoundMarkers() {
  for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) {
    const Actor& a = ActorTable[slot];
    if (a.Kind != KindFree && a.State == kRoundMarkerState) ResetActor(slot);
  }
}

void LeaveResult() {
  SceneFrame = 0;
  SceneStep = 0;
  const bool decided = Side1Wins >= 2 || Side2Wins >= 2;
  if (PlayMode == 5 || ((PlayMode == 3 || PlayMode == 4) && decided)) {
    UnloadMatchResources();
    SceneId = SceneLoading;
  } else if (!(Side1Wins >= 2 && Health[0] >= Health[1])) {
    SceneId = SceneContinue;
  } else if ((PlayMode == 1 || PlayMode == 2) && Side2Character == AssetNothfeir) {
    StoryChapter = 5;  // the staff roll
    SceneId = SceneStory;
  } else {
    // The next opponent of the one-player run.
    ResetRoundMarkers();
    RoundNumber = 0;
    ReleaseCommonEffects();
    ReleaseVoices();
    ReleaseJingles();
    if (MusicState == 2) ReleaseBgm();
    Side2Character = NextLadderOpponent(Side2Character);
    MatchStage = HomeStage(Side2Character);
    SceneId = SceneMatchLoading;
  }
}

}  // namespace

void MatchResultScene() {
  switch (SceneStep) {
    case 0:
      ShowResult();
      SceneStep = 1;
      break;
    case 1:
      if (SlideIn()) {
        FighterVoice(static_cast<uint32_t>(MatchWinner), WinQuote == kQuoteA ? 16 : 17);
        elSystem::SetWait(elSystem::kPhaseSlot, 9000);
        SceneFrame = 0;
        SceneStep = 2;
      }
      break;
    case 2:
      if (SideInput[0].ButtonA == ButtonDown) {
        SceneStep = 3;
      } else if (elSystem::IsWaitOver(elSystem::kPhaseSlot)) {
        WipeProgress = 0.0f;
        SceneStep = 4;
      } else {
        SceneFrame += 1;
      }
      break;
    case 3:
      if (SideInput[0].ButtonA == 0) {
        WipeProgress = 0.0f;
        SceneStep = 4;
      }
      break;
    case 4:
      // The CPU has won a one-player match: straight on to the continue screen, without the wipe.
      if ((Side2Wins >= 2 && Health[0] <= Health[1] && PlayMode != 3 && PlayMode != 4 && PlayMode != 5) ||
          WipeClosed())
        SceneStep = 5;
      break;
    case 5:
      LeaveResult();
      break;
    default:
      break;
  }
}
