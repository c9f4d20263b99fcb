// Mission 1, the van chase, filmed on a city street by day: the van weaves ahead of the patrol
// car, the loudspeaker, the ram, the van's driver with his wrench, his run and the warning shot.
#include "engine_api/Transform.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/story/StoryBuilders.h"
#include "story/StoryLevel1.h"

using hud::Rgba;
using kw::FigurePose;
using kw::Vec3;
using story_stage::Cut;
using story_stage::Shot;

// Works in dependency order: the set, then the actors, then the cuts, which take pointers to the
// actors, and last the mission's fields, which take the cuts' objects. Positions are {x, y, z}
// with z running along the street. A heading of 0 faces up the street and turns towards positive x
// as it grows. Key times count in seconds from the start of their own cut.
kw::GameObject* BuildStoryMission1(kw::World& world, const StoryMissionContent& content,
                                   const StoryUiParts& parts) {
  kw::GameObject* root = MissionRoot(world, "Mission1", content);
  auto* mission = root->AddComponent<StoryLevel1>();
  CityStreet(root, -40.0f, 260.0f, false);
  kw::GameObject* cam = MissionCamera(root, {6, 4, -8}, {0, 1, 20});

  kw::GameObject* actors = story_stage::Node(root, "Actors");
  // The van and the patrol car stand 20 units apart in the same lane, exactly where the chase's
  // first keys put them.
  auto* van = story_stage::Model(actors, "Van", "car.van", Rgba(236, 236, 230), {2, 0, 20});
  auto* police = story_stage::Model(actors, "PatrolCar", "car.police.sedan", kw::Color::White(), {2, 0, 0});
  police->secondary = Rgba(30, 60, 160);
  auto* officer = story_stage::Figure(actors, "Officer", "person.officer", Rgba(30, 50, 110),
                                      Rgba(25, 30, 50), {-1.2f, 0, 136});
  auto* driver = story_stage::Figure(actors, "Driver", "person.suspect", Rgba(200, 90, 40),
                                     Rgba(60, 70, 90), {3.5f, 0, 146});
  // The wrench in the driver's right hand: a handle and an open jaw.
  kw::GameObject* wrench = story_stage::Node(&driver->gameObject(), "Wrench", {0.32f, 0.85f, 0.12f});
  // Both parts hang under the driver's figure, so they follow him through his moves and turns
  // without keys of their own.
  story_stage::Ground(wrench, "Handle", {0, -0.12f, 0}, {0.05f, 0.3f, 0.04f}, Rgba(150, 155, 165));
  story_stage::Ground(wrench, "Jaw", {0, 0.05f, 0}, {0.14f, 0.07f, 0.05f}, Rgba(150, 155, 165));
  // Sits at the point of contact: at 1.0 s of the ram the car is at z = 144 and the van at 150,
  // with 147.4 between them. Moving those keys means moving this too.
  auto* sparks = story_stage::Effect(actors, "RamSparks", kw::ParticleKind::Sparks, {2, 0.6f, 147.4f}, 1.2f, false);
  // A child of the officer, so the flash keeps its place beside him whatever position and heading
  // a cut gives him.
  auto* flash = story_stage::Effect(&officer->gameObject(), "MuzzleFlash", kw::ParticleKind::MuzzleFlash,
                                    {0.3f, 1.9f, 0.5f}, 0.6f, false);
  kw::GameObject* vanGo = &van->gameObject();
  kw::GameObject* carGo = &police->gameObject();
  kw::GameObject* officerGo = &officer->gameObject();
  kw::GameObject* driverGo = &driver->gameObject();
  officerGo->SetActive(false);
  driverGo->SetActive(false);
  sparks->gameObject().SetActive(false);
  flash->gameObject().SetActive(false);

  kw::GameObject* cuts = story_stage::Node(root, "Cuts");
  mission->cutsceneGo = cuts;
  const auto& sub = parts.subtitle;

  // The chase: ten seconds of the van weaving through the street with the patrol car behind.
  Cut chase(cuts, "timeline_Chase", 10.0f, sub);
  // Both cars cover 14 units a second along z: the van goes from 20 to 62 in 3 s, the car from 0
  // to 140 in 10 s. The gap is therefore 20 at the start and 20 at the end. The van's heading
  // peaks at -8, 8 and -6 midway through its three lane changes.
  chase.Move(vanGo, {{0, {2, 0, 20}}, {3, {-2, 0, 62}}, {6, {2, 0, 104}}, {10, {-1.5f, 0, 160}}})
      .Turn(vanGo, {{0, {0, 0, 0}}, {1.5f, {0, -8, 0}}, {3, {0, 0, 0}}, {4.5f, {0, 8, 0}}, {6, {0, 0, 0}},
                    {8, {0, -6, 0}}, {10, {0, 0, 0}}})
      .Move(carGo, {{0, {2, 0, 0}}, {10, {1, 0, 140}}})
      .Face(carGo, 0)
      .Toggle(officerGo, {{0, false}})
      .Toggle(driverGo, {{0, false}})
      .Siren(0, police, true)
      .Camera(cam, {{0, {5, 3.5f, -12}, {2, 1, 20}}, {10, {3, 3.2f, 128}, {0, 1, 160}}})
      .Say(0.3f, "A white van ran the red light. After it!");

  Cut away(cuts, "timeline_VanGettingAway", 1.5f, sub);
  // The gap opens from 18 to 52 units in 1.5 s, since the van covers 50 while the patrol car
  // covers 16.
  away.Move(vanGo, {{0, {-1.5f, 0, 80}}, {1.5f, {-1.5f, 0, 130}}})
      .Face(vanGo, 0)
      .Move(carGo, {{0, {2, 0, 62}}, {1.5f, {2, 0, 78}}})
      .Camera(cam, {{0, {7, 1.6f, 92}, {-1.5f, 1, 85}}, {1.5f, {7, 1.6f, 96}, {-1.5f, 1, 125}}})
      .Say(0.1f, "It's getting away... no backup in sight.");

  Cut pa(cuts, "timeline_UsePA", 3.0f, sub);
  // The camera rides 8 units behind the patrol car at both ends (z = 58 against 66, 102 against
  // 110), so their keys have to change together.
  pa.Move(vanGo, {{0, {2, 0, 80}}, {3, {2, 0, 122}}})
      .Face(vanGo, 0)
      .Move(carGo, {{0, {2, 0, 66}}, {3, {2, 0, 110}}})
      .Face(carGo, 0)
      .Camera(cam, {{0, {0.6f, 2.6f, 58}, {2, 1.2f, 80}}, {3, {0.6f, 2.6f, 102}, {2, 1.2f, 122}}})
      .Say(0.2f, content.Line("pa"));

  Cut keep(cuts, "timeline_KeepChasing", 1.5f, sub);
  keep.Move(vanGo, {{0, {-2, 0, 125}}, {0.75f, {2, 0, 140}}, {1.5f, {-2, 0, 155}}})
      .Move(carGo, {{0, {2, 0, 112}}, {1.5f, {-1, 0, 140}}})
      .Camera(cam, {{0, {-12, 9, 118}, {0, 0, 132}}, {1.5f, {-12, 9, 140}, {0, 0, 150}}})
      .Say(0.1f, "Still not stopping!");

  // The ram: the patrol car noses into the van's rear, the van slews and stops, its driver gets
  // out with a wrench in his hand.
  Cut hit(cuts, "timeline_DriverAskingWithVanHit", 5.7f, sub);
  // Contact is at 1.0 s, and the van's slew, the sparks and the "CRUNCH!" all hang on that time.
  // The closing positions, headings and camera are repeated as the opening of the next cut, so
  // changing them here alone would make the picture jump.
  hit.Move(vanGo, {{0, {2, 0, 138}}, {1.0f, {2, 0, 150}}, {1.6f, {2.6f, 0, 152}}})
      .Turn(vanGo, {{0, {0, 0, 0}}, {1.0f, {0, 0, 0}}, {1.6f, {0, 15, 0}}})
      .Move(carGo, {{0, {2, 0, 128}}, {1.0f, {2, 0, 144}}, {1.3f, {2, 0, 144.5f}}})
      .Face(carGo, 0)
      .Toggle(&sparks->gameObject(), {{0, false}, {1.0f, true}})
      .Toggle(driverGo, {{0, false}, {2.0f, true}})
      .Move(driverGo, {{2.0f, {4.4f, 0, 150}}, {3.5f, {4.0f, 0, 142}}})
      .Turn(driverGo, {{2.0f, {0, 180, 0}}, {3.5f, {0, 200, 0}}})
      .Pose(2.0f, driver, FigurePose::Walking)
      .Pose(3.5f, driver, FigurePose::Idle)
      .Toggle(officerGo, {{0, false}, {2.4f, true}})
      .Move(officerGo, {{2.4f, {0.4f, 0, 143}}, {3.6f, {1.2f, 0, 137.5f}}})
      .Face(officerGo, 20)
      .Pose(2.4f, officer, FigurePose::Walking)
      .Pose(3.6f, officer, FigurePose::Idle)
      .Camera(cam, {{0, {7, 2.5f, 126}, {2, 1, 142}}, {1.6f, {7, 2.5f, 132}, {2, 1, 150}},
                    {3.6f, {-0.6f, 2.1f, 133.5f}, {4, 1.5f, 142}}})
      .Say(1.0f, "CRUNCH!")
      .Say(3.6f, content.Line("driver"));

  Cut asking(cuts, "timeline_DriverAskingOnly", 4.5f, sub);
  // Gives the cars and figures their places outright instead of relying on what the cut before
  // left behind.
  asking.Place(vanGo, {2.6f, 0, 152}, 15)
      .Place(carGo, {2, 0, 144.5f}, 0)
      .Toggle(driverGo, {{0, true}})
      .Place(driverGo, {4.0f, 0, 142}, 200)
      .Pose(0, driver, FigurePose::HandsUp)
      .Toggle(officerGo, {{0, true}})
      .Place(officerGo, {1.2f, 0, 137.5f}, 20)
      .Pose(0, officer, FigurePose::Idle)
      .Camera(cam, {{0, {-0.6f, 2.1f, 133.5f}, {4, 1.5f, 142}}, {4.5f, {0, 2.0f, 134.5f}, {4, 1.5f, 142}}})
      .Say(0.3f, content.Line("driverAgain"));

  // He bolts down the street, the officer gives chase and walks him back.
  Cut run(cuts, "timeline_DriverRunning", 7.0f, sub);
  // Headings follow the path: from (4, 142) to (-5, 168) is dx = -9 over dz = 26, about -19
  // degrees, and 161 is that plus 180 for the way back. The officer's -11 and 169 come from his
  // own path. Both men end on the spots and headings the warning shot begins with. StartRunning is
  // named in a string, so the compiler won't notice a rename.
  run.Toggle(driverGo, {{0, true}})
      .Move(driverGo, {{0, {4.0f, 0, 142}}, {3.0f, {-5, 0, 168}}, {3.6f, {-5, 0, 168}}, {7.0f, {4.0f, 0, 142}}})
      .Turn(driverGo, {{0, {0, -19, 0}}, {3.0f, {0, -19, 0}}, {3.6f, {0, 161, 0}}, {6.9f, {0, 161, 0}}, {7.0f, {0, 200, 0}}})
      .Pose(0, driver, FigurePose::Walking)
      .Pose(3.0f, driver, FigurePose::HandsUp)
      .Pose(3.6f, driver, FigurePose::Walking)
      .Pose(6.9f, driver, FigurePose::Idle)
      .Toggle(officerGo, {{0, true}})
      .Move(officerGo, {{0, {1.2f, 0, 137.5f}}, {3.2f, {-4, 0, 165}}, {3.6f, {-4, 0, 165}}, {7.0f, {1.2f, 0, 137.5f}}})
      .Turn(officerGo, {{0, {0, -11, 0}}, {3.6f, {0, -11, 0}}, {3.7f, {0, 169, 0}}, {6.9f, {0, 169, 0}}, {7.0f, {0, 20, 0}}})
      .Pose(0.2f, officer, FigurePose::Walking)
      .Pose(3.2f, officer, FigurePose::Aiming)
      .Pose(3.6f, officer, FigurePose::Walking)
      .Pose(6.9f, officer, FigurePose::Idle)
      .Call(root, "StartRunning", 0.3f)
      // Up over the van's roof as he runs past it, never beside its flank.
      .Camera(cam, {{0, {7, 3.5f, 132}, {0, 1, 150}}, {3.0f, {9, 7.0f, 140}, {-5, 1, 167}}, {7.0f, {7, 3.5f, 134}, {3, 1, 142}}})
      .Say(0.3f, "Hey! Stop right there!")
      .Say(3.2f, "Gotcha. Now drop it.");

  Cut fire(cuts, "timeline_WarningFire", 4.0f, sub);
  // The flash and the "BANG!" share 1.0 s, and his hands go up at 1.2 s in reaction. Setting the
  // flash off at 0 makes it a fresh switch-on when the cut is shown again.
  fire.Toggle(driverGo, {{0, true}})
      .Place(driverGo, {4.0f, 0, 142}, 200)
      .Pose(0, driver, FigurePose::Idle)
      .Pose(1.2f, driver, FigurePose::HandsUp)
      .Toggle(officerGo, {{0, true}})
      .Place(officerGo, {1.2f, 0, 137.5f}, 20)
      .Pose(0.4f, officer, FigurePose::Aiming)
      .Toggle(&flash->gameObject(), {{0, false}, {1.0f, true}})
      .Camera(cam, {{0, {6.5f, 1.6f, 136}, {2.5f, 1.5f, 140}}, {4.0f, {7, 1.8f, 134}, {2.5f, 1.5f, 140}}})
      .Say(1.0f, "BANG!")
      .Say(1.6f, content.Line("warning"));

  // Each field takes the cut whose object carries the same name; a swapped pair would still
  // compile and give the mission the wrong scene.
  mission->timeline_Chase = chase.object();
  mission->timeline_VanGettingAway = away.object();
  mission->timeline_UsePA = pa.object();
  mission->timeline_KeepChasing = keep.object();
  mission->timeline_DriverAskingWithVanHit = hit.object();
  mission->timeline_DriverAskingOnly = asking.object();
  mission->timeline_DriverRunning = run.object();
  mission->timeline_WarningFire = fire.object();
  mission->wrench = wrench;
  mission->tapToPlayBttn = AddTapToPlay(world, parts, "Mission1", Call(mission, &StoryLevel1::OnTapToPlayClicked));
  return root;
}
