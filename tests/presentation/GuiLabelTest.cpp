// Immediate-mode labels of the interface pass, and the frame-time overlay drawn through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_api/Application.h"
#include "engine_api/GUI.h"
#include "engine_api/SceneManager.h"
#include "presentation/fpsDisplay.h"
#include "tests/support/TestWorld.h"

namespace {

// Draws `count` labels from OnGUI, and one from Update that must never be drawn.
class LabelMaker : public kw::Component {
 public:
  int count = 1;
  void Update() override { kw::GUI::Label({0, 0, 10, 10}, "from update"); }
  void OnGUI() override {
    for (int i = 0; i < count; ++i) {
      kw::GUIStyle style;
      // Each label gets its own font size, so a style stored in the wrong slot would show: label 2
      // must have 12.
      style.fontSize = 10 + i;
      kw::GUI::Label({static_cast<float>(i), 0, 50, 20}, "label " + std::to_string(i), style);
    }
  }
};

// The texts are copied out, so a result stays valid when later frames write over the label slots.
std::vector<std::string> Texts(kw::World& world) {
  std::vector<std::string> out;
  for (const kw::GUILabel& l : kw::GUI::Labels(world)) out.push_back(l.text);
  return out;
}

TEST(GuiLabels, ListHoldsOnlyThisFramesPassAndReusesItsSlots) {
  kw::test::TestWorld tw;
  auto* maker = tw->CreateGameObject("Maker")->AddComponent<LabelMaker>();
  maker->count = 3;
  tw.Frames(1);
  ASSERT_EQ(Texts(*tw), (std::vector<std::string>{"label 0", "label 1", "label 2"}));
  EXPECT_EQ(kw::GUI::Labels(*tw)[2].style.fontSize, 12);
  // Only the address is kept for comparison; the next frame may overwrite the characters behind
  // it.
  const char* firstText = kw::GUI::Labels(*tw)[0].text.data();

  maker->count = 1;  // fewer labels: nothing of the last frame is left over
  tw.Frames(1);
  EXPECT_EQ(Texts(*tw), (std::vector<std::string>{"label 0"}));
  // The text has the same length as before, so nothing needs to grow. An equal address means the
  // slot was written over in place, not built again elsewhere.
  EXPECT_EQ(kw::GUI::Labels(*tw)[0].text.data(), firstText) << "a warm slot keeps its text buffer";

  maker->SetEnabled(false);  // a disabled component draws nothing
  tw.Frames(1);
  EXPECT_TRUE(Texts(*tw).empty());

  // The component is enabled again first, so only the inactive object can be what keeps the label
  // away.
  maker->SetEnabled(true);
  maker->gameObject().SetActive(false);
  tw.Frames(1);
  EXPECT_TRUE(Texts(*tw).empty());
}

TEST(FpsDisplay, WhiteLeftLabelSizedFromTheScreenWithSmoothedTime) {
  kw::test::TestWorld tw;  // 60 frames a second, 720 x 1280 screen
  auto* fps = tw->CreateGameObject("fpsDisplay")->AddComponent<fpsDisplay>();
  fps->YPosition = 300;
  // The overlay smooths its frame time, so it gets five seconds of even frames to settle before an
  // exact value is expected.
  tw.Frames(300);
  EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-5f);
  const auto labels = kw::GUI::Labels(*tw);
  ASSERT_EQ(labels.size(), 1u);
  const kw::GUILabel& l = labels[0];
  const int w = kw::Screen::width(), h = kw::Screen::height();
  EXPECT_EQ(l.rect.x, 0.0f);
  EXPECT_EQ(l.rect.y, 300.0f);
  EXPECT_EQ(l.rect.width, static_cast<float>(w));
  // The division is done in integers before the cast: 1280 * 2 / 100 gives 25, not 25.6. The font
  // size comes out as 2560 / 40 = 64.
  EXPECT_EQ(l.rect.height, static_cast<float>(h * 2 / 100));
  EXPECT_EQ(l.style.fontSize, h * 2 / 40);
  EXPECT_EQ(l.style.color, kw::Color::White());
  EXPECT_EQ(l.style.alignment, kw::TextAnchor::MiddleLeft);
  // One sixtieth of a second is 16.67 ms, shown with one decimal, and the rate is rounded to a
  // whole number.
  EXPECT_EQ(l.text, "16.7 ms (60 fps)");
}

TEST(FpsDisplay, SurvivesSceneLoadsAndStaysSingle) {
  kw::test::TestWorld tw;
  // The builder runs at each load of the scene, so returning to scene 0 creates another overlay.
  tw.AddScene(0, "Start", [](kw::World& w) {
    w.CreateGameObject("fpsDisplay")->AddComponent<fpsDisplay>();
  });
  tw.AddScene(1, "Road", [](kw::World& w) { w.CreateGameObject("Maker")->AddComponent<LabelMaker>(); });
  tw->LoadFirstScene(0);
  tw.Frames(5);
  ASSERT_EQ(kw::GUI::Labels(*tw).size(), 1u);

  kw::SceneManager::LoadScene(1);
  tw.Frames(5);
  // The road scene places no overlay of its own, so the one found must have outlived the start
  // scene.
  ASSERT_EQ(tw->FindObjectsOfType<fpsDisplay>().size(), 1u);
  auto texts = Texts(*tw);
  ASSERT_EQ(texts.size(), 2u) << "the surviving overlay and the new scene's label";
  // The older overlay is expected to draw first. Only the end of its text is compared, because the
  // smoothed time has not settled after a few frames.
  EXPECT_NE(texts[0].find(" fps)"), std::string::npos);

  kw::SceneManager::LoadScene(0);  // the start scene again places a second overlay, which goes
  tw.Frames(5);
  EXPECT_EQ(tw->FindObjectsOfType<fpsDisplay>().size(), 1u);
  texts = Texts(*tw);
  // A single label shows two things: the second overlay is gone, and the road scene's label maker
  // was unloaded with its scene.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(" fps)"), std::string::npos);
}

}  // namespace
