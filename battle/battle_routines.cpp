// The characters' own routines, chosen by the actor's asset (the character, or its effect asset).
#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "engine/sound/voices.h"
#include "shell/shell.h"

void CharacterRoutine(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  switch (ActorTable[slot].Asset) {
    case 0: ColletRoutine(slot); break;
    case 4: NothfeirRoutine(slot); break;
    case 8: JoeRoutine(slot); break;
    case 12: GyrilRoutine(slot); break;
    case 16: MetchenRoutine(slot); break;
    case 20: AldisRoutine(slot); break;
    case 24: ReiaRoutine(slot); break;
    case 28: FaulonaRoutine(slot); break;
    case 32: IceRoutine(slot); break;
    case 36: DhastRoutine(slot); break;
    case 40: OldcolletRoutine(slot); break;
    default: break;
  }
}

void CharacterEffect(uint32_t slot) {
  if (slot >= static_cast<uint32_t>(kActorCount)) return;
  // The effect asset of a character follows its body asset: character + 2.
  switch (ActorTable[slot].Asset) {
    case 2: ColletEffect(slot); break;
    case 6: NothfeirEffect(slot); break;
    case 10: JoeEffect(slot); break;
    case 14: GyrilEffect(slot); break;
    case 18: MetchenEffect(slot); break;
    case 22: AldisEffect(slot); break;
    case 26: ReiaEffect(slot); break;
    case 30: FaulonaEffect(slot); break;
    case 34: IceEffect(slot); break;
    case 38: DhastEffect(slot); break;
    case 42: OldcolletEffect(slot); break;
    default: break;
  }
}

void VoiceCues(uint32_t slot) {
  // Fighters only (not partners or effects), once per cell (a voice played sets the last voice),
  // and never in the knock-out scene.
  if (slot >= static_cast<uint32_t>(kActorCount) || SceneId == SceneKnockOut) return;
  const Actor& a = ActorTable[slot];
  if ((a.Kind != KindSide1Fighter && a.Kind != KindSide2Fighter) || ActorLastVoice[slot] != 0) return;
  switch (ActorTable[slot].Asset) {
    case 0: ColletVoiceCues(slot); break;
    case 4: NothfeirVoiceCues(slot); break;
    case 8: JoeVoiceCues(slot); break;
    case 12: GyrilVoiceCues(slot); break;
    case 16: MetchenVoiceCues(slot); break;
    case 20: AldisVoiceCues(slot); break;
    case 24: ReiaVoiceCues(slot); break;
    case 28: FaulonaVoiceCues(slot); break;
    case 32: IceVoiceCues(slot); break;
    case 36: DhastVoiceCues(slot); break;
    case 40: OldcolletVoiceCues(slot); break;
    default: break;
  }
}
