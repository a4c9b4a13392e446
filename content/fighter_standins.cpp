// The fighters still made from the common kit until their own art is drawn: each has its
// own look (build, colours, hair, weapon), its voices, and every cell, animation and effect the
// game's code looks for, so that all their moves work.
#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

// Holds one look's colours, each a packed value that goes through Hex; MakePalette copies all
// thirteen fields into palette slots, while BustFrom reads only some of them.
struct Look8 {
  // Each fighter fills this with a brace list, so the lists below must follow this exact field
  // order; reordering the fields would silently move every colour to another slot.
  uint32_t skin, hair, cloth1, cloth2, trim, boots, gloves, metal, gold, accent, legs, eye, cloth3;
};

// Sets only the slots that Look8 has a field for; any other slot, such as kGlow, keeps whatever a
// default-constructed Palette holds.
Palette MakePalette(const Look8& l) {
  Palette p;
  p.base[kSkin] = Hex(l.skin), p.base[kHair] = Hex(l.hair), p.base[kCloth1] = Hex(l.cloth1), p.base[kCloth2] = Hex(l.cloth2);
  p.base[kTrim] = Hex(l.trim), p.base[kBoots] = Hex(l.boots), p.base[kGloves] = Hex(l.gloves), p.base[kMetal] = Hex(l.metal);
  p.base[kGold] = Hex(l.gold), p.base[kAccent] = Hex(l.accent), p.base[kLegs] = Hex(l.legs), p.base[kEye] = Hex(l.eye);
  p.base[kCloth3] = Hex(l.cloth3);
  return p;
}

// Fills in the part of a spec that every fighter in this file shares: the names, portrait, voice
// folder, text and both palettes. The body, bust, cells and animations are added later by the
// caller.
FighterSpec Start(int index, const std::string& base, const std::string& portrait, const std::string& voiceDir, const Look8& a,
                  const Look8& b) {
  FighterSpec f;
  f.base = base;
  f.portrait = portrait;
  f.voiceDir = voiceDir;
  // MakeRoster looks at this flag once every fighter is built, and gives plates and cut-ins only
  // to the specs that have it set.
  f.standIn = true;
  // The index picks a row in each words table, so it must be a valid row of kNames, kSuperTitles
  // and kQuotes, and kQuotes needs at least two entries in that row. The values used here, 1 to 5,
  // equal each fighter's position in MakeRoster's vector.
  f.nameSjis = words::kNames[index];
  f.titleSjis = words::kSuperTitles[index];
  f.quote1 = words::kQuotes[index][0];
  f.quote2 = words::kQuotes[index][1];
  // palette is the first look and palette2 the alternate; each caller builds b as a copy of a, so
  // the two looks differ only in the fields it overwrites.
  f.model.palette = MakePalette(a);
  f.model.palette2 = MakePalette(b);
  return f;
}

// Copies only colours. boots, gloves, gold, legs and cloth3 are not used here, and each caller
// sets the bust's hair style, outfit and other shape fields afterwards.
BustDesc BustFrom(const Look8& l) {
  BustDesc d;
  d.skin = Hex(l.skin), d.hair = Hex(l.hair), d.eye = Hex(l.eye), d.cloth1 = Hex(l.cloth1), d.cloth2 = Hex(l.cloth2);
  d.trim = Hex(l.trim), d.accent = Hex(l.accent), d.metal = Hex(l.metal);
  return d;
}

// A copy of a kit pose pinned at a trigger cell.
int Pin(FighterSpec& f, const std::string& name, Pose p, int cell) { return f.Cell(name, p, cell); }

// Passes its arguments to VoiceLine in order (file, kana, pitch, speed, voice, shout, shift); Joe,
// Gyril and Aldis leave shift at 1.0, while the others pass their own.
VoiceLine V(const std::string& file, const std::string& kana, int pitch, int speed, const std::string& voice, float shout,
            float shift = 1.0f) {
  return VoiceLine{file, kana, pitch, speed, voice, shout, shift};
}

// ---- NOTHFEIR: the dark lord ----------------------------------------------------------------
FighterSpec Nothfeir() {
  // In Look8 order: skin, hair, cloth1, cloth2, trim, boots, gloves, metal, gold, accent, legs,
  // eye, cloth3.
  Look8 a{0xE8D8D0, 0xD8DCEC, 0x3A2050, 0x241830, 0xC8B070, 0x282030, 0x302838, 0xB8B8C8, 0xC8A040, 0xC02030, 0x201828, 0xD02020, 0x1A1020};
  Look8 b = a;
  // The alternate look changes only cloth1, cloth3, hair and accent.
  b.cloth1 = 0x1E4030, b.cloth3 = 0x102018, b.hair = 0x404860, b.accent = 0x30C0A0;
  FighterSpec f = Start(1, "NOTHFEIR", "CHNOTHFEIR", "NOTHFEIR", a, b);
  BodyDesc& body = f.model.body;
  body.torsoLen = 17, body.thigh = 13.5f, body.shin = 13.5f, body.chestW = 5.6f, body.waistW = 4.2f, body.hipW = 4.8f, body.bust = 0;
  body.hair = HairStyle::Long, body.hairLen = 18, body.skirt = false, body.coat = true, body.coatLen = 20, body.sleeve = 2;
  body.weapon = WeaponKind::None, body.gloveTop = 0.3f, body.headRx = 4.8f, body.headRy = 5.4f;
  f.bust = BustFrom(a);
  f.bust.male = true, f.bust.hairStyle = HairStyle::Long, f.bust.outfit = Outfit::Cloak, f.bust.eyes = EyeShape::Sharp;
  f.bust.horns = true, f.bust.jaw = 0.5f, f.bust.age = 0.4f, f.bust.mouth = -1;
  f.effectColour = Hex(0xC040FF);
  // Every number pinned below (25, 35, 37, 38, 39, 43) is in this list; 61 and 62 are reserved by
  // every fighter in this file.
  f.Reserve({25, 35, 37, 38, 39, 43, 61, 62});
  KitStyle st;
  st.armed = false, st.lean = 2, st.heavy = true;
  // The kit holds poses (cast, castWind, superPose, grab, flurry1, ...) that are copied and edited
  // below, and also cell numbers (stand, dash, crouch, jumpPeak, jumpFall, victory) that go
  // straight into keys.
  Kit k = MakeKit(f, st);
  KitAnimOptions opt;
  // Of the fighters here, only this one turns partner off; the others call KitAnims with the
  // default options.
  opt.partner = false;
  KitAnims(f, k, opt);
  // Each pose is a copy, so changing its arms leaves k.cast unchanged for the copies made after
  // it.
  Pose cast = k.cast;
  cast.armF = Ang(120, 120), cast.armB = Ang(110, 110);
  int wind = f.Cell("gather darkness", k.castWind);
  int pillarFoe = Pin(f, "pillar at the foe", cast, 38);
  Pose low = k.cast;
  low.armF = Ang(60, 40), low.armB = Ang(50, 30);
  int pillarSelf = Pin(f, "pillar", low, 37);
  Pose up = k.cast;
  up.armF = Ang(150, 160), up.armB = Ang(140, 150);
  int burstA = Pin(f, "dark burst", up, 25);
  Pose wide = k.cast;
  wide.armF = Ang(100, 80), wide.armB = Ang(-100, -80);
  int burstB = Pin(f, "dark burst wide", wide, 35);
  Pose rain = k.superPose;
  int rocks = Pin(f, "falling stones", rain, 39);
  Pose grab = k.grab;
  int seize = Pin(f, "seize", grab, 43);
  // The kit's plain stance stored as its own cell; every spell below ends on it.
  int recover = f.Cell("after the spell", k.stance);
  Pose beat1 = k.flurry1, beat2 = k.flurry2;
  int b1 = f.Cell("crush 1", beat1), b2 = f.Cell("crush 2", beat2);
  // Voice cues come at frames 1 and 6: the gathering is one frame per tick.
  f.Anim(27, "pillar at the foe", {K(wind, 9).Exp(), K(pillarFoe, 1), K(recover, 16)});
  // Same timing as the pillar at the foe: nine ticks of gathering, the one-tick trigger cell, then
  // sixteen ticks of recovery.
  f.Anim(28, "pillar", {K(wind, 9).Exp(), K(pillarSelf, 1), K(recover, 16)});
  f.Anim(29, "dark burst", {K(wind, 8), K(burstA, 1), K(recover, 20)});
  f.Anim(30, "dark burst wide", {K(wind, 8), K(burstB, 1), K(recover, 20)});
  // Unlike the other spells, the stones cell is held for six ticks instead of one.
  f.Anim(31, "falling stones", {K(wind, 10), K(rocks, 6), K(recover, 18)});
  // The wind cell is both the Super's starting cell and its first key; the seize moves forward 16
  // while its hit is live.
  f.Super(35, "end of all", wind, {K(wind, 6), K(seize, 8).Move(16).Exp().Hit(6, 1, 3).Snd(2), K(recover, 16)});
  {
    std::vector<Key> kk;
    // i = 0 picks b1 and i = 1 picks b2, so the beats run b1, b2, b1, b2, b1, b2, with sound cues
    // 3 and 4 in turn: 6 × 4 = 24 ticks.
    for (int i = 0; i < 6; ++i) kk.push_back(K(i % 2 ? b2 : b1, 4).Hit(5, 1, 3).Snd(i % 2 ? 4 : 3));
    // A six-tick b2 finisher with a heavier hit, followed by sixteen ticks of recovery, for 46
    // ticks in all.
    kk.push_back(K(b2, 6).Hit(12, 4, 4).Snd(2));
    kk.push_back(K(recover, 16));
    f.Anim(34, "crushing darkness", kk);
  }
  EffectLook dark{Hex(0xF0C0FF), Hex(0x6010A0), 0};
  // The two middle numbers are a first cell and a count, the same way the EffectAnim calls below
  // use them, so the groups 10, 11–12, 13–14, 15–16 and 17 sit end to end; an overlapping group
  // would mix pictures.
  EffectCells(f, 10, 1, EffectLook{Hex(0xF0D0FF), Hex(0x7020C0), 7}, 32, 0, -30);
  EffectCells(f, 11, 2, dark, 12, 0, 0);
  EffectCells(f, 13, 2, EffectLook{Hex(0xFFD0F0), Hex(0xA02080), 2}, 14, 0, 0);
  EffectCells(f, 15, 2, EffectLook{Hex(0xFFFFFF), Hex(0x8040C0), 4}, 10, 0, 0);
  EffectCells(f, 17, 1, EffectLook{Hex(0x807088), Hex(0x302838), 8}, 18, 0, 0);
  EffectAnim(f, 6, "burst piece", 11, 2, 12, 0, 0, 3, 1, 3);
  EffectAnim(f, 7, "wide burst piece", 13, 2, 12, 0, 0, 3, 1, 3);
  // Built by hand instead of with EffectAnim: one tick of cell 10, then 31 more ticks of it with a
  // hit, 32 ticks in all, and neither key has a Move.
  f.effect.data.anims[8] = AnimRec{"pillar", BuildFrames({K(10, 1), K(10, 31).Hit(4, 3, 3)}, false)};
  EffectAnim(f, 9, "shard", 15, 2, 10, 0, -3, 2, 1, 3);
  EffectAnim(f, 10, "falling stone", 17, 1, 44, 0, 4, 3, 1, 3);
  // The same voice tag goes to every line of this fighter.
  const std::string v = "ja";
  // As in every fighter here, entry 0 is an empty line with zero shout; every later line of
  // Nothfeir's takes a pitch shift below 1.
  f.voices = {V("EMPTY.wav", "", 30, 150, v, 0), V("hit.wav", "ぐっ", 22, 160, v, 0.7f, 0.9f), V("down.wav", "ぐああっ", 20, 150, v, 0.8f, 0.9f),
              V("dark.wav", "だあくねす", 25, 140, v, 0.6f, 0.9f), V("mudana.wav", "むだな", 22, 130, v, 0.4f, 0.9f),
              V("owarida.wav", "おわりだ", 20, 120, v, 0.6f, 0.88f), V("ikiruka.wav", "いきるか、しぬか、えらべ", 22, 130, v, 0.2f, 0.9f),
              V("hitono.wav", "ひとのみで、よくぞたった", 22, 130, v, 0.2f, 0.9f), V("cross.wav", "くろす", 24, 150, v, 0.6f, 0.9f),
              V("fire.wav", "ふぁいあ", 24, 150, v, 0.6f, 0.9f)};
  return f;
}

// ---- JOE: the brawler -----------------------------------------------------------------------
FighterSpec Joe() {
  Look8 a{0xE8B890, 0x6A3A20, 0xC83020, 0x304870, 0xF0E8D8, 0x403028, 0xF0ECE0, 0xB0B0B0, 0xD8A040, 0xE04030, 0x304870, 0x402010, 0xC83020};
  Look8 b = a;
  // The alternate look changes cloth1, cloth2, legs, hair and accent.
  b.cloth1 = 0x2A2A2A, b.legs = 0x806040, b.cloth2 = 0x806040, b.hair = 0xE0C040, b.accent = 0x30A040;
  FighterSpec f = Start(2, "JOE", "CHJOE", "JOE", a, b);
  BodyDesc& body = f.model.body;
  body.torsoLen = 16.5f, body.chestW = 6.0f, body.waistW = 4.6f, body.hipW = 4.8f, body.bust = 0, body.muscle = 1.2f;
  body.hair = HairStyle::Spiky, body.skirt = false, body.weapon = WeaponKind::None, body.gloveTop = 0.35f, body.sleeve = 0;
  body.shoulderPads = false;
  f.bust = BustFrom(a);
  f.bust.male = true, f.bust.hairStyle = HairStyle::Spiky, f.bust.outfit = Outfit::Coat, f.bust.jaw = 0.8f, f.bust.mouth = 1;
  f.effectColour = Hex(0xFF6020);
  // 11 and 12 are filled below by Pin, as the shoulder charge and the grab.
  f.Reserve({11, 12, 61, 62});
  KitStyle st;
  st.armed = false, st.lean = 10;
  Kit k = MakeKit(f, st);
  KitAnims(f, k);
  // fall is the kit's own jump-fall cell number, not a new cell, so both rising moves end in the
  // kit's fall.
  int low = f.Cell("uppercut crouch", k.riseLow), up = f.Cell("uppercut", k.riseHigh), fall = k.jumpFall;
  // Differs from the plain uppercut only in hitReach; its anim also passes the longer 13 and 30 to
  // RisingKeys, against 11 and 24.
  Pose flame = k.riseHigh;
  flame.hitReach = 2;
  int up2 = f.Cell("burning uppercut", flame);
  Pose tackle = k.rush;
  // Hits with the body instead of the kit rush's own setting, with the front arm drawn in.
  tackle.hit = Part::Body, tackle.armF = Reach(8, 4);
  int charge = Pin(f, "shoulder charge", tackle, 11);
  int dive = f.Cell("dive punch", k.dive);
  int grab = Pin(f, "grab", k.grab, 12);
  int p1 = f.Cell("barrage 1", k.flurry1), p2 = f.Cell("barrage 2", k.flurry2);
  f.Anim(27, "uppercut", RisingKeys(low, up, fall, 11, 24));
  f.Anim(28, "burning uppercut", RisingKeys(low, up2, fall, 13, 30));
  // Five ticks of dash, then the charge moves 42 over its fourteen hitting ticks, then twelve
  // ticks of the kit stand.
  f.Anim(31, "shoulder charge", {K(k.dash, 5), K(charge, 14).Move(42).Exp().Hit(10, 2, 2).Snd(10), K(k.stand, 12)});
  f.Anim(34, "dive punch", DiveKeys(k.jumpPeak, dive, 9, 40));
  f.Super(35, "grab", k.dash, {K(k.dash, 6).Move(10).Exp(), K(grab, 8).Move(8).Exp().Hit(5, 7, 7).Snd(1), K(k.stand, 14)});
  {
    // Opens with a one-tick p1 hit. Then i = 0 to 6 gives seven four-tick punches, p1 p2 p1 p2 p1
    // p2 p1, cueing sounds 3 and 4 in turn.
    std::vector<Key> kk{K(p1, 1).Hit(4, 1, 3)};
    for (int i = 0; i < 7; ++i) kk.push_back(K(i % 2 ? p2 : p1, 4).Exp().Hit(4, 1, 3).Snd(i % 2 ? 4 : 3));
    // The finisher rises 20 over six ticks, and the fall below comes down 44 over twenty-four
    // ticks.
    kk.push_back(K(up2, 6).Move(2, -20).Exp().Hit(12, 4, 4).Snd(2));
    kk.push_back(K(fall, 24).Move(0, 44).Exp());
    f.Anim(33, "barrage", kk, false);
  }
  const std::string v = "ja";
  f.voices = {V("EMPTY.wav", "", 40, 170, v, 0), V("uo.wav", "うおっ", 40, 190, v, 0.8f), V("gua.wav", "ぐああっ", 38, 180, v, 0.9f),
              V("ora2.wav", "おらあっ", 42, 220, v, 0.9f), V("moe.wav", "もえろっ", 42, 210, v, 0.9f), V("ikuze.wav", "いくぜっ", 40, 200, v, 0.8f),
              V("win02.wav", "もえたぜ、またこいよ", 40, 180, v, 0.4f), V("win01.wav", "よっしゃあ、おれのかちだ", 42, 190, v, 0.5f),
              V("ora4.wav", "おらおらっ", 42, 230, v, 0.9f)};
  return f;
}

// ---- GYRIL: the mad clawed one -----------------------------------------------------------------
FighterSpec Gyril() {
  Look8 a{0xE8D0C8, 0x58B040, 0x503070, 0x302838, 0xB0A890, 0x383040, 0x403848, 0xD8E0E8, 0x908060, 0xE8E040, 0x282838, 0xD0C020, 0x503070};
  Look8 b = a;
  b.hair = 0xE04040, b.cloth1 = 0x306080, b.cloth3 = 0x306080, b.accent = 0x40E0E0;
  FighterSpec f = Start(3, "GYRIL", "CHGYRIL", "GYRIL", a, b);
  BodyDesc& body = f.model.body;
  body.torsoLen = 16, body.chestW = 5.0f, body.waistW = 3.8f, body.hipW = 4.4f, body.bust = 0;
  body.hair = HairStyle::Spiky, body.skirt = false, body.weapon = WeaponKind::Claw, body.scarf = true, body.sleeve = 1;
  f.bust = BustFrom(a);
  f.bust.male = true, f.bust.hairStyle = HairStyle::Spiky, f.bust.outfit = Outfit::Robe, f.bust.eyes = EyeShape::Sharp;
  f.bust.scar = true, f.bust.mouth = 1;
  f.effectColour = Hex(0x60FF80);
  f.Reserve({6, 35, 38, 46, 47, 61, 62});
  KitStyle st;
  // Gyril and Aldis leave armed at its default and set weaponRest instead; the other three
  // fighters clear armed.
  st.lean = 18, st.weaponRest = 80;
  Kit k = MakeKit(f, st);
  KitAnims(f, k);
  int wind = f.Cell("splash gather", k.castWind);
  int s1 = Pin(f, "splash", k.cast, 35);
  Pose c2 = k.cast;
  c2.armF = Ang(70, 60);
  int s2 = Pin(f, "splash low", c2, 38);
  int rec = f.Cell("splash follow", k.stance);
  int low = f.Cell("rising claw crouch", k.riseLow), up = f.Cell("rising claw", k.riseHigh);
  Pose spin = k.spin;
  int sp = Pin(f, "tornado", spin, 6);
  Pose spin2 = spin;
  // The turn frame swaps the arms' sides so the two tornado cells alternate facing.
  spin2.armF = Ang(-90, -90), spin2.armB = Ang(90, 90), spin2.armsSwapped = true;
  int sp2 = f.Cell("tornado turn", spin2);
  int dive = f.Cell("claw dive", k.dive);
  Pose behind = k.flurry1, front = k.flurry2;
  int c46 = Pin(f, "crazy claw behind", behind, 46), c47 = Pin(f, "crazy claw front", front, 47);
  int f1 = f.Cell("frenzy 1", k.flurry1), f2 = f.Cell("frenzy 2", k.flurry2);
  f.Anim(27, "splash", ThrowKeys(wind, s1, rec));
  f.Anim(28, "low splash", ThrowKeys(wind, s2, rec));
  f.Anim(29, "rising claw", RisingKeys(low, up, k.jumpFall, 12, 28));
  f.Anim(30, "rising claw low", RisingKeys(low, up, k.jumpFall, 10, 20));
  std::vector<Key> tor{K(wind, 4)};
  // Six three-tick keys, sp first, each moving 4 with a hit; only i = 0 gets Snd(10), and the rest
  // get Snd(0).
  for (int i = 0; i < 6; ++i) tor.push_back(K(i % 2 ? sp2 : sp, 3).Move(4).Exp().Hit(3, 1, 3).Snd(i ? 0 : 10));
  tor.push_back(K(rec, 10));
  f.Anim(31, "tornado", tor);
  // tor is [wind, sp, sp2, sp, sp2, sp, sp2, rec]; erasing indices 3 and 4 leaves [wind, sp, sp2,
  // sp, sp2, rec], so the short tornado keeps the first spin with its sound and lasts 4 + 12 + 10
  // = 26 ticks, against 32.
  tor.erase(tor.begin() + 3, tor.begin() + 5);
  f.Anim(32, "short tornado", tor);
  f.Anim(33, "claw dive", DiveKeys(k.jumpPeak, dive, 9, 50));
  f.Anim(34, "steep claw dive", DiveKeys(k.jumpPeak, dive, 8, 24));
  {
    std::vector<Key> kk{K(k.dash, 6).Move(12).Exp()};
    // Four five-tick claws starting from behind: c46, c47, c46, c47.
    for (int i = 0; i < 4; ++i) kk.push_back(K(i % 2 ? c47 : c46, 5).Exp().Hit(6, 1, 3).Snd(2));
    kk.push_back(K(rec, 16));
    f.Super(35, "crazy claw", wind, kk);
    std::vector<Key> fr{K(k.dash, 4).Move(10).Exp()};
    // Ten two-tick alternating keys, f1 first: 20 ticks of hits after the four-tick dash.
    for (int i = 0; i < 10; ++i) fr.push_back(K(i % 2 ? f2 : f1, 2).Exp().Hit(3, 1, 3).Snd(i % 2 ? 4 : 3));
    fr.push_back(K(rec, 16));
    f.Super(36, "frenzy", wind, fr);
  }
  // Cells 10 to 12 and 13 to 15, which the two EffectAnim calls below read three at a time.
  EffectCells(f, 10, 3, EffectLook{Hex(0xD0FFE0), Hex(0x20A040), 0}, 16, 16, -8);
  EffectCells(f, 13, 3, EffectLook{Hex(0xE0FFD0), Hex(0x40C020), 1}, 24, 18, -6);
  EffectAnim(f, 6, "splash", 10, 3, 56, 3, 0, 9, 1, 3);
  EffectAnim(f, 7, "low splash", 13, 3, 44, 4, 0, 10, 2, 2);
  const std::string v = "ja";
  f.voices = {V("EMPTY.wav", "", 50, 170, v, 0), V("UWAA.wav", "うわあっ", 58, 210, v, 0.8f), V("UOA.wav", "うおあっ", 55, 200, v, 0.9f),
              V("SPLASH.wav", "すぷらっしゅ", 60, 220, v, 0.8f), V("KURAEE2I.wav", "くらええっ", 62, 230, v, 0.95f),
              V("RIBASARU.wav", "りばさる", 60, 220, v, 0.8f), V("TORNED.wav", "とるねえど", 60, 220, v, 0.8f),
              V("KURAEE.wav", "くらええええっ", 64, 220, v, 1.0f), V("FUN.wav", "ふん、つまらねえ", 52, 170, v, 0.3f),
              V("KOROSI.wav", "つぎは、ころすぜえ", 55, 170, v, 0.5f), V("KUREIJI.wav", "くれいじい", 66, 230, v, 0.9f)};
  return f;
}

// ---- METCHEN: the little witch ------------------------------------------------------------------
FighterSpec Metchen() {
  Look8 a{0xFCDCC8, 0xF088B8, 0x7040C0, 0x402080, 0xF8F0FF, 0x5A3070, 0xF8F0FF, 0xE0E0F0, 0xF0C840, 0xF0D040, 0x402080, 0x40A0E0, 0x8050D0};
  Look8 b = a;
  b.hair = 0x80D0F0, b.cloth1 = 0x30A060, b.cloth2 = 0x206040, b.cloth3 = 0x40B070;
  FighterSpec f = Start(4, "METCHEN", "CHMETCHEN", "METCHEN", a, b);
  BodyDesc& body = f.model.body;
  body.torsoLen = 13, body.thigh = 10.5f, body.shin = 10.5f, body.upperArm = 7.5f, body.foreArm = 7, body.headRx = 5.4f, body.headRy = 5.8f;
  body.chestW = 4.2f, body.waistW = 3.4f, body.hipW = 4.0f, body.bust = 0.2f, body.hair = HairStyle::Bob, body.skirtLen = 8;
  body.weapon = WeaponKind::Book, body.ribbon = true;
  f.bust = BustFrom(a);
  f.bust.hairStyle = HairStyle::Bob, f.bust.outfit = Outfit::Dress, f.bust.ribbon = true, f.bust.age = 0.05f, f.bust.mouth = 1;
  f.effectColour = Hex(0xFF80E0);
  f.Reserve({7, 12, 15, 34, 61, 62});
  KitStyle st;
  st.armed = false, st.lean = 4;
  // The named moves are pinned to 7, 12 and 15, the reserved numbers besides 34, 61 and 62.
  Kit k = MakeKit(f, st, {{"crA", 7}, {"stB", 12}, {"crB", 15}});
  KitAnims(f, k);
  // Pinned at 34 from k.float_, while fl below is a separate cell made from the same pose.
  int pop = Pin(f, "vanish", k.float_, 34);
  int stomp = f.Cell("stomp", k.dive);
  Pose swing = k.cast;
  swing.noWeapon = false, swing.hit = Part::Weapon, swing.weapon = 70;
  int book = f.Cell("book swing", swing);
  int fl = f.Cell("float", k.float_);
  int sp = f.Cell("spin", k.spin);
  ArcSpec drop;
  // With v0 of zero the drop starts from rest and speeds up by 0.4 each tick, up to 7.
  drop.v0 = 0, drop.gravity = 0.4f, drop.maxFall = 7;
  std::vector<Key> tp{K(fl, 4), K(pop, 1)};
  Append(tp, Ballistic({{stomp, 40}}, drop));
  // Starts at 2 so that the float and vanish keys carry no damage; every key from the Ballistic
  // drop gets damage 8, ground 2, air 2.
  for (size_t i = 2; i < tp.size(); ++i) tp[i].damage = 8, tp[i].ground = 2, tp[i].air = 2;
  f.Anim(27, "vanishing drop", tp);
  ArcSpec hop;
  hop.v0 = 2.5f, hop.gravity = 0.35f, hop.maxFall = 7, hop.dxPerTick = 1.5f;
  std::vector<Key> bs = Ballistic({{book, 8}, {k.jumpFall, 40}}, hop);
  // Indexes bs[0] to bs[7] directly, so the Ballistic result must hold at least eight keys; the
  // later ones keep whatever Ballistic gave them.
  for (size_t i = 0; i < 8; ++i) bs[i].damage = 8, bs[i].ground = 1, bs[i].air = 3;
  f.Anim(28, "book smash", bs);
  ArcSpec dash;
  dash.v0 = 1.0f, dash.gravity = 0.3f, dash.maxFall = 6, dash.dxPerTick = 4;
  f.Anim(29, "air dash", Ballistic({{k.dash, 40}}, dash));
  // Uses the same key list as the book smash.
  f.Anim(30, "book hop", bs);
  ArcSpec up;
  up.v0 = 5.0f, up.gravity = 0.25f, up.maxFall = 6;
  f.Anim(31, "float", Ballistic({{fl, 60}}, up));
  std::vector<Key> su;
  // Even i picks the book swing and odd i the spin: eight three-tick keys, each moving 3 with a
  // hit.
  for (int i = 0; i < 8; ++i) su.push_back(K(i % 2 ? sp : book, 3).Move(3).Exp().Hit(4, 1, 3).Snd(i % 2 ? 3 : 4));
  su.push_back(K(k.victory, 16));
  f.Super(35, "metchen magic", fl, su);
  const std::string v = "ja+f5";
  f.voices = {V("EMPTY.wav", "", 80, 200, v, 0), V("me2.wav", "いたっ", 85, 220, v, 0.7f, 1.18f), V("me3.wav", "きゃうっ", 88, 220, v, 0.8f, 1.18f),
              V("me1.wav", "えいっ", 86, 230, v, 0.8f, 1.18f), V("me44.wav", "えへへ、めっちぇんのかち", 84, 190, v, 0.3f, 1.18f)};
  return f;
}

// ---- ALDIS: the spear knight --------------------------------------------------------------------
FighterSpec Aldis() {
  Look8 a{0xF0C8A8, 0x984030, 0x2A3E70, 0x2A3E70, 0xE8E0C8, 0x707888, 0x707888, 0xD8E0F0, 0xE0B040, 0xE0B040, 0x303040, 0x305090, 0xB8C0D0};
  Look8 b = a;
  b.cloth1 = 0x703030, b.cloth2 = 0x703030, b.hair = 0x303030, b.cloth3 = 0xD0B060;
  FighterSpec f = Start(5, "ALDIS", "CHALDIS", "ALDIS", a, b);
  BodyDesc& body = f.model.body;
  body.torsoLen = 16.5f, body.chestW = 5.6f, body.waistW = 4.2f, body.hipW = 4.6f, body.bust = 0, body.hair = HairStyle::Short;
  // Aldis is the only fighter here to set skirt true, with a short skirt and a gold hem.
  body.skirt = true, body.skirtLen = 7, body.hemMat = kGold, body.shoulderPads = true, body.weapon = WeaponKind::Spear;
  body.weaponLen = 26, body.weaponW = 2.0f, body.sleeve = 2;
  f.bust = BustFrom(a);
  f.bust.male = true, f.bust.hairStyle = HairStyle::Short, f.bust.outfit = Outfit::Armor, f.bust.weapon = WeaponKind::Spear;
  f.bust.jaw = 0.6f, f.bust.mouth = -1;
  f.effectColour = Hex(0xFFE080);
  f.Reserve({12, 61, 62});
  KitStyle st;
  st.lean = 6, st.weaponRest = 100;
  Kit k = MakeKit(f, st);
  KitAnims(f, k);
  int leap = f.Cell("leap", k.float_), plunge = f.Cell("plunge", k.dive);
  Pose thrust = k.rush;
  int charge = Pin(f, "charge", thrust, 12);
  Pose sweep = k.stance;
  sweep.hipY = -10, sweep.torso = 34, sweep.legF = At(12, 0), sweep.legB = At(-8, 0), sweep.armF = Ang(70, 80), sweep.weapon = 84;
  sweep.hit = Part::Weapon, sweep.face = 1;
  int low = f.Cell("low sweep", sweep);
  int rl = f.Cell("rising spear crouch", k.riseLow), rh = f.Cell("rising spear", k.riseHigh);
  int sp = f.Cell("spear spin", k.spin);
  // Leaps: airborne frames keep the command window open for the follow-ups.
  ArcSpec arc;
  arc.v0 = 5.0f, arc.gravity = 0.26f, arc.maxFall = 6, arc.dxPerTick = 1.8f, arc.command = true;
  std::vector<Key> l1{K(k.crouch, 4)};
  Append(l1, Ballistic({{leap, 44}}, arc));
  // Writes l1[1] to l1[15], the first fifteen Ballistic keys after the crouch, so the leap must
  // give at least fifteen keys.
  for (size_t i = 1; i < 16; ++i) l1[i].damage = 7, l1[i].ground = 1, l1[i].air = 3;
  f.Anim(27, "leap", l1);
  // Changes the shared arc after l1 is built, so the leap keeps 1.8 and 5.0 while the high leap
  // gets 1.0 and 5.6; the damage loop above is applied to l1 only.
  arc.dxPerTick = 1.0f, arc.v0 = 5.6f;
  std::vector<Key> l3{K(k.crouch, 4)};
  Append(l3, Ballistic({{leap, 48}}, arc));
  f.Anim(29, "high leap", l3);
  f.Anim(28, "plunge", {K(plunge, 30).Move(30, 130).Exp().Hit(10, 2, 2).Snd(10)});
  // Same as the plunge except for a forward move of 10 instead of 30 and a hit of 11 instead of
  // 10.
  f.Anim(30, "high plunge", {K(plunge, 30).Move(10, 130).Exp().Hit(11, 2, 2).Snd(10)});
  f.Anim(31, "charge", {K(k.crouch, 4), K(charge, 8).Move(30).Exp().Hit(10, 2, 2).Snd(10), K(k.stand, 10)});
  f.Anim(32, "low sweep", {K(k.crouch, 6).Exp(), K(low, 6).Exp().Hit(9, 8, 2).Snd(4), K(k.crouch, 10).Exp()});
  // Both the crouch and the rise are marked Inv; it goes up 22 and then down 46, while the high
  // version below goes up 28 and down 52.
  f.Anim(33, "rising spear", {K(rl, 3).Inv(), K(rh, 8).Move(2, -22).Exp().Hit(11, 2, 2).Inv().Snd(4), K(k.jumpFall, 30).Move(0, 46).Exp()});
  f.Anim(34, "rising spear high", {K(rl, 3).Inv(), K(rh, 8).Move(2, -28).Exp().Hit(12, 2, 2).Inv().Snd(4), K(k.jumpFall, 30).Move(0, 52).Exp()});
  {
    // Opens by moving 10 forward and 60 up over twenty ticks.
    std::vector<Key> sf{K(leap, 20).Move(10, -60).Exp()};
    // sp, plunge, sp, plunge, sp, each moving (4, 14), which adds 20 forward and 70 down.
    for (int i = 0; i < 5; ++i) sf.push_back(K(i % 2 ? plunge : sp, 3).Move(4, 14).Exp().Hit(6, 1, 3).Snd(i % 2 ? 3 : 4));
    // The last plunge adds 60 down, so over the whole super the vertical moves sum to −60 + 70 +
    // 60 = 70.
    sf.push_back(K(plunge, 20).Move(0, 60).Exp().Hit(10, 4, 4).Snd(2));
    f.Super(35, "star fall", k.victory, sf);
    std::vector<Key> ss;
    // Alternates the rising spear cell (even i) and the spin, each moving 2 with a hit.
    for (int i = 0; i < 8; ++i) ss.push_back(K(i % 2 ? sp : rh, 3).Move(2).Exp().Hit(4, 1, 3).Snd(i % 2 ? 3 : 4));
    ss.push_back(K(k.stand, 14));
    f.Super(36, "spear storm", k.victory, ss);
  }
  const std::string v = "ja";
  f.voices = {V("EMPTY.wav", "", 35, 160, v, 0), V("6.wav", "ぐっ", 34, 170, v, 0.7f), V("3.wav", "ぬおおっ", 32, 160, v, 0.9f),
              V("5.wav", "てんそう、すたあふぉおる", 36, 170, v, 0.8f), V("9.wav", "わがやりに、まよいはない", 34, 150, v, 0.3f),
              V("8.wav", "ほしよ、みていたか", 34, 150, v, 0.3f), V("1.wav", "はあっ", 36, 200, v, 0.9f), V("2.wav", "せいっ", 36, 200, v, 0.9f),
              V("4.wav", "とおっ", 36, 200, v, 0.9f), V("7.wav", "でやあっ", 36, 200, v, 0.9f)};
  return f;
}

}  // namespace

std::vector<FighterSpec> MakeRoster() {
  // The order here sets each fighter's index in the vector; the five built in this file land at
  // positions 1 to 5, which equal the indices passed to Start, and MakeReia lands at 6, the number
  // passed to RosterFighter.
  std::vector<FighterSpec> roster;
  roster.push_back(MakeCollet());
  roster.push_back(Nothfeir());
  roster.push_back(Joe());
  roster.push_back(Gyril());
  roster.push_back(Metchen());
  roster.push_back(Aldis());
  roster.push_back(MakeReia());
  roster.push_back(MakeFaulona());
  roster.push_back(MakeIce());
  roster.push_back(MakeDhast());
  roster.push_back(MakeOldcollet());
  // Runs only after all fighters are built, and only for specs with standIn set; MakeReia calls
  // AddPlatesAndCutIns on its own spec itself.
  for (FighterSpec& f : roster)
    if (f.standIn) AddPlatesAndCutIns(f);
  return roster;
}

}  // namespace content
