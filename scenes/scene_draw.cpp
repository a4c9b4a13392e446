// Frame composition with the camera and the heads-up display: the world pass drawn at world scale
// and enlarged twice from the camera's view, the screen pass over it, the block wipe, the camera
// that follows the fighters, the round clock, and the display's own behaviours.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "net/net.h"
#include "scenes/move_list.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"

int32_t CameraX = 0, CameraY = 0;
int32_t ParallaxShiftX = 0, ParallaxShiftY = 0;
int32_t CameraShiftY = 0;
int32_t ViewZoom[4] = {0, 0, 320, 240};
int32_t DamageTrail[2] = {kFullHealth, kFullHealth};
int32_t RoundTimer = 99;
uint8_t MapPictureShown = 0;
int32_t MapPicture = 0;
uint8_t StoryPictureShown = 0;
int32_t StoryPicture = 0;
int32_t StoryPictureFade = 0;
int32_t WipeCellW = 20, WipeCellH = 20;
float WipeProgress = 0.0f;
int32_t ZoomOrigin[2] = {200, 100};
int32_t RoundNumber = 0;
int32_t Side1Wins = 0, Side2Wins = 0;
int32_t ScreenEffects = 1;
int32_t StoryMode = 0;
int32_t CameraPreviousX[2], CameraPreviousY[2];

namespace {

constexpr char kDemonstrationText[] = "DEMONSTRATION";
constexpr char kBlankText[] = " ";

bool ShowsStageBackground() {
  return SceneId == SceneStory || (SceneId >= SceneMap && SceneId <= SceneContinue);
}

// Screen-pass pictures of these menu states keep their translucency when half-blending is off.
bool ScreenKeepsTranslucency(const Actor& a) {
  if (a.State == 1 && a.Cell == 0) return true;
  if (a.State == 6 && a.Cell >= 26 && a.Cell <= 29) return true;
  return a.State == 3 && ((a.Cell >= 41 && a.Cell <= 44) || (a.Cell >= 53 && a.Cell <= 54) || a.Cell >= 57);
}

// The settings that switch a blend off turn a screen-pass picture into a plain copy, for good.
void ScreenFallbacks(Actor& a) {
  if (GameSettings.HalfBlend != 0 && (a.DrawFlags & DrawTranslucent) && !ScreenKeepsTranslucency(a)) {
    a.DrawFlags &= ~static_cast<uint32_t>(DrawTranslucent);
    a.DrawFlags |= DrawPlain;
  }
  if (GameSettings.AddBlend != 0 && (a.DrawFlags & DrawAdditive)) {
    a.DrawFlags &= ~static_cast<uint32_t>(DrawAdditive);
    a.DrawFlags |= DrawPlain;
  }
  if (GameSettings.EdgeBlend != 0 && (a.DrawFlags & DrawEdgeSoftened)) {
    a.DrawFlags &= ~static_cast<uint32_t>(DrawEdgeSoftened);
    a.DrawFlags |= DrawPlain;
  }
}

// Keeps a position that a field could push far away far away, without overflowing the sums.
int Coordinate(int64_t v) {
  constexpr int64_t kFar = int64_t{1} << 24;
  return static_cast<int>(std::clamp(v, -kFar, kFar));
}

// Shift-JIS: a byte that begins a two-byte character.
bool LeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

void DrawTextWithShadow(const Actor& a) {
  // The shadow is drawn bold, one pixel down and right. A bold character is a pixel wider than a
  // plain one, so a shadow drawn as one run would drift right of its text along the line (half a
  // word by the end of a long line); each character's shadow is put under its own character.
  constexpr size_t kLongest = 255;
  plat::FontSpec plain;
  plain.face = a.TextFont == 0 ? 0 : 1;
  plain.height = static_cast<int>(a.TextSize);
  char prefix[kLongest + 1];
  char one[3];
  elDraw::BeginText(static_cast<int>(a.TextFont), static_cast<int>(a.TextSize), 0, 1, 0, 0);
  elDraw::SetTextColours(0x101010, 0, 1);
  for (size_t i = 0; a.Text[i] != '\0' && i < kLongest;) {
    const size_t n = LeadByte(a.Text[i]) && a.Text[i + 1] != '\0' ? 2 : 1;
    std::memcpy(prefix, a.Text, i);
    prefix[i] = '\0';
    std::memcpy(one, a.Text + i, n);
    one[n] = '\0';
    elDraw::TextOut(a.TextX + 1 + plat::MeasureText(plain, prefix), a.TextY + 1, one);
    i += n;
  }
  elDraw::EndText();
  elDraw::BeginText(static_cast<int>(a.TextFont), static_cast<int>(a.TextSize), 0, 0, 0, 0);
  elDraw::SetTextColours(a.TextColour, 0, 1);
  elDraw::TextOut(a.TextX, a.TextY, a.Text);
  elDraw::EndText();
}

// One actor of the screen pass: at full screen resolution, at screen coordinates (bit 4) or at
// the screen position of its world coordinates.
void DrawScreenActor(uint32_t slot) {
  Actor& a = ActorTable[slot];
  if (ActorHidden(a)) return;
  CellBox src{0, 0, 0, 0};
  int32_t ax = 0, ay = 0;
  bool picture = ActorPicture(a, src, ax, ay);
  int32_t sheet = ActorSheet(a);
  // A label has no picture of its own.
  if (!picture && !((a.DrawFlags & DrawTextLabel) && a.Text)) return;
  ScreenFallbacks(a);
  const int64_t w = int64_t{src.right} - src.left, h = int64_t{src.bottom} - src.top;
  const bool screenCoords = (a.DrawFlags & DrawScreenCoords) != 0;
  int64_t cx, cy;
  if (screenCoords) {
    cx = a.X;
    cy = a.Y;
  } else {
    cx = 2 * int64_t{a.X} - 160 - 2 * int64_t{CameraX} + ax;
    cy = 2 * int64_t{a.Y} + 160 - 2 * int64_t{CameraY} + ay;
  }
  const int dx = Coordinate(cx - (w >> 1)), dy = Coordinate(cy - (h >> 1));
  const int l = src.left, t = src.top, r = src.right, b = src.bottom;
  const uint32_t f = a.DrawFlags;
  if (picture && (f & DrawStretched)) {
    elDraw::DrawStretch(Coordinate(cx - (a.StretchW >> 1)), Coordinate(cy - (a.StretchH >> 1)), sheet, l, t, r, b,
                        a.StretchW, a.StretchH);
  } else if (picture && (f & DrawTranslucent)) {
    elDraw::DrawBlend(dx, dy, a.OpacityR, a.OpacityG, a.OpacityB, sheet, l, t, r, b);
  } else if (picture && (f & DrawAdditive)) {
    elDraw::DrawAdd(dx, dy, sheet, l, t, r, b);
  } else if (picture && (f & DrawSubtractive)) {
    elDraw::DrawSubtract(dx, dy, sheet, l, t, r, b);
  } else if (picture && (f & DrawPlain)) {
    elDraw::Draw(dx, dy, sheet, l, t, r, b);
  } else if (picture && (f & DrawQuadCorners)) {
    int32_t q[8];
    for (int i = 0; i < 8; i += 2) {
      // World-coordinate corners move with the camera as written: (qx − 160 − 2·CameraX, qy + 160 − 2·CameraY).
      q[i] = screenCoords ? a.Quad[i] : Coordinate(int64_t{a.Quad[i]} - 160 - 2 * int64_t{CameraX});
      q[i + 1] = screenCoords ? a.Quad[i + 1] : Coordinate(int64_t{a.Quad[i + 1]} + 160 - 2 * int64_t{CameraY});
    }
    const int64_t sx = a.SourceShiftX, sy = a.SourceShiftY;
    elDraw::DrawQuad(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], sheet, Coordinate(l + sx), Coordinate(t + sy),
                     Coordinate(r + sx), Coordinate(b + sy), 0);
  } else if (picture && (f & DrawChannelMasked)) {
    elDraw::DrawMasked(dx, dy, a.OpacityR == 1.0f, a.OpacityG == 1.0f, a.OpacityB == 1.0f, sheet, l, t, r, b);
  } else if (f & DrawSourceRect) {
    if (a.SheetRef)
      elDraw::Draw(a.X, a.Y, *a.SheetRef, a.SourceRect[0], a.SourceRect[1], a.SourceRect[2], a.SourceRect[3]);
  } else if ((f & DrawTextLabel) && a.Text) {
    DrawTextWithShadow(a);
  } else if (picture && (f & DrawEdgeSoftened)) {
    elDraw::DrawEdge(dx, dy, sheet, l, t, r, b);
  }
  // Otherwise a screen-pass actor without a mode is not drawn.
}

void StoryPictureLayer() {
  if (!StoryPictureShown || SceneId != SceneStory) return;
  StoryPictureFade = std::clamp(StoryPictureFade, -31, 31);
  if (StoryPictureFade >= 0)
    elDraw::DrawBrightened(0, 0, StoryPictureFade, StoryPicture, 0, 0, 319, 239);
  else
    elDraw::DrawDarkened(0, 0, StoryPictureFade + 31, StoryPicture, 0, 0, 319, 239);
}

// The display's bars keep their inner ends fixed: side 1's grows leftward from its right end,
// side 2's rightward from its left end.
int32_t BarCentre(int side, int32_t centre, int32_t full, int32_t value) {
  return side == 0 ? centre + (full - value) / 2 : centre - (full - value) / 2;
}

int32_t Even(int32_t v) { return v & ~1; }

void Shadow(Actor& s, uint32_t fighterSlot) {
  const Actor& f = ActorTable[fighterSlot];
  CellBox box{0, 0, 0, 0};
  int32_t ax, ay;
  if (ActorPicture(f, box, ax, ay)) {
    int64_t w = std::abs(int64_t{box.right} - box.left);
    int64_t cx = int64_t{f.X} - 9 * int64_t{f.Facing};
    int32_t left = Coordinate(cx - w / 2 + 2), right = Coordinate(cx + w / 2 + 2);
    s.Quad[0] = s.Quad[6] = left;
    s.Quad[2] = s.Quad[4] = right;
  }
  uint32_t slot = s.Self;
  if (s.Kind != KindFree && TickActorFrame(slot)) ApplyActorFrame(slot);
}

}  // namespace

bool HudBehaviour(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return false;
  Actor& a = ActorTable[slot];
  switch (a.State) {
    case 15:
    case 16: {  // life bars
      int side = a.State == 15 ? 0 : 1;
      Health[side] = std::clamp(Health[side], 0, kFullHealth);
      a.StretchW = Health[side];
      a.X = BarCentre(side, side == 0 ? 73 : 248, kFullHealth, Health[side]);
      return true;
    }
    case 17:
    case 18: {  // the damage trails follow the life bars down slowly
      int side = a.State == 17 ? 0 : 1;
      if (SceneFrame % 5 == 0) {
        if (Health[side] > DamageTrail[side])
          DamageTrail[side] = Health[side];
        else if (Health[side] < DamageTrail[side])
          DamageTrail[side] -= 1;
        a.StretchW = DamageTrail[side];
        a.X = BarCentre(side, side == 0 ? 73 : 248, kFullHealth, DamageTrail[side]);
      }
      return true;
    }
    case 21:
    case 22: {  // power gauges
      int side = a.State == 21 ? 0 : 1;
      Power[side] = std::clamp(Power[side], 0, 77);
      // Side 2's bar is kept to an even width, as it always has been.
      a.StretchW = side == 0 ? Power[side] : Even(Power[side]);
      a.X = BarCentre(side, side == 0 ? 95 : 226, 77, Power[side]);
      return true;
    }
    case 33:
    case 34: {  // contact counters
      int side = a.State == 33 ? 0 : 1;
      ContactCount[side] = std::clamp(ContactCount[side], 0, 80);
      a.StretchW = side == 0 ? ContactCount[side] : Even(ContactCount[side]);
      a.X = BarCentre(side, side == 0 ? 52 : 269, 80, ContactCount[side]);
      return true;
    }
    case 7:
    case 8:
      Shadow(a, a.State == 7 ? 1 : 2);
      return true;
    case 31:
      a.Text = a.Age % 50 >= 25 ? kDemonstrationText : kBlankText;
      return true;
    default:
      return false;
  }
}

uint32_t CreateFighterShadow(uint32_t fighterSlot) {
  uint32_t slot = AllocActorSlot();
  if (slot == 0) return 0;
  const Actor& f = ActorTable[fighterSlot];
  CreateActor(kAssetCommon, slot, KindCommonEffect, SheetCommon, MotionCommon);
  Actor& s = ActorTable[slot];
  s.X = f.X;
  s.Y = 221;
  s.State = fighterSlot == 1 ? 7 : 8;
  s.Anim = 5;
  s.VulnerableTo = 0;
  s.DrawFlags = DrawQuadCorners;
  s.DrawLayer = 5;
  ApplyActorFrame(slot);
  CellBox box{0, 0, 0, 0};
  int32_t ax, ay;
  int32_t w = 0, h = 0;
  if (ActorPicture(s, box, ax, ay)) {
    w = std::abs(box.right - box.left);
    h = std::abs(box.bottom - box.top);
  }
  // The corners are placed as the display places them every frame (the fighter's X − 9·Facing),
  // so that the shadow does not jump on its first frame.
  int32_t cx = f.X - 9 * static_cast<int32_t>(f.Facing);
  s.Quad[0] = cx - w / 2 + 2;
  s.Quad[1] = 223 - h / 2;
  s.Quad[2] = cx + w / 2 + 2;
  s.Quad[3] = 223 - h / 2;
  s.Quad[4] = cx + w / 2 + 2;
  s.Quad[5] = 223 + h / 2;
  s.Quad[6] = cx - w / 2 + 2;
  s.Quad[7] = 223 + h / 2;
  return slot;
}

void BlockWipe(int32_t cellW, int32_t cellH, float progress) {
  // A cell size that was never set draws nothing rather than dividing by zero.
  if (cellW <= 0 || cellH <= 0) return;
  int p = static_cast<int>(progress);
  if (p == 0) return;
  for (int r = 0; r < kScreenHeight / cellH; ++r)
    for (int c = 0; c < kScreenWidth / cellW; ++c)
      elDraw::DrawBox(c * cellW, r * cellH, c * cellW + p, r * cellH + p, 0, 0, 1);
}

void DrawScene() {
  if (HideMask == kHideAll) return;
  // The world pass, at world scale onto the back buffer.
  for (uint32_t layer = 0; layer < static_cast<uint32_t>(kDrawLayers); ++layer) {
    if (layer == 1 && !(HideMask & 0x10) && !StoryPictureShown && ShowsStageBackground()) {
      // The stage background is copied with a rectangle one pixel short, as it always was.
      elDraw::Draw(CameraX >> ParallaxShiftX, CameraY >> ParallaxShiftY, SheetTable[SheetStage], 0, 0, 319, 239);
    }
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) {
      const Actor& a = ActorTable[slot];
      if (a.Kind != KindFree && a.DrawLayer == layer && !(a.DrawFlags & DrawScreenPass)) DrawActor(slot);
    }
  }
  // The camera's view of it, enlarged twice over the backdrop.
  elDraw::GrabScreen(elDraw::CaptureSprite, 0, 0, kScreenWidth, kScreenHeight);
  if (MapPictureShown && GameSettings.DisplayMode != 2)
    elDraw::Draw(0, 0, MapPicture, 0, 0, kScreenWidth, kScreenHeight);
  else
    elDraw::FillBlack(0, 0, kScreenWidth, kScreenHeight);
  const int l = CameraX + 80, t = CameraY + 120, r = CameraX + 240, b = CameraY + 240;
  if (GameSettings.DisplayMode == 2)
    elDraw::Draw(80, 60, elDraw::CaptureSprite, l, t, r, b);
  else
    elDraw::DrawStretchOpaque(ViewZoom[0], ViewZoom[1], elDraw::CaptureSprite, l, t, r, b, ViewZoom[2], ViewZoom[3]);
  // The screen pass, at full resolution.
  for (uint32_t layer = 0; layer < static_cast<uint32_t>(kDrawLayers); ++layer) {
    if (layer == 1) StoryPictureLayer();
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(kActorCount); ++slot) {
      const Actor& a = ActorTable[slot];
      if (a.Kind != KindFree && a.DrawLayer == layer && (a.DrawFlags & DrawScreenPass)) DrawScreenActor(slot);
    }
  }
  BlockWipe(WipeCellW, WipeCellH, WipeProgress);
  if (PlayMode == 3 && SceneId == ScenePause) NetStatsOverlay();
  if (SceneId == ScenePause) DrawMoveListOverlay();
}

void ScrollCamera() {
  Actor& s1 = ActorTable[1];
  Actor& s2 = ActorTable[2];
  // 1., 2. A fighter that moved past an edge of the view takes the camera along, unless the other
  // one is at the opposite edge.
  if (s1.X != CameraPreviousX[0]) {
    if (s1.X <= CameraX + 80 && s2.X < CameraX + 240)
      CameraX = s1.X - 80;
    else if (s1.X >= CameraX + 240 && s2.X > CameraX + 80)
      CameraX = s1.X - 240;
  }
  if (s2.X != CameraPreviousX[1]) {
    if (s2.X <= CameraX + 80 && s1.X < CameraX + 240)
      CameraX = s2.X - 80;
    else if (s2.X >= CameraX + 240 && s1.X > CameraX + 80)
      CameraX = s2.X - 240;
  }
  // 3., 4. A fighter near an edge pulls the camera one unit a frame.
  if (s1.X <= CameraX + 90 && s2.X < CameraX + 240)
    CameraX -= 1;
  else if (s1.X >= CameraX + 230 && s2.X > CameraX + 80)
    CameraX += 1;
  if (s2.X <= CameraX + 90 && s1.X < CameraX + 240)
    CameraX -= 1;
  else if (s2.X >= CameraX + 230 && s1.X > CameraX + 80)
    CameraX += 1;
  // 5. The height of the higher fighter.
  if (s1.Y <= s2.Y && s1.Y != CameraPreviousY[0]) CameraY = s1.Y >> CameraShiftY;
  if (s2.Y <= s1.Y && s2.Y != CameraPreviousY[1]) CameraY = s2.Y >> CameraShiftY;
  // 6.
  CameraY = std::max(CameraY, -120);
  CameraX = std::clamp(CameraX, -80, 80);
  // 7. Both fighters stay in view.
  for (int side = 0; side < 2; ++side) {
    Actor& f = side == 0 ? s1 : s2;
    if (f.X == CameraPreviousX[side]) continue;
    if (f.X <= CameraX + 80)
      f.X = CameraX + 80;
    else if (f.X >= CameraX + 240)
      f.X = CameraX + 240;
  }
  // 8.
  CameraPreviousX[0] = s1.X;
  CameraPreviousY[0] = s1.Y;
  CameraPreviousX[1] = s2.X;
  CameraPreviousY[1] = s2.Y;
}

void RoundTimerTick() {
  if (RoundTimer == 0 || SceneFrame % 60 != 0) return;
  RoundTimer -= 1;
  for (Actor& a : ActorTable) {
    if (a.Kind != KindCommonEffect) continue;
    if (a.State == 27) a.Cell = 93 + RoundTimer / 10;
    if (a.State == 28) a.Cell = 93 + RoundTimer % 10;
  }
}

