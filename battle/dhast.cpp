// DHAST: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void DhastRoutine(uint32_t) {}

void DhastEffect(uint32_t slot) { CutInEffectStep(slot); }

void DhastVoiceCues(uint32_t) {}
