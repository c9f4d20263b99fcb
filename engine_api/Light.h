#pragma once
// A light of the 3D scene (the sun, street lamps, sirens). The window lights per vertex with
// up to 4 directional and 8 point lights.
#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
};

}  // namespace kw
