#pragma once
// One stop-and-search level: the stopped car, its driver and the officer, and the designer
// settings that fix how the level plays and ends. Every level content of the scene carries its own
// controller; only the switched-on level's is live, and the other parts of the mode find it as
// the scene singleton.
//
// The level runs as a fixed story: tap to play, the officer walks up, the player slides the camera
// around the car, touches the licence ID and photo, opens and clears the trunk, searches the
// driver or defuses a bomb or wins a shoot-out, then arrests or releases. Every task completion
// raises the task counter and asks for the verdict buttons, which open only when the counter
// equals `numberOfTasks`. An arrest always completes the level; a release completes it only when
// `levelCompleteOnRelease` is set and otherwise fails it. `isGoodCar` only picks the mood line.
//
// Class-wide state (the two counters, the camera gate and two events) is shared by every part of
// the mode and lives for the run; the level start resets the counters.
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Effects.h"
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Model.h"
#include "engine_api/Object.h"
#include "engine_api/Render.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"
#include "patrol/CarID.h"
#include "patrol/RotateTyres.h"
#include "stop_search/CarComponents_SS.h"
#include "stop_search/LevelEnums_SS.h"

class ReferenceManager_SS;
class LicenseComponents_SS;
class SlidingCameraController_SS;

class LevelController_SS : public SceneSingleton<LevelController_SS> {
 public:
  // Body search.
  kw::Ref<kw::GameObject> searchGO;
  kw::Ref<kw::GameObject> cameraPosSearch;
  kw::Ref<kw::Animator> characterAnimator;
  kw::ControllerPtr bodySearchCharAnimatorController;
  kw::Ref<kw::MeshRenderer> charMeshRenderer;  // the searched figure's mouth
  std::string angryMouthMaterial;
  // Arrest, bomb.
  kw::Ref<kw::GameObject> arrestGO;
  kw::Ref<kw::GameObject> arrestCamPos;
  kw::Ref<kw::GameObject> bombGo;
  kw::Ref<kw::GameObject> bombCamPos;
  kw::Ref<kw::GameObject> bomb;  // held, not read
  // Car and trunk.
  kw::Ref<CarComponents_SS> car;
  kw::Ref<kw::Outline> trunkOutline;
  kw::Ref<kw::GameObject> trunkLid;
  kw::Ref<kw::Animation> trunkPropsParent;
  int numberOfTrunkProps = 0;
  int trunkAxis = 0;   // 0 = x, 1 = y, 2 = z
  int trunkAngle = 0;  // degrees
  bool isVan = false;
  kw::Ref<kw::GameObject> trunkLid1Van, trunkLid2Van;
  kw::Ref<RotateTyres> cartyreRotate;
  kw::Ref<kw::GameObject> shootingGo;  // held, not read
  kw::Ref<kw::GameObject> shootingCamPos;
  // How the level plays and ends.
  bool isTutorialLevel = false;
  bool isBombTutorialLevel = false;
  bool isShootingLevel = false;
  bool levelCompleteOnRelease = false;
  bool isGoodCar = false;
  kw::Ref<kw::GameObject> timelineGoToCar;
  kw::Ref<kw::GameObject> camera;
  kw::Ref<kw::GameObject> policeOfficer;
  kw::Ref<kw::GameObject> carDriver;
  LicenseIDAttributes licenseIDAttributes = LicenseIDAttributes::rightID;
  LicenseCharPicAttributes licenseCharPicAttributes = LicenseCharPicAttributes::rightPic;
  SearchSuspect searchSuspect = SearchSuspect::no;
  BombLevel bombLevel = BombLevel::no;
  LevelCompleteCustomizationType levelCompleteCustomizationType =
      LevelCompleteCustomizationType::none;
  int customizationPoliceLadyNum = 0;
  float numplateLicSliderLimMin = 0, numplateLicSliderLimMax = 0;
  float faceLicSliderLimMin = 0, faceLicSliderLimMax = 0;
  int numberOfTasks = 0;
  CarID carID;
  std::string driverImage;
  std::string driverName;
  kw::Ref<kw::GameObject> newUnlockPanel;  // optional
  // The level's number in the mode's list, for error lines.
  int levelIndex = 0;

  // Filled at level start.
  kw::Ref<ReferenceManager_SS> referenceManagerSS;
  kw::Ref<SlidingCameraController_SS> slidingCameraController_SS;
  kw::Ref<LicenseComponents_SS> licenseComponents_SS;
  // Each guiding hand shows at most once per level.
  bool licCharImageHandShown = false, licIDHandShown = false, sliderLeftHandShown = false,
       sliderRightHandShown = false, arrestBttnHandShown = false;
  bool trunkOpened = false;  // a lesson level's trunk was opened (frees the camera slider)
  // Lid outline blink.
  float elapsedTime = 0, currentOutlineWidth = 0, targetOutlineWidth = 0;

  // Class-wide.
  static bool& startSlidingCamera() { return Shared().startSlidingCamera; }
  static int& numberOfTouchedProps() { return Shared().numberOfTouchedProps; }
  static int& numberOfCompletedTasks() { return Shared().numberOfCompletedTasks; }
  static kw::Event<>& OnTrunkOpenedShooting() { return Shared().onTrunkOpenedShooting; }
  static kw::Event<>& onShowCustPanel() { return Shared().onShowCustPanel; }

  void OnEnable() override;
  void Start() override;

  // Level flow.
  void OnTapToPlayClicked();
  void OnPoliceOfficerReachedCar();
  void ShowArrestAndReleaseBttn();
  void OnArrestClicked();
  void OnReleaseClicked();
  void OnRetryClicked();
  void OnNewUnlockPanelNextClicked();
  void ShowMoodText(const std::string& prompt, bool good);
  kw::CoroutineHandle LerpToPose(float timeReq, const kw::Vec3& targetPos,
                                 const kw::Quat& targetRot, kw::GameObject* object, bool useLocal);
  void LoadAsynchronously(const std::string& sceneName);

  // Licence.
  void NumPlate_LicID_LicNameTexts();
  void LicenseState(bool show);
  void LicenseColliders();
  void OnLicIDTouched();
  void OnLicCharPicTouched();

  // Trunk and body search.
  void TrunkOutlineStart();
  void TrunkOutlineStop();
  void OpenTrunk();
  void OnAllPropsClicked();
  void SearchBttnEnableNdListener();
  void OnSearchBttnClicked();
  void OnSearchComplete();

  // The level has ended (verdict taken, bomb blown, shoot-out won): late waits show nothing.
  bool levelEnded() const { return levelEnded_; }
  void MarkLevelEnded() { levelEnded_ = true; }

 private:
  struct SharedState {
    bool startSlidingCamera = false;
    int numberOfTouchedProps = 0;
    int numberOfCompletedTasks = 0;
    kw::Event<> onTrunkOpenedShooting;
    kw::Event<> onShowCustPanel;
  };
  static SharedState& Shared() { return kw::World::Current().Statics<SharedState>(); }

  kw::Task VerdictButtonsAfterWait();
  kw::Task ArrestSequence();
  kw::Task ReleaseSequence();
  kw::Task OpenTrunkSequence();
  kw::Task ClearTrunkSequence();
  kw::Task SearchCompleteSequence();
  kw::Coroutine LoadSceneRoutine(std::string sceneName);
  kw::Coroutine OutlineBlink();
  void SetCameraSlider(bool shown);
  void ShowHand(const kw::Ref<kw::GameObject>& hand, bool shown);
  void PlaceCameraAt(const kw::Ref<kw::GameObject>& pose);
  void GlideCameraTo(const kw::Ref<kw::GameObject>& pose, float seconds);
  void HideVerdictButtons();
  void CompleteLevel();
  // Lid and door turns about one axis, keeping the other two Euler angles.
  static kw::Quat TurnedAbout(const kw::Quat& local, int axis, float degrees);

  kw::CoroutineHandle blink_;
  bool trunkCleared_ = false;    // the trunk's clear-up ran this level
  bool levelEnded_ = false;
  bool verdictShown_ = false;
};
