// The pause screen's move list and docs/moves.md: every row of the move table appears, for its
// character, in the table's order, with a name, its motions and its buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "actors/assets.h"
#include "input/commands.h"
#include "platform/sjis.h"
#include "scenes/move_list.h"

namespace {

TEST(MoveList, EveryRowOfTheMoveTableAppearsForItsCharacterInOrder) {
  int listed = 0;
  for (uint32_t asset = 0; asset <= 40; asset += 4) {
    MoveListRow rows[kMoveListMaxRows];
    int n = BuildMoveList(asset, rows, kMoveListMaxRows);
    int k = 0;
    for (int i = 0; i < kMoveTableSize; ++i) {
      const MoveRule& r = kMoveTable[i];
      if (r.asset != asset) continue;
      ASSERT_LT(k, n) << AssetNameTable[asset];
      const MoveListRow& row = rows[k++];
      EXPECT_EQ(row.rule, &r) << AssetNameTable[asset] << " row " << k;
      EXPECT_STRNE(row.name, "") << AssetNameTable[asset] << " action " << int(r.action);
      EXPECT_FALSE(row.buttons.empty());
      const char* motions[kMaxRuleMotions];
      ASSERT_EQ(row.motionCount, RuleMotions(r.motion, motions, kMaxRuleMotions));
      for (int m = 0; m < row.motionCount; ++m) EXPECT_STREQ(row.motions[m], motions[m]);
      EXPECT_EQ(row.cost.empty(), r.cost == 0 && r.stock == 0);
    }
    EXPECT_EQ(k, n) << AssetNameTable[asset];
    EXPECT_EQ(MoveListPages(asset), n == 0 ? 1 : (n + kMoveListRowsPerPage - 1) / kMoveListRowsPerPage);
    listed += n;
  }
  EXPECT_EQ(listed, kMoveTableSize) << "every row belongs to one of the eleven";
  // Every name names a move of the table.
  for (int i = 0; i < txt::kMoveNameCount; ++i) {
    const MoveName& name = txt::kMoveNames[i];
    bool found = false;
    for (int r = 0; r < kMoveTableSize; ++r)
      found |= kMoveTable[r].asset == name.asset && kMoveTable[r].action == name.action;
    EXPECT_TRUE(found) << plat::SjisToUtf8(name.name);
  }
}

// The Markdown list has one table line per row of the move table, under its character, with the
// name, the motions' digits and the buttons.
TEST(MoveList, TheMarkdownListHasEveryRow) {
  std::ifstream in(std::string(TARNEL_SOURCE_DIR) + "/docs/moves.md", std::ios::binary);
  ASSERT_TRUE(in) << "docs/moves.md";
  std::stringstream s;
  s << in.rdbuf();
  const std::string md = s.str();
  for (uint32_t asset = 0; asset <= 40; asset += 4) {
    size_t section = md.find(std::string("\n## ") + AssetNameTable[asset] + "\n");
    ASSERT_NE(section, std::string::npos) << AssetNameTable[asset];
    size_t at = section;
    MoveListRow rows[kMoveListMaxRows];
    int n = BuildMoveList(asset, rows, kMoveListMaxRows);
    for (int i = 0; i < n; ++i) {
      std::string line = "| " + plat::SjisToUtf8(rows[i].name) + " | ";
      at = md.find(line, at);
      ASSERT_NE(at, std::string::npos) << AssetNameTable[asset] << ": " << line;
      std::string text = md.substr(at, md.find('\n', at) - at);
      for (int m = 0; m < rows[i].motionCount; ++m)
        EXPECT_NE(text.find(std::string("(") + rows[i].motions[m] + ")"), std::string::npos) << text;
      EXPECT_NE(text.find(" | " + plat::SjisToUtf8(rows[i].buttons.c_str()) + " | "), std::string::npos) << text;
      at += line.size();
    }
  }
}

}  // namespace
