// JOE: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void JoeRoutine(uint32_t) {}

void JoeEffect(uint32_t slot) { CutInEffectStep(slot); }

void JoeVoiceCues(uint32_t) {}
