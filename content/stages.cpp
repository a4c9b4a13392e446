// The eleven stages: a background picture each (320 × 240, the floor around rows 212-240, black
// where decorations behind it must show through) and a decoration sheet whose animations the
// stage creates per round (state = animation = decoration number, looping for ever).
#include <functional>

#include "content/assets.h"
#include "content/fx.h"
#include "content/scenery.h"

namespace content {

namespace {

// One animated decoration. Its frames become consecutive cells and one looping animation stored in
// slot anim. WriteStage turns x0, y0, cx and cy into each cell's origin.
struct Deco {
  int anim;
  int x0, y0;   // the decoration's position with the camera at rest (X, Y)
  int ticks;    // per frame
  std::vector<Img> frames;
  int cx, cy;   // where the picture's centre goes on the 320 × 240 canvas at rest
};

// number names the output files, FIELD_<number>. Decorations may be listed in any order, because
// each one's anim picks its animation slot.
struct Stage {
  int number;
  Img background;
  std::vector<Deco> decos;
};

// Writes the background as a BMP, then a sheet with motion data named FIELD_<number>Ef. Cell 0 is
// a 1 × 1 blank. Frame cells are numbered from 1 in the order of the decorations and their frames,
// so cell numbers follow list order while animation slots follow d.anim. Two decorations with the
// same anim would leave only the later animation in data.anims.
void WriteStage(const Stage& s, Output& out) {
  std::string base = "FIELD_" + std::to_string(s.number);
  out.Write(base + ".bmp", EncodeBmp24(s.background, true));
  MotionData data;
  SheetPacker sheet(1);
  sheet.Add(0, CellPicture::Centred(Img(1, 1)), true);
  int cell = 1;
  for (const Deco& d : s.decos) {
    std::vector<Key> keys;
    for (const Img& f : d.frames) {
      CellPicture p;
      p.variants = {f};
      // Worked example, the Stage 1 windmill (x0 220, y0 0, cx 238, cy 160): ax = 18 and ay = 160
      // − 200 − 0 = −40. For its 30 × 44 frames this gives originX = 15 − 18 = −3 and originY = 22
      // + 40 = 62. Canvas row 200 is the reference that y0 is measured from.
      int ax = d.cx - d.x0, ay = d.cy - 200 - d.y0;
      p.originX = float(f.w >> 1) - ax;
      p.originY = float(f.h >> 1) - ay;
      sheet.Add(cell, p, true);
      data.cells[size_t(cell)].name = "decoration";
      keys.push_back(K(cell, d.ticks));
      ++cell;
    }
    // Frame 0 is a one-tick lead-in (the blank cell 0 shows until the first advance).
    data.anims[size_t(d.anim)] = AnimRec{"decoration " + std::to_string(d.anim), BuildFrames(keys, true)};
  }
  WriteAsset(out, base + "Ef", sheet, data, true);
}

// An opaque black canvas. Stages 2 and 5 start from a default Img instead, so their open top lets
// the sky decoration show through.
Img Canvas() { return Img(320, 240, Col(0, 0, 0, 1)); }

// Calls f for 0..n−1 in order and collects the pictures.
std::vector<Img> Frames(int n, const std::function<Img(int)>& f) {
  std::vector<Img> v;
  for (int i = 0; i < n; ++i) v.push_back(f(i));
  return v;
}

// Grass tufts swaying along the front edge.
Img GrassStrip(int frame, Col grass) {
  Img g(320, 18);
  // The Rng is reseeded with the same value for every frame, so all frames draw the same 70 tufts
  // with the same position, height and shade. Only the lean, computed from frame and x, changes,
  // moving each tip by at most 2.5 px.
  Rng rng(5);
  for (int i = 0; i < 70; ++i) {
    float x = rng.Range(0, 320), h = rng.Range(6, 16), lean = std::sin(frame * 2.1f + x * 0.05f) * 2.5f;
    Col c = rng.Uniform() < 0.5f ? grass : ShadeTone(grass, -0.35f);
    Fill(g, One(Polygon({{x - 1.5f, 18}, {x + 1.5f, 18}, {x + lean, 18 - h}})), c);
  }
  HardenAlpha(g, 0.5f);
  return g;
}

Img FlameSprite(int frame, float scale) {
  // At scale 0.8 the flame is 6 × 11 after int truncation. Its phase is frame/3 and its seed is 11
  // + frame.
  Img f = Flame(int(8 * scale), int(14 * scale), frame / 3.0f, 11 + uint32_t(frame));
  return Keyed(f);
}

// ---- the stages ----

Stage Stage1() {
  Stage s{1, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 170, Gradient{{{0, Hex(0x3C78D0)}, {0.7f, Hex(0x8CC4F0)}, {1, Hex(0xD8ECF8)}}});
  Clouds(bg, 60, 22, 3, Hex(0xFFFFFF), Hex(0xB8C8E0), 0.55f);
  Clouds(bg, 110, 14, 4, Hex(0xF8FCFF), Hex(0xC0D0E8), 0.45f);
  Ridge(bg, 150, 30, 0.5f, 7, Hex(0x7894C0), Hex(0x90A8C8), 70);
  Ridge(bg, 178, 22, 0.3f, 8, Hex(0x60A048), Hex(0x407830), 90);
  Tree(bg, 40, 185, 60, Hex(0x3E8C34), Hex(0x5A3A24), 4);
  Tree(bg, 290, 190, 44, Hex(0x4A9A3C), Hex(0x5A3A24), 5);
  GroundFloor(bg, 205, Hex(0x68B048), Hex(0x3A7028), 9, 0.2f);
  // A dirt path across the floor.
  FillShaded(bg, One(Polygon({{0, 214}, {320, 212}, {320, 232}, {0, 236}})), [](float x, float y) {
    float n = Fbm(x / 5, y / 2, 13, 3);
    return Mix(Hex(0xB89468), Hex(0x8C6A48), n);
  });
  // The grass strip is centred on row 232, so its 18 rows sit over the front of the floor.
  s.decos.push_back(Deco{0, 160, 0, 10, Frames(3, [](int i) { return GrassStrip(i, Hex(0x58A03C)); }), 160, 232});
  s.decos.push_back(Deco{1, 220, 0, 8, Frames(4, [](int i) {
                           Img w(30, 44);
                           Fill(w, One(Polygon({{12, 44}, {18, 44}, {17, 16}, {13, 16}})), Hex(0xE8E0D0));
                           Fill(w, One(Polygon({{10, 16}, {20, 16}, {15, 10}})), Hex(0xA04030));
                           for (int b = 0; b < 4; ++b) {
                             // The four blades are 90° apart and each frame turns them 22.5°. Four
                             // frames therefore turn 90°, and the step from frame 3 back to frame
                             // 0 looks continuous.
                             float a = Deg(i * 22.5f + b * 90);
                             Pt c(15, 14), tip = c + Pt(std::cos(a), std::sin(a)) * 13;
                             Stroke(w, c, tip, 2.2f, Hex(0xF4F0E8));
                           }
                           HardenAlpha(w, 0.5f);
                           Outline(w, Hex(0x506080), 0.2f);
                           return w;
                         }),
                         238, 160});
  return s;
}

Stage Stage2() {
  Stage s{2, Img(320, 240), {}};
  Img& bg = s.background;  // the sky is transparent: the decorations behind show through
  Ridge(bg, 170, 10, 0.2f, 21, Hex(0xA89880), Hex(0x8C7C68), 40);
  // Six columns every 56 px, from x 22 to 302, rise from row 86 to row 206.
  for (int i = 0; i < 6; ++i) Column(bg, 22 + i * 56.0f, 86, 206, 14, Hex(0xE0D4C0));
  Fill(bg, One(RectC(0, 70, 320, 14)), Hex(0xD8C8B0));
  Fill(bg, One(RectC(0, 66, 320, 4)), Hex(0xF0E4D0));
  Fill(bg, One(RectC(0, 84, 320, 3)), Hex(0x9C8C78));
  TiledFloor(bg, 204, Hex(0xD8C8A8), Hex(0xC0AE90), Hex(0x8C7C64), 20);
  // The 280 × 210 sky with its sun and far ridge is decoration 0, centred at (160, 115). The
  // background's open sky shows it.
  Img sky(280, 210);
  Sky(sky, 0, 210, Gradient{{{0, Hex(0x5060B0)}, {0.55f, Hex(0xF0A070)}, {1, Hex(0xF8D8A0)}}});
  Light(sky, Pt(200, 150), 50, Hex(0xFFE0A0), 0.8f);
  Fill(sky, One(CircleC(Pt(200, 150), 14)), Hex(0xFFF4D8));
  Ridge(sky, 190, 30, 0.6f, 23, Hex(0x705878), Hex(0x806890), 50);
  s.decos.push_back(Deco{0, 160, 0, 100, {sky}, 160, 115});
  Img clouds(188, 40);
  // The cloud band is drawn with wrapX and placed by y0 −110 and centre row 90.
  Clouds(clouds, 20, 18, 25, Hex(0xFFF0E0), Hex(0xC09090), 0.6f, true);
  HardenAlpha(clouds, 0.5f);
  s.decos.push_back(Deco{1, 160, -110, 100, {clouds}, 160, 90});
  return s;
}

Stage Stage3() {
  Stage s{3, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 200, Gradient{{{0, Hex(0x200810)}, {0.6f, Hex(0x702018)}, {1, Hex(0xE06020)}}});
  Ridge(bg, 120, 60, 0.4f, 31, Hex(0x301818), Hex(0x201010), 120);
  Ridge(bg, 165, 30, 0.8f, 32, Hex(0x402420), Hex(0x281410), 50);
  // A river of lava in the valley.
  FillShaded(bg, One(Polygon({{0, 192}, {320, 186}, {320, 198}, {0, 204}})), [](float x, float y) {
    float n = Fbm(x / 10, y / 3, 33, 3);
    return Mix(Hex(0xFF5010), Hex(0xFFD040), n);
  });
  GroundFloor(bg, 204, Hex(0x4A3430), Hex(0x281C1C), 34, 0.25f);
  Light(bg, Pt(160, 200), 120, Hex(0x501000), 0.6f);
  s.decos.push_back(Deco{3, 160, -84, 6, Frames(3, [](int i) {
                           Img l(24, 60);
                           for (int y = 0; y < 60; ++y)
                             for (int x = 0; x < 24; ++x) {
                               // The stream widens from a half-width of 4 px at the top to about
                               // 9.9 px at row 59, and snakes ±2 px sideways. u is the distance
                               // from the centre line over the half-width, and pixels with u > 1
                               // stay empty.
                               float w = 4 + y * 0.1f, u = std::fabs(x - 12.0f - std::sin(y * 0.2f) * 2) / w;
                               if (u > 1) continue;
                               // Sampling the noise at y − 6i shifts the pattern down 6 rows per
                               // frame, so the lava pours. Mixing by n·(1 − u) keeps the edges at
                               // the first colour.
                               float n = Noise2(x * 0.3f, (y - i * 6) * 0.25f, 40);
                               l.at(x, y) = Mix(Hex(0xFF6010), Hex(0xFFE060), n * (1 - u));
                             }
                           HardenAlpha(l, 0.5f);
                           return l;
                         }),
                         250, 150});
  s.decos.push_back(Deco{0, 160, 0, 5, Frames(4, [](int i) {
                           Img e(320, 90, Col(0, 0, 0, 0));
                           Rng rng(41);
                           for (int k = 0; k < 40; ++k) {
                             float x = rng.Range(0, 320), y0 = rng.Range(0, 90), sp = rng.Range(3, 8);
                             // Each ember climbs sp px per frame and wraps within 90 rows. Adding
                             // 90 keeps the fmod argument positive, since i·sp is at most 24.
                             float y = std::fmod(y0 - i * sp + 90, 90.0f);
                             e.at(int(x), int(y)) = Hex(rng.Uniform() < 0.5f ? 0xFFC040 : 0xFF7020);
                           }
                           return e;
                         }),
                         160, 170});
  // A single frame, built by an immediately invoked lambda.
  s.decos.push_back(Deco{2, 30, -90, 60, {[] {
                           Img c(120, 44);
                           Clouds(c, 22, 20, 44, Hex(0x605050), Hex(0x302828), 0.7f);
                           HardenAlpha(c, 0.5f);
                           return c;
                         }()},
                         70, 100});
  s.decos.push_back(Deco{1, 160, 0, 7, Frames(4, [](int i) {
                           Img p(60, 50);
                           for (int k = 0; k < 5; ++k) {
                             // Five puffs are stacked 8 px apart going up, with radius 0.6·(6 + 3k
                             // + 1.5i). Each frame lifts them 2 px and widens them. An ellipse at
                             // the base glows under the smoke.
                             float r = 6 + k * 3 + i * 1.5f;
                             Fill(p, One(CircleC(Pt(30 + std::sin(k + i) * 4, 44 - k * 8 - i * 2.0f), r * 0.6f)), Mix(Hex(0x503838), Hex(0x806060), k / 5.0f));
                           }
                           Fill(p, One(EllipseC(Pt(30, 48), 10, 3)), Hex(0xFF8030));
                           HardenAlpha(p, 0.5f);
                           return p;
                         }),
                         100, 95});
  return s;
}

Stage Stage4() {
  Stage s{4, Canvas(), {}};
  Img& bg = s.background;
  // A castle hall at night.
  Sky(bg, 0, 240, Gradient{{{0, Hex(0x181424)}, {1, Hex(0x2C2434)}}});
  for (int y = 0; y < 200; y += 10)
    for (int x = (y / 10) % 2 * 12; x < 320; x += 24) Fill(bg, One(RectC(float(x) + 1, float(y) + 1, 22, 8)), Hex(0x3A3040), 0.7f);
  // Three windows at x 50, 160 and 270 are drawn as frame, glass and glow. The mullion bars come
  // after the glow so they stay dark.
  for (int i = 0; i < 3; ++i) {
    float x = 50 + i * 110.0f;
    Fill(bg, One(RoundRectC(x - 18, 40, 36, 110, 18)), Hex(0x101828));
    Fill(bg, One(RoundRectC(x - 14, 44, 28, 104, 14)), Hex(0x304880));
    Light(bg, Pt(x, 90), 40, Hex(0x304060), 0.6f);
    Fill(bg, One(RectC(x - 1, 44, 2, 104)), Hex(0x101828));
    Fill(bg, One(RectC(x - 14, 95, 28, 2)), Hex(0x101828));
  }
  for (int i = 0; i < 4; ++i) Column(bg, 10 + i * 100.0f, 20, 205, 16, Hex(0x585068));
  TiledFloor(bg, 205, Hex(0x403848), Hex(0x342C3C), Hex(0x201828), 24);
  FillShaded(bg, One(Polygon({{90, 205}, {230, 205}, {300, 240}, {20, 240}})), [](float, float y) {
    // The runner shades with (y − 205)/35, which is 0 at the floor line and 1 at the bottom row.
    return Mix(Hex(0x801828), Hex(0x501018), (y - 205) / 35);
  });
  s.decos.push_back(Deco{0, 160, 0, 4, Frames(3, [](int i) {
                           Img c(320, 60);
                           // Two candelabra at x 26 and 294, each with three candles 9 px apart.
                           for (float x : {26.0f, 294.0f}) {
                             Fill(c, One(RectC(x - 1.5f, 20, 3, 40)), Hex(0xC0A060));
                             Fill(c, One(RectC(x - 10, 20, 20, 2)), Hex(0xC0A060));
                             for (float dx : {-9.0f, 0.0f, 9.0f}) {
                               Fill(c, One(RectC(x + dx - 1.5f, 12, 3, 8)), Hex(0xF0E8D0));
                               // The right candle uses flame frame i and the middle one i + 1, so
                               // the flames don't flicker in step. Each flame's bottom sits on row
                               // 12, the top of its candle.
                               Img fl = FlameSprite((i + int(dx)) % 3 + (dx == 0 ? 1 : 0), 0.8f);
                               Blit(c, fl, int(x + dx) - fl.w / 2, 12 - fl.h);
                             }
                           }
                           HardenAlpha(c, 0.5f);
                           return c;
                         }),
                         160, 178});
  s.decos.push_back(Deco{1, 220, 0, 8, Frames(3, [](int i) {
                           Img b(30, 56);
                           Fill(b, One(RectC(0, 0, 30, 3)), Hex(0xC0A060));
                           // The sway, sin(2.1i)·2, moves only the lower corners and half-moves
                           // the emblem. The top bar stays fixed.
                           float sway = std::sin(i * 2.1f) * 2;
                           Fill(b, One(Polygon({{2, 3}, {28, 3}, {28 + sway, 48}, {15 + sway, 56}, {2 + sway, 48}})), Hex(0x901828));
                           Fill(b, One(CircleC(Pt(15 + sway * 0.5f, 24), 7)), Hex(0xD0B060));
                           HardenAlpha(b, 0.5f);
                           return b;
                         }),
                         238, 120});
  return s;
}

Stage Stage5() {
  Stage s{5, Img(320, 240), {}};
  Img& bg = s.background;  // night sky behind, through the transparent top
  // Nine pines, every other one shifted by 10 px, with heights cycling 110, 130, 150.
  for (int i = 0; i < 9; ++i) Pine(bg, 10 + i * 38.0f + (i % 2) * 10, 200, 110 + (i % 3) * 20.0f, Hex(0x18303A));
  Ridge(bg, 196, 8, 0.3f, 51, Hex(0x203838), Hex(0x182828), 30);
  GroundFloor(bg, 204, Hex(0x304838), Hex(0x18281C), 52, 0.2f);
  // Six flowers spaced 55 px along row 212.
  for (int i = 0; i < 6; ++i) {
    float x = 20 + i * 55.0f;
    Fill(bg, One(EllipseC(Pt(x, 212), 5, 2.5f)), Hex(0xE05090));
    Fill(bg, One(RectC(x - 1, 212, 2, 4)), Hex(0xE8E0D0));
  }
  Img sky(280, 210);
  Sky(sky, 0, 210, Gradient{{{0, Hex(0x080C28)}, {1, Hex(0x283868)}}});
  Stars(sky, 120, 180, 53);
  Light(sky, Pt(190, 70), 40, Hex(0x405080), 0.8f);
  Fill(sky, One(CircleC(Pt(190, 70), 20)), Hex(0xF8F4E0));
  // A smaller, darker disc over the moon gives it surface marks.
  Fill(sky, One(CircleC(Pt(184, 66), 5)), Hex(0xE0DCC8));
  s.decos.push_back(Deco{0, 160, 0, 100, {sky}, 160, 115});
  Img mist(188, 30);
  Clouds(mist, 15, 14, 55, Hex(0x9090C0), Hex(0x404070), 0.55f, true);
  HardenAlpha(mist, 0.5f);
  s.decos.push_back(Deco{1, 160, -110, 100, {mist}, 160, 90});
  return s;
}

Stage Stage6() {
  Stage s{6, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 160, Gradient{{{0, Hex(0x4080C8)}, {1, Hex(0xF8D0A8)}}});
  Clouds(bg, 70, 20, 61, Hex(0xFFF8F0), Hex(0xD0A8A8), 0.5f);
  Water(bg, 160, 205, Hex(0x205080), Hex(0x5090C0), Hex(0xF8F0E0), 62);
  // Five buildings on the far shore start at x 230, with heights cycling 30, 40, 50 and wall
  // colour stepping with i.
  for (int i = 0; i < 5; ++i) Building(bg, 230 + i * 18.0f, 175, 16, 30 + (i % 3) * 10.0f, Mix(Hex(0xE8D8C0), Hex(0xC08060), i / 5.0f), Hex(0x402820), 63 + i);
  Fill(bg, One(RectC(0, 180, 120, 6)), Hex(0x6A4A30));
  for (int i = 0; i < 6; ++i) Fill(bg, One(RectC(4 + i * 20.0f, 180, 3, 25)), Hex(0x4A3020));
  // Wooden pier floor.
  for (int y = 205; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      // The integer division (y − 205)/5 holds the noise row fixed for five rows, so the grain
      // runs along the planks. Every sixth row is a dark seam.
      float n = Fbm(x / 12.0f, float((y - 205) / 5), 64, 2);
      Col c = Mix(Hex(0xA07048), Hex(0x704828), n);
      if ((y - 205) % 6 == 0) c = Hex(0x402818);
      bg.at(x, y) = c;
    }
  s.decos.push_back(Deco{0, 160, 0, 8, Frames(3, [](int i) {
                           Img w(320, 40, Col(0, 0, 0, 0));
                           // Every frame draws the same 60 glints from the reseeded Rng. x and y
                           // are drawn before the continue, so skipping one does not shift later
                           // draws. Glint k is hidden when (k + i) % 3 == 0, so each one is dark
                           // one frame in three. x is at most 316, so the 3-pixel dash ends at
                           // 318, inside the width.
                           Rng rng(66);
                           for (int k = 0; k < 60; ++k) {
                             int x = rng.Int(0, 316), y = rng.Int(0, 39);
                             if ((k + i) % 3 == 0) continue;
                             for (int d = 0; d < 3; ++d) w.at(x + d, y) = Hex(0xF8F8E8);
                           }
                           return w;
                         }),
                         160, 182});
  s.decos.push_back(Deco{1, 160, 0, 16, Frames(3, [](int i) {
                           Img ship(44, 40);
                           // The bob, sin(2.1i)·1.5, is added to every point of hull, mast and
                           // sails, so the whole ship rises and falls.
                           float bob = std::sin(i * 2.1f) * 1.5f;
                           Fill(ship, One(Polygon({{2, 30 + bob}, {42, 30 + bob}, {36, 38 + bob}, {8, 38 + bob}})), Hex(0x5A3A28));
                           Fill(ship, One(RectC(21, 4 + bob, 2, 27)), Hex(0x5A3A28));
                           Fill(ship, One(Polygon({{23, 5 + bob}, {38, 26 + bob}, {23, 27 + bob}})), Hex(0xF4F0E8));
                           Fill(ship, One(Polygon({{21, 8 + bob}, {8, 26 + bob}, {21, 27 + bob}})), Hex(0xE8E0D0));
                           HardenAlpha(ship, 0.5f);
                           return ship;
                         }),
                         130, 162});
  return s;
}

Stage Stage7() {
  Stage s{7, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 120, Gradient{{{0, Hex(0xF0A060)}, {1, Hex(0xF8D8A0)}}});
  // Nine buildings 38 px apart, starting at x −10, with heights cycling 90, 115, 140.
  for (int i = 0; i < 9; ++i)
    Building(bg, i * 38.0f - 10, 200, 36, 90 + (i % 3) * 25.0f, Mix(Hex(0xC09070), Hex(0x907060), (i % 2) * 0.5f), Hex(0xFFE080), 70 + i);
  // Five stalls every 66 px, with awnings alternating colour and goods on each counter.
  for (int i = 0; i < 5; ++i) {
    float x = 10 + i * 66.0f;
    Fill(bg, One(Polygon({{x, 170}, {x + 50, 170}, {x + 46, 182}, {x + 4, 182}})), i % 2 ? Hex(0xC83028) : Hex(0x2878C8));
    Fill(bg, One(RectC(x + 4, 182, 42, 20)), Hex(0x6A4A30));
    Fill(bg, One(RectC(x + 8, 186, 10, 6)), Hex(0xE0A030));
    Fill(bg, One(RectC(x + 24, 186, 12, 6)), Hex(0x60A040));
  }
  TiledFloor(bg, 205, Hex(0xA89078), Hex(0x988068), Hex(0x605040), 18);
  s.decos.push_back(Deco{2, 160, -84, 10, Frames(3, [](int i) {
                           Img l(320, 30);
                           float sag = 8 + std::sin(i * 2.1f) * 1.5f;
                           std::vector<Pt> rope;
                           // The rope follows y = 4 + sag·sin(π·frac(x/80)), an arc every 80 px
                           // that touches row 4 at x = 0, 80, 160 and so on. The sag breathes
                           // between 6.5 and 9.5 from frame to frame.
                           for (int x = 0; x <= 320; x += 8) rope.push_back(Pt(float(x), 4 + sag * std::sin(kPi * std::fmod(x / 80.0f, 1.0f))));
                           StrokePoly(l, rope, 1.0f, Hex(0x302018));
                           for (int k = 0; k < 8; ++k) {
                             float x = 20 + k * 40.0f;
                             // The lanterns use the same formula, so they hang 7 px below the
                             // rope. At x = 20, frac is 0.25, giving y = 4 + 0.707·sag.
                             float y = 4 + sag * std::sin(kPi * std::fmod(x / 80.0f, 1.0f));
                             Fill(l, One(EllipseC(Pt(x + std::sin(i + k) * 1.2f, y + 7), 4, 5.5f)), k % 2 ? Hex(0xF04830) : Hex(0xF8C040));
                           }
                           HardenAlpha(l, 0.5f);
                           return l;
                         }),
                         160, 100});
  s.decos.push_back(Deco{0, 160, 0, 9, Frames(3, [](int i) {
                           Img c(320, 30);
                           Rng rng(77);
                           for (int k = 0; k < 28; ++k) {
                             // All draws happen every frame in the same order, so each head keeps
                             // its place and colour. When (k + i) % 3 == 0, that figure stands 3
                             // px taller and raises an arm, so the gesture moves along the crowd
                             // from frame to frame.
                             float x = 6 + k * 11.5f + rng.Range(-3, 3), h = rng.Range(16, 24) + ((k + i) % 3 == 0 ? 3.0f : 0.0f);
                             Col col = Mix(Hex(0x403040), Hex(0x605060), rng.Uniform());
                             Fill(c, One(RoundRectC(x - 4, 30 - h + 6, 8, h, 3)), col);
                             Fill(c, One(CircleC(Pt(x, 30 - h + 3), 3.5f)), ShadeTone(col, 0.2f));
                             if ((k + i) % 3 == 0) Stroke(c, Pt(x + 3, 30 - h + 8), Pt(x + 6, 30 - h - 2), 1.6f, col);
                           }
                           HardenAlpha(c, 0.5f);
                           return c;
                         }),
                         160, 190});
  s.decos.push_back(Deco{1, 200, -59, 8, Frames(3, [](int i) {
                           Img f(40, 30);
                           Fill(f, One(RectC(0, 0, 2, 30)), Hex(0x503020));
                           std::vector<Pt> top, bot;
                           Contour flag{{2, 2}};
                           // The outline runs along the top edge left to right, then the bottom
                           // edge right to left, both waving with the same phase, closing a
                           // polygon from the pole at (2, 2).
                           for (int x = 0; x <= 36; x += 4) flag.push_back(Pt(2 + float(x), 2 + std::sin(x * 0.2f + i * 2.1f) * 2));
                           for (int x = 36; x >= 0; x -= 4) flag.push_back(Pt(2 + float(x), 18 + std::sin(x * 0.2f + i * 2.1f) * 2));
                           Fill(f, One(flag), Hex(0x30A050));
                           HardenAlpha(f, 0.5f);
                           return f;
                         }),
                         220, 130});
  return s;
}

Stage Stage8() {
  Stage s{8, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 240, Gradient{{{0, Hex(0x1850B0)}, {0.7f, Hex(0x70B0F0)}, {1, Hex(0xC8E4FF)}}});
  // The sky fills every row, and the low clouds at row 190 form a floor of cloud below the arena.
  Clouds(bg, 190, 30, 81, Hex(0xFFFFFF), Hex(0xB0C8E8), 0.75f);
  Clouds(bg, 150, 16, 82, Hex(0xFFFFFF), Hex(0xC0D0F0), 0.4f);
  Fill(bg, One(Polygon({{30, 205}, {290, 205}, {310, 240}, {10, 240}})), Hex(0xB0A890));
  TiledFloor(bg, 205, Hex(0xD8D0C0), Hex(0xC8BEA8), Hex(0x908878), 22);
  for (float x : {20.0f, 300.0f}) Column(bg, x, 60, 205, 18, Hex(0xE8E0D0));
  Fill(bg, One(RectC(0, 52, 320, 8)), Hex(0xE8E0D0));
  s.decos.push_back(Deco{2, 160, -84, 12, Frames(3, [](int i) {
                           Img c(320, 40);
                           Clouds(c, 20, 16, 84 + uint32_t(i), Hex(0xFFFFFF), Hex(0xC0D0F0), 0.45f);
                           HardenAlpha(c, 0.5f);
                           return c;
                         }),
                         160, 110});
  s.decos.push_back(Deco{0, 160, 0, 4, Frames(4, [](int i) {
                           Img w(320, 60, Col(0, 0, 0, 0));
                           Rng rng(85);
                           for (int k = 0; k < 14; ++k) {
                             // Each frame shifts the streaks 20 px, and fmod wraps them at 320.
                             float x = std::fmod(rng.Range(0, 320) + i * 20, 320.0f), y = rng.Range(0, 60);
                             Stroke(w, Pt(x, y), Pt(x + 14, y - 1), 1.0f, Hex(0xFFFFFF), 0.8f);
                           }
                           HardenAlpha(w, 0.5f);
                           return w;
                         }),
                         160, 160});
  s.decos.push_back(Deco{1, 200, -59, 8, Frames(3, [](int i) {
                           Img f(44, 40);
                           Fill(f, One(RectC(0, 0, 2, 40)), Hex(0xC0A060));
                           Contour flag{{2, 2}};
                           for (int x = 0; x <= 40; x += 4) flag.push_back(Pt(2 + float(x), 2 + std::sin(x * 0.18f + i * 2.1f) * 2.5f));
                           for (int x = 40; x >= 0; x -= 4) flag.push_back(Pt(2 + float(x), 20 + std::sin(x * 0.18f + i * 2.1f) * 2.5f));
                           Fill(f, One(flag), Hex(0x2A3E90));
                           Fill(f, One(CircleC(Pt(18, 11 + std::sin(i * 2.1f) * 1.0f), 4)), Hex(0xF0D060));
                           HardenAlpha(f, 0.5f);
                           return f;
                         }),
                         222, 126});
  return s;
}

Stage Stage9() {
  Stage s{9, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 190, Gradient{{{0, Hex(0x081028)}, {1, Hex(0x203860)}}});
  Stars(bg, 90, 140, 91);
  Ridge(bg, 150, 45, 0.6f, 92, Hex(0xE8F0F8), Hex(0x8098B8), 60);
  Ridge(bg, 185, 18, 0.3f, 93, Hex(0xB0C8E0), Hex(0x6080A8), 40);
  // The frozen lake is the floor.
  for (int y = 200; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      // t runs from 0 at row 200 to 0.975 at row 239. Where the noise exceeds 0.66, the ice
      // whitens by (n − 0.66)·2.
      float t = (y - 200) / 40.0f;
      Col c = Mix(Hex(0xA8D0F0), Hex(0x6890C0), t);
      float n = Fbm(x / 20.0f, y / 4.0f, 94, 3);
      if (n > 0.66f) c = Mix(c, Hex(0xFFFFFF), (n - 0.66f) * 2);
      bg.at(x, y) = c;
    }
  s.decos.push_back(Deco{0, 160, -85, 12, Frames(4, [](int i) {
                           Img a(300, 50, Col(0, 0, 0, 1));
                           for (int y = 0; y < 50; ++y)
                             for (int x = 0; x < 300; ++x) {
                               float wave = 25 + std::sin(x * 0.03f + i * 0.8f) * 10 + std::sin(x * 0.07f - i) * 4;
                               // The band's centre line swings around row 25 as a sum of two
                               // sines. k is a Gaussian falloff 7 rows wide, times a 0..1 pulse
                               // along x. Scaling the colour by k takes it to black away from the
                               // band before Keyed.
                               float k = std::exp(-std::pow((y - wave) / 7, 2.0f)) * (0.5f + 0.5f * std::sin(x * 0.05f + i * 1.3f));
                               Col c = Mix(Hex(0x20C080), Hex(0x8060F0), float(x) / 300);
                               a.at(x, y) = Col(c.r * k, c.g * k, c.b * k, 1);
                             }
                           return Keyed(a, 0.12f);
                         }),
                         160, 60});
  s.decos.push_back(Deco{2, 160, -28, 10, Frames(3, [](int i) {
                           Img g(300, 40, Col(0, 0, 0, 0));
                           Rng rng(95);
                           for (int k = 0; k < 12; ++k) {
                             // The positions are drawn before the skip test, so each glint keeps
                             // its place. Only glints with (k + i) % 3 == 0 are shown in a given
                             // frame.
                             int x = rng.Int(4, 295), y = rng.Int(4, 35);
                             if ((k + i) % 3) continue;
                             Img s2 = Keyed(Spark(7, 4, 0.3f, Hex(0xFFFFFF), Hex(0x80C0FF), 0, 3));
                             Blit(g, s2, x - 3, y - 3);
                           }
                           return g;
                         }),
                         160, 150});
  s.decos.push_back(Deco{3, 160, 1, 3, Frames(4, [](int i) {
                           Img sn(320, 140, Col(0, 0, 0, 0));
                           Rng rng(96);
                           for (int k = 0; k < 70; ++k) {
                             float x = rng.Range(0, 320), y0 = rng.Range(0, 140);
                             // Each flake falls 3.5 px per frame, wraps within 140 rows and sways
                             // ±2 px with height. The xx + 1 < 320 test keeps its twin pixel
                             // inside the width.
                             int y = int(std::fmod(y0 + i * 3.5f, 140.0f));
                             int xx = int(x + std::sin(y * 0.1f) * 2) % 320;
                             sn.at(xx, y) = Hex(0xF8FCFF);
                             if (k % 4 == 0 && xx + 1 < 320) sn.at(xx + 1, y) = Hex(0xD0E0F0);
                           }
                           return sn;
                         }),
                         160, 161});
  s.decos.push_back(Deco{1, 160, -116, 20, Frames(2, [](int i) {
                           Img m(40, 40);
                           Light(m, Pt(20, 20), 20, Hex(0x304060), 0.5f + i * 0.1f);
                           Fill(m, One(CircleC(Pt(20, 20), 9)), Hex(0xF0F4FF));
                           Fill(m, One(CircleC(Pt(24, 18), 8)), Hex(0x0C1430), 0.0f);
                           KeyBlack(m);
                           return Keyed(m, 0.08f);
                         }),
                         250, 40});
  return s;
}

Stage Stage10() {
  Stage s{10, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 200, Gradient{{{0, Hex(0x100410)}, {0.6f, Hex(0x401028)}, {1, Hex(0x802030)}}});
  // Towers of the black castle.
  for (int i = 0; i < 7; ++i) {
    // Seven towers 50 px apart, starting at x −10, with heights cycling 90, 120, 150. The roof
    // peaks 28 px above each tower's top, and the window sits 20 rows below it.
    float x = i * 50.0f - 10, h = 90 + (i % 3) * 30.0f;
    Fill(bg, One(RectC(x, 200 - h, 26, h)), Hex(0x180C18));
    Fill(bg, One(Polygon({{x - 3, 200 - h}, {x + 13, 200 - h - 28}, {x + 29, 200 - h}})), Hex(0x100810));
    Fill(bg, One(RectC(x + 10, 220 - h, 5, 8)), Hex(0xE05030));
  }
  TiledFloor(bg, 205, Hex(0x302030), Hex(0x281828), Hex(0x100810), 24);
  Light(bg, Pt(160, 230), 90, Hex(0x401030), 0.5f);
  s.decos.push_back(Deco{0, 160, -85, 8, Frames(4, [](int i) {
                           Img v(200, 80, Col(0, 0, 0, 1));
                           for (int y = 0; y < 80; ++y)
                             for (int x = 0; x < 200; ++x) {
                               Pt p((x - 100) / 100.0f, (y - 40) / 40.0f);
                               float r = Len(p), a = std::atan2(p.y, p.x);
                               // p maps each pixel to −1..1 on both axes, and r and a are its
                               // polar form. sin(3a + 9r − 1.57i), clipped at zero, makes three
                               // spiral arms that fade to nothing at r = 1. Four steps of 1.57 add
                               // to about 6.28, one full period, so frame 3 leads smoothly back to
                               // frame 0.
                               float k = std::max(0.0f, std::sin(a * 3 + r * 9 - i * 1.57f)) * std::max(0.0f, 1 - r) * 0.9f;
                               Col c = Mix(Hex(0x601080), Hex(0xE060FF), k);
                               v.at(x, y) = Col(c.r * k, c.g * k, c.b * k, 1);
                             }
                           return Keyed(v, 0.1f);
                         }),
                         160, 70});
  s.decos.push_back(Deco{2, 160, -28, 6, Frames(4, [](int i) {
                           // Only frame 1 draws the bolt. The other frames are 2 × 2 blanks, so it
                           // flashes one frame in four.
                           if (i != 1) return Img(2, 2);
                           Img b = Bolt(40, 60, 101, Hex(0xF0E0FF), Hex(0x8040FF));
                           return Keyed(b, 0.1f);
                         }),
                         70, 120});
  s.decos.push_back(Deco{3, 160, 1, 4, Frames(4, [](int i) {
                           Img e(320, 80, Col(0, 0, 0, 0));
                           Rng rng(102);
                           for (int k = 0; k < 30; ++k) {
                             float x = rng.Range(0, 320), y0 = rng.Range(0, 80);
                             // The embers rise 4 px per frame. Adding 80 keeps the fmod argument
                             // positive, since i·4 is at most 12.
                             int y = int(std::fmod(y0 - i * 4 + 80, 80.0f));
                             e.at(int(x), y) = Hex(0xC060FF);
                           }
                           return e;
                         }),
                         160, 180});
  s.decos.push_back(Deco{1, 160, -116, 30, {[] {
                           Img m(40, 40);
                           Light(m, Pt(20, 20), 20, Hex(0x601010), 0.7f);
                           Fill(m, One(CircleC(Pt(20, 20), 11)), Hex(0xE04030));
                           return Keyed(m, 0.08f);
                         }()},
                         240, 50});
  return s;
}

Stage Stage11() {
  Stage s{11, Canvas(), {}};
  Img& bg = s.background;
  Sky(bg, 0, 200, Gradient{{{0, Hex(0x302860)}, {0.5f, Hex(0xC05060)}, {1, Hex(0xF8B060)}}});
  // The sun's glow and disc are drawn before the ridge, so the ridge paints over them where they
  // overlap.
  Light(bg, Pt(160, 190), 60, Hex(0x804020), 0.8f);
  Fill(bg, One(CircleC(Pt(160, 190), 16)), Hex(0xFFE0A0));
  Ridge(bg, 190, 20, 0.4f, 111, Hex(0x402040), Hex(0x301830), 50);
  GroundFloor(bg, 205, Hex(0x806040), Hex(0x402818), 112, 0.2f);
  FillShaded(bg, One(Polygon({{140, 205}, {180, 205}, {260, 240}, {60, 240}})), [](float, float y) {
    return Mix(Hex(0xC09068), Hex(0x906848), (y - 205) / 35);
  });
  // Each tree is seeded from its x, so the two trees differ.
  for (float x : {30.0f, 280.0f}) Tree(bg, x, 210, 70, Hex(0x302038), Hex(0x201020), uint32_t(x));
  return s;
}

}  // namespace

void BuildStages(Output& out) {
  // All eleven stages are built into the initializer list before the first write, then written in
  // stage order.
  for (const Stage& s : {Stage1(), Stage2(), Stage3(), Stage4(), Stage5(), Stage6(), Stage7(), Stage8(), Stage9(), Stage10(), Stage11()})
    WriteStage(s, out);
}

}  // namespace content
