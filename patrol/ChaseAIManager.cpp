/*
 * Steps a chase along with two flags: `once` records that the runaway has pulled clear and the
 * offer was shown, `chaseonce` that it can still be caught. FixedUpdate sets both and detects the
 * catch, which goes through AIController::_OnLetGo and, for a chase car, returns to OnCaught. From
 * there CatchSequence stops both cars, plays the cut-scene and completes the level.
 */
#include "patrol/ChaseAIManager.h"

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol/AIController.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerMovement.h"
#include "patrol/ScanManager.h"
#include "patrol/SmoothFollow.h"
#include "patrol_hud/UIController.h"

void ChaseAIManager::OnEnable() {
  Listen(CarChaseStart(), [this] { HideChaseText(); });
  Listen(PlayerMovement::OnCarChaseEnd(), [this] { HideChaseText(); });
}

void ChaseAIManager::HideChaseText() {
  if (chaseText) chaseText->SetActive(false);
}

void ChaseAIManager::Start() {
  _CarAiController = GetComponent<AIController>();
  if (auto* level = LevelScript::Instance()) _Player = level->_Player;
}

// Nothing can be caught until the gap has once exceeded 40 units. The gap is a straight-line
// distance, while the catch compares z alone: a player at z 101 has caught a runaway at z 100,
// whatever their lanes.
void ChaseAIManager::FixedUpdate() {
  if (!_Player || !_CarAiController) return;
  const kw::Vec3 me = transform().position();
  const kw::Vec3 player = _Player->transform().position();
  const float d = kw::Distance(player, me);
  if (!once) {
    if (d > 40.0f) {
      if (chaseText) chaseText->SetActive(true);
      _CarAiController->changeLaneOnly();
      _CarAiController->Carspeed = _CarAiController->OriginalSpeed = 25.0f;
      // From the next step on, the offer isn't repeated and the 250-unit escape test takes over.
      once = true;
      chaseonce = true;
      if (auto* hud = UIController::Instance(); hud && hud->chaseButton) hud->chaseButton->SetActive(true);
    }
  } else if (d > 250.0f) {
    gameObject().SetActive(false);  // escaped
    return;
  }
  // Clearing chaseonce below keeps the release from running again on every later step while the
  // player is ahead.
  if (chaseonce && player.z > me.z) {
    _CarAiController->_OnLetGo();
    changeCarMesh();
    kw::Debug::Log("CarChaseEnd");
    chaseonce = false;
  }
}

// The listener added in OnEnable hides the offer's text on this event too.
void ChaseAIManager::CarChase() { CarChaseStart().Invoke(); }

void ChaseAIManager::CarLetGo() {
  if (_CarAiController) _CarAiController->Carspeed = _CarAiController->OriginalSpeed = 60.0f;
}

void ChaseAIManager::OnCaught() { StartAsync(CatchSequence()); }

// The order matters: both cars are halted before the flip plays, the cut-scene follows after a
// delay of 1000, and completion comes 7000 later, 8000 after the flip began.
kw::Task ChaseAIManager::CatchSequence() {
  HideChaseText();
  if (auto* scan = ScanManager::Instance(); scan && scan->_AIPlayerController) scan->_AIPlayerController->IsActive = false;
  if (_CarAiController) _CarAiController->IsActive = false;
  // The chase is over: no slow motion for the cut-scene and what follows.
  kw::Time::SetTimeScale(1.0f);
  if (auto* anim = GetComponent<kw::Animation>()) anim->Play("Car_Flip 1");
  kw::Debug::Log("ChaseLevelEnd");
  co_await kw::Delay{1000};
  ChaseLevelEndCutscene();
  co_await kw::Delay{7000};
  if (auto* hud = UIController::Instance()) hud->OnLevelCompleted_();
}

void ChaseAIManager::ChaseLevelEndCutscene() {
  if (_CarAiController) _CarAiController->SetEnabled(false);
  if (auto* cone = helicopterCone.Get(); cone && cone->transform().childCount() > 0) {
    kw::GameObject& light = cone->transform().GetChild(0)->gameObject();
    // Both kinds of animation are switched off first, so that neither moves the light away from
    // the position set below.
    if (auto* anim = light.GetComponent<kw::Animator>()) anim->SetEnabled(false);
    if (auto* anim = light.GetComponent<kw::Animation>()) anim->SetEnabled(false);
    light.transform().SetPosition(kw::Vec3(-0.02282715f, 10.6f, -0.6055222f));
  }
  if (auto* scan = ScanManager::Instance(); scan && scan->_Camera && chaseCutsceneCamPos) {
    auto& cam = scan->_Camera->transform();
    // The camera becomes a child of this car before it gets its pose, so the pose set last is the
    // one that holds.
    cam.SetParent(&transform());
    cam.SetPositionAndRotation(chaseCutsceneCamPos->transform().position(), chaseCutsceneCamPos->transform().rotation());
  }
  if (carBody && carBodyPosCutscene)
    carBody->transform().SetPositionAndRotation(carBodyPosCutscene->transform().position(),
                                                carBodyPosCutscene->transform().rotation());
  if (policeOfficer) {
    policeOfficer->SetActive(true);
    if (auto* anim = policeOfficer->GetComponent<kw::Animator>()) anim->Play("Fine");
  }
  if (driver) driver->SetActive(true);
}

// No mesh is touched here: after a delay of 1000, as long as the flip gets in CatchSequence, the
// follow camera is told that the chase has ended.
void ChaseAIManager::changeCarMesh() {
  StartAsync([](ChaseAIManager*) -> kw::Task {
    co_await kw::Delay{1000};
    if (auto* camera = SmoothFollow::Instance()) camera->CarChaseEnd();
  }(this));
}
