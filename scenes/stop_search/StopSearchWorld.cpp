// The world of the stop-and-search scene: the street, the camera, the officer, the seven level
// contents (each a stopped car with its driver, trunk, search, arrest, bomb or shoot-out set and
// the approach), and the selection stage of the officer's outfits.
#include <cmath>
#include <string>
#include <tuple>

#include "engine_api/Audio.h"
#include "engine_api/Camera.h"
#include "engine_api/Effects.h"
#include "engine_api/Particles.h"
#include "engine_api/Physics.h"
#include "engine_api/Render.h"
#include "engine_api/Sequence.h"
#include "engine_api/Transform.h"
#include "patrol/RotateTyres.h"
#include "presentation/OutlineBlinker.h"
#include "presentation/TurnOnOffOnEnableDisable.h"
#include "scenes/GameAssets.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/stop_search/StopSearchFigures.h"
#include "scenes/stop_search/StopSearchBuilders.h"
#include "stop_search/AudioClipHolder_SS.h"
#include "stop_search/BodySearchProp.h"
#include "stop_search/BodySearchScanner.h"
#include "stop_search/BodySearchTrigger.h"
#include "stop_search/BombController.h"
#include "stop_search/BombWireInteraction.h"
#include "stop_search/CustomizationManager_SS.h"
#include "stop_search/FigurePoser.h"
#include "stop_search/GameManager_SS.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/ShootTrigger_SS.h"
#include "stop_search/ShootingController_SS.h"
#include "stop_search/SlidingCameraController_SS.h"
#include "stop_search/TrunkLidInteraction_SS.h"
#include "stop_search/TrunkPropInteraction_SS.h"

using kw::Vec3;
using ssworld::At;
using ssworld::LookingAt;
using ssworld::Model;
using ssworld::Person;

namespace {

// Where the camera waits before tap to play, and where the officer starts his walk.
const Vec3 kCameraStart{3.2f, 2.6f, -16.5f};
// BuildSelectionStage also takes its viewing direction from this target and kCameraStart, so
// moving either one moves and turns the outfit line-up as well.
const Vec3 kCameraStartTarget{0.0f, 0.9f, -4.0f};
// Both start points serve twice: the officer and the car are placed here, and the first keys of
// the approach tracks in BuildApproach use the same values, so nothing jumps when the sequence
// begins.
const Vec3 kOfficerStart{1.2f, 0.0f, -12.0f};
const Vec3 kCarStart{0.0f, 0.0f, -5.0f};
// The search rig's own space: the scanner moves in its z-y plane at a fixed x.
const Vec3 kSearchRig{4.149f, 35.26f, -8.43f};
// The shoot-out's crosshair frame.
const Vec3 kAimFrame{0.0f, 35.0f, 0.0f};

kw::Color Grey(float v) { return {v, v, v, 1}; }

// Ties a HUD panel to a scene object: the link turns the panel on when owner is enabled and off
// when it is disabled. Callers then have just the scene object to switch, and the panel follows.
void ShowWith(kw::GameObject* owner, kw::GameObject* panel) {
  auto* link = owner->AddComponent<TurnOnOffOnEnableDisable>();
  link->object_ = panel;
  link->useOnEnable = true;
  link->onEnableState = true;
  link->useOnDisable = true;
  link->onDisableState = false;
}

kw::BoxCollider* Box(kw::GameObject* go, const Vec3& centre, const Vec3& size, bool trigger = false) {
  auto* box = go->AddComponent<kw::BoxCollider>();
  box->center = centre;
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// The object is switched off once its effect is set up, so nothing shows until whoever holds the
// returned pointer activates it. With loop set, the effect repeats while active; otherwise it runs
// once for duration seconds.
kw::GameObject* Effect(kw::World& world, kw::GameObject* parent, const std::string& name,
                       const Vec3& pos, kw::ParticleKind kind, float duration, bool loop, float size) {
  kw::GameObject* go = At(world, parent, name, pos);
  auto* fx = go->AddComponent<kw::ParticleEffect>();
  fx->kind = kind;
  fx->duration = duration;
  fx->loop = loop;
  fx->size = size;
  go->SetActive(false);
  return go;
}

void BuildStreet(kw::World& world) {
  kw::GameObject* street = world.CreateGameObject("Street");
  auto* sun = At(world, street, "Sun", {0, 20, 0})->AddComponent<kw::Light>();
  sun->transform().SetLocalEulerAngles({50, -30, 0});
  sun->intensity = 1.1f;
  kw::GameObject* road = At(world, street, "Road", {0, -0.01f, 0});
  auto* asphalt = road->AddComponent<kw::MeshRenderer>();
  asphalt->mesh = kw::PrimitiveType::Plane;
  asphalt->material = "Road";
  asphalt->color = Grey(0.32f);
  asphalt->meshScale = {9, 1, 90};
  // Wide pavements: the shoot-out's getaway van pulls up on the left one, well clear of the
  // house fronts.
  for (float side : {-1.0f, 1.0f}) {
    // The pavement is 8.5 wide and centred at 8.75, so its inner edge lies at 8.75 - 4.25 = 4.5,
    // half the road's width of 9. Change one width and the other centre has to follow, or a gap
    // opens. Centred at 0.06 with a height of 0.12, it stands on y 0.
    kw::GameObject* walk = At(world, street, side < 0 ? "SidewalkLeft" : "SidewalkRight", {side * 8.75f, 0.06f, 0});
    auto* kerb = walk->AddComponent<kw::MeshRenderer>();
    kerb->mesh = kw::PrimitiveType::Cube;
    kerb->color = Grey(0.68f);
    kerb->meshScale = {8.5f, 0.12f, 90};
    for (int i = 0; i < 6; ++i) {
      // Six plots per side, 11 apart, from z -28 to 27. The plot at i = 3 has z 5, so its lamp
      // would stand at z 7 and x -5.2 on the left; the line from the shooting camera to the gunman
      // passes x -5.2 at about z 6.9.
      const float z = -28.0f + i * 11.0f;
      const char* kinds[] = {"scenery.building", "scenery.shop", "scenery.house"};
      const kw::Color tones[] = {{0.78f, 0.62f, 0.5f, 1}, {0.55f, 0.66f, 0.78f, 1}, {0.85f, 0.8f, 0.62f, 1}};
      // The model goes by i alone while the tone is shifted by one on the right side, so houses
      // that face each other share a shape but differ in colour: at i = 0 the left one takes tone
      // 0 and the right one tone 1.
      Model(At(world, street, "Building", {side * 17.5f, 0, z}, side < 0 ? 90.0f : -90.0f), kinds[i % 3],
            tones[(i + (side > 0 ? 1 : 0)) % 3]);
      Model(At(world, street, "Tree", {side * 11.0f, 0, z + 5.0f}), "scenery.tree", {0.3f, 0.6f, 0.3f, 1});
      // No lamp on the left pavement where the shoot-out plays: it would stand in the line of fire.
      if (side > 0 || i != 3)
        Model(At(world, street, "Lamp", {side * 5.2f, 0, z + 2.0f}), "scenery.lamp", Grey(0.3f));
    }
  }
}

// One camera serves every level: BuildLevel hands the same object to each controller, and the
// builders leave empty marker objects for its views.
kw::GameObject* BuildCamera(kw::World& world) {
  kw::GameObject* cam = LookingAt(world, nullptr, "MainCamera", kCameraStart, kCameraStartTarget);
  cam->tag = "MainCamera";
  auto* view = cam->AddComponent<kw::Camera>();
  view->fieldOfView = 60.0f;
  view->farClipPlane = 400.0f;
  view->backgroundColor = {0.55f, 0.72f, 0.9f, 1};
  cam->AddComponent<kw::AudioListener>();
  cam->AddComponent<SlidingCameraController_SS>();
  return cam;
}

// The root carries the animator and the walk, while each outfit is a child model under it, so
// changing clothes means switching children and leaves the pose and position alone. Outfits are
// added in the order of officerVariants, the same order used for the selection figures and the
// shoot-out officers, so one index picks the same look in all three lists.
kw::Animator* BuildOfficer(kw::World& world, const StopSearchContent& content, CustomizationManager_SS* outfits) {
  kw::GameObject* officer = At(world, nullptr, "Officer", kOfficerStart, -10.0f);
  officer->AddComponent<FigurePoser>();
  auto* animator = officer->AddComponent<kw::Animator>();
  animator->SetController(ssworld::FigureController("Idle"));
  for (std::size_t i = 0; i < content.officerVariants.size(); ++i) {
    const FigureLook& look = content.officerVariants[i].look;
    kw::GameObject* outfit = At(world, officer, "Variant" + std::to_string(i), {0, 0, 0});
    kw::ModelRenderer* m = Model(outfit, "person.officer.lady", look.top, look.legs);
    m->skin = look.skin;
    m->variant = look.variant;
    outfit->SetActive(i == 0);
    outfits->policeVariants.emplace_back(outfit);
  }
  outfits->policeParent = animator;
  return animator;
}

// ---- One level ----

struct LevelBuild {
  // What the builders of one level share. It lives on the stack of BuildLevel and holds
  // references, so nothing that outlasts the build may keep it; BuildApproach copies what its
  // signals need. Builders pass results to each other through level, as BuildCar does with
  // level->car.
  kw::World& world;
  const StopSearchLevelContent& c;
  const StopSearchContent& content;
  const StopSearchHudLinks& links;
  int index;
  kw::GameObject* root;
  LevelController_SS* level;
  kw::GameObject* camera;
  kw::Animator* officer;
};

// Must run before BuildApproach, which reads level->car. Plates, camera marks, lid, loose items
// and driver are all children of the car, so they travel with it while the approach moves it from
// z -5 to 0.
void BuildCar(LevelBuild& b) {
  kw::World& world = b.world;
  LevelController_SS* level = b.level;
  kw::GameObject* car = At(world, b.root, "Car", kCarStart);
  Model(car, b.c.isVan() ? "car.van" : "car.sedan", b.c.carColor, Grey(0.85f));
  auto* parts = car->AddComponent<CarComponents_SS>();
  level->car = parts;
  // The z of the car's rear end in its own space. Rear plate, camera marks, van doors and loose
  // items are measured from it, and the front plate mirrors it: for the sedan the plates sit at
  // -2.32 and 2.32, each 0.02 outside the body so the text is not buried in it.
  const float rear = b.c.isVan() ? -2.55f : -2.3f;
  for (auto [name, z, yaw] : {std::tuple{"PlateRear", rear - 0.02f, 180.0f}, std::tuple{"PlateFront", -rear + 0.02f, 0.0f}}) {
    auto* plate = At(world, car, name, {0, 0.48f, z}, yaw)->AddComponent<kw::TextMesh>();
    plate->characterSize = 0.12f;
    plate->color = Grey(0.08f);
    parts->numPlateTexts.emplace_back(plate);
  }
  parts->leftTransform = LookingAt(world, car, "PlateView", {0, 0.95f, rear - 2.6f}, {0, 0.55f, rear});
  // The driver sits on the model's driver seat (the van's is higher and further forward), sunk a
  // little into it so the head stays under the roof. The driver view looks at the face from a
  // little ahead of the door, through the side window, aimed above it so the face shows below
  // the licence card that slides in over the top of the screen.
  const Vec3 seat = b.c.isVan() ? Vec3{-0.44f, 0.6f, 1.05f} : Vec3{-0.38f, 0.1f, 0.15f};
  // Worked for the sedan: the face is at (-0.38, 1.3, 0.15), the camera mark at (-2.58, 1.4,
  // 0.95), and the aim point at (-0.38, 1.62, 0.15). Because both are offsets from the face, a
  // change of seat carries the view along.
  const Vec3 face = seat + Vec3(0, 1.2f, 0);
  parts->centerTransform =
      LookingAt(world, car, "DriverView", face + Vec3(-2.2f, 0.1f, 0.8f), face + Vec3(0, 0.32f, 0));
  parts->rightTransform = LookingAt(world, car, "TrunkView", {2.7f, 2.3f, rear - 2.8f}, {0, 0.9f, rear + 0.6f});
  parts->trunkCamTransform = LookingAt(world, car, "TrunkInside", {0, 2.7f, rear - 1.6f}, {0, 0.6f, rear + 0.6f});
  level->cartyreRotate = At(world, car, "TyreSpin", {0, 0.33f, 0})->AddComponent<RotateTyres>();
  level->cartyreRotate->ForwardX = true;

  // The lid (or the van's two rear doors) blinks while the camera rests on the trunk side.
  if (b.c.isVan()) {
    // One outline on the shared parent stands for both doors, and each door's touch handler is
    // gated by that same outline. It starts disabled, as the camera does not begin at the trunk.
    kw::GameObject* doors = At(world, car, "RearDoors", {0, 0, 0});
    auto* outline = doors->AddComponent<kw::Outline>();
    outline->SetEnabled(false);
    level->trunkOutline = outline;
    level->isVan = true;
    for (auto [name, model, x, yaw] : {std::tuple{"RearDoorLeft", "car.part.reardoor.left", -0.85f, 0.0f},
                                       std::tuple{"RearDoorRight", "car.part.reardoor.right", 0.85f, 0.0f}}) {
      // Each door's origin is at its outer edge, so turning the object swings it like a hinge. The
      // touch box is therefore shifted 0.4 towards the middle: the left one spans x -0.9 to 0 and
      // the right one 0 to 0.9, so they meet without overlapping.
      kw::GameObject* door = At(world, doors, name, {x, 0.25f, rear}, yaw);
      Model(door, model, b.c.carColor);
      Box(door, {x < 0 ? 0.4f : -0.4f, 0.8f, -0.05f}, {0.9f, 1.8f, 0.14f});
      auto* touch = door->AddComponent<TrunkLidInteraction_SS>();
      touch->outlineGate = outline;
      touch->gated = true;
      (x < 0 ? level->trunkLid1Van : level->trunkLid2Van) = door;
    }
  } else {
    // The origin is at the lid's front edge, again so that a turn opens it. The box reaches back
    // from there, covering z -2.25 to -1.25 in the car's space, just short of the rear end at
    // -2.3.
    kw::GameObject* lid = At(world, car, "TrunkLid", {0, 1.02f, -1.35f});
    Model(lid, "car.part.trunklid", b.c.carColor);
    Box(lid, {0, 0.05f, -0.4f}, {1.5f, 0.25f, 1.0f});
    auto* outline = lid->AddComponent<kw::Outline>();
    outline->SetEnabled(false);
    auto* touch = lid->AddComponent<TrunkLidInteraction_SS>();
    touch->outlineGate = outline;
    touch->gated = true;
    level->trunkOutline = outline;
    level->trunkLid = lid;
  }
  level->trunkAxis = b.c.trunkAxis;
  level->trunkAngle = b.c.trunkAngle;

  // The loose items: each flies up when touched, and all drop back once the trunk is clear.
  // On the boot floor, just under the closed lid (the sedan's body has no hollow below it, so
  // the level shows them only while the trunk is open), or on the van's cargo floor.
  const Vec3 base{0, 0.97f, rear + (b.c.isVan() ? 0.9f : 0.55f)};
  kw::GameObject* props = At(world, car, "TrunkProps", base);
  // A single clip on the parent brings all items down together. It gains one curve per item inside
  // the loop, keyed by the child's name, so it can be attached only after the loop has finished.
  kw::AnimationClip down("TrunkPropsDownAnim", 0.4f);
  for (std::size_t i = 0; i < b.c.trunkProps.size(); ++i) {
    const TrunkItemContent& item = b.c.trunkProps[i];
    // Three items to a row, each further row 0.15 towards the rear. The division i / 3 is done on
    // integers before the cast, which is what makes the rows: item 4 gets x 0 and z -0.15.
    const Vec3 at{-0.45f + 0.45f * static_cast<float>(i % 3), 0, -0.15f * static_cast<float>(i / 3)};
    const std::string name = "Item" + std::to_string(i);
    kw::GameObject* go = At(world, props, name, at, 20.0f * static_cast<float>(i));
    Model(go, item.model, item.model == "prop.bag" ? kw::Color{0.35f, 0.25f, 0.18f, 1}
                        : item.model == "prop.bottle" ? kw::Color{0.2f, 0.55f, 0.3f, 1}
                        : item.model == "prop.box" ? kw::Color{0.75f, 0.6f, 0.4f, 1} : Grey(0.15f));
    Box(go, {0, 0.15f, 0}, {0.36f, 0.32f, 0.36f});
    auto* touch = go->AddComponent<TrunkPropInteraction_SS>();
    touch->trunkPropType = item.type;
    touch->propUpAnimationName = "PropUp";
    kw::AnimationClip up("PropUp", 0.4f);
    // The empty path means the object itself. The keys are positions in the parent's space, so
    // they have to include this item's own place. The end of this clip, 0.7 above it, is also
    // where the matching curve in the down clip starts; keep the two heights equal or the item
    // jumps.
    up.Position("", {{0.0f, at}, {0.4f, at + Vec3(0, 0.7f, 0)}});
    hud::AddClips(go, {std::move(up)}, false);
    down.Position(name, {{0.0f, at + Vec3(0, 0.7f, 0)}, {0.4f, at}});
  }
  level->trunkPropsParent = hud::AddClips(props, {std::move(down)}, false);
  props->SetActive(false);
  // The count has its own content field and is not taken from trunkProps.size(), so adding an item
  // to the list does not change it.
  level->numberOfTrunkProps = b.c.numberOfTrunkProps;
  parts->trunkProps = props;

  kw::Animator* driver = Person(world, car, "Driver", "person.driver", b.c.driverLook, seat, 0, "Sitting");
  level->carDriver = &driver->gameObject();
}

// Builds a separate standing driver beside the car, the scanner, and two hidden finds. The set is
// left off, and through ShowWith the search panel appears and goes with it.
void BuildSearch(LevelBuild& b) {
  kw::World& world = b.world;
  LevelController_SS* level = b.level;
  kw::GameObject* set = At(world, b.root, "SearchSet", {0, 0, 0});
  ShowWith(set, b.links.searchPanel);
  kw::GameObject* rig = At(world, set, "SearchRig", kSearchRig);
  // The offset undoes the rig's own position: 4.149 - 6.0 = -1.851, 35.26 - 35.26 = 0 and -8.43 +
  // 8.73 = 0.3. The driver thus stands on the ground to the left of the car, turned to face the
  // search camera, which looks along z 0.3.
  kw::Animator* figure = Person(world, rig, "SearchedDriver", "person.driver", b.c.driverLook,
                                {-6.0f, -35.26f, 8.73f}, -90.0f, "HandsUp");
  level->characterAnimator = figure;
  level->bodySearchCharAnimatorController = ssworld::FigureController("Scared");
  // The mouth starts calm, and the level keeps both this renderer and the name of the angry
  // material so that it can change the expression later.
  auto* mouth = At(world, &figure->gameObject(), "Mouth", {0, 1.56f, 0.11f})->AddComponent<kw::MeshRenderer>();
  mouth->mesh = kw::PrimitiveType::Cube;
  mouth->meshScale = {0.06f, 0.015f, 0.01f};
  mouth->material = "CalmMouth";
  mouth->color = {0.55f, 0.2f, 0.2f, 1};
  level->charMeshRenderer = mouth;
  level->angryMouthMaterial = "AngryMouth";

  kw::GameObject* scanner = At(world, rig, "Scanner", {BodySearchScanner::kDepthX, -34.3f, 8.4f}, 90.0f);
  // A hand-held metal detector, its paddle facing the camera: big enough to follow on screen.
  for (auto [part, at, size, colour] :
       {std::tuple{"Handle", Vec3{0, -0.2f, 0}, Vec3{0.05f, 0.22f, 0.05f}, Grey(0.12f)},
        std::tuple{"Body", Vec3{0, -0.06f, 0}, Vec3{0.08f, 0.1f, 0.07f}, kw::Color{0.95f, 0.8f, 0.1f, 1}},
        std::tuple{"Paddle", Vec3{0, 0.08f, 0}, Vec3{0.2f, 0.17f, 0.03f}, Grey(0.15f)},
        std::tuple{"Coil", Vec3{0, 0.08f, -0.02f}, Vec3{0.15f, 0.12f, 0.01f}, kw::Color{0.95f, 0.8f, 0.1f, 1}}}) {
    auto* mesh = At(world, scanner, part, at)->AddComponent<kw::MeshRenderer>();
    mesh->mesh = kw::PrimitiveType::Cube;
    mesh->meshScale = size;
    mesh->color = colour;
  }
  // The scanner's box is 0.18 wide and a find's box 0.12, so they touch once their centres are
  // within 0.15 along both y and z. At the start the gun is 0.48 away in z and the knife 0.39 away
  // in y, so neither is found before the player drags.
  Box(scanner, {0, 0, 0}, {0.18f, 0.18f, 0.18f}, true);
  // Without this the scanner would fall out of the player's hand between drags.
  scanner->AddComponent<kw::Rigidbody>()->useGravity = false;
  auto* sensor = scanner->AddComponent<BodySearchTrigger>();
  sensor->fillImage = b.links.searchMeter;
  sensor->questionMarkImageGun = b.links.questionGun;
  sensor->questionMarkImageKnife = b.links.questionKnife;
  sensor->gunSprite = "GunIcon";
  sensor->knifeSprite = "KnifeIcon";
  auto* drag = scanner->AddComponent<BodySearchScanner>();
  drag->tutorialSign = b.links.searchSign;
  drag->sensitivity = 0.03f;

  for (auto [name, prop, y, z, clip] : {std::tuple{"HiddenGun", Prop::gun, -34.31f, 8.88f, "BodyPropGoUpAnim1"},
                                        std::tuple{"HiddenKnife", Prop::knife, -33.91f, 8.53f, "BodyPropGoUpAnim2"}}) {
    // The finds lie at the same x as the scanner. The scanner moves in z and y alone, so a find at
    // another depth could be missed however well the player aims.
    const Vec3 at{BodySearchScanner::kDepthX, y, z};
    kw::GameObject* item = At(world, rig, name, at);
    // Just the renderer is off, while the object and its collider stay active, so the scanner can
    // meet something the player cannot see yet.
    Model(item, prop == Prop::gun ? "prop.gun" : "prop.knife", Grey(0.2f))->SetEnabled(false);
    Box(item, {0, 0, 0}, {0.12f, 0.12f, 0.12f});
    item->AddComponent<BodySearchProp>()->prop = prop;
    // The find flies out of the scanner's reach, to be shown beside the driver's head (still in
    // the search camera's view).
    kw::AnimationClip up(clip, 0.6f);
    // Both finish at head height, a hand's width either side of the head (kSearchRig puts the
    // figure's middle at z 8.73 here): inside the view in either screen shape.
    const Vec3 beside{at.x - 0.3f, -33.6f, 8.73f + (prop == Prop::gun ? 0.35f : -0.35f)};
    // The end point is 0.3 nearer the camera in x, more than the 0.15 at which the two boxes
    // touch, so a find that has flown up no longer meets the scanner. The gun ends at a world
    // height of 35.26 - 33.6 = 1.66.
    up.Position("", {{0.0f, at}, {0.6f, beside}});
    hud::AddClips(item, {std::move(up)}, false);
  }
  set->SetActive(false);
  level->searchGO = set;
  // The camera mark hangs on the level root, not on the set, so it does not depend on whether the
  // set is switched on. The arrest, bomb and shooting marks are placed the same way.
  level->cameraPosSearch = LookingAt(world, b.root, "SearchCamPos", {-6.6f, 1.0f, 0.3f}, {-2.2f, 1.0f, 0.3f});  // head to feet
}

// The arrest is a posed group with its own figures, so the seated driver and the walking officer
// need not be moved into place.
void BuildArrest(LevelBuild& b) {
  kw::GameObject* set = At(b.world, b.root, "ArrestSet", {0, 0, 0});
  Person(b.world, set, "ArrestedDriver", "person.driver", b.c.driverLook, {-2.3f, 0, 1.1f}, -100.0f, "Handcuffed");
  // The content must hold at least one officer variant, since front() on an empty vector is
  // undefined.
  const FigureLook& uniform = b.content.officerVariants.front().look;
  Person(b.world, set, "ArrestingOfficer", "person.officer.lady", uniform, {-2.5f, 0, 0.2f}, -60.0f, "Idle");
  Model(At(b.world, set, "Cuffs", {-2.3f, 0.95f, 1.25f}), "prop.handcuffs", Grey(0.75f));
  set->SetActive(false);
  b.level->arrestGO = set;
  b.level->arrestCamPos = LookingAt(b.world, b.root, "ArrestCamPos", {-7.6f, 1.5f, 2.9f}, {-2.3f, 1.25f, 0.7f});
}

// Runs just for bomb levels. The bomb hangs on the level root and not on the car, so its place
// matches the trunk once the car's track has reached the origin; for the sedan that is the same
// spot as the base of the loose items, y 0.97 and z -1.75.
void BuildBomb(LevelBuild& b) {
  kw::World& world = b.world;
  // In the open trunk of the car once it has rolled to a stop.
  const Vec3 bombAt{0, 0.97f, -1.75f};  // on the boot floor
  kw::GameObject* set = At(world, b.root, "BombSet", {0, 0, 0});
  ShowWith(set, b.links.bombPanel);
  kw::GameObject* bombGo = At(world, set, "Bomb", bombAt);
  Model(bombGo, "prop.bomb", {0.25f, 0.25f, 0.28f, 1});
  auto* bomb = bombGo->AddComponent<BombController>();
  bomb->bombWireOder = b.c.bombWireOder;
  for (kw::Image* image : b.links.bombColorImages) bomb->colorImages.emplace_back(image);
  bomb->objective = b.links.bombObjective;
  bomb->colorInstruction = b.links.bombColorStrip;
  bomb->wireHand = b.links.wireHand;
  const Vec3 cam = bombAt + Vec3(0, 1.15f, -1.2f);
  // The clock's face turns to the bomb view, where the player reads it.
  // Just over the case's dark display, where the player reads the count down.
  kw::GameObject* clock = LookingAt(world, bombGo, "Clock", {0, 0.3f, 0.02f}, cam - bombAt);
  auto* time = clock->AddComponent<kw::TextMesh>();
  time->color = {1.0f, 0.2f, 0.15f, 1};
  time->characterSize = 0.07f;
  bomb->bombTimeText = time;
  // The source plays on awake and loops, so switching this object on starts the ticking and
  // switching it off ends it. It is put to sleep here after the clip is set.
  kw::GameObject* tick = At(world, bombGo, "ClockSound", {0, 0, 0});
  auto* source = tick->AddComponent<kw::AudioSource>();
  source->loop = true;
  source->playOnAwake = true;
  source->clip = kw::AudioClips::Find("bombClockTick");
  tick->SetActive(false);
  bomb->bombClockAudioSource = tick;
  bomb->blast = Effect(world, bombGo, "Blast", {0, 0.2f, 0}, kw::ParticleKind::Blast, 1.6f, false, 4.0f);
  // The idle clip has no curves and gives the animator a state in which nothing moves. The second
  // one swells the clock to 1.3 and back; it finds the clock by its child name, so renaming that
  // object would stop the effect.
  kw::AnimationClip idle("BombIdle", 1.0f, true);
  kw::AnimationClip safe("BombAnimation3", 0.6f);
  safe.Scale("Clock", {{0.0f, {1, 1, 1}}, {0.3f, {1.3f, 1.3f, 1.3f}}, {0.6f, {1, 1, 1}}});
  hud::AddAnimator(bombGo, "BombController", {std::move(idle), std::move(safe)});
  // The cable colours are read from the controller, so the wires match the colours it works with.
  // kNames below is indexed by the same k and must keep the same order, or the names of wires and
  // clips would no longer fit their colours.
  const std::pair<WireColor, kw::Color> wires[] = {{WireColor::purple, bomb->purpleColor},
                                                   {WireColor::yellow, bomb->yellowColor},
                                                   {WireColor::green, bomb->greenColor}};
  static const char* kNames[] = {"Purple", "Yellow", "Green"};
  for (int k = 0; k < 3; ++k) {
    // The wires sit at heights 0.215, 0.135 and 0.055. With boxes 0.05 tall this leaves a gap of
    // 0.03 between neighbours, so one touch cannot land on two of them.
    const std::string colour = kNames[k];
    // Strung across the face of the case that looks into the trunk view, one above the other,
    // thick enough to see and to touch; the object sits at the wire's middle, where a touch aims.
    kw::GameObject* wire = At(world, bombGo, "Wire" + colour, {0, 0.215f - 0.08f * k, -0.24f});
    // The thickening goes on this child and not on the wire, because the cut clip writes the
    // wire's own scale and its first key of 1 would wipe it out. It also leaves the touch box at
    // its given size.
    kw::GameObject* cable = At(world, wire, "Cable", {-0.15f, 0, 0});
    cable->transform().SetLocalScale({1, 2.5f, 2.5f});
    Model(cable, "prop.wire", wires[k].second);
    // Thin in depth, so seen from above each wire's box stays clear of the next one's.
    Box(wire, {0, -0.01f, 0}, {0.32f, 0.05f, 0.03f});
    wire->AddComponent<BombWireInteraction>()->wireColor = wires[k].first;
    auto* outline = wire->AddComponent<kw::Outline>();
    outline->outlineColor = {1, 1, 1, 1};
    auto* blink = wire->AddComponent<OutlineBlinker>();
    blink->myOutline = outline;
    kw::AnimationClip cut("BombWireCutAnim" + colour, 0.3f);
    cut.Scale("", {{0.0f, {1, 1, 1}}, {0.3f, {1, 0.4f, 0.45f}}});
    hud::AddClips(wire, {std::move(cut)}, false);
  }
  set->SetActive(false);
  // Two different objects: bombGo is the whole set, which brings the panel with it, and bomb is
  // the device inside it.
  b.level->bombGo = set;
  b.level->bomb = bombGo;
  b.level->bombCamPos = LookingAt(world, b.root, "BombCamPos", cam, bombAt);
}

// The set is switched off before its controller is added and on again at the end, so the
// controller does not wake with half its fields empty. Unlike the search, arrest and bomb sets it
// is left on, and so comes up with the level root.
void BuildShootOut(LevelBuild& b) {
  kw::World& world = b.world;
  kw::GameObject* set = At(world, b.root, "ShootOut", {0, 0, 0});
  set->SetActive(false);
  auto* shoot = set->AddComponent<ShootingController_SS>();
  // The robber and his muzzle flash are children of the van, so he arrives with it. He stands at z
  // 12 - 2.9 = 9.1, behind the van and facing away from it. The shooting camera aims at x -8.1,
  // which is where he is when the van is at x -8.65.
  kw::GameObject* van = At(world, set, "Van", {-16.0f, 0, 12.0f});
  Model(van, "car.van", {0.15f, 0.15f, 0.17f, 1});
  shoot->van = van;
  FigureLook masked{{0.12f, 0.12f, 0.12f, 1}, {0.2f, 0.2f, 0.24f, 1}, {0.8f, 0.62f, 0.5f, 1}, 1};
  kw::Animator* robber = Person(world, van, "Robber_2", "person.suspect", masked, {0.55f, 0, -2.9f}, 180.0f, "Shoot");
  Box(&robber->gameObject(), {0, 1.0f, 0}, {0.5f, 1.8f, 0.6f});
  shoot->shooterVan = robber;
  shoot->gunFireVFX = Effect(world, &robber->gameObject(), "SuspectFlash", {0.2f, 1.35f, 0.55f},
                             kw::ParticleKind::MuzzleFlash, 0.5f, true, 0.4f);
  kw::GameObject* frame = At(world, set, "AimFrame", kAimFrame);
  // This depth has to equal the robber's z, as the crosshair moves in that plane. Its trigger box
  // is 0.8 deep and so covers z 8.7 to 9.5, enough to meet his body box. The frame is lifted by
  // 35, so a local y of -33.8 is a world height of 1.2.
  shoot->zVal = 9.1f;
  kw::GameObject* aim = At(world, frame, "Crosshair", {shoot->xLimMax, -33.8f, shoot->zVal});
  for (auto [name, size] : {std::pair{"Across", Vec3(0.5f, 0.04f, 0.01f)}, std::pair{"Upright", Vec3(0.04f, 0.5f, 0.01f)}}) {
    auto* bar = At(world, aim, name, {0, 0, 0})->AddComponent<kw::MeshRenderer>();
    bar->mesh = kw::PrimitiveType::Cube;
    bar->meshScale = size;
    bar->color = {1.0f, 0.15f, 0.1f, 1};
    bar->emission = 1.0f;
    bar->castShadows = false;
  }
  Box(aim, {0, 0, 0}, {0.16f, 0.16f, 0.8f}, true);
  aim->AddComponent<kw::Rigidbody>()->useGravity = false;
  aim->AddComponent<ShootTrigger_SS>()->fillImage = b.links.aimMeter;
  ShowWith(aim, b.links.shootPanel);
  shoot->crosshair = aim;
  shoot->rotateTutorial = b.links.aimHint;
  // One squatting officer per outfit, all on the same spot and all off, in the order of
  // officerVariants, so the shooter can match the outfit being worn.
  for (std::size_t v = 0; v < b.content.officerVariants.size(); ++v) {
    kw::Animator* cop = Person(world, set, "OfficerShooter" + std::to_string(v), "person.officer.lady",
                               b.content.officerVariants[v].look, {-4.3f, 0, 5.6f}, -48.0f, "Shoot Squat");
    cop->gameObject().SetActive(false);
    shoot->policeShooters.emplace_back(cop);
  }
  // The officer takes cover to the right of the camera's line to the gunman, so the aim is clear.
  shoot->policeShooterFireVfx = Effect(world, set, "OfficerFlash", {-4.6f, 1.35f, 6.0f},
                                       kw::ParticleKind::MuzzleFlash, 0.4f, false, 0.5f);
  // Over the officer's right shoulder as she fires, the gunman by the van ahead of her.
  kw::GameObject* camPos = LookingAt(world, b.root, "ShootingCamPos", {-2.2f, 1.75f, 4.6f}, {-8.1f, 1.1f, 9.1f});
  shoot->shootingCamPos = camPos;
  b.level->shootingCamPos = camPos;
  b.level->shootingGo = set;
  set->SetActive(true);
}

// Fills a sequence on an inactive object and stores it in the level, which starts the approach by
// switching it on. The car stops at 2.5 seconds, and just after that the officer crosses behind it
// to the driver's side.
void BuildApproach(LevelBuild& b) {
  kw::GameObject* go = At(b.world, b.root, "ApproachSequence", {0, 0, 0});
  go->SetActive(false);
  auto* seq = go->AddComponent<kw::Sequence>();
  // The last officer keys and the closing signal sit at this same time. Move them together: the
  // signal is what tells the level that the officer has arrived.
  seq->duration = 5.0f;
  // Keys are stored as four numbers, so each vector is widened with a zero. For the rotation track
  // the first three are angles in degrees, not a quaternion.
  auto track = [](kw::TrackProperty property, std::vector<std::pair<float, Vec3>> keys) {
    kw::AnimationTrack t;
    t.property = property;
    for (auto& [time, v] : keys) t.keys.push_back({time, kw::Vec4(v, 0)});
    return t;
  };
  kw::GameObject* car = &b.level->car->gameObject();
  kw::GameObject* officer = &b.officer->gameObject();
  seq->Track(car, track(kw::TrackProperty::LocalPosition, {{0.0f, kCarStart}, {2.5f, {0, 0, 0}}}));
  // The officer stays behind the car: on the way from x 1.1 to -1.5 he passes the middle at about
  // z -3.6, while the rear end is at -2.3 or -2.55. His positions are in world space, which agrees
  // with the car's because the level roots sit at the origin.
  seq->Track(officer, track(kw::TrackProperty::LocalPosition,
                            {{0.0f, kOfficerStart}, {2.6f, {1.1f, 0, -5.0f}}, {4.0f, {-1.5f, 0, -1.7f}}, {5.0f, {-1.55f, 0, 0.3f}}}));
  seq->Track(officer, track(kw::TrackProperty::LocalRotation,
                            {{0.0f, {0, -5, 0}}, {2.6f, {0, -10, 0}}, {3.3f, {0, -50, 0}}, {4.2f, {0, 0, 0}}, {5.0f, {0, 80, 0}}}));
  // The signals fire long after this function has returned, so they hold checked references and
  // not raw pointers; if the officer or the level is gone by then, that step is skipped.
  kw::Ref<kw::Animator> walker(b.officer);
  kw::Ref<LevelController_SS> level(b.level);
  seq->Signal(0.0f, [walker] {
    if (kw::Animator* a = walker.Get()) a->Play("Walking");
  });
  seq->Signal(5.0f, [walker, level] {
    // Idle is set before the level is told, so any pose the level chooses in response is not
    // overwritten.
    if (kw::Animator* a = walker.Get()) a->Play("Idle");
    if (LevelController_SS* l = level.Get()) l->OnPoliceOfficerReachedCar();
  });
  b.level->timelineGoToCar = go;
}

// The root is switched off before the controller is added, so the controller finds its fields
// filled when the level is first activated. The index must be a valid position in content.levels,
// as it is not checked.
kw::GameObject* BuildLevel(kw::World& world, kw::GameObject* parent, const StopSearchContent& content,
                           int index, const StopSearchHudLinks& links, kw::GameObject* camera,
                           kw::Animator* officer, kw::GameObject* unlockPanel) {
  const StopSearchLevelContent& c = content.levels[index];
  kw::GameObject* root = At(world, parent, "Level" + std::to_string(index), {0, 0, 0});
  root->SetActive(false);
  auto* level = root->AddComponent<LevelController_SS>();
  level->levelIndex = index;
  LevelBuild b{world, c, content, links, index, root, level, camera, officer};
  level->camera = camera;
  level->policeOfficer = &officer->gameObject();
  level->isTutorialLevel = c.isTutorialLevel;
  level->isBombTutorialLevel = c.isBombTutorialLevel;
  level->isShootingLevel = c.isShootingLevel;
  level->levelCompleteOnRelease = c.levelCompleteOnRelease;
  level->isGoodCar = c.isGoodCar;
  level->licenseIDAttributes = c.licenseIDAttributes;
  level->licenseCharPicAttributes = c.licenseCharPicAttributes;
  level->searchSuspect = c.searchSuspect;
  level->bombLevel = c.bombLevel;
  level->levelCompleteCustomizationType = c.levelCompleteCustomizationType;
  level->customizationPoliceLadyNum = c.customizationPoliceLadyNum;
  level->numplateLicSliderLimMin = c.numplateLicSliderLimMin;
  level->numplateLicSliderLimMax = c.numplateLicSliderLimMax;
  level->faceLicSliderLimMin = c.faceLicSliderLimMin;
  level->faceLicSliderLimMax = c.faceLicSliderLimMax;
  level->numberOfTasks = c.numberOfTasks;
  level->carID._NoPlate = c.plates;
  level->driverImage = c.driverImage;
  level->driverName = c.driverName;
  level->newUnlockPanel = unlockPanel;
  BuildCar(b);
  BuildSearch(b);
  BuildArrest(b);
  // On other levels the bomb and shoot-out pointers stay at their defaults, so code that uses them
  // has to go by bombLevel and isShootingLevel first.
  if (c.bombLevel == BombLevel::yes) BuildBomb(b);
  if (c.isShootingLevel) BuildShootOut(b);
  BuildApproach(b);
  return root;
}

void BuildSelectionStage(kw::World& world, const StopSearchContent& content, CustomizationManager_SS* outfits) {
  const Vec3 forward = glm::normalize(kCameraStartTarget - kCameraStart);
  Vec3 mid = kCameraStart + forward * 4.2f;
  mid.y = 0.0f;
  // The camera looks slightly down, so the cross product is a little shorter than 1 and has to be
  // normalised for the 2.4 spacing to be exact.
  const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
  // The yaw that turns a figure back towards the camera, here about 166 degrees. The height of the
  // view direction is left out, so the figures stay upright.
  const float facing = kw::Mathf::Rad2Deg * std::atan2(-forward.x, -forward.z);
  kw::GameObject* stage = world.CreateGameObject("SelectionStage");
  outfits->midPos = At(world, stage, "MidPos", mid, facing);
  outfits->leftPos = At(world, stage, "LeftPos", mid - right * 2.4f, facing);
  outfits->rightPos = At(world, stage, "RightPos", mid + right * 2.4f, facing);
  for (std::size_t i = 0; i < content.officerVariants.size(); ++i) {
    kw::Animator* figure = Person(world, stage, "StageOfficer" + std::to_string(i), "person.officer.lady",
                                  content.officerVariants[i].look, mid, facing, "Idle");
    figure->gameObject().SetActive(false);
    outfits->selectionPoliceLadies.emplace_back(figure);
  }
  stage->SetActive(false);
  outfits->selectionPoliceLadiesParent = stage;
}

}  // namespace

// The order matters: the sound recipes are loaded before any clip is looked up by name, here and
// in BuildBomb, and the camera and officer exist before the levels that point to them.
// unlockPanels needs an entry for every level, since it is indexed without a check.
void BuildStopSearchWorld(kw::World& world, const StopSearchContent& content,
                          const StopSearchHudLinks& links,
                          const std::vector<kw::GameObject*>& unlockPanels) {
  kw::AudioClips::LoadRecipeFile(GameAssets::Path("stop_search/sounds.json"));
  auto* clips = world.CreateGameObject("ShootOutSounds")->AddComponent<AudioClipHolder_SS>();
  clips->gunshotClipShort = kw::AudioClips::Find("gunshotShort");
  clips->gunshotClipLong = kw::AudioClips::Find("gunshotLong");

  BuildStreet(world);
  kw::GameObject* camera = BuildCamera(world);
  kw::Animator* officer = BuildOfficer(world, content, links.outfits);
  kw::GameObject* levels = world.CreateGameObject("StopSearchLevels");
  auto* manager = levels->AddComponent<GameManager_SS>();
  for (int i = 0; i < static_cast<int>(content.levels.size()); ++i)
    manager->levels.emplace_back(BuildLevel(world, levels, content, i, links, camera, officer, unlockPanels[i]));
  BuildSelectionStage(world, content, links.outfits);
}
