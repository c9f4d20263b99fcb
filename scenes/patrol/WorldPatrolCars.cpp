#include "scenes/patrol/WorldPatrolCars.h"

#include <string>

#include "engine_api/Model.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/LightComponents.h"
#include "patrol/PlayerComponents.h"
#include "patrol/PlayerMovement.h"
#include "patrol/RotateTyres.h"
#include "presentation/LightsBlinker.h"
#include "scenes/patrol/WorldCarParts.h"

namespace {
struct PatrolModel {
  const char* name;
  WorldCarLook look;
  float speed;
  float sensitivity;
};

struct SirenKind {
  const char* name;
  kw::Color left, right;
  float width;
};

const SirenKind kSirens[kWorldSirenCount] = {
    {"Siren_RedBlue", {1, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 1, 1}, 1.3f},
    {"Siren_Dome", {1, 0.15f, 0.1f, 1}, {1, 0.15f, 0.1f, 1}, 0.45f},
    {"Siren_TwinBlue", {0.1f, 0.3f, 1, 1}, {0.1f, 0.5f, 1, 1}, 1.0f},
    {"Siren_Amber", {1, 0.65f, 0.05f, 1}, {1, 0.65f, 0.05f, 1}, 1.5f},
    {"Siren_Disco", {0.9f, 0.1f, 0.9f, 1}, {0.1f, 1, 0.4f, 1}, 1.2f},
};

void AddSiren(kw::GameObject& car, PlayerComponents& parts, const SirenKind& kind, int style, float roof,
              bool shown) {
  auto& siren = WorldPoint(car, kind.name, kw::Vec3(0, roof, -0.3f));
  auto* bar = siren.AddComponent<kw::ModelRenderer>();
  bar->model = "car.part.siren";
  bar->variant = style;
  // The lit lenses over the bar's own, switched in turn by the blinker.
  auto& flash = WorldPoint(siren, "Flash", kw::Vec3(0, 0.16f, 0));
  const bool dome = kind.width < 0.6f;
  const kw::Vec3 lens = dome ? kw::Vec3(0.4f, 0.42f, 0.4f) : kw::Vec3(kind.width * 0.5f - 0.06f, 0.15f, 0.32f);
  auto lamp = [&](const char* name, float x, const kw::Color& colour) -> kw::GameObject& {
    auto& go = WorldPoint(flash, name, kw::Vec3(dome ? 0.0f : x, dome ? -0.06f : 0.0f, 0));
    go.transform().SetLocalScale(lens);
    auto* m = go.AddComponent<kw::ModelRenderer>();
    m->model = "car.part.sirenlight";
    m->primary = colour;
    m->castShadows = false;
    // Each lens carries its own glow, so the road under the car turns red and blue in turn as
    // the blinker swaps the lenses.
    auto* glow = go.AddComponent<kw::Light>();
    glow->type = kw::LightType::Point;
    glow->color = colour;
    glow->range = 12.0f;
    return go;
  };
  auto& left = lamp("Left", -kind.width * 0.25f, kind.left);
  auto& right = lamp("Right", kind.width * 0.25f, kind.right);
  auto* blinker = flash.AddComponent<LightsBlinker>();
  blinker->lightsGroup1.emplace_back(&left);
  blinker->lightsGroup2.emplace_back(&right);
  blinker->blinkSpeed = 0.25f;
  flash.SetActive(false);
  siren.AddComponent<LightComponents>()->myLight = &flash;
  siren.SetActive(shown);
  parts.mySirens.emplace_back(&siren);
}

kw::Prefab MakePatrolCar(const PatrolModel& model) {
  return kw::Prefab(model.name, [model](kw::GameObject& root) {
    root.tag = "Player";
    kw::GameObject& body = WorldCarBody(root, model.look);
    body.GetComponent<kw::ModelRenderer>()->lightsOn = false;
    auto* trigger = root.AddComponent<kw::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = kw::Vec3(0, 0.95f, 0);
    trigger->size = kw::Vec3(model.look.width + 0.3f, model.look.height - 0.3f, model.look.length + 0.4f);
    root.AddComponent<kw::Rigidbody>();

    auto* ai = root.AddComponent<AIController>();
    ai->_carType = CarType::PoliceCar;
    ai->Carspeed = ai->OriginalSpeed = model.speed;
    ai->_XPos = -4.5f;
    ai->_TargetFollowDistance = 12.0f;
    ai->raycastDistance = 12.0f;
    ai->DirectionRaycastDistance = 5.0f;
    WorldCarRays(root, *ai, model.look);

    auto* parts = root.AddComponent<PlayerComponents>();
    parts->_CameraLookAt = &WorldPoint(root, "CameraLookAt", kw::Vec3(0, 1.2f, 0));
    parts->_CameraLookAtTarget = &WorldPoint(root, "CameraLookAtTarget", kw::Vec3(0, 1.2f, 8));
    parts->_CamUpgradeView = &WorldPoint(root, "CamUpgradeView", kw::Vec3(0, 0.6f, 4), kw::Vec3(0, 150, 0));
    parts->_CarComponents = &body;
    auto& interior = WorldPoint(root, "Interior", kw::Vec3(0));
    // The chase cockpit: dashboard, dials, windscreen frame, and the wheel the joystick turns
    // (built round its local z, tilted towards the driver).
    // The cockpit model carries the bonnet seen over the dash, in this car's paint.
    auto& dash = WorldPoint(interior, "Dashboard", kw::Vec3(0));
    auto* cockpit = dash.AddComponent<kw::ModelRenderer>();
    cockpit->model = "car.part.cockpit";
    cockpit->primary = model.look.paint;
    auto& wheel = WorldPoint(interior, "SteeringWheel", kw::Vec3(-0.45f, 0.99f, 0.3f), kw::Vec3(22, 0, 0));
    wheel.AddComponent<kw::ModelRenderer>()->model = "car.part.steeringwheel";
    // The driver's eyes, a little behind the wheel and looking a few degrees down the road, so
    // the top of the wheel, the dials and the bonnet sit under the view and the road above them.
    parts->_CameraInteriorPos =
        &WorldPoint(interior, "CameraInteriorPos", kw::Vec3(-0.45f, 1.36f, -0.28f), kw::Vec3(5, 0, 0));
    interior.SetActive(false);
    parts->_CarInterior = &interior;
    AddWorldSirens(root, *parts, model.look.height + 0.05f);
    for (const char* name : {"Body/Wheel_FR", "Body/Wheel_RR"}) {
      if (kw::Transform* t = root.transform().Find(name)) {
        auto* spin = t->gameObject().AddComponent<RotateTyres>();
        spin->speed = 540.0f;
        spin->ForwardX = true;
        spin->SetEnabled(false);
        parts->rightSideTyres.emplace_back(spin);
      }
    }

    auto* movement = root.AddComponent<PlayerMovement>();
    movement->sensitivity = model.sensitivity;
    movement->JSsenstivity = 50;
    movement->steer = &wheel;
  });
}
}  // namespace

void AddWorldSirens(kw::GameObject& car, PlayerComponents& parts, float roof) {
  for (int i = 0; i < kWorldSirenCount; ++i) AddSiren(car, parts, kSirens[i], i, roof, i == 0);
}

std::vector<kw::Prefab> MakeWorldPatrolCars() {
  const PatrolModel models[] = {
      // Each garage car is its own body; the band is the livery's contrast colour.
      {"PatrolCar_Cruiser", {{0.96f, 0.96f, 0.97f, 1}, 4.6f, 2.0f, 1.5f, false, "car.police.sedan", {0.1f, 0.16f, 0.4f, 1}}, 24.0f, 0.5f},
      {"PatrolCar_Interceptor", {{0.1f, 0.1f, 0.12f, 1}, 4.8f, 2.0f, 1.35f, false, "car.police.muscle", {0.95f, 0.95f, 0.96f, 1}}, 26.0f, 0.55f},
      {"PatrolCar_Ranger", {{0.96f, 0.96f, 0.97f, 1}, 4.9f, 2.1f, 1.8f, false, "car.police.suv", {0.16f, 0.38f, 0.24f, 1}}, 23.0f, 0.5f},
      {"PatrolCar_Highway", {{0.15f, 0.27f, 0.62f, 1}, 4.7f, 2.0f, 1.45f, false, "car.police.sports", {0.96f, 0.96f, 0.97f, 1}}, 27.0f, 0.6f},
      {"PatrolCar_Retro", {{0.93f, 0.89f, 0.7f, 1}, 4.5f, 1.95f, 1.5f, false, "car.police.hatchback", {0.1f, 0.1f, 0.12f, 1}}, 25.0f, 0.5f},
  };
  std::vector<kw::Prefab> out;
  for (const auto& m : models) out.push_back(MakePatrolCar(m));
  return out;
}
