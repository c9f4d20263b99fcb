#pragma once
// The base of the on-screen controls (TouchArea, Joystick) that feed the "Mouse XInvactor" and
// "Mouse YInvactor" axes.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

struct PointerEventData;

// Base of the on-screen controls: a UI element that takes a press and feeds two axes while the
// finger that pressed it stays down. Hidden or disabled, it feeds 0.
class OnScreenControl : public Component {
 public:
  std::string horizontalAxisName = "Mouse XInvactor";
  std::string verticalAxisName = "Mouse YInvactor";

  bool isTracking() const { return tracking_; }
  Vec2 axisValue() const { return value_; }

  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Called by the input layer at each sample while registered.
  virtual void Sample(bool held, const Vec2& position, const Vec2& delta) = 0;

 protected:
  bool tracking_ = false;
  Vec2 value_{0, 0};
};

}  // namespace kw
