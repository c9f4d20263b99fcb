// The story content file: the game's own file reads, and a damaged one is refused with the
// file, the entry and the field named.
#include <gtest/gtest.h>

#include "engine_api/Content.h"
#include "scenes/story/StoryContent.h"

TEST(StoryContent, TheGamesFileHasThreeMissionsWithTheirPresets) {
  const StoryContent c = LoadStoryContent();
  // Stops the test here on a wrong count, because the checks below index missions 0 to 2 directly.
  ASSERT_EQ(c.missions.size(), 3u);
  EXPECT_EQ(c.missions[0].sky, SkyboxRequired::cityDay);
  EXPECT_EQ(c.missions[1].sky, SkyboxRequired::cityNight);
  EXPECT_EQ(c.missions[2].sky, SkyboxRequired::desert);
  // Line throws on an unknown key, so a missing text ends the test with an exception, while an
  // empty one fails the expectation.
  for (const char* line : {"letHerEnjoyFail", "showGunFail", "leaveHerFail"})
    EXPECT_FALSE(c.missions[1].Line(line).empty());
  EXPECT_THROW(c.missions[0].Line("nope"), kw::ContentError);
}

TEST(StoryContent, BadFilesNameWhatIsWrong) {
  const std::string good =
      R"({"title": "T", "sky": "desert", "fog": {"color": [1, 1, 1], "start": 10, "end": 90},)"
      R"( "lines": {"pa": "x", "driver": "x", "driverAgain": "x", "warning": "w"}})";
  // Edits the first match of `from` in a copy of the valid entry and wraps it in a levels array.
  // `from` must occur in `good`, or replace throws std::out_of_range. Changing end from 90 to 5,
  // for example, puts it below start, which stays 10.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string m = good;
    m.replace(m.find(from), from.size(), to);
    return R"({"levels": [)" + m + "]}";
  };
  struct Row {
    std::string json;
    const char* message;
  } rows[] = {
      {"{", "levels.json"},
      {R"({"levels": []})", "levels: expected"},
      {with(R"("desert")", R"("moon")"), "levels[0].sky: expected"},
      {with("[1, 1, 1]", "[1, 1, 2]"), "levels[0].fog.color"},
      {with(R"("end": 90)", R"("end": 5)"), "levels[0].fog.end: expected"},
      {with(R"("start": 10)", R"("start": -1)"), "levels[0].fog.start"},
      {with(R"("driver": "x")", R"("driver": 3)"), "levels[0].lines.driver: expected"},
      {with(R"(, "warning": "w")", ""), "levels[0].lines.warning: expected"},
      {with(R"("title": "T", )", ""), "levels[0].title"},
  };
  for (const Row& r : rows) {
    try {
      ParseStoryContent(r.json, "levels.json");
      // Reached only when parsing returns normally; the loop still goes on to the remaining rows.
      ADD_FAILURE() << "accepted: " << r.json;
    } catch (const kw::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
      // rfind from position 0 can match only at the very start, so the message has to begin with
      // the file name.
      EXPECT_EQ(std::string(e.what()).rfind("levels.json", 0), 0u) << e.what();
    }
  }
  // Empty strings replace nothing, so this parses the unedited entry and ties each refusal above
  // to its one edit.
  EXPECT_NO_THROW(ParseStoryContent(with("", ""), "levels.json"));
}
