// Scene unit: the story. One dispatcher runs the chapter StoryChapter names: chapters 0 to 3 show
// pictures with lines of text, stage a conversation between the coming match's fighters on its
// stage and hand over to the match; chapter 4 is the ending; chapter 5 the staff roll
// (scene_staff_roll.cpp). A chapter is a script of steps (story_scripts.cpp); button A turns the
// pages, button B leaves for the chapter's end.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "engine/sound/music.h"
#include "input/input.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "scenes/story.h"
#include "shell/shell.h"

uint32_t StoryLabels[kStoryLabelCount];
uint32_t StoryShadows[2];
uint32_t StoryBars[2];
float StoryFadeCarry = 0.0f;

namespace {

constexpr int kStoryMusic = 1;
constexpr uint32_t kLabelState = 30;
constexpr uint32_t kLabelLayer = 11;
constexpr uint32_t kLabelSize = 15;
constexpr uint32_t kWhiteText = 0xFFFFFF;
// Where the labels stand over a picture, and in a conversation (the upper group speaks for side 2,
// the lower group for side 1).
constexpr int32_t kPictureLayout[kStoryLabelCount][2] = {{0, 185}, {0, 200}, {0, 215}, {0, 185}, {0, 200}, {0, 215}};
constexpr int32_t kConversationLayout[kStoryLabelCount][2] = {{2, 7},    {2, 22},   {2, 37},
                                                             {11, 189}, {11, 204}, {11, 219}};

// The ending's objects and chapter 4's particles have slots of their own.
constexpr uint32_t kCrystalSlot = 100, kSwordSlot = 101, kBirdSlot = 102;
constexpr uint32_t kFirstParticle = 103;
constexpr int kParticleCount = 20;
constexpr uint32_t kObjectState = 1;
constexpr uint32_t kObjectLayer = 10;
constexpr uint32_t kTranslucentObject = DrawScreenPass | DrawTranslucent | DrawScreenCoords;  // 0x15
constexpr uint32_t kAdditiveObject = DrawScreenPass | DrawScreenCoords | DrawAdditive;         // 0x51
constexpr int32_t kSwordTop = 191;  // the sword rises while its y is this or more
constexpr int32_t kBirdStop = 45;   // the bird slides while its x is below this
constexpr int32_t kParticleCellFirst = 45, kParticleCellLast = 52;

// The letterbox bars: a dark panel of the common sheet, translucent, sliding in from both sides.
constexpr int32_t kBarCell = 104;
constexpr uint32_t kBarLayer = 3;
constexpr float kBarOpacity = 0.7f;

const StoryChapterScript& Chapter() { return StoryChapters[StoryChapter]; }

const char* Record(int record) {
  const int count = StoryTextCounts[StoryChapter];
  return StoryTexts[StoryChapter][record >= 0 && record < count ? record : 0];
}

void SetOpacity(Actor& a, float v) { a.OpacityR = a.OpacityG = a.OpacityB = v; }

void GoOn(const StoryStep& step) { SceneStep = step.jump >= 0 ? step.jump : SceneStep + 1; }

// The block wipe closes; true once it covers the screen (at once without transitions).
bool WipeClosed() {
  if (WipeProgress >= 20.0f || ScreenEffects != 1) return true;
  WipeProgress = std::min(20.0f, WipeProgress + 20.0f * FrameDelta);
  return false;
}

// The block wipe opens; true once it is gone.
bool WipeOpened() {
  WipeProgress -= 20.0f * FrameDelta;
  if (WipeProgress > 0.0f) return false;
  WipeProgress = 0.0f;
  return true;
}

void MakeLabels() {
  // The fighter slots stay reserved while the labels take the lowest free slots.
  ActorTable[1].Kind = KindSide1Fighter;
  ActorTable[2].Kind = KindSide2Fighter;
  for (int i = 0; i < kStoryLabelCount; ++i)
    StoryLabels[i] = CreateTextActor(kPictureLayout[i][0], kPictureLayout[i][1], Record(0), 1, kLabelSize, kLabelState,
                                     kLabelLayer, kWhiteText);
  WipeProgress = 0.0f;
}

void EndingObject(uint32_t slot, int32_t x, int32_t y, int32_t cell, uint32_t flags) {
  CreateActor(kAssetEnding, slot, KindEndingObject, SheetEnding, MotionEnding);
  Actor& a = ActorTable[slot];
  a.X = x;
  a.Y = y;
  a.Cell = cell;
  a.State = kObjectState;
  a.Frame = 0;
  a.DrawLayer = kObjectLayer;
  a.DrawFlags = flags;
  if (flags & DrawTranslucent) SetOpacity(a, 0.0f);
}

// A particle's layer when it comes round again: behind or before the other particles.
uint32_t ParticleLayer() { return 2 + 2 * static_cast<uint32_t>(plat::Random() & 1); }

void Particles() {
  for (int i = 0; i < kParticleCount; ++i) {
    const uint32_t slot = kFirstParticle + static_cast<uint32_t>(i);
    CreateActor(kAssetCharaSel, slot, KindCharaSelObject, SheetCharaSel, MotionCharaSel);
    Actor& p = ActorTable[slot];
    p.X = -50;
    p.Y = plat::Random() % 240;
    p.State = 3;
    p.Cell = kParticleCellFirst + plat::Random() % 7;
    p.Frame = 0;
    p.DrawLayer = 9;
    p.DrawFlags = kAdditiveObject;
    p.VelX = plat::Random() % 10 + 1;
    p.VelY = plat::Random() % 6 - 3;
  }
}

// Chapter 4's particles sparkle from its first step on, and fly with the bird once it comes.
void AnimateParticles() {
  for (int i = 0; i < kParticleCount; ++i) {
    Actor& p = ActorTable[kFirstParticle + static_cast<uint32_t>(i)];
    if (p.Kind == KindFree) continue;
    if (SceneStep > 0) p.Cell = p.Cell >= kParticleCellLast ? kParticleCellFirst : p.Cell + 1;
    if (SceneStep <= kParticlesFlyAbove) continue;
    p.X += p.VelX;
    p.Y += p.VelY;
    if (p.X > 320) {
      p.X = -10;
      p.VelY = plat::Random() % 6 - 3;
      p.DrawLayer = ParticleLayer();
    }
    if (p.Y < 0 || p.Y > 240) {
      p.X = -10;
      p.Y = plat::Random() % 240;
      p.VelY = plat::Random() % 6 - 3;
      p.DrawLayer = ParticleLayer();
    }
  }
}

void After(StoryAfter after) {
  switch (after) {
    case StoryAfter::None:
      break;
    case StoryAfter::WipeCovered:
      WipeProgress = 20.0f;
      break;
    case StoryAfter::SwordIn:
      EndingObject(kSwordSlot, 160, 280, 1, kAdditiveObject);
      break;
    case StoryAfter::SwordOutWhite:
      ResetActor(kSwordSlot);
      StoryPictureFade = 31;
      StoryFadeCarry = 0.0f;
      break;
    case StoryAfter::BirdIn:
      EndingObject(kBirdSlot, -45, 120, 2, kAdditiveObject);
      Particles();
      break;
    case StoryAfter::BirdOut:
      ResetActor(kBirdSlot);
      for (int i = 0; i < kParticleCount; ++i) ResetActor(kFirstParticle + static_cast<uint32_t>(i));
      WipeProgress = 0.0f;
      break;
    case StoryAfter::CutToBlack:
      WipeProgress = 0.0f;
      StoryPictureFade = -31;
      StoryFadeCarry = 0.0f;
      break;
  }
}

// ---- the conversation ---------------------------------------------------------------------------------

void Fighter(uint32_t slot, int32_t character, int32_t x) {
  const bool side1 = slot == 1;
  CreateActor(static_cast<uint32_t>(character), slot, side1 ? KindSide1Fighter : KindSide2Fighter,
              side1 ? SheetSide1 : SheetSide2, side1 ? MotionSide1 : MotionSide2);
  Actor& f = ActorTable[slot];
  f.X = x;
  f.State = kStateStanding;
  f.Anim = 0;
  f.Frame = 0;
  f.Facing = side1 ? 0 : 1;
  f.DrawLayer = side1 ? 6 : 7;
}

uint32_t Bar(int32_t x, int32_t y) {
  const uint32_t slot = SpawnCommonEffect(kLabelState, 0, x, y, kBarLayer, kTranslucentObject);
  if (slot == 0) return 0;
  ActorTable[slot].Cell = kBarCell;
  SetOpacity(ActorTable[slot], kBarOpacity);
  return slot;
}

void Stage() {
  const StoryChapterScript& c = Chapter();
  StoryPictureShown = 0;
  HideMask = 0;
  if (StoryChapter == 2 || StoryChapter == 3) FreezeMask = 0;
  Side1Character = c.side1;
  Side2Character = c.side2;
  MatchStage = c.stage;
  WipeProgress = 20.0f;
  // Chapter 3's crystal belongs to the picture before.
  if (StoryChapter == 3) ResetActor(kCrystalSlot);
  // The match's pictures and motion data are loaded before the fighters stand, so that their
  // shadows are measured on their own pictures.
  FreeBattleSheets();
  LoadBattleSheets(Side1Character, Side2Character, AssetCollet, AssetCollet, MatchStage);
  LoadMotionSets(Side1Character, Side2Character, AssetCollet, AssetCollet, MatchStage);
  Fighter(1, Side1Character, c.side1X);
  Fighter(2, Side2Character, c.side2X);
  StoryShadows[0] = CreateFighterShadow(1);
  StoryShadows[1] = CreateFighterShadow(2);
  StoryBars[0] = Bar(-800, 30);
  StoryBars[1] = Bar(800, 210);
  ViewZoom[0] = ViewZoom[1] = 0;
  ViewZoom[2] = kScreenWidth;
  ViewZoom[3] = kScreenHeight;
  SceneFrame = 0;
  SetUpStage(MatchStage);
  if (c.walkIn) {
    ActorTable[1].X = -10;
    CameraX = -80;
  }
  if (StoryChapter == 2) {
    // ICE stands proudly with the camera on her alone.
    ActorTable[2].Cell = 16;
    CameraX = 60;
  }
  for (int i = 0; i < kStoryLabelCount; ++i) {
    Actor& label = ActorTable[StoryLabels[i]];
    label.TextX = kConversationLayout[i][0];
    label.TextY = kConversationLayout[i][1];
  }
}

// Side 1 walks in from the left while the camera settles on the two and the wipe opens.
bool WalkIn() {
  if (SceneFrame > 20 && CameraX < -1) CameraX = CameraX - CameraX / 30 + 1;
  WipeProgress = std::max(0.0f, WipeProgress - 20.0f * FrameDelta);
  Actor& s1 = ActorTable[1];
  if (s1.X < Chapter().side1X) {
    GroundMove(1, 6, 0, 0);
    if (StoryShadows[0] != 0) RunActorBehaviour(StoryShadows[0]);
    return false;
  }
  s1.State = kStateStanding;
  s1.Anim = 0;
  s1.Frame = 0;
  ApplyActorFrameOrSwitch(1, kStateStanding, 0);
  SceneFrame = 0;
  return true;
}

bool BarsIn() {
  const int32_t frame = std::max(1, SceneFrame);
  const bool sliding = frame < 15;
  const int32_t offset = sliding ? 1300 / (6 * frame) : 0;
  if (StoryBars[0] != 0) ActorTable[StoryBars[0]].X = sliding ? 173 - offset : 160;
  if (StoryBars[1] != 0) ActorTable[StoryBars[1]].X = sliding ? 147 + offset : 160;
  if (sliding) return false;
  SceneFrame = 0;
  return true;
}

bool ObjectFadeIn() {
  Actor& a = ActorTable[kCrystalSlot];
  const float v = a.OpacityR + 0.1f;
  if (v < 1.0f) {
    SetOpacity(a, v);
    return false;
  }
  SetOpacity(a, 1.0f);
  return true;
}

bool ObjectMove(int16_t object) {
  if (object == 1) {
    Actor& sword = ActorTable[kSwordSlot];
    if (sword.Y < kSwordTop) return true;
    sword.Y -= 2;
    return false;
  }
  Actor& bird = ActorTable[kBirdSlot];
  if (bird.X >= kBirdStop) return true;
  bird.X += 2;
  return false;
}

bool CameraPan() {
  if (CameraX == 0) return true;
  // Three pixels a frame, and never past 0.
  CameraX = CameraX > 0 ? CameraX - std::min(3, CameraX) : CameraX + std::min(3, -CameraX);
  return false;
}

void Leave() {
  PlayBgm(kStoryMusic, 2);
  ReleaseBgm();
  ReleaseStoryPicture();
  StoryPictureShown = 0;
  const StoryChapterScript& c = Chapter();
  if (c.side1 >= 0) {
    Side1Character = c.side1;
    Side2Character = c.side2;
    MatchStage = c.stage;
    SceneId = SceneMatchStart;
  }
  // After the ending the staff roll follows at once, in this scene.
  WipeProgress = 20.0f;
  StoryChapter += 1;
  SceneFrame = 0;
  SceneStep = 0;
}

// ---- the steps -------------------------------------------------------------------------------------

void ShowLines(const StoryStep& step) {
  for (const StoryLine& line : step.lines) {
    if (line.label < 0 || line.label >= kStoryLabelCount) continue;
    ActorTable[StoryLabels[line.label]].Text = Record(line.record);
  }
  if (step.moveLabel >= 0 && step.moveLabel < kStoryLabelCount) ActorTable[StoryLabels[step.moveLabel]].TextY = step.moveY;
}

void BeginPicture(int16_t picture) {
  ShowStoryPicture(static_cast<StoryPictureId>(picture));
  ClearActors();
  StoryPictureFade = -31;
  StoryFadeCarry = 0.0f;
  StoryPictureShown = 1;
}

// True when the step's instruction is done.
bool Perform(const StoryStep& step) {
  switch (step.op) {
    case StoryOp::Now:
      return true;
    case StoryOp::Begin:
      BeginPicture(step.arg);
      PlayBgm(kStoryMusic, 0);
      return true;
    case StoryOp::CloseWithMusic:
      if (!WipeClosed()) return false;
      PlayBgm(kStoryMusic, 0);
      return true;
    case StoryOp::Close:
      return WipeClosed();
    case StoryOp::BeginMusic:
      PlayBgm(kStoryMusic, 1);
      if (step.arg >= 0) {
        BeginPicture(step.arg);
        WipeProgress = 0.0f;
      } else {
        MakeLabels();
      }
      return true;
    case StoryOp::Labels:
      MakeLabels();
      if (StoryChapter == 3) EndingObject(kCrystalSlot, 254, 120, 0, kTranslucentObject);
      return true;
    case StoryOp::WaitPress:
      return SideInput[0].ButtonA == ButtonDown;
    case StoryOp::WaitRelease:
      return SideInput[0].ButtonA == 0;
    case StoryOp::Fade:
      return FadeStoryPicture(step.arg);
    case StoryOp::Picture:
      ShowStoryPicture(static_cast<StoryPictureId>(step.arg));
      return true;
    case StoryOp::Stage:
      Stage();
      return true;
    case StoryOp::WalkIn:
      return WalkIn();
    case StoryOp::OpenWipe:
      if (!WipeOpened()) return false;
      SceneFrame = 0;
      return true;
    case StoryOp::Bars:
      return BarsIn();
    case StoryOp::ObjectFadeIn:
      return ObjectFadeIn();
    case StoryOp::ObjectMove:
      return ObjectMove(step.arg);
    case StoryOp::Pose:
      ActorTable[2].Cell = step.arg;
      return true;
    case StoryOp::CameraPan:
      return CameraPan();
    case StoryOp::Leave:
      Leave();
      return false;  // Leave has set the step itself
  }
  return false;
}

void RunStep() {
  if (SceneStep == kObjectFadeInStep && StoryChapter == 3) {
    if (ObjectFadeIn()) SceneStep = kObjectFadeInReturn;
    return;
  }
  const StoryChapterScript& c = Chapter();
  if (SceneStep < 0 || SceneStep >= c.stepCount) return;
  const StoryStep& step = c.steps[SceneStep];
  ShowLines(step);
  if (!Perform(step)) return;
  After(step.after);
  GoOn(step);
}

void RunBehaviours() {
  for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) RunActorBehaviour(slot);
}

void RunChapter() {
  SceneFrame += 1;
  // Chapter 1's conversation moves with side 2's animation: on a frame where it does not advance,
  // nothing of the chapter is done, the skip test included. Kept so.
  if (StoryChapter == 1 && SceneStep > kChapter1AnimatedAbove) {
    if (!TickActorFrame(2)) return;
    ApplyActorFrame(2);
    RunBehaviours();
  }
  RunStep();
  if (SceneId != SceneStory) return;
  if ((StoryChapter == 2 && SceneStep > kChapter2AnimatedAbove) ||
      (StoryChapter == 3 && SceneStep > kChapter3AnimatedAbove))
    RunBehaviours();
  if (StoryChapter == 4) AnimateParticles();
  // Button B leaves for the chapter's end (the match still follows).
  if (StoryChapter > 4 || SideInput[0].ButtonB != ButtonDown || SceneStep <= Chapter().skipAbove) return;
  if (StoryChapter == 4) {
    // The ending's leave step clears the picture on the next frame.
    StoryPictureFade = 0;
    WipeProgress = 0.0f;
  } else {
    StoryPictureShown = 0;
    StoryPictureFade = 0;
    WipeProgress = 20.0f;
  }
  StoryFadeCarry = 0.0f;
  SceneStep = Chapter().stepCount - 1;
}

}  // namespace

bool FadeStoryPicture(int32_t target) {
  if (StoryPictureFade == target) {
    StoryFadeCarry = 0.0f;
    return true;
  }
  // 31 levels a second, the fractions carried over; a long frame cannot run past the target.
  StoryFadeCarry = std::min(62.0f, StoryFadeCarry + 31.0f * FrameDelta);
  const int32_t levels = static_cast<int32_t>(StoryFadeCarry);
  StoryFadeCarry -= static_cast<float>(levels);
  if (StoryPictureFade < target)
    StoryPictureFade = std::min(target, StoryPictureFade + levels);
  else
    StoryPictureFade = std::max(target, StoryPictureFade - levels);
  return false;
}

void ReleaseStoryPicture() {
  if (StoryPicture != 0) elDraw::ReleaseObject(StoryPicture);
  StoryPicture = 0;
}

void ShowStoryPicture(StoryPictureId picture) {
  ReleaseStoryPicture();
  if (picture >= 0 && picture < kStoryPictureCount) StoryPicture = elDraw::LoadObject(StoryPictureFiles[picture], 2);
}

void ResetStoryState() {
  for (uint32_t& slot : StoryLabels) slot = 0;
  StoryShadows[0] = StoryShadows[1] = 0;
  StoryBars[0] = StoryBars[1] = 0;
  StoryFadeCarry = 0.0f;
  for (uint32_t& slot : CreditLabel) slot = 0;
}

void StoryScene() {
  if (StoryChapter >= 0 && StoryChapter < kStoryTextChapters)
    RunChapter();
  else if (StoryChapter == kStoryTextChapters)
    StaffRoll();
}
