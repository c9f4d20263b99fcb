/*
 * Turns the level list of a JSON document into settings, and settings into prefabs whose builder
 * lambdas put the objects and components together when the prefab is built. Reading and building
 * are separate: the reader checks ranges and fills plain values, and the level builder copies
 * those into components without checking them again. The runaway is a prefab of its own, passed to
 * the level builder and handed on only to chase levels. Within a builder, parts are made before
 * the component that keeps pointers to them.
 */
#include "scenes/patrol/WorldLevels.h"

#include "engine_api/Animation.h"
#include "engine_api/Content.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/AIController.h"
#include "patrol/ChangeSkybox.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/FogStateController.h"
#include "patrol/LaneManager.h"
#include "patrol/LevelScript.h"
#include "patrol/TrafficSpawner.h"
#include "scenes/patrol/WorldCarParts.h"
#include "scenes/patrol/WorldIdentityRecords.h"

namespace {
// Upper limit for the open-ended counts and fog distances, small enough that adding 1 to it still
// fits an int.
constexpr int kMany = 1000000;

std::vector<WorldLevelSettings> ReadWorldLevels(const kw::ContentNode& root) {
  std::vector<WorldLevelSettings> out;
  for (const kw::ContentNode& l : root.Object()["levels"].List(1)) {
    l.Object();
    WorldLevelSettings s;
    s.title = l["title"].Text(true);
    s.environment = l["environment"].OneOf<SkyboxRequired>({{"cityDay", SkyboxRequired::cityDay},
                                                            {"cityNight", SkyboxRequired::cityNight},
                                                            {"desert", SkyboxRequired::desert}});
    s.letGo = l["letGo"].Share();
    s.fine = l["fine"].Share();
    s.arrest = l["arrest"].Share();
    s.chase = l["chase"].Flag();
    s.offerCar = l["offerCar"].Whole(-1, kMany);
    // The file gives the number of lanes and the enum counts from the narrowest road: 2 becomes 0
    // and 4 becomes 2. The range check comes first, so the cast can't leave those three values.
    s.lanes = static_cast<TotalLanes>(l["lanes"].Whole(2, 4) - 2);
    s.maxCars = l["maxCars"].Whole(1, kMany);
    s.carPerPrefab = l["carPerPrefab"].Whole(1, kMany);
    s.spawnDistance = l["spawnDistance"].Number(0.0f, 100000.0f);
    // The range above starts at 0, so a distance of exactly 0 has to be refused separately.
    if (s.spawnDistance <= 0.0f) l["spawnDistance"].Fail("a distance above 0");
    s.fogColor = l["fogColor"].Colour();
    s.fogStart = l["fogStart"].Whole(0, kMany);
    // The end must lie beyond the start: a start of 80 needs at least 81. The limit is one above
    // that of the start, so a start of 1000000 still leaves 1000001 as a valid end.
    s.fogEnd = l["fogEnd"].Whole(s.fogStart + 1, kMany + 1);
    s.useFog = l["useFog"].Flag();
    out.push_back(s);
  }
  return out;
}
}  // namespace

std::vector<WorldLevelSettings> ParseWorldLevels(const std::string& jsonText, const std::string& source) {
  // The parsed document is a temporary that lives until the end of this statement, long enough for
  // the whole read.
  return ReadWorldLevels(kw::ContentDocument::Parse(jsonText, source)->root());
}

std::vector<WorldLevelSettings> LoadWorldLevels(const std::string& path) {
  return ReadWorldLevels(kw::ContentDocument::Load(path)->root());
}

kw::Prefab MakeWorldRunaway() {
  return kw::Prefab("RunawayCar", [](kw::GameObject& root) {
    root.tag = "Runaway";  // neither lockable by the radar nor released by a touch
    const WorldCarLook look{{0.6f, 0.1f, 0.6f, 1}, 4.5f, 1.95f, 1.35f, false, "car.sports"};
    kw::GameObject& body = WorldCarBody(root, look);
    root.AddComponent<kw::Rigidbody>();
    auto* ai = root.AddComponent<AIController>();
    ai->_carType = CarType::ChaseCar;
    ai->_XPos = -4.5f;
    ai->raycastDistance = 14.0f;
    ai->DirectionRaycastDistance = 5.0f;
    WorldCarRays(root, *ai, look);
    auto* chase = root.AddComponent<ChaseAIManager>();
    // The offer's words live on the HUD, which exists by the time the runaway is built.
    chase->chaseText = root.world().Find("HUD/Gameplay/ChaseText");
    chase->carBody = &body;
    chase->carBodyPosCutscene = &WorldPoint(root, "CutsceneBodyPos", kw::Vec3(0, 0, 0), kw::Vec3(0, 0, 180));
    chase->chaseCutsceneCamPos = &WorldPoint(root, "CutsceneCamPos", kw::Vec3(-6, 3.5f, -7), kw::Vec3(18, 40, 0));
    auto& cone = WorldPoint(root, "HelicopterCone", kw::Vec3(0, 12, 0));
    auto& beam = WorldMesh(cone, "Searchlight", kw::PrimitiveType::Cylinder, kw::Vec3(0), kw::Vec3(3, 12, 3),
                           kw::Color{1, 1, 0.8f, 0.35f}, "LightBeam");
    beam.AddComponent<kw::Light>()->type = kw::LightType::Spot;
    auto* sweep = beam.AddComponent<kw::Animation>();
    kw::AnimationClip swing("SearchlightSweep", 2.0f, true);
    // The last key repeats the first, so the swing can start over without a jump.
    swing.Rotation("", {{0.0f, {0, 0, -10}}, {1.0f, {0, 0, 10}}, {2.0f, {0, 0, -10}}});
    sweep->AddClip(kw::AnimationClips::Register(swing));
    chase->helicopterCone = &cone;
    auto figure = [&root](const std::string& name, const kw::Prefab& model, const kw::Vec3& at) {
      auto* go = root.world().CreateGameObject(name, &root.transform());
      model.Build(*go);
      // A standing figure's feet are 0.9 below its origin (0.45 up to the head, 1.35 back down),
      // so a height of 0.9 here puts them level with the car's origin.
      go->transform().SetLocalPosition(at);
      // Both figures are built with the car but stay hidden until they are activated.
      go->SetActive(false);
      return go;
    };
    // The caught runaway: the officer covers the driver, who stands with raised hands.
    chase->policeOfficer = figure(
        "PoliceOfficer",
        MakeDriverModel("PoliceOfficer", {0.85f, 0.65f, 0.5f, 1}, {0.1f, 0.15f, 0.45f, 1},
                        {"person.officer", kw::FigurePose::Aiming, 0, 152.0f}),
        // A step to the side of the driver, so from the road camera both show side by side.
        kw::Vec3(-3.2f, 0.9f, 1.2f));
    chase->driver = figure("Driver",
                           MakeDriverModel("RunawayDriver", {0.9f, 0.7f, 0.55f, 1}, {0.6f, 0.1f, 0.1f, 1},
                                           {"person.suspect", kw::FigurePose::HandsUp, 11, 0.0f}),
                           kw::Vec3(-2.2f, 0.9f, -0.7f));
    // The runaway rolls over when it is caught.
    auto* anim = root.AddComponent<kw::Animation>();
    kw::AnimationClip flip("Car_Flip 1", 1.0f);
    // Half a turn brings what was above the body's origin below it, so the last key holds the body
    // 1.5 up, more than the car's height of 1.35. The final roll of 180 is also that of
    // CutsceneBodyPos.
    flip.Rotation("Body", {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 120}}, {1.0f, {0, 0, 180}}})
        .Position("Body", {{0.0f, {0, 0, 0}}, {0.5f, {0, 2.0f, 2}}, {1.0f, {0, 1.5f, 4}}});
    anim->AddClip(kw::AnimationClips::Register(flip));
    // Keeps the car from rolling over as soon as it becomes active.
    anim->playAutomatically = false;
  });
}

kw::Prefab MakeWorldLevel(int index, const WorldLevelSettings& s, const std::vector<kw::Prefab>& trafficCars,
                          const kw::Prefab& runaway) {
  // Everything is captured by copy, because the builder can run after the caller's arguments are
  // gone. The index only goes into the name.
  return kw::Prefab("Level_" + std::to_string(index), [s, trafficCars, runaway](kw::GameObject& root) {
    auto* lanes = root.AddComponent<LaneManager>();
    lanes->_TotalLanes = s.lanes;
    auto* sky = root.AddComponent<ChangeSkybox>();
    sky->skyboxRequired = s.environment;
    sky->fogColor = s.fogColor;
    sky->fogStart = s.fogStart;
    sky->fogEnd = s.fogEnd;
    // Fog colour and distances are set above even for a level without fog; this flag alone carries
    // the choice.
    root.AddComponent<FogStateController>()->isUseFog = s.useFog;
    auto* spawner = root.AddComponent<TrafficSpawner>();
    spawner->_CarPrefabs = trafficCars;
    spawner->_CarPerPrefab = s.carPerPrefab;
    spawner->_MaxAmountOfCars = s.maxCars;
    spawner->_SpawnedDistance = s.spawnDistance;
    spawner->_LaneWidth = 4.5f;
    auto& spawn = WorldPoint(root, "PlayerSpawnPos", kWorldPlayerSpawn);
    auto* level = root.AddComponent<LevelScript>();
    level->levelTitle = s.title;
    level->_LetgoPercent = s.letGo;
    level->_FinePercent = s.fine;
    level->_ArrestPercent = s.arrest;
    level->_isCarChaseLevel = s.chase;
    if (s.chase) level->_CarToChasePrefab = runaway;
    level->_TrafficSpawner = spawner;
    level->_LaneManager = lanes;
    level->_PlayerSpawnPos = &spawn;
    level->showCarUnlockPanelOnLevelEnd = s.offerCar >= 0;
    // An offer of -1 hides the panel and stores 0 in place of a negative index, while an offer of
    // 0 shows the panel for car 0. The flag, not the number, tells the two apart.
    level->carNumLevelEnd = s.offerCar >= 0 ? s.offerCar : 0;
  });
}
