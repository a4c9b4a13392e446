// build/tools/movedoc OUT.md: writes the move list of every fighter as UTF-8 Markdown, from the
// same rows the pause screen's move list shows (scenes/move_list.h). The build writes it to
// build/docs/moves.md; docs/moves.md in the sources is a copy that a test keeps equal to it.
#include <cstdio>
#include <fstream>
#include <string>

#include "actors/assets.h"
#include "platform/sjis.h"
#include "scenes/move_list.h"

namespace {

std::string Utf8(const std::string& sjis) { return plat::SjisToUtf8(sjis.c_str()); }

std::string Arrows(const char* digits) {
  static const char* const kArrows[10] = {"", "↙", "↓", "↘", "←", "・", "→", "↖", "↑", "↗"};
  std::string out;
  for (const char* c = digits; *c; ++c)
    if (*c >= '1' && *c <= '9') out += kArrows[*c - '0'];
  return out;
}

std::string Motions(const MoveListRow& row) {
  if (row.motionCount == 0) return "—";
  std::string out;
  for (int m = 0; m < row.motionCount; ++m) {
    if (m > 0) out += " / ";
    out += Arrows(row.motions[m]) + " (" + row.motions[m] + ")";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: movedoc OUT.md\n");
    return 2;
  }
  std::string md =
      "# TarnelⅢ — move list (技表)\n\n"
      "Generated from the game's move table by `build/tools/movedoc` (do not edit by hand: the build "
      "writes `build/docs/moves.md`, and a test checks that this file is the same). The same list opens "
      "in the game: in the pause screen, button C shows the paused fighter's moves.\n\n"
      "Motions are written for a fighter facing right (facing left, left and right swap) in numpad "
      "digits: 6 forward, 4 back, 2 down, 8 up, 5 neutral (・). A motion must be completed within the "
      "eight newest frames, and its directions may have others between them. Rows are tried in the "
      "order given: the first whose motion, buttons and conditions hold fires. A stock (ゲージ1本) is "
      "25 Power; a super spends 26 per stock.\n";
  for (uint32_t asset = 0; asset <= 40; asset += 4) {
    MoveListRow rows[kMoveListMaxRows];
    int n = BuildMoveList(asset, rows, kMoveListMaxRows);
    md += std::string("\n## ") + AssetNameTable[asset] + "\n\n";
    md += "| 技 | コマンド | ボタン | 場所 | ゲージ | 条件 |\n|---|---|---|---|---|---|\n";
    for (int i = 0; i < n; ++i) {
      const MoveListRow& r = rows[i];
      md += "| " + Utf8(r.name) + " | " + Motions(r) + " | " + Utf8(r.buttons) + " | " + Utf8(r.where) + " | " +
            (r.cost.empty() ? std::string("—") : Utf8(r.cost)) + " | " +
            (r.condition.empty() ? std::string("—") : Utf8(r.condition)) + " |\n";
    }
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << md;
  out.close();
  if (!out) {
    std::fprintf(stderr, "movedoc: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
