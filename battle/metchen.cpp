// METCHEN: the fighter routine, the effects and projectiles, and the voice cues.
//
// She throws nothing and shouts nothing of her own; while her vanishing picture (cell 34) is
// shown she stands where her opponent stands, so that she drops onto them.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void MetchenRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  Actor& f = ActorTable[slot];
  if (f.Cell != 34) return;
  // The opponent is the other side's fighter; her side comes from her kind, so that she finds
  // it from any slot (a partner or a character tagging in).
  const uint32_t opponent = SideOfKind(f.Kind) == 0 ? 2u : 1u;
  f.X = ActorTable[opponent].X;
}

void MetchenEffect(uint32_t slot) { CutInEffectStep(slot); }

void MetchenVoiceCues(uint32_t) {}
