// The per-frame battle step.
#include "battle/battle.h"

int32_t ComboCount[2] = {1, 1};
int32_t ComboTimer[2] = {20, 20};
int32_t ComboShown[2] = {1, 1};
int32_t Health[2] = {kFullHealth, kFullHealth};
int32_t Power[2];
int32_t ContactCount[2];
int32_t Momentum[2];
int32_t LastY[2];

// The contacts, the actors' behaviour and the fighter rules are added with the battle engine.
void BattleStep() {}
