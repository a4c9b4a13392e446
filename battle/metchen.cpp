// METCHEN: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void MetchenRoutine(uint32_t) {}

void MetchenEffect(uint32_t slot) { CutInEffectStep(slot); }

void MetchenVoiceCues(uint32_t) {}
