// JOE: the fighter routine, the effects and projectiles, and the voice cues.
//
// He throws nothing: his shoulder charge (cell 11) raises dust, and his effects are only the
// cut-in pieces of his super.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void JoeRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  if (ActorTable[slot].Cell == 11) SpawnDust(slot, 1, 20);
}

void JoeEffect(uint32_t slot) { CutInEffectStep(slot); }

void JoeVoiceCues(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  const Actor& f = ActorTable[slot];
  switch (f.State) {
    case 0x8016:  // forward A
      if (f.Frame == 2) FighterVoice(slot, 18);
      break;
    case 0x0122:  // the barrage that follows his super's grab: a shout on every fourth frame
      if (f.Frame == 2 || f.Frame == 6 || f.Frame == 10 || f.Frame == 14 || f.Frame == 18 || f.Frame == 22) {
        FighterVoice(slot, 18);
      } else if (f.Frame == 27) {
        FighterVoice(slot, 20);
      }
      break;
    default:
      break;
  }
}
