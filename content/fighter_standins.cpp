// The fighters still made from the common kit until their own art is drawn: each has its
// own look (build, colours, hair, weapon), its voices, and every cell, animation and effect the
// game's code looks for, so that all their moves work.
#include "content/kit.h"
#include "content/words.h"

namespace content {

namespace {

struct Look8 {
  uint32_t skin, hair, cloth1, cloth2, trim, boots, gloves, metal, gold, accent, legs, eye, cloth3;
};

Palette MakePalette(const Look8& l) {
  Palette p;
  p.base[kSkin] = Hex(l.skin), p.base[kHair] = Hex(l.hair), p.base[kCloth1] = Hex(l.cloth1), p.base[kCloth2] = Hex(l.cloth2);
  p.base[kTrim] = Hex(l.trim), p.base[kBoots] = Hex(l.boots), p.base[kGloves] = Hex(l.gloves), p.base[kMetal] = Hex(l.metal);
  p.base[kGold] = Hex(l.gold), p.base[kAccent] = Hex(l.accent), p.base[kLegs] = Hex(l.legs), p.base[kEye] = Hex(l.eye);
  p.base[kCloth3] = Hex(l.cloth3);
  return p;
}

FighterSpec Start(int index, const std::string& base, const std::string& portrait, const std::string& voiceDir, const Look8& a,
                  const Look8& b) {
  FighterSpec f;
  f.base = base;
  f.portrait = portrait;
  f.voiceDir = voiceDir;
  f.standIn = true;
  f.nameSjis = words::kNames[index];
  f.titleSjis = words::kSuperTitles[index];
  f.quote1 = words::kQuotes[index][0];
  f.quote2 = words::kQuotes[index][1];
  f.model.palette = MakePalette(a);
  f.model.palette2 = MakePalette(b);
  return f;
}

BustDesc BustFrom(const Look8& l) {
  BustDesc d;
  d.skin = Hex(l.skin), d.hair = Hex(l.hair), d.eye = Hex(l.eye), d.cloth1 = Hex(l.cloth1), d.cloth2 = Hex(l.cloth2);
  d.trim = Hex(l.trim), d.accent = Hex(l.accent), d.metal = Hex(l.metal);
  return d;
}

// A copy of a kit pose pinned at a trigger cell.
int Pin(FighterSpec& f, const std::string& name, Pose p, int cell) { return f.Cell(name, p, cell); }

VoiceLine V(const std::string& file, const std::string& kana, int pitch, int speed, const std::string& voice, float shout,
            float shift = 1.0f) {
  return VoiceLine{file, kana, pitch, speed, voice, shout, shift};
}

// ---- REIA: the mage -----------------------------------------------------------------------------
FighterSpec Reia() {
  Look8 a{0xFCE0D0, 0x4070D0, 0xEEECF6, 0x90B8E8, 0xE0B040, 0x7080B0, 0xEEECF6, 0xE0E8F0, 0xE8C048, 0x3050C0, 0xE0E0F0, 0x2050C0, 0x5070C0};
  Look8 b = a;
  b.hair = 0x40A070, b.cloth2 = 0xE8A0B8, b.accent = 0xC03070, b.cloth3 = 0xC04080;
  FighterSpec f = Start(6, "REIA", "CHREIA", "REIA", a, b);
  BodyDesc& body = f.model.body;
  body.hair = HairStyle::Long, body.hairLen = 17, body.skirtLen = 10, body.weapon = WeaponKind::Staff, body.weaponLen = 24;
  body.coat = true, body.coatLen = 14, body.hemMat = kGold;
  f.bust = BustFrom(a);
  f.bust.hairStyle = HairStyle::Long, f.bust.outfit = Outfit::Robe, f.bust.eyes = EyeShape::Narrow, f.bust.weapon = WeaponKind::Staff;
  f.bust.earrings = true;
  f.effectColour = Hex(0x80A0FF);
  f.Reserve({6, 9, 11, 12, 16, 23, 61, 62});
  KitStyle st;
  st.lean = 4, st.weaponRest = 150;
  Kit k = MakeKit(f, st);
  KitAnims(f, k);
  // Her normals summon: a fan of sparks, a falling orb, two companions; her standing A reaches far.
  Pose fan = k.cast;
  int fanCell = Pin(f, "spark fan", fan, 6);
  Pose drop = k.cast;
  drop.armF = Ang(150, 150), drop.weapon = 160;
  int dropCell = Pin(f, "orb drop", drop, 11);
  Pose call = k.superPose;
  int callCell = Pin(f, "companions", call, 23);
  Pose poke = k.stance;
  poke.armF = Reach(15, 0), poke.weapon = 90, poke.torso = 14, poke.hit = Part::Weapon, poke.hitReach = 10, poke.face = 1;
  int pokeCell = f.Cell("long poke", poke);
  f.Anim(17, "standing A", {K(k.stA1, 3).Cmd(), K(pokeCell, 4).Hit(5, 1, 3).Cmd().Snd(3), K(k.stA1, 7).Cmd()});
  f.Anim(18, "standing B", {K(k.stand2, 6).Cmd(), K(fanCell, 1), K(k.stand, 14)});
  f.Anim(20, "crouching B", {K(k.crouch, 6).Cmd(), K(dropCell, 1), K(k.crouch, 12)});
  f.Anim(22, "forward B", {K(k.stand2, 8), K(callCell, 1), K(k.stand, 14)});
  int wind = f.Cell("gather", k.castWind);
  Pose p12 = k.cast;
  p12.armF = Ang(110, 110);
  int twelve = Pin(f, "mirror", p12, 12);
  Pose p9 = k.cast;
  int nine = Pin(f, "shine", p9, 9);
  Pose rainPose = k.superPose;
  rainPose.armB = Ang(160, 170);
  int rain = Pin(f, "mirage rain", rainPose, 16);
  f.Anim(27, "drain light", ThrowKeys(wind, twelve, k.stand));
  f.Anim(28, "mirror", ThrowKeys(wind, twelve, k.stand));
  f.Anim(29, "shine", ThrowKeys(wind, nine, k.stand));
  f.Super(35, "mirage", wind, {K(wind, 10), K(rain, 1), K(k.victory, 40)});
  EffectLook blue{Hex(0xE0F0FF), Hex(0x3060E0), 2};
  for (int i = 0; i < 4; ++i) EffectCells(f, 10 + i, 1, blue, 12, 18, -14);
  EffectCells(f, 14, 3, EffectLook{Hex(0xF0F8FF), Hex(0x4080FF), 0}, 16, 18, -8);
  EffectCells(f, 17, 2, EffectLook{Hex(0xFFF0C0), Hex(0xC08020), 0}, 12, 0, -6);
  EffectCells(f, 19, 2, EffectLook{Hex(0xFFD0F0), Hex(0xC040A0), 0}, 12, 10, -8);
  EffectCells(f, 21, 3, EffectLook{Hex(0xE0FFFF), Hex(0x40A0C0), 6}, 24, 10, -10);
  EffectCells(f, 24, 2, EffectLook{Hex(0xE0E8FF), Hex(0x6070F0), 4}, 14, 0, 0);
  EffectCells(f, 26, 2, EffectLook{Hex(0xFFFFFF), Hex(0x80C0FF), 0}, 10, 14, -12);
  EffectCells(f, 28, 2, EffectLook{Hex(0xFFFFD0), Hex(0xE0A020), 2}, 12, 14, -12);
  EffectCells(f, 30, 2, EffectLook{Hex(0xFFFFFF), Hex(0x80C0FF), 1}, 18, 12, -10);
  const int dirs[4][2] = {{3, -2}, {4, 0}, {3, 2}, {2, -3}};
  for (int i = 0; i < 4; ++i) EffectAnim(f, 8 + i, "spark", 10 + i, 1, 30, dirs[i][0], dirs[i][1], 4, 1, 3);
  EffectAnim(f, 12, "shine", 14, 3, 56, 3, 0, 9, 1, 3);
  EffectAnim(f, 13, "falling orb", 17, 2, 40, 1, 3, 8, 1, 3);
  EffectAnim(f, 14, "drain light", 19, 2, 40, 3, 0, 4, 1, 3);
  EffectAnim(f, 15, "mirror", 21, 3, 36, 0, 0, 0, 7, 7);
  EffectAnim(f, 16, "mirage rain", 24, 2, 130, 3, 6, 6, 1, 3);
  EffectAnim(f, 17, "companion", 26, 2, 12, 0, 0, 3, 1, 3);
  EffectAnim(f, 18, "companion flying", 30, 2, 40, 5, 0, 8, 1, 3);
  EffectAnim(f, 19, "companion 2", 28, 2, 12, 0, 0, 3, 1, 3);
  const std::string v = "ja+f2";
  f.voices = {V("EMPTY.wav", "", 58, 170, v, 0), V("reira05.wav", "あうっ", 60, 200, v, 0.7f, 1.1f), V("reira06.wav", "きゃああっ", 62, 190, v, 0.9f, 1.1f),
              V("reira11.wav", "みらあじゅ", 58, 190, v, 0.6f, 1.1f), V("reira10.wav", "しゃいんっ", 60, 200, v, 0.7f, 1.1f),
              V("reira03.wav", "れいあ、みらあじゅ", 58, 170, v, 0.6f, 1.1f),
              V("REIA_mari02.wav", "あなたのちから、みせてもらったわ", 56, 160, v, 0.15f, 1.1f),
              V("REIA_mari01.wav", "わたしのじゅつからは、にげられないの", 56, 160, v, 0.15f, 1.1f), V("reira04.wav", "いくわよ", 58, 190, v, 0.6f, 1.1f),
              V("reira07.wav", "えいっ", 62, 220, v, 0.8f, 1.1f), V("reira09.wav", "はっ", 62, 220, v, 0.8f, 1.1f),
              V("reira08.wav", "やっ", 62, 220, v, 0.8f, 1.1f)};
  return f;
}

// ---- FAULONA: the assassin ----------------------------------------------------------------------
FighterSpec Faulona() {
  Look8 a{0xF4D4BC, 0x2A2030, 0x208878, 0x186858, 0xF0E0B0, 0x2A2030, 0xF4D4BC, 0xE0E0E8, 0xE8C050, 0xE8C050, 0xF4D4BC, 0x802030, 0x208878};
  Look8 b = a;
  b.cloth1 = 0xB02038, b.cloth2 = 0x801828, b.hair = 0xE8E0F0, b.cloth3 = 0xB02038;
  FighterSpec f = Start(7, "FAULONA", "CHFAULONA", "FAULONA", a, b);
  BodyDesc& body = f.model.body;
  body.hair = HairStyle::Bob, body.skirtLen = 11, body.weapon = WeaponKind::Fan, body.gloveTop = 0, body.sleeve = 1, body.bootTop = 0.35f;
  body.hemMat = kGold;
  f.bust = BustFrom(a);
  f.bust.hairStyle = HairStyle::Bob, f.bust.outfit = Outfit::Dress, f.bust.eyes = EyeShape::Sharp, f.bust.mouth = -1;
  f.effectColour = Hex(0x60FFD0);
  f.Reserve({17, 23, 24, 43, 44, 61, 62});
  KitStyle st;
  st.armed = false, st.lean = 6;
  Kit k = MakeKit(f, st);
  KitAnimOptions opt;
  KitAnims(f, k, opt);
  // Standing A: a low snap kick, sixteen frames or more (her shout comes on frame 15).
  Pose lowKick = k.stance;
  lowKick.hipY = -19, lowKick.torso = -6, lowKick.legF = Ang(80, 85), lowKick.footF = 999, lowKick.hit = Part::FootF, lowKick.face = 1;
  int lk = f.Cell("low snap kick", lowKick);
  f.Anim(17, "standing A", {K(k.stA1, 3).Cmd().Exp(), K(lk, 4).Hit(5, 1, 3).Cmd().Snd(3).Exp(), K(k.stand, 10).Cmd().Exp()});
  Pose d1 = k.dive;
  int k23 = Pin(f, "dive kick", d1, 23);
  Pose d2 = k.dive;
  d2.torso = 40;
  int k24 = Pin(f, "dive kick 2", d2, 24);
  int flip = f.Cell("flip", k.float_);
  Pose chop = k.rush;
  int chop17 = Pin(f, "white blade hand", chop, 17);
  int rl = f.Cell("rising kick crouch", k.riseLow);
  Pose rk = k.riseHigh;
  rk.hit = Part::FootF, rk.legF = Ang(170, 170);
  int rh = f.Cell("rising kick", rk);
  int sp = f.Cell("fan spin", k.spin);
  Pose h1 = k.flurry1, h2 = k.flurry2;
  int s43 = Pin(f, "sky strike", h1, 43), s44 = Pin(f, "sky strike 2", h2, 44);
  std::vector<Key> dive{K(k.jumpPeak, 3)};
  for (int i = 0; i < 16; ++i) dive.push_back(K(i % 2 ? k24 : k23, 2).Move(5, 9).Exp().Hit(5, 1, 3).Snd(i == 0 ? 10 : 0));
  f.Anim(27, "dive kick", dive);
  for (Key& key : dive) key.dx = key.dx ? 3 : 0;
  f.Anim(29, "steep dive kick", dive);
  ArcSpec bounce;
  bounce.v0 = 4.0f, bounce.gravity = 0.3f, bounce.maxFall = 6, bounce.dxPerTick = -1.5f;
  f.Anim(28, "rebound", Ballistic({{flip, 50}}, bounce));
  // The lunging chop: cell 17 shown at frame 9.
  std::vector<Key> lunge{K(k.crouch, 8).Exp(), K(chop17, 6).Move(24).Exp().Hit(10, 2, 2).Snd(10), K(k.stand, 12)};
  f.Anim(30, "white blade hand", lunge);
  lunge[1].dx = 16;
  f.Anim(31, "white blade hand short", lunge);
  f.Anim(32, "rising kick", RisingKeys(rl, rh, k.jumpFall, 12, 26));
  {
    std::vector<Key> fs{K(rl, 3).Exp()};
    for (int i = 0; i < 6; ++i) fs.push_back(K(i % 2 ? sp : rh, 3).Move(1, -3).Exp().Hit(3, 1, 3).Snd(i % 2 ? 3 : 4));
    fs.push_back(K(k.jumpFall, 30).Move(0, 48).Exp());
    f.Anim(33, "fan whirl", fs);
    int wind = f.Cell("sky strike gather", k.castWind);
    std::vector<Key> su{K(wind, 1), K(s43, 4).Hit(5, 1, 3).Snd(2)};
    for (int i = 0; i < 5; ++i) su.push_back(K(i % 2 ? s43 : s44, 4).Hit(5, 1, 3).Snd(2));
    su.push_back(K(k.stand, 16));
    f.Super(35, "sky strike", wind, su);
  }
  const std::string v = "ja+f3";
  f.voices = {V("EMPTY.wav", "", 50, 170, v, 0), V("KUFU.wav", "くふっ", 48, 200, v, 0.7f, 1.05f), V("NNNN.wav", "んんんっ", 48, 180, v, 0.8f, 1.05f),
              V("KAKUSYU.wav", "かくしゅう", 50, 200, v, 0.7f, 1.05f), V("hakujinsyu.wav", "はくじんしゅ", 50, 200, v, 0.7f, 1.05f),
              V("hissatu.wav", "ひっさつ", 48, 190, v, 0.8f, 1.05f), V("SAKEKASIR.wav", "さけ、かしら", 48, 170, v, 0.6f, 1.05f),
              V("kati2.wav", "はくじんのまえに、てきはなし", 46, 160, v, 0.2f, 1.05f), V("kati1.wav", "おそいわね、でなおしなさい", 46, 160, v, 0.2f, 1.05f),
              V("DA.wav", "だっ", 52, 220, v, 0.9f, 1.05f), V("EI.wav", "えいっ", 52, 220, v, 0.9f, 1.05f), V("ya.wav", "やっ", 52, 220, v, 0.9f, 1.05f)};
  return f;
}

// ---- ICE: the frost queen -----------------------------------------------------------------------
FighterSpec Ice() {
  Look8 a{0xFCE8E4, 0xD8ECFA, 0xA0D0F0, 0xE8F4FF, 0xFFFFFF, 0x6090C0, 0xE8F4FF, 0xC8F4FF, 0xA0E0FF, 0x2050A0, 0xE8F4FF, 0x3080C0, 0x80B0E0};
  Look8 b = a;
  b.cloth1 = 0x303050, b.cloth2 = 0x504870, b.hair = 0x9080C0, b.cloth3 = 0x403860;
  FighterSpec f = Start(8, "ICE", "CHICE", "ICE", a, b);
  BodyDesc& body = f.model.body;
  body.hair = HairStyle::Long, body.hairLen = 18, body.skirtLen = 12, body.weapon = WeaponKind::Sword, body.weaponLen = 17;
  body.coat = true, body.coatLen = 16, body.torsoLen = 16;
  f.bust = BustFrom(a);
  f.bust.hairStyle = HairStyle::Long, f.bust.outfit = Outfit::Robe, f.bust.eyes = EyeShape::Narrow, f.bust.mouth = -1;
  f.effectColour = Hex(0xA0F0FF);
  f.Reserve({7, 10, 12, 16, 35, 36, 61, 62});
  KitStyle st;
  st.lean = 2, st.weaponRest = 80;
  Kit k = MakeKit(f, st);
  KitAnims(f, k);
  // The story poses her (cell 16) before the fight: arms folded.
  Pose calm = k.stance;
  calm.torso = -2, calm.armF = Reach(5, 8), calm.armB = Reach(6, 7), calm.weapon = 10, calm.head = -8;
  Pin(f, "standing proud", calm, 16);
  Pose throwAir = k.dive;
  throwAir.hit = Part::None;
  int ten = Pin(f, "freeze blade", throwAir, 10);
  Pose gate = k.superPose;
  int twelve = Pin(f, "heaven's gate", gate, 12);
  Pose sprite = k.cast;
  int thirtyFive = Pin(f, "freezing sprite", sprite, 35);
  Pose sheet = k.cast;
  sheet.hipY = -12, sheet.torso = 30, sheet.armF = Ang(60, 60);
  int seven = Pin(f, "ice sheet", sheet, 7);
  Pose icicle = k.cast;
  icicle.armF = Ang(130, 130);
  int thirtySix = Pin(f, "icicles", icicle, 36);
  int wind = f.Cell("gather cold", k.castWind);
  ArcSpec air;
  air.v0 = 1.0f, air.gravity = 0.3f, air.maxFall = 6, air.dxPerTick = 0.5f;
  std::vector<Key> a1{K(k.jumpPeak, 4), K(ten, 1)};
  Append(a1, Ballistic({{k.jumpFall, 44}}, air));
  f.Anim(27, "freeze blade", a1);
  f.Anim(28, "freeze blade 2", a1);
  f.Anim(29, "heaven's gate", ThrowKeys(wind, twelve, k.stand));
  f.Anim(30, "heaven's gate near", ThrowKeys(wind, twelve, k.stand));
  f.Anim(31, "freezing sprite", ThrowKeys(wind, thirtyFive, k.stand));
  f.Anim(32, "freezing sprite 2", ThrowKeys(wind, thirtyFive, k.stand));
  f.Super(35, "ice sheet", wind, {K(wind, 6), K(seven, 1), K(wind, 10), K(thirtySix, 1), K(k.victory, 30)});
  f.Super(36, "heaven's gate storm", wind, {K(wind, 6), K(ten, 1), K(wind, 8), K(twelve, 1), K(k.victory, 30)});
  EffectLook ice{Hex(0xF0FFFF), Hex(0x50B0F0), 4};
  EffectCells(f, 20, 2, EffectLook{Hex(0xF0FFFF), Hex(0x60C0F0), 6}, 24, 16, 10);
  EffectCells(f, 22, 2, EffectLook{Hex(0xFFFFFF), Hex(0x80D0FF), 7}, 24, 14, -26, false);
  EffectCells(f, 24, 2, ice, 16, 12, -6);
  EffectCells(f, 26, 2, ice, 12, 12, -6);
  EffectCells(f, 28, 3, EffectLook{Hex(0xF0FFFF), Hex(0x40A0E0), 2}, 16, 16, -10);
  EffectCells(f, 31, 3, EffectLook{Hex(0xE0FFFF), Hex(0x3090D0), 0}, 14, 16, -10);
  EffectCells(f, 34, 2, EffectLook{Hex(0xFFFFFF), Hex(0x60C0FF), 4}, 18, 14, -20);
  EffectAnim(f, 6, "ice sheet", 20, 2, 40, 4, 0, 6, 1, 3);
  EffectAnim(f, 7, "heaven's gate", 22, 2, 30, 0, 0, 0, 0, 0);
  EffectAnim(f, 8, "freeze blade", 24, 2, 36, 3, 4, 9, 1, 3);
  EffectAnim(f, 9, "freeze blade 2", 26, 2, 36, 4, 3, 8, 1, 3);
  EffectAnim(f, 10, "freezing sprite", 28, 3, 50, 3, 0, 9, 1, 3);
  EffectAnim(f, 11, "freezing sprite 2", 31, 3, 40, 4, 0, 8, 1, 3);
  EffectAnim(f, 12, "icicles", 34, 2, 30, 2, 1, 7, 1, 3);
  const std::string v = "ja+f1";
  f.voices = {V("EMPTY.wav", "", 48, 160, v, 0), V("hit.wav", "くっ", 48, 190, v, 0.7f, 1.05f), V("down.wav", "ああっ", 48, 170, v, 0.8f, 1.05f),
              V("freezeblade.wav", "ふりいずぶれいど", 46, 180, v, 0.6f, 1.05f), V("heavensgate.wav", "へぶんずげいと", 46, 170, v, 0.6f, 1.05f),
              V("freezingsprite.wav", "ふりいじんぐすぷらいと", 46, 180, v, 0.6f, 1.05f),
              V("dontescape.wav", "にがさないわ", 44, 150, v, 0.5f, 1.05f), V("icesheet.wav", "あいすしいと", 46, 170, v, 0.6f, 1.05f),
              V("hayaku.wav", "はやくたちなさい、こごえるわよ", 44, 150, v, 0.15f, 1.05f),
              V("ninngen.wav", "にんげんにしては、やるわね", 44, 150, v, 0.15f, 1.05f), V("oowazashou.wav", "はあっ", 48, 210, v, 0.8f, 1.05f),
              V("oowazadai.wav", "やあっ", 48, 210, v, 0.8f, 1.05f)};
  return f;
}

// ---- DHAST: the dark swordsman ------------------------------------------------------------------
FighterSpec Dhast() {
  Look8 a{0xE8D0C0, 0x282838, 0x403848, 0x302838, 0xA08060, 0x201820, 0x302830, 0xB8C0D0, 0xA08050, 0xA02030, 0x201820, 0xC03030, 0x1C1620};
  Look8 b = a;
  b.hair = 0xE8E8F0, b.cloth1 = 0x503020, b.cloth3 = 0x402010, b.accent = 0x3060C0;
  FighterSpec f = Start(9, "DHAST", "CHDHAST", "DHAST", a, b);
  BodyDesc& body = f.model.body;
  body.torsoLen = 17, body.thigh = 13, body.shin = 13, body.chestW = 5.6f, body.waistW = 4.2f, body.hipW = 4.6f, body.bust = 0;
  body.hair = HairStyle::Long, body.hairLen = 14, body.skirt = false, body.coat = true, body.coatLen = 20, body.sleeve = 2;
  body.weapon = WeaponKind::Sword, body.weaponLen = 24, body.weaponW = 3.0f;
  f.bust = BustFrom(a);
  f.bust.male = true, f.bust.hairStyle = HairStyle::Long, f.bust.outfit = Outfit::Coat, f.bust.eyes = EyeShape::Sharp;
  f.bust.scar = true, f.bust.jaw = 0.7f, f.bust.weapon = WeaponKind::Sword, f.bust.mouth = -1, f.bust.age = 0.35f;
  f.effectColour = Hex(0xD03050);
  f.Reserve({4, 6, 23, 39, 40, 41, 42, 43, 44, 45, 46, 61, 62});
  KitStyle st;
  st.lean = 6, st.heavy = true, st.weaponRest = 60;
  Kit k = MakeKit(f, st, {{"crA", 6}, {"fA", 4}, {"fB", 23}});
  KitAnimOptions opt;
  opt.standAFrames = 12, opt.forwardAFrames = 12;
  KitAnims(f, k, opt);
  int rl = f.Cell("dark rise crouch", k.riseLow), rh = f.Cell("dark rise", k.riseHigh);
  int wind = f.Cell("dark gather", k.castWind);
  Pose wave = k.cast;
  wave.armF = Ang(60, 50), wave.weapon = 45;
  int w39 = Pin(f, "dark wave", wave, 39);
  int w42 = Pin(f, "dark orb", k.cast, 42);
  Pose dash = k.rush;
  int d43 = Pin(f, "dark dash", dash, 43);
  Pose dash2 = dash;
  dash2.legF = At(10, 0), dash2.legB = At(-12, -1);
  int d46 = Pin(f, "dark dash 2", dash2, 46);
  int c40 = Pin(f, "judgement cut 1", k.flurry1, 40), c41 = Pin(f, "judgement cut 2", k.flurry2, 41);
  Pose fin = k.riseHigh;
  fin.hitReach = 4;
  int c44 = Pin(f, "judgement finish", fin, 44);
  Pose fin2 = k.flurry2;
  fin2.hitReach = 4, fin2.torso = 30;
  int c45 = Pin(f, "judgement finish 2", fin2, 45);
  f.Anim(27, "dark rise", RisingKeys(rl, rh, k.jumpFall, 12, 24));
  f.Anim(29, "dark rise high", RisingKeys(rl, rh, k.jumpFall, 13, 30));
  f.Anim(28, "dark wave", ThrowKeys(wind, w39, k.stand));
  f.Anim(30, "dark orb", ThrowKeys(wind, w42, k.stand));
  f.Anim(31, "dark dash", {K(k.crouch, 4), K(d43, 6).Move(24).Exp().Hit(5, 1, 3).Snd(10), K(d46, 6).Move(20).Exp().Hit(8, 2, 2), K(k.stand, 12)});
  f.Anim(32, "dark dash short", {K(k.crouch, 4), K(d43, 6).Move(18).Exp().Hit(5, 1, 3).Snd(10), K(d46, 4).Move(10).Exp().Hit(7, 2, 2), K(k.stand, 12)});
  {
    std::vector<Key> su{K(wind, 4).Exp()};
    for (int i = 0; i < 8; ++i) su.push_back(K(i % 2 ? c41 : c40, 3).Move(2).Exp().Hit(4, 1, 3).Snd(i % 2 ? 3 : 4));
    su.push_back(K(c44, 5).Exp().Hit(10, 1, 3).Snd(2));
    su.push_back(K(c45, 6).Exp().Hit(14, 4, 4).Snd(2));
    su.push_back(K(k.stand, 18));
    f.Super(35, "judgement", wind, su);
  }
  EffectCells(f, 10, 3, EffectLook{Hex(0xFFC0D0), Hex(0x801030), 1}, 26, 20, 4);
  EffectCells(f, 13, 3, EffectLook{Hex(0xFFD0E0), Hex(0x902040), 0}, 18, 20, -8);
  EffectAnim(f, 6, "dark wave", 10, 3, 60, 3, 0, 9, 1, 3);
  EffectAnim(f, 8, "dark orb", 13, 3, 60, 4, 0, 7, 1, 3);
  const std::string v = "ja";
  f.voices = {V("EMPTY.wav", "", 20, 150, v, 0), V("Dhast03.wav", "ぐっ", 18, 160, v, 0.7f, 0.88f), V("Dhast04.wav", "ぐおおっ", 16, 150, v, 0.9f, 0.88f),
              V("Dhast08.wav", "はあっ", 20, 190, v, 0.9f, 0.88f), V("Dhast06.wav", "しねっ", 20, 190, v, 0.9f, 0.88f),
              V("Dhast05.wav", "ふんっ", 20, 190, v, 0.8f, 0.88f), V("Dhast01.wav", "だんざいのときだ", 18, 140, v, 0.6f, 0.88f),
              V("Dhast02.wav", "くらえっ", 20, 190, v, 0.9f, 0.88f), V("Dhast07.wav", "おそいっ", 20, 190, v, 0.9f, 0.88f),
              V("Dhast10.wav", "やみのけんに、きれぬものなし", 18, 140, v, 0.2f, 0.88f), V("Dhast09.wav", "きさまではまだ、とどかぬ", 18, 140, v, 0.2f, 0.88f)};
  return f;
}

// ---- Oldcollet: COLLET of the old days (speaks with COLLET's voices) ---------------------------
FighterSpec Oldcollet() {
  Look8 a{0xF8D0B4, 0xC08858, 0xE06090, 0xF4F0F4, 0xF4F0E6, 0x704060, 0xF4F0E6, 0xD0DCEC, 0xE8B848, 0x7040C0, 0x402840, 0x7040A0, 0xE06090};
  Look8 b = a;
  b.cloth1 = 0x40A0A0, b.accent = 0xE05030, b.hair = 0x604030, b.cloth3 = 0x40A0A0;
  FighterSpec f = Start(10, "Oldcollet", "CHOLDCOLLET", "", a, b);
  BodyDesc& body = f.model.body;
  body.hair = HairStyle::Ponytail, body.ribbon = true, body.weapon = WeaponKind::Sword, body.weaponLen = 17, body.skirtLen = 7;
  body.hemMat = kAccent, body.chestW = 4.6f, body.waistW = 3.3f, body.hipW = 4.4f, body.torsoLen = 15;
  f.bust = BustFrom(a);
  f.bust.ribbon = true, f.bust.weapon = WeaponKind::Sword, f.bust.outfit = Outfit::Jacket, f.bust.age = 0.15f;
  f.effectColour = Hex(0xFF80C0);
  f.Reserve({34, 64, 65, 61, 62});
  KitStyle st;
  Kit k = MakeKit(f, st, {{"crB", 34}});
  KitAnimOptions opt;
  opt.partner = false;
  KitAnims(f, k, opt);
  int rl = f.Cell("rising crouch", k.riseLow), rh = f.Cell("rising slash", k.riseHigh);
  int wind = f.Cell("echo gather", k.castWind);
  int e64 = Pin(f, "echo", k.cast, 64);
  Pose c65 = k.cast;
  c65.armF = Ang(70, 60), c65.weapon = 60;
  int e65 = Pin(f, "echo low", c65, 65);
  Pose airThrow = k.dive;
  airThrow.hit = Part::None;
  int airCast = f.Cell("echo from the air", airThrow);
  int c1 = f.Cell("old dance 1", k.flurry1), c2 = f.Cell("old dance 2", k.flurry2);
  f.Anim(27, "rising slash", RisingKeys(rl, rh, k.jumpFall, 11, 24));
  f.Anim(28, "rising slash low", RisingKeys(rl, rh, k.jumpFall, 9, 18));
  f.Anim(29, "echo", ThrowKeys(wind, e64, k.stand));
  f.Anim(30, "echo low", ThrowKeys(wind, e65, k.stand));
  ArcSpec air;
  air.v0 = 1.0f, air.gravity = 0.3f, air.maxFall = 6;
  std::vector<Key> a31{K(airCast, 4), K(e64, 1)};
  Append(a31, Ballistic({{k.jumpFall, 44}}, air));
  f.Anim(31, "echo from the air", a31);
  a31[1].cell = e65;
  f.Anim(32, "echo low from the air", a31);
  std::vector<Key> su;
  for (int i = 0; i < 8; ++i) su.push_back(K(i % 2 ? c2 : c1, 3).Move(3).Exp().Hit(5, 1, 3).Snd(i % 2 ? 3 : 4));
  Append(su, {K(rh, 6).Move(2, -20).Exp().Hit(12, 4, 4).Snd(2), K(k.jumpFall, 30).Move(0, 44).Exp()});
  f.Super(35, "old dance", wind, su);
  std::vector<Key> su2;
  for (int i = 0; i < 6; ++i) su2.push_back(K(i % 2 ? c2 : airCast, 3).Move(3, 4).Exp().Hit(5, 1, 3).Snd(i % 2 ? 3 : 4));
  Append(su2, Ballistic({{k.jumpFall, 40}}, air));
  f.Super(36, "old dive", k.jumpPeak, su2);
  EffectCells(f, 10, 3, EffectLook{Hex(0xFFE0F0), Hex(0xE04090), 1}, 24, 18, -8);
  EffectCells(f, 13, 3, EffectLook{Hex(0xFFF0F8), Hex(0xC050E0), 0}, 16, 16, -4);
  EffectAnim(f, 6, "echo", 10, 3, 60, 3, 0, 8, 1, 3);
  EffectAnim(f, 7, "echo low", 13, 3, 60, 4, 0, 8, 1, 3);
  return f;
}

}  // namespace

std::vector<FighterSpec> MakeRoster() {
  std::vector<FighterSpec> roster;
  roster.push_back(MakeCollet());
  roster.push_back(MakeNothfeir());
  roster.push_back(MakeJoe());
  roster.push_back(MakeGyril());
  roster.push_back(MakeMetchen());
  roster.push_back(MakeAldis());
  roster.push_back(Reia());
  roster.push_back(Faulona());
  roster.push_back(Ice());
  roster.push_back(Dhast());
  roster.push_back(Oldcollet());
  for (FighterSpec& f : roster)
    if (f.standIn) AddPlatesAndCutIns(f);
  return roster;
}

}  // namespace content
