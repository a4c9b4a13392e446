// Reading the keyboard and the pads into the sides' inputs.
#include "input/input.h"

PlayerInput DeviceInput[2];
PlayerInput SideInput[2];

// The device reading, the control modes and the pads are added with the input layer; until then
// every side reads as neutral.
void ReadPlayerInput(int deviceSet, PlayerInput& out) { (void)deviceSet; (void)out; }
void UpdateSideInputs() {}
void InitPads() {}
