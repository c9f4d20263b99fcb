/*
 * Builds the low-poly meshes of street scenery and small props from boxes, cylinders, spheres and
 * extruded outlines whose measures are fixed here. BuildScenery wraps the variant into the kind's
 * range, then draws the kind itself or hands its MeshBuilder to a helper such as Building.
 * BuildProp works the same way without variants. Colour sets what the shapes after it are painted
 * with, so the order of calls matters. Scatter comes from Hash instead of a random generator, so a
 * kind and variant give the same mesh every time.
 */
#include "desktop/models/PropModels.h"

#include <cmath>

#include "desktop/models/CarModel.h"

namespace kw::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

// A small deterministic hash so windows and rocks scatter the same way every run.
float Hash(int a, int b) {
  // Unsigned arithmetic, so large products wrap round in a defined way and negative inputs work
  // too. The low 16 bits over 65535 then give 0 to 1, both ends possible.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// The front faces +z and the back wall gets no windows. `seed` chooses the lit windows and the
// awning and must not be negative, since `seed % 4` indexes an array.
void Building(MeshBuilder& b, float w, float h, float d, std::uint32_t wall, int seed, bool shop, bool outline) {
  // Scales the chamfers of the blocks below, so an outline gets plain boxes.
  const float round = outline ? 0.0f : 1.0f;
  b.Colour(wall, Paint::Primary);
  b.Box({0, h * 0.5f, 0}, {w, h, d}, 0.1f * round);
  b.Colour(0xB9B4AA);
  b.Box({0, h + 0.15f, 0}, {w + 0.3f, 0.3f, d + 0.3f}, 0.05f * round);           // roof edge
  b.Colour(0x8D8A84);
  b.Box({w * 0.2f, h + 0.7f, -d * 0.15f}, {w * 0.25f, 1.0f, d * 0.25f}, 0.05f * round);  // roof housing
  if (outline) {
    if (shop) {
      const std::uint32_t awnings[] = {0xD64541, 0x27AE60, 0x3A7BD5, 0xF2994A};
      // Same colour and place as the awning at the end of this function; change both together, or
      // the outline stops matching the full shop.
      b.Colour(awnings[seed % 4]);
      b.TurnedBox({0, 3.4f, d * 0.5f + 0.7f}, {w * 0.9f, 0.12f, 1.5f}, -18, 0);
    }
    return;
  }
  // Window grid on the front (+z) and sides; lit ones glow at night.
  const float floorH = 3.2f;
  // A building 24 high gets (24 - 1) / 3.2 = 7 floors. A shop gives up its lowest 4 to the shop
  // front: at 10.7 high it has 6.7 / 3.2 = 2 floors above.
  const int floors = std::max(1, static_cast<int>((h - (shop ? 4.0f : 1.0f)) / floorH));
  const float base = shop ? 4.2f : 1.0f;
  auto face = [&](float widthAlong, auto place) {
    // The columns stretch to fill the wall: 16 wide gives 6 columns with a step of 2.67, centred
    // from -6.67 to 6.67.
    const int cols = std::max(1, static_cast<int>(widthAlong / 2.6f));
    const float step = widthAlong / static_cast<float>(cols);
    for (int f = 0; f < floors; ++f) {
      for (int c = 0; c < cols; ++c) {
        const float u = -widthAlong * 0.5f + step * (static_cast<float>(c) + 0.5f);
        const float y = base + floorH * (static_cast<float>(f) + 0.5f);
        // Matters where the max above forced a floor onto a low wall: a shop 6 high would have its
        // row at 5.8, and 6.8 is past the roof.
        if (y + 1.0f > h) continue;
        // About 45 in 100 windows are lit. The factor 31 keeps the rows of neighbouring seeds
        // apart up to 31 floors.
        const bool lit = Hash(seed * 31 + f, c) > 0.55f;
        b.Colour(lit ? 0xFFD98A : 0x334455, lit ? Paint::NightGlow : Paint::Glass);
        place(u, y, step * 0.55f, floorH * 0.5f);
      }
    }
  };
  // Windows are single quads just proud of the wall: a box each would triple the vertices of a
  // street for faces nobody sees.
  auto pane = [&](Vec3 c, Vec3 u, Vec3 v, Vec3 out) { b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, out); };
  face(w, [&](float u, float y, float ww, float hh) {
    pane({u, y, d * 0.5f + 0.02f}, {ww * 0.5f, 0, 0}, {0, hh * 0.5f, 0}, {0, 0, 1});
  });
  // One pass fills both side walls, so they show the same lit windows; here u runs along z.
  face(d, [&](float u, float y, float ww, float hh) {
    pane({w * 0.5f + 0.02f, y, u}, {0, 0, ww * 0.5f}, {0, hh * 0.5f, 0}, {1, 0, 0});
    pane({-w * 0.5f - 0.02f, y, u}, {0, 0, ww * 0.5f}, {0, hh * 0.5f, 0}, {-1, 0, 0});
  });
  if (shop) {
    // Shop front: a wide lit window, a door and an awning.
    b.Colour(0x9FD3F0, Paint::Glass);
    // Window and door must not meet: the window ends at 0.18 w and the door starts at 0.32 w -
    // 0.6, which for w = 12 is 2.16 against 3.24.
    b.Box({-w * 0.12f, 1.7f, d * 0.5f + 0.04f}, {w * 0.6f, 2.4f, 0.06f});
    b.Colour(0x4A3326);
    b.Box({w * 0.32f, 1.2f, d * 0.5f + 0.04f}, {1.2f, 2.4f, 0.08f});
    const std::uint32_t awnings[] = {0xD64541, 0x27AE60, 0x3A7BD5, 0xF2994A};
    b.Colour(awnings[seed % 4]);
    b.TurnedBox({0, 3.4f, d * 0.5f + 0.7f}, {w * 0.9f, 0.12f, 1.5f}, -18, 0);
  }
}

void Tree(MeshBuilder& b, int variant) {
  b.Colour(0x7A5230);
  b.Cylinder({0, 0, 0}, {0, 1.8f, 0}, 0.16f, 6);
  // Even variants get two overlapping balls of leaves, odd ones two stacked cones; of the variants
  // 0 to 2 only 1 has cones.
  if (variant % 2 == 0) {
    b.Colour(0x3E8E41);
    b.Sphere({0, 2.8f, 0}, {1.5f, 1.3f, 1.5f}, 7, 4);
    b.Colour(0x4FA64F);
    b.Sphere({0.5f, 3.4f, 0.3f}, {0.9f, 0.8f, 0.9f}, 6, 4);
  } else {
    b.Colour(0x2F7D46);
    b.Cone({0, 1.4f, 0}, {0, 4.2f, 0}, 1.4f, 7);
    b.Colour(0x3A9153);
    b.Cone({0, 2.8f, 0}, {0, 5.2f, 0}, 1.0f, 7);
  }
}

void Cactus(MeshBuilder& b) {
  b.Colour(0x4E8F3A);
  b.Capsule({0, 0, 0}, {0, 3.2f, 0}, 0.28f, 7);
  // Each arm is two capsules that share an end point, so their round ends form the elbow. It
  // starts inside the trunk's radius of 0.28 to leave no gap.
  b.Capsule({0.2f, 1.2f, 0}, {0.75f, 1.3f, 0}, 0.17f, 6);
  b.Capsule({0.75f, 1.3f, 0}, {0.75f, 2.3f, 0}, 0.17f, 6);
  b.Capsule({-0.2f, 1.7f, 0}, {-0.65f, 1.8f, 0}, 0.15f, 6);
  b.Capsule({-0.65f, 1.8f, 0}, {-0.65f, 2.6f, 0}, 0.15f, 6);
}

void Rock(MeshBuilder& b, int variant) {
  const std::uint32_t tones[] = {0xA5754E, 0x9B6B47, 0xB58660};
  for (int i = 0; i < 3; ++i) {
    b.Colour(tones[(i + variant) % 3]);
    // From 0.5 to 1.3. The height of the centre and the size both scale with it, so big and small
    // stones sit in the ground in the same proportion.
    const float s = 0.5f + Hash(variant, i) * 0.8f;
    b.Sphere({(Hash(i, variant) - 0.5f) * 2.0f, s * 0.35f, (Hash(variant + 7, i) - 0.5f) * 2.0f},
             {s, s * 0.7f, s * 0.9f}, 5, 3);
  }
}

void Mesa(MeshBuilder& b, int variant) {
  // A flat-topped table hill in bands of red rock, wider at the foot.
  const float w = 60.0f + 25.0f * static_cast<float>(variant % 3);
  // Variants 0, 1 and 2 are 22, 30 and 22 high, with w at 60, 85 and 110.
  const float h = 22.0f + 8.0f * static_cast<float>(variant % 2);
  b.Colour(0xB5653C);
  b.Extrude({{-w * 0.6f, 0}, {w * 0.6f, 0}, {w * 0.42f, h * 0.55f}, {-w * 0.45f, h * 0.55f}}, w * 0.3f, 4.0f);
  b.Colour(0xC97B4A);
  // Starts at the height where the lower band ends but a little narrower (0.4 w against 0.42 w),
  // which leaves a ledge between the bands.
  b.Extrude({{-w * 0.42f, h * 0.55f}, {w * 0.4f, h * 0.55f}, {w * 0.36f, h}, {-w * 0.38f, h}}, w * 0.24f, 2.0f);
  b.Colour(0xD99A6C);
  // As long as the top of the upper band, 0.36 w + 0.38 w = 0.74 w, and resting on it at h.
  b.Box({0, h + 0.3f, 0}, {w * 0.42f, 0.6f, w * 0.74f}, 0.3f);
}

}  // namespace

// These counts must match the arrays in BuildScenery that the wrapped variant indexes. The result
// is at least 1, so it can be used as a divisor even for an unknown kind.
int SceneryVariants(std::string_view kind) {
  if (kind == "building") return 6;
  if (kind == "house" || kind == "shop" || kind == "tree" || kind == "rock" || kind == "mesa") return 3;
  return 1;
}

bool SceneryHasOutline(std::string_view kind) { return kind == "building" || kind == "shop"; }

ModelMesh BuildScenery(std::string_view kind, int variant, bool outline) {
  MeshBuilder b;
  // Building variant 7 becomes 1, the block 22 wide and 38 high. Variants are expected to be 0 or
  // more, since % keeps a minus sign.
  const int v = variant % SceneryVariants(kind);
  outline = outline && SceneryHasOutline(kind);
  if (kind == "building") {
    const float w[] = {16, 22, 14, 26, 18, 20};
    const float h[] = {24, 38, 16, 52, 30, 12};
    const float d[] = {16, 18, 14, 20, 16, 18};
    // Variant 5, the lowest block, has a shop on its ground floor. Its seed 6 and the shops' 11 to
    // 13 give four different awnings: 2, 3, 0 and 1.
    Building(b, w[v], h[v], d[v], 0xFFFFFF, v + 1, v == 5, outline);
  } else if (kind == "shop") {
    const float w[] = {12, 16, 14};
    // Each variant adds the height of one floor: 7.5, 10.7 and 13.9 carry one, two and three rows
    // of windows.
    Building(b, w[v], 7.5f + static_cast<float>(v) * 3.2f, 12, 0xFFFFFF, v + 11, true, outline);
  } else if (kind == "house") {
    const float w = 8.0f + static_cast<float>(v) * 1.5f;
    b.Colour(0xFFFFFF, Paint::Primary);
    b.Box({0, 1.6f, 0}, {w, 3.2f, 8}, 0.05f);
    b.Colour(0xA8443A);
    // The gable spans the house's depth of 8 with 0.4 of eaves on each side, and the half-length
    // adds 0.3 of overhang at each end.
    b.Extrude({{-4.4f, 3.2f}, {4.4f, 3.2f}, {0, 5.6f}}, w * 0.5f + 0.3f, 0.05f);
    b.Colour(0x334455, Paint::Glass);
    for (float x : {-w * 0.3f, w * 0.3f}) b.Box({x, 1.8f, 4.03f}, {1.2f, 1.1f, 0.06f});
    b.Colour(0x6B4226);
    b.Box({0, 1.0f, 4.03f}, {1.0f, 2.0f, 0.06f});
  } else if (kind == "tree") {
    Tree(b, v);
  } else if (kind == "palm") {
    b.Colour(0x9C7A4E);
    // Each piece starts where the last one ended, leaning 0.08 per 0.9 of height, so the trunk
    // ends at (0.48, 5.4), under the crown.
    for (int i = 0; i < 6; ++i)
      b.Cylinder({0.08f * i, i * 0.9f, 0}, {0.08f * (i + 1), (i + 1) * 0.9f, 0}, 0.2f - i * 0.015f, 6);
    b.Colour(0x3F9B4B);
    for (int i = 0; i < 6; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / 6.0f;
      const Vec3 top(0.5f, 5.4f, 0);
      // The offset and the turn use the same angle so that each leaf points away from the trunk;
      // sin and cos take radians, TurnedBox degrees. At 2.6 long and 1.2 out, the leaves overlap
      // at the crown.
      b.TurnedBox(top + Vec3(std::sin(a) * 1.2f, -0.3f, std::cos(a) * 1.2f), {0.5f, 0.08f, 2.6f}, 18, glm::degrees(a));
    }
  } else if (kind == "lamp") {
    b.Colour(0x3C4048);
    b.Cylinder({0, 0, 0}, {0, 0.4f, 0}, 0.16f, 6);
    b.Cylinder({0, 0, 0}, {0, 6.0f, 0}, 0.08f, 6);
    b.Box({0, 6.0f, 0.7f}, {0.12f, 0.12f, 1.5f});
    b.Box({0, 5.92f, 1.35f}, {0.36f, 0.14f, 0.5f}, 0.04f);
    b.Colour(0xFFE7A8, Paint::NightGlow);
    // Its top at 5.85 meets the underside of the lamp head, so the light shows from below and is
    // not buried in the housing.
    b.Box({0, 5.83f, 1.35f}, {0.3f, 0.04f, 0.42f});
  } else if (kind == "rock") {
    Rock(b, v);
  } else if (kind == "cactus") {
    Cactus(b);
  } else if (kind == "mesa") {
    Mesa(b, v);
  } else if (kind == "pole") {
    b.Colour(0x6E5238);
    b.Cylinder({0, 0, 0}, {0, 7.5f, 0}, 0.12f, 6);
    b.Box({0, 7.0f, 0}, {1.8f, 0.12f, 0.12f});
    b.Colour(0xE8E4D8);
    for (float x : {-0.75f, 0.75f}) b.Cylinder({x, 7.06f, 0}, {x, 7.25f, 0}, 0.05f, 5);
  } else if (kind == "roadsign") {
    b.Colour(0x9AA0A8);
    b.Cylinder({0, 0, 0}, {0, 2.6f, 0}, 0.05f, 6);
    b.Colour(0xF4F4F4);
    // The fronts of the discs and the bar lie at 0.09, 0.08, 0.10 and 0.11, so no two share a
    // plane and flicker. Seen from the front, red remains as a rim from 0.42 to 0.46.
    b.Cylinder({0, 2.6f, 0.05f}, {0, 2.6f, 0.09f}, 0.42f, 12);
    b.Colour(0xD64541);
    b.Cylinder({0, 2.6f, 0.06f}, {0, 2.6f, 0.08f}, 0.46f, 12);
    b.Colour(0xF4F4F4);
    b.Cylinder({0, 2.6f, 0.07f}, {0, 2.6f, 0.1f}, 0.36f, 12);
    b.Colour(0x2B2B2B);
    b.Box({0, 2.6f, 0.1f}, {0.36f, 0.2f, 0.02f});
  } else if (kind == "billboard") {
    b.Colour(0x5B6477);
    for (float x : {-3.0f, 3.0f}) b.Box({x, 3.0f, 0}, {0.3f, 6.0f, 0.3f});
    b.Colour(0xF4F4F4);
    b.Box({0, 6.5f, 0}, {9.0f, 4.0f, 0.3f}, 0.08f);
    b.Colour(Color::White(), Paint::Primary);
    // Layers step forward: the board ends at 0.15, this tinted panel at 0.18 and the bars at 0.22.
    b.Box({0, 6.5f, 0.16f}, {8.4f, 3.4f, 0.04f});
    b.Colour(0xF2C94C);
    b.Box({-2.0f, 7.0f, 0.2f}, {3.0f, 0.7f, 0.04f});
    b.Colour(0xFFFFFF);
    b.Box({1.2f, 5.8f, 0.2f}, {4.0f, 0.5f, 0.04f});
  } else if (kind == "stage") {
    b.Colour(0x3A3F4A);
    b.Box({0, 0.5f, 0}, {10.0f, 1.0f, 6.0f}, 0.1f);
    b.Colour(0x23262B);
    for (float x : {-4.8f, 4.8f}) b.Box({x, 3.5f, -2.8f}, {0.25f, 6.0f, 0.25f});
    b.Box({0, 6.4f, -2.8f}, {9.8f, 0.25f, 0.25f});
    const std::uint32_t spots[] = {0xF2C94C, 0xE040FB, 0x2BFF88, 0x3A7BD5};
    for (int i = 0; i < 4; ++i) {
      b.Colour(spots[i], Paint::Glow);
      b.Sphere({-3.6f + 2.4f * static_cast<float>(i), 6.1f, -2.6f}, Vec3(0.22f), 6, 3);
    }
    b.Colour(Color::White(), Paint::Primary);
    b.Box({0, 3.5f, -2.9f}, {9.0f, 5.5f, 0.05f});
  }
  return b.Build();
}

ModelMesh BuildProp(std::string_view kind) {
  MeshBuilder b;
  if (kind == "bag") {
    b.Colour(Color::White(), Paint::Primary);
    b.Box({0, 0.17f, 0}, {0.5f, 0.34f, 0.22f}, 0.06f);
    b.Colour(0x3A2A20);
    b.Box({0, 0.36f, 0}, {0.3f, 0.05f, 0.04f});
    for (float x : {-0.13f, 0.13f}) b.Box({x, 0.31f, 0}, {0.04f, 0.08f, 0.04f});
    b.Colour(0xC9A227);
    b.Box({0, 0.3f, 0.112f}, {0.06f, 0.05f, 0.01f});
  } else if (kind == "bottle") {
    b.Colour(Color::White(), Paint::Primary);
    b.Cylinder({0, 0, 0}, {0, 0.22f, 0}, 0.045f, 8);
    b.Cone({0, 0.22f, 0}, {0, 0.3f, 0}, 0.045f, 8);
    // Starts where the shoulder has narrowed to the neck's radius: at 0.27 the cone measures 0.045
    // * 0.03 / 0.08 = 0.017.
    b.Cylinder({0, 0.27f, 0}, {0, 0.34f, 0}, 0.017f, 6);
    b.Colour(0xF4F4F4);
    // The label is 0.002 wider than the glass, or the two surfaces would coincide.
    b.Cylinder({0, 0.07f, 0}, {0, 0.15f, 0}, 0.047f, 8);
    b.Colour(0xD64541);
    b.Cylinder({0, 0.33f, 0}, {0, 0.355f, 0}, 0.02f, 6);
  } else if (kind == "box") {
    b.Colour(0xC49A6C);
    b.Box({0, 0.2f, 0}, {0.5f, 0.4f, 0.4f}, 0.01f);
    b.Colour(0xD9C29B);
    // Stands 0.003 above the lid and laps 0.005 over each end, so the tape is not lost in the
    // cardboard.
    b.Box({0, 0.401f, 0}, {0.08f, 0.004f, 0.41f});
    b.Colour(Color::White(), Paint::Primary);
    b.Box({0.1f, 0.25f, 0.201f}, {0.16f, 0.1f, 0.004f});
  } else if (kind == "gun") {
    b.Colour(0x2E3136);
    b.Box({0, 0.1f, 0.04f}, {0.04f, 0.05f, 0.2f}, 0.008f);
    b.TurnedBox({0, 0.04f, -0.03f}, {0.035f, 0.11f, 0.05f}, -15, 0, 0.006f);
    b.Colour(0x4A3326);
    b.TurnedBox({0, 0.035f, -0.035f}, {0.042f, 0.08f, 0.04f}, -15, 0);
    b.Colour(0x1B1D21);
    b.Cylinder({0, 0.11f, 0.14f}, {0, 0.11f, 0.15f}, 0.01f, 6);
  } else if (kind == "knife") {
    b.Colour(0x2B2B2B);
    b.Box({0, 0.015f, -0.05f}, {0.03f, 0.028f, 0.11f}, 0.006f);
    b.Colour(0xC9CDD3);
    // The blade's root at 0 lies inside the handle, which reaches 0.005.
    b.Extrude({{0.0f, 0.0f}, {0.14f, 0.01f}, {0.18f, 0.03f}, {0.0f, 0.035f}}, 0.004f, 0.0f);
  } else if (kind == "drugs") {
    for (int i = 0; i < 3; ++i) {
      b.Colour(0xF4F4F4);
      b.Box({(i - 1) * 0.09f, 0.03f, (i % 2) * 0.03f}, {0.08f, 0.05f, 0.11f}, 0.02f);
    }
    b.Colour(0x4CAF50);
    b.Box({0, 0.06f, 0.05f}, {0.26f, 0.01f, 0.02f});
  } else if (kind == "cash") {
    for (int i = 0; i < 4; ++i) {
      b.Colour(i % 2 ? 0x6FBF73 : 0x4CAF50);
      b.Box({0, 0.01f + i * 0.02f, 0}, {0.16f, 0.018f, 0.07f});
    }
    b.Colour(0xF4F4F4);
    // Wraps the stack, which runs from 0.001 to 0.079 and is 0.07 deep; the band is slightly
    // larger both ways.
    b.Box({0, 0.045f, 0}, {0.03f, 0.074f, 0.074f});
  } else if (kind == "phone") {
    b.Colour(0x1F2022);
    b.Box({0, 0.006f, 0}, {0.075f, 0.012f, 0.155f}, 0.01f);
    b.Colour(0x3A7BD5, Paint::Glow);
    b.Box({0, 0.0125f, 0}, {0.065f, 0.002f, 0.135f});
  } else if (kind == "bomb") {
    // A case with a clock's display and three coloured wire ports; the wires and the digits
    // are own objects.
    b.Colour(0x3E4A3A);
    b.Box({0, 0.12f, 0}, {0.5f, 0.24f, 0.32f}, 0.03f);
    b.Colour(0xB55A30);
    // Longer than the case is deep (0.34 against 0.32), so the ends show 0.01 at front and back.
    for (float x : {-0.17f, -0.06f, 0.06f, 0.17f}) b.Cylinder({x, 0.12f, -0.17f}, {x, 0.12f, 0.17f}, 0.05f, 8);
    b.Colour(0x1B1D21);
    b.Box({0, 0.25f, 0.02f}, {0.26f, 0.04f, 0.14f}, 0.01f);
    // The display stays dark: the game writes the live count down over it.
    const std::uint32_t ports[] = {0x9940D9, 0xFFD91A, 0x33CC4D};  // the wires' purple, yellow, green
    for (int i = 0; i < 3; ++i) {
      b.Colour(ports[i]);
      b.Box({-0.12f + 0.12f * static_cast<float>(i), 0.25f, -0.1f}, {0.04f, 0.03f, 0.04f});
    }
  } else if (kind == "wire") {
    // A wire 0.3 m long along +x, sagging a little; tint by primary.
    b.Colour(Color::White(), Paint::Primary);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
      const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
      // The ends are at 0.02 and the curve dips to -0.01 at the middle. Neighbouring pieces share
      // an end point, so the wire has no gaps.
      auto p = [](float t) { return Vec3(t * 0.3f, 0.02f - 0.03f * std::sin(t * kPi), 0); };
      b.Cylinder(p(t0), p(t1), 0.008f, 5);
    }
  } else if (kind == "spikestrip") {
    b.Colour(0x2B2B2B);
    b.Box({0, 0.025f, 0}, {4.0f, 0.05f, 0.3f}, 0.01f);
    b.Colour(0xF2C94C);
    // Stripes of 0.25 every 0.5 leave equal dark gaps along the 4 m strip.
    for (int i = 0; i < 8; ++i) b.Box({-1.75f + 0.5f * static_cast<float>(i), 0.052f, 0}, {0.25f, 0.005f, 0.3f});
    b.Colour(0xC9CDD3);
    for (int i = 0; i < 20; ++i)
      b.Cone({-1.9f + 0.2f * static_cast<float>(i), 0.05f, (i % 2) ? 0.07f : -0.07f},
             {-1.9f + 0.2f * static_cast<float>(i), 0.16f, (i % 2) ? 0.07f : -0.07f}, 0.025f, 4);
  } else if (kind == "cone") {
    b.Colour(0xF2994A);
    b.Box({0, 0.02f, 0}, {0.4f, 0.04f, 0.4f}, 0.02f);
    b.Cone({0, 0.04f, 0}, {0, 0.72f, 0}, 0.16f, 8);
    b.Colour(0xF4F4F4);
    // A straight band has to be wider than the cone at its lower edge, where the cone still
    // measures 0.16 * 0.42 / 0.68 = 0.099.
    b.Cylinder({0, 0.3f, 0}, {0, 0.4f, 0}, 0.116f, 8);
  } else if (kind == "barrier") {
    for (float x : {-1.1f, 1.1f}) {
      b.Colour(0x5B6477);
      b.Box({x, 0.5f, 0}, {0.08f, 1.0f, 0.08f});
      b.Box({x, 0.03f, 0}, {0.1f, 0.06f, 0.6f});
    }
    for (int i = 0; i < 6; ++i) {
      b.Colour(i % 2 ? 0xF4F4F4 : 0xD64541);
      // Panels as wide as their spacing join into one board from -1.2 to 1.2, which covers both
      // posts.
      b.Box({-1.0f + 0.4f * static_cast<float>(i) - 0.0f, 0.8f, 0}, {0.4f, 0.25f, 0.05f});
    }
  } else if (kind == "extinguisher") {
    b.Colour(0xD64541);
    // The round ends add the radius of 0.08, so the bottle stands on the ground at 0 and reaches
    // 0.5, just under the valve.
    b.Capsule({0, 0.08f, 0}, {0, 0.42f, 0}, 0.08f, 8);
    b.Colour(0x2B2B2B);
    b.Box({0, 0.54f, 0}, {0.05f, 0.06f, 0.1f});
    b.Cylinder({0, 0.55f, 0.05f}, {0, 0.3f, 0.12f}, 0.012f, 5);
  } else if (kind == "handcuffs") {
    b.Colour(0xC9CDD3);
    for (float x : {-0.06f, 0.06f}) {
      for (int i = 0; i < 8; ++i) {
        const float a0 = 2 * kPi * i / 8.0f, a1 = 2 * kPi * (i + 1) / 8.0f;
        b.Cylinder({x + 0.04f * std::cos(a0), 0.01f, 0.04f * std::sin(a0)},
                   {x + 0.04f * std::cos(a1), 0.01f, 0.04f * std::sin(a1)}, 0.007f, 4);
      }
    }
    // The rings have radius 0.04 around x = -0.06 and 0.06, so their inner edges lie at -0.02 and
    // 0.02, where this link joins them.
    b.Cylinder({-0.02f, 0.01f, 0}, {0.02f, 0.01f, 0}, 0.006f, 4);
  } else if (kind == "sign") {
    b.Colour(0x9AA0A8);
    b.Cylinder({0, 0, 0}, {0, 1.4f, 0}, 0.04f, 6);
    b.Colour(0xF4F4F4);
    b.Box({0, 1.4f, 0.03f}, {0.9f, 0.6f, 0.04f}, 0.02f);
    b.Colour(Color::White(), Paint::Primary);
    b.Box({0, 1.4f, 0.055f}, {0.8f, 0.5f, 0.01f});
  } else if (kind == "siren") {
    BuildSirenBar(b, {0, 0, 0}, 0, 1.2f);
  }
  return b.Build();
}

}  // namespace kw::desktop
