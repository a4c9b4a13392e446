// Scene unit: before the first round the world map, the view zooming from it into the stage and
// the fighters' name plates; before every round the heads-up display.
#include <algorithm>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "scenes/scenes.h"
#include "shell/shell.h"
#include "shell/system.h"

// Kept in double precision so that small per-frame steps add up instead of truncating to zero in
// ViewZoom; step 1 copies it into ViewZoom every frame.
double MapZoom[4];
uint32_t MapPlates[5];  // plates A, B, D, E and banner C

namespace {

// The enumerator order is the index into MapPlates, so BannerC is index 4, the one that step 2
// gives different draw flags.
enum Plate { PlateA, PlateB, PlateD, PlateE, BannerC };

constexpr char kDemonstrationText[] = "DEMONSTRATION";

// A common-effect actor showing one fixed cell; 0 when the table is full.
uint32_t CommonCell(uint32_t state, int32_t cell, int32_t x, int32_t y, uint32_t layer, uint32_t flags) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& a = ActorTable[slot];
  a.State = state;
  a.Cell = cell;
  a.X = x;
  a.Y = y;
  a.DrawLayer = layer;
  a.DrawFlags = flags;
  a.VulnerableTo = 0;
  return slot;
}

// Takes the side's character plus VariantEffects as its asset and draws from the side's sheet plus
// 2. ApplyActorFrame sets the first frame at once. Returns 0 when the table is full.
uint32_t NamePlate(int side, uint32_t state, int32_t anim, int32_t x, int32_t y, uint32_t facing) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  uint32_t asset = static_cast<uint32_t>((side == 0 ? Side1Character : Side2Character) + VariantEffects);
  CreateActor(asset, slot, side == 0 ? KindSide1Effect : KindSide2Effect, side == 0 ? SheetSide1 + 2 : SheetSide2 + 2,
              side == 0 ? MotionSide1Effects : MotionSide2Effects);
  Actor& a = ActorTable[slot];
  a.State = state;
  a.Anim = anim;
  a.X = x;
  a.Y = y;
  a.Facing = facing;
  a.DrawLayer = 10;
  a.DrawFlags = 0x29;
  ApplyActorFrame(slot);
  return slot;
}

// Any stage not listed gets nullptr, and step 0 then leaves MapPictureShown at 0, so DrawScene
// fills black behind the view instead.
const char* MapPictureOf(int32_t stage) {
  switch (stage) {
    case 44: case 50: case 56: case 65: case 71: return "tnmap.bmp";
    case 47: case 53: case 59: case 62: case 68: return "tnmap2.bmp";
    default: return nullptr;
  }
}

// Moves half the distance toward the target each call (integer halves toward zero).
void Slide(uint32_t slot, int32_t target) {
  // A plate whose allocation failed is skipped.
  if (slot == 0) return;
  Actor& a = ActorTable[slot];
  a.X -= (a.X - target) / 2;
}

// Clearing both fields makes a second call do nothing more and stops DrawScene from drawing the
// released picture.
void ReleaseMapPicture() {
  if (MapPicture != 0) elDraw::ReleaseObject(MapPicture);
  MapPicture = 0;
  MapPictureShown = 0;
}

}  // namespace

// Creates the heads-up actors that HudBehaviour drives each frame by their states: 21/22 power
// gauges, 33/34 contact counters, 27/28 clock digits, and 15 to 18 life bars and damage trails. An
// icon cell is 83 + character/4, so character 8 gives 91. Partner icons appear only outside story
// mode, and only when the fighter on the field (its asset if its slot is in use, otherwise the
// side's character) is not one that fights alone.
void CreateBattleDisplay() {
  auto icon = [](int32_t character) { return character == AssetOldcollet ? 120 : 83 + character / 4; };
  auto fightsAlone = [](int32_t character) { return character == AssetNothfeir || character == AssetOldcollet; };
  uint32_t s;
  if ((s = CommonCell(21, 65, 95, 32, 10, 0x13))) ActorTable[s].StretchH = 4;
  if ((s = CommonCell(22, 65, 226, 32, 10, 0x13))) ActorTable[s].StretchH = 4;
  if ((s = CommonCell(33, 122, 52, 17, 10, 0x13))) ActorTable[s].StretchH = 4;
  if ((s = CommonCell(34, 122, 269, 17, 10, 0x13))) ActorTable[s].StretchH = 4;
  if ((s = CommonCell(14, 54, 160, 25, 10, 0x13))) {
    ActorTable[s].StretchW = 301;
    ActorTable[s].StretchH = 22;
  }
  CommonCell(26, icon(Side1Character), 32, 36, 10, 0x19);
  CommonCell(26, icon(Side2Character), 288, 36, 10, 0x19);
  if (!StoryMode) {
    if (!fightsAlone(ActorTable[1].Kind ? static_cast<int32_t>(ActorTable[1].Asset) : Side1Character))
      CommonCell(26, icon(Side1Partner), 32, 46, 10, 0x19);
    if (!fightsAlone(ActorTable[2].Kind ? static_cast<int32_t>(ActorTable[2].Asset) : Side2Character))
      CommonCell(26, icon(Side2Partner), 288, 46, 10, 0x19);
  }
  // RoundTimer 99 gives cells 102 and 102; RoundTimerTick rewrites these two cells as the clock
  // runs.
  CommonCell(27, 93 + RoundTimer / 10, 152, 45, 10, 0x19);
  CommonCell(28, 93 + RoundTimer % 10, 168, 45, 10, 0x19);
  // Each row gives state, cell, x and draw layer; all four bars start at full health width, 7
  // high.
  const int32_t bars[4][4] = {{17, 56, 73, 11}, {18, 56, 248, 11}, {15, 55, 73, 11}, {16, 55, 248, 11}};
  for (const auto& b : bars) {
    if ((s = CommonCell(static_cast<uint32_t>(b[0]), b[1], b[2], 23, static_cast<uint32_t>(b[3]), 0x13))) {
      ActorTable[s].StretchW = kFullHealth;
      ActorTable[s].StretchH = 7;
    }
  }
}

void MapScene() {
  // Later rounds show no map: straight to the display.
  if (RoundNumber != 0) {
    ViewZoom[0] = ViewZoom[1] = 0;
    ViewZoom[2] = kScreenWidth;
    ViewZoom[3] = kScreenHeight;
    SceneFrame = 0;
    SceneStep = 4;
  }
  switch (SceneStep) {
    case 0: {
      elSound::Stop(WinJingle, -1);
      const char* map = MapPictureOf(MatchStage);
      ReleaseMapPicture();
      if (map) {
        MapPicture = elDraw::LoadObject(map, 0);
        MapPictureShown = 1;
      }
      // The plates and the banner start off screen and slide in during step 2.
      MapPlates[PlateA] = NamePlate(0, 0x1002, 0, 320, -57, 0);
      MapPlates[PlateB] = NamePlate(1, 0x1002, 0, 0, 10, 1);
      MapPlates[PlateD] = NamePlate(0, 0x1003, 2, 320, -50, 0);
      MapPlates[PlateE] = NamePlate(1, 0x1003, 2, 0, 10, 0);
      MapPlates[BannerC] = CommonCell(19, 57, 600, 120, 10, 0x19);
      if (PlayMode == 5) CreateTextActor(230, 225, kDemonstrationText, 1, 10, 31, 11, 0xFFFFFF);
      // The zoom starts from ViewZoom's current origin with zero size. WipeProgress 20 covers the
      // screen fully for step 100 to open.
      MapZoom[0] = ViewZoom[0];
      MapZoom[1] = ViewZoom[1];
      MapZoom[2] = MapZoom[3] = 0.0;
      WipeProgress = 20.0f;
      SceneStep = 100;
      break;
    }
    case 100:
      // The map opens out of the wipe.
      if (WipeProgress <= 0.0f || ScreenEffects != 1) {
        WipeProgress = 0.0f;
        SceneFrame = 0;
        SceneStep = 1;
        elSound::Play(BattleJingle, -1);
      } else {
        WipeProgress -= 20.0f * FrameDelta;
        if (WipeProgress < 0.0f) WipeProgress = 0.0f;
      }
      break;
    case 1:
      // The stage's view grows out of its point of the map in two seconds.
      if (MapZoom[0] == 0.0 && MapZoom[1] == 0.0) {
        ReleaseMapPicture();
        ViewZoom[0] = ViewZoom[1] = 0;
        ViewZoom[2] = kScreenWidth;
        ViewZoom[3] = kScreenHeight;
        elSystem::SetWait(elSystem::kPhaseSlot, 2000);
        SceneFrame = 0;
        SceneStep = 2;
      } else {
        double d = FrameDelta / 2.0;
        MapZoom[0] = std::max(0.0, MapZoom[0] - d * ZoomOrigin[0]);
        MapZoom[1] = std::max(0.0, MapZoom[1] - d * ZoomOrigin[1]);
        MapZoom[2] = std::min(320.0, MapZoom[2] + d * 320.0);
        MapZoom[3] = std::min(240.0, MapZoom[3] + d * 240.0);
        for (int i = 0; i < 4; ++i) ViewZoom[i] = static_cast<int32_t>(MapZoom[i]);
      }
      break;
    case 2:
      // After frame 19, an expired two-second wait jumps SceneFrame to 100 so the slide ends;
      // otherwise it ends by itself at frame 100.
      if (SceneFrame > 19 && elSystem::IsWaitOver(elSystem::kPhaseSlot)) SceneFrame = 100;
      if (SceneFrame < 100) {
        Slide(MapPlates[BannerC], 160);
        Slide(MapPlates[PlateA], 110);
        Slide(MapPlates[PlateD], 180);
        Slide(MapPlates[PlateB], 210);
        Slide(MapPlates[PlateE], 130);
      } else {
        for (int p = 0; p < 5; ++p) {
          if (MapPlates[p] == 0) continue;
          Actor& a = ActorTable[MapPlates[p]];
          // The plates are switched to blended drawing at full opacity so that step 3 can fade
          // them.
          a.DrawFlags = p == BannerC ? 0x15 : 0x25;
          a.OpacityR = a.OpacityG = a.OpacityB = 1.0f;
        }
        SceneFrame = 0;
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneFrame < 10 && ScreenEffects == 1) {
        // Opacity is 1/(2·frame): 0.5 at frames 0 and 1, 0.25 at frame 2, about 0.056 at frame 9.
        // The plates are removed after frame 9, or at once when ScreenEffects is not 1.
        float o = 1.0f / (2.0f * static_cast<float>(std::max(SceneFrame, 1)));
        for (uint32_t slot : MapPlates) {
          if (slot == 0) continue;
          Actor& a = ActorTable[slot];
          a.OpacityR = a.OpacityG = a.OpacityB = o;
        }
      } else {
        for (uint32_t& slot : MapPlates) {
          if (slot != 0) ResetActor(slot);
          slot = 0;
        }
        SceneFrame = 0;
        SceneStep = 4;
      }
      break;
    case 4:
      // Clearing HideMask lets DrawScene draw again before the display is built and the round call
      // begins.
      HideMask = 0;
      CreateBattleDisplay();
      SceneFrame = 0;
      SceneStep = 0;
      SceneId = SceneRoundCall;
      break;
    default:
      break;
  }
}
