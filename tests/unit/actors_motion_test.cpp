// Frame and hit data: the line rules, the records, values brought into range, damaged files, the
// sets each loading fills, and the box lookup.
#include <cstring>
#include <memory>
#include <string>

#include "actors/assets.h"
#include "actors/motion_data.h"
#include "support/content_fixtures.h"
#include "support/test_env.h"

namespace {

using fixtures::CellRecord;
using fixtures::FrameRecord;
using testenv::GameTest;

// Hands the string's bytes and exact length to ParseHitData, so the text needs no terminator and
// may hold any bytes.
bool ParseHitText(const std::string& text, HitSet& set) {
  return ParseHitData(reinterpret_cast<const uint8_t*>(text.data()), text.size(), set);
}
// Same wrapper for frame text; the set is filled in place, and the result only reports whether the
// whole text was read.
bool ParseFrameText(const std::string& text, AnimSet& set) {
  return ParseFrameData(reinterpret_cast<const uint8_t*>(text.data()), text.size(), set);
}

// The sets are large: keep test copies off the stack.
std::unique_ptr<MotionSet> NewSet() { return std::make_unique<MotionSet>(); }

// The cases check that leading blanks of any kind are skipped, one sign is taken only when a digit
// follows it (so "- 5" is 0), reading stops at the first non-digit, and results past the int32
// range stop at INT32_MAX or INT32_MIN.
TEST(DecimalLine, ReadsLikeTheCLibrary) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"  -12", -12},        {"7abc", 7},           {"", 0},          {"abc", 0},
      {"+5", 5},             {"\t 3", 3},           {"- 5", 0},       {"0012", 12},
      {"12 34", 12},         {"-0", 0},             {"\r\v\f9", 9},   {"2147483647", 2147483647},
      {"99999999999", INT32_MAX}, {"-2147483648", INT32_MIN}, {"-99999999999999999999", INT32_MIN},
  };
  // strlen gives each case its exact length, so nothing past the text is offered to DecimalLine.
  for (const Case& c : cases) EXPECT_EQ(DecimalLine(c.text, std::strlen(c.text)), c.value) << '"' << c.text << '"';
  // Only the line's own bytes count.
  EXPECT_EQ(DecimalLine("123", 2), 12);
}

TEST(HitData, ReadsEveryFieldOfEveryCellInOrder) {
  CellRecord r;
  r.reserved = 77;
  r.anchorX = -5;
  r.anchorY = -40;
  r.boxes = {{{0, 96, 64, 96}, {10, -80, 20, 60}, {30, -50, 25, 10}, {0, 0, 0, 0}, {-8, -60, 16, 60}}};
  r.name = "punch 1";
  CellRecord last;
  last.anchorX = 126;
  last.name = "last";
  auto set = NewSet();
  // Only cells 3 and 126 are written; 126 checks that a high index is reached through every line
  // before it.
  ASSERT_TRUE(ParseHitText(fixtures::HitFileText({{3, r}, {126, last}}), set->Hits));
  const HitSet& h = set->Hits;
  EXPECT_EQ(h.Reserved[3], 77);
  EXPECT_EQ(h.AnchorX[3], -5);
  EXPECT_EQ(h.AnchorY[3], -40);
  for (int b = 0; b < kBoxCount; ++b) {
    EXPECT_EQ(h.BoxX[b][3], r.boxes[b][0]) << b;
    EXPECT_EQ(h.BoxY[b][3], r.boxes[b][1]) << b;
    EXPECT_EQ(h.BoxW[b][3], r.boxes[b][2]) << b;
    EXPECT_EQ(h.BoxH[b][3], r.boxes[b][3]) << b;
  }
  // A name keeps its line feed: the stored string is the whole line.
  EXPECT_STREQ(h.Name[3], "punch 1\n");
  EXPECT_EQ(h.AnchorX[126], 126);
  EXPECT_STREQ(h.Name[126], "last\n");
}

TEST(FrameData, ReadsEveryFieldOfEveryFrameInOrder) {
  // The expectations below trace the field order: cell, duration, damage, push, dx, dy, then
  // invincible, reserved1, command window, reserved2, ground reaction, air reaction and sound.
  FrameRecord f{12, 3, 9, 4, -6, 2, 1, 55, 1, 66, 2, 5, 11};
  auto set = NewSet();
  ASSERT_TRUE(ParseFrameText(fixtures::FrameFileText({{59, {FrameRecord{}, f}}}), set->Anims));
  const Animation& a = set->Anims.Anims[59];
  EXPECT_STREQ(a.Name, "anim 59\n");
  EXPECT_EQ(a.Cell[1], 12);
  EXPECT_EQ(a.Duration[1], 3);
  EXPECT_EQ(a.Damage[1], 9);
  EXPECT_EQ(a.Push[1], 4);
  EXPECT_EQ(a.Dx[1], -6);
  EXPECT_EQ(a.Dy[1], 2);
  const FrameFlags& x = a.Flags[1];
  EXPECT_EQ(x.Invincible, 1);
  EXPECT_EQ(x.Reserved1, 55);
  EXPECT_EQ(x.CommandWindow, 1);
  EXPECT_EQ(x.Reserved2, 66);
  EXPECT_EQ(x.GroundReaction, 2);
  EXPECT_EQ(x.AirReaction, 5);
  EXPECT_EQ(x.Sound, 11);
  // After the last listed frame the animation reads the end marker.
  EXPECT_EQ(a.Cell[2], kEndMarker);
  // Animation 0 was given no frames, yet its first cell is the end marker rather than the zero the
  // new set began with.
  EXPECT_EQ(set->Anims.Anims[0].Cell[0], kEndMarker);
}

TEST(MotionData, CrLfFilesReadTheSameAsLfFiles) {
  CellRecord r;
  r.anchorX = 7;
  r.boxes[1] = {10, -80, 20, 60};
  r.name = "名前 name";
  std::map<int, CellRecord> cells{{0, r}, {50, r}};
  std::map<int, std::vector<FrameRecord>> anims{{2, {FrameRecord{4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 3}}}};
  auto lf = NewSet(), crlf = NewSet();
  ASSERT_TRUE(ParseHitText(fixtures::HitFileText(cells, "\n"), lf->Hits));
  ASSERT_TRUE(ParseHitText(fixtures::HitFileText(cells, "\r\n"), crlf->Hits));
  ASSERT_TRUE(ParseFrameText(fixtures::FrameFileText(anims, "\n"), lf->Anims));
  ASSERT_TRUE(ParseFrameText(fixtures::FrameFileText(anims, "\r\n"), crlf->Anims));
  // Comparing the whole set byte for byte shows that no carriage return survives anywhere, names
  // included.
  EXPECT_EQ(std::memcmp(lf.get(), crlf.get(), sizeof(MotionSet)), 0);
  // The name ends in the line feed alone, and its multibyte text passes through unchanged.
  EXPECT_STREQ(crlf->Hits.Name[50], "名前 name\n");
}

TEST(FrameData, OutOfRangeValuesAreBroughtIntoRangeOnLoad) {
  std::vector<FrameRecord> frames = {
      {127, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12},                                // cell past the sheet, sound 12
      {-2, 99999, -99999, 40000, 2000000000, -2000000000, 0, 0, 0, 0, 0, 0, -1},  // huge values
      {126, -5, 0, 0, 0, 0, 123456789, -7, 3, 0, 99, -99, 11},                    // in range: kept
  };
  auto set = NewSet();
  ASSERT_TRUE(ParseFrameText(fixtures::FrameFileText({{0, frames}}), set->Anims));
  const Animation& a = set->Anims.Anims[0];
  // Cell 127 lies past the sheet and becomes the end marker. Sound 12 becomes 0, and so does -1
  // below, while 11 is kept.
  EXPECT_EQ(a.Cell[0], kEndMarker);
  EXPECT_EQ(a.Flags[0].Sound, 0);
  EXPECT_EQ(a.Cell[1], kEndMarker);
  // Large values stop at ±32767, not at -32768; for example, -99999 damage gives -32767.
  EXPECT_EQ(a.Duration[1], 32767);
  EXPECT_EQ(a.Damage[1], -32767);
  EXPECT_EQ(a.Push[1], 32767);
  EXPECT_EQ(a.Dx[1], 32767);
  EXPECT_EQ(a.Dy[1], -32767);
  EXPECT_EQ(a.Flags[1].Sound, 0);
  EXPECT_EQ(a.Cell[2], 126);
  EXPECT_EQ(a.Duration[2], -5);
  // The flag fields other than sound are not range-checked here: 123456789 is kept as read.
  EXPECT_EQ(a.Flags[2].Invincible, 123456789);
  EXPECT_EQ(a.Flags[2].GroundReaction, 99);
  EXPECT_EQ(a.Flags[2].AirReaction, -99);
  EXPECT_EQ(a.Flags[2].Sound, 11);
}

TEST(HitData, OutOfRangeAnchorsAndBoxesAreClamped) {
  CellRecord r;
  r.reserved = 2000000000;
  r.anchorX = 40000;
  r.anchorY = -40000;
  r.boxes[0] = {2000000000, -2000000000, 32768, -32768};
  auto set = NewSet();
  ASSERT_TRUE(ParseHitText(fixtures::HitFileText({{9, r}}), set->Hits));
  const HitSet& h = set->Hits;
  EXPECT_EQ(h.Reserved[9], 2000000000);  // kept as read: nothing uses it
  // Anchors and boxes follow the same symmetric limit, so 32768 gives 32767 and -32768 gives
  // -32767.
  EXPECT_EQ(h.AnchorX[9], 32767);
  EXPECT_EQ(h.AnchorY[9], -32767);
  EXPECT_EQ(h.BoxX[0][9], 32767);
  EXPECT_EQ(h.BoxY[0][9], -32767);
  EXPECT_EQ(h.BoxW[0][9], 32767);
  EXPECT_EQ(h.BoxH[0][9], -32767);
}

TEST(MotionData, ATruncatedFileStopsAtItsEndAndLeavesTheRestAlone) {
  auto set = NewSet();
  // 999 marks every cell the parse does not reach.
  for (int c = 0; c < kCellCount; ++c) set->Hits.AnchorX[c] = 999;
  std::strcpy(set->Hits.Name[6], "old");
  CellRecord r;
  r.anchorX = 1;
  std::map<int, CellRecord> cells;
  for (int c = 0; c < kCellCount; ++c) cells[c] = r;
  std::string text = fixtures::HitFileText(cells);
  // Cut inside cell 5: its reserved line, then its anchor "1" with no line feed after it.
  size_t cut = 0;
  // Each cell takes 24 lines. Skipping 5 × 24 + 1 lines passes cells 0 to 4 and cell 5's reserved
  // line. The extra byte kept by resize is the anchor digit with no line feed.
  for (int line = 0; line < 5 * 24 + 1; ++line) cut = text.find('\n', cut) + 1;
  text.resize(cut + 1);
  // A short file is reported as a failure, but what was read before the cut stays in the set.
  EXPECT_FALSE(ParseHitText(text, set->Hits));
  // Cell 5's anchor counts even though its line has no line feed.
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(set->Hits.AnchorX[c], 1) << c;
  // ASSERT stops at the first wrong cell, so one fault does not print 100 messages.
  for (int c = 6; c < kCellCount; ++c) ASSERT_EQ(set->Hits.AnchorX[c], 999) << c;
  EXPECT_STREQ(set->Hits.Name[6], "old");

  // Frame data the same way, cut after animation 0's name and two frames and a half.
  auto frames = NewSet();
  frames->Anims.Anims[1].Cell[0] = 44;
  std::string ftext = fixtures::FrameFileText({{0, {FrameRecord{5, 1}, FrameRecord{6, 2}, FrameRecord{7, 3}}}});
  cut = 0;
  // One name line, then 13 lines per frame: 1 + 2 × 13 + 2 keeps frames 0 and 1 and only the cell
  // and duration of frame 2.
  for (int line = 0; line < 1 + 2 * 13 + 2; ++line) cut = ftext.find('\n', cut) + 1;
  ftext.resize(cut);
  EXPECT_FALSE(ParseFrameText(ftext, frames->Anims));
  EXPECT_EQ(frames->Anims.Anims[0].Cell[1], 6);
  EXPECT_EQ(frames->Anims.Anims[0].Cell[2], 7);
  EXPECT_EQ(frames->Anims.Anims[0].Duration[2], 3);
  EXPECT_EQ(frames->Anims.Anims[0].Damage[2], 0);  // never reached: still zero
  EXPECT_EQ(frames->Anims.Anims[1].Cell[0], 44);

  // An empty file changes nothing.
  set->Hits.Reserved[0] = 31;
  // An empty text fails before writing anything.
  EXPECT_FALSE(ParseHitText("", set->Hits));
  EXPECT_EQ(set->Hits.Reserved[0], 31);
}

TEST(MotionData, OverLongNamesAreCutAndTheFollowingLinesStayInStep) {
  CellRecord r;
  r.name = std::string(1000, 'x');
  CellRecord next;
  next.reserved = 42;
  next.name = std::string(254, 'y');  // the longest name: kept whole, its line feed no longer fits
  auto set = NewSet();
  // CRLF line ends here check that the carriage return of an overlong line is dropped with the
  // rest of it.
  ASSERT_TRUE(ParseHitText(fixtures::HitFileText({{0, r}, {1, next}}, "\r\n"), set->Hits));
  EXPECT_EQ(std::strlen(set->Hits.Name[0]), static_cast<size_t>(kCellNameSize - 1));
  // Reserved 42 landing in cell 1 shows that the rest of the 1000-character line was skipped, not
  // read as the following fields.
  EXPECT_EQ(set->Hits.Reserved[1], 42);
  EXPECT_EQ(std::string(set->Hits.Name[1]), std::string(254, 'y'));

  std::string longName(300, 'n');
  std::string text = fixtures::FrameFileText({{0, {FrameRecord{9}}}});
  // This replaces only the first line, animation 0's name, and keeps its line feed.
  text.replace(0, text.find('\n'), longName);
  ASSERT_TRUE(ParseFrameText(text, set->Anims));
  EXPECT_EQ(std::strlen(set->Anims.Anims[0].Name), static_cast<size_t>(kAnimNameSize - 1));
  // Frame 0's cell is still 9, so the long name did not shift the lines that follow it.
  EXPECT_EQ(set->Anims.Anims[0].Cell[0], 9);
  EXPECT_STREQ(set->Anims.Anims[1].Name, "anim 1\n");
}

TEST(CellBoxes, MirrorAndWidenAsTheContactTestsNeedThem) {
  auto set = NewSet();
  HitSet& h = set->Hits;
  // Boxes are stored as four parallel arrays indexed [box type][cell].
  auto store = [&](int type, int cell, int32_t x, int32_t y, int32_t w, int32_t hh) {
    h.BoxX[type][cell] = x;
    h.BoxY[type][cell] = y;
    h.BoxW[type][cell] = w;
    h.BoxH[type][cell] = hh;
  };
  // Traced from the cases: for all but the picture, left = x + 2, top = y + 4, right = left + w +
  // 1 and bottom = top + h. Body 10, -80, 20, 60 gives 12, -76, 33, -16; facing 1 negates and
  // swaps left and right.
  store(BoxBody, 4, 10, -80, 20, 60);
  // The picture box keeps x and y. Facing 1 maps it across 320: 0..64 becomes 256..320.
  store(BoxPicture, 4, 0, 0, 64, 96);
  // In these cases a box is absent exactly when top equals bottom. So the zero-height attack box
  // is absent while the guard box with width 0 and height 3 is present.
  store(BoxAttack, 5, 5, 5, 0, 0);
  store(BoxGuard, 5, 5, 5, 0, 3);
  struct Case {
    int type, cell;
    uint32_t facing;
    CellBox box;
    bool absent;
  } cases[] = {
      {BoxBody, 4, 0, {12, -76, 33, -16}, false},
      {BoxBody, 4, 1, {-33, -76, -12, -16}, false},
      {BoxPicture, 4, 0, {0, 0, 64, 96}, false},
      {BoxPicture, 4, 1, {256, 0, 320, 96}, false},
      {BoxAttack, 5, 0, {7, 9, 8, 9}, true},
      {BoxAttack, 5, 1, {-8, 9, -7, 9}, true},
      {BoxGuard, 5, 0, {7, 9, 8, 12}, false},  // one pixel wide
      {BoxPush, 126, 0, {2, 4, 3, 4}, true},   // never stored: absent
      {BoxBody, 127, 0, {0, 0, 1, 0}, true},   // no such cell
      {BoxBody, -1, 0, {0, 0, 1, 0}, true},    // the end marker names no cell
      {5, 4, 0, {0, 0, 1, 0}, true},           // no such box
  };
  for (const Case& c : cases) {
    CellBox b = GetCellBox(c.type, c.cell, c.facing, h);
    EXPECT_EQ(b.left, c.box.left) << c.type << "/" << c.cell << "/" << c.facing;
    EXPECT_EQ(b.top, c.box.top) << c.type << "/" << c.cell << "/" << c.facing;
    EXPECT_EQ(b.right, c.box.right) << c.type << "/" << c.cell << "/" << c.facing;
    EXPECT_EQ(b.bottom, c.box.bottom) << c.type << "/" << c.cell << "/" << c.facing;
    EXPECT_EQ(BoxAbsent(b), c.absent) << c.type << "/" << c.cell << "/" << c.facing;
  }
}

class MotionFiles : public GameTest {
 protected:
  // MotionSets is shared global state; zeroing it gives each test the same start.
  void SetUp() override {
    GameTest::SetUp();
    std::memset(MotionSets, 0, sizeof MotionSets);
  }
  // A hit file whose cell 0 carries `mark` as its reserved value, and a frame file whose
  // animation 0 shows cell `mark % 127`.
  void WriteMarked(const std::string& base, int mark) {
    CellRecord r;
    r.reserved = mark;
    content.Write(base + ".HNT", fixtures::HitFileText({{0, r}}));
    // Taking mark modulo 127 keeps the cell below 127, which the frame loader would otherwise turn
    // into the end marker.
    content.Write(base + ".FRM", fixtures::FrameFileText({{0, {FrameRecord{mark % 127}}}}));
  }
};

TEST_F(MotionFiles, ReadersReportAMissingFileAndLeaveTheSetAlone) {
  MotionSets[3].Hits.AnchorX[0] = 5;
  MotionSets[3].Anims.Anims[0].Cell[0] = 6;
  // A missing file returns -1 and leaves the set untouched; a read file returns 1.
  EXPECT_EQ(ReadHitFile("NOPE.HNT", MotionSets[3].Hits), -1);
  EXPECT_EQ(ReadFrameFile("NOPE.FRM", MotionSets[3].Anims), -1);
  EXPECT_EQ(MotionSets[3].Hits.AnchorX[0], 5);
  EXPECT_EQ(MotionSets[3].Anims.Anims[0].Cell[0], 6);
  WriteMarked("JOE", 8);
  EXPECT_EQ(ReadHitFile("JOE.HNT", MotionSets[3].Hits), 1);
  EXPECT_EQ(ReadFrameFile("JOE.FRM", MotionSets[3].Anims), 1);
  EXPECT_EQ(MotionSets[3].Hits.Reserved[0], 8);
  EXPECT_EQ(MotionSets[3].Anims.Anims[0].Cell[0], 8);
}

TEST_F(MotionFiles, EachAssetGoesIntoItsSet) {
  // JOE against GYRIL with partners METCHEN and ALDIS on FIELD_2; the files of the screen sets
  // are written with names in other cases, as a case-insensitive file system would have them.
  for (int asset : {8, 10, 12, 14, 16, 18, 20, 22, 48}) WriteMarked(AssetNameTable[asset], asset);
  // The screen sets' files are written under their own names with mixed case.
  WriteMarked("common", kAssetCommon);
  WriteMarked("CharaSel", kAssetCharaSel);
  WriteMarked("OPENING", kAssetOpening);
  WriteMarked("ENDING", kAssetEnding);
  WriteMarked("STAFFROLL", kAssetStaffRoll);
  // -4 is a value no file carries, so it shows whether any loading touched the unused set.
  MotionSets[MotionUnused].Hits.Reserved[0] = -4;
  LoadMotionSets(AssetJoe, AssetGyril, AssetMetchen, AssetAldis, StageAsset(2));
  // Each entry is the mark of the asset expected in that set, and -4 for the unused set.
  const int expected[kMotionSetCount] = {8, 12, 10, 14, -4, 48, 77, 79, 80, 81, 82, 16, 20, 18, 22};
  for (int s = 0; s < kMotionSetCount; ++s) {
    EXPECT_EQ(MotionSets[s].Hits.Reserved[0], expected[s]) << "set " << s;
    // The unused set's frame data was zeroed and never loaded, so its cell check is skipped.
    if (s != MotionUnused) {
      EXPECT_EQ(MotionSets[s].Anims.Anims[0].Cell[0], expected[s] % 127) << "set " << s;
    }
  }

  // A later loading with files missing keeps what the sets held; values outside the table load
  // nothing.
  LoadMotionSets(AssetCollet, 1000, -4, AssetIce, 9999);
  // No set changed: missing files and asset numbers outside the table leave every mark as it was.
  for (int s = 0; s < kMotionSetCount; ++s) EXPECT_EQ(MotionSets[s].Hits.Reserved[0], expected[s]) << "set " << s;
}

TEST_F(MotionFiles, AnAssetInSeveralSetsFillsEachOfThemAlike) {
  // JOE on both sides and as both partners: every one of his sets gets his data.
  WriteMarked("JOE", 8);
  // The effects file is named with the Ef suffix and carries its own mark, 10, apart from the
  // fighter's 8.
  WriteMarked("JOEEf", 10);
  LoadMotionSets(AssetJoe, AssetJoe, AssetJoe, AssetJoe, StageAsset(1));
  for (int s : {MotionSide1, MotionSide2, MotionPartner1, MotionPartner2}) {
    EXPECT_EQ(MotionSets[s].Hits.Reserved[0], 8) << s;
    EXPECT_EQ(MotionSets[s].Anims.Anims[0].Cell[0], 8) << s;
  }
  for (int s : {MotionSide1Effects, MotionSide2Effects, MotionPartner1Effects, MotionPartner2Effects})
    EXPECT_EQ(MotionSets[s].Hits.Reserved[0], 10) << s;

  // A file that ends early leaves each set's own older values after its end.
  CellRecord r;
  r.reserved = 3;
  std::string text = fixtures::HitFileText({{0, r}});
  // Only the first half of the text is written, so the file ends inside cell 0's record.
  content.Write("JOE.HNT", text.substr(0, text.size() / 2));
  // 100 + s differs per set, so values copied from one set to another would show.
  for (int s : {MotionSide1, MotionSide2}) MotionSets[s].Hits.Reserved[120] = 100 + s;
  LoadMotionSets(AssetJoe, AssetJoe, AssetJoe, AssetJoe, StageAsset(1));
  for (int s : {MotionSide1, MotionSide2}) {
    // Cell 0 gets the new value from the cut file, while cell 120, past the cut, keeps each set's
    // own older value.
    EXPECT_EQ(MotionSets[s].Hits.Reserved[0], 3) << s;
    EXPECT_EQ(MotionSets[s].Hits.Reserved[120], 100 + s) << s;
  }
}

}  // namespace
