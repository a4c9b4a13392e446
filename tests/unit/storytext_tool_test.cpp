// The build tool that turns the story's UTF-8 texts into Shift-JIS records: it takes what fits a
// record and stops the build, naming the file and line, on anything that does not.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/test_env.h"

namespace {

// Holds the exit status and the merged output of one run; status stays -1 when the process could
// not be started.
struct ToolRun {
  int status = -1;
  std::string output;
};

// Runs the tool at STORYTEXT_TOOL through the shell, with "2>&1" folding its complaints into the
// output, and reads the output 255 bytes at a time until end of file. pclose gives the wait
// status, which is 0 only on a clean exit.
ToolRun RunTool(const std::string& args) {
  ToolRun r;
  const std::string command = std::string(STORYTEXT_TOOL) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) r.output += buffer.data();
  r.status = pclose(pipe);
  return r;
}

// Gives s repeated n times; an n of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(StoryTextToolTest, ChecksEveryLineAgainstTheRecord) {
  struct Case {
    const char* what;
    std::string text;
    bool fits;
    const char* message;  // part of the complaint when it does not fit
  } cases[] = {
      {"23 full-width characters", Repeat("あ", 23) + "\n", true, ""},
      {"24 full-width characters", "# a comment\n\n" + Repeat("あ", 24) + "\n", false, "lines.txt:3: 48 bytes"},
      {"46 single-byte characters", Repeat("a", 46) + "\n", true, ""},
      {"47 single-byte characters", Repeat("a", 47) + "\n", false, "lines.txt:1: 47 bytes"},
      {"the numeral only code page 932 has", "タルネルⅢ　～響きの剣～\n", true, ""},
      {"a character Shift-JIS lacks", "ok\n剣\xF0\x9F\x97\xA1\n", false, "lines.txt:2: a character has no Shift-JIS form"},
      {"a tab", "a\tb\n", false, "lines.txt:1: a record holds no control characters"},
      {"broken UTF-8", "\xE3\x81\n", false, "lines.txt:1: a character has no Shift-JIS form"},
      {"comments and empty lines only", "# nothing\n\n", true, ""},
  };
  testenv::TempDir dir;
  for (const Case& c : cases) {
    dir.Write("lines.txt", c.text);
    const ToolRun r = RunTool("--check " + dir.File("lines.txt"));
    // Whether a file fits is judged by the exit status alone; for a refused file, the output must
    // also contain the complaint's file, line and reason.
    EXPECT_EQ(r.status == 0, c.fits) << c.what << ": " << r.output;
    if (!c.fits) {
      EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << ": " << r.output;
    }
  }
}

TEST(StoryTextToolTest, WritesTheRecordsOnlyWhenEveryFileFitsAndTheCreditsHaveTheirLines) {
  testenv::TempDir dir;
  std::string chapters;
  // Five one-line chapter files are written here, and each case rewrites chapter4.
  for (int c = 0; c < 5; ++c) {
    dir.Write("chapter" + std::to_string(c) + ".txt", "第" + std::to_string(c) + "章\n");
    chapters += " " + dir.File("chapter" + std::to_string(c) + ".txt");
  }
  const std::string out = dir.File("records.cpp");
  struct Case {
    int creditLines;
    bool longChapterLine;
    bool written;
  } cases[] = {{36, false, true}, {35, false, false}, {37, false, false}, {36, true, false}};
  // Only 36 credit lines with every chapter line fitting produce the file; 35, 37, or a 48-byte
  // chapter line stop the build and write nothing.
  for (const Case& c : cases) {
    // Removing the output first lets the fopen check show whether this run wrote it and not an
    // earlier one.
    std::remove(out.c_str());
    dir.Write("credits.txt", "# credits\n" + Repeat("　\n", c.creditLines));
    dir.Write("chapter4.txt", c.longChapterLine ? Repeat("あ", 24) + "\n" : "終章\n");
    const ToolRun r = RunTool(out + chapters + " " + dir.File("credits.txt"));
    EXPECT_EQ(r.status == 0, c.written) << c.creditLines << ": " << r.output;
    FILE* f = std::fopen(out.c_str(), "rb");
    EXPECT_EQ(f != nullptr, c.written) << c.creditLines;
    if (f != nullptr) std::fclose(f);
  }
  // What is written: each chapter's blank record first, then its lines as Shift-JIS bytes.
  dir.Write("credits.txt", Repeat("　\n", 36));
  dir.Write("chapter4.txt", "終章\n");
  ASSERT_EQ(RunTool(out + chapters + " " + dir.File("credits.txt")).status, 0);
  const std::string unit = dir.Read("records.cpp");
  // The written unit must hold chapter 0's blank record and then its single line as C string
  // literals with octal escapes.
  EXPECT_NE(unit.find("\"\\201@\",\n    \"\\221\\3460\\217\\315\","), std::string::npos) << unit;
}

}  // namespace
