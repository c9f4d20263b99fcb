#include <gtest/gtest.h>

#include "scenes/GameAssets.h"
#include "scenes/LevelCatalogue.h"

TEST(LevelCatalogue, ReadsModesByNameOrValueAndTheLoadingDelay) {
  const LevelCatalogue c = ParseLevelCatalogue(
      R"({"loadingDelayTime": 1500, "levels": [
           {"mode": "MainGame", "LevelNo": 0}, {"mode": "KerbwatchSS", "LevelNo": 2},
           {"mode": 4, "LevelNo": 1}, {"mode": "StoryMode", "LevelNo": 0}]})",
      "cat.json");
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
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"levels": []})", "levels: the catalogue is empty"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":0},{"mode":"Chase","LevelNo":0}]})",
       "levels[1]: unknown mode \"Chase\""},
      {R"({"levels": [{"mode":0,"LevelNo":0}]})", "levels[0]: unknown mode 0"},
      {R"({"levels": [{"mode":5,"LevelNo":0}]})", "levels[0]: unknown mode 5"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":0},{"mode":"MainGame","LevelNo":-1}]})",
       "levels[1]: LevelNo -1 is negative"},
      {R"({"levels": [{"mode":"MainGame"}]})", "levels[0]: missing \"LevelNo\""},
      {R"({"levels": [{"mode":"MainGame","LevelNo":1.5}]})", "levels[0]: LevelNo 1.5"},
      {R"({"levels": [{"mode":"MainGame","LevelNo":0}], "loadingDelayTime": -5})",
       "loadingDelayTime"},
      {R"({"level": []})", "levels: expected a list"},
      {R"({"levels": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ParseLevelCatalogue(c.json, "assets/cat.json");
      ADD_FAILURE() << "accepted";
    } catch (const LevelCatalogueError& e) {
      const std::string what = e.what();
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
  EXPECT_THROW(LoadLevelCatalogue("/nonexistent/catalogue.json"), LevelCatalogueError);
}
