// Euler conventions, blends and the number formats of texts and logs.
#include <gtest/gtest.h>

#include "engine_api/Math.h"
#include "engine_api/Transform.h"
#include "tests/support/TestWorld.h"

using namespace kw;

namespace {

// Checks angle conversion, rotation order, clamped blends, number texts and transform hierarchies
// against values worked out by hand. Vectors are compared component by component within a
// tolerance. Rotations are compared through the absolute dot product of their quaternions, because
// a quaternion and its negation turn vectors alike. The pure math cases need no setup, while those
// that place objects build a TestWorld of their own and go through its transforms.
void ExpectVec(const Vec3& got, const Vec3& want, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

TEST(Euler, ReadsBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  // Angles are expected back wrapped by whole turns: -15 + 360 = 345, and 730 - 720 = 10. Every
  // pitch here lies strictly between -90 and 90, because beyond that a different triple describes
  // the same rotation and the input could not be read back.
  const Case cases[] = {
      {{6, -15, 0}, {6, 345, 0}},
      {{-2, -100, 0}, {358, 260, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-45, 190, -30}, {315, 190, 330}},
      {{0, 720 + 10, 0}, {0, 10, 0}},
      {{89, 20, 0}, {89, 20, 0}},
  };
  for (const auto& c : cases) {
    // ExpectVec reports a failure at its own lines, so the trace is what tells which input triple
    // failed.
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const Vec3 back = EulerAngles(Euler(c.in));
    ExpectVec(back, c.out);
    // The tolerance above would accept -0.0005 in place of 0. This loop holds the half-open range
    // exactly, so a tiny negative angle or 360 itself fails.
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
  }
}

TEST(Euler, AxesAndOrder) {
  // Positive yaw turns +z toward +x; positive pitch tilts +z downwards.
  ExpectVec(Euler(0, 90, 0) * Vec3(0, 0, 1), {1, 0, 0});
  ExpectVec(Euler(90, 0, 0) * Vec3(0, 0, 1), {0, -1, 0});
  // Roll first, then pitch, then yaw.
  const Quat q = Euler(20, 30, 40);
  // The rightmost factor of a quaternion product acts first, which is why the roll about z stands
  // last.
  const Quat composed = AngleAxis(30, {0, 1, 0}) * AngleAxis(20, {1, 0, 0}) * AngleAxis(40, {0, 0, 1});
  EXPECT_NEAR(std::fabs(glm::dot(q, composed)), 1.0f, 1e-6f);
  // Straight down: a rotation that reads back to the same rotation.
  const Quat down = Euler(90, 30, 0);
  // At pitch 90 yaw and roll turn about the same line, and only yaw minus roll matters: (90, 30,
  // 0) and (90, 0, 330) are one rotation. The angles may therefore differ after a round trip, so
  // the rotations are compared instead.
  EXPECT_NEAR(std::fabs(glm::dot(Euler(EulerAngles(down)), down)), 1.0f, 1e-5f);
}

TEST(Euler, LookAtAndRotationsAboutOwnOrWorldAxes) {
  ExpectVec(LookRotation({1, 0, 0}) * Vec3(0, 0, 1), {1, 0, 0});
  ExpectVec(LookRotation({1, 0, 0}) * Vec3(0, 1, 0), {0, 1, 0});
  ExpectVec(EulerAngles(LookRotation({0, 0, -1})), {0, 180, 0});
  ExpectVec(LookRotation({0, 1, 0}) * Vec3(0, 0, 1), {0, 1, 0});  // straight up still works
  test::TestWorld tw;
  Transform& t = tw->CreateGameObject("Cam")->transform();
  t.LookAt({0, 10, 10});
  // The target is 10 up and 10 ahead, so the pitch is -45, read back as 315.
  ExpectVec(t.eulerAngles(), {315, 0, 0});  // looking up is a negative pitch
  t.SetEulerAngles({0, 90, 0});
  const Quat before = t.rotation();
  t.Rotate({10, 0, 0});
  // A turn about the object's own axes multiplies on the right. The order shows because yaw 90 has
  // moved the object's x axis onto world -z.
  EXPECT_NEAR(std::fabs(glm::dot(t.rotation(), before * Euler(10, 0, 0))), 1.0f, 1e-6f);
  t.SetEulerAngles({0, 90, 0});
  // The flag selects world axes, which puts the new turn on the left of the old rotation.
  t.Rotate({10, 0, 0}, true);
  EXPECT_NEAR(std::fabs(glm::dot(t.rotation(), Euler(10, 0, 0) * before)), 1.0f, 1e-6f);
  // The two rotations are 90 degrees apart and the step is limited to 30, so the result stops a
  // third of the way.
  ExpectVec(RotateTowards(Euler(0, 0, 0), Euler(0, 90, 0), 30) * Vec3(0, 0, 1),
            Euler(0, 30, 0) * Vec3(0, 0, 1));
}

TEST(Blends, ClampAndShorterArc) {
  // The blend factor is held to 0..1, so 1.4 gives the end value and -1 the start value, with no
  // overshoot.
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.4f), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
  ExpectVec(Lerp(Vec3(0), Vec3(2, 4, 6), 1.4f), {2, 4, 6});
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
  // The shorter way from 350 to 10 is +20, and half of it gives 350 + 10 = 360. In the next check
  // the way from 10 to 350 is -20, which ends at -10.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);  // not wrapped
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 1.0f), -10);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  // The range from 5 to 5 has no width to divide by, and 0 is the agreed answer.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);

  // The same rotation with the sign flipped: both blends stay on the short way round.
  const Quat a = Euler(0, 10, 0);
  // Negating all four components keeps the rotation but makes the dot product with a negative. A
  // blend that ignored this sign would leave the 20 degree arc between yaw 10 and yaw 30.
  const Quat b = -Euler(0, 30, 0);
  for (auto blend : {&Slerp, &Nlerp}) {
    const Quat mid = blend(a, b, 0.5f);
    EXPECT_NEAR(EulerAngles(mid).y, 20, 0.05f);
    // A factor of 3 is clamped to 1, so both blends end on b, whichever sign they return.
    EXPECT_NEAR(std::fabs(glm::dot(blend(a, b, 3.0f), b)), 1.0f, 1e-6f);
  }
  EXPECT_NEAR(Angle(a, b), 20, 1e-3f);
}

TEST(Numbers, Rounding) {
  // Halves round away from zero on both sides, unlike rounding to even, which would give 2 and -2.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 3);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -3);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
  // Floor goes toward minus infinity; a plain cast to int would cut -0.5 to 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(Numbers, TextForms) {
  struct F {
    float v;
    const char* text;
  };
  for (const F& c : {F{27.0f, "27"}, F{5.0f, "5"}, F{0.0015f, "0.0015"}, F{0.1f, "0.1"},
                     F{-3.25f, "-3.25"}, F{1.0f / 3.0f, "0.33333334"}, F{0.0f, "0"},
                     F{123456.7f, "123456.7"}}) {
    EXPECT_EQ(FormatFloat(c.v), c.text);
    // Exact equality is intended: the text must carry enough digits to parse back to the identical
    // float, which is why a third needs eight of them.
    EXPECT_EQ(std::stof(FormatFloat(c.v)), c.v);
  }
  EXPECT_EQ(FormatBool(true), "True");
  EXPECT_EQ(FormatBool(false), "False");
  struct X {
    float v;
    int decimals;
    const char* text;
  };
  // Rounding works on the value the float really holds. 1.25 is exact in binary and its half goes
  // away from zero, giving 1.3, whereas 0.35f lies just below 0.35 and gives 0.3. A negative value
  // that rounds to zero loses its minus sign.
  for (const X& c : {X{1.25f, 1, "1.3"}, X{-1.25f, 1, "-1.3"}, X{2.5f, 0, "3"}, X{0.35f, 1, "0.3"},
                     X{12.0f, 1, "12.0"}, X{0.04f, 1, "0.0"}, X{-0.04f, 1, "0.0"},
                     X{1234.5f, 0, "1235"}, X{0.05f, 2, "0.05"}}) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(FormatFixed(c.v, c.decimals), c.text);
  }
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseAndGoesLast) {
  test::TestWorld tw;
  GameObject* parent = tw->CreateGameObject("Parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  GameObject* first = tw->CreateGameObject("First", &parent->transform());
  GameObject* car = tw->CreateGameObject("Car");
  car->transform().SetPosition({1, 2, 3});
  car->transform().SetParent(&parent->transform());
  // The world pose survives the new parent, so the local position and rotation must have been
  // recomputed against a parent that is moved and turned.
  ExpectVec(car->transform().position(), {1, 2, 3});
  ExpectVec(car->transform().eulerAngles(), {0, 0, 0});
  // First already holds index 0, so the newcomer gets 1.
  EXPECT_EQ(car->transform().GetSiblingIndex(), 1);
  car->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &car->transform());
  EXPECT_EQ(parent->transform().GetChild(1), &first->transform());
  car->transform().SetParent(nullptr);
  ExpectVec(car->transform().position(), {1, 2, 3});
  EXPECT_EQ(tw->RootObjects().back(), car);
  // Local pose under a rotated parent.
  first->transform().SetLocalPosition({0, 0, 1});
  // The parent's yaw of 90 turns local +z into world +x, giving 10 + 1 = 11.
  ExpectVec(first->transform().position(), {11, 0, 0});
  EXPECT_EQ(tw->Find("Parent/First"), first);
  // Scaled parents: uniform and non-uniform scales agree with the full matrices.
  for (Vec3 scale : {Vec3(2, 2, 2), Vec3(1, 3, 0.5f)}) {
    parent->transform().SetLocalScale(scale);
    first->transform().SetLocalPosition({1, 2, 3});
    const Vec3 viaMatrix = Vec3(parent->transform().localToWorldMatrix() * glm::vec4(1, 2, 3, 1));
    ExpectVec(first->transform().position(), viaMatrix);
    // Setting a world position has to undo the parent's rotation and scale to find the local one;
    // reading it back proves that the two directions agree.
    first->transform().SetPosition({4, 5, 6});
    ExpectVec(first->transform().position(), {4, 5, 6});
  }
  parent->transform().SetLocalScale({1, 1, 1});
  // Cycles are refused.
  parent->transform().SetParent(&first->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(Hierarchy, TemplateCopyPlacements) {
  test::TestWorld tw;
  // The callback adds the template's content under the root of each copy, and the pose given here
  // is stored with the template for the placements below.
  Prefab car = Prefab("Car_1", [](GameObject& root) {
                 root.world().CreateGameObject("Body", &root.transform());
               }).WithPose({5, 0, 0}, Euler(0, 90, 0));
  GameObject* holder = tw->CreateGameObject("Holder");
  holder->transform().SetPosition({0, 0, 100});
  // With no placement the stored pose is used as it is, and an explicit position and rotation
  // replace it. Under a parent the stored pose becomes local, so c lands at (5, 0, 0 + 100). With
  // the extra true, d sits exactly on the holder.
  GameObject* a = tw->Instantiate(car);
  GameObject* b = tw->Instantiate(car, Vec3(1, 1, 1), Euler(0, 180, 0));
  GameObject* c = tw->Instantiate(car, &holder->transform());
  GameObject* d = tw->Instantiate(car, &holder->transform(), true);
  EXPECT_EQ(a->name, "Car_1(Clone)");
  ExpectVec(a->transform().position(), {5, 0, 0});
  ExpectVec(b->transform().position(), {1, 1, 1});
  ExpectVec(b->transform().eulerAngles(), {0, 180, 0});
  ExpectVec(c->transform().position(), {5, 0, 100});
  ExpectVec(c->transform().localEulerAngles(), {0, 90, 0});
  ExpectVec(d->transform().position(), {0, 0, 100});
  ExpectVec(d->transform().localEulerAngles(), {0, 0, 0});
  EXPECT_EQ(d->transform().childCount(), 1);
}

}  // namespace
