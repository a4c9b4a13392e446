// ALDIS: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void AldisRoutine(uint32_t) {}

void AldisEffect(uint32_t slot) { CutInEffectStep(slot); }

void AldisVoiceCues(uint32_t) {}
