// FAULONA: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void FaulonaRoutine(uint32_t) {}

void FaulonaEffect(uint32_t slot) { CutInEffectStep(slot); }

void FaulonaVoiceCues(uint32_t) {}
