// The stop-and-search screen laid out on a landscape window and a portrait phone: the banner strip
// along the bottom takes every touch on it, so the camera slider, the verdict buttons, the
// outfits button and the lesson's hand stay above or beside it, and the boxes that share a
// moment of the stop stay apart.
#include <gtest/gtest.h>

#include <string>

#include "engine_api/Application.h"
#include "engine_api/services/AdScreen.h"
#include "tests/stop_search/StopSearchWorld.h"

namespace {

struct ScreenSize {
  int width, height;
};

bool Overlap(const kw::Rect& a, const kw::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class StopSearchLayout : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(StopSearchLayout, ControlsStayClearOfTheBannerAndOfEachOther) {
  StopSearchWorld game(0);
  kw::Screen::SetSize(GetParam().width, GetParam().height);
  // Every piece shown at once, each in the place it has while it shows.
  const char* parts[] = {"CameraSlider", "ArrestButton", "ReleaseButton", "ArrestHand", "TrunkOk", "SearchButton"};
  for (const char* part : parts) {
    kw::GameObject* go = game.tw->Find(std::string("HUD/") + part);
    ASSERT_NE(go, nullptr) << part;
    go->SetActive(true);
  }
  game.Seconds(0.5);
  const auto rect = [&](const std::string& path) {
    kw::GameObject* go = game.tw->Find("HUD/" + path);
    auto* r = go ? go->GetComponent<kw::RectTransform>() : nullptr;
    return r ? r->GetScreenRect() : kw::Rect{};
  };
  const kw::Rect banner =
      kw::BannerStrip(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  for (const char* path : {"CameraSlider", "CameraSlider/Slider", "ArrestButton", "ReleaseButton", "ArrestHand",
                           "SearchButton", "SSMenu/OutfitButton", "TapToPlay"}) {
    const kw::Rect r = rect(path);
    EXPECT_GT(r.width, 0.0f) << path;
    EXPECT_FALSE(Overlap(r, banner)) << path << " reaches under the banner: " << r.y + r.height << " > " << banner.y;
  }
  // The trunk's tick and its caption stand over the verdict and search buttons; the outfits
  // button beside the play button.
  for (const char* tick : {"TrunkOk", "TrunkOk/Text"})
    for (const char* button : {"ArrestButton", "ReleaseButton", "SearchButton"})
      EXPECT_FALSE(Overlap(rect(tick), rect(button))) << tick << " / " << button;
  EXPECT_FALSE(Overlap(rect("SSMenu/OutfitButton"), rect("TapToPlay")));
  // The title's band stays off the skip and settings buttons it would be drawn over.
  for (const char* button : {"SkipLevelButton", "SettingsButton"}) {
    EXPECT_GT(rect(button).width, 0.0f) << button;
    EXPECT_FALSE(Overlap(rect("SSMenu/TitleBand"), rect(button))) << button;
  }
  // The hand points at the arrest button from under it.
  const kw::Rect hand = rect("ArrestHand"), arrest = rect("ArrestButton");
  EXPECT_GT(hand.x + hand.width * 0.5f, arrest.x);
  EXPECT_LT(hand.x + hand.width * 0.5f, arrest.x + arrest.width);
  EXPECT_GT(hand.y, arrest.y + arrest.height * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StopSearchLayout, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
