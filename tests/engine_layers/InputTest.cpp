// Frame sampling of the pointer and keys, the on-screen controls' axes, and camera rays.
#include <gtest/gtest.h>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/Input.h"
#include "engine_api/UI.h"
#include "tests/support/TestWorld.h"

using namespace kw;

namespace {

// A 720 x 1280 screen with a canvas whose units are pixels, so the positions and sizes in the
// tests can be compared directly with injected pointer coordinates. The screen centre is (360,
// 640).
class InputLayer : public ::testing::Test {
 public:
  void SetUp() override {
    Screen::SetSize(720, 1280);
    GameObject* c = w->CreateGameObject("Canvas");
    c->AddComponent<Canvas>()->referenceResolution = Vec2(0);  // one unit, one pixel
    canvas = &c->transform();
  }
  void Frame() { w.Frames(1); }
  // The touch pad and the joystick both feed this pair of axes, so their tests read them through
  // one helper.
  Vec2 Axes() { return {Input::GetAxis("Mouse XInvactor"), Input::GetAxis("Mouse YInvactor")}; }
  test::TestWorld w;
  Transform* canvas = nullptr;
};

}  // namespace

// Press and release are both queued before the first frame. If they were folded into one state,
// the tap would vanish; instead the press shows in one frame and the release in the next.
TEST_F(InputLayer, ATapInjectedBetweenFramesIsSeenInTwoFrames) {
  Input::InjectPointer(true, 50, 60);
  Input::InjectPointer(false, 50, 60);
  Input::InjectKey(KeyCode::A, true);
  Input::InjectKey(KeyCode::A, false);
  Frame();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), Vec2(50, 60));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  // The A key drives the axis straight to -1, and back to 0 in the frame of its release, with no
  // smoothing in between.
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  Frame();
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  // The up edge lasts a single frame.
  Frame();
  EXPECT_FALSE(Input::pointerUp());
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputLayer, ValuesReadInPhysicsStepsMatchTheFrame) {
  // Notes the pointer's x as physics steps see it, which may run several times or not at all in a
  // frame.
  struct Probe : Component {
    std::vector<float> seen;
    void FixedUpdate() override { seen.push_back(Input::pointerPosition().x); }
  };
  auto* probe = w->CreateGameObject("Probe")->AddComponent<Probe>();
  Input::InjectPointer(true, 10, 10);
  Frame();
  // Drops the samples taken at x = 10, so whatever is left must show the moved pointer.
  probe->seen.clear();
  Input::InjectPointerMove(30, 10);
  // Several frames, because one frame is shorter than a physics step and may hold none.
  w.Frames(3);
  for (float x : probe->seen) EXPECT_EQ(x, 30.0f);
  // Without it the loop above would pass on an empty list.
  EXPECT_FALSE(probe->seen.empty());
}

TEST_F(InputLayer, TouchPadTurnsADragIntoAxesOfAFrame) {
  GameObject* pad = w->CreateGameObject("TouchPad", canvas);
  pad->AddComponent<RectTransform>()->StretchToParent();
  // Fully transparent, yet the pad still takes the drag.
  pad->AddComponent<Image>()->color.a = 0;
  pad->AddComponent<TouchArea>();
  // Each row: where the finger goes this frame, and the axes that frame.
  struct Step {
    bool down;
    Vec2 at;
    Vec2 axes;
  };
  const std::vector<Step> script = {
      {true, {100, 500}, {0, 0}},   // the press itself is no movement
      {true, {130, 480}, {3, 2}},   // 30 px right, 20 px up: pixels x 0.1, up positive
      {true, {130, 480}, {0, 0}},   // still: 0
      {true, {90, 530}, {-4, -5}},  // a quick drag beyond 2
      {false, {90, 530}, {0, 0}},   // lifted
      {false, {300, 300}, {0, 0}},
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE(i);
    const Step& s = script[i];
    // A press or release is injected only when the finger's state changes, otherwise a move. The
    // first row is always injected as a press, whatever state the pointer was left in.
    if (s.down != Input::pointerHeld() || i == 0)
      Input::InjectPointer(s.down, s.at.x, s.at.y);
    else
      Input::InjectPointerMove(s.at.x, s.at.y);
    Frame();
    EXPECT_NEAR(Axes().x, s.axes.x, 1e-4f);
    EXPECT_NEAR(Axes().y, s.axes.y, 1e-4f);
  }
  // Hidden, it feeds nothing.
  pad->SetActive(false);
  // On a visible pad this 100 px drag would give 10 on the x axis.
  Input::InjectPointer(true, 100, 500);
  Frame();
  Input::InjectPointerMove(200, 500);
  Frame();
  EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(InputLayer, JoystickGivesTheKnobDisplacementWithinOne) {
  GameObject* stick = w->CreateGameObject("JoyStick", canvas);
  auto* rt = stick->AddComponent<RectTransform>();
  rt->sizeDelta = {200, 200};  // centred at (360, 640), radius 100 px
  stick->AddComponent<Image>();
  auto* joy = stick->AddComponent<Joystick>();
  GameObject* knob = w->CreateGameObject("Knob", &stick->transform());
  // The stick moves this child itself, as the checks on its anchored position show.
  joy->knob = knob->AddComponent<RectTransform>();
  // Positions here are absolute: the axes are the offset from the stick's centre divided by its
  // radius, not the movement since the last frame as on the touch pad.
  struct Step {
    Vec2 at;
    Vec2 axes;
  };
  Input::InjectPointer(true, 360, 640);
  Frame();
  EXPECT_EQ(Axes(), Vec2(0));
  // (410, 590) is 50 px right and 50 px up, giving 0.5 and 0.5. (660, 640) is 300 px out and is
  // held to 1. (360, 740) is 100 px down, which is -1 because the axis counts up as positive.
  for (const Step& s : std::vector<Step>{{{410, 590}, {0.5f, 0.5f}},
                                         {{660, 640}, {1.0f, 0.0f}},  // beyond the rim
                                         {{360, 740}, {0.0f, -1.0f}}}) {
    Input::InjectPointerMove(s.at.x, s.at.y);
    Frame();
    EXPECT_NEAR(Axes().x, s.axes.x, 1e-4f);
    EXPECT_NEAR(Axes().y, s.axes.y, 1e-4f);
    EXPECT_LE(glm::length(Axes()), 1.0001f);
  }
  // The knob follows in canvas units with y up, so 100 px down the screen reads as -100.
  EXPECT_NEAR(joy->knob->anchoredPosition.y, -100.0f, 1e-3f);
  Input::InjectPointer(false, 360, 740);
  // Letting go zeroes the axes and puts the knob back in the middle within the same frame.
  Frame();
  EXPECT_EQ(Axes(), Vec2(0));
  EXPECT_EQ(joy->knob->anchoredPosition, Vec2(0));
}

TEST_F(InputLayer, CameraRaysAndProjectionAgree) {
  GameObject* go = w->CreateGameObject("Cam");
  go->transform().SetPosition({1, 2, 3});
  // Tilted and turned, so that a mix-up between world and camera axes cannot cancel out.
  go->transform().SetRotation(Euler(10, 30, 0));
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = 50;
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_NEAR(cam->aspect(), 720.0f / 1280.0f, 1e-6f);
  const Ray centre = cam->ScreenPointToRay({360, 640});
  EXPECT_NEAR(glm::dot(centre.direction, go->transform().forward()), 1.0f, 1e-5f);
  // Round trip: a pixel becomes a ray, a point 25 units along it is projected, and the same pixel
  // must come back. Two opposite corners catch a flipped or shifted axis that the centre would
  // hide.
  for (Vec2 p : {Vec2(0, 0), Vec2(720, 1280), Vec2(100, 900)}) {
    const Ray r = cam->ScreenPointToRay(p);
    const Vec3 s = cam->WorldToScreenPoint(r.GetPoint(25.0f));
    EXPECT_NEAR(s.x, p.x, 0.01f);
    EXPECT_NEAR(s.y, p.y, 0.01f);
    EXPECT_GT(s.z, 0.0f);
  }
  // Top of the screen looks up, the right edge looks right.
  EXPECT_GT(glm::dot(cam->ScreenPointToRay({360, 0}).direction, go->transform().up()), 0.0f);
  EXPECT_GT(glm::dot(cam->ScreenPointToRay({720, 640}).direction, go->transform().right()), 0.0f);
  // The z of a projected point tells front from back: positive ahead of the camera, negative
  // behind it.
  EXPECT_LT(cam->WorldToScreenPoint(go->transform().position() - go->transform().forward()).z, 0);
}

TEST_F(InputLayer, MainCameraIsTheTaggedOneElseTheFirst) {
  auto* a = w->CreateGameObject("A")->AddComponent<Camera>();
  GameObject* b = w->CreateGameObject("B");
  auto* cb = b->AddComponent<Camera>();
  // With no tagged camera the first one made is used.
  EXPECT_EQ(Camera::main(), a);
  b->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), cb);
  // An inactive camera does not count even when tagged, so the choice falls back to the first.
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), a);
  a->depth = 5;
  b->SetActive(true);
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  // Camera a was made first, so a list in creation order would put it in front; its depth of 5
  // moves it behind cb.
  EXPECT_EQ(all.front(), cb);  // lower depth draws first
}
