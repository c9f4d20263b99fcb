#include "scenes/patrol/WorldTrafficCars.h"

#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Effects.h"
#include "engine_api/Model.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/CarIdentity.h"
#include "patrol/TrafficAIManager.h"
#include "scenes/patrol/WorldCarParts.h"

namespace {
struct TrafficModel {
  const char* name;
  const char* clip;  // the pull-over clip its name selects
  WorldCarLook look;
  bool police;
  // Where the driver's seat point sits in the body: the seated figure's hips come 0.14 m below
  // it. Set per body so the head clears the roof and shows in the side window.
  kw::Vec3 seat;
};

// Clips every traffic car carries; the pull-over clip is the one of its model.
std::vector<kw::ClipPtr> CarClips(const std::string& pullOverClip, const std::string& idleClip) {
  std::vector<kw::ClipPtr> clips;
  // The default clip: played on every activation, so a recycled car comes back in its rest pose.
  kw::AnimationClip idle(idleClip, 0.1f);
  idle.Position("Body", {{0.0f, {0, 0, 0}}}).Rotation("Body", {{0.0f, {0, 0, 0}}})
      .Scale("Body/Cabin/Window", {{0.0f, {1, 1, 1}}});
  clips.push_back(kw::AnimationClips::Register(idle));
  // Brakes, a dip of the nose, then the window opens for the officer.
  kw::AnimationClip pull(pullOverClip, 1.2f);
  pull.Position("Body", {{0.0f, {0, 0, 0}}, {0.5f, {0, -0.06f, 0.3f}}, {1.2f, {0, 0, 0}}})
      .Rotation("Body", {{0.0f, {0, 0, 0}}, {0.5f, {2.5f, 0, 0}}, {1.2f, {0, 0, 0}}})
      .EndEvent("OnWindowsDown");
  clips.push_back(kw::AnimationClips::Register(pull));
  kw::AnimationClip window("WindowsDown", 0.5f);
  window.Scale("Body/Cabin/Window", {{0.0f, {1, 1, 1}}, {0.5f, {1, 0.15f, 1}}});
  clips.push_back(kw::AnimationClips::Register(window));
  // The driver leaves: the body rolls away down the road, then the encounter ends.
  kw::AnimationClip away("LetGoCar", 1.5f);
  away.Scale("Body/Cabin/Window", {{0.0f, {1, 0.15f, 1}}, {0.4f, {1, 1, 1}}})
      .Position("Body", {{0.0f, {0, 0, 0}}, {0.4f, {0, 0, 1}}, {1.5f, {0, 0, 30}}})
      .EndEvent("OnComplete");
  clips.push_back(kw::AnimationClips::Register(away));
  kw::AnimationClip hit("CarHit", 0.4f);
  hit.Rotation("Body", {{0.0f, {0, 0, 0}}, {0.1f, {0, 8, 4}}, {0.25f, {0, -4, -2}}, {0.4f, {0, 0, 0}}});
  clips.push_back(kw::AnimationClips::Register(hit));
  kw::AnimationClip rear("Car Hit Rear", 0.4f);
  rear.Rotation("Body", {{0.0f, {0, 0, 0}}, {0.1f, {-5, 0, 0}}, {0.4f, {0, 0, 0}}});
  clips.push_back(kw::AnimationClips::Register(rear));
  return clips;
}

kw::Prefab MakeTrafficCar(const TrafficModel& model, std::shared_ptr<const CarID> carID,
                          std::shared_ptr<int> painted) {
  return kw::Prefab(model.name, [model, carID, painted](kw::GameObject& root) {
    root.tag = "TrafficCar";
    kw::GameObject& body = WorldCarBody(root, model.look);
    root.AddComponent<kw::Rigidbody>();  // kinematic: lets the lane markers tell the car its lane

    auto* ai = root.AddComponent<AIController>();
    ai->_carType = CarType::TrafficCar;
    ai->_PoliceInTraffic = model.police;
    ai->_XPos = -4.5f;
    ai->_TargetFollowDistance = 10.0f;
    ai->raycastDistance = 8.0f;
    ai->DirectionRaycastDistance = 5.0f;
    WorldCarRays(root, *ai, model.look);
    auto* outline = root.AddComponent<kw::Outline>();
    outline->outlineColor = kw::Color{1.0f, 0.85f, 0.1f, 1};
    outline->outlineWidth = 4.0f;
    outline->SetEnabled(false);
    ai->_outline = outline;
    // The lamps are the model's; this is the light they throw ahead.
    auto& lights = WorldPoint(root, "Headlights", kw::Vec3(0, 0.7f, model.look.length * 0.5f + 2.0f));
    auto* beam = lights.AddComponent<kw::Light>();
    beam->type = kw::LightType::Spot;
    beam->color = kw::Color{1, 0.95f, 0.8f, 1};
    beam->range = 14.0f;
    ai->headlights = &lights;
    // Traffic comes in the palette's colours, the next car never in the colour of the last.
    auto* paint = body.GetComponent<kw::ModelRenderer>();
    static const kw::Color kPaints[] = {{0.84f, 0.27f, 0.25f, 1}, {0.23f, 0.48f, 0.84f, 1}, {0.95f, 0.79f, 0.3f, 1},
                                        {0.3f, 0.69f, 0.31f, 1},  {0.96f, 0.96f, 0.96f, 1}, {0.17f, 0.17f, 0.17f, 1},
                                        {0.72f, 0.75f, 0.78f, 1}, {0.95f, 0.6f, 0.29f, 1}};
    if (!model.police) paint->primary = kPaints[(*painted)++ * 3 % 8];
    if (model.police) paint->variant = 0;

    auto* manager = root.AddComponent<TrafficAIManager>();
    auto& hazard = WorldPoint(root, "PulledOverHazards", kw::Vec3(0, 0.8f, -model.look.length * 0.5f));
    // Amber flashers over the tail lamps' outer ends.
    for (float x : {-1.0f, 1.0f})
      WorldMesh(hazard, x < 0 ? "HazardL" : "HazardR", kw::PrimitiveType::Cube,
                kw::Vec3(x * (model.look.width * 0.5f - 0.12f), -0.05f, -0.03f), kw::Vec3(0.16f, 0.12f, 0.05f),
                kw::Color{1, 0.6f, 0, 1}, "Lamp");
    // A pulled-over driver switches the dome light on, as officers ask: it lights the face under
    // the roof, which the sun leaves in the roof's shadow.
    // It hangs by the window, on the officer's side of the face.
    const kw::Vec3 domeAt = model.seat + kw::Vec3(-0.3f, 0.7f, 0.45f) - kw::Vec3(0, 0.8f, -model.look.length * 0.5f);
    auto* dome = WorldPoint(hazard, "DomeLight", domeAt).AddComponent<kw::Light>();
    dome->type = kw::LightType::Point;
    // A warm bulb's colour: at night it is most of the light on the face, and a whiter light
    // behind the window's tint leaves skin looking grey.
    dome->color = kw::Color{1.0f, 0.8f, 0.58f, 1};
    // Bright enough that a face lit only at its corners reads at the close-up, short enough that
    // it stays inside the cabin (the body's outer panels face away from it).
    dome->intensity = 3.2f;
    dome->range = 2.6f;
    hazard.SetActive(false);
    manager->_PulledOverAnim = &hazard;

    auto* identity = root.AddComponent<CarIdentity>();
    identity->_carID = carID;
    // The seat rides in the body, so the driver leaves with the car.
    identity->_CharacterPos = &WorldPoint(body, "DriverSeat", model.seat);

    auto* anim = root.AddComponent<kw::Animation>();
    const std::string idleName = std::string("CarIdle_") + model.name;
    for (auto& clip : CarClips(model.clip, idleName)) anim->AddClip(clip);
    anim->defaultClip = idleName;
    anim->playAutomatically = true;
  });
}
}  // namespace

std::vector<kw::Prefab> MakeWorldTrafficCars(std::shared_ptr<const CarID> carID) {
  // The seats follow each body's cabin: low in the sports car, high in the van, the head a hand
  // under the roof, the shoulders at the window's lower edge, and far enough forward that the
  // head shows in the front window rather than behind the door pillar.
  const TrafficModel models[] = {
      {"Car_1", "PulledOverAnimation-Car1", {{0.85f, 0.15f, 0.15f, 1}, 4.3f, 1.9f, 1.45f, false, "car.sedan"}, false, {-0.4f, 0.63f, 0.3f}},
      {"Car_2", "PulledOverAnimation-Car2", {{0.95f, 0.8f, 0.2f, 1}, 4.1f, 1.85f, 1.4f, false, "car.hatchback"}, false, {-0.39f, 0.68f, 0.2f}},
      {"Car_3", "PulledOverAnimation-Car3", {{0.2f, 0.6f, 0.3f, 1}, 4.6f, 2.0f, 1.5f, false, "car.suv"}, false, {-0.43f, 0.98f, 0.25f}},
      {"Van", "PulledOverAnimation-Van", {{0.9f, 0.9f, 0.92f, 1}, 5.2f, 2.1f, 2.2f, true, "car.van"}, false, {-0.44f, 1.14f, 1.25f}},
      {"Car_4", "PulledOverAnimation-Car4", {{0.3f, 0.3f, 0.35f, 1}, 4.4f, 1.95f, 1.45f, false, "car.sports"}, false, {-0.42f, 0.38f, -0.45f}},
      {"Car_5", "PulledOverAnimation-Car5", {{0.95f, 0.95f, 0.97f, 1}, 4.5f, 1.95f, 1.5f, false, "car.police.sedan"}, true, {-0.41f, 0.68f, 0.25f}},
  };
  std::vector<kw::Prefab> out;
  auto painted = std::make_shared<int>(0);
  for (const auto& m : models) out.push_back(MakeTrafficCar(m, carID, painted));
  return out;
}
