// ICE: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void IceRoutine(uint32_t) {}

void IceEffect(uint32_t slot) { CutInEffectStep(slot); }

void IceVoiceCues(uint32_t) {}
