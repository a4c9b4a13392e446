#include <cmath>

#include "platform/platform.h"
#include "shell/messages.h"
#include "shell/system.h"

int32_t FramePeriod = 17;

namespace elSystem {

namespace {
// Index 0 is unused so that slot numbers index the table directly.
uint32_t g_deadlines[kWaitSlots + 1];
}  // namespace

bool SetWait(int slot, uint32_t ms) {
  if (slot < 1 || slot > kWaitSlots) return ReportError(txt::kCtxSetWait, txt::kMsgWaitOutOfRange);
  g_deadlines[slot] = plat::TimeMs() + ms;
  return true;
}

bool InitWait(int slot) {
  if (slot < 1 || slot > kWaitSlots) return ReportError(txt::kCtxInitWait, txt::kMsgWaitOutOfRange);
  g_deadlines[slot] = kIdleDeadline;
  return true;
}

bool IsWaitOver(int slot) {
  if (slot < 1 || slot > kWaitSlots) return false;
  return plat::TimeMs() >= g_deadlines[slot];
}

void InitAllWaits() {
  for (int i = 1; i <= kWaitSlots; ++i) g_deadlines[i] = kIdleDeadline;
}

uint32_t WaitDeadline(int slot) { return slot >= 1 && slot <= kWaitSlots ? g_deadlines[slot] : 0; }

void ResetWaits() {
  for (uint32_t& d : g_deadlines) d = 0;
}

void WaitFrameStep() {
  // Sleep through most of the wait and poll only the last millisecond or two, so that waiting
  // for the next step does not keep a core busy. The deadline rule is unchanged.
  while (!IsWaitOver(kFrameSlot)) {
    int32_t left = static_cast<int32_t>(g_deadlines[kFrameSlot] - plat::TimeMs());
    if (left > 2)
      plat::SleepMs(static_cast<uint32_t>(left - 2));
    else
      plat::PauseBriefly();
  }
  InitWait(kFrameSlot);
  SetWait(kFrameSlot, static_cast<uint32_t>(FramePeriod));
}

}  // namespace elSystem

int32_t ComputeFramePeriod(int32_t gameSpeed) {
  // A missing or broken setting (0 or less) would divide by zero or give a negative period that
  // removes the pacing; it counts as the usual 60.
  if (gameSpeed < 1) gameSpeed = 60;
  double q = 1000.0 / gameSpeed;
  double t = std::trunc(q);
  if (q - t < 0.5) return static_cast<int32_t>(t);
  return static_cast<int32_t>(std::trunc(q + 1));
}
