#pragma once
// The real speed-scan scene (world and screen) in a headless test world, loaded as build index 4
// from a catalogue of the mode's six levels, plus helpers that play it as the screen allows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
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
#include "tests/support/SceneTestWorld.h"

class SpeedScanSceneWorld : public kw::test::SceneTestWorld {
 public:
  // `level` is the catalogue entry (= LevelNo) to open; a stored "currentLevelPref" wins.
  explicit SpeedScanSceneWorld(int level, std::map<std::string, kw::PrefValue> stored = {}, std::uint64_t seed = 5)
      : SceneTestWorld({.buildIndex = 4,
                        .name = "SpeedScan",
                        .build = [](kw::World& w) { BuildSpeedScanScene(w); },
                        .levels = 6,
                        .stored = WithLevel(level, std::move(stored)),
                        .seed = seed,
                        .ready = [] { return GameManager_Cs::Instance() != nullptr; }}) {}

  // Taps the start screen and waits for the level content.
  void Play() {
    ASSERT_TRUE(Press(GameManager_Cs::Instance()->_TapScreen));
    ASSERT_TRUE(tw.RunUntil([] { return LevelScript_CS::Instance() != nullptr; }, 300));
    tw.Frames(2);
  }
  static UIManager_CS& Screen() { return *UIManager_CS::Instance(); }
  static ActionManager_Cs& Actions() { return *ActionManager_Cs::Instance(); }
  static TrafficManager_Cs& Traffic() { return *TrafficManager_Cs::Instance(); }
  static float Bar() { return Screen()._LevelProgress->fillAmount(); }

  // Waits until the record shows, judges with `verdict` and waits for the road to come back (or
  // the level to end).
  bool JudgeWhenShown(int verdict, int maxFrames = 1500) {
    if (!tw.RunUntil([] { return kw::Shown(Screen()._ActionUI2) && kw::Shown(Screen()._PullOverPopUp); }, maxFrames))
      return false;
    Screen().MoodTextEnable(verdict);
    return tw.RunUntil([] { return kw::Shown(Screen()._ActionUI) || kw::Shown(UIController::Instance()->completePanel); },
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

 private:
  static std::map<std::string, kw::PrefValue> WithLevel(int level, std::map<std::string, kw::PrefValue> stored) {
    stored.emplace("currentLevelPref", kw::PrefValue(level));
    return stored;
  }
};
