// Input: the keyboard and the two pads read into one PlayerInput per side, the control modes, and
// the inputs that drive the sides.
#pragma once

#include <cstdint>

#include "platform/controls.h"

constexpr int32_t ButtonDown = 3;

struct PlayerInput {
  int32_t Direction = 5;  // numpad digit as seen on the screen
  int32_t ButtonA = 0;    // ButtonDown (3) while down, 0 while up
  int32_t ButtonB = 0;
  int32_t ButtonC = 0;
};

extern PlayerInput DeviceInput[2];  // what each side's own devices show, read every frame
extern PlayerInput SideInput[2];    // what actually drives each side

// The four-state edge tracker of a key or a pad button.
enum KeyStateValue : int32_t {
  KeyUp = 0,        // up now and at the previous poll
  KeyPressed = 1,   // down now, up at the previous poll
  KeyReleased = 2,  // up now, down at the previous poll
  KeyHeld = 3,      // down now, and the previous poll was not KeyUp
};

// The state after a poll that found the key down or up.
int32_t NextKeyState(int32_t previous, bool down);

// Advances `state` by the key's state as the message queue knows it; forced to KeyUp while
// InputBlocked is set.
void PollKey(uint32_t vk, int32_t& state);
// Pad 0 or 1, button 1..plat::kPadButtons: the button's tracked state (KeyUp, without touching it,
// when the pad cannot be read or the numbers are out of range).
int32_t ReadPadButton(int pad, int button);
// Pad 0 or 1: the stick's direction digit against the pad's rest position; 5 when it cannot be
// read.
int32_t ReadPadDirection(int pad);
// Reads device set 1 (side 1's keys and pad 0) or 2 (side 2's keys and pad 1) into the record by
// the ControlMode of the settings and the players' keys and buttons (PlayerControls); a mode
// outside 0..4 leaves the record as it was.
void ReadPlayerInput(int deviceSet, PlayerInput& out);
// After both device sets were read this frame: a pad's pause button pressed acts as the pause key,
// its back button as the back key (the pads the control mode did not read this frame do nothing).
void ReadPadMenuButtons();
// Fills SideInput for this frame from the devices (and, with the CPU opponent and network play,
// from them): the mode hotkeys of the character select, then the devices by PlayMode.
void UpdateSideInputs();
// Samples the pads' rest positions and clears their button states (display setup).
void InitPads();

// Where each pad's stick rests. A pad that could not be read when it was sampled, or that has
// arrived since (a new connection number), takes its rest position at its next reading.
struct PadRestPosition {
  int32_t X, Y;
};
extern PadRestPosition PadRest[2];

// The players' own keys and pad buttons (controls.ini), read once at start-up; the defaults until
// then. They change nothing of the game state themselves: they only say which key is which.
extern plat::ControlMap PlayerControls;
void ReadPlayerControls();

// Every input value back to program start (tests and replays).
void ResetInputState();
