// The content reader: typed reads of a parsed file, and errors that name the file, the field's
// path and what was expected.
#include <gtest/gtest.h>

#include <functional>

#include "engine_api/Content.h"

using kw::ContentDocument;
using kw::ContentError;
using kw::ContentNode;

namespace {

const char* kLevels = R"({
  "levels": [
    {"title": "Main Street", "reward": 250, "share": 0.5, "night": false, "kind": "day",
     "tags": ["busy", "school"], "prices": [5, 10]},
    {"title": "", "reward": -3, "share": 1.5, "night": "yes", "kind": "dusk",
     "tags": ["ok", 7], "prices": [5, 2.5], "big": 99999999999}
  ]
})";

enum class Kind { Day, Night };

TEST(ContentReader, TypedReadsOfGoodValues) {
  auto doc = ContentDocument::Parse(kLevels, "story/levels.json");
  const ContentNode level = doc->root()["levels"].List(1)[0];
  EXPECT_EQ(level["title"].Text(), "Main Street");
  EXPECT_EQ(level["reward"].Whole(0, 1000), 250);
  EXPECT_FLOAT_EQ(level["share"].Share(), 0.5f);
  EXPECT_FALSE(level["night"].Flag());
  EXPECT_EQ(level["kind"].OneOf<Kind>({{"day", Kind::Day}, {"night", Kind::Night}}), Kind::Day);
  EXPECT_EQ(level["tags"].Texts(1), (std::vector<std::string>{"busy", "school"}));
  EXPECT_EQ(level["prices"].Wholes(1, 100), (std::vector<int>{5, 10}));
  EXPECT_EQ(level.WholeOr("bonus", 7, 0, 10), 7);  // absent: the fallback
  EXPECT_EQ(level.TextOr("title", "x"), "Main Street");
  EXPECT_EQ(level["title"].path(), "levels[0].title");
}

TEST(ContentReader, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
  auto doc = ContentDocument::Parse(kLevels, "story/levels.json");
  const ContentNode bad = doc->root()["levels"][1];
  struct Case {
    const char* what;
    std::function<void()> read;
    const char* field;
    const char* message;
  } cases[] = {
      {"empty text", [&] { bad["title"].Text(); }, "levels[1].title",
       "story/levels.json: levels[1].title: expected a non-empty text"},
      {"below the range", [&] { bad["reward"].Whole(0, 1000); }, "levels[1].reward",
       "story/levels.json: levels[1].reward: expected a whole number from 0 to 1000"},
      {"share above 1", [&] { bad["share"].Share(); }, "levels[1].share",
       "story/levels.json: levels[1].share: expected a share from 0 to 1"},
      {"not a flag", [&] { bad["night"].Flag(); }, "levels[1].night",
       "story/levels.json: levels[1].night: expected true or false"},
      {"not a choice", [&] { bad["kind"].OneOf<Kind>({{"day", Kind::Day}, {"night", Kind::Night}}); },
       "levels[1].kind", "story/levels.json: levels[1].kind: expected \"day\" or \"night\", not \"dusk\""},
      {"a list entry", [&] { bad["tags"].Texts(); }, "levels[1].tags[1]",
       "story/levels.json: levels[1].tags[1]: expected a non-empty text"},
      {"a fraction for a whole number", [&] { bad["prices"].Wholes(0, 10); }, "levels[1].prices[1]",
       "story/levels.json: levels[1].prices[1]: expected a whole number from 0 to 10"},
      {"beyond an int", [&] { bad["big"].Whole(0, 2147483647); }, "levels[1].big",
       "story/levels.json: levels[1].big: expected a whole number from 0 to 2147483647"},
      {"missing field", [&] { bad["lanes"].Whole(2, 4); }, "levels[1].lanes",
       "story/levels.json: levels[1].lanes: expected a whole number from 2 to 4"},
      {"too few entries", [&] { doc->root()["levels"].List(3); }, "levels",
       "story/levels.json: levels: expected a list of at least 3 entries, found 2"},
      {"past the end", [&] { doc->root()["levels"][5]["title"].Text(); }, "levels[5]",
       "story/levels.json: levels[5]: expected an object"},
      {"field of a text", [&] { bad["title"]["x"].Text(); }, "levels[1].title",
       "story/levels.json: levels[1].title: expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.read();
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "story/levels.json");
      EXPECT_EQ(e.field(), c.field);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ContentReader, BrokenOrMissingFilesAreContentErrors) {
  try {
    ContentDocument::Parse("{\"levels\": [", "speed_scan/levels.json");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "speed_scan/levels.json");
    EXPECT_NE(std::string(e.what()).find("expected valid JSON"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ContentDocument::Load("/nonexistent/levels.json"), ContentError);
}

}  // namespace
