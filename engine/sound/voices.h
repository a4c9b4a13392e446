// The fighters' voices and the common sound effects. Each of the four fighters of a match (side
// 1's and side 2's main fighter, side 1's and side 2's partner) has its own column of up to 22
// loaded voice kinds, so that two fighters of one character speak independently.
#pragma once

#include <cstdint>

constexpr int kVoiceKinds = 23;    // kinds 1..22; row 0 is never filled
constexpr int kVoiceColumns = 4;   // 0 side 1, 1 side 2, 2 side 1's partner, 3 side 2's partner
constexpr int kVoicePathSize = 64;
constexpr int kLastVoiceSlots = 200;  // one per actor slot

// Relative paths of the voices, as the table writes them (backslashes).
extern char VoicePaths[kVoiceKinds][kVoiceColumns][kVoicePathSize];
// Sound objects of the voices (-1 when none) and whether each is loaded.
extern int32_t VoiceObjects[kVoiceKinds][kVoiceColumns];
extern bool VoiceLoaded[kVoiceKinds][kVoiceColumns];

// The characters (asset numbers) the two sides chose for the match.
extern int32_t Side1Character, Side2Character;

// The voice kind each actor slot played last (the actor's last-voice field): written by
// PlayVoice, cleared by the actor code when a new cell begins.
extern int32_t ActorLastVoice[kLastVoiceSlots];
// The voice kind each slot last started, kept until the next one (a new picture does not clear
// it): what a recorded test reads to hear which voice a move played.
extern int32_t ActorVoicePlayed[kLastVoiceSlots];

constexpr int kCommonEffectCount = 11;
// Effects 1..11 (entry 0 is unused).
extern const char CommonEffectPaths[kCommonEffectCount + 1][kVoicePathSize];
extern int32_t CommonEffects[kCommonEffectCount + 1];

// Fills the four columns with the voices of the given characters and loads every voice whose file
// exists. A character without a voice list gets the text "ERROR : NO CHARACTER" in row 1 of its
// column, and the column's other rows keep the paths of the previous call.
void LoadVoices(int side1, int side2, int side1Partner, int side2Partner);
// Releases every loaded voice.
void ReleaseVoices();
// The fighter in actorSlot (whose character is actorAsset) says the voice kind: slot 1 speaks
// from side 1's column (or its partner's, when the actor is not side 1's chosen character), every
// other slot from side 2's (or its partner's). A new voice of the same kind cuts the previous one
// off. True when a voice was played; the kind is then the slot's last voice. A side of 0 or 1
// chooses that side's columns instead of the slot rule (an actor in another slot speaks for the
// side its kind belongs to).
bool PlayVoice(int actorSlot, int actorAsset, int kind, int side = -1);
// Loads effects 1..11 (a missing file shows the sound engine's error box), and releases them.
void LoadCommonEffects();
void ReleaseCommonEffects();
