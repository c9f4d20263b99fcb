#pragma once
// A line drawn in the 3D scene between two world points (the radar beam).
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

// A straight line between two world points (the radar beam).
class LineRenderer : public Component {
 public:
  Vec3 start{0, 0, 0};
  Vec3 end{0, 0, 1};
  float width = 0.05f;
  Color color = Color::Red();
  std::string material;
};

}  // namespace kw
