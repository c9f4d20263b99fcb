// `kerbwatch --headless --bot` as a person runs it: the real executable of this build on an empty
// data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/e2e/KerbwatchRun.h"

TEST(BotCommandLine, PlaysTheFirstFiveLevelsTheSameWayTwice) {
  if (!std::filesystem::exists(std::string(KW_BINARY_DIR) + "/kerbwatch")) GTEST_SKIP() << "no kerbwatch in this build";
  std::string reports[2];
  for (auto& report : reports) {
    DataDir dir;
    const RunResult run = RunKerbwatch(dir, "--headless --bot --seed 1");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    report = run.out;
  }
  EXPECT_EQ(reports[0], reports[1]);

  std::istringstream lines(reports[0]);
  const std::regex levelLine(R"(level (\d+) mode (MainGame|StoryMode|KerbwatchSS|SpeedScanMode) outcome complete cash \d+)");
  // A fresh install meets every mode within its first five levels: two patrol days, then each
  // other mode's lesson.
  const char* firstModes[] = {"MainGame", "MainGame", "KerbwatchSS", "SpeedScanMode", "StoryMode"};
  int levels = 0;
  std::string line, last;
  while (std::getline(lines, line)) {
    if (line.rfind("summary ", 0) == 0) {
      last = line;
      break;
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, levelLine)) << line;
    EXPECT_EQ(std::stoi(m[1]), ++levels);
    if (levels <= 5) {
      EXPECT_EQ(m[2], firstModes[levels - 1]) << line;
    }
  }
  EXPECT_GE(levels, 5);
  EXPECT_NE(last.find("result ok"), std::string::npos) << reports[0];
}
