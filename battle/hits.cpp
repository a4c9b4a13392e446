// Contacts between attack, body and guard boxes: guard, hit, damage, reactions, combos, chains.
#include "battle/battle.h"

uint8_t FirstHitDone = 0;
uint8_t ComboAnnounced[2];
uint32_t EdgeContact[2][3];

void TestAttackContact(uint32_t, uint32_t, uint32_t result[3]) { result[0] = 0; }
void TestGuardContact(uint32_t, uint32_t, uint32_t result[3]) { result[0] = 0; }
void Collide(uint32_t, uint32_t) {}
void ComboUpdate(uint32_t) {}
void FirstHit(uint32_t, uint32_t) {}
void Announce(uint32_t, int32_t) {}
void ComboAnnouncements() {}
void FlameParticles(uint32_t, int) {}
void SparkParticle(uint32_t) {}
