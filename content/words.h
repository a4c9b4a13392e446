// The words drawn into pictures (menus, banners, names, quotes). They are Shift-JIS strings,
// like every text of the game; picture_texts.cpp holds them.
#pragma once

namespace content::words {

// Per fighter, in roster order (COLLET, NOTHFEIR, JOE, GYRIL, METCHEN, ALDIS, REIA, FAULONA,
// ICE, DHAST, Oldcollet).
extern const char* const kNames[11];
extern const char* const kSuperTitles[11];
extern const char* const kQuotes[11][2];

// Title and menus.
extern const char* const kTitleSub;         // under the game's name
extern const char* const kNumeral;          // the "III" of the game's name
extern const char* const kMenuStart, *const kMenuStory, *const kMenuOptions;
extern const char* const kOpponentHeading, *const kVsComputer, *const kVsPlayer;
extern const char* const kEffectsHeading, *const kEffectsOn, *const kEffectsOff;
extern const char* const kModeLines[4];
extern const char* const kSelectHeading;

// Fight banners and announcements.
extern const char* const kRoundNumbers[2];
extern const char* const kRound, *const kFinal, *const kFight, *const kWin, *const kKnockOut, *const kTimeUp;
extern const char* const kFirstAttack, *const kGuardCancel, *const kCombo, *const kBigCombo, *const kHugeCombo,
    *const kPartnerChange, *const kHits;
extern const char* const kPause, *const kQuit, *const kResume, *const kContinue, *const kYes, *const kNo;

// Story and staff-roll pictures.
extern const char* const kPlaceNames[11];
extern const char* const kMapTitle[2];
extern const char* const kStaffRollTitle;
extern const char* const kFin;

}  // namespace content::words
