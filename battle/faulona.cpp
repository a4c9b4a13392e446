// FAULONA: the fighter routine, the effects and the voice cues. She throws nothing: her effect
// asset only holds the cut-in pieces of her super.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

namespace {

constexpr uint32_t kSlotCount = static_cast<uint32_t>(kActorCount);

}  // namespace

void FaulonaRoutine(uint32_t slot) {
  if (slot >= kSlotCount) return;
  // The white blade hand's lunge raises dust on every tick.
  if (ActorTable[slot].Cell == 17) SpawnDust(slot, 1, 20);
}

void FaulonaEffect(uint32_t slot) { CutInEffectStep(slot); }

void FaulonaVoiceCues(uint32_t slot) {
  if (slot >= kSlotCount) return;
  const Actor& f = ActorTable[slot];
  if (f.Cell == 43 && f.Frame == 3) FighterVoice(slot, 18);
  else if (f.Cell == 17 && f.Frame == 9) FighterVoice(slot, 19);
  else if (f.State == 0x0122 && f.Frame == 19) FighterVoice(slot, 20);
  else if (f.State == 0x8012 && f.Frame == 15) FighterVoice(slot, 21);
}
