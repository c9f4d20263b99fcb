#pragma once
// Sits in the start scene beside the level controller. At launch the level controller routes by
// itself; when the start scene is loaded again during a run (a restart), the surviving controller
// does not start a second time, so this asks it to route to the current level again, just as at
// launch.
#include "engine_api/Component.h"
#include "engine_api/Object.h"

class GameController;

class StartSceneRouter : public kw::Component {
 public:
  // The level controller placed in the same load of the start scene.
  kw::Ref<GameController> placedController;

  void Start() override;
};
