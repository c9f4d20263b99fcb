// The speed-scan screen laid out on a landscape window and a portrait phone: the lines that show
// over the driver record (a verdict's mood line, the lesson's line) never cover the card, and
// every line fits on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine_api/Application.h"
#include "engine_api/UI.h"
#include "tests/speed_scan/SpeedScanSceneWorld.h"

namespace {

struct ScreenSize {
  int width, height;
};

kw::Rect RectOf(kw::GameObject* go) {
  auto* rect = go ? go->GetComponent<kw::RectTransform>() : nullptr;
  return rect ? rect->GetScreenRect() : kw::Rect{};
}

bool Overlap(const kw::Rect& a, const kw::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class SpeedScanLayout : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(SpeedScanLayout, MoodLinesStayOffTheRecordCard) {
  SpeedScanSceneWorld scene(1);
  kw::Screen::SetSize(GetParam().width, GetParam().height);
  scene.tw.Frames(2);
  UIManager_CS& screen = SpeedScanSceneWorld::Screen();
  ASSERT_EQ(screen._MoodText.size(), 5u);
  const kw::Rect card = RectOf(screen._PullOverPopUp.Get());
  ASSERT_GT(card.width, 0.0f);
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  for (int i = 0; i < 5; ++i) {
    const kw::Rect line = RectOf(screen._MoodText[i].Get());
    EXPECT_GT(line.width, 0.0f) << i;
    EXPECT_TRUE(line.x >= 0 && line.y >= 0 && line.x + line.width <= w && line.y + line.height <= h)
        << "mood line " << i << " at " << line.x << "," << line.y << " size " << line.width << "x" << line.height;
    // Line 3 (a get-away) shows on the road, never with the record; the others show over it.
    if (i != 3) {
      EXPECT_FALSE(Overlap(line, card)) << "mood line " << i << " covers the record card";
    }
  }
  // The lesson's line shows while the verdict's line is still up.
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(Overlap(RectOf(screen._MoodText[4].Get()), RectOf(screen._MoodText[i].Get()))) << i;
  // The verdict buttons sit under the card too.
  EXPECT_FALSE(Overlap(RectOf(screen._ActionUI2.Get()), card));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpeedScanLayout, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
