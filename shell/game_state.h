// The game's state as a whole, for replays and tests: one hash of every table the game keeps, a
// one-line trace of a frame, the named values that recorded tests compare, and the reset to
// program start. Only game state counts here: never addresses, the wall clock or pictures.
#pragma once

#include <cstdint>
#include <string>

// Every value the game keeps back to what it is when the program starts.
void ResetGameState();

// FNV-1a over every table of the game state.
uint64_t GameStateHash();

// "scene S step T | COLLET X x Y y State 0x1001 Anim a Cell c Health h Power p | …"
std::string GameStateTrace();

// A named value of the state: SceneId, SceneStep, SceneFrame, PlayMode, AppMode, FreezeMask,
// FreezeTimer, HideMask, HideTimer, Random; side1.F / side2.F for a fighter's actor field (X, Y,
// State, Anim, Frame, Cell, Facing, Kind, Asset, GuardFlag, AirAttackDone, JumpKind, PowerMode,
// DrawLayer, VulnerableTo, Age) or its side's value (Health, Power, ComboCount, ComboTimer,
// ComboShown, ContactCount, Momentum, Stock, Voice); input1.F / input2.F and device1.F / device2.F
// for the SideInput and DeviceInput fields (Direction, ButtonA, ButtonB, ButtonC); actorN.F for
// any actor field; history1 / history2 for the newest ten directions as a number (0 while the
// history is not full); count(F=V,…) for the number of actors whose fields have those values;
// availableN for whether asset N can be chosen (the roster with the unlock keys last read).
// False when the name is unknown.
bool GameStateValue(const std::string& name, int64_t& value);

// What a recorded test may set before a frame: side1.F / side2.F (Health, Power, ContactCount,
// Momentum, ComboCount, and the fighter's X, Y, State, Frame, FrameTimer, Facing, GuardFlag,
// AirAttackDone, PowerMode, Age), actorN.F for those actor fields, RoundTimer, CameraX, CameraY.
// False when the name cannot be set.
bool GameStateSettable(const std::string& name);
bool GameStateSet(const std::string& name, int64_t value);

// A whole string as a number (decimal, or hexadecimal after 0x, with an optional sign), as the
// recorded tests write values.
bool ParseStateNumber(const std::string& text, int64_t& value);
