// The launcher's window on the headless backend: the window it opens, the loop that feeds the
// model and acts on its outcome, and what it draws (picture or stand-in, status lines, panels,
// highlight, frames and value boxes).
#include <string>
#include <vector>

#include "launcher/launcher_window.h"
#include "support/file_bytes.h"
#include "support/launcher_fixture.h"

namespace {

using launcher::LauncherWindow;
using launcher::TMainForm;
namespace vk = plat::vk;

const uint16_t kNavy = plat::Rgb565(0x800000);
const uint16_t kTeal = plat::Rgb565(0x808000);
const uint16_t kGrey = plat::Rgb565(0x808080);
const uint16_t kSilver = plat::Rgb565(0xC0C0C0);
const uint16_t kWhite = 0xFFFF;

TMainForm::DriveQuery NoDrives() {
  return [](char) { return false; };
}

class LauncherWindowTest : public testenv::LauncherFixture {
 protected:
  // Runs loop passes until the program ends (at most limit); returns whether it ended.
  static bool RunUntilEnd(LauncherWindow& w, int limit = 1000) {
    for (int i = 0; i < limit; ++i)
      if (!w.Pass()) return true;
    return false;
  }

  void KeyUp(uint32_t key) {
    plat::Event e;
    e.kind = plat::EventKind::KeyUp;
    e.key = key;
    backend->Push(e);
  }

  void Mouse(plat::EventKind kind, int x, int y, uint32_t button = 0) {
    plat::Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    backend->Push(e);
  }

  // Handles every queued event and redraws.
  void Settle(LauncherWindow& w) {
    while (!backend->events.empty()) ASSERT_TRUE(w.Pass());
    ASSERT_TRUE(w.Pass());
  }

  uint16_t Pixel(int x, int y) const { return backend->lastFrame[static_cast<size_t>(y) * backend->frameWidth + x]; }


};

TEST_F(LauncherWindowTest, OpensItsBorderlessWindowAndSavesWhatTheKeysChose) {
  LauncherWindow w(NoDrives());
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(backend->window.open);
  EXPECT_TRUE(backend->window.borderless);
  EXPECT_FALSE(backend->window.fullScreen);
  EXPECT_EQ(backend->window.width, 299);
  EXPECT_EQ(backend->window.height, 296);
  EXPECT_EQ(backend->window.titleUtf8, "Tarnel III - Detail setup -");
  EXPECT_EQ(backend->presents, 1u);
  EXPECT_EQ(backend->frameWidth, 299);
  EXPECT_EQ(backend->frameHeight, 296);

  // Key presses act on release only.
  backend->PushKeyDown('R');
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(w.Pass());
  EXPECT_EQ(w.form.MenuState, launcher::MainMenu);
  KeyUp('R');
  backend->PushKeyPress('1');
  backend->PushKeyPress(vk::Escape);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(w.Pass());
  EXPECT_EQ(w.form.MenuState, launcher::MainMenu);
  EXPECT_GT(backend->presents, 1u);
  EXPECT_FALSE(FileWritten());
  backend->PushKeyPress('C');
  EXPECT_TRUE(RunUntilEnd(w));
  EXPECT_FALSE(backend->window.open);
  EXPECT_EQ(Saved("GameSpeed"), "61");
  EXPECT_FALSE(w.Pass());
}

TEST_F(LauncherWindowTest, ClosedByTheWindowSystemItEndsWithoutSaving) {
  LauncherWindow w(NoDrives());
  ASSERT_TRUE(w.Start());
  KeyUp('G');
  KeyUp('1');
  KeyUp('Y');
  plat::Event close;
  close.kind = plat::EventKind::Close;
  backend->Push(close);
  EXPECT_TRUE(RunUntilEnd(w));
  EXPECT_EQ(w.form.DisplayMode, 1);
  EXPECT_FALSE(backend->window.open);
  EXPECT_FALSE(FileWritten());
}

TEST_F(LauncherWindowTest, StartGameSavesStartsAndCloses) {
  // The test program's directory holds no game: the start fails, is reported on one line, and
  // the launcher closes all the same with the file saved.
  LauncherWindow w(NoDrives());
  ASSERT_TRUE(w.Start());
  KeyUp('P');
  testing::internal::CaptureStderr();
  EXPECT_TRUE(RunUntilEnd(w));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(backend->window.open);
  EXPECT_EQ(Saved("Exist"), "Exist");
  EXPECT_NE(err.find("tarnelcfg: could not start the game /"), std::string::npos) << err;
  EXPECT_NE(err.find("/Tarnel3\n"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST_F(LauncherWindowTest, MouseEventsReachTheRowsInWindowCoordinates) {
  LauncherWindow w(NoDrives());
  ASSERT_TRUE(w.Start());
  const launcher::PanelLayout& main = launcher::kPanels[launcher::Panel1];
  // "詳細(R)", then the speed row with the right button, then the detail and main close rows.
  Mouse(plat::EventKind::MouseMove, main.left + 50, main.top + 96 + 8);
  Mouse(plat::EventKind::MouseDown, main.left + 50, main.top + 96 + 8, vk::LButton);
  Mouse(plat::EventKind::MouseUp, main.left + 50, main.top + 96 + 8, vk::LButton);
  const launcher::PanelLayout& detail = launcher::kPanels[launcher::Panel6];
  Mouse(plat::EventKind::MouseUp, detail.left + 130, detail.top + 32 + 8, vk::RButton);
  Mouse(plat::EventKind::MouseUp, detail.left + 60, detail.top + 120 + 8, vk::LButton);
  Mouse(plat::EventKind::MouseUp, main.left + 50, main.top + 136 + 8, vk::MButton);
  EXPECT_TRUE(RunUntilEnd(w));
  EXPECT_EQ(Saved("GameSpeed"), "59");
}

TEST_F(LauncherWindowTest, DrawsTheStandInPanelsHighlightFramesAndValueBoxes) {
  LauncherWindow w(NoDrives());
  ASSERT_TRUE(w.Start());
  // Without the picture file: the stand-in's navy status box with its white frame.
  EXPECT_EQ(Pixel(0, 192), kWhite);
  EXPECT_EQ(Pixel(298, 289), kWhite);
  EXPECT_EQ(Pixel(150, 192), kWhite);
  EXPECT_EQ(Pixel(2, 288), kNavy);
  EXPECT_NE(Pixel(2, 2), kNavy);  // the gradient above it
  // The main menu panel: navy inside, a white line under its title.
  const launcher::PanelLayout& main = launcher::kPanels[launcher::Panel1];
  EXPECT_EQ(Pixel(main.left + 4, main.top + 40), kNavy);
  EXPECT_EQ(Pixel(main.left + 60, main.top + 24), kWhite);

  // The row under the mouse turns teal (its label's left edge holds no text).
  Mouse(plat::EventKind::MouseMove, main.left + 60, main.top + 48 + 8);
  Settle(w);
  EXPECT_EQ(Pixel(main.left + 9, main.top + 49), kTeal);
  EXPECT_EQ(Pixel(main.left + 9, main.top + 65), kNavy);

  // The display panel frames the current value in silver.
  KeyUp('G');
  Settle(w);
  const launcher::PanelLayout& display = launcher::kPanels[launcher::Panel3];
  EXPECT_EQ(Pixel(display.left + 8, display.top + 40), kSilver);           // row (0): left edge
  EXPECT_EQ(Pixel(display.left + 8 + 163, display.top + 40), kSilver);     // right edge
  EXPECT_EQ(Pixel(display.left + 60, display.top + 32 + 16), kSilver);     // bottom edge, over the next row
  EXPECT_EQ(Pixel(display.left + 8, display.top + 56 + 1), kNavy);         // row (1): no frame
  KeyUp(vk::Escape);
  KeyUp('R');
  Settle(w);
  const launcher::PanelLayout& detail = launcher::kPanels[launcher::Panel6];
  EXPECT_EQ(Pixel(detail.left + 121, detail.top + 33), kGrey);  // the speed box
}

TEST_F(LauncherWindowTest, StatusLinesAreWrittenInWhiteInsideTheStatusArea) {
  if (!plat::FontAvailable(1)) GTEST_SKIP() << "no Gothic font installed";
  TMainForm form(NoDrives());
  form.FormCreate();  // three lines
  plat::Picture background = launcher::LoadBackground();
  std::vector<uint16_t> pixels(299 * 296);
  plat::Canvas canvas(pixels.data(), 299, 296, 299);
  launcher::DrawWindow(form, background, canvas);
  auto whiteIn = [&](int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 299; ++x) n += pixels[static_cast<size_t>(y) * 299 + x] == kWhite;
    return n;
  };
  auto frameless = [&](int top, int bottom) { return whiteIn(top, bottom) - 2 * (bottom - top); };
  for (int line = 0; line < 3; ++line) EXPECT_GT(frameless(200 + 12 * line, 212 + 12 * line), 20) << line;
  EXPECT_EQ(frameless(241, 286), 0);  // lines 3 to 6 are empty
  form.AddStatusLine("Line 4");
  launcher::DrawWindow(form, background, canvas);
  EXPECT_GT(frameless(236, 249), 10);
}

TEST_F(LauncherWindowTest, BackgroundComesFromThePictureFileWhenThereIsOne) {
  const uint16_t red = plat::Rgb565(0x2020C8);
  struct Case {
    const char* what;
    std::string file;
    bool topLeftFromFile, statusBoxFromFile;
  } cases[] = {
      {"whole picture", testenv::SolidBmpFile(300, 296, 0xC82020), true, true},
      {"smaller picture: the stand-in shows around it", testenv::SolidBmpFile(8, 8, 0xC82020), true, false},
      {"cut short: not a picture", testenv::SolidBmpFile(300, 296, 0xC82020).substr(0, 80), false, false},
  };
  for (const Case& c : cases) {
    content.Write("tarnelcfg.bmp", c.file);
    plat::Picture background = launcher::LoadBackground();
    ASSERT_EQ(background.width, 300);
    ASSERT_EQ(background.height, 296);
    EXPECT_EQ(background.pixels[2 * 300 + 2] == red, c.topLeftFromFile) << c.what;
    EXPECT_EQ(background.pixels[250 * 300 + 150] == red, c.statusBoxFromFile) << c.what;
    EXPECT_EQ(background.pixels[192 * 300 + 150] == kWhite, !c.statusBoxFromFile) << c.what;
  }
}

}  // namespace
