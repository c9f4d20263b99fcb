// The world of the highway patrol scene: the level controller with every level content, the
// enforcement flow, the radar and its reticle, the road camera, the three environments, and the
// records and cars handed to the HUD builder that runs next.
#include <stdexcept>

#include "engine_api/Audio.h"
#include "engine_api/Camera.h"
#include "engine_api/Debug.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "patrol/EnvironmentManager.h"
#include "patrol/GameManager.h"
#include "patrol/NoPlateRef.h"
#include "patrol_hud/LockReticle.h"
#include "patrol_hud/PlateBesideCar.h"
#include "patrol/RaycastMain.h"
#include "patrol/RaycastManager.h"
#include "patrol/ScanManager.h"
#include "patrol/SmoothFollow.h"
#include "scenes/GameAssets.h"
#include "scenes/patrol/PatrolBuilders.h"
#include "scenes/patrol/WorldCarParts.h"
#include "scenes/patrol/WorldEnvironments.h"
#include "scenes/patrol/WorldHudLinks.h"
#include "scenes/patrol/WorldIdentityRecords.h"
#include "scenes/patrol/WorldLevels.h"
#include "scenes/patrol/WorldPatrolCars.h"
#include "scenes/patrol/WorldTrafficCars.h"

namespace {
// Sets up two separate root objects: the Radar, which carries the caster and its beam, and the
// Reticle, whose manager receives four lines, four corner marks and a target sphere. The parts of
// the reticle start hidden, so nothing is drawn there until it has something to mark.
void BuildRadar(kw::World& world) {
  auto& radar = *world.CreateGameObject("Radar");
  auto* scanner = radar.AddComponent<RaycastMain>();
  scanner->raycastDistance = 70.0f;
  scanner->offset = kw::Vec3(0, 2.0f, 0);
  scanner->_RaycastMainOrigin = &radar;  // the head that the drag turns is the one that casts
  auto* line = radar.AddComponent<kw::LineRenderer>();
  line->width = 0.05f;
  line->color = kw::Color{1, 0.2f, 0.2f, 0.8f};
  line->material = "RadarBeam";
  scanner->_LineRenderer = line;
  WorldMesh(radar, "RadarHead", kw::PrimitiveType::Cylinder, kw::Vec3(0), kw::Vec3(0.25f, 0.2f, 0.25f),
            kw::Color{0.2f, 0.2f, 0.2f, 1});

  auto& reticle = *world.CreateGameObject("Reticle");
  auto* manager = reticle.AddComponent<RaycastManager>();
  // The manager keeps its lines and marks in separately named fields, so their addresses are
  // gathered here for one loop to fill. Object names count from 1: i = 0 makes ReticleLine1 and
  // stores it in lineRenderer1.
  kw::Ref<kw::LineRenderer>* lines[4] = {&manager->lineRenderer1, &manager->lineRenderer2, &manager->lineRenderer3,
                                         &manager->lineRenderer4};
  kw::Ref<kw::GameObject>* marks[4] = {&manager->_LSprite1, &manager->_LSprite2, &manager->_LSprite3,
                                       &manager->_LSprite4};
  for (int i = 0; i < 4; ++i) {
    auto& lineGo = *world.CreateGameObject("ReticleLine" + std::to_string(i + 1), &reticle.transform());
    auto* l = lineGo.AddComponent<kw::LineRenderer>();
    l->width = 0.03f;
    l->color = kw::Color::Yellow();
    l->material = manager->yellowMat;
    // Only the component is disabled here, while the corner mark below is deactivated as a whole
    // object. Showing a line therefore takes SetEnabled, and showing a mark takes SetActive.
    l->SetEnabled(false);
    *lines[i] = l;
    auto& mark = WorldMesh(reticle, "ReticleCorner" + std::to_string(i + 1), kw::PrimitiveType::Quad, kw::Vec3(0),
                           kw::Vec3(0.25f), kw::Color::Yellow(), "ReticleCorner");
    mark.SetActive(false);
    *marks[i] = &mark;
  }
  auto& target = WorldMesh(reticle, "TargetMark", kw::PrimitiveType::Sphere, kw::Vec3(0), kw::Vec3(0.15f),
                           kw::Color::Green());
  target.SetActive(false);
  manager->targetGO = &target;
}
// The corner brackets round the locked car, first on the plate's canvas so the plate draws over
// them.
void BuildLockReticle(kw::World& world, kw::GameObject& canvasGo) {
  auto& root = *world.CreateGameObject("LockReticle", &canvasGo.transform());
  kw::RectTransform::Ensure(root).StretchToParent();
  auto* reticle = root.AddComponent<LockReticle>();
  for (int i = 0; i < 4; ++i) {
    auto& corner = *world.CreateGameObject("Corner" + std::to_string(i + 1), &root.transform());
    auto& at = kw::RectTransform::Ensure(corner);
    // Equal anchors and zero size reduce the corner to a point measured from the root's (0, 0)
    // corner, so it can be put at any canvas position without stretching.
    at.anchorMin = at.anchorMax = kw::Vec2(0, 0);
    at.sizeDelta = kw::Vec2(0);
    reticle->corners[i] = &corner;
    for (int b = 0; b < 2; ++b) {
      auto& bar = *world.CreateGameObject(b == 0 ? "Across" : "Along", &corner.transform());
      auto& rect = kw::RectTransform::Ensure(bar);
      auto* image = bar.AddComponent<kw::Image>();
      image->sprite = "RoundedBand";
      // The starting colour is read from the reticle component, which is why that component is
      // added before the loop.
      image->color = reticle->scanning;
      image->raycastTarget = false;
      (b == 0 ? reticle->across[i] : reticle->along[i]) = &rect;
      // Bars lie in pairs, across then along: corner 2 fills bars[4] and bars[5], and the four
      // corners fill indices 0 to 7.
      reticle->bars[i * 2 + b] = image;
    }
    corner.SetActive(false);
  }
}

// The number-plate panel with its green scan meter, hidden by scale 0 until a scan shows it.
void BuildPlatePanel(kw::World& world) {
  auto& canvasGo = *world.CreateGameObject("PlateCanvas");
  auto* canvas = canvasGo.AddComponent<kw::Canvas>();
  canvas->sortingOrder = 5;
  kw::RectTransform::Ensure(canvasGo);
  BuildLockReticle(world, canvasGo);
  auto& panel = *world.CreateGameObject("NoPlateParent", &canvasGo.transform());
  auto& rect = kw::RectTransform::Ensure(panel);
  // Both anchors share one point, so the plate keeps its 360 by 110 size on any screen shape,
  // placed at half the width and 0.62 of the height.
  rect.anchorMin = rect.anchorMax = kw::Vec2(0.5f, 0.62f);
  rect.sizeDelta = kw::Vec2(360, 110);
  auto* plate = panel.AddComponent<kw::Image>();
  plate->color = kw::Color{0.97f, 0.95f, 0.85f, 1};
  plate->sprite = "NumberPlate";
  plate->raycastTarget = false;
  auto& meter = *world.CreateGameObject("ScanMeter", &panel.transform());
  kw::RectTransform::Ensure(meter).StretchToParent();
  auto* green = meter.AddComponent<kw::Image>();
  green->color = kw::Color{0.2f, 0.85f, 0.3f, 0.55f};
  green->type = kw::ImageType::Filled;
  green->fillMethod = kw::FillMethod::Horizontal;
  green->SetFillAmount(0.0f);
  green->raycastTarget = false;
  // Created after the meter so that the number draws over the green fill.
  auto& label = *world.CreateGameObject("PlateText", &panel.transform());
  kw::RectTransform::Ensure(label).StretchToParent();
  auto* text = label.AddComponent<kw::Text>();
  text->fontSize = 56;
  text->fontStyle = kw::FontStyle::Bold;
  text->alignment = kw::TextAnchor::MiddleCenter;
  // The panel is scaled to nothing but stays active, so showing it takes a non-zero scale and not
  // SetActive.
  panel.transform().SetLocalScale(kw::Vec3(0));
  canvasGo.AddComponent<PlateBesideCar>();
  auto* ref = canvasGo.AddComponent<NoPlateRef>();
  ref->NoPlateParent = &panel;
  ref->_NoPlateText = text;
  ref->noPlateGreen = green;
}
}  // namespace

// The order follows the data: the records feed both the HUD links and the traffic, the camera and
// scan manager must exist before the environments, and the levels come last because they need the
// car templates.
void BuildPatrolWorld(kw::World& world) {
  // Both files are read before any object is created, so an exception from either loader leaves no
  // half-built scene.
  const WorldIdentityRecords records = LoadWorldIdentityRecords(GameAssets::Path("patrol/identities.json"));
  const std::vector<WorldLevelSettings> levels = LoadWorldLevels(GameAssets::Path("patrol/levels.json"));

  // Must stay a reference: it is the world's own instance, which BuildPatrolHud reads later, and a
  // copy would lose everything assigned below.
  auto& links = WorldHudLinks(world);
  links.patrolCars = MakeWorldPatrolCars();
  // The same record object goes to the traffic builder further down, so the scan panel and the
  // cars on the road share one set of details.
  links.carDetails = records.carID;
  links.citizens = records.citizens;
  links.dialogues = records.dialogues;
  links.policeModel = records.policeModel;
  links.policeRender = records.policeRender;

  // BuildPatrolHud looks this object up by name to add post-processing, and skips that step if the
  // name is not found.
  auto& camera = *world.CreateGameObject("MainCamera");
  camera.tag = "MainCamera";
  // The 10 units behind the spawn match the follow distance set below, so the camera begins at its
  // driving distance.
  camera.transform().SetPosition(kWorldPlayerSpawn + kw::Vec3(0, 5, -10));
  auto* view = camera.AddComponent<kw::Camera>();
  view->fieldOfView = 60.0f;
  // The far views are offset 650 ahead of this camera and their deepest row adds 60, so a far
  // plane below about 710 would cut the horizon away.
  view->farClipPlane = 900.0f;
  camera.AddComponent<kw::AudioListener>();
  auto* follow = camera.AddComponent<SmoothFollow>();
  follow->distance = 10.0f;
  follow->height = 4.0f;
  follow->rotationDamping = 3.0f;
  follow->heightDamping = 2.0f;

  auto& flow = *world.CreateGameObject("ScanManager");
  auto* scan = flow.AddComponent<ScanManager>();
  scan->_Camera = &camera;
  scan->_RamCount = 0;  // a ram stops both cars
  // An empty object of its own, not the NoPlateParent panel that BuildPlatePanel makes.
  auto& marker = *world.CreateGameObject("NoPlateMarker", &flow.transform());
  scan->NoPlate = &marker;

  BuildRadar(world);
  BuildPlatePanel(world);

  auto& envRoot = *world.CreateGameObject("Environments");
  auto* env = envRoot.AddComponent<EnvironmentManager>();
  // Also fills the scan manager's pull-over locations, so the flow object has to come first. Every
  // environment and far view is left inactive, to be switched on later.
  BuildWorldEnvironments(envRoot, *env, *scan, &camera);

  // The templates are made once and passed to every level.
  const std::vector<kw::Prefab> traffic = MakeWorldTrafficCars(records.carID);
  const kw::Prefab runaway = MakeWorldRunaway();
  auto& manager = *world.CreateGameObject("GameManager");
  auto* game = manager.AddComponent<GameManager>();
  // Levels are appended in file-list order, so the index given to MakeWorldLevel is also the
  // level's place in _AllLevelsPrefabs.
  for (std::size_t i = 0; i < levels.size(); ++i)
    game->_AllLevelsPrefabs.push_back(MakeWorldLevel(static_cast<int>(i), levels[i], traffic, runaway));
}
