// The speed-scan cases where the game holds its ground: slow motion that always ends, the spike
// that stops one car per stop, targets that stay on the road, resets that outlive the car that
// asked for them, a garage shared with the patrol, and the rewarded-car offers.
#include <gtest/gtest.h>

#include "engine_api/Input.h"
#include "engine_api/PlayerPrefs.h"
#include "frame/GameController.h"
#include "patrol_hud/CarSelectBttn.h"
#include "services/RewardCode.h"
#include "services/RewardRoute.h"
#include "speed_scan/CameraFollow_CS.h"
#include "tests/speed_scan/SpeedScanSceneWorld.h"

using W = SpeedScanSceneWorld;

TEST(SpeedScanMends, LessonSlowMotionEndsByEveryPath) {
  {
    W scene(0);
    scene.Play();
    EXPECT_FLOAT_EQ(kw::Time::timeScale(), LevelScript_CS::kTutorialTimeScale);
    EXPECT_TRUE(kw::Shown(W::Screen()._Tutorial1));
    EXPECT_FALSE(W::Screen()._SpikeButton->interactable) << "the lesson is done by pulling over";
    // Pulling over before the scan step ends the lesson at normal speed.
    W::Actions().PullOver();
    EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
    EXPECT_FALSE(LevelScript_CS::Instance()->isTutorial);
  }
  {
    W scene(0);
    scene.Play();
    // A restart before the scan step reloads at normal speed.
    W::Actions().restartScene();
    scene.tw.Frames(3);
    EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
    EXPECT_EQ(LevelScript_CS::Instance(), nullptr);
  }
}

TEST(SpeedScanMends, RewardedViewOnceAtHalfSpeedForFourRealSeconds) {
  W scene(1);
  scene.Play();
  auto* pc = PlayerController_CS::Instance();
  TrafficAI_Cs* gift = nullptr;
  for (auto& car : W::Traffic()._CarPoolAI)
    if (car && car->_CarType == CarType::RewardedCar) gift = car.Get();
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(scene.tw.RunUntil([&] { return gift->gameObject().activeInHierarchy(); }, 3000));
  pc->LerpRewardedCam(&gift->transform().GetChild(1)->gameObject());
  scene.tw.Frames(2);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 0.5f);
  EXPECT_TRUE(kw::Shown(W::Screen()._RewardButton));
  scene.tw.RunSeconds(3.9);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 0.5f);
  scene.tw.RunSeconds(0.2);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
  EXPECT_FALSE(kw::Shown(W::Screen()._RewardButton));

  // A pause that came on during the view stays when the view ends.
  pc->LerpRewardedCam(&gift->transform().GetChild(1)->gameObject());
  scene.tw.Frames(1);
  kw::Time::SetTimeScale(0.0f);
  scene.tw.RunSeconds(4.2);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 0.0f);
  kw::Time::SetTimeScale(1.0f);

  // The view's half speed goes with its owner when the scene goes before the 4 s are up.
  pc->LerpRewardedCam(&gift->transform().GetChild(1)->gameObject());
  scene.tw.Frames(1);
  W::Actions().restartScene();
  kw::Time::SetTimeScale(0.5f);  // as the view left it
  scene.tw.Frames(3);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
}

TEST(SpeedScanMends, BeamStaysInItsWindowAndPassesTheLessonLayer) {
  W scene(0);
  scene.Play();
  auto* pc = PlayerController_CS::Instance();
  kw::Input::InjectPointer(true, 10, 10);
  for (float axis : {40.0f, -40.0f}) {
    kw::Input::InjectAxis("Mouse XInvactor", axis);
    scene.tw.Frames(30);
    const float yaw = pc->_MainRaycast->transform().localEulerAngles().y;
    EXPECT_GE(yaw, PlayerController_CS::kMinYaw - 0.01f);
    EXPECT_LE(yaw, PlayerController_CS::kMaxYaw + 0.01f);
  }
  kw::Input::InjectAxis("Mouse XInvactor", 0);
  // Something the beam ends on, across its path: on the lesson's layer the beam passes it by.
  const kw::Vec3 mid = (pc->_LineRenderer->start + pc->_LineRenderer->end) * 0.5f;
  auto block = [&](int layer) {
    kw::GameObject* wall = scene.tw->CreateGameObject("Wall");
    wall->layer = layer;
    wall->tag = "TrafficCar";
    wall->transform().SetPosition(mid);
    wall->AddComponent<kw::BoxCollider>()->size = {4, 4, 4};
    scene.tw.Frames(2);
    const float length = kw::Distance(pc->_LineRenderer->start, pc->_LineRenderer->end);
    scene.tw->Destroy(wall);
    scene.tw.Frames(1);
    return length;
  };
  EXPECT_NEAR(block(kw::LayerMask::NameToLayer("Tutorial")), pc->raycastDistance, 0.01f);
  EXPECT_LT(block(0), pc->raycastDistance - 1.0f);
  kw::Input::InjectPointer(false, 10, 10);
}

TEST(SpeedScanMends, SpikeStopsOneCarPerStopAndJudgesThatCar) {
  W scene(3);
  scene.Play();
  ASSERT_TRUE(scene.tw.RunUntil([] { return W::Traffic()._SpawnedAmount == 2; }, 1200));
  W::Actions().SpikePlant();
  // Both cars reach the strip in the same step.
  kw::GameObject* spike = W::Actions()._Spike.Get();
  TrafficAI_Cs* first = W::Traffic()._CarPoolAI[0].Get();
  TrafficAI_Cs* second = nullptr;
  for (auto& car : W::Traffic()._CarPoolAI)
    if (car && car.Get() != W::Traffic()._CarToPullOver.Get() && car->gameObject().activeInHierarchy()) second = car.Get();
  ASSERT_NE(second, nullptr);
  first = W::Traffic()._CarToPullOver.Get();
  first->transform().SetPosition(spike->transform().position() + kw::Vec3(0, 0, -0.2f));
  second->transform().SetPosition(spike->transform().position() + kw::Vec3(6.5f - 3.25f, 0, 0.2f) - kw::Vec3(0, 0, 0));
  const std::size_t mark = scene.tw.Mark();
  ASSERT_TRUE(scene.JudgeWhenShown(2));
  EXPECT_EQ(scene.tw.LinesSince(mark, "Mood Text Plus Sound Enabled once").size(), 1u);
  EXPECT_FLOAT_EQ(W::Bar(), 0.25f) << "one bar step";
  scene.tw.RunSeconds(3);
  EXPECT_FALSE(kw::Shown(W::Screen()._PullOverPopUp)) << "no second record";
}

TEST(SpeedScanMends, TargetStaysOnTheRoadAndNoTargetResets) {
  W scene(3);
  scene.Play();
  // Pulling over before any car is out: the road resets, nothing breaks.
  W::Actions().PullOver();
  EXPECT_TRUE(scene.tw.RunUntil([] { return kw::Shown(W::Screen()._ActionUI); }, 600));
  ASSERT_TRUE(scene.tw.RunUntil([] { return W::Traffic()._SpawnedAmount == 2; }, 1200));
  // The car released last leaves first: the target becomes the car still on the road.
  TrafficAI_Cs* last = W::Traffic()._PrevCarRef.Get();
  TrafficAI_Cs* other = W::Traffic()._CarToPullOver.Get();
  ASSERT_NE(last, other);
  W::Traffic().DisableCar(other);
  EXPECT_EQ(W::Traffic()._CarToPullOver.Get(), last);
  W::Traffic().DisableCar(last);
  EXPECT_EQ(W::Traffic()._CarToPullOver.Get(), nullptr);
  EXPECT_TRUE(W::Traffic().isOnStart) << "the next car out becomes the target";
}

// A level whose pool holds one car: while that car drives, the next pass finds no free car and
// waits; it never pulls the driving car back to the spawn point.
TEST(SpeedScanMends, AOneCarPoolWaitsForItsCarInsteadOfMovingIt) {
  W scene(3);
  scene.Play();
  TrafficManager_Cs& traffic = W::Traffic();
  traffic._CarPrefabs.resize(1);
  traffic._DifferentCarstoSpawn = false;
  traffic._SpawnedAmount = 0;
  traffic.InitializePool();
  ASSERT_EQ(traffic._CarPool.size(), 1u);
  kw::GameObject* car = traffic._CarPool[0].Get();
  ASSERT_TRUE(scene.tw.RunUntil([&] { return car->activeSelf(); }, 30));
  const kw::Vec3 spawn = car->transform().position();
  const std::size_t mark = scene.tw.Mark();
  float travelled = 0;
  for (int frame = 0; frame < static_cast<int>(60 * (TrafficManager_Cs::kSpawnInterval + 0.5f)); ++frame) {
    scene.tw.Frames(1);
    ASSERT_TRUE(car->activeSelf()) << "the car left the road before the next pass";
    const float now = kw::Distance(car->transform().position(), spawn);
    ASSERT_GE(now, travelled - 0.5f) << "the driving car jumped back at frame " << frame;
    travelled = now;
  }
  EXPECT_EQ(scene.tw.LinesSince(mark, "No free car in the pool").size(), 1u);
  EXPECT_EQ(traffic._SpawnedAmount, 1);
}

TEST(SpeedScanMends, OverSpeederPathEndResetsOnTheControllerAndIsReplaced) {
  W scene(4);
  scene.Play();
  TrafficAI_Cs* speeder = W::Traffic().OverSpeeder();
  ASSERT_NE(speeder, nullptr);
  EXPECT_TRUE(W::Traffic()._PoliceBackupref) << "the backup trails it";
  const kw::Ref<kw::GameObject> retired(&speeder->gameObject());
  // Pulled over, it swerves away with the spike line and retires at the path end.
  W::Actions().PullOver();
  ASSERT_TRUE(scene.tw.RunUntil([] { kw::Text* t = W::Screen().MoodLine(3);
    return t && t->gameObject().activeInHierarchy(); }, 600));
  EXPECT_EQ(W::Screen().MoodLine(3)->text, "You need to plant the spike to stop this car");
  ASSERT_TRUE(scene.tw.RunUntil([] { return kw::Shown(W::Screen()._ActionUI); }, 900));
  scene.tw.RunSeconds(1.5);
  EXPECT_FALSE(retired) << "the retired speeder is destroyed";
  ASSERT_NE(W::Traffic().OverSpeeder(), nullptr);
  EXPECT_TRUE(W::Traffic().OverSpeeder()->gameObject().activeInHierarchy());
  // The spike stops the new one; its record opens 3 s later and its stop completes the level.
  W::Actions().SpikePlant();
  ASSERT_TRUE(scene.JudgeWhenShown(2, 3000));
  EXPECT_TRUE(kw::Shown(UIController::Instance()->completePanel));
}

TEST(SpeedScanMends, GarageSharedWithPatrolAndItsRewardedOffers) {
  // A car bought in the patrol garage is owned and selected here.
  W scene(1, {{"Car2", 1}, {"PlayerIndex", 2}, {"cashPref", 100}});
  auto* garage = UpgradeManager_Cs::Instance();
  ASSERT_NE(garage, nullptr);
  EXPECT_EQ(garage->Index, 2);
  EXPECT_EQ(GameManager_Cs::Instance()->_Player.Get(), garage->_Players[2].Get());
  EXPECT_EQ(kw::PlayerPrefs::GetInt("Light0"), 1) << "siren 0 owned for nothing at the first start";
  // The rewarded offer of a car not owned asks for the car reward with that car and no price.
  UpgradeManager_Cs::price() = 999;
  garage->AdCarUnlock(4);
  EXPECT_EQ(UpgradeManager_Cs::pressedCarBttnIndex(), 4);
  EXPECT_EQ(UpgradeManager_Cs::price(), 0);
  RewardRoute::Grant(static_cast<int>(RewardCode::SpeedScanCarUnlock));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("Car4"), 1);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("PlayerIndex"), 4);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 100);
  // Owned car 3 is switched to at once; code 9 grants the last locked speed-scan siren.
  kw::PlayerPrefs::SetInt("Car3", 1);
  garage->SecondAdCarUnlock();
  EXPECT_EQ(garage->Index, 3);
  UpgradeManager_Cs::pressedLightBttnIndex() = 4;
  RewardRoute::Grant(static_cast<int>(RewardCode::SpeedScanSirenLight));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("Light4"), 1);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("PlayerSirenIndex"), 4);
}

TEST(SpeedScanMends, StoredIndicesAndLevelsOutsideTheListsFallBack) {
  W scene(1, {{"PlayerIndex", 9}, {"PlayerSirenIndex", 8}});
  EXPECT_EQ(UpgradeManager_Cs::Instance()->Index, 0);
  EXPECT_TRUE(scene.tw.Logged("Stored car 9 is not in the garage"));
  EXPECT_TRUE(scene.tw.Logged("Stored siren 8 is not on this car"));
  // A catalogue entry past the mode's levels plays its first level.
  GameController::Instance()->AllLevelsData[1].LevelNo = 12;
  scene.Play();
  EXPECT_TRUE(scene.tw.Logged("Speed-scan level start: level content 12"));
  EXPECT_TRUE(LevelScript_CS::Instance()->isTutorial);
}

TEST(SpeedScanMends, SimpleLevelCompletesAfterTwoJudgedStops) {
  W scene(1);
  scene.Play();
  for (int stop = 0; stop < 2; ++stop) {
    ASSERT_TRUE(scene.PullOverAt(22)) << stop;
    ASSERT_TRUE(scene.JudgeWhenShown(0)) << stop;
  }
  EXPECT_FLOAT_EQ(W::Bar(), 1.0f);
  EXPECT_TRUE(kw::Shown(UIController::Instance()->completePanel));
}
