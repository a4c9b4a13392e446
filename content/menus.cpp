// CHARASEL (title caption, menus, selection screen), OPENING (the title picture and its living
// details), ENDING (the objects of the last chapters) and STAFFROLL.
#include "content/assets.h"
#include "content/fx.h"
#include "content/lettering.h"
#include "content/words.h"

namespace content {

namespace {

LetterStyle MenuStyle(int height, Col top, Col bottom) { return Style(1, height, top, bottom, Hex(0x080818), 1.0f); }

Img Words(const char* sjis, int height, Col top, Col bottom, int maxW = 400) {
  return LetterFit(sjis, MenuStyle(height, top, bottom), maxW);
}

Img Sparkle(int frame) {
  // Eight frames: a glint that opens, turns and fades.
  float t = frame / 8.0f;
  float k = std::sin(kPi * t);
  Img s = Spark(9, 4, 0.2f + 0.25f * k, Mix(Hex(0xFFFFFF), Hex(0xFFF0C0), t), Hex(0x60A0FF), t * 1.6f, 3);
  Img out = Keyed(s, 0.05f);
  if (frame == 7) {
    Img dot(3, 3);
    dot.at(1, 1) = Hex(0xA0C8FF);
    return dot;
  }
  return out;
}

// A perspective floor texture, periodic in y with the given period, with `period - 1` rows of
// continuation below its box.
Img FloorTexture(int period, Col a, Col b, Col line) {
  int h = period * 2;
  Img img(320, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 320; ++x) {
      int yy = y % period;
      bool row = yy < period / 2;
      bool col = (x / 20) % 2 == 0;
      Col c = (row ^ col) ? a : b;
      if (yy == 0 || x % 20 == 0) c = line;
      img.at(x, y) = c;
    }
  return img;
}

Img Tile(const FighterSpec& f) {
  // A selection tile: the face in a slanted frame of the fighter's colour.
  const int w = 44, h = 38;
  Img t(w, h);
  Col frame = f.effectColour;
  Fill(t, One(Polygon({{6, 0}, {44, 0}, {38, 38}, {0, 38}})), Hex(0x101020));
  FillShaded(t, One(Polygon({{7, 2}, {42, 2}, {37, 36}, {2, 36}})),
             [&](float, float y) { return Mix(Mix(frame, Hex(0x000000), 0.45f), Mix(frame, Hex(0x000000), 0.8f), y / h); });
  BustOptions o;
  o.scale = 0.5f;
  o.hardEdge = false;
  Img face = RenderBust(f.bust, 40, 34, 20 - 92 * 0.5f, 18 - 78 * 0.5f, o);
  // Clip the face to the inner parallelogram.
  Coverage inner = Rasterize(One(Polygon({{7, 2}, {42, 2}, {37, 36}, {2, 36}})), w, h);
  for (int y = 0; y < face.h; ++y)
    for (int x = 0; x < face.w; ++x) face.at(x, y).a *= inner.at(x + 2, y + 2);
  Blit(t, face, 2, 2);
  StrokePoly(t, {{6, 0.5f}, {43.5f, 0.5f}, {37.5f, 37.5f}, {0.5f, 37.5f}}, 1.0f, Mix(frame, Hex(0xFFFFFF), 0.5f), 1, true);
  HardenAlpha(t, 0.5f);
  return t;
}

Img Cursor(const char* text, Col colour, bool partner) {
  LetterStyle s = MenuStyle(partner ? 9 : 11, Hex(0xFFFFFF), Mix(colour, Hex(0xFFFFFF), 0.5f));
  s.bold = true;
  Img t = Letter(text, s);
  int w = t.w + 8, h = partner ? 12 : 15;
  Img c(w, h + 4);
  Fill(c, One(RoundRectC(0.5f, 0.5f, w - 1.0f, float(h) - 1, 4)), colour);
  Fill(c, One(Polygon({{w / 2.0f - 4, float(h) - 1}, {w / 2.0f + 4, float(h) - 1}, {w / 2.0f, float(h) + 3}})), colour);
  Blit(c, t, 4, (h - t.h) / 2);
  Outline(c, Hex(0x000010), 0.2f);
  HardenAlpha(c, 0.5f);
  return c;
}

Img Lock() {
  Img l(12, 14);
  StrokePoly(l, {{3, 7}, {3, 3.5f}, {6, 1}, {9, 3.5f}, {9, 7}}, 1.6f, Hex(0xB0B8C8));
  Fill(l, One(RoundRectC(1, 6, 10, 7.5f, 1.5f)), Hex(0xD8B040));
  Fill(l, One(RectC(5.3f, 8.5f, 1.6f, 3)), Hex(0x402008));
  Outline(l, Hex(0x101010), 0.1f);
  return l;
}

// A line of the mode menu. It is parked off the screen at x 400 before it slides in, so it is at
// most 160 pixels wide (its left end then lies past the screen's right edge).
Img ModeLine(const char* text, Col colour) {
  constexpr int kW = 156;
  Img t = Words(text, 13, Hex(0xFFFFFF), Hex(0xE0E8FF));
  Img p(kW, 18);
  FillShaded(p, One(Polygon({{8, 0}, {float(kW), 0}, {float(kW - 8), 18}, {0, 18}})),
             [&](float x, float) { return Mix(colour, Hex(0x080818), x / (kW + 20)); });
  StrokePoly(p, {{8, 0.5f}, {kW - 0.5f, 0.5f}, {float(kW - 8), 17.5f}, {0.5f, 17.5f}}, 1.0f, Mix(colour, Hex(0xFFFFFF), 0.6f), 1,
             true);
  Blit(p, t, (kW - t.w) / 2, (18 - t.h) / 2);
  HardenAlpha(p, 0.5f);
  return p;
}

void BuildCharasel(const std::vector<FighterSpec>& roster, Output& out) {
  MotionData data;
  SheetPacker sheet(1, 400);
  auto put = [&](int cell, const Img& img, const char* name) {
    sheet.Add(cell, CellPicture::Centred(img));
    data.cells[size_t(cell)].name = name;
  };
  put(1, GameLogo(30), "title");
  put(0, Words(words::kTitleSub, 14, Hex(0xFFFFFF), Hex(0xA8D0FF)), "title subtitle");
  for (int i = 0; i < 8; ++i) put(45 + i, Sparkle(i), "sparkle");
  // Main menu, at most ten pixels tall each.
  put(53, Words(words::kMenuStart, 9, Hex(0xFFFFFF), Hex(0xFFE0A0)), "menu start");
  put(57, Words(words::kMenuStory, 9, Hex(0xFFFFFF), Hex(0xFFE0A0)), "menu story");
  put(54, Words(words::kMenuOptions, 9, Hex(0xFFFFFF), Hex(0xFFE0A0)), "menu options");
  put(55, Words(words::kOpponentHeading, 13, Hex(0xFFF0A0), Hex(0xF0A030)), "opponent heading");
  put(56, Words(words::kEffectsHeading, 13, Hex(0xFFF0A0), Hex(0xF0A030)), "effects heading");
  put(41, Words(words::kVsComputer, 10, Hex(0xFFFFFF), Hex(0xC0E0FF), 60), "versus computer");
  put(42, Words(words::kVsPlayer, 10, Hex(0xFFFFFF), Hex(0xC0E0FF), 60), "versus player");
  put(43, Words(words::kEffectsOn, 10, Hex(0xFFFFFF), Hex(0xC0E0FF)), "effects on");
  put(44, Words(words::kEffectsOff, 10, Hex(0xFFFFFF), Hex(0xC0E0FF)), "effects off");
  // Selection screen.
  for (size_t i = 0; i < roster.size() && i < 11; ++i) {
    LetterStyle s = MenuStyle(16, Hex(0xFFFFFF), Mix(roster[i].effectColour, Hex(0xFFFFFF), 0.3f));
    s.bold = true, s.outlineWidth = 1.5f;
    put(13 + int(i), LetterFit(roster[i].nameSjis, s, 150), "name");
  }
  {
    Img vs = Keyed(Spark(30, 8, 0.15f, Hex(0xFFD0A0), Hex(0xA02010), 0.2f, 4));
    LetterStyle s = MenuStyle(18, Hex(0xFFFFFF), Hex(0xFFC060));
    s.bold = true;
    Img t = Letter("VS", s);
    Blit(vs, t, (vs.w - t.w) / 2, (vs.h - t.h) / 2);
    put(24, vs, "versus mark");
  }
  {
    LetterStyle s = MenuStyle(16, Hex(0xFFFFFF), Hex(0xFFD060));
    s.bold = true, s.outlineWidth = 1.5f, s.outline2 = Hex(0x3060C0), s.outline2Width = 1.0f;
    put(65, LetterFit(words::kSelectHeading, s, 300), "select heading");
  }
  {
    // A seamless strip: the motif repeats every 40 pixels.
    Img strip(320, 12);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 320; ++x) {
        int m = x % 40;
        Col c = Mix(Hex(0x203060), Hex(0x101830), float(y) / 12);
        if (y == 0 || y == 11) c = Hex(0xC0A050);
        if (std::abs(m - 20) + std::abs(y - 6) < 4) c = Hex(0xF0D070);
        if (m == 0 && y > 2 && y < 9) c = Hex(0x6080C0);
        strip.at(x, y) = c;
      }
    put(61, strip, "strip");
  }
  {
    CellPicture band;
    band.variants = {FloorTexture(66, Hex(0x203060), Hex(0x182448), Hex(0x5070C0))};
    band.center = true;
    band.boxHeight = 66;
    sheet.Add(25, band, true);
    data.cells[25].name = "upper floor";
    CellPicture low;
    low.variants = {FloorTexture(25, Hex(0x302050), Hex(0x241840), Hex(0x8060C0))};
    low.center = true;
    low.boxHeight = 25;
    sheet.Add(35, low, true);
    data.cells[35].name = "lower floor";
    Img shade(320, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 320; ++x) {
        float k = 1 - std::fabs(y - 7.5f) / 8;
        shade.at(x, y) = Col(0.55f * k + 0.05f, 0.55f * k + 0.05f, 0.55f * k + 0.05f, 1);
      }
    put(34, shade, "shade");
  }
  const Col modeColours[4] = {Hex(0x406040), Hex(0x304890), Hex(0x803030), Hex(0x604090)};
  for (int i = 0; i < 4; ++i) put(26 + i, ModeLine(words::kModeLines[i], modeColours[i]), "mode line");
  // The grid: each tile lies under its cursor position.
  {
    const int pos[10][2] = {{40, 147}, {84, 147}, {133, 147}, {173, 147}, {218, 147}, {27, 188}, {82, 188}, {128, 188}, {183, 188}, {237, 188}};
    Img grid(360, 118);
    // Grid centre (180, 188) on the screen is (180, 59) here.
    for (int k = 0; k < 10 && k < int(roster.size()); ++k) {
      Img t = Tile(roster[size_t(k)]);
      Blit(grid, t, pos[k][0] - 180 + 180 - t.w / 2, pos[k][1] - 188 + 59 - t.h / 2 + 4);
    }
    put(58, grid, "grid");
  }
  put(30, Cursor("1P", Hex(0xD02830), false), "cursor 1");
  put(31, Cursor("2P", Hex(0x2850D0), false), "cursor 2");
  put(59, Cursor("P", Hex(0xE07020), true), "partner cursor 1");
  put(60, Cursor("P", Hex(0x20A0D0), true), "partner cursor 2");
  put(66, Lock(), "lock");
  WriteAsset(out, "CHARASEL", sheet, data, false);
}

// The title picture: COLLET under the night sky, looking at the resonance spirit that floats
// before her (the loop frames at about (238, 90)), her eyes blinking now and then (the flicker
// frames at (211, 77)).
void BuildOpening(const FighterSpec& collet, Output& out) {
  MotionData data;
  SheetPacker sheet(1, 400);
  auto put = [&](int cell, const Img& img, const char* name) {
    sheet.Add(cell, CellPicture::Centred(img), true);
    data.cells[size_t(cell)].name = name;
  };
  const int W = 200, H = 236;
  const float cx = 247, cy = 138;       // the picture's centre on the screen
  const float left = cx - W / 2.0f, top = cy - H / 2.0f;
  const float scale = 0.7f;
  Pt eye = BustEyeCentre();
  // The eyes sit at (211, 77) on the screen, where the blink frames are drawn.
  float ox = 211 - left - eye.x * scale, oy = 77 - top - eye.y * scale;
  Img pic(W, H);
  // Night sky with a moon and a distant castle, fading to black on the left.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float v = float(y) / H;
      Col sky = Mix(Hex(0x0A1030), Hex(0x3A2858), SmoothStep(0.2f, 1.0f, v));
      float fade = SmoothStep(0.0f, 0.35f, float(x) / W);
      pic.at(x, y) = Col(sky.r * fade + 0.01f, sky.g * fade + 0.01f, sky.b * fade + 0.02f, 1);
    }
  Rng rng(77);
  for (int i = 0; i < 60; ++i) {
    int x = rng.Int(60, W - 1), y = rng.Int(0, H / 2);
    float b = rng.Range(0.4f, 1.0f);
    pic.at(x, y) = Col(b, b, b * 0.9f + 0.1f, 1);
  }
  Glow(pic, Pt(160, 46), 40, Hex(0x405080), 0.6f, BlendMode::Normal);
  Fill(pic, One(CircleC(Pt(160, 46), 18)), Hex(0xF8F0D8));
  Fill(pic, One(CircleC(Pt(167, 41), 15)), Hex(0x121A3C));
  Fill(pic, One(Polygon({{60, 200}, {80, 150}, {92, 160}, {100, 130}, {108, 132}, {112, 110}, {118, 132}, {128, 140}, {140, 120},
                        {150, 150}, {200, 160}, {200, 236}, {60, 236}})),
       Hex(0x141228));
  BustOptions o;
  o.scale = scale;
  o.hardEdge = false;
  Img bust = RenderBust(collet.bust, W, H, ox, oy, o);
  Blit(pic, bust, 0, 0);
  // The lower edge dims into the night.
  for (int y = H - 50; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float k = SmoothStep(float(H - 50), float(H - 4), float(y));
      Col& c = pic.at(x, y);
      c = Mix(c, Hex(0x0A1028), k * 0.8f);
    }
  HardenAlpha(pic, 0.5f);
  put(0, pic, "title picture");
  // The guard's gem: a pulsing light in three frames, over the guard piece (cell 4).
  put(4, Keyed(Ring(26, 9, 3.0f, Hex(0xC0F0FF), Hex(0x2060C0)), 0.1f), "spirit halo");
  for (int i = 0; i < 3; ++i) {
    Img spirit(16, 16, Col(0, 0, 0, 1));
    Img core = Orb(9 + (i == 1 ? 2 : 0), Hex(0xF0FFFF), Hex(0x30A0FF), i / 3.0f);
    Blit(spirit, core, 8 - core.w / 2, 8 - core.h / 2);
    for (int k = 0; k < 3; ++k) {
      float a = Deg(i * 40.0f + k * 120);
      spirit.at(8 + int(std::cos(a) * 6.5f), 8 + int(std::sin(a) * 6.5f)) = Hex(0xC0E8FF);
    }
    put(1 + i, Keyed(spirit, 0.08f), "spirit");
  }
  // Blink frames at (211, 77): open (the resting frame 5), half, closed, half, then open.
  auto eyes = [&](int state) {
    BustOptions e = o;
    e.eyeState = state;
    Img full(W, H);
    Img b = RenderBust(collet.bust, W, H, ox, oy, e);
    Blit(full, pic, 0, 0);
    Blit(full, b, 0, 0);
    Img crop = Crop(full, int(211 - left) - 22, int(77 - top) - 9, 44, 18);
    HardenAlpha(crop, 0.5f);
    return crop;
  };
  const Img states[3] = {eyes(0), eyes(1), eyes(2)};
  const int seq[10] = {0, 0, 1, 2, 2, 1, 0, 0, 0, 0};
  for (int i = 0; i < 10; ++i) put(5 + i, states[seq[i]], "blink");
  put(15, Img(2, 2, Hex(0x101010)), "unused");
  WriteAsset(out, "OPENING", sheet, data, false);
}

void BuildEnding(Output& out) {
  MotionData data;
  SheetPacker sheet(1);
  // Chapter 3: the ice queen's crystal that opens the frozen gate, over the story picture.
  {
    Img c(80, 96);
    Glow(c, Pt(40, 48), 34, Hex(0x3080C0), 0.8f);
    Fill(c, One(Polygon({{40, 2}, {64, 30}, {56, 92}, {24, 92}, {16, 30}})), Hex(0x5898C8));
    FillShaded(c, One(Polygon({{40, 6}, {60, 31}, {40, 88}})), [](float, float y) { return Mix(Hex(0xF0FCFF), Hex(0x88C8F0), y / 96); });
    FillShaded(c, One(Polygon({{40, 6}, {20, 31}, {40, 88}})), [](float, float y) { return Mix(Hex(0xB8E4FF), Hex(0x3878B8), y / 96); });
    Stroke(c, Pt(40, 6), Pt(40, 88), 1.0f, Hex(0xFFFFFF), 0.7f);
    Glow(c, Pt(40, 30), 14, Hex(0xC0F0FF), 0.9f, BlendMode::Add);
    HardenAlpha(c, 0.5f);
    Outline(c, Hex(0x102040), 0.2f);
    sheet.Add(0, CellPicture::Centred(c), true);
  }
  // Chapter 4: a rising sword of light, and a bird of light flying in.
  {
    Img s(120, 100, Col(0, 0, 0, 1));
    for (int i = 0; i < 12; ++i) {
      float a = Deg(-90 + (i - 5.5f) * 14);
      Stroke(s, Pt(60, 92), Pt(60 + std::cos(a) * 80, 92 + std::sin(a) * 80), 2.0f, Hex(0x405080), 0.6f);
    }
    Glow(s, Pt(60, 60), 40, Hex(0x3070D0), 1.0f);
    Fill(s, One(Polygon({{56, 96}, {64, 96}, {63, 10}, {60, 0}, {57, 10}})), Hex(0xE0F8FF));
    Fill(s, One(RectC(46, 78, 28, 4)), Hex(0xF0D080));
    sheet.Add(1, CellPicture::Centred(Keyed(s)), true);
    Img b(90, 60, Col(0, 0, 0, 1));
    Glow(b, Pt(50, 32), 28, Hex(0x806020), 0.8f);
    Fill(b, One(Polygon({{10, 30}, {40, 22}, {70, 2}, {58, 26}, {88, 30}, {58, 34}, {70, 58}, {40, 38}})), Hex(0xFFF0C0));
    Fill(b, One(EllipseC(Pt(72, 30), 6, 4)), Hex(0xFFFFFF));
    sheet.Add(2, CellPicture::Centred(Keyed(b)), true);
  }
  WriteAsset(out, "ENDING", sheet, data, false);
}

void BuildStaffRoll(Output& out) {
  MotionData data;
  SheetPacker sheet(1);
  sheet.Add(0, CellPicture::Centred(Img(1, 1)), true);
  sheet.Add(1, CellPicture::Centred(Words(words::kStaffRollTitle, 16, Hex(0xFFFFFF), Hex(0xFFD060))), true);
  WriteAsset(out, "STAFFROLL", sheet, data, false);
}

}  // namespace

void BuildMenus(const std::vector<FighterSpec>& roster, Output& out) {
  BuildCharasel(roster, out);
  BuildOpening(roster.front(), out);
  BuildEnding(out);
  BuildStaffRoll(out);
}

}  // namespace content
