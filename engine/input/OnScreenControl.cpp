#include <algorithm>

#include "engine/input/InputImpl.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw {

void OnScreenControl::Awake() {
  RectTransform::Ensure(gameObject());
}

void OnScreenControl::OnEnable() {
  auto& list = Inside(InputSystem::Of(world())).controls;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void OnScreenControl::OnDisable() {
  tracking_ = false;
  value_ = Vec2(0);
  if (auto* sys = world().SystemOrNull<InputSystem>()) std::erase(Inside(*sys).controls, this);
}

void OnScreenControl::OnPointerDown(const PointerEventData& /*e*/) {
  tracking_ = true;
  value_ = Vec2(0);
}

void OnScreenControl::OnPointerUp(const PointerEventData& /*e*/) {
  // The input layer's next sample sees the finger up and resets the value; ending here too
  // keeps a control that is released over another element from feeding a stale value.
  tracking_ = false;
  value_ = Vec2(0);
}

}  // namespace kw
