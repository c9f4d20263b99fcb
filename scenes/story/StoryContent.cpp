/*
 * Turns the story JSON into mission records: one entry point parses text, the other loads the
 * file, and both pass the document to ReadStory, which hands each level and its index to
 * ReadMission. The index picks the required lines from kLinesOf, so the order of levels in the
 * JSON has to match the table's.
 */
#include "scenes/story/StoryContent.h"

#include <initializer_list>

#include "engine_api/Content.h"
#include "scenes/GameAssets.h"

namespace {

// The lines each mission's cutscenes say, by LevelNo.
const std::initializer_list<const char*> kLinesOf[] = {
    {"pa", "driver", "driverAgain", "warning"},
    {"letHerEnjoyFail", "showGunFail", "leaveHerFail", "slap", "arrest"},
    {"pa", "call", "driver", "taser", "fine"},
};

StoryMissionContent ReadMission(const kw::ContentNode& v, std::size_t index) {
  v.Object();
  StoryMissionContent m;
  m.title = v["title"].Text();
  m.sky = v["sky"].OneOf<SkyboxRequired>(
      {{"cityDay", SkyboxRequired::cityDay}, {"cityNight", SkyboxRequired::cityNight}, {"desert", SkyboxRequired::desert}});
  const kw::ContentNode fog = v["fog"];
  fog.Object();
  m.fogColor = fog["color"].Colour();
  m.fogStart = fog["start"].Whole(0, 100000);
  // The end has to lie past the start: a fogStart of 40 needs at least 41 here.
  m.fogEnd = fog["end"].Whole(m.fogStart + 1, 100000);
  const kw::ContentNode lines = v["lines"];
  lines.Object();
  // A fourth or later level has no row in the table, so its lines map stays empty and Line throws
  // for whatever name is asked of it.
  if (index < std::size(kLinesOf))
    for (const char* name : kLinesOf[index]) m.lines[name] = lines[name].Text();
  return m;
}

StoryContent ReadStory(const kw::ContentDocument& doc) {
  StoryContent out;
  const auto levels = doc.root()["levels"].List(1);
  for (std::size_t i = 0; i < levels.size(); ++i) out.missions.push_back(ReadMission(levels[i], i));
  return out;
}

}  // namespace

const std::string& StoryMissionContent::Line(const std::string& name) const {
  auto it = lines.find(name);
  if (it == lines.end())
    throw kw::ContentError("story/levels.json", title + ".lines." + name, "a line the mission says");
  return it->second;
}

StoryContent ParseStoryContent(const std::string& jsonText, const std::string& fileName) {
  return ReadStory(*kw::ContentDocument::Parse(jsonText, fileName));
}

StoryContent LoadStoryContent() {
  return ReadStory(*kw::ContentDocument::Load(GameAssets::Path("story/levels.json")));
}
