/*
 * Turns the stop-and-search JSON, given as text or loaded from the game's content folder, into
 * plain structs that own their data. Both entry points end in ReadStopSearch, which reads the
 * officer variants first because their number limits the outfit index a level may name. ReadLevel
 * then fills one level at a time: single fields through the small "Or" helpers, where an absent
 * field keeps the struct's default, and after that the rules that tie several fields together. A
 * broken rule is reported through Fail on the node concerned, so the message can point at the
 * field.
 */
#include "scenes/stop_search/StopSearchContent.h"

#include <set>

#include "engine_api/Content.h"
#include "scenes/GameAssets.h"

namespace {

using kw::ContentNode;

// An optional choice: the default when the field is absent, one of `choices` when present.
template <class E>
E ChoiceOr(const ContentNode& v, std::string_view field, E fallback,
           std::initializer_list<std::pair<std::string_view, E>> choices) {
  // E is deduced from `fallback` alone, since the nested braces of `choices` give the compiler
  // nothing to deduce from; the fallback must therefore already have the enum's type.
  return v.Has(field) ? v[field].OneOf<E>(choices) : fallback;
}

// Callers pass the struct's own current value as the fallback, so the default colours are written
// down once, in the header.
kw::Color ColourOr(const ContentNode& v, std::string_view field, kw::Color fallback) {
  return v.Has(field) ? v[field].Colour() : fallback;
}

// Reads the look fields straight from `v`, so they can sit in an object of their own (driverLook)
// or beside other fields, as an officer variant keeps them next to its name.
FigureLook ReadLook(const ContentNode& v) {
  FigureLook look;
  look.top = ColourOr(v, "top", look.top);
  look.legs = ColourOr(v, "legs", look.legs);
  look.skin = ColourOr(v, "skin", look.skin);
  look.variant = v.WholeOr("variant", 0, 0, 9);
  return look;
}

float ShareOr(const ContentNode& v, std::string_view field, float fallback) {
  return v.Has(field) ? v[field].Share() : fallback;
}

// `outfits` is the number of officer variants already read. The cross-field rules stand at the end
// because they compare values that must all have been read by then.
StopSearchLevelContent ReadLevel(const ContentNode& v, int outfits) {
  v.Object();
  StopSearchLevelContent c;
  c.title = v["title"].Text();
  c.car = v["car"].OneOf<std::string>({{"sedan", "sedan"}, {"van", "van"}});
  c.carColor = ColourOr(v, "carColor", c.carColor);
  std::set<std::string> seen;
  for (const ContentNode& p : v["plates"].List(1)) {
    c.plates.push_back(p.Text());
    // insert().second is false when the text is already in the set. The comparison is exact, so
    // plates that differ only in case or spacing count as different.
    if (!seen.insert(c.plates.back()).second) p.Fail("a plate number not listed before, not " + p.Dump() + " again");
  }
  c.driverName = v["driverName"].Text();
  c.driverImage = v["driverImage"].Text();
  // The searched and arrested figure is built from this look: every level needs one.
  c.driverLook = ReadLook(v["driverLook"].Object());
  c.licenseIDAttributes = ChoiceOr(v, "licenseIDAttributes", c.licenseIDAttributes,
                                   {{"rightID", LicenseIDAttributes::rightID}, {"wrongID", LicenseIDAttributes::wrongID}});
  c.licenseCharPicAttributes =
      ChoiceOr(v, "licenseCharPicAttributes", c.licenseCharPicAttributes,
               {{"rightPic", LicenseCharPicAttributes::rightPic}, {"wrongPic", LicenseCharPicAttributes::wrongPic}});
  c.searchSuspect = ChoiceOr(v, "searchSuspect", c.searchSuspect, {{"no", SearchSuspect::no}, {"yes", SearchSuspect::yes}});
  c.bombLevel = ChoiceOr(v, "bombLevel", c.bombLevel, {{"no", BombLevel::no}, {"yes", BombLevel::yes}});
  c.bombWireOder = ChoiceOr(v, "bombWireOder", c.bombWireOder,
                            {{"pyg", BombWireOrder::pyg}, {"gyp", BombWireOrder::gyp},
                             {"ypg", BombWireOrder::ypg}, {"ygp", BombWireOrder::ygp}});
  c.isTutorialLevel = v.FlagOr("isTutorialLevel", false);
  c.isBombTutorialLevel = v.FlagOr("isBombTutorialLevel", false);
  c.isShootingLevel = v.FlagOr("isShootingLevel", false);
  c.levelCompleteOnRelease = v.FlagOr("levelCompleteOnRelease", false);
  c.isGoodCar = v.FlagOr("isGoodCar", false);
  c.levelCompleteCustomizationType =
      ChoiceOr(v, "levelCompleteCustomizationType", c.levelCompleteCustomizationType,
               {{"none", LevelCompleteCustomizationType::none}, {"policeLady", LevelCompleteCustomizationType::policeLady}});
  // The upper bound keeps the number a valid index into officerVariants: with four variants it may
  // be 0 to 3.
  c.customizationPoliceLadyNum = v.WholeOr("customizationPoliceLadyNum", 0, 0, outfits - 1);
  c.numberOfTasks = v.WholeOr("numberOfTasks", 1, 1, 99);
  c.numberOfTrunkProps = v.WholeOr("numberOfTrunkProps", 0, 0, 6);
  c.trunkAxis = v.WholeOr("trunkAxis", 0, 0, 2);
  c.trunkAngle = v.WholeOr("trunkAngle", 70, -180, 180);
  if (v.Has("trunkProps"))
    for (const ContentNode& p : v["trunkProps"].List(0, 6)) {
      p.Object();
      TrunkItemContent item;
      item.model = p["model"].Text();
      // rfind with position 0 matches only at the very start: "prop.bag" passes, while "bag" and
      // "big.prop.bag" fail.
      if (item.model.rfind("prop.", 0) != 0) p["model"].Fail("a prop model (\"prop.bag\"), not " + p["model"].Dump());
      item.type = ChoiceOr(p, "type", TrunkPropType::good, {{"good", TrunkPropType::good}, {"gun", TrunkPropType::gun}});
      c.trunkProps.push_back(item);
    }
  c.numplateLicSliderLimMin = ShareOr(v, "numplateLicSliderLimMin", c.numplateLicSliderLimMin);
  c.numplateLicSliderLimMax = ShareOr(v, "numplateLicSliderLimMax", c.numplateLicSliderLimMax);
  c.faceLicSliderLimMin = ShareOr(v, "faceLicSliderLimMin", c.faceLicSliderLimMin);
  c.faceLicSliderLimMax = ShareOr(v, "faceLicSliderLimMax", c.faceLicSliderLimMax);
  if (v.Has("newUnlockPanel")) c.newUnlockPanel = v["newUnlockPanel"].Text();

  // What the level's story needs to be playable to its end.
  int goodProps = 0;
  // Only good items count; a gun does not. A trunk with a bag, a gun and another bag needs
  // numberOfTrunkProps 2.
  for (const auto& p : c.trunkProps) goodProps += p.type == TrunkPropType::good ? 1 : 0;
  if (c.numberOfTrunkProps != goodProps)
    v["numberOfTrunkProps"].Fail(std::to_string(goodProps) + " (the touchable items in trunkProps), not " +
                                 std::to_string(c.numberOfTrunkProps));
  // Repeated plates were refused above, so two entries here are two different numbers.
  if (c.licenseIDAttributes == LicenseIDAttributes::wrongID && c.plates.size() < 2)
    v["plates"].Fail("at least two plates on a wrong-ID level (the card shows another one)");
  const bool searchOpens =
      c.licenseIDAttributes == LicenseIDAttributes::wrongID && c.searchSuspect == SearchSuspect::yes;
  // Two licence checks, plus one for the trunk however many good items it holds: no items gives 2,
  // one or five items give 3.
  const int checks = 2 + (c.numberOfTrunkProps > 0 ? 1 : 0);
  if (c.isShootingLevel) {
    // The shoot-out ends the level; the verdict buttons must never open before it.
    if (searchOpens || c.bombLevel == BombLevel::yes || c.numberOfTasks <= 2)
      v["numberOfTasks"].Fail("a count out of reach on a shooting level (more than the two licence "
                              "checks, no body search and no bomb)");
  } else if (c.bombLevel == BombLevel::yes) {
    if (c.numberOfTasks <= 2 || c.numberOfTrunkProps != 0)
      v["numberOfTasks"].Fail("more than the two licence checks and no trunk items on a bomb level "
                              "(its verdict opens only after the defusal)");
  } else if (!searchOpens && c.numberOfTasks > checks) {
    // A plain level with trunk items may ask for 3 tasks but not 4. Levels where the body search
    // opens are exempt from this limit.
    v["numberOfTasks"].Fail("at most " + std::to_string(checks) + " tasks (the level has no more), not " +
                            std::to_string(c.numberOfTasks));
  }
  return c;
}

StopSearchContent ReadStopSearch(const ContentNode& root) {
  root.Object();
  StopSearchContent c;
  for (const ContentNode& v : root["officerVariants"].List(4)) {
    v.Object();
    c.officerVariants.push_back({v["name"].Text(), ReadLook(v)});
  }
  // Entries keep their order in the file, so a level's position in the JSON is its index in
  // `levels`.
  for (const ContentNode& level : root["levels"].List(1))
    c.levels.push_back(ReadLevel(level, static_cast<int>(c.officerVariants.size())));
  return c;
}

}  // namespace

// The temporary document lives until the end of the full expression, so its nodes stay usable for
// the whole read. The result keeps no reference to it.
StopSearchContent ParseStopSearchContent(const std::string& jsonText, const std::string& file) {
  return ReadStopSearch(kw::ContentDocument::Parse(jsonText, file)->root());
}

StopSearchContent LoadStopSearchContent() {
  return ReadStopSearch(kw::ContentDocument::Load(GameAssets::Path("stop_search/levels.json"))->root());
}
