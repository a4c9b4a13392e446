// The network settings screen: its texts, their places and order, and the frame that shows them.
#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "shell/netsetup.h"
#include "shell/shell.h"
#include "support/draw_env.h"

namespace {

using testenv::DrawTest;
using testenv::Sjis;

class NetSetupTest : public DrawTest {
 protected:
  static int Width(const std::string& utf8) {
    plat::FontSpec desc;
    desc.face = 1;
    desc.height = 12;
    return plat::MeasureText(desc, Sjis(utf8).c_str());
  }
  // The width of the navy box starting on the line (0 when the line is empty).
  static int BoxWidth(const std::vector<uint16_t>& frame, int y) {
    const uint16_t navy = elDraw::PixelFromColour(0x800000);
    int width = 0;
    while (width < 320 && (frame[y * 320 + width] == navy || frame[y * 320 + width] == 0xFFFF)) ++width;
    return width;
  }
};

TEST_F(NetSetupTest, TheTextsAreTheScreensOwn) {
  EXPECT_EQ(std::string(txt::kNetSetupTitle), Sjis("ネットワーク設定"));
  EXPECT_EQ(std::string(txt::kNetSetupConnect), Sjis("  [N] : ネットワーク接続"));
  EXPECT_EQ(std::string(txt::kNetSetupQuit), Sjis("[ESC] : 終了"));
  EXPECT_EQ(std::string(txt::kNetSetupStart), Sjis("  [G] : 戦闘開始"));
  EXPECT_EQ(std::string(txt::kNetSetupConnected), Sjis("＜ネットワークに接続されています＞"));
  EXPECT_EQ(std::string(txt::kNetSetupNotConnected), Sjis("＜未接続＞"));
  EXPECT_EQ(std::string(txt::kNetSetupPartnerAbsent), Sjis("＜相手側：未接続＞"));
  EXPECT_EQ(std::string(txt::kNetSetupPartnerJoined), Sjis("＜相手側もネットワークに接続されています＞"));
}

TEST_F(NetSetupTest, TheFrameShowsTheLinesOfAScreenWithNoSession) {
  AppMode = 2;
  FillScreen(0xFFFF);  // the frame starts from a cleared back buffer
  RunFrame();
  ASSERT_EQ(backend->presents, 1u);
  const std::vector<uint16_t>& frame = backend->lastFrame;
  struct Line {
    int y;
    const char* text;
  } lines[] = {{0, "ネットワーク設定"}, {30, "  [N] : ネットワーク接続"}, {70, "[ESC] : 終了"},
               {100, "＜未接続＞"}, {120, "＜相手側：未接続＞"}};
  for (const Line& line : lines) {
    EXPECT_EQ(BoxWidth(frame, line.y), Width(line.text)) << line.text;
    EXPECT_EQ(BoxWidth(frame, line.y + 11), Width(line.text)) << line.text;
    EXPECT_EQ(BoxWidth(frame, line.y + 12), 0) << line.text;
  }
  for (int y : {12, 29, 60, 69, 82, 99, 132, 239}) EXPECT_EQ(BoxWidth(frame, y), 0) << y;
  EXPECT_EQ(AppMode, 2);
}

TEST_F(NetSetupTest, WithAPartnerTheStartLineIsDrawnOverTheTopOfTheQuitLine) {
  FillScreen(0);
  DrawNetSetupTexts(true, true);
  std::vector<uint16_t> full = Snapshot();
  EXPECT_EQ(BoxWidth(full, 60), Width("  [G] : 戦闘開始"));
  EXPECT_EQ(BoxWidth(full, 100), Width("＜ネットワークに接続されています＞"));
  EXPECT_EQ(BoxWidth(full, 120), Width("＜相手側もネットワークに接続されています＞"));
  // "[G]" comes after "[ESC]": rows 70 and 71 belong to the "[G]" box.
  FillScreen(0);
  elDraw::DrawPlainText(0, 60, txt::kNetSetupStart);
  for (int y = 60; y < 72; ++y)
    for (int x = 0; x < Width("  [G] : 戦闘開始"); ++x) ASSERT_EQ(full[y * 320 + x], ScreenPixel(x, y)) << x << "," << y;
  // A session without a partner yet: no start line.
  FillScreen(0);
  DrawNetSetupTexts(true, false);
  EXPECT_EQ(BoxWidth(Snapshot(), 60), 0);
  EXPECT_EQ(BoxWidth(Snapshot(), 100), Width("＜ネットワークに接続されています＞"));
  EXPECT_EQ(BoxWidth(Snapshot(), 120), Width("＜相手側：未接続＞"));
}

}  // namespace
