#pragma once
// Everything between the radar's lock on a car and the car leaving the road: the one-second
// scan, the scan result, release, public-address warnings and pull-over, ram, the pulled-over
// scene with its fine, arrest or release, and the return to the road where a full progress bar
// ends the level.
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"
#include "patrol/ActionType.h"

class AIController;
class CarIdentity;
class TrafficAIManager;
class TrafficSpawner;

class ScanManager : public SceneSingleton<ScanManager> {
 public:
  static kw::Event<CarIdentity*>& OnScanCompleted() { return statics().onScanCompleted; }
  static kw::Event<ActionType>& ActionOnCar() { return statics().actionOnCar; }

  kw::Ref<AIController> _AIPlayerController;
  kw::Ref<AIController> _AITargetController;
  kw::Ref<TrafficAIManager> _targetAiManager;
  kw::Ref<CarIdentity> _CarIdentity;
  kw::Ref<TrafficSpawner> _TrafficSpawner;
  kw::Ref<kw::GameObject> NoPlate;
  kw::Ref<kw::Image> greenPlate;
  std::vector<kw::Ref<kw::GameObject>> pullOverLocation;  // city by day, desert, city by night
  kw::Ref<kw::Image> _FlashScene;
  kw::Ref<kw::GameObject> _Transition;
  kw::Ref<kw::GameObject> _Camera;
  kw::Ref<kw::GameObject> raceBttn;
  bool _Ram = false;
  int _RamCount = 0;
  int _PullOverCount = 0;
  bool racePressed = false;
  int numOfTimesLetGoPressed = 0;
  bool wasTutLevel = false;
  bool isSubtractYOffset = false;

  void Start() override;

  void caughtTrafficCar(kw::GameObject& target);
  void OnHit(kw::GameObject& hitCar);
  void OnFineSuspect();
  void OnRam();
  void OnApproveLicenseGood();
  void OnArrestLicenseClicked();
  void OnComplete();
  void LevelCompleted();

  // Bound to HUD buttons.
  void OnLetGo();
  void _CheckPullOver();
  void _UsePA();
  void OnLetGoSuspect();
  void onArrestSuspect();
  void OnRaceButtonPressed();
  void OnRaceButtonUnPressed();
  void sceneReload();

  void OnPullOver();
  void _EnablePA();
  void _DisablePA();
  void PlayPulledOverScene();

  // The completion rule applied when an outcome has finished.
  void CompletionCheck();

 private:
  struct Statics {
    kw::Event<CarIdentity*> onScanCompleted;
    kw::Event<ActionType> actionOnCar;
  };
  static Statics& statics() { return kw::World::Current().Statics<Statics>(); }

  kw::Coroutine ScanMeter();
  kw::Task OnScanComplete();
  kw::Coroutine UsePARoutine();
  kw::Task onPulledOver();
  kw::Task OnCompleteSequence();
  kw::Task FineDriveOff(kw::Ref<TrafficAIManager> car);
  void Sirens(bool on);
  void CameraLookAt(bool followTarget);
  void PlayDriver(const char* state);
  void PlayTransition(const char* state);
  void ShowFlash();
  void RaiseSeat(float dy);
  bool TargetGone() const;
  int TargetState() const;
};
