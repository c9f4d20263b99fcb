#pragma once
// The HUD's content records, read from assets/hud/hud.json: level rewards, opening fines, the
// garage's items with their prices, and the pictures of the level-end car offer. Checked when
// loaded; a bad file raises kw::ContentError naming the file, the field and what was expected.
#include <string>
#include <vector>

struct GarageItemContent {
  std::string label;     // what the button reads ("Interceptor", "Twin Beacon")
  bool rewardedAd = false;
  int price = 0;
  std::string sprite;    // the picture on the button
};

struct HudContent {
  std::vector<int> levelEarnings;
  std::vector<int> fineValues;
  std::vector<GarageItemContent> cars;
  std::vector<GarageItemContent> sirens;
  std::vector<std::string> unlockPanelCars;  // offer pictures: [0] first catalogue entry, [1] second
};

// Parses and checks the JSON text; `fileName` only names the source in errors.
HudContent ParseHudContent(const std::string& jsonText, const std::string& fileName);
// Reads hud/hud.json from the game's content folder.
HudContent LoadHudContent();
