// The patrol HUD laid out on a landscape window and a portrait phone: the controls a player taps
// fit on the screen, and the boxes that share a screen do not cover each other.
#include <gtest/gtest.h>

#include <string>

#include "engine_api/Application.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "tests/support/TestWorld.h"

namespace {

struct ScreenSize {
  int width, height;
};

class HudLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    kw::SceneManager::LoadScene(0);
    ASSERT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 1; }, 600));
    kw::Screen::SetSize(GetParam().width, GetParam().height);
    tw.RunSeconds(0.05);
  }
  kw::Rect RectOf(const std::string& path) {
    kw::GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    auto* rect = go->GetComponent<kw::RectTransform>();
    return rect ? rect->GetScreenRect() : kw::Rect{};
  }
  kw::test::TestWorld tw{{.seed = 3, .fps = 60.0, .scenes = MakeGameScenes(GameLevelCatalogue()), .store = nullptr}};
};

bool Overlap(const kw::Rect& a, const kw::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(HudLayout, TappedControlsFitOnScreen) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  for (const char* path :
       {"HUD/MainMenu/PlayButton", "HUD/MainMenu/FreeCashButton", "HUD/MainMenu/GarageButton",
        "HUD/MainMenu/SettingsButton", "HUD/Gameplay/SettingsButton", "HUD/Gameplay/SkipLevelButton",
        "HUD/Gameplay/RaceButton", "HUD/ScanPanel/Buttons/RamButton", "HUD/ActionPanel/Buttons/LicenseButton",
        "HUD/FinePanel/Ad/AdCollectButton", "HUD/LicensePanel/ButtonsHighlighted/ArrestButton",
        "HUD/LevelComplete/NoThanksButton", "HUD/Garage/CloseButton", "HUD/Garage/Cars/Car4",
        "HUD/SettingsPanel/Box/CloseButton", "HUD/CarOffer/NoThanksButton", "HUD/Cash", "HUD/Day"}) {
    const kw::Rect r = RectOf(path);
    EXPECT_GT(r.width, 0.0f) << path;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h)
        << path << " at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
  }
}

TEST_P(HudLayout, BoxesOnTheSameScreenStayApart) {
  const struct {
    const char* a;
    const char* b;
  } pairs[] = {
      {"HUD/Tutorial/Objective", "HUD/Gameplay/SettingsButton"},
      {"HUD/Tutorial/Objective", "HUD/ScanPanel/Details"},
      {"HUD/ScanPanel/Details", "HUD/ScanPanel/Bubble"},
      {"HUD/ScanPanel/Bubble", "HUD/ScanPanel/Buttons/PullOverButton"},
      {"HUD/Cash/CashText", "HUD/Cash/Coin"},
      {"HUD/Garage/Cars/Car1/Price/Text", "HUD/Garage/Cars/Car1/Price/Icon"},
  };
  for (const auto& p : pairs) EXPECT_FALSE(Overlap(RectOf(p.a), RectOf(p.b))) << p.a << " / " << p.b;

  // The fine ticket grows to 1.4 times its size at the top of the slider.
  kw::GameObject* ticket = tw->Find("HUD/FinePanel/Ad/Ticket");
  ASSERT_NE(ticket, nullptr);
  ticket->transform().SetLocalScale({1.4f, 1.4f, 1.0f});
  EXPECT_FALSE(Overlap(RectOf("HUD/FinePanel/Ad/Ticket"), RectOf("HUD/FinePanel/FineSlider")));
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
