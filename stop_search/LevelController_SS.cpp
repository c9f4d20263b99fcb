/*
 * Carries one stop-and-search level from the tap to play, through the officer's approach, to the
 * verdict and the level's end. OnEnable ties the camera and touch events to the level's handlers,
 * and Start finds the parts of the stage, binds the buttons and resets the class-wide counters.
 * From then on control comes in through events and clicks: a handler changes the scene at once,
 * then starts a task or coroutine for whatever must follow after a wait. The completed-task
 * counter decides when the verdict buttons may open. Once a verdict sets levelEnded_, further
 * verdict clicks and late button waits do nothing.
 */
#include "stop_search/LevelController_SS.h"

#include "engine_api/Animation.h"
#include "engine_api/Camera.h"
#include "engine_api/Debug.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "services/LevelEvents.h"
#include "stop_search/BodySearchTrigger.h"
#include "stop_search/LerpToPose.h"
#include "stop_search/LicenseComponents_SS.h"
#include "stop_search/LicenseInteraction.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/SlidingCameraController_SS.h"
#include "stop_search/StopSearchShared.h"
#include "stop_search/TrunkLidInteraction_SS.h"
#include "stop_search/TrunkPropInteraction_SS.h"

namespace {
// Switches the control's whole game object, not just the component, so a hidden button takes its
// picture with it. An empty reference is skipped.
template <class T>
void ShowButton(const kw::Ref<T>& control, bool on) {
  if (T* c = control.Get()) c->gameObject().SetActive(on);
}
}  // namespace

void LevelController_SS::OnEnable() {
  // Both events carry a bool that LicenseState turns into the show or hide animation, so one
  // handler serves the two.
  Listen(SlidingCameraController_SS::showLicense(), [this](bool show) { LicenseState(show); });
  Listen(SlidingCameraController_SS::hideLicense(), [this](bool show) { LicenseState(show); });
  // The outline blinks only for the right-hand view, so the other two views share one handler that
  // stops it. The loop takes pointers because the listener must go on the shared events
  // themselves.
  for (kw::Event<>* view : {&SlidingCameraController_SS::onMid(), &SlidingCameraController_SS::onLeft()})
    Listen(*view, [this] {
      TrunkOutlineStop();
      LicenseColliders();
    });
  Listen(SlidingCameraController_SS::onRight(), [this] {
    TrunkOutlineStart();
    LicenseColliders();
  });
  Listen(TrunkLidInteraction_SS::onTouchedTrunkLid(), [this] { OpenTrunk(); });
  Listen(TrunkPropInteraction_SS::onTouchedTrunkProp(), [this] { OnAllPropsClicked(); });
  Listen(LicenseInteraction::onTouchedID(), [this] { OnLicIDTouched(); });
  Listen(LicenseInteraction::onTouchedCharacterImage(), [this] { OnLicCharPicTouched(); });
  Listen(BodySearchTrigger::onSearchComplete(), [this] { OnSearchComplete(); });
}

void LevelController_SS::Start() {
  if (kw::GameObject* cam = camera.Get())
    slidingCameraController_SS = cam->GetComponent<SlidingCameraController_SS>();
  // The gate is class-wide, so a value left open by an earlier level would still be open here
  // without this reset.
  startSlidingCamera() = false;
  referenceManagerSS = ReferenceManager_SS::Instance();
  licenseComponents_SS = LicenseComponents_SS::Instance();
  if (ReferenceManager_SS* refs = referenceManagerSS.Get()) {
    // The buttons keep a Ref instead of a bare this pointer, so a click that arrives after the
    // controller has gone finds nothing and is dropped.
    kw::Ref<LevelController_SS> self(this);
    auto bind = [&self](const kw::Ref<kw::Button>& button, void (LevelController_SS::*handler)()) {
      if (kw::Button* b = button.Get())
        b->onClick.AddListener([self, handler] {
          if (LevelController_SS* level = self.Get()) (level->*handler)();
        });
    };
    bind(refs->taptoplayBttn, &LevelController_SS::OnTapToPlayClicked);
    bind(refs->arrestButton, &LevelController_SS::OnArrestClicked);
    bind(refs->releaseButton, &LevelController_SS::OnReleaseClicked);
    bind(refs->retryButton, &LevelController_SS::OnRetryClicked);
  }
  numberOfTouchedProps() = 0;
  numberOfCompletedTasks() = 0;
  // Must follow the two Instance lookups above: the photo, name and ID texts are reached through
  // those references and would stay unfilled if they were still empty.
  NumPlate_LicID_LicNameTexts();
  if (RotateTyres* tyres = cartyreRotate.Get()) tyres->SetEnabled(false);
}

// ---- Tap to play and the approach ----

void LevelController_SS::OnTapToPlayClicked() {
  kw::SetActive(timelineGoToCar, true);
  if (ReferenceManager_SS* refs = referenceManagerSS.Get()) {
    ShowButton(refs->taptoplayBttn, false);
    // The menu goes with the button: its wardrobe must not open while the officer walks up.
    kw::SetActive(refs->menuPanel, false);
  }
  ss::PlayTap();
  if (RotateTyres* tyres = cartyreRotate.Get()) tyres->SetEnabled(true);
}

// Hands the level from the approach to the player: the wheels and timeline stop, the slider
// appears and the camera gate opens.
void LevelController_SS::OnPoliceOfficerReachedCar() {
  if (RotateTyres* tyres = cartyreRotate.Get()) tyres->SetEnabled(false);
  kw::SetActive(timelineGoToCar, false);
  SetCameraSlider(true);
  startSlidingCamera() = true;
  kw::SetActive(policeOfficer, false);
  // First link in the lesson's chain of hands: photo, slider to the right, slider to the left
  // after the trunk, licence ID, and last the arrest button. Each later hand is shown by the
  // handler of the step before it.
  if (isTutorialLevel && !licCharImageHandShown) {
    if (ReferenceManager_SS* refs = referenceManagerSS.Get()) ShowHand(refs->licCharImageHand, true);
    licCharImageHandShown = true;
  }
}

// ---- Verdict ----

void LevelController_SS::ShowArrestAndReleaseBttn() {
  // The test is for equality, so overshooting also keeps the buttons shut: with three tasks,
  // counts of 2 and 4 both return here. The body search relies on this to hold back the verdict.
  if (numberOfCompletedTasks() != numberOfTasks) return;
  if (searchSuspect == SearchSuspect::no && bombLevel == BombLevel::no) {
    startSlidingCamera() = false;
    if (car) GlideCameraTo(car->centerTransform, 1.0f);
  }
  StartAsync(VerdictButtonsAfterWait());
}

kw::Task LevelController_SS::VerdictButtonsAfterWait() {
  co_await kw::Delay{1000};
  // A wait that outlived the level's end (a verdict taken, a blast, a shoot-out) shows nothing.
  if (levelEnded_) co_return;
  // Looked up after the wait, not before it, so no raw pointer is held while the task is
  // suspended.
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  if (!refs) co_return;
  ShowButton(refs->arrestButton, true);
  ShowButton(refs->releaseButton, true);
  if (isTutorialLevel && !arrestBttnHandShown) {
    // In a lesson level the release button is visible but cannot be pressed, which leaves the
    // arrest as the way on.
    if (kw::Button* release = refs->releaseButton.Get()) release->interactable = false;
    ShowHand(refs->arrestBttnHand, true);
    arrestBttnHandShown = true;
  }
  SetCameraSlider(false);
}

void LevelController_SS::HideVerdictButtons() {
  if (ReferenceManager_SS* refs = referenceManagerSS.Get()) {
    ShowButton(refs->arrestButton, false);
    ShowButton(refs->releaseButton, false);
    ShowHand(refs->arrestBttnHand, false);
  }
}

void LevelController_SS::OnArrestClicked() {
  if (levelEnded_) return;
  // Set before anything else, so a second click on either verdict button is refused and a pending
  // VerdictButtonsAfterWait ends without showing them again.
  levelEnded_ = true;
  ss::PlayTap();
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  // The card and the trunk tick belong to the inspection: the arrest is seen without them.
  if (refs) {
    kw::SetActive(refs->licensePanel, false);
    kw::SetActive(refs->trunkOkUI, false);
  }
  if (kw::GameObject* cam = camera.Get())
    if (auto* c = cam->GetComponent<kw::Camera>()) c->fieldOfView = 30.0f;
  SetCameraSlider(false);
  kw::SetActive(carDriver, false);
  startSlidingCamera() = false;
  ss::PlayHandCuffs();
  kw::SetActive(arrestGO, true);
  kw::SetActive(searchGO, false);
  // After a body search the figure hangs under the level's own transform, where OnSearchComplete
  // put it, so switching off searchGO alone would leave it standing in the arrest view.
  if (kw::Animator* figure = characterAnimator.Get()) figure->gameObject().SetActive(false);
  PlaceCameraAt(arrestCamPos);
  HideVerdictButtons();
  if (!isGoodCar) ShowMoodText("Good Job", true);
  StartAsync(ArrestSequence());
}

kw::Task LevelController_SS::ArrestSequence() {
  co_await kw::Delay{2000};
  // The unlock panel takes precedence over the officer offer. On this path the level completes
  // only when OnNewUnlockPanelNextClicked runs.
  if (newUnlockPanel) {
    kw::SetActive(newUnlockPanel, true);
  } else if (levelCompleteCustomizationType == LevelCompleteCustomizationType::none) {
    CompleteLevel();
  } else if (onShowCustPanel().ListenerCount() == 0) {
    // Nobody is there to make the offer: end the level rather than leave the player waiting.
    kw::Debug::LogError("Stop-and-search level " + std::to_string(levelIndex) +
                        ": no officer offer in the scene; the level completes without it");
    CompleteLevel();
  } else {
    // From here the listener owns the ending; this task does not complete the level itself.
    onShowCustPanel().Invoke();
  }
}

void LevelController_SS::OnReleaseClicked() {
  if (levelEnded_) return;
  levelEnded_ = true;
  ss::PlayTap();
  HideVerdictButtons();
  startSlidingCamera() = false;
  SetCameraSlider(false);
  if (CarComponents_SS* c = car.Get()) {
    // The target is in local space and counted from where the car stands: a local z of 5 becomes
    // -35, covered in six seconds. ReleaseSequence waits far less than that, so the car is still
    // moving when the result appears.
    kw::Transform& t = c->transform();
    LerpToPose(6.0f, t.localPosition() + kw::Vec3(0, 0, -40), t.localRotation(), &c->gameObject(),
               true);
  }
  if (ReferenceManager_SS* refs = referenceManagerSS.Get()) {
    kw::SetActive(refs->licensePanel, false);
    kw::SetActive(refs->trunkOkUI, false);
  }
  ss::PlayCarGetAway();
  StartAsync(ReleaseSequence());
}

kw::Task LevelController_SS::ReleaseSequence() {
  // The designer's flag alone decides between completing and failing; isGoodCar is read on both
  // paths just to choose whether a mood line appears.
  if (levelCompleteOnRelease) {
    if (isGoodCar) ShowMoodText("Good Job", true);
    co_await kw::Delay{1500};
    if (newUnlockPanel)
      kw::SetActive(newUnlockPanel, true);
    else CompleteLevel();
    co_return;
  }
  if (!isGoodCar) ShowMoodText("Bad Decision", false);
  kw::SetActive(arrestGO, false);
  if (kw::Animator* figure = characterAnimator.Get()) figure->gameObject().SetActive(false);
  co_await kw::Delay{1500};
  if (ReferenceManager_SS* refs = referenceManagerSS.Get())
    kw::SetActive(refs->levelFailPanel, true);
  LevelEvents::LevelFailed(PrefsManager::ShownLevelNumber());
  kw::Debug::Log("Level Failed");
}

void LevelController_SS::OnRetryClicked() {
  if (ReferenceManager_SS* refs = referenceManagerSS.Get())
    kw::SetActive(refs->levelFailPanel, false);
  LoadAsynchronously("KerbwatchSS");
  ss::PlayButtonTap();
}

void LevelController_SS::OnNewUnlockPanelNextClicked() {
  kw::SetActive(newUnlockPanel, false);
  CompleteLevel();
}

// Common ending for the verdicts, the unlock panel and a shoot-out level without a shoot-out. It
// keeps no record of having run, so callers must reach it once per level.
void LevelController_SS::CompleteLevel() {
  if (UIController* ui = UIController::Instance()) ui->OnLevelCompleted_();
  else kw::Debug::LogError("Stop-and-search: no HUD controller to complete the level");
}

void LevelController_SS::LoadAsynchronously(const std::string& sceneName) {
  kw::Time::SetTimeScale(1.0f);
  if (UIController* ui = UIController::Instance(); ui && ui->loadingPanel) {
    ui->loadingPanel->SetActive(true);
    if (auto* anim = ui->loadingPanel->GetComponent<kw::Animator>()) anim->Play("LoadingGameplayAnim");
  }
  StartCoroutine(LoadSceneRoutine(sceneName));
}

// The name is taken by value because the coroutine uses it three seconds later, when the caller's
// temporary string is long gone; a reference would dangle.
kw::Coroutine LevelController_SS::LoadSceneRoutine(std::string sceneName) {
  co_await kw::WaitForSeconds{3.0f};
  kw::SceneManager::LoadSceneAsync(sceneName);
}

void LevelController_SS::ShowMoodText(const std::string& prompt, bool good) {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  kw::GameObject* mood = (good ? ui->goodMood : ui->badMood).Get();
  if (!mood) return;
  // Written before the object is switched on, so the mood does not appear with its previous line.
  if (auto* text = mood->GetComponentInChildren<kw::Text>(true)) text->text = prompt;
  mood->SetActive(true);
}

kw::CoroutineHandle LevelController_SS::LerpToPose(float timeReq, const kw::Vec3& targetPos,
                                                   const kw::Quat& targetRot,
                                                   kw::GameObject* object, bool useLocal) {
  return StartLerpToPose(*this, timeReq, targetPos, targetRot, object, useLocal);
}

// ---- Small shared steps ----

void LevelController_SS::SetCameraSlider(bool shown) {
  if (ReferenceManager_SS* refs = referenceManagerSS.Get())
    kw::SetActive(refs->cameraSlider, shown);
}

void LevelController_SS::ShowHand(const kw::Ref<kw::GameObject>& hand, bool shown) {
  kw::SetActive(hand, shown);
}

void LevelController_SS::PlaceCameraAt(const kw::Ref<kw::GameObject>& pose) {
  kw::GameObject* cam = camera.Get();
  kw::GameObject* at = pose.Get();
  // Jumps to the world pose at once; with the camera or the pose missing, the camera stays where
  // it is.
  if (!cam || !at) return;
  cam->transform().SetPositionAndRotation(at->transform().position(), at->transform().rotation());
}

void LevelController_SS::GlideCameraTo(const kw::Ref<kw::GameObject>& pose, float seconds) {
  kw::GameObject* at = pose.Get();
  if (!at || !camera) return;
  // The target is read once, when the glide starts, so a pose that moves afterwards is not
  // followed.
  LerpToPose(seconds, at->transform().position(), at->transform().rotation(), camera.Get(), false);
}

kw::Quat LevelController_SS::TurnedAbout(const kw::Quat& local, int axis, float degrees) {
  // The angle is set, not added: Euler angles (10, 20, 30) with axis 1 and 90 degrees give (10,
  // 90, 30), and repeating the call changes nothing. An axis outside 0 to 2 falls back to x.
  kw::Vec3 e = kw::EulerAngles(local);
  e[axis < 0 || axis > 2 ? 0 : axis] = degrees;
  return kw::Euler(e);
}
