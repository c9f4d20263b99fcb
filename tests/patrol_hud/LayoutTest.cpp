// The patrol HUD laid out on a landscape window and a portrait phone: the controls a player taps
// fit on the screen, and the boxes that share a screen do not cover each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_api/Application.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "engine_api/services/AdScreen.h"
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
      // The badges on a button's corners stay off its caption.
      {"HUD/ScanPanel/Buttons/RamButton/VideoIcon", "HUD/ScanPanel/Buttons/RamButton/Label"},
      {"HUD/ScanPanel/Buttons/RamButton/Lock", "HUD/ScanPanel/Buttons/RamButton/Label"},
      {"HUD/ActionPanel/Buttons/LicenseButton/Icon", "HUD/ActionPanel/Buttons/LicenseButton/Label"},
      {"HUD/ActionPanel/Buttons/LicenseButton/Lock", "HUD/ActionPanel/Buttons/LicenseButton/Label"},
      {"HUD/FinePanel/Ad/AdCollectButton/AdBadge", "HUD/FinePanel/Ad/AdCollectButton/Label"},
      {"HUD/Gameplay/ChaseButton/AdBadge", "HUD/Gameplay/ChaseButton/Label"},
      // The counters stay up over the garage.
      {"HUD/Garage/Title", "HUD/Day"},
      {"HUD/Garage/Title", "HUD/Cash"},
  };
  for (const auto& p : pairs) EXPECT_FALSE(Overlap(RectOf(p.a), RectOf(p.b))) << p.a << " / " << p.b;

  // The fine ticket grows to 1.4 times its size at the top of the slider.
  kw::GameObject* ticket = tw->Find("HUD/FinePanel/Ad/Ticket");
  ASSERT_NE(ticket, nullptr);
  ticket->transform().SetLocalScale({1.4f, 1.4f, 1.0f});
  EXPECT_FALSE(Overlap(RectOf("HUD/FinePanel/Ad/Ticket"), RectOf("HUD/FinePanel/FineSlider")));
}

// At the pull-over the camera looks through the driver's window in the middle of the screen: on
// a landscape screen the record and the buttons move aside so the player sees the driver while
// reading them. In both shapes they stay apart, and the lesson's hand stays under the arrest
// button wherever that goes.
TEST_P(HudLayout, PulledOverDriverStaysInSight) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  for (const char* path : {"HUD/ActionPanel", "HUD/Tutorial", "HUD/Tutorial/ArrestHint"}) {
    kw::GameObject* go = tw->Find(path);
    ASSERT_NE(go, nullptr) << path;
    go->SetActive(true);
  }
  tw.RunSeconds(1.0);  // past the panel's pop-in
  const kw::Rect card = RectOf("HUD/ActionPanel/Details");
  const kw::Rect arrest = RectOf("HUD/ActionPanel/Buttons/ArrestButton");
  ASSERT_GT(card.width, 0.0f);
  const kw::Rect window{w * 0.4f, h * 0.38f, w * 0.2f, h * 0.2f};
  for (const char* button : {"ReleaseButton", "FineButton", "ArrestButton", "LicenseButton"}) {
    const kw::Rect r = RectOf(std::string("HUD/ActionPanel/Buttons/") + button);
    EXPECT_FALSE(Overlap(card, r)) << button;
    if (w > h) {
      EXPECT_FALSE(Overlap(window, r)) << button << " covers the driver's window";
    }
  }
  if (w > h) {
    EXPECT_FALSE(Overlap(window, card)) << "the record covers the driver's window";
  }
  const kw::Rect hand = RectOf("HUD/Tutorial/ArrestHint");
  EXPECT_GT(hand.x + hand.width * 0.5f, arrest.x);
  EXPECT_LT(hand.x + hand.width * 0.5f, arrest.x + arrest.width);
  EXPECT_GT(hand.y, arrest.y + arrest.height * 0.5f);
}

// The licence check happens at the same window: on a landscape screen the licence, the driver's
// claim and the verdict buttons keep out of it, and in both shapes they stay apart.
TEST_P(HudLayout, LicenceLeavesTheDriverInSight) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  kw::GameObject* panel = tw->Find("HUD/LicensePanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  tw.RunSeconds(1.0);
  const kw::Rect window{w * 0.4f, h * 0.38f, w * 0.2f, h * 0.2f};
  const kw::Rect card = RectOf("HUD/LicensePanel/Card"), bubble = RectOf("HUD/LicensePanel/Bubble");
  EXPECT_FALSE(Overlap(card, bubble));
  for (const char* button : {"ButtonsFirst/ApproveButton", "ButtonsFirst/SuspiciousButton"}) {
    const kw::Rect r = RectOf(std::string("HUD/LicensePanel/") + button);
    EXPECT_FALSE(Overlap(r, bubble)) << button;
    EXPECT_FALSE(Overlap(r, card)) << button;
    if (w > h) {
      EXPECT_FALSE(Overlap(r, window)) << button << " covers the driver's window";
    }
  }
  if (w > h) {
    EXPECT_FALSE(Overlap(card, window)) << "the licence covers the driver's window";
    EXPECT_FALSE(Overlap(bubble, window)) << "the driver's claim covers the driver's window";
  }
}

// The garage looks at the car it sells, in the middle of the screen, from in front and to its
// side: on a landscape screen the list stands beside that car instead of over it.
TEST_P(HudLayout, GarageListLeavesTheCarInSight) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  if (w <= h) GTEST_SKIP() << "on a phone held upright the list fills the width; each item shows its car";
  kw::GameObject* panel = tw->Find("HUD/Garage");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  tw->Find("HUD/Garage/Sirens")->SetActive(true);  // the other tab's list, in the same place
  tw.RunSeconds(1.0);
  const kw::Rect car{w * 0.42f, h * 0.3f, w * 0.3f, h * 0.35f};
  for (const char* part : {"Title", "CarsTab", "SirensTab", "Cars/Car0", "Cars/Car4", "Sirens", "CloseButton"})
    EXPECT_FALSE(Overlap(RectOf(std::string("HUD/Garage/") + part), car)) << part << " covers the car";
}

// The banner strip at the bottom takes every touch on it, so a control under it could not be
// pressed (and would show only at its edges): each screen's controls stay above or beside it,
// in the place they have while their panel shows.
TEST_P(HudLayout, TappedControlsStayClearOfTheBanner) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  const kw::Rect banner = kw::BannerStrip(w, h);
  const struct {
    const char* panel;
    std::vector<const char*> controls;
  } screens[] = {
      {"HUD/MainMenu", {"PlayButton", "FreeCashButton", "GarageButton", "SettingsButton"}},
      {"HUD/Garage", {"CloseButton", "Cars/Car4", "CarsTab", "SirensTab"}},
      {"HUD/GetCashPanel", {"Box/ClaimButton", "Box/NoThanksButton"}},
      {"HUD/SettingsPanel", {"Box/CloseButton"}},
      {"HUD/CarOffer", {"ClaimButton", "NoThanksButton"}},
      {"HUD/LevelComplete", {"GetCashButton", "NoThanksButton"}},
      {"HUD/ScanPanel", {"Buttons/PullOverButton", "Buttons/RamButton"}},
      {"HUD/ActionPanel", {"Buttons/ArrestButton", "Buttons/LicenseButton"}},
      {"HUD/LicensePanel", {"ButtonsFirst/ApproveButton", "ButtonsFirst/SuspiciousButton"}},
      {"HUD/FinePanel", {"FineSlider", "Simple/CollectButton"}},
      {"HUD", {"Joystick"}},  // the chase's stick, held and dragged round its base
      // The race pedal, and its hint, which would read only at its edges under the strip.
      {"HUD/Gameplay", {"RaceButton", "RaceButton/RaceHint"}},
  };
  for (const auto& screen : screens) {
    kw::GameObject* panel = tw->Find(screen.panel);
    ASSERT_NE(panel, nullptr) << screen.panel;
    const bool shown = panel->activeSelf();
    panel->SetActive(true);
    tw.RunSeconds(1.0);  // past the pop-in, in the screen's own place
    for (const char* control : screen.controls) {
      const std::string path = std::string(screen.panel) + "/" + control;
      const kw::Rect r = RectOf(path);
      EXPECT_GT(r.width, 0.0f) << path;
      EXPECT_FALSE(Overlap(r, banner)) << path << " at " << r.x << "," << r.y << " size " << r.width << "x"
                                       << r.height << " reaches under the banner from y " << banner.y;
    }
    panel->SetActive(shown);
  }
}

// Text that wraps or shrinks to its box keeps a margin inside what frames it, so a long caption
// or a long speech line never touches the edge of its button or bubble.
TEST_P(HudLayout, TextsKeepAMarginInsideTheirFrames) {
  const struct {
    const char* text;
    const char* frame;
  } pairs[] = {
      {"HUD/ActionPanel/Buttons/LicenseButton/Label", "HUD/ActionPanel/Buttons/LicenseButton"},
      {"HUD/ScanPanel/Buttons/PullOverButton/Label", "HUD/ScanPanel/Buttons/PullOverButton"},
      {"HUD/FinePanel/Ad/AdCollectButton/Label", "HUD/FinePanel/Ad/AdCollectButton"},
      {"HUD/ScanPanel/Bubble/Text", "HUD/ScanPanel/Bubble"},
      {"HUD/LicensePanel/Bubble/Text", "HUD/LicensePanel/Bubble"},
  };
  for (const auto& p : pairs) {
    const kw::Rect t = RectOf(p.text), f = RectOf(p.frame);
    const float margin = f.width * 0.03f;
    EXPECT_GT(t.width, 0.0f) << p.text;
    EXPECT_TRUE(t.x >= f.x + margin && t.x + t.width <= f.x + f.width - margin && t.y > f.y &&
                t.y + t.height < f.y + f.height)
        << p.text << " at " << t.x << "," << t.y << " size " << t.width << "x" << t.height << " in " << f.x
        << "," << f.y << " size " << f.width << "x" << f.height;
  }
  auto* caption = tw->Find("HUD/ActionPanel/Buttons/LicenseButton/Label")->GetComponent<kw::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->bestFit);
  EXPECT_LT(caption->resizeTextMinSize, caption->resizeTextMaxSize);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
