// The connection dialog over the game: its rows and where they lie, keys that act when released,
// clicks that need the pointer to have moved onto a row, the half second before a choice takes
// effect, and each page's way forward and back, through the main loop on the headless backend.
#include <string>

#include "engine/draw/draw.h"
#include "net/net.h"
#include "shell/shell.h"
#include "support/draw_env.h"

namespace {

class NetDialogTest : public testenv::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    net = &backend->network;
    AppActive = true;
    elNetwork::Init();
    AppMode = 3;
  }

  // Runs the main loop until it has run one frame.
  void Frame() {
    const uint64_t before = FramesRun;
    for (int i = 0; i < 1000 && FramesRun == before; ++i) MainLoopPass();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A key held for a frame, then released for a frame.
  void Press(uint32_t key) {
    backend->PushKeyDown(key);
    Frame();
    backend->PushKeyUp(key);
    Frame();
  }
  // A choice's half second.
  void Settle() { Frames(35); }
  void Choose(uint32_t key) {
    Press(key);
    Settle();
  }
  void MoveTo(int x, int y) {
    plat::Event m;
    m.kind = plat::EventKind::MouseMove;
    m.x = x;
    m.y = y;
    backend->Push(m);
  }
  void Click(int x, int y) {
    plat::Event e;
    e.kind = plat::EventKind::MouseDown;
    e.button = plat::vk::LButton;
    e.x = x;
    e.y = y;
    backend->Push(e);
    Frame();
    e.kind = plat::EventKind::MouseUp;
    backend->Push(e);
    Frame();
  }
  uint16_t Shown(int x, int y) const { return backend->lastFrame[static_cast<size_t>(y) * 320 + x]; }

  plat::headless::HeadlessBackend::VirtualNetwork* net = nullptr;
};

TEST_F(NetDialogTest, TheRowsAreCentredAndTheCursorsRowStandsOut) {
  Frame();
  ASSERT_EQ(ConnectPage, 1);
  // One provider and the cancel row: a block of 40 pixels in the middle of the screen.
  EXPECT_STREQ(ServiceProviderList[1].Name, testenv::Sjis("取り消し").c_str());
  const uint16_t cursorPen = elDraw::PixelFromColour(0x008060), pen = elDraw::PixelFromColour(0xC06000);
  EXPECT_EQ(Shown(160, 100), cursorPen);
  EXPECT_EQ(Shown(160, 117), cursorPen);
  EXPECT_EQ(Shown(160, 120), pen);
  EXPECT_EQ(Shown(160, 137), pen);
  EXPECT_EQ(Shown(160, 99), 0);
  EXPECT_EQ(Shown(160, 118), 0);
  EXPECT_EQ(Shown(160, 138), 0);
  Press(plat::vk::Down);
  EXPECT_EQ(ProviderCursor, 1);
  Frame();  // a page draws before it reads the keys
  EXPECT_EQ(Shown(160, 100), pen);
  EXPECT_EQ(Shown(160, 120), cursorPen);
  Press(plat::vk::Down);
  EXPECT_EQ(ProviderCursor, 1) << "the cancel row is the last";
  Press(plat::vk::Up);
  Press(plat::vk::Up);
  EXPECT_EQ(ProviderCursor, 0);
}

TEST_F(NetDialogTest, AHeldKeyActsWhenReleasedAndAPressWithinOneFrameIsNotSeen) {
  Frame();
  backend->PushKeyDown(plat::vk::Down);
  Frames(5);
  EXPECT_EQ(ProviderCursor, 0);
  backend->PushKeyUp(plat::vk::Down);
  Frame();
  EXPECT_EQ(ProviderCursor, 1);
  // Down and up before the frame: the frame sees the key up.
  backend->PushKeyDown(plat::vk::Up);
  backend->PushKeyUp(plat::vk::Up);
  Frames(2);
  EXPECT_EQ(ProviderCursor, 1);
  EXPECT_EQ(SceneId, SceneLoading) << "keys go to the dialog, not to the game";
}

TEST_F(NetDialogTest, AChoiceTakesEffectHalfASecondLaterAndALaterEscapeReplacesIt) {
  Frame();
  Press(plat::vk::Return);
  const uint32_t chosen = plat::TimeMs();
  while (ConnectPage == 1 && plat::TimeMs() - chosen < 2000) Frame();
  EXPECT_EQ(ConnectPage, 2);
  EXPECT_GE(plat::TimeMs() - chosen, 500u);
  EXPECT_LT(plat::TimeMs() - chosen, 560u);
  EXPECT_TRUE(NetEntered);
  // The menu's first row chosen, then Escape within the half second: a cancel.
  Press(plat::vk::Return);
  Press(plat::vk::Escape);
  Settle();
  EXPECT_EQ(ConnectPage, 1);
  EXPECT_FALSE(NetEntered) << "cancelling the menu leaves the session";
  EXPECT_EQ(net->hosts, 0);
  EXPECT_EQ(AppMode, 3);
}

TEST_F(NetDialogTest, AClickNeedsThePointerToHaveMovedOntoTheRow) {
  MoveTo(300, 5);
  Frame();
  Click(160, 125);  // on the cancel row, without having moved there
  Settle();
  EXPECT_EQ(AppMode, 3);
  EXPECT_EQ(ProviderCursor, 0);
  MoveTo(160, 125);
  Frame();
  EXPECT_EQ(ProviderCursor, 1);
  EXPECT_TRUE(MouseOverRow);
  MoveTo(160, 5);  // off the rows: the cursor stays, the click means nothing
  Frame();
  Click(160, 5);
  Settle();
  EXPECT_EQ(AppMode, 3);
  MoveTo(319, 118);  // the box's corner counts
  Frame();
  EXPECT_EQ(ProviderCursor, 0);
  MoveTo(160, 130);
  Frame();
  Click(160, 130);
  Settle();
  EXPECT_EQ(AppMode, 2) << "the cancel row ends the dialog";
  EXPECT_EQ(ConnectPage, 1);
}

TEST_F(NetDialogTest, FifteenRowsReachAboveTheScreenAndStaySelectableByKeys) {
  for (int i = 1; i < 15; ++i) ProviderFound(ServiceProviderList[0].Guid, ("provider " + std::to_string(i)).c_str(), 1, 0);
  ASSERT_EQ(ServiceProviderCount, 15);
  Frame();
  // Sixteen rows from y −40: the first two lie above the screen.
  const uint16_t pen = elDraw::PixelFromColour(0xC06000);
  EXPECT_EQ(Shown(160, 0), pen) << "row 2 starts at y 0";
  for (int i = 0; i < 15; ++i) Press(plat::vk::Down);
  EXPECT_EQ(ProviderCursor, 15);
  for (int i = 0; i < 15; ++i) Press(plat::vk::Up);
  EXPECT_EQ(ProviderCursor, 0);
  Choose(plat::vk::Return);
  EXPECT_EQ(ConnectPage, 2);
}

TEST_F(NetDialogTest, TheHostWaitsForItsPartnerAndEscapeLeavesTheSession) {
  Frame();
  Choose(plat::vk::Return);
  Choose(plat::vk::Return);
  ASSERT_EQ(ConnectPage, 4);
  EXPECT_EQ(net->hosts, 1);
  EXPECT_EQ(net->joins, 1);
  Frames(5);
  EXPECT_EQ(AppMode, 3);
  Choose(plat::vk::Escape);
  EXPECT_EQ(ConnectPage, 1);
  EXPECT_EQ(net->closes, 1);
  EXPECT_FALSE(NetEntered);
  EXPECT_EQ(ProviderCursor + MenuCursor + GameCursor, 0);
  // Again, and this time the partner comes.
  Choose(plat::vk::Return);
  Choose(plat::vk::Return);
  ASSERT_EQ(ConnectPage, 4);
  net->partnerArrives = true;
  Frame();
  EXPECT_EQ(AppMode, 2);
  EXPECT_EQ(NetRole, 1);
  EXPECT_FALSE(PartnerAbsent);
  EXPECT_FALSE(InputBlocked);
  EXPECT_TRUE(NetEntered);
}

TEST_F(NetDialogTest, TheGameListGoesBackToTheMenuWithoutLeavingAndJoinsAChosenGame) {
  Frame();
  Choose(plat::vk::Return);
  // No game found: only the cancel row, which goes back to the menu.
  Press(plat::vk::Down);
  Choose(plat::vk::Return);
  ASSERT_EQ(ConnectPage, 3);
  EXPECT_EQ(SessionCount, 0);
  Choose(plat::vk::Return);
  EXPECT_EQ(ConnectPage, 2);
  EXPECT_TRUE(NetEntered);
  EXPECT_EQ(net->closes, 0);
  EXPECT_EQ(MenuCursor, 0) << "going back puts the cursors at their start";
  // Two games now; the second is joined.
  net->sessions = {{"Network Game", {1}}, {"Network Game", {2}}};
  Press(plat::vk::Down);
  Choose(plat::vk::Return);
  ASSERT_EQ(ConnectPage, 3);
  EXPECT_EQ(SessionCount, 2);
  Press(plat::vk::Down);
  Choose(plat::vk::Return);
  EXPECT_EQ(AppMode, 2);
  EXPECT_EQ(net->connects, 1);
  EXPECT_EQ(NetRole, 0);
  EXPECT_FALSE(PartnerAbsent);
  EXPECT_FALSE(InputBlocked);
}

TEST_F(NetDialogTest, AFailingStepEndsTheDialogAndTheLoopStartsItAfresh) {
  struct Case {
    bool* fails;
    bool join;  // the step comes on the way to joining rather than hosting
  } cases[] = {{&net->openOk, false}, {&net->hostOk, false}, {&net->searchOk, true}, {&net->connectOk, true},
               {&net->joinOk, true}};
  for (const Case& c : cases) {
    *net = plat::headless::HeadlessBackend::VirtualNetwork{};
    net->sessions = {{"Network Game", {1}}};
    *c.fails = false;
    ResetNetState();
    elNetwork::Init();
    AppMode = 3;
    Frame();
    Choose(plat::vk::Return);
    if (ConnectPage == 2) {
      if (c.join) Press(plat::vk::Down);
      Choose(plat::vk::Return);
    }
    if (ConnectPage == 3) Choose(plat::vk::Return);
    EXPECT_EQ(AppMode, 2);
    EXPECT_FALSE(NetEntered);
    EXPECT_EQ(ConnectPage, 1);
    EXPECT_EQ(ProviderCursor + MenuCursor + GameCursor, 0);
    EXPECT_FALSE(InputBlocked);
  }
}

}  // namespace
