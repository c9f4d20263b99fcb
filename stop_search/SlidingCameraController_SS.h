#pragma once
// The camera slider of the stop-and-search mode: while the officer stands at the car, a slider
// at the bottom of the screen moves the camera around it between three viewpoints, the number
// plate at the slider's left end, the driver in the middle and the trunk side at the right end.
// Resting in the plate or face range slides the licence card in; moving the slider slides it out.
// Entering a view raises its event once (the licence card's touch areas and the lid's blinking
// outline follow the view). On lesson levels the slider is held back while a guiding hand asks
// for something else.
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

class SlidingCameraController_SS : public kw::Component {
 public:
  kw::Ref<kw::Slider> cameraSlider;
  kw::CoroutineHandle camGlide;  // held, not read
  kw::Vec3 currentCamPos{0, 0, 0};
  kw::Quat currentCamRot{1, 0, 0, 0};
  float centerRange = 0.05f;  // half-width of the driver view's plateau around 0.5
  kw::Ref<kw::GameObject> targetTransform;
  bool showedLic = false, hidLic = false;
  bool onCamMid = false, onCamLeft = false, onCamRight = false;

  static kw::Event<bool>& showLicense() { return Events().showLicense; }
  static kw::Event<bool>& hideLicense() { return Events().hideLicense; }
  static kw::Event<>& onMid() { return Events().mid; }
  static kw::Event<>& onLeft() { return Events().left; }
  static kw::Event<>& onRight() { return Events().right; }

  void Start() override;
  void Update() override;
  // The slider's value-change handler.
  void OnSliderMoved(float value);

 private:
  struct EventSet {
    kw::Event<bool> showLicense, hideLicense;
    kw::Event<> mid, left, right;
  };
  static EventSet& Events() { return kw::World::Current().Statics<EventSet>(); }
  void ShowLicence();
  void HideLicence();
  void Enter(bool& flag, kw::Event<>& event);
};
