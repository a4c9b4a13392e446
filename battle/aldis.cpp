// ALDIS: the fighter routine, the effects and projectiles, and the voice cues.
//
// She throws nothing: her charge (cell 12) raises dust, and her effects are only the cut-in
// pieces of her supers.
#include <cstdint>

#include "actors/actor_table.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "battle/effect_rules.h"

void AldisRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  if (ActorTable[slot].Cell == 12) SpawnDust(slot, 1, 20);
}

void AldisEffect(uint32_t slot) { CutInEffectStep(slot); }

namespace {

// The shouts: a state, the frame it comes on, and the voice.
struct Cue {
  uint32_t state;
  int32_t frame;
  int voice;
};
constexpr Cue kCues[] = {
    {0x0824, 2, 18},  // super 1
    {0x0825, 2, 19},  // super 2
    {0x0120, 8, 20},  // special 5, the charge
    {0x0121, 18, 20}, // special 6, the low sweep
    {0x011E, 40, 18}, // special 3, the high leap
    {0x0123, 13, 21}, // special 8, the high rising spear
    {0x0122, 15, 21}, // special 7, the rising spear
};

}  // namespace

void AldisVoiceCues(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  const Actor& f = ActorTable[slot];
  for (const Cue& c : kCues) {
    if (f.State == c.state && f.Frame == c.frame) {
      FighterVoice(slot, c.voice);
      return;
    }
  }
}
