#pragma once
// Building blocks shared by every car of the patrol world: primitive meshes, the chassis with
// cabin, windows and wheels, and the look-ahead ray origins the car's driving uses.
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Render.h"

class AIController;

// A child object at a local position with one primitive mesh.
kw::GameObject& WorldMesh(kw::GameObject& parent, const std::string& name, kw::PrimitiveType mesh,
                          const kw::Vec3& localPos, const kw::Vec3& size, const kw::Color& color,
                          const std::string& material = "");
// An empty child at a local pose.
kw::GameObject& WorldPoint(kw::GameObject& parent, const std::string& name, const kw::Vec3& localPos,
                           const kw::Vec3& localEuler = kw::Vec3(0));

struct WorldCarLook {
  kw::Color paint;
  float length = 4.4f;
  float width = 2.0f;
  float height = 1.5f;
  bool van = false;
  const char* model = "car.sedan";          // the window's model (assets/looks/models.json)
  kw::Color trim{0.12f, 0.17f, 0.36f, 1};   // police livery band
};

// The visible body: a child named "Body" carrying the car's model, with the pieces the car's
// clips move as empty children (chassis, cabin with its "Window", wheels "Wheel_FL", "Wheel_FR",
// "Wheel_RL", "Wheel_RR"), and a solid box collider on the root.
kw::GameObject& WorldCarBody(kw::GameObject& root, const WorldCarLook& look);
// The ahead ray at the bumper and three side rays each way, outside the car's own box.
void WorldCarRays(kw::GameObject& root, AIController& ai, const WorldCarLook& look);
