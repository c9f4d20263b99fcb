#pragma once
// The body-search scanner: while a finger is held it follows the drag pad's axes in its parent's
// z-y plane, at a fixed depth, inside the box that covers the driver's body. The first drag hides
// the "drag here" sign.
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

class BodySearchScanner : public kw::Component {
 public:
  float inputX = 0, inputY = 0;
  float positionX = 0, positionY = 0;
  float sensitivity = 0.01f;
  kw::Ref<kw::GameObject> raycastSource;  // held, not read
  kw::Ref<kw::GameObject> tutorialSign;
  bool tutorialOff = false;

  static constexpr float kMinZ = 8.285604f, kMaxZ = 9.177f;
  static constexpr float kMinY = -35.0056f, kMaxY = -33.12297f;
  static constexpr float kDepthX = -6.349f;

  void Update() override;
};
