#include "scenes/hud/HudContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/GameAssets.h"

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
  throw HudContentError(file + ": field \"" + field + "\": expected " + what);
}

std::vector<int> IntList(const json& root, const std::string& file, const std::string& field,
                         bool positive) {
  auto it = root.find(field);
  if (it == root.end() || !it->is_array() || it->empty())
    Fail(file, field, "a non-empty list of whole numbers");
  std::vector<int> out;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& v = (*it)[i];
    if (!v.is_number_integer() || (positive && v.get<long long>() <= 0) || v.get<long long>() < 0 ||
        v.get<long long>() > 1000000)
      Fail(file, field + "[" + std::to_string(i) + "]",
           positive ? "a whole number from 1 to 1000000" : "a whole number from 0 to 1000000");
    out.push_back(v.get<int>());
  }
  return out;
}

std::vector<GarageItemContent> Items(const json& root, const std::string& file,
                                     const std::string& field, std::size_t minCount) {
  auto it = root.find(field);
  if (it == root.end() || !it->is_array() || it->size() < minCount)
    Fail(file, field, "a list of at least " + std::to_string(minCount) + " items");
  std::vector<GarageItemContent> out;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& v = (*it)[i];
    const std::string at = field + "[" + std::to_string(i) + "]";
    if (!v.is_object()) Fail(file, at, "an object with label, purchase and price");
    GarageItemContent item;
    if (!v.contains("label") || !v["label"].is_string() || v["label"].get<std::string>().empty())
      Fail(file, at + ".label", "a non-empty text");
    item.label = v["label"].get<std::string>();
    const std::string purchase = v.value("purchase", std::string());
    if (purchase != "cash" && purchase != "rewardedAd")
      Fail(file, at + ".purchase", "\"cash\" or \"rewardedAd\"");
    item.rewardedAd = purchase == "rewardedAd";
    if (!v.contains("price") || !v["price"].is_number_integer() || v["price"].get<long long>() < 0 ||
        v["price"].get<long long>() > 1000000)
      Fail(file, at + ".price", "a whole number from 0 to 1000000");
    item.price = v["price"].get<int>();
    item.sprite = v.value("sprite", std::string());
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace

HudContent ParseHudContent(const std::string& jsonText, const std::string& file) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    throw HudContentError(file + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) Fail(file, "(top level)", "an object");
  HudContent c;
  c.levelEarnings = IntList(root, file, "levelEarnings", true);
  c.fineValues = IntList(root, file, "fineValues", true);
  c.cars = Items(root, file, "cars", 1);
  c.sirens = Items(root, file, "sirens", 1);
  auto offer = root.find("unlockPanelCars");
  if (offer == root.end() || !offer->is_array() || offer->size() < 2)
    Fail(file, "unlockPanelCars", "a list of two picture names");
  for (std::size_t i = 0; i < offer->size(); ++i) {
    if (!(*offer)[i].is_string())
      Fail(file, "unlockPanelCars[" + std::to_string(i) + "]", "a picture name");
    c.unlockPanelCars.push_back((*offer)[i].get<std::string>());
  }
  return c;
}

HudContent LoadHudContent() {
  const std::string path = GameAssets::Path("hud/hud.json");
  std::ifstream in(path);
  if (!in) throw HudContentError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseHudContent(text.str(), path);
}
