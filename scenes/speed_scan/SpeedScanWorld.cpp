#include <cmath>
#include <string>

#include "engine_api/Audio.h"
#include "engine_api/Camera.h"
#include "engine_api/Model.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "presentation/TallScreenView.h"
#include "scenes/speed_scan/SpeedScanBuilders.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/GameManager_Cs.h"
#include "speed_scan/PlayerController_CS.h"
#include "speed_scan/SearchCarController_Cs.h"
#include "speed_scan/SoundClips_Cs.h"
#include "speed_scan/UpgradeManager_Cs.h"

namespace {
// Where things stand on the roadside: the road runs along z, traffic comes from -z; the mid lane
// is x = 0, the right lane x = 6.5, and the patrol car waits on the right shoulder.
const kw::Vec3 kPatrolSpot{11.0f, 0, 0};
constexpr float kRoadCentreX = 3.25f;

kw::GameObject* Object(kw::World& world, const std::string& name, const kw::Vec3& at,
                       kw::Transform* parent = nullptr) {
  kw::GameObject* go = world.CreateGameObject(name, parent);
  go->transform().SetPosition(at);
  return go;
}

kw::GameObject* View(kw::World& world, kw::Transform* parent, const std::string& name, const kw::Vec3& at,
                     const kw::Vec3& lookAt) {
  kw::GameObject* go = Object(world, name, at, parent);
  go->transform().SetRotation(kw::LookRotation(lookAt - at));
  return go;
}

kw::MeshRenderer* Slab(kw::World& world, kw::Transform* parent, const std::string& name, const kw::Vec3& at,
                       const kw::Vec3& size, const kw::Color& color, const std::string& material = "") {
  kw::GameObject* go = Object(world, name, at, parent);
  auto* mesh = go->AddComponent<kw::MeshRenderer>();
  mesh->mesh = kw::PrimitiveType::Cube;
  mesh->meshScale = size;
  mesh->color = color;
  mesh->material = material;
  mesh->castShadows = false;
  return mesh;
}

kw::GameObject* Trigger(kw::World& world, const std::string& name, const std::string& tag, const kw::Vec3& at,
                        const kw::Vec3& size) {
  kw::GameObject* go = Object(world, name, at);
  go->tag = tag;
  auto* box = go->AddComponent<kw::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  return go;
}

void BuildRoad(kw::World& world) {
  kw::GameObject* road = world.CreateGameObject("Road");
  // The ground carries the patrol car when a bump sets it rolling.
  auto* ground = Object(world, "Ground", {kRoadCentreX, -0.5f, 0}, &road->transform());
  ground->AddComponent<kw::BoxCollider>()->size = {200, 1, 400};
  Slab(world, &road->transform(), "Grass", {kRoadCentreX, -0.05f, 0}, {200, 0.1f, 400}, {0.32f, 0.55f, 0.28f, 1},
       "Grass");
  Slab(world, &road->transform(), "Asphalt", {kRoadCentreX, 0.0f, 0}, {15, 0.04f, 400}, {0.22f, 0.22f, 0.24f, 1},
       "Road");
  Slab(world, &road->transform(), "Shoulder", {kPatrolSpot.x, 0.0f, 0}, {4.5f, 0.05f, 400}, {0.5f, 0.48f, 0.45f, 1});
  for (int i = -20; i < 20; ++i)
    Slab(world, &road->transform(), "LaneMark" + std::to_string(i + 20), {kRoadCentreX, 0.03f, i * 10.0f},
         {0.25f, 0.02f, 4.0f}, {0.95f, 0.95f, 0.9f, 1});
  for (float x : {-3.8f, 10.3f})
    Slab(world, &road->transform(), x < 0 ? "EdgeLeft" : "EdgeRight", {x, 0.03f, 0}, {0.2f, 0.02f, 400},
         {0.95f, 0.85f, 0.2f, 1});
  // Scenery either side: trees and houses back from the road, lamps along the shoulder.
  kw::GameObject* scenery = world.CreateGameObject("Scenery");
  const char* kinds[] = {"scenery.tree", "scenery.house", "scenery.tree", "scenery.building", "scenery.tree"};
  for (int i = 0; i < 14; ++i) {
    const float z = -120.0f + i * 18.0f;
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? -14.0f - (i % 3) * 4.0f : 22.0f + (i % 2) * 5.0f;
      auto* m = Object(world, "Scenery" + std::to_string(i * 2 + side), {x, 0, z}, &scenery->transform())
                    ->AddComponent<kw::ModelRenderer>();
      m->model = kinds[(i + side) % 5];
      m->variant = i % 3;
      m->primary = side == 0 ? kw::Color{0.85f, 0.75f, 0.6f, 1} : kw::Color{0.7f, 0.8f, 0.9f, 1};
    }
    // None just ahead of the patrol car: it would stand in the middle of the play view.
    if (std::abs(z - kPatrolSpot.z) < 10.0f) continue;
    auto* lamp = Object(world, "Lamp" + std::to_string(i), {13.5f, 0, z}, &scenery->transform())
                     ->AddComponent<kw::ModelRenderer>();
    lamp->model = "scenery.lamp";
  }
}
}  // namespace

SpeedScanWorldParts BuildSpeedScanWorld(kw::World& world, const std::vector<SpeedScanLevel>& levels) {
  kw::GameObject* sun = world.CreateGameObject("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<kw::Light>()->intensity = 1.1f;
  BuildRoad(world);

  kw::GameObject* camObject = world.CreateGameObject("Main Camera");
  camObject->tag = "MainCamera";
  auto* camera = camObject->AddComponent<kw::Camera>();
  camera->fieldOfView = 55.0f;
  // On a tall phone the roadside view opens up, so the patrol car stays clear of the buttons.
  camObject->AddComponent<TallScreenView>()->baseFov = camera->fieldOfView;
  camObject->AddComponent<kw::AudioListener>();
  auto* cam = camObject->AddComponent<CameraFollow_CS>();
  auto* look = camObject->AddComponent<SearchCarController_Cs>();
  look->Cam = camera;
  look->sensitivity = 1.5f;
  look->SetEnabled(false);  // only while a driver's record shows

  kw::GameObject* views = world.CreateGameObject("Views");
  kw::Transform* v = &views->transform();
  cam->_AtStart = View(world, v, "AtStart", {4.5f, 2.6f, 9.0f}, {11.0f, 1.0f, 0.5f});
  cam->_UpgradeView = View(world, v, "UpgradeView", {15.5f, 2.2f, 6.5f}, {11.0f, 0.8f, 0});
  cam->_OriginalPos = View(world, v, "OriginalPos", {17.5f, 8.0f, 13.0f}, {2.0f, 0, -20.0f});
  cam->_PullOverTarget = {View(world, v, "PullOverRight", {12.5f, 5.0f, 15.0f}, {5.0f, 0, -14.0f}),
                          View(world, v, "PullOverMid", {7.0f, 5.0f, 15.0f}, {0, 0, -14.0f})};
  // Over the road behind the strip, clear of the patrol car, looking up the road at the strip.
  cam->_SpikePullOverTarget = View(world, v, "SpikeView", {6.0f, 9.0f, 4.0f}, {3.0f, 0, -14.0f});
  cam->_CarRunAway = View(world, v, "CarRunAway", {15.0f, 6.0f, 8.0f}, {2.0f, 0, 26.0f});
  cam->_CarRunAwaySecond = View(world, v, "CarRunAwaySecond", {13.0f, 6.0f, 2.0f}, {2.0f, 0, 32.0f});
  // The record view looks across at the parked car, inside the look-around camera's window.
  kw::GameObject* record = Object(world, "RecordView", {10.0f, 1.9f, 45.0f}, v);
  record->transform().SetEulerAngles({4, 270, 0});
  cam->_AfterPullOver = record;
  camObject->transform().SetPositionAndRotation(cam->_AtStart->transform().position(),
                                                cam->_AtStart->transform().rotation());

  kw::GameObject* spot = Object(world, "PlayerSpot", kPatrolSpot);
  kw::GameObject* parked = Object(world, "PullOverLocation", {kRoadCentreX, 0, 45.0f});

  // The scanner: a mount turned back down the road, the beam inside it and the drawn line.
  kw::GameObject* scanner = world.CreateGameObject("Scanner");
  auto* pc = scanner->AddComponent<PlayerController_CS>();
  // Placed on the car in use by the garage; these are its place on the car.
  kw::GameObject* mount = Object(world, "ScannerMount", kw::Vec3(-1.15f, 1.25f, 0.4f),
                                 &scanner->transform());
  mount->transform().SetLocalEulerAngles({0, -55, 0});
  kw::GameObject* beam = world.CreateGameObject("Beam", &mount->transform());
  beam->transform().SetLocalEulerAngles({0, 265, 0});
  pc->_MainRaycast = beam;
  kw::GameObject* line = world.CreateGameObject("BeamLine", &scanner->transform());
  auto* lineRenderer = line->AddComponent<kw::LineRenderer>();
  lineRenderer->width = 0.12f;
  lineRenderer->color = {1.0f, 0.15f, 0.1f, 1};
  pc->_LineRenderer = lineRenderer;
  line->SetActive(false);  // drawn from the first swing on
  pc->raycastDistance = 45.0f;
  pc->sensitivity = 1.2f;
  pc->tutorialLayer = kw::LayerMask::Of(8);
  kw::LayerMask::SetLayerName(8, "Tutorial");

  auto* actions = world.CreateGameObject("ActionManager")->AddComponent<ActionManager_Cs>();
  actions->_PlayerCarPos = spot;
  actions->_PullOverLocation = parked;
  kw::GameObject* spike = Trigger(world, "Spike", "Spike", {kRoadCentreX, 0.1f, -12.0f}, {15, 1.2f, 1.5f});
  spike->transform().SetLocalScale({3.5f, 1, 1});
  // The strip drawn deeper and with taller spikes than the one to scale, so it shows across the
  // road from the patrol car's view; the trigger keeps its own size.
  kw::GameObject* stripLook = world.CreateGameObject("Strip", &spike->transform());
  stripLook->transform().SetLocalScale({1, 1.8f, 3.0f});
  auto* strip = stripLook->AddComponent<kw::ModelRenderer>();
  strip->model = "prop.spikestrip";
  strip->primary = {0.75f, 0.75f, 0.8f, 1};
  spike->SetActive(false);
  actions->_Spike = spike;
  actions->_PathEnd = Trigger(world, "PathEnd", "PathEnd", {kRoadCentreX, 1, 75.0f}, {30, 4, 2});

  auto* clips = world.CreateGameObject("SoundClips")->AddComponent<SoundClips_Cs>();
  clips->_AmbianceSound = kw::AudioClips::Find("speedScanAmbience");
  clips->_CarSkidSound = kw::AudioClips::Find("carSkid");
  clips->_WalkyTalkySound = kw::AudioClips::Find("walkieTalkie");
  clips->_SpikePlantSound = kw::AudioClips::Find("spikePlant");

  kw::GameObject* modeObject = world.CreateGameObject("GameManager");
  modeObject->SetActive(false);
  auto* mode = modeObject->AddComponent<GameManager_Cs>();
  mode->_AllLevelsPrefabs = MakeSpeedScanLevels(levels);
  mode->_LevelParent = world.CreateGameObject("SpeedScanLevels");
  auto* officer = Object(world, "Officer", kPatrolSpot + kw::Vec3(-2.0f, 0, 2.5f))->AddComponent<kw::ModelRenderer>();
  officer->model = "person.officer";
  officer->primary = {0.12f, 0.2f, 0.45f, 1};
  officer->transform().SetEulerAngles({0, 235, 0});
  mode->_Character = &officer->gameObject();

  kw::GameObject* garageObject = world.CreateGameObject("UpgradeManager_Cs");
  garageObject->SetActive(false);
  auto* garage = garageObject->AddComponent<UpgradeManager_Cs>();
  garage->_PlayerCars = MakeSpeedScanPatrolCars();
  garage->_playerPos = spot;
  return {mode, garage};
}
