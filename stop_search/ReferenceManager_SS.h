#pragma once
// The stop-and-search mode's interface, for every level of the scene: the camera slider, the
// licence card with its two touch areas and its photo and name, the trunk tick, the tap-to-play,
// search, verdict and retry buttons, the fail panel and the lesson's guiding hands.
#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "frame/SceneSingleton.h"

class ReferenceManager_SS : public SceneSingleton<ReferenceManager_SS> {
 public:
  kw::Ref<kw::GameObject> cameraSlider;  // the slider's bar; the Slider is on it or below it
  kw::Ref<kw::GameObject> licensePanel;
  kw::Ref<kw::GameObject> trunkOkUI;
  kw::Ref<kw::GameObject> levelFailPanel;
  kw::Ref<kw::Button> taptoplayBttn;
  kw::Ref<kw::Button> searchSuspectBttn;
  kw::Ref<kw::Button> arrestButton;
  kw::Ref<kw::Button> releaseButton;
  kw::Ref<kw::Button> retryButton;
  kw::Ref<kw::Animator> licenseAnimation;
  kw::Ref<kw::BoxCollider2D> licenseIDCol;
  kw::Ref<kw::BoxCollider2D> licensePicCol;
  kw::Ref<kw::Image> licenseCharacterImage;
  kw::Ref<kw::Text> licenseNameText;
  kw::Ref<kw::GameObject> licCharImageHand, licIdHand, camSliderLeftHand, camSliderRightHand,
      arrestBttnHand;
  // The mode's own menu (tap to play, the officer's wardrobe); hidden by tap to play.
  kw::Ref<kw::GameObject> menuPanel;
};
