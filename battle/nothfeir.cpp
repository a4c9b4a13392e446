// NOTHFEIR: the fighter routine, the effects and projectiles, and the voice cues.
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void NothfeirRoutine(uint32_t) {}

void NothfeirEffect(uint32_t slot) { CutInEffectStep(slot); }

void NothfeirVoiceCues(uint32_t) {}
