// Display setup, the pixel format and its blend tables, clearing and presenting on the virtual
// 60 Hz display.
#include "engine/draw/draw.h"
#include "platform/sjis.h"
#include "platform/session.h"
#include "support/draw_env.h"

namespace {

using testenv::DrawTest;
using testenv::GameTest;

TEST_F(DrawTest, ScreenMakesTheBackBufferAndTheFourInternalObjects) {
  EXPECT_TRUE(elDraw::DisplayUp);
  EXPECT_EQ(elDraw::BackBuffer.width, 320);
  EXPECT_EQ(elDraw::BackBuffer.height, 240);
  EXPECT_EQ(elDraw::ClipRect.right, 320);
  EXPECT_EQ(elDraw::ClipRect.bottom, 240);
  EXPECT_EQ(elDraw::DisplayDepth, 16);
  EXPECT_TRUE(elDraw::CanStretch);
  const char* names[] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(plat::SjisToUtf8(elDraw::Objects[i].name), names[i]);
    EXPECT_EQ(elDraw::Objects[i].width, 320);
    EXPECT_EQ(elDraw::Objects[i].height, 240);
    EXPECT_EQ(elDraw::Objects[i].keyValue, 0);
  }
  for (int i = 4; i < elDraw::kObjectCount; ++i) ASSERT_EQ(elDraw::Objects[i].name[0], '\0') << i;
  // Width −1 takes the windowed client size the shell keeps.
  elDraw::WindowClientWidth = 200;
  elDraw::WindowClientHeight = 100;
  ASSERT_TRUE(elDraw::Screen(-1, 0, 1));
  EXPECT_EQ(elDraw::BackBuffer.width, 200);
  EXPECT_EQ(elDraw::ScreenHeight, 100);
  EXPECT_EQ(elDraw::Objects[3].width, 200);
  elDraw::WindowClientWidth = 320;
  elDraw::WindowClientHeight = 240;
}

TEST_F(GameTest, ScreenWithoutAWindowReportsAndLeavesTheDisplayDown) {
  EXPECT_FALSE(elDraw::Screen(320, 240, 1));
  ASSERT_EQ(backend->errorBoxes.size(), 1u);
  EXPECT_EQ(backend->errorBoxes[0], "エラー発生|elDraw::Screen : DirectDrawが使用できません");
  EXPECT_FALSE(elDraw::DisplayUp);
  plat::WindowSpec desc;
  plat::OpenWindow(desc);
  EXPECT_FALSE(elDraw::Screen(0, 240, 1));
  EXPECT_EQ(backend->errorBoxes.back(), "エラー発生|elDraw::Screen : 裏画面が生成できません");
  EXPECT_FALSE(elDraw::DisplayUp);
  // A second setup after a good one that fails leaves nothing drawing on stale sizes.
  ASSERT_TRUE(elDraw::Screen(320, 240, 1));
  EXPECT_FALSE(elDraw::Screen(5000, 240, 1));
  EXPECT_FALSE(elDraw::DisplayUp);
  elDraw::FillBlack(0, 0, 320, 240);
  elDraw::Present();
  EXPECT_EQ(backend->presents, 0u);
}

TEST(PixelFormat, ShiftsAndMaximaOfBothLayouts) {
  ASSERT_TRUE(elDraw::AnalysePixelFormat(0xF800, 0x07E0, 0x001F));
  const elDraw::PixelFormat& f = elDraw::Format;
  EXPECT_EQ((std::vector<int>{f.RedShift, f.GreenShift, f.BlueShift}), (std::vector<int>{11, 5, 0}));
  EXPECT_EQ((std::vector<int>{f.RedMax, f.GreenMax, f.BlueMax}), (std::vector<int>{31, 63, 31}));
  EXPECT_EQ((std::vector<int>{f.RedShift5, f.GreenShift5, f.BlueShift5}), (std::vector<int>{11, 6, 0}));
  ASSERT_TRUE(elDraw::AnalysePixelFormat(0x7C00, 0x03E0, 0x001F));
  EXPECT_EQ((std::vector<int>{f.RedShift, f.GreenShift, f.BlueShift}), (std::vector<int>{10, 5, 0}));
  EXPECT_EQ((std::vector<int>{f.RedMax, f.GreenMax, f.BlueMax}), (std::vector<int>{31, 31, 31}));
  EXPECT_EQ((std::vector<int>{f.RedShift5, f.GreenShift5, f.BlueShift5}), (std::vector<int>{10, 5, 0}));
  // Layouts whose fields the tables cannot index are refused: empty, overlapping, too wide,
  // broken up, beyond 16 bits.
  const uint32_t bad[][3] = {{0, 0x07E0, 0x001F},      {0xF800, 0x0FE0, 0x001F}, {0xFF00, 0x00E0, 0x001F},
                             {0xF800, 0x07A0, 0x001F}, {0x1F0000, 0x07E0, 0x001F}, {0xF000, 0x07E0, 0x000F}};
  for (const auto& m : bad) EXPECT_FALSE(elDraw::AnalysePixelFormat(m[0], m[1], m[2])) << std::hex << m[0] << " " << m[1];
  EXPECT_EQ(f.RedShift, 10);  // a refused layout changes nothing
  ASSERT_TRUE(elDraw::AnalysePixelFormat(0xF800, 0x07E0, 0x001F));
}

TEST(BlendTables, FollowTheFormat) {
  ASSERT_TRUE(elDraw::AnalysePixelFormat(0x7C00, 0x03E0, 0x001F));
  elDraw::BuildBlendTables();
  EXPECT_EQ(elDraw::DecodeTable[0x7FFF][0], 31);
  EXPECT_EQ(elDraw::DecodeTable[0x8000][0], 0);  // the unused top bit decodes to zeros
  EXPECT_EQ(elDraw::DecodeTable[0x8001][2], 0);
  EXPECT_EQ(elDraw::DecodeTable[2 << 10 | 3 << 5 | 4][1], 3);
  EXPECT_EQ(elDraw::AddTable[1][20][0][20], 31 << 5);
  EXPECT_EQ(elDraw::AddTable[0][20][5][3], 18 << 10);
  EXPECT_EQ(elDraw::SubtractTable[2][4][10], 0);
  ASSERT_TRUE(elDraw::AnalysePixelFormat(0xF800, 0x07E0, 0x001F));
  elDraw::BuildBlendTables();
  EXPECT_EQ(elDraw::DecodeTable[0xFFFF][1], 31);  // six-bit green halved
  EXPECT_EQ(elDraw::DecodeTable[41 << 5][1], 20);
  EXPECT_EQ(elDraw::AddTable[1][20][0][5], 25 << 6);  // put back into the upper five bits
  EXPECT_EQ(elDraw::SubtractTable[0][31][10], 21 << 11);
}

TEST_F(DrawTest, PresentHandsTheFrameOverOnTheVirtualBlank) {
  FillScreen(0x1234);
  elDraw::ClearBackBuffer();
  for (uint16_t p : Snapshot()) ASSERT_EQ(p, 0);
  elDraw::BackBuffer.Row(239)[319] = 0xBEEF;
  backend->now = 5;
  elDraw::Present();
  EXPECT_EQ(backend->presents, 1u);
  EXPECT_EQ(backend->now, 17u);  // the blank after 16.7 ms
  ASSERT_EQ(backend->lastFrame.size(), 320u * 240u);
  EXPECT_EQ(backend->lastFrame.back(), 0xBEEF);
  elDraw::Present();
  EXPECT_EQ(backend->now, 34u);
  // Without the wait the frame goes at once.
  elDraw::VSyncWait = false;
  elDraw::Present();
  EXPECT_EQ(backend->now, 34u);
  EXPECT_EQ(backend->presents, 3u);
  elDraw::VSyncWait = true;
}

// Where the platform's present waits for the display's own blank (a renderer with vertical sync
// on a 60 Hz display), that blank stands for the virtual one. Whether it does is read once, when
// the display is set up, and a recording carries it ('v1'); a recording without it had none.
TEST_F(GameTest, TheDisplaysOwnBlankStandsForTheVirtualOne) {
  for (bool ownBlank : {false, true}) {
    backend = &plat::headless::Install();
    backend->displayBlank = ownBlank;
    ASSERT_TRUE(plat::OpenWindow(plat::WindowSpec{}));
    testenv::TempDir dir;
    ASSERT_TRUE(plat::session::StartRecording(dir.File("s.rec")));
    ASSERT_TRUE(elDraw::Screen(320, 240, 1));
    EXPECT_EQ(elDraw::DisplayBlank, ownBlank);
    backend->now = 5;
    elDraw::Present();
    EXPECT_EQ(backend->now, ownBlank ? 5u : 17u) << "no virtual wait when the display's present waits";
    plat::session::StopRecording();
    std::string text = dir.Read("s.rec");
    EXPECT_EQ(text.find(" v1") != std::string::npos, ownBlank) << text;

    plat::session::SessionRecording rec;
    std::string error;
    ASSERT_TRUE(plat::session::ParseRecording(text, rec, error)) << error;
    backend = &plat::headless::Install();  // a backend whose own answer would be no
    ASSERT_TRUE(plat::OpenWindow(plat::WindowSpec{}));
    plat::session::StartReplay(&rec);
    elDraw::Shutdown();
    ASSERT_TRUE(elDraw::Screen(320, 240, 1));
    EXPECT_EQ(elDraw::DisplayBlank, ownBlank);
    EXPECT_EQ(plat::session::ReplayDrift(), "");
    plat::session::StopReplay();
    elDraw::Shutdown();
  }
}

}  // namespace
