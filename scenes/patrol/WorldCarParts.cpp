/*
 * Assembles a car from child objects hung on a root that the caller supplies. Two small helpers
 * add a child at a local pose, one with a mesh and one empty; the car functions use the empty kind
 * for moving parts and ray origins. Body and rays are both sized from the look, so a car needs the
 * same look passed to both.
 */
#include "scenes/patrol/WorldCarParts.h"

#include "engine_api/Model.h"
#include "engine_api/Physics.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"

kw::GameObject& WorldMesh(kw::GameObject& parent, const std::string& name, kw::PrimitiveType mesh,
                          const kw::Vec3& localPos, const kw::Vec3& size, const kw::Color& color,
                          const std::string& material) {
  auto& go = *parent.world().CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(localPos);
  auto* r = go.AddComponent<kw::MeshRenderer>();
  r->mesh = mesh;
  // The size goes to the mesh and not the transform, so children and colliders added to this
  // object keep unscaled units.
  r->meshScale = size;
  r->color = color;
  r->material = material;
  return go;
}

kw::GameObject& WorldPoint(kw::GameObject& parent, const std::string& name, const kw::Vec3& localPos,
                           const kw::Vec3& localEuler) {
  auto& go = *parent.world().CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(localPos);
  go.transform().SetLocalEulerAngles(localEuler);
  return go;
}

kw::GameObject& WorldCarBody(kw::GameObject& root, const WorldCarLook& look) {
  auto* box = root.AddComponent<kw::BoxCollider>();
  // Half the height lifts the box to stand on the root's origin: a height of 1.5 spans y 0 to 1.5.
  box->center = kw::Vec3(0, look.height * 0.5f, 0);
  box->size = kw::Vec3(look.width, look.height, look.length);
  auto& body = WorldPoint(root, "Body", kw::Vec3(0));
  auto* model = body.AddComponent<kw::ModelRenderer>();
  model->model = look.model;
  model->primary = look.paint;
  model->secondary = look.trim;
  // Traffic drives with its lamps on; the patrol car's siren is its own object.
  model->lightsOn = true;
  model->variant = -1;
  // With a height of 1.5 the chassis centre is at 0.25 + 0.375 = 0.625 and the cabin at 0.25 +
  // 0.75 + 0.33 = 1.33.
  const float chassisH = look.height * 0.5f;
  WorldPoint(body, "Chassis", kw::Vec3(0, 0.25f + chassisH * 0.5f, 0));
  const float cabinLen = look.van ? look.length * 0.8f : look.length * 0.5f;
  const float cabinZ = look.van ? -look.length * 0.08f : -look.length * 0.05f;
  auto& cabin = WorldPoint(body, "Cabin", kw::Vec3(0, 0.25f + chassisH + look.height * 0.22f, cabinZ));
  // A child of the cabin, so it moves with it.
  WorldPoint(cabin, "Window", kw::Vec3(-look.width * 0.46f, 0, cabinLen * 0.15f));
  const float wx = look.width * 0.5f, wz = look.length * 0.33f;
  const char* names[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
  // Paired with the names by index, so both arrays must keep the same order.
  const kw::Vec3 spots[4] = {{-wx, 0.35f, wz}, {wx, 0.35f, wz}, {-wx, 0.35f, -wz}, {wx, 0.35f, -wz}};
  for (int i = 0; i < 4; ++i) WorldPoint(body, names[i], spots[i]);
  return body;
}

void WorldCarRays(kw::GameObject& root, AIController& ai, const WorldCarLook& look) {
  const float y = look.height * 0.5f;
  // Starts 0.15 beyond the bumper, at z 2.35 for a length of 4.4, so the ray does not begin inside
  // the car's own collider.
  ai.Forward = &WorldPoint(root, "Forward", kw::Vec3(0, y, look.length * 0.5f + 0.15f));
  const float side = look.width * 0.5f + 0.15f;
  for (int i = 0; i < 3; ++i) {
    // Runs rear to front: a length of 4.4 gives -1.98, 0 and 1.98.
    const float z = (static_cast<float>(i) - 1.0f) * look.length * 0.45f;
    ai.Right.emplace_back(&WorldPoint(root, "RightRay" + std::to_string(i), kw::Vec3(side, y, z), kw::Vec3(0, 90, 0)));
    ai.Left.emplace_back(&WorldPoint(root, "LeftRay" + std::to_string(i), kw::Vec3(-side, y, z), kw::Vec3(0, -90, 0)));
  }
}
