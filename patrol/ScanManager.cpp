/*
 * Runs an encounter with a traffic car from radar lock to outcome. caughtTrafficCar stores the
 * target's components and starts ScanMeter; a full meter leads to OnScanComplete, after which
 * OnLetGo, _CheckPullOver or OnRam decides what follows. A pull-over passes through onPulledOver
 * to the stop scene, where a suspect handler reports the outcome through the ActionOnCar event,
 * which LevelScript turns into progress. OnComplete then puts the road back and checks for a full
 * bar. The steps share _AITargetController, _targetAiManager and _CarIdentity, which can change
 * during a wait, so some sequences keep their own copies.
 */
#include "patrol/ScanManager.h"

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Effects.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Random.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "frame/PrefsManager.h"
#include "patrol/AIController.h"
#include "patrol/CarIdentity.h"
#include "patrol/ChangeSkybox.h"
#include "patrol/LevelScript.h"
#include "patrol/NoPlateRef.h"
#include "patrol/PlayerComponents.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastMain.h"
#include "patrol/RaycastManager.h"
#include "patrol/SmoothFollow.h"
#include "patrol/TrafficAIManager.h"
#include "patrol/TrafficSpawner.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"
#include "presentation/SoundManager.h"
#include "services/AdsManager.h"
#include "services/firebasecall.h"

namespace {
void StopEffects() {
  if (auto* sound = SoundManager::Instance(); sound && sound->effectsSource) sound->effectsSource->Stop();
}
// Takes a pointer to member, so the clip is read from the SoundManager only after the null check
// and callers need no instance of their own.
void Effect(kw::AudioClipPtr SoundManager::*clip) {
  if (auto* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->*clip);
}
}  // namespace

void ScanManager::Start() {
  // The object is passed as a parameter and not captured: the coroutine frame keeps its
  // parameters, while captures would be gone with the temporary lambda once the delay suspends it.
  StartAsync([](ScanManager* self) -> kw::Task {
    co_await kw::Delay{500};
    if (auto* level = LevelScript::Instance()) self->_TrafficSpawner = level->_TrafficSpawner;
  }(this));
}

bool ScanManager::TargetGone() const {
  // A car that was switched off counts as gone even though the reference to it still holds.
  return !_AITargetController || !_AITargetController->gameObject().activeInHierarchy();
}

int ScanManager::TargetState() const {
  // Without an identity the state is -1, which the switch in OnScanComplete treats like a driver
  // who needs no warnings.
  return _CarIdentity ? static_cast<int>(_CarIdentity->_CarState) : -1;
}

void ScanManager::Sirens(bool on) {
  if (auto* car = PlayerComponents::Active()) car->PoliceSiren(on);
}

void ScanManager::CameraLookAt(bool followTarget) {
  auto* camera = SmoothFollow::Instance();
  auto* car = PlayerComponents::Active();
  if (!camera || !car) return;
  camera->_player = followTarget ? car->_CameraLookAtTarget : car->_CameraLookAt;
}

void ScanManager::PlayDriver(const char* state) {
  if (!_CarIdentity || !_CarIdentity->_CharacterRef) return;
  if (auto* anim = _CarIdentity->_CharacterRef->GetComponentInChildren<kw::Animator>()) anim->Play(state);
}

void ScanManager::PlayTransition(const char* state) {
  if (!_Transition) return;
  if (auto* anim = _Transition->GetComponent<kw::Animator>()) anim->Play(state);
}

void ScanManager::ShowFlash() {
  if (auto* flash = _FlashScene.Get()) {
    // The alpha is cleared before the object is shown, so it does not appear with the value left
    // from its last use.
    flash->color.a = 0.0f;
    flash->gameObject().SetActive(true);
  }
}

// The shift is relative and adds up over calls, so each raise needs its matching lowering in
// OnCompleteSequence.
void ScanManager::RaiseSeat(float dy) {
  if (!_CarIdentity || !_CarIdentity->_CharacterPos) return;
  auto& seat = _CarIdentity->_CharacterPos->transform();
  seat.SetLocalPosition(seat.localPosition() + kw::Vec3(0, dy, 0));
}

void ScanManager::caughtTrafficCar(kw::GameObject& target) {
  _AITargetController = target.GetComponent<AIController>();
  _targetAiManager = target.GetComponent<TrafficAIManager>();
  _CarIdentity = target.GetComponent<CarIdentity>();
  // A ram belongs to one encounter; a new lock starts without it.
  _Ram = false;
  if (_AIPlayerController && _AITargetController) _AIPlayerController->SetCarIdle(_AITargetController->Carspeed);
  // Ends a ScanMeter or loudspeaker routine left from an earlier target, so that two meters do not
  // fill the same plate. It has to come before the new meter is started.
  StopAllCoroutines();
  StopEffects();
  Effect(&SoundManager::scannerCatch);
  StartCoroutine("ScanMeter", ScanMeter());
}

kw::Coroutine ScanManager::ScanMeter() {
  float f = 0.0f;
  auto* plate = NoPlateRef::Instance();
  if (!plate || TargetGone()) {
    // A missing plate panel just ends the scan; the reticle is reset only when the car is gone.
    if (TargetGone())
      if (auto* reticle = RaycastManager::Instance()) reticle->LerpAfterScanComplete();
    co_return;
  }
  greenPlate = plate->noPlateGreen;
  if (auto* reticle = RaycastManager::Instance()) reticle->LerpRaysDuringScan();
  if (auto* g = greenPlate.Get()) g->SetFillAmount(0.0f);
  for (;;) {
    co_await kw::EndOfFrame{};
    // Checked again on each frame, because a fast drag can drop the target through NullTarget
    // while the meter fills.
    if (TargetGone()) {
      if (auto* reticle = RaycastManager::Instance()) reticle->LerpAfterScanComplete();
      co_return;
    }
    // The fill is elapsed game time in seconds, so the scan takes one second: after 0.25 s the
    // meter is a quarter full.
    f += kw::Time::deltaTime();
    if (auto* g = greenPlate.Get()) g->SetFillAmount(f);
    if (f >= 1.0f) {
      StartAsync(OnScanComplete());
      co_return;
    }
  }
}

kw::Task ScanManager::OnScanComplete() {
  StopEffects();
  Effect(&SoundManager::scannerComplete);
  OnScanCompleted().Invoke(_CarIdentity.Get());
  // With control off, a drag can neither swing the radar nor drop the target while the player
  // decides. PlayerMovement::NullTarget gives control back.
  if (auto* movement = PlayerMovement::Active()) movement->_CanControl = false;
  if (_AIPlayerController && _AITargetController) _AIPlayerController->SwitchtoTargetCarLane(*_AITargetController);
  if (auto* camera = SmoothFollow::Instance(); camera && _AITargetController)
    camera->_Target = &_AITargetController->gameObject();
  CameraLookAt(true);
  if (_AITargetController)
    if (auto* outline = _AITargetController->_outline.Get()) outline->SetEnabled(true);

  co_await kw::Delay{700};

  // The singletons are looked up after the wait and not carried across it, as the scene may have
  // changed meanwhile.
  auto* hud = UIController::Instance();
  if (hud) hud->AfterScanPanelOpened();
  kw::SetActive(raceBttn, false);
  if (hud) kw::SetActive(hud->onScanPanel, true);
  if (auto* ui = UIManager::Instance()) kw::SetActive(ui->_RaceBttn, false);
  if (_TrafficSpawner) _TrafficSpawner->SetSpeedSame();

  // Stubborn drivers need warnings before they stop; nobody on the very first level does.
  switch (TargetState()) {
    case 1: _PullOverCount = kw::Random::Range(0, 2); break;
    case 2: _PullOverCount = kw::Random::Range(1, 3); break;
    default: _PullOverCount = 0; break;
  }
  // This comes after the switch so that it overrides whatever count was drawn there.
  if (PrefsManager::GetFakeLevelPref() == 0) _PullOverCount = 0;

  if (MainGameTutorialController::isMainGameTutorialLevel()) {
    if (auto* tut = MainGameTutorialController::Instance()) tut->OnScanCompletedStep();
  }
}

void ScanManager::OnLetGo() {
  StopEffects();
  Effect(&SoundManager::letgo);
  const int state = TargetState();
  kw::Ref<AIController> target = _AITargetController;
  if (_AIPlayerController) _AIPlayerController->_OnLetGo();
  if (target) target->_OnLetGo();
  // Clears the radar lock and returns control to the player. _CarIdentity and _targetAiManager are
  // not reset by it.
  if (auto* movement = PlayerMovement::Active()) movement->NullTarget();
  if (auto* hud = UIController::Instance()) kw::SetActive(hud->onScanPanel, false);
  kw::SetActive(raceBttn, true);
  // The race button went with the scan; back on the road it comes back with its label, or the
  // player is left with "HOLD TO RACE" and nothing to hold until the next pull-over ends.
  if (auto* ui = UIManager::Instance()) kw::SetActive(ui->_RaceBttn, true);
  CameraLookAt(false);
  // LevelScript counts this outcome only while the bar is below 0.5: with a share of 0.1, a bar at
  // 0.4 glides to 0.5 and the next such call adds nothing.
  ActionOnCar().Invoke(ActionType::LetGo);
  if (auto* reticle = RaycastManager::Instance()) reticle->LerpAfterScanComplete();
  if (_TrafficSpawner) _TrafficSpawner->SetSpeedBack();
  if (auto* hud = UIController::Instance()) hud->MoodText(0, state);
  _DisablePA();
  _Ram = false;
  // The first call only counts; the second reaches the ad check and starts the count again,
  // whether or not ads are enabled.
  if (++numOfTimesLetGoPressed >= 2) {
    if (firebasecall::isShowMidLevelAds())
      if (auto* ads = AdsManager::Insatance()) ads->ShowInt(false, false, true, 0);
    numOfTimesLetGoPressed = 0;
  }
}

// The count is used up here and in UsePARoutine. With 2, this call lowers it to 1 and shows the
// loudspeaker button, the first use of that button lowers it to 0, and the second use stops the
// car. With 0 the car stops right away.
void ScanManager::_CheckPullOver() {
  if (_PullOverCount <= 0) {
    OnPullOver();
    return;
  }
  _EnablePA();
}

void ScanManager::_EnablePA() {
  if (auto* ui = UIManager::Instance()) {
    kw::SetActive(ui->_PullOverBttn, false);
    kw::SetActive(ui->_PA_Bttn, true);
  }
  --_PullOverCount;
  Sirens(true);
}

void ScanManager::_DisablePA() {
  if (auto* ui = UIManager::Instance()) {
    kw::SetActive(ui->_PullOverBttn, true);
    kw::SetActive(ui->_PA_Bttn, false);
  }
}

void ScanManager::_UsePA() { StartCoroutine("_UsePA", UsePARoutine()); }

kw::Coroutine ScanManager::UsePARoutine() {
  auto* ui = UIManager::Instance();
  // A warning still owed is spent here and the routine ends without a stop; the button has to be
  // used again to test the count anew.
  if (_PullOverCount > 0) {
    --_PullOverCount;
    if (ui) {
      kw::SetActive(ui->PA_Text, true);
      kw::SetActive(ui->PAWaitBttn, true);
    }
    co_await kw::WaitForSeconds{1.5f};
    // The manager is fetched again because the first pointer may be out of date after the wait.
    if (auto* u = UIManager::Instance()) {
      kw::SetActive(u->PA_Text, false);
      kw::SetActive(u->PAWaitBttn, false);
    }
    co_return;
  }
  if (ui) kw::SetActive(ui->PullOverPopUp, true);
  co_await kw::WaitForSeconds{1.0f};
  OnPullOver();
}

void ScanManager::OnPullOver() {
  Sirens(true);
  if (_AIPlayerController) _AIPlayerController->_OnPullOver();
  if (_AITargetController) _AITargetController->_OnPullOver();
  auto* hud = UIController::Instance();
  if (hud) {
    kw::SetActive(hud->onScanPanel, false);
    kw::SetActive(hud->gameplayPanel, false);
  }
  kw::SetActive(raceBttn, true);
  CameraLookAt(false);
  // This call only gets the sequence going. The lines below it run long before the scene change,
  // which waits behind two one-second delays.
  StartAsync(onPulledOver());
  if (auto* reticle = RaycastManager::Instance()) reticle->LerpAfterScanComplete();
  if (_TrafficSpawner) _TrafficSpawner->SetSpeedBack();
  _DisablePA();
  if (MainGameTutorialController::isMainGameTutorialLevel()) {
    if (auto* tut = MainGameTutorialController::Instance()) tut->OnPullOverStep();
  }
}

// The scene change is timed to sit behind the transition: one second of flash, one second after
// the fade-in starts, then traffic, camera and stop scene are switched together, and the fade-out
// follows half a second later.
kw::Task ScanManager::onPulledOver() {
  if (auto* reticle = RaycastManager::Instance()) reticle->DisableRayElements();
  ShowFlash();
  co_await kw::Delay{1000};
  PlayTransition("TransitionFadeIn");
  co_await kw::Delay{1000};
  if (auto* flash = _FlashScene.Get()) flash->gameObject().SetActive(false);
  Sirens(false);
  if (_AITargetController)
    if (auto* outline = _AITargetController->_outline.Get()) outline->SetEnabled(false);
  // The road traffic stays off during the stop; OnCompleteSequence brings it back with EnableCars.
  if (_TrafficSpawner) _TrafficSpawner->disableAllCars();
  PlayPulledOverScene();
  // Switched on again in OnCompleteSequence, so a stop that does not get there leaves this camera
  // off.
  kw::SetActive(_Camera, false);
  if (auto* radar = RaycastMain::Instance()) radar->SetLineVisible(false);
  co_await kw::Delay{500};
  PlayTransition("TransitionFadeOut");
}

void ScanManager::PlayPulledOverScene() {
  if (_AITargetController)
    if (auto* outline = _AITargetController->_outline.Get()) outline->SetEnabled(false);
  // Entry 0 also serves when there is no ChangeSkybox. The entries of pullOverLocation must keep
  // the order city day, desert, city night.
  std::size_t index = 0;
  if (auto* sky = ChangeSkybox::Instance()) {
    switch (sky->skyboxRequired) {
      case SkyboxRequired::cityDay: index = 0; break;
      case SkyboxRequired::desert: index = 1; break;
      case SkyboxRequired::cityNight: index = 2; break;
    }
  }
  // A list that is too short or an empty slot means that no stop scene is played; a desert sky,
  // for example, needs a second entry.
  if (index >= pullOverLocation.size() || !pullOverLocation[index] || !_targetAiManager) return;
  _targetAiManager->PulledOver(*pullOverLocation[index]);
}

void ScanManager::OnLetGoSuspect() {
  Effect(&SoundManager::letgo);
  PlayDriver("Letgo");
  if (_targetAiManager) _targetAiManager->OnLetGoSuspect();
  if (auto* hud = UIController::Instance()) {
    kw::SetActive(hud->actionPanel, false);
    ActionOnCar().Invoke(ActionType::PulledOverLetGo);
    hud->MoodText(0, TargetState());
  } else {
    // Progress is reported without a HUD too; only the mood text depends on it.
    ActionOnCar().Invoke(ActionType::PulledOverLetGo);
  }
}

void ScanManager::OnFineSuspect() {
  Effect(&SoundManager::coinAudio);
  PlayDriver("Fine");
  // The car is handed over by value, so the one that drives off 1.5 s later is the one fined, even
  // if the field has since been set to another car.
  StartAsync(FineDriveOff(_targetAiManager));
  auto* hud = UIController::Instance();
  if (hud) kw::SetActive(hud->actionPanel, false);
  ActionOnCar().Invoke(ActionType::Fine);
  if (hud) hud->MoodText(1, TargetState());
}

kw::Task ScanManager::FineDriveOff(kw::Ref<TrafficAIManager> car) {
  co_await kw::Delay{1500};
  if (car) car->OnLetGoSuspect();
}

void ScanManager::onArrestSuspect() {
  Effect(&SoundManager::handCuffs);
  PlayDriver("Arrest");
  RaiseSeat(0.171f);
  // Tells OnCompleteSequence to lower the seat again. The 0.171 here, in OnArrestLicenseClicked
  // and in that sequence must stay equal, or the seat drifts with each arrest.
  isSubtractYOffset = true;
  auto* hud = UIController::Instance();
  if (hud) kw::SetActive(hud->actionPanel, false);
  // Sent before OnComplete so that the bar's 0.4 s glide is over, at normal time scale, when
  // CompletionCheck reads it about two seconds later.
  ActionOnCar().Invoke(ActionType::Arrest);
  if (hud) hud->MoodText(2, TargetState());
  if (MainGameTutorialController::isMainGameTutorialLevel()) {
    // Without a controller to take the arrest step, the tutorial flag is cleared directly so that
    // it does not stay set. wasTutLevel is recorded in both cases.
    if (auto* tut = MainGameTutorialController::Instance())
      tut->OnArrestStep();
    else
      MainGameTutorialController::isMainGameTutorialLevel() = false;
    wasTutLevel = true;
  }
  OnComplete();
}

// Counts as a let-go after a stop, so it adds its share even when the bar is past half. Unlike
// OnLetGoSuspect it shows no mood text.
void ScanManager::OnApproveLicenseGood() {
  Effect(&SoundManager::letgo);
  PlayDriver("Letgo");
  if (_targetAiManager) _targetAiManager->OnLetGoSuspect();
  if (auto* hud = UIController::Instance()) kw::SetActive(hud->actionPanel, false);
  ActionOnCar().Invoke(ActionType::PulledOverLetGo);
}

void ScanManager::OnArrestLicenseClicked() {
  Effect(&SoundManager::handCuffs);
  PlayDriver("Arrest");
  RaiseSeat(0.171f);
  // The seat is raised and flagged just as in onArrestSuspect, since both arrests end in the same
  // sequence.
  isSubtractYOffset = true;
  if (auto* hud = UIController::Instance()) kw::SetActive(hud->actionPanel, false);
  ActionOnCar().Invoke(ActionType::Arrest);
  OnComplete();
}

void ScanManager::OnComplete() { StartAsync(OnCompleteSequence()); }

kw::Task ScanManager::OnCompleteSequence() {
  // Copies are kept because control returns to the player before the last wait below. A car locked
  // during that second replaces the fields, and the seat must still be lowered on the arrested
  // one.
  kw::Ref<TrafficAIManager> car = _targetAiManager;
  kw::Ref<CarIdentity> identity = _CarIdentity;
  ShowFlash();
  co_await kw::Delay{1000};
  PlayTransition("TransitionFadeIn");
  co_await kw::Delay{1000};

  // From here on the road is restored behind the transition, undoing what OnPullOver and
  // onPulledOver switched off.
  kw::SetActive(_Camera, true);
  if (auto* hud = UIController::Instance()) kw::SetActive(hud->gameplayPanel, true);
  if (car) {
    kw::SetActive(car->_PulledOverAnim, false);
    car->isCaught = false;
  }
  // The arrested car leaves the road for good, so it is taken off the spawner's count before the
  // traffic is enabled again.
  if (_TrafficSpawner) --_TrafficSpawner->_SpawnedAmount;
  if (car) car->gameObject().SetActive(false);
  if (auto* movement = PlayerMovement::Active()) movement->NullTarget();
  if (_TrafficSpawner) _TrafficSpawner->EnableCars();
  _Ram = false;

  // Has to follow NullTarget, which turns control on: on a full bar LevelCompleted turns it off
  // again, and the other order would leave the radar live behind the end panel.
  CompletionCheck();

  if (auto* sound = SoundManager::Instance()) sound->PlayMusic(sound->menuMusic);
  if (auto* reticle = RaycastManager::Instance()) reticle->EnableRayElements();
  if (auto* movement = PlayerMovement::Active()) movement->SetRotation();
  if (auto* flash = _FlashScene.Get()) flash->gameObject().SetActive(false);

  co_await kw::Delay{1000};
  PlayTransition("TransitionFadeOut");
  if (auto* ui = UIManager::Instance()) kw::SetActive(ui->_RaceBttn, true);
  // The car was hidden above, so the seat moves back out of sight. The flag is cleared even if the
  // identity is gone, which keeps the offset from being taken off a later car.
  if (isSubtractYOffset) {
    if (identity && identity->_CharacterPos) {
      auto& seat = identity->_CharacterPos->transform();
      seat.SetLocalPosition(seat.localPosition() - kw::Vec3(0, 0.171f, 0));
    }
    isSubtractYOffset = false;
  }
}

void ScanManager::CompletionCheck() {
  auto* level = LevelScript::Instance();
  // With the default arrest share of 0.34, two arrests reach 0.68 and the third reaches 1.02,
  // which completes the level.
  if (!level || level->_ScanAmount < 1.0f) return;
  const std::string key = PrefsManager::IndexedKey("Car", level->carNumLevelEnd);
  // The garage only offers its car at the first two catalogue entries; anywhere else such a
  // level ends like any other.
  const int index = PrefsManager::GetCurrentLevel();
  // The offer is dropped if the stored value for that car is already 1 or there is no
  // UpgradeManager; the normal end panel is shown then.
  const bool offer = level->showCarUnlockPanelOnLevelEnd && kw::PlayerPrefs::GetInt(key) != 1 &&
                     (index == 0 || index == 1) && UpgradeManager::Instance();
  LevelCompleted();
  if (offer) {
    UpgradeManager::Instance()->ShowCarUnlockPanel();
  } else if (auto* hud = UIController::Instance()) {
    hud->OnLevelCompleted_();
  }
}

void ScanManager::OnRam() {
  Sirens(true);
  if (_AIPlayerController) _AIPlayerController->_OnRam(_RamCount, _AITargetController.Get());
  // Lets OnHit pass the next contact on to the target. The flag is cleared by a let-go, by the end
  // of a stop and by a new lock.
  _Ram = true;
  if (auto* reticle = RaycastManager::Instance()) reticle->LerpAfterScanComplete();
  // Only a count of 0 leads on to the stop scene; with any other value the scan panel and camera
  // stay as they are.
  if (_RamCount != 0) return;
  if (auto* hud = UIController::Instance()) kw::SetActive(hud->onScanPanel, false);
  CameraLookAt(false);
  StartAsync(onPulledOver());
  if (_TrafficSpawner) _TrafficSpawner->SetSpeedBack();
  if (auto* hud = UIController::Instance()) hud->MoodText(2, TargetState());
}

void ScanManager::OnHit(kw::GameObject& hitCar) {
  if (_AITargetController) {
    // A rammed car that is already in its stop scene is not knocked again: the knock's clip would
    // replace the pull-over clip, whose end rolls the window down and opens the action panel,
    // and the player would be left with the radar off and nothing to press.
    const bool inItsStop = _targetAiManager && _targetAiManager->isCaught;
    if (_Ram && !inItsStop) _AITargetController->_OnRam(_RamCount, nullptr);
    return;
  }
  // With no target held, the car that was touched is itself told that it may go.
  if (auto* ai = hitCar.GetComponent<AIController>()) ai->_OnLetGo();
}

void ScanManager::OnRaceButtonPressed() {
  if (_AIPlayerController) _AIPlayerController->RacePressed();
  if (auto* ui = UIManager::Instance()) kw::SetActive(ui->_WarpParticles, true);
  // RaycastMain::FixedUpdate reads this flag and takes no new lock while the button is held.
  racePressed = true;
}

void ScanManager::OnRaceButtonUnPressed() {
  if (_AIPlayerController) _AIPlayerController->RaceUnpressed();
  if (auto* ui = UIManager::Instance()) kw::SetActive(ui->_WarpParticles, false);
  racePressed = false;
}

void ScanManager::LevelCompleted() {
  // With the ray off, RaycastMain::FixedUpdate returns at once, so no new lock can start after the
  // level is won.
  if (auto* radar = RaycastMain::Instance()) radar->isRayEnabled = false;
  if (auto* movement = PlayerMovement::Active()) movement->_CanControl = false;
}

// Loads scene index 0 whichever scene is running, so it goes back to that scene and does not
// repeat the current one.
void ScanManager::sceneReload() { kw::SceneManager::LoadScene(0); }
