/*
 * Turns each axis's pair of flags into a signed step; with both flags set the axis stands still.
 */
#include "patrol/RotateTyres.h"

#include "engine_api/Time.h"
#include "engine_api/Transform.h"

void RotateTyres::Update() {
  const float step = speed * kw::Time::deltaTime();
  auto axis = [step](bool forward, bool reverse) {
    return (forward ? step : 0.0f) - (reverse ? step : 0.0f);
  };
  transform().Rotate(kw::Vec3(axis(ForwardX, ReverseX), axis(ForwardY, ReverseY), axis(ForwardZ, ReverseZ)));
}
