/*
 * Builds the jointed parts of a low-poly person and works out where each part goes in a given
 * pose. The two halves meet at the joints: a part is modelled with its joint at the origin, and
 * the pose returns one matrix per part that carries this origin to the joint's place above the
 * feet. Both use the same upper limb lengths, so mesh and pose have to be changed together.
 * Neither half keeps any state, which lets a caller build the meshes once and ask for new matrices
 * each frame.
 */
#include "desktop/models/FigureModel.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace kw::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;
// With the hips at 0.9, a straight leg drops 0.44 to the knee and the shoe ends 0.45 below that,
// so the sole rests 0.01 above the ground. Changing a leg measure means changing this too.
constexpr float kHipY = 0.9f;
constexpr float kShoulderY = 0.5f;   // above the hips
constexpr float kShoulderX = 0.25f;
constexpr float kHipX = 0.1f;
// Each length sets both the upper limb's mesh and the drop to the elbow or knee in the pose. The
// forearm and shin carry their own lengths as plain numbers in their meshes.
constexpr float kUpperArm = 0.29f, kUpperLeg = 0.44f;

constexpr std::uint32_t kNavy = 0x1F2D4D;
constexpr std::uint32_t kNavyDark = 0x17223B;
constexpr std::uint32_t kShoe = 0x23201E;
const std::uint32_t kHairColours[] = {0x3B2A1E, 0x151515, 0xD9B35B, 0x9A4522, 0x8C8C8C};

// Decides the clothes, the sleeve colour, the belt and badge, and the cap, so a style added here
// gets them all.
bool Uniformed(FigureStyle s) { return s == FigureStyle::Officer || s == FigureStyle::OfficerLady; }

// Navy is baked into the mesh, while other styles are marked to take the renderer's colour, so
// differently dressed people can share one mesh.
void Top(MeshBuilder& b, FigureStyle s) {
  if (Uniformed(s)) b.Colour(kNavy);
  else b.Colour(Color::White(), Paint::Primary);
}
void Bottom(MeshBuilder& b, FigureStyle s) {
  if (Uniformed(s)) b.Colour(kNavyDark);
  else b.Colour(Color::White(), Paint::Secondary);
}

// One number holds both choices: the remainder by 5 is the shape and the quotient is the colour.
// For example 13 gives shape 3 (close crop) and colour 2 (0xD9B35B). The number must not be
// negative, since it ends up as an array index.
void Hair(MeshBuilder& b, int hair, bool cap, bool far) {
  b.Colour(kHairColours[(hair / kHairStyles) % 5]);
  const int shape = hair % kHairStyles;
  const Vec3 c(0, 0.13f, 0);
  // From afar only the long hair changes the outline enough to keep its extra box; the other
  // shapes share one coarse sphere.
  if (far) {
    b.Sphere(c + Vec3(0, 0.03f, -0.01f), {0.125f, 0.1f, 0.125f}, 6, 3);
    if (shape == 2) b.Box(c + Vec3(0, -0.09f, -0.05f), {0.25f, 0.2f, 0.12f});
    return;
  }
  switch (shape) {
    case 0:  // short
      b.Sphere(c + Vec3(0, 0.03f, -0.01f), {0.125f, 0.1f, 0.125f}, 8, 4);
      break;
    case 1:  // spiky top
      b.Sphere(c + Vec3(0, 0.03f, -0.01f), {0.124f, 0.09f, 0.124f}, 8, 4);
      // The spikes end at y = 0.30, above the cap's top at 0.28, so they would poke through it and
      // are left out under a cap.
      if (!cap) for (int i = -1; i <= 1; ++i) b.Cone(c + Vec3(i * 0.05f, 0.08f, 0), c + Vec3(i * 0.06f, 0.17f, -0.02f), 0.04f, 5);
      break;
    case 2:  // long, down to the shoulders
      b.Sphere(c + Vec3(0, 0.02f, -0.015f), {0.13f, 0.11f, 0.13f}, 8, 4);
      b.Box(c + Vec3(0, -0.09f, -0.05f), {0.25f, 0.2f, 0.12f}, 0.04f);
      break;
    case 3:  // close crop
      b.Sphere(c + Vec3(0, 0.04f, -0.01f), {0.118f, 0.08f, 0.118f}, 8, 3);
      break;
    default:  // bun
      b.Sphere(c + Vec3(0, 0.03f, -0.01f), {0.125f, 0.1f, 0.125f}, 8, 4);
      b.Sphere(c + Vec3(0, 0.06f, -0.13f), {0.06f, 0.06f, 0.06f}, 6, 4);
      break;
  }
}

}  // namespace

ModelMesh BuildFigurePart(FigureStyle style, FigurePart part, int hair, bool far) {
  MeshBuilder b;
  // Multiplies the rounding of the box edges, so the far version gets plain boxes without a second
  // set of calls.
  const float round = far ? 0.0f : 1.0f;
  const int limbSides = far ? 4 : 6;
  switch (part) {
    case FigurePart::Torso: {
      Bottom(b, style);
      b.Box({0, 0.06f, 0}, {0.36f, 0.16f, 0.22f}, 0.04f * round);              // hips
      Top(b, style);
      const float chest = style == FigureStyle::OfficerLady ? 0.38f : 0.42f;
      b.Box({0, 0.3f, 0}, {chest, 0.36f, 0.24f}, 0.06f * round);                // chest
      b.Box({0, 0.47f, 0}, {chest + 0.04f, 0.08f, 0.22f}, 0.04f * round);       // shoulders
      b.Colour(Color::White(), Paint::Skin);
      // Runs up to 0.62 while the head's joint sits at 0.6, so the overlap hides the seam when the
      // head nods.
      b.Cylinder({0, 0.5f, 0}, {0, 0.62f, 0}, 0.055f, limbSides);               // neck
      if (far) break;
      if (Uniformed(style)) {
        b.Colour(0x111317);
        b.Box({0, 0.13f, 0}, {0.38f, 0.05f, 0.24f});                            // belt
        b.Colour(0xE3B53A);
        // The chest's front face lies at z = 0.12. This box spans 0.118 to 0.128, so it stands
        // slightly proud and does not flicker against the shirt; the name tag, seam and glowing
        // strip use the same trick.
        b.Box({-0.1f, 0.36f, 0.123f}, {0.06f, 0.07f, 0.01f}, 0.01f);            // badge
        b.Colour(0xD9DEE8);
        b.Box({0.1f, 0.38f, 0.122f}, {0.07f, 0.02f, 0.01f});                    // name tag
        b.Colour(0x2A3550);
        b.Box({0, 0.3f, 0.121f}, {0.015f, 0.34f, 0.01f});                       // shirt seam
      } else if (style == FigureStyle::Dancer) {
        b.Colour(0xF2C94C, Paint::Glow);
        b.Box({0, 0.3f, 0.122f}, {0.3f, 0.04f, 0.01f});
      } else {
        b.Colour(0xFFFFFF, Paint::Primary);
        b.Box({0, 0.46f, 0.1f}, {0.16f, 0.05f, 0.05f});                         // collar
      }
      break;
    }
    case FigurePart::Head: {
      b.Colour(Color::White(), Paint::Skin);
      b.Sphere({0, 0.13f, 0}, {0.115f, 0.13f, 0.12f}, far ? 6 : 10, far ? 4 : 6);
      if (!far) {
        b.Box({0, 0.115f, 0.12f}, {0.03f, 0.05f, 0.04f}, 0.01f);                // nose
        for (float sx : {-1.0f, 1.0f}) b.Sphere({sx * 0.115f, 0.12f, 0}, {0.02f, 0.035f, 0.025f}, 5, 3);  // ears
        b.Colour(0x1B1B1F);
        for (float sx : {-1.0f, 1.0f}) {
          b.Box({sx * 0.045f, 0.15f, 0.108f}, {0.026f, 0.032f, 0.02f});         // eyes
          b.Box({sx * 0.048f, 0.19f, 0.108f}, {0.05f, 0.012f, 0.02f});          // brows
        }
        b.Colour(0x9E4B45);
        b.Box({0, 0.07f, 0.11f}, {0.06f, 0.014f, 0.02f});                       // mouth
      }
      const bool cap = Uniformed(style);
      Hair(b, hair, cap, far);
      if (cap) {
        b.Colour(kNavy);
        // Slightly wider than the usual hair radius of 0.125, so the hair stays inside the cap.
        b.Cylinder({0, 0.2f, -0.01f}, {0, 0.28f, -0.01f}, 0.13f, far ? 6 : 10);
        b.Colour(0x111317);
        b.Box({0, 0.2f, 0.1f}, {0.22f, 0.02f, 0.12f});                          // peak
        if (far) break;
        b.Colour(0xE3B53A);
        b.Box({0, 0.245f, 0.125f}, {0.05f, 0.05f, 0.02f});                      // cap badge
      }
      break;
    }
    case FigurePart::UpperArmL:
    case FigurePart::UpperArmR:
      Top(b, style);
      // The capsule's axis stops 0.04 short of the elbow, leaving its rounded end to fill the
      // joint as the forearm bends. The thigh does the same at the knee.
      b.Capsule({0, -0.02f, 0}, {0, -kUpperArm + 0.04f, 0}, 0.058f, limbSides);
      break;
    case FigurePart::ForearmL:
    case FigurePart::ForearmR:
      if (Uniformed(style)) b.Colour(kNavy);
      else b.Colour(Color::White(), Paint::Skin);  // rolled sleeves
      b.Capsule({0, -0.01f, 0}, {0, -0.22f, 0}, 0.05f, limbSides);
      b.Colour(Color::White(), Paint::Skin);
      b.Box({0, -0.29f, 0.005f}, {0.06f, 0.1f, 0.085f}, 0.02f * round);         // hand
      break;
    case FigurePart::ThighL:
    case FigurePart::ThighR:
      Bottom(b, style);
      b.Capsule({0, -0.02f, 0}, {0, -kUpperLeg + 0.03f, 0}, 0.075f, limbSides);
      break;
    case FigurePart::ShinL:
    case FigurePart::ShinR:
      Bottom(b, style);
      b.Capsule({0, -0.01f, 0}, {0, -0.36f, 0}, 0.065f, limbSides);
      b.Colour(kShoe);
      b.Box({0, -0.41f, 0.04f}, {0.1f, 0.08f, 0.24f}, 0.025f * round);          // shoe
      break;
  }
  return b.Build();
}

std::array<glm::mat4, kFigurePartCount> PoseFigure(FigurePose pose, float time) {
  // Joint angles in degrees; swing is forward (+) about x, spread is outward about z.
  struct Limb { float swing = 0, spread = 0, bend = 0; };
  // Both sides use the same signs: the side factor applied later mirrors the spread, so equal
  // values give a symmetrical pose. Whatever a pose does not set keeps the defaults given here.
  Limb armL, armR, legL, legR;
  float hipY = kHipY, lean = 0, headNod = 0, bodyYaw = 0, bob = 0;
  float bodyPitch = 0;
  armL.spread = armR.spread = 6;
  armL.bend = armR.bend = 8;
  switch (pose) {
    case FigurePose::Idle: {
      const float breathe = std::sin(time * 2.0f) * 2.0f;
      armL.swing = breathe;
      armR.swing = -breathe;
      break;
    }
    case FigurePose::Walking: {
      // The phase runs through 1.6 full strides per second. Each arm swings against the leg on its
      // own side.
      const float ph = time * 2.0f * kPi * 1.6f;
      const float s = std::sin(ph);
      legL.swing = 28 * s;
      legR.swing = -28 * s;
      // A knee folds only while its leg is behind the body: at s = -1 the left leg is 28 degrees
      // back with its knee at 50, and at s = 1 the knee is down to 5.
      legL.bend = std::max(0.0f, -s) * 45 + 5;
      legR.bend = std::max(0.0f, s) * 45 + 5;
      armL.swing = -24 * s;
      armR.swing = 24 * s;
      armL.bend = armR.bend = 20;
      // The body is lowest, at -0.02, when the legs are furthest apart and highest, at 0.015, when
      // they pass, which happens twice per stride.
      bob = std::abs(std::cos(ph)) * 0.035f - 0.02f;
      break;
    }
    case FigurePose::Sitting:
      // With the thigh swung to 88 degrees the knee is about 0.465 high, and the shin, bent back
      // by 85, hangs only 3 degrees off vertical, so the soles stay near the floor.
      hipY = 0.48f;
      legL.swing = legR.swing = 88;
      legL.bend = legR.bend = 85;
      legL.spread = -4;
      legR.spread = 4;
      armL.swing = armR.swing = 38;
      armL.bend = armR.bend = 45;
      armL.spread = armR.spread = -6;
      break;
    case FigurePose::HandsUp:
      armL.swing = armR.swing = 10;
      armL.spread = armR.spread = 150 + std::sin(time * 3.0f) * 3;
      armL.bend = armR.bend = -25;
      break;
    case FigurePose::Handcuffed:
      armL.swing = armR.swing = -28;
      armL.spread = armR.spread = -12;
      armL.bend = armR.bend = -50;  // forearms folded in behind the back
      headNod = 12;
      break;
    case FigurePose::Aiming:
      armR.swing = 88;
      armR.bend = 0;
      armR.spread = -8;
      armL.swing = 80;
      armL.spread = -30;
      armL.bend = 20;
      bodyYaw = 8;
      break;
    case FigurePose::Victory: {
      armL.spread = armR.spread = 155;
      armL.bend = armR.bend = 0;
      // Clipping the sine at zero keeps the feet on the ground for half of each cycle, which makes
      // separate hops.
      bob = std::max(0.0f, std::sin(time * 7.0f)) * 0.12f;
      legL.bend = legR.bend = 10;
      break;
    }
    case FigurePose::Down:
      hipY = 0.14f;
      bodyPitch = 90;   // face down along +z
      armL.spread = armR.spread = 160;
      break;
  }
  using glm::mat4;
  using glm::vec3;
  // The angle is negated so that a positive value swings something hanging below the joint towards
  // +z. Something standing above the joint tips the other way, which is why the head's nod is
  // negated again.
  auto rx = [](float deg) { return glm::rotate(mat4(1), glm::radians(-deg), vec3(1, 0, 0)); };
  auto rz = [](float deg) { return glm::rotate(mat4(1), glm::radians(deg), vec3(0, 0, 1)); };
  auto ry = [](float deg) { return glm::rotate(mat4(1), glm::radians(deg), vec3(0, 1, 0)); };
  auto tr = [](float x, float y, float z) { return glm::translate(mat4(1), vec3(x, y, z)); };

  // Every part's matrix starts with this one, so hip height, bob and turn carry the whole figure.
  mat4 root = tr(0, hipY + bob, 0) * ry(bodyYaw) * rx(bodyPitch) * rx(lean);
  std::array<mat4, kFigurePartCount> out{};
  out[static_cast<int>(FigurePart::Torso)] = root;
  out[static_cast<int>(FigurePart::Head)] = root * tr(0, 0.6f, 0) * rx(-headNod);
  auto arm = [&](FigurePart upper, FigurePart lower, float side, const Limb& l) {
    // Read from right to left: the arm swings about its shoulder, is then spread sideways, and
    // only then moves out to its side of the body. Swapping the rotations would change every pose
    // that uses both.
    const mat4 shoulder = root * tr(side * kShoulderX, kShoulderY - 0.04f, 0) * rz(side * l.spread) * rx(l.swing);
    out[static_cast<int>(upper)] = shoulder;
    out[static_cast<int>(lower)] = shoulder * tr(0, -kUpperArm, 0) * rx(l.bend);
  };
  arm(FigurePart::UpperArmL, FigurePart::ForearmL, -1, armL);
  arm(FigurePart::UpperArmR, FigurePart::ForearmR, 1, armR);
  auto leg = [&](FigurePart upper, FigurePart lower, float side, const Limb& l) {
    const mat4 hip = root * tr(side * kHipX, 0.0f, 0) * rz(side * l.spread) * rx(l.swing);
    out[static_cast<int>(upper)] = hip;
    // The bend has the opposite sign to the arm's, because a knee folds backwards and an elbow
    // forwards.
    out[static_cast<int>(lower)] = hip * tr(0, -kUpperLeg, 0) * rx(-l.bend);
  };
  leg(FigurePart::ThighL, FigurePart::ShinL, -1, legL);
  leg(FigurePart::ThighR, FigurePart::ShinR, 1, legR);
  return out;
}

}  // namespace kw::desktop
