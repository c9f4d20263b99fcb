// Mission 2, the dancer in the road, filmed on a city street at night: she dances between the
// stopped cars; the officer walks up, stops her and arrests her, or watches one of three fail
// scenes (each with its fail report and fail text) before the story rewinds.
#include "engine_api/Animation.h"
#include "engine_api/Transform.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/story/StoryBuilders.h"
#include "story/FireBaseEvent_Story.h"
#include "story/StoryLevel2.h"
#include "story/StoryModeUIController.h"

using hud::Rgba;
using kw::FigurePose;
using kw::Vec3;
using story_stage::Cut;

namespace {

constexpr Vec3 kDancerAt{0, 0, 20};
constexpr Vec3 kOfficerStart{-2.5f, 0, 4};
constexpr Vec3 kOfficerNearHer{1.55f, 0, 17.8f};  // where her turned heading faces
// Derived from the two spots: from the officer she lies at x -1.55, z 2.2, a heading of about -35
// degrees. Seen from her he is the opposite way, at about 145. Moving either spot means working
// this out again.
constexpr float kOfficerFacingHer = -35.0f;

kw::ModelRenderer* Dancer(kw::GameObject* parent, const std::string& name, float yaw) {
  return story_stage::Figure(parent, name, "person.dancer", Rgba(220, 40, 120), Rgba(40, 20, 60),
                             kDancerAt, yaw);
}

// Her dance: the body sways and bobs under the figure's own heading, so turning her to the
// officer keeps the dance going.
void AddDance(kw::GameObject* dancer, kw::ModelRenderer* body) {
  // The first and last keys are equal, so the 1.6 s loop closes without a jump. In one loop she
  // sways from -25 to 25 degrees and back while bobbing four times, once every 0.4 s. The keys
  // address a child called "Body", so the figure under the holder has to keep that name.
  kw::AnimationClip clip("Dancing", 1.6f, true);
  clip.Rotation("Body", {{0.0f, {0, -25, 6}}, {0.4f, {0, 0, -6}}, {0.8f, {0, 25, 6}}, {1.2f, {0, 0, -6}},
                         {1.6f, {0, -25, 6}}});
  clip.Position("Body", {{0.0f, {0, 0, 0}}, {0.2f, {0, 0.12f, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0, 0.12f, 0}},
                         {0.8f, {0, 0, 0}}, {1.0f, {0, 0.12f, 0}}, {1.2f, {0, 0, 0}}, {1.4f, {0, 0.12f, 0}},
                         {1.6f, {0, 0, 0}}});
  hud::AddAnimator(dancer, "DancerController", {std::move(clip)});
  body->pose = FigurePose::Victory;
}

// The object a fail sequence switches on at its fail moment: it reports the fail. It stands
// outside the sequence, and the scene the story rewinds to switches it off again, so each
// showing is one fresh switch-on (a child of the sequence would come back on with it).
kw::GameObject* FailScene(kw::GameObject* actors, const std::string& name, kw::Vec3 smokeAt) {
  // The holder gets no position of its own, so smokeAt is in the actors' coordinates. Whatever is
  // added under it later, as the gun scene's bystanders are, is hidden and shown with it.
  kw::GameObject* go = story_stage::Node(actors, name);
  go->AddComponent<FireBaseEvent_Story>();
  story_stage::Effect(go, "Smoke", kw::ParticleKind::Smoke, smokeAt, 2.0f, true, Rgba(90, 90, 100));
  go->SetActive(false);
  return go;
}

}  // namespace

// Four figures play the same woman: the animated holder, a plain figure that several cuts pose and
// move, and one each inside the slap and arrest cuts. Each fail object is cleared by an earlier
// step of the story: seeing her clears the enjoyment fail, walking up to her the gun fail, and the
// slap the leaving fail.
kw::GameObject* BuildStoryMission2(kw::World& world, const StoryMissionContent& content,
                                   const StoryUiParts& parts) {
  kw::GameObject* root = MissionRoot(world, "Mission2", content);
  auto* mission = root->AddComponent<StoryLevel2>();
  CityStreet(root, -30.0f, 120.0f, true);
  kw::GameObject* cam = MissionCamera(root, {-2, 2.2f, -2}, {0, 1.2f, 20});

  kw::GameObject* actors = story_stage::Node(root, "Actors");
  auto* police = story_stage::Model(actors, "PatrolCar", "car.police.sedan", kw::Color::White(), {-2.5f, 0, -1});
  police->secondary = Rgba(30, 60, 160);
  police->sirenOn = true;
  police->lightsOn = true;
  for (int i = 0; i < 2; ++i) {
    // One car stands at x = 2, z = 30 and the other at x = -2, z = 32, both beyond the dancer and
    // turned 180 to face back towards the patrol car.
    auto* car = story_stage::Model(actors, "StoppedCar", i == 0 ? "car.hatchback" : "car.suv",
                                   i == 0 ? Rgba(200, 180, 40) : Rgba(60, 120, 170),
                                   {i == 0 ? 2.0f : -2.0f, 0, i == 0 ? 30.0f : 32.0f}, 180);
    car->lightsOn = true;
  }
  auto* officer = story_stage::Figure(actors, "Officer", "person.officer.lady", Rgba(30, 50, 110),
                                      Rgba(25, 30, 50), kOfficerStart, 10);
  kw::GameObject* officerGo = &officer->gameObject();

  // The dancing woman: her figure under a holder that carries the dance and her heading.
  kw::GameObject* woman = story_stage::Node(actors, "FemaleW", kDancerAt, 200);
  auto* womanBody = Dancer(woman, "Body", 0);
  // Dancer places its figure at kDancerAt, but this parent already stands there, so the offset
  // goes back to zero. The dance's position keys are measured from zero as well.
  womanBody->transform().SetLocalPosition({0, 0, 0});
  AddDance(woman, womanBody);
  woman->SetActive(false);
  auto* other = Dancer(actors, "FemaleWO", 200);
  // Gets no clips here; it is added so that the lookup for femaleWOAnimator further down finds an
  // Animator.
  other->gameObject().AddComponent<kw::Animator>();
  kw::GameObject* otherGo = &other->gameObject();
  otherGo->SetActive(false);
  auto* cry = story_stage::Effect(actors, "CryParticles", kw::ParticleKind::Sparks, kDancerAt + Vec3(0, 1.1f, 0),
                                  0.5f, true, Rgba(140, 200, 255));
  cry->gameObject().SetActive(false);
  auto* crash = story_stage::Model(actors, "SwervingCar", "car.sedan", Rgba(150, 30, 30), {1.5f, 0, 90}, 180);
  crash->lightsOn = true;
  kw::GameObject* crashGo = &crash->gameObject();
  crashGo->SetActive(false);

  kw::GameObject* enjoyFail = FailScene(actors, "FailLetHerEnjoy", {6.0f, 1.0f, 24});
  kw::GameObject* gunFail = FailScene(actors, "FailShowGun", {-4.0f, 1.0f, 26});
  kw::GameObject* leaveFail = FailScene(actors, "FailLeaveHer", {2.0f, 1.0f, 30});
  kw::GameObject* cuts = story_stage::Node(root, "Cuts");
  mission->cutsceneGo = cuts;
  const auto& sub = parts.subtitle;
  // parts.ui is dereferenced here, so the story UI has to be built before this mission. The fail
  // cuts name the method they call on this object in a string, which the compiler doesn't check.
  kw::GameObject* uiGo = &parts.ui->gameObject();

  Cut see(cuts, "timeline_SeeDancing", 4.0f, sub);
  // Undoes the enjoyment fail for another try: its fail object and the swerving car go off and the
  // officer is back at his start.
  see.Toggle(officerGo, {{0, true}})
      .Toggle(enjoyFail, {{0, false}})
      .Place(officerGo, kOfficerStart, 10)
      .Pose(0, officer, FigurePose::Idle)
      .Toggle(crashGo, {{0, false}})
      .Camera(cam, {{0, {-3.5f, 2.0f, -1}, {0, 1.3f, 20}}, {4, {-3.2f, 1.9f, 2}, {0, 1.3f, 20}}})
      .Say(0.3f, "Someone is dancing in the middle of the road...")
      .Call(root, "OnSawDancing");

  // Fail: left to dance, she steps into the lane and an oncoming car swerves into a lamp post.
  Cut enjoy(cuts, "timeline_LetHerEnjoy", 6.5f, sub);
  // Her steps and the car are timed against each other: at 2.0 s she reaches x = 1.2, z = 23, in
  // the path of the car, which is 11 units away at z = 34 after doing 28 a second. It then swerves
  // to x = 5.2 in 0.6 s, its heading going from 180 to 145. The fail object comes on at 2.6 s, as
  // the car stops, and the fail text 0.2 s later.
  enjoy.Toggle(woman, {{0, false}})
      .Toggle(otherGo, {{0, true}})
      .Move(otherGo, {{0, kDancerAt}, {2.0f, {1.2f, 0, 23}}})
      .Face(otherGo, 180)
      .Pose(0, other, FigurePose::Victory)
      .Pose(2.4f, other, FigurePose::HandsUp)
      .Toggle(crashGo, {{0, true}})
      .Move(crashGo, {{0, {1.5f, 0, 90}}, {2.0f, {1.5f, 0, 34}}, {2.6f, {5.2f, 0, 25}}})
      .Turn(crashGo, {{0, {0, 180, 0}}, {2.0f, {0, 180, 0}}, {2.6f, {0, 145, 0}}})
      .Toggle(enjoyFail, {{0, false}, {2.6f, true}})
      .Camera(cam, {{0, {-6, 3, 8}, {0, 1, 22}}, {2.6f, {-6, 3.5f, 10}, {4, 1, 24}}, {6.5f, {-6, 4, 11}, {4, 1, 24}}})
      .Say(0.2f, "You let her enjoy herself...")
      .Say(2.6f, "")
      .CallWith(uiGo, "ShowFailScenarioText", content.Line("letHerEnjoyFail"), 2.8f)
      .Call(root, "OnDeathLetHerDance");

  Cut go(cuts, "timeline_GoToSuspect", 4.0f, sub);
  // He covers about 14.4 units in 3.6 s, 4 a second. Idle begins on the same key as his arrival; a
  // later time would leave him walking on the spot.
  go.Toggle(officerGo, {{0, true}})
      .Toggle(gunFail, {{0, false}})
      .Move(officerGo, {{0, kOfficerStart}, {3.6f, kOfficerNearHer}})
      .Face(officerGo, 17)
      .Pose(0, officer, FigurePose::Walking)
      .Pose(3.6f, officer, FigurePose::Idle)
      .Toggle(crashGo, {{0, false}})
      .Camera(cam, {{0, {-4, 2.2f, -1}, {-1, 1.4f, 10}}, {4.0f, {-1.2f, 2.1f, 13}, {0.6f, 1.3f, 19}}})
      .Say(0.3f, "Excuse me, madam! This is a road!")
      .Call(root, "OnReachedNearSuspect");

  // Fail: the gun sends the street into a panic, phones out.
  Cut gun(cuts, "timeline_ShowGun", 6.5f, sub);
  // Parented to the fail object rather than the cut, so the crowd appears with the report at 2.0
  // s. They stand in a slanting row: x = -5.5, -4.1, -2.7 and z = 24, 25.5, 27.
  for (int i = 0; i < 3; ++i) {
    auto* bystander = story_stage::Figure(gunFail, "Bystander", "person.civilian",
                                          i == 1 ? Rgba(90, 160, 90) : Rgba(200, 170, 60), Rgba(50, 50, 60),
                                          {-5.5f + i * 1.4f, 0, 24.0f + i * 1.5f}, 120);
    story_stage::Model(&bystander->gameObject(), "Phone", "prop.phone", Rgba(20, 20, 20), {0.25f, 1.35f, 0.3f});
  }
  gun.Toggle(otherGo, {{0, true}})
      .Place(otherGo, kDancerAt, StoryLevel2::kTurnedYaw)
      .Pose(0, other, FigurePose::Victory)
      .Pose(1.0f, other, FigurePose::HandsUp)
      .Toggle(officerGo, {{0, true}})
      .Place(officerGo, kOfficerNearHer, kOfficerFacingHer)
      .Pose(0.4f, officer, FigurePose::Aiming)
      .Toggle(gunFail, {{0, false}, {2.0f, true}})
      .Camera(cam, {{0, {4, 1.8f, 15}, {0.5f, 1.4f, 19}}, {2.0f, {5, 2.5f, 12}, {-1, 1.2f, 22}}, {6.5f, {5, 2.8f, 11}, {-1, 1.2f, 22}}})
      .Say(0.3f, "Hands where I can see them!")
      .Say(2.0f, "")
      .CallWith(uiGo, "ShowFailScenarioText", content.Line("showGunFail"), 2.2f)
      .Call(root, "OnDeathShowGun");

  // The slap: a sharp word and a slap on the cheek; she sits down in tears.
  Cut slap(cuts, "timeline_SlapToStop", 4.0f, sub);
  // Made under the cut's own object, so she shows and hides with it; the plain figure is switched
  // off below because it would stand on the same spot.
  auto* slapped = Dancer(slap.object(), "Dancer", StoryLevel2::kTurnedYaw);
  // The slap is a turn around his heading of -35: he winds up to -60 by 0.8 s, swings to -15 by
  // 1.0 s and settles back by 1.4 s. She drops to sitting at 1.1 s and the tears start at 1.5 s,
  // so these times have to shift together.
  slap.Toggle(otherGo, {{0, false}})
      .Toggle(leaveFail, {{0, false}})
      .Pose(0, slapped, FigurePose::Victory)
      .Pose(1.1f, slapped, FigurePose::Sitting)
      .Toggle(&cry->gameObject(), {{0, false}, {1.5f, true}})
      .Toggle(officerGo, {{0, true}})
      .Place(officerGo, kOfficerNearHer, kOfficerFacingHer)
      .Turn(officerGo, {{0, {0, kOfficerFacingHer, 0}}, {0.8f, {0, kOfficerFacingHer - 25, 0}},
                        {1.0f, {0, kOfficerFacingHer + 20, 0}}, {1.4f, {0, kOfficerFacingHer, 0}}})
      .Pose(0, officer, FigurePose::Idle)
      .Camera(cam, {{0, {4.5f, 1.7f, 16}, {0.6f, 1.3f, 19.5f}}, {4.0f, {4.0f, 1.5f, 17}, {0, 0.8f, 20}}})
      .Say(0.7f, content.Line("slap"))
      .Say(2.2f, "She sits down, sobbing.")
      .Call(root, "AfterSlapped");

  // Fail: the officer walks off; she gets up and dances off into the traffic.
  Cut leave(cuts, "timeline_LeaveHer", 6.5f, sub);
  // She stays seated for 2 s, carrying on from the pose the slap ended with, before she gets up.
  // The fail comes at 3.5 s, while she is still on her way to z = 28 and he is half a second short
  // of his start.
  leave.Toggle(otherGo, {{0, true}})
      .Move(otherGo, {{0, kDancerAt}, {2.0f, kDancerAt}, {4.0f, {2.0f, 0, 28}}})
      .Face(otherGo, 20)
      .Pose(0, other, FigurePose::Sitting)
      .Pose(2.0f, other, FigurePose::Victory)
      .Toggle(officerGo, {{0, true}})
      .Move(officerGo, {{0, kOfficerNearHer}, {4.0f, kOfficerStart}})
      .Face(officerGo, 200)
      .Pose(0, officer, FigurePose::Walking)
      .Pose(4.0f, officer, FigurePose::Idle)
      .Toggle(leaveFail, {{0, false}, {3.5f, true}})
      .Camera(cam, {{0, {-5, 2.5f, 10}, {0, 1, 20}}, {6.5f, {-5, 3.5f, 12}, {2, 1, 27}}})
      .Say(0.3f, "Not my problem. Back to the car.")
      .Say(3.5f, "")
      .CallWith(uiGo, "ShowFailScenarioText", content.Line("leaveHerFail"), 3.7f)
      .Call(root, "OnLeaveHerDeath");

  Cut arrest(cuts, "timeline_ArrestHer", 5.0f, sub);
  auto* cuffed = Dancer(arrest.object(), "Dancer", StoryLevel2::kTurnedYaw);
  // Clears all three fail objects, so it doesn't matter which fail was seen before. Both figures
  // stand still for the first second, then walk for 3.5 s towards the patrol car and stop about
  // 1.7 units apart.
  arrest.Toggle(officerGo, {{0, true}})
      .Toggle(enjoyFail, {{0, false}})
      .Toggle(gunFail, {{0, false}})
      .Toggle(leaveFail, {{0, false}})
      .Move(officerGo, {{0, kOfficerNearHer}, {1.0f, kOfficerNearHer}, {4.5f, {-1.0f, 0, 3}}})
      .Face(officerGo, 200)
      .Pose(0, officer, FigurePose::Idle)
      .Pose(1.0f, officer, FigurePose::Walking)
      .Pose(4.5f, officer, FigurePose::Idle)
      .Move(&cuffed->gameObject(), {{0, kDancerAt}, {1.0f, kDancerAt}, {4.5f, {-0.2f, 0, 4.5f}}})
      .Face(&cuffed->gameObject(), 200)
      .Pose(0, cuffed, FigurePose::Handcuffed)
      .Camera(cam, {{0, {4, 2, 14}, {0.6f, 1.2f, 19}}, {5.0f, {3, 2.5f, -3}, {-1, 1, 5}}})
      .Say(0.3f, content.Line("arrest"))
      .Call(root, "LevelComplete");

  // The dance's Animator sits on the holder, not on the body below it, so the lookup has to be
  // made on the holder.
  mission->femaleWAnimator = woman->GetComponent<kw::Animator>();
  mission->femaleWOAnimator = otherGo->GetComponent<kw::Animator>();
  mission->cryParticles = &cry->gameObject();
  mission->timeline_SeeDancing = see.object();
  mission->timeline_GoToSuspect = go.object();
  mission->timeline_LetHerEnjoy = enjoy.object();
  mission->timeline_SlapToStop = slap.object();
  mission->timeline_LeaveHer = leave.object();
  mission->timeline_ShowGun = gun.object();
  mission->timeline_ArrestHer = arrest.object();
  mission->taptoplayBttn = AddTapToPlay(world, parts, "Mission2", Call(mission, &StoryLevel2::OnTapToPlayClicked));
  return root;
}
