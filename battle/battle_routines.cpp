// The behaviour routines of the actor kinds. Each character's, each stage's and the common
// effects' routines are written with the battle engine; until then an actor of these kinds only
// ages.
#include "battle/battle.h"

void CharacterRoutine(uint32_t) {}
void PartnerHook(uint32_t) {}
void PartnerExit(uint32_t) {}
void CharacterEffect(uint32_t) {}
void StageDecoration(uint32_t) {}
void CommonEffect(uint32_t) {}
