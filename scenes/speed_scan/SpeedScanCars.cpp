/*
 * Builds the templates that the speed-scan road is made of: the levels with their traffic, and the
 * player's patrol cars. Each template is a name plus a builder function that receives an empty
 * root object and fills it with children, components and the references its scripts need. A
 * level's builder makes the templates for its own cars and hands them to the traffic manager on
 * the same root, together with the spawn point. Builders capture their data by copy, because they
 * can run after the lists they were made from are gone. The animation clips find the part they
 * turn by the child name "Body", so that name ties the car builders to the controllers.
 */
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Model.h"
#include "engine_api/Particles.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol/PlayerComponents.h"
#include "patrol/RotateTyres.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/WorldPatrolCars.h"
#include "scenes/speed_scan/SpeedScanBuilders.h"
#include "speed_scan/LevelScript_CS.h"
#include "speed_scan/PoliceBackup_CS.h"
#include "speed_scan/ReadableAtDistance.h"
#include "speed_scan/TrafficManager_Cs.h"
#include "speed_scan/TrafficAI_Cs.h"

namespace {
// One size stands for every car model here: colliders, ray origin, meter, smoke and fire are
// placed from these values, so a change moves them together.
constexpr float kCarLength = 4.4f, kCarWidth = 2.0f, kCarHeight = 1.5f;

// Creation order matters to callers that look children up by index, since each call adds a new
// child to the parent. Position and angles are local to that parent.
kw::GameObject& Child(kw::GameObject& parent, const std::string& name, const kw::Vec3& at,
                      const kw::Vec3& euler = kw::Vec3(0)) {
  kw::GameObject* go = parent.world().CreateGameObject(name, &parent.transform());
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles(euler);
  return *go;
}

// Returns the renderer so that a caller can add what differs, such as the siren on police models.
// Lights are switched on for whatever is built through here, the gift box and the billboard
// included.
kw::ModelRenderer& Model(kw::GameObject& go, const std::string& model, const kw::Color& paint) {
  auto* m = go.AddComponent<kw::ModelRenderer>();
  m->model = model;
  m->primary = paint;
  m->lightsOn = true;
  return *m;
}

// Offset and size go to the mesh and not to the transform, so children of the object are not
// stretched and the object's origin can sit at an edge of its shape.
kw::MeshRenderer& Mesh(kw::GameObject& go, kw::PrimitiveType type, const kw::Vec3& offset, const kw::Vec3& size,
                       const kw::Color& color) {
  auto* m = go.AddComponent<kw::MeshRenderer>();
  m->mesh = type;
  m->meshOffset = offset;
  m->meshScale = size;
  m->color = color;
  m->castShadows = false;
  return *m;
}

// The body moves on the states the stop reactions play: a dip on braking, a lean on a swerve.
kw::ControllerPtr CarStates() {
  // The controller is registered under its name on the first call and found again on later ones,
  // so cars share one set of clips instead of registering them again for each car built.
  if (auto found = kw::AnimatorControllers::Find("SpeedScanCar")) return found;
  // Each clip turns the child "Body" and leaves the root alone, so the collider and the driving
  // direction stay put while the car dips or leans.
  auto clip = [](const char* name, float len, std::vector<std::pair<float, kw::Vec3>> rot) {
    kw::AnimationClip c(name, len);
    c.Rotation("Body", std::move(rot));
    return kw::AnimationClips::Register(std::move(c));
  };
  kw::AnimatorController controller;
  controller.name = "SpeedScanCar";
  // Keys are time and Euler angles in degrees: CarStop pitches the body to 4 at 0.2 s and levels
  // it by 0.6 s. CarSkid1 is the exception that does not return to zero; it ends with the body
  // still yawed by 18, so a skidded car stays slewed until another state plays.
  controller.states = {
      {"CarIdle", clip("CarIdle", 0.1f, {{0, {0, 0, 0}}, {0.1f, {0, 0, 0}}}), 1.0f, ""},
      {"CarStop", clip("CarStop", 0.6f, {{0, {0, 0, 0}}, {0.2f, {4, 0, 0}}, {0.6f, {0, 0, 0}}}), 1.0f, ""},
      {"CarStop1", clip("CarStop1", 0.8f, {{0, {0, 0, 0}}, {0.3f, {6, 0, 0}}, {0.8f, {0, 0, 0}}}), 1.0f, ""},
      {"CarSkid1", clip("CarSkid1", 0.9f, {{0, {0, 0, 0}}, {0.3f, {5, 25, 0}}, {0.9f, {0, 18, 0}}}), 1.0f, ""},
      {"SwitchLaneRight", clip("SwitchLaneRight", 0.7f, {{0, {0, 0, 0}}, {0.3f, {0, 20, -4}}, {0.7f, {0, 0, 0}}}), 1.0f, ""},
      {"SwitchLaneLeft", clip("SwitchLaneLeft", 0.7f, {{0, {0, 0, 0}}, {0.3f, {0, -20, 4}}, {0.7f, {0, 0, 0}}}), 1.0f, ""},
  };
  // CarIdle holds the body at zero rotation, which gives a car a level pose before any reaction is
  // played.
  controller.defaultState = "CarIdle";
  return kw::AnimatorControllers::Register(std::move(controller));
}

// The speed meter over the car: a dark strip with its fill, the badge and the number.
void SpeedMeter(kw::GameObject& root, TrafficAI_Cs& ai) {
  // The meter hangs at 1.5 + 1.3 = 2.8 above the car's origin. The script receives both this
  // holder and the SpeedMeter child, so the two can be switched separately.
  kw::GameObject& overhead = Child(root, "Overhead", {0, kCarHeight + 1.3f, 0}, {0, 90, 0});
  overhead.AddComponent<ReadableAtDistance>()->faceCamera = true;
  ai._Canvas = &overhead;
  kw::GameObject& meter = Child(overhead, "SpeedMeter", kw::Vec3(0));
  ai.SpeedCanvas = &meter;
  Mesh(Child(meter, "Back", kw::Vec3(0)), kw::PrimitiveType::Cube, kw::Vec3(0), {2.1f, 0.3f, 0.04f},
       {0.1f, 0.1f, 0.12f, 1});
  // The fill's origin is its left end: it sits at x = -1 and its 2-wide mesh is shifted by +1, so
  // it spans -1 to 1. Scaling the object to 0.5 in x moves the right end to 0 and leaves the left
  // end in place; a centred mesh would shrink from both sides.
  kw::GameObject& fill = Child(meter, "Fill", {-1.0f, 0, 0});
  Mesh(fill, kw::PrimitiveType::Cube, {1.0f, 0, 0}, {2.0f, 0.22f, 0.06f}, {0.3f, 0.9f, 1.0f, 1}).emission = 0.6f;
  ai._SpeedFiller = &fill;
  kw::GameObject& badge = Child(meter, "Badge", {0, 0.75f, 0});
  auto& badgeMesh = Mesh(badge, kw::PrimitiveType::Cube, kw::Vec3(0), {1.5f, 0.85f, 0.05f}, kw::Color::White());
  badgeMesh.emission = 0.5f;
  ai._SpeedBG = &badgeMesh;
  // Three badge colours, in the order green, amber, red. The script refers to them by position, so
  // the order is part of the contract.
  ai._SpeedBGRef = {kw::Color{0.2f, 0.75f, 0.3f, 1}, kw::Color{0.95f, 0.7f, 0.1f, 1},
                    kw::Color{0.9f, 0.2f, 0.15f, 1}};
  // At z = 0.05 the number stands clear of the badge, whose front face is at 0.025; on the same
  // plane the two would fight for depth.
  kw::GameObject& number = Child(meter, "SpeedText", {0, 0.75f, 0.05f});
  auto* text = number.AddComponent<kw::TextMesh>();
  text->characterSize = 0.7f;
  text->color = kw::Color::White();
  ai.SpeedText = text;
}

// The car record is copied into the builder, so the template stays usable after the level list it
// came from is destroyed.
kw::Prefab TrafficCar(const SpeedScanCar& car, const std::string& name) {
  return kw::Prefab(name, [car](kw::GameObject& root) {
    root.tag = "TrafficCar";
    auto* box = root.AddComponent<kw::BoxCollider>();
    // The box is centred at half its height so that it spans 0 to 1.5 and the root's origin lies
    // at road level.
    box->center = {0, kCarHeight * 0.5f, 0};
    box->size = {kCarWidth, kCarHeight, kCarLength};
    root.AddComponent<kw::Rigidbody>();
    // Child 0 the body, child 1 the rewarded-car view: the scanner looks for the second child.
    kw::GameObject& body = Child(root, "Body", kw::Vec3(0));
    Model(body, car.model, car.paint);
    kw::GameObject& view = Child(root, "RewardView", kw::Vec3(0));
    view.transform().SetLocalPosition({5.5f, 3.0f, 7.0f});
    // The view looks from (5.5, 3, 7) at a point 0.8 above the car's origin, a direction of (-5.5,
    // -2.2, -7). Keep the position here equal to the one set on the line before, or the view will
    // aim past the car.
    view.transform().SetLocalRotation(kw::LookRotation(kw::Vec3(0, 0.8f, 0) - kw::Vec3(5.5f, 3.0f, 7.0f)));
    // The ray starts at z = 2.2 + 0.3 = 2.5, just ahead of the car's own box, so it does not begin
    // inside that collider.
    kw::GameObject& ray = Child(root, "RayOrigin", {0, 0.7f, kCarLength * 0.5f + 0.3f});
    auto* ai = root.AddComponent<TrafficAI_Cs>();
    ai->_CarType = car.type;
    ai->_RaycastOrigin = &ray;
    auto* animator = root.AddComponent<kw::Animator>();
    animator->SetController(CarStates());
    ai->_CarAnimator = animator;
    SpeedMeter(root, *ai);
    // The extras are added after the body and the reward view, which keeps those two at child
    // index 0 and 1. Plain traffic and over-speeders get no extra part and take the default
    // branch.
    switch (car.type) {
      case CarType::IsSmokeCar: {
        auto* smoke = Child(root, "Smoke", {0.5f, 0.4f, -kCarLength * 0.5f - 0.3f}).AddComponent<kw::ParticleEffect>();
        smoke->kind = kw::ParticleKind::Smoke;
        smoke->loop = true;
        smoke->size = 2.5f;
        smoke->color = {0.35f, 0.35f, 0.38f, 1};
        break;
      }
      case CarType::isFireCar: {
        auto* fire = Child(root, "Fire", {0, kCarHeight * 0.7f, kCarLength * 0.3f}).AddComponent<kw::ParticleEffect>();
        fire->kind = kw::ParticleKind::Fire;
        fire->loop = true;
        fire->size = 1.8f;
        break;
      }
      case CarType::RewardedCar:
        Model(Child(root, "Gift", {0, kCarHeight + 0.25f, -0.3f}), "prop.box", {0.95f, 0.2f, 0.5f, 1});
        break;
      // The follower is a bare model without collider or script, so the root's box still covers
      // the front car alone.
      case CarType::isBackupArrestCar: {
        // The police car on its tail rides with it.
        auto& police = Model(Child(root, "Backup", {0, 0, -8.5f}), "car.police.sedan", kw::Color::White());
        police.sirenOn = true;
        break;
      }
      default:
        break;
    }
  });
}

// The builder adds neither a collider nor a rigidbody; besides its model the template carries just
// the backup script.
kw::Prefab PoliceBackup() {
  return kw::Prefab("PoliceBackup", [](kw::GameObject& root) {
    auto& m = Model(Child(root, "Body", kw::Vec3(0)), "car.police.suv", kw::Color::White());
    m.sirenOn = true;
    root.AddComponent<PoliceBackup_CS>();
  });
}
}  // namespace

std::vector<kw::Prefab> MakeSpeedScanLevels(const std::vector<SpeedScanLevel>& levels) {
  std::vector<kw::Prefab> out;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A copy per level, for the builder below to keep; a reference into the argument could dangle
    // by the time the level is created.
    const SpeedScanLevel level = levels[i];
    out.emplace_back("SpeedScanLevel" + std::to_string(i), [level](kw::GameObject& root) {
      auto* script = root.AddComponent<LevelScript_CS>();
      script->isTutorial = level.tutorial;
      script->_LevelObjective = level.objective;
      // The roadside board with its two signs, across the road a little down it, turned to the
      // play view so the objective's sign reads there on a wide and on a tall screen alike.
      kw::GameObject& board = Child(root, "SignBoard", {-6.5f, 0, -18.0f}, {0, 37, 0});
      Model(board, "scenery.billboard", {0.9f, 0.9f, 0.85f, 1});
      // The board's own poster, which the objective's sign covers when the level has one.
      kw::GameObject& poster = Child(board, "Poster", {0, 6.5f, 0.22f});
      // The poster's face lies at 0.22 + 0.025 = 0.245 from the board and its slogan at 0.32. The
      // signs further down are sized to enclose both depths.
      Mesh(poster, kw::PrimitiveType::Cube, kw::Vec3(0), {8.4f, 3.4f, 0.05f}, {0.23f, 0.48f, 0.84f, 1}).emission = 0.3f;
      auto* slogan = Child(poster, "Text", {0, 0, 0.1f}).AddComponent<kw::TextMesh>();
      slogan->text = "SPEED CHECKS\nDRIVE SAFELY";
      slogan->color = kw::Color::White();
      slogan->characterSize = 0.85f;
      const char* signs[2] = {"NO SMOKERS\nON THIS ROAD", "CARS ON FIRE\nPULL THEM OVER"};
      const kw::Color signColour[2] = {{0.35f, 0.35f, 0.4f, 1}, {0.95f, 0.35f, 0.1f, 1}};
      for (int s = 0; s < 2; ++s) {
        // Over the board's face, which shows its plain poster when no sign is up. The sign is a
        // deep panel from the board's face to well in front of the poster's slogan: the texts on
        // the road are drawn pulled a little towards the camera, and with the sign's face only a
        // few centimetres ahead the slogan showed through it, the two texts over each other.
        kw::GameObject& sign = Child(board, s == 0 ? "SmokeSign" : "FireSign", {0, 6.5f, 0.42f});
        // Centred at 0.42 with a depth of 0.45, the panel runs from 0.195 to 0.645 and swallows
        // the slogan at 0.32. Its own text sits at 0.42 + 0.25 = 0.67, just in front of that face.
        Mesh(sign, kw::PrimitiveType::Cube, kw::Vec3(0), {8.4f, 3.4f, 0.45f}, signColour[s]).emission = 0.3f;
        auto* text = Child(sign, "Text", {0, 0, 0.25f}).AddComponent<kw::TextMesh>();
        text->text = signs[s];
        text->color = kw::Color::White();
        text->characterSize = 0.85f;
        // Both signs start hidden and are handed to the level script, index 0 for smoke and 1 for
        // fire.
        sign.SetActive(false);
        script->_SignSprite[s] = &sign;
      }
      script->_SignBoard = &board;

      auto* traffic = root.AddComponent<TrafficManager_Cs>();
      kw::GameObject& spawn = Child(root, "SpawnPoint", {0, 0, -95.0f});
      traffic->_SpawnPositions = &spawn;
      traffic->once = level.rewardedCarFirst;
      // The pool keeps the order of the level's car list, and an empty list leaves it empty, which
      // an over-speeder level is allowed to have.
      for (std::size_t c = 0; c < level.cars.size(); ++c)
        traffic->_CarPrefabs.push_back(TrafficCar(level.cars[c], "Car" + std::to_string(c)));
      if (level.special) {
        traffic->_DifferentCar = TrafficCar(*level.special, "SpecialCar");
        // An over-speeder is stored as the different car but does not raise this flag; a smoking
        // or burning special does. That separates the extra car from the level's main target.
        traffic->_DifferentCarstoSpawn = level.special->type != CarType::isOverSpeeder;
      }
      if (level.backup) traffic->_PoliceBackup = PoliceBackup();
    });
  }
  return out;
}

std::vector<kw::Prefab> MakeSpeedScanPatrolCars() {
  struct Look {
    const char* name;
    const char* model;
    kw::Color paint;
  };
  // The position in this table is the car index, so reordering it changes which car an index
  // means. The names and models are string literals, so copying a Look into a builder leaves no
  // dangling pointers.
  const Look looks[] = {
      {"PatrolCar_Cruiser", "car.police.sedan", {0.95f, 0.95f, 0.97f, 1}},
      {"PatrolCar_Interceptor", "car.police.sports", {0.08f, 0.08f, 0.1f, 1}},
      {"PatrolCar_Ranger", "car.police.suv", {0.2f, 0.35f, 0.25f, 1}},
      {"PatrolCar_Highway", "car.police.muscle", {0.15f, 0.25f, 0.6f, 1}},
      {"PatrolCar_Retro", "car.police.sedan", {0.9f, 0.85f, 0.6f, 1}},
  };
  // The clip is built once by the lambda called on the spot, and the resulting controller is
  // shared by the patrol cars. It yaws the body to -12 degrees at 0.25 s and back to zero at 0.6
  // s.
  kw::ControllerPtr skid = hud::SingleState("SpeedScanPatrolCar", [] {
    kw::AnimationClip c("CarPullOverSkid", 0.6f);
    c.Rotation("Body", {{0, {0, 0, 0}}, {0.25f, {0, -12, 0}}, {0.6f, {0, 0, 0}}});
    return c;
  }());
  std::vector<kw::Prefab> out;
  for (const Look& look : looks) {
    out.emplace_back(look.name, [look, skid](kw::GameObject& root) {
      root.tag = "Player";
      auto* solid = root.AddComponent<kw::BoxCollider>();
      solid->center = {0, kCarHeight * 0.5f, 0};
      solid->size = {kCarWidth, kCarHeight, kCarLength + 0.2f};
      // The bump zone: a car that does not stop in time enters it.
      auto* zone = root.AddComponent<kw::BoxCollider>();
      // The zone must stay larger than the solid box, or the solid contact would come first. It is
      // 5.0 long against 4.6 and 2.2 wide against 2.0, so it reaches 0.2 past each end and 0.1
      // past each side.
      zone->isTrigger = true;
      zone->center = {0, kCarHeight * 0.5f, 0};
      zone->size = {kCarWidth + 0.2f, kCarHeight, kCarLength + 0.6f};
      auto* body = root.AddComponent<kw::Rigidbody>();
      body->drag = 0.9f;
      // With rotation frozen a bump can push the car but not spin it; the skid's turn comes from
      // the clip on the body child.
      body->freezeRotation = true;
      kw::GameObject& shell = Child(root, "Body", kw::Vec3(0));
      Model(shell, look.model, look.paint);
      root.AddComponent<kw::Animator>()->SetController(skid);
      auto* parts = root.AddComponent<PlayerComponents>();
      parts->_CameraLookAt = &Child(root, "CameraLookAt", {0, 1.2f, 0});
      parts->_CamUpgradeView = &Child(root, "CamUpgradeView", {0, 0.6f, 4}, {0, 150, 0});
      parts->_CarComponents = &shell;
      AddWorldSirens(root, *parts, kCarHeight + 0.1f);
      for (const char* wheel : {"Wheel_FR", "Wheel_RR"}) {
        // Character 6 is the letter after "Wheel_": F puts the wheel at z = 1.4 and R at -1.4.
        // Both lie at x = 1, the car's right side, to match the list they are added to.
        auto* spin = Child(root, wheel, {kCarWidth * 0.5f, 0.35f, wheel[6] == 'F' ? 1.4f : -1.4f})
                         .AddComponent<RotateTyres>();
        spin->speed = 540.0f;
        spin->ForwardX = true;
        // The spinners start disabled, so the wheels stand still until something enables them
        // through the list.
        spin->SetEnabled(false);
        parts->rightSideTyres.emplace_back(spin);
      }
    });
  }
  return out;
}
