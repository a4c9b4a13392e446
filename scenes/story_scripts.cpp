// The story's chapters as scripts: one instruction a step, in the order the chapter runs them.
// The records the lines name are the chapter's texts (scenes/story/chapterN.txt), record 1 being
// the first line of the file; a page is the line step, a press and a release.
#include <iterator>

#include "actors/assets.h"
#include "scenes/story.h"

// Entry i is the file of StoryPictureId i, so the two lists must keep the same order. A new
// picture goes into both at the same place, before kStoryPictureCount; the array's size is fixed
// by that count.
const char* const StoryPictureFiles[kStoryPictureCount] = {
    "end01_2.BMP", "end02.BMP",  "tntitle.bmp", "story02.bmp", "story03.bmp", "story04.bmp", "Send01.bmp",
    "Send02.bmp",  "Send03.bmp", "Send04.bmp",  "Send05.bmp",  "Send06.bmp",  "Send07.bmp",  "STFRLBG.bmp",
};

namespace {

using Op = StoryOp;
using After = StoryAfter;

// Every other helper starts from this. The step has no lines: each label is NoLabel with record 0,
// from StoryStep's defaults, and no label is moved. A jump of -1 lets the script go on with the
// next step.
constexpr StoryStep Do(Op op, int16_t arg = 0, After after = After::None, int16_t jump = -1) {
  StoryStep s{};
  s.op = op;
  s.arg = arg;
  s.after = after;
  s.jump = jump;
  return s;
}

// A page over a picture: one line in the middle row, two in the lower rows, three in all rows.
constexpr StoryStep Over(StoryStep s, int first, int count) {
  // All three rows are first given labels L0 to L2 with record 0, the blank line, so a page blanks
  // the rows it does not fill instead of leaving them unnamed.
  for (int i = 0; i < 3; ++i) s.lines[i] = StoryLine{static_cast<int8_t>(L0 + i), 0};
  // Fewer than three lines start at the middle row, so they sit low. For Over(3, 2): L0 gets
  // record 0, L1 record 3, L2 record 4. For Over(2, 1): L1 gets record 2, and L2 stays blank. A
  // count of 0 fills nothing, which is how Blank works. Counts run from 0 to 3.
  const int top = count >= 3 ? 0 : 1;
  for (int i = 0; i < count; ++i) s.lines[top + i].record = static_cast<int8_t>(first + i);
  return s;
}
// The plain page form: a Now step that shows its lines and goes straight on, usually followed by
// Press and Release.
constexpr StoryStep Over(int first, int count) { return Over(Do(Op::Now), first, count); }
// The upper group speaks for side 2, the lower group for side 1; a page fills its group from the
// top.
constexpr StoryStep Group(StoryStep s, int8_t firstLabel, int first, int count) {
  // Unlike Over, a group page fills from its first row. Upper(13, 3) gives L0 to L2 records 13, 14
  // and 15. Lower(11, 2) gives L3 record 11, L4 record 12 and L5 the blank record 0. Only the
  // group's own three labels are named in the step's lines, so Lower(0, 0) and Upper(0, 0) are the
  // way a script blanks one group.
  for (int i = 0; i < 3; ++i)
    s.lines[i] = StoryLine{static_cast<int8_t>(firstLabel + i), static_cast<int8_t>(i < count ? first + i : 0)};
  return s;
}
// Side 2's group, labels L0 to L2, as a plain Now step.
constexpr StoryStep Upper(int first, int count) { return Group(Do(Op::Now), L0, first, count); }
// Side 1's group, labels L3 to L5.
constexpr StoryStep Lower(int first, int count) { return Group(Do(Op::Now), L3, first, count); }
// This form lays side 1's lines on an instruction step. Chapter 2's step 67 shows record 31 while
// the CameraPan runs.
constexpr StoryStep Lower(StoryStep s, int first, int count) { return Group(s, L3, first, count); }
// Every label of the picture layout (or of a conversation's group) blank.
constexpr StoryStep Blank(StoryStep s) { return Over(s, 0, 0); }
// The label and row travel with the step's lines. Chapter 0's step 24 uses Moved(Over(8, 1), L1,
// 120) to put its one line in the middle of the black screen.
constexpr StoryStep Moved(StoryStep s, int8_t label, int16_t y) {
  s.moveLabel = label;
  s.moveY = y;
  return s;
}

// Pages pair Press with Release. The next page then needs the button to come up and go down again,
// so a held button A turns only one page.
constexpr StoryStep Press() { return Do(Op::WaitPress); }
// Release ends a page, so a page's follow-up and any jump go here. Chapter 4's step 10 brings
// ending object 1 in once the button is up. Chapter 3's step 18 jumps to kObjectFadeInStep instead
// of step 19.
constexpr StoryStep Release(After after = After::None, int16_t jump = -1) {
  return Do(Op::WaitRelease, 0, after, jump);
}
// The level is one of kBlack, kNormal or kWhite. A follow-up given here runs when the fade is
// done, as at chapter 0's step 31 (WipeCovered) and chapter 4's step 54 (BirdOut).
constexpr StoryStep FadeTo(int16_t level, After after = After::None) { return Do(Op::Fade, level, after); }
// The picture id goes into the step's int16_t arg, and it indexes StoryPictureFiles.
constexpr StoryStep Picture(StoryPictureId picture) { return Do(Op::Picture, picture); }

// The three brightness levels a Fade step takes: -31 is full black, 0 is the picture as it is, and
// 31 is full white.
constexpr int16_t kBlack = -31, kNormal = 0, kWhite = 31;
// ObjectMove's arg: 1 makes ending object 1 rise, and 2 slides ending object 2 right. These are
// the same numbers as the slots 101 and 102 named by SwordIn and BirdIn.
constexpr int16_t kSword = 1, kBird = 2;

// ---- chapter 0: the hill, the castle, the title, COLLET meets DHAST ----------------------------------
constexpr StoryStep kChapter0[] = {
    Do(Op::Begin, PicDawn),                                 // 0
    Do(Op::BeginMusic, -1),                                 // 1 (and the labels)
    Press(), Release(),                                     // 2, 3: the screen is still black
    FadeTo(kNormal),                                        // 4
    Over(2, 1), Press(), Release(),                         // 5–7
    FadeTo(kWhite),                                         // 8
    Blank(Picture(PicCastle)),                              // 9
    Over(3, 2),                                             // 10
    FadeTo(kNormal),                                        // 11
    Press(), Release(), Over(5, 1),                         // 12–14
    Press(), Release(), Over(6, 1),                         // 15–17
    Press(), Release(), Over(7, 1),                         // 18–20
    Press(), Release(),                                     // 21, 22
    FadeTo(kBlack),                                         // 23
    Moved(Over(8, 1), L1, 120), Press(), Release(),         // 24–26: one line in the middle of the black
    Blank(Picture(PicTitle)),                               // 27
    FadeTo(kNormal),                                        // 28
    Press(), Release(),                                     // 29, 30
    FadeTo(kBlack, After::WipeCovered),                     // 31
    Do(Op::Stage),                                          // 32
    Do(Op::WalkIn),                                         // 33
    Do(Op::Bars),                                           // 34
    Upper(9, 2), Press(), Release(),                        // 35–37
    Lower(11, 2), Press(), Release(),                       // 38–40
    Upper(13, 3), Press(), Release(),                       // 41–43
    Lower(16, 2), Press(), Release(),                       // 44–46
    Upper(18, 2), Press(), Release(),                       // 47–49
    Lower(20, 2), Press(), Release(),                       // 50–52
    Upper(22, 3), Press(), Release(),                       // 53–55
    Lower(25, 2), Press(), Release(),                       // 56–58
    Upper(27, 2), Press(), Release(),                       // 59–61
    Lower(29, 2), Press(), Release(),                       // 62–64
    Do(Op::Leave),                                          // 65
};

// ---- chapter 1: the night road, METCHEN at the top of the sky tower ----------------------------------
constexpr StoryStep kChapter1[] = {
    Do(Op::CloseWithMusic),                                 // 0
    Do(Op::BeginMusic, PicRoad),                            // 1
    Do(Op::Labels),                                         // 2
    Over(1, 3),                                             // 3
    FadeTo(kNormal),                                        // 4
    Press(), Release(),                                     // 5, 6
    Blank(FadeTo(kBlack)),                                  // 7
    Do(Op::Stage),                                          // 8
    Do(Op::OpenWipe),                                       // 9
    Do(Op::Bars),                                           // 10
    Upper(4, 2), Press(), Release(),                        // 11–13
    Lower(6, 3), Press(), Release(),                        // 14–16
    Upper(9, 3), Press(), Release(),                        // 17–19
    Lower(12, 2), Press(), Release(),                       // 20–22
    Do(Op::Leave),                                          // 23
};

// ---- chapter 2: DHAST at the frozen lake, the ice queen's story, DHAST meets ICE ---------------------
constexpr StoryStep kChapter2[] = {
    Do(Op::CloseWithMusic),                                 // 0
    Do(Op::BeginMusic, PicLake),                            // 1
    Do(Op::Labels),                                         // 2
    Over(1, 2), FadeTo(kNormal), Press(), Release(),        // 3–6
    Over(3, 2), Press(), Release(),                         // 7–9
    Over(5, 2), Press(), Release(),                         // 10–12
    Blank(FadeTo(kWhite)),                                  // 13
    Over(Picture(PicCastle), 7, 2), FadeTo(kNormal), Press(), Release(),  // 14–17: three hundred years ago
    Over(9, 2), Press(), Release(),                         // 18–20
    Over(11, 1), Press(), Release(),                        // 21–23
    Blank(FadeTo(kWhite)),                                  // 24
    Over(Picture(PicLake), 12, 1), FadeTo(kNormal), Press(), Release(),   // 25–28
    Over(13, 2), Press(), Release(),                        // 29–31
    Over(15, 2), Press(), Release(),                        // 32–34
    Blank(FadeTo(kBlack)),                                  // 35
    Do(Op::Stage),                                          // 36: ICE with her back turned, the camera on her
    Do(Op::OpenWipe),                                       // 37
    Do(Op::Bars),                                           // 38
    Upper(17, 2), Press(), Release(),                       // 39–41
    Lower(19, 2), Press(), Release(),                       // 42–44
    Upper(21, 1), Press(), Release(),                       // 45–47
    Lower(22, 1), Press(), Release(),                       // 48–50
    Upper(23, 3), Press(), Release(),                       // 51–53
    Lower(26, 2), Press(), Release(),                       // 54–56
    Upper(28, 1), Press(), Release(),                       // 57–59
    Lower(29, 1), Press(), Release(),                       // 60–62
    Upper(30, 1), Press(), Release(),                       // 63–65
    Do(Op::Pose, 0),                                        // 66: she turns to him
    Lower(Do(Op::CameraPan), 31, 1), Press(), Release(),    // 67–69: and the camera finds them both
    Upper(32, 3), Press(), Release(),                       // 70–72
    Lower(35, 1), Press(), Release(),                       // 73–75
    Upper(36, 2), Press(), Release(),                       // 76–78
    Lower(38, 1), Press(), Release(),                       // 79–81
    Upper(39, 2), Press(), Release(),                       // 82–84
    Lower(41, 2), Press(), Release(),                       // 85–87
    Upper(43, 3), Press(), Release(),                       // 88–90
    Lower(46, 2), Press(), Release(),                       // 91–93
    Do(Op::Leave),                                          // 94
};

// ---- chapter 3: the frozen gate, the crystal, COLLET meets NOTHFEIR -----------------------------------
constexpr StoryStep kChapter3[] = {
    Do(Op::CloseWithMusic),                                 // 0
    Do(Op::BeginMusic, PicGate),                            // 1
    Do(Op::Labels),                                         // 2 (and the crystal, not yet seen)
    Over(1, 2), FadeTo(kNormal), Press(), Release(),        // 3–6
    Over(3, 2), Press(), Release(),                         // 7–9
    Over(5, 2), Press(), Release(),                         // 10–12
    Over(7, 2), Press(), Release(),                         // 13–15
    Over(9, 1), Press(),                                    // 16, 17
    Release(After::None, kObjectFadeInStep),                // 18: on to the crystal's fade-in, then 19
    Over(10, 3), Press(), Release(),                        // 19–21
    Blank(Do(Op::Close)),                                   // 22
    Do(Op::Stage),                                          // 23
    Do(Op::WalkIn),                                         // 24
    Do(Op::Bars),                                           // 25
    Upper(13, 2), Press(), Release(),                       // 26–28
    Lower(15, 3), Press(), Release(),                       // 29–31
    Upper(18, 3), Press(), Release(),                       // 32–34
    Lower(21, 3), Press(), Release(),                       // 35–37
    Upper(24, 3), Press(), Release(),                       // 38–40
    Lower(27, 2), Press(), Release(),                       // 41–43
    Lower(0, 0),                                            // 44: her words go before his choice
    Upper(29, 3), Press(), Release(),                       // 45–47
    Upper(0, 0),                                            // 48: his go before her answer
    Lower(32, 2), Press(), Release(),                       // 49–51
    Upper(34, 2), Press(), Release(),                       // 52–54
    Do(Op::Leave),                                          // 55
};

// ---- chapter 4: the ending --------------------------------------------------------------------------
constexpr StoryStep kChapter4[] = {
    Do(Op::Begin, PicFall),                                 // 0
    Do(Op::BeginMusic, -1),                                 // 1 (and the labels)
    // The dark lord falls; the sword's ring rises as a column of light.
    Over(FadeTo(kNormal), 1, 1), Press(), Release(),        // 2–4
    Over(2, 1), Press(), Release(),                         // 5–7
    Over(3, 2), Press(), Release(After::SwordIn),           // 8–10
    Over(Do(Op::ObjectMove, kSword), 5, 2), Press(), Release(),  // 11–13
    Over(7, 2), Press(), Release(),                         // 14–16
    Blank(Do(Op::Now, 0, After::SwordOutWhite)),            // 17
    // Outside the gate, DHAST sees the light.
    Over(Picture(PicWatch), 9, 1), FadeTo(kNormal), Press(), Release(),  // 18–21
    Over(10, 3), Press(), Release(),                        // 22–24
    Over(13, 2), Press(), Release(),                        // 25–27
    Over(15, 2), Press(), Release(),                        // 28–30
    Over(17, 2), Press(), Release(),                        // 31–33
    Blank(FadeTo(kBlack)),                                  // 34
    // The castle comes undone; the light becomes a bird and flies into the dawn.
    Over(Picture(PicCastle), 19, 2), FadeTo(kNormal), Press(), Release(),  // 35–38
    Over(21, 1), Press(), Release(),                        // 39–41
    Over(22, 1), Press(), Release(),                        // 42–44
    Over(23, 1), Press(), Release(After::BirdIn),           // 45–47
    Over(Do(Op::ObjectMove, kBird), 24, 2), Press(), Release(),  // 48–50
    Over(26, 1), Press(), Release(),                        // 51–53
    Blank(FadeTo(kWhite, After::BirdOut)),                  // 54
    Do(Op::Close, 0, After::CutToBlack),                    // 55
    // The morning road: DHAST waits.
    Picture(PicMorning), FadeTo(kNormal),                   // 56, 57
    Over(27, 1), Press(), Release(),                        // 58–60
    Over(28, 1), Press(), Release(),                        // 61–63
    Over(29, 2), Press(), Release(),                        // 64–66
    Over(31, 2), Press(), Release(),                        // 67–69
    Over(33, 2), Press(), Release(),                        // 70–72
    Over(35, 2), Press(), Release(),                        // 73–75
    Over(37, 2), Press(), Release(),                        // 76–78
    Blank(FadeTo(kBlack)),                                  // 79
    // Across the land, everyone saw the light.
    Picture(PicFriends), FadeTo(kNormal),                   // 80, 81
    Over(39, 1), Press(), Release(),                        // 82–84
    Over(40, 3), Press(), Release(),                        // 85–87
    Over(43, 3), Press(), Release(),                        // 88–90
    Over(46, 3), Press(), Release(),                        // 91–93
    Over(49, 2), Press(), Release(),                        // 94–96
    Over(51, 1), Press(), Release(),                        // 97–99
    Over(52, 1), Press(), Release(),                        // 100–102
    Blank(FadeTo(kBlack)),                                  // 103
    // Home.
    Picture(PicHome), FadeTo(kNormal),                      // 104, 105
    Over(53, 2), Press(), Release(),                        // 106–108
    Over(55, 2), Press(), Release(),                        // 109–111
    Over(57, 1), Press(), Release(),                        // 112–114
    Over(58, 3), Press(), Release(),                        // 115–117
    Over(61, 2), Press(), Release(),                        // 118–120
    Blank(FadeTo(kBlack)),                                  // 121
    // The sword on the hill.
    Picture(PicRest), FadeTo(kNormal),                      // 122, 123
    Over(63, 2), Press(), Release(),                        // 124–126
    Over(65, 2), Press(), Release(),                        // 127–129
    Over(67, 2), Press(), Release(),                        // 130–132
    Over(69, 1), Press(), Release(),                        // 133–135
    Over(70, 1), Press(), Release(),                        // 136–138
    Over(71, 2), Press(), Release(),                        // 139–141
    Blank(FadeTo(kWhite)),                                  // 142
    // The end.
    Picture(PicEnd), FadeTo(kNormal),                       // 143, 144
    Over(73, 1), Press(), Release(),                        // 145–147
    Over(74, 2), Press(), Release(),                        // 148–150
    Blank(FadeTo(kBlack)),                                  // 151
    Do(Op::Leave),                                          // 152: on to the staff roll
};

// The numbers in the trailing step comments are SceneStep values. So are the step constants in
// story.h and each chapter's skipAbove. Pinning each chapter's length here makes any added or
// removed step fail the build, along with the index checks below that rely on fixed positions.
static_assert(std::size(kChapter0) == 66, "chapter 0 runs 66 steps");
static_assert(std::size(kChapter1) == 24, "chapter 1 runs 24 steps");
static_assert(std::size(kChapter2) == 95, "chapter 2 runs 95 steps");
static_assert(std::size(kChapter3) == 56, "chapter 3 runs 56 steps");
static_assert(std::size(kChapter4) == 153, "chapter 4 runs 153 steps");
// kObjectFadeInStep is 185, far past chapter 3's 56 steps. The jump therefore leaves the array for
// the fade-in step, which story.h places outside the linear steps. The script comes back at
// kObjectFadeInReturn, step 19, the next page.
static_assert(kChapter3[18].jump == kObjectFadeInStep, "chapter 3's fifth page goes on to the crystal");
// Index 67 is kChapter2AnimatedAbove, written out. If that constant moves, this check must move
// with it, or it no longer guards the layout the constant assumes.
static_assert(kChapter2[66].op == StoryOp::Pose && kChapter2[67].op == StoryOp::CameraPan,
              "chapter 2's actors come alive once the camera has found both fighters");
// Index 23 is kChapter3AnimatedAbove. Step 23 is the Stage instruction that sets up the fighters
// before the walk-in.
static_assert(kChapter3[23].op == StoryOp::Stage, "chapter 3's actors come alive with the walk-in");
// Index 47 is kParticlesFlyAbove. Step 47 is the Release whose BirdIn follow-up brings the
// particles in, and step 48 then moves the bird.
static_assert(kChapter4[47].after == StoryAfter::BirdIn && kChapter4[48].op == StoryOp::ObjectMove,
              "the particles fly from the step the bird slides in");
// Index 11 is kChapter1AnimatedAbove. Steps from 11 on are the conversation pages after the bars
// at step 10, so the wait for side 2's animation begins with the first page.
static_assert(kChapter1[11].op == StoryOp::Now && kChapter1[10].op == StoryOp::Bars,
              "chapter 1's conversation waits for side 2's animation from its first press");

// The pointer difference gives the step count in the int32_t that stepCount holds. For kChapter0
// it is 66, the same as the static_assert above.
constexpr int32_t Count(const StoryStep* begin, const StoryStep* end) { return static_cast<int32_t>(end - begin); }

}  // namespace

// Indexed by chapter 0 to 4. Each entry holds: steps, count, skipAbove, side1, side2, stage,
// side1X, side2X and walkIn. Chapter 2's skipAbove of 2 ignores button B during steps 0 to 2
// (CloseWithMusic, BeginMusic, Labels) and allows it from step 3. walkIn is true only for chapters
// 0 and 3, the two with a WalkIn step; chapters 1 and 2 open the wipe instead. Chapter 4 has no
// Stage step, so its fighters and stage are -1.
const StoryChapterScript StoryChapters[kStoryTextChapters] = {
    {kChapter0, Count(std::begin(kChapter0), std::end(kChapter0)), 1, AssetCollet, AssetDhast, StageAsset(1), 130, 190,
     true},
    {kChapter1, Count(std::begin(kChapter1), std::end(kChapter1)), 1, AssetCollet, AssetMetchen, StageAsset(8), 130,
     190, false},
    {kChapter2, Count(std::begin(kChapter2), std::end(kChapter2)), 2, AssetDhast, AssetIce, StageAsset(9), 110, 210,
     false},
    {kChapter3, Count(std::begin(kChapter3), std::end(kChapter3)), 2, AssetCollet, AssetNothfeir, StageAsset(10), 130,
     210, true},
    {kChapter4, Count(std::begin(kChapter4), std::end(kChapter4)), 1, -1, -1, -1, 0, 0, false},
};
