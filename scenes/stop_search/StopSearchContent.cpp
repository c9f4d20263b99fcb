#include "scenes/stop_search/StopSearchContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "scenes/GameAssets.h"

namespace {

using nlohmann::json;

class Reader {
 public:
  Reader(std::string file, std::string at) : file_(std::move(file)), at_(std::move(at)) {}

  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw StopSearchContentError(file_ + ": " + at_ + ": field \"" + field + "\": " + what);
  }
  bool Bool(const json& o, const char* f, bool def) const {
    if (!o.contains(f)) return def;
    if (!o[f].is_boolean()) Fail(f, "expected true or false");
    return o[f].get<bool>();
  }
  int Int(const json& o, const char* f, int def, int lo, int hi) const {
    if (!o.contains(f)) return def;
    if (!o[f].is_number_integer() || o[f].get<long long>() < lo || o[f].get<long long>() > hi)
      Fail(f, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return o[f].get<int>();
  }
  float Float(const json& o, const char* f, float def) const {
    if (!o.contains(f)) return def;
    if (!o[f].is_number() || o[f].get<double>() < 0 || o[f].get<double>() > 1)
      Fail(f, "expected a number from 0 to 1");
    return o[f].get<float>();
  }
  std::string Text(const json& o, const char* f, bool required) const {
    if (!o.contains(f)) {
      if (required) Fail(f, "missing");
      return {};
    }
    if (!o[f].is_string() || (required && o[f].get<std::string>().empty()))
      Fail(f, "expected a non-empty text");
    return o[f].get<std::string>();
  }
  template <class E>
  E Choice(const json& o, const char* f, E def, std::initializer_list<const char*> names) const {
    if (!o.contains(f)) return def;
    if (o[f].is_string()) {
      int i = 0;
      for (const char* n : names) {
        if (o[f].get<std::string>() == n) return static_cast<E>(i);
        ++i;
      }
    }
    std::string list;
    for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + "\"" + n + "\"";
    Fail(f, "expected one of " + list);
  }
  kw::Color Colour(const json& o, const char* f, kw::Color def) const {
    if (!o.contains(f)) return def;
    const json& v = o[f];
    if (!v.is_array() || v.size() != 3) Fail(f, "expected [r, g, b] from 0 to 255");
    float c[3];
    for (int i = 0; i < 3; ++i) {
      if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255)
        Fail(f, "expected [r, g, b] from 0 to 255");
      c[i] = v[i].get<int>() / 255.0f;
    }
    return {c[0], c[1], c[2], 1};
  }
  FigureLook Look(const json& o, const char* f) const {
    if (!o.contains(f) || !o[f].is_object()) Fail(f, "expected the figure's look {top, legs, skin}");
    return Reader(file_, at_ + "." + f).LookFields(o[f]);
  }
  FigureLook LookFields(const json& v) const {
    const Reader& inner = *this;
    FigureLook look;
    look.top = inner.Colour(v, "top", look.top);
    look.legs = inner.Colour(v, "legs", look.legs);
    look.skin = inner.Colour(v, "skin", look.skin);
    look.variant = inner.Int(v, "variant", 0, 0, 9);
    return look;
  }

 private:
  std::string file_;
  std::string at_;
};

StopSearchLevelContent ParseLevel(const json& v, const Reader& r, int outfits) {
  if (!v.is_object()) r.Fail("(entry)", "expected an object");
  StopSearchLevelContent c;
  c.title = r.Text(v, "title", true);
  c.car = r.Text(v, "car", true);
  if (c.car != "sedan" && c.car != "van") r.Fail("car", "expected \"sedan\" or \"van\"");
  c.carColor = r.Colour(v, "carColor", c.carColor);
  if (!v.contains("plates") || !v["plates"].is_array() || v["plates"].empty())
    r.Fail("plates", "expected a non-empty list of plate numbers");
  std::set<std::string> seen;
  for (const json& p : v["plates"]) {
    if (!p.is_string() || p.get<std::string>().empty()) r.Fail("plates", "expected plate numbers");
    if (!seen.insert(p.get<std::string>()).second)
      r.Fail("plates", "\"" + p.get<std::string>() + "\" is listed twice");
    c.plates.push_back(p.get<std::string>());
  }
  c.driverName = r.Text(v, "driverName", true);
  c.driverImage = r.Text(v, "driverImage", true);
  // The searched and arrested figure is built from this look: every level needs one.
  c.driverLook = r.Look(v, "driverLook");
  c.licenseIDAttributes = r.Choice(v, "licenseIDAttributes", c.licenseIDAttributes, {"rightID", "wrongID"});
  c.licenseCharPicAttributes =
      r.Choice(v, "licenseCharPicAttributes", c.licenseCharPicAttributes, {"rightPic", "wrongPic"});
  c.searchSuspect = r.Choice(v, "searchSuspect", c.searchSuspect, {"no", "yes"});
  c.bombLevel = r.Choice(v, "bombLevel", c.bombLevel, {"no", "yes"});
  c.bombWireOder = r.Choice(v, "bombWireOder", c.bombWireOder, {"pyg", "gyp", "ypg", "ygp"});
  c.isTutorialLevel = r.Bool(v, "isTutorialLevel", false);
  c.isBombTutorialLevel = r.Bool(v, "isBombTutorialLevel", false);
  c.isShootingLevel = r.Bool(v, "isShootingLevel", false);
  c.levelCompleteOnRelease = r.Bool(v, "levelCompleteOnRelease", false);
  c.isGoodCar = r.Bool(v, "isGoodCar", false);
  c.levelCompleteCustomizationType = r.Choice(v, "levelCompleteCustomizationType",
                                              c.levelCompleteCustomizationType, {"none", "policeLady"});
  c.customizationPoliceLadyNum = r.Int(v, "customizationPoliceLadyNum", 0, 0, outfits - 1);
  c.numberOfTasks = r.Int(v, "numberOfTasks", 1, 1, 99);
  c.numberOfTrunkProps = r.Int(v, "numberOfTrunkProps", 0, 0, 6);
  c.trunkAxis = r.Int(v, "trunkAxis", 0, 0, 2);
  c.trunkAngle = r.Int(v, "trunkAngle", 70, -180, 180);
  if (v.contains("trunkProps")) {
    if (!v["trunkProps"].is_array() || v["trunkProps"].size() > 6)
      r.Fail("trunkProps", "expected a list of at most 6 items");
    for (const json& p : v["trunkProps"]) {
      if (!p.is_object()) r.Fail("trunkProps", "expected items {model, type}");
      TrunkItemContent item;
      item.model = r.Text(p, "model", true);
      if (item.model.rfind("prop.", 0) != 0) r.Fail("trunkProps", "\"" + item.model + "\" is not a prop model");
      item.type = r.Choice(p, "type", TrunkPropType::good, {"good", "gun"});
      c.trunkProps.push_back(item);
    }
  }
  c.numplateLicSliderLimMin = r.Float(v, "numplateLicSliderLimMin", c.numplateLicSliderLimMin);
  c.numplateLicSliderLimMax = r.Float(v, "numplateLicSliderLimMax", c.numplateLicSliderLimMax);
  c.faceLicSliderLimMin = r.Float(v, "faceLicSliderLimMin", c.faceLicSliderLimMin);
  c.faceLicSliderLimMax = r.Float(v, "faceLicSliderLimMax", c.faceLicSliderLimMax);
  if (v.contains("newUnlockPanel")) c.newUnlockPanel = r.Text(v, "newUnlockPanel", true);

  // What the level's story needs to be playable to its end.
  int goodProps = 0;
  for (const auto& p : c.trunkProps) goodProps += p.type == TrunkPropType::good ? 1 : 0;
  if (c.numberOfTrunkProps != goodProps)
    r.Fail("numberOfTrunkProps", std::to_string(c.numberOfTrunkProps) + " does not match the " +
                                     std::to_string(goodProps) + " touchable items in trunkProps");
  if (c.licenseIDAttributes == LicenseIDAttributes::wrongID && c.plates.size() < 2)
    r.Fail("plates", "a wrong-ID level needs at least two plates (the card shows another one)");
  const bool searchOpens =
      c.licenseIDAttributes == LicenseIDAttributes::wrongID && c.searchSuspect == SearchSuspect::yes;
  const int checks = 2 + (c.numberOfTrunkProps > 0 ? 1 : 0);
  if (c.isShootingLevel) {
    // The shoot-out ends the level; the verdict buttons must never open before it.
    if (searchOpens || c.bombLevel == BombLevel::yes || c.numberOfTasks <= 2)
      r.Fail("numberOfTasks", "a shooting level's verdict must stay out of reach (more than the "
                              "two licence checks, no body search and no bomb)");
  } else if (c.bombLevel == BombLevel::yes) {
    if (c.numberOfTasks <= 2 || c.numberOfTrunkProps != 0)
      r.Fail("numberOfTasks", "a bomb level opens its verdict only after the defusal: more than "
                              "the two licence checks, and no trunk items");
  } else if (!searchOpens && c.numberOfTasks > checks) {
    r.Fail("numberOfTasks", std::to_string(c.numberOfTasks) + " tasks can never be done (at most " +
                                std::to_string(checks) + ")");
  }
  return c;
}

}  // namespace

StopSearchContent ParseStopSearchContent(const std::string& jsonText, const std::string& file) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    throw StopSearchContentError(file + ": not valid JSON: " + e.what());
  }
  Reader top(file, "(top level)");
  if (!root.is_object()) top.Fail("(top level)", "expected an object");
  if (!root.contains("officerVariants") || !root["officerVariants"].is_array() ||
      root["officerVariants"].size() < 4)
    top.Fail("officerVariants", "expected at least four outfits");
  StopSearchContent c;
  for (std::size_t i = 0; i < root["officerVariants"].size(); ++i) {
    const json& v = root["officerVariants"][i];
    Reader r(file, "officerVariants[" + std::to_string(i) + "]");
    if (!v.is_object()) r.Fail("(entry)", "expected an object");
    c.officerVariants.push_back({r.Text(v, "name", true), r.LookFields(v)});
  }
  if (!root.contains("levels") || !root["levels"].is_array() || root["levels"].empty())
    top.Fail("levels", "expected a non-empty list of levels");
  for (std::size_t i = 0; i < root["levels"].size(); ++i)
    c.levels.push_back(ParseLevel(root["levels"][i], Reader(file, "levels[" + std::to_string(i) + "]"),
                                  static_cast<int>(c.officerVariants.size())));
  return c;
}

StopSearchContent LoadStopSearchContent() {
  const std::string path = GameAssets::Path("stop_search/levels.json");
  std::ifstream in(path);
  if (!in) throw StopSearchContentError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseStopSearchContent(text.str(), path);
}
