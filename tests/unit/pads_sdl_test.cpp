// The SDL backend's pads, driven by SDL's virtual joysticks: the axis scale and the dead zone, the
// buttons, the d-pad, and pads that arrive and leave.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "platform/controls.h"
#include "platform/pads_sdl.h"
#include "support/test_env.h"

namespace {

class SdlPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_TRUE(pads.Start()) << SDL_GetError();
    Pump();
    // Real devices of the machine running the tests would take the numbers first.
    plat::PadReading r;
    if (pads.Read(0, r) || pads.Read(1, r)) GTEST_SKIP() << "this machine has pads of its own";
  }
  void TearDown() override {
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    Pump();
    pads.Stop();
  }

  void Pump() {
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e)) pads.HandleEvent(e);
  }

  // A virtual pad with SDL's standard controller layout; its joystick, for setting its state.
  SDL_Joystick* Attach(bool taken = true) {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Test Pad";
    int index = SDL_JoystickAttachVirtualEx(&d);
    EXPECT_GE(index, 0) << SDL_GetError();
    Pump();
    SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (taken) {
      EXPECT_NE(j, nullptr) << "the pad was not opened";
    }
    return j;
  }
  void Detach(SDL_Joystick* j) {
    SDL_JoystickID id = SDL_JoystickInstanceID(j);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    Pump();
  }
  void Set(SDL_Joystick* j, int axisX, int axisY, std::initializer_list<int> buttons) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(j, b, 0);
    for (int b : buttons) SDL_JoystickSetVirtualButton(j, b, 1);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(axisX));
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(axisY));
    SDL_JoystickUpdate();
    Pump();
  }

  plat::SdlPads pads;
};

TEST_F(SdlPadsTest, AxesButtonsAndTheDpad) {
  SDL_Joystick* j = Attach();
  plat::PadReading r;
  ASSERT_TRUE(pads.Read(0, r));
  EXPECT_FALSE(pads.Read(1, r));
  struct Case {
    int x, y;
    std::initializer_list<int> buttons;
    uint32_t rx, ry, mask;
  } cases[] = {
      {0, 0, {}, 32767, 32767, 0},
      {3000, -3000, {}, 32767, 32767, 0},  // inside the dead zone
      {-32768, 32767, {}, 0, 65535, 0},
      {20000, 0, {}, 52768, 32767, 0},
      // Right, bottom and left face buttons are the game's buttons 1, 2 and 3.
      {0, 0, {SDL_CONTROLLER_BUTTON_B}, 32767, 32767, 1},
      {0, 0, {SDL_CONTROLLER_BUTTON_A}, 32767, 32767, 2},
      {0, 0, {SDL_CONTROLLER_BUTTON_X}, 32767, 32767, 4},
      {0, 0, {SDL_CONTROLLER_BUTTON_Y}, 32767, 32767, 8},
      {0, 0, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP}, 0, 0, 0},
      {0, 0, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN}, 65535, 65535, 0},
  };
  for (const Case& c : cases) {
    Set(j, c.x, c.y, c.buttons);
    ASSERT_TRUE(pads.Read(0, r));
    EXPECT_EQ(r.x, c.rx) << c.x << "," << c.y;
    EXPECT_EQ(r.y, c.ry) << c.x << "," << c.y;
    EXPECT_EQ(r.buttons, c.mask) << c.x << "," << c.y;
  }
}

TEST_F(SdlPadsTest, PadsKeepTheOrderTheyArrivedInAndANewcomerTakesTheFreeNumber) {
  SDL_Joystick* first = Attach();
  SDL_Joystick* second = Attach();
  Set(first, -32768, 0, {});
  Set(second, 32767, 0, {});
  plat::PadReading r0, r1;
  ASSERT_TRUE(pads.Read(0, r0));
  ASSERT_TRUE(pads.Read(1, r1));
  EXPECT_EQ(r0.x, 0u);
  EXPECT_EQ(r1.x, 65535u);
  uint32_t firstConnection = r0.connection;

  // The first pad is pulled out: pad 0 reads as absent, pad 1 goes on.
  Detach(first);
  EXPECT_FALSE(pads.Read(0, r0));
  ASSERT_TRUE(pads.Read(1, r1));
  EXPECT_EQ(r1.x, 65535u);

  // A pad plugged in now becomes pad 0, with a new connection number.
  SDL_Joystick* third = Attach();
  Set(third, 0, -32768, {});
  ASSERT_TRUE(pads.Read(0, r0));
  EXPECT_EQ(r0.y, 0u);
  EXPECT_NE(r0.connection, firstConnection);
  // A third pad while both numbers are taken is not used.
  EXPECT_EQ(Attach(false), nullptr);
  ASSERT_TRUE(pads.Read(1, r1));
  EXPECT_EQ(r1.x, 65535u);
}

// Every button of a pad in SDL's standard layout has its platform number (the face buttons by
// their place, start and back, the triggers pulled), and, with pad events on, presses and stick
// moves arrive as PadDown and PadUp events.
TEST_F(SdlPadsTest, ButtonsTriggersAndPadEvents) {
  SDL_Joystick* j = Attach();
  plat::PadReading r;
  struct Case {
    int button;
    uint32_t mask;
  } cases[] = {{SDL_CONTROLLER_BUTTON_BACK, 1u << 6}, {SDL_CONTROLLER_BUTTON_START, 1u << 7},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1u << 4}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 1u << 11}};
  for (const Case& c : cases) {
    Set(j, 0, 0, {c.button});
    ASSERT_TRUE(pads.Read(0, r));
    EXPECT_EQ(r.buttons, c.mask) << c.button;
  }
  Set(j, 0, 0, {});
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  SDL_JoystickUpdate();
  Pump();
  ASSERT_TRUE(pads.Read(0, r));
  EXPECT_EQ(r.buttons, 1u << 9);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);

  // Events: a press of start, the stick pushed left then let go.
  std::vector<plat::Event> events;
  auto collect = [&] {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      plat::Event out;
      if (pads.TranslateInput(e, out)) events.push_back(out);
    }
  };
  collect();
  events.clear();
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1);
  collect();
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  collect();
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -25000);  // still left: nothing new
  collect();
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 0);
  collect();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, plat::EventKind::PadDown);
  EXPECT_EQ(events[0].button, plat::kPadStart);
  EXPECT_EQ(events[0].code, 0u);
  EXPECT_EQ(events[1].kind, plat::EventKind::PadDown);
  EXPECT_EQ(events[1].button, plat::kPadDirLeft);
  EXPECT_EQ(events[2].kind, plat::EventKind::PadUp);
  EXPECT_EQ(events[2].button, plat::kPadDirLeft);
}

// Face buttons are taken by their place on every brand of pad; the layouts of unusual pads come
// from gamecontrollerdb.txt in the settings directory and from SDL_GAMECONTROLLERCONFIG.
TEST(SdlPadMappings, TheSettingsFileAndTheVariableAddLayouts) {
  testenv::TempDir config;
  const char* kFromFile = "03000000aaaa0000bbbb000000000000,Tarnel Test File Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,";
  const char* kFromVariable = "03000000cccc0000dddd000000000000,Tarnel Test Env Pad,a:b1,b:b0,leftx:a0,lefty:a1,platform:Linux,";
  config.Write("tarnel3/gamecontrollerdb.txt", std::string("# pads\n") + kFromFile + "\n");
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  setenv("SDL_GAMECONTROLLERCONFIG", kFromVariable, 1);
  {
    plat::SdlPads pads;
    ASSERT_TRUE(pads.Start()) << SDL_GetError();
    for (const char* guid : {"03000000aaaa0000bbbb000000000000", "03000000cccc0000dddd000000000000"}) {
      char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
      EXPECT_NE(mapping, nullptr) << guid;
      SDL_free(mapping);
    }
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS), "0");
    pads.Stop();
  }
  unsetenv("SDL_GAMECONTROLLERCONFIG");
}

}  // namespace
