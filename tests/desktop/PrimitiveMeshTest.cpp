// The primitive shapes every scene is built from: sizes as scene builders expect them, and
// triangles that face outwards (the renderer culls back faces, so a flipped triangle is a hole).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "desktop/PrimitiveMesh.h"

using kw::PrimitiveType;
using kw::Vec3;
using kw::desktop::PrimitiveMesh;

namespace {

struct ShapeCase {
  const char* name;
  PrimitiveType type;
  Vec3 min, max;
  bool closed;
};

const ShapeCase kShapes[] = {
    {"Cube", PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {"Plane", PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}, false},
    {"Quad", PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
    {"Cylinder", PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
    {"Capsule", PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
    {"Sphere", PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
};

class PrimitiveShape : public ::testing::TestWithParam<ShapeCase> {};

// Edges keyed by rounded end positions, so seams with doubled vertices still pair up.
using Key = std::tuple<int, int, int>;
Key K(const Vec3& p) {
  return {static_cast<int>(std::lround(p.x * 1e4f)), static_cast<int>(std::lround(p.y * 1e4f)),
          static_cast<int>(std::lround(p.z * 1e4f))};
}

}  // namespace

TEST_P(PrimitiveShape, HasTheDocumentedSizeAndFacesOutwards) {
  const ShapeCase& c = GetParam();
  const PrimitiveMesh m = PrimitiveMesh::Build(c.type, 12);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);

  Vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(lo[a], c.min[a], 1e-4f) << c.name << " axis " << a;
    EXPECT_NEAR(hi[a], c.max[a], 1e-4f) << c.name << " axis " << a;
  }

  // Every shape is convex around its origin, so an outward face points away from it; flat
  // shapes point along their one normal.
  std::map<std::pair<Key, Key>, int> edges;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               d = m.vertices[m.indices[i + 2]].position;
    const Vec3 face = glm::cross(b - a, d - a);
    ASSERT_GT(glm::length(face), 0.0f) << c.name << " has a degenerate triangle";
    const Vec3 towards = c.closed ? (a + b + d) / 3.0f : m.vertices[m.indices[i]].normal;
    EXPECT_GT(glm::dot(face, towards), 0.0f) << c.name << " triangle " << i / 3 << " faces inwards";
    const Key ka = K(a), kb = K(b), kd = K(d);
    for (auto [p, q] : {std::pair{ka, kb}, std::pair{kb, kd}, std::pair{kd, ka}})
      ++edges[{std::min(p, q), std::max(p, q)}];
  }
  // A closed shape has no holes: each edge is shared by exactly two triangles.
  if (c.closed) {
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2) << c.name << " has an open edge";
  }
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });
