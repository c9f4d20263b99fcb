// Memory and disk stay bounded over a long session: the in-memory log keeps a window of recent
// lines with marks that count from the start, and the log files rotate by size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/RotatingFile.h"
#include "engine/WorldImpl.h"
#include "engine_api/Debug.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

TEST(BoundedLog, AMillionLinesKeepAWindowAndMarksCountFromTheStart) {
  kw::test::TestWorld tw;
  constexpr std::size_t kLines = 1'000'000;
  for (std::size_t i = 0; i < kLines; ++i) kw::Debug::Log(std::to_string(i));
  EXPECT_EQ(kw::Debug::LineCount(), kLines);
  const auto& kept = kw::Debug::Lines();
  EXPECT_GE(kept.size(), 2048u);
  EXPECT_LE(kept.size(), 4096u);
  EXPECT_EQ(kw::Debug::FirstLine() + kept.size(), kLines);
  EXPECT_EQ(kept.front().text, std::to_string(kw::Debug::FirstLine()));
  EXPECT_EQ(kept.back().text, std::to_string(kLines - 1));
  // A mark taken now reads exactly the lines that follow it.
  const std::size_t mark = tw.Mark();
  kw::Debug::Log("after the mark");
  EXPECT_EQ(tw.LinesSince(mark), std::vector<std::string>{"after the mark"});
}

// Dropped lines lend their buffers to new ones: a long line written into a short one's place (or
// the other way round) must come back whole, with its own level and frame.
TEST(BoundedLog, ReusedLinesCarryOnlyTheirOwnTextLevelAndFrame) {
  kw::test::TestWorld tw;
  auto textOf = [](std::size_t i) {
    return i % 5 == 0 ? "long line number " + std::to_string(i) + std::string(40, '.') : std::to_string(i);
  };
  constexpr std::size_t kLines = 20'000;
  for (std::size_t i = 0; i < kLines; ++i) {
    // Periods that do not divide the window's size, so a reused line had another text and level.
    if (i % 3 == 1) kw::Debug::LogWarning(textOf(i));
    else kw::Debug::Log(textOf(i));
  }
  const auto& kept = kw::Debug::Lines();
  ASSERT_FALSE(kept.empty());
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t n = kw::Debug::FirstLine() + k;
    ASSERT_EQ(kept[k].text, textOf(n)) << "line " << n;
    ASSERT_EQ(kept[k].level, n % 3 == 1 ? kw::LogLevel::Warning : kw::LogLevel::Info) << "line " << n;
    ASSERT_EQ(kept[k].frame, kept.front().frame);
  }
}

// The window's lines are made with the world: from the first line on, a line of the usual length
// is written into one of them, so the kept lines' list never moves and no line brings a buffer of
// its own (steady frames allocate nothing, even before the window first fills).
TEST(BoundedLog, LinesAreWrittenIntoBuffersMadeWithTheWorld) {
  kw::test::TestWorld tw;
  kw::Debug::Log("first");
  const kw::LogLine* list = kw::Debug::Lines().data();
  EXPECT_GE(kw::Debug::Lines().back().text.capacity(), kw::kLogLineRoom);
  std::set<const char*> buffers{kw::Debug::Lines().back().text.data()};
  constexpr std::size_t kLines = 10'000;  // the window fills and drops its oldest half twice
  for (std::size_t i = 0; i < kLines; ++i) {
    kw::Debug::Log("a line of the usual length, number " + std::to_string(i) + std::string(i % 50, '.'));
    const kw::LogLine& line = kw::Debug::Lines().back();
    if (i < 4'096) buffers.insert(line.text.data());
    else ASSERT_TRUE(buffers.count(line.text.data())) << "line " << i << " has a buffer of its own";
  }
  EXPECT_EQ(kw::Debug::Lines().data(), list);
  EXPECT_EQ(kw::Debug::Lines().back().text,
            "a line of the usual length, number 9999" + std::string(9'999 % 50, '.'));
}

TEST(BoundedLog, AFileRotatesPastItsLimitAndKeepsOneBefore) {
  const fs::path dir = fs::temp_directory_path() / ("kw-rotate-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "game.log").string();
  {
    kw::RotatingFile file(path, 1000);
    ASSERT_TRUE(file.open());
    for (int i = 0; i < 250; ++i) file.WriteLine("line " + std::to_string(i));  // about 2.3 KB
  }
  EXPECT_LE(fs::file_size(path), 1000u);
  EXPECT_LE(fs::file_size(path + ".1"), 1000u);
  std::ifstream current(path);
  std::string last, line;
  while (std::getline(current, line)) last = line;
  EXPECT_EQ(last, "line 249") << "the newest line is in the current file";
  {
    // Reopened, the file counts what it already holds.
    kw::RotatingFile again(path, 1000);
    for (int i = 0; i < 120; ++i) again.WriteLine("more " + std::to_string(i));
  }
  EXPECT_LE(fs::file_size(path), 1000u);
  fs::remove_all(dir);
}
