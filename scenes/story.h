// The story scene's own parts, shared by its units: the text records, the chapters' scripts and
// the staff roll. Other scenes see only what scenes.h declares.
#pragma once

#include <cstdint>

#include "scenes/scenes.h"

// ---- text records -------------------------------------------------------------------------------
// A record is one Shift-JIS line of at most 46 bytes (23 full-width characters), NUL-terminated
// and zero-padded to 50 bytes. The build writes them from scenes/story/*.txt (cmake/storytext.cpp).
constexpr int kStoryRecordSize = 50;
constexpr int kStoryLineBytes = 46;
using StoryRecord = char[kStoryRecordSize];

constexpr int kStoryTextChapters = 5;  // chapters 0..4 tell the story; chapter 5 is the staff roll
// Each chapter's records; record 0 is the blank line (a full-width space).
extern const StoryRecord* const StoryTexts[kStoryTextChapters];
extern const int32_t StoryTextCounts[kStoryTextChapters];
// The staff roll's credit lines, line i shown by CreditLabel[i].
extern const StoryRecord CreditLines[kCreditLineCount];

// ---- the chapters' scripts -------------------------------------------------------------------------
// Every step of a chapter performs one instruction. Lines given with a step are shown (every frame
// the step runs, before its instruction); the step's follow-up action runs once, when the
// instruction is done; then the script goes on with the next step, or with the step `jump` names.
enum class StoryOp : uint8_t {
  Now,            // nothing to wait for: the lines, the follow-up, on
  Begin,          // chapters 0 and 4: the first picture, a clear table, the music loaded
  CloseWithMusic, // chapters 1 to 3: the block wipe closes, then the music is loaded
  Close,          // the block wipe closes (inside a chapter, before a change of scenery)
  BeginMusic,     // the music plays; with a picture (chapters 1 to 3) the picture is loaded, without
                  // one (chapters 0 and 4) the labels are made
  Labels,         // the six text labels (and chapter 3's object)
  WaitPress,      // side 1's button A down
  WaitRelease,    // side 1's button A up
  Fade,           // the picture's brightness to `arg` (−31, 0 or +31)
  Picture,        // the picture `arg` (a StoryPictureId) in place of the current one
  Stage,          // the conversation on the fight's stage
  WalkIn,         // side 1 walks in while the camera settles and the wipe opens
  OpenWipe,       // the block wipe opens
  Bars,           // the letterbox bars slide in
  ObjectFadeIn,   // chapter 3's object grows opaque
  ObjectMove,     // ending object `arg` rises (1) or slides right (2)
  Pose,           // side 2's picture cell to `arg`
  CameraPan,      // the camera back to 0, 3 pixels a frame
  Leave,          // the chapter's match (or, after the ending, the staff roll) follows
};

// What a step does once its instruction is done.
enum class StoryAfter : uint8_t {
  None,
  WipeCovered,    // the wipe covers the screen (WipeProgress 20)
  SwordIn,        // ending object 1 (slot 101) comes in below the screen
  SwordOutWhite,  // ending object 1 goes with a cut to white
  BirdIn,         // ending object 2 (slot 102) and the twenty particles come in left of the screen
  BirdOut,        // ending object 2 and the particles go; the wipe starts from nothing
  CutToBlack,     // the wipe starts from nothing again and the picture cuts to black
};

enum StoryLabel : int8_t { L0, L1, L2, L3, L4, L5, NoLabel = -1 };

struct StoryLine {
  int8_t label = NoLabel;
  int8_t record = 0;
};

struct StoryStep {
  StoryOp op = StoryOp::Now;
  int16_t arg = 0;
  StoryAfter after = StoryAfter::None;
  int16_t jump = -1;           // −1: the next step
  StoryLine lines[3] = {};
  int8_t moveLabel = NoLabel;  // a label moved to row moveY (with the lines)
  int16_t moveY = 0;
};

// The story's full-screen pictures.
enum StoryPictureId : int16_t {
  PicDawn,        // end01_2.BMP
  PicCastle,      // end02.BMP
  PicTitle,       // tntitle.bmp
  PicRoad,        // story02.bmp
  PicLake,        // story03.bmp
  PicGate,        // story04.bmp
  PicFall,        // Send01.bmp
  PicWatch,       // Send02.bmp
  PicMorning,     // Send03.bmp
  PicEnd,         // Send04.bmp
  PicFriends,     // Send05.bmp
  PicHome,        // Send06.bmp
  PicRest,        // Send07.bmp
  PicStaffRoll,   // STFRLBG.bmp
  kStoryPictureCount,
};
extern const char* const StoryPictureFiles[kStoryPictureCount];

// A chapter: its steps, where button B may skip from, and the conversation and match it stages.
struct StoryChapterScript {
  const StoryStep* steps;
  int32_t stepCount;
  int32_t skipAbove;          // button B skips once SceneStep is above this
  int32_t side1, side2, stage;  // the conversation's fighters and the match (chapter 4: none)
  int32_t side1X, side2X;
  bool walkIn;
};
extern const StoryChapterScript StoryChapters[kStoryTextChapters];

// Chapter 3's object fades in on a step of its own, outside the chapter's linear steps.
constexpr int32_t kObjectFadeInStep = 185;
constexpr int32_t kObjectFadeInReturn = 19;
// The frames of chapter 1's conversation wait for side 2's animation; chapters 2 and 3 run the
// actors' behaviours once the fighters stand; chapter 4's particles fly from this step on.
constexpr int32_t kChapter1AnimatedAbove = 11;
constexpr int32_t kChapter2AnimatedAbove = 67;
constexpr int32_t kChapter3AnimatedAbove = 23;
constexpr int32_t kParticlesFlyAbove = 47;

// ---- the staff roll (chapter 5) --------------------------------------------------------------------
void StaffRoll();
// The fade of the story picture toward `target` at 31 levels a second; true once it is there.
bool FadeStoryPicture(int32_t target);
// Releases the story picture (if one is loaded) and loads another; 0 when it cannot be loaded.
void ShowStoryPicture(StoryPictureId picture);
void ReleaseStoryPicture();
