/*
 * Runs a traffic stop from the player's choice to a cleared road. PullOver starts a coroutine that
 * slides the patrol car in front of the target, while SpikePlant lays the strip and TakeSpikeStop
 * picks the car that hit it. The stopped car is then parked and its record shown, and LetGo turns
 * the judgement into bar progress through CheckBar, which completes the level or resets the road.
 * _CarToPullOverRef carries the car between these steps, and stopRunning_ stays set until the
 * reset or the level's completion clears it.
 */
#include "speed_scan/ActionManager_Cs.h"

#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "patrol_hud/UIController.h"
#include "presentation/SoundManager.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/LevelScript_CS.h"
#include "speed_scan/PlayerController_CS.h"
#include "speed_scan/SceneSwitches.h"
#include "speed_scan/SearchCarController_Cs.h"
#include "speed_scan/SoundClips_Cs.h"
#include "speed_scan/TrafficAI_Cs.h"
#include "speed_scan/TrafficManager_Cs.h"
#include "speed_scan/UIManager_CS.h"

using speedscan::PlayState;

// Looks up the traffic manager once for the later steps, which skip their traffic work while the
// reference is empty.
void ActionManager_Cs::OnGameStart() { _TrafficManager = TrafficManager_Cs::Instance(); }

void ActionManager_Cs::PullOver() {
  TrafficManager_Cs* tm = _TrafficManager.Get();
  UIManager_CS* screen = UIManager_CS::Instance();
  if (LevelScript_CS* level = LevelScript_CS::Instance(); level && level->isTutorial) {
    kw::Debug::Log("Tutorial End");
    // The lesson is over however it got here: back to normal speed.
    kw::Time::SetTimeScale(1.0f);
    if (tm) tm->StartAllCars();
    if (screen) {
      kw::SetActive(screen->_HandTutorial, false);
      kw::SetActive(screen->_Tutorial2, false);
      kw::SetActive(screen->_Tutorial1, false);
    }
    // Cleared so that the next pull-over in this level skips the lesson's clean-up.
    level->isTutorial = false;
    if (tm && tm->_CarToPullOver) tm->_CarToPullOver->Carspeed = tm->_CarToPullOver->refSepeed;
    kw::Debug::Log("Tutorial ref speed set");
  }
  if (screen) kw::SetActive(screen->_ActionUI, false);
  PlayerController_CS* pc = PlayerController_CS::Instance();
  if (pc) {
    kw::SetActive(pc->policeSiren, true);
    pc->StartTyreRotation();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->policeSiren);
  stopRunning_ = true;
  // Marks this stop as a pull-over, so SetPullOverLocation takes the traffic manager's target and
  // not a car left from a strip.
  spikeStop_ = false;
  pullOver_ = StartCoroutine(PullOverSequence());
  // The path end stays hidden for the whole stop; ResetSequence shows it again as its last step.
  kw::SetActive(_PathEnd, false);
}

// Stops the approach where it stands. It does not clear stopRunning_ or restore the beam; a caller
// that wants the road back needs ResetEveryCar as well.
void ActionManager_Cs::StopPullOverSequence() {
  if (pullOver_) StopCoroutine(pullOver_);
  pullOver_ = {};
}

// The approach in timed steps: skid for 0.3 seconds, pick the target, glide for 0.8 seconds, then
// stop the traffic and hand over to the car. The target is read after the skid, so a change of
// target during those 0.3 seconds still counts.
kw::Coroutine ActionManager_Cs::PullOverSequence() {
  PlayerController_CS* pc = PlayerController_CS::Instance();
  if (pc) {
    // Scanning stays off during the stop; ResetSequence turns the ray and the beam back on.
    pc->isRayEnabled = false;
    pc->ShowBeam(false);
  }
  PlayState(_Player, "CarPullOverSkid");
  co_await kw::WaitForSeconds{0.3f};

  TrafficManager_Cs* tm = _TrafficManager.Get();
  _CarToPullOverRef = tm ? tm->_CarToPullOver : kw::Ref<TrafficAI_Cs>();
  TrafficAI_Cs* car = _CarToPullOverRef.Get();
  if (!car || !_Player) {
    // No car to stop (none on the road yet): the road is reset as when the car got away.
    kw::Debug::LogWarning("Pull over: there is no car to pull over");
    if (tm) tm->StopAllCars();
    if (pc) pc->StopTyreRotation();
    co_await kw::WaitForSeconds{1.0f};
    ResetEveryCar();
    co_return;
  }
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) {
    // Index 1 is the middle lane's view and 0 serves any other lane. A scene with too few views
    // keeps its present camera.
    const int target = car->_LaneType == SpawnLaneType::mid ? 1 : 0;
    if (target < static_cast<int>(cam->_PullOverTarget.size()))
      cam->LerpCamFunction(cam->_PullOverTarget[target], kPullOverSeconds, kPullOverSeconds, true);
  }
  kw::Transform& player = _Player->transform();
  const kw::Vec3 from = player.localPosition();
  // The lane is taken from where the car is now, so the drop-in ends in front of it.
  const float laneX = player.parent() ? player.parent()->InverseTransformPoint(car->transform().position()).x
                                      : car->transform().position().x;
  // Only x and z change. From local z 2 the patrol car ends at z 7, and halfway through, at 0.4
  // seconds, it is at z 4.5 and midway between the lanes.
  const kw::Vec3 to(laneX, from.y, from.z + kPullOverAhead);
  for (float t = 0; t < kPullOverSeconds; t += kw::Time::deltaTime()) {
    player.SetLocalPosition(kw::Lerp(from, to, t / kPullOverSeconds));
    co_await kw::NextFrame{};
  }
  // The loop ends before the fraction reaches 1, so the exact end position is set here.
  player.SetLocalPosition(to);

  if (tm) tm->StopAllCars();
  if (pc) pc->StopTyreRotation();
  // The handle is dropped before the hand-over, so a later StopPullOverSequence has nothing to
  // stop.
  pullOver_ = {};
  // The car may have been retired during the glide. There is then nobody to judge, and the road
  // resets after a second.
  if (car && car->gameObject().activeInHierarchy()) {
    car->PullOverCar();
  } else {
    co_await kw::WaitForSeconds{1.0f};
    ResetEveryCar();
  }
}

void ActionManager_Cs::SpikePlant() {
  UIManager_CS* screen = UIManager_CS::Instance();
  if (screen) kw::SetActive(screen->_ActionUI, false);
  if (SoundClips_Cs* clips = SoundClips_Cs::Instance()) clips->PlaySound(clips->_SpikePlantSound);
  spikeTaken_ = false;
  stopRunning_ = true;
  kw::SetActive(_Spike, true);
}

// Called with the car that reached the strip. The first caller after SpikePlant or a reset wins,
// and its car replaces any earlier one as the car of the stop.
bool ActionManager_Cs::TakeSpikeStop(TrafficAI_Cs* car) {
  if (spikeTaken_) return false;
  spikeTaken_ = true;
  spikeStop_ = true;
  _CarToPullOverRef = car;
  return true;
}

void ActionManager_Cs::restartScene() {
  // A reload must not carry the lesson's slow motion or the gift view's half speed with it.
  kw::Time::SetTimeScale(1.0f);
  kw::SceneManager::LoadScene(kw::SceneManager::GetActiveSceneBuildIndex());
}

// Ends the scanning part of the lesson. isTutorial stays set, so PullOver still does the rest of
// the clean-up.
void ActionManager_Cs::ScanCarTutorial() {
  kw::Time::SetTimeScale(1.0f);
  if (UIManager_CS* screen = UIManager_CS::Instance()) kw::SetActive(screen->_Tutorial1, false);
}

void ActionManager_Cs::PullOverPopUp(int carState) {
  UIManager_CS* screen = UIManager_CS::Instance();
  TrafficAI_Cs* car = _CarToPullOverRef.Get();
  if (!screen) return;
  // Without a car the record is filled as for an ordinary traffic car.
  screen->ChangeDataBase(carState, static_cast<int>(car ? car->_CarType : CarType::TrafficCar));
}

void ActionManager_Cs::SetPullOverLocation() {
  UIManager_CS* screen = UIManager_CS::Instance();
  if (screen) {
    kw::SetActive(screen->ObjectiveBox, false);
    kw::SetActive(screen->_ActionUI2, true);
  }
  if (UIController* hud = UIController::Instance()) kw::SetActive(hud->gameplayPanel, false);
  // A spike stop judges the car that ran over the strip, whichever car the pull-over would have
  // targeted.
  if (!spikeStop_)
    if (TrafficManager_Cs* tm = _TrafficManager.Get()) _CarToPullOverRef = tm->_CarToPullOver;
  TrafficAI_Cs* car = _CarToPullOverRef.Get();
  if (!car) {
    kw::Debug::LogWarning("Parking: there is no car to park");
    return;
  }
  if (_PullOverLocation) car->transform().SetPosition(_PullOverLocation->transform().position());
  if (car->_CarAnimator) car->_CarAnimator->Play("CarIdle");
}

// The bar's present fill is passed to the objective's rule together with the car's type, so the
// step may depend on both. A missing bar counts as empty and a missing car as ordinary traffic.
void ActionManager_Cs::LetGo() {
  TrafficAI_Cs* car = _CarToPullOverRef.Get();
  UIManager_CS* screen = UIManager_CS::Instance();
  const float fill = screen && screen->_LevelProgress ? screen->_LevelProgress->fillAmount() : 0.0f;
  const CarType type = car ? car->_CarType : CarType::TrafficCar;
  if (!objective::IsKnown(static_cast<int>(_LevelObjective))) return;
  CheckBar(objective::BarIncrease(_LevelObjective, type, fill));
}

// Adds the step and decides how the stop ends. With the bar at 0.5, a step of 0.25 gives 0.75 and
// the road resets; a step of 0.5 reaches 1 and completes the level. Without a bar the level cannot
// complete here and the road resets.
void ActionManager_Cs::CheckBar(float value) {
  UIManager_CS* screen = UIManager_CS::Instance();
  kw::Image* bar = screen ? screen->_LevelProgress.Get() : nullptr;
  if (bar) bar->SetFillAmount(bar->fillAmount() + value);
  if (bar && bar->fillAmount() >= 1.0f) {
    // Completion starts no reset, so the stop is marked as over here.
    stopRunning_ = false;
    if (SearchCarController_Cs* look = SearchCarController_Cs::Instance()) look->SetEnabled(false);
    // The level-complete card takes the screen: the judged stop's record and lines leave it, so
    // they do not show through the card.
    if (screen) {
      kw::SetActive(screen->_PullOverPopUp, false);
      for (int i = 0; i < 5; ++i) screen->ShowMood(i, false);
    }
    if (UIController* hud = UIController::Instance()) hud->OnLevelCompleted_();
    return;
  }
  if (_LevelObjective == LevelObjective::Tutorial) {
    StartAsync(TutorialLineThenReset());
    return;
  }
  ResetEveryCar();
}

kw::Task ActionManager_Cs::TutorialLineThenReset() {
  UIManager_CS* screen = UIManager_CS::Instance();
  if (screen) screen->ShowMood(4, true);
  co_await kw::Delay{2500};
  // The screen is looked up again after the wait, since it may have gone in the meantime.
  // ResetSequence does the same.
  screen = UIManager_CS::Instance();
  if (screen) screen->ShowMood(4, false);
  ResetEveryCar();
}

void ActionManager_Cs::ResetEveryCar() { StartAsync(ResetSequence()); }

// Fades the screen, waits 900 milliseconds, puts everything back, then waits another second before
// fading in the road. The changes are made behind the transition.
kw::Task ActionManager_Cs::ResetSequence() {
  // Two reasons to reset at once (a speeder retired while its stop resets) make one reset.
  const int ticket = ++resetTicket_;
  PlayerController_CS* pc = PlayerController_CS::Instance();
  if (pc) pc->StopTyreRotation();
  UIManager_CS* screen = UIManager_CS::Instance();
  if (screen) PlayState(screen->_TransitionUI, "TransitionFadeIn");
  co_await kw::Delay{900};
  // Two calls close together take tickets 1 and 2; the first wakes, finds 2 and leaves the work to
  // the second. The ticket is not compared again, so a call made after this point starts a reset
  // of its own.
  if (ticket != resetTicket_) co_return;

  screen = UIManager_CS::Instance();
  pc = PlayerController_CS::Instance();
  CameraFollow_CS* cam = CameraFollow_CS::Instance();
  if (screen) {
    kw::SetActive(screen->ObjectiveBox, true);
    kw::SetActive(screen->_PullOverPopUp, false);
    kw::SetActive(screen->_ActionUI2, false);
  }
  if (SearchCarController_Cs* look = SearchCarController_Cs::Instance()) {
    look->isControlable = false;
    look->SetEnabled(false);
  }
  if (cam) {
    // LerpCamFunction leaves older moves running, so they are stopped first; otherwise two moves
    // would write the camera's pose in turn. Clearing isPlayerMoving keeps Update from pulling it
    // back to the patrol car.
    cam->StopMoves();
    cam->isPlayerMoving = false;
    cam->LerpCamFunction(cam->_OriginalPos, 0.1f, 0.1f, true);
  }
  if (_Player && _PlayerCarPos) {
    // Made kinematic before it is moved, so leftover physics motion does not carry the patrol car
    // away from its start spot.
    if (auto* body = _Player->GetComponent<kw::Rigidbody>()) body->SetKinematic(true);
    _Player->transform().SetPositionAndRotation(_PlayerCarPos->transform().position(),
                                                _PlayerCarPos->transform().rotation());
  }
  kw::SetActive(_Spike, false);
  spikeTaken_ = false;
  spikeStop_ = false;

  if (TrafficManager_Cs* tm = _TrafficManager.Get()) {
    tm->_SpawnedAmount = 0;
    tm->DisableAllCar();
    tm->isOnStart = true;
    tm->InitializePool();
  }
  // Cleared so that the next stop cannot judge the previous car.
  _CarToPullOverRef = nullptr;

  if (pc) {
    pc->isRayEnabled = true;
    pc->isBodyMoving = false;
    pc->ShowBeam(true);
  }
  if (screen) {
    if (screen->_SpikeButton) screen->_SpikeButton->interactable = true;
    for (int i = 0; i < 4; ++i) screen->ShowMood(i, false);
    kw::SetActive(screen->_ActionUI, true);
  }
  if (UIController* hud = UIController::Instance()) kw::SetActive(hud->gameplayPanel, true);
  if (pc) kw::SetActive(pc->policeSiren, false);
  stopRunning_ = false;

  co_await kw::Delay{1000};
  screen = UIManager_CS::Instance();
  if (screen) PlayState(screen->_TransitionUI, "TransitionFadeOut");
  kw::SetActive(_PathEnd, true);
}
