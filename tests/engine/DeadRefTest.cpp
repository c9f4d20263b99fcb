// Following a Ref that is empty or whose object is gone stops the game and says what it pointed
// to, instead of handing out null to crash somewhere later; Destroy takes Refs.
#include <gtest/gtest.h>

#include "engine_api/World.h"
#include "tests/support/TestWorld.h"

using namespace kw;
using kw::test::TestWorld;

namespace {

struct Siren : Component {
  int loudness = 3;
};

#ifndef NDEBUG
TEST(DeadRefDeathTest, FollowingADeadOrEmptyRefStopsNamingTypeAndObject) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        TestWorld tw;
        Ref<Siren> siren(tw->CreateGameObject("PatrolCar")->AddComponent<Siren>());
        tw->Destroy(&siren->gameObject());
        tw.Frames(1);
        (void)siren->loudness;
      },
      "Ref<Siren> followed after its object 'PatrolCar's Siren' was destroyed");
  EXPECT_DEATH(
      {
        TestWorld tw;
        Ref<GameObject> car(tw->CreateGameObject("Runaway"));
        tw->Destroy(car);
        tw.Frames(1);
        (void)(*car).name;
      },
      "Ref<GameObject> followed after its object 'Runaway' was destroyed");
  EXPECT_DEATH(
      {
        Ref<Siren> never;
        (void)never->loudness;
      },
      "Ref<Siren> followed while empty");
}
#endif

TEST(DeadRef, DestroyTakesRefsAndIgnoresDeadOnes) {
  TestWorld tw;
  GameObject* car = tw->CreateGameObject("Car");
  Ref<Siren> siren(car->AddComponent<Siren>());
  tw->Destroy(siren);
  tw.Frames(1);
  EXPECT_FALSE(siren);
  EXPECT_EQ(car->GetComponent<Siren>(), nullptr);
  EXPECT_TRUE(car->IsLive()) << "the car itself stays";
  Destroy(siren);  // dead: nothing happens
  Ref<GameObject> carRef(car);
  Destroy(carRef, 0.5f);
  tw.Frames(1);
  EXPECT_TRUE(carRef) << "a delayed destroy waits its time";
  tw.RunSeconds(1.0);
  EXPECT_FALSE(carRef);
}

}  // namespace
