// Asset names and the character roster: the name table, availability with the unlock keys, the
// battle sprite sheets and portraits, home stages and the opponent orders.
#include "actors/assets.h"

#include <string>

#include "engine/draw/draw.h"
#include "platform/files.h"
#include "platform/random.h"
#include "shell/settings.h"
#include "shell/shell.h"

const char AssetNameTable[kAssetCount][kAssetNameSize] = {
    /*   0 */ "COLLET", "COLLETRv", "COLLETEf", "COLLETEfRv",
    /*   4 */ "NOTHFEIR", "NOTHFEIRRv", "NOTHFEIREf", "NOTHFEIREfRv",
    /*   8 */ "JOE", "JOERv", "JOEEf", "JOEEfRv",
    /*  12 */ "GYRIL", "GYRILRv", "GYRILEf", "GYRILEfRv",
    /*  16 */ "METCHEN", "METCHENRv", "METCHENEf", "METCHENEfRv",
    /*  20 */ "ALDIS", "ALDISRv", "ALDISEf", "ALDISEfRv",
    /*  24 */ "REIA", "REIARv", "REIAEf", "REIAEfRv",
    /*  28 */ "FAULONA", "FAULONARv", "FAULONAEf", "FAULONAEfRv",
    /*  32 */ "ICE", "ICERv", "ICEEf", "ICEEfRv",
    /*  36 */ "DHAST", "DHASTRv", "DHASTEf", "DHASTEfRv",
    /*  40 */ "Oldcollet", "OldcolletRv", "OldcolletEf", "OldcolletEfRv",
    /*  44 */ "FIELD_1", "FIELD_1Ef", "FIELD_1EfRv",
    /*  47 */ "FIELD_2", "FIELD_2Ef", "FIELD_2EfRv",
    /*  50 */ "FIELD_3", "FIELD_3Ef", "FIELD_3EfRv",
    /*  53 */ "FIELD_4", "FIELD_4Ef", "FIELD_4EfRv",
    /*  56 */ "FIELD_5", "FIELD_5Ef", "FIELD_5EfRv",
    /*  59 */ "FIELD_6", "FIELD_6Ef", "FIELD_6EfRv",
    /*  62 */ "FIELD_7", "FIELD_7Ef", "FIELD_7EfRv",
    /*  65 */ "FIELD_8", "FIELD_8Ef", "FIELD_8EfRv",
    /*  68 */ "FIELD_9", "FIELD_9Ef", "FIELD_9EfRv",
    /*  71 */ "FIELD_10", "FIELD_10Ef", "FIELD_10EfRv",
    /*  74 */ "FIELD_11", "FIELD_11Ef", "FIELD_11EfRv",
    /*  77 */ "COMMON", "COMMONRv", "CHARASEL", "OPENING", "ENDING", "STAFFROLL",
    /*  83 */ "CHCOLLET", "CHCOLLETRv",
    /*  85 */ "CHNOTHFEIR", "CHNOTHFEIRRv",
    /*  87 */ "CHJOE", "CHJOERv",
    /*  89 */ "CHGYRIL", "CHGYRILRv",
    /*  91 */ "CHMETCHEN", "CHMETCHENRv",
    /*  93 */ "CHALDIS", "CHALDISRv",
    /*  95 */ "CHREIA", "CHREIARv",
    /*  97 */ "CHFAULONA", "CHFAULONARv",
    /*  99 */ "CHICE", "CHICERv",
    /* 101 */ "CHDHAST", "CHDHASTRv",
    /* 103 */ "CHOLDCOLLET", "CHOLDCOLLETRv",
};

int32_t AssetAvailable[kAvailabilityCount];
int32_t SheetTable[kSheetCount];
int32_t PortraitTable[kPortraitCount];
int32_t SheetsLoaded = 0;
int32_t PortraitsLoaded = 0;
int32_t LadderStage = 0;

int32_t Side1Partner = AssetCollet;
int32_t Side2Partner = AssetCollet;
int32_t MatchStage = kAssetFirstStage;

namespace {

std::string PictureName(int asset, const char* suffix = "") {
  return std::string(AssetBaseName(asset)) + suffix + ".bmp";
}

bool PictureExists(int asset) { return AssetBaseName(asset) && plat::FileExists(PictureName(asset)); }

// The sprite loader with the sheets' memory placement (system memory). Whatever it returns is
// kept, a failure (0, reported by the loader) included; an asset outside the table loads nothing.
int32_t LoadSheet(int asset, const char* suffix = "") {
  if (!AssetBaseName(asset)) return 0;
  return elDraw::LoadObject(PictureName(asset, suffix).c_str(), 1);
}

bool Available(int32_t asset) { return asset >= 0 && asset < kAvailabilityCount && AssetAvailable[asset] == 1; }

// Successor in the one-player opponent order; NOTHFEIR, ICE and Oldcollet (and any value that is
// no character) are their own successors.
int32_t LadderSuccessor(int32_t c) {
  switch (c) {
    case AssetCollet: return AssetReia;
    case AssetReia: return AssetFaulona;
    case AssetFaulona: return AssetGyril;
    case AssetGyril: return AssetMetchen;
    case AssetMetchen: return AssetDhast;
    case AssetDhast: return AssetAldis;
    case AssetAldis: return AssetJoe;
    case AssetJoe: return AssetCollet;
    default: return c;
  }
}

// When nothing can ever be found (no pictures), the searches give up after this many candidates
// (the ladder: several rounds of its cycle of eight) or random draws and hand out COLLET. With
// anything available they end long before.
constexpr int kLadderSearchLimit = 64;
constexpr int kRandomDrawLimit = 1000;

}  // namespace

const char* AssetBaseName(int asset) {
  if (asset < 0 || asset >= kAssetCount) return nullptr;
  return AssetNameTable[asset];
}

void ScanAvailableAssets() {
  for (int i = 0; i < kAvailabilityCount; ++i) AssetAvailable[i] = PictureExists(i) ? 1 : 0;
  // NOTHFEIR follows its unlock key alone, in both directions.
  AssetAvailable[AssetNothfeir] = UnlockKeySet(kUnlockNothfeir) ? 1 : 0;
  // Oldcollet needs its picture and the key.
  if (AssetAvailable[AssetOldcollet] != 0) AssetAvailable[AssetOldcollet] = UnlockKeySet(kUnlockOldCollet) ? 1 : 0;
}

void LoadBattleSheets(int side1, int side2, int partner1, int partner2, int stage) {
  if (SheetsLoaded != 0) return;
  for (int v = 0; v < 4; ++v) SheetTable[SheetSide1 + v] = LoadSheet(side1 + v);
  // The same character on both sides: side 2's body comes from its second colouring.
  const char* side2Body = side1 == side2 ? "2" : "";
  SheetTable[SheetSide2 + 0] = LoadSheet(side2 + 0, side2Body);
  SheetTable[SheetSide2 + 1] = LoadSheet(side2 + 1, side2Body);
  SheetTable[SheetSide2 + 2] = LoadSheet(side2 + 2);
  SheetTable[SheetSide2 + 3] = LoadSheet(side2 + 3);
  for (int v = 0; v < 3; ++v) SheetTable[SheetStage + v] = LoadSheet(stage + v);
  SheetTable[SheetCommon + 0] = LoadSheet(kAssetCommon);
  SheetTable[SheetCommon + 1] = LoadSheet(kAssetCommonMirrored);
  SheetTable[SheetCharaSel] = LoadSheet(kAssetCharaSel);
  SheetTable[SheetOpening] = LoadSheet(kAssetOpening);
  SheetTable[SheetEnding] = LoadSheet(kAssetEnding);
  SheetTable[SheetStaffRoll] = LoadSheet(kAssetStaffRoll);
  for (int v = 0; v < 4; ++v) SheetTable[SheetPartner1 + v] = LoadSheet(partner1 + v);
  for (int v = 0; v < 4; ++v) SheetTable[SheetPartner2 + v] = LoadSheet(partner2 + v);
  SheetsLoaded += 1;
}

void FreeBattleSheets() {
  if (SheetsLoaded == 0) return;
  // A failed load left 0, which the sprite store never releases.
  for (int32_t& handle : SheetTable) {
    elDraw::ReleaseObject(handle);
    handle = 0;
  }
  SheetsLoaded -= 1;
}

void LoadPortraits() {
  if (PortraitsLoaded != 0) return;
  for (int i = 0; i < kPortraitCount; ++i) {
    // A missing portrait is skipped without a word; its entry stays as it was.
    if (PictureExists(kAssetFirstPortrait + i)) PortraitTable[i] = LoadSheet(kAssetFirstPortrait + i);
  }
  PortraitsLoaded += 1;
}

void FreePortraits() {
  if (PortraitsLoaded == 0) return;
  // Exactly the handles that were loaded go back, whatever happened to the files meanwhile.
  for (int32_t& handle : PortraitTable) {
    if (handle != 0) elDraw::ReleaseObject(handle);
    handle = 0;
  }
  PortraitsLoaded -= 1;
}

int32_t HomeStage(int32_t characterAsset) {
  switch (characterAsset) {
    case AssetCollet: return StageAsset(1);
    case AssetNothfeir: return StageAsset(10);
    case AssetJoe: return StageAsset(7);
    case AssetGyril: return StageAsset(3);
    case AssetMetchen: return StageAsset(5);
    case AssetAldis: return StageAsset(8);
    case AssetReia: return StageAsset(6);
    case AssetFaulona: return StageAsset(2);
    case AssetIce: return StageAsset(9);
    case AssetDhast: return StageAsset(4);
    case AssetOldcollet: return StageAsset(10);
    default: return characterAsset;
  }
}

int32_t NextLadderOpponent(int32_t previousOpponent) {
  int32_t c = previousOpponent;
  const bool ladder = PlayMode == 1 || PlayMode == 2;
  for (int tries = 0; tries < kLadderSearchLimit; ++tries) {
    if ((PlayMode == 1 && LadderStage == 9) || (PlayMode == 2 && LadderStage == 10)) {
      LadderStage = 0;
      return AssetNothfeir;
    }
    if (PlayMode == 2 && LadderStage == 9 && PictureExists(AssetOldcollet)) {
      LadderStage += 1;
      return AssetOldcollet;
    }
    if (ladder && LadderStage == 8) c = AssetIce;
    c = LadderSuccessor(c);
    if (c == AssetNothfeir) return AssetNothfeir;
    LadderStage += 1;
    // An unavailable character is skipped, but still counted.
    if (Available(c)) return c;
  }
  return AssetCollet;
}

int32_t RandomOpponent() {
  for (int draws = 0; draws < kRandomDrawLimit; ++draws) {
    int32_t c = (plat::Random() % 9) * 4;
    if (c == AssetNothfeir || (c == AssetIce && PlayMode != 4) || !Available(c)) continue;
    return c;
  }
  return AssetCollet;
}
