// The fighters' action states: the control layer common to every character, and the partner tag.
#include "battle/battle.h"

void FighterControl(uint32_t, int32_t, int32_t, int32_t, int32_t) {}
void HitReaction(uint32_t, int32_t, int32_t, int32_t, int32_t) {}
bool FighterThreatened(uint32_t) { return false; }
bool AirGuardable(uint32_t) { return true; }
void PartnerHook(uint32_t) {}
void PartnerExit(uint32_t) {}
