#include "scenes/patrol/WorldEnvironments.h"

#include <string>

#include "engine_api/Camera.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/EnvironmentManager.h"
#include "patrol/FollowScript.h"
#include "patrol/Rotate.h"
#include "patrol/ScanManager.h"
#include "scenes/patrol/WorldCarParts.h"

namespace {
enum class Look { CityDay, CityNight, Desert };

struct LookColours {
  kw::Color road, shoulder, ground, prop, accent;
};

LookColours ColoursOf(Look look) {
  switch (look) {
    case Look::CityNight:
      return {{0.12f, 0.12f, 0.15f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.08f, 0.1f, 0.1f, 1}, {0.15f, 0.15f, 0.25f, 1},
              {1.0f, 0.85f, 0.4f, 1}};
    case Look::Desert:
      return {{0.3f, 0.28f, 0.27f, 1}, {0.75f, 0.62f, 0.42f, 1}, {0.86f, 0.72f, 0.5f, 1}, {0.3f, 0.55f, 0.3f, 1},
              {0.6f, 0.45f, 0.3f, 1}};
    default:
      return {{0.25f, 0.25f, 0.27f, 1}, {0.45f, 0.45f, 0.45f, 1}, {0.35f, 0.55f, 0.3f, 1}, {0.7f, 0.68f, 0.62f, 1},
              {0.5f, 0.7f, 0.9f, 1}};
  }
}

void Trigger(kw::GameObject& parent, const std::string& name, const std::string& tag, const kw::Vec3& centre,
             const kw::Vec3& size) {
  auto& go = WorldPoint(parent, name, centre);
  go.tag = tag;
  auto* box = go.AddComponent<kw::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
}

// One road patch of length `length`, its start at the patch's own origin.
kw::GameObject& Patch(kw::GameObject& envRoot, const std::string& name, Look look, float length, float z) {
  const LookColours c = ColoursOf(look);
  auto& patch = WorldPoint(envRoot, name, kw::Vec3(0, 0, z));
  const float mid = length * 0.5f;
  auto& road = WorldMesh(patch, "Road", kw::PrimitiveType::Cube, kw::Vec3(-12.5f, -0.05f, mid),
                         kw::Vec3(14.0f, 0.1f, length), c.road, "Road");
  // The radar's ray comes to rest on the road surface.
  auto* ground = road.AddComponent<kw::BoxCollider>();
  ground->center = kw::Vec3(0, -0.45f, 0);
  ground->size = kw::Vec3(14.0f, 0.8f, length);
  WorldMesh(patch, "ShoulderRight", kw::PrimitiveType::Cube, kw::Vec3(-4.5f, -0.04f, mid), kw::Vec3(2.0f, 0.1f, length),
            c.shoulder);
  WorldMesh(patch, "ShoulderLeft", kw::PrimitiveType::Cube, kw::Vec3(-20.5f, -0.04f, mid), kw::Vec3(2.0f, 0.1f, length),
            c.shoulder);
  WorldMesh(patch, "GroundRight", kw::PrimitiveType::Cube, kw::Vec3(40.0f, -0.1f, mid), kw::Vec3(85.0f, 0.1f, length),
            c.ground);
  WorldMesh(patch, "GroundLeft", kw::PrimitiveType::Cube, kw::Vec3(-65.0f, -0.1f, mid), kw::Vec3(85.0f, 0.1f, length),
            c.ground);
  // The lines between the lanes: one strip each, drawn dashed by its material.
  for (float x : {-10.25f, -14.75f})
    WorldMesh(patch, "LaneLine", kw::PrimitiveType::Cube, kw::Vec3(x, 0.01f, mid), kw::Vec3(0.15f, 0.02f, length),
              kw::Color::White(), "DashedLine");
  // The cars learn their lane from these; the centres are the lanes' own x.
  Trigger(patch, "RightLane", "RightLane", kw::Vec3(-8.0f, 1.0f, mid), kw::Vec3(1.5f, 2.0f, length));
  Trigger(patch, "MidLane1", "MidLane1", kw::Vec3(-12.5f, 1.0f, mid), kw::Vec3(1.5f, 2.0f, length));
  Trigger(patch, "LeftLane", "LeftLane", kw::Vec3(-17.0f, 1.0f, mid), kw::Vec3(1.5f, 2.0f, length));
  // Driving onto this patch sends the one behind ahead.
  Trigger(patch, "NewPatch", "NewPatch", kw::Vec3(-12.5f, 1.5f, 20.0f), kw::Vec3(16.0f, 3.0f, 2.0f));
  // Scenery on both sides.
  int n = 0;
  for (float dz = 10.0f; dz < length; dz += 30.0f, ++n) {
    const float h = 8.0f + static_cast<float>((n * 7) % 5) * 6.0f;
    if (look == Look::Desert) {
      WorldMesh(patch, "Cactus", kw::PrimitiveType::Capsule, kw::Vec3(6.0f + static_cast<float>(n % 3) * 5.0f, 1.5f, dz),
                kw::Vec3(0.6f, 3.0f, 0.6f), c.prop);
      WorldMesh(patch, "Rock", kw::PrimitiveType::Sphere, kw::Vec3(-30.0f - static_cast<float>(n % 4) * 4.0f, 0.5f, dz + 12.0f),
                kw::Vec3(3.0f, 1.6f, 2.5f), c.accent);
    } else {
      for (float x : {10.0f, -35.0f}) {
        auto& block = WorldMesh(patch, "Building", kw::PrimitiveType::Cube, kw::Vec3(x, h * 0.5f, dz),
                                kw::Vec3(12.0f, h, 20.0f), c.prop, "Building");
        if (look == Look::CityNight) {
          auto& lit = WorldMesh(block, "Windows", kw::PrimitiveType::Cube, kw::Vec3(x > 0 ? -6.05f : 6.05f, 0, 0),
                                kw::Vec3(0.05f, h * 0.7f, 16.0f), c.accent, "Windows");
          lit.GetComponent<kw::MeshRenderer>()->emission = 0.8f;
        }
      }
    }
  }
  if (look != Look::Desert) {
    for (float dz = 0.0f; dz < length; dz += 50.0f) {
      auto& pole = WorldMesh(patch, "StreetLight", kw::PrimitiveType::Cylinder, kw::Vec3(-4.0f, 3.5f, dz),
                             kw::Vec3(0.2f, 7.0f, 0.2f), kw::Color{0.3f, 0.3f, 0.3f, 1});
      if (look == Look::CityNight) {
        auto* lamp = pole.AddComponent<kw::Light>();
        lamp->type = kw::LightType::Point;
        lamp->color = c.accent;
        lamp->range = 18.0f;
      }
    }
  }
  return patch;
}

// Where a pulled-over car stands, away from the road, seen by its own camera when the road
// camera is switched off.
kw::GameObject& PullOverStage(kw::GameObject& envRoot, Look look, float z) {
  const LookColours c = ColoursOf(look);
  auto& stage = WorldPoint(envRoot, "PullOverStage", kw::Vec3(400.0f, 0, z));
  WorldMesh(stage, "Tarmac", kw::PrimitiveType::Cube, kw::Vec3(0, -0.05f, 0), kw::Vec3(20.0f, 0.1f, 40.0f), c.road, "Road");
  WorldMesh(stage, "Verge", kw::PrimitiveType::Cube, kw::Vec3(14.0f, -0.08f, 0), kw::Vec3(10.0f, 0.1f, 40.0f), c.ground);
  WorldMesh(stage, "Backdrop", kw::PrimitiveType::Cube, kw::Vec3(18.0f, 6.0f, 0), kw::Vec3(1.0f, 12.0f, 40.0f), c.prop,
            "Building");
  auto& spot = WorldPoint(stage, "PullOverSpot", kw::Vec3(0, 0, 0));
  auto& cam = WorldPoint(stage, "PullOverCamera", kw::Vec3(-4.2f, 1.7f, -1.2f));
  auto* view = cam.AddComponent<kw::Camera>();
  view->depth = -1.0f;
  view->fieldOfView = 50.0f;
  cam.transform().LookAt(spot.transform().position() + kw::Vec3(-0.4f, 1.1f, 0.3f));
  return spot;
}

kw::GameObject& Environment(kw::GameObject& root, const std::string& name, Look look, float length,
                            std::vector<kw::Ref<kw::GameObject>>& patches, float stageZ) {
  auto& env = WorldPoint(root, name, kw::Vec3(0));
  // Patch B lies under the starting car, patch A ahead; the first marker met (on A) sends B on.
  // The three environments share one next-free place, so each lays its two patches to end
  // exactly there: the shorter desert patches start a little further up the road.
  auto& b = Patch(env, "PatchB", look, length, kWorldRoadEndZ - 2.0f * length);
  auto& a = Patch(env, "PatchA", look, length, kWorldRoadEndZ - length);
  patches = {&a, &b};
  auto& sun = WorldPoint(env, "Sun", kw::Vec3(0, 50, 0), look == Look::CityNight ? kw::Vec3(60, 30, 0) : kw::Vec3(50, -30, 0));
  auto* light = sun.AddComponent<kw::Light>();
  light->type = kw::LightType::Directional;
  light->intensity = look == Look::CityNight ? 0.25f : 1.0f;
  light->color = look == Look::Desert ? kw::Color{1, 0.93f, 0.8f, 1} : kw::Color::White();
  PullOverStage(env, look, stageZ);
  env.SetActive(false);
  return env;
}
}  // namespace

void BuildWorldEnvironments(kw::GameObject& root, EnvironmentManager& env, ScanManager& scan, kw::GameObject* camera) {
  auto& day = Environment(root, "CityDay", Look::CityDay, 378.6482f, env.CityDayPatches, 0.0f);
  auto& night = Environment(root, "CityNight", Look::CityNight, 378.6482f, env.CityNightPatches, 100.0f);
  auto& desert = Environment(root, "Desert", Look::Desert, 359.68f, env.DesertDayPatches, 200.0f);
  env.cityDayEnv = &day;
  env.cityNightEnv = &night;
  env.desertDayEnv = &desert;
  // Placements of the pulled-over scene: city by day, desert, city by night.
  auto spotOf = [](kw::GameObject& e) { return &e.transform().Find("PullOverStage/PullOverSpot")->gameObject(); };
  scan.pullOverLocation = {spotOf(day), spotOf(desert), spotOf(night)};

  // The patches' next free place: right after patch A, in every environment.
  env._ZPos = kWorldRoadEndZ;

  auto farView = [&](const std::string& name, const kw::Color& colour, bool dunes) -> kw::GameObject& {
    auto& view = WorldPoint(root, name, kw::Vec3(0));
    for (int i = 0; i < 9; ++i) {
      const float x = -12.5f + (static_cast<float>(i) - 4.0f) * 110.0f;
      const float h = dunes ? 25.0f + static_cast<float>(i % 3) * 10.0f : 60.0f + static_cast<float>((i * 5) % 4) * 30.0f;
      WorldMesh(view, "Far", dunes ? kw::PrimitiveType::Sphere : kw::PrimitiveType::Cube, kw::Vec3(x, h * 0.4f, 0),
                kw::Vec3(100.0f, h, 20.0f), colour, "FarView");
    }
    if (camera) {
      auto* follow = view.AddComponent<FollowScript>();
      follow->parentTransform = camera;
      follow->offset = kw::Vec3(0, -13.0f, 650.0f);
    }
    view.SetActive(false);
    return view;
  };
  env.CityFarView = &farView("CityFarView", kw::Color{0.45f, 0.5f, 0.6f, 1}, false);
  env.DesertFarView = &farView("DesertFarView", kw::Color{0.8f, 0.6f, 0.4f, 1}, true);
}
