#include "desktop/models/CockpitModel.h"

#include <cmath>

namespace kw::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDriverX = -0.45f;

// A flat dial facing the driver (-z): a light face, a dark rim, tick marks and a red needle.
void Dial(MeshBuilder& b, Vec3 centre, float radius, float needleDeg) {
  b.Colour(0x1C2026);
  b.Cylinder(centre + Vec3(0, 0, 0.01f), centre + Vec3(0, 0, -0.004f), radius * 1.12f, 14);
  b.Colour(0xDDE8F2, Paint::Glow);
  b.Cylinder(centre + Vec3(0, 0, -0.004f), centre + Vec3(0, 0, -0.008f), radius, 14);
  b.Colour(0x2B3440);
  for (int i = 0; i <= 6; ++i) {
    const float a = (-120.0f + 40.0f * static_cast<float>(i)) * kPi / 180.0f;
    const Vec3 at = centre + Vec3(std::sin(a) * radius * 0.8f, std::cos(a) * radius * 0.8f, -0.011f);
    b.Box(at, {0.008f, 0.008f, 0.004f});
  }
  b.Colour(0xE74C3C, Paint::Glow);
  const float a = needleDeg * kPi / 180.0f;
  const Vec3 tip = centre + Vec3(std::sin(a) * radius * 0.75f, std::cos(a) * radius * 0.75f, -0.012f);
  b.Cylinder(centre + Vec3(0, 0, -0.012f), tip, 0.005f, 4);
}

// One digit of a seven-segment read-out facing the driver (-z), `height` tall, centred on `at`.
void Digit(MeshBuilder& b, Vec3 at, float height, int digit) {
  // Segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top), g (middle).
  static constexpr unsigned char kLit[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const float w = height * 0.55f, t = height * 0.13f, q = height * 0.25f;
  const Vec3 across(w - t, t, 0.003f), up(t, height * 0.5f - t, 0.003f);
  const Vec3 place[7] = {{0, height * 0.5f - t * 0.5f, 0}, {w * 0.5f - t * 0.5f, q, 0},   {w * 0.5f - t * 0.5f, -q, 0},
                         {0, -height * 0.5f + t * 0.5f, 0}, {-w * 0.5f + t * 0.5f, -q, 0}, {-w * 0.5f + t * 0.5f, q, 0},
                         {0, 0, 0}};
  for (int s = 0; s < 7; ++s)
    if (kLit[digit % 10] & (1u << s)) b.Box(at + place[s], s == 0 || s == 3 || s == 6 ? across : up);
}

// The centre screen: the speed radar every patrol car carries, dark glass with a round scope (rings,
// cross hairs, the sweep and the blip of the car ahead) and the read-out beside it, the target's
// speed in red over the patrol car's own in green.
void RadarScreen(MeshBuilder& b, Vec3 centre, Vec2 size) {
  const float face = centre.z - 0.006f;
  b.Colour(0x0B141C, Paint::Glow);
  b.Box(centre, {size.x, size.y, 0.01f});
  const Vec3 scope(centre.x - size.x * 0.25f, centre.y, face);
  const float r = size.y * 0.38f;
  b.Colour(0x1F6B45, Paint::Glow);
  for (float ring : {r, r * 0.55f}) {
    constexpr int kSides = 16;
    for (int i = 0; i < kSides; ++i) {
      const float a0 = 2.0f * kPi * static_cast<float>(i) / kSides, a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSides;
      const Vec3 p0 = scope + Vec3(std::cos(a0), std::sin(a0), 0) * ring, p1 = scope + Vec3(std::cos(a1), std::sin(a1), 0) * ring;
      b.Cylinder(p0, p1, 0.0022f, 3);
    }
  }
  b.Box(scope, {r * 2.0f, 0.003f, 0.003f});
  b.Box(scope, {0.003f, r * 2.0f, 0.003f});
  b.Colour(0x5CF29A, Paint::Glow);
  const float sweep = 62.0f * kPi / 180.0f;
  b.Cylinder(scope - Vec3(0, 0, 0.001f), scope + Vec3(std::sin(sweep) * r, std::cos(sweep) * r, -0.001f), 0.003f, 3);
  b.Colour(0xFF5A4E, Paint::Glow);
  b.Sphere(scope + Vec3(std::sin(sweep - 0.3f) * r * 0.7f, std::cos(sweep - 0.3f) * r * 0.7f, -0.002f), Vec3(0.007f), 6, 3);
  // The read-out: the target's speed large, the patrol car's own below it.
  const float x = centre.x + size.x * 0.22f, digit = size.y * 0.4f;
  b.Colour(0xFF5A4E, Paint::Glow);
  Digit(b, {x - digit * 0.36f, centre.y + size.y * 0.2f, face}, digit, 7);
  Digit(b, {x + digit * 0.36f, centre.y + size.y * 0.2f, face}, digit, 2);
  b.Colour(0x5CF29A, Paint::Glow);
  const float small = digit * 0.62f;
  Digit(b, {x - small * 0.36f, centre.y - size.y * 0.25f, face}, small, 4);
  Digit(b, {x + small * 0.36f, centre.y - size.y * 0.25f, face}, small, 8);
}

}  // namespace

ModelMesh BuildCockpit() {
  MeshBuilder b;
  // The bonnet ahead of the windscreen, in the car's paint, sloping down to the nose, with the dark
  // scuttle strip at the windscreen's foot: what the driver sees of the car over the dash.
  b.Colour(Color::White(), Paint::Primary);
  b.Extrude({{1.05f, 0.84f}, {2.35f, 0.7f}, {2.35f, 0.76f}, {1.05f, 0.9f}}, 0.9f, 0.08f);
  b.Colour(0x23262C);
  b.TurnedBox({0, 0.93f, 1.08f}, {1.6f, 0.03f, 0.12f}, -6.0f, 0.0f);
  // Dashboard: a side profile across the car, its top sloping up to the windscreen.
  b.Colour(0x3B4250);
  b.Extrude({{0.32f, 0.62f}, {1.05f, 0.62f}, {1.05f, 0.95f}, {0.8f, 1.04f}, {0.5f, 1.05f}, {0.32f, 0.94f}}, 0.88f,
            0.03f);
  // A darker top so the dash reads against the glare of the windscreen.
  b.Colour(0x252A33);
  b.TurnedBox({0, 1.055f, 0.66f}, {1.74f, 0.02f, 0.34f}, -3.0f, 0.0f);
  // The hood over the driver's instruments, standing up from the dash so the dials show through
  // the top of the wheel, and the instruments under it.
  b.Colour(0x2A2F38);
  b.Box({kDriverX, 1.17f, 0.5f}, {0.56f, 0.06f, 0.26f}, 0.025f);
  b.Box({kDriverX, 1.1f, 0.52f}, {0.54f, 0.14f, 0.22f}, 0.02f);
  b.Colour(0x15181D);
  b.Box({kDriverX, 1.08f, 0.41f}, {0.5f, 0.15f, 0.03f}, 0.01f);
  Dial(b, {kDriverX - 0.12f, 1.08f, 0.395f}, 0.052f, 70.0f);  // speed, well up
  Dial(b, {kDriverX + 0.12f, 1.08f, 0.395f}, 0.052f, -30.0f);  // revs
  // Centre stack: the speed radar's screen and the police radio with its green read-out.
  b.Colour(0x1E2329);
  b.Box({0.02f, 0.96f, 0.36f}, {0.34f, 0.26f, 0.05f}, 0.02f);
  RadarScreen(b, {0.02f, 1.01f, 0.33f}, {0.28f, 0.12f});
  b.Colour(0x9FE0B0, Paint::Glow);
  b.Box({0.02f, 0.88f, 0.33f}, {0.16f, 0.03f, 0.01f});
  b.Colour(0x6B7380);
  for (float x : {-0.1f, 0.14f}) b.Box({x, 0.88f, 0.33f}, {0.04f, 0.04f, 0.02f}, 0.01f);
  // Air vents either side of the stack and at the far end of the dash.
  b.Colour(0x15181D);
  for (float x : {-0.2f, 0.24f, -0.8f, 0.78f}) b.Box({x, 0.98f, 0.33f}, {0.12f, 0.05f, 0.02f}, 0.01f);
  // The console between the seats with the gear lever.
  b.Colour(0x2E333C);
  b.Box({0.02f, 0.55f, -0.1f}, {0.3f, 0.3f, 0.9f}, 0.04f);
  b.Colour(0x15181D);
  b.Cylinder({0.02f, 0.7f, 0.05f}, {0.02f, 0.86f, 0.1f}, 0.015f, 6);
  b.Colour(0xB8BEC6);
  b.Sphere({0.02f, 0.88f, 0.11f}, {0.05f, 0.05f, 0.05f}, 8, 4);
  // Door tops with their armrests.
  for (float s : {-1.0f, 1.0f}) {
    b.Colour(0x3B4250);
    b.Box({s * 0.9f, 0.98f, -0.1f}, {0.1f, 0.07f, 1.7f}, 0.02f);
    b.Colour(0x2A2F38);
    b.Box({s * 0.86f, 0.8f, -0.1f}, {0.12f, 0.3f, 1.6f}, 0.03f);
  }
  // Windscreen frame: the two slim pillars out at the car's sides, and the roof header lined in
  // light grey with the driver's sun visor folded up, as the inside of a roof looks.
  b.Colour(0x30353F);
  for (float s : {-1.0f, 1.0f}) b.Cylinder({s * 0.88f, 1.0f, 1.0f}, {s * 0.8f, 1.58f, 0.4f}, 0.04f, 6);
  b.Colour(0x9AA0AA);
  b.Box({0, 1.62f, 0.3f}, {1.66f, 0.05f, 0.3f}, 0.02f);
  b.Colour(0x7E848E);
  b.Box({kDriverX, 1.585f, 0.36f}, {0.5f, 0.03f, 0.2f}, 0.012f);
  // The mirror, small and high in the middle of the screen.
  b.Colour(0x8D939C);
  b.Box({0.0f, 1.57f, 0.42f}, {0.025f, 0.05f, 0.025f});
  b.Colour(0x202329);
  b.Box({0.0f, 1.53f, 0.43f}, {0.2f, 0.06f, 0.03f}, 0.012f);
  b.Colour(0x7F9BB5, Paint::Glass);
  b.Box({0.0f, 1.53f, 0.413f}, {0.18f, 0.045f, 0.005f});
  return b.Build();
}

ModelMesh BuildSteeringWheel() {
  MeshBuilder b;
  // The rim: a ring of short faceted tubes round the axis.
  constexpr int kRim = 22;
  constexpr float kRadius = 0.19f;
  b.Colour(0x1A1D22);
  for (int i = 0; i < kRim; ++i) {
    const float a0 = 2.0f * kPi * static_cast<float>(i) / kRim, a1 = 2.0f * kPi * static_cast<float>(i + 1) / kRim;
    b.Cylinder({std::cos(a0) * kRadius, std::sin(a0) * kRadius, 0}, {std::cos(a1) * kRadius, std::sin(a1) * kRadius, 0},
               0.024f, 6);
  }
  // Three spokes to the hub, and the hub with a badge.
  b.Colour(0x2A2E35);
  for (float deg : {0.0f, 180.0f, 270.0f}) {
    const float a = deg * kPi / 180.0f;
    b.Cylinder({0, 0, 0.02f}, {std::cos(a) * kRadius, std::sin(a) * kRadius, 0}, 0.018f, 5);
  }
  b.Cylinder({0, 0, -0.03f}, {0, 0, 0.06f}, 0.06f, 10);
  b.Colour(0x3A7BD5);
  b.Cylinder({0, 0, -0.031f}, {0, 0, -0.036f}, 0.028f, 10);
  // The column into the dash.
  b.Colour(0x15181D);
  b.Cylinder({0, 0, 0.06f}, {0, 0, 0.3f}, 0.035f, 8);
  return b.Build();
}

}  // namespace kw::desktop
