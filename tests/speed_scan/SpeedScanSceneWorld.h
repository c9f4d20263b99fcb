#pragma once
// The real speed-scan scene (world and screen) in a headless test world, loaded as build index 4
// from a catalogue of the mode's six levels, plus helpers that play it as the screen allows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "patrol_hud/UIController.h"
#include "scenes/SceneBuilders.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/LevelScript_CS.h"
#include "speed_scan/PlayerController_CS.h"
#include "speed_scan/TrafficAI_Cs.h"
#include "speed_scan/TrafficManager_Cs.h"
#include "speed_scan/UIManager_CS.h"
#include "speed_scan/UpgradeManager_Cs.h"
#include "tests/support/TestWorld.h"

class SpeedScanSceneWorld {
 public:
  // `level` is the catalogue entry (= LevelNo) to open.
  explicit SpeedScanSceneWorld(int level, std::map<std::string, kw::PrefValue> stored = {}, std::uint64_t seed = 5)
      : tw(Options(seed)) {
    kw::InstallEngineLayers(*tw);
    tw.store->Set("currentLevelPref", kw::PrefValue(level));
    for (auto& [key, value] : stored) tw.store->Set(key, value);
    tw.AddScene(4, "SpeedScan", [](kw::World& w) { BuildSpeedScanScene(w); });
    kw::GameObject* frame = tw->CreateGameObject("GameController");
    auto* controller = frame->AddComponent<GameController>();
    controller->loadingDelayTime = 0;
    for (int i = 0; i < 6; ++i) controller->AllLevelsData.push_back(Level{4, i});
    tw.RunUntil([] { return GameManager_Cs::Instance() != nullptr; }, 30);
    tw.Frames(2);
  }

  // Taps the start screen and waits for the level content.
  void Play() {
    ASSERT_TRUE(Press(GameManager_Cs::Instance()->_TapScreen));
    ASSERT_TRUE(tw.RunUntil([] { return LevelScript_CS::Instance() != nullptr; }, 300));
    tw.Frames(2);
  }
  static bool Press(const kw::Ref<kw::GameObject>& go) {
    auto* b = go ? go->GetComponent<kw::Button>() : nullptr;
    return b && b->Press();
  }
  static bool Shown(const kw::Ref<kw::GameObject>& go) { return go && go->activeInHierarchy(); }
  static UIManager_CS& Screen() { return *UIManager_CS::Instance(); }
  static ActionManager_Cs& Actions() { return *ActionManager_Cs::Instance(); }
  static TrafficManager_Cs& Traffic() { return *TrafficManager_Cs::Instance(); }
  static float Bar() { return Screen()._LevelProgress->fillAmount(); }

  // Waits until the record shows, judges with `verdict` and waits for the road to come back (or
  // the level to end).
  bool JudgeWhenShown(int verdict, int maxFrames = 1500) {
    if (!tw.RunUntil([] { return Shown(Screen()._ActionUI2) && Shown(Screen()._PullOverPopUp); }, maxFrames))
      return false;
    Screen().MoodTextEnable(verdict);
    return tw.RunUntil([] { return Shown(Screen()._ActionUI) || Shown(UIController::Instance()->completePanel); },
                       maxFrames);
  }
  // Waits for the target car to be `distance` units behind the pull-over spot, then pulls over.
  bool PullOverAt(float distance, int maxFrames = 3000) {
    auto* player = Actions()._Player.Get();
    const float spot = player->transform().position().z + ActionManager_Cs::kPullOverAhead;
    // The car covers about 8 units in the 0.3 s skid and the 0.8 s drop-in before the stop.
    if (!tw.RunUntil(
            [&] {
              TrafficAI_Cs* car = Traffic()._CarToPullOver.Get();
              return car && car->gameObject().activeInHierarchy() &&
                     spot - car->transform().position().z <= distance + car->Carspeed * 0.5f * 1.1f;
            },
            maxFrames))
      return false;
    Actions().PullOver();
    return true;
  }

  kw::test::TestWorld tw;

 private:
  static kw::test::TestWorldOptions Options(std::uint64_t seed) {
    kw::test::TestWorldOptions o;
    o.seed = seed;
    return o;
  }
};
