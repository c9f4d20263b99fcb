// The content reader: typed reads of a parsed file, and errors that name the file, the field's
// path and what was expected.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine_api/Content.h"

using kw::ContentDocument;
using kw::ContentError;
using kw::ContentNode;

namespace {

// Parses two small JSON texts held in memory and checks the reader from both sides: good fields
// come back as typed values, bad ones throw a ContentError whose message is compared word for
// word. Both texts keep good entries beside broken ones. The error tests store each read in a
// lambda, and ErrorOf runs it and turns the throw into a value to inspect. Expected messages
// repeat indexes, names and words from the JSON, so a change to the data needs the matching change
// in the tables.
const char* kLevels = R"({
  "levels": [
    {"title": "Main Street", "reward": 250, "share": 0.5, "night": false, "kind": "day",
     "tags": ["busy", "school"], "prices": [5, 10]},
    {"title": "", "reward": -3, "share": 1.5, "night": "yes", "kind": "dusk",
     "tags": ["ok", 7], "prices": [5, 2.5], "big": 99999999999}
  ]
})";

// What OneOf turns the "kind" words into. The second level holds "dusk", which maps to neither
// value, so its read must fail and quote the word.
enum class Kind { Day, Night };

// The error a read throws (and a failure of the test when it throws none).
ContentError ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& e) {
    // Returned by value, so the caller can look at the error after the handler has ended. An
    // exception of another type is not caught here and leaves the function.
    return e;
  }
  // ADD_FAILURE records the failure and carries on, which a function with a return value needs:
  // the fatal ASSERT macros contain a plain return. The empty error that follows then fails the
  // caller's comparisons as well.
  ADD_FAILURE() << "no error";
  return ContentError("", "", "");
}

TEST(ContentReader, TypedReadsOfGoodValues) {
  auto doc = ContentDocument::Parse(kLevels, "story/levels.json");
  // List(1) demands at least one entry before [0] is taken. The node remembers how it was reached,
  // which the path check at the end of this test relies on.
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
  // One failing read per row: a label, the read, the path the error must name and the full
  // message. The lambdas capture doc and bad by reference, so they may only run inside this test.
  // The path is where reading stopped, not always the last step asked for: levels[5]["title"] is
  // reported as levels[5], because that entry is already missing.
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
    // All rows fail on the same source lines, so the label is what tells them apart in the output.
    SCOPED_TRACE(c.what);
    const ContentError e = ErrorOf(c.read);
    EXPECT_EQ(e.file(), "story/levels.json");
    EXPECT_EQ(e.field(), c.field);
    // what() returns a C string; EXPECT_EQ would compare the two addresses instead of the
    // characters.
    EXPECT_STREQ(e.what(), c.message);
  }
}

TEST(ContentReader, BrokenOrMissingFilesAreContentErrors) {
  try {
    // The text ends inside the list, so parsing itself must throw, before any field is read.
    ContentDocument::Parse("{\"levels\": [", "speed_scan/levels.json");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "speed_scan/levels.json");
    // Only a phrase is searched for, which leaves the rest of the message free to vary.
    EXPECT_NE(std::string(e.what()).find("expected valid JSON"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ContentDocument::Load("/nonexistent/levels.json"), ContentError);
}


// Tables keyed by name (the window's look tables): fields in name order with their own paths,
// misspelt fields refused, hexadecimal colours and sizes that may not be zero.
const char* kLooks = R"({
  "sprites": {
    "Zebra": {"badge": "#FF8000", "size": 0.5},
    "Apple": {"badge": "#ff800080", "size": 1, "shape": "pill"},
    "Mango": {"badge": "#FF800", "size": 0, "shape": "hexagon", "glow": true},
    "Kiwi": {"badge": "#GG8000", "size": -1, "shape": 3},
    "Fig": {"badge": [1, 0, 0], "size": "big"}
  },
  "count": 3
})";

TEST(ContentReader, MembersComeInNameOrderWithTheirPaths) {
  auto doc = ContentDocument::Parse(kLooks, "looks/sprites.json");
  std::vector<std::string> names, paths;
  // The JSON lists Zebra first and Fig last, so the sorted names below cannot come from the order
  // in the file.
  for (const auto& [name, look] : doc->root()["sprites"].Members()) {
    names.push_back(name);
    // Asking for a path does not check the value: Fig's badge is a list and Kiwi's has bad digits,
    // yet neither throws here.
    paths.push_back(look["badge"].path());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Apple", "Fig", "Kiwi", "Mango", "Zebra"}));
  EXPECT_EQ(paths.front(), "sprites.Apple.badge");
  EXPECT_EQ(doc->root().Members().size(), 2u);  // the top level's own fields

  const ContentNode apple = doc->root()["sprites"]["Apple"];
  // "#ff800080" splits into ff, 80, 00 and 80: red 255/255 = 1, green and alpha 128/255, about
  // 0.502. Small letters count as digits too.
  const kw::Color c = apple["badge"].HexColour();
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(doc->root()["sprites"]["Zebra"]["badge"].HexColour().a, 1.0f);  // opaque when left out
  EXPECT_FLOAT_EQ(apple["size"].NumberAbove(0, 1), 1.0f);  // the top is included
  EXPECT_NO_THROW(apple.OnlyFields({"badge", "size", "shape"}));
  // With a plain list of words OneOf gives back the matching word, not a mapped value as it does
  // with pairs.
  const std::string_view shapes[] = {"rect", "pill"};
  EXPECT_EQ(apple["shape"].OneOf(shapes), "pill");
}

TEST(ContentReader, TableErrorsNameTheEntryAndTheField) {
  auto doc = ContentDocument::Parse(kLooks, "looks/sprites.json");
  const ContentNode sprites = doc->root()["sprites"];
  const std::string_view shapes[] = {"rect", "pill"};
  // Each row is a label, a read and its full message. Mango has two fields outside the allowed
  // pair, glow and shape; glow sorts first, so it is the one named. The ending "not ..." appears
  // only where the value is a text that can be quoted, so the list in Fig's badge and the number
  // in Kiwi's shape go without it.
  struct Case {
    const char* what;
    std::function<void()> read;
    const char* message;
  } cases[] = {
      {"members of a number", [&] { doc->root()["count"].Members(); },
       "looks/sprites.json: count: expected an object"},
      {"members of a missing field", [&] { doc->root()["models"].Members(); },
       "looks/sprites.json: models: expected an object"},
      {"a misspelt field, the first in name order", [&] { sprites["Mango"].OnlyFields({"badge", "size"}); },
       "looks/sprites.json: sprites.Mango.glow: expected one of the fields badge, size"},
      {"fields of a list", [&] { sprites["Fig"]["badge"].OnlyFields({"r"}); },
       "looks/sprites.json: sprites.Fig.badge: expected an object"},
      {"a colour too short", [&] { sprites["Mango"]["badge"].HexColour(); },
       "looks/sprites.json: sprites.Mango.badge: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"#FF800\""},
      {"a colour with a letter past F", [&] { sprites["Kiwi"]["badge"].HexColour(); },
       "looks/sprites.json: sprites.Kiwi.badge: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"#GG8000\""},
      {"a colour as a list", [&] { sprites["Fig"]["badge"].HexColour(); },
       "looks/sprites.json: sprites.Fig.badge: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
      {"zero where a size must be above it", [&] { sprites["Mango"]["size"].NumberAbove(0, 1); },
       "looks/sprites.json: sprites.Mango.size: expected a number above 0 and at most 1"},
      {"below zero", [&] { sprites["Kiwi"]["size"].NumberAbove(0, 1); },
       "looks/sprites.json: sprites.Kiwi.size: expected a number above 0 and at most 1"},
      {"a text for a size", [&] { sprites["Fig"]["size"].NumberAbove(0, 1); },
       "looks/sprites.json: sprites.Fig.size: expected a number above 0 and at most 1"},
      {"not a listed word", [&] { sprites["Mango"]["shape"].OneOf(shapes); },
       "looks/sprites.json: sprites.Mango.shape: expected \"rect\" or \"pill\", not \"hexagon\""},
      {"a number for a word", [&] { sprites["Kiwi"]["shape"].OneOf(shapes); },
       "looks/sprites.json: sprites.Kiwi.shape: expected \"rect\" or \"pill\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ContentError e = ErrorOf(c.read);
    EXPECT_EQ(e.file(), "looks/sprites.json");
    // The path has no column of its own in this table; it is checked as part of the message.
    EXPECT_STREQ(e.what(), c.message);
  }
}

}  // namespace
