// The battle: the per-side fighter values and the per-frame battle step.
#pragma once

#include <cstdint>

// Per-side values, side 1 first.
extern int32_t ComboCount[2];
extern int32_t ComboTimer[2];
extern int32_t ComboShown[2];
extern int32_t Health[2];        // 124 = full; the round is lost at 0
extern int32_t Power[2];
extern int32_t ContactCount[2];
extern int32_t Momentum[2];
extern int32_t LastY[2];

constexpr int32_t kFullHealth = 124;

// One frame of every actor and of the fighters' rules.
void BattleStep();

// Behaviour routines that RunActorBehaviour chooses by the actor's kind and asset.
void CharacterRoutine(uint32_t slot);  // a character's fighter routine (fighters and partners)
void PartnerHook(uint32_t slot);       // a character's extra step for its partner fighter
void PartnerExit(uint32_t slot);       // a partner fighter leaving the stage
void CharacterEffect(uint32_t slot);   // a character's effects and projectiles
void StageDecoration(uint32_t slot);   // a stage's animated decorations
void CommonEffect(uint32_t slot);      // sparks, dust, particles, banners and the display
