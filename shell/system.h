// The engine class elSystem: wait slots and frame pacing, the error box, the program directory.
// The shell's loop-level operations of elSystem (OnKeyDown, Quit, ResetFrameClock) are declared
// in shell/shell.h.
#pragma once

#include <cstdint>

namespace elSystem {

constexpr int kWaitSlots = 10;           // slots 1..10; there is no slot 0
constexpr uint32_t kIdleDeadline = 999999999u;
constexpr int kMusicSlot = 1;            // intro-to-loop hand-over of the music
constexpr int kPhaseSlot = 2;            // scene phase timers
constexpr int kRollSlot = 5;             // staff roll and ending timers
constexpr int kFrameSlot = 9;            // fixed-step frame pacing

// Slot 1..10: deadline = now + ms (wrapping), true. Any other slot: error box, false.
bool SetWait(int slot, uint32_t ms);
// Slot 1..10: deadline = the idle value, true. Any other slot: error box, false.
bool InitWait(int slot);
// True when now ≥ the slot's deadline (unsigned). Callers pass slots 1..10 only; any other
// number reads as not over.
bool IsWaitOver(int slot);
// Every slot to the idle deadline.
void InitAllWaits();
// Fixed-step pacing: waits until slot 9 is over, then re-arms it with FramePeriod from that
// moment (lost time is not caught up). Sleeps until shortly before the deadline.
void WaitFrameStep();
// The deadline of a slot (tests and the music hand-over read it); 0 for a bad slot.
uint32_t WaitDeadline(int slot);
// Sets every slot back to 0, as before display setup (tests).
void ResetWaits();

}  // namespace elSystem

// Milliseconds per fixed-step frame.
extern int32_t FramePeriod;
// 1000 / gameSpeed rounded half up; a speed below 1 counts as 60.
int32_t ComputeFramePeriod(int32_t gameSpeed);

// Shows the error box "context : message" titled "エラー発生" and returns false.
bool ReportError(const char* context, const char* message);

// The directory the game's content names are taken from, ending with '/': the program's own
// directory. The same text on every call.
const char* GetProgramDirectory();
