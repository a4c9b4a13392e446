// Checks the generated content of the game directory against what the game's code expects of it:
// every file the game opens exists and reads with the game's own readers, the record counts are
// exact, every animation the code can enter ends, cells and animations stay in range, sheets are
// 320 wide where a mirrored twin exists and the twin is its exact mirror, the cells the code
// looks for stand in the animations that need them, boxes are where the rules use them, and
// sounds and pictures have the formats and sizes the scenes draw and play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/motion_data.h"
#include "platform/canvas.h"
#include "platform/wave.h"

namespace {

std::string GameDir() { return TARNEL_GAME_DIR; }

std::vector<uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(GameDir() + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& name) { return std::ifstream(GameDir() + "/" + name).good(); }

size_t LineCount(const std::vector<uint8_t>& bytes) { return size_t(std::count(bytes.begin(), bytes.end(), uint8_t('\n'))); }

// One asset as the game loads it: its sheet, its hit data and its frame data.
struct Asset {
  std::string name;
  plat::Picture sheet;
  std::unique_ptr<HitSet> hits = std::make_unique<HitSet>();
  std::unique_ptr<AnimSet> anims = std::make_unique<AnimSet>();
  bool hasFrames = false;

  const Animation& Anim(int a) const { return anims->Anims[a]; }
  int Frames(int a) const {  // frames before the end marker (300 when there is none)
    for (int f = 0; f < kFrameCount; ++f)
      if (Anim(a).Cell[f] == kEndMarker) return f;
    return kFrameCount;
  }
  bool Shows(int a, int cell) const {
    for (int f = 0; f < Frames(a); ++f)
      if (Anim(a).Cell[f] == cell) return true;
    return false;
  }
  CellBox Box(int type, int cell) const { return GetCellBox(type, cell, 0, *hits); }
  bool Has(int type, int cell) const { return !BoxAbsent(Box(type, cell)); }
  int Width(int cell) const { return hits->BoxW[BoxPicture][cell]; }
  int Height(int cell) const { return hits->BoxH[BoxPicture][cell]; }
};

// Reads an asset with the game's readers, checking the exact record counts on the way.
std::unique_ptr<Asset> Load(const std::string& name, bool frames = true) {
  auto a = std::make_unique<Asset>();
  a->name = name;
  std::vector<uint8_t> bmp = ReadFile(name + ".bmp");
  EXPECT_TRUE(plat::DecodeBitmap(bmp.data(), bmp.size(), a->sheet)) << name << ".bmp";
  std::vector<uint8_t> hnt = ReadFile(name + ".HNT");
  EXPECT_EQ(LineCount(hnt), size_t(kCellCount * kHitLinesPerCell)) << name << ".HNT";
  EXPECT_TRUE(ParseHitData(hnt.data(), hnt.size(), *a->hits)) << name << ".HNT";
  if (frames) {
    std::vector<uint8_t> frm = ReadFile(name + ".FRM");
    EXPECT_EQ(LineCount(frm), size_t(kAnimCount * kFrameLinesPerAnim)) << name << ".FRM";
    a->hasFrames = ParseFrameData(frm.data(), frm.size(), *a->anims);
    EXPECT_TRUE(a->hasFrames) << name << ".FRM";
  }
  return a;
}

struct Fighter {
  const char* base;
  const char* portrait;
  std::vector<int> specials;   // animations 27..36 the command table enters
  std::vector<int> effects;    // effect animations beyond 0..3
  bool partner;                // tag-in and tag-out animations
  std::set<int> triggers;      // cells the fighter routine, chains or cues look at
  std::vector<int> airSpecials;  // specials entered in the air: they must come down from a jump
};

const std::vector<Fighter>& Roster() {
  static const std::vector<Fighter> r = {
      {"COLLET", "CHCOLLET", {27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, {6, 7, 8, 9}, true, {2, 4, 9, 15, 16, 17, 38, 47, 49, 52, 53}, {33, 34}},
      {"NOTHFEIR", "CHNOTHFEIR", {27, 28, 29, 30, 31, 34, 35}, {6, 7, 8, 9, 10}, false, {25, 35, 37, 38, 39, 43}, {}},
      {"JOE", "CHJOE", {27, 28, 31, 33, 34, 35}, {}, true, {11, 12}, {34}},
      {"GYRIL", "CHGYRIL", {27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, {6, 7}, true, {6, 35, 38, 46, 47}, {33, 34}},
      {"METCHEN", "CHMETCHEN", {27, 28, 29, 30, 31, 35}, {}, true, {7, 12, 15, 34}, {27, 28, 29, 30, 31}},
      {"ALDIS", "CHALDIS", {27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, {}, true, {12}, {28, 30}},
      {"REIA", "CHREIA", {27, 28, 29, 35}, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, true, {6, 9, 11, 12, 16, 23}, {}},
      {"FAULONA", "CHFAULONA", {27, 28, 29, 30, 31, 32, 33, 35}, {}, true, {17, 23, 24, 43, 44}, {27, 28, 29}},
      {"ICE", "CHICE", {27, 28, 29, 30, 31, 32, 35, 36}, {6, 7, 8, 9, 10, 11, 12}, true, {7, 10, 12, 16, 35, 36}, {27, 28}},
      {"DHAST", "CHDHAST", {27, 28, 29, 30, 31, 32, 35}, {6, 8}, true, {4, 6, 23, 39, 42, 43, 46}, {}},
      {"Oldcollet", "CHOLDCOLLET", {27, 28, 29, 30, 31, 32, 35, 36}, {6, 7}, false, {34, 64, 65}, {31, 32, 36}},
  };
  return r;
}

// Animations every fighter's code can enter besides its specials.
std::vector<int> CommonAnims(const Fighter& f) {
  std::vector<int> v;
  for (int a = 0; a <= 26; ++a) v.push_back(a);
  for (int a : {37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52}) v.push_back(a);
  if (f.partner) v.push_back(53), v.push_back(54);
  return v;
}

// Reaction animations that must carry a victim below the ground from any height.
const int kLandingAnims[] = {11, 12, 13, 15, 38, 39, 42, 49, 52};

void ExpectEnds(const Asset& a, int anim) {
  EXPECT_LT(a.Frames(anim), kFrameCount) << a.name << " anim " << anim << " has no end marker";
  EXPECT_GT(a.Frames(anim), 0) << a.name << " anim " << anim << " ends at once";
}

void ExpectCellsValid(const Asset& a) {
  for (int anim = 0; anim < kAnimCount; ++anim)
    for (int f = 0; f < a.Frames(anim); ++f) {
      int c = a.Anim(anim).Cell[f];
      ASSERT_TRUE(ValidCell(c)) << a.name << " anim " << anim << " frame " << f;
      EXPECT_GT(a.Width(c), 0) << a.name << " anim " << anim << " shows cell " << c << ", which has no picture";
      const FrameFlags& fl = a.Anim(anim).Flags[f];
      EXPECT_GE(fl.Sound, 0);
      EXPECT_LE(fl.Sound, 11);
    }
}

void ExpectPicturesOnSheet(const Asset& a, bool mirrored) {
  for (int c = 0; c < kCellCount; ++c) {
    int x = a.hits->BoxX[BoxPicture][c], y = a.hits->BoxY[BoxPicture][c], w = a.Width(c), h = a.Height(c);
    if (w == 0 && h == 0) continue;
    EXPECT_GE(x, 0) << a.name << " cell " << c;
    EXPECT_GE(y, 0) << a.name << " cell " << c;
    EXPECT_LE(x + w, a.sheet.width) << a.name << " cell " << c;
    EXPECT_LE(y + h, a.sheet.height) << a.name << " cell " << c;
    if (mirrored) {
      EXPECT_LE(x + w, 320) << a.name << " cell " << c;
    }
  }
}

void ExpectMirror(const plat::Picture& base, const std::string& mirrorName) {
  plat::Picture m;
  std::vector<uint8_t> bytes = ReadFile(mirrorName);
  ASSERT_TRUE(plat::DecodeBitmap(bytes.data(), bytes.size(), m)) << mirrorName;
  EXPECT_EQ(m.width, 320) << mirrorName;
  ASSERT_EQ(m.width, base.width) << mirrorName;
  ASSERT_EQ(m.height, base.height) << mirrorName;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      ASSERT_EQ(m.pixels[size_t(y) * m.width + x], base.pixels[size_t(y) * base.width + (base.width - 1 - x)])
          << mirrorName << " is not the mirror at (" << x << ", " << y << ")";
}

// Cumulative vertical movement of an animation, frame by frame.
std::vector<int> Heights(const Asset& a, int anim) {
  std::vector<int> h;
  int y = 0;
  for (int f = 0; f < a.Frames(anim); ++f) h.push_back(y += a.Anim(anim).Dy[f]);
  return h;
}

int TicksShown(const Asset& a, int anim, int cell) {  // longest run of ticks showing the cell
  int best = 0, run = 0;
  for (int f = 0; f < a.Frames(anim); ++f) {
    if (a.Anim(anim).Cell[f] == cell)
      run += std::max(0, int(a.Anim(anim).Duration[f])) + 1;
    else
      run = 0;
    best = std::max(best, run);
  }
  return best;
}

bool InAny(const Asset& a, const std::vector<int>& anims, int cell) {
  for (int anim : anims)
    if (a.Shows(anim, cell)) return true;
  return false;
}

// ---- fighters -------------------------------------------------------------------------------------

class FighterContent : public ::testing::TestWithParam<size_t> {};

TEST_P(FighterContent, BodyFramesAndBoxesServeTheRules) {
  const Fighter& f = Roster()[GetParam()];
  std::unique_ptr<Asset> body = Load(f.base);
  ASSERT_TRUE(body->hasFrames);
  EXPECT_EQ(body->sheet.width, 320) << f.base;
  ExpectPicturesOnSheet(*body, true);
  ExpectCellsValid(*body);
  std::vector<int> entered = CommonAnims(f);
  entered.insert(entered.end(), f.specials.begin(), f.specials.end());
  for (int a : entered) ExpectEnds(*body, a);

  // Cell 0 is the standing picture every new fighter shows; 61 and 62 are the win quotes and
  // fit the result screen's panel, and no animation shows them.
  EXPECT_GT(body->Width(0), 0);
  for (int q : {61, 62}) {
    EXPECT_GT(body->Width(q), 0) << f.base << " quote " << q;
    EXPECT_LE(body->Width(q), 160);
    EXPECT_LE(body->Height(q), 60);
    for (int a = 0; a < kAnimCount; ++a) EXPECT_FALSE(body->Shows(a, q)) << f.base << " anim " << a << " shows quote " << q;
  }
  // Every picture a fighter shows has a push box; guard boxes only in guarding animations;
  // a picture with an attack box is shown only by frames that do something when it hits.
  std::set<int> guardAnims = {7, 8, 48, 49};
  for (int a = 0; a < kAnimCount; ++a)
    for (int fr = 0; fr < body->Frames(a); ++fr) {
      int c = body->Anim(a).Cell[fr];
      EXPECT_TRUE(body->Has(BoxPush, c)) << f.base << " cell " << c << " (anim " << a << ") has no push box";
      if (body->Has(BoxGuard, c)) {
        EXPECT_TRUE(guardAnims.count(a)) << f.base << " anim " << a << " blocks with cell " << c;
      }
      if (body->Has(BoxAttack, c)) {
        const Animation& an = body->Anim(a);
        EXPECT_TRUE(an.Damage[fr] > 0 || an.Flags[fr].GroundReaction != 0)
            << f.base << " anim " << a << " frame " << fr << " strikes for nothing";
      }
    }
  for (int a : {7, 8}) {
    EXPECT_TRUE(body->Has(BoxGuard, body->Anim(a).Cell[0])) << f.base << " guard anim " << a;
    EXPECT_EQ(body->Anim(a).Dx[0], 0);
    EXPECT_EQ(body->Anim(a).Dy[0], 0);
    EXPECT_GE(body->Frames(a), 10) << "block stun lasts frames 0..9";
  }
  EXPECT_TRUE(body->Has(BoxGuard, body->Anim(48).Cell[0]));
  // Normal and air attacks hit with something (or send out something that does).
  for (int a = 17; a <= 26; ++a) {
    bool strikes = false;
    for (int fr = 0; fr < body->Frames(a); ++fr) {
      int c = body->Anim(a).Cell[fr];
      strikes |= (body->Has(BoxAttack, c) && body->Anim(a).Damage[fr] > 0) || f.triggers.count(c);
    }
    EXPECT_TRUE(strikes) << f.base << " attack anim " << a;
    if (a >= 23) {
      // Air attacks run with the jump: their own movement would add to it.
      for (int fr = 0; fr < body->Frames(a); ++fr) EXPECT_TRUE(body->Anim(a).Dx[fr] == 0 && body->Anim(a).Dy[fr] == 0) << f.base << " air attack " << a;
    }
  }
  // Specials start from standing, crouching, walking and jumping.
  for (int a : {0, 1, 2, 3, 4, 5, 6})
    for (int fr = 0; fr < body->Frames(a); ++fr) EXPECT_NE(body->Anim(a).Flags[fr].CommandWindow, 0) << f.base << " anim " << a;
  // Holding animations: the crouch's last frame and the guards' first frame do not move.
  int crouchLast = body->Frames(1) - 1;
  EXPECT_EQ(body->Anim(1).Dx[crouchLast], 0);
  EXPECT_EQ(body->Anim(1).Dy[crouchLast], 0);
  int walk = 0, back = 0;
  for (int fr = 0; fr < body->Frames(2); ++fr) walk += body->Anim(2).Dx[fr];
  for (int fr = 0; fr < body->Frames(3); ++fr) back += body->Anim(3).Dx[fr];
  EXPECT_GT(walk, 0);
  EXPECT_LT(back, 0);
  // Jumps rise, are long enough for air attacks, and end below the ground line.
  for (int a : {4, 5, 6}) {
    std::vector<int> h = Heights(*body, a);
    EXPECT_GE(h.size(), 10u);
    EXPECT_LT(*std::min_element(h.begin(), h.end()), -30) << f.base << " jump " << a;
    EXPECT_GT(h.back(), 0) << f.base << " jump " << a << " never lands";
  }
  // Reactions with a landing rule come down from any height of a jump.
  for (int a : kLandingAnims) {
    std::vector<int> h = Heights(*body, a);
    EXPECT_GT(h.back(), 70) << f.base << " anim " << a << " must fall below the ground from the top of a jump";
  }
  // Every animation that lifts the fighter brings it back to the ground line or below it (a
  // ground move that passes below it ends there, so one that goes on afterwards stops at it).
  for (int a : entered) {
    if (a == 53) continue;
    std::vector<int> h = Heights(*body, a);
    if (!h.empty() && *std::min_element(h.begin(), h.end()) < 0) {
      EXPECT_GE(h.back(), 0) << f.base << " anim " << a << " floats";
    }
  }
  for (int a : f.airSpecials) EXPECT_GT(Heights(*body, a).back(), 60) << f.base << " air special " << a;
  // Knocked out: stays down through the knock-out and result scenes.
  int lastKo = body->Frames(45) - 1;
  EXPECT_GE(body->Anim(45).Duration[lastKo], 600) << f.base;
  // Supers: frame 0 is held during the cut-in and frame 1 (skipped) copies it.
  for (int a : {35, 36})
    if (std::count(f.specials.begin(), f.specials.end(), a)) {
      EXPECT_EQ(body->Anim(a).Cell[1], body->Anim(a).Cell[0]) << f.base;
    }
  // Tag-in: comes down from 120 pixels up before it ends, moving forward into the view.
  if (f.partner) {
    std::vector<int> h = Heights(*body, 53);
    EXPECT_GE(h.back(), 120) << f.base;
    int dx = 0;
    for (int fr = 0; fr < body->Frames(53); ++fr) dx += body->Anim(53).Dx[fr];
    EXPECT_GT(dx, 40);
  }
  // Cells the code looks for appear in no standing, moving, guarding or reacting animation.
  std::vector<int> plain;
  for (int a = 0; a <= 16; ++a) plain.push_back(a);
  for (int a = 37; a <= 54; ++a) plain.push_back(a);
  for (int c : f.triggers)
    for (int a : plain) EXPECT_FALSE(body->Shows(a, c)) << f.base << " anim " << a << " shows trigger cell " << c;
}

TEST_P(FighterContent, VariantsAndEffectsAndPortraits) {
  const Fighter& f = Roster()[GetParam()];
  std::string base = f.base;
  plat::Picture sheet, alt;
  std::vector<uint8_t> b = ReadFile(base + ".bmp"), b2 = ReadFile(base + "2.bmp");
  ASSERT_TRUE(plat::DecodeBitmap(b.data(), b.size(), sheet));
  ASSERT_TRUE(plat::DecodeBitmap(b2.data(), b2.size(), alt));
  EXPECT_EQ(alt.width, sheet.width);
  EXPECT_EQ(alt.height, sheet.height);
  EXPECT_NE(alt.pixels, sheet.pixels) << base << "2.bmp should show other colours";
  ExpectMirror(sheet, base + "Rv.bmp");
  ExpectMirror(alt, base + "Rv2.bmp");

  std::unique_ptr<Asset> ef = Load(base + "Ef");
  ASSERT_TRUE(ef->hasFrames);
  ExpectPicturesOnSheet(*ef, true);
  ExpectCellsValid(*ef);
  ExpectMirror(ef->sheet, base + "EfRv.bmp");
  EXPECT_EQ(ef->Width(0), 1);
  EXPECT_FALSE(ef->Has(BoxBody, 0) || ef->Has(BoxAttack, 0));
  for (int a = 0; a <= 3; ++a) {
    ExpectEnds(*ef, a);
    for (int fr = 0; fr < ef->Frames(a); ++fr) EXPECT_FALSE(ef->Has(BoxAttack, ef->Anim(a).Cell[fr])) << base << "Ef anim " << a;
  }
  for (int a : {0, 2}) EXPECT_TRUE(ef->Anim(a).Dx[0] == 0 && ef->Anim(a).Dy[0] == 0);
  for (int q : {61, 62}) EXPECT_GT(ef->Width(q), 0) << base << "Ef quote " << q;
  for (int a : f.effects) {
    ExpectEnds(*ef, a);
    bool hits = false, body = false;
    for (int fr = 0; fr < ef->Frames(a); ++fr) hits |= ef->Has(BoxAttack, ef->Anim(a).Cell[fr]), body |= ef->Has(BoxBody, ef->Anim(a).Cell[fr]);
    EXPECT_TRUE(body) << base << "Ef anim " << a << " cannot be cancelled";
    (void)hits;
  }

  for (const std::string& p : {std::string(f.portrait), std::string(f.portrait) + "Rv"}) {
    plat::Picture pic;
    std::vector<uint8_t> bytes = ReadFile(p + ".bmp");
    ASSERT_TRUE(plat::DecodeBitmap(bytes.data(), bytes.size(), pic)) << p;
    EXPECT_EQ(pic.width, 160) << p;
    EXPECT_EQ(pic.height, 230) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, FighterContent, ::testing::Range(size_t(0), size_t(11)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(Roster()[i.param].base); });

// The cells each fighter's code looks for, in the moves that use them.
TEST(FighterTriggers, StandWhereTheirMovesNeedThem) {
  std::map<std::string, std::unique_ptr<Asset>> b;
  for (const Fighter& f : Roster()) b[f.base] = Load(f.base);
  auto specials = [](const Fighter& f) { return f.specials; };
  const Asset& collet = *b["COLLET"];
  const std::vector<int> cs = specials(Roster()[0]);
  for (int c : {38, 47, 49, 52, 53}) EXPECT_TRUE(InAny(collet, cs, c)) << "COLLET cell " << c;
  EXPECT_TRUE(collet.Shows(35, 49) || collet.Shows(36, 49));
  for (int a : cs) {
    if (collet.Shows(a, 38)) {
      EXPECT_EQ(TicksShown(collet, a, 38), 1) << "one resonance blade per throw";
    }
    if (collet.Shows(a, 47)) {
      EXPECT_EQ(TicksShown(collet, a, 47), 1);
    }
  }
  EXPECT_TRUE(collet.Shows(20, 9) || collet.Shows(20, 4));
  EXPECT_TRUE(collet.Shows(21, 15));
  EXPECT_TRUE(collet.Shows(22, 17));
  EXPECT_TRUE(collet.Has(BoxAttack, 9) && collet.Has(BoxAttack, 15) && collet.Has(BoxAttack, 17));

  const Asset& noth = *b["NOTHFEIR"];
  for (int c : {25, 35, 37, 38, 39}) EXPECT_TRUE(InAny(noth, Roster()[1].specials, c)) << "NOTHFEIR cell " << c;
  for (int a : Roster()[1].specials) {
    if (noth.Shows(a, 25)) {
      EXPECT_LT(TicksShown(noth, a, 25), 30);
    }
    if (noth.Shows(a, 35)) {
      EXPECT_LT(TicksShown(noth, a, 35), 30);
    }
    for (int c : {37, 38})
      if (noth.Shows(a, c)) {
        EXPECT_EQ(TicksShown(noth, a, c), 1);
      }
  }
  EXPECT_TRUE(noth.Shows(35, 43) && noth.Has(BoxAttack, 43));
  EXPECT_GE(noth.Frames(28), 7) << "voice cue at frame 6 of special 2";
  EXPECT_TRUE(noth.Shows(34, noth.Anim(34).Cell[1]) && noth.Frames(34) > 1) << "the super's follow-up";

  const Asset& joe = *b["JOE"];
  EXPECT_TRUE(joe.Shows(35, 12) && joe.Has(BoxAttack, 12));
  EXPECT_TRUE(InAny(joe, Roster()[2].specials, 11));
  EXPECT_GE(joe.Frames(33), 28);

  const Asset& gyril = *b["GYRIL"];
  for (int c : {6, 35, 38}) EXPECT_TRUE(InAny(gyril, Roster()[3].specials, c)) << "GYRIL cell " << c;
  EXPECT_TRUE(gyril.Shows(35, 46) && gyril.Shows(35, 47) && gyril.Has(BoxAttack, 46) && gyril.Has(BoxAttack, 47));
  // A hit at cell 46 puts the foe 15 pixels behind him, one at cell 47 15 pixels in front: 47 must
  // reach behind him and 46 ahead, or the super stops after its first hit.
  EXPECT_LE(gyril.Box(BoxAttack, 47).left, -10) << "GYRIL cell 47 reaches the foe behind him";
  EXPECT_GE(gyril.Box(BoxAttack, 46).right, 10) << "GYRIL cell 46 reaches the foe in front";
  for (int a : Roster()[3].specials)
    for (int c : {35, 38})
      if (gyril.Shows(a, c)) {
        EXPECT_EQ(TicksShown(gyril, a, c), 1) << "one claw wave per throw";
      }

  const Asset& metchen = *b["METCHEN"];
  EXPECT_TRUE(InAny(metchen, Roster()[4].specials, 34));
  EXPECT_TRUE(metchen.Shows(18, 12) && metchen.Shows(20, 15) && metchen.Shows(19, 7));
  for (int c : {7, 12, 15}) EXPECT_TRUE(metchen.Has(BoxAttack, c)) << "METCHEN chain cell " << c << " must strike";

  const Asset& aldis = *b["ALDIS"];
  EXPECT_TRUE(InAny(aldis, Roster()[5].specials, 12));
  for (int a : {27, 29}) {
    // The leaps leave the ground with the command window open, so that the follow-ups can start.
    std::vector<int> h = Heights(aldis, a);
    bool airborneWindow = false;
    for (size_t fr = 0; fr < h.size(); ++fr) airborneWindow |= h[fr] < 0 && aldis.Anim(a).Flags[fr].CommandWindow != 0;
    EXPECT_TRUE(airborneWindow) << "ALDIS anim " << a;
  }
  const std::pair<int, int> minimum[] = {{29, 41}, {31, 9}, {32, 19}, {33, 16}, {34, 14}};
  for (auto [a, n] : minimum) EXPECT_GE(aldis.Frames(a), n) << "ALDIS anim " << a;
  // Special 6 is guarded crouching by the computer: it passes under every standing guard.
  int guardBottom = -1000;
  for (const Fighter& f : Roster()) guardBottom = std::max(guardBottom, b[f.base]->Box(BoxGuard, b[f.base]->Anim(7).Cell[0]).bottom);
  bool low = false;
  for (int fr = 0; fr < aldis.Frames(32); ++fr) {
    int c = aldis.Anim(32).Cell[fr];
    if (!aldis.Has(BoxAttack, c)) continue;
    low = true;
    EXPECT_GT(aldis.Box(BoxAttack, c).top, guardBottom) << "ALDIS's low sweep meets a standing guard at cell " << c;
  }
  EXPECT_TRUE(low);

  const Asset& reia = *b["REIA"];
  EXPECT_TRUE(reia.Shows(27, 12) && reia.Shows(28, 12) && reia.Shows(29, 9) && reia.Shows(35, 16));
  std::vector<int> all;
  for (int a = 0; a < kAnimCount; ++a) all.push_back(a);
  for (int c : {6, 11, 23}) EXPECT_TRUE(InAny(reia, all, c)) << "REIA cell " << c;

  const Asset& faulona = *b["FAULONA"];
  for (int a : {27, 29}) EXPECT_TRUE(faulona.Shows(a, 23) || faulona.Shows(a, 24)) << "FAULONA anim " << a;
  EXPECT_EQ(faulona.Anim(35).Cell[3], 43);
  EXPECT_TRUE(faulona.Has(BoxAttack, 43) && faulona.Has(BoxAttack, 44));
  bool seventeenAtNine = false;
  for (int a = 0; a < kAnimCount; ++a) seventeenAtNine |= faulona.Frames(a) > 9 && faulona.Anim(a).Cell[9] == 17;
  EXPECT_TRUE(seventeenAtNine);
  EXPECT_GE(faulona.Frames(17), 16);
  EXPECT_GE(faulona.Frames(33), 20);

  const Asset& ice = *b["ICE"];
  for (int c : {7, 10, 12, 35, 36}) EXPECT_TRUE(InAny(ice, Roster()[8].specials, c)) << "ICE cell " << c;
  EXPECT_GT(ice.Width(16), 0) << "the story poses ICE with cell 16";

  const Asset& dhast = *b["DHAST"];
  for (int c : {39, 42, 43, 46}) EXPECT_TRUE(InAny(dhast, Roster()[9].specials, c)) << "DHAST cell " << c;
  bool rapid = false, finisher = false;
  for (int fr = 0; fr < dhast.Frames(35); ++fr) {
    int c = dhast.Anim(35).Cell[fr];
    if (!dhast.Has(BoxAttack, c)) continue;
    (c <= 42 ? rapid : finisher) = true;
  }
  EXPECT_TRUE(rapid && finisher) << "DHAST's super: rapid hits at cells up to 42, the finisher from 43";
  EXPECT_TRUE(dhast.Shows(19, 6) && dhast.Shows(21, 4) && (dhast.Shows(22, 4) || dhast.Shows(22, 23)));
  EXPECT_GE(dhast.Frames(21), 9);
  EXPECT_GE(dhast.Frames(17), 5);

  const Asset& old = *b["Oldcollet"];
  for (int c : {64, 65}) EXPECT_TRUE(InAny(old, Roster()[10].specials, c)) << "Oldcollet cell " << c;
  EXPECT_TRUE(old.Shows(20, 34));

  // Cells that spawn act on every tick they are shown: each throw shows its cell one tick at a
  // time (REIA's rain is 19 pieces a tick).
  const std::map<std::string, std::vector<int>> spawning = {
      {"REIA", {6, 9, 11, 12, 16, 23}}, {"ICE", {7, 10, 12, 35, 36}}, {"DHAST", {39, 42}}, {"Oldcollet", {64, 65}}};
  for (const auto& [name, cells] : spawning)
    for (int a = 0; a < kAnimCount; ++a)
      for (int c : cells)
        if (b[name]->Shows(a, c)) {
          EXPECT_EQ(TicksShown(*b[name], a, c), 1) << name << " anim " << a << " spawns from cell " << c << " on several ticks";
        }
  // Where a spawn depends on the move that shows the cell, the cell stands in each of those moves.
  EXPECT_TRUE(ice.Shows(27, 10) && ice.Shows(28, 10) && ice.Shows(36, 10)) << "freeze blades of special 1, special 2 and super 2";
  EXPECT_TRUE(ice.Shows(31, 35) && ice.Shows(32, 35)) << "freezing sprites of specials 5 and 6";
  EXPECT_TRUE(ice.Shows(35, 7) && ice.Shows(35, 36) && ice.Shows(29, 12));
  // FAULONA's dive kicks switch to the rebound only where they can touch something; her standing
  // A (which the computer guards crouching) strikes low, under a standing guard.
  EXPECT_TRUE(faulona.Has(BoxAttack, 23) && faulona.Has(BoxAttack, 24));
  const int standingGuardBottom = faulona.Box(BoxGuard, faulona.Anim(7).Cell[0]).bottom;
  bool kicksLow = false;
  for (int fr = 0; fr < faulona.Frames(17); ++fr) {
    int c = faulona.Anim(17).Cell[fr];
    if (faulona.Has(BoxAttack, c)) kicksLow = faulona.Box(BoxAttack, c).top > standingGuardBottom;
  }
  EXPECT_TRUE(kicksLow);
}

// A move started on the ground ends as soon as it passes below the ground line: no blow and no
// cell the code looks for may come after that. (Checked for the fighters drawn with their own
// poses; the stand-ins still come from the kit.)
TEST(FighterMoves, GroundMovesLandOnlyAfterTheirBlows) {
  for (const Fighter& f : Roster()) {
    const std::string base = f.base;
    if (base != "COLLET" && base != "REIA" && base != "FAULONA" && base != "ICE" && base != "DHAST" && base != "Oldcollet") continue;
    std::unique_ptr<Asset> body = Load(base);
    for (int a : f.specials) {
      if (std::count(f.airSpecials.begin(), f.airSpecials.end(), a)) continue;
      std::vector<int> h = Heights(*body, a);
      size_t below = size_t(std::find_if(h.begin(), h.end(), [](int y) { return y > 0; }) - h.begin());
      for (size_t fr = below + 1; fr < h.size(); ++fr) {
        EXPECT_FALSE(body->Anim(a).Damage[fr] > 0 || f.triggers.count(body->Anim(a).Cell[fr]))
            << base << " anim " << a << " frame " << fr << " comes after the landing";
      }
    }
  }
}

// The effects whose life ends by a rule of where they go must get there within their animation.
TEST(FighterEffects, TravelWhereTheirRulesEndThem) {
  auto travel = [](const Asset& a, int anim, bool horizontal) {
    int sum = 0;
    for (int fr = 0; fr < a.Frames(anim); ++fr) sum += horizontal ? a.Anim(anim).Dx[fr] : a.Anim(anim).Dy[fr];
    return sum;
  };
  // ICE's pieces take the cut-in's place when their animation ends: the blades thrown from the
  // air reach the floor from the top of a jump, and the sprites leave the band, before that.
  std::unique_ptr<Asset> ice = Load("ICEEf");
  for (int a : {8, 9}) EXPECT_GE(travel(*ice, a, false), 130) << "ICEEf anim " << a;
  for (int a : {10, 11}) EXPECT_GE(travel(*ice, a, true), 200) << "ICEEf anim " << a;
  // REIA's rain starts 160 to 210 pixels behind the view and up to 570 above the ground line: it
  // must come into the view and reach the floor. The dropping orb bursts below 10.
  std::unique_ptr<Asset> reia = Load("REIAEf");
  EXPECT_GE(travel(*reia, 16, true), 210);
  EXPECT_GT(travel(*reia, 16, false), 580);
  EXPECT_GT(travel(*reia, 13, false), 10);
  // Oldcollet's diving echo bursts on the floor; the straight one keeps its height.
  std::unique_ptr<Asset> old = Load("OldcolletEf");
  EXPECT_GT(travel(*old, 7, false), 0);
  EXPECT_EQ(travel(*old, 6, false), 0);
}

// Oldcollet's victory lines are COLLET's voices: her quote pictures say the same words (the same
// letter shapes; the colours of two sheets' palettes may differ slightly).
TEST(FighterQuotes, OldcolletSaysWhatColletsVoiceSays) {
  std::unique_ptr<Asset> collet = Load("COLLET"), old = Load("Oldcollet");
  for (int q : {61, 62}) {
    ASSERT_EQ(collet->Width(q), old->Width(q)) << q;
    ASSERT_EQ(collet->Height(q), old->Height(q)) << q;
    int cx = collet->hits->BoxX[BoxPicture][q], cy = collet->hits->BoxY[BoxPicture][q];
    int ox = old->hits->BoxX[BoxPicture][q], oy = old->hits->BoxY[BoxPicture][q];
    bool same = true;
    for (int y = 0; y < collet->Height(q); ++y)
      for (int x = 0; x < collet->Width(q); ++x)
        same &= (collet->sheet.pixels[size_t(cy + y) * collet->sheet.width + size_t(cx + x)] == 0) ==
                (old->sheet.pixels[size_t(oy + y) * old->sheet.width + size_t(ox + x)] == 0);
    EXPECT_TRUE(same) << "quote " << q;
  }
}

// The voice cues keyed by state and frame: the frame exists, a new picture comes between two cues
// of one move (a cue plays only while the cell's voice is unused), and a super's cue comes on a
// picture other than the one held through the cut-in (whose start played the move's own voice).
TEST(FighterTriggers, VoiceCueFramesCanSpeak) {
  struct Cue {
    const char* base;
    int anim;
    std::vector<int> frames;
  };
  const Cue cues[] = {
      {"NOTHFEIR", 27, {1}},      {"NOTHFEIR", 28, {1, 6}}, {"JOE", 21, {2}},   {"JOE", 33, {2, 6, 10, 14, 18, 22, 27}},
      {"GYRIL", 35, {4}},         {"ALDIS", 35, {2}},       {"ALDIS", 36, {2}}, {"ALDIS", 31, {8}},
      {"ALDIS", 32, {18}},        {"ALDIS", 29, {40}},      {"ALDIS", 34, {13}}, {"ALDIS", 33, {15}},
  };
  std::map<std::string, std::unique_ptr<Asset>> b;
  for (const Cue& c : cues) {
    if (!b.count(c.base)) b[c.base] = Load(c.base);
    const Asset& a = *b[c.base];
    const Animation& an = a.Anim(c.anim);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      int f = c.frames[i];
      ASSERT_LT(f, a.Frames(c.anim)) << c.base << " anim " << c.anim << " ends before its cue at frame " << f;
      if (i > 0) {
        bool change = false;
        for (int k = c.frames[i - 1] + 1; k <= f; ++k) change |= an.Cell[k] != an.Cell[k - 1];
        EXPECT_TRUE(change) << c.base << " anim " << c.anim << ": no new picture between the cues at frames " << c.frames[i - 1] << " and " << f;
      }
      if (c.anim == 35 || c.anim == 36) {
        EXPECT_NE(an.Cell[f], an.Cell[0]) << c.base << " super " << c.anim << " cue at frame " << f;
      }
    }
  }
}

// NOTHFEIR's and GYRIL's effects: the pillar grows on one long frame of cell 10 (its size is
// read by the code) and strikes; each burst piece strikes at most once; the falling stone fades
// in tick by tick and falls past the floor; the shards are harmless; the claw waves travel.
TEST(FighterEffects, PiecesPillarsStonesAndWaves) {
  std::unique_ptr<Asset> n = Load("NOTHFEIREf");
  const Animation& pillar = n->Anim(8);
  ASSERT_EQ(n->Frames(8), 2);
  EXPECT_EQ(pillar.Cell[0], 10);
  EXPECT_LE(pillar.Duration[0], 0);
  EXPECT_EQ(pillar.Cell[1], 10);
  EXPECT_GE(pillar.Duration[1], 25) << "the pillar stands until its timer reaches 25";
  EXPECT_TRUE(n->Has(BoxAttack, 10) && pillar.Damage[1] > 0);
  EXPECT_GT(n->Height(10), n->Width(10));
  for (int a : {6, 7}) {
    int runs = 0;
    for (int fr = 0; fr < n->Frames(a); ++fr) {
      bool strikes = n->Has(BoxAttack, n->Anim(a).Cell[fr]);
      bool before = fr > 0 && n->Has(BoxAttack, n->Anim(a).Cell[fr - 1]) && n->Anim(a).Cell[fr - 1] == n->Anim(a).Cell[fr];
      if (strikes && !before) ++runs;
    }
    EXPECT_EQ(runs, 1) << "NOTHFEIREf anim " << a << ": 29 pieces, one hit each at most";
  }
  for (int fr = 0; fr < n->Frames(9); ++fr) EXPECT_FALSE(n->Has(BoxAttack, n->Anim(9).Cell[fr])) << "shards do not strike";
  for (int fr = 0; fr <= 10; ++fr) EXPECT_LE(n->Anim(10).Duration[fr], 0) << "the stone fades in over frames 0..10";
  EXPECT_GT(Heights(*n, 10).back(), 99 + 15) << "a stone from 99 pixels up bursts past the floor";

  std::unique_ptr<Asset> g = Load("GYRILEf");
  for (int a : {6, 7}) {
    int dx = 0;
    bool hits = false;
    for (int fr = 0; fr < g->Frames(a); ++fr) dx += g->Anim(a).Dx[fr], hits |= g->Has(BoxAttack, g->Anim(a).Cell[fr]) && g->Anim(a).Damage[fr] > 0;
    EXPECT_GT(dx, 100) << "GYRILEf anim " << a << " travels";
    EXPECT_TRUE(hits) << "GYRILEf anim " << a;
  }
}

// ---- common, menus, stages ----------------------------------------------------------------------

TEST(CommonContent, EffectsAndDisplayCells) {
  std::unique_ptr<Asset> c = Load("COMMON");
  ASSERT_TRUE(c->hasFrames);
  EXPECT_EQ(c->sheet.width, 320);
  ExpectPicturesOnSheet(*c, true);
  ExpectCellsValid(*c);
  ExpectMirror(c->sheet, "COMMONRv.bmp");
  EXPECT_EQ(c->Anim(0).Cell[0], kEndMarker);
  for (int a = 1; a <= 15; ++a) ExpectEnds(*c, a);
  EXPECT_GE(c->Frames(12), 5);
  EXPECT_GE(c->Frames(14), 15);
  EXPECT_GE(c->Frames(15), 7);
  EXPECT_EQ(c->Width(0), 1);
  std::vector<int> cells = {23, 42, 47, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 103, 104, 105, 106, 107, 108, 109,
                            110, 111, 112, 113, 120, 121, 122};
  for (int d = 0; d < 10; ++d) cells.push_back(13 + d), cells.push_back(93 + d), cells.push_back(83 + d);
  for (int cell : cells) EXPECT_GT(c->Width(cell), 0) << "COMMON cell " << cell;
  EXPECT_EQ(c->Width(54), 301);
  EXPECT_EQ(c->Height(54), 22);
  for (int cell : {105, 106, 107, 108, 109, 121}) {
    EXPECT_LE(c->Height(cell), 20) << cell;
    EXPECT_LE(c->Width(cell), 110) << cell;
  }
  EXPECT_LE(c->Width(104), 320);
}

TEST(ScreenContent, MenusTitleEndingStaffRoll) {
  std::unique_ptr<Asset> sel = Load("CHARASEL"), op = Load("OPENING"), end = Load("ENDING"), staff = Load("STAFFROLL");
  std::vector<int> charasel = {0, 1, 24, 25, 26, 27, 28, 29, 30, 31, 34, 35, 41, 42, 43, 44, 53, 54, 55, 56, 57, 58, 59, 60, 61, 65, 66};
  for (int k = 13; k <= 23; ++k) charasel.push_back(k);
  for (int k = 45; k <= 52; ++k) charasel.push_back(k);
  for (int cell : charasel) EXPECT_GT(sel->Width(cell), 0) << "CHARASEL cell " << cell;
  for (int cell : {53, 54, 57}) EXPECT_LE(sel->Height(cell), 10) << "menu items are 10 pixels apart";
  EXPECT_EQ(sel->Width(61), 320) << "the strip tiles in copies 320 apart";
  // The scrolling floor textures continue below their boxes by their periods.
  EXPECT_LE(sel->hits->BoxY[BoxPicture][25] + sel->Height(25) + 65, sel->sheet.height);
  EXPECT_LE(sel->hits->BoxY[BoxPicture][35] + sel->Height(35) + 25, sel->sheet.height);
  for (int cell = 0; cell <= 15; ++cell) EXPECT_GT(op->Width(cell), 0) << "OPENING cell " << cell;
  for (int cell = 0; cell <= 2; ++cell) EXPECT_GT(end->Width(cell), 0) << "ENDING cell " << cell;
  for (const Asset* a : {sel.get(), op.get(), end.get(), staff.get()}) {
    ExpectPicturesOnSheet(*a, false);
    ExpectCellsValid(*a);
    for (int an = 0; an < kAnimCount; ++an)
      for (int fr = 0; fr < a->Frames(an); ++fr) EXPECT_EQ(a->Anim(an).Flags[fr].Sound, 0) << a->name << " plays sounds outside a match";
  }
}

TEST(StageContent, BackgroundsAndDecorations) {
  const std::vector<int> decorations[12] = {{}, {0, 1}, {0, 1}, {0, 1, 2, 3}, {0, 1}, {0, 1}, {0, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}, {}};
  for (int n = 1; n <= 11; ++n) {
    std::string base = "FIELD_" + std::to_string(n);
    plat::Picture bg;
    std::vector<uint8_t> bytes = ReadFile(base + ".bmp");
    ASSERT_TRUE(plat::DecodeBitmap(bytes.data(), bytes.size(), bg)) << base;
    EXPECT_EQ(bg.width, 320);
    EXPECT_EQ(bg.height, 240);
    std::unique_ptr<Asset> ef = Load(base + "Ef");
    ASSERT_TRUE(ef->hasFrames);
    EXPECT_EQ(ef->sheet.width, 320);
    ExpectMirror(ef->sheet, base + "EfRv.bmp");
    ExpectCellsValid(*ef);
    EXPECT_EQ(ef->Width(0), 1) << base << "Ef cell 0 is blank";
    for (int a : decorations[n]) ExpectEnds(*ef, a);
    // Stages 2 and 5 keep every decoration behind the background: their sky is transparent.
    if (n == 2 || n == 5) {
      EXPECT_EQ(bg.pixels[size_t(10) * 320 + 160], 0) << base;
    }
  }
}

// ---- loose pictures ---------------------------------------------------------------------------------

TEST(PictureContent, LoosePicturesAndLauncher) {
  for (const char* name : {"end01_2.BMP", "end02.BMP", "tntitle.bmp", "story02.bmp", "story03.bmp", "story04.bmp", "Send01.bmp",
                           "Send02.bmp", "Send03.bmp", "Send04.bmp", "Send05.bmp", "Send06.bmp", "Send07.bmp", "STFRLBG.bmp",
                           "tnmap.bmp", "tnmap2.bmp"}) {
    plat::Picture p;
    std::vector<uint8_t> bytes = ReadFile(name);
    ASSERT_TRUE(plat::DecodeBitmap(bytes.data(), bytes.size(), p)) << name;
    EXPECT_EQ(p.width, 320) << name;
    EXPECT_EQ(p.height, 240) << name;
  }
  // The launcher's background: 300 × 296, 24 bits, a navy status box framed in white.
  std::vector<uint8_t> bytes = ReadFile("tarnelcfg.bmp");
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);
  plat::Picture p;
  ASSERT_TRUE(plat::DecodeBitmap(bytes.data(), bytes.size(), p));
  ASSERT_EQ(p.width, 300);
  ASSERT_EQ(p.height, 296);
  auto at = [&](int x, int y) { return p.pixels[size_t(y) * 300 + x]; };
  uint16_t white = plat::Rgb565(0xFFFFFF), navy = plat::Rgb565(0x800000);
  EXPECT_EQ(at(0, 192), white);
  EXPECT_EQ(at(299, 290), white);
  EXPECT_EQ(at(150, 192), white);
  EXPECT_EQ(at(0, 240), white);
  EXPECT_EQ(at(150, 240), navy);
  EXPECT_EQ(at(5, 200), navy);
  EXPECT_EQ(at(298, 286), navy);
}

// Opaque pixels never turn into the transparent 16-bit value: no colour of a picture is
// near-black without being black.
TEST(PictureContent, NoOpaqueColourVanishes) {
  for (const char* name : {"COLLET.bmp", "COLLET2.bmp", "COLLETEf.bmp", "COMMON.bmp", "CHARASEL.bmp", "OPENING.bmp", "FIELD_4.bmp",
                           "FIELD_10.bmp", "CHDHAST.bmp", "end02.BMP", "tnmap.bmp"}) {
    std::vector<uint8_t> b = ReadFile(name);
    ASSERT_GE(b.size(), 54u) << name;
    int bits = b[28] | b[29] << 8;
    uint32_t offset = b[10] | b[11] << 8 | b[12] << 16 | uint32_t(b[13]) << 24;
    ASSERT_LE(offset, b.size()) << name;
    auto vanishing = [](int r, int g, int bl) { return (r | g | bl) != 0 && r < 8 && g < 8 && bl < 8; };
    if (bits == 8) {
      for (size_t i = 54; i + 3 < offset; i += 4) EXPECT_FALSE(vanishing(b[i + 2], b[i + 1], b[i])) << name << " palette entry " << (i - 54) / 4;
    } else {
      ASSERT_EQ(bits, 24) << name;
      for (size_t i = offset; i + 2 < b.size(); i += 3) ASSERT_FALSE(vanishing(b[i + 2], b[i + 1], b[i])) << name;
    }
  }
}

// ---- sounds -----------------------------------------------------------------------------------------

double Seconds(const std::string& name) {
  std::vector<uint8_t> bytes = ReadFile(name);
  plat::WaveData w;
  if (!plat::DecodeWave(bytes.data(), bytes.size(), w) || w.format.samplesPerSec == 0) return -1;
  return double(w.Frames()) / w.format.samplesPerSec;
}

TEST(SoundContent, MusicIntrosLastTheirHandOverTime) {
  struct Piece {
    const char* intro;
    const char* loop;
    double introSeconds;  // 0: the intro file loops by itself
  };
  const Piece pieces[] = {{"SELECT_1", "SELECT_2", 13.7},  {"STORY_1", "STORY_1", 1.0},     {"STAFFROLL_1", "STAFFROLL_2", 1.0},
                          {"COLLET_1", "COLLET_2", 13.7},  {"Faulona1", "Faulona2", 10.57}, {"GYRIL_1", "GYRIL_2", 1.0},
                          {"DAST", nullptr, 0},            {"METCH_1", "METCH_2", 8.88},    {"REIA1", "REIA2", 10.65},
                          {"JOE1", "JOE2", 8.53},          {"ALDIS_1", "ALDIS_2", 1.0},     {"ICE1", "ICE2", 14.78},
                          {"NOTHFEIR_1", "NOTHFEIR_2", 1.0}};
  for (const Piece& p : pieces) {
    double intro = Seconds(std::string("bgm/") + p.intro + ".wav");
    ASSERT_GT(intro, 0) << p.intro;
    if (p.loop && std::string(p.loop) != p.intro) {
      EXPECT_NEAR(intro, p.introSeconds, 0.002) << p.intro << " must end when the loop takes over";
      EXPECT_GT(Seconds(std::string("bgm/") + p.loop + ".wav"), 4.0) << p.loop;
    } else {
      EXPECT_GT(intro, 4.0) << p.intro << " loops by itself";
    }
  }
  for (const char* jingle : {"bgm/B_BATTLE.wav", "bgm/WIN.wav"}) EXPECT_GT(Seconds(jingle), 1.0) << jingle;
  // The virtual disc: one track per CD track number of the pieces.
  for (int t = 1; t <= 13; ++t) {
    char name[32];
    std::snprintf(name, sizeof name, "cdaudio/track%02d.wav", t);
    EXPECT_GT(Seconds(name), 4.0) << name;
  }
}

TEST(SoundContent, EffectsAndEveryVoiceOfTheLists) {
  for (const char* e : {"SFX-05.WAV", "SFX-06.WAV", "SFX-07.WAV", "SFX-0B.WAV", "guard.wav", "fire.wav", "freeze.wav", "bunn.wav",
                        "bott.wav", "syaatt.wav", "Rush.wav"}) {
    double s = Seconds(std::string("sound/") + e);
    EXPECT_GT(s, 0.05) << e;
    EXPECT_LT(s, 2.0) << e;
  }
  const std::map<std::string, std::vector<std::string>> lists = {
      {"COLLET", {"EMPTY", "hibiki04", "DA", "hibiki1", "DS", "IKU", "DL", "SERIFU2", "SERIFU1", "EI", "Ya"}},
      {"NOTHFEIR", {"EMPTY", "hit", "down", "dark", "mudana", "owarida", "ikiruka", "hitono", "cross", "fire"}},
      {"JOE", {"EMPTY", "uo", "gua", "ora2", "moe", "ikuze", "win02", "win01", "ora4"}},
      {"GYRIL", {"EMPTY", "UWAA", "UOA", "SPLASH", "KURAEE2I", "RIBASARU", "TORNED", "KURAEE", "FUN", "KOROSI", "KUREIJI"}},
      {"METCHEN", {"EMPTY", "me2", "me3", "me1", "me44"}},
      {"ALDIS", {"EMPTY", "6", "3", "5", "9", "8", "1", "2", "4", "7"}},
      {"REIA", {"EMPTY", "reira05", "reira06", "reira11", "reira10", "reira03", "REIA_mari02", "REIA_mari01", "reira04", "reira07", "reira09", "reira08"}},
      {"FAULONA", {"EMPTY", "KUFU", "NNNN", "KAKUSYU", "hakujinsyu", "hissatu", "SAKEKASIR", "kati2", "kati1", "DA", "EI", "ya"}},
      {"ICE", {"EMPTY", "hit", "down", "freezeblade", "heavensgate", "freezingsprite", "dontescape", "icesheet", "hayaku", "ninngen", "oowazashou", "oowazadai"}},
      {"DHAST", {"EMPTY", "Dhast03", "Dhast04", "Dhast08", "Dhast06", "Dhast05", "Dhast01", "Dhast02", "Dhast07", "Dhast10", "Dhast09"}},
  };
  size_t files = 0;
  for (const auto& [dir, names] : lists)
    for (const std::string& n : names) {
      std::string path = "voice/" + dir + "/" + n + ".wav";
      double s = Seconds(path);
      EXPECT_GT(s, 0) << path;
      if (n != "EMPTY") {
        EXPECT_GT(s, 0.1) << path << " says nothing";
      }
      ++files;
    }
  EXPECT_EQ(files, 103u);
}

TEST(ContentFiles, EveryNamedFileExists) {
  std::vector<std::string> names;
  for (const Fighter& f : Roster()) {
    std::string b = f.base;
    for (const char* s : {".bmp", "Rv.bmp", "2.bmp", "Rv2.bmp", "Ef.bmp", "EfRv.bmp", ".HNT", ".FRM", "Ef.HNT", "Ef.FRM"}) names.push_back(b + s);
    names.push_back(std::string(f.portrait) + ".bmp");
    names.push_back(std::string(f.portrait) + "Rv.bmp");
  }
  for (int n = 1; n <= 11; ++n) {
    std::string b = "FIELD_" + std::to_string(n);
    for (const char* s : {".bmp", "Ef.bmp", "EfRv.bmp", "Ef.HNT", "Ef.FRM"}) names.push_back(b + s);
  }
  for (const char* s : {"COMMON.bmp", "COMMONRv.bmp", "COMMON.HNT", "COMMON.FRM"}) names.push_back(s);
  for (const char* a : {"CHARASEL", "OPENING", "ENDING", "STAFFROLL"})
    for (const char* s : {".bmp", ".HNT", ".FRM"}) names.push_back(std::string(a) + s);
  for (const std::string& n : names) EXPECT_TRUE(Exists(n)) << n;
  EXPECT_EQ(names.size(), 110u + 22u + 55u + 16u);
}

}  // namespace
