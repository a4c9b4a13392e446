// Drawing one actor of the world pass: the sheet by facing, the placement by anchor and ground
// line, and the copy mode its flags choose.
#include <cstring>
#include <functional>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/draw/draw.h"
#include "shell/settings.h"
#include "support/draw_env.h"

namespace {

// 16-bit RGB 5-6-5 values: full red, full blue and a mid grey.
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F, kGrey = 0x8410;

class DrawActorTest : public testenv::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    std::memset(MotionSets, 0, sizeof MotionSets);
    // Every test starts with empty motion sets and actors, and nothing hidden.
    ClearActors();
    HideMask = 0;
    // Side 1's body: red on the normal sheet, blue on the mirrored one, with cell 3 at
    // (10, 0, 20, 10) and its mirror image at (290, 0, 20, 10).
    SheetTable[SheetSide1] = Sheet(kRed, 10);
    SheetTable[SheetSide1 + 1] = Sheet(kBlue, 290);
    // Cell 3 of side 1's motion set has a 20 × 10 box at x = 10 and the anchor (6, −5). The
    // placement sums in the first test are built from these.
    HitSet& h = MotionSets[MotionSide1].Hits;
    h.BoxX[0][3] = 10;
    h.BoxW[0][3] = 20;
    h.BoxH[0][3] = 10;
    h.AnchorX[3] = 6;
    h.AnchorY[3] = -5;
    CreateActor(AssetCollet, 1, KindSide1Fighter, SheetSide1, MotionSide1);
    Actor& a = ActorTable[1];
    a.Cell = 3;
    a.X = 100;
    a.Y = -20;
  }
  void TearDown() override {
    // The slots hold handles made by this fixture. They are cleared so later tests cannot reach
    // freed objects through them.
    for (int32_t& s : SheetTable) s = 0;
    DrawTest::TearDown();
  }

  // A 320 × 16 sheet, black but for a 20 × 10 block of `colour` at x = left.
  static int32_t Sheet(uint16_t colour, int left) {
    int obj = MakeObject(320, 16, 0);
    for (int y = 0; y < 10; ++y)
      for (int x = left; x < left + 20; ++x) SetPixel(obj, x, y, colour);
    return obj;
  }
  static void Background() {
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) elDraw::BackBuffer.Row(y)[x] = static_cast<uint16_t>(kGrey + (x & 7));
  }
};

TEST_F(DrawActorTest, ThePictureIsPlacedByItsAnchorAboveTheGroundLine) {
  elDraw::ClearBackBuffer();
  DrawActor(1);
  // Facing right: left = 100 + 6 − 10 = 96, top = −20 − 5 − 5 + 200 = 170.
  EXPECT_EQ(ScreenPixel(96, 170), kRed);
  // The 20 × 10 block covers x 96–115 and y 170–179. The four checks after it confirm the pixels
  // just outside are still black.
  EXPECT_EQ(ScreenPixel(115, 179), kRed);
  EXPECT_EQ(ScreenPixel(95, 170), 0);
  EXPECT_EQ(ScreenPixel(116, 179), 0);
  EXPECT_EQ(ScreenPixel(96, 169), 0);
  EXPECT_EQ(ScreenPixel(96, 180), 0);

  // Facing left: the mirrored sheet, the anchor negated: left = 100 − 6 − 10 = 84.
  elDraw::ClearBackBuffer();
  ActorTable[1].Facing = 1;
  DrawActor(1);
  EXPECT_EQ(ScreenPixel(84, 170), kBlue);
  EXPECT_EQ(ScreenPixel(103, 179), kBlue);
  EXPECT_EQ(ScreenPixel(83, 170), 0);
  EXPECT_EQ(ScreenPixel(104, 170), 0);
}

TEST_F(DrawActorTest, NothingIsDrawnWithoutAPictureOrWhileHidden) {
  Actor& a = ActorTable[1];
  // Restored before each case, so each case differs from a drawable actor in exactly one setting.
  const Actor drawable = a;
  struct Case {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"end marker", [&] { a.Cell = kEndMarker; }},
      {"side 1 hidden", [&] { HideMask = 0x01; }},
      {"everything hidden", [&] { HideMask = kHideAll; }},
      {"set 4", [&] { a.MotionSetId = MotionUnused; }},
      {"sheet past the table", [&] { a.SheetBase = kSheetCount; }},
  };
  for (const Case& c : cases) {
    a = drawable;
    HideMask = 0;
    c.set();
    Background();
    std::vector<uint16_t> before = Snapshot();
    DrawActor(1);
    EXPECT_EQ(Snapshot(), before) << c.what;
  }
  // A slot past the table draws nothing either.
  Background();
  std::vector<uint16_t> before = Snapshot();
  // kActorCount is one past the last slot.
  DrawActor(kActorCount);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(DrawActorTest, TheFirstModeThatAppliesDrawsIt) {
  static const char kText[] = "Ab";
  static int32_t otherSheet = 0;
  Actor& a = ActorTable[1];
  // Moving Y from −20 to 20 shifts the top from 170 to 210.
  a.Y = 20;  // the picture's top-left corner at (96, 210)
  a.StretchW = 40;
  a.StretchH = 6;
  a.OpacityR = 1.0f;
  a.OpacityG = 0.5f;
  a.OpacityB = 0.25f;
  // Corner coordinates, which the DrawQuad case passes through unchanged.
  const int32_t quad[8] = {50, 50, 90, 40, 95, 80, 45, 70};
  std::memcpy(a.Quad, quad, sizeof quad);
  a.SourceShiftX = 2;
  a.SourceShiftY = 1;
  a.SourceRect[0] = 5;
  a.SourceRect[1] = 0;
  a.SourceRect[2] = 25;
  a.SourceRect[3] = 8;
  otherSheet = SheetTable[SheetSide1];
  a.SheetRef = &otherSheet;
  a.TextX = 30;
  a.TextY = 40;
  a.TextColour = 0x00FFFF;
  // The handle of side 1's normal sheet, which the expected draws copy from.
  const int s = SheetTable[SheetSide1];
  // The stretched copy is centred where the picture is, on (106, 215).
  struct Case {
    uint32_t flags;
    bool text;
    std::function<void()> expected;
  } cases[] = {
      {0x0002 | 0x0004, false, [&] { elDraw::DrawStretch(86, 212, s, 10, 0, 30, 10, 40, 6); }},
      {0x0004 | 0x0040, false, [&] { elDraw::DrawBlend(96, 210, 1.0f, 0.5f, 0.25f, s, 10, 0, 30, 10); }},
      {0x0040 | 0x0200, false, [&] { elDraw::DrawAdd(96, 210, s, 10, 0, 30, 10); }},
      {0x0200 | 0x0008, false, [&] { elDraw::DrawSubtract(96, 210, s, 10, 0, 30, 10); }},
      {0x0008 | 0x0080, false, [&] { elDraw::Draw(96, 210, s, 10, 0, 30, 10); }},
      {0x0080 | 0x0100, false,
       [&] { elDraw::DrawQuad(50, 50, 90, 40, 95, 80, 45, 70, s, 12, 1, 32, 11, 0); }},
      {0x0100 | 0x0400, false, [&] { elDraw::Draw(100, 20, s, 5, 0, 25, 8); }},
      {0x0400 | 0x1000, false, [&] { elDraw::DrawMasked(96, 210, 1, 0, 0, s, 10, 0, 30, 10); }},
      {0x1000 | 0x0800, true, [&] { elDraw::DrawEdge(96, 210, s, 10, 0, 30, 10); }},
      {0x0800, true,
       [&] {
         // Text is expected only when the actor's Text pointer is set: the last two 0x0800 cases
         // differ only in it.
         elDraw::BeginText(1, 12, 0, 0, 0, 0);
         elDraw::SetTextColours(0x00FFFF, 0, 1);
         elDraw::TextOut(30, 40, kText);
         elDraw::EndText();
       }},
      {0x0800, false, [&] { elDraw::Draw(96, 210, s, 10, 0, 30, 10); }},
      {0x0000, false, [&] { elDraw::Draw(96, 210, s, 10, 0, 30, 10); }},
  };
  for (const Case& c : cases) {
    a.DrawFlags = c.flags;
    a.Text = c.text ? kText : nullptr;
    Background();
    c.expected();
    std::vector<uint16_t> expected = Snapshot();
    Background();
    // Guards against a case whose expected draw leaves the background unchanged, since then a
    // DrawActor that drew nothing would also pass.
    ASSERT_NE(Snapshot(), expected) << std::hex << c.flags << ": the case draws nothing";
    DrawActor(1);
    EXPECT_EQ(Snapshot(), expected) << std::hex << c.flags;
  }
}

TEST_F(DrawActorTest, WithBlendsSwitchedOffTheCopyIsPlain) {
  // Per the test's name, these settings switch the blends off. In the table above, 0x04 chose the
  // half blend and 0x40 the additive copy. Both must now give a plain Draw at (96, 170).
  GameSettings.HalfBlend = 1;
  GameSettings.AddBlend = 1;
  Actor& a = ActorTable[1];
  for (uint32_t flags : {0x04u, 0x40u}) {
    a.DrawFlags = flags;
    Background();
    elDraw::Draw(96, 170, SheetTable[SheetSide1], 10, 0, 30, 10);
    std::vector<uint16_t> plain = Snapshot();
    Background();
    DrawActor(1);
    EXPECT_EQ(Snapshot(), plain) << flags;
  }
}

}  // namespace
