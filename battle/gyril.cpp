// GYRIL: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void GyrilRoutine(uint32_t) {}

void GyrilEffect(uint32_t slot) { CutInEffectStep(slot); }

void GyrilVoiceCues(uint32_t) {}
