// The move list of the pause screen: a fighter's special and super moves as the move table has
// them (names, motions drawn as arrows, buttons, where, cost in stocks), page by page. Button C of
// a player's side opens it for that side's fighter while the pause waits for a choice; left and
// right turn the pages and A, B or C closes it. Nothing of how moves are matched changes: the list
// is read from the same table the fighters use. The same rows give docs/moves.md (tools/movedoc).
#pragma once

#include <cstdint>
#include <string>

#include "input/commands.h"

// ---- the rows -------------------------------------------------------------------------------------
struct MoveName {
  uint32_t asset;
  int action;
  const char* name;  // Shift-JIS
};

namespace txt {
extern const MoveName kMoveNames[];
extern const int kMoveNameCount;
extern const char kMoveListTitle[], kMoveListFacing[], kMoveListHint[], kMoveListOpenHint[], kMoveListNoMoves[];
extern const char kWhereGround[], kWhereAir[], kWhereAny[], kWhereJumping[], kWhereNotJumping[];
extern const char kButtonsAorB[], kButtonsNone[];
extern const char kStocks[], kStocksUnit[], kStocksExact[];
extern const char kConditionNotSpecial[], kConditionNotAgain[], kConditionDuring[], kConditionAirAttack[];
extern const char kQuoteOpen[], kQuoteClose[];
}  // namespace txt

constexpr int kMoveListMaxRows = 16;
constexpr int kMoveListRowsPerPage = 6;

// One row of the list: a row of the move table, in the table's order (the order in which the
// game tries them), and what the list shows of it. Texts are Shift-JIS.
struct MoveListRow {
  const MoveRule* rule = nullptr;
  const char* name = "";
  const char* where = "";
  std::string buttons;    // "A", "B", "A+B", "AかB" or "ボタンなし"
  std::string cost;       // "ゲージ1本", "ゲージ3本ちょうど", or empty
  std::string condition;  // "必殺技中は不可", "「跳躍」の最中に", … or empty
  // The motions that make the move, in numpad digits for a fighter facing right (several for the
  // rising group: "623", "28", "252"); none for a follow-up that needs only its button.
  const char* motions[5] = {};
  int motionCount = 0;
};

// The name of a character's action (special 1..8, kSuper1, kSuper2); "" when it has none.
const char* MoveNameOf(uint32_t asset, int action);
// The rows of a character's moves (asset 0, 4, … 40), at most `capacity`; the number of rows.
int BuildMoveList(uint32_t asset, MoveListRow* rows, int capacity);
// The number of pages of a character's list (at least 1).
int MoveListPages(uint32_t asset);

// ---- the list in the pause ------------------------------------------------------------------------
// Game state: 0 closed; 1 opening, 2 open, 3 turning a page, 4 closing (1, 3 and 4 wait until the
// side lets go of its direction and buttons); the side whose fighter it shows (1 or 2); the page.
extern int32_t MoveListStep;
extern int32_t MoveListSide;
extern int32_t MoveListPage;

// One frame of the list in the pause screen; true while it takes the inputs (the pause's own
// steps then wait).
bool MoveListFrame();
void CloseMoveList();
// Drawn over the pause screen: the list when it is open, and otherwise, while the pause waits for
// a choice, how to open it.
void DrawMoveListOverlay();
