// Ray casts, trigger pairs and the dynamic body on the Bullet-backed physics layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/TriggerOverlap.h"
#include "engine_api/Physics.h"
#include "tests/support/TestWorld.h"

using namespace kw;

namespace {

// Makes a box whose size is its full edge length, so a unit box at z = 5 has its near face at 4.5.
// A body added here starts out kinematic: it moves only when its transform is written, until
// SetKinematic(false).
GameObject* Box(World& w, const std::string& name, Vec3 pos, Vec3 size = Vec3(1),
                bool trigger = false, bool body = false) {
  GameObject* go = w.CreateGameObject(name);
  go->transform().SetPosition(pos);
  auto* c = go->AddComponent<BoxCollider>();
  c->size = size;
  c->isTrigger = trigger;
  if (body) go->AddComponent<Rigidbody>();
  return go;
}

// The two sides of a pair are told in no promised order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Writes enter and exit as "self verb other" into a list it does not own, which has to outlive the
// component. Stays are only counted, since one comes with each step and would swamp the list.
struct TriggerLog : Component {
  explicit TriggerLog(std::vector<std::string>* out) : out(out) {}
  std::vector<std::string>* out;
  void OnTriggerEnter(Collider& o) override { out->push_back(name() + " enter " + o.name()); }
  void OnTriggerExit(Collider& o) override { out->push_back(name() + " exit " + o.name()); }
  void OnTriggerStay(Collider& o) override {
    (void)o;
    ++stays;
  }
  int stays = 0;
};

}  // namespace

// Each row: a scene of boxes along +z and one ray from the origin; the expected hit or none.
TEST(PhysicsRaycast, PicksTheRightColliderOrNone) {
  // The distance is measured from the origin to the face that is hit, not to the box's centre.
  struct Case {
    const char* what;
    std::function<void(World&)> build;
    Vec3 dir;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr = no hit
    float distance;
  };
  // The far box is made first, so returning whichever collider was added first would give the
  // wrong answer.
  const auto two = [](World& w) {
    Box(w, "far", {0, 0, 10});
    Box(w, "near", {0, 0, 5});
  };
  const auto triggerInFront = [](World& w) {
    Box(w, "car", {0, 0, 10});
    Box(w, "marker", {0, 0, 5}, Vec3(1), true);
  };
  const std::vector<Case> cases = {
      {"closest of two",
       two,
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "near",
       4.5f},
      {"direction need not be unit length",
       two,
       {0, 0, 7},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "near",
       4.5f},
      {"trigger in the path is ignored",
       triggerInFront,
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "car",
       9.5f},
      {"trigger hit when asked",
       triggerInFront,
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Collide,
       "marker",
       4.5f},
      {"hit just beyond the distance misses",
       two,
       {0, 0, 1},
       4.4f,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       nullptr,
       0},
      {"zero direction hits nothing",
       two,
       {0, 0, 0},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       nullptr,
       0},
      {"zero length hits nothing",
       two,
       {0, 0, 1},
       0,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       nullptr,
       0},
      {"pointing away",
       two,
       {0, 0, -1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       nullptr,
       0},
      {"origin inside a collider ignores it",
       [](World& w) {
         // Reaches from -1 to 1 on each axis and so holds the ray's origin. The ray has to pass
         // out of it and find the near face of the box at 6, which is 5.5.
         Box(w, "caster", {0, 0, 0}, Vec3(2));
         Box(w, "ahead", {0, 0, 6});
       },
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "ahead",
       5.5f},
      {"disabled collider is invisible",
       [](World& w) {
         Box(w, "off", {0, 0, 3})->GetComponent<BoxCollider>()->SetEnabled(false);
         Box(w, "on", {0, 0, 8});
       },
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "on",
       7.5f},
      {"inactive object is invisible",
       [](World& w) {
         Box(w, "hidden", {0, 0, 3})->SetActive(false);
         Box(w, "shown", {0, 0, 8});
       },
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "shown",
       7.5f},
      {"layer mask skips other layers",
       [](World& w) {
         Box(w, "default", {0, 0, 3});
         // The layer is changed after the collider was added, so the query has to go by the
         // object's present layer.
         Box(w, "tutorial", {0, 0, 8})->layer = 9;
       },
       {0, 0, 1},
       100,
       LayerMask::Of(9),
       QueryTriggerInteraction::Ignore,
       "tutorial",
       7.5f},
      {"rotated and scaled box",
       [](World& w) {
         // The scale makes the box 4 long on its own x axis, and the quarter turn lays that along
         // z. Half of it, 2, lies before the centre: 10 - 2 = 8. Without the turn the hit would be
         // at 9.5.
         GameObject* go = Box(w, "turned", {0, 0, 10});
         go->transform().SetRotation(Euler(0, 90, 0));
         go->transform().SetLocalScale({4, 1, 1});  // 4 long along x, now along z
       },
       {0, 0, 1},
       100,
       LayerMask::Everything,
       QueryTriggerInteraction::Ignore,
       "turned",
       8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each row, so no box is left over. No frame runs before the cast either:
    // colliders must be found as soon as they are added.
    test::TestWorld w;
    c.build(*w);
    RaycastHit hit;
    const bool got = Physics::Raycast(Vec3(0), c.dir, hit, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(got);
      continue;
    }
    // Fatal, because the hit's pointers are followed below and are of use only after a hit.
    ASSERT_TRUE(got);
    EXPECT_EQ(hit.gameObject->name, c.expected);
    EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    // The ray starts at 0 and runs along +z, so the point's z equals the distance. For the
    // direction (0, 0, 7) it also shows that the distance is in world units and not in multiples
    // of the vector.
    EXPECT_NEAR(hit.point.z, c.distance, 0.02f);
  }
}

TEST(PhysicsRaycast, SeesPosesWrittenSinceTheLastStep) {
  test::TestWorld w;
  GameObject* car = Box(*w, "car", {0, 0, 5});
  // Lets the physics side take in the first pose, so the move below has an older one to replace.
  w.Frames(2);
  car->transform().SetPosition({0, 0, 20});  // teleport in code, no step yet
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 19.5f, 0.02f);
  car->GetComponent<BoxCollider>()->size = Vec3(1, 1, 9);  // resized by code
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  // The box is now 9 deep, so its near face is at 20 - 4.5 = 15.5.
  EXPECT_NEAR(hit.distance, 15.5f, 0.02f);
  // Exactly one entry: moving and resizing must not leave the old shape behind as a second hit.
  EXPECT_EQ(Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1)).size(), 1u);
  // Settings are re-read only after an edit: each kind of edit between two rays must show.
  auto* box = car->GetComponent<BoxCollider>();
  // The offset shifts the box to 18 while the object stays at 20: 18 - 4.5 = 13.5.
  box->center = Vec3(0, 0, -2);
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 13.5f, 0.02f);
  box->isTrigger = true;
  // Called without the trigger argument, a ray passes through triggers.
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  box->isTrigger = false;
  box->size = Vec3(1, 1, 1);
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  // The offset of -2 still applies: 18 - 0.5 = 17.5.
  EXPECT_NEAR(hit.distance, 17.5f, 0.02f);
}

// Rays re-read only the transforms written since the last look: a move of an ancestor, a
// reparenting or a scale change reaches the colliders below it, and a body added above a
// collider is found by the next lookup.
TEST(PhysicsRaycast, SeesMovesOfAncestorsAndNewBodiesWithoutAStep) {
  test::TestWorld w;
  GameObject* car = w->CreateGameObject("car");
  GameObject* bumper = Box(*w, "bumper", {0, 0, 0});
  bumper->transform().SetParent(&car->transform());
  GameObject* trailer = w->CreateGameObject("trailer");
  car->transform().SetPosition({0, 0, 10});
  w.Frames(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 9.5f, 0.02f);
  // Neither the box nor its parent has a body yet, so the hit reports none.
  EXPECT_EQ(hit.rigidbody, nullptr);

  car->transform().SetPosition({0, 0, 20});  // the parent moves, the collider's own pose does not
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 19.5f, 0.02f);

  // Half the depth grows from 0.5 to 1.5: 20 - 1.5 = 18.5.
  car->transform().SetLocalScale(Vec3(3));  // a scaled parent grows the box
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 18.5f, 0.02f);

  trailer->transform().SetPosition({0, 0, 40});
  bumper->transform().SetParent(&trailer->transform(), false);  // local pose kept: now at 40
  // Added after the bumper was attached, so the link from collider to body has to be looked up
  // anew. The trailer is not scaled, so the box is back to unit size: 40 - 0.5 = 39.5.
  auto* body = trailer->AddComponent<Rigidbody>();
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 39.5f, 0.02f);
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(bumper->GetComponent<BoxCollider>()->attachedRigidbody(), body);
}

// A ray re-reads only the parts of a moved object that hold colliders: one that joins deep
// under it after rays have run, or a part that gains a collider, is still followed.
TEST(PhysicsRaycast, FollowsCollidersThatJoinBelowAMovedObject) {
  test::TestWorld w;
  GameObject* truck = w->CreateGameObject("truck");
  GameObject* cab = w->CreateGameObject("cab", &truck->transform());
  truck->transform().SetPosition({0, 0, 10});
  w.Frames(2);
  RaycastHit hit;
  truck->transform().SetPosition({0, 0, 12});
  // This ray matters although it misses: it handles the truck's move while nothing below it holds
  // a collider. A remembered "nothing here" must not survive the lamp's arrival.
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));  // nothing to hit yet

  // Two levels below the truck, with a local position of 0, so the near face is at 12 - 0.5 =
  // 11.5.
  GameObject* lamp = w->CreateGameObject("lamp", &cab->transform());
  lamp->AddComponent<BoxCollider>();
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 11.5f, 0.02f);
  truck->transform().SetPosition({0, 0, 30});
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 29.5f, 0.02f);
  EXPECT_EQ(hit.gameObject, lamp);

  // Takes the nearer box out of the way; at 40 the lamp would be hit at 39.5, before the cab's own
  // box.
  lamp->SetActive(false);
  // The offset puts the cab's box at 40 + 2, with its near face at 41.5. The cab has been in the
  // hierarchy all along and only now gains a collider.
  cab->AddComponent<BoxCollider>()->center = Vec3(0, 0, 2);
  truck->transform().SetPosition({0, 0, 40});
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 41.5f, 0.02f);
  EXPECT_EQ(hit.gameObject, cab);
}

// A solid car with a kinematic body waits at z = -5, clear of a trigger marker without a body at
// 0, and both write to one log. The two frames in SetUp let their poses register before a test
// moves anything.
class PhysicsTriggers : public ::testing::Test {
 public:
  void SetUp() override {
    car = Box(*w, "car", {0, 0, -5}, Vec3(1), false, true);
    marker = Box(*w, "marker", {0, 0, 0}, Vec3(1), true);
    carLog = car->AddComponent<TriggerLog>(&log);
    markerLog = marker->AddComponent<TriggerLog>(&log);
    w.Frames(2);
  }
  // The argument counts frames, not physics steps: 100 frames are 1.67 s, or about 83 steps of
  // 0.02 s.
  void Steps(int n) {
    // 60 frames a second and 0.02 s steps: three frames hold at least two steps.
    for (int i = 0; i < n; ++i) w.Frames(1);
  }
  // Declared before the world, so it is destroyed after it: the logging components in that world
  // hold pointers to this list.
  std::vector<std::string> log;
  test::TestWorld w;
  GameObject* car = nullptr;
  GameObject* marker = nullptr;
  TriggerLog* carLog = nullptr;
  TriggerLog* markerLog = nullptr;
};

TEST_F(PhysicsTriggers, EnterStayExitByMotionToBothSides) {
  EXPECT_TRUE(log.empty());
  // The car now covers z 0 to 1 and the marker -0.5 to 0.5, so they overlap by 0.5.
  car->transform().SetPosition({0, 0, 0.5f});
  Steps(1);
  EXPECT_EQ(Sorted(log), (std::vector<std::string>{"car enter marker", "marker enter car"}));
  // Still for 100 frames: stay every step, nothing else.
  log.clear();
  // Stays may already have been counted in the frame of the enter, so only the growth from here on
  // is compared.
  const int staysBefore = carLog->stays;
  Steps(100);
  EXPECT_TRUE(log.empty());
  EXPECT_GE(carLog->stays - staysBefore, 80);  // about 83 steps in 100 frames
  // Both sides are told in each step, so their counts cannot drift apart.
  EXPECT_EQ(carLog->stays, markerLog->stays);
  car->transform().SetPosition({0, 0, 5});
  Steps(1);
  EXPECT_EQ(Sorted(log), (std::vector<std::string>{"car exit marker", "marker exit car"}));
}

// A pair can end without any motion. The car stays inside the marker's space throughout, so the
// exit comes only from switching one side off and the new enter only from switching it on again.
TEST_F(PhysicsTriggers, LeavingThePairSendsExitAndLaterOverlapIsFresh) {
  // One way of leaving the pair and its reverse. Both take the fixture as an argument, so the
  // table needs no capture.
  struct Row {
    const char* what;
    std::function<void(PhysicsTriggers&)> leave;
    std::function<void(PhysicsTriggers&)> back;
  };
  const std::vector<Row> rows = {
      {"collider disabled",
       [](PhysicsTriggers& t) { t.marker->GetComponent<BoxCollider>()->SetEnabled(false); },
       [](PhysicsTriggers& t) { t.marker->GetComponent<BoxCollider>()->SetEnabled(true); }},
      {"object deactivated", [](PhysicsTriggers& t) { t.car->SetActive(false); },
       [](PhysicsTriggers& t) { t.car->SetActive(true); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    car->transform().SetPosition({0, 0, 0.5f});
    Steps(2);
    log.clear();
    r.leave(*this);
    Steps(1);
    // Both sides hear the exit, even the car in the second row, which is itself inactive by then.
    EXPECT_EQ(Sorted(log), (std::vector<std::string>{"car exit marker", "marker exit car"}));
    log.clear();
    Steps(5);
    // The exit is sent once and not repeated while the side stays off.
    EXPECT_TRUE(log.empty());
    r.back(*this);
    Steps(1);
    EXPECT_EQ(Sorted(log), (std::vector<std::string>{"car enter marker", "marker enter car"}));
    // Parts the two and throws away the exits this causes, so the next row starts with a clean log
    // and a fresh enter.
    car->transform().SetPosition({0, 0, -5});
    Steps(2);
    log.clear();
  }
}

TEST_F(PhysicsTriggers, DestroyingAColliderSendsExitWhileBothExist) {
  car->transform().SetPosition({0, 0, 0.5f});
  Steps(2);
  log.clear();
  // The marker must remain usable until its exit has gone out: its own component writes a line,
  // and the car's line reads its name.
  w->Destroy(marker);
  Steps(2);
  EXPECT_EQ(Sorted(log), (std::vector<std::string>{"car exit marker", "marker exit car"}));
  // The pair must also leave the system's table, which would otherwise keep an entry for a
  // collider that is gone.
  EXPECT_EQ(w->System<PhysicsSystem>().ActivePairCount(), 0u);
}

// Boxes at 0 and 0.5 overlap in all rows, so only the flags decide. Events need at least one
// trigger and at least one body between the two sides, and a kinematic body is enough.
TEST(PhysicsPairs, WhichOverlapsCount) {
  struct Case {
    const char* what;
    bool aTrigger, aBody, bTrigger, bBody;
    bool expectEvents;
  };
  const std::vector<Case> cases = {
      {"trigger against solid with a body", true, false, false, true, true},
      {"trigger against trigger", true, true, true, false, true},
      {"two kinematic bodies, one a trigger", true, true, false, true, true},
      {"two solids never make trigger pairs", false, true, false, true, false},
      {"no body on either side", true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    test::TestWorld w;
    Box(*w, "a", {0, 0, 0}, Vec3(1), c.aTrigger, c.aBody)->AddComponent<TriggerLog>(&log);
    Box(*w, "b", {0, 0, 0.5f}, Vec3(1), c.bTrigger, c.bBody)->AddComponent<TriggerLog>(&log);
    // Three frames hold at least two physics steps, so a missing event is not down to a step that
    // never ran.
    w.Frames(3);
    EXPECT_EQ(!log.empty(), c.expectEvents);
  }
}

TEST(PhysicsPairs, BodyOnAParentIsToldAndItsOwnCollidersNeverPair) {
  std::vector<std::string> log;
  test::TestWorld w;
  GameObject* car = w->CreateGameObject("car");
  car->AddComponent<Rigidbody>();
  // The logger sits on the object with the body, while the colliders are on its children: events
  // are passed up to the body's object.
  car->AddComponent<TriggerLog>(&log);
  GameObject* bumper = w->CreateGameObject("bumper", &car->transform());
  bumper->AddComponent<BoxCollider>()->isTrigger = true;
  GameObject* body = w->CreateGameObject("shell", &car->transform());
  body->AddComponent<BoxCollider>();  // overlaps the bumper: same body, no pair
  // The lane carries no logger, so each line in the log comes from the car.
  Box(*w, "lane", {0, 0, 0.2f}, Vec3(1), true);
  w.Frames(3);
  // The car hears about the lane through both of its colliders; never about itself.
  for (const auto& l : log) EXPECT_EQ(l, "car enter lane");
  // One enter for the bumper against the lane and one for the shell against it. A bumper and shell
  // pair would have added lines naming the car's own parts.
  EXPECT_EQ(log.size(), 2u);
}

TEST(PhysicsBody, ImpulseMovesADynamicBodyAndKinematicStopsIt) {
  test::TestWorld w;
  GameObject* car = Box(*w, "car", {0, 0, 0}, Vec3(1), false, true);
  auto* rb = car->GetComponent<Rigidbody>();
  // Without gravity the height must stay at 0, which is checked further down.
  rb->useGravity = false;
  rb->mass = 2.0f;
  w.Frames(1);
  rb->AddForce({0, 0, 5}, ForceMode::Impulse);  // ignored while kinematic
  EXPECT_EQ(rb->velocity(), Vec3(0));
  rb->SetKinematic(false);
  rb->AddForce({0, 0, 5}, ForceMode::Impulse);
  // 5 / 2 = 2.5, readable at once and before any step has run.
  EXPECT_NEAR(rb->velocity().z, 2.5f, 1e-4f);  // impulse / mass
  w.RunSeconds(1.0);
  // One second at 2.5 units a second; the tolerance of 0.1 is the way covered in two steps of 0.02
  // s.
  EXPECT_NEAR(car->transform().position().z, 2.5f, 0.1f);
  EXPECT_NEAR(car->transform().position().y, 0.0f, 1e-4f);
  rb->SetKinematic(true);
  // Turning kinematic drops the velocity at once, and the ten frames below show that no movement
  // is left over.
  EXPECT_EQ(rb->velocity(), Vec3(0));
  const float z = car->transform().position().z;
  w.Frames(10);
  EXPECT_EQ(car->transform().position().z, z);
}

// Damping takes off a share of the speed each step, which alone only creeps towards 0. The test
// asks for exactly 0, so code may compare the velocity with == to learn that a body has stopped.
TEST(PhysicsBody, DampedBodyComesToRestWithExactlyZeroVelocity) {
  test::TestWorld w;
  GameObject* car = Box(*w, "car", {0, 0, 0}, Vec3(1), false, true);
  auto* rb = car->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->drag = 0.9f;
  rb->SetKinematic(false);
  rb->AddForce({0, 0, 5}, ForceMode::Impulse);
  ASSERT_TRUE(w.RunUntil([&] { return rb->velocity() == Vec3(0); }, 60 * 30));
  // Shows that the body travelled before it stopped; a velocity that was 0 from the start would
  // also satisfy the wait above.
  EXPECT_GT(car->transform().position().z, 0.5f);
}

TEST(PhysicsBody, KinematicSolidPushesADynamicBody) {
  test::TestWorld w;
  GameObject* box = Box(*w, "box", {0, 0, 0}, Vec3(1), false, true);
  box->GetComponent<Rigidbody>()->useGravity = false;
  box->GetComponent<Rigidbody>()->SetKinematic(false);
  // The pusher's front face is at -0.7 and the box's back face at -0.5, a gap of 0.2 that closes
  // in the seventh frame at 0.03 a frame.
  GameObject* pusher = Box(*w, "pusher", {0, 0, -1.2f}, Vec3(1), false, true);
  for (int i = 0; i < 60; ++i) {
    // The pusher is moved by writing its transform, with no force or velocity set, and must still
    // shove the box. In 60 frames it covers 1.8 and ends at z = 0.6, beyond where the box began.
    pusher->transform().Translate({0, 0, 0.03f}, true);
    w.Frames(1);
  }
  EXPECT_GT(box->transform().position().z, 0.5f);
}

TEST(PhysicsOverlap, OverlapBoxFindsCollidersItTouches) {
  test::TestWorld w;
  Box(*w, "a", {0, 0, 0});
  Box(*w, "b", {3, 0, 0});
  Box(*w, "t", {0, 0, 2}, Vec3(1), true);
  // The second argument holds half sizes: the query covers z 0.4 to 1.6, just reaching "a", which
  // ends at 0.5, and "t", which begins at 1.5. Read as full sizes it would touch neither. "b" is
  // out of reach at x = 3.
  auto found = Physics::OverlapBox({0, 0, 1}, {0.6f, 0.6f, 0.6f});
  ASSERT_EQ(found.size(), 2u);
  // Triggers are found unless the call says otherwise, the reverse of a ray's default. The
  // quaternion takes w first, so it means no rotation.
  found = Physics::OverlapBox({0, 0, 1}, {0.6f, 0.6f, 0.6f}, Quat(1, 0, 0, 0),
                              LayerMask::Everything, QueryTriggerInteraction::Ignore);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->name(), "a");
}

// The trigger pairs' overlap test against boxes whose answer is known: apart, inside, faces
// only touching, a turned box whose corner reaches in or stays out, and two crossed bars, one
// rolled, touching or lifted clear.
TEST(PhysicsTriggerOverlap, SeparatingAxesOfTwoBoxes) {
  // Half extents, so each of these boxes is 2 wide.
  const btVector3 unit(1, 1, 1);
  auto at = [](btVector3 p, btQuaternion q = btQuaternion::getIdentity()) { return btTransform(q, p); };
  const btQuaternion turnY(btVector3(0, 1, 0), SIMD_PI / 4);
  // Describes the second box; the first is always the unit box at the origin.
  struct Case {
    const char* what;
    btTransform b;
    btVector3 halfB;
    bool overlap;
  };
  // Two unit boxes meet at x = 2, and merely touching is no overlap. Turned by 45 degrees, a box
  // reaches sqrt(2), about 1.41, along x, so contact ends near 2.41: 2.3 is inside and 2.5 is
  // outside.
  const Case cases[] = {
      {"apart", at({3, 0, 0}), unit, false},
      {"inside", at({0.5f, 0.2f, 0}), unit, true},
      {"faces touching", at({2, 0, 0}), unit, false},
      {"turned corner reaches in", at({2.3f, 0, 0}, turnY), unit, true},
      {"turned corner stays out", at({2.5f, 0, 0}, turnY), unit, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    btScalar depth = 0;
    EXPECT_EQ(BoxesOverlap(at({0, 0, 0}), unit, c.b, c.halfB, &depth), c.overlap);
    // The depth is looked at only after an overlap; for separated boxes nothing is expected of it.
    if (c.overlap) {
      EXPECT_GT(depth, 0);
    }
  }
  // Bars along x and along z, crossed; B rolled 45 degrees about the x axis.
  const btVector3 barX(3, 0.2f, 0.2f), barZ(0.2f, 0.2f, 3);
  const btQuaternion roll(btVector3(1, 0, 0), SIMD_PI / 4);
  btScalar depth = 0;
  EXPECT_TRUE(BoxesOverlap(at({0, 0, 0}), barX, at({0, 0.3f, 0}, roll), barZ, &depth));
  // The rolled bar still reaches about 2.26 up and down, so the world's y axis cannot part the
  // two. Its own thin axis does: the centres are 0.8 * 0.71 = 0.57 apart there, more than the
  // reaches 0.28 + 0.2 = 0.48. At a height of 0.3 the gap is only 0.21, and they touch.
  EXPECT_FALSE(BoxesOverlap(at({0, 0, 0}), barX, at({0, 0.8f, 0}, roll), barZ, &depth));
}
