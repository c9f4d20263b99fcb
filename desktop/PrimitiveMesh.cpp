/*
 * Builds the engine's primitive shapes as vertex and index lists on the CPU. Flat-sided shapes are
 * put together from faces whose edge vectors already give the outward winding. Round shapes are
 * rings joined into strips with no regard for winding, so they finish with `OrientOutwards`, which
 * relies on the vertex normals being final by then.
 */
#include "desktop/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a four-sided face of a box or flat shape: centre c, edge vectors u and v with
// u x v pointing outwards.
void AddFace(PrimitiveMesh& m, Vec3 c, Vec3 u, Vec3 v) {
  const Vec3 n = glm::normalize(glm::cross(u, v));
  // Each face gets four vertices of its own, so neighbouring faces keep separate normals and the
  // edges stay sharp.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({c + (-u - v) * 0.5f, n});
  m.vertices.push_back({c + (u - v) * 0.5f, n});
  m.vertices.push_back({c + (u + v) * 0.5f, n});
  m.vertices.push_back({c + (-u + v) * 0.5f, n});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Generated strips do not care about winding; this puts every triangle the outward way round
// (by its vertex normals) and drops the degenerate ones that meet at a pole.
void OrientOutwards(PrimitiveMesh& m) {
  std::vector<std::uint32_t> kept;
  kept.reserve(m.indices.size());
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    const Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position,
               pc = m.vertices[c].position;
    const Vec3 face = glm::cross(pb - pa, pc - pa);
    if (glm::dot(face, face) < 1e-12f) continue;
    // The sum of the three normals is enough of a hint, since only the sign of its dot product
    // with the face counts.
    const Vec3 hint = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
    if (glm::dot(face, hint) < 0) std::swap(b, c);
    kept.insert(kept.end(), {a, b, c});
  }
  m.indices = std::move(kept);
}

// A ring of `segments` + 1 vertices (the seam is doubled) around the y axis.
std::uint32_t AddRing(PrimitiveMesh& m, int segments, float radius, float y, Vec3 centre,
                      bool normalFromCentre, Vec3 fixedNormal = Vec3(0)) {
  // With 14 segments this adds 15 vertices, the last in the first one's place, so `JoinRings` and
  // `AddCap` can use i + 1 without wrapping round.
  const auto first = static_cast<std::uint32_t>(m.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 p{radius * std::sin(a), y, radius * std::cos(a)};
    Vec3 n = fixedNormal;
    if (normalFromCentre) {
      const Vec3 d = p - centre;
      n = glm::dot(d, d) > 1e-12f ? glm::normalize(d) : Vec3(0, y >= centre.y ? 1.f : -1.f, 0);
    }
    m.vertices.push_back({p, n});
  }
  return first;
}

void JoinRings(PrimitiveMesh& m, std::uint32_t r0, std::uint32_t r1, int segments) {
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    m.indices.insert(m.indices.end(), {r0 + i, r1 + i, r1 + i + 1, r0 + i, r1 + i + 1, r0 + i + 1});
  }
}

// The cap has a ring of its own because its normals point along the axis while those of the side
// point outwards.
void AddCap(PrimitiveMesh& m, int segments, float radius, float y, float ny) {
  const auto centre = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({Vec3(0, y, 0), Vec3(0, ny, 0)});
  const std::uint32_t ring = AddRing(m, segments, radius, y, Vec3(0), false, Vec3(0, ny, 0));
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
    m.indices.insert(m.indices.end(), {centre, ring + i, ring + i + 1});
}

// Latitude rings from the top pole down; the upper half curves around `top`, the lower half
// around `bottom` (the same point for a sphere, half a metre apart from the middle for a capsule).
void AddRoundBody(PrimitiveMesh& m, int segments, float radius, float top, float bottom) {
  int rings = std::max(2, segments / 2);
  // An even count puts a ring exactly on the equator: 14 segments give 7, raised to 8, and k = 4
  // then has phi = pi / 2.
  if (rings % 2) ++rings;
  std::uint32_t previous = 0;
  bool havePrevious = false;
  auto addLatitude = [&](int k, float centreY) {
    const float phi = kPi * static_cast<float>(k) / static_cast<float>(rings);
    const float y = centreY + radius * std::cos(phi);
    const std::uint32_t ring =
        AddRing(m, segments, radius * std::sin(phi), y, Vec3(0, centreY, 0), true);
    if (havePrevious) JoinRings(m, previous, ring, segments);
    previous = ring;
    havePrevious = true;
  };
  for (int k = 0; k <= rings / 2; ++k) addLatitude(k, top);
  // The equator is added a second time around `bottom`. For a capsule the strip between the two
  // equators is the straight wall; for a sphere they coincide and `OrientOutwards` drops the empty
  // strip.
  for (int k = rings / 2; k <= rings; ++k) addLatitude(k, bottom);
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveType type, int segments) {
  // Fewer than three segments enclose no volume. The shape methods do not repeat this check when
  // called directly.
  segments = std::max(segments, 3);
  switch (type) {
    case PrimitiveType::Cube: return Cube();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return Quad();
    case PrimitiveType::Cylinder: return Cylinder(segments);
    case PrimitiveType::Capsule: return Capsule(segments);
    case PrimitiveType::Sphere: return Sphere(segments);
  }
  return Cube();
}

PrimitiveMesh PrimitiveMesh::Cube() {
  PrimitiveMesh m;
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  // The order of the edge vectors sets the side that faces out: y x z is +x here, and the opposite
  // face swaps them to get -x.
  AddFace(m, x * 0.5f, y, z);
  AddFace(m, -x * 0.5f, z, y);
  AddFace(m, y * 0.5f, z, x);
  AddFace(m, -y * 0.5f, x, z);
  AddFace(m, z * 0.5f, x, y);
  AddFace(m, -z * 0.5f, y, x);
  return m;
}

PrimitiveMesh PrimitiveMesh::Plane() {
  PrimitiveMesh m;
  AddFace(m, Vec3(0), Vec3(0, 0, 10), Vec3(10, 0, 0));
  return m;
}

PrimitiveMesh PrimitiveMesh::Quad() {
  PrimitiveMesh m;
  AddFace(m, Vec3(0), Vec3(0, 1, 0), Vec3(1, 0, 0));
  return m;
}

PrimitiveMesh PrimitiveMesh::Cylinder(int segments) {
  PrimitiveMesh m;
  const std::uint32_t bottom = AddRing(m, segments, 0.5f, -1.0f, Vec3(0, -1, 0), false);
  const std::uint32_t top = AddRing(m, segments, 0.5f, 1.0f, Vec3(0, 1, 0), false);
  for (int i = 0; i <= segments; ++i) {
    // The rings were added with zero normals; the side's normal is the vertex position with its
    // height removed, the same for top and bottom.
    Vec3 n = m.vertices[bottom + i].position;
    n.y = 0;
    n = glm::normalize(n);
    m.vertices[bottom + i].normal = n;
    m.vertices[top + i].normal = n;
  }
  JoinRings(m, bottom, top, segments);
  AddCap(m, segments, 0.5f, 1.0f, 1.0f);
  // Both caps are indexed in the same turning direction, so one of them faces inwards until
  // `OrientOutwards` turns it by its normals.
  AddCap(m, segments, 0.5f, -1.0f, -1.0f);
  OrientOutwards(m);
  return m;
}

PrimitiveMesh PrimitiveMesh::Capsule(int segments) {
  PrimitiveMesh m;
  AddRoundBody(m, segments, 0.5f, 0.5f, -0.5f);
  OrientOutwards(m);
  return m;
}

PrimitiveMesh PrimitiveMesh::Sphere(int segments) {
  PrimitiveMesh m;
  AddRoundBody(m, segments, 0.5f, 0.0f, 0.0f);
  OrientOutwards(m);
  return m;
}

}  // namespace kw::desktop
