#pragma once
// The story scene's reload button (back to the start scene, which routes the current level
// again) and the listener of the three missions' completion events, which has no effect of its
// own: the level-complete panel moves the game on.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

class StoryModeLevelController : public kw::Component {
 public:
  std::vector<kw::Ref<kw::GameObject>> allStoryLevels;

  void OnEnable() override;

  void OnReloadClicked();
  void OnLevel1Clicked() {}
  void OnLevel2Clicked() {}
  void OnLevel3Clicked() {}
  void OnLevelComplete() {}
};
