// Drawing one actor of the world pass: its picture from the sheet, placed by its anchor on the
// 320 × 240 drawing surface, in the copy mode its draw flags choose.
#include <algorithm>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/draw/draw.h"
#include "shell/settings.h"

namespace {

// The hide bit of each motion set; set 4 is never drawn, sets 11..14 always.
constexpr uint32_t kNeverDrawn = 0xFFFFFFFFu;
constexpr uint32_t kHideBits[kMotionSetCount] = {0x01, 0x04, 0x02, 0x08, kNeverDrawn, 0x10, 0x20, 0x40,
                                                 0x80, 0x100, 0x200, 0, 0, 0, 0};

// Menu pictures of state 6 that keep their translucency when half-blending is switched off.
bool KeepsTranslucency(const Actor& a) {
  if (a.State == 1 && a.Cell == 0) return true;
  if (a.State != 6) return false;
  int32_t c = a.Cell;
  return (c >= 26 && c <= 31) || (c >= 41 && c <= 44) || (c >= 53 && c <= 54) || c >= 57;
}

// Settings that switch a blend off turn the actor's mode into a plainer one, for good.
void ApplySettingsFallbacks(Actor& a) {
  if (GameSettings.HalfBlend != 0 && (a.DrawFlags & DrawTranslucent) && !KeepsTranslucency(a)) {
    a.DrawFlags &= ~static_cast<uint32_t>(DrawTranslucent);
    a.DrawFlags |= DrawPlain;
  }
  if (GameSettings.AddBlend != 0) a.DrawFlags &= ~static_cast<uint32_t>(DrawAdditive);
  if (GameSettings.EdgeBlend != 0) a.DrawFlags &= ~static_cast<uint32_t>(DrawEdgeSoftened);
}

// A position far outside the surface stays far outside it; this keeps the sums below from
// overflowing whatever an actor's fields hold.
int Coordinate(int64_t v) {
  constexpr int64_t kFar = int64_t{1} << 24;
  return static_cast<int>(std::clamp(v, -kFar, kFar));
}

void DrawLabel(const Actor& a) {
  elDraw::BeginText(static_cast<int>(a.TextFont), static_cast<int>(a.TextSize), 0, 0, 0, 0);
  elDraw::SetTextColours(a.TextColour, 0, 1);
  elDraw::TextOut(a.TextX, a.TextY, a.Text);
  elDraw::EndText();
}

}  // namespace

bool ActorHidden(const Actor& a) {
  if (HideMask == kHideAll) return true;
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount)) return true;
  uint32_t bit = kHideBits[a.MotionSetId];
  return bit == kNeverDrawn || (HideMask & bit) != 0;
}

bool ActorPicture(const Actor& a, CellBox& source, int32_t& anchorX, int32_t& anchorY) {
  // An actor whose animation began with the end marker shows no cell at all.
  if (a.MotionSetId >= static_cast<uint32_t>(kMotionSetCount) || !ValidCell(a.Cell)) return false;
  const HitSet& hits = MotionSets[a.MotionSetId].Hits;
  source = GetCellBox(BoxPicture, a.Cell, a.Facing, hits);
  anchorX = a.Facing == 1 ? -hits.AnchorX[a.Cell] : hits.AnchorX[a.Cell];
  anchorY = hits.AnchorY[a.Cell];
  return true;
}

int32_t ActorSheet(const Actor& a) {
  uint64_t slot = static_cast<uint64_t>(a.SheetBase) + a.Facing;
  return slot < static_cast<uint64_t>(kSheetCount) ? SheetTable[slot] : -1;
}

void DrawActor(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  Actor& a = ActorTable[slot];
  CellBox src;
  int32_t ax, ay;
  if (!ActorPicture(a, src, ax, ay) || ActorHidden(a)) return;
  int32_t sheet = ActorSheet(a);
  if (sheet < 0) return;
  ApplySettingsFallbacks(a);

  // The picture's top-left corner from the anchor (the centre's offset) and the ground line;
  // halves by arithmetic shift.
  const int64_t w = int64_t{src.right} - src.left, h = int64_t{src.bottom} - src.top;
  const int64_t cx = int64_t{a.X} + ax, cy = int64_t{a.Y} + ay + kGroundLine;
  const int dx = Coordinate(cx - (w >> 1)), dy = Coordinate(cy - (h >> 1));
  const int l = src.left, t = src.top, r = src.right, b = src.bottom;

  // The first mode that applies.
  const uint32_t flags = a.DrawFlags;
  if (flags & DrawStretched) {
    elDraw::DrawStretch(Coordinate(cx - (a.StretchW >> 1)), Coordinate(cy - (a.StretchH >> 1)), sheet, l, t, r, b,
                        a.StretchW, a.StretchH);
  } else if (flags & DrawTranslucent) {
    elDraw::DrawBlend(dx, dy, a.OpacityR, a.OpacityG, a.OpacityB, sheet, l, t, r, b);
  } else if (flags & DrawAdditive) {
    elDraw::DrawAdd(dx, dy, sheet, l, t, r, b);
  } else if (flags & DrawSubtractive) {
    elDraw::DrawSubtract(dx, dy, sheet, l, t, r, b);
  } else if (flags & DrawPlain) {
    elDraw::Draw(dx, dy, sheet, l, t, r, b);
  } else if (flags & DrawQuadCorners) {
    const int64_t sx = a.SourceShiftX, sy = a.SourceShiftY;
    const int32_t* q = a.Quad;
    elDraw::DrawQuad(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], sheet, Coordinate(l + sx), Coordinate(t + sy),
                     Coordinate(r + sx), Coordinate(b + sy), 0);
  } else if (flags & DrawSourceRect) {
    // An explicit rectangle of another picture, placed by its corner: no anchor, no ground line.
    if (a.SheetRef)
      elDraw::Draw(a.X, a.Y, *a.SheetRef, a.SourceRect[0], a.SourceRect[1], a.SourceRect[2], a.SourceRect[3]);
  } else if (flags & DrawChannelMasked) {
    elDraw::DrawMasked(dx, dy, a.OpacityR == 1.0f, a.OpacityG == 1.0f, a.OpacityB == 1.0f, sheet, l, t, r, b);
  } else if (flags & DrawEdgeSoftened) {
    elDraw::DrawEdge(dx, dy, sheet, l, t, r, b);
  } else if ((flags & DrawTextLabel) && a.Text) {
    DrawLabel(a);
  } else {
    elDraw::Draw(dx, dy, sheet, l, t, r, b);
  }
}
