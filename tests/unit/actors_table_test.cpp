// The actor table: slots, creation and reset, frame timing and application, behaviour dispatch,
// freeze and hide masks, and what decides how an actor is drawn.
#include <cstring>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "engine/sound/voices.h"
#include "shell/settings.h"
#include "support/sound_env.h"
#include "support/test_env.h"

namespace {

using testenv::GameTest;

class ActorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::memset(MotionSets, 0, sizeof MotionSets);
    ClearActors();
    FreezeMask = HideMask = 0;
    FreezeTimer = HideTimer = 0;
  }

  struct F {
    int32_t cell, duration = 0, dx = 0, dy = 0, sound = 0;
  };
  // Animation `anim` of motion set `set` plays the given frames, then meets the end marker.
  static void SetAnimation(int set, int anim, const std::vector<F>& frames) {
    Animation& a = MotionSets[set].Anims.Anims[anim];
    for (size_t i = 0; i < frames.size(); ++i) {
      a.Cell[i] = frames[i].cell;
      a.Duration[i] = frames[i].duration;
      a.Dx[i] = frames[i].dx;
      a.Dy[i] = frames[i].dy;
      a.Flags[i].Sound = frames[i].sound;
    }
    if (frames.size() < kFrameCount) a.Cell[frames.size()] = kEndMarker;
  }

  // A side-1 effect actor in `slot` on motion set 2.
  static Actor& MakeActor(uint32_t slot, int32_t anim = 0) {
    CreateActor(AssetCollet + 2, slot, KindSide1Effect, SheetSide1 + 2, MotionSide1Effects);
    ActorTable[slot].Anim = anim;
    return ActorTable[slot];
  }

  // Tick then apply on every advance, as the behaviour routines do; the frame after each tick.
  static std::vector<int32_t> Play(uint32_t slot, int ticks) {
    std::vector<int32_t> frames;
    for (int i = 0; i < ticks; ++i) {
      if (TickActorFrame(slot)) ApplyActorFrame(slot);
      frames.push_back(ActorTable[slot].Frame);
    }
    return frames;
  }
};

TEST_F(ActorTest, SlotsFiveToTheEndAreHandedOutLowestFirst) {
  EXPECT_EQ(AllocActorSlot(), 5u);
  for (uint32_t s = 5; s < kActorCount; ++s) {
    ASSERT_EQ(AllocActorSlot(), s);
    MakeActor(s);
  }
  // Slots 0..4 are free, but never handed out.
  EXPECT_EQ(ActorTable[1].Kind, KindFree);
  EXPECT_EQ(AllocActorSlot(), 0u);
  ActorTable[77].Kind = KindFree;
  EXPECT_EQ(AllocActorSlot(), 77u);
  // Allocation does not mark the slot.
  EXPECT_EQ(AllocActorSlot(), 77u);
  // Text labels need a slot too; a full table gives none.
  MakeActor(77);
  EXPECT_EQ(CreateTextActor(1, 2, "x", 1, 12, 0, 0, 0xFFFFFF), 0u);
}

TEST_F(ActorTest, CreationResetsThePerLifeFieldsAndKeepsTheOthers) {
  Actor& a = ActorTable[9];
  static const int32_t handle = 7;
  a.X = 50;
  a.State = 3;
  a.Cell = 12;
  a.OpacityR = 0.25f;
  a.TextFont = 0;
  a.Text = "old";
  a.AttackContact[0] = 2;
  a.AttackContact[1] = 5;
  a.GuardContact[0] = 4;
  a.GuardContact[2] = 6;
  a.PrevCell = 33;
  a.Owner = 1;
  a.VelX = 3;
  a.VelY = -3;
  a.SheetRef = &handle;
  ActorLastVoice[9] = 3;
  CreateActor(AssetGyril, 9, KindSide2Fighter, SheetSide2, MotionSide2);
  EXPECT_STREQ(a.AssetName, "GYRIL");
  EXPECT_EQ(a.Asset, static_cast<uint32_t>(AssetGyril));
  EXPECT_EQ(a.Kind, KindSide2Fighter);
  EXPECT_EQ(a.Self, 9u);
  EXPECT_EQ(a.SheetBase, static_cast<uint32_t>(SheetSide2));
  EXPECT_EQ(a.MotionSetId, static_cast<uint32_t>(MotionSide2));
  EXPECT_EQ(a.X, 0);
  EXPECT_EQ(a.State, 0u);
  EXPECT_EQ(a.Cell, 0);
  EXPECT_EQ(a.OpacityR, 1.0f);
  EXPECT_EQ(a.OpacityG, 1.0f);
  EXPECT_EQ(a.OpacityB, 1.0f);
  EXPECT_EQ(a.TextFont, 1u);
  EXPECT_EQ(a.TextSize, 12u);
  EXPECT_EQ(a.TextColour, 0xFFFFFFu);
  EXPECT_EQ(a.Text, nullptr);
  EXPECT_EQ(a.AttackContact[1], 0u);
  EXPECT_EQ(a.GuardContact[2], 0u);
  EXPECT_EQ(ActorLastVoice[9], 0);
  // Left as they were.
  EXPECT_EQ(a.AttackContact[0], 2u);
  EXPECT_EQ(a.GuardContact[0], 4u);
  EXPECT_EQ(a.PrevCell, 33);
  EXPECT_EQ(a.Owner, 1u);
  EXPECT_EQ(a.VelX, 3);
  EXPECT_EQ(a.SheetRef, &handle);

  ResetActor(9);
  EXPECT_EQ(a.Kind, KindFree);
  EXPECT_EQ(a.Self, 0u);
  EXPECT_EQ(a.MotionSetId, 0u);
  EXPECT_STREQ(a.AssetName, "GYRIL");
  EXPECT_EQ(a.VelY, -3);

  ClearActors();
  EXPECT_EQ(a.State, kStateStanding);
  EXPECT_EQ(a.Owner, 0u);
  EXPECT_EQ(a.VelX, 0);
  EXPECT_EQ(a.VelY, 0);
  EXPECT_EQ(a.PrevCell, 33);
  EXPECT_EQ(a.AttackContact[0], 2u);
  EXPECT_EQ(a.SheetRef, &handle);
  for (const Actor& each : ActorTable) ASSERT_EQ(each.Kind, KindFree);

  // A slot number outside the table creates nothing.
  CreateActor(AssetCollet, kActorCount, KindSide1Fighter, 0, 0);
}

TEST_F(ActorTest, TextLabelsAreScreenActorsOfTheCommonSet) {
  static const char kLabel[] = "label";
  uint32_t slot = CreateTextActor(40, 60, kLabel, 0, 16, 5, 9, 0x00FF00);
  ASSERT_EQ(slot, 5u);
  const Actor& a = ActorTable[slot];
  EXPECT_EQ(a.Kind, KindCommonEffect);
  EXPECT_EQ(a.Asset, 77u);
  EXPECT_EQ(a.SheetBase, 11u);
  EXPECT_EQ(a.MotionSetId, 6u);
  EXPECT_EQ(a.TextX, 40);
  EXPECT_EQ(a.TextY, 60);
  EXPECT_EQ(a.Text, kLabel);
  EXPECT_EQ(a.TextFont, 0u);
  EXPECT_EQ(a.TextSize, 16u);
  EXPECT_EQ(a.TextColour, 0x00FF00u);
  EXPECT_EQ(a.State, 5u);
  EXPECT_EQ(a.DrawLayer, 9u);
  EXPECT_EQ(a.DrawFlags, 0x811u);
}

TEST_F(ActorTest, AFrameLastsItsDurationPlusOneTicks) {
  SetAnimation(MotionSide1Effects, 0, {{1, 3}, {2, 0}, {3, -4}, {4, 1}, {5, 50}});
  MakeActor(5);
  ApplyActorFrame(5);
  // Duration 3: four ticks on frame 0; 0 and anything below: one tick each; 1: two ticks.
  EXPECT_EQ(Play(5, 9), (std::vector<int32_t>{0, 0, 0, 1, 2, 3, 3, 4, 4}));
  EXPECT_EQ(ActorTable[5].Cell, 5);
}

TEST_F(ActorTest, TheEndMarkerLoopsOrSwitches) {
  SetAnimation(MotionSide1Effects, 1, {{10}, {11}, {12}});
  MakeActor(5, 1);
  ApplyActorFrame(5);
  std::vector<int32_t> cells;
  for (int i = 0; i < 7; ++i) {
    if (TickActorFrame(5)) ApplyActorFrame(5);
    cells.push_back(ActorTable[5].Cell);
  }
  EXPECT_EQ(cells, (std::vector<int32_t>{11, 12, 10, 11, 12, 10, 11}));

  // The same animation with the switch: after frame 2 the actor changes state and animation and
  // shows nothing new until the next application.
  Actor& b = MakeActor(6, 1);
  ApplyActorFrameOrSwitch(6, 0x44, 7);
  Play(6, 2);  // frames 1 and 2 by plain application
  EXPECT_EQ(b.Cell, 12);
  b.HitLanded = b.GuardLanded = 1;
  ASSERT_TRUE(TickActorFrame(6));
  ApplyActorFrameOrSwitch(6, 0x44, 7);
  EXPECT_EQ(b.State, 0x44u);
  EXPECT_EQ(b.Anim, 7);
  EXPECT_EQ(b.Frame, 0);
  EXPECT_EQ(b.Cell, 12);
  EXPECT_EQ(b.HitLanded, 0u);
}

TEST_F(ActorTest, AnAnimationThatBeginsWithTheEndMarker) {
  // As the content is made: the end marker in frame 0 and in all the filler after it.
  for (int32_t& cell : MotionSets[MotionSide1Effects].Anims.Anims[2].Cell) cell = kEndMarker;
  Actor& a = MakeActor(5, 2);
  a.State = 9;
  for (int i = 0; i < 5; ++i) {
    TickActorFrame(5);
    ApplyActorFrame(5);
    ASSERT_EQ(a.Frame, 0);
  }
  // Its cell names no picture: it has none to show.
  EXPECT_EQ(a.Cell, kEndMarker);
  CellBox box;
  int32_t ax, ay;
  EXPECT_FALSE(ActorPicture(a, box, ax, ay));

  Actor& b = MakeActor(6, 2);
  ApplyActorFrameOrSwitch(6, 0x1001, 0);
  EXPECT_EQ(b.State, 0x1001u);
  EXPECT_EQ(b.Anim, 0);
  EXPECT_EQ(b.Cell, 0);
}

TEST_F(ActorTest, WithoutAnyEndMarkerTheFrameStaysInsideTheAnimation) {
  // What a missing frame file leaves: every frame cell 0 with duration 0 and no end marker.
  Actor& a = MakeActor(5);
  int32_t highest = 0;
  for (int i = 0; i < 1000; ++i) {
    if (TickActorFrame(5)) ApplyActorFrame(5);
    highest = std::max(highest, a.Frame);
    ASSERT_GE(a.Frame, 0);
  }
  EXPECT_EQ(highest, kFrameCount - 1);  // frame 300 reads as the end marker
  EXPECT_EQ(a.Cell, 0);
  // Ticks alone, with nothing applying the frames, stop there too.
  for (int i = 0; i < 1000; ++i) TickActorFrame(5);
  EXPECT_EQ(a.Frame, kFrameCount);
  ApplyActorFrame(5);
  EXPECT_EQ(a.Frame, 0);
}

TEST_F(ActorTest, MovementFollowsTheFacing) {
  SetAnimation(MotionSide1Effects, 0, {{1, 0, 5, -2}, {2, 0, 5, 3}});
  Actor& right = MakeActor(5);
  right.X = 100;
  Actor& left = MakeActor(6);
  left.X = 100;
  left.Facing = 1;
  for (uint32_t s : {5u, 6u}) {
    ApplyActorFrame(s);
    if (TickActorFrame(s)) ApplyActorFrame(s);
  }
  EXPECT_EQ(right.X, 110);
  EXPECT_EQ(left.X, 90);
  EXPECT_EQ(right.Y, 1);
  EXPECT_EQ(left.Y, 1);
}

TEST_F(ActorTest, ANewCellNotANewFrameReArmsTheAttack) {
  SetAnimation(MotionSide1Effects, 0, {{20}, {20}, {21}});
  Actor& a = MakeActor(5);
  ApplyActorFrame(5);
  a.HitLanded = a.GuardLanded = 1;
  ActorLastVoice[5] = 4;
  Play(5, 1);  // frame 1, the same cell
  EXPECT_EQ(a.HitLanded, 1u);
  EXPECT_EQ(a.GuardLanded, 1u);
  EXPECT_EQ(ActorLastVoice[5], 4);
  Play(5, 1);  // frame 2, a new cell
  EXPECT_EQ(a.HitLanded, 0u);
  EXPECT_EQ(a.GuardLanded, 0u);
  EXPECT_EQ(ActorLastVoice[5], 0);
  EXPECT_EQ(a.PrevCell, 21);
}

TEST_F(ActorTest, OneFreezeTimerForAllGroups) {
  // FreezeKinds (1, 6), two frames later (2, 4): both stay frozen four more frames, then both go.
  FreezeKinds(1, 6);
  EXPECT_TRUE(KindFrozen(KindSide1Fighter));
  EXPECT_FALSE(KindFrozen(KindSide2Fighter));
  FreezeKinds(0, 0);
  FreezeKinds(0, 0);
  FreezeKinds(2, 4);
  std::vector<bool> bothFrozen;
  for (int i = 0; i < 6; ++i) {
    FreezeKinds(0, 0);
    bothFrozen.push_back(KindFrozen(KindSide1Fighter) && KindFrozen(KindSide2Fighter));
    if (!bothFrozen.back()) {
      EXPECT_EQ(FreezeMask, 0u);
    }
  }
  EXPECT_EQ(bothFrozen, (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(ActorTest, GroupsMapToTheirBits) {
  struct Case {
    uint32_t group, bit;
  } cases[] = {{1, 0x01}, {2, 0x04}, {3, 0x02}, {4, 0x08}, {9, 0x10}, {10, 0x20},
               {5, 0}, {11, 0}, {12, 0}, {0, 0}, {65535, 0}};
  for (const Case& c : cases) {
    FreezeMask = HideMask = 0;
    FreezeKinds(c.group, 3);
    HideKinds(c.group, 3);
    EXPECT_EQ(FreezeMask, c.bit) << c.group;
    EXPECT_EQ(HideMask, c.bit) << c.group;
    EXPECT_EQ(FreezeTimer, 3);
  }
  // Partners and their objects are never frozen; kinds 11 and 12 have bits of their own.
  FreezeMask = 0xFF;
  for (uint32_t kind : {5u, 6u, 7u, 8u, 13u, 0u}) EXPECT_FALSE(KindFrozen(kind)) << kind;
  FreezeMask = 0x40;
  EXPECT_TRUE(KindFrozen(KindCharaSelObject));
  FreezeMask = 0x80;
  EXPECT_TRUE(KindFrozen(KindOpeningObject));
}

TEST_F(ActorTest, TheHideMaskHidesMotionSets) {
  Actor a{};
  const uint32_t bits[kMotionSetCount] = {0x01, 0x04, 0x02, 0x08, 0, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0, 0, 0, 0};
  for (uint32_t set = 0; set < kMotionSetCount; ++set) {
    a.MotionSetId = set;
    HideMask = 0;
    EXPECT_EQ(ActorHidden(a), set == MotionUnused) << set;  // set 4 is never drawn
    HideMask = 0xFFFE;  // everything but side 1's fighter
    EXPECT_EQ(ActorHidden(a), set == MotionUnused || (bits[set] & 0xFFFE) != 0) << set;
    HideMask = kHideAll;  // nothing at all, the partners' sets included
    EXPECT_TRUE(ActorHidden(a)) << set;
  }
  a.MotionSetId = 15;
  HideMask = 0;
  EXPECT_TRUE(ActorHidden(a));
}

TEST_F(ActorTest, BehaviourAgesTheActorAndChoosesByKind) {
  Actor& a = MakeActor(5);
  RunActorBehaviour(5);
  RunActorBehaviour(5);
  EXPECT_EQ(a.Age, 2);
  a.State = kStateInert;
  RunActorBehaviour(5);
  EXPECT_EQ(a.Age, 3);  // aged, nothing else

  // Character-select objects go when their state is 0, and only then.
  CreateActor(kAssetCharaSel, 6, KindCharaSelObject, SheetCharaSel, MotionCharaSel);
  ActorTable[6].State = 2;
  RunActorBehaviour(6);
  EXPECT_EQ(ActorTable[6].Kind, KindCharaSelObject);
  ActorTable[6].State = 0;
  RunActorBehaviour(6);
  EXPECT_EQ(ActorTable[6].Kind, KindFree);

  // A free slot and one outside the table.
  RunActorBehaviour(7);
  EXPECT_EQ(ActorTable[7].Age, 1);
  RunActorBehaviour(kActorCount);
}

TEST_F(ActorTest, RecordsAreExchangedWhole) {
  static const int32_t handle = 0;
  Actor& a = MakeActor(1);
  a.X = 11;
  a.OpacityG = 0.5f;
  a.SheetRef = &handle;
  a.Text = "a";
  Actor& b = MakeActor(3);
  b.X = 33;
  SwapActors(1, 3);
  EXPECT_EQ(ActorTable[1].X, 33);
  EXPECT_EQ(ActorTable[3].X, 11);
  EXPECT_EQ(ActorTable[3].OpacityG, 0.5f);
  EXPECT_EQ(ActorTable[3].SheetRef, &handle);
  EXPECT_STREQ(ActorTable[3].Text, "a");
  EXPECT_EQ(ActorTable[3].Self, 1u);
}

TEST_F(ActorTest, FacingLeftDrawsFromTheNextSheet) {
  for (int i = 0; i < kSheetCount; ++i) SheetTable[i] = 100 + i;
  Actor& a = MakeActor(5);
  a.SheetBase = SheetSide2;
  EXPECT_EQ(ActorSheet(a), 104);
  a.Facing = 1;
  EXPECT_EQ(ActorSheet(a), 105);
  a.SheetBase = SheetPartner2 + 3;
  EXPECT_EQ(ActorSheet(a), -1);  // past the table
  a.SheetBase = 0xFFFFFFFFu;
  EXPECT_EQ(ActorSheet(a), -1);
  for (int32_t& h : SheetTable) h = 0;
}

TEST_F(ActorTest, TheAnchorIsMirroredWithThePicture) {
  HitSet& h = MotionSets[MotionSide1Effects].Hits;
  h.AnchorX[3] = 6;
  h.AnchorY[3] = -30;
  h.BoxX[0][3] = 10;
  h.BoxW[0][3] = 40;
  h.BoxH[0][3] = 50;
  Actor& a = MakeActor(5);
  a.Cell = 3;
  CellBox box;
  int32_t ax, ay;
  ASSERT_TRUE(ActorPicture(a, box, ax, ay));
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(ax, 6);
  EXPECT_EQ(ay, -30);
  a.Facing = 1;
  ASSERT_TRUE(ActorPicture(a, box, ax, ay));
  EXPECT_EQ(box.left, 270);
  EXPECT_EQ(box.right, 310);
  EXPECT_EQ(ax, -6);
  EXPECT_EQ(ay, -30);
}

TEST_F(ActorTest, SettingsThatSwitchABlendOffChangeTheModeForGood) {
  struct Case {
    int halfBlend, addBlend, edgeBlend;
    uint32_t state;
    int32_t cell;
    uint32_t flags, after;
  } cases[] = {
      {0, 0, 0, 0, 0, 0x1044, 0x1044},  // every blend on: unchanged
      {1, 0, 0, 0, 5, 0x4, 0x8},        // translucent becomes plain
      {1, 0, 0, 1, 0, 0x4, 0x4},        // state 1 with cell 0 keeps it
      {1, 0, 0, 1, 1, 0x4, 0x8},
      {1, 0, 0, 6, 26, 0x4, 0x4},       // the menu's pictures of state 6 keep it
      {1, 0, 0, 6, 31, 0x4, 0x4},
      {1, 0, 0, 6, 32, 0x4, 0x8},
      {1, 0, 0, 6, 41, 0x4, 0x4},
      {1, 0, 0, 6, 45, 0x4, 0x8},
      {1, 0, 0, 6, 54, 0x4, 0x4},
      {1, 0, 0, 6, 55, 0x4, 0x8},
      {1, 0, 0, 6, 57, 0x4, 0x4},
      {1, 0, 0, 6, 126, 0x4, 0x4},
      {1, 0, 0, 3, 57, 0x4, 0x8},
      {0, 1, 0, 0, 0, 0x41, 0x01},      // additive is dropped (a plain copy follows)
      {0, 0, 1, 0, 0, 0x1001, 0x0001},  // so is edge softening
      {1, 1, 1, 0, 2, 0x1046, 0x000A},
  };
  HitSet& h = MotionSets[MotionSide1Effects].Hits;
  h.BoxW[0][0] = 4;
  for (const Case& c : cases) {
    GameSettings.HalfBlend = c.halfBlend;
    GameSettings.AddBlend = c.addBlend;
    GameSettings.EdgeBlend = c.edgeBlend;
    Actor& a = MakeActor(5);
    a.State = c.state;
    a.Cell = c.cell;
    a.DrawFlags = c.flags;
    DrawActor(5);
    EXPECT_EQ(a.DrawFlags, c.after) << c.state << "/" << c.cell << "/" << std::hex << c.flags;
    // Switching the setting back does not bring the mode back.
    GameSettings = GameSettingsRecord{};
    DrawActor(5);
    EXPECT_EQ(a.DrawFlags, c.after);
  }
  // A hidden actor is left as it is.
  GameSettings.HalfBlend = 1;
  Actor& a = MakeActor(5);
  a.DrawFlags = 0x4;
  HideMask = 0x02;
  DrawActor(5);
  EXPECT_EQ(a.DrawFlags, 0x4u);
}

class ActorSoundTest : public testenv::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    std::memset(MotionSets, 0, sizeof MotionSets);
    ClearActors();
    content.Write("sound/SFX-07.WAV", testenv::ToneWave(20));
    CommonEffects[3] = elSound::LoadObject(CommonEffectPaths[3], 1);
    ASSERT_GE(CommonEffects[3], 0);
  }
  void TearDown() override {
    ReleaseCommonEffects();
    SoundTest::TearDown();
  }
};

TEST_F(ActorSoundTest, AFramesSoundIsHeardOncePerCell) {
  // Cells 20, 20, 21, 22, then the loop back to 20; every frame names effect 3 but the third.
  Animation& anim = MotionSets[MotionCommon].Anims.Anims[0];
  const int32_t cells[] = {20, 20, 21, 22, kEndMarker};
  const int32_t sounds[] = {3, 3, 0, 3, 0};
  for (int f = 0; f < 5; ++f) {
    anim.Cell[f] = cells[f];
    anim.Flags[f].Sound = sounds[f];
  }
  CreateActor(kAssetCommon, 5, KindCommonEffect, SheetCommon, MotionCommon);
  for (int tick = 0; tick < 5; ++tick) {
    backend->now = 100 * static_cast<uint32_t>(tick);
    ApplyActorFrame(5);
    TickActorFrame(5);
  }
  // Frames 0 (a new cell), 3, and 0 again after the loop; not frame 1 (the same cell as frame 0)
  // nor frame 2 (no sound).
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Play sound\\SFX-07.WAV@0", "Play sound\\SFX-07.WAV@300",
                                               "Play sound\\SFX-07.WAV@400"}));
  // Effects that are not loaded are silent.
  ReleaseCommonEffects();
  ResetActor(5);
  CreateActor(kAssetCommon, 5, KindCommonEffect, SheetCommon, MotionCommon);
  ActorTable[5].PrevCell = 99;
  size_t before = Heard().size();
  ApplyActorFrame(5);
  EXPECT_EQ(Heard().size(), before);
}

}  // namespace
