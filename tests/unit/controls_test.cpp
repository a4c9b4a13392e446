// The players' keys and pad buttons: controls.ini read with its bad and conflicting entries left
// out, and written whole and atomically (the game driven by them: input_devices_test.cpp).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "input/input.h"
#include "platform/controls.h"
#include "support/test_env.h"

namespace {

namespace vk = plat::vk;
using plat::ControlMap;

ControlMap Parsed(const std::string& entries, std::string* ignored = nullptr) {
  return plat::ParseControls("[Controls]\n" + entries, ignored);
}

TEST(ControlsFile, EntriesAreTakenOrLeftOutOneByOne) {
  const ControlMap defaults = plat::DefaultControls();
  struct Case {
    const char* what;
    std::string entries;
    int action;          // the key action looked at
    uint32_t key;        // what it must be
    bool noted;          // whether the entry is reported as left out
  } cases[] = {
      {"a key by name", "Side1A=Space\n", plat::kKeyA, vk::Space, false},
      {"names without regard to case", "side2up=w\n", plat::SideKey(1, plat::kKeyUp), 'W', false},
      {"an unknown name", "Side1A=Spacebar\n", plat::kKeyA, vk::Return, true},
      {"a key the game keeps", "Side1A=F2\n", plat::kKeyA, vk::Return, true},
      {"a key a default keeps", "Side1A=Shift\n", plat::kKeyA, vk::Return, true},
      {"a key two entries want", "Side1A=Q\nSide1B=Q\n", plat::kKeyA, vk::Return, true},
      {"two keys swapped", "Side1A=Shift\nSide1B=Return\n", plat::kKeyA, vk::Shift, false},
      {"the pause and back keys", "Pause=P\nBack=Backspace\n", plat::kKeyBack, vk::Back, false},
  };
  for (const Case& c : cases) {
    std::string ignored;
    ControlMap m = Parsed(c.entries, &ignored);
    EXPECT_EQ(m.key[c.action], c.key) << c.what;
    EXPECT_EQ(!ignored.empty(), c.noted) << c.what << ": " << ignored;
    // Whatever the file says, no key ever drives two actions.
    for (int a = 0; a < plat::kKeyActions; ++a) EXPECT_EQ(plat::KeyConflict(m, a, m.key[a]), -1) << c.what;
  }
  EXPECT_EQ(Parsed(""), defaults);
  std::string ignored;
  Parsed("Side1A=Q\nSide1B=Q\n", &ignored);
  EXPECT_EQ(ignored, "Side1A=Q (key used twice), Side1B=Q (key used twice)");
}

TEST(ControlsFile, PadButtonsArePerSideAndTheTextRoundTrips) {
  // The same button may serve both sides; one side's two actions may not share one.
  ControlMap m = Parsed("Pad1A=North\nPad2A=North\nPad1Pause=Button13\n");
  EXPECT_EQ(m.pad[plat::SidePad(0, plat::kPadA)], plat::kPadNorth);
  EXPECT_EQ(m.pad[plat::SidePad(1, plat::kPadA)], plat::kPadNorth);
  EXPECT_EQ(m.pad[plat::SidePad(0, plat::kPadPause)], 13);
  m = Parsed("Pad1A=East\nPad2C=Trigger\n");
  EXPECT_EQ(m.pad[plat::SidePad(0, plat::kPadA)], plat::kPadSouth) << "East is side 1's B";
  EXPECT_EQ(m.pad[plat::SidePad(1, plat::kPadC)], plat::kPadWest);

  m = Parsed("Side1Up=W\nSide1Left=A\nSide1Down=S\nSide1Right=D\nSide1A=J\nPause=P\nPad2B=RightTrigger\n");
  EXPECT_EQ(plat::ParseControls(plat::ControlsText(m)), m);
  EXPECT_EQ(plat::ParseControls(plat::ControlsText(plat::DefaultControls())), plat::DefaultControls());
}

class ControlsFileTest : public testenv::GameTest {};

// A writer killed at any moment leaves the file whole: the old map or the new, never a mix.
TEST_F(ControlsFileTest, KillMidWriteLeavesTheOldOrTheNewFile) {
  ControlMap a = plat::DefaultControls(), b = Parsed("Side1A=Space\nSide2A=Q\nPause=P\nPad1A=North\n");
  ASSERT_TRUE(plat::SaveControls(a));
  for (int round = 0; round < 20; ++round) {
    pid_t child = fork();
    if (child == 0) {
      for (int i = 0;; ++i) plat::SaveControls(i % 2 ? a : b);
    }
    usleep(static_cast<useconds_t>(2000 + round * 700));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string ignored;
    ControlMap read = plat::ParseControls(config.Read("tarnel3/controls.ini"), &ignored);
    EXPECT_TRUE(read == a || read == b) << "round " << round;
    EXPECT_EQ(ignored, "") << "round " << round;
  }
}

TEST_F(ControlsFileTest, TheGameReadsItAtStartAndSaysWhatItLeftOut) {
  config.Write("tarnel3/controls.ini", "[Controls]\nSide1A=Space\nSide1B=Space\nSide2C=Nowhere\nBack=Q\n");
  testing::internal::CaptureStderr();
  ReadPlayerControls();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(PlayerControls.key[plat::kKeyA], vk::Return);
  EXPECT_EQ(PlayerControls.key[plat::kKeyBack], 'Q');
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("left out Side2C=Nowhere (unknown key), Side1A=Space (key used twice), Side1B=Space (key used twice)"),
            std::string::npos)
      << err;
}

}  // namespace
