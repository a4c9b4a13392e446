// Scene unit: the title and main menu. A cloud of particles spirals onto an outline round the
// centre while the title picture blinks and flickers; then the main menu fades in, with the two
// option pages behind its third item. Left alone, the title starts a demonstration fight. Also
// the game-flow values the loading scene puts back before every title.
#include <cmath>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "engine/draw/draw.h"
#include "input/input.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

int32_t TitleCursor = 1;
int32_t TitleOpponent = 1;
double SpiralRadius = 10.0;
int32_t TitleCounter = 0;
int32_t IdleFrames = 0;
int32_t BlinkPhase = 0;
int32_t FlickerFrame = 0;
uint8_t FlickerOn = 0;
int32_t FlickerPeriod = 0;
uint8_t FlickerPeriodChosen = 0;
double SpinX[kTitleParticles], SpinY[kTitleParticles];

namespace {

// Fixed slots of the title's actors.
constexpr uint32_t kCaptionLower = 100, kCaptionUpper = 101;
constexpr uint32_t kTitlePicture = 50;
constexpr uint32_t kDecoration = 69;      // OPENING 4; slots 70..80 hold OPENING 5..15
constexpr uint32_t kFirstFlicker = 70;    // OPENING 5..14 in slots 70..79
constexpr uint32_t kFirstBlink = 91;      // OPENING 1..3 in slots 91..93
constexpr uint32_t kFirstParticle = 11;   // slots 11..48
constexpr uint32_t kPageAChoice1 = 51, kPageAChoice2 = 52;
constexpr uint32_t kPageBChoice1 = 53, kPageBChoice2 = 54;
constexpr uint32_t kMenuItem1 = 55, kMenuItem2 = 59, kMenuItem3 = 56;
constexpr uint32_t kPageAHeading = 57, kPageBHeading = 58;

constexpr int32_t kOffScreenY = 500;      // an actor down here is not seen
constexpr int32_t kDemonstrationIdle = 900;
constexpr int kBoundedDraws = 1000;       // random searches give up after this many draws

constexpr int32_t kStageField1 = 44;
constexpr int32_t kStageField9 = 68;
constexpr int32_t kStageField10 = 71;

void SetOpacity(Actor& a, float v) { a.OpacityR = a.OpacityG = a.OpacityB = v; }

// A counter that runs for ever: past the largest value it wraps instead of overflowing.
int32_t Next(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }

Actor& Make(uint32_t asset, uint32_t slot, int32_t cell, int32_t x, int32_t y, uint32_t state, uint32_t layer,
            uint32_t flags) {
  if (asset == kAssetOpening)
    CreateActor(asset, slot, KindOpeningObject, SheetOpening, MotionOpening);
  else
    CreateActor(asset, slot, KindCharaSelObject, SheetCharaSel, MotionCharaSel);
  Actor& a = ActorTable[slot];
  a.Cell = cell;
  a.X = x;
  a.Y = y;
  a.State = state;
  a.DrawLayer = layer;
  a.DrawFlags = flags;
  return a;
}

// Particle k's place on the outline: a rectangle 140 × 30 round the screen's centre.
void ParticleTarget(int k, int32_t& tx, int32_t& ty) {
  if (k < 15) {
    tx = -70 + 10 * k;
    ty = -15;
  } else if (k < 19) {
    tx = -70;
    ty = -9 + 6 * (k - 15);
  } else if (k < 23) {
    tx = 70;
    ty = -9 + 6 * (k - 19);
  } else {
    tx = -70 + 10 * (k - 23);
    ty = 15;
  }
}

Actor& Particle(int k) { return ActorTable[kFirstParticle + static_cast<uint32_t>(k)]; }

void StartWipe() {
  WipeCellW = WipeCellH = 20;
  WipeProgress = 0.0f;
}

void SetUp() {
  SpiralRadius = 10.0;
  PlayMode = 1;
  Actor& lower = Make(kAssetCharaSel, kCaptionLower, 0, 160, 130, 3, 9, 0x15);
  SetOpacity(lower, 1.0f);
  Actor& upper = Make(kAssetCharaSel, kCaptionUpper, 1, 160, 110, 3, 9, 0x15);
  SetOpacity(upper, 1.0f);
  Make(kAssetOpening, kTitlePicture, 0, 247, 138, 1, 3, 0x19);
  for (uint32_t i = 0; i < 12; ++i) {
    const bool shown = i == 0;
    Make(kAssetOpening, kDecoration + i, 4 + static_cast<int32_t>(i), shown ? 238 : 247, shown ? 90 : kOffScreenY, 1,
         3, 0x19);
  }
  for (uint32_t i = 0; i < 3; ++i) {
    const bool shown = i == 0;
    Make(kAssetOpening, kFirstBlink + i, 1 + static_cast<int32_t>(i), shown ? 238 : 247, shown ? 90 : kOffScreenY, 1,
         3, 0x19);
  }
  // Every particle starts where the spiral's formula puts it at radius 10.
  const int32_t offsetX = static_cast<int32_t>(std::sin(10.0) * 10.0 / 3.0 + 160.0);
  const int32_t offsetY = static_cast<int32_t>(std::cos(10.0) * 10.0 / 3.0 + 120.0);
  for (int k = 0; k < kTitleParticles; ++k) {
    int32_t tx, ty;
    ParticleTarget(k, tx, ty);
    const int32_t cell = 45 + plat::Random() % 7;
    Actor& p = Make(kAssetCharaSel, kFirstParticle + static_cast<uint32_t>(k), cell, tx + offsetX, ty + offsetY, 3, 4,
                    0x15);
    SetOpacity(p, 0.0f);
    SpinX[k] = plat::Random() % 10 - 2;
    SpinY[k] = (plat::Random() & 3) + 1;
  }
  Make(kAssetCharaSel, kPageAChoice1, 41, -160, 100, 3, 10, 0x15);
  Make(kAssetCharaSel, kPageAChoice2, 42, -160, 100, 3, 10, 0x15);
  Make(kAssetCharaSel, kPageBChoice1, 43, -160, 100, 3, 10, 0x15);
  Make(kAssetCharaSel, kPageBChoice2, 44, -160, 100, 3, 10, 0x15);
  SetOpacity(Make(kAssetCharaSel, kMenuItem1, 53, 60, -100, 3, 10, 0x15), 1.0f);
  SetOpacity(Make(kAssetCharaSel, kMenuItem2, 57, 60, -100, 3, 10, 0x15), 1.0f);
  SetOpacity(Make(kAssetCharaSel, kMenuItem3, 54, 60, -100, 3, 10, 0x15), 0.5f);
  Make(kAssetCharaSel, kPageAHeading, 55, -160, 80, 3, 10, 0x15);
  Make(kAssetCharaSel, kPageBHeading, 56, -160, 80, 3, 10, 0x15);
  BlinkPhase = FlickerFrame = 0;
  TitleCursor = TitleOpponent = ScreenEffects = 1;
  TitleCounter = 0;
  SceneStep = 1;
}

void EndIntro(bool natural) {
  for (int k = 0; k < kTitleParticles; ++k) {
    Actor& p = Particle(k);
    p.DrawFlags = 0x19;
    p.VelX = plat::Random() % 6 + 1;
    p.VelY = -1 - plat::Random() % 6;
  }
  ActorTable[kCaptionLower].Kind = KindFree;
  ActorTable[kCaptionUpper].Kind = KindFree;
  TitleCounter = 0;
  SceneStep = 12;
  // Only the natural end puts the radius at 2; a skipped intro keeps the radius it reached.
  if (natural) SpiralRadius = 2.0;
}

void Intro() {
  if (SpiralRadius >= 0.0) SpiralRadius -= 0.05;
  if (SpiralRadius < 2.0) {
    EndIntro(true);
    return;
  }
  if (SpiralRadius < 7.0) {
    const float opacity = static_cast<float>(1.0 - (10.0 - 2.0 * (SpiralRadius - 2.0)) / 10.0);
    SetOpacity(ActorTable[kCaptionLower], opacity);
    SetOpacity(ActorTable[kCaptionUpper], opacity);
  }
}

void MenuFadeIn() {
  if (TitleCounter < 25) {
    const float t = static_cast<float>(TitleCounter) / 25.0f;
    Actor& item1 = ActorTable[kMenuItem1];
    Actor& item2 = ActorTable[kMenuItem2];
    Actor& item3 = ActorTable[kMenuItem3];
    item1.X = item2.X = item3.X = 60;
    item1.Y = 100;
    item2.Y = 110;
    item3.Y = 120;
    SetOpacity(item1, t);
    SetOpacity(item2, 0.5f * t);
    SetOpacity(item3, 0.5f * t);
    TitleCounter += 1;
  } else {
    TitleCounter = 0;
    SceneStep = 13;
  }
}

void HighlightMenu() {
  SetOpacity(ActorTable[kMenuItem1], TitleCursor == 1 ? 1.0f : 0.5f);
  SetOpacity(ActorTable[kMenuItem2], TitleCursor == 2 ? 1.0f : 0.5f);
  SetOpacity(ActorTable[kMenuItem3], TitleCursor == 3 ? 1.0f : 0.5f);
}

void MainMenu() {
  const PlayerInput& in = SideInput[0];
  HighlightMenu();
  // Button A goes first: a direction in the same frame would otherwise add up to a step that
  // leads nowhere and leave the menu stuck.
  if (in.ButtonA == ButtonDown) {
    SceneStep += 2;
    return;
  }
  if (in.Direction == 2) {
    if (TitleCursor < 3) TitleCursor += 1;
    SceneStep = 14;
  } else if (in.Direction == 8) {
    if (TitleCursor > 1) TitleCursor -= 1;
    SceneStep = 14;
  }
  HighlightMenu();
}

void ConfirmMenu() {
  if (SideInput[0].ButtonA != 0) return;
  TitleCounter = 1;
  switch (TitleCursor) {
    case 1:
      StartWipe();
      SceneStep = 10;
      break;
    case 2:
      StoryMode = 1;
      StartWipe();
      SceneStep = 10;
      break;
    default:
      SceneStep = 2;
      break;
  }
}

void SlideToward(uint32_t slot, int32_t target) {
  Actor& a = ActorTable[slot];
  a.X += (target - a.X) / 2;
}

void PageASlidesIn() {
  for (uint32_t slot : {kMenuItem1, kMenuItem2, kMenuItem3}) {
    Actor& a = ActorTable[slot];
    a.X -= (a.X + 100) >> 1;
  }
  SlideToward(kPageAChoice1, 50);
  SlideToward(kPageAChoice2, 120);
  SlideToward(kPageAHeading, 82);
  if (ActorTable[kPageAChoice1].X > 47) {
    TitleCounter = 0;
    SceneStep = 3;
  }
}

void PageBSlidesIn() {
  for (uint32_t slot : {kPageAChoice1, kPageAChoice2, kPageAHeading}) {
    Actor& a = ActorTable[slot];
    a.X -= (a.X + 160) >> 1;
  }
  SlideToward(kPageBChoice1, 50);
  SlideToward(kPageBChoice2, 120);
  SlideToward(kPageBHeading, 82);
  if (ActorTable[kPageBChoice1].X > 47) {
    ActorTable[kPageAChoice1].Kind = KindFree;
    ActorTable[kPageAChoice2].Kind = KindFree;
    TitleCounter = 0;
    SceneStep = 7;
  }
}

// An option page: two choices, left and right, toggled by either direction.
void OptionPage(int32_t& choice, uint32_t slot1, uint32_t slot2, int32_t waitStep) {
  const PlayerInput& in = SideInput[0];
  SetOpacity(ActorTable[slot1], choice == 1 ? 1.0f : 0.5f);
  SetOpacity(ActorTable[slot2], choice == 1 ? 0.5f : 1.0f);
  if (in.Direction == 4 || in.Direction == 6) {
    choice = -choice;
    SceneStep = waitStep;
    SetOpacity(ActorTable[slot1], choice == 1 ? 1.0f : 0.5f);
    SetOpacity(ActorTable[slot2], choice == 1 ? 0.5f : 1.0f);
  }
  // Kept as it always was: a direction and the button in one frame both toggle and confirm, and
  // the count from the wait step passes over the wait for the button's release.
  if (in.ButtonA == ButtonDown) SceneStep += 2;
}

void Wipe() {
  // With the transitions off the wipe is passed over without a frame of it; the two tests are one
  // or the other, so that a finished wipe cannot count the step on twice.
  if (ScreenEffects == -1 || WipeProgress >= 20.0f)
    SceneStep += 1;
  else
    WipeProgress += FrameDelta * 20.0f;
}

// A random character 0..32 (never DHAST or Oldcollet) that is available; COLLET when none turns up.
int32_t RandomAvailableCharacter() {
  for (int draw = 0; draw < kBoundedDraws; ++draw) {
    const int32_t c = (plat::Random() % 9) * 4;
    if (AssetAvailable[c]) return c;
  }
  return AssetCollet;
}

// The home stage of a random character from COLLET to ICE whose picture is there; FIELD_1 when
// none turns up.
int32_t RandomAvailableStage() {
  for (int draw = 0; draw < kBoundedDraws; ++draw) {
    const int32_t stage = HomeStage((plat::Random() % 9) * 4);
    if (stage >= 0 && stage < kAvailabilityCount && AssetAvailable[stage]) return stage;
  }
  return kStageField1;
}

// The demonstration's fighters never include NOTHFEIR, DHAST or Oldcollet; the partners kept
// from an earlier game follow the same rule, so that no hidden character appears in the
// demonstration.
int32_t DemonstrationPartner(int32_t partner) {
  return partner == AssetNothfeir || partner == AssetDhast || partner == AssetOldcollet ? AssetCollet : partner;
}

void Start() {
  if (PlayMode != 5) PlayMode = TitleOpponent == 1 ? 1 : 4;
  SceneFrame = 0;
  SceneStep = 0;
  if (StoryMode) {
    SceneId = SceneStory;
    PlayMode = 1;
  } else if (PlayMode == 5) {
    Side1Character = RandomAvailableCharacter();
    Side2Character = RandomAvailableCharacter();
    MatchStage = RandomAvailableStage();
    if (Side1Character == AssetNothfeir) Side1Character = AssetCollet;
    if (Side2Character == AssetNothfeir) Side2Character = AssetCollet;
    if (MatchStage == kStageField10) MatchStage = kStageField1;
    Side1Partner = DemonstrationPartner(Side1Partner);
    Side2Partner = DemonstrationPartner(Side2Partner);
    SceneId = SceneMatchStart;
  } else {
    if (PlayMode == 4) {
      MatchStage = RandomAvailableStage();
      if (MatchStage == kStageField10 || MatchStage == kStageField9) MatchStage = kStageField1;
    }
    SceneId = SceneCharacterSelect;
  }
}

// The title picture's blink, every sixth frame in three phases.
void Blink() {
  if (SceneStep <= 0 || SceneFrame % 6 != 0) return;
  const int32_t phase = ((BlinkPhase % 3) + 3) % 3;
  static const int32_t kPlace[3][2] = {{238, 90}, {238, 86}, {239, 92}};  // blink frames 1, 2, 3
  const int shown = 2 - phase;                                              // phase 0 shows frame 3
  for (int i = 0; i < 3; ++i) {
    Actor& a = ActorTable[kFirstBlink + static_cast<uint32_t>(i)];
    if (i == shown) {
      a.X = kPlace[i][0];
      a.Y = kPlace[i][1];
    } else {
      a.Y = kOffScreenY;
    }
  }
  BlinkPhase = Next(BlinkPhase);
}

// Now and then the decoration runs through its flicker frames, one frame per FlickerPeriod.
void Flicker() {
  for (uint32_t i = 0; i < 10; ++i) {
    Actor& a = ActorTable[kFirstFlicker + i];
    a.X = 238;
    a.Y = kOffScreenY;
  }
  Actor& shown = ActorTable[kFirstFlicker + static_cast<uint32_t>(FlickerFrame % 10)];
  shown.X = 211;
  shown.Y = 77;
  if (plat::Random() % 200 == 0) FlickerOn = 1;
  if (SceneStep > 0 && FlickerPeriod > 0 && SceneFrame % FlickerPeriod == 0 && FlickerOn) FlickerFrame += 1;
  if (FlickerFrame == 9) {
    FlickerPeriod = plat::Random() % 5 + 10;
    FlickerFrame = 0;
    FlickerOn = 0;
  }
}

void Spiral() {
  // Whole-number division, kept: the radius stays where the intro left it during the fade-in.
  if (SceneStep == 12) SpiralRadius -= (25 - TitleCounter) / 500;
  const double r = SpiralRadius;
  for (int k = 0; k < kTitleParticles; ++k) {
    int32_t tx, ty;
    ParticleTarget(k, tx, ty);
    Actor& p = Particle(k);
    p.X = tx + static_cast<int32_t>(std::sin(r * SpinX[k] + r) * r / 0.05 + 160.0);
    p.Y = ty + static_cast<int32_t>(std::cos(r * SpinY[k] + r) * r / 0.05 + 120.0);
    SetOpacity(p, static_cast<float>((10.0 - r) / 10.0));
  }
}

void Drift() {
  for (int k = 0; k < kTitleParticles; ++k) {
    Actor& p = Particle(k);
    p.X += p.VelX;
    p.Y += p.VelY;
    if (p.X > 320) {
      p.X = -10;
      p.DrawLayer = (plat::Random() & 1) ? 4 : 2;
    }
    if (p.Y < 0) {
      p.Y = 250;
      p.DrawLayer = (plat::Random() & 1) ? 4 : 2;
    }
  }
}

void Background() {
  Blink();
  Flicker();
  if (SceneStep > 0) {
    for (int k = 0; k < kTitleParticles; ++k) {
      Actor& p = Particle(k);
      p.Cell = p.Cell >= 52 ? 45 : p.Cell + 1;
    }
  }
  if (SceneStep == 1 || SceneStep == 12) Spiral();
  if (SceneStep > 1) Drift();
  if (SceneStep == 1 && SideInput[0].ButtonA == ButtonDown) EndIntro(false);
}

}  // namespace

void TitleScene() {
  if (!FlickerPeriodChosen) {
    FlickerPeriod = plat::Random() % 7 + 5;
    FlickerPeriodChosen = 1;
  }
  if (IdleFrames == kDemonstrationIdle && SceneStep != 0) {
    PlayMode = 5;
    TitleCounter = 1;
    StartWipe();
    SceneStep = 10;
  }
  if (IdleFrames < INT32_MAX) IdleFrames += 1;
  // Only button A counts as a player being there, kept so: directions do not hold off the
  // demonstration. Side 2's devices are not read into its input on the title (one player), so its
  // own device reading is what tells that its button is down.
  if (SideInput[0].ButtonA != 0 || DeviceInput[1].ButtonA != 0) IdleFrames = 0;
  SceneFrame = Next(SceneFrame);

  switch (SceneStep) {
    case 0: SetUp(); break;
    case 1: Intro(); break;
    case 12: MenuFadeIn(); break;
    case 13: MainMenu(); break;
    case 14:
      if (SideInput[0].Direction == 5) SceneStep = 13;
      break;
    case 15: ConfirmMenu(); break;
    case 2: PageASlidesIn(); break;
    case 3: OptionPage(TitleOpponent, kPageAChoice1, kPageAChoice2, 4); break;
    case 4:
      if (SideInput[0].Direction == 5) SceneStep = 3;
      break;
    case 5:
      if (SideInput[0].ButtonA == 0) {
        TitleCounter = 1;
        SceneStep = 6;
      }
      break;
    case 6: PageBSlidesIn(); break;
    case 7: OptionPage(ScreenEffects, kPageBChoice1, kPageBChoice2, 8); break;
    case 8:
      if (SideInput[0].Direction == 5) SceneStep = 7;
      break;
    case 9:
      if (SideInput[0].ButtonA == 0) {
        TitleCounter = 1;
        StartWipe();
        SceneStep = 10;
      }
      break;
    case 10: Wipe(); break;
    case 11: Start(); break;
    default: break;
  }
  Background();
}

