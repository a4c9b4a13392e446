// Scene unit: the mode and character selection. Each human side picks a main character on the
// grid of ten and then a partner (NOTHFEIR and Oldcollet fight alone); in a one-player game the
// CPU's opponent is drawn when the screen opens and a four-line menu then sets the game mode.
// The scene ends with a block wipe and hands over to the match.
#include <cmath>
#include <cstdint>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "engine/sound/music.h"
#include "input/input.h"
#include "platform/random.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

int32_t SelectPhase = 0;
uint8_t Side1Confirmed = 0, Side2Confirmed = 0;
int32_t SavedSide1Character = 0, SavedSide2Character = 0;
double ModeSlide = 0.0;
int32_t SelectPlayMode = 1;

namespace {

constexpr int kGridSize = 10;           // COLLET 0 … DHAST 9; Oldcollet has no place on the grid
constexpr int32_t kLastGridCharacter = AssetDhast;
constexpr int kBoundedDraws = 1000;     // random searches give up after this many draws
constexpr int32_t kSide2ShiftX = 57, kSide2ShiftY = 10;
constexpr int32_t kBelowScreen = 400;

// Fixed slots of the selection's actors.
constexpr uint32_t kGrid = 2;
constexpr uint32_t kPortrait1 = 32, kPortrait2 = 33;
constexpr uint32_t kCursor1 = 30, kCursor2 = 31;
constexpr uint32_t kPartnerCursor1 = 59, kPartnerCursor2 = 60;
constexpr uint32_t kUpperStrips[2] = {61, 62};
constexpr uint32_t kLowerStrips[2] = {63, 64};
constexpr uint32_t kUpperBand = 25, kShade = 34, kLowerBand = 35;
constexpr uint32_t kName1 = 36, kName2 = 37, kVersusMark = 24, kHeading = 65;
constexpr uint32_t kFirstModeLine = 26;  // 26..29 for PlayMode 0..3
constexpr int32_t kModeLines = 4;

struct Place {
  int32_t x, y;
};
constexpr Place kMainCursor[kGridSize] = {{40, 147}, {84, 147},  {133, 147}, {173, 147}, {218, 147},
                                          {27, 188}, {82, 188},  {128, 188}, {183, 188}, {237, 188}};
constexpr Place kPartnerCursor[kGridSize] = {{40, 157}, {84, 157},  {133, 157}, {173, 157}, {218, 157},
                                             {27, 198}, {82, 198},  {128, 198}, {183, 198}, {237, 198}};
constexpr Place kLockMarker[kGridSize] = {{67, 147},  {112, 159}, {161, 159}, {203, 159}, {248, 159},
                                          {57, 204},  {112, 204}, {158, 204}, {213, 204}, {267, 204}};

bool OnGrid(int32_t c) { return c >= 0 && c <= kLastGridCharacter && c % 4 == 0; }
// The grid number of a character; anything off the grid counts as COLLET's place.
int GridIndex(int32_t c) { return OnGrid(c) ? c / 4 : 0; }
// The character number of any roster character (Oldcollet included), 0 for anything else.
int RosterIndex(int32_t c) { return c >= 0 && c <= AssetOldcollet && c % 4 == 0 ? c / 4 : 0; }
bool Available(int32_t c) { return c >= 0 && c < kAvailabilityCount && AssetAvailable[c] != 0; }

void SetOpacity(Actor& a, float v) { a.OpacityR = a.OpacityG = a.OpacityB = v; }

Actor& Make(uint32_t slot, int32_t cell, int32_t x, int32_t y, uint32_t state, uint32_t layer, uint32_t flags) {
  CreateActor(kAssetCharaSel, slot, KindCharaSelObject, SheetCharaSel, MotionCharaSel);
  Actor& a = ActorTable[slot];
  a.Cell = cell;
  a.X = x;
  a.Y = y;
  a.State = state;
  a.DrawLayer = layer;
  a.DrawFlags = flags;
  return a;
}

void SetQuad(Actor& a, const int32_t (&corners)[8]) {
  for (int i = 0; i < 8; ++i) a.Quad[i] = corners[i];
}

void Portrait(uint32_t slot, int32_t x, int32_t right) {
  Actor& a = ActorTable[slot];
  // Set directly: the portraits are pictures of their own, not cells of a sheet.
  a.Kind = KindCharaSelObject;
  a.X = x;
  a.Y = 25;
  a.DrawLayer = 3;
  a.DrawFlags = 0x101;
  a.SourceRect[0] = 0;
  a.SourceRect[1] = 0;
  a.SourceRect[2] = right;
  a.SourceRect[3] = 230;
}

// Puts a side's main or partner cursor on a grid place (side 2's drawn beside side 1's).
void PlaceCursor(int side, bool partner, int32_t c) {
  const int k = GridIndex(c);
  const Place& p = partner ? kPartnerCursor[k] : kMainCursor[k];
  Actor& a = ActorTable[side == 0 ? (partner ? kPartnerCursor1 : kCursor1) : (partner ? kPartnerCursor2 : kCursor2)];
  a.X = p.x + (side == 0 ? 0 : kSide2ShiftX);
  a.Y = p.y + (side == 0 ? 0 : kSide2ShiftY);
}

// The CPU's first opponent: a random available character, never NOTHFEIR or ICE (COLLET when
// none turns up), on the opponent's home stage, with side 2's cursor out of sight.
void DrawCpuOpponent() {
  Side2Character = AssetCollet;
  for (int draw = 0; draw < kBoundedDraws; ++draw) {
    const int32_t c = (plat::Random() % 9) * 4;
    if (c != AssetNothfeir && c != AssetIce && Available(c)) {
      Side2Character = c;
      break;
    }
  }
  ActorTable[kCursor2].Y = kBelowScreen;
  MatchStage = HomeStage(Side2Character);
}

void SetUp() {
  ClearActors();
  Make(kGrid, 58, 180, 188, 3, 4, 0x1011);
  Portrait(kPortrait1, 0, 160);
  Portrait(kPortrait2, 161, 159);
  Make(kCursor1, 30, kMainCursor[0].x, kMainCursor[0].y, 7, 8, 0x19);
  Make(kCursor2, 31, kMainCursor[0].x + kSide2ShiftX, kMainCursor[0].y + kSide2ShiftY, 7, 5, 0x19);
  Make(kPartnerCursor1, 59, kPartnerCursor[0].x, kPartnerCursor[0].y + kBelowScreen, 7, 8, 0x19);
  Make(kPartnerCursor2, 60, kPartnerCursor[0].x + kSide2ShiftX, kPartnerCursor[0].y + kSide2ShiftY + kBelowScreen, 7,
       5, 0x19);
  Make(kUpperStrips[0], 61, 0, 55, 61, 2, 0x19);
  Make(kUpperStrips[1], 61, 320, 55, 61, 2, 0x19);
  Make(kLowerStrips[0], 61, 0, 186, 61, 2, 0x19);
  Make(kLowerStrips[1], 61, 320, 186, 61, 2, 0x19);
  if (ScreenEffects != -1) {
    SetQuad(Make(kUpperBand, 25, 0, 0, 5, 1, 0x91), {-600, 60, 920, 60, 320, 125, 0, 125});
    Make(kShade, 34, 160, 127, 8, 2, 0x211);
    SetQuad(Make(kLowerBand, 35, 0, 0, 9, 1, 0x91), {0, 135, 320, 135, 920, 180, -600, 180});
  }
  Make(kName1, 13 + RosterIndex(Side1Character), 80, 130, 4, 10, 0x1011);
  Make(kName2, 13 + RosterIndex(Side2Character), 240, 130, 4, 10, 0x1011);
  Make(kVersusMark, 24, 157, 130, 4, 10, 0x51);
  Make(kHeading, 65, 160, 20, 65, 10, 0x19);
  for (uint32_t line = 0; line < static_cast<uint32_t>(kModeLines); ++line)
    SetOpacity(Make(kFirstModeLine + line, 26 + static_cast<int32_t>(line), 400, 90 + 20 * static_cast<int32_t>(line),
                    6, 10, 0x15),
               0.7f);
  // The lock markers; COLLET's takes the grid picture's slot, kept as it always was.
  for (int k = 0; k < kGridSize; ++k)
    if (!Available(4 * k)) Make(kGrid + static_cast<uint32_t>(k), 66, kLockMarker[k].x, kLockMarker[k].y, 2 + k, 5, 0x19);

  if (PlayMode == 4) {
    Side2Character = AssetCollet;
    // Side 1 starts where the previous game left it; Oldcollet (or anything else off the grid)
    // has no place there, so such a side starts on COLLET.
    if (!OnGrid(Side1Character)) Side1Character = AssetCollet;
    PlaceCursor(0, false, Side1Character);
  } else {
    DrawCpuOpponent();
    Side1Character = AssetCollet;
  }
  Side1Confirmed = Side2Confirmed = 0;
  if (PlayMode != 4) MatchStage = HomeStage(Side2Character);
  Side1Partner = RandomOpponent();
  Side2Partner = RandomOpponent();
  SceneFrame = 0;
  PlayBgm(0, 0);
  PlayBgm(0, 1);
  SelectPhase = 0;
  SelectPlayMode = PlayMode;
  SceneStep = 1;
}

void Opening() {
  if (ScreenEffects == -1) {
    SceneStep = 2;
    return;
  }
  if (WipeProgress > 0.0f) WipeProgress -= 20.0f * FrameDelta;
  if (WipeProgress <= 0.0f) {
    WipeProgress = 0.0f;
    SceneStep = 2;
  }
}

}  // namespace

int32_t MoveSelectCursor(int32_t c, int32_t direction) {
  if (!OnGrid(c)) return c;
  int32_t next = c;
  switch (direction) {
    case 6:
      // Right along the grid, wrapping from DHAST to COLLET, over unavailable characters; with
      // nobody else available the cursor stays where it is.
      for (int step = 0; step < kGridSize; ++step) {
        next = next == kLastGridCharacter ? AssetCollet : next + 4;
        if (Available(next)) return next;
      }
      return c;
    case 4:
      for (int step = 0; step < kGridSize; ++step) {
        next = next == AssetCollet ? kLastGridCharacter : next - 4;
        if (Available(next)) return next;
      }
      return c;
    case 2:
      return c < 20 && Available(c + 20) ? c + 20 : c;
    case 8:
      return c > 16 && Available(c - 20) ? c - 20 : c;
    default:
      return c;
  }
}

namespace {

bool FightsAlone(int32_t c) { return c == AssetNothfeir || (c == AssetOldcollet && Available(AssetOldcollet)); }

int32_t& CharacterOf(int side) { return side == 0 ? Side1Character : Side2Character; }
int32_t& PartnerOf(int side) { return side == 0 ? Side1Partner : Side2Partner; }
int32_t& SavedOf(int side) { return side == 0 ? SavedSide1Character : SavedSide2Character; }
uint8_t& ConfirmedOf(int side) { return side == 0 ? Side1Confirmed : Side2Confirmed; }

// COLLET chosen with button B held is Oldcollet, when Oldcollet is there.
void OldcolletRule(int side) {
  int32_t& c = CharacterOf(side);
  if (SelectPhase == 0 && c == AssetCollet && SideInput[side].ButtonB == ButtonDown && Available(AssetOldcollet))
    c = AssetOldcollet;
}

void ConfirmOnePlayer() {
  int32_t& c = Side1Character;
  // NOTHFEIR cannot be a partner: the button only waits to be let go.
  if (SelectPhase == 1 && c == AssetNothfeir) {
    SceneStep = 3;
    return;
  }
  OldcolletRule(0);
  if (FightsAlone(c)) {
    SavedSide1Character = c;
    Side1Partner = c;
    SelectPhase += 1;
  }
  if (SelectPhase == 0) {
    PlaceCursor(0, true, c);
    SavedSide1Character = c;
    Side1Confirmed = 0;
    SelectPhase = 1;
    SceneStep = 3;
  } else {
    Side1Partner = c;
    Side1Character = SavedSide1Character;
    SceneStep = 4;
  }
}

void ConfirmTwoPlayers() {
  for (int side = 0; side < 2; ++side) {
    if (ConfirmedOf(side) || SideInput[side].ButtonA != ButtonDown) continue;
    if (SelectPhase == 1 && CharacterOf(side) == AssetNothfeir) {
      SceneStep = 3;
      continue;
    }
    OldcolletRule(side);
    Actor& cursor = ActorTable[side == 0 ? (SelectPhase == 0 ? kCursor1 : kPartnerCursor1)
                                         : (SelectPhase == 0 ? kCursor2 : kPartnerCursor2)];
    cursor.DrawFlags = 0x15;
    SetOpacity(cursor, 0.7f);
    ConfirmedOf(side) = 1;
  }
  if (!Side1Confirmed || !Side2Confirmed) return;
  if (SelectPhase == 0) {
    Side1Confirmed = Side2Confirmed = 0;
    SelectPhase = 1;
    SceneStep = 3;
    for (int side = 0; side < 2; ++side) {
      const int32_t c = CharacterOf(side);
      if (FightsAlone(c)) {
        PartnerOf(side) = c;
        ConfirmedOf(side) = 1;
      } else {
        PlaceCursor(side, true, c);
      }
      SavedOf(side) = c;
    }
  } else {
    for (int side = 0; side < 2; ++side) {
      PartnerOf(side) = CharacterOf(side);
      CharacterOf(side) = SavedOf(side);
    }
    SceneStep = 4;
  }
}

void Choosing() {
  const bool twoPlayers = PlayMode == 4;
  for (int side = 0; side < (twoPlayers ? 2 : 1); ++side) {
    if (ConfirmedOf(side)) continue;
    int32_t& c = CharacterOf(side);
    c = MoveSelectCursor(c, SideInput[side].Direction);
    PlaceCursor(side, SelectPhase == 1, c);
  }
  if (SideInput[0].Direction != 5 || (twoPlayers && SideInput[1].Direction != 5)) SceneStep = 3;
  // A confirmation sets its own step from this one, whatever a direction in the same frame asked
  // for: counted on from the wait step it would pass over the partner choice.
  if (!twoPlayers) {
    if (SideInput[0].ButtonA == ButtonDown) ConfirmOnePlayer();
  } else {
    ConfirmTwoPlayers();
  }
}

bool Neutral(int side) { return SideInput[side].Direction == 5 && SideInput[side].ButtonA == 0; }

void PlaceModeLines() {
  const int32_t x = static_cast<int32_t>(ModeSlide * ModeSlide * ModeSlide * 240.0 + 160.0);
  for (uint32_t line = 0; line < static_cast<uint32_t>(kModeLines); ++line) ActorTable[kFirstModeLine + line].X = x;
}

void HighlightMode() {
  for (int32_t line = 0; line < kModeLines; ++line)
    SetOpacity(ActorTable[kFirstModeLine + static_cast<uint32_t>(line)], line == PlayMode ? 1.0f : 0.7f);
}

void ModeMenu() {
  const PlayerInput& in = SideInput[0];
  // The menu offers the one-player modes 0..3 only.
  if (PlayMode < 0 || PlayMode > 3) PlayMode = 1;
  if (in.Direction == 2) {
    if (PlayMode != 3) PlayMode += 1;
    SceneStep = 7;
  } else if (in.Direction == 8) {
    if (PlayMode != 0) PlayMode -= 1;
    SceneStep = 7;
  }
  HighlightMode();
  if (in.ButtonA == ButtonDown) SceneStep = 8;
}

void Wipe() {
  if (ScreenEffects == -1 || WipeProgress >= 20.0f) {
    SceneStep += 1;
    return;
  }
  WipeProgress += 20.0f * FrameDelta;
}

void HandOver() {
  PlayBgm(0, 2);
  ReleaseBgm();
  SceneFrame = 0;
  SceneStep = 0;
  SceneId = SceneMatchStart;
}

void Scroll() {
  Actor& upper = ActorTable[kUpperBand];
  upper.SourceShiftY = upper.SourceShiftY >= 65 ? 0 : upper.SourceShiftY + 1;
  Actor& lower = ActorTable[kLowerBand];
  lower.SourceShiftY = lower.SourceShiftY <= 1 ? 25 : lower.SourceShiftY - 1;
  for (uint32_t slot : kUpperStrips) {
    Actor& s = ActorTable[slot];
    s.X = s.X + 1 >= 480 ? -159 : s.X + 1;
  }
  for (uint32_t slot : kLowerStrips) {
    Actor& s = ActorTable[slot];
    s.X = s.X - 1 < -159 ? 479 : s.X - 1;
  }
}

}  // namespace

void CharacterSelectScene() {
  // A switch from two players back to one (the 1 key) draws the CPU's opponent again, as opening
  // the screen in one-player play does, rather than handing the fight to whatever side 2's cursor
  // rested on.
  if (SceneStep > 0 && SelectPlayMode == 4 && PlayMode == 1) DrawCpuOpponent();
  if (SceneStep > 0) SelectPlayMode = PlayMode;

  switch (SceneStep) {
    case 0: SetUp(); break;
    case 1: Opening(); break;
    case 2: Choosing(); break;
    case 3:
      if (Neutral(0) && (PlayMode != 4 || Neutral(1))) SceneStep = 2;
      break;
    case 4:
      if (SideInput[0].ButtonA == 0) {
        ModeSlide = 1.0;
        SceneStep = 5;
      }
      break;
    case 5:
      if (PlayMode == 4) {
        SceneStep = 10;
        break;
      }
      PlaceModeLines();
      ModeSlide -= 0.08;
      if (ActorTable[kFirstModeLine].X <= 160) {
        PlayMode = 1;
        HighlightMode();
        SceneStep = 6;
      }
      break;
    case 6: ModeMenu(); break;
    case 7:
      if (SideInput[0].Direction == 5) SceneStep = 6;
      break;
    case 8:
      if (SideInput[0].ButtonA == 0) {
        ModeSlide = 0.0;
        SceneStep = 9;
      }
      break;
    case 9:
      PlaceModeLines();
      ModeSlide += 0.08;
      if (ActorTable[kFirstModeLine].X > 400) {
        WipeCellW = WipeCellH = 20;
        WipeProgress = 0.0f;
        SceneStep = 10;
      }
      break;
    case 10: Wipe(); break;
    case 11: HandOver(); break;
    default: break;
  }

  ActorTable[kName1].Cell = 13 + RosterIndex(Side1Character);
  ActorTable[kName2].Cell = 13 + RosterIndex(Side2Character);
  Actor& portrait1 = ActorTable[kPortrait1];
  portrait1.SheetRef = &PortraitTable[2 * RosterIndex(Side1Character)];
  portrait1.X = 0;
  portrait1.Y = 25;
  Actor& portrait2 = ActorTable[kPortrait2];
  portrait2.SheetRef = &PortraitTable[2 * RosterIndex(Side2Character) + 1];
  portrait2.X = 161;
  portrait2.Y = 25;
  if (ScreenEffects == 1 && SceneStep > 0) Scroll();
}
