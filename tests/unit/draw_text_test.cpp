// Text on the back buffer: the plain text of the network screens, angles, the shared bracket,
// the font options, and a missing font.
#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "support/draw_env.h"

namespace {

using testenv::DrawTest;
using testenv::Sjis;

class TextTest : public DrawTest {
 protected:
  void TearDown() override {
    plat::UseFontFile(0, nullptr);
    plat::UseFontFile(1, nullptr);
    DrawTest::TearDown();
  }
  struct Box {
    int left = 320, top = 240, right = -1, bottom = -1;  // inclusive; right < left when empty
    int count = 0;
    bool Empty() const { return count == 0; }
  };
  // Where the screen differs from the value it was filled with.
  static Box Changed(uint16_t background) {
    Box b;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        if (ScreenPixel(x, y) != background) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
          ++b.count;
        }
    return b;
  }
  static int Count(uint16_t value) {
    int n = 0;
    for (uint16_t p : Snapshot()) n += p == value;
    return n;
  }
  // Draws one text in a bracket of its own and returns the screen.
  static std::vector<uint16_t> Render(int face, int height, int angle, int bold, int italic, int underline,
                                      const std::string& text, int x = 20, int y = 20) {
    FillScreen(0);
    elDraw::BeginText(face, height, angle, bold, italic, underline);
    elDraw::SetTextColours(0xFFFFFF, 0, 1);
    elDraw::TextOut(x, y, Sjis(text).c_str());
    elDraw::EndText();
    return Snapshot();
  }
};

TEST_F(TextTest, PlainTextIsWhiteGothicOnANavyBoxTheSizeOfTheText) {
  const std::string title = Sjis("ネットワーク設定");
  plat::FontSpec desc;
  desc.face = 1;
  desc.height = 12;
  const int width = plat::MeasureText(desc, title.c_str());
  EXPECT_GT(width, 8 * 10);  // eight full-width characters
  FillScreen(0);
  elDraw::DrawPlainText(0, 0, title.c_str());
  const uint16_t navy = elDraw::PixelFromColour(0x800000), white = 0xFFFF;
  Box box = Changed(0);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, width - 1);
  EXPECT_EQ(box.bottom, 11);
  EXPECT_EQ(box.count, width * 12);  // the whole box is covered
  int whites = Count(white), navies = Count(navy);
  EXPECT_EQ(whites + navies, width * 12);
  EXPECT_GT(whites, width * 12 / 6);
  EXPECT_GT(navies, whites);
  // The same text drawn with the explicit bracket gives the same pixels.
  std::vector<uint16_t> plain = Snapshot();
  FillScreen(0);
  elDraw::BeginText(1, 12, 0, 0, 0, 0);
  elDraw::SetTextColours(0xFFFFFF, 0x800000, 0);
  elDraw::TextOut(0, 0, title.c_str());
  elDraw::EndText();
  EXPECT_EQ(Snapshot(), plain);
}

TEST_F(TextTest, AnAngleOfNinetyDrawsUpwards) {
  Render(1, 16, 0, 0, 0, 0, "テキスト", 100, 150);
  Box flat = Changed(0);
  Render(1, 16, 90, 0, 0, 0, "テキスト", 100, 150);
  Box up = Changed(0);
  ASSERT_FALSE(flat.Empty());
  ASSERT_FALSE(up.Empty());
  // Turned about the top-left corner: the text runs up from y 150, its cell lying right of x 100.
  EXPECT_LE(up.bottom, 150);
  EXPECT_GE(up.left, 100);
  EXPECT_LE(up.right, 100 + 16);
  EXPECT_NEAR(up.bottom - up.top, flat.right - flat.left, 2);
  EXPECT_NEAR(up.right - up.left, flat.bottom - flat.top, 2);
  EXPECT_NEAR(up.count, flat.count, flat.count / 10);
}

TEST_F(TextTest, TextsInOneBracketShareFontAndColours) {
  const std::string text = Sjis("同じ字AB");
  FillScreen(0);
  elDraw::BeginText(0, 20, 0, 1, 0, 0);
  elDraw::SetTextColours(0x0000FF, 0xFF0000, 0);
  elDraw::TextOut(10, 10, text.c_str());
  elDraw::TextOut(10, 100, text.c_str());
  elDraw::EndText();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(ScreenPixel(x, 10 + y), ScreenPixel(x, 100 + y)) << x << "," << y;
  EXPECT_GT(Count(elDraw::PixelFromColour(0x0000FF)), 50);
  EXPECT_GT(Count(elDraw::PixelFromColour(0xFF0000)), 50);
  // Outside a bracket nothing is drawn.
  FillScreen(0);
  elDraw::TextOut(10, 10, text.c_str());
  EXPECT_TRUE(Changed(0).Empty());
}

TEST_F(TextTest, AFreshBracketIsBlackOnWhiteAndOpaque) {
  FillScreen(elDraw::PixelFromColour(0x00FF00));
  elDraw::BeginText(1, 12, 0, 0, 0, 0);
  elDraw::TextOut(0, 0, "Ab");
  elDraw::EndText();
  EXPECT_GT(Count(0xFFFF), 20);
  EXPECT_GT(Count(0), 5);
  // A transparent background leaves what was there between the strokes.
  FillScreen(elDraw::PixelFromColour(0x00FF00));
  elDraw::BeginText(1, 12, 0, 0, 0, 0);
  elDraw::SetTextColours(0xFFFFFF, 0x0000FF, 1);
  elDraw::TextOut(0, 0, "Ab");
  elDraw::EndText();
  EXPECT_EQ(Count(elDraw::PixelFromColour(0x0000FF)), 0);
  EXPECT_GT(Count(0xFFFF), 5);
}

TEST_F(TextTest, TheFontOptionsChangeTheGlyphs) {
  const std::string text = "文字ABC";
  std::vector<uint16_t> normal = Render(1, 24, 0, 0, 0, 0, text);
  Box normalBox = Changed(0);
  Render(1, 24, 0, 1, 0, 0, text);
  Box bold = Changed(0);
  EXPECT_GT(bold.count, normalBox.count * 6 / 5);
  EXPECT_GE(bold.right, normalBox.right);
  Render(1, 24, 0, 0, 1, 0, text);
  Box italic = Changed(0);
  EXPECT_NE(Snapshot(), normal);
  EXPECT_NEAR(italic.count, normalBox.count, normalBox.count / 5);
  Render(1, 24, 0, 0, 0, 1, text);
  Box underlined = Changed(0);
  EXPECT_GT(underlined.bottom, normalBox.bottom);
  int run = 0;  // the underline is one unbroken row under the whole text
  for (int x = normalBox.left + 2; x < normalBox.right - 2; ++x) run += ScreenPixel(x, underlined.bottom) != 0;
  EXPECT_EQ(run, normalBox.right - normalBox.left - 4);
  // Mincho and Gothic are different faces; a face number other than 0 and 1 keeps the last one.
  std::vector<uint16_t> mincho = Render(0, 24, 0, 0, 0, 0, text);
  EXPECT_NE(mincho, normal);
  EXPECT_EQ(Render(7, 24, 0, 0, 0, 0, text), mincho);
  // Another weight than 0 and 1 is the default weight.
  EXPECT_EQ(Render(1, 24, 0, 5, 0, 0, text), normal);
}

TEST_F(TextTest, WithoutAFontNothingIsDrawn) {
  plat::UseFontFile(1, "/nonexistent/font.ttf");
  EXPECT_FALSE(plat::FontAvailable(1));
  FillScreen(0);
  elDraw::DrawPlainText(0, 0, Sjis("ネットワーク設定").c_str());
  EXPECT_TRUE(Changed(0).Empty());
  // Damaged Shift-JIS and empty texts are no trouble either, with or without the font.
  elDraw::DrawPlainText(0, 0, "\x81");
  elDraw::DrawPlainText(0, 0, "");
  plat::UseFontFile(1, nullptr);
  EXPECT_TRUE(plat::FontAvailable(1));
  elDraw::DrawPlainText(0, 0, "\x82\xA0\x81\x82\xFF\xFF");
  EXPECT_FALSE(Changed(0).Empty());
}

TEST_F(TextTest, TextWaitsForItsFontDescription) {
  // Before the engine services start, or after the shutdown, a bracket draws nothing.
  elDraw::FreeText();
  FillScreen(0);
  elDraw::DrawPlainText(0, 0, "abc");
  EXPECT_TRUE(Changed(0).Empty());
}

}  // namespace
