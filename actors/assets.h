// Asset names and the character roster: the table of 105 asset base names, which characters are
// available, the battle sprite sheets and portraits, the home stages and the opponent orders, and
// the match set-up the menus hand to the match.
#pragma once

#include <cstdint>

// ---- asset indices ------------------------------------------------------------------------------
constexpr int kAssetCount = 105;
constexpr int kAssetNameSize = 16;  // at most 15 characters and the terminator
constexpr int kCharacterCount = 11;
constexpr int kStageCount = 11;

// Characters are referred to by their asset index 4c; variants follow them.
enum CharacterAsset : int32_t {
  AssetCollet = 0,
  AssetNothfeir = 4,  // hidden until unlocked
  AssetJoe = 8,
  AssetGyril = 12,
  AssetMetchen = 16,
  AssetAldis = 20,
  AssetReia = 24,
  AssetFaulona = 28,
  AssetIce = 32,
  AssetDhast = 36,
  AssetOldcollet = 40,  // hidden until unlocked
};
enum AssetVariant : int32_t {
  VariantBody = 0,
  VariantBodyMirrored = 1,
  VariantEffects = 2,
  VariantEffectsMirrored = 3,
};
constexpr int32_t kAssetFirstStage = 44;  // FIELD_1; stage n is 44 + 3(n − 1), then Ef, EfRv
constexpr int32_t kAssetCommon = 77;
constexpr int32_t kAssetCommonMirrored = 78;
constexpr int32_t kAssetCharaSel = 79;
constexpr int32_t kAssetOpening = 80;
constexpr int32_t kAssetEnding = 81;
constexpr int32_t kAssetStaffRoll = 82;
constexpr int32_t kAssetFirstPortrait = 83;  // 83 + 2c, mirrored 84 + 2c
constexpr int kAvailabilityCount = 83;       // assets 0..82 have an availability flag

constexpr int32_t StageAsset(int stage) { return kAssetFirstStage + 3 * (stage - 1); }

// 105 ASCII names, zero-padded.
extern const char AssetNameTable[kAssetCount][kAssetNameSize];
// The base name of an asset; nullptr when the index is outside the table.
const char* AssetBaseName(int asset);

// ---- availability ---------------------------------------------------------------------------------
extern int32_t AssetAvailable[kAvailabilityCount];  // 1 when the asset can be used
// Fills AssetAvailable from the pictures and the unlock keys of the settings file.
void ScanAvailableAssets();

// ---- sprite sheets and portraits ------------------------------------------------------------------
constexpr int kSheetCount = 25;
constexpr int kPortraitCount = 22;
enum SheetSlot : int32_t {
  SheetSide1 = 0,      // 0..3: side 1's body, mirrored body, effects, mirrored effects
  SheetSide2 = 4,      // 4..7: the same for side 2
  SheetStage = 8,      // 8..10: background, decorations, mirrored decorations
  SheetCommon = 11,    // 11, 12: COMMON, COMMONRv
  SheetCharaSel = 13,
  SheetOpening = 14,
  SheetEnding = 15,
  SheetStaffRoll = 16,
  SheetPartner1 = 17,  // 17..20
  SheetPartner2 = 21,  // 21..24
};

extern int32_t SheetTable[kSheetCount];        // sprite-object handles; 0 = none
extern int32_t PortraitTable[kPortraitCount];  // entry i = asset 83 + i
extern int32_t SheetsLoaded;
extern int32_t PortraitsLoaded;

// Loads the 25 sheets (only when none are loaded): the two sides, the stage, the common and menu
// sheets and the two partners; side 2's body from "%s2.bmp" when both sides are the same.
void LoadBattleSheets(int side1, int side2, int partner1, int partner2, int stage);
void FreeBattleSheets();
// The 22 portraits whose pictures exist (only when none are loaded).
void LoadPortraits();
void FreePortraits();

// ---- roster ---------------------------------------------------------------------------------------
// The stage background asset of a character's home; any other value is returned unchanged.
int32_t HomeStage(int32_t characterAsset);
// Opponents handed out in the current one-player run.
extern int32_t LadderStage;
// The next one-player opponent after previousOpponent (reads PlayMode and AssetAvailable).
int32_t NextLadderOpponent(int32_t previousOpponent);
// A random available character from COLLET to ICE, never NOTHFEIR (nor ICE outside two-player
// play).
int32_t RandomOpponent();

// ---- match set-up ---------------------------------------------------------------------------------
// The two sides' characters are kept with the voice tables (engine/sound/voices.cpp), which choose
// a fighter's voice column by them and lie below the game.
extern int32_t Side1Character;
extern int32_t Side2Character;
extern int32_t Side1Partner;
extern int32_t Side2Partner;
extern int32_t MatchStage;  // stage background asset
