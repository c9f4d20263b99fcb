#pragma once
// What a pointer handler (OnPointerDown, OnDrag, ...) is told about the touch.
#include "engine_api/Math.h"

namespace kw {

class Collider;
class GameObject;

// What a pointer handler is told.
struct PointerEventData {
  Vec2 position{0, 0};  // pixels, top left origin
  Vec2 delta{0, 0};     // since the last frame
  Vec2 pressPosition{0, 0};
  bool dragging = false;               // moved since the press
  GameObject* pointerPress = nullptr;  // the object the press went to
  GameObject* pointerEnter = nullptr;  // the object under the pointer
  // Of a 3D pick (when the object was hit through the camera).
  Collider* collider = nullptr;
  Vec3 worldPosition{0, 0, 0};
  float distance = 0.0f;
  long long clickTime = 0;  // frame of the event
};

}  // namespace kw
