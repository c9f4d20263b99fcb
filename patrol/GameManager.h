#pragma once
// Starts a patrol level: builds the level content the catalogue names, shows the loading panel
// or the start fade, reports the level start and shows the banner.
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "frame/SceneSingleton.h"

class GameManager : public SceneSingleton<GameManager> {
 public:
  std::vector<kw::Prefab> _AllLevelsPrefabs;
  std::vector<kw::Ref<kw::GameObject>> upgrageBttnHand;
  kw::Ref<kw::GameObject> tutorialManager;
  // The built level content.
  kw::Ref<kw::GameObject> levelContent;

  // Builds the level before the garage reads the level script.
  int ExecutionOrder() const override { return -50; }
  void Start() override;

  void UpgradeHandOnOff(bool state);
  void ExitGame();
  void TimeScale();
};
