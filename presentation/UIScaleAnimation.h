#pragma once
// Pop-in or pulse of an interface element's scale, run whenever its object is switched on.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

enum class ScaleType { scaleOnce = 0, scaleUpDownRepeatedly = 1 };

class UIScaleAnimation : public kw::Component {
 public:
  ScaleType scaleType = ScaleType::scaleOnce;
  float xyzUpScaleOnce = 1.0f;
  float stayTime = 0.0f;
  bool isStayForever = true;
  float xyzUpScaleRep = 1.1f;
  float xyzDownScaleRep = 0.9f;

  // Working state of the running step.
  float elapsedTime = 0.0f;
  kw::Vec3 currentScale{1, 1, 1};
  kw::Vec3 targetScale{1, 1, 1};

  void OnEnable() override;

 private:
  kw::Coroutine PopIn();
  kw::Coroutine Pulse();
  kw::Coroutine ScaleFromZero(float s);
  kw::Coroutine StepTowards(float s);
};
