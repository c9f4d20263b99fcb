/*
 * Turns the HUD's JSON into a HudContent record. Text handed in and the file on disk both pass
 * through ReadHudContent, so the same limits apply to either source.
 */
#include "scenes/hud/HudContent.h"

#include "engine_api/Content.h"
#include "scenes/GameAssets.h"

namespace {

// One upper limit shared by level rewards, fines and garage prices.
constexpr int kMostCash = 1000000;

std::vector<GarageItemContent> Items(const kw::ContentNode& list, std::size_t minCount) {
  std::vector<GarageItemContent> out;
  for (const kw::ContentNode& v : list.List(minCount)) {
    v.Object();
    GarageItemContent item;
    item.label = v["label"].Text();
    // The file's word becomes a flag: "rewardedAd" gives true and "cash" gives false.
    item.rewardedAd = v["purchase"].OneOf<bool>({{"cash", false}, {"rewardedAd", true}});
    // Read for rewarded-ad items too; zero is allowed here, while rewards and fines start at 1.
    item.price = v["price"].Whole(0, kMostCash);
    item.sprite = v.TextOr("sprite", "");
    out.push_back(std::move(item));
  }
  return out;
}

HudContent ReadHudContent(const kw::ContentNode& root) {
  root.Object();
  HudContent c;
  c.levelEarnings = root["levelEarnings"].Wholes(1, kMostCash, 1);
  c.fineValues = root["fineValues"].Wholes(1, kMostCash, 1);
  c.cars = Items(root["cars"], 1);
  c.sirens = Items(root["sirens"], 1);
  // Offer pictures: [0] for the first catalogue entry, [1] for the second.
  c.unlockPanelCars = root["unlockPanelCars"].Texts(2, true);
  return c;
}

}  // namespace

HudContent ParseHudContent(const std::string& jsonText, const std::string& file) {
  return ReadHudContent(kw::ContentDocument::Parse(jsonText, file)->root());
}

HudContent LoadHudContent() {
  return ReadHudContent(kw::ContentDocument::Load(GameAssets::Path("hud/hud.json"))->root());
}
