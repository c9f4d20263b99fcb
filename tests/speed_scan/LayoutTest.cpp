// The speed-scan screen laid out on a landscape window and a portrait phone: the lines that show
// over the driver record (a verdict's mood line, the lesson's line) never cover the card, and
// every line fits on the screen; in the play view the patrol car stays clear of the buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "engine_api/services/AdScreen.h"
#include "tests/speed_scan/SpeedScanSceneWorld.h"

namespace {

struct ScreenSize {
  int width, height;
};

kw::Rect RectOf(kw::GameObject* go) {
  auto* rect = go ? go->GetComponent<kw::RectTransform>() : nullptr;
  return rect ? rect->GetScreenRect() : kw::Rect{};
}

kw::GameObject* tw_find(SpeedScanSceneWorld& scene, const char* path) { return scene.tw->Find(path); }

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

TEST_P(SpeedScanLayout, PatrolCarStaysClearOfTheButtonsInThePlayView) {
  SpeedScanSceneWorld scene(1);
  kw::Screen::SetSize(GetParam().width, GetParam().height);
  scene.Play();
  scene.tw.RunSeconds(1.5);  // the camera settles in its play view
  kw::Camera* cam = kw::Camera::main();
  ASSERT_NE(cam, nullptr);
  // A wide window keeps the framed angle; a tall one opens it.
  if (GetParam().width > GetParam().height) {
    EXPECT_FLOAT_EQ(cam->fieldOfView, 55.0f);
  } else {
    EXPECT_GT(cam->fieldOfView, 55.0f);
  }
  kw::GameObject* car = SpeedScanSceneWorld::Actions()._Player.Get();
  ASSERT_NE(car, nullptr);
  const kw::Rect bar = RectOf(SpeedScanSceneWorld::Screen()._ActionUI.Get());
  const kw::Rect stick = RectOf(tw_find(scene, "HUD/Gameplay/Joystick"));
  ASSERT_GT(bar.width, 0.0f);
  // The car's body, from its front to its back bumper and up to its roof.
  for (const kw::Vec3 at : {kw::Vec3(0, 0.7f, 2.3f), kw::Vec3(0, 0.7f, -2.3f), kw::Vec3(0, 1.5f, 0)}) {
    const kw::Vec3 p = cam->WorldToScreenPoint(car->transform().TransformPoint(at));
    const kw::Rect point{p.x, p.y, 1, 1};
    EXPECT_GT(p.z, 0.0f);
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= GetParam().width && p.y <= GetParam().height) << p.x << "," << p.y;
    EXPECT_FALSE(Overlap(point, bar)) << "the action bar covers the patrol car at " << p.x << "," << p.y;
    EXPECT_FALSE(Overlap(point, stick)) << "the joystick covers the patrol car at " << p.x << "," << p.y;
  }
}

// The banner strip along the bottom takes the touches on it: the start screen's and the garage's
// buttons and the joystick stay above or beside it.
TEST_P(SpeedScanLayout, ControlsStayClearOfTheBanner) {
  SpeedScanSceneWorld scene(1);
  kw::Screen::SetSize(GetParam().width, GetParam().height);
  scene.tw.Frames(2);
  const kw::Rect banner = kw::BannerStrip(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  for (const char* path : {"HUD/MainMenu/GarageButton", "HUD/MainMenu/FreeCarButton", "HUD/Garage/CloseButton",
                           "HUD/Garage/Cars/Car4", "HUD/Gameplay/Joystick", "HUD/Gameplay/Joystick/Caption",
                           "HUD/Gameplay/RestartButton", "HUD/SpeedScan/ActionBar/PullOverButton",
                           "HUD/SpeedScan/ActionBar/SpikeButton"}) {
    const kw::Rect r = RectOf(tw_find(scene, path));
    EXPECT_GT(r.width, 0.0f) << path;
    EXPECT_FALSE(Overlap(r, banner)) << path << " reaches under the banner: " << r.y + r.height << " > " << banner.y;
  }
}

// What the roadside shows lies where the game acts: the strip a player sees is the one cars stop
// on, and the objective's sign board stands in the play view.
TEST_P(SpeedScanLayout, StripAndSignBoardShowWhereTheyAct) {
  SpeedScanSceneWorld scene(2);  // the smoke level, whose sign is up
  kw::Screen::SetSize(GetParam().width, GetParam().height);
  scene.Play();
  scene.tw.RunSeconds(1.5);
  kw::GameObject* spike = SpeedScanSceneWorld::Actions()._Spike.Get();
  ASSERT_NE(spike, nullptr);
  kw::Transform* strip = spike->transform().Find("Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_LT(glm::length(strip->position() - spike->transform().position()), 0.01f);

  LevelScript_CS* level = LevelScript_CS::Instance();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(kw::Shown(level->_SignSprite[0]));
  const kw::Camera* cam = kw::Camera::main();
  for (const kw::Vec3 corner : {kw::Vec3(-4.2f, 1.7f, 0), kw::Vec3(4.2f, 1.7f, 0), kw::Vec3(-4.2f, -1.7f, 0),
                                kw::Vec3(4.2f, -1.7f, 0)}) {
    const kw::Vec3 p = cam->WorldToScreenPoint(level->_SignSprite[0]->transform().TransformPoint(corner));
    EXPECT_TRUE(p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= GetParam().width && p.y <= GetParam().height)
        << "the sign's corner shows at " << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpeedScanLayout, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
