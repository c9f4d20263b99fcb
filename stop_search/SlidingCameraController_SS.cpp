/*
 * Turns the slider's value into a camera pose, a current view and the licence card's state. The
 * value-change handler slides the card out and may push the slider back on lesson levels; Update
 * then reads the settled value each frame, shows the card again if the value lies in a licence
 * range, and places the camera. Update does nothing until LevelController_SS allows sliding.
 */
#include "stop_search/SlidingCameraController_SS.h"

#include "engine_api/RefHelpers.h"
#include "engine_api/Transform.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/StopSearchShared.h"

void SlidingCameraController_SS::Start() {
  if (ReferenceManager_SS* refs = ReferenceManager_SS::Instance())
    if (kw::GameObject* go = refs->cameraSlider.Get()) cameraSlider = go->GetComponentInChildren<kw::Slider>(true);
  if (kw::Slider* slider = cameraSlider.Get()) {
    // The listener holds a Ref and asks it again on each call, so a slider that outlives this
    // component does not call into a destroyed object.
    kw::Ref<SlidingCameraController_SS> self(this);
    slider->onValueChanged.AddListener([self](float v) {
      if (SlidingCameraController_SS* cam = self.Get()) cam->OnSliderMoved(v);
    });
  }
}

// Together with ShowLicence this keeps the events to real changes, as both are called repeatedly.
// Both flags start false, so the first call of either one raises its event.
void SlidingCameraController_SS::HideLicence() {
  if (hidLic) return;
  hideLicense().Invoke(false);
  showedLic = false;
  hidLic = true;
}

void SlidingCameraController_SS::ShowLicence() {
  if (showedLic) return;
  showLicense().Invoke(true);
  showedLic = true;
  hidLic = false;
}

void SlidingCameraController_SS::OnSliderMoved(float value) {
  HideLicence();
  kw::Slider* slider = cameraSlider.Get();
  LevelController_SS* level = LevelController_SS::Instance();
  ReferenceManager_SS* refs = ReferenceManager_SS::Instance();
  if (!slider || !level || !refs) return;
  // Here only the plate side is barred: a value of 0.3 is put back to 0.5, while 0.8 stays, so the
  // player can still reach the trunk.
  if (kw::SwitchedOn(refs->camSliderRightHand) || (level->isTutorialLevel && !level->trunkOpened)) {
    if (value < 0.5f) slider->SetValue(0.5f);
  }
  // While the photo's hand shows, the slider is pinned to the driver's view in both directions.
  if (kw::SwitchedOn(refs->licCharImageHand)) slider->SetValue(0.5f);
}

// `flag` refers to one of the three view flags, so it must be set after all three are cleared.
// Calls repeated every frame for the same view end at the first line, and the event is raised only
// on a change of view.
void SlidingCameraController_SS::Enter(bool& flag, kw::Event<>& event) {
  if (flag) return;
  onCamMid = onCamLeft = onCamRight = false;
  flag = true;
  event.Invoke();
}

void SlidingCameraController_SS::Update() {
  if (!LevelController_SS::startSlidingCamera()) return;
  kw::Slider* slider = cameraSlider.Get();
  LevelController_SS* level = LevelController_SS::Instance();
  if (!slider || !level) return;
  CarComponents_SS* car = level->car.Get();
  if (!car) return;
  const float v = slider->value();
  // The comparison is made in double: a slider at 0.33f widens to slightly more than 0.33 and so
  // counts as the middle band.
  const double dv = v;
  if (dv >= 0.0 && dv <= 0.33) {
    targetTransform = car->leftTransform;
    // Outside the plate limits the band sets only the target; the previous view's flag stays set,
    // so going back to that view does not raise its event again.
    if (v >= level->numplateLicSliderLimMin && v <= level->numplateLicSliderLimMax) {
      ShowLicence();
      Enter(onCamLeft, onLeft());
    }
  } else if (dv >= 0.66 && dv <= 1.0) {
    targetTransform = car->rightTransform;
    HideLicence();
    Enter(onCamRight, onRight());
  } else {
    targetTransform = car->centerTransform;
    if (v >= level->faceLicSliderLimMin && v <= level->faceLicSliderLimMax) {
      ShowLicence();
      Enter(onCamMid, onMid());
    }
  }

  kw::GameObject* left = car->leftTransform.Get();
  kw::GameObject* centre = car->centerTransform.Get();
  kw::GameObject* right = car->rightTransform.Get();
  // Placed after the view logic, so a missing viewpoint stops the camera but not the licence card
  // or the view events.
  if (!left || !centre || !right) return;
  const float c = centerRange;
  kw::Transform& cam = transform();
  if (v <= 0.5f - c) {
    const float t = kw::Mathf::Clamp01((v + c) / (0.5f - c));
    cam.SetPositionAndRotation(kw::Lerp(left->transform().position(), centre->transform().position(), t),
                               kw::Slerp(left->transform().rotation(), centre->transform().rotation(), t));
  } else if (v >= 0.5f + c) {
    // With `centerRange` at 0.05 this side starts at 0.55 with t = 0, reaches t = 0.5 at 0.775 and
    // the right viewpoint at 1.
    const float t = kw::Mathf::Clamp01((v - 0.5f - c) / (0.5f - c));
    cam.SetPositionAndRotation(kw::Lerp(centre->transform().position(), right->transform().position(), t),
                               kw::Slerp(centre->transform().rotation(), right->transform().rotation(), t));
  } else {
    cam.SetPositionAndRotation(centre->transform().position(), centre->transform().rotation());
  }
}
