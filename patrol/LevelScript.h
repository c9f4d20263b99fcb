#pragma once
// One level's settings (progress shares, chase or patrol, the car offered at its end) and its
// progress bar. Every enforcement outcome adds its share; a full bar completes the level.
#include <string>

#include "engine_api/FieldSink.h"
#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "frame/SceneSingleton.h"
#include "patrol/ActionType.h"
#include "patrol/LaneManager.h"

class TrafficSpawner;

class LevelScript : public SceneSingleton<LevelScript> {
 public:
  std::string levelTitle;
  kw::Ref<kw::GameObject> _Player;
  float _LetgoPercent = 0.1f;
  float _FinePercent = 0.25f;
  float _ArrestPercent = 0.34f;
  float _ScanAmount = 0.0f;
  bool _isCarChaseLevel = false;
  kw::Prefab _CarToChasePrefab;
  kw::Ref<kw::GameObject> _CarToChaseRef;
  kw::Ref<TrafficSpawner> _TrafficSpawner;
  kw::Ref<LaneManager> _LaneManager;
  kw::Ref<kw::GameObject> _PlayerSpawnPos;
  bool showCarUnlockPanelOnLevelEnd = false;
  int carNumLevelEnd = 0;

  float scanAmount() const { return _ScanAmount; }
  void ShowFields(kw::FieldSink& f) const override {
    f("_LetgoPercent", _LetgoPercent);
    f("_FinePercent", _FinePercent);
    f("_ArrestPercent", _ArrestPercent);
    f("_ScanAmount", _ScanAmount);
    f("_isCarChaseLevel", _isCarChaseLevel);
    f("showCarUnlockPanelOnLevelEnd", showCarUnlockPanelOnLevelEnd);
  }
  // Also fills the HUD's progress bar.
  void scanAmount(float value);

  void OnEnable() override;

  void ActionOnCar(ActionType action);
  bool ScanAmountCheck();
  void LerpScanAmount(float value);
  void CarChaseMissionStart();
  void GameStart();

 private:
  kw::Coroutine LerpScanAmountRoutine(float start, float value);
  kw::CoroutineHandle lerp_;
  float lerpTarget_ = 0.0f;
};
