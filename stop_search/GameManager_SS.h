#pragma once
// The stop-and-search scene's controller: plays the mode's music, switches on the level content
// the current catalogue entry names (its LevelNo is the index into `levels`), shows the loading
// screen after a launch or the opening fade otherwise, reports the level start and shows the
// banner. A LevelNo outside `levels` stops the level start with an error line.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

class GameManager_SS : public kw::Component {
 public:
  std::vector<kw::Ref<kw::GameObject>> levels;

  void Start() override;
  void OnGameStart();
};
