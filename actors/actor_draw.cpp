// Drawing one actor of the world pass: its picture from the sheet, placed by its anchor on the
// 320 × 240 drawing surface, in the copy mode its draw flags choose.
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

  const uint32_t flags = a.DrawFlags;
  if ((flags & DrawTextLabel) && a.Text) DrawLabel(a);
}
