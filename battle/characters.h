// Each character's own battle routines, one unit per character (battle/<name>.cpp): the fighter
// routine run every frame for its fighters and partners (the effects and dust it spawns at
// particular cells), the routine of its effect and projectile actors, and its voice cues.
#pragma once

#include <cstdint>

// COLLET (asset 0)
void ColletRoutine(uint32_t slot);
void ColletEffect(uint32_t slot);
void ColletVoiceCues(uint32_t slot);
// NOTHFEIR (asset 4)
void NothfeirRoutine(uint32_t slot);
void NothfeirEffect(uint32_t slot);
void NothfeirVoiceCues(uint32_t slot);
// JOE (asset 8)
void JoeRoutine(uint32_t slot);
void JoeEffect(uint32_t slot);
void JoeVoiceCues(uint32_t slot);
// GYRIL (asset 12)
void GyrilRoutine(uint32_t slot);
void GyrilEffect(uint32_t slot);
void GyrilVoiceCues(uint32_t slot);
// METCHEN (asset 16)
void MetchenRoutine(uint32_t slot);
void MetchenEffect(uint32_t slot);
void MetchenVoiceCues(uint32_t slot);
// ALDIS (asset 20)
void AldisRoutine(uint32_t slot);
void AldisEffect(uint32_t slot);
void AldisVoiceCues(uint32_t slot);
// REIA (asset 24)
void ReiaRoutine(uint32_t slot);
void ReiaEffect(uint32_t slot);
void ReiaVoiceCues(uint32_t slot);
// FAULONA (asset 28)
void FaulonaRoutine(uint32_t slot);
void FaulonaEffect(uint32_t slot);
void FaulonaVoiceCues(uint32_t slot);
// ICE (asset 32)
void IceRoutine(uint32_t slot);
void IceEffect(uint32_t slot);
void IceVoiceCues(uint32_t slot);
// DHAST (asset 36)
void DhastRoutine(uint32_t slot);
void DhastEffect(uint32_t slot);
void DhastVoiceCues(uint32_t slot);
// Oldcollet (asset 40)
void OldcolletRoutine(uint32_t slot);
void OldcolletEffect(uint32_t slot);
void OldcolletVoiceCues(uint32_t slot);

// NOTHFEIR's bursts: one counter per side and burst (side-1 A, side-2 A, side-1 B, side-2 B),
// shared by every NOTHFEIR on the stage.
extern int32_t NothfeirBurstCounters[4];
void ResetNothfeirBursts();
