// Full-screen pictures: the two world maps, the story and ending pictures, the staff-roll
// background, and the launcher's background with its status box.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/assets.h"
#include "content/fx.h"
#include "content/lettering.h"
#include "content/scenery.h"
#include "content/words.h"

namespace content {

namespace {

// Both callers vary only height and colour: c fills both of Style's first two colour slots, with
// face 0 and a fixed cream third colour.
LetterStyle Ink(int height, Col c) { return Style(0, height, c, c, Hex(0xF4E8C8), 1.0f, true); }

// which must be 0 or 1, because it indexes the two rows of names and kMapTitle. It also shifts
// every seed, so the two maps differ. The layers go paper, sea and land, features, roads, marker,
// names, title and compass, and each later layer is blended or drawn over the earlier ones.
Img Map(int which) {
  Img m(320, 240);
  // Parchment.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      float n = Fbm(x / 30.0f, y / 30.0f, 200 + uint32_t(which), 4);
      // Scaling n by 0.7 keeps the paper short of the full darker tone.
      m.at(x, y) = Mix(Hex(0xE8D8B0), Hex(0xC8A878), n * 0.7f);
    }
  // Sea and land: a coastline from noise, land around the middle.
  uint32_t seed = 210 + uint32_t(which) * 7;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      // Distance from (170, 120) is normalised by 150 and 105, so land is an ellipse nudged by
      // noise of up to ±0.45. At the centre land ≈ 1; at (320, 120) only the noise term is left.
      float dx = (x - 170.0f) / 150, dy = (y - 120.0f) / 105;
      float land = 1.0f - std::sqrt(dx * dx + dy * dy) + (Fbm(x / 45.0f, y / 45.0f, seed, 5) - 0.5f) * 0.9f;
      Col& c = m.at(x, y);
      if (land < 0.05f) {
        // Depth saturates at land = −1/3; for example, land = −0.1 gives a depth of 0.3.
        float depth = Clamp01(-land * 3);
        c = Mix(c, Mix(Hex(0x88B0C8), Hex(0x4878A0), depth), 0.85f);
        // The narrow band −0.03 < land < 0.05 is darkened, drawing the coastline.
        if (land > -0.03f) c = Mix(c, Hex(0x305070), 0.6f);
      } else {
        float h = Fbm(x / 25.0f, y / 25.0f, seed + 1, 4);
        Col g = h > 0.62f ? Hex(0xA89070) : h > 0.5f ? Hex(0x98A868) : Hex(0xB0B878);
        c = Mix(c, g, 0.55f);
        // Its twin on the land side: 0.05 ≤ land < 0.09 gets a brown rim.
        if (land < 0.09f) c = Mix(c, Hex(0x604830), 0.5f);
      }
    }
  Rng rng(seed + 3);
  // Mountains and forests.
  for (int i = 0; i < 26; ++i) {
    float x = rng.Range(60, 290), y = rng.Range(40, 200);
    float dx = (x - 170.0f) / 150, dy = (y - 120.0f) / 105;
    // Points outside 0.7 of the same ellipse are skipped without a retry, so fewer than 26
    // features may appear. Odd i draws a mountain (a second triangle shades its right face) and
    // even i a clump of three trees.
    if (std::sqrt(dx * dx + dy * dy) > 0.7f) continue;
    if (i % 2) {
      Fill(m, One(Polygon({{x - 7, y + 4}, {x, y - 7}, {x + 7, y + 4}})), Hex(0x806850));
      Fill(m, One(Polygon({{x, y - 7}, {x + 7, y + 4}, {x + 2, y + 4}})), Hex(0x604830));
    } else {
      for (int k = 0; k < 3; ++k) Fill(m, One(CircleC(Pt(x + k * 4 - 4, y + (k % 2) * 2), 3.2f)), Hex(0x587040));
    }
  }
  // Roads to the marked place at (200, 100), where the view zooms in.
  StrokePoly(m, {{90, 170}, {130, 150}, {160, 120}, {200, 100}}, 1.2f, Hex(0x805838), 0.8f);
  StrokePoly(m, {{250, 180}, {230, 140}, {200, 100}}, 1.2f, Hex(0x805838), 0.8f);
  Light(m, Pt(200, 100), 16, Hex(0xC04010), 0.6f);
  // The crenellated marker is filled, then outlined with the same points as a closed polyline over
  // the red glow.
  Fill(m, One(Polygon({{194, 104}, {194, 94}, {197, 90}, {200, 94}, {203, 90}, {206, 94}, {206, 104}})), Hex(0x802018));
  StrokePoly(m, {{194, 104}, {194, 94}, {197, 90}, {200, 94}, {203, 90}, {206, 94}, {206, 104}}, 1.0f, Hex(0x301008), 1, true);
  // Names.
  const int names[2][5] = {{0, 2, 4, 7, 9}, {1, 3, 5, 6, 8}};
  // pos gives each name's centre x and top y for both maps; names[which] picks a different five
  // place names per map.
  const float pos[5][2] = {{90, 178}, {120, 60}, {260, 190}, {250, 60}, {150, 120}};
  for (int i = 0; i < 5; ++i) {
    Img t = Letter(words::kPlaceNames[names[which][i]], Ink(10, Hex(0x402010)));
    Blit(m, t, int(pos[i][0]) - t.w / 2, int(pos[i][1]));
  }
  Img title = Letter(words::kMapTitle[which], Ink(14, Hex(0x501810)));
  Blit(m, title, 10, 8);
  // Compass rose.
  Pt c(288, 40);
  // Two thin diamonds, one vertical and one horizontal, each 32 long, form the rose at (288, 40).
  Fill(m, One(Polygon({{c.x, c.y - 16}, {c.x + 4, c.y}, {c.x, c.y + 16}, {c.x - 4, c.y}})), Hex(0x502818));
  Fill(m, One(Polygon({{c.x - 16, c.y}, {c.x, c.y - 4}, {c.x + 16, c.y}, {c.x, c.y + 4}})), Hex(0x805838));
  // The vignette comes last, so it darkens the lettering and compass too.
  Vignette(m, 0.5f);
  return m;
}

// One seed picks the whole scene; the clouds and the two ridges use seed + 1 … + 3 so each layer
// has its own noise. The ridge fills reach below the bottom edge, so the rows below the sky band
// are covered as well.
Img Landscape(uint32_t seed, bool night) {
  Img p(320, 240, Col(0, 0, 0, 1));
  if (night) {
    Sky(p, 0, 190, Gradient{{{0, Hex(0x0A0C28)}, {1, Hex(0x303060)}}});
    Stars(p, 150, 170, seed);
  } else {
    Sky(p, 0, 190, Gradient{{{0, Hex(0xF0A070)}, {0.6f, Hex(0xF8D0A0)}, {1, Hex(0xFFF0D0)}}});
    Light(p, Pt(230, 150), 60, Hex(0x804020), 0.7f);
    Fill(p, One(CircleC(Pt(230, 150), 16)), Hex(0xFFF4D0));
  }
  Clouds(p, 70, 20, seed + 1, night ? Hex(0x505080) : Hex(0xFFF0E8), night ? Hex(0x202040) : Hex(0xD0A090), 0.45f);
  Ridge(p, 160, 40, 0.5f, seed + 2, night ? Hex(0x202040) : Hex(0x8070A0), night ? Hex(0x181830) : Hex(0x605080), 70);
  Ridge(p, 195, 25, 0.3f, seed + 3, night ? Hex(0x183020) : Hex(0x508040), night ? Hex(0x102018) : Hex(0x305028), 90);
  return p;
}

// p is taken and returned by value, so callers write p = WithBust(p, …). The bust is rendered on a
// full 320 × 240 layer at (x, y). Mirroring applies to that whole layer, which is why story03
// places two busts at x = −10, one mirrored.
Img WithBust(Img p, const BustDesc& d, float scale, float x, float y, bool mirror = false, int eyes = 0) {
  BustOptions o;
  o.scale = scale;
  o.hardEdge = false;
  o.eyeState = eyes;
  Img b = RenderBust(d, 320, 240, x, y, o);
  if (mirror) b = MirrorX(b);
  Blit(p, b, 0, 0);
  return p;
}

Img Caption(Img p, const char* sjis) {
  Img t = Letter(sjis, Style(0, 18, Hex(0xFFFFFF), Hex(0xFFE0A0), Hex(0x100810), 1.5f, true));
  // Centred horizontally, with its vertical centre at y = 110.
  Blit(p, t, (320 - t.w) / 2, 110 - t.h / 2);
  return p;
}

// The castle's gate: a stone arch in a stretch of wall, its opening sealed by a sheet of ice that
// has cracked, with threads of dark mist rising from the cracks.
void FrozenGate(Img& p, float cx, float groundY) {
  const Col stone = Hex(0x2A2030), joint = Hex(0x120C18);
  Fill(p, One(RectC(cx - 48, groundY - 104, 96, 104)), stone);
  // Horizontal joints every 12 px; below, the vertical joints shift by 12 on alternate rows at a
  // 24 px pitch, giving a running bond.
  for (float y = groundY - 96; y < groundY; y += 12) Stroke(p, Pt(cx - 48, y), Pt(cx + 48, y), 1.0f, joint, 0.8f);
  for (int row = 0; row < 9; ++row)
    for (float x = cx - 48 + (row % 2) * 12; x < cx + 48; x += 24) {
      const float y = groundY - 104 + row * 12.0f;
      Stroke(p, Pt(x, y), Pt(x, y + 12), 1.0f, joint, 0.8f);
    }
  // The arch's stones and the opening.
  Fill(p, One(RoundRectC(cx - 32, groundY - 90, 64, 96, 32)), Hex(0x3C3044));
  StrokePoly(p, {{cx - 32, groundY}, {cx - 32, groundY - 58}, {cx - 22, groundY - 82}, {cx, groundY - 90},
                 {cx + 22, groundY - 82}, {cx + 32, groundY - 58}, {cx + 32, groundY}},
             1.2f, joint, 0.9f);
  const float top = groundY - 82;
  FillShaded(p, One(RoundRectC(cx - 25, top, 50, 88, 25)),
             [&](float x, float y) {
               // t runs from pale at the ice's top to blue 88 px lower. The white highlight adds
               // up to 25 % on the centre column and fades to 0 at ±25.
               const float t = (y - top) / 88;
               return Mix(Mix(Hex(0xDDF2FF), Hex(0x5A88B8), t), Hex(0xFFFFFF), 0.25f * (1 - std::fabs(x - cx) / 25));
             });
  // Light on the ice, then the cracks.
  Stroke(p, Pt(cx - 16, top + 20), Pt(cx - 4, top + 8), 2.0f, Hex(0xFFFFFF), 0.6f);
  Stroke(p, Pt(cx - 18, top + 34), Pt(cx - 2, top + 18), 1.2f, Hex(0xFFFFFF), 0.45f);
  // A fixed seed keeps the cracks the same on every build. Each crack starts 30–50 px above the
  // ground, takes four random steps clamped to the ice's ±22 width, and its middle point becomes a
  // mist source.
  Rng rng(417);
  std::vector<Pt> ends;
  for (int i = 0; i < 5; ++i) {
    Pt a(cx + rng.Range(-6, 6), groundY - rng.Range(30, 50));
    std::vector<Pt> crack{a};
    for (int k = 0; k < 4; ++k) {
      a = a + Pt(rng.Range(-9, 9), rng.Range(-12, 10));
      a.x = std::clamp(a.x, cx - 22, cx + 22);
      crack.push_back(a);
    }
    StrokePoly(p, crack, 1.0f, Hex(0x1C2C48), 0.9f);
    ends.push_back(crack[2]);
  }
  // The dark mist seeping out: thin wavering threads.
  for (const Pt& e : ends) {
    std::vector<Pt> wisp;
    // Each thread rises 5 px per point over six points, with a sine sway phased by its start y so
    // the threads differ.
    for (int k = 0; k < 6; ++k) wisp.push_back(Pt(e.x + 3 * std::sin(k * 1.3f + e.y), e.y - k * 5.0f));
    StrokePoly(p, wisp, 1.6f, Hex(0x301838), 0.55f);
  }
}

// A soft dark band along the bottom, so that the lines of text shown there stay readable.
void TextShade(Img& p) {
  for (int y = 168; y < p.h; ++y) {
    // Shading ramps linearly from row 168 to 0.45 at row 192 and holds there. Row 180 gets 0.225.
    const float t = std::min(1.0f, (y - 168) / 24.0f) * 0.45f;
    for (int x = 0; x < p.w; ++x) p.at(x, y) = Mix(p.at(x, y), Hex(0x000008), t);
  }
}

Img DarkCastle() {
  Img p(320, 240, Col(0, 0, 0, 1));
  Sky(p, 0, 240, Gradient{{{0, Hex(0x080408)}, {0.6f, Hex(0x301020)}, {1, Hex(0x601828)}}});
  Light(p, Pt(220, 70), 50, Hex(0x601010), 0.9f);
  Fill(p, One(CircleC(Pt(220, 70), 24)), Hex(0xE04030));
  for (int i = 0; i < 6; ++i) {
    // Six towers 36 px apart, with heights cycling 80, 115, 150. Each body runs to the bottom edge
    // under a roof 32 px tall.
    float x = 60 + i * 36.0f, h = 80 + (i % 3) * 35.0f;
    Fill(p, One(RectC(x, 240 - h - 40, 24, h + 40)), Hex(0x100810));
    Fill(p, One(Polygon({{x - 4, 240 - h - 40}, {x + 12, 240 - h - 72}, {x + 28, 240 - h - 40}})), Hex(0x0C060C));
  }
  Ridge(p, 225, 14, 0.5f, 301, Hex(0x0C080C), Hex(0x080408), 40);
  return p;
}

}  // namespace

// Draws "TARNEL" and the numeral side by side, top-aligned, with a 4 px gap. The numeral copies
// the style but drops the letter spacing and gets a blue fill. HardenAlpha then makes every edge
// binary.
Img GameLogo(int height) {
  LetterStyle s;
  s.face = 0, s.height = height, s.bold = true, s.spacing = 2;
  s.fill.stops = {{0, Hex(0xFFFFF0)}, {0.45f, Hex(0xF8D868)}, {0.55f, Hex(0xC88020)}, {1, Hex(0xFFE8A0)}};
  s.outline = Hex(0x301008), s.outlineWidth = 2.0f;
  s.outline2 = Hex(0x80C8FF), s.outline2Width = 1.2f;
  s.shadow = Hex(0x000010), s.shadowDx = 2, s.shadowDy = 2;
  Img t = Letter("TARNEL", s);
  LetterStyle r = s;
  r.spacing = 0;
  r.fill.stops = {{0, Hex(0xE8FFFF)}, {1, Hex(0x3090F0)}};
  Img three = Letter(words::kNumeral, r);
  Img out(t.w + three.w + 4, std::max(t.h, three.h));
  Blit(out, t, 0, 0);
  Blit(out, three, t.w + 4, 0);
  HardenAlpha(out, 0.45f);
  return out;
}

void BuildMaps(Output& out) {
  out.Write("tnmap.bmp", EncodeBmp24(Map(0), true));
  out.Write("tnmap2.bmp", EncodeBmp24(Map(1), true));
}

// The roster is indexed by fixed positions, matching MakeRoster's order (0 COLLET, 1 NOTHFEIR, 8
// ICE, 9 DHAST), and Send05 also uses 2, 4, 6 and 8.
void BuildPictures(const std::vector<FighterSpec>& roster, Output& out) {
  const BustDesc& collet = roster[0].bust;
  const BustDesc& dhast = roster[9].bust;
  const BustDesc& ice = roster[8].bust;
  const BustDesc& nothfeir = roster[1].bust;
  // Chapter 0: the hill at dawn, the dark castle, the title card.
  {
    Img p = Landscape(401, false);
    TextShade(p);
    out.Write("end01_2.BMP", EncodeBmp24(p, true));
  }
  // The castle is drawn once and is the base of end02, story04 and Send01.
  const Img castle = DarkCastle();
  out.Write("end02.BMP", EncodeBmp24(castle, true));
  {
    Img t = Landscape(403, true);
    Vignette(t, 0.7f);
    // The bust is drawn after the vignette, so the figure is not darkened by it.
    t = WithBust(t, collet, 1.0f, 150, 20);
    Img logo = GameLogo(36);
    Blit(t, logo, 14, 60);
    Img sub = Letter(words::kTitleSub, Ink(14, Hex(0x301008)));
    Blit(t, sub, 20, 110);
    out.Write("tntitle.bmp", EncodeBmp24(t, true));
  }
  // Chapter 1: COLLET on the night road.
  {
    Img p = WithBust(Landscape(404, true), collet, 1.0f, 80, 20);
    TextShade(p);
    out.Write("story02.bmp", EncodeBmp24(p, true));
  }
  // Chapter 2: DHAST and ICE face each other over the frozen lake.
  {
    Img p = Landscape(405, true);
    // The haze peaks around row 180, over the lake area.
    Haze(p, 120, 240, Hex(0x90B0E0), 0.35f);
    p = WithBust(p, dhast, 0.95f, -10, 30);
    p = WithBust(p, ice, 0.95f, -10, 30, true);
    TextShade(p);
    out.Write("story03.bmp", EncodeBmp24(p, true));
  }
  // Chapter 3: before the black castle's frozen gate (the ice queen's crystal of the ending sheet
  // fades in over it at (254, 120)).
  {
    Img p = castle;
    FrozenGate(p, 254, 226);
    p = WithBust(p, collet, 1.0f, -10, 20, false, 0);
    TextShade(p);
    out.Write("story04.bmp", EncodeBmp24(p, true));
  }
  // Chapter 4, the ending.
  {
    // An eye state of 2 is passed here, unlike the other busts.
    Img p = WithBust(castle, nothfeir, 1.0f, 150, 10, false, 2);
    Haze(p, 0, 240, Hex(0xFFE0C0), 0.25f);
    TextShade(p);
    out.Write("Send01.bmp", EncodeBmp24(p, true));
  }
  // Outside the gate at night, DHAST watches the column of light rise from the castle.
  {
    Img p = Landscape(406, true);
    for (int i = 0; i < 4; ++i) {
      // Four towers from x = 206 on, 22 apart, with heights alternating 46 and 70; their bodies
      // end at y = 200.
      float x = 206 + i * 22.0f, h = 46 + (i % 2) * 24.0f;
      Fill(p, One(RectC(x, 180 - h, 14, h + 20)), Hex(0x141020));
      Fill(p, One(Polygon({{x - 3, 180 - h}, {x + 7, 180 - h - 18}, {x + 17, 180 - h}})), Hex(0x100C18));
    }
    // A thin bright beam from the top edge to y = 120, with a glow at its middle.
    Fill(p, One(RectC(244, 0, 6, 120)), Hex(0xE8F4FF));
    Light(p, Pt(247, 60), 46, Hex(0x4070C0), 0.8f);
    p = WithBust(p, dhast, 1.0f, -40, 20);
    TextShade(p);
    out.Write("Send02.bmp", EncodeBmp24(p, true));
  }
  {
    Img p = WithBust(Landscape(407, false), collet, 1.0f, 80, 15);
    TextShade(p);
    out.Write("Send03.bmp", EncodeBmp24(p, true));
  }
  {
    Img p = Landscape(408, false);
    // Four busts at 0.7 scale, at x = 10, 82, 154 and 226.
    for (int i = 0; i < 4; ++i) p = WithBust(p, roster[size_t(2 + i * 2)].bust, 0.7f, 10 + i * 72.0f, 80);
    TextShade(p);
    out.Write("Send05.bmp", EncodeBmp24(p, true));
  }
  {
    Img p = Landscape(409, false);
    Tree(p, 260, 200, 90, Hex(0x3E8C34), Hex(0x5A3A24), 9);
    TextShade(p);
    out.Write("Send06.bmp", EncodeBmp24(p, true));
  }
  {
    Img p = Landscape(410, false);
    // A blade polygon with a gold crossbar and a cold glow around it.
    Fill(p, One(Polygon({{158, 200}, {162, 200}, {162, 110}, {160, 100}, {158, 110}})), Hex(0xE0E8F0));
    Fill(p, One(RectC(148, 120, 24, 4)), Hex(0xE8B848));
    Light(p, Pt(160, 110), 30, Hex(0x406080), 0.6f);
    TextShade(p);
    out.Write("Send07.bmp", EncodeBmp24(p, true));
  }
  {
    Img p(320, 240, Col(0.03f, 0.03f, 0.06f, 1));
    Stars(p, 100, 240, 411);
    out.Write("Send04.bmp", EncodeBmp24(Caption(p, words::kFin), true));
  }
  // Staff roll background: the credits scroll from x 120; a sword of light on the left.
  {
    Img p(320, 240, Col(0, 0, 0, 1));
    Sky(p, 0, 240, Gradient{{{0, Hex(0x080C20)}, {1, Hex(0x18183C)}}});
    Stars(p, 160, 240, 412, 0.7f);
    Light(p, Pt(60, 120), 70, Hex(0x203060), 0.7f);
    // Blade, then guard, then grip, on the left where the credits do not scroll.
    Fill(p, One(Polygon({{57, 210}, {63, 210}, {62, 40}, {60, 28}, {58, 40}})), Hex(0xC8D8F0));
    Fill(p, One(RectC(46, 190, 28, 5)), Hex(0xE0B040));
    Fill(p, One(RectC(58, 195, 4, 20)), Hex(0x6A3A22));
    Vignette(p, 0.5f);
    out.Write("STFRLBG.bmp", EncodeBmp24(p, true));
  }
}

void BuildLauncherPicture(Output& out) {
  // 300 × 296: art above, and the navy status box with its white one-pixel frame from (0, 192)
  // to (299, 290) below.
  Img p(300, 296, Col(0, 0, 0, 1));
  Sky(p, 0, 192, Gradient{{{0, Hex(0x101838)}, {1, Hex(0x405088)}}});
  Stars(p, 60, 120, 501);
  Ridge(p, 170, 30, 0.4f, 502, Hex(0x283058), Hex(0x181C38), 60);
  Img logo = GameLogo(30);
  // The logo is centred at (150, 156), just above the status box.
  Blit(p, logo, (300 - logo.w) / 2, 156 - logo.h / 2);
  for (int y = 192; y <= 290; ++y)
    for (int x = 0; x < 300; ++x) {
      bool frame = y == 192 || y == 290 || x == 0 || x == 299;
      // 128/255 gives the interior exactly the colour 0x000080.
      p.at(x, y) = frame ? Col(1, 1, 1, 1) : Col(0, 0, 128 / 255.0f, 1);
    }
  for (int y = 291; y < 296; ++y)
    for (int x = 0; x < 300; ++x) p.at(x, y) = Hex(0x101020);
  out.Write("tarnelcfg.bmp", EncodeBmp24(p, false));
}

}  // namespace content
