// Oldcollet: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void OldcolletRoutine(uint32_t) {}

void OldcolletEffect(uint32_t slot) { CutInEffectStep(slot); }

void OldcolletVoiceCues(uint32_t) {}
