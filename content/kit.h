// The common move set: the cells every fighter has (stand, walk, jumps, guards, reactions, normal
// attacks, rolls, dash, tag), the animations built from them, and the building blocks of a
// fighter's own reactions, rolls and effect pictures.
#pragma once

#include <functional>
#include <string>

#include "content/moves.h"

namespace content {

// The kit's cells, registered by the fighter that draws them.
struct Kit {
  int stand = 0, stand2 = 0, crouch = 0, jumpStart = 0, jumpRise = 0, jumpPeak = 0, jumpFall = 0, landing = 0;
  int walk[4] = {0, 0, 0, 0};
  int guardStand = 0, guardCrouch = 0, guardAir = 0;
  int hit = 0, hitHard = 0, airBack = 0, airSpin = 0, lying = 0, getUp = 0, burnAir = 0, burnLie = 0;
  int shockA = 0, shockB = 0, shockLieA = 0, shockLieB = 0;
  int stA1 = 0, stA = 0, stB1 = 0, stB = 0, crA = 0, crB1 = 0, crB = 0, fA1 = 0, fA = 0, fA2 = 0, fB1 = 0, fB = 0, fB2 = 0;
  int jA = 0, jB = 0, victory = 0, dash = 0, roll0 = 0, roll1 = 0, tagDive = 0, counter = 0;
};

// The burning and electrified pictures of a fighter drawn in full: its own airborne, lying and
// shocked poses in the reaction looks. Fills burnAir, burnLie, shockA, shockB, shockLieA and
// shockLieB of the kit.
void ReactionLooks(FighterSpec& f, Kit& k, const Pose& air, const Pose& lying, const Pose& shocked);
// A tucked body turned by `torso` degrees (somersaults and rolls): limbs folded to the torso.
Pose Tuck(const Pose& base, float torso, float hipY);
// Animations 0..26 and 37..54 from the kit. Options lengthen standing A (frames) where a voice
// cue needs it.
struct KitAnimOptions {
  int standAFrames = 0;     // minimum frames of standing A (0 = natural)
  int forwardAFrames = 0;   // minimum frames of forward A
  bool partner = true;      // tag-in and tag-out animations
};
void KitAnims(FighterSpec& f, const Kit& k, const KitAnimOptions& opt = KitAnimOptions());

// Walking (anims 2 and 3): the cycle of cells forward, and in reverse order backward, each cell
// held the given ticks, moving the given pixels in all.
void WalkAnims(FighterSpec& f, const std::vector<int>& cells, int ticksForward, int forward, int ticksBack, int backward);
// A fighter's own jumps (anims 4, 5 and 6): one arc over the phases, drifting forward and back
// by the given pixels per tick; the command window stays open.
void JumpArcs(FighterSpec& f, const std::vector<Phase>& phases, ArcSpec arc, float forward, float backward);
// Crouch, standing and crouching guards pushed back by `push` pixels, and the guard in the air
// (anims 1, 7, 8 and 48).
void GuardAnims(FighterSpec& f, int crouch, int guardStand, int guardCrouch, int guardAir, int push);
// The kit's two roll pictures: the crouch tucked and turned, each changed by `adjust` if given.
void KitRolls(FighterSpec& f, Kit& k, const Pose& crouch, float hipY, const std::function<void(Pose&)>& adjust = nullptr);
// An effect animation of the given keys.
void EffectKeys(FighterSpec& f, int anim, const std::string& name, const std::vector<Key>& keys);
// An effect animation cycling `frames` cells from `firstCell`, each `period` ticks, moving (dx, dy)
// per tick and hitting for `damage` (push 2) for `ticks` ticks.
void EffectAnim(FighterSpec& f, int anim, const std::string& name, int firstCell, int frames, int ticks, int dx, int dy,
                int damage, int ground, int air, int period = 3, int push = 2);
// A picture of the effect sheet drawn centred (ax, ay) from its actor, with its attack and body
// boxes (absent when not valid); keyed turns near-black into the transparent colour.
void EffectPicture(FighterSpec& f, int cell, const Img& img, int ax, int ay, const PlayBox& attack, const PlayBox& body, bool keyed = true);

// ---- building blocks for fighters drawn with poses of their own ----------------------------------

// The reaction pictures of a fighter; the burnt and electrified looks are made from the airborne
// and lying poses.
struct ReactionPoses {
  Pose hit, hitHard, airBack, airSpin, airFall, lying, getUp;
};
struct ReactionCells {
  int stand = 0, crouch = 0, landing = 0, guardAir = 0, jumpFall = 0;  // cells of the fighter's own moves
  int hit = 0, hitHard = 0, airBack = 0, airSpin = 0, airFall = 0, lying = 0, getUp = 0;
  int burnAir = 0, burnLie = 0, shockA = 0, shockB = 0, shockLieA = 0, shockLieB = 0;
};
// Reaction poses made from a fighter's own stance and crouch (its legs, build, weapon and hair);
// recoil > 1 throws the body further back (light fighters), < 1 less (heavy ones). A fighter
// adjusts what it holds and how it falls on the result.
ReactionPoses ReactionsFrom(const Pose& stance, const Pose& crouch, float recoil = 1.0f);
// Registers the reaction cells (the fields of the own moves are left to the caller).
ReactionCells ReactionCellsOf(FighterSpec& f, const ReactionPoses& p);
// Hit reactions, knock-downs, burns, shocks, the knocked-out rest and the pushed air guard
// (anims 9, 11-15, 37-40, 42, 43, 45, 49, 52). weight > 1: thrown lower and less far, up sooner.
void ReactionAnims(FighterSpec& f, const ReactionCells& c, float weight = 1.0f);
// Four pictures of a tucked roll turning forward from a crouching pose; the body rises as it turns
// over, so that the head never sinks through the floor.
std::vector<int> RollCells(FighterSpec& f, const Pose& crouch, float hipY);
// A roll through `pictures` quarter turns (forward or back through the roll's cells), `ticks`
// each, moving dx in all and untouchable, then a moment crouched.
std::vector<Key> RollKeys(const std::vector<int>& roll, int pictures, bool forward, int ticks, int dx, int crouch);
// An effect picture of the fighter's own art, its centre (ax, ay) from the effect actor; the box
// (actor coordinates) is where it hits (when attack) and where opposing effects cancel it.
void EffectPicture(FighterSpec& f, int cell, const Img& img, int ax, int ay, const PlayBox& box, bool attack = true);

}  // namespace content
