// The characters' own routines: each fighter's routine, its effects and projectiles, and its voice
// cues. They arrive with the characters' moves; until then a fighter has only the common control,
// and an effect of a character only ages.
#include "battle/battle.h"

void CharacterRoutine(uint32_t) {}
void CharacterEffect(uint32_t) {}
void VoiceCues(uint32_t) {}
