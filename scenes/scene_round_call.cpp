// Scene unit: the stage music, the entrance poses and the banners that announce the round, then
// the fight.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/sound/music.h"
#include "net/net.h"
#include "scenes/scenes.h"
#include "shell/shell.h"
#include "shell/system.h"

uint32_t RoundBanners[3];     // the two words of the round's name and the fight banner
int32_t RoundBannerTarget[2];

namespace {

constexpr uint32_t kBannerState = 20;
constexpr int32_t kFightBannerCell = 62;

uint32_t Banner(int32_t cell, int32_t x, int32_t y, uint32_t flags) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& a = ActorTable[slot];
  a.State = kBannerState;
  a.Cell = cell;
  a.X = x;
  a.Y = y;
  a.DrawLayer = 10;
  a.DrawFlags = flags;
  a.VulnerableTo = 0;
  return slot;
}

// The size of the fight banner's picture.
void CellSize(const Actor& a, int32_t& w, int32_t& h) {
  CellBox box{0, 0, 0, 0};
  int32_t ax, ay;
  w = h = 0;
  if (ActorPicture(a, box, ax, ay)) {
    w = box.right - box.left;
    h = box.bottom - box.top;
  }
}

void CentreQuad(Actor& a) {
  int32_t w, h;
  CellSize(a, w, h);
  a.Quad[0] = a.Quad[6] = a.X - w / 2;
  a.Quad[2] = a.Quad[4] = a.X + w / 2;
  a.Quad[1] = a.Quad[3] = a.Y - h / 2;
  a.Quad[5] = a.Quad[7] = a.Y + h / 2;
}

// Tripling the distance to the target each frame flies a banner off; the value is kept far off
// screen rather than overflowing.
int32_t FlyOff(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -32767, 32767)); }

void Remove(uint32_t& slot) {
  if (slot != 0) ResetActor(slot);
  slot = 0;
}

// Both fighters take control: the tag slots are emptied and the fight begins.
void HandOverToFight() {
  ResetActor(3);
  ResetActor(4);
  NetBeginFight();
  SceneFrame = 0;
  SceneStep = 0;
  SceneId = SceneFight;
}

}  // namespace

void RoundCallScene() {
  switch (SceneStep) {
    case 0: {
      PlayBgm(MatchStage, 0);
      PlayBgm(MatchStage, 1);
      struct Words {
        int32_t cell1, target1, cell2, from2, target2;
      };
      static const Words kWords[3] = {{58, 145, 59, -30, 225}, {58, 145, 60, -30, 220}, {61, 93, 58, -100, 207}};
      const Words& w = kWords[std::clamp(RoundNumber, 0, 2)];
      RoundBanners[0] = Banner(w.cell1, 600, 120, 0x19);
      RoundBanners[1] = Banner(w.cell2, w.from2, 120, 0x19);
      RoundBannerTarget[0] = w.target1;
      RoundBannerTarget[1] = w.target2;
      RoundBanners[2] = Banner(kFightBannerCell, 160, -100, 0x91);
      if (RoundBanners[2]) CentreQuad(ActorTable[RoundBanners[2]]);
      if (RoundNumber == 0) {
        for (uint32_t slot : {1u, 2u}) {
          Actor& f = ActorTable[slot];
          f.Frame = 0;
          f.State = 0x1005;
          f.Anim = 44;
        }
      }
      SceneFrame = 0;
      SceneStep = 1;
      break;
    }
    case 1:
      if (ActorTable[1].State == kStateStanding && ActorTable[2].State == kStateStanding) {
        elSystem::SetWait(elSystem::kPhaseSlot, 2500);
        SceneFrame = 0;
        SceneStep = 2;
      }
      break;
    case 2:
      if (SceneFrame > 19 && elSystem::IsWaitOver(elSystem::kPhaseSlot)) SceneFrame = 120;
      if (SceneFrame < 120) {
        if (RoundBanners[0]) ActorTable[RoundBanners[0]].X -= (ActorTable[RoundBanners[0]].X - RoundBannerTarget[0]) / 2;
        if (RoundBanners[1]) ActorTable[RoundBanners[1]].X += (RoundBannerTarget[1] - ActorTable[RoundBanners[1]].X) / 2;
      } else {
        elSystem::SetWait(elSystem::kPhaseSlot, 1000);
        SceneFrame = 0;
        SceneStep = 3;
      }
      break;
    case 3:
      if (SceneFrame > 19 && elSystem::IsWaitOver(elSystem::kPhaseSlot)) SceneFrame = 60;
      if (SceneFrame < 60) {
        // The one pixel the halving left behind is what sends the words flying off.
        if (RoundBanners[0]) {
          Actor& a = ActorTable[RoundBanners[0]];
          a.X = FlyOff(int64_t{a.X} + (int64_t{a.X} - RoundBannerTarget[0]) * 2);
        }
        if (RoundBanners[1]) {
          Actor& a = ActorTable[RoundBanners[1]];
          a.X = FlyOff(int64_t{a.X} - (int64_t{RoundBannerTarget[1]} - a.X) * 2);
        }
        if (RoundBanners[2]) {
          Actor& a = ActorTable[RoundBanners[2]];
          a.Y += (120 - a.Y) / 2;
          CentreQuad(a);
        }
      } else {
        Remove(RoundBanners[0]);
        Remove(RoundBanners[1]);
        SceneFrame = 0;
        SceneStep = 4;
      }
      break;
    case 4:
      if (SceneFrame < 8 && ScreenEffects == 1) {
        if (RoundBanners[2]) {
          Actor& a = ActorTable[RoundBanners[2]];
          int32_t w, h;
          CellSize(a, w, h);
          a.Quad[0] -= w / 2;
          a.Quad[6] -= w / 2;
          a.Quad[2] += w / 2;
          a.Quad[4] += w / 2;
          a.Quad[1] -= h / 2;
          a.Quad[3] -= h / 2;
          a.Quad[5] += h / 2;
          a.Quad[7] += h / 2;
        }
      } else {
        Remove(RoundBanners[2]);
        SceneStep = 5;
      }
      break;
    case 5:
      HandOverToFight();
      break;
    default:
      break;
  }
}

void BeginFightAtOnce() {
  // The round set-up has run (SceneMap is next): the display and the stage's music without the map
  // and the banners, both fighters standing.
  HideMask = 0;
  ViewZoom[0] = ViewZoom[1] = 0;
  ViewZoom[2] = kScreenWidth;
  ViewZoom[3] = kScreenHeight;
  CreateBattleDisplay();
  PlayBgm(MatchStage, 0);
  PlayBgm(MatchStage, 1);
  HandOverToFight();
}
