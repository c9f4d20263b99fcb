// Mission 3, the burning car, filmed on a desert highway: the patrol car pulls up to a car on
// fire by the road, the officer runs over and puts it out, the driver turns up and is fined.
#include "engine_api/Transform.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/story/StoryBuilders.h"
#include "story/StoryLevel3.h"

using hud::Rgba;
using kw::FigurePose;
using kw::Vec3;
using story_stage::Cut;

namespace {
// Stage marks shared between the cuts, so that one cut ends where the next begins; moving a mark
// moves both. The road is 9 wide with its edge at x 4.5, so the patrol car stops on the tarmac at
// x 2 while the burning car at 6.5 stands beside it.
constexpr Vec3 kBurningCarAt{6.5f, 0, 60};
constexpr Vec3 kPatrolStop{2, 0, 42};
constexpr Vec3 kOfficerOut{0.6f, 0, 43};
constexpr Vec3 kOfficerAtCar{4.6f, 0, 56.5f};
constexpr Vec3 kDriverStands{9.5f, 0, 57};
constexpr Vec3 kOfficerAtDriver{7.6f, 0, 56};
}  // namespace

// Builds in order of need: root and mission component, set and camera, actors, cuts, and last the
// links from the component to its cuts. The cuts call the mission through the root by method name,
// so a handler renamed in StoryLevel3 must be renamed in the Call strings too.
kw::GameObject* BuildStoryMission3(kw::World& world, const StoryMissionContent& content,
                                   const StoryUiParts& parts) {
  kw::GameObject* root = MissionRoot(world, "Mission3", content);
  auto* mission = root->AddComponent<StoryLevel3>();
  DesertHighway(root, -40.0f, 260.0f);
  kw::GameObject* cam = MissionCamera(root, {-3, 3, -6}, {4, 1, 60});

  kw::GameObject* actors = story_stage::Node(root, "Actors");
  auto* police = story_stage::Model(actors, "PatrolCar", "car.police.suv", kw::Color::White(), {2, 0, 0});
  police->secondary = Rgba(30, 60, 160);
  auto* burning = story_stage::Model(actors, "BurningCar", "car.sedan", Rgba(70, 60, 55), kBurningCarAt, 20);
  burning->lightsOn = false;
  auto* fire = story_stage::Effect(actors, "Fire", kw::ParticleKind::Fire, kBurningCarAt + Vec3(0, 1.0f, 0), 2.6f, true);
  auto* smoke = story_stage::Effect(actors, "CarSmoke", kw::ParticleKind::Smoke, kBurningCarAt + Vec3(0, 2.2f, 0), 3.5f,
                                    true, Rgba(60, 60, 60));
  auto* officer = story_stage::Figure(actors, "Officer", "person.officer", Rgba(30, 50, 110), Rgba(25, 30, 50),
                                      kOfficerOut, 60);
  // Phone, extinguisher and spray hang from the officer, so their offsets are local to him and
  // they move and turn with him.
  kw::GameObject* officerGo = &officer->gameObject();
  auto* phone = story_stage::Model(officerGo, "Phone", "prop.phone", Rgba(20, 20, 20), {0.22f, 1.55f, 0.12f});
  auto* extinguisher = story_stage::Model(officerGo, "Extinguisher", "prop.extinguisher", Rgba(210, 30, 30),
                                          {0.3f, 0.8f, 0.4f});
  auto* spray = story_stage::Effect(officerGo, "Spray", kw::ParticleKind::Smoke, {0.3f, 0.9f, 1.4f}, 1.6f, true,
                                    kw::Color::White());
  auto* driver = story_stage::Figure(actors, "Driver", "person.driver", Rgba(90, 140, 200), Rgba(70, 60, 50),
                                     {16, 0, 74}, 220);
  auto* zap = story_stage::Effect(&driver->gameObject(), "TaserSparks", kw::ParticleKind::Sparks, {0, 1.1f, 0}, 0.8f,
                                  false, Rgba(150, 200, 255));
  kw::GameObject* carGo = &police->gameObject();
  kw::GameObject* driverGo = &driver->gameObject();
  kw::GameObject* fireGo = &fire->gameObject();
  kw::GameObject* smokeGo = &smoke->gameObject();
  kw::GameObject* phoneGo = &phone->gameObject();
  kw::GameObject* extGo = &extinguisher->gameObject();
  kw::GameObject* sprayGo = &spray->gameObject();
  kw::GameObject* zapGo = &zap->gameObject();
  // These stay off until a cut toggles them on; fire and smoke are left on because the mission
  // opens with the car already burning.
  for (kw::GameObject* g : {officerGo, driverGo, phoneGo, extGo, sprayGo, zapGo}) g->SetActive(false);

  kw::GameObject* cuts = story_stage::Node(root, "Cuts");
  mission->cutsceneGo = cuts;
  const auto& sub = parts.subtitle;
  // Headings in degrees, 0 along the road and 90 towards positive x. The run from kOfficerOut to
  // kOfficerAtCar goes 4 across and 13.5 along, about 16.5 degrees, so 20 is close to it.
  const float towardsCar = 20.0f;
  const float towardsDriver = 75.0f;

  // The car covers 34 in the first 2.5 s and the last 8 in 1.5 s, so it slows into its stop. The
  // camera starts 7 behind it and is 7 behind again at 4.0 s. With no time given, OnSawCar comes
  // at the end of the cut, 4.5 s.
  Cut saw(cuts, "timeline_SawCar", 4.5f, sub);
  saw.Move(carGo, {{0, {2, 0, 0}}, {2.5f, {2, 0, 34}}, {4.0f, kPatrolStop}})
      .Face(carGo, 0)
      .Siren(0, police, true)
      .Toggle(officerGo, {{0, false}})
      .Toggle(driverGo, {{0, false}})
      .Toggle(fireGo, {{0, true}})
      .Toggle(smokeGo, {{0, true}})
      .Camera(cam, {{0, {0.5f, 2.8f, -7}, {3, 1.5f, 40}}, {4.0f, {0.2f, 2.6f, 35}, {6.5f, 1.2f, 60}}})
      .Say(0.3f, "Smoke ahead... a car is on fire by the road!")
      .Call(root, "OnSawCar");

  Cut pa(cuts, "timeline_UsePA", 5.0f, sub);
  pa.Place(carGo, kPatrolStop, 0)
      .Camera(cam, {{0, {-1.5f, 2.0f, 38}, {2, 1.6f, 44}}, {5.0f, {-1.0f, 2.4f, 40}, {6.5f, 1.2f, 60}}})
      .Say(0.2f, content.Line("pa"))
      .Say(3.0f, "No answer. The fire is spreading.");

  // The pose returns to Idle at 3.0 s, together with the last position key, so his legs stop when
  // he arrives; change the two times together.
  Cut run(cuts, "timeline_runTowardsCar", 3.5f, sub);
  run.Place(carGo, kPatrolStop, 0)
      .Toggle(officerGo, {{0, true}})
      .Move(officerGo, {{0, kOfficerOut}, {3.0f, kOfficerAtCar}})
      .Face(officerGo, towardsCar)
      .Pose(0, officer, FigurePose::Walking)
      .Pose(3.0f, officer, FigurePose::Idle)
      .Toggle(phoneGo, {{0, false}})
      .Toggle(extGo, {{0, false}})
      .Toggle(fireGo, {{0, true}})
      .Camera(cam, {{0, {-2.5f, 2.4f, 38}, {1, 1, 46}}, {3.5f, {1.0f, 2.2f, 51}, {6.5f, 1.2f, 60}}})
      .Say(0.2f, "Running to the car!")
      .Call(root, "OnReachedNearCar");

  Cut call(cuts, "timeline_CallFirefighters", 3.0f, sub);
  call.Place(officerGo, kOfficerAtCar, towardsCar - 90)
      .Toggle(phoneGo, {{0, true}})
      .Pose(0, officer, FigurePose::Idle)
      .Camera(cam, {{0, {2.0f, 1.9f, 58.5f}, {4.6f, 1.5f, 56.5f}}, {3.0f, {2.4f, 1.9f, 59}, {4.6f, 1.5f, 56.5f}}})
      .Say(0.2f, content.Line("call"));

  // Heading 30 points him at the car, which lies 1.9 across and 3.5 along from him, about 28.5
  // degrees. The switches run in order of cause: spray at 0.6 s, flames out at 3.4, spray off at
  // 4.2, smoke gone at 4.6, then the mission call at 5.0.
  Cut out(cuts, "timeline_ExtinguishFire", 5.0f, sub);
  out.Place(officerGo, kOfficerAtCar, towardsCar + 10)
      .Toggle(phoneGo, {{0, false}})
      .Toggle(extGo, {{0, true}})
      .Toggle(sprayGo, {{0, false}, {0.6f, true}, {4.2f, false}})
      .Pose(0, officer, FigurePose::Aiming)
      .Pose(4.3f, officer, FigurePose::Idle)
      .Toggle(fireGo, {{0, true}, {3.4f, false}})
      .Toggle(smokeGo, {{0, true}, {4.6f, false}})
      .Camera(cam, {{0, {1.0f, 2.0f, 53}, {6.5f, 1.2f, 60}}, {5.0f, {0.0f, 2.6f, 51}, {6.5f, 1.0f, 60}}})
      .Say(0.6f, "Psssssshhhh!")
      .Say(3.6f, "Fire's out.")
      .Call(root, "OnFireExtinguished");

  // The driver's walk goes -6.5 across and -17 along, a heading of about 201 degrees, hence the
  // fixed 200. His hands go up at 3.4 s, as the walk ends.
  Cut arrives(cuts, "timeline_DriverArrives", 4.0f, sub);
  arrives.Toggle(extGo, {{0, false}})
      .Toggle(sprayGo, {{0, false}})
      .Place(officerGo, kOfficerAtCar, towardsDriver)
      .Pose(0, officer, FigurePose::Idle)
      .Toggle(driverGo, {{0, true}})
      .Move(driverGo, {{0, {16, 0, 74}}, {3.4f, kDriverStands}})
      .Face(driverGo, 200)
      .Pose(0, driver, FigurePose::Walking)
      .Pose(3.4f, driver, FigurePose::HandsUp)
      .Camera(cam, {{0, {2.5f, 2.2f, 50}, {12, 1.2f, 68}}, {4.0f, {3.5f, 2.0f, 52}, {9.5f, 1.3f, 57}}})
      .Say(1.0f, content.Line("driver"))
      .Call(root, "OnDriverArrived");

  // The driver's 255 is the officer's 75 plus 180, so the two face each other. The sparks are
  // switched off so that none carry over from an earlier play.
  Cut meet(cuts, "timeline_GoToDriver", 3.0f, sub);
  meet.Toggle(driverGo, {{0, true}})
      .Place(driverGo, kDriverStands, 255)
      .Pose(0, driver, FigurePose::Idle)
      .Toggle(zapGo, {{0, false}})
      .Move(officerGo, {{0, kOfficerAtCar}, {2.6f, kOfficerAtDriver}})
      .Face(officerGo, towardsDriver)
      .Pose(0, officer, FigurePose::Walking)
      .Pose(2.6f, officer, FigurePose::Idle)
      .Camera(cam, {{0, {5.0f, 1.9f, 50}, {8.5f, 1.4f, 57}}, {3.0f, {6.5f, 1.8f, 51.5f}, {8.5f, 1.4f, 56.5f}}})
      .Say(0.3f, "Is this your car, sir?")
      .Call(root, "OnReachedNearDriver");

  // OnTasered comes at 1.0 s, just after the sparks at 0.6 and the fall at 0.8, so the mission
  // hears of it while the cut still has 2.5 s to run.
  Cut taser(cuts, "timeline_TaserHim", 3.5f, sub);
  taser.Place(officerGo, kOfficerAtDriver, towardsDriver)
      .Pose(0.2f, officer, FigurePose::Aiming)
      .Toggle(zapGo, {{0, false}, {0.6f, true}})
      .Pose(0.8f, driver, FigurePose::Down)
      .Camera(cam, {{0, {6.0f, 1.6f, 60}, {8.5f, 0.9f, 56.5f}}, {3.5f, {5.6f, 1.8f, 60.5f}, {9, 0.5f, 57}}})
      .Say(1.0f, content.Line("taser"))
      .Call(root, "OnTasered", 1.0f);

  Cut fine(cuts, "timeline_FineHim", 4.0f, sub);
  fine.Place(officerGo, kOfficerAtDriver, towardsDriver)
      .Pose(0, officer, FigurePose::Idle)
      .Place(driverGo, kDriverStands, 255)
      .Pose(0, driver, FigurePose::Idle)
      .Pose(2.2f, driver, FigurePose::HandsUp)
      .Camera(cam, {{0, {6.5f, 1.8f, 51.5f}, {8.5f, 1.4f, 56.5f}}, {4.0f, {6.0f, 2.0f, 52}, {9, 1.3f, 57}}})
      .Say(0.3f, content.Line("fine"))
      .Call(root, "OnFined");

  // The Cut objects are only builders and end with this function; the sequences live on in the
  // scene objects handed over here.
  mission->timeline_SawCar = saw.object();
  mission->timeline_UsePA = pa.object();
  mission->timeline_runTowardsCar = run.object();
  mission->timeline_ExtinguishFire = out.object();
  mission->timeline_CallFirefighters = call.object();
  mission->timeline_DriverArrives = arrives.object();
  mission->timeline_GoToDriver = meet.object();
  mission->timeline_TaserHim = taser.object();
  mission->timeline_FineHim = fine.object();
  mission->cutsceneGo = cuts;
  // The button sits in the shared story UI, outside this root, so switching the root does not show
  // or hide it.
  mission->taptoplayBttn = AddTapToPlay(world, parts, "Mission3", Call(mission, &StoryLevel3::OnTapToPlayClicked));
  return root;
}
