// The move list of the pause screen: its rows built from the move table, its steps, and its
// drawing over the pause.
#include "scenes/move_list.h"

#include <cstdio>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/draw/draw.h"
#include "input/input.h"
#include "platform/canvas.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

// MoveListFrame advances these three and DrawMoveListOverlay reads them every frame; CloseMoveList
// puts all three back to 0.
int32_t MoveListStep = 0;
int32_t MoveListSide = 0;
int32_t MoveListPage = 0;

namespace {

// A jump-bit condition takes precedence over r.where, so a JumpBitSet rule reads as jumping even
// when its where is Ground; any where other than Ground or Air reads as both.
const char* WhereText(const MoveRule& r) {
  if (r.condition == MoveCondition::JumpBitSet) return txt::kWhereJumping;
  if (r.condition == MoveCondition::JumpBitClear) return txt::kWhereNotJumping;
  switch (r.where) {
    case MoveWhere::Ground: return txt::kWhereGround;
    case MoveWhere::Air: return txt::kWhereAir;
    default: return txt::kWhereAny;
  }
}

// Any value outside the four listed combinations falls to the no-button text.
std::string ButtonsText(MoveButtons b) {
  switch (b) {
    case MoveButtons::A: return "A";
    case MoveButtons::B: return "B";
    case MoveButtons::AandB: return "A+B";
    case MoveButtons::AorB: return txt::kButtonsAorB;
    default: return txt::kButtonsNone;
  }
}

// The stocks a move spends (26 Power a stock), and an exact stock test.
std::string CostText(const MoveRule& r) {
  // Neither a Power cost nor a stock count gives an empty string, and the overlay then draws no
  // cost for the row.
  if (r.cost <= 0 && r.stock <= 0) return std::string();
  // Power is rounded up to whole stocks: cost 26 gives (26+25)/26 = 1, cost 27 gives 52/26 = 2,
  // cost 78 gives 103/26 = 3; without a cost, the stock count is used as it stands.
  int stocks = r.cost > 0 ? (r.cost + 25) / 26 : r.stock;
  std::string text = std::string(txt::kStocks) + std::to_string(stocks) + txt::kStocksUnit;
  // A super that needs exactly its stocks (no more) says so.
  if (r.exactStock) text += txt::kStocksExact;
  return text;
}

// Conditions not listed here, such as the jump-bit ones, give an empty string because WhereText
// already shows them.
std::string ConditionText(uint32_t asset, const MoveRule& r) {
  switch (r.condition) {
    case MoveCondition::NotSpecial: return txt::kConditionNotSpecial;
    case MoveCondition::NotSpecial1or2:
    case MoveCondition::NotSpecial3or4:
    case MoveCondition::NotSpecial5: return txt::kConditionNotAgain;
    case MoveCondition::InSpecial1:
    case MoveCondition::InSpecial3: {
      // The follow-up names action 1 or 3 of the same asset; if that action has no name, the
      // quotes enclose nothing.
      int during = r.condition == MoveCondition::InSpecial1 ? 1 : 3;
      // "「跳躍」の最中に": the follow-up of another move.
      return std::string(txt::kQuoteOpen) + MoveNameOf(asset, during) + txt::kQuoteClose + txt::kConditionDuring;
    }
    case MoveCondition::AirAttackNotDone: return txt::kConditionAirAttack;
    default: return std::string();
  }
}

// ---- drawing ------------------------------------------------------------------------------------
constexpr uint32_t kPanelFill = 0x401008, kPanelEdge = 0xE0E0E0, kWhite = 0xFFFFFF, kName = 0x80F0FF,
                   kDim = 0xC0C0C0, kArrow = 0xFFE0A0;
constexpr int kArrowCell = 12;

// Each call opens and closes its own text run, so calls need no ordering among themselves.
void Text(int x, int y, int height, bool bold, uint32_t colour, const char* sjis) {
  elDraw::BeginText(1, height, 0, bold ? 1 : 0, 0, 0);
  elDraw::SetTextColours(colour, 0, 1);
  elDraw::TextOut(x, y, sjis);
  elDraw::EndText();
}

// Measures with face 1, at the given height, with weight 700 for bold and 400 otherwise; the
// overlay uses this to centre the open hint, right-align the page number and place the motions
// after the where text.
int TextWidth(int height, bool bold, const char* sjis) {
  plat::FontSpec f;
  f.face = 1;
  f.height = height;
  f.weight = bold ? 700 : 400;
  return plat::MeasureText(f, sjis);
}

// One numpad digit as an arrow in a cell whose top-left corner is (x, y); 5 (neutral) as a dot.
void Arrow(int x, int y, char digit) {
  // Indexed by numpad digit with y growing downward: 1 is (-1, 1), down-left, and 8 is (0, -1),
  // up; entries 0 and 5 are unused.
  static const int kDx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
  static const int kDy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
  int d = digit - '0';
  int cx = x + kArrowCell / 2, cy = y + kArrowCell / 2;
  // Non-digits, 0 and the neutral 5 all draw a small box at the cell centre.
  if (d < 1 || d > 9 || d == 5) {
    elDraw::DrawBox(cx - 1, cy - 1, cx + 2, cy + 2, kArrow, kArrow, 1);
    return;
  }
  int dx = kDx[d], dy = kDy[d];
  // Digit 6 gives reach 4, so the shaft runs from cx-4 to cx+5; digit 9 gives reach 3 on each
  // axis, with its tip at (cx+3, cy-3).
  int reach = dx && dy ? 3 : 4;  // a diagonal is as long as a straight arrow
  int tx = cx + dx * reach, ty = cy + dy * reach;
  elDraw::DrawLine(cx - dx * reach, cy - dy * reach, tx + dx, ty + dy, kArrow, 2);
  if (dx && dy) {
    // The diagonal head consists of two 4-pixel strokes back along each axis: for 9, to (cx-1,
    // cy-3) and to (cx+3, cy+1).
    elDraw::DrawLine(tx, ty, tx - 4 * dx, ty, kArrow, 2);
    elDraw::DrawLine(tx, ty, tx, ty - 4 * dy, kArrow, 2);
  } else {
    // For digit 6 the cross direction is (0, 1), so the two barbs end at (tx-3, ty+3) and (tx-3,
    // ty-3).
    int px = -dy, py = dx;  // across the arrow
    elDraw::DrawLine(tx, ty, tx - 3 * dx + 3 * px, ty - 3 * dy + 3 * py, kArrow, 2);
    elDraw::DrawLine(tx, ty, tx - 3 * dx - 3 * px, ty - 3 * dy - 3 * py, kArrow, 2);
  }
}

// The motions of a row as arrows, separated by slashes; returns the x after them.
int Motions(int x, int y, const MoveListRow& row) {
  // Each digit takes 12 px and each slash 8 px: "623" then "28" spans 36 + 8 + 24 = 68 px.
  for (int m = 0; m < row.motionCount; ++m) {
    if (m > 0) {
      Text(x + 1, y, 10, false, kDim, "/");
      x += 8;
    }
    for (const char* c = row.motions[m]; *c; ++c, x += kArrowCell) Arrow(x, y, *c);
  }
  return x;
}

// Side 0 always counts; side 1 counts only when PlayMode is 4.
bool SideIsPlayer(int side) { return side == 0 || PlayMode == 4; }

// Only ButtonDown counts as touched; any other button state passes as let go.
bool Untouched(const PlayerInput& in) {
  return in.Direction == 5 && in.ButtonA != ButtonDown && in.ButtonB != ButtonDown && in.ButtonC != ButtonDown;
}

}  // namespace

// Linear search; the first entry matching both asset and action wins.
const char* MoveNameOf(uint32_t asset, int action) {
  for (int i = 0; i < txt::kMoveNameCount; ++i)
    if (txt::kMoveNames[i].asset == asset && txt::kMoveNames[i].action == action) return txt::kMoveNames[i].name;
  return "";
}

int BuildMoveList(uint32_t asset, MoveListRow* rows, int capacity) {
  int n = 0;
  // Rows keep the move table's order; once capacity is reached, the remaining moves of the asset
  // are silently left out.
  for (int i = 0; i < kMoveTableSize && n < capacity; ++i) {
    const MoveRule& r = kMoveTable[i];
    if (r.asset != asset) continue;
    MoveListRow& row = rows[n++];
    // Each row is reset first, so strings and motions from an earlier use of the array do not
    // carry over.
    row = MoveListRow{};
    row.rule = &r;
    row.name = MoveNameOf(asset, r.action);
    row.where = WhereText(r);
    row.buttons = ButtonsText(r.buttons);
    row.cost = CostText(r);
    row.condition = ConditionText(asset, r);
    row.motionCount = RuleMotions(r.motion, row.motions, kMaxRuleMotions);
  }
  return n;
}

int MoveListPages(uint32_t asset) {
  MoveListRow rows[kMoveListMaxRows];
  int n = BuildMoveList(asset, rows, kMoveListMaxRows);
  // An empty list still counts as one page, so the page-turn modulo never divides by zero; 7 rows
  // give (7+5)/6 = 2 pages, 16 rows give 3.
  return n == 0 ? 1 : (n + kMoveListRowsPerPage - 1) / kMoveListRowsPerPage;
}

void CloseMoveList() {
  MoveListStep = 0;
  MoveListSide = 0;
  MoveListPage = 0;
}

bool MoveListFrame() {
  if (MoveListStep == 0) {
    // Only while the pause waits for a choice, and only a side a player reads (side 2 holds the
    // CPU's last input in a one-player fight).
    if (SceneStep != 2) return false;
    for (int side = 0; side < 2; ++side) {
      if (SideIsPlayer(side) && SideInput[side].ButtonC == ButtonDown) {
        // The side is stored 1-based: it indexes the fighter in ActorTable directly and SideInput
        // after subtracting 1.
        MoveListSide = side + 1;
        MoveListPage = 0;
        MoveListStep = 1;
        return true;
      }
    }
    return false;
  }
  const PlayerInput& in = SideInput[MoveListSide - 1];
  switch (MoveListStep) {
    // Steps 1 and 3 wait for release, so the C that opened the list or the held direction does not
    // act again on the next frame.
    case 1:
    case 3:
      if (Untouched(in)) MoveListStep = 2;
      break;
    case 2: {
      int pages = MoveListPages(ActorTable[MoveListSide].Asset);
      // Buttons are checked before directions, so a button pressed together with a direction
      // closes the list rather than turning the page.
      if (in.ButtonA == ButtonDown || in.ButtonB == ButtonDown || in.ButtonC == ButtonDown) {
        MoveListStep = 4;
      } else if (in.Direction == 6 || in.Direction == 4) {
        // Left adds pages-1, which is -1 modulo pages: with 3 pages, left from page 0 gives
        // (0+2)%3 = 2; with one page the page stays 0.
        MoveListPage = (MoveListPage + (in.Direction == 6 ? 1 : pages - 1)) % pages;
        MoveListStep = 3;
      }
      break;
    }
    default:
      // Closed once the side lets go, so that the button that closed it does not choose in the
      // pause as well.
      if (Untouched(in)) CloseMoveList();
      break;
  }
  // True on every frame the list is open, including the closing step and the frame on which it
  // closes.
  return true;
}

void DrawMoveListOverlay() {
  if (SceneId != ScenePause) return;
  // From the moment closing starts (step 4), the list is no longer drawn; the open hint appears
  // only while closed and the pause waits at step 2.
  if (MoveListStep == 0 || MoveListStep == 4) {
    if (SceneStep == 2 && MoveListStep == 0) {
      int w = TextWidth(12, false, txt::kMoveListOpenHint);
      elDraw::DrawBox(160 - w / 2 - 6, 206, 160 + w / 2 + 6, 224, kPanelFill, kPanelEdge, 1);
      Text(160 - w / 2, 209, 12, false, kWhite, txt::kMoveListOpenHint);
    }
    return;
  }
  uint32_t asset = ActorTable[MoveListSide].Asset;
  MoveListRow rows[kMoveListMaxRows];
  int n = BuildMoveList(asset, rows, kMoveListMaxRows);
  int pages = n == 0 ? 1 : (n + kMoveListRowsPerPage - 1) / kMoveListRowsPerPage;
  // A page beyond the count draws the last page instead of an empty one.
  int page = MoveListPage < pages ? MoveListPage : pages - 1;

  elDraw::DrawBox(6, 6, 314, 234, kPanelFill, kPanelEdge, 1);
  char title[64];
  std::snprintf(title, sizeof title, "%s  %dP  %s", txt::kMoveListTitle, MoveListSide,
                asset < static_cast<uint32_t>(kAssetCount) ? AssetNameTable[asset] : "");
  Text(14, 11, 14, true, kWhite, title);
  char pageText[32];
  std::snprintf(pageText, sizeof pageText, "%d/%d", page + 1, pages);
  Text(306 - TextWidth(12, false, pageText), 12, 12, false, kWhite, pageText);
  Text(14, 28, 10, false, kDim, txt::kMoveListFacing);
  elDraw::DrawLine(12, 40, 308, 40, kPanelEdge, 1);
  if (n == 0) Text(14, 50, 12, false, kWhite, txt::kMoveListNoMoves);

  for (int i = 0; i < kMoveListRowsPerPage; ++i) {
    int k = page * kMoveListRowsPerPage + i;
    if (k >= n) break;
    const MoveListRow& row = rows[k];
    // Rows are 28 px apart starting at y 44, so the sixth row's lower line, at 198, stays above
    // the hint at 220.
    int y = 44 + i * 28;
    // The name and the cost above; where, the motions, the buttons and any condition below.
    Text(14, y, 12, true, kName, row.name);
    if (!row.cost.empty()) Text(212, y + 1, 10, false, kWhite, row.cost.c_str());
    Text(20, y + 15, 10, false, kDim, row.where);
    int x = Motions(26 + TextWidth(10, false, row.where), y + 14, row);
    // The plus sign appears only when there are motions; a follow-up without any shows just its
    // buttons.
    if (row.motionCount > 0) {
      Text(x + 2, y + 14, 10, false, kWhite, "+");
      x += 10;
    }
    Text(x + 2, y + 14, 10, false, kWhite, row.buttons.c_str());
    if (!row.condition.empty()) Text(212, y + 14, 10, false, kDim, row.condition.c_str());
  }
  Text(14, 220, 10, false, kDim, txt::kMoveListHint);
}
