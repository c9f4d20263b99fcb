#include "scenes/story/StoryContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/GameAssets.h"

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
  throw StoryContentError(file + ": " + field + ": expected " + what);
}

SkyboxRequired ReadSky(const json& v, const std::string& file, const std::string& at) {
  const std::string name = v.is_string() ? v.get<std::string>() : "";
  if (name == "cityDay") return SkyboxRequired::cityDay;
  if (name == "cityNight") return SkyboxRequired::cityNight;
  if (name == "desert") return SkyboxRequired::desert;
  Fail(file, at, "\"cityDay\", \"cityNight\" or \"desert\"");
}

int ReadDistance(const json& fog, const char* key, const std::string& file, const std::string& at) {
  auto it = fog.find(key);
  if (it == fog.end() || !it->is_number_integer() || it->get<long long>() < 0 ||
      it->get<long long>() > 100000)
    Fail(file, at + "." + key, "a whole number of world units from 0 to 100000");
  return it->get<int>();
}

StoryMissionContent ReadMission(const json& v, const std::string& file, const std::string& at) {
  if (!v.is_object()) Fail(file, at, "an object with title, sky, fog and lines");
  StoryMissionContent m;
  auto title = v.find("title");
  if (title == v.end() || !title->is_string() || title->get<std::string>().empty())
    Fail(file, at + ".title", "a non-empty text");
  m.title = title->get<std::string>();
  m.sky = ReadSky(v.contains("sky") ? v["sky"] : json(), file, at + ".sky");

  auto fog = v.find("fog");
  if (fog == v.end() || !fog->is_object()) Fail(file, at + ".fog", "an object with color, start and end");
  auto color = fog->find("color");
  if (color == fog->end() || !color->is_array() || color->size() != 4)
    Fail(file, at + ".fog.color", "four numbers from 0 to 1 (red, green, blue, alpha)");
  float c[4];
  for (int i = 0; i < 4; ++i) {
    const json& x = (*color)[i];
    if (!x.is_number() || x.get<double>() < 0 || x.get<double>() > 1)
      Fail(file, at + ".fog.color[" + std::to_string(i) + "]", "a number from 0 to 1");
    c[i] = x.get<float>();
  }
  m.fogColor = {c[0], c[1], c[2], c[3]};
  m.fogStart = ReadDistance(*fog, "start", file, at + ".fog");
  m.fogEnd = ReadDistance(*fog, "end", file, at + ".fog");
  if (m.fogEnd <= m.fogStart) Fail(file, at + ".fog.end", "a distance beyond fog.start");

  auto lines = v.find("lines");
  if (lines == v.end() || !lines->is_object()) Fail(file, at + ".lines", "an object of texts by name");
  for (auto& [name, text] : lines->items()) {
    if (!text.is_string() || text.get<std::string>().empty())
      Fail(file, at + ".lines." + name, "a non-empty text");
    m.lines[name] = text.get<std::string>();
  }
  return m;
}

}  // namespace

const std::string& StoryMissionContent::Line(const std::string& name) const {
  auto it = lines.find(name);
  if (it == lines.end())
    throw StoryContentError("story mission \"" + title + "\" has no line \"" + name + "\"");
  return it->second;
}

StoryContent ParseStoryContent(const std::string& jsonText, const std::string& fileName) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    throw StoryContentError(fileName + ": not valid JSON: " + e.what());
  }
  if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() ||
      root["levels"].empty())
    Fail(fileName, "levels", "a non-empty list of missions");
  StoryContent out;
  const json& levels = root["levels"];
  for (std::size_t i = 0; i < levels.size(); ++i)
    out.missions.push_back(ReadMission(levels[i], fileName, "levels[" + std::to_string(i) + "]"));
  return out;
}

StoryContent LoadStoryContent() {
  const std::string path = GameAssets::Path("story/levels.json");
  std::ifstream in(path);
  if (!in) throw StoryContentError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseStoryContent(text.str(), path);
}
