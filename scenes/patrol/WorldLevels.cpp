#include "scenes/patrol/WorldLevels.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine_api/Animation.h"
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
using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& expected) {
  throw std::runtime_error(source + ": " + field + ": expected " + expected);
}

float Share(const json& j, const char* key, const std::string& source, const std::string& field) {
  if (!j.contains(key) || !j[key].is_number() || j[key].get<float>() < 0.0f || j[key].get<float>() > 1.0f)
    Fail(source, field + "." + key, "a share of the bar from 0 to 1");
  return j[key].get<float>();
}

int Whole(const json& j, const char* key, int min, const std::string& source, const std::string& field) {
  if (!j.contains(key) || !j[key].is_number_integer() || j[key].get<int>() < min)
    Fail(source, field + "." + key, "a whole number of at least " + std::to_string(min));
  return j[key].get<int>();
}
}  // namespace

std::vector<WorldLevelSettings> ParseWorldLevels(const std::string& jsonText, const std::string& source) {
  json j;
  try {
    j = json::parse(jsonText);
  } catch (const json::exception& e) {
    throw std::runtime_error(source + ": not valid JSON: " + e.what());
  }
  if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array() || j["levels"].empty())
    Fail(source, "levels", "a non-empty list of levels");
  std::vector<WorldLevelSettings> out;
  for (std::size_t i = 0; i < j["levels"].size(); ++i) {
    const auto& l = j["levels"][i];
    const std::string field = "levels[" + std::to_string(i) + "]";
    if (!l.is_object()) Fail(source, field, "an object");
    WorldLevelSettings s;
    if (!l.contains("title") || !l["title"].is_string()) Fail(source, field + ".title", "a text");
    s.title = l["title"].get<std::string>();
    const std::string env = l.value("environment", "");
    if (env == "cityDay") s.environment = SkyboxRequired::cityDay;
    else if (env == "cityNight") s.environment = SkyboxRequired::cityNight;
    else if (env == "desert") s.environment = SkyboxRequired::desert;
    else Fail(source, field + ".environment", "one of cityDay, cityNight, desert");
    s.letGo = Share(l, "letGo", source, field);
    s.fine = Share(l, "fine", source, field);
    s.arrest = Share(l, "arrest", source, field);
    if (!l.contains("chase") || !l["chase"].is_boolean()) Fail(source, field + ".chase", "true or false");
    s.chase = l["chase"].get<bool>();
    s.offerCar = Whole(l, "offerCar", -1, source, field);
    const int lanes = Whole(l, "lanes", 2, source, field);
    if (lanes > 4) Fail(source, field + ".lanes", "2, 3 or 4");
    s.lanes = static_cast<TotalLanes>(lanes - 2);
    s.maxCars = Whole(l, "maxCars", 1, source, field);
    s.carPerPrefab = Whole(l, "carPerPrefab", 1, source, field);
    if (!l.contains("spawnDistance") || !l["spawnDistance"].is_number() || l["spawnDistance"].get<float>() <= 0.0f)
      Fail(source, field + ".spawnDistance", "a distance above 0");
    s.spawnDistance = l["spawnDistance"].get<float>();
    if (!l.contains("fogColor") || !l["fogColor"].is_array() || l["fogColor"].size() != 3)
      Fail(source, field + ".fogColor", "three numbers from 0 to 1");
    s.fogColor = kw::Color{l["fogColor"][0].get<float>(), l["fogColor"][1].get<float>(), l["fogColor"][2].get<float>(), 1};
    s.fogStart = Whole(l, "fogStart", 0, source, field);
    s.fogEnd = Whole(l, "fogEnd", s.fogStart + 1, source, field);
    if (!l.contains("useFog") || !l["useFog"].is_boolean()) Fail(source, field + ".useFog", "true or false");
    s.useFog = l["useFog"].get<bool>();
    out.push_back(s);
  }
  return out;
}

std::vector<WorldLevelSettings> LoadWorldLevels(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseWorldLevels(ss.str(), path);
}

kw::Prefab MakeWorldRunaway() {
  return kw::Prefab("RunawayCar", [](kw::GameObject& root) {
    root.tag = "Runaway";  // neither lockable by the radar nor released by a touch
    const WorldCarLook look{{0.6f, 0.1f, 0.6f, 1}, 4.5f, 1.95f, 1.35f, false};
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
    swing.Rotation("", {{0.0f, {0, 0, -10}}, {1.0f, {0, 0, 10}}, {2.0f, {0, 0, -10}}});
    sweep->AddClip(kw::AnimationClips::Register(swing));
    chase->helicopterCone = &cone;
    auto figure = [&root](const std::string& name, const kw::Prefab& model, const kw::Vec3& at) {
      auto* go = root.world().CreateGameObject(name, &root.transform());
      model.Build(*go);
      go->transform().SetLocalPosition(at);
      go->SetActive(false);
      return go;
    };
    chase->policeOfficer = figure(
        "PoliceOfficer", MakeDriverModel("PoliceOfficer", {0.85f, 0.65f, 0.5f, 1}, {0.1f, 0.15f, 0.45f, 1}),
        kw::Vec3(-2.2f, 0.9f, 0.5f));
    chase->driver = figure("Driver", MakeDriverModel("RunawayDriver", {0.9f, 0.7f, 0.55f, 1}, {0.6f, 0.1f, 0.1f, 1}),
                           kw::Vec3(-2.2f, 0.9f, -0.7f));
    // The runaway rolls over when it is caught.
    auto* anim = root.AddComponent<kw::Animation>();
    kw::AnimationClip flip("Car_Flip 1", 1.0f);
    flip.Rotation("Body", {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 120}}, {1.0f, {0, 0, 180}}})
        .Position("Body", {{0.0f, {0, 0, 0}}, {0.5f, {0, 2.0f, 2}}, {1.0f, {0, 1.5f, 4}}});
    anim->AddClip(kw::AnimationClips::Register(flip));
    anim->playAutomatically = false;
  });
}

kw::Prefab MakeWorldLevel(int index, const WorldLevelSettings& s, const std::vector<kw::Prefab>& trafficCars,
                          const kw::Prefab& runaway) {
  return kw::Prefab("Level_" + std::to_string(index), [s, trafficCars, runaway](kw::GameObject& root) {
    auto* lanes = root.AddComponent<LaneManager>();
    lanes->_TotalLanes = s.lanes;
    auto* sky = root.AddComponent<ChangeSkybox>();
    sky->skyboxRequired = s.environment;
    sky->fogColor = s.fogColor;
    sky->fogStart = s.fogStart;
    sky->fogEnd = s.fogEnd;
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
    level->carNumLevelEnd = s.offerCar >= 0 ? s.offerCar : 0;
  });
}
