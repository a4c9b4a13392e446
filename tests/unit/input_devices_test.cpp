// Input devices: the key states, the keyboard and the pads in every control mode, hot-plugged
// pads, and what drives each side.
#include <gtest/gtest.h>

#include <initializer_list>

#include "input/input.h"
#include "net/net.h"
#include "platform/headless.h"
#include "scenes/scenes.h"
#include "shell/game_state.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace {

using plat::headless::HeadlessBackend;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = &plat::headless::Install();
    ResetGameState();
    GameSettings.ControlMode = 1;
  }

  // The keys down now, as the window system has reported them.
  void Keys(std::initializer_list<uint32_t> down) {
    for (uint32_t k = 0; k < 256; ++k)
      if (plat::IsKeyDown(k)) backend->PushKeyUp(k);
    for (uint32_t k : down) backend->PushKeyDown(k);
    plat::Event e;
    while (plat::PollEvent(e)) {
    }
  }

  PlayerInput Read(int set) {
    PlayerInput in;
    ReadPlayerInput(set, in);
    return in;
  }

  HeadlessBackend* backend = nullptr;
};

TEST(KeyStateTest, TransitionTable) {
  struct Case {
    int32_t previous;
    bool down;
    int32_t next;
  } cases[] = {
      {KeyUp, true, KeyPressed},       {KeyUp, false, KeyUp},
      {KeyPressed, true, KeyHeld},     {KeyPressed, false, KeyReleased},
      {KeyReleased, true, KeyHeld},    {KeyReleased, false, KeyUp},
      {KeyHeld, true, KeyHeld},        {KeyHeld, false, KeyReleased},
  };
  for (const Case& c : cases) EXPECT_EQ(NextKeyState(c.previous, c.down), c.next) << c.previous << " " << c.down;
}

TEST_F(InputTest, KeyboardDirectionsOfBothDeviceSets) {
  using namespace plat::vk;
  struct Case {
    std::initializer_list<uint32_t> keys;
    int32_t side1, side2;
  } cases[] = {
      {{}, 5, 5},
      {{Up, Right, 'T', 'H'}, 9, 9},
      {{Right, Down, 'H', 'B'}, 3, 3},
      {{Down, Left, 'B', 'F'}, 1, 1},
      {{Left, Up, 'F', 'T'}, 7, 7},
      {{Left, Right, 'F', 'H'}, 6, 6},       // left and right together read as right
      {{Up, Down, 'T', 'B'}, 8, 8},          // up and down together read as up
      {{Up, Down, Left, 'T', 'B', 'F'}, 1, 1},
      {{Left}, 4, 5},
      {{'B'}, 5, 2},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(Read(1).Direction, c.side1);
    EXPECT_EQ(Read(2).Direction, c.side2);
  }
}

TEST_F(InputTest, AHeldButtonReadsDownOnEveryFrameOnKeysAndPads) {
  for (int32_t mode : {1, 4}) {
    ResetInputState();
    GameSettings.ControlMode = mode;
    backend->ConnectPad(0);
    InitPads();
    Keys({plat::vk::Return, plat::vk::Shift, plat::vk::Control});
    backend->pads[0].reading.buttons = 0x7;  // buttons 1, 2, 3
    for (int frame = 0; frame < 5; ++frame) {
      PlayerInput in = Read(1);
      EXPECT_EQ(in.ButtonA, ButtonDown) << "mode " << mode << " frame " << frame;
      EXPECT_EQ(in.ButtonB, ButtonDown);
      EXPECT_EQ(in.ButtonC, ButtonDown);
    }
    Keys({});
    backend->pads[0].reading.buttons = 0;
    EXPECT_EQ(Read(1).ButtonA, 0);
  }
}

TEST_F(InputTest, PadButtonsMapToTheGamesButtons) {
  GameSettings.ControlMode = 2;
  backend->ConnectPad(0);
  InitPads();
  struct Case {
    uint32_t buttons;
    int32_t a, b, c;
  } cases[] = {{1, 0, 3, 0}, {2, 3, 0, 0}, {4, 0, 0, 3}, {8, 0, 0, 0}};
  for (const Case& c : cases) {
    backend->pads[0].reading.buttons = c.buttons;
    PlayerInput in = Read(1);
    EXPECT_EQ(in.ButtonA, c.a) << c.buttons;
    EXPECT_EQ(in.ButtonB, c.b) << c.buttons;
    EXPECT_EQ(in.ButtonC, c.c) << c.buttons;
  }
}

TEST_F(InputTest, PadAxesAgainstTheRestPosition) {
  GameSettings.ControlMode = 2;
  backend->ConnectPad(0);
  backend->pads[0].reading.x = backend->pads[0].reading.y = 32000;
  InitPads();
  ASSERT_EQ(PadRest[0].X, 32000);
  struct Case {
    uint32_t x, y;
    int32_t direction;
  } cases[] = {
      {32000, 32000, 5}, {16000, 32000, 4},  // exactly half the rest is low
      {16001, 32000, 5}, {48000, 32000, 6},  // exactly one and a half times is high
      {47999, 32000, 5}, {32000, 16000, 8}, {32000, 48000, 2},
      {0, 0, 7},         {65535, 0, 9},     {0, 65535, 1}, {65535, 65535, 3},
  };
  for (const Case& c : cases) {
    backend->pads[0].reading.x = c.x;
    backend->pads[0].reading.y = c.y;
    EXPECT_EQ(Read(1).Direction, c.direction) << c.x << "," << c.y;
  }
}

TEST_F(InputTest, AutomaticModeLetsAPadThatShowsAnythingWinTheFrame) {
  GameSettings.ControlMode = 0;
  backend->ConnectPad(0);
  InitPads();
  Keys({plat::vk::Left, plat::vk::Return});
  PlayerInput in = Read(1);
  EXPECT_EQ(in.Direction, 4) << "a resting pad leaves the keyboard in charge";
  EXPECT_EQ(in.ButtonA, ButtonDown);
  backend->pads[0].reading.x = 65535;
  in = Read(1);
  EXPECT_EQ(in.Direction, 6);
  EXPECT_EQ(in.ButtonA, 0) << "the keyboard is not read in a frame the pad shows something";
  backend->pads[0].reading.x = 32767;
  backend->pads[0].reading.buttons = 4;
  in = Read(1);
  EXPECT_EQ(in.Direction, 5);
  EXPECT_EQ(in.ButtonC, ButtonDown);
  // Without a pad the keyboard drives the side.
  backend->DisconnectPad(0);
  EXPECT_EQ(Read(1).Direction, 4);
}

TEST_F(InputTest, ModeThreeReadsTheSecondPadForSideTwoEvenWithOnePad) {
  GameSettings.ControlMode = 3;
  backend->ConnectPad(0);
  backend->pads[0].reading.x = 0;
  Keys({'F', plat::vk::Right});
  InitPads();
  EXPECT_EQ(Read(2).Direction, 5) << "pad 1 is absent";
  EXPECT_EQ(Read(1).Direction, 6) << "side 1 keeps the keyboard";
}

TEST_F(InputTest, AModeOutsideTheTableLeavesTheRecordAlone) {
  Keys({plat::vk::Up, plat::vk::Return});
  for (int32_t mode : {-1, 5, 99}) {
    GameSettings.ControlMode = mode;
    PlayerInput in;
    in.Direction = 3;
    in.ButtonB = ButtonDown;
    ReadPlayerInput(1, in);
    EXPECT_EQ(in.Direction, 3) << mode;
    EXPECT_EQ(in.ButtonB, ButtonDown) << mode;
    EXPECT_EQ(in.ButtonA, 0) << mode;
  }
}

TEST_F(InputTest, BlockedInputReadsEveryKeyAndButtonAsUp) {
  GameSettings.ControlMode = 0;
  backend->ConnectPad(1);
  InitPads();
  backend->pads[1].reading.buttons = 2;
  Keys({plat::vk::Up, plat::vk::Return});
  InputBlocked = true;
  PlayerInput in = Read(1);
  EXPECT_EQ(in.Direction, 5);
  EXPECT_EQ(in.ButtonA, 0);
  EXPECT_EQ(Read(2).ButtonA, 0);
  int32_t state = KeyHeld;
  PollKey(plat::vk::Return, state);
  EXPECT_EQ(state, KeyUp);
  InputBlocked = false;
  EXPECT_EQ(Read(1).ButtonA, ButtonDown);
}

TEST_F(InputTest, PadsThatComeAndGoWhileTheGameRuns) {
  GameSettings.ControlMode = 0;
  InitPads();  // no pad at start-up: no rest position
  EXPECT_EQ(Read(1).Direction, 5);
  // Plugged in later: its rest position is taken when it arrives, so it reads centred and the
  // keyboard still drives the side.
  backend->ConnectPad(0);
  Keys({plat::vk::Down});
  EXPECT_EQ(Read(1).Direction, 2);
  EXPECT_EQ(PadRest[0].X, 32767);
  backend->pads[0].reading.x = 65535;
  backend->pads[0].reading.buttons = 2;
  EXPECT_EQ(Read(1).Direction, 6);
  // Pulled out mid-fight with a button down: neutral, the keyboard takes over.
  backend->DisconnectPad(0);
  Keys({});
  PlayerInput in = Read(1);
  EXPECT_EQ(in.Direction, 5);
  EXPECT_EQ(in.ButtonA, 0);
  EXPECT_EQ(ReadPadButton(0, 2), KeyUp);
  // Plugged in again with a different centre: the new rest position counts.
  backend->ConnectPad(0);
  backend->pads[0].reading.x = backend->pads[0].reading.y = 30000;
  EXPECT_EQ(Read(1).Direction, 5);
  EXPECT_EQ(PadRest[0].X, 30000);
  // A second pad drives side 2 alone.
  backend->ConnectPad(1);
  backend->pads[1].reading.y = 0;
  EXPECT_EQ(Read(2).Direction, 8);
  EXPECT_EQ(Read(1).Direction, 5);
}

TEST_F(InputTest, ModeHotkeysNeedTwoFramesAndOnlyBeforeAnyChoice) {
  SceneId = SceneCharacterSelect;
  SceneStep = 2;
  PlayMode = 1;
  Keys({'2'});
  UpdateSideInputs();
  EXPECT_EQ(PlayMode, 1) << "a one-frame tap does nothing";
  UpdateSideInputs();
  EXPECT_EQ(PlayMode, 4);
  Keys({'1'});
  UpdateSideInputs();
  UpdateSideInputs();
  EXPECT_EQ(PlayMode, 1);

  struct Case {
    const char* what;
    int32_t phase, step;
    uint8_t confirmed;
  } closed[] = {
      {"a side has confirmed", 0, 2, 1},
      {"the partners are being chosen", 1, 2, 0},
      {"the mode menu is open", 0, 6, 0},
  };
  for (const Case& c : closed) {
    SelectPhase = c.phase;
    SceneStep = c.step;
    Side1Confirmed = c.confirmed;
    PlayMode = 1;
    Keys({'2'});
    UpdateSideInputs();
    UpdateSideInputs();
    UpdateSideInputs();
    EXPECT_EQ(PlayMode, 1) << c.what;
  }
  // Outside the character select the digits do nothing.
  SelectPhase = 0;
  SceneStep = 2;
  Side1Confirmed = 0;
  SceneId = SceneTitle;
  UpdateSideInputs();
  UpdateSideInputs();
  EXPECT_EQ(PlayMode, 1);
}

TEST_F(InputTest, WhichDevicesDriveWhichSideByPlayMode) {
  GameSettings.ControlMode = 1;
  Keys({plat::vk::Left, 'H'});
  struct Case {
    int32_t playMode, scene, role;
    int32_t side1, side2;  // SideInput directions after the frame (both start at 2)
  } cases[] = {
      {0, SceneFight, 0, 4, 2},      // side 2 keeps what it held: nothing drives it
      {1, SceneFight, 0, 4, 5},      // the CPU drives side 2 (a new fight: released)
      {1, SceneTitle, 0, 4, 2},      // …only in the fight
      {4, SceneTitle, 0, 4, 6},
      {5, SceneFight, 0, 5, 5},      // the demonstration: the CPU drives both, no device
      {3, SceneFight, 1, 4, 2},      // network host
      {3, SceneFight, 0, 2, 4},      // network joiner: its keys drive side 2 in the fight
      {3, SceneTitle, 0, 4, 2},
  };
  for (const Case& c : cases) {
    PlayMode = c.playMode;
    SceneId = c.scene;
    NetRole = c.role;
    SideInput[0].Direction = SideInput[1].Direction = 2;
    UpdateSideInputs();
    EXPECT_EQ(SideInput[0].Direction, c.side1) << "PlayMode " << c.playMode << " scene " << c.scene;
    EXPECT_EQ(SideInput[1].Direction, c.side2) << "PlayMode " << c.playMode << " scene " << c.scene;
  }
}

// ---- the players' own keys and buttons (controls.ini) ---------------------------------------------

TEST_F(InputTest, ARemappedKeyDrivesItsActionAndTheOldOneNoLonger) {
  PlayerControls = plat::ParseControls("[Controls]\nSide1A=Space\nSide1Up=W\nSide2A=Return\nSide2Right=Right\nSide1Right=D\n");
  Keys({plat::vk::Space, 'W'});
  EXPECT_EQ(Read(1).ButtonA, ButtonDown);
  EXPECT_EQ(Read(1).Direction, 8);
  Keys({plat::vk::Return, plat::vk::Up});  // side 1's old keys: now side 2's A, and nothing
  EXPECT_EQ(Read(1).ButtonA, 0);
  EXPECT_EQ(Read(1).Direction, 5);
  EXPECT_EQ(Read(2).ButtonA, ButtonDown);
  Keys({plat::vk::Right});
  EXPECT_EQ(Read(2).Direction, 6);
  EXPECT_EQ(Read(1).Direction, 5);
}

TEST_F(InputTest, ARemappedPadButtonDrivesItsAction) {
  PlayerControls = plat::ParseControls("[Controls]\nPad1A=North\nPad1C=South\n");
  GameSettings.ControlMode = 2;
  backend->ConnectPad(0);
  InitPads();
  backend->pads[0].reading.buttons = 1u << (plat::kPadNorth - 1);
  PlayerInput in = Read(1);
  EXPECT_EQ(in.ButtonA, ButtonDown);
  EXPECT_EQ(in.ButtonC, 0);
  backend->pads[0].reading.buttons = 1u << (plat::kPadSouth - 1);
  in = Read(1);
  EXPECT_EQ(in.ButtonA, 0);
  EXPECT_EQ(in.ButtonC, ButtonDown);
}

// The pause and back keys are the players' own: the old ones no longer act.
TEST_F(InputTest, ThePauseAndBackKeysFollowTheMap) {
  PlayerControls = plat::ParseControls("[Controls]\nPause=P\nBack=Backspace\n");
  SceneId = SceneFight;
  elSystem::OnKeyDown(plat::vk::F1);
  EXPECT_EQ(SceneId, SceneFight);
  elSystem::OnKeyDown('P');
  EXPECT_EQ(SceneId, ScenePause);
  SceneId = SceneFight;
  elSystem::OnKeyDown(plat::vk::Escape);
  EXPECT_EQ(SceneId, SceneFight);
  elSystem::OnKeyDown(plat::vk::Back);
  EXPECT_EQ(SceneId, SceneLoading);
}

}  // namespace
