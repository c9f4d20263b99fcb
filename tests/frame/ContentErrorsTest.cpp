// Content that fails its checks is refused with an error naming the file and the field, whatever
// the value: a wrong type, a number at or past the 32-bit limits, a value nested past any use.
// Each case changes one field of the game's own content file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/GameAssets.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/hud/HudContent.h"
#include "scenes/patrol/WorldLevels.h"

using nlohmann::json;

namespace {
json Asset(const std::string& file) {
  std::ifstream in(GameAssets::Path(file));
  std::stringstream s;
  s << in.rdbuf();
  return json::parse(s.str());
}

// Nested deep enough that printing it whole would recurse far, yet cheap to copy in the table.
json Deep() { return json::parse(std::string(2000, '[') + "1" + std::string(2000, ']')); }
}  // namespace

TEST(ContentErrors, EveryBadFieldIsNamedWithItsFile) {
  using Load = std::function<void(const std::string&)>;
  const Load patrol = [](const std::string& t) { ParseWorldLevels(t, "assets/patrol/levels.json"); };
  const Load hud = [](const std::string& t) { ParseHudContent(t, "assets/hud/hud.json"); };
  const Load catalogue = [](const std::string& t) { ParseLevelCatalogue(t, "assets/catalogue.json"); };
  struct Case {
    const char* file;
    const Load* load;
    const char* pointer;
    json value;
    const char* names;  // what the error must contain after the file name
  };
  const Case cases[] = {
      {"patrol/levels.json", &patrol, "/levels/0/fogStart", 2147483647, "levels[0].fogStart"},
      {"patrol/levels.json", &patrol, "/levels/0/fogStart", "far", "levels[0].fogStart"},
      {"patrol/levels.json", &patrol, "/levels/1/maxCars", 18446744073709551615ull, "levels[1].maxCars"},
      {"patrol/levels.json", &patrol, "/levels/0/environment", 5, "levels[0].environment"},
      {"patrol/levels.json", &patrol, "/levels/0/fogColor/1", "grey", "levels[0].fogColor"},
      {"patrol/levels.json", &patrol, "/levels/0/spawnDistance", 1e300, "levels[0].spawnDistance"},
      {"patrol/levels.json", &patrol, "/levels/0/fine", 3.5e38, "levels[0].fine"},
      {"hud/hud.json", &hud, "/cars/1/purchase", 7, "cars[1].purchase"},
      {"hud/hud.json", &hud, "/sirens/0/sprite", json::array(), "sirens[0].sprite"},
      {"hud/hud.json", &hud, "/levelEarnings/0", 2147483648LL, "levelEarnings[0]"},
      {"catalogue.json", &catalogue, "/levels/0/mode", Deep(), "levels[0].mode: expected MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4, not a list of 1"},
      {"catalogue.json", &catalogue, "/levels/0/LevelNo", 18446744073709551615ull,
       "levels[0].LevelNo: expected a whole number from 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + c.pointer);
    json content = Asset(c.file);
    content[json::json_pointer(c.pointer)] = c.value;
    try {
      (*c.load)(content.dump());
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind(std::string("assets/") + c.file + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.names), std::string::npos) << what;
      EXPECT_EQ(what.find("[json.exception"), std::string::npos) << what;
    }
  }
  // A number beyond a double is a syntax matter, still named by its file.
  for (const auto& [file, load] : {std::pair{"assets/hud/hud.json", &hud}, std::pair{"assets/catalogue.json", &catalogue}}) {
    try {
      (*load)(R"({"levels":[{"mode":1,"LevelNo":1e309}], "levelEarnings":[1e309]})");
      ADD_FAILURE() << file;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind(std::string(file) + ": (top level): expected valid JSON", 0), 0u) << e.what();
    }
  }
}
