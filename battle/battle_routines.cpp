// The characters' own routines: each fighter's routine, its effects and projectiles, and its voice
// cues. A character's effect pieces of a super move's cut-in are handled alike for everyone; the
// rest of each character's routine arrives with the characters' moves.
#include "battle/battle.h"
#include "battle/effect_rules.h"

void CharacterRoutine(uint32_t) {}

void CharacterEffect(uint32_t slot) { CutInEffectStep(slot); }

void VoiceCues(uint32_t) {}
