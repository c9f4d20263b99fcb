#include "patrol/LevelScript.h"

#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RaycastMain.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIManager.h"

namespace {
// One lane width towards the right lane (the lanes lie at x = -8, -12.5 and -17).
constexpr float kRunawayLaneOffset = 4.5f;
}  // namespace

void LevelScript::scanAmount(float value) {
  _ScanAmount = value;
  if (auto* ui = UIManager::Instance(); ui && ui->_LevelFiller) ui->_LevelFiller->SetFillAmount(value);
}

void LevelScript::OnEnable() {
  Listen(ScanManager::ActionOnCar(), [this](ActionType a) { ActionOnCar(a); });
  Listen(UIManager::GameStart(), [this] { GameStart(); });
}

void LevelScript::ActionOnCar(ActionType action) {
  switch (action) {
    case ActionType::LetGo:
      // Releasing cars without stopping them fills at most the first half of the bar.
      if (ScanAmountCheck()) {
        kw::Debug::Log("LetGo " + kw::FormatFloat(_LetgoPercent));
        LerpScanAmount(_LetgoPercent);
      }
      break;
    case ActionType::Fine: LerpScanAmount(_FinePercent); break;
    case ActionType::Arrest: LerpScanAmount(_ArrestPercent); break;
    case ActionType::PulledOverLetGo: LerpScanAmount(_LetgoPercent); break;
  }
}

bool LevelScript::ScanAmountCheck() {
  if (_ScanAmount < 0.5f) {
    kw::Debug::Log("Return True");
    return true;
  }
  kw::Debug::Log("Return false");
  return false;
}

void LevelScript::LerpScanAmount(float value) {
  // A second outcome inside the 0.4 s glide starts from where the first one was heading, so no
  // share is lost to the overlap.
  float start = _ScanAmount;
  if (lerp_ && IsRoutineRunning(lerp_)) {
    StopCoroutine(lerp_);
    start = lerpTarget_;
    scanAmount(start);
  }
  lerpTarget_ = start + value;
  lerp_ = StartCoroutine("LerpScanAmount", LerpScanAmountRoutine(start, value));
}

kw::Coroutine LevelScript::LerpScanAmountRoutine(float start, float value) {
  float t = 0.0f;
  while (t < 0.4f) {
    co_await kw::EndOfFrame{};
    t += kw::Time::deltaTime();
    if (t < 0.4f) scanAmount(start + value * (t / 0.4f));
  }
  scanAmount(start + value);
}

void LevelScript::GameStart() {
  if (_isCarChaseLevel) CarChaseMissionStart();
}

void LevelScript::CarChaseMissionStart() {
  if (_Player && _CarToChasePrefab) {
    // The runaway starts one lane to the right of the patrol car: its look-ahead brakes only for
    // traffic, so from the patrol car's own lane it would drive through the patrol car to overtake.
    const kw::Vec3 p = _Player->transform().position();
    _CarToChaseRef = world().Instantiate(_CarToChasePrefab, p + kw::Vec3(kRunawayLaneOffset, 0, -15),
                                         kw::Quat(1, 0, 0, 0));
  }
  if (auto* movement = PlayerMovement::Active()) movement->_CanControl = false;
  if (auto* radar = RaycastMain::Instance()) {
    radar->isRayEnabled = false;
    radar->SetLineVisible(false);
  }
  if (auto* ui = UIManager::Instance(); ui && ui->_RaceBttn) ui->_RaceBttn->SetActive(false);
  // Its "HOLD TO RACE" label goes with it, so the runaway's overtaking shows no button-less hint.
  if (auto* scan = ScanManager::Instance(); scan && scan->raceBttn) scan->raceBttn->SetActive(false);
}
