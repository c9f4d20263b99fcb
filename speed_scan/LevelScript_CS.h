#pragma once
// The script of one speed-scan level content: whether it is the tutorial, its objective and its
// roadside sign. When the content is placed it opens the lesson (in slow motion) or goes straight
// to the objective, and wakes the pull-over controller and the screen.
#include <array>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"
#include "speed_scan/LevelObjective.h"

class LevelScript_CS : public SceneSingleton<LevelScript_CS> {
 public:
  bool isTutorial = false;  // cleared when the lesson ends
  LevelObjective _LevelObjective = LevelObjective::SimpleLevel;
  kw::Ref<kw::GameObject> _SignBoard;
  std::array<kw::Ref<kw::GameObject>, 2> _SignSprite;  // 0 smoke sign, 1 fire sign

  // The lesson's slow motion.
  static constexpr float kTutorialTimeScale = 0.2f;

  void Start() override;
  void OnDestroy() override;
  void LevelObjectiveSet();
};
