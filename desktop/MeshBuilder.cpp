/*
 * Builds flat-shaded triangle meshes by breaking every shape down into triangles. Shapes compute
 * corner points and a rough outward direction and pass them through Quad or Triangle, which drops
 * slivers and fixes the winding before Emit appends the vertices. The mesh, the current colour and
 * the current slot are shared by all calls, so Colour has to come before the shapes it should
 * paint. Box goes through TurnedBox to Extrude, while Cylinder and Cone, and through Cylinder also
 * Wheel, get their slices from AroundAxis.
 */
#include "desktop/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

// Two unit vectors at right angles to `axis`.
void Basis(Vec3 axis, Vec3& u, Vec3& v) {
  const Vec3 a = glm::normalize(axis);
  // The helper must not be nearly parallel to the axis, or the cross product shrinks towards zero
  // and cannot be normalised; a steep axis therefore uses x instead of y.
  const Vec3 helper = std::abs(a.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  u = glm::normalize(glm::cross(a, helper));
  v = glm::cross(a, u);
}

// The order matters, as pitch is applied before yaw: a pitch of 90 degrees takes +z to -y, and a
// yaw after it leaves that point where it is.
Vec3 Rotated(Vec3 p, float pitchDeg, float yawDeg) {
  const float p0 = glm::radians(pitchDeg), y0 = glm::radians(yawDeg);
  // pitch around x
  Vec3 q{p.x, p.y * std::cos(p0) - p.z * std::sin(p0), p.y * std::sin(p0) + p.z * std::cos(p0)};
  // yaw around y
  return {q.x * std::cos(y0) + q.z * std::sin(y0), q.y, -q.x * std::sin(y0) + q.z * std::cos(y0)};
}

}  // namespace

// Bits above the lowest 24 are ignored: 0x336699 gives 0.2, 0.4, 0.6 with alpha 1.
Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// Measured from the model's origin, not from the middle of its vertices, so an off-centre model
// gets a larger radius; an empty mesh gives 0.
float ModelMesh::BoundingRadius() const {
  float r = 0;
  for (const auto& v : vertices) r = std::max(r, glm::length(v.position));
  return r;
}

MeshBuilder& MeshBuilder::Colour(const Color& c, Paint slot) {
  colour_ = {c.r, c.g, c.b};
  slot_ = static_cast<float>(slot);
  return *this;
}

MeshBuilder& MeshBuilder::Colour(std::uint32_t rgb, Paint slot) { return Colour(Hex(rgb), slot); }

// Adds three new vertices per triangle and shares none with its neighbours, since a shared vertex
// could hold just one normal and the facets would lose their flat look. The points must not lie on
// one line, which Triangle checks beforehand.
void MeshBuilder::Emit(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const Vec3& p : {a, b, c}) mesh_.vertices.push_back({p, n, colour_, slot_});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  const Vec3 face = glm::cross(b - a, c - a);
  // The squared length is compared, so this drops faces whose cross product is shorter than 1e-7,
  // for which Emit could not form a reliable normal.
  if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole, a zero-length edge)
  // Swapping two corners reverses the face normal. Only the sign of the dot product counts, so
  // callers may pass an `outward` that is neither unit length nor exact.
  if (glm::dot(face, outward) < 0) std::swap(b, c);
  Emit(a, b, c);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
  Triangle(a, b, c, outward);
  Triangle(a, c, d, outward);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, float chamfer) { TurnedBox(centre, size, 0, 0, chamfer); }

void MeshBuilder::TurnedBox(Vec3 centre, Vec3 size, float pitchDeg, float yawDeg, float chamfer) {
  const Vec3 h = size * 0.5f;
  // Stopping at 0.9 of the smallest half size keeps the straight edges from vanishing: a 2 x 2 x 2
  // box asked for a chamfer of 1 gets 0.9. Sizes must not be negative, because std::clamp needs
  // its upper bound at or above the lower.
  const float c = std::clamp(chamfer, 0.0f, std::min({h.x, h.y, h.z}) * 0.9f);
  // The chamfered box is an octagon side profile extruded with a bevel of the same size.
  std::vector<Vec2> profile;
  if (c <= 0) {
    profile = {{-h.z, -h.y}, {h.z, -h.y}, {h.z, h.y}, {-h.z, h.y}};
  } else {
    profile = {{-h.z + c, -h.y}, {h.z - c, -h.y}, {h.z, -h.y + c}, {h.z, h.y - c},
               {h.z - c, h.y},   {-h.z + c, h.y}, {-h.z, h.y - c}, {-h.z, -h.y + c}};
  }
  // Remembers where this box begins, so that turning and moving leave earlier shapes in the mesh
  // alone.
  const std::size_t first = mesh_.vertices.size();
  Extrude(profile, h.x, c, 0);
  if (pitchDeg != 0 || yawDeg != 0) {
    for (std::size_t i = first; i < mesh_.vertices.size(); ++i) {
      mesh_.vertices[i].position = Rotated(mesh_.vertices[i].position, pitchDeg, yawDeg);
      mesh_.vertices[i].normal = Rotated(mesh_.vertices[i].normal, pitchDeg, yawDeg);
    }
  }
  // Moved only after turning, as the rotation is about the origin and would otherwise swing the
  // box around it.
  for (std::size_t i = first; i < mesh_.vertices.size(); ++i) mesh_.vertices[i].position += centre;
}

void MeshBuilder::Extrude(const std::vector<Vec2>& profile, float halfWidth, float bevel, float xCentre) {
  const std::size_t n = profile.size();
  // Fewer than three points enclose no area, so nothing is added. A plain four-point profile
  // without bevel gives 8 band triangles and 4 side triangles, 12 in all.
  if (n < 3) return;
  const float b = std::clamp(bevel, 0.0f, halfWidth * 0.9f);
  auto P3 = [](Vec2 p, float x) { return Vec3(x, p.y, p.x); };
  // Outward normal of edge i -> i+1 of a counter-clockwise (z, y) polygon, in 3D.
  std::vector<Vec3> edgeOut(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 d = profile[(i + 1) % n] - profile[i];
    // A repeated point gives a zero-length edge, which gets a zero normal rather than a division
    // by zero.
    const Vec2 o = glm::length(d) > 1e-9f ? glm::normalize(Vec2(d.y, -d.x)) : Vec2(0);
    edgeOut[i] = Vec3(0, o.y, o.x);
  }
  // The inset profile of the side faces: every corner moved in along its bisector.
  std::vector<Vec2> inset(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 a3 = edgeOut[(i + n - 1) % n], b3 = edgeOut[i];
    const Vec2 n1(a3.z, a3.y), n2(b3.z, b3.y);
    // Dividing by 1 + cos of the angle between the normals moves both adjoining edges in by
    // exactly `b`. At a right angle k is 1 and the corner shifts by `b` along each normal; on a
    // straight run k is 2 and it shifts by `b` once. Where the edges double back k nears 0, so the
    // corner stays put.
    const float k = 1.0f + glm::dot(n1, n2);
    inset[i] = profile[i] - (k > 1e-3f ? (n1 + n2) * (b / k) : Vec2(0));
  }
  // The full profile reaches only this far and the bevel covers the rest: a half width of 1 with a
  // bevel of 0.1 has its band end at 0.9 and its side faces at 1.
  const float xo = halfWidth - b;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    // The band around the profile.
    Quad(P3(profile[i], xCentre - xo), P3(profile[j], xCentre - xo), P3(profile[j], xCentre + xo),
         P3(profile[i], xCentre + xo), edgeOut[i]);
    if (b > 0) {
      for (float s : {-1.0f, 1.0f}) {
        Quad(P3(profile[i], xCentre + s * xo), P3(profile[j], xCentre + s * xo),
             P3(inset[j], xCentre + s * halfWidth), P3(inset[i], xCentre + s * halfWidth),
             glm::normalize(edgeOut[i] + Vec3(s, 0, 0)));
      }
    }
  }
  // The two side faces, fanned from the first corner (the profile is convex).
  for (float s : {-1.0f, 1.0f}) {
    for (std::size_t i = 1; i + 1 < n; ++i)
      Triangle(P3(inset[0], xCentre + s * halfWidth), P3(inset[i], xCentre + s * halfWidth),
               P3(inset[i + 1], xCentre + s * halfWidth), Vec3(s, 0, 0));
  }
}

// Calls `face(r0, r1, dir)` for each of `segments` slices around the axis a -> b, with the two
// radius vectors that bound the slice.
template <class Face>
void AroundAxis(Vec3 a, Vec3 b, float radius, int segments, Face face) {
  const Vec3 axis = b - a;
  // Points closer than about 1e-6 give no direction to build around, so `face` is not called and a
  // cylinder or cone adds nothing.
  if (glm::dot(axis, axis) < 1e-12f) return;
  Vec3 u, v;
  Basis(axis, u, v);
  const Vec3 dir = glm::normalize(axis);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    face((u * std::cos(a0) + v * std::sin(a0)) * radius, (u * std::cos(a1) + v * std::sin(a1)) * radius, dir);
  }
}

void MeshBuilder::Cylinder(Vec3 a, Vec3 b, float radius, int segments) {
  AroundAxis(a, b, radius, segments, [&](Vec3 r0, Vec3 r1, Vec3 dir) {
    Quad(a + r0, a + r1, b + r1, b + r0, r0 + r1);
    Triangle(a, a + r0, a + r1, -dir);
    Triangle(b, b + r0, b + r1, dir);
  });
}

void MeshBuilder::Cone(Vec3 base, Vec3 apex, float radius, int segments) {
  AroundAxis(base, apex, radius, segments, [&](Vec3 r0, Vec3 r1, Vec3 dir) {
    // The outward hint leans towards the apex, as the slanted side does.
    Triangle(base + r0, base + r1, apex, r0 + r1 + dir * radius);
    Triangle(base, base + r0, base + r1, -dir);
  });
}

void MeshBuilder::Wheel(Vec3 centre, float radius, float width, float outwardX, const Color& tyre,
                        const Color& rim, int segments) {
  const Vec3 half(width * 0.5f, 0, 0);
  // Colour overwrites both the colour and the slot, so they are kept here and put back at the end
  // for the caller's next shape. The wheel's own parts all use the Fixed slot.
  const Vec3 saveColour = colour_;
  const float saveSlot = slot_;
  Colour(tyre);
  Cylinder(centre - half, centre + half, radius, segments);
  // The rim: a lighter disc standing a little proud of the outer sidewall, with a hub.
  const float side = outwardX >= 0 ? 1.0f : -1.0f;
  const Vec3 face = centre + Vec3(side * width * 0.5f, 0, 0);
  Colour(rim);
  // The rim starts slightly inside the tyre and ends outside it, so the two discs never share a
  // plane and flicker. With a face at x = 0.1 pointing to +x, it runs from 0.09 to 0.12 and the
  // hub reaches 0.15.
  Cylinder(face - Vec3(side * 0.01f, 0, 0), face + Vec3(side * 0.02f, 0, 0), radius * 0.62f, segments);
  Colour(Color{rim.r * 0.6f, rim.g * 0.6f, rim.b * 0.6f, 1});
  Cylinder(face, face + Vec3(side * 0.05f, 0, 0), radius * 0.2f, 6);
  colour_ = saveColour;
  slot_ = saveSlot;
}

void MeshBuilder::Sphere(Vec3 centre, Vec3 scale, int segments, int rings) {
  // A point on the unit sphere, ring 0 being the +y pole; `scale` then acts as the three radii.
  auto point = [&](int ring, int seg) {
    const float t = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    const float a = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
    return Vec3(std::sin(t) * std::sin(a), std::cos(t), std::sin(t) * std::cos(a));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const Vec3 p00 = point(r, s), p01 = point(r, s + 1), p10 = point(r + 1, s), p11 = point(r + 1, s + 1);
      const Vec3 out = p00 + p01 + p10 + p11;
      auto W = [&](Vec3 p) { return centre + p * scale; };
      // At the top pole p00 and p01 coincide, so the second triangle has no area and Triangle
      // drops it.
      Triangle(W(p00), W(p10), W(p11), out);
      Triangle(W(p00), W(p11), W(p01), out);
    }
  }
}

void MeshBuilder::Capsule(Vec3 a, Vec3 b, float radius, int segments) {
  const Vec3 axis = b - a;
  // Without a usable axis the capsule is just its two caps together, so a sphere takes its place.
  if (glm::dot(axis, axis) < 1e-12f) {
    Sphere(a, Vec3(radius), segments, 6);
    return;
  }
  Vec3 u, v;
  Basis(axis, u, v);
  const Vec3 dir = glm::normalize(axis);
  constexpr int kCapRings = 3;
  // Rings from the bottom pole to the top pole; the middle two are the cylinder's ends.
  std::vector<std::pair<Vec3, float>> rings;  // centre, radius
  // Each cap is a quarter circle in three steps: with radius 1 the rings lie 1, 0.866, 0.5 and 0
  // beyond the end point, with radii 0, 0.5, 0.866 and 1.
  for (int i = 0; i <= kCapRings; ++i) {
    const float t = kPi * 0.5f * static_cast<float>(i) / kCapRings;
    rings.push_back({a - dir * (radius * std::cos(t)), radius * std::sin(t)});
  }
  for (int i = kCapRings; i >= 0; --i) {
    const float t = kPi * 0.5f * static_cast<float>(i) / kCapRings;
    rings.push_back({b + dir * (radius * std::cos(t)), radius * std::sin(t)});
  }
  const Vec3 mid = (a + b) * 0.5f;
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      const float a0 = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float a1 = 2 * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
      const Vec3 d0 = u * std::cos(a0) + v * std::sin(a0), d1 = u * std::cos(a1) + v * std::sin(a1);
      const Vec3 p00 = rings[r].first + d0 * rings[r].second, p01 = rings[r].first + d1 * rings[r].second;
      const Vec3 p10 = rings[r + 1].first + d0 * rings[r + 1].second;
      const Vec3 p11 = rings[r + 1].first + d1 * rings[r + 1].second;
      // A capsule is convex, so the direction from its middle to a facet's centre points outward
      // for caps and sides alike.
      const Vec3 out = (p00 + p01 + p10 + p11) * 0.25f - mid;
      Triangle(p00, p10, p11, out);
      Triangle(p00, p11, p01, out);
    }
  }
}

}  // namespace kw::desktop
