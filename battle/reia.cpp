// REIA: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void ReiaRoutine(uint32_t) {}

void ReiaEffect(uint32_t slot) { CutInEffectStep(slot); }

void ReiaVoiceCues(uint32_t) {}
