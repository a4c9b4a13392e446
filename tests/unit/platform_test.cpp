// The platform services the shell relies on: the settings-file semantics, the content path
// resolver, the random generator, Shift-JIS conversion, the single-instance lock and starting a
// program.
#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/instance.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "platform/sjis.h"
#include "support/test_env.h"

namespace {

using testenv::GameTest;

class ProfileTest : public GameTest {
 protected:
  std::string Get(const char* key, const char* def = "NoExist", size_t size = 64) {
    std::vector<char> buffer(size, 'x');
    size_t n = plat::ProfileGetString("Tarnel3", key, def, buffer.data(), size, "Tarnel3.ini");
    EXPECT_EQ(n, std::strlen(buffer.data()));
    return buffer.data();
  }
};

TEST_F(ProfileTest, ReadsValuesWithTheFileRulesTheSettingsRelyOn) {
  WriteSettings(
      "; written by hand\r\n"
      "[other]\r\nGameSpeed=5\r\n"
      "[tarnel3]\r\n"
      "  gamespeed =  45  \r\n"
      "Empty=\r\n"
      "Quoted=\" a b \"\r\n"
      "Long=" + std::string(100, 'L') + "\r\n"
      "Twice=first\r\nTwice=second\r\n"
      "[Tarnel3]\r\nLater=ignored\r\n");
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"GameSpeed", "45"},          // case-insensitive section and key, blanks trimmed, CR LF
      {"Empty", ""},                // present but empty: "" rather than the default
      {"Quoted", " a b "},          // one pair of surrounding quotes removed
      {"Missing", "NoExist"},       // missing key: the default
      {"Twice", "first"},           // the first of two equal keys
      {"Later", "NoExist"},         // only the first section of that name counts
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.key), c.expected) << c.key;
  EXPECT_EQ(Get("Long"), std::string(63, 'L'));  // cut to the buffer size − 1
  EXPECT_EQ(Get("Long", "NoExist", 1), "");
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) { EXPECT_EQ(Get("GameSpeed"), "NoExist"); }

TEST_F(ProfileTest, WritesReplaceOnlyTheirKeysAndKeepEverythingElse) {
  WriteSettings("; note\n[Other]\nA=1\n[Tarnel3]\nExist=Exist\nNothfeir=Exist\nGameSpeed=60\n\n[Last]\nB=2\n");
  ASSERT_TRUE(plat::ProfileWriteStrings("Tarnel3", {{"GameSpeed", "61"}, {"DisplayMode", "1"}}, "Tarnel3.ini"));
  EXPECT_EQ(config.Read("tarnel3/Tarnel3.ini"),
            "; note\n[Other]\nA=1\n[Tarnel3]\nExist=Exist\nNothfeir=Exist\nGameSpeed=61\nDisplayMode=1\n\n[Last]\nB=2\n");
}

TEST_F(ProfileTest, FirstWriteCreatesTheDirectoryAndTheFile) {
  ASSERT_TRUE(plat::ProfileWriteString("Tarnel3", "OldCollet", "Exist", "Tarnel3.ini"));
  EXPECT_EQ(config.Read("tarnel3/Tarnel3.ini"), "[Tarnel3]\nOldCollet=Exist\n");
  // No temporary or half-written file is left beside it.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(config.File("tarnel3")))
    if (e.path().filename().string()[0] != '.' && e.path().extension() != ".lock") ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ProfileTest, RefusesNamesAndValuesThatWouldChangeTheFileStructure) {
  EXPECT_FALSE(plat::ProfileWriteString("Tarnel3", "Key", "a\nPassword=1", "Tarnel3.ini"));
  EXPECT_FALSE(plat::ProfileWriteString("Tarnel3", "Pass=word", "1", "Tarnel3.ini"));
  EXPECT_FALSE(plat::ProfileWriteString("Tarnel3", "Key", "1", "../Tarnel3.ini"));
  EXPECT_FALSE(plat::ProfileWriteString("Tarnel3", "Key", "1", "dir/Tarnel3.ini"));
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(ProfileTest, ConcurrentWritersLoseNoKey) {
  // Two writers updating different keys at the same time: the lock keeps both.
  std::thread a([] {
    for (int i = 0; i < 40; ++i) plat::ProfileWriteString("Tarnel3", ("A" + std::to_string(i)).c_str(), "1", "Tarnel3.ini");
  });
  std::thread b([] {
    for (int i = 0; i < 40; ++i) plat::ProfileWriteString("Tarnel3", ("B" + std::to_string(i)).c_str(), "2", "Tarnel3.ini");
  });
  a.join();
  b.join();
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(Get(("A" + std::to_string(i)).c_str()), "1");
    EXPECT_EQ(Get(("B" + std::to_string(i)).c_str()), "2");
  }
}

TEST(DecimalValue, FollowsTheCLibraryDecimalRule) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"45", 45},         {" 45 ", 45},   {"\t-7x", -7},          {"+12", 12},     {"NoExist", 0},
               {"", 0},            {"- 3", 0},     {"60abc", 60},          {"0300", 300},   {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(plat::DecimalValue(c.text), c.value) << "'" << c.text << "'";
}

TEST_F(GameTest, ResolverTurnsBackslashesAndFindsNamesWithoutRegardToCase) {
  content.Write("bgm/COLLET_1.wav", "x");
  content.Write("Voice/collet/DA.WAV", "y");
  EXPECT_TRUE(plat::FileExists("bgm\\COLLET_1.wav"));
  EXPECT_TRUE(plat::FileExists("BGM\\collet_1.WAV"));
  EXPECT_TRUE(plat::FileExists("voice\\COLLET\\DA.wav"));
  EXPECT_EQ(plat::ResolvePath("voice\\COLLET\\DA.wav"), content.File("Voice/collet/DA.WAV"));
  EXPECT_FALSE(plat::FileExists("voice\\COLLET\\DS.wav"));
  EXPECT_FALSE(plat::FileExists("bgm"));  // a directory is not a file
  // A file that appears later is found (the directory listings follow changes).
  content.Write("bgm/GYRIL_2.wav", "z");
  EXPECT_TRUE(plat::FileExists("bgm\\gyril_2.wav"));
  // Absolute names are resolved the same way.
  EXPECT_TRUE(plat::FileExists(content.path() + "/BGM/Collet_1.wav"));
}

TEST(ProgramDirectory, EndsWithASeparatorAndStaysTheSame) {
  const std::string& dir = plat::ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(dir[0], '/');
  EXPECT_EQ(&dir, &plat::ProgramDirectory());
}

TEST(Random, GivesTheLinearCongruentialSequence) {
  plat::SeedRandom(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int e : expected) EXPECT_EQ(plat::Random(), e);
  plat::SeedRandom(12345);
  for (int i = 0; i < 1000; ++i) {
    int r = plat::Random();
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 32767);
  }
}

TEST(Sjis, ConvertsTheGameTextsBothWays) {
  EXPECT_EQ(plat::Utf8ToSjis("TarnelⅢ"), "Tarnel\x87\x56");
  EXPECT_EQ(plat::SjisToUtf8("Tarnel\x87\x56"), "TarnelⅢ");
  // 0x5C as a second byte belongs to the character, not a backslash.
  EXPECT_EQ(plat::SjisToUtf8("\x83\x5C\x95\x5C"), "ソ表");
  EXPECT_EQ(plat::SjisToUtf32("\x83\x6C"), std::u32string(U"ネ"));
  // A lone lead byte at the end becomes a replacement character, not a read past the end.
  EXPECT_EQ(plat::SjisToUtf8("A\x83"), "A\xEF\xBF\xBD");
}

TEST_F(GameTest, SingleInstanceLockRefusesASecondHolder) {
  ASSERT_EQ(plat::AcquireSingleInstance("LockTest"), plat::InstanceResult::First);
  // A separate opening of the same lock stands for a second copy of the program.
  pid_t child = fork();
  if (child == 0) _exit(plat::AcquireSingleInstance("LockTest") == plat::InstanceResult::AlreadyRunning ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The request to come to the front reached this copy.
  EXPECT_TRUE(plat::TakeRaiseRequest());
  EXPECT_FALSE(plat::TakeRaiseRequest());
  struct stat st;
  ASSERT_EQ(stat((runtime.path() + "/tarnel3").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  plat::ReleaseSingleInstance();
  child = fork();
  if (child == 0) _exit(plat::AcquireSingleInstance("LockTest") == plat::InstanceResult::First ? 0 : 1);
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(GameTest, StartsOnlyAbsoluteExecutablePaths) {
  EXPECT_TRUE(plat::StartProgram("/bin/true", content.path()));
  EXPECT_FALSE(plat::StartProgram("true", content.path()));
  EXPECT_FALSE(plat::StartProgram(content.File("missing"), content.path()));
  content.Write("not-executable", "#!/bin/sh\n");
  EXPECT_FALSE(plat::StartProgram(content.File("not-executable"), content.path()));
  // The program runs in the directory given, with no shell in between.
  content.Write("probe.sh", "#!/bin/sh\npwd > where.txt\n");
  chmod(content.File("probe.sh").c_str(), 0755);
  ASSERT_TRUE(plat::StartProgram(content.File("probe.sh"), content.path()));
  for (int i = 0; i < 200 && content.Read("where.txt").empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(content.Read("where.txt"), content.path() + "\n");
}

}  // namespace
