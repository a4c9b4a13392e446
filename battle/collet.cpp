// COLLET: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void ColletRoutine(uint32_t) {}

void ColletEffect(uint32_t slot) { CutInEffectStep(slot); }

void ColletVoiceCues(uint32_t) {}
