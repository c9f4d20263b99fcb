#pragma once
// Builds the game's low-poly models on the CPU: chamfered boxes, side profiles extruded across a
// width with bevelled edges, lathed wheels (tyre, rim disc, hub), cylinders, capsules, spheres and
// cones. Every triangle gets its own face normal (the flat facets of the style) and is wound so
// that cross(b - a, c - a) points out of the shape, as the primitive meshes are.
//
// Each vertex carries a colour and a paint slot. The slot says where the final colour comes from
// when the model is drawn: a fixed colour, or the model renderer's primary / secondary / skin
// colour times the vertex colour, or a lamp that glows when its switch is on. One built mesh then
// serves every car of a body type whatever its paint, drawn in one instanced call.
#include <cstdint>
#include <vector>

#include "engine_api/Math.h"

namespace kw::desktop {

enum class Paint : std::uint8_t {
  Fixed = 0,   // the vertex colour as is
  Primary,     // vertex colour x renderer primary (car paint, shirt)
  Secondary,   // vertex colour x renderer secondary (livery band, trousers)
  Skin,        // vertex colour x renderer skin
  Glass,       // glossy, slightly see-through look, fixed colour
  HeadLamp,    // glows while the renderer's lights are on
  TailLamp,    // dim red, bright while lights are on
  SirenA,      // glows in the first half of the siren's flash
  SirenB,      // glows in the second half
  Glow,        // always glows (LED clock, lit window)
  NightGlow,   // glows while the renderer's lights are on, dark glass otherwise (windows)
  PrimaryGlow, // vertex colour x renderer primary, always glowing (a lit siren lens)
};

struct ModelVertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color;
  float slot = 0;
};

struct ModelMesh {
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;
  float BoundingRadius() const;
};

class MeshBuilder {
 public:
  // Colour and slot of what is added next.
  MeshBuilder& Colour(const Color& c, Paint slot = Paint::Fixed);
  MeshBuilder& Colour(std::uint32_t rgb, Paint slot = Paint::Fixed);

  // A triangle / quad, turned so its face points along `outward`.
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);

  // An axis-aligned box centred at `centre`; `chamfer` cuts its eight vertical and horizontal
  // edges at 45 degrees (0 for a plain box).
  void Box(Vec3 centre, Vec3 size, float chamfer = 0.0f);
  // A box turned by `yawDeg` around y then `pitchDeg` around x (through its centre).
  void TurnedBox(Vec3 centre, Vec3 size, float pitchDeg, float yawDeg, float chamfer = 0.0f);
  // A convex side profile (points in (z, y), counter-clockwise seen from +x, i.e. with +z to the
  // right and +y up) extruded from x = -half to x = +half; `bevel` pulls the two side faces in,
  // so the long edges read as rounded.
  void Extrude(const std::vector<Vec2>& profile, float halfWidth, float bevel, float xCentre = 0);
  // A wheel with its axle along x: tyre of `radius` and `width`, a lighter rim disc on the
  // outer (+x or -x, by `outwardX`) face and a hub.
  void Wheel(Vec3 centre, float radius, float width, float outwardX, const Color& tyre,
             const Color& rim, int segments = 12);
  // A cylinder between two points (capped).
  void Cylinder(Vec3 a, Vec3 b, float radius, int segments = 8);
  // A cone from a base circle at `base` to an apex.
  void Cone(Vec3 base, Vec3 apex, float radius, int segments = 8);
  // A sphere (squashable by `scale`), `rings` bands from pole to pole.
  void Sphere(Vec3 centre, Vec3 scale, int segments = 10, int rings = 6);
  // A capsule between two points.
  void Capsule(Vec3 a, Vec3 b, float radius, int segments = 8);

  ModelMesh Build() { return std::move(mesh_); }
  const ModelMesh& mesh() const { return mesh_; }

 private:
  void Emit(Vec3 a, Vec3 b, Vec3 c);
  ModelMesh mesh_;
  Vec3 colour_{1, 1, 1};
  float slot_ = 0;
};

// 0xRRGGBB as a colour.
Color Hex(std::uint32_t rgb);

}  // namespace kw::desktop
