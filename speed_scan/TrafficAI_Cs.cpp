/*
 * Runs one traffic car from the moment it is enabled to the end of its stop. OnEnable draws its
 * class and speed, Update drives it and starts lane changes, and the player's beam fills its meter
 * through FillerStart. A pull-over hands the movement to the PulledOver coroutine, which picks an
 * outcome from the car's type, side and distance. Trigger contacts with the spike strip or the
 * patrol car lead to a stop of their own. Stops that succeed end in
 * ActionManager_Cs::PullOverPopUp, while getaways end in ResetEveryCar. isEnabled decides whether
 * Update may move the car, so it stays off while something else does.
 */
#include "speed_scan/TrafficAI_Cs.h"

#include <cmath>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Physics.h"
#include "engine_api/Random.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "presentation/SoundManager.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/LevelScript_CS.h"
#include "speed_scan/PlayerController_CS.h"
#include "speed_scan/PoliceBackup_CS.h"
#include "speed_scan/SceneSwitches.h"
#include "speed_scan/SoundClips_Cs.h"
#include "speed_scan/TrafficManager_Cs.h"
#include "speed_scan/UIManager_CS.h"

using speedscan::PlayState;

namespace {
bool Tutorial() {
  LevelScript_CS* level = LevelScript_CS::Instance();
  return level && level->isTutorial;
}
constexpr float kGetAwaySwerveSeconds = 0.7f;
}  // namespace

// Special types have a fixed class so that their speed suits their role. An ordinary car is drawn
// at random, except in the tutorial, where it is made Bad so the lesson has an offender.
CarState TrafficAI_Cs::ClassFor(CarType type, bool tutorial) {
  switch (type) {
    case CarType::RewardedCar: return CarState::Good;
    case CarType::IsSmokeCar: return CarState::Fine;
    case CarType::isFireCar:
    case CarType::isOverSpeeder: return CarState::Bad;
    default: break;
  }
  if (tutorial) return CarState::Bad;
  return static_cast<CarState>(kw::Random::Range(0, 3));
}

int TrafficAI_Cs::DrawSpeed(CarState state) {
  switch (state) {
    case CarState::Good: return kw::Random::Range(25, 27);
    case CarState::Fine: return kw::Random::Range(27, 30);
    case CarState::Bad: return kw::Random::Range(30, 35);
  }
  return 25;
}

void TrafficAI_Cs::OnEnable() {
  isEnabled = true;
  fillamount = 0.0f;
  bumped_ = false;
  // The empty meter keeps a sliver of width instead of a zero scale; FillerStart holds to the same
  // floor.
  if (_SpeedFiller) _SpeedFiller->transform().SetLocalScale(kw::Vec3(0.001f, 1, 1));
  if (SpeedText) SpeedText->gameObject().SetActive(false);
  kw::SetActive(_Canvas, true);
  kw::SetActive(SpeedCanvas, false);
  if (_SpeedBG) _SpeedBG->gameObject().SetActive(false);
  once = false;
  if (_CarType == CarType::RewardedCar) kw::Debug::Log("Rewarded Car");
  // The order matters: the class selects the speed band here and the background colour below.
  _CarState = ClassFor(_CarType, Tutorial());
  Carspeed = static_cast<float>(DrawSpeed(_CarState));
  if (_SpeedBG) _SpeedBG->color = _SpeedBGRef[static_cast<int>(_CarState)];
  // Keeps the drawn speed, since a getaway changes Carspeed.
  refSepeed = Carspeed;
}

void TrafficAI_Cs::Start() { _TrafficManager = TrafficManager_Cs::Instance(); }

float TrafficAI_Cs::PlayerZ() const {
  ActionManager_Cs* actions = ActionManager_Cs::Instance();
  if (actions && actions->_Player) return actions->_Player->transform().position().z;
  return 0.0f;
}

void TrafficAI_Cs::Update() {
  if (!isEnabled) return;
  // Carspeed is the figure shown to the player; the car covers half of it per second, so 30 means
  // 15 units.
  transform().Translate(kw::Vec3(0, 0, Carspeed * 0.5f * kw::Time::deltaTime()));
  if (!_RaycastOrigin) return;
  kw::RaycastHit hit;
  const kw::Transform& origin = _RaycastOrigin->transform();
  if (kw::Physics::Raycast(origin.position(), origin.forward(), hit, _RaycastDistance) &&
      hit.gameObject && hit.gameObject->CompareTag(trafficTag)) {
    // Stops Update from moving the car or casting again while Swerve sets its position. Swerve
    // switches it back on at the end.
    isEnabled = false;
    ChangeLane();
  }
}

void TrafficAI_Cs::ChangeLane() {
  if (_LaneType == SpawnLaneType::mid) {
    // The lane is switched before the move starts, so during the swerve it already names the lane
    // the car is heading for.
    _LaneType = SpawnLaneType::right;
    StartCoroutine("Swerve", Swerve(kRightLaneOffset, 1.0f));
  } else {
    _LaneType = SpawnLaneType::mid;
    StartCoroutine("Swerve", Swerve(-kRightLaneOffset, -1.0f));
  }
}

// Moves diagonally for 0.3 s, then straight on for 0.3 s, while the nose turns 20 degrees and
// back. With d = -6.5 the car goes to (-6.5, 0, 6.5) and then (-6.5, 0, 13) from its start, so
// fabs keeps the run forward for either side.
kw::Coroutine TrafficAI_Cs::Swerve(float d, float turn) {
  const kw::Vec3 start = transform().localPosition();
  const kw::Quat heading = transform().localRotation();
  const kw::Quat turned = heading * kw::Euler(0, turn * 20.0f, 0);
  const kw::Vec3 mid = start + kw::Vec3(d, 0, std::fabs(d));
  const kw::Vec3 end = start + kw::Vec3(d, 0, 2 * std::fabs(d));
  for (float t = 0; t < 0.3f; t += kw::Time::deltaTime()) {
    transform().SetLocalPosition(kw::Lerp(start, mid, t / 0.3f));
    transform().SetLocalRotation(kw::Nlerp(heading, turned, t / 0.3f));
    co_await kw::EndOfFrame{};
  }
  for (float t = 0; t < 0.3f; t += kw::Time::deltaTime()) {
    transform().SetLocalPosition(kw::Lerp(mid, end, t / 0.3f));
    transform().SetLocalRotation(kw::Nlerp(turned, heading, t / 0.3f));
    co_await kw::EndOfFrame{};
  }
  // The last blend stops short of t = 1, so the heading is set exactly; otherwise a small tilt
  // would remain and steer the car off its lane.
  transform().SetLocalRotation(heading);
  isEnabled = true;
}

bool TrafficAI_Cs::IsPullOverTarget() const {
  TrafficManager_Cs* tm = TrafficManager_Cs::Instance();
  return tm && tm->_CarToPullOver.Get() == this;
}

float TrafficAI_Cs::MeterFill() const { return fillamount < 1.0f ? fillamount : 1.0f; }

void TrafficAI_Cs::FillerStart() {
  // Called by PlayerController_CS for each frame the beam rests on the car. At 2 per second a full
  // meter takes half a second in total, and a break in the scan loses nothing.
  fillamount += 2.0f * kw::Time::deltaTime();
  if (_SpeedFiller) _SpeedFiller->transform().SetLocalScale(kw::Vec3(std::fmax(MeterFill(), 0.001f), 1, 1));
  kw::SetActive(SpeedCanvas, true);
  // The part below runs a single time per enabling: it waits for a full meter, and once then
  // blocks it although the fill keeps growing.
  if (fillamount < 1.0f || once) return;
  if (SpeedText) {
    SpeedText->text = kw::FormatFloat(Carspeed);
    SpeedText->gameObject().SetActive(true);
  }
  if (Tutorial())
    if (UIManager_CS* screen = UIManager_CS::Instance())
      kw::SetActive(screen->_TutorialTrigger, true);
  if (_SpeedBG) _SpeedBG->gameObject().SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->scannerComplete);
  once = true;
}

void TrafficAI_Cs::CheckCarToDisbale() {
  if (_CarType == CarType::isOverSpeeder) {
    if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance(); tm && tm->_PoliceBackupref)
      world().Destroy(tm->_PoliceBackupref.Get());
    // The reset runs on the pull-over controller: this car is replaced by it.
    if (ActionManager_Cs* actions = ActionManager_Cs::Instance()) actions->ResetEveryCar();
    gameObject().SetActive(false);
    return;
  }
  if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance()) tm->DisableCar(this);
}

void TrafficAI_Cs::Play(const char* state) {
  if (_CarAnimator) _CarAnimator->Play(state);
}

void TrafficAI_Cs::PullOverCar() {
  kw::SetActive(_Canvas, false);
  // Started under a name so that OnBump can stop it.
  StartCoroutine("PullOver", PulledOver());
}

// Tests the condition before each step, so a car already past its goal does not move, and one on
// its way may overshoot by up to a frame's travel.
kw::Coroutine TrafficAI_Cs::Drive(float speedFactor, std::function<bool()> whileTrue) {
  while (whileTrue()) {
    transform().Translate(kw::Vec3(0, 0, Carspeed * speedFactor * kw::Time::deltaTime()));
    co_await kw::NextFrame{};
  }
}

// Runs beside Drive, which advances the car in the same frames. That is why x alone is replaced in
// a freshly read position; writing a stored position would undo the forward motion.
kw::Coroutine TrafficAI_Cs::GetAwaySwerve() {
  const bool fromMid = _LaneType == SpawnLaneType::mid;
  Play(fromMid ? "SwitchLaneRight" : "SwitchLaneLeft");
  const float d = fromMid ? kRightLaneOffset : -kRightLaneOffset;
  const float startX = transform().localPosition().x;
  for (float t = 0; t < kGetAwaySwerveSeconds; t += kw::Time::deltaTime()) {
    // Sideways only: the forward run goes on beside it.
    kw::Vec3 p = transform().localPosition();
    p.x = kw::Mathf::Lerp(startX, startX + d, t / kGetAwaySwerveSeconds);
    transform().SetLocalPosition(p);
    co_await kw::NextFrame{};
  }
  kw::Vec3 p = transform().localPosition();
  p.x = startX + d;
  transform().SetLocalPosition(p);
  _LaneType = fromMid ? SpawnLaneType::right : SpawnLaneType::mid;
}

kw::Coroutine TrafficAI_Cs::RetireOverSpeeder(float afterSeconds) {
  co_await kw::WaitForSeconds{afterSeconds};
  CheckCarToDisbale();
}

kw::Coroutine TrafficAI_Cs::PulledOver() {
  ActionManager_Cs* actions = ActionManager_Cs::Instance();
  CameraFollow_CS* cam = CameraFollow_CS::Instance();
  UIManager_CS* screen = UIManager_CS::Instance();
  SoundClips_Cs* clips = SoundClips_Cs::Instance();
  const kw::Ref<TrafficAI_Cs> self(this);
  if (!actions || !actions->_Player) co_return;
  const kw::Ref<kw::GameObject> player = actions->_Player;
  // Position and distance are taken once, at the moment of the pull-over. Traffic runs towards
  // larger z, so a car with a larger z than the patrol car has already passed it.
  const float pz = PlayerZ();
  const float d = kw::Distance(transform().position(), player->transform().position());

  auto getAwayLine = [&](const char* text) {
    if (!screen) return;
    if (kw::Text* line = screen->MoodLine(3); line && text) line->text = text;
    screen->ShowMood(3, true);
  };

  // Tested first, so the over-speeder flees whatever its distance.
  if (_CarType == CarType::isOverSpeeder) {
    if (cam) {
      cam->StopMoves();
      cam->LerpCamFunction(cam->_CarRunAway, 0.5f, 0.5f, true);
    }
    getAwayLine("You need to plant the spike to stop this car");
    if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance(); tm && tm->_PoliceBackupref)
      if (auto* backup = tm->_PoliceBackupref->GetComponent<PoliceBackup_CS>()) backup->isEnable = false;
    Carspeed += 20.0f;
    StartCoroutine(GetAwaySwerve());
    // The getaway is faster in two ways: a drawn speed of 30 becomes 50, and the factor rises from
    // 1/2 to 2/3, so 15 units per second turn into about 33.
    co_await StartCoroutine(Drive(1.0f / 1.5f, [this, pz] { return MyZ() < pz + 20.0f; }));
    co_await StartCoroutine(RetireOverSpeeder(1.0f));
    co_return;
  }
  if (MyZ() > pz) {
    if (cam) cam->LerpCamFunction(cam->_CarRunAwaySecond, 0.5f, 0.5f, true);
    getAwayLine("You pulled over late, the car got away!");
    Carspeed = 20.0f;
    co_await StartCoroutine(Drive(1.0f / 1.5f, [this, pz] { return MyZ() < pz + 35.0f; }));
    co_await kw::WaitForSeconds{2.0f};
    if (actions) actions->ResetEveryCar();
    co_return;
  }
  // The distance tests run from near to far, so each branch can rely on the earlier limits having
  // failed.
  if (d < 15.0f) {
    // Too close to stop: it runs into the patrol car and the bump takes over.
    co_await StartCoroutine(Drive(0.5f, [this, pz] { return MyZ() < pz; }));
    co_return;
  }
  if (d < 30.0f) {
    if (clips) clips->PlaySound(clips->_CarSkidSound);
    Play("CarStop1");
    // From 15 up to 30 units the car skids at once and rolls to 10 units short of the patrol car.
    // One 22 units back at speed 28 rolls 12 units at 14 per second, in under a second.
    co_await StartCoroutine(Drive(0.5f, [this, pz] { return pz > MyZ() + 10.0f; }));
    actions->PullOverPopUp(static_cast<int>(_CarState));
    co_return;
  }
  if (d < 40.0f) {
    // From 30 up to 40 units it first drives normally until 30 units remain, then brakes. The wait
    // gives the stop animation time before the record opens.
    co_await StartCoroutine(Drive(0.5f, [this, pz] { return MyZ() + 30.0f < pz; }));
    if (clips) clips->PlaySound(clips->_CarSkidSound);
    Play("CarStop");
    co_await kw::WaitForSeconds{2.5f};
    actions->PullOverPopUp(static_cast<int>(_CarState));
    co_return;
  }
  // Pulled over too early: the driver sees it coming and takes off round the patrol car.
  if (cam) {
    cam->StopMoves();
    cam->LerpCamFunction(cam->_CarRunAway, 0.5f, 0.5f, true);
  }
  getAwayLine(kEarlyPullOverLine);
  Carspeed += 20.0f;
  // Not awaited, so the sideways move and the forward run below overlap.
  StartCoroutine(GetAwaySwerve());
  co_await StartCoroutine(Drive(1.0f / 1.5f, [this, pz] { return MyZ() < pz + 20.0f; }));
  co_await kw::WaitForSeconds{3.0f};
  if (actions) actions->ResetEveryCar();
}

void TrafficAI_Cs::OnTriggerEnter(kw::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Spike") {
    OnSpike();
  } else if (tag == "Player") {
    OnBump();
  } else if (tag == "PathEnd") {
    CheckCarToDisbale();
  } else if (tag == "TutorialTrigger" && Tutorial()) {
    // Entering the lesson's trigger swaps the first prompt for the second and halts traffic, so
    // the player can act without the car driving on.
    if (UIManager_CS* screen = UIManager_CS::Instance()) {
      kw::SetActive(screen->_TutorialTrigger, false);
      kw::SetActive(screen->_Tutorial2, true);
      kw::SetActive(screen->_HandTutorial, true);
    }
    if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance()) tm->StopAllCars();
  }
}

void TrafficAI_Cs::OnSpike() {
  ActionManager_Cs* actions = ActionManager_Cs::Instance();
  // The strip stops one car per stop: a second car reaching it in the same moment drives on
  // into the stopped traffic, and no second record opens.
  if (!actions || !actions->TakeSpikeStop(this)) return;
  if (_CarType == CarType::isOverSpeeder) {
    if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance(); tm && tm->_PoliceBackupref)
      if (auto* backup = tm->_PoliceBackupref->GetComponent<PoliceBackup_CS>()) backup->isEnable = false;
    isEnabled = false;
  }
  if (SoundClips_Cs* clips = SoundClips_Cs::Instance()) clips->PlaySound(clips->_CarSkidSound);
  if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance()) tm->StopAllCars();
  isEnabled = false;
  Play("CarSkid1");
  kw::SetActive(_Canvas, false);
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance())
    cam->LerpCamFunction(cam->_SpikePullOverTarget, 0.5f, 0.5f, true);
  // The record opens three seconds later, leaving the skid and the camera move time to be seen.
  StartAsync(SpikeStop());
}

kw::Task TrafficAI_Cs::SpikeStop() {
  co_await kw::Delay{3000};
  if (ActionManager_Cs* actions = ActionManager_Cs::Instance())
    actions->PullOverPopUp(static_cast<int>(_CarState));
}

void TrafficAI_Cs::OnBump() {
  // The over-speeder passes the patrol car without a bump. bumped_ ignores repeated contacts until
  // the car is enabled again.
  if (_CarType == CarType::isOverSpeeder || bumped_) return;
  ActionManager_Cs* actions = ActionManager_Cs::Instance();
  // Only the car of a running pull-over bumps: traffic brushing past the car parked at the
  // roadside is no stop.
  if (!actions || !actions->_CarToPullOverRef || actions->_CarToPullOverRef.Get() != this) return;
  bumped_ = true;
  StopCoroutine("PullOver");
  // Ends the nested drives and swerves as well, so no pull-over branch can keep moving the car or
  // open a second record after the bump.
  StopAllCoroutines();
  actions->StopPullOverSequence();
  if (TrafficManager_Cs* tm = TrafficManager_Cs::Instance()) tm->StopAllCars();
  isEnabled = false;
  CameraFollow_CS* cam = CameraFollow_CS::Instance();
  if (cam) cam->StopMoves();
  if (actions->_Player)
    if (auto* body = actions->_Player->GetComponent<kw::Rigidbody>()) {
      // A kinematic body ignores forces, so it has to be released before the push. Bumped() makes
      // it kinematic again after 1.5 s.
      body->SetKinematic(false);
      body->AddForce(kw::Vec3(0, 0, 5), kw::ForceMode::Impulse);
    }
  if (cam) cam->isPlayerMoving = true;
  // Lets PlayerController_CS::Update watch for the patrol car coming to rest and then clear the
  // camera's flag set above.
  if (PlayerController_CS* pc = PlayerController_CS::Instance()) pc->isBodyMoving = true;
  kw::SetActive(_Canvas, false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->carHit);
  StartAsync(Bumped());
}

kw::Task TrafficAI_Cs::Bumped() {
  co_await kw::Delay{1500};
  ActionManager_Cs* actions = ActionManager_Cs::Instance();
  if (!actions) co_return;
  actions->PullOverPopUp(static_cast<int>(_CarState));
  if (actions->_Player)
    if (auto* body = actions->_Player->GetComponent<kw::Rigidbody>()) body->SetKinematic(true);
}
