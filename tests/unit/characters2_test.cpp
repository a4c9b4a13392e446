// REIA, FAULONA, ICE, DHAST and Oldcollet: the voices of their cues and spawns, the side their
// pieces belong to, and the rules of REIA's own pieces (the familiars, the draining light, the
// mirror) and of ICE's stand-end, with the table full and with words that name no actor.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"
#include "engine/sound/voices.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "support/sound_env.h"

namespace {

using testenv::SoundTest;
using testenv::ToneWave;

// The effect variants of REIA and ICE, used for the pieces placed by hand below.
constexpr uint32_t kReiaEf = AssetReia + VariantEffects;
constexpr uint32_t kIceEf = AssetIce + VariantEffects;

// Sound-backed fixture: its backend keeps an audio log and its content store holds the voice
// files. TearDown clears every motion set and releases the loaded voices, so neither leaks between
// tests.
class Characters2Test : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ResetGameState();
    SceneId = SceneFight;
  }
  void TearDown() override {
    for (MotionSet& set : MotionSets) set = MotionSet{};
    ReleaseVoices();
    SoundTest::TearDown();
  }

  // Every voice file of the four columns exists and is loaded.
  void LoadAllVoices(int side1, int side2, int partner1, int partner2) {
    // The first load fills VoicePaths for the four columns. A short tone is then written at each
    // listed path, with backslashes turned to slashes, and the second load finds every file.
    LoadVoices(side1, side2, partner1, partner2);
    for (int k = 1; k < kVoiceKinds; ++k)
      for (int c = 0; c < kVoiceColumns; ++c) {
        std::string path = VoicePaths[k][c];
        for (char& ch : path)
          if (ch == '\\') ch = '/';
        if (!path.empty()) content.Write(path, ToneWave(20));
      }
    LoadVoices(side1, side2, partner1, partner2);
  }
  // The label of the most recent sound started, or an empty string when nothing has started. An
  // empty expected file therefore means "no voice played".
  std::string LastStarted() const { return backend->audioLog.empty() ? "" : backend->audioLog.back().label; }

  // Animation `anim` of the set shows the cells in turn, one tick each, then ends.
  static void Anim(int set, int anim, std::initializer_list<int32_t> cells) {
    // Cells are written from frame 0 and closed with kEndMarker. The animation therefore ends
    // after as many ticks as there are cells.
    Animation& a = MotionSets[set].Anims.Anims[anim];
    int f = 0;
    for (int32_t c : cells) a.Cell[f++] = c;
    a.Cell[f] = kEndMarker;
  }

  static Actor& Fighter(uint32_t slot, uint32_t asset, uint32_t kind, uint32_t sheet, uint32_t set) {
    CreateActor(asset, slot, kind, sheet, set);
    Actor& f = ActorTable[slot];
    f.X = SideOfKind(kind) == 0 ? 130 : 190;
    f.Facing = SideOfKind(kind) == 0 ? 0 : 1;
    // Side 1 and side 2 get different VulnerableTo masks; the side comes from the kind, as with X
    // and facing.
    f.VulnerableTo = SideOfKind(kind) == 0 ? 0x2Au : 0x15u;
    return f;
  }
  static Actor& Piece(uint32_t slot, uint32_t asset, uint32_t kind, uint32_t state, uint32_t sheet, uint32_t set) {
    CreateActor(asset, slot, kind, sheet, set);
    Actor& a = ActorTable[slot];
    a.State = state;
    return a;
  }
  static int CountState(uint32_t state) {
    int n = 0;
    // Counts only occupied slots, so a freed actor's leftover state is not counted.
    for (const Actor& a : ActorTable) n += a.Kind != KindFree && a.State == state;
    return n;
  }
};

TEST_F(Characters2Test, EachCueSaysItsVoiceOnItsFrameOnly) {
  Side1Character = AssetReia;
  Side2Character = AssetFaulona;
  LoadAllVoices(AssetReia, AssetFaulona, AssetIce, AssetDhast);
  struct Case {
    uint32_t slot, asset, state;
    int32_t cell, frame;
    int voice;
    const char* file;
  } cases[] = {
      {1, AssetReia, 0x0824, 1, 2, 18, "voice\\REIA\\reira04.wav"},
      {1, AssetReia, 0x0824, 1, 1, 0, ""},
      {1, AssetReia, 0x8012, 1, 1, 19, "voice\\REIA\\reira07.wav"},
      {1, AssetReia, 0x8016, 1, 1, 20, "voice\\REIA\\reira09.wav"},
      {1, AssetReia, 0x8014, 1, 1, 21, "voice\\REIA\\reira08.wav"},
      {2, AssetFaulona, 0x011F, 43, 3, 18, "voice\\FAULONA\\DA.wav"},
      {2, AssetFaulona, 0x011F, 43, 2, 0, ""},
      {2, AssetFaulona, 0x011F, 17, 9, 19, "voice\\FAULONA\\EI.wav"},
      {2, AssetFaulona, 0x0122, 1, 19, 20, "voice\\FAULONA\\hissatu.wav"},
      {2, AssetFaulona, 0x8012, 1, 15, 21, "voice\\FAULONA\\ya.wav"},
      // Side 1's partner column.
      {1, AssetIce, 0x8017, 1, 4, 18, "voice\\ICE\\oowazashou.wav"},
      {1, AssetIce, 0x8016, 1, 3, 19, "voice\\ICE\\oowazadai.wav"},
      {1, AssetIce, 0x0824, 1, 2, 12, "voice\\ICE\\icesheet.wav"},
      {1, AssetIce, 0x0825, 1, 2, 13, "voice\\ICE\\heavensgate.wav"},
      {1, AssetIce, 0x0825, 1, 3, 0, ""},
      // Side 2's partner column.
      {2, AssetDhast, 0x0824, 1, 5, 18, "voice\\DHAST\\Dhast02.wav"},
      {2, AssetDhast, 0x8016, 1, 8, 19, "voice\\DHAST\\Dhast07.wav"},
      {2, AssetDhast, 0x8014, 1, 1, 20, "voice\\DHAST\\Dhast08.wav"},
      {2, AssetDhast, 0x8012, 1, 4, 21, "voice\\DHAST\\Dhast05.wav"},
      {1, AssetOldcollet, 0x0824, 1, 2, 0, ""},
  };
  for (const Case& c : cases) {
    Actor& f = Fighter(c.slot, c.asset, c.slot, c.slot == 1 ? SheetSide1 : SheetSide2, c.slot - 1);
    f.State = c.state;
    f.Cell = c.cell;
    f.Frame = c.frame;
    // The log is cleared for each case, so LastStarted sees only this call's sound.
    backend->audioLog.clear();
    VoiceCues(c.slot);
    EXPECT_EQ(ActorLastVoice[c.slot], c.voice) << c.asset << " state " << c.state << " frame " << c.frame;
    EXPECT_EQ(LastStarted(), c.file) << c.asset << " state " << c.state << " frame " << c.frame;
    ActorLastVoice[c.slot] = 0;
  }
}

TEST_F(Characters2Test, OldcolletsEchoIsHerSidesPieceAndSpeaksFromHerSidesVoices) {
  Side2Character = AssetOldcollet;
  LoadAllVoices(AssetCollet, AssetOldcollet, AssetCollet, AssetCollet);
  // Cell 64 makes the echo at her own place: X 190, and Y -20 set just below. The echo is side 2's
  // effect, on sheet plus 2.
  Fighter(2, AssetOldcollet, KindSide2Fighter, SheetSide2, MotionSide2).Cell = 64;
  ActorTable[2].Y = -20;
  OldcolletRoutine(2);
  ASSERT_EQ(CountState(0x8001), 1);
  const Actor* echo = nullptr;
  for (const Actor& a : ActorTable)
    if (a.Kind != KindFree && a.State == 0x8001) echo = &a;
  EXPECT_EQ(echo->Asset, static_cast<uint32_t>(AssetOldcollet + VariantEffects));
  EXPECT_EQ(echo->Kind, KindSide2Effect);
  EXPECT_EQ(echo->SheetBase, static_cast<uint32_t>(SheetSide2 + 2));
  EXPECT_EQ(echo->MotionSetId, static_cast<uint32_t>(MotionSide2Effects));
  EXPECT_EQ(echo->VulnerableTo, 4u);
  EXPECT_EQ(echo->X, 190);
  EXPECT_EQ(echo->Y, -20);
  EXPECT_EQ(echo->Facing, 1u);
  EXPECT_EQ(echo->Anim, 6);
  // Voice 4 of side 2's column, which was loaded for OLDCOLLET, starts the COLLET file hibiki1.
  EXPECT_EQ(ActorLastVoice[2], 4);
  EXPECT_EQ(LastStarted(), "voice\\COLLET\\hibiki1.wav");
}

TEST_F(Characters2Test, APartnersPiecesAreItsSidesPartnerObjectsFromItsOwnSheets) {
  // ICE running off as side 1's partner, showing her ice-sheet picture.
  Actor& partner = Fighter(3, AssetIce, KindSide1Partner, SheetPartner1, MotionPartner1);
  // Cell 7 spawns the ice sheet 10 pixels ahead of her X of 130. With her VulnerableTo set to 0,
  // the piece also gets 0.
  partner.Cell = 7;
  partner.VulnerableTo = 0;
  IceRoutine(3);
  ASSERT_EQ(CountState(0x8001), 1);
  for (const Actor& a : ActorTable) {
    if (a.Kind == KindFree || a.State != 0x8001) continue;
    EXPECT_EQ(a.Kind, KindSide1PartnerObject);
    EXPECT_EQ(a.SheetBase, static_cast<uint32_t>(SheetPartner1 + 2));
    EXPECT_EQ(a.MotionSetId, static_cast<uint32_t>(MotionPartner1Effects));
    EXPECT_EQ(a.X, 140);
    EXPECT_EQ(a.VulnerableTo, 0u);
    EXPECT_EQ(a.DrawFlags, static_cast<uint32_t>(DrawPlain));
  }
}

// Only three slots are free, so three needles are made and the rain ends there. With the camera at
// X 10 and her facing right, the first needle starts at 10 - 80 - 15 = -95 and Y -30, and the last
// at Y -90.
TEST_F(Characters2Test, TheRainFillsOnlyTheFreeSlots) {
  Actor& reia = Fighter(1, AssetReia, KindSide1Fighter, SheetSide1, MotionSide1);
  reia.Cell = 16;
  CameraX = 10;
  // Every slot but three is taken.
  for (uint32_t s = kFirstAllocatedSlot; s < static_cast<uint32_t>(kActorCount) - 3; ++s)
    CreateActor(kAssetCommon, s, KindCommonEffect, SheetCommon, MotionCommon);
  ReiaRoutine(1);
  EXPECT_EQ(CountState(0x8007), 3);
  const Actor& first = ActorTable[kActorCount - 3];
  EXPECT_EQ(first.X, 10 - 80 - 15);
  EXPECT_EQ(first.Y, -30);
  EXPECT_EQ(ActorTable[kActorCount - 1].Y, -90);
  // Facing left, the needles come from beyond the right edge, turned round.
  for (uint32_t s = kActorCount - 3; s < static_cast<uint32_t>(kActorCount); ++s) ResetActor(s);
  reia.Facing = 1;
  ReiaRoutine(1);
  EXPECT_EQ(ActorTable[kActorCount - 2].X, 10 + 400 + 30);
  EXPECT_EQ(ActorTable[kActorCount - 2].Facing, 1u);
  // With the table full the rain stops at once.
  ReiaRoutine(1);
  EXPECT_EQ(CountState(0x8007), 3);
}

// The star (0x800A) moves a fifteenth of the way toward its side's fighter on each axis, with
// fractions dropped. From (250, -40) toward (190, 0), X moves by -60/15 = -4 and Y by 40/15 = 2.
// The moon (0x8008) of the same side keeps the star alive.
TEST_F(Characters2Test, FamiliarsFollowTheirOwnSidesFighterWhileAMoonFamiliarOfTheirKindWaits) {
  Anim(MotionSide2Effects, 19, {5, 6});
  Fighter(2, AssetReia, KindSide2Fighter, SheetSide2, MotionSide2).Y = 0;
  Actor& star = Piece(20, kReiaEf, KindSide2Effect, 0x800A, SheetSide2 + 2, MotionSide2Effects);
  star.Anim = 19;
  star.X = 250;
  star.Y = -40;
  Actor& moon = Piece(21, kReiaEf, KindSide2Effect, 0x8008, SheetSide2 + 2, MotionSide2Effects);
  moon.Anim = 19;
  ReiaEffect(20);
  // A fifteenth of the way to side 2's fighter at (190, 0), toward it on each axis.
  EXPECT_EQ(star.X, 246);
  EXPECT_EQ(star.Y, -38);
  // A waiting moon familiar of the other side does not keep it.
  moon.Kind = KindSide1Effect;
  ReiaEffect(20);
  EXPECT_EQ(star.Kind, KindFree);
}

TEST_F(Characters2Test, TheDrainingLightPaysTheSideOppositeWhatItTouched) {
  // The light's animation lasts four ticks, and one ReiaEffect call ends it in every case.
  Anim(MotionSide1Effects, 14, {3, 3, 3, 3});
  struct Case {
    uint32_t touchedKind;
    bool guard;
    int32_t side1, side2;
    bool touchedFreed;
  } cases[] = {
      {KindSide2Fighter, false, 5, 0, false},
      {KindSide1Partner, false, 0, 5, false},
      {KindSide2Effect, false, 10, 0, true},
      {KindCommonEffect, true, 0, 0, false},  // a block on something that pays nobody
  };
  for (const Case& c : cases) {
    Power[0] = Power[1] = 0;
    Actor& light = Piece(30, kReiaEf, KindSide1Effect, 0x8004, SheetSide1 + 2, MotionSide1Effects);
    light.Anim = 14;
    Piece(31, AssetCollet, c.touchedKind, 0x1001, 0, 0);
    light.AttackContact[1] = 31;
    light.GuardContact[2] = c.guard ? 30u : 0u;
    ReiaEffect(30);
    EXPECT_EQ(light.Kind, KindFree) << c.touchedKind;
    EXPECT_EQ(Power[0], c.side1) << c.touchedKind;
    EXPECT_EQ(Power[1], c.side2) << c.touchedKind;
    EXPECT_EQ(ActorTable[31].Kind == KindFree, c.touchedFreed) << c.touchedKind;
  }
  // A word naming no slot is no touch.
  Actor& light = Piece(30, kReiaEf, KindSide1Effect, 0x8004, SheetSide1 + 2, MotionSide1Effects);
  light.Anim = 14;
  // Slot 5000 is beyond the table, so the light sees no touch and stays.
  light.AttackContact[1] = 5000;
  ReiaEffect(30);
  EXPECT_EQ(light.Kind, KindSide1Effect);
}

TEST_F(Characters2Test, TheMirrorTurnsAnOpposingProjectileRoundWithItsOwnPicture) {
  // Contact with slot 42, a side-1 piece, is ignored. Contact with slot 41 replaces both the
  // mirror and the shot with one side-1 piece in state 0x8006.
  Anim(MotionSide1Effects, 15, {20, 20, 20});
  Actor& mirror = Piece(40, kReiaEf, KindSide1Effect, 0x8005, SheetSide1 + 2, MotionSide1Effects);
  mirror.Anim = 15;
  // A projectile of side 2's partner, on the partner's effect sheets.
  Actor& shot = Piece(41, AssetJoe + VariantEffects, KindSide2Effect, 0x8001, SheetPartner2 + 2, MotionPartner2Effects);
  shot.X = 170;
  shot.Y = -12;
  shot.Anim = 7;
  shot.Frame = 3;
  shot.Facing = 1;
  shot.DrawLayer = 5;
  // Its own side's projectiles pass.
  Piece(42, kReiaEf, KindSide1Effect, 0x8002, SheetSide1 + 2, MotionSide1Effects);
  mirror.AttackContact[1] = 42;
  ReiaEffect(40);
  EXPECT_EQ(mirror.Kind, KindSide1Effect);
  EXPECT_EQ(CountState(0x8006), 0);

  mirror.AttackContact[1] = 41;
  ReiaEffect(40);
  EXPECT_EQ(mirror.Kind, KindFree);
  EXPECT_EQ(shot.Kind, KindFree);
  ASSERT_EQ(CountState(0x8006), 1);
  // The new piece keeps the shot's sheets, position, anim and layer, restarts at frame 0, turns
  // from facing 1 to facing 0, and gets VulnerableTo 0.
  for (const Actor& c : ActorTable) {
    if (c.Kind == KindFree || c.State != 0x8006) continue;
    EXPECT_EQ(c.Asset, kReiaEf);
    EXPECT_EQ(c.Kind, KindSide1Effect);
    EXPECT_EQ(c.SheetBase, static_cast<uint32_t>(SheetPartner2 + 2));
    EXPECT_EQ(c.MotionSetId, static_cast<uint32_t>(MotionPartner2Effects));
    EXPECT_EQ(c.X, 170);
    EXPECT_EQ(c.Y, -12);
    EXPECT_EQ(c.Anim, 7);
    EXPECT_EQ(c.Frame, 0);
    EXPECT_EQ(c.Facing, 0u);
    EXPECT_EQ(c.DrawLayer, 5u);
    EXPECT_EQ(c.VulnerableTo, 0u);
  }
}

TEST_F(Characters2Test, IcesPiecesEndAsTheNameCutInAndGoWithTheFreeze) {
  // Two cells: the first call stays in 0x8007 and the second, at the animation's end, becomes the
  // name cut-in with anim 0. After that the piece waits while FreezeMask is set and is freed once
  // it is 0.
  Anim(MotionSide1Effects, 12, {30, 31});
  Actor& icicles = Piece(50, kIceEf, KindSide1Effect, 0x8007, SheetSide1 + 2, MotionSide1Effects);
  icicles.Anim = 12;
  IceEffect(50);
  EXPECT_EQ(icicles.State, 0x8007u);
  IceEffect(50);
  EXPECT_EQ(icicles.State, kStateNameCutIn);
  EXPECT_EQ(icicles.Anim, 0);
  FreezeMask = 0x01;
  IceEffect(50);
  EXPECT_EQ(icicles.Kind, KindSide1Effect);
  FreezeMask = 0;
  IceEffect(50);
  EXPECT_EQ(icicles.Kind, KindFree);
}

TEST_F(Characters2Test, SlotsOutsideTheTableAreLeftAlone) {
  // Slot kActorCount, one past the last slot, and the largest slot value both make every routine
  // return without taking a slot. The next allocation is therefore still the first allocatable
  // slot.
  for (uint32_t slot : {static_cast<uint32_t>(kActorCount), 0xFFFFFFFFu}) {
    ReiaRoutine(slot);
    ReiaEffect(slot);
    ReiaVoiceCues(slot);
    FaulonaRoutine(slot);
    FaulonaEffect(slot);
    FaulonaVoiceCues(slot);
    IceRoutine(slot);
    IceEffect(slot);
    IceVoiceCues(slot);
    DhastRoutine(slot);
    DhastEffect(slot);
    DhastVoiceCues(slot);
    OldcolletRoutine(slot);
    OldcolletEffect(slot);
  }
  EXPECT_EQ(AllocActorSlot(), kFirstAllocatedSlot);
}

}  // namespace
