// COMMON: the heads-up display (frame, bars, digits, icons), the fight banners and announcements,
// sparks, dust, shadows, flames, smoke, electric sparks, the aura, hit particles, the pause and
// continue panels and the letterbox bar.
#include "content/assets.h"
#include "content/fx.h"
#include "content/lettering.h"
#include "content/words.h"

namespace content {

namespace {

// Banner lettering: a three-stop gradient whose middle stop lies 40% of the way from the top
// colour to the bottom colour, a dark outline, a pale second outline one pixel wide and a shadow
// two pixels right and down.
LetterStyle BannerStyle(int height, Col top, Col bottom) {
  LetterStyle s = Style(1, height, top, bottom, Hex(0x200810), 2.0f, true);
  s.fill.stops = {{0, top}, {0.5f, Mix(top, bottom, 0.4f)}, {1, bottom}};
  s.outline2 = Hex(0xFFF0D0);
  s.outline2Width = 1.0f;
  s.shadow = Hex(0x100008);
  s.shadowDx = 2, s.shadowDy = 2;
  return s;
}

// Fits the words within maxW pixels (300 unless given), so the picture's size follows the words.
Img Banner(const char* sjis, int height, Col top, Col bottom, int maxW = 300) {
  return LetterFit(sjis, BannerStyle(height, top, bottom), maxW);
}

// The 301 × 22 heads-up frame: plate, two life troughs, centre medallion, four cleared gauge
// windows and a gold rim, in that order.
Img HudFrame() {
  const int W = 301, H = 22;
  Img f(W, H);
  Col metal = Hex(0x8890A8), gold = Hex(0xE8C060);
  // Outer plate.
  FillShaded(f, One(Polygon({{0, 4}, {4, 0}, {297, 0}, {301, 4}, {301, 17}, {297, 21}, {4, 21}, {0, 17}})),
             [&](float, float y) { return Mix(Hex(0x404860), Hex(0x181828), y / H); });
  // Life troughs (the bars are drawn over the frame): dark red.
  Fill(f, One(RectC(1, 5, 125, 9)), Hex(0x181018));
  // The troughs mirror each other: 1..125 and 175..299 each leave one pixel inside the 301-wide
  // plate.
  Fill(f, One(RectC(175, 5, 125, 9)), Hex(0x181018));
  // (y - 6) / 7 runs from 0 on the top inner row to about 0.86 on the last of the 7 rows.
  FillShaded(f, One(RectC(2, 6, 123, 7)), [&](float, float y) { return Mix(Hex(0x401018), Hex(0x200810), (y - 6) / 7); });
  FillShaded(f, One(RectC(176, 6, 123, 7)), [&](float, float y) { return Mix(Hex(0x401018), Hex(0x200810), (y - 6) / 7); });
  // Centre medallion.
  FillShaded(f, One(Polygon({{128, 0}, {173, 0}, {180, 11}, {173, 21}, {128, 21}, {121, 11}})),
             [&](float x, float y) { return Mix(Hex(0xF8E090), Hex(0x906020), Clamp01((y + std::fabs(x - 150) * 0.2f) / 24)); });
  Fill(f, One(Polygon({{132, 3}, {169, 3}, {175, 11}, {169, 18}, {132, 18}, {126, 11}})), Hex(0x283050));
  Fill(f, One(EllipseC(Pt(150.5f, 10.5f), 8, 6)), Hex(0xE8C060));
  Fill(f, One(EllipseC(Pt(150.5f, 10.5f), 5, 3.5f)), Hex(0xFFF4C0));
  // Windows for the power and contact gauges, which lie under the frame: transparent black.
  auto window = [&](float x, float y, float w, float h) {
    // The metal border is filled first, and then the inside is set to fully transparent rather
    // than blended, leaving a metal edge around a hole. Pixels outside the picture are skipped.
    Fill(f, One(RectC(x - 1, y - 1, w + 2, h + 2)), metal);
    // Truncation sets the cleared span: window(46, 16, 79, 5) clears x 46..124 and y 16..20.
    for (int yy = int(y); yy < int(y + h); ++yy)
      for (int xx = int(x); xx < int(x + w); ++xx)
        if (f.inside(xx, yy)) f.at(xx, yy) = Col(0, 0, 0, 0);
  };
  // The power bar (cell 65, 77 × 4) fits this 79 × 5 window, and the contacts bar (cell 122, 80 ×
  // 4) fits the 82 × 4 contact windows.
  window(46, 16, 79, 5);   // side 1 power: x 56..134 on screen
  window(177, 16, 79, 5);  // side 2 power
  window(2, 1, 82, 4);     // side 1 contacts
  window(218, 1, 82, 4);   // side 2 contacts
  // Gold rim.
  StrokePoly(f, {{0.5f, 4}, {4, 0.5f}, {297, 0.5f}, {300.5f, 4}, {300.5f, 17}, {297, 21}, {4, 21}, {0.5f, 17}}, 1.0f, gold, 1, true);
  // Hardening comes after the rim, so the rim's soft edge is thresholded along with everything
  // else.
  HardenAlpha(f, 0.5f);
  return f;
}

Img Bar(int w, int h, Col top, Col mid, Col bottom) {
  Img b(w, h);
  for (int y = 0; y < h; ++y) {
    // A one-row bar would divide by zero, so it takes t = 0 (the top colour) instead.
    float t = h > 1 ? float(y) / (h - 1) : 0;
    // Top runs to mid over the first 40% of rows and mid to bottom over the rest; for h = 7, row 2
    // (t ≈ 0.33) is 83% toward mid and row 3 (t = 0.5) is 17% toward bottom.
    Col c = t < 0.4f ? Mix(top, mid, t / 0.4f) : Mix(mid, bottom, (t - 0.4f) / 0.6f);
    for (int x = 0; x < w; ++x) b.at(x, y) = c;
  }
  return b;
}

Img Digit(char d, int height, Col top, Col bottom) {
  // A one-character string, terminated, in banner style with no second outline, a 1.5 outline and
  // a one-pixel shadow.
  char s[2] = {d, 0};
  LetterStyle st = BannerStyle(height, top, bottom);
  st.outline2Width = 0;
  st.outlineWidth = 1.5f;
  st.shadowDx = st.shadowDy = 1;
  return LetterFit(s, st, 64);
}

Img Plate(const char* sjis, Col colour) {
  // A small announcement: a slanted plate with white words, at most 110 × 20.
  Img t = LetterFit(sjis, Style(1, 13, Hex(0xFFFFFF), Hex(0xFFF0C0), Hex(0x100810), 1.2f, true), 96);
  // The plate is 16 wider than the words, capped at 110; words 60 wide give a 76-wide plate.
  int w = std::min(110, t.w + 16);
  Img p(w, 20);
  // A parallelogram slanted 6 pixels, darkening from left to right until it is 60% toward black at
  // the right edge.
  FillShaded(p, One(Polygon({{6, 1}, {float(w), 1}, {float(w - 6), 19}, {0, 19}})),
             [&](float x, float) { return Mix(colour, Mix(colour, Hex(0x000000), 0.6f), x / w); });
  StrokePoly(p, {{6, 1}, {float(w - 0.5f), 1}, {float(w - 6), 19}, {0.5f, 19}}, 1.0f, Mix(colour, Hex(0xFFFFFF), 0.6f), 1, true);
  // Centred; integer division puts an odd leftover pixel on the right and bottom.
  Blit(p, t, (w - t.w) / 2, (20 - t.h) / 2);
  HardenAlpha(p, 0.5f);
  return p;
}

// Rounded body with a vertical gradient, a gold border 3 pixels in, the heading centred at y 2,
// and each word centred on its given x and on wordsY.
Img Panel(int w, int h, const char* heading, const char* left, int leftX, const char* right, int rightX, int wordsY) {
  Img p(w, h);
  FillShaded(p, One(RoundRectC(0.5f, 0.5f, w - 1.0f, h - 1.0f, 6)), [&](float, float y) { return Mix(Hex(0x283068), Hex(0x10122C), y / h); });
  StrokePoly(p, {{3, 3}, {float(w - 3), 3}, {float(w - 3), float(h - 3)}, {3, float(h - 3)}}, 1.0f, Hex(0xE8C060), 1, true);
  Img head = Letter(heading, Style(1, 14, Hex(0xFFF4C0), Hex(0xE8B040), Hex(0x100810), 1.2f, true));
  Blit(p, head, (w - head.w) / 2, 2);
  LetterStyle ws = Style(1, 12, Hex(0xFFFFFF), Hex(0xD8E0FF), Hex(0x080818), 1.0f);
  Img l = Letter(left, ws), r = Letter(right, ws);
  Blit(p, l, leftX - l.w / 2, wordsY - l.h / 2);
  Blit(p, r, rightX - r.w / 2, wordsY - r.h / 2);
  HardenAlpha(p, 0.5f);
  return p;
}

Img Marker(bool left) {
  Img m(7, 18);
  Col c = Hex(0xFFE070);
  if (left) {
    // A bracket opening to the right: a bar at x 1..3 with arms reaching x 6 at the top and
    // bottom; the other branch is its mirror.
    Fill(m, One(Polygon({{1, 0}, {6, 0}, {6, 2}, {3, 2}, {3, 16}, {6, 16}, {6, 18}, {1, 18}})), c);
  } else {
    Fill(m, One(Polygon({{0, 0}, {5, 0}, {5, 18}, {0, 18}, {0, 16}, {3, 16}, {3, 2}, {0, 2}})), c);
  }
  Outline(m, Hex(0x301808), 0.2f);
  return m;
}

}  // namespace

// Every picture goes into a fixed numbered cell through put, which also names that cell's record;
// then the animations are built from those cells, and everything is written once at the end. Cell
// numbers are slots rather than a sequence: sparks 1–8, impact 9–12, combo digits 13–22, dust
// 24–27, flames 29–36, aura 67–72 and so on.
void BuildCommon(const std::vector<FighterSpec>& roster, Output& out) {
  MotionData data;
  SheetPacker sheet(1);
  // Cell 0 is a blank 1 × 1 picture added with the true flag, like the aura cells; put never
  // passes that flag.
  sheet.Add(0, CellPicture::Centred(Img(1, 1)), true);
  auto put = [&](int cell, const Img& img, const char* name) {
    sheet.Add(cell, CellPicture::Centred(img));
    data.cells[size_t(cell)].name = name;
  };
  // Sparks.
  for (int i = 0; i < 4; ++i) put(1 + i, Keyed(Spark(14 + i * 4, 8, 0.25f - i * 0.04f, Hex(0xE8F4FF), Hex(0x4080FF), i * 0.3f, 3)), "guard spark");
  // Hit sparks grow by 5 pixels per frame (16, 21, 26, 31) while the third argument falls from
  // 0.30 to 0.15.
  for (int i = 0; i < 4; ++i) put(5 + i, Keyed(Spark(16 + i * 5, 10, 0.3f - i * 0.05f, Hex(0xFFF0A0), Hex(0xFF5010), i * 0.25f, 5)), "hit spark");
  // Ground impact: a flattened shock ring.
  for (int i = 0; i < 4; ++i) {
    Img r = Ring(40, 6 + i * 4.0f, 5 - i, Hex(0xF0E0C0), Hex(0x806040));
    // Each ring is drawn at 40 and then squashed to 48 × 14 so that it lies flat on the ground.
    Img flat = Resize(r, 48, 14);
    put(9 + i, Keyed(flat, 0.1f), "impact");
  }
  // Dust puffs.
  for (int i = 0; i < 4; ++i) put(24 + i, Puff(12 + i * 3, i / 3.0f, Hex(0xC8B8A0), 7 + i), "dust");
  put(28, ShadowEllipse(36, 7), "shadow");
  // Flames, smoke.
  for (int i = 0; i < 8; ++i) put(29 + i, Keyed(Flame(10, 16, i / 8.0f, 17 + i)), "flame");
  for (int i = 0; i < 4; ++i) put(37 + i, Puff(10 + i * 3, i / 3.0f, Hex(0x505058), 31 + i), "smoke");
  // Electric spark particles: all the size of cell 42 (the size reference).
  for (int i = 0; i < 5; ++i) put(41 + i, Keyed(Bolt(12, 12, 50 + i, Hex(0xF0F8FF), Hex(0x60A0FF))), "electric spark");
  put(47, Keyed(Spark(9, 4, 0.35f, Hex(0xFFFFFF), Hex(0xFFD060), 0.4f, 9)), "super sparkle");
  // Aura: a rising column of light.
  for (int i = 0; i < 6; ++i) {
    // Every pixel below is written opaque with the glow carried in its brightness, and Keyed then
    // turns it into the cell picture.
    Img a(48, 70, Col(0, 0, 0, 1));
    float t = i / 5.0f;
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x) {
        // u is the offset from the centre column 24 in half-widths, with the half-width growing
        // from 18 to 24 pixels over the frames; v runs from 0 at the top to 1 at the bottom.
        float u = (x + 0.5f - 24) / (18 + 6 * t), v = (y + 0.5f) / a.h;
        // The edge glow peaks where |u| = 0.8 on each side, with a width set by the factor 5, and
        // fades by 60% toward the bottom; at the centre it is exp(-16), about 0.
        float ring = std::exp(-std::pow((std::fabs(u) - 0.8f) * 5, 2.0f)) * (1 - v * 0.6f);
        // The inner fill is strongest at the centre and disappears in the last frame, where 1 - t
        // = 0.
        float body = std::max(0.0f, 1 - std::fabs(u)) * 0.35f * (1 - t);
        // The whole column fades to 30% by the last frame, with a ±10% ripple along y whose phase
        // shifts by frame.
        float k = (ring + body) * (1 - t * 0.7f) * (0.8f + 0.2f * std::sin(y * 0.5f + i));
        Col c = Mix(Hex(0x2060FF), Hex(0xD0F0FF), Clamp01(k));
        // Colour is scaled by min(1, 1.4k), so faint pixels go to black.
        a.at(x, y) = Col(c.r * Clamp01(k * 1.4f), c.g * Clamp01(k * 1.4f), c.b * Clamp01(k * 1.4f), 1);
      }
    CellPicture p;
    p.variants = {Keyed(a)};
    // The origin is the bottom centre (24, 70), unlike the centred cells.
    p.originX = 24, p.originY = 70, p.refX = 0, p.refY = 22;
    sheet.Add(67 + i, p, true);
    data.cells[size_t(67 + i)].name = "aura";
  }
  // Hit particles.
  for (int i = 0; i < 4; ++i) put(73 + i, Keyed(Spark(5 + (i % 2) * 2, 4, 0.4f, Hex(0xFFF8E0), Hex(0xFFA020), i * 0.7f, 60 + i)), "particle");
  for (int i = 0; i < 4; ++i) put(77 + i, Keyed(Spark(7 + (i % 2) * 2, 6, 0.4f, Hex(0xF0F8FF), Hex(0x40C0FF), i * 0.6f, 70 + i)), "particle");

  // Combo digits and label.
  for (int d = 0; d < 10; ++d) put(13 + d, Digit(char('0' + d), 15, Hex(0xFFF8A0), Hex(0xFF7010)), "combo digit");
  LetterStyle label = BannerStyle(11, Hex(0xFFFFFF), Hex(0xFFD060));
  label.outline2Width = 0, label.outlineWidth = 1.2f, label.shadowDx = label.shadowDy = 1;
  put(23, LetterFit(words::kHits, label, 60), "hits");
  // Heads-up display.
  put(54, HudFrame(), "display frame");
  put(55, Bar(124, 7, Hex(0xFFF8C0), Hex(0xF8C830), Hex(0xC06010)), "life");
  put(56, Bar(124, 7, Hex(0xFF9080), Hex(0xE03020), Hex(0x801010)), "damage");
  put(65, Bar(77, 4, Hex(0xC0F0FF), Hex(0x40A0FF), Hex(0x2040C0)), "power");
  put(122, Bar(80, 4, Hex(0xD0FFC0), Hex(0x60D040), Hex(0x207020)), "contacts");
  {
    Img m(12, 12);
    Fill(m, One(Polygon({{6, 0}, {12, 6}, {6, 12}, {0, 6}})), Hex(0xF8D040));
    Fill(m, One(Polygon({{6, 3}, {9, 6}, {6, 9}, {3, 6}})), Hex(0xFFF8D0));
    Outline(m, Hex(0x402008), 0.2f);
    put(66, m, "round won");
  }
  // Clock digit d goes in cell 93 + d.
  for (int d = 0; d < 10; ++d) put(93 + d, Digit(char('0' + d), 17, Hex(0xFFFFFF), Hex(0xA8C0E0)), "clock digit");
  // Character icons: a small face in the character's colour.
  for (size_t i = 0; i < roster.size() && i < 11; ++i) {
    int cell = i < 10 ? 83 + int(i) : 120;
    put(cell, FaceIcon(roster[i].bust, 20, 11, roster[i].effectColour), "icon");
  }
  // Banners.
  put(57, Banner("VS", 34, Hex(0xFFFFFF), Hex(0xFF4040)), "versus");
  put(58, Banner(words::kRound, 24, Hex(0xFFFFFF), Hex(0xF0B030)), "round");
  put(59, Banner(words::kRoundNumbers[0], 28, Hex(0xFFFFFF), Hex(0xF0B030)), "1");
  put(60, Banner(words::kRoundNumbers[1], 28, Hex(0xFFFFFF), Hex(0xF0B030)), "2");
  put(61, Banner(words::kFinal, 24, Hex(0xFFFFFF), Hex(0xFF5030)), "final");
  put(62, Banner(words::kFight, 30, Hex(0xFFFFC0), Hex(0xFF4010)), "fight");
  put(63, Banner(words::kWin, 30, Hex(0xFFFFFF), Hex(0x40A0FF)), "win");
  {
    Img ko = Banner("K.O.", 40, Hex(0xFFFFFF), Hex(0xFF2020));
    Img sub = Banner(words::kKnockOut, 14, Hex(0xFFFFFF), Hex(0xFFC040));
    // The subtitle overlaps the main letters by 6 rows, and both are centred in the wider of the
    // two widths.
    Img both(std::max(ko.w, sub.w), ko.h + sub.h - 6);
    Blit(both, ko, (both.w - ko.w) / 2, 0);
    Blit(both, sub, (both.w - sub.w) / 2, ko.h - 6);
    put(64, both, "knock-out");
  }
  put(103, Banner(words::kTimeUp, 28, Hex(0xFFFFFF), Hex(0x40C0FF)), "time up");
  {
    Img bar(320, 60);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 320; ++x) bar.at(x, y) = Mix(Hex(0x181828), Hex(0x0C0C18), float(y) / 60);
    // Bronze lines over the first and last rows of the gradient.
    for (int x = 0; x < 320; ++x) bar.at(x, 0) = bar.at(x, 59) = Hex(0x605030);
    put(104, bar, "dark bar");
  }
  put(105, Plate(words::kFirstAttack, Hex(0xD03020)), "first attack");
  put(106, Plate(words::kGuardCancel, Hex(0x2060D0)), "guard cancel");
  put(107, Plate(words::kCombo, Hex(0xD08020)), "combo");
  put(108, Plate(words::kBigCombo, Hex(0xD04020)), "big combo");
  put(109, Plate(words::kHugeCombo, Hex(0xB020C0)), "huge combo");
  put(121, Plate(words::kPartnerChange, Hex(0x20A060)), "partner change");
  // Pause (quit on the left, resume on the right) and continue (continue left, give up right).
  put(110, Panel(260, 54, words::kPause, words::kQuit, 107 - 30, words::kResume, 224 - 30, 30), "pause panel");
  put(111, Marker(true), "marker left");
  put(112, Marker(false), "marker right");
  put(113, Panel(200, 54, words::kContinue, words::kYes, 136 - 60, words::kNo, 182 - 60, 36), "continue panel");

  // Animations.
  auto anim = [&](int i, const char* name, std::vector<Key> keys) { data.anims[size_t(i)] = AnimRec{name, BuildFrames(keys, true)}; };
  anim(1, "guard spark", {K(1, 2), K(2, 2), K(3, 2), K(4, 2)});
  anim(2, "hit spark", {K(5, 2), K(6, 2), K(7, 2), K(8, 3)});
  anim(3, "impact", {K(9, 3), K(10, 3), K(11, 3), K(12, 4)});
  anim(4, "dust", {K(24, 4), K(25, 4), K(26, 5), K(27, 6)});
  data.anims[5] = AnimRec{"shadow", BuildFrames({K(28, 30)}, false)};
  for (int a = 0; a < 5; ++a) {
    std::vector<Key> k;
    // Each of the five loops takes four flame cells stepping by 2 from offset a, wrapping at 8: a
    // = 0 gives 29, 31, 33, 35; a = 4 gives 33, 35, 29, 31.
    for (int i = 0; i < 4; ++i) k.push_back(K(29 + (a + i * 2) % 8, 3));
    data.anims[size_t(6 + a)] = AnimRec{"flame", BuildFrames(k, false)};
  }
  anim(11, "smoke", {K(37, 5).Move(0, -2).Exp(), K(38, 5).Move(0, -2).Exp(), K(39, 6).Move(0, -2).Exp(), K(40, 6).Move(0, -2).Exp()});
  // Six keys: cells 41..45 and then 42 again.
  anim(12, "electric spark", {K(41, 2), K(42, 2), K(43, 2), K(44, 2), K(45, 2), K(42, 2)});
  anim(13, "aura", {K(67, 3), K(68, 3), K(69, 3), K(70, 3), K(71, 3), K(72, 4)});
  {
    std::vector<Key> k, s;
    // Sixteen one-tick frames cycling through 73..76, and eight cycling through 77..80.
    for (int i = 0; i < 16; ++i) k.push_back(K(73 + i % 4, 1));
    for (int i = 0; i < 8; ++i) s.push_back(K(77 + i % 4, 1));
    anim(14, "particles", k);
    anim(15, "special particles", s);
  }
  // The single write comes last, so a cell or animation added after it would not be written.
  WriteAsset(out, "COMMON", sheet, data, true);
}

}  // namespace content
