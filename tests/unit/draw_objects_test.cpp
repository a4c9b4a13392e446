// The sprite object store: loading .bmp files of every depth, names, the table's limits, lowest
// free numbers, failures that leave nothing behind, blank objects, swapping and restoring.
#include <cstdint>
#include <cstring>

#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "platform/sjis.h"
#include "support/draw_env.h"

namespace {

using testenv::BmpFile;
using testenv::DrawTest;

class ObjectTest : public DrawTest {
 protected:
  std::string ErrorBox(const std::string& context, const std::string& message) {
    return "エラー発生|" + context + " : " + message;
  }
  static std::string Tiny() { return BmpFile(1, 1, {0xFFFFFF}); }
  // 0xRRGGBB → the 5-6-5 value a loaded picture holds.
  static uint16_t From(uint32_t rgb) {
    return plat::Rgb565((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
  }
};

TEST_F(ObjectTest, LoadsBitmapsOfEveryDepthBothRowOrders) {
  // Colours every depth keeps exactly (0x84 only where a 5-bit field holds it).
  const std::vector<uint32_t> picture = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,  //
                                         0x0000FF, 0x840084, 0xFFFF00, 0x84FF00,  //
                                         0x00FFFF, 0xFF00FF, 0x8400FF, 0x000084};
  const std::vector<uint32_t> twoColours = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000,  //
                                            0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF,  //
                                            0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF};
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    for (bool topDown : {false, true}) {
      if (topDown && bits < 16) continue;  // top-down pictures are never palette pictures here
      const std::vector<uint32_t>& colours = bits == 1 ? twoColours : picture;
      WriteBmp("pic.bmp", BmpFile(4, 3, colours, bits, topDown));
      int obj = elDraw::LoadObject("pic.bmp", 1);
      ASSERT_NE(obj, 0) << bits;
      EXPECT_EQ(elDraw::Objects[obj].width, 4);
      EXPECT_EQ(elDraw::Objects[obj].height, 3);
      EXPECT_STREQ(elDraw::Objects[obj].name, "pic.bmp");
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
          EXPECT_EQ(ObjectPixel(obj, x, y), From(colours[y * 4 + x])) << bits << " bits, (" << x << ", " << y << ")";
      elDraw::ReleaseObject(obj);
    }
  }
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST_F(ObjectTest, ContentNamesUseBackslashesAndAnyCase) {
  WriteBmp("Pics/Ball.bmp", Tiny());
  EXPECT_NE(elDraw::LoadObject("pics\\BALL.BMP", 1), 0);
}

TEST_F(ObjectTest, NamesOfThirtyCharactersLoadAndLongerOnesDoNot) {
  const std::string thirty = std::string(26, 'a') + ".bmp";
  const std::string thirtyOne = std::string(27, 'a') + ".bmp";
  WriteBmp(thirty, Tiny());
  WriteBmp(thirtyOne, Tiny());
  int obj = elDraw::LoadObject(thirty.c_str(), 1);
  EXPECT_EQ(obj, 4);
  EXPECT_STREQ(elDraw::Objects[obj].name, thirty.c_str());
  EXPECT_TRUE(backend->errorBoxes.empty());
  EXPECT_EQ(elDraw::LoadObject(thirtyOne.c_str(), 1), 0);
  EXPECT_FALSE(elDraw::SwapObject(thirtyOne.c_str(), obj, 1));
  ASSERT_EQ(backend->errorBoxes.size(), 2u);
  EXPECT_EQ(backend->errorBoxes[0], ErrorBox("elDraw::LoadObject", "ファイル名またはリソース名が長すぎます"));
  EXPECT_EQ(backend->errorBoxes[1], ErrorBox("elDraw::SwapObject", "ファイル名またはリソース名が長すぎます"));
  // The refused swap left the record as it was.
  EXPECT_STREQ(elDraw::Objects[obj].name, thirty.c_str());
  EXPECT_TRUE(elDraw::Objects[obj].surface.Valid());
}

TEST_F(ObjectTest, TheSameFileTwiceGivesTwoObjects) {
  WriteBmp("a.bmp", Tiny());
  int first = elDraw::LoadObject("a.bmp", 1), second = elDraw::LoadObject("a.bmp", 1);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 5);
  elDraw::Objects[first].surface.pixels[0] = 0;
  EXPECT_EQ(ObjectPixel(second, 0, 0), 0xFFFF);
}

TEST_F(ObjectTest, TheTableHoldsOneThousandAndTwentyPictures) {
  WriteBmp("a.bmp", Tiny());
  for (int i = elDraw::kFirstLoadable; i < elDraw::kObjectCount; ++i) ASSERT_EQ(elDraw::LoadObject("a.bmp", 1), i);
  EXPECT_TRUE(backend->errorBoxes.empty());
  EXPECT_EQ(elDraw::LoadObject("a.bmp", 1), 0);
  EXPECT_EQ(elDraw::CreateObject(8, 8, 2), 0);
  ASSERT_EQ(backend->errorBoxes.size(), 2u);
  EXPECT_EQ(backend->errorBoxes[0], ErrorBox("elDraw::LoadObject", "オブジェクト数が多過ぎます"));
  EXPECT_EQ(backend->errorBoxes[1], ErrorBox("elDraw::CreateObject", "オブジェクト数が多過ぎます"));
  // A released number is the next one handed out.
  elDraw::ReleaseObject(700);
  EXPECT_EQ(elDraw::LoadObject("a.bmp", 1), 700);
}

TEST_F(ObjectTest, ReleasedNumbersAreReusedLowestFirst) {
  WriteBmp("a.bmp", Tiny());
  for (int i = 0; i < 4; ++i) elDraw::LoadObject("a.bmp", 1);  // 4..7
  elDraw::ReleaseObject(6);
  elDraw::ReleaseObject(5);
  EXPECT_EQ(elDraw::Objects[5].name[0], '\0');
  EXPECT_FALSE(elDraw::Objects[5].surface.Valid());
  EXPECT_EQ(elDraw::LoadObject("a.bmp", 1), 5);
  EXPECT_EQ(elDraw::CreateObject(2, 2, 1), 6);
  EXPECT_EQ(elDraw::LoadObject("a.bmp", 1), 8);
  elDraw::ReleaseObject(6);
  elDraw::ReleaseObject(6);  // a free record: nothing happens
  EXPECT_EQ(elDraw::LoadObject("a.bmp", 1), 6);
}

TEST_F(ObjectTest, ReleasingTheInternalObjectsOrUnknownNumbersDoesNothing) {
  for (int obj : {0, 1, 2, 3, -1, 1024, INT32_MIN}) elDraw::ReleaseObject(obj);
  for (int obj = 0; obj < 4; ++obj) {
    EXPECT_TRUE(elDraw::Objects[obj].surface.Valid()) << obj;
    EXPECT_EQ(elDraw::Objects[obj].width, 320);
  }
  EXPECT_EQ(plat::SjisToUtf8(elDraw::Objects[0].name), "内部用１");
  // The buffer sprite still carries the stretch of a device that cannot stretch.
  elDraw::CanStretch = false;
  int obj = MakeObject(2, 2, Px(31, 0, 0));
  elDraw::DrawStretch(0, 0, obj, 0, 0, 2, 2, 4, 4);
  elDraw::CanStretch = true;
  EXPECT_EQ(ScreenPixel(3, 3), Px(31, 0, 0));
}

TEST_F(ObjectTest, AMissingOrDamagedFileIsReportedAndTakesNoNumber) {
  std::string good = BmpFile(2, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000});
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  std::string hugeWidth = good;
  hugeWidth[18] = '\x01';
  hugeWidth[19] = '\x20';  // 8193 pixels
  WriteBmp("magic.bmp", wrongMagic);
  WriteBmp("short.bmp", good.substr(0, 40));
  WriteBmp("huge.bmp", hugeWidth);
  WriteBmp("empty.bmp", "");
  WriteBmp("good.bmp", good);
  for (const char* name : {"missing.bmp", "magic.bmp", "short.bmp", "huge.bmp", "empty.bmp", ""}) {
    backend->errorBoxes.clear();
    EXPECT_EQ(elDraw::LoadObject(name, 1), 0) << name;
    ASSERT_EQ(backend->errorBoxes.size(), 1u) << name;
    EXPECT_EQ(backend->errorBoxes[0], ErrorBox("elDraw::LoadObject", "BMPファイルを読み込めません")) << name;
  }
  // However often a load fails, the record goes back: the table does not fill up.
  for (int i = 0; i < 1100; ++i) elDraw::LoadObject("missing.bmp", 1);
  EXPECT_EQ(elDraw::Objects[4].name[0], '\0');
  EXPECT_EQ(elDraw::LoadObject("good.bmp", 1), 4);
}

TEST_F(ObjectTest, BlankObjectsAreNamedStarAndBadSizesFail) {
  int obj = elDraw::CreateObject(320, 240, 2);
  EXPECT_EQ(obj, 4);
  EXPECT_STREQ(elDraw::Objects[obj].name, "*");
  EXPECT_EQ(elDraw::Objects[obj].width, 320);
  EXPECT_EQ(elDraw::Objects[obj].height, 240);
  EXPECT_EQ(elDraw::Objects[obj].keyValue, 0);
  for (auto size : {std::pair<int, int>{0, 5}, {5, -1}, {5000, 5}, {5, 5000}}) {
    backend->errorBoxes.clear();
    EXPECT_EQ(elDraw::CreateObject(size.first, size.second, 1), 0);
    ASSERT_EQ(backend->errorBoxes.size(), 1u);
    EXPECT_EQ(backend->errorBoxes[0], ErrorBox("elDraw::CreateObject", "スプライトを作成できません"));
  }
  EXPECT_EQ(elDraw::CreateObject(1, 1, 1), 5);  // the failures took no number
}

TEST_F(ObjectTest, KeyedDrawingLeavesPureBlackOut) {
  // Black, a colour dark enough to become the pixel value 0, and the darkest that does not.
  WriteBmp("dark.bmp", BmpFile(4, 1, {0x000000, 0x070307, 0x080408, 0xFFFFFF}));
  int obj = elDraw::LoadObject("dark.bmp", 1);
  ASSERT_NE(obj, 0);
  FillScreen(0x1234);
  elDraw::Draw(10, 10, obj, 0, 0, 4, 1);
  EXPECT_EQ(ScreenPixel(10, 10), 0x1234);
  EXPECT_EQ(ScreenPixel(11, 10), 0x1234);
  EXPECT_EQ(ScreenPixel(12, 10), 0x0821);
  EXPECT_EQ(ScreenPixel(13, 10), 0xFFFF);
}

TEST_F(ObjectTest, SwapReplacesThePictureAndKeepsTheNumberOnFailure) {
  WriteBmp("red.bmp", BmpFile(2, 1, {0xFF0000, 0xFF0000}));
  WriteBmp("blue.bmp", BmpFile(3, 2, std::vector<uint32_t>(6, 0x0000FF)));
  int obj = elDraw::LoadObject("red.bmp", 1);
  ASSERT_TRUE(elDraw::SwapObject("blue.bmp", obj, 1));
  EXPECT_STREQ(elDraw::Objects[obj].name, "blue.bmp");
  EXPECT_EQ(elDraw::Objects[obj].width, 3);
  EXPECT_EQ(ObjectPixel(obj, 2, 1), From(0x0000FF));
  // A failed swap keeps the number taken (its owner still holds it), with no picture.
  EXPECT_FALSE(elDraw::SwapObject("missing.bmp", obj, 1));
  EXPECT_EQ(backend->errorBoxes.back(), ErrorBox("elDraw::SwapObject", "BMPファイルを読み込めません"));
  EXPECT_STREQ(elDraw::Objects[obj].name, "missing.bmp");
  EXPECT_FALSE(elDraw::Objects[obj].surface.Valid());
  EXPECT_EQ(elDraw::LoadObject("red.bmp", 1), obj + 1);
  FillScreen(0);
  elDraw::DrawOpaque(0, 0, obj, 0, 0, 1, 1);
  EXPECT_EQ(ScreenPixel(0, 0), 0);
  // Its owner can still give it back.
  elDraw::ReleaseObject(obj);
  EXPECT_EQ(elDraw::LoadObject("red.bmp", 1), obj);
  // Numbers outside the loadable range are refused.
  EXPECT_FALSE(elDraw::SwapObject("red.bmp", 0, 1));
  EXPECT_FALSE(elDraw::SwapObject("red.bmp", 1024, 1));
  EXPECT_TRUE(elDraw::Objects[0].surface.Valid());
}

TEST_F(ObjectTest, ALostPictureIsReloadedFromItsFile) {
  WriteBmp("red.bmp", BmpFile(2, 1, {0xFF0000, 0xFF0000}));
  int obj = elDraw::LoadObject("red.bmp", 1);
  int blank = MakeObject(2, 1, 0x1111);
  elDraw::Objects[obj].surface.pixels[0] = 0x0001;
  elDraw::Objects[obj].surface.lost = true;
  elDraw::Objects[blank].surface.lost = true;
  FillScreen(0);
  // The copy that meets the lost surface restores everything and draws nothing this time.
  elDraw::Draw(0, 0, obj, 0, 0, 2, 1);
  EXPECT_EQ(ScreenPixel(0, 0), 0);
  EXPECT_FALSE(elDraw::Objects[obj].surface.lost);
  EXPECT_EQ(ObjectPixel(obj, 0, 0), From(0xFF0000));
  EXPECT_EQ(ObjectPixel(blank, 0, 0), 0);  // a blank object comes back blank
  elDraw::Draw(0, 0, obj, 0, 0, 2, 1);
  EXPECT_EQ(ScreenPixel(0, 0), From(0xFF0000));
  EXPECT_TRUE(backend->errorBoxes.empty());
}

TEST(DecodeBitmap, ReadsEveryKindOfFileInTheSeedCorpus) {
  // Palette pictures with and without run-length encoding, 5-5-5 and bit-field pixels, both row
  // orders, the old OS/2 header and the V5 header: each decodes to its size, and every file that
  // holds the same true-colour picture decodes to the same pixels.
  const std::string dir = std::string(TARNEL_SOURCE_DIR) + "/tests/fuzz/corpus/fuzz_bitmap/";
  std::vector<uint16_t> reference;
  int files = 0;
  for (const char* name : {"bits1.bmp", "bits4.bmp", "bits8.bmp", "bits8_short_palette.bmp", "rle4.bmp", "rle8.bmp",
                           "bits16_555.bmp", "bits8_1wide_topdown.bmp", "bits24.bmp", "bits24_topdown.bmp",
                           "bits32.bmp", "bits32_v5_bitfields.bmp", "os2_core24.bmp", "bits16_565_bitfields.bmp"}) {
    plat::Picture picture;
    ASSERT_TRUE(plat::LoadBitmapFile(dir + name, picture)) << name;
    EXPECT_EQ(picture.width, std::string(name).find("1wide") != std::string::npos ? 1 : 7) << name;
    EXPECT_EQ(picture.height, 5) << name;
    ++files;
    if (std::string(name).find("24") == std::string::npos && std::string(name).find("32") == std::string::npos &&
        std::string(name).find("565") == std::string::npos)
      continue;
    if (reference.empty()) reference = picture.pixels;
    EXPECT_EQ(picture.pixels, reference) << name;
  }
  EXPECT_EQ(files, 14);
  EXPECT_EQ(reference[1], plat::Rgb565(37 | 13 << 8 | 71 << 16));  // (1, 0) of the seed pictures
}

}  // namespace
