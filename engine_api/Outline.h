#pragma once
// The outline highlight of an object (the trunk lid that can be opened, the car being scanned):
// state the window draws as a rim of pixels.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

// A coloured outline around the object's meshes. Switched with the component's enabled flag;
// removed with Destroy(component).
class Outline : public Component {
 public:
  enum class Mode { OutlineAll, OutlineVisible, OutlineHidden };
  Mode mode = Mode::OutlineAll;
  Color outlineColor = Color::Yellow();
  float outlineWidth = 2.0f;  // pixels
};

}  // namespace kw
