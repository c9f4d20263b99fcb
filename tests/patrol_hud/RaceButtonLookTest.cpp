// The race button's look in the patrol scene: ready, held while the finger is on it, greyed
// when switched off, and faded away (not dimmed) while a panel covers it, back once it is clear.
#include <gtest/gtest.h>

#include "engine_api/Application.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "patrol_hud/PressAndHoldButton.h"
#include "patrol_hud/RaceButtonLook.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(RaceButtonLook, FollowsHoldSwitchAndCover) {
  kw::test::TestWorld tw{{.seed = 3, .fps = 60.0, .scenes = MakeGameScenes(GameLevelCatalogue()), .store = nullptr}};
  kw::SceneManager::LoadScene(0);
  ASSERT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 1; }, 600));
  kw::Screen::SetSize(1280, 720);
  tw->Find("HUD/MainMenu/PlayButton")->GetComponent<kw::Button>()->Press();
  tw.RunSeconds(4.0);  // the start's fade and loading card have gone
  for (const char* path : {"HUD/Gameplay", "HUD/Gameplay/RaceButton"}) tw->Find(path)->SetActive(true);
  kw::GameObject* race = tw->Find("HUD/Gameplay/RaceButton");
  kw::GameObject* cover = tw->Find("HUD/LevelComplete");
  ASSERT_NE(race, nullptr);
  ASSERT_NE(cover, nullptr);
  cover->SetActive(false);
  tw.RunSeconds(0.1);
  auto* look = race->GetComponent<RaceButtonLook>();
  auto* group = race->GetComponent<kw::CanvasGroup>();
  ASSERT_NE(look, nullptr);
  ASSERT_NE(group, nullptr);
  {
    const kw::Rect r = race->GetComponent<kw::RectTransform>()->GetScreenRect();
    kw::GameObject* hit = kw::EventSystem::current().RaycastUI(r.center());
    EXPECT_EQ(look->state(), RaceButtonState::Ready) << (hit ? hit->name : std::string("nothing"));
  }
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);

  race->GetComponent<PressAndHoldButton>()->OnPointerDown({});
  tw.RunSeconds(0.05);
  EXPECT_EQ(look->state(), RaceButtonState::Held);
  EXPECT_LT(race->transform().localScale().x, 1.0f);
  race->GetComponent<PressAndHoldButton>()->OnPointerUp({});
  tw.RunSeconds(0.05);
  EXPECT_EQ(look->state(), RaceButtonState::Ready);
  EXPECT_FLOAT_EQ(race->transform().localScale().x, 1.0f);

  race->GetComponent<kw::Button>()->interactable = false;
  tw.RunSeconds(0.05);
  EXPECT_EQ(look->state(), RaceButtonState::Greyed);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  race->GetComponent<kw::Button>()->interactable = true;

  // The level's end panel comes up over it: the button fades out rather than showing through.
  cover->SetActive(true);
  tw.RunSeconds(0.6);
  EXPECT_EQ(look->state(), RaceButtonState::Covered);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  cover->SetActive(false);
  tw.RunSeconds(0.6);
  EXPECT_EQ(look->state(), RaceButtonState::Ready);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

}  // namespace
