/*
 * Runs one traffic car in two modes split by isCaught. While it is false, FixedUpdate measures the
 * car against the patrol car and either returns it to the spawner or sets its speed. PulledOver
 * sets the flag and parks the car; from there clip messages drive the steps: OnWindowsDown opens
 * the action panel, OnLetGoSuspect starts the drive-off, and OnComplete hands over to ScanManager.
 * Enabling a pooled car again clears both flags.
 */
#include "patrol/TrafficAIManager.h"

#include "engine_api/Animation.h"
#include "engine_api/Random.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/CarIdentity.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficSpawner.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"

void TrafficAIManager::Awake() {
  // Ends of the pull-over and drive-off clips.
  BindMessage("OnWindowsDown", [this](const kw::MessageArg&) { OnWindowsDown(); });
  BindMessage("OnComplete", [this](const kw::MessageArg&) { OnComplete(); });
}

void TrafficAIManager::OnEnable() {
  isCaught = false;
  once = false;
}

void TrafficAIManager::Start() {
  _TrafficAi = GetComponent<AIController>();
  _TrafficSpawner = world().FindObjectOfType<TrafficSpawner>();
  if (_TrafficSpawner) _Player = _TrafficSpawner->_Player;
  if (_Player) _PlayerAi = _Player->GetComponent<AIController>();
}

void TrafficAIManager::FixedUpdate() {
  if (isCaught) return;
  // Retried here because the spawner may have had no patrol car yet when Start ran.
  if (!_Player && _TrafficSpawner) _Player = _TrafficSpawner->_Player;
  if (!_Player) return;
  const kw::Vec3 me = transform().position();
  const kw::Vec3 player = _Player->transform().position();
  currentPos = me;
  if (me.z < player.z - 50.0f) {
    if (_TrafficSpawner) _TrafficSpawner->DisableCar(&gameObject());
    return;
  }
  auto* ai = _TrafficAi.Get();
  if (!ai) return;
  const float d = kw::Distance(me, player);
  // A car spawned 150 ahead crawls at 2, keeps that speed between 140 and 100, and draws a
  // cruising speed once it is nearer than 100. The once flag keeps the draw from repeating on each
  // physics step.
  if (d > 140.0f) {
    ai->Carspeed = 2.0f;
  } else if (d < 100.0f && !once) {
    ai->Carspeed = static_cast<float>(kw::Random::Range(15, 20));
    once = true;
  }
}

std::string TrafficAIManager::PulledOverAnimationFor(const std::string& carObjectName) {
  // The match is exact and includes the "(Clone)" suffix of instantiated objects, so renaming a
  // car prefab needs a change here too.
  if (carObjectName == "Car_1(Clone)") return "PulledOverAnimation-Car1";
  if (carObjectName == "Car_2(Clone)") return "PulledOverAnimation-Car2";
  if (carObjectName == "Car_3(Clone)") return "PulledOverAnimation-Car3";
  if (carObjectName == "Van(Clone)") return "PulledOverAnimation-Van";
  if (carObjectName == "Car_4(Clone)") return "PulledOverAnimation-Car4";
  if (carObjectName == "Car_5(Clone)") return "PulledOverAnimation-Car5";
  return {};
}

void TrafficAIManager::PulledOver(kw::GameObject& location) {
  // Keeps FixedUpdate from recycling the parked car or changing its speed.
  isCaught = true;
  if (_PulledOverAnim) _PulledOverAnim->SetActive(true);
  transform().SetPositionAndRotation(location.transform().position(), location.transform().rotation());
  const std::string clip = PulledOverAnimationFor(gameObject().name);
  if (clip.empty()) return;
  if (auto* anim = GetComponent<kw::Animation>()) anim->Play(clip);
}

void TrafficAIManager::OnWindowsDown() {
  if (auto* anim = GetComponent<kw::Animation>()) {
    anim->Stop();
    anim->Play("WindowsDown");
  }
  if (auto* identity = GetComponent<CarIdentity>(); identity && identity->_CharacterRef) {
    if (auto* driver = identity->_CharacterRef->GetComponentInChildren<kw::Animator>()) driver->Play("LetGo");
  }
  auto* hud = UIController::Instance();
  if (hud) {
    hud->OnActionPanelOpened();
    if (hud->actionPanel) hud->actionPanel->SetActive(true);
  }
  auto* ui = UIManager::Instance();
  if (ui && ui->_RaceBttn) ui->_RaceBttn->SetActive(false);
  if (MainGameTutorialController::isMainGameTutorialLevel()) {
    if (auto* tut = MainGameTutorialController::Instance()) tut->OnWindowsDownStep();
  }
}

void TrafficAIManager::OnLetGoSuspect() {
  if (auto* anim = GetComponent<kw::Animation>()) anim->Play("LetGoCar");
}

void TrafficAIManager::OnComplete() {
  if (auto* scan = ScanManager::Instance()) scan->OnComplete();
}
