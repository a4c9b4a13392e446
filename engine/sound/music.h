// Background music: pieces of WAV music (an intro played once, then a loop part that repeats,
// handed over on wait slot 1), tracks of the CD as the fallback for a piece whose files are
// missing, and the two jingles of a match. The MusicOnOff setting switches the music off.
#pragma once

#include <cstdint>

// ---- music files ------------------------------------------------------------------------------
constexpr int kBgmFileCount = 26;
constexpr int kBgmPathSize = 32;
// Relative paths of the intro and loop files; "@" = no file.
extern const char BgmFiles[kBgmFileCount][kBgmPathSize];
// True when the file of an entry exists, or when the entry is "@" (filled by CheckBgmFiles).
extern bool BgmFileExists[kBgmFileCount];

// ---- pieces -----------------------------------------------------------------------------------
struct BgmPiece {
  int32_t piece;      // piece number (stage pieces use the stage's asset number)
  int32_t cdTrack;
  int32_t intro;      // BgmFiles entries
  int32_t loop;
  int32_t introTime;  // ms from the play to the start of the loop part
};
constexpr int kBgmPieceCount = 13;
extern const BgmPiece BgmPieces[kBgmPieceCount];

// 0 nothing loaded, 1 loaded, 2 playing, 3 stopped.
extern int32_t MusicState;
// The current piece: its CD track, intro and loop entries, intro time, and the sound objects of
// the intro and the loop (-1 when not loaded).
extern int32_t BgmTrack, BgmIntro, BgmLoop, BgmIntroTime;
extern int32_t BgmIntroObject, BgmLoopObject;

// ---- CD tracks --------------------------------------------------------------------------------
struct CdTrackRecord {
  int32_t startMin, startSec, startFrame;
  int32_t lengthMin, lengthSec, lengthFrame;
};
constexpr int kCdTrackRecords = 100;
// Record n (1..CdTrackCount) is track n; record 0 holds the length of the whole disc.
extern CdTrackRecord CdTracks[kCdTrackRecords];
extern int32_t CdTrackCount;
extern bool CdActive;          // the CD device is open and playing
extern int32_t CdFirst, CdLast;  // the tracks of the playing range
extern bool CdRepeat;          // the range starts again when it ends

// ---- the match's jingles (sound objects, -1 when not loaded) ----------------------------------
extern int32_t BattleJingle, WinJingle;

// ---- operations -------------------------------------------------------------------------------
// Music start-up: CD not active, the CD track table cleared, nothing loaded, no file known.
void InitMusic();
// action 0 loads, 1 plays, 2 stops the piece; nothing at all while MusicOnOff is non-zero.
void PlayBgm(int piece, int action);
// Once per game frame: when the intro's time is over, stops the intro and loops the loop part.
void BgmHandOver();
// Releases the WAV music's sounds and sets MusicState to 0 (what the scenes do when they leave
// the music behind).
void ReleaseBgm();
// Fills BgmFileExists.
void CheckBgmFiles();
// Fills the CD track table from the disc.
void ProbeCdTracks();
void CdPlayTrack(int track);
void CdReplay();
void CdStop();
// The end of a CD play: starts the range again, or stops.
void CdNotify();
// Loads the two jingles of a match (letting go of any still loaded), and releases them.
void LoadJingles();
void ReleaseJingles();
