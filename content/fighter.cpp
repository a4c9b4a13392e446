/*
 * Fills in and writes out one fighter. FighterSpec's Cell, Anim and Super record body poses and
 * animations. AddPlatesAndCutIns draws the effect-sheet plates, cut-ins and quotes into f.effect.
 * BuildFighter renders every pose in two palettes, measures its boxes, packs the sheets and writes
 * the body, mirrored, effect and portrait files. Damage scaling works on copies, so the spec keeps
 * its values. AddPlatesAndCutIns has to run before BuildFighter, or the effect cells it adds are
 * not in the copy that gets written.
 */
#include "content/fighter.h"

#include <algorithm>
#include <stdexcept>

#include "content/lettering.h"
#include "content/words.h"

namespace content {

// A pinned cell (≥ 0) is taken as given and throws only if a pose already holds it; reserved is
// not consulted there. A negative value picks the lowest cell below kCells that is neither posed
// nor reserved. Returns the cell used.
int FighterSpec::Cell(const std::string& name, const Pose& pose, int pinned) {
  int cell = pinned;
  if (cell < 0) {
    for (int c = 0; c < kCells; ++c)
      if (!poses.count(c) && !reserved.count(c)) {
        cell = c;
        break;
      }
    if (cell < 0) throw std::runtime_error(base + ": no free body cell for " + name);
  } else if (poses.count(cell)) {
    throw std::runtime_error(base + ": body cell " + std::to_string(cell) + " used twice (" + name + ")");
  }
  poses[cell] = pose;
  cellNames[cell] = name;
  return cell;
}

// Overwrites any animation already stored at this index.
void FighterSpec::Anim(int index, const std::string& name, const std::vector<Key>& keys, bool leadIn) {
  AnimRec& a = body.anims[size_t(index)];
  a.name = name;
  a.frames = BuildFrames(keys, leadIn);
}

// A super opens with two one-tick keys of its start cell, followed by the given keys, and has no
// lead-in.
void FighterSpec::Super(int index, const std::string& name, int startCell, const std::vector<Key>& rest) {
  std::vector<Key> keys{K(startCell, 1), K(startCell, 1)};
  keys.insert(keys.end(), rest.begin(), rest.end());
  Anim(index, name, keys, false);
}

// The index selects the row of each word table, so it must lie within them.
FighterSpec RosterFighter(int index, const std::string& base, const std::string& portrait, const std::string& voiceDir) {
  FighterSpec f;
  f.base = base, f.portrait = portrait, f.voiceDir = voiceDir;
  f.nameSjis = words::kNames[index];
  f.titleSjis = words::kSuperTitles[index];
  f.quote1 = words::kQuotes[index][0];
  f.quote2 = words::kQuotes[index][1];
  return f;
}

Img QuotePicture(const char* sjis) {
  // Up to three lines, white with a dark outline, left-aligned in a 160 × 60 box.
  LetterStyle st = Style(1, 13, Hex(0xFFFFFF), Hex(0xE8ECFF), Hex(0x101028), 1.2f);
  Img box(160, 60);
  std::string text(sjis);
  int y = 2;
  size_t start = 0;
  // Lines step 18 pixels from y 2, and each is drawn 3 pixels above its y. Empty lines draw
  // nothing but still advance.
  while (start <= text.size() && y < 58) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty()) {
      Blit(box, LetterFit(line.c_str(), st, 160), 0, y - 3);
    }
    y += 18;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  HardenAlpha(box, 0.45f);
  return box;
}

namespace {

// A picture whose centre lies (ax, ay) from the actor (the anchor is stored as given).
CellPicture Anchored(const Img& img, int ax, int ay) {
  CellPicture p;
  p.variants = {img};
  // The centre uses the half size rounded down; e.g. a 156-wide band with ax 3 gives originX 75.
  p.originX = float(img.w >> 1) - float(ax);
  p.originY = float(img.h >> 1) - float(ay);
  p.refX = 0;
  p.refY = 0;
  return p;
}

Img BustCrop(const BustDesc& d, float scale, float cx, float cy, int w, int h, bool hard = true) {
  BustOptions o;
  o.scale = scale;
  o.hardEdge = hard;
  // Offsets the render so portrait point (cx, cy) lands at the crop centre; e.g. scale 0.55, cx
  // 86, w 44 gives ox = 22 - 47.3 = -25.3.
  return RenderBust(d, w, h, w * 0.5f - cx * scale, h * 0.5f - cy * scale, o);
}

}  // namespace

void AddPlatesAndCutIns(FighterSpec& f) {
  EffectAsset& e = f.effect;
  Col glow = f.effectColour;
  // Dark lies 82% of the way from the effect colour to near-black.
  Col dark = Mix(glow, Hex(0x080818), 0.82f);
  // Cell 0 stays blank.
  e.packer.Add(0, CellPicture::Centred(Img(1, 1)), true);

  // Anim 0: the map plate of side 1 and (mirrored) side 2: a face in a crest, no words.
  {
    Img plate(100, 40);
    Fill(plate, One(Polygon({{6, 2}, {99, 2}, {93, 38}, {0, 38}})), Hex(0x0E0E1C));
    FillShaded(plate, One(Polygon({{8, 4}, {97, 4}, {92, 36}, {2, 36}})), [&](float x, float) {
      return Mix(dark, Mix(glow, dark, 0.35f), Clamp01(x / 100.0f));
    });
    // A plate motif, when set, replaces the four default diagonal strokes.
    if (f.plateMotif)
      f.plateMotif(plate, glow);
    else
      for (int i = 0; i < 4; ++i) Stroke(plate, Pt(52 + i * 11.0f, 34), Pt(60 + i * 11.0f, 6), 3.0f, Mix(glow, Hex(0xFFFFFF), 0.3f), 0.55f);
    Img face = BustCrop(f.bust, 0.55f, 86, 80, 44, 34, true);
    Blit(plate, face, 8, 4);
    StrokePoly(plate, {{6, 2}, {99, 2}, {93, 38}, {0, 38}}, 1.2f, Mix(glow, Hex(0xFFFFFF), 0.5f), 1, true);
    HardenAlpha(plate, 0.5f);
    e.packer.Add(1, CellPicture::Centred(plate), true);
  }
  // Anim 2: the name card (map plates D/E and the round winner's portrait).
  {
    Img card(128, 56);
    Fill(card, One(Polygon({{10, 1}, {127, 1}, {118, 55}, {1, 55}})), Hex(0x10101C));
    FillShaded(card, One(Polygon({{11, 3}, {125, 3}, {117, 53}, {3, 53}})), [&](float x, float y) {
      return Mix(Mix(glow, dark, 0.25f), dark, Clamp01(x / 128.0f * 0.8f + y / 56.0f * 0.3f));
    });
    Img face = BustCrop(f.bust, 0.72f, 88, 84, 56, 50, true);
    Blit(card, face, 6, 3);
    Img name = LetterFit(f.nameSjis, Style(1, 16, Hex(0xFFFFFF), Mix(glow, Hex(0xFFFFFF), 0.5f), Hex(0x101020), 1.5f, true), 66);
    Blit(card, name, 60 + (66 - name.w) / 2, 6);
    Img roman = LetterFit(f.base.c_str(), Style(1, 10, Hex(0xFFFFFF), Mix(glow, Hex(0xFFFFFF), 0.5f), Hex(0x101020), 1.0f), 64);
    Blit(card, roman, 60 + (66 - roman.w) / 2, 32);
    StrokePoly(card, {{10, 1}, {127, 1}, {118, 55}, {1, 55}}, 1.4f, Mix(glow, Hex(0xFFFFFF), 0.6f), 1, true);
    HardenAlpha(card, 0.5f);
    e.packer.Add(2, CellPicture::Centred(card), true);
  }
  // Anim 1: the super move's name, drawn in the enlarged world view near the bottom.
  const Img title = LetterFit(f.titleSjis, Style(0, 14, Hex(0xFFFFFF), Mix(glow, Hex(0xFFFFFF), 0.3f), Hex(0x000010), 1.0f, true), 146);
  // Two frames of the same title band: k = 0 is plain, and k = 1 adds a bright streak centred at
  // 60% of the width.
  for (int k = 0; k < 2; ++k) {
    Img band(156, 20);
    FillShaded(band, One(Polygon({{8, 0}, {156, 0}, {148, 20}, {0, 20}})), [&](float x, float) {
      float t = x / 156.0f;
      float streak = k == 0 ? 0 : std::exp(-std::pow((t - 0.6f) * 7, 2.0f)) * 0.5f;
      return Mix(Mix(dark, Hex(0x000000), 0.3f), glow, 0.25f + streak);
    });
    Blit(band, title, (156 - title.w) / 2, (20 - title.h) / 2);
    HardenAlpha(band, 0.5f);
    // Cells 3 and 4 are placed against the actor through an anchor of (3, 30) rather than centred.
    e.packer.Add(3 + k, Anchored(band, 3, 30), true);
  }
  // Anim 3: the portrait cut-in, a band across the eyes (no words: side 2 sees it mirrored).
  const Img eyes = BustCrop(f.bust, 1.9f, 94, 80, 200, 52, false);
  for (int k = 0; k < 2; ++k) {
    Img strip(200, 52);
    FillShaded(strip, One(RectC(0, 0, 200, 52)), [&](float x, float) { return Mix(dark, Hex(0x000000), 0.2f + 0.5f * Clamp01(1 - x / 200)); });
    Blit(strip, eyes, 0, 0);
    // Light streak that moves between the two pictures.
    float sx = k == 0 ? 40.0f : 130.0f;
    Fill(strip, One(Polygon({{sx, 0}, {sx + 14, 0}, {sx - 6, 52}, {sx - 20, 52}})), Hex(0xFFFFFF), 0.25f, BlendMode::Normal);
    for (int x = 0; x < 200; ++x) {
      // Two-pixel light rules along the top and bottom edges.
      strip.at(x, 0) = strip.at(x, 1) = Mix(glow, Hex(0xFFFFFF), 0.4f);
      strip.at(x, 50) = strip.at(x, 51) = Mix(glow, Hex(0xFFFFFF), 0.4f);
    }
    HardenAlpha(strip, 0.5f);
    e.packer.Add(5 + k, CellPicture::Centred(strip), true);
  }
  // Each still is a single-frame animation of one cell.
  auto still = [&](int anim, const char* name, int cell) { e.data.anims[size_t(anim)] = AnimRec{name, BuildFrames({K(cell, 1)}, false)}; };
  still(0, "map plate", 1);
  still(2, "name card", 2);
  e.data.anims[1] = AnimRec{"super name", BuildFrames({K(3, 6), K(4, 6)}, false)};
  e.data.anims[3] = AnimRec{"super portrait", BuildFrames({K(5, 5), K(6, 5)}, false)};
  // The win quotes also stand at cells 61 and 62 of the effect sheet.
  e.packer.Add(61, CellPicture::Centred(QuotePicture(f.quote1)), true);
  e.packer.Add(62, CellPicture::Centred(QuotePicture(f.quote2)), true);
}

namespace {

void ScaleDamage(MotionData& data, int percent) {
  // Rounds to the nearest value and keeps at least 1 for any damaging frame; e.g. 13 at 80% gives
  // (1040 + 50) / 100 = 10. Frames with zero damage stay at zero.
  if (percent == 100) return;
  for (AnimRec& a : data.anims)
    for (FrameRec& fr : a.frames)
      if (fr.damage > 0) fr.damage = std::max(1, (fr.damage * percent + 50) / 100);
}

}  // namespace

void BuildFighter(const FighterSpec& f, Output& out) {
  // ---- body ----
  MotionData body = f.body;
  // Scaling a copy leaves f.body unchanged, so a repeat build does not scale twice.
  ScaleDamage(body, f.damagePercent);
  SheetPacker packer(2);
  for (const auto& kv : f.poses) {
    FigureRaster r = RenderFigure(f.model, kv.second);
    CellPicture pic;
    // One raster is coloured twice, giving the two palette variants of the same pose.
    pic.variants = {Colorize(r, f.model.palette), Colorize(r, f.model.palette2)};
    pic.originX = float(r.originX);
    pic.originY = float(r.originY);
    pic.refX = 0;
    pic.refY = kFeetBelowActor;
    packer.Add(kv.first, std::move(pic));
    // Boxes come from the same model and pose as the picture, so the hit boxes match the drawn
    // cell.
    PoseBoxes boxes = MeasurePose(f.model, kv.second);
    CellRec& c = body.cells[size_t(kv.first)];
    c.body = BoxFromPlay(boxes.body);
    c.attack = BoxFromPlay(boxes.attack);
    c.guard = BoxFromPlay(boxes.guard);
    c.push = BoxFromPlay(boxes.push);
    auto name = f.cellNames.find(kv.first);
    if (name != f.cellNames.end()) c.name = name->second;
  }
  for (int q = 0; q < 2; ++q) {
    Img quote = QuotePicture(q == 0 ? f.quote1 : f.quote2);
    CellPicture pic;
    // A quote has no palette, so both variants are the same picture.
    pic.variants = {quote, quote};
    pic.center = true;
    packer.Add(61 + q, std::move(pic), true);
    body.cells[size_t(61 + q)].name = q == 0 ? "win quote 1" : "win quote 2";
  }
  // Sheets 0 and 1 are written, each also mirrored for the reversed files.
  std::vector<Img> sheets = packer.Pack(body);
  out.Write(f.base + ".bmp", EncodeBmp8(sheets[0]));
  out.Write(f.base + "Rv.bmp", EncodeBmp8(MirrorX(sheets[0])));
  out.Write(f.base + "2.bmp", EncodeBmp8(sheets[1]));
  out.Write(f.base + "Rv2.bmp", EncodeBmp8(MirrorX(sheets[1])));
  out.Write(f.base + ".HNT", body.WriteHnt());
  out.Write(f.base + ".FRM", body.WriteFrm());

  // ---- effects ----
  EffectAsset effect = f.effect;
  ScaleDamage(effect.data, f.damagePercent);
  WriteAsset(out, f.base + "Ef", effect.packer, effect.data, true);

  // ---- portraits ----
  Img portrait = Portrait(f.bust);
  out.Write(f.portrait + ".bmp", EncodeBmp8(portrait));
  out.Write(f.portrait + "Rv.bmp", EncodeBmp8(MirrorX(portrait)));
}

}  // namespace content
