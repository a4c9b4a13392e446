// The drawing operations: clipping, refused rectangles, the blend arithmetic of every pixel loop
// in both 16-bit layouts, stretching, the quad mapper, grabs, fills and boxes.
#include <climits>
#include <functional>

#include "engine/draw/draw.h"
#include "support/draw_env.h"

namespace {

using testenv::DrawTest;
using testenv::Rgb5;

// Every operation that copies a rectangle one to one (the quad maps by its own arithmetic and is
// tested apart). Each reproduces a picture of five-bit colours exactly when it is drawn onto black.
struct CopyOp {
  const char* name;
  std::function<bool(int dx, int dy, int obj, int sx1, int sy1, int sx2, int sy2)> draw;
};

const std::vector<CopyOp>& CopyOps() {
  static const std::vector<CopyOp> ops = {
      {"Draw",
       [](int x, int y, int o, int a, int b, int c, int d) {
         elDraw::Draw(x, y, o, a, b, c, d);
         return true;
       }},
      {"DrawOpaque",
       [](int x, int y, int o, int a, int b, int c, int d) {
         elDraw::DrawOpaque(x, y, o, a, b, c, d);
         return true;
       }},
      {"DrawBlend", [](int x, int y, int o, int a, int b, int c, int d) { return elDraw::DrawBlend(x, y, 1, 1, 1, o, a, b, c, d); }},
      {"DrawAdd", [](int x, int y, int o, int a, int b, int c, int d) { return elDraw::DrawAdd(x, y, o, a, b, c, d); }},
      {"DrawEdge", [](int x, int y, int o, int a, int b, int c, int d) { return elDraw::DrawEdge(x, y, o, a, b, c, d); }},
      {"DrawMasked",
       [](int x, int y, int o, int a, int b, int c, int d) { return elDraw::DrawMasked(x, y, 1, 1, 1, o, a, b, c, d); }},
      {"DrawDarkened",
       [](int x, int y, int o, int a, int b, int c, int d) { return elDraw::DrawDarkened(x, y, 31, o, a, b, c, d); }},
      {"DrawBrightened",
       [](int x, int y, int o, int a, int b, int c, int d) { return elDraw::DrawBrightened(x, y, 0, o, a, b, c, d); }},
  };
  return ops;
}

class BlitTest : public DrawTest {
 protected:
  // A 40 × 30 picture in which every pixel has a colour of its own and none is black.
  static uint16_t Numbered(int x, int y) { return Px(x < 20 ? x + 1 : 0, x >= 20 ? x - 19 : 0, y + 1); }
  static int NumberedPicture() {
    int obj = MakeObject(40, 30, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) SetPixel(obj, x, y, Numbered(x, y));
    return obj;
  }
  // The whole screen holds the picture drawn at (dx, dy) over black and nothing else.
  static void ExpectPictureAt(int dx, int dy, const char* what) {
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        int px = x - dx, py = y - dy;
        uint16_t expected = px >= 0 && px < 40 && py >= 0 && py < 30 ? Numbered(px, py) : 0;
        if (ScreenPixel(x, y) != expected && wrong++ < 3)
          ADD_FAILURE() << what << " at (" << dx << ", " << dy << "): screen (" << x << ", " << y << ")";
      }
  }
};

TEST_F(BlitTest, EveryCopyShowsOnlyThePartOnTheScreen) {
  int obj = NumberedPicture();
  // At x −10 the columns from 10 on show from screen x 0; at x 300 twenty of the forty columns show.
  const int places[][2] = {{-10, -5}, {300, 230}, {-10, 230}, {300, -5}, {100, 100}, {-40, 0}, {320, 0}};
  for (const CopyOp& op : CopyOps()) {
    for (const auto& at : places) {
      FillScreen(0);
      EXPECT_TRUE(op.draw(at[0], at[1], obj, 0, 0, 40, 30)) << op.name;
      ExpectPictureAt(at[0], at[1], op.name);
    }
  }
}

TEST_F(BlitTest, RectanglesOutsideThePictureAndBadNumbersDrawNothing) {
  int obj = MakeObject(16, 16, Px(31, 31, 31));
  struct Case {
    int obj, sx1, sy1, sx2, sy2;
  } cases[] = {
      {obj, -1, 0, 8, 8},           {obj, 0, -1, 8, 8},        {obj, 8, 8, 17, 12},
      {obj, 0, 0, 16, 17},          {obj, 12, 0, 4, 8},        {obj, 0, 12, 8, 4},
      {obj, INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {obj, 100000, 0, 100008, 8},
      {-1, 0, 0, 8, 8},             {1024, 0, 0, 8, 8},        {500, 0, 0, 8, 8},  // free record
  };
  for (const CopyOp& op : CopyOps()) {
    for (const Case& c : cases) {
      FillScreen(0);
      op.draw(100, 100, c.obj, c.sx1, c.sy1, c.sx2, c.sy2);
      for (uint16_t p : Snapshot()) ASSERT_EQ(p, 0) << op.name << " " << c.obj << " " << c.sx1 << "," << c.sy1;
    }
  }
  // The pixel loops say that nothing could be read.
  EXPECT_FALSE(elDraw::DrawAdd(100, 100, obj, 0, 0, 16, 17));
  EXPECT_FALSE(elDraw::DrawEdge(100, 100, 1024, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawQuad(0, 0, 10, 0, 10, 10, 0, 10, -1, 0, 0, 8, 8, 1));
  // A rectangle clipped away entirely draws nothing and is no failure, wherever its source lies.
  EXPECT_TRUE(elDraw::DrawAdd(400, 100, obj, 0, 0, 16, 17));
}

TEST_F(BlitTest, OnlyThePartThatIsReadMustLieInsideThePicture) {
  // A rectangle hanging over the picture's right edge is fine when that part is clipped off the
  // screen, as the blitter only ever saw the clipped rectangle.
  int obj = MakeObject(16, 16, Px(31, 0, 0));
  for (const CopyOp& op : CopyOps()) {
    FillScreen(0);
    EXPECT_TRUE(op.draw(304, 0, obj, 0, 0, 32, 16)) << op.name;
    EXPECT_EQ(ScreenPixel(304, 0), Px(31, 0, 0)) << op.name;
    EXPECT_EQ(ScreenPixel(319, 15), Px(31, 0, 0)) << op.name;
    FillScreen(0);
    op.draw(288, 0, obj, 0, 0, 32, 16);  // now column 16 would be read: refused whole
    EXPECT_EQ(ScreenPixel(288, 0), 0) << op.name;
  }
}

TEST_F(BlitTest, KeyedCopiesLeaveBlackOutAndOpaqueCopiesDoNot) {
  int obj = MakeObject(2, 1, 0);
  SetPixel(obj, 1, 0, Px(3, 4, 5));
  FillScreen(Px(31, 31, 31));
  elDraw::Draw(10, 10, obj, 0, 0, 2, 1);
  EXPECT_EQ(ScreenPixel(10, 10), Px(31, 31, 31));
  EXPECT_EQ(ScreenPixel(11, 10), Px(3, 4, 5));
  elDraw::DrawOpaque(10, 10, obj, 0, 0, 2, 1);
  EXPECT_EQ(ScreenPixel(10, 10), 0);
}

// ---- blend arithmetic ---------------------------------------------------------------------------

class BlendTest : public BlitTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    BlitTest::SetUp();
    if (GetParam()) Use555();
  }
  // Draws a 1 × 1 source of the given colour onto a screen pixel of the given colour with the
  // operation and returns the result.
  Rgb5 Apply(uint16_t source, uint16_t background, const std::function<bool(int obj)>& op) {
    int obj = MakeObject(1, 1, source);
    FillScreen(background);
    EXPECT_TRUE(op(obj));
    Rgb5 result = Five(ScreenPixel(50, 60));
    elDraw::ReleaseObject(obj);
    return result;
  }
};

INSTANTIATE_TEST_SUITE_P(Formats, BlendTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Rgb555" : "Rgb565"; });

TEST_P(BlendTest, AddSaturatesEachChannel) {
  auto add = [](int obj) { return elDraw::DrawAdd(50, 60, obj, 0, 0, 1, 1); };
  EXPECT_EQ(Apply(Px(31, 31, 31), Px(31, 31, 31), add), (Rgb5{31, 31, 31}));
  EXPECT_EQ(Apply(Px(31, 0, 0), Px(16, 16, 16), add), (Rgb5{31, 16, 16}));
  EXPECT_EQ(Apply(Px(20, 10, 1), Px(20, 21, 2), add), (Rgb5{31, 31, 3}));
}

TEST_P(BlendTest, SubtractTakesTheSourceRedFromEveryChannel) {
  auto subtract = [](int obj) { return elDraw::DrawSubtract(50, 60, obj, 0, 0, 1, 1); };
  for (int gb : {0, 7, 31}) {
    EXPECT_EQ(Apply(Px(10, gb, 31 - gb), Px(31, 31, 31), subtract), (Rgb5{21, 21, 21})) << gb;
    EXPECT_EQ(Apply(Px(10, gb, gb), Px(5, 20, 31), subtract), (Rgb5{0, 10, 21})) << gb;
  }
  // A source with no red but other colour is not transparent and takes nothing away.
  EXPECT_EQ(Apply(Px(0, 31, 31), Px(9, 9, 9), subtract), (Rgb5{9, 9, 9}));
}

TEST_P(BlendTest, DarkenedAndBrightenedMoveEveryChannelByTheLevel) {
  auto darkened = [](int level) {
    return [level](int obj) { return elDraw::DrawDarkened(50, 60, level, obj, 0, 0, 1, 1); };
  };
  auto brightened = [](int level) {
    return [level](int obj) { return elDraw::DrawBrightened(50, 60, level, obj, 0, 0, 1, 1); };
  };
  const uint16_t background = Px(9, 9, 9);
  EXPECT_EQ(Apply(Px(25, 3, 12), background, darkened(31)), (Rgb5{25, 3, 12}));
  EXPECT_EQ(Apply(Px(25, 3, 12), background, darkened(20)), (Rgb5{14, 0, 1}));
  EXPECT_EQ(Apply(Px(25, 3, 12), background, darkened(0)), (Rgb5{0, 0, 0}));
  EXPECT_EQ(Apply(Px(25, 3, 0), background, brightened(10)), (Rgb5{31, 13, 10}));
  EXPECT_EQ(Apply(Px(25, 3, 0), background, brightened(0)), (Rgb5{25, 3, 0}));
  // Levels outside 0..31 count as the nearest end rather than reading outside the tables.
  EXPECT_EQ(Apply(Px(25, 3, 12), background, darkened(-40)), (Rgb5{0, 0, 0}));
  EXPECT_EQ(Apply(Px(25, 3, 12), background, darkened(1000)), (Rgb5{25, 3, 12}));
  EXPECT_EQ(Apply(Px(1, 0, 0), background, brightened(99)), (Rgb5{31, 31, 31}));
}

TEST_P(BlendTest, DarkenedAtFullLevelIsAKeyedCopyAndAtZeroMakesTheSpriteBlack) {
  int obj = MakeObject(3, 1, 0);
  SetPixel(obj, 1, 0, Px(31, 0, 17));
  SetPixel(obj, 2, 0, Px(2, 30, 4));
  FillScreen(Px(5, 6, 7));
  elDraw::Draw(10, 10, obj, 0, 0, 3, 1);
  std::vector<uint16_t> keyed = Snapshot();
  FillScreen(Px(5, 6, 7));
  elDraw::DrawDarkened(10, 10, 31, obj, 0, 0, 3, 1);
  EXPECT_EQ(Snapshot(), keyed);
  FillScreen(Px(5, 6, 7));
  elDraw::DrawDarkened(10, 10, 0, obj, 0, 0, 3, 1);
  EXPECT_EQ(ScreenPixel(10, 10), Px(5, 6, 7));  // transparent stays transparent
  EXPECT_EQ(ScreenPixel(11, 10), 0);
  EXPECT_EQ(ScreenPixel(12, 10), 0);
}

TEST_P(BlendTest, BlendMixesAtFullFieldWidthAndTruncates) {
  const bool rgb555 = GetParam();
  auto blend = [](float r, float g, float b) {
    return [=](int obj) { return elDraw::DrawBlend(50, 60, r, g, b, obj, 0, 0, 1, 1); };
  };
  const uint16_t white = static_cast<uint16_t>(elDraw::Format.RedMask | elDraw::Format.GreenMask | elDraw::Format.BlueMask);
  FillScreen(0);
  int obj = MakeObject(1, 1, white);
  ASSERT_TRUE(elDraw::DrawBlend(50, 60, 0.5f, 0.5f, 0.5f, obj, 0, 0, 1, 1));
  // Half of white over black: 31 → 15 in a 5-bit field, 63 → 31 in the 6-bit one.
  EXPECT_EQ(ScreenPixel(50, 60), rgb555 ? (15 << 10 | 15 << 5 | 15) : (15 << 11 | 31 << 5 | 15));
  // Factors of 1 copy the source whole, the 6-bit green's low bit included.
  uint16_t odd = rgb555 ? (3 << 10 | 9 << 5 | 27) : (3 << 11 | 41 << 5 | 27);
  FillScreen(0x1234);
  elDraw::Objects[obj].surface.pixels[0] = odd;
  elDraw::DrawBlend(50, 60, 1, 1, 1, obj, 0, 0, 1, 1);
  EXPECT_EQ(ScreenPixel(50, 60), odd);
  // Each factor works on its own channel.
  EXPECT_EQ(Apply(Px(31, 31, 31), Px(0, 8, 16), blend(1, 0, 0.25f)), (Rgb5{31, 8, 19}));
  // Factors outside 0..1 keep each result inside its own field instead of spilling over.
  EXPECT_EQ(Apply(Px(31, 31, 31), Px(16, 16, 16), blend(2, 2, 2)), (Rgb5{31, 31, 31}));
  EXPECT_EQ(Apply(Px(31, 31, 31), Px(16, 16, 16), blend(-1, -1, -1)), (Rgb5{1, 1, 1}));
  EXPECT_EQ(Apply(Px(31, 31, 31), Px(0, 0, 0), blend(-1, -1, -1)), (Rgb5{0, 0, 0}));
}

TEST_P(BlendTest, MaskedKeepsTheChosenChannelsAndLeavesBlackTransparent) {
  const elDraw::PixelFormat& f = elDraw::Format;
  const uint16_t white = static_cast<uint16_t>(f.RedMask | f.GreenMask | f.BlueMask);
  struct Case {
    int r, g, b;
    uint32_t expected;
  } cases[] = {{1, 0, 0, f.RedMask}, {0, 1, 1, f.GreenMask | f.BlueMask}, {1, 1, 1, white}, {0, 0, 0, 0}};
  int obj = MakeObject(3, 1, 0);
  SetPixel(obj, 0, 0, white);
  SetPixel(obj, 2, 0, Px(0, 31, 31));
  for (const Case& c : cases) {
    FillScreen(Px(7, 7, 7));
    EXPECT_TRUE(elDraw::DrawMasked(10, 10, c.r, c.g, c.b, obj, 0, 0, 3, 1));
    EXPECT_EQ(ScreenPixel(10, 10), c.expected) << c.r << c.g << c.b;
    EXPECT_EQ(ScreenPixel(11, 10), Px(7, 7, 7));  // black source: background unchanged
  }
  // A coloured pixel whose kept channels are all 0 is still written, as black.
  FillScreen(Px(7, 7, 7));
  elDraw::DrawMasked(10, 10, 1, 0, 0, obj, 0, 0, 3, 1);
  EXPECT_EQ(ScreenPixel(12, 10), 0);
}

TEST_P(BlendTest, EdgeAveragesOnlyTheBorderWithTheBackground) {
  // A 4 × 4 square inside a transparent ring, over a uniform background.
  const uint16_t square = GetParam() ? Px(31, 2, 0) : static_cast<uint16_t>(31 << 11 | 5 << 5);  // odd 6-bit green
  int obj = MakeObject(6, 6, 0);
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 4; ++x) SetPixel(obj, x, y, square);
  const uint16_t background = Px(0, 31, 31);
  FillScreen(background);
  ASSERT_TRUE(elDraw::DrawEdge(10, 20, obj, 0, 0, 6, 6));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inSquare = x >= 1 && x <= 4 && y >= 1 && y <= 4;
      const int borders = inSquare ? (x == 1) + (x == 4) + (y == 1) + (y == 4) : 0;
      const uint16_t got = ScreenPixel(10 + x, 20 + y);
      if (!inSquare)
        EXPECT_EQ(got, background) << x << "," << y;
      else if (borders == 0)
        EXPECT_EQ(got, square) << x << "," << y;  // interior: copied exactly
      else if (borders == 2)
        EXPECT_EQ(Five(got), (Rgb5{31 / 3, (2 + 62) / 3, 62 / 3})) << x << "," << y;  // itself and two outside
      else
        EXPECT_EQ(Five(got), (Rgb5{31 / 2, (2 + 31) / 2, 31 / 2})) << x << "," << y;
    }
  }
}

// ---- stretching -----------------------------------------------------------------------------------

TEST_F(BlitTest, StretchTakesTheNearestSourcePixel) {
  const uint16_t a = Px(31, 0, 0), b = Px(0, 31, 0), c = Px(0, 0, 31);
  int obj = MakeObject(2, 2, 0);
  SetPixel(obj, 0, 0, a);
  SetPixel(obj, 0, 1, b);
  SetPixel(obj, 1, 1, c);  // (1, 0) stays black
  FillScreen(Px(9, 9, 9));
  elDraw::DrawStretch(10, 10, obj, 0, 0, 2, 2, 4, 4);
  const uint16_t keyed[4][4] = {{a, a, Px(9, 9, 9), Px(9, 9, 9)}, {a, a, Px(9, 9, 9), Px(9, 9, 9)}, {b, b, c, c}, {b, b, c, c}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ScreenPixel(10 + x, 10 + y), keyed[y][x]) << x << "," << y;
  elDraw::DrawStretchOpaque(10, 10, obj, 0, 0, 2, 2, 4, 4);
  EXPECT_EQ(ScreenPixel(12, 10), 0);
  EXPECT_EQ(ScreenPixel(13, 11), 0);
  EXPECT_EQ(ScreenPixel(14, 10), Px(9, 9, 9));
  // Shrinking takes the pixel under each destination pixel's centre.
  int big = MakeObject(4, 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) SetPixel(big, x, y, Px(x + 1, y + 1, 1));
  elDraw::DrawStretchOpaque(50, 50, big, 0, 0, 4, 4, 2, 2);
  EXPECT_EQ(ScreenPixel(50, 50), Px(2, 2, 1));
  EXPECT_EQ(ScreenPixel(51, 51), Px(4, 4, 1));
  // The world view: 160 × 120 enlarged to the whole screen.
  int view = MakeObject(160, 120, 0);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) SetPixel(view, x, y, Px(x % 31 + 1, y % 31 + 1, 3));
  elDraw::DrawStretchOpaque(0, 0, view, 0, 0, 160, 120, 320, 240);
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 5) ASSERT_EQ(ScreenPixel(x, y), ObjectPixel(view, x / 2, y / 2)) << x << "," << y;
}

TEST_F(BlitTest, StretchIsRefusedUnlessItFitsWhole) {
  int obj = MakeObject(8, 8, Px(31, 31, 31));
  struct Case {
    int dx, dy, sx1, sy1, sx2, sy2, dw, dh;
  } cases[] = {
      {-1, 0, 0, 0, 8, 8, 16, 16},   {310, 0, 0, 0, 8, 8, 11, 16},  {0, 225, 0, 0, 8, 8, 16, 16},
      {0, 0, 0, 0, 9, 8, 16, 16},    {0, 0, -1, 0, 8, 8, 16, 16},   {0, 0, 4, 0, 4, 8, 16, 16},
      {0, 0, 0, 0, 8, 8, 0, 16},     {0, 0, 0, 0, 8, 8, -16, 16},   {0, 0, 0, 0, 8, 8, 321, 240},
      {INT_MAX, 0, 0, 0, 8, 8, 2, 2}, {0, 0, 0, 0, 8, 8, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    FillScreen(0);
    elDraw::DrawStretch(c.dx, c.dy, obj, c.sx1, c.sy1, c.sx2, c.sy2, c.dw, c.dh);
    elDraw::DrawStretchOpaque(c.dx, c.dy, obj, c.sx1, c.sy1, c.sx2, c.sy2, c.dw, c.dh);
    for (uint16_t p : Snapshot()) ASSERT_EQ(p, 0) << c.dx << " " << c.dw << " " << c.sx2;
  }
  FillScreen(0);
  elDraw::DrawStretch(304, 224, obj, 0, 0, 8, 8, 16, 16);  // exactly to the corner: drawn
  EXPECT_EQ(ScreenPixel(319, 239), Px(31, 31, 31));
}

TEST_F(BlitTest, WithoutAStretchingDeviceTheBufferSpriteIsClipped) {
  elDraw::CanStretch = false;
  int obj = MakeObject(8, 8, Px(31, 31, 31));
  SetPixel(obj, 0, 0, 0);
  FillScreen(Px(1, 1, 1));
  elDraw::DrawStretch(-8, -8, obj, 0, 0, 8, 8, 16, 16);  // half off the screen: clipped, not refused
  EXPECT_EQ(ScreenPixel(0, 0), Px(31, 31, 31));
  EXPECT_EQ(ScreenPixel(7, 7), Px(31, 31, 31));
  EXPECT_EQ(ScreenPixel(8, 8), Px(1, 1, 1));
  elDraw::DrawStretch(100, 100, obj, 0, 0, 8, 8, 16, 16);
  EXPECT_EQ(ScreenPixel(100, 100), Px(1, 1, 1));  // keyed: the black corner stays out
  EXPECT_EQ(ScreenPixel(102, 102), Px(31, 31, 31));
  FillScreen(0);
  elDraw::DrawStretch(0, 0, obj, 0, 0, 8, 8, 321, 10);  // larger than the buffer sprite
  for (uint16_t p : Snapshot()) ASSERT_EQ(p, 0);
  elDraw::CanStretch = true;
}

// ---- quad -------------------------------------------------------------------------------------------

TEST_F(BlitTest, QuadMapsTheCornersOfThePicture) {
  // Left half red, right half blue, a black hole in the middle.
  const uint16_t red = Px(31, 0, 0), blue = Px(0, 0, 31), grey = Px(9, 9, 9);
  int obj = MakeObject(8, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) SetPixel(obj, x, y, x < 4 ? red : blue);
  SetPixel(obj, 3, 3, 0);
  SetPixel(obj, 4, 4, 0);
  FillScreen(grey);
  ASSERT_TRUE(elDraw::DrawQuad(100, 100, 139, 100, 139, 139, 100, 139, obj, 0, 0, 8, 8, 0));
  EXPECT_EQ(ScreenPixel(100, 100), red);
  EXPECT_EQ(ScreenPixel(110, 130), red);
  EXPECT_EQ(ScreenPixel(139, 139), blue);
  EXPECT_EQ(ScreenPixel(130, 105), blue);
  EXPECT_EQ(ScreenPixel(117, 117), grey);  // the hole leaves the background
  EXPECT_EQ(ScreenPixel(99, 120), grey);
  EXPECT_EQ(ScreenPixel(140, 120), grey);
  // Opaque: the hole is drawn black.
  ASSERT_TRUE(elDraw::DrawQuad(100, 100, 139, 100, 139, 139, 100, 139, obj, 0, 0, 8, 8, 1));
  EXPECT_EQ(ScreenPixel(117, 117), 0);
  // Mirrored corners mirror the picture; −1 stands for the picture's whole extent.
  FillScreen(grey);
  ASSERT_TRUE(elDraw::DrawQuad(139, 100, 100, 100, 100, 139, 139, 139, obj, -1, -1, -1, -1, 0));
  EXPECT_EQ(ScreenPixel(100, 100), blue);
  EXPECT_EQ(ScreenPixel(139, 139), red);
}

TEST_F(BlitTest, QuadLinesThroughSideCornersSpanTheWholeQuad) {
  int obj = MakeObject(4, 4, Px(31, 31, 31));
  struct Quad {
    int x[4], y[4];
  } quads[] = {
      {{160, 220, 160, 100}, {20, 80, 140, 80}},   // diamond, P0 on top
      {{100, 160, 220, 160}, {80, 20, 80, 140}},   // diamond, P0 at the left
      {{160, 220, 200, 100}, {20, 80, 100, 120}},  // P0 on top, the line through P1 ends on P3→P0
  };
  for (const Quad& q : quads) {
    FillScreen(0);
    elDraw::DrawQuad(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.x[3], q.y[3], obj, 0, 0, 4, 4, 1);
    int top = *std::min_element(q.y, q.y + 4), bottom = *std::max_element(q.y, q.y + 4);
    for (int y = top; y <= bottom; ++y) {
      int count = 0;
      for (int x = 0; x < 320; ++x) count += ScreenPixel(x, y) != 0;
      EXPECT_GT(count, 0) << "line " << y << " is empty";
    }
    // A line through a side corner runs from that corner across the quad.
    for (int i = 0; i < 4; ++i) {
      if (q.y[i] == top || q.y[i] == bottom) continue;
      int width = 0;
      for (int x = 0; x < 320; ++x) width += ScreenPixel(x, q.y[i]) != 0;
      EXPECT_GT(width, 30) << "corner " << i << " of the quad with P0 " << q.x[0] << "," << q.y[0];
    }
  }
}

TEST_F(BlitTest, QuadSkipsEverythingOffTheScreenHoweverFarTheCorners) {
  int obj = MakeObject(4, 4, Px(31, 31, 31));
  const int far = 1000000000;
  FillScreen(0);
  ASSERT_TRUE(elDraw::DrawQuad(-far, -far, far, -far, far, far, -far, far, obj, 0, 0, 4, 4, 1));
  for (uint16_t p : Snapshot()) ASSERT_EQ(p, Px(31, 31, 31));
  FillScreen(0);
  ASSERT_TRUE(elDraw::DrawQuad(INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, obj, 0, 0, 4, 4, 1));
  for (uint16_t p : Snapshot()) ASSERT_EQ(p, Px(31, 31, 31));
  // Partly off the screen: only the part on it is drawn.
  FillScreen(0);
  ASSERT_TRUE(elDraw::DrawQuad(-50, -50, 100, -50, 100, 100, -50, 100, obj, 0, 0, 4, 4, 1));
  EXPECT_EQ(ScreenPixel(0, 0), Px(31, 31, 31));
  EXPECT_EQ(ScreenPixel(100, 100), Px(31, 31, 31));
  EXPECT_EQ(ScreenPixel(101, 50), 0);
  EXPECT_EQ(ScreenPixel(50, 101), 0);
  // Entirely off the screen: nothing.
  FillScreen(0);
  ASSERT_TRUE(elDraw::DrawQuad(400, 10, 500, 10, 500, 50, 400, 50, obj, 0, 0, 4, 4, 1));
  ASSERT_TRUE(elDraw::DrawQuad(10, -90, 50, -90, 50, -1, 10, -1, obj, 0, 0, 4, 4, 1));
  for (uint16_t p : Snapshot()) ASSERT_EQ(p, 0);
  // Points of a source rectangle larger than the picture are left out.
  ASSERT_TRUE(elDraw::DrawQuad(0, 0, 7, 0, 7, 7, 0, 7, obj, 0, 0, 8, 8, 1));
  EXPECT_EQ(ScreenPixel(0, 0), Px(31, 31, 31));
  EXPECT_EQ(ScreenPixel(7, 7), 0);
}

// ---- grab, fill, box ------------------------------------------------------------------------------

TEST_F(BlitTest, GrabScreenCopiesTheBackBufferBlackIncluded) {
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) elDraw::BackBuffer.Row(y)[x] = static_cast<uint16_t>((x + y) % 3 ? x * 7 + y : 0);
  int obj = MakeObject(30, 20, 0xFFFF);
  elDraw::GrabScreen(obj, 100, 50, 120, 60);
  EXPECT_EQ(ObjectPixel(obj, 0, 0), ScreenPixel(100, 50));
  EXPECT_EQ(ObjectPixel(obj, 19, 9), ScreenPixel(119, 59));
  EXPECT_EQ(ObjectPixel(obj, 1, 0), ScreenPixel(101, 50));
  EXPECT_EQ(ObjectPixel(obj, 0, 0), 0);  // black is copied too: no key
  EXPECT_EQ(ObjectPixel(obj, 20, 0), 0xFFFF);
  EXPECT_EQ(ObjectPixel(obj, 0, 10), 0xFFFF);
  // Rectangles outside the back buffer or larger than the object copy nothing.
  int other = MakeObject(30, 20, 0xFFFF);
  elDraw::GrabScreen(other, 310, 0, 330, 10);
  elDraw::GrabScreen(other, -1, 0, 10, 10);
  elDraw::GrabScreen(other, 0, 0, 31, 10);
  elDraw::GrabScreen(other, 20, 0, 10, 10);
  elDraw::GrabScreen(1024, 0, 0, 10, 10);
  for (uint16_t p : elDraw::Objects[other].surface.pixels) ASSERT_EQ(p, 0xFFFF);
}

TEST_F(BlitTest, FillBlackAndBoxDrawIntoTheBackBuffer) {
  FillScreen(0xFFFF);
  elDraw::FillBlack(10, 20, 30, 25);
  EXPECT_EQ(ScreenPixel(10, 20), 0);
  EXPECT_EQ(ScreenPixel(29, 24), 0);
  EXPECT_EQ(ScreenPixel(30, 24), 0xFFFF);
  EXPECT_EQ(ScreenPixel(29, 25), 0xFFFF);
  elDraw::FillBlack(300, 0, 330, 10);  // leaves the back buffer: refused
  EXPECT_EQ(ScreenPixel(310, 5), 0xFFFF);
  elDraw::FillBlack(0, 0, 320, 240);
  for (uint16_t p : Snapshot()) ASSERT_EQ(p, 0);

  // A white box with a grey one-pixel outline; right and bottom are exclusive.
  elDraw::DrawBox(100, 100, 110, 105, 0xFFFFFF, 0x808080, 1);
  const uint16_t grey = elDraw::PixelFromColour(0x808080);
  EXPECT_EQ(ScreenPixel(100, 100), grey);
  EXPECT_EQ(ScreenPixel(109, 104), grey);
  EXPECT_EQ(ScreenPixel(105, 100), grey);
  EXPECT_EQ(ScreenPixel(101, 101), 0xFFFF);
  EXPECT_EQ(ScreenPixel(108, 103), 0xFFFF);
  EXPECT_EQ(ScreenPixel(110, 102), 0);
  EXPECT_EQ(ScreenPixel(105, 105), 0);
  // Colours are 0x00BBGGRR.
  elDraw::DrawBox(0, 0, 3, 3, 0x0000FF, 0xFF0000, 1);
  EXPECT_EQ(Five(ScreenPixel(1, 1)), (Rgb5{31, 0, 0}));
  EXPECT_EQ(Five(ScreenPixel(0, 0)), (Rgb5{0, 0, 31}));
  // Boxes hanging off the screen are cut at its edge.
  elDraw::DrawBox(310, 230, 400, 300, 0xFFFFFF, 0xFFFFFF, 1);
  EXPECT_EQ(ScreenPixel(319, 239), 0xFFFF);
}

TEST_F(BlitTest, NothingIsDrawnWhileTheDisplayIsDown) {
  int obj = MakeObject(8, 8, 0xFFFF);
  elDraw::Shutdown();
  EXPECT_FALSE(elDraw::DisplayUp);
  elDraw::Draw(0, 0, obj, 0, 0, 8, 8);
  elDraw::DrawOpaque(0, 0, obj, 0, 0, 8, 8);
  elDraw::DrawStretch(0, 0, obj, 0, 0, 8, 8, 16, 16);
  elDraw::DrawStretchOpaque(0, 0, obj, 0, 0, 8, 8, 16, 16);
  EXPECT_FALSE(elDraw::DrawBlend(0, 0, 0.5f, 0.5f, 0.5f, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawAdd(0, 0, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawSubtract(0, 0, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawEdge(0, 0, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawMasked(0, 0, 1, 1, 1, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawDarkened(0, 0, 3, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawBrightened(0, 0, 3, obj, 0, 0, 8, 8));
  EXPECT_FALSE(elDraw::DrawQuad(0, 0, 9, 0, 9, 9, 0, 9, obj, 0, 0, 8, 8, 1));
  elDraw::GrabScreen(obj, 0, 0, 8, 8);
  elDraw::FillBlack(0, 0, 320, 240);
  elDraw::DrawBox(0, 0, 10, 10, 0xFFFFFF, 0, 1);
  elDraw::ClearBackBuffer();
  elDraw::Present();
  elDraw::DrawPlainText(0, 0, "abc");
  EXPECT_EQ(backend->presents, 0u);
  EXPECT_EQ(elDraw::LoadObject("x.bmp", 1), 0);
  EXPECT_EQ(elDraw::CreateObject(8, 8, 1), 0);
  EXPECT_TRUE(backend->errorBoxes.empty());
}

}  // namespace
