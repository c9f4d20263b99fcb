/*
 * Runs the shoot-out as a chain of events and timed tasks. The trunk event starts the gunfire and,
 * a second later, opens aiming; Update then moves the crosshair while the pointer is held.
 * ShootTrigger_SS closes aiming and raises its aim event, which leads through FireBack to the
 * completed level. The static `startAiming` is the state both classes share.
 */
#include "stop_search/ShootingController_SS.h"

#include "engine_api/Input.h"
#include "engine_api/Math.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/Transform.h"
#include "patrol_hud/UIController.h"
#include "stop_search/AudioClipHolder_SS.h"
#include "stop_search/CustomizationManager_SS.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ShootTrigger_SS.h"
#include "stop_search/StopSearchShared.h"

void ShootingController_SS::OnEnable() {
  Listen(LevelController_SS::OnTrunkOpenedShooting(), [this] { OnTrunkOpened(); });
  Listen(ShootTrigger_SS::OnAimComplete(), [this] { OnAimComplete(); });
  kw::SetActive(crosshair, false);
}

// Picks the officer by the player's outfit variant. An index outside the list falls back to the
// first entry, so variant 3 with three shooters gives entry 0; an empty list gives null, which
// callers must check.
kw::Animator* ShootingController_SS::Shooter() {
  const int v = CustomizationManager_SS::CurrentVariant();
  if (v >= 0 && v < static_cast<int>(policeShooters.size())) return policeShooters[v].Get();
  return policeShooters.empty() ? nullptr : policeShooters.front().Get();
}

void ShootingController_SS::OnTrunkOpened() {
  // The first shot sounds at once and the rest follow every 0.5 s until FireBack cancels the
  // repeat. The clip holder is looked up anew for each shot, so its absence only silences that
  // shot.
  InvokeRepeating("SuspectGunfire", 0.0f, 0.5f, [] {
    if (AudioClipHolder_SS* clips = AudioClipHolder_SS::Instance()) ss::PlayClip(clips->gunshotClipShort);
  });
  kw::SetActive(gunFireVFX, true);
  if (kw::Animator* officer = Shooter()) {
    officer->gameObject().SetActive(true);
    officer->Play("Shoot Squat");
  }
  if (kw::GameObject* v = van.Get()) {
    kw::Vec3 p = v->transform().position();
    p.x = -8.8f;
    v->transform().SetPosition(p);
  }
  StartAsync(UnderFire());
}

// Aiming stays shut for the first second, so a drag made before the crosshair appears does not
// move it.
kw::Task ShootingController_SS::UnderFire() {
  co_await kw::Delay{1000};
  startAiming() = true;
  kw::SetActive(crosshair, true);
  kw::SetActive(rotateTutorial, true);
}

void ShootingController_SS::Update() {
  if (!kw::Input::pointerHeld() || !startAiming()) return;
  kw::GameObject* aim = crosshair.Get();
  if (!aim) return;
  inputX = kw::Input::GetAxis("Mouse XInvactor");
  inputY = kw::Input::GetAxis("Mouse YInvactor");
  const kw::Vec3 local = aim->transform().localPosition();
  // Subtracting the horizontal input gives the reversed drag: from x = -8.0 an input of 20 at
  // sensitivity 0.01 leads to -8.2, while an input of 100 would lead to -9.0 and is held at -8.78.
  // These are local coordinates, so the limits depend on the crosshair's parent.
  positionX = kw::Mathf::Clamp(local.x - inputX * sensitivity, xLimMin, xLimMax);
  positionY = kw::Mathf::Clamp(local.y + inputY * sensitivity, yLimMin, yLimMax);
  aim->transform().SetLocalPosition({positionX, positionY, zVal});
  // This `once` only retires the drag hint at the first aimed movement; it does not limit aiming.
  if (!once) {
    kw::SetActive(rotateTutorial, false);
    once = true;
  }
}

void ShootingController_SS::OnAimComplete() {
  if (LevelController_SS* level = LevelController_SS::Instance())
    if (kw::GameObject* pose = shootingCamPos.Get())
      level->LerpToPose(0.5f, pose->transform().position(), pose->transform().rotation(),
                        level->camera.Get(), false);
  StartAsync(FireBack());
}

// Counted from the full meter, the officer's shooting animation starts at 1 s, the suspect falls
// at 2 s and the level completes at 5 s.
kw::Task ShootingController_SS::FireBack() {
  co_await kw::Delay{1000};
  if (kw::Animator* officer = Shooter()) officer->Play("Shoot");
  kw::SetActive(crosshair, false);
  kw::SetActive(gunFireVFX, false);
  co_await kw::Delay{1000};
  // Without a name this stops every repeating call of the component, here the suspect's gunfire,
  // before the officer's long shot is played.
  CancelInvoke();
  if (AudioClipHolder_SS* clips = AudioClipHolder_SS::Instance()) ss::PlayClip(clips->gunshotClipLong);
  kw::SetActive(policeShooterFireVfx, true);
  if (kw::Animator* suspect = shooterVan.Get()) suspect->Play("Die");
  co_await kw::Delay{3000};
  if (UIController* ui = UIController::Instance()) ui->OnLevelCompleted_();
}
