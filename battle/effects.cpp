// The battle's effects: common effects, dust, the super-move start, trails and ghosts, the combo
// counter, and the stages with their decorations.
#include "battle/battle.h"

uint32_t SpawnCommonEffect(uint32_t, int32_t, int32_t, int32_t, uint32_t, uint32_t) { return 0; }
void PlayEffectSound(int) {}
void SpawnDust(uint32_t, int, int) {}
void SuperStart(uint32_t) {}
void SuperTrail() {}
void PowerGhosts() {}
void ComboDisplay() {}
bool CutInRunning() { return false; }
void SetUpStage(int32_t) {}
void StageDecoration(uint32_t) {}
void CommonEffect(uint32_t) {}
