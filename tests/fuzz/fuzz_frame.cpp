// Frame data: any bytes must read without a fault and leave every cell, sound and amount in
// range and every name terminated; an actor then plays the animations the data describes without
// leaving its tables.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "actors/actor_table.h"
#include "actors/motion_data.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool InRange(int32_t v) { return v >= -kValueLimit && v <= kValueLimit; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AnimSet& set = MotionSets[MotionCommon].Anims;
  ParseFrameData(data, size, set);
  for (const Animation& a : set.Anims) {
    Check(std::memchr(a.Name, '\0', kAnimNameSize) != nullptr);
    for (int f = 0; f < kFrameCount; ++f) {
      Check(a.Cell[f] >= kEndMarker && a.Cell[f] < kCellCount);
      Check(a.Flags[f].Sound >= 0 && a.Flags[f].Sound <= kMaxSound);
      Check(InRange(a.Duration[f]) && InRange(a.Damage[f]) && InRange(a.Push[f]) && InRange(a.Dx[f]) &&
            InRange(a.Dy[f]));
    }
  }
  // The first animations, which short inputs reach, played for a while both ways round.
  for (int anim = 0; anim < 3; ++anim) {
    CreateActor(77, 5, KindCommonEffect, 11, MotionCommon);
    Actor& actor = ActorTable[5];
    actor.Anim = anim;
    actor.Facing = static_cast<uint32_t>(anim & 1);
    for (int tick = 0; tick < 400; ++tick) {
      if (TickActorFrame(5)) {
        if (anim == 2)
          ApplyActorFrameOrSwitch(5, 0, anim);
        else
          ApplyActorFrame(5);
      }
      Check(actor.Frame >= 0 && actor.Frame <= kFrameCount);
      Check(actor.Cell >= kEndMarker && actor.Cell < kCellCount);
    }
  }
  return 0;
}
