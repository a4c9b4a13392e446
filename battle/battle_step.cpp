// The per-frame battle step and the fighter rules around the fighters' control.
#include "battle/battle.h"

#include "actors/actor_table.h"
#include "engine/sound/voices.h"

int32_t ComboCount[2] = {1, 1};
int32_t ComboTimer[2] = {20, 20};
int32_t ComboShown[2] = {1, 1};
int32_t ComboDisplayAge[2];
int32_t Health[2] = {kFullHealth, kFullHealth};
int32_t Power[2];
int32_t ContactCount[2];
int32_t Momentum[2];
int32_t LastY[2];
int8_t ShakeSign = 1;

bool FighterVoice(uint32_t slot, int kind) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return false;
  const Actor& a = ActorTable[slot];
  return PlayVoice(static_cast<int>(slot), static_cast<int>(a.Asset), kind, SideOfKind(a.Kind));
}

void BattleStep() {}
void CheckKnockOut() {}
void ResolveContacts() {}
void RaiseLayerOfAttacker() {}
void HitShake(uint32_t) {}
void CheckLanding(uint32_t) {}
void ApplyMomentum(uint32_t) {}
void EdgePushBack() {}
void SeparateFighters() {}

void ResetBattleState() {
  for (int side = 0; side < 2; ++side) {
    ComboCount[side] = 1;
    ComboTimer[side] = 20;
    ComboShown[side] = 1;
    ComboDisplayAge[side] = 0;
    Health[side] = kFullHealth;
    Power[side] = 0;
    ContactCount[side] = 0;
    Momentum[side] = 0;
    LastY[side] = 0;
    ComboAnnounced[side] = 0;
    for (uint32_t& w : EdgeContact[side]) w = 0;
  }
  ShakeSign = 1;
  FirstHitDone = 0;
}
