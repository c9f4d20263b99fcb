/*
 * Checks how a level catalogue is turned from JSON into a list of entries, and how bad content is
 * refused. The first two tests hand text straight to ParseLevelCatalogue; the rest go through
 * LoadLevelCatalogue, which also holds entries against the level lists of the modes on disk. A
 * refusal arrives as kw::ContentError and the tests compare parts of its message, so the wording
 * is fixed by them too. The fixture builds a small catalogue folder for each test, and its Load
 * turns the outcome into a string, empty when the catalogue was accepted.
 */
#include <gtest/gtest.h>

#include "engine_api/Content.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/GameAssets.h"
#include "scenes/LevelCatalogue.h"

TEST(LevelCatalogue, ReadsModesByNameOrValueAndTheLoadingDelay) {
  // Three entries give their mode by name and one by number, so both spellings are read in one
  // list: KerbwatchSS becomes 3, StoryMode becomes 2 and the number 4 stays 4.
  const LevelCatalogue c = ParseLevelCatalogue(
      R"({"loadingDelayTime": 1500, "levels": [
           {"mode": "MainGame", "LevelNo": 0}, {"mode": "KerbwatchSS", "LevelNo": 2},
           {"mode": 4, "LevelNo": 1}, {"mode": "StoryMode", "LevelNo": 0}]})",
      "cat.json");
  // Must stop the test on a wrong count, because the lines below index up to levels[3].
  ASSERT_EQ(c.levels.size(), 4u);
  EXPECT_EQ(c.loadingDelayTime, 1500);
  EXPECT_EQ(c.levels[1].modeType, 3);
  EXPECT_EQ(c.levels[1].LevelNo, 2);
  EXPECT_EQ(c.levels[2].modeType, 4);
  EXPECT_EQ(c.levels[3].modeType, 2);
}

TEST(LevelCatalogue, BadContentNamesTheFileAndTheEntry) {
  struct Case {
    const char* json;
    // A part of the message, not the whole of it, so a case may leave off the end.
    const char* mentions;
  };
  // Entry numbers in the messages count from 0, so a bad second entry is levels[1]. The modes 0
  // and 5 lie just outside the accepted 1 to 4.
  const Case cases[] = {
      {R"({"levels": []})", "levels: expected a list of at least 1 entries, found 0"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":0},{"mode":"Chase","LevelNo":0}]})",
       "levels[1].mode: expected MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4, not \"Chase\""},
      {R"({"levels": [{"mode":0,"LevelNo":0}]})", "levels[0].mode: expected MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4, not 0"},
      {R"({"levels": [{"mode":5,"LevelNo":0}]})", "levels[0].mode: expected MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4, not 5"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":0},{"mode":"MainGame","LevelNo":-1}]})",
       "levels[1].LevelNo: expected a whole number from 0 to 2147483647"},
      {R"({"levels": [{"mode":"MainGame"}]})", "levels[0].LevelNo: expected a whole number from 0"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":1.5}]})", "levels[0].LevelNo: expected a whole number"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":0}], "loadingDelayTime": -5})",
       "loadingDelayTime"},
      {R"({"level": []})", "levels: expected a list"},
      {R"({"levels": [)", "expected valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ParseLevelCatalogue(c.json, "assets/cat.json");
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const kw::ContentError& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // exactly when the message opens with the file name.
      EXPECT_EQ(what.rfind("assets/cat.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

TEST(LevelCatalogue, TheGameCatalogueLoadsAndAMissingFileIsAnError) {
  const LevelCatalogue c = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  ASSERT_FALSE(c.levels.empty());
  EXPECT_EQ(c.levels[0].modeType, 1);
  EXPECT_EQ(c.levels[0].LevelNo, 0);
  EXPECT_THROW(LoadLevelCatalogue("/nonexistent/catalogue.json"), kw::ContentError);
}

// The LevelNo check against each mode's level list, read from the folder beside the catalogue.
class LevelNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, which keeps the tests of this fixture out of
    // each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("kw_catalogue_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left; a leftover mode list would change the outcome.
    // A folder that does not exist is no error here.
    std::filesystem::remove_all(dir);
    // Empty objects will do, as these tests depend on the length of a list: three entries allow
    // LevelNo 0 to 2 for MainGame, one entry allows only 0 for StoryMode.
    Write("patrol/levels.json", R"({"levels": [{}, {}, {}]})");
    Write("story/levels.json", R"({"levels": [{}]})");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = dir / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read straight afterwards. An existing file is replaced.
    std::ofstream(path) << text;
  }
  std::string Load(const std::string& levels) {
    // The argument is the bare entries separated by commas; the brackets and the key are added
    // here.
    Write("catalogue.json", R"({"levels": [)" + levels + "]}");
    try {
      LoadLevelCatalogue((dir / "catalogue.json").string());
      return "";
    } catch (const kw::ContentError& e) {
      return e.what();
    }
  }
  std::filesystem::path dir;
};

TEST_F(LevelNumbersTest, AnEntryOutsideItsModesListIsRefusedByName) {
  struct Case {
    const char* levels;
    const char* refusal;  // "" = accepted
  };
  // LevelNo counts from 0, so 2 is the last level of a list of 3 and 3 is refused. A mode without
  // a list file refuses even level 0.
  const Case cases[] = {
      {R"({"mode":"MainGame","LevelNo":2}, {"mode":"StoryMode","LevelNo":0})", ""},
      {R"({"mode":"MainGame","LevelNo":0}, {"mode":"MainGame","LevelNo":3})",
       "catalogue.json: levels[1].LevelNo: expected a level of MainGame's list of 3 levels, not 3"},
      {R"({"mode":"MainGame","LevelNo":0}, {"mode":"StoryMode","LevelNo":1})",
       "catalogue.json: levels[1].LevelNo: expected a level of StoryMode's list of 1 levels, not 1"},
      {R"({"mode":"MainGame","LevelNo":0}, {"mode":"MainGame","LevelNo":1}, {"mode":"KerbwatchSS","LevelNo":0})",
       "catalogue.json: levels[2]: expected a mode with a level list; KerbwatchSS (LevelNo 0) has no level list yet "
       "(stop_search/levels.json is missing)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    const std::string refusal = Load(c.levels);
    // Acceptance needs an exact comparison: searching for an empty string succeeds in any message.
    if (*c.refusal == '\0') {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
  }
}

TEST_F(LevelNumbersTest, AModeListThatIsNoListIsAnErrorNamingIt) {
  // The catalogue entry is a MainGame one, so a broken list is reported even when no entry uses
  // its mode.
  Write("speed_scan/levels.json", R"({"level": []})");
  EXPECT_NE(Load(R"({"mode":"MainGame","LevelNo":0})").find("speed_scan/levels.json: levels: expected a list"),
            std::string::npos);
  Write("speed_scan/levels.json", "{");
  EXPECT_NE(Load(R"({"mode":"MainGame","LevelNo":0})").find("speed_scan/levels.json: (top level): expected valid JSON"),
            std::string::npos);
}
