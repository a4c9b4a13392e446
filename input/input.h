// Input: one PlayerInput per side from the keyboard and the pads, and the inputs that drive the
// sides.
#pragma once

#include <cstdint>

constexpr int32_t ButtonDown = 3;

struct PlayerInput {
  int32_t Direction = 5;  // numpad digit as seen on the screen
  int32_t ButtonA = 0;    // ButtonDown (3) while down, 0 while up
  int32_t ButtonB = 0;
  int32_t ButtonC = 0;
};

extern PlayerInput DeviceInput[2];  // what each side's own devices show, read every frame
extern PlayerInput SideInput[2];    // what actually drives each side

// Reads device set 1 (side 1's keys and pad 0) or 2 (side 2's keys and pad 1) into the record.
void ReadPlayerInput(int deviceSet, PlayerInput& out);
// Fills SideInput for this frame from the devices, the CPU opponent or the network.
void UpdateSideInputs();
// Samples the pads' rest positions (display setup).
void InitPads();
