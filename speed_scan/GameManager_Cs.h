#pragma once
// The speed-scan mode controller: reports the level start, shows the loading animation or the
// start fade, and on the player's tap brings the camera to its play view, opens the action bar
// and places the level content of the current catalogue entry.
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "frame/SceneSingleton.h"

class GameManager_Cs : public SceneSingleton<GameManager_Cs> {
 public:
  std::vector<kw::Prefab> _AllLevelsPrefabs;  // by the catalogue entry's LevelNo
  kw::Ref<kw::GameObject> _LevelParent;
  kw::Ref<kw::GameObject> _Character;  // the officer on the start screen
  kw::Ref<kw::GameObject> _TapScreen;
  kw::Ref<kw::GameObject> _Player;  // the patrol car in use (written by the garage)

  // The level content placed by the tap (null before it).
  kw::Ref<kw::GameObject> levelContent;

  void Start() override;
  void OnTap();
  void ExitGame();
  void TimeScale();
  static int GetPlayerIndex();

 private:
  kw::Task PlaceLevel();
  bool tapped_ = false;
};
