// A fighter as data: its figure model, its poses (one per body cell), its animations, its
// effect sheet, its portrait and its voices. Each fighter's description fills a FighterSpec;
// BuildFighter turns it into the files of the game (body sheets and their mirrors and alternate
// colours, hit and frame data, effect sheets, portraits, voices).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/bust.h"
#include "content/figure.h"
#include "content/motion.h"
#include "content/output.h"

namespace content {

// A key builder: K(cell, ticks).Move(dx, dy).Hit(damage, ground, air) ...
struct K : Key {
  K(int c, int t) {
    cell = c;
    ticks = t;
  }
  K& Move(int x, int y = 0) {
    dx = x, dy = y;
    return *this;
  }
  K& Hit(int dmg, int groundReaction, int airReaction, int pushBack = 2) {
    damage = dmg, ground = groundReaction, air = airReaction, push = pushBack;
    return *this;
  }
  K& Snd(int n) {
    sound = n;
    return *this;
  }
  K& Cmd() {
    command = true;
    return *this;
  }
  K& Inv() {
    invincible = true;
    return *this;
  }
  K& Exp() {
    expand = true;
    return *this;
  }
};

// One spoken line: the file it goes to and how it is said.
struct VoiceLine {
  std::string file;     // e.g. "hibiki1.wav"
  std::string kana;     // what espeak-ng says (UTF-8 kana); empty = silence
  int pitch = 50;       // espeak-ng pitch 0..99
  int speed = 170;      // words per minute
  std::string voice = "ja";  // espeak-ng voice (with variant)
  float shout = 0.5f;   // 0 calm .. 1 a hard shout (gain, clipping, envelope)
  float pitchShift = 1.0f;   // resampling after synthesis (> 1 higher)
};

struct EffectAsset {
  MotionData data;
  SheetPacker packer{1};
};

struct FighterSpec {
  std::string base;          // asset base name, e.g. "COLLET"
  std::string portrait;      // portrait base name, e.g. "CHCOLLET"
  std::string voiceDir;      // voice directory; empty when the fighter speaks with another's voices
  FigureModel model;
  BustDesc bust;
  const char* nameSjis = "";   // the name on plates (Shift-JIS)
  const char* titleSjis = "";  // the super-move cut-in words (Shift-JIS)
  const char* quote1 = "";     // win quote at cell 61 (Shift-JIS, lines split by '\n')
  const char* quote2 = "";     // win quote at cell 62
  Col effectColour = Hex(0x80E0FF);  // the glow colour of plates and cut-ins
  // Every blow of the fighter, body and effects alike, deals this share of the damage its key
  // names (in percent, rounded, never below 1): the fighter's overall strength, set from the CPU
  // league so that each fighter wins about as often as the others.
  int damagePercent = 100;
  // The fighter's emblem on its map plate (drawn into the 100 × 40 plate right of the face);
  // empty: light stripes.
  std::function<void(Img& plate, Col glow)> plateMotif;

  std::map<int, Pose> poses;
  std::map<int, std::string> cellNames;
  std::set<int> reserved;     // cells kept for fixed uses (triggers, quotes)
  MotionData body;
  EffectAsset effect;
  std::vector<VoiceLine> voices;

  // Registers a pose for a cell: the pinned cell, or the lowest free one.
  int Cell(const std::string& name, const Pose& pose, int pinned = -1);
  void Reserve(std::initializer_list<int> cells) { reserved.insert(cells); }
  void Anim(int index, const std::string& name, const std::vector<Key>& keys, bool leadIn = true);
  // A super move: frame 0 is held during the cut-in and frame 1, which the game skips, is its
  // copy; then the given keys.
  void Super(int index, const std::string& name, int startCell, const std::vector<Key>& rest);
};

// A fighter of the roster (its index in asset order) with its file names and the words of its
// plates, cut-in and win quotes.
FighterSpec RosterFighter(int index, const std::string& base, const std::string& portrait, const std::string& voiceDir);

// Every fighter of the roster, in asset order (COLLET, NOTHFEIR, ..., Oldcollet).
std::vector<FighterSpec> MakeRoster();
// The fighters of content/fighter_<name>.cpp.
FighterSpec MakeCollet();
FighterSpec MakeNothfeir();
FighterSpec MakeJoe();
FighterSpec MakeGyril();
FighterSpec MakeMetchen();
FighterSpec MakeAldis();
FighterSpec MakeReia();
FighterSpec MakeFaulona();
FighterSpec MakeIce();
FighterSpec MakeDhast();
FighterSpec MakeOldcollet();

// Effect-sheet helpers shared by every fighter: the plates and cut-ins of anims 0..3 and the win
// quotes at cells 61 and 62 of both sheets.
void AddPlatesAndCutIns(FighterSpec& f);
Img QuotePicture(const char* sjis);

// Writes all the files of one fighter.
void BuildFighter(const FighterSpec& f, Output& out);

}  // namespace content
