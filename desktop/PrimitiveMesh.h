#pragma once
// Vertex data of the engine's primitive shapes, built on the CPU once per renderer. Sizes follow
// the usual engine conventions so scene builders can reason in metres: cube 1 m, sphere 1 m
// across, cylinder and capsule 1 m across and 2 m tall, plane 10 m x 10 m facing +y, quad 1 m
// facing -z. All are centred on the origin. Triangles wind so that the plain cross product of
// (b - a) and (c - a) points out of the shape.
#include <cstdint>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/Render.h"

namespace kw::desktop {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangle list

  // Smooth shapes are cut into `segments` around their axis; low counts keep the low-poly look.
  static PrimitiveMesh Build(PrimitiveType type, int segments = 16);
  static PrimitiveMesh Cube();
  static PrimitiveMesh Plane();
  static PrimitiveMesh Quad();
  static PrimitiveMesh Cylinder(int segments);
  static PrimitiveMesh Capsule(int segments);
  static PrimitiveMesh Sphere(int segments);
};

}  // namespace kw::desktop
