#include "scenes/patrol/WorldEnvironments.h"

#include <string>

#include "engine_api/Camera.h"
#include "engine_api/Model.h"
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
      return {{0.12f, 0.12f, 0.15f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.2f, 0.21f, 0.24f, 1}, {0.15f, 0.15f, 0.25f, 1},
              {1.0f, 0.85f, 0.4f, 1}};
    case Look::Desert:
      return {{0.3f, 0.28f, 0.27f, 1}, {0.75f, 0.62f, 0.42f, 1}, {0.86f, 0.72f, 0.5f, 1}, {0.3f, 0.55f, 0.3f, 1},
              {0.6f, 0.45f, 0.3f, 1}};
    default:
      return {{0.25f, 0.25f, 0.27f, 1}, {0.45f, 0.45f, 0.45f, 1}, {0.62f, 0.63f, 0.6f, 1}, {0.7f, 0.68f, 0.62f, 1},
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

// A model of the scenery standing on the ground, turned by `yaw`; at night its windows and lamps
// are lit.
kw::GameObject& Scenery(kw::GameObject& parent, const char* model, const kw::Vec3& at, float yaw, int variant,
                        const kw::Color& paint, bool night) {
  auto& go = WorldPoint(parent, model, at, kw::Vec3(0, yaw, 0));
  auto* m = go.AddComponent<kw::ModelRenderer>();
  m->model = model;
  m->variant = variant;
  m->primary = paint;
  m->lightsOn = night;
  return go;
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
  // The land runs out to the horizon on both sides.
  WorldMesh(patch, "GroundRight", kw::PrimitiveType::Cube, kw::Vec3(197.5f, -0.1f, mid), kw::Vec3(400.0f, 0.1f, length),
            c.ground);
  WorldMesh(patch, "GroundLeft", kw::PrimitiveType::Cube, kw::Vec3(-222.5f, -0.1f, mid), kw::Vec3(400.0f, 0.1f, length),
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
  // Scenery on both sides, facing the road.
  const bool night = look == Look::CityNight;
  auto place = [&](const char* model, const kw::Vec3& at, float yaw, int variant, const kw::Color& paint) {
    return &Scenery(patch, model, at, yaw, variant, paint, night);
  };
  if (look == Look::Desert) {
    int n = 0;
    for (float dz = 6.0f; dz < length; dz += 24.0f, ++n) {
      const float jitter = static_cast<float>((n * 37) % 11);
      place("scenery.cactus", kw::Vec3(4.0f + jitter, 0, dz + jitter), jitter * 30.0f, 0, kw::Color::White());
      if (n % 2 == 0) place("scenery.rock", kw::Vec3(-28.0f - jitter * 2.0f, 0, dz + 8.0f), jitter * 40.0f, n, kw::Color::White());
      if (n % 3 == 1) place("scenery.rock", kw::Vec3(14.0f + jitter * 2.0f, 0, dz - 5.0f), jitter * 25.0f, n + 1, kw::Color::White());
      if (n % 3 == 2) place("scenery.cactus", kw::Vec3(-26.0f - jitter, 0, dz), jitter * 50.0f, 0, kw::Color::White());
    }
    // Telegraph poles along the far side of the road.
    for (float dz = 0.0f; dz < length; dz += 40.0f) place("scenery.pole", kw::Vec3(-23.5f, 0, dz), 90.0f, 0, kw::Color::White());
  } else {
    // Kerbs between the shoulders and the pavements.
    for (float x : {-3.4f, -21.6f})
      WorldMesh(patch, "Kerb", kw::PrimitiveType::Cube, kw::Vec3(x, 0.05f, mid), kw::Vec3(0.3f, 0.2f, length),
                kw::Color{0.72f, 0.72f, 0.7f, 1});
    const kw::Color walls[] = {{0.93f, 0.87f, 0.76f, 1}, {0.74f, 0.8f, 0.86f, 1}, {0.86f, 0.6f, 0.5f, 1},
                               {0.95f, 0.93f, 0.88f, 1}, {0.63f, 0.7f, 0.66f, 1}, {0.9f, 0.78f, 0.55f, 1}};
    int n = 0;
    for (float dz = 12.0f; dz < length; dz += 30.0f, ++n) {
      // Right side faces -x, the left side +x; sizes and colours cycle so no two neighbours match.
      const int right = (n * 5) % 6, left = (n * 5 + 3) % 6;
      place(n % 4 == 3 ? "scenery.shop" : "scenery.building", kw::Vec3(14.0f, 0, dz), -90.0f, right, walls[(n * 2) % 6]);
      place(n % 4 == 1 ? "scenery.shop" : "scenery.building", kw::Vec3(-39.0f, 0, dz + 8.0f), 90.0f, left,
            walls[(n * 2 + 3) % 6]);
      place("scenery.tree", kw::Vec3(0.5f, 0, dz + 12.0f), static_cast<float>(n * 50), n, kw::Color::White());
      place("scenery.tree", kw::Vec3(-25.5f, 0, dz - 2.0f), static_cast<float>(n * 70), n + 1, kw::Color::White());
      if (n % 3 == 0) place("scenery.roadsign", kw::Vec3(-2.6f, 0, dz + 5.0f), 180.0f, 0, kw::Color::White());
    }
    // At night every pole, on both pavements, throws a warm pool onto the road under its head.
    const auto lit = [&](kw::GameObject* pole) {
      if (!night) return;
      auto& pool = WorldPoint(*pole, "LampLight", kw::Vec3(0, 5.6f, 1.4f));
      auto* lamp = pool.AddComponent<kw::Light>();
      lamp->type = kw::LightType::Point;
      lamp->color = c.accent;
      lamp->range = 14.0f;
    };
    for (float dz = 0.0f; dz < length; dz += 50.0f) {
      auto* pole = place("scenery.lamp", kw::Vec3(-2.8f, 0, dz), -90.0f, 0, kw::Color::White());
      pole->name = "StreetLight";
      lit(pole);
      lit(place("scenery.lamp", kw::Vec3(-22.2f, 0, dz + 25.0f), 90.0f, 0, kw::Color::White()));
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
  // What stands behind the stopped car: shop fronts and a tree in town, rocks and cacti in the desert.
  auto backdrop = [&](const char* model, const kw::Vec3& at, float yaw, int variant, const kw::Color& paint) {
    Scenery(stage, model, at, yaw, variant, paint, look == Look::CityNight);
  };
  if (look == Look::Desert) {
    backdrop("scenery.rock", kw::Vec3(12.0f, 0, 4.0f), 20.0f, 1, kw::Color::White());
    backdrop("scenery.cactus", kw::Vec3(9.0f, 0, -3.0f), 0.0f, 0, kw::Color::White());
    backdrop("scenery.cactus", kw::Vec3(15.0f, 0, 9.0f), 70.0f, 0, kw::Color::White());
    backdrop("scenery.mesa", kw::Vec3(120.0f, 0, 10.0f), 90.0f, 1, kw::Color::White());
  } else {
    backdrop("scenery.shop", kw::Vec3(17.0f, 0, -6.0f), -90.0f, 0, kw::Color{0.93f, 0.87f, 0.76f, 1});
    backdrop("scenery.building", kw::Vec3(19.0f, 0, 10.0f), -90.0f, 4, kw::Color{0.74f, 0.8f, 0.86f, 1});
    backdrop("scenery.tree", kw::Vec3(8.0f, 0, 3.0f), 0.0f, 0, kw::Color::White());
    backdrop("scenery.lamp", kw::Vec3(7.0f, 0, -4.0f), -90.0f, 0, kw::Color::White());
  }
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
    // A skyline or a row of mesas far ahead, where the road meets the horizon.
    for (int i = 0; i < 9; ++i) {
      const float x = -12.5f + (static_cast<float>(i) - 4.0f) * 110.0f;
      auto& far = WorldPoint(view, "Far", kw::Vec3(x, 0, static_cast<float>(i % 3) * 30.0f), kw::Vec3(0, dunes ? 90.0f * (i % 2) : 0, 0));
      far.transform().SetLocalScale(kw::Vec3(dunes ? 1.6f : 2.5f));
      auto* m = far.AddComponent<kw::ModelRenderer>();
      m->model = dunes ? "scenery.mesa" : "scenery.building";
      m->variant = i;
      m->primary = colour;
      m->castShadows = false;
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
