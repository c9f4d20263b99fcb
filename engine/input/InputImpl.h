#pragma once
// State of the input layer: what was injected since the last sample, and the frame's sample.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/EngineAccess.h"
#include "engine_api/Input.h"

namespace kw {

struct InputSystem::Impl {
  struct PointerEvent {
    bool down;
    Vec2 position;
  };
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct Axis {
    std::string name;
    float value = 0.0f;
  };
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

  // Injected, not yet sampled.
  std::deque<PointerEvent> pointerQueue;
  bool queuedHeld = false;
  Vec2 queuedPosition{0, 0};
  std::deque<KeyEvent> keyQueue;
  std::vector<Axis> injectedAxes;

  // The frame's sample.
  bool held = false, down = false, up = false;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  std::vector<Axis> axes;  // every axis with its value this frame

  std::vector<OnScreenControl*> controls;
  // Reused each frame: a control may unregister while it samples, so sampling walks a copy.
  std::vector<OnScreenControl*> controlSnapshot;

  float& AxisSlot(std::string_view name);
  float AxisValue(std::string_view name) const;
  void Sample();
};

}  // namespace kw
