// The actor table: the 200 records of everything that moves or animates on screen, their
// allocation, frame timing and frame application, the behaviour dispatch, the freeze and hide
// masks, and the drawing of one actor of the world pass.
#pragma once

#include <cstdint>

#include "actors/motion_data.h"

constexpr int kActorCount = 200;
constexpr uint32_t kFirstAllocatedSlot = 5;  // 1, 2 fighters; 3, 4 reserved for the sides
constexpr int kDrawLayers = 12;
constexpr int32_t kGroundLine = 200;         // y of Y = 0 on the 320 × 240 drawing surface

enum ActorKind : uint32_t {
  KindFree = 0,
  KindSide1Fighter = 1,
  KindSide2Fighter = 2,
  KindSide1Effect = 3,
  KindSide2Effect = 4,
  KindSide1Partner = 5,
  KindSide2Partner = 6,
  KindSide1PartnerObject = 7,
  KindSide2PartnerObject = 8,
  KindStageEffect = 9,
  KindCommonEffect = 10,
  KindCharaSelObject = 11,
  KindOpeningObject = 12,
  KindEndingObject = 13,
};

// ActionState values with a meaning for every actor.
constexpr uint32_t kStateStanding = 0x1001;  // what ClearActors leaves; fighters' neutral stance
constexpr uint32_t kStateInert = 0x1007;     // RunActorBehaviour leaves the actor alone

enum DrawFlag : uint32_t {
  DrawScreenPass = 0x1,       // drawn in the screen pass over the enlarged world view
  DrawStretched = 0x2,        // to StretchW × StretchH
  DrawTranslucent = 0x4,      // with OpacityR, OpacityG, OpacityB
  DrawPlain = 0x8,            // colour-keyed copy
  DrawScreenCoords = 0x10,    // screen pass: X, Y are screen coordinates
  DrawAdditive = 0x40,
  DrawQuadCorners = 0x80,     // onto the four Quad points
  DrawSourceRect = 0x100,     // SourceRect of the sheet SheetRef refers to
  DrawSubtractive = 0x200,
  DrawChannelMasked = 0x400,  // keeping the channels whose opacity is exactly 1.0
  DrawTextLabel = 0x800,      // Text instead of a picture
  DrawEdgeSoftened = 0x1000,
};

struct Actor {
  const char* AssetName;      // the asset's entry in AssetNameTable
  uint32_t Asset;             // asset index 0..104
  uint32_t Kind;              // ActorKind; 0 = free slot
  uint32_t State;             // ActionState of the behaviour routine
  int32_t Frame;              // frame index in the animation, 0..299
  int32_t Anim;               // animation 0..59
  int32_t Cell;               // cell 0..126 shown, copied from the frame
  int32_t FrameTimer;         // ticks already spent on the frame
  int32_t X;
  int32_t Y;                  // relative to the ground line; negative is up
  int32_t Quad[8];            // four corners (x, y) of the quad copy
  int32_t SourceRect[4];      // left, top, right, bottom of the explicit-rectangle copy
  int32_t SourceShiftX, SourceShiftY;
  uint32_t Facing;            // 0 right (normal sheet), 1 left (mirrored sheet)
  uint32_t VulnerableTo;      // bit k: can be hit by actors of Kind k + 1
  uint32_t JumpKind;
  int32_t JumpFrame;
  uint32_t AirAttackDone;
  uint32_t GuardFlag;
  int32_t PrevCell;           // the cell of the previous frame application
  uint32_t HitLanded;         // the attack has hit during the current cell
  uint32_t GuardLanded;       // the attack has touched a guard box during the current cell
  uint32_t Self;              // own slot number
  uint32_t MotionSetId;       // 0..14
  uint32_t SheetBase;         // SheetSlot of the normal sheet; the mirrored one follows it
  uint32_t DrawLayer;         // 0..11
  int32_t Age;                // frames since creation
  uint32_t PowerMode;
  uint32_t AttackContact[3];  // matched vulnerability bit, victim slot, attacker slot
  uint32_t GuardContact[3];
  uint32_t DrawFlags;         // DrawFlag bits
  // The last voice an actor played lives in ActorLastVoice[slot] of the voice tables
  // (engine/sound/voices.h), where PlayVoice writes it; the actor code clears it with the record.
  int32_t StretchW, StretchH;
  float OpacityR, OpacityG, OpacityB;
  uint32_t Owner;
  int32_t VelX, VelY;
  const int32_t* SheetRef;    // a sprite-object handle variable for the explicit-rectangle copy
  int32_t TextX, TextY;
  const char* Text;           // Shift-JIS label text, or nullptr
  uint32_t TextFont;
  uint32_t TextSize;
  uint32_t TextColour;        // 0x00BBGGRR, as every colour handed to the text drawing
};

extern Actor ActorTable[kActorCount];

// Hit-stop and hiding: one bit per group, one timer shared by all groups.
extern uint32_t FreezeMask;
extern int32_t FreezeTimer;
extern uint32_t HideMask;
extern int32_t HideTimer;
constexpr uint32_t kHideAll = 0xFFFF;

// ---- slots and records ----------------------------------------------------------------------------
// The lowest free slot from 5 to 199, or 0 when all are in use. The slot is not marked.
uint32_t AllocActorSlot();
// Resets the actor in `slot` and gives it its asset, kind, sheet and motion set.
void CreateActor(uint32_t asset, uint32_t slot, uint32_t kind, uint32_t sheetBase, uint32_t motionSetId);
// The per-life fields of the actor in `slot` back to their defaults; the actor becomes free.
void ResetActor(uint32_t slot);
// Frees and resets all 200 actors.
void ClearActors();
// Exchanges two whole records by value.
void SwapActors(uint32_t a, uint32_t b);
// A screen-pass text label in a newly allocated common-effect actor; 0 when the table is full.
uint32_t CreateTextActor(int32_t x, int32_t y, const char* text, uint32_t font, uint32_t size, uint32_t state,
                         uint32_t layer, uint32_t colour);

// ---- animation ------------------------------------------------------------------------------------
// Advances the frame timer; true when the frame index advanced.
bool TickActorFrame(uint32_t slot);
// Applies the current frame (cell, movement, and the frame's common effect sound when a new cell
// begins); at the end marker it starts over at frame 0.
void ApplyActorFrame(uint32_t slot);
// The same, but at the end marker the actor switches to `state` and `anim` from frame 0 instead.
void ApplyActorFrameOrSwitch(uint32_t slot, uint32_t state, int32_t anim);
// The animation the actor is in, or nullptr when its motion set or animation is out of range.
const Animation* ActorAnimation(const Actor& actor);

// ---- behaviour --------------------------------------------------------------------------------------
// One frame of behaviour, chosen by Kind.
void RunActorBehaviour(uint32_t slot);
// frames ≠ 0: the group's bit is set and the shared timer restarts; frames = 0: the timer counts
// down, and when it has run out the whole mask is cleared.
void FreezeKinds(uint32_t group, int32_t frames);
void HideKinds(uint32_t group, int32_t frames);
// True when the battle step must skip an actor of this kind (its FreezeMask bit is set).
bool KindFrozen(uint32_t kind);

// ---- drawing ----------------------------------------------------------------------------------------
// True when the hide mask hides the actor's motion set (set 4 always, sets 11..14 never; every
// set while HideMask is 0xFFFF).
bool ActorHidden(const Actor& actor);
// The actor's picture: box 0 of its cell for its facing, and the anchor (negated facing left).
// False when there is nothing to show (no valid motion set or cell).
bool ActorPicture(const Actor& actor, CellBox& source, int32_t& anchorX, int32_t& anchorY);
// The sprite object of the actor's sheet (SheetBase + Facing), or −1 outside the sheet table.
int32_t ActorSheet(const Actor& actor);
// Draws one actor of the world pass onto the 320 × 240 drawing surface.
void DrawActor(uint32_t slot);
