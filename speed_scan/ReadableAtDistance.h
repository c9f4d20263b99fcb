#pragma once
// Keeps a sign over a car readable from the roadside: past `nearDistance` from the main camera
// its object grows with the distance, so the speed over a car far down the road shows about as
// large as over a near one; with `faceCamera` it also turns about the vertical axis to show its
// face (its local +z side) to the camera, so a car coming head-on down the road does not show its
// sign edge-on. Callers may rely on the scale being exactly `baseScale` within `nearDistance`,
// and on nothing else changing (it only sets its own object's local scale and, when asked, its
// heading).
#include "engine_api/Component.h"
#include "engine_api/Math.h"

class ReadableAtDistance : public kw::Component {
 public:
  float nearDistance = 18.0f;
  float maxGrowth = 5.0f;  // never more than this many times its size
  kw::Vec3 baseScale{1, 1, 1};
  bool faceCamera = false;
  void LateUpdate() override;
};
