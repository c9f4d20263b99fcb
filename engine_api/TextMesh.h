#pragma once
// A text drawn in the 3D scene (number plates, signs); automation reads it as a field.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/FieldSink.h"
#include "engine_api/Math.h"

namespace kw {

// A text in the world, facing along the object's forward (number plates, signs).
class TextMesh : public Component {
 public:
  std::string text;
  Color color = Color::Black();
  float characterSize = 0.1f;  // world units per line
  void ShowFields(FieldSink& f) const override { f("text", text); }
};

}  // namespace kw
