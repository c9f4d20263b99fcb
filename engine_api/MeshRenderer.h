#pragma once
// A primitive mesh drawn on an object: its shape, colour or named material (a look table
// entry of the window), and where it sits inside the object. State only; the window draws it.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

enum class PrimitiveType { Cube, Plane, Quad, Cylinder, Capsule, Sphere };

class MeshRenderer : public Component {
 public:
  PrimitiveType mesh = PrimitiveType::Cube;
  Color color = Color::White();
  std::string material;        // a named material of the scene ("Glass", "Road", "Siren_Red")
  Vec3 meshOffset{0, 0, 0};    // local offset of the mesh inside the object
  Vec3 meshScale{1, 1, 1};     // local size of the mesh inside the object
  float emission = 0.0f;       // 0..1, for lights and glowing signs
  bool castShadows = true;
};

}  // namespace kw
