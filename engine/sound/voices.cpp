// The voice lists of the characters, the voice columns of a match, and the common effects.
#include "engine/sound/voices.h"

#include <cstdio>

#include "engine/sound/sound.h"
#include "platform/files.h"

// Rows are voice kinds and columns are fighters; LoadVoices never writes row 0, so it stays empty
// and is skipped. A column whose character has no list keeps the paths its earlier call wrote,
// except row 1.
char VoicePaths[kVoiceKinds][kVoiceColumns][kVoicePathSize];
// Every entry starts at -1, so a lookup made before the first LoadVoices finds no object.
int32_t VoiceObjects[kVoiceKinds][kVoiceColumns] = {
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
};
// An entry is true when its path is non-empty and its file exists, even if loading then returned
// -1. Play and Release given -1 do nothing, so such an entry stays silent.
bool VoiceLoaded[kVoiceKinds][kVoiceColumns];

// PlayVoice compares an actor's asset with these to choose the main column or the partner column.
// A partner of the same character as its side's main fighter therefore speaks from the main
// column.
int32_t Side1Character = 0, Side2Character = 0;
int32_t ActorLastVoice[kLastVoiceSlots];
int32_t ActorVoicePlayed[kLastVoiceSlots];

// Entry 0 is never loaded, because both effect loops start at 1.
const char CommonEffectPaths[kCommonEffectCount + 1][kVoicePathSize] = {
    "",
    "sound\\SFX-05.WAV",
    "sound\\SFX-06.WAV",
    "sound\\SFX-07.WAV",
    "sound\\SFX-0B.WAV",
    "sound\\guard.wav",
    "sound\\fire.wav",
    "sound\\freeze.wav",
    "sound\\bunn.wav",
    "sound\\bott.wav",
    "sound\\syaatt.wav",
    "sound\\Rush.wav",
};
// Starting at -1 lets ReleaseCommonEffects run before any load without touching an object.
int32_t CommonEffects[kCommonEffectCount + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

// This text is written into row 1 and then passes through the same FileExists check as a real
// path, so it is loaded only if a file of that name exists.
constexpr char kNoCharacter[] = "ERROR : NO CHARACTER";

// names[k - 1] is the file of kind k inside voice\directory. "EMPTY.wav" entries are loaded like
// any other name whenever the file exists.
struct VoiceList {
  int asset;
  const char* directory;
  const char* names[kVoiceKinds - 1];  // kinds 1..22
};

// Oldcollet (asset 40) speaks with COLLET's list.
const VoiceList kVoiceLists[] = {
    {0, "COLLET", {"EMPTY.wav", "hibiki04.wav", "DA.wav", "hibiki1.wav", "DA.wav", "DS.wav", "DS.wav",
                   "hibiki1.wav", "DS.wav", "DS.wav", "IKU.wav", "DL.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                   "SERIFU2.wav", "SERIFU1.wav", "EI.wav", "Ya.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav"}},
    {4, "NOTHFEIR", {"hit.wav", "down.wav", "EMPTY.wav", "EMPTY.wav", "dark.wav", "dark.wav", "mudana.wav",
                     "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "owarida.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                     "EMPTY.wav", "ikiruka.wav", "hitono.wav", "cross.wav", "fire.wav", "EMPTY.wav", "EMPTY.wav",
                     "EMPTY.wav"}},
    {8, "JOE", {"uo.wav", "gua.wav", "ora2.wav", "moe.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                "EMPTY.wav", "EMPTY.wav", "ikuze.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                "win02.wav", "win01.wav", "ora2.wav", "ora4.wav", "moe.wav", "EMPTY.wav", "EMPTY.wav"}},
    {12, "GYRIL", {"UWAA.wav", "UOA.wav", "SPLASH.wav", "SPLASH.wav", "KURAEE2I.wav", "RIBASARU.wav",
                   "TORNED.wav", "TORNED.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "KURAEE2I.wav", "KURAEE.wav",
                   "EMPTY.wav", "EMPTY.wav", "FUN.wav", "KOROSI.wav", "KUREIJI.wav", "EMPTY.wav", "EMPTY.wav",
                   "EMPTY.wav", "EMPTY.wav"}},
    {16, "METCHEN", {"me2.wav", "me3.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                     "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "me1.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                     "EMPTY.wav", "me44.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                     "EMPTY.wav"}},
    {20, "ALDIS", {"6.wav", "3.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav",
                   "EMPTY.wav", "EMPTY.wav", "5.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "9.wav",
                   "8.wav", "1.wav", "2.wav", "4.wav", "7.wav", "EMPTY.wav"}},
    {24, "REIA", {"reira05.wav", "reira06.wav", "reira11.wav", "reira11.wav", "reira10.wav", "EMPTY.wav",
                  "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "reira03.wav", "EMPTY.wav", "EMPTY.wav",
                  "EMPTY.wav", "EMPTY.wav", "REIA_mari02.wav", "REIA_mari01.wav", "reira04.wav", "reira07.wav",
                  "reira09.wav", "reira08.wav", "EMPTY.wav"}},
    {28, "FAULONA", {"KUFU.wav", "NNNN.wav", "KAKUSYU.wav", "EMPTY.wav", "KAKUSYU.wav", "hakujinsyu.wav",
                     "hakujinsyu.wav", "hissatu.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "SAKEKASIR.wav",
                     "EMPTY.wav", "EMPTY.wav", "EMPTY.wav", "kati2.wav", "kati1.wav", "DA.wav", "EI.wav",
                     "hissatu.wav", "ya.wav", "EMPTY.wav"}},
    {32, "ICE", {"hit.wav", "down.wav", "freezeblade.wav", "freezeblade.wav", "heavensgate.wav", "heavensgate.wav",
                 "freezingsprite.wav", "freezingsprite.wav", "EMPTY.wav", "EMPTY.wav", "dontescape.wav",
                 "icesheet.wav", "heavensgate.wav", "EMPTY.wav", "EMPTY.wav", "hayaku.wav", "ninngen.wav",
                 "oowazashou.wav", "oowazadai.wav", "EMPTY.wav", "EMPTY.wav", "EMPTY.wav"}},
    {36, "DHAST", {"Dhast03.wav", "Dhast04.wav", "Dhast08.wav", "Dhast06.wav", "Dhast05.wav", "Dhast06.wav",
                   "Dhast08.wav", "Dhast08.wav", "EMPTY.wav", "EMPTY.wav", "Dhast01.wav", "EMPTY.wav", "EMPTY.wav",
                   "EMPTY.wav", "EMPTY.wav", "Dhast10.wav", "Dhast09.wav", "Dhast02.wav", "Dhast07.wav",
                   "Dhast08.wav", "Dhast05.wav", "EMPTY.wav"}},
};

// Linear search by asset number. Asset 40 is remapped to 0 and so gets COLLET's list. An unknown
// asset gives nullptr, and LoadVoices then writes the no-character text.
const VoiceList* ListOf(int asset) {
  if (asset == 40) asset = 0;
  for (const VoiceList& list : kVoiceLists)
    if (list.asset == asset) return &list;
  return nullptr;
}

}  // namespace

void LoadVoices(int side1, int side2, int side1Partner, int side2Partner) {
  // Voices the caller did not release are let go of here rather than kept for good.
  ReleaseVoices();
  // The order must match the column numbers in voices.h (0 side 1, 1 side 2, 2 and 3 the
  // partners), because PlayVoice picks columns by those numbers.
  const int assets[kVoiceColumns] = {side1, side2, side1Partner, side2Partner};
  for (int c = 0; c < kVoiceColumns; ++c) {
    if (const VoiceList* list = ListOf(assets[c])) {
      for (int k = 1; k < kVoiceKinds; ++k)
        std::snprintf(VoicePaths[k][c], kVoicePathSize, "voice\\%s\\%s", list->directory, list->names[k - 1]);
    } else {
      // Only row 1 changes: the column's other rows keep the previous call's paths.
      std::snprintf(VoicePaths[1][c], kVoicePathSize, "%s", kNoCharacter);
    }
  }
  // Every path gets one buffer. The 22 kinds in 4 columns make up to 88 objects out of the
  // engine's 200.
  for (int k = 0; k < kVoiceKinds; ++k) {
    for (int c = 0; c < kVoiceColumns; ++c) {
      VoiceLoaded[k][c] = VoicePaths[k][c][0] != '\0' && plat::FileExists(VoicePaths[k][c]);
      VoiceObjects[k][c] = VoiceLoaded[k][c] ? elSound::LoadObject(VoicePaths[k][c], 1) : -1;
    }
  }
}

// Every entry is reset, loaded or not, so no table entry keeps an object number that a later load
// could hand to another sound.
void ReleaseVoices() {
  for (int k = 0; k < kVoiceKinds; ++k) {
    for (int c = 0; c < kVoiceColumns; ++c) {
      if (VoiceLoaded[k][c]) elSound::Release(VoiceObjects[k][c]);
      VoiceLoaded[k][c] = false;
      VoiceObjects[k][c] = -1;
    }
  }
}

// Column choice, for example: side -1, slot 1 and asset equal to Side1Character gives column 0.
// Slot 3 with an asset other than Side2Character gives column 3. Kind 0 passes the range check but
// is never loaded, so it returns false.
bool PlayVoice(int actorSlot, int actorAsset, int kind, int side) {
  if (kind < 0 || kind >= kVoiceKinds) return false;
  int column;
  if (side == 0)
    column = actorAsset == Side1Character ? 0 : 2;
  else if (side == 1)
    column = actorAsset == Side2Character ? 1 : 3;
  else if (actorSlot == 1)
    column = actorAsset == Side1Character ? 0 : 2;
  else
    column = actorAsset == Side2Character ? 1 : 3;
  // A voice that is not loaded leaves both last-voice tables unchanged.
  if (!VoiceLoaded[kind][column]) return false;
  // Each voice has one buffer, so buffer -1 always means buffer 0. A voice of the same kind that
  // is still playing is restarted from the beginning.
  elSound::Play(VoiceObjects[kind][column], -1);
  // A slot outside 0..199 still plays, but nothing is recorded for it.
  if (actorSlot >= 0 && actorSlot < kLastVoiceSlots) {
    ActorLastVoice[actorSlot] = kind;
    ActorVoicePlayed[actorSlot] = kind;
  }
  return true;
}

void LoadCommonEffects() {
  // Releasing first keeps a second load from leaving the earlier objects taken.
  ReleaseCommonEffects();
  // A failed load shows the engine's error box and leaves that entry at -1.
  for (int n = 1; n <= kCommonEffectCount; ++n) CommonEffects[n] = elSound::LoadObject(CommonEffectPaths[n], 1);
}

void ReleaseCommonEffects() {
  for (int n = 1; n <= kCommonEffectCount; ++n) {
    // Release ignores -1, so entries that never loaded are harmless here.
    elSound::Release(CommonEffects[n]);
    CommonEffects[n] = -1;
  }
}
