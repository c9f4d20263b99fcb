#pragma once
// The story missions' content records, read from assets/story/levels.json: one entry per
// mission (index = LevelNo) with its title, sky and fog preset and the lines its figures say
// (the fail texts of mission 2 among them). Checked when loaded; a bad file raises
// kw::ContentError naming the file and the field.
#include <map>
#include <string>
#include <vector>

#include "engine_api/Math.h"
#include "patrol/SkyboxRequired.h"

struct StoryMissionContent {
  std::string title;
  SkyboxRequired sky = SkyboxRequired::cityDay;
  kw::Color fogColor;
  int fogStart = 0;
  int fogEnd = 0;
  std::map<std::string, std::string> lines;
  // The line of `name`; kw::ContentError when the mission has none.
  const std::string& Line(const std::string& name) const;
};

struct StoryContent {
  std::vector<StoryMissionContent> missions;
};

StoryContent ParseStoryContent(const std::string& jsonText, const std::string& fileName);
// Reads story/levels.json from the game's content folder.
StoryContent LoadStoryContent();
