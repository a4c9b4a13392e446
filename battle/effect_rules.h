// The life rules of the characters' projectiles and effect pieces (kinds 3, 4, 7, 8), as small
// steps that each character's effect routine applies in its own order for each of its states:
//
//   C RuleContact   freed by touching a fighter; two effects that touch cancel each other
//   G RuleGuard     freed once its attack has touched a guard box
//   B RuleBand      freed outside the band CameraX + 60 .. CameraX + 260 (exclusive)
//   D RuleDrop      turns into a guard spark in place once it has fallen below a limit
//   F EffectFrozen  true while a super move's cut-in runs: the effect does not animate
//   E RuleEnd       lives one run of its animation
//   L RuleLoop      its animation repeats until another rule frees it
//   S RuleStandEnd  at its end it becomes a cut-in name piece (0x1001), gone with the freeze
//
// The rules that can free the effect return false once it is no longer in use (or was never in
// use), so that a routine stops there:
//
//   if (!RuleContact(s) || !RuleGuard(s) || !RuleBand(s)) return;
//   if (!EffectFrozen()) RuleEnd(s);
#pragma once

#include <cstdint>

// ActionStates of a super move's cut-in pieces, shared by every character's effects.
constexpr uint32_t kStatePortraitCutIn = 0x1000;  // the portrait sliding in from the side
constexpr uint32_t kStateNameCutIn = 0x1001;      // the move's name over the view

// C: the last actor the effect's attack touched (its AttackContact victim word) is a fighter
// (kind 1, 2, 5, 6): the effect is freed; an effect (kind 3, 4): both are freed.
bool RuleContact(uint32_t slot);
// G: the effect's attack has touched a guard box (its GuardContact attacker word is set): freed.
bool RuleGuard(uint32_t slot);
// B: X ≤ CameraX + 60 or X ≥ CameraX + 260: freed.
bool RuleBand(uint32_t slot);
// D: Y > limit: the effect becomes a common guard spark (state 1, anim 1, layer 8) in its own
// slot, at its X and Y. False when that happened (the effect is gone) or the slot is not in use.
bool RuleDrop(uint32_t slot, int32_t limit);
// F: true while a cut-in runs (the effect must not animate this frame).
bool EffectFrozen();
// E: on a frame advance the animation goes on, and at its end the effect is freed.
bool RuleEnd(uint32_t slot);
// L: on a frame advance the animation goes on, starting over at its end.
bool RuleLoop(uint32_t slot);
// S: on a frame advance the animation goes on; at its end the effect takes the name cut-in
// state 0x1001 with animation 0.
bool RuleStandEnd(uint32_t slot);

// The cut-in pieces every character's effect routine handles: an actor in 0x1000 or 0x1001 is
// freed (State 0) once no freeze runs, and otherwise animates, looping. True when the actor was in
// one of those states (the routine has nothing more to do with it).
bool CutInEffectStep(uint32_t slot);
