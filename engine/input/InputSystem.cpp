#include <algorithm>

#include "engine/input/InputImpl.h"
#include "engine_api/World.h"

namespace kw {

namespace {
constexpr float kPointerAxisScale = 0.1f;  // pixels to axis units per frame
std::size_t Index(KeyCode k) {
  return static_cast<std::size_t>(k);
}
}  // namespace

float& InputSystem::Impl::AxisSlot(std::string_view name) {
  for (auto& a : axes)
    if (a.name == name) return a.value;
  axes.push_back({std::string(name), 0.0f});
  return axes.back().value;
}

float InputSystem::Impl::AxisValue(std::string_view name) const {
  for (auto& a : axes)
    if (a.name == name) return a.value;
  return 0.0f;
}

void InputSystem::Impl::Sample() {
  // Pointer: apply queued events up to the second change of the held state, so a press and a
  // release injected between two frames land in two frames.
  down = up = false;
  const Vec2 before = position;
  bool changed = false;
  while (!pointerQueue.empty()) {
    const PointerEvent& e = pointerQueue.front();
    if (e.down != held) {
      if (changed) break;
      changed = true;
      held = e.down;
      (held ? down : up) = true;
    }
    position = e.position;
    pointerQueue.pop_front();
  }
  // A press may land anywhere: it is not a movement.
  delta = (down || (!held && !up)) ? Vec2(0) : position - before;

  // Keys: same rule per key.
  keyDown.fill(false);
  keyUp.fill(false);
  std::array<bool, kKeys> touched{};
  while (!keyQueue.empty()) {
    const KeyEvent& e = keyQueue.front();
    const std::size_t k = Index(e.key);
    if (k < kKeys && e.down != keyHeld[k]) {
      if (touched[k]) break;
      touched[k] = true;
      keyHeld[k] = e.down;
      (e.down ? keyDown[k] : keyUp[k]) = true;
    }
    keyQueue.pop_front();
  }

  for (auto& a : axes) a.value = 0.0f;
  auto key = [this](KeyCode k) { return keyHeld[Index(k)] ? 1.0f : 0.0f; };
  AxisSlot("Horizontal") = std::clamp(
      key(KeyCode::RightArrow) + key(KeyCode::D) - key(KeyCode::LeftArrow) - key(KeyCode::A), -1.0f,
      1.0f);
  AxisSlot("Vertical") = std::clamp(
      key(KeyCode::UpArrow) + key(KeyCode::W) - key(KeyCode::DownArrow) - key(KeyCode::S), -1.0f,
      1.0f);
  AxisSlot("Mouse X") = held ? delta.x * kPointerAxisScale : 0.0f;
  AxisSlot("Mouse Y") = held ? -delta.y * kPointerAxisScale : 0.0f;

  // On-screen controls: only shown (registered) controls feed their axes.
  controlSnapshot.assign(controls.begin(), controls.end());
  for (OnScreenControl* c : controlSnapshot) {
    c->Sample(held, position, delta);
    if (!c->isTracking()) continue;
    const Vec2 v = c->axisValue();
    AxisSlot(c->horizontalAxisName) += v.x;
    AxisSlot(c->verticalAxisName) += v.y;
  }
  for (const auto& a : injectedAxes) AxisSlot(a.name) += a.value;
}

InputSystem::InputSystem() : impl_(std::make_unique<Impl>()) {
  impl_->axes.reserve(16);
  for (const char* n :
       {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse XInvactor", "Mouse YInvactor"})
    impl_->axes.push_back({n, 0.0f});
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Of(World& world) {
  if (auto* s = world.SystemOrNull<InputSystem>()) return *s;
  world.AddSystem(typeid(InputSystem), std::make_unique<InputSystem>());
  return world.System<InputSystem>();
}

void InputSystem::OnInput() {
  impl_->Sample();
}

void InputSystem::OnSceneUnloaded() {
  // Controls of the old scene unregister themselves when disabled; nothing else to drop.
}

}  // namespace kw
