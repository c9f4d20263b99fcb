// UI layout, hit order, click rules, the two listener kinds, slider notifications and the
// pointer events of the finger, including 3D picking through the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/UI.h"
#include "tests/support/TestWorld.h"

using namespace kw;

namespace {

// Logs pointer events as "object:Event".
struct PointerLog : Component {
  // The vector is borrowed, not owned: whoever adds this component must keep it alive for as long
  // as events can still arrive.
  explicit PointerLog(std::vector<std::string>* out) : out(out) {}
  std::vector<std::string>* out;
  bool ReceivesPointerEvents() const override { return true; }
  // The entry starts with the owning object's name, so several objects can share one log and the
  // order between them is kept, as in "A:exit" followed by "B:enter".
  void Add(const char* what) { out->push_back(name() + ":" + what); }
  void OnPointerDown(const PointerEventData&) override { Add("down"); }
  void OnPointerUp(const PointerEventData&) override { Add("up"); }
  void OnPointerClick(const PointerEventData&) override { Add("click"); }
  void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("exit"); }
  void OnDrag(const PointerEventData&) override { Add("drag"); }
};

// Tests give pointer positions in screen pixels, measured down from the top left, while
// RectTransform fields are in canvas units with y pointing up. Three canvas units make two pixels.
class UI : public ::testing::Test {
 public:
  void SetUp() override {
    // The screen size is static state, so it is set again for each test, before the canvas that is
    // measured against it is made.
    Screen::SetSize(720, 1280);
    canvas = MakeCanvas("Canvas", 0);
  }
  Canvas* MakeCanvas(const std::string& name, int order) {
    GameObject* go = w->CreateGameObject(name);
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    // Both axes give the same ratio, 720/1080 and 1280/1920, so the scale is two thirds whether
    // width or height is matched.
    c->referenceResolution = {1080, 1920};
    return c;
  }
  // A full-canvas image with a button, under `parent`.
  Button* FullButton(const std::string& name, Transform* parent, int* clicks) {
    GameObject* go = w->CreateGameObject(name, parent);
    go->AddComponent<RectTransform>()->StretchToParent();
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    // The lambda copies the raw pointer, so the caller's counter must stay alive while this button
    // can still be clicked.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A frame runs after the injected input so that its events have been delivered by the time the
  // caller reads a log or counter. Move and Release work the same way.
  void Press(float x, float y) {
    Input::InjectPointer(true, x, y);
    w.Frames(1);
  }
  void Move(float x, float y) {
    Input::InjectPointerMove(x, y);
    w.Frames(1);
  }
  void Release(float x, float y) {
    Input::InjectPointer(false, x, y);
    w.Frames(1);
  }
  // Press and release land in two successive frames, never in one.
  void Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
  }
  // Declared before the world because members are destroyed in reverse order: the world and the
  // PointerLog components in it go first, while the vector they point to still exists.
  std::vector<std::string> log;
  test::TestWorld w;
  Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UI, LayoutScalesTheReferenceCanvasToTheScreen) {
  struct Case {
    const char* what;
    // Anchors and pivot are fractions of a rect with y up; pos and size are canvas units. In the
    // first case 300x150 units become 200x100 pixels, and the offset of -30, -60 puts the top
    // right corner 20 pixels in and 40 down. The left edge is then 720 - 20 - 200 = 500.
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Vec3 parentScale;
    Rect expected;  // screen pixels, top left origin
  };
  // 1080x1920 on 720x1280: two thirds of a pixel per canvas unit.
  const std::vector<Case> cases = {
      {"top right corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-30, -60},
       {300, 150},
       Vec3(1),
       {500, 40, 200, 100}},
      {"centred, y up",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 150},
       {300, 300},
       Vec3(1),
       {260, 440, 200, 200}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-60, -120},
       Vec3(1),
       {20, 40, 680, 1200}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 150}, Vec3(1), {0, 1160, 720, 100}},
      {"half-scaled parent",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {300, 0},
       {300, 300},
       Vec3(0.5f, 0.5f, 1),
       {410, 590, 100, 100}},
      {"zero-scaled parent hides the child",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {300, 300},
       Vec3(0),
       {360, 640, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* panel = w->CreateGameObject("Panel", &canvas->transform());
    panel->AddComponent<RectTransform>()->StretchToParent();
    // The panel fills the canvas and scales about its centre, so its scale shrinks the child's
    // offset as well as its size. At one half, an offset of 300 units becomes 300 * 0.5 * 2/3 =
    // 100 pixels, which puts the child's centre at 460 and its left edge at 410.
    panel->transform().SetLocalScale(c.parentScale);
    GameObject* el = w->CreateGameObject("El", &panel->transform());
    auto* rt = el->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    // No frame has run since the fields were set, so the rect must be worked out from their
    // present values and not from a layout pass.
    const Rect r = rt->GetScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
    // A rect of no width must not contain even its own centre, or a hidden element could still be
    // hit. For the cases with a real width the first half is false and the check passes.
    EXPECT_FALSE(r.width == 0 && r.Contains(r.center()));
    w->Destroy(panel);
    w.Frames(1);
  }
}

TEST_F(UI, SetScreenPositionPutsThePivotThere) {
  GameObject* el = w->CreateGameObject("Marker", &canvas->transform());
  auto* rt = el->AddComponent<RectTransform>();
  // At two thirds of a pixel per unit, 100 and 200 pixels are 150 and 300 canvas units, so the
  // setter and the getter have to convert in opposite directions.
  rt->SetScreenPosition({100, 200});
  EXPECT_NEAR(rt->ScreenPosition().x, 100, 0.01f);
  EXPECT_NEAR(rt->ScreenPosition().y, 200, 0.01f);
}

TEST_F(UI, TheTopmostElementThatCatchesTouchesGetsTheTap) {
  struct Case {
    const char* what;
    // The fixture is passed in so that a case can add canvases and objects of its own. Setup runs
    // when both buttons already exist, with Over as the later sibling.
    std::function<void(UI&, Button* under, Button* over)> setup;
    int underClicks, overClicks;
  };
  const std::vector<Case> cases = {
      {"later sibling is on top", [](UI&, Button*, Button*) {}, 0, 1},
      {"image not catching touches lets it through",
       [](UI&, Button*, Button* over) {
         over->GetComponent<Image>()->raycastTarget = false;
         over->SetEnabled(false);
       },
       1, 0},
      {"inactive element is not hit",
       [](UI&, Button*, Button* over) { over->gameObject().SetActive(false); }, 1, 0},
      {"zero-scaled element is not hit",
       [](UI&, Button*, Button* over) { over->transform().SetLocalScale(Vec3(0)); }, 1, 0},
      {"canvas group without raycasts lets it through",
       [](UI&, Button*, Button* over) {
         over->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       1, 0},
      {"a canvas with a higher sort order is on top whatever its age",
       [](UI& t, Button* under, Button*) {
         // Under would lose to Over as the earlier sibling, but its new canvas has order 5 against
         // 0, and the canvas order is compared before the sibling order.
         Canvas* top = t.MakeCanvas("Top", 5);
         under->transform().SetParent(&top->transform(), false);
       },
       1, 0},
      {"a blocking image with no handler swallows the tap",
       [](UI& t, Button*, Button* over) {
         // Cover becomes the last sibling and has an image but nothing that handles events. The
         // search stops at the topmost image instead of looking for a handler further down, so
         // both counts stay at 0.
         GameObject* cover = t.w->CreateGameObject("Cover", over->transform().parent());
         cover->AddComponent<RectTransform>()->StretchToParent();
         cover->AddComponent<Image>();
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int underClicks = 0, overClicks = 0;
    Button* under = FullButton("Under", &canvas->transform(), &underClicks);
    Button* over = FullButton("Over", &canvas->transform(), &overClicks);
    c.setup(*this, under, over);
    // The middle of the screen lies inside both full-canvas buttons, so the count that goes up
    // shows which one was picked.
    Tap(360, 640);
    EXPECT_EQ(underClicks, c.underClicks);
    EXPECT_EQ(overClicks, c.overClicks);
    // The Top canvas and the Cover image made by setups are left in place. They don't disturb a
    // later case: Top has lost its button, and Cover is an earlier sibling than buttons made after
    // it, so it lies beneath them.
    w->Destroy(&under->gameObject());
    w->Destroy(&over->gameObject());
    w.Frames(1);
  }
}

TEST_F(UI, ClickNeedsPressAndReleaseOnTheSameUsableButton) {
  struct Case {
    const char* what;
    std::function<void(Button*)> setup;
    Vec2 releaseAt;
    int clicks;
    // Tells whether a PointerLog on the same object sees the press. A button that is not
    // interactable, by itself or through its group, holds the event back from the whole object,
    // while a disabled one merely stops clicking.
    bool pressEvents;
  };
  const std::vector<Case> cases = {
      {"tap", [](Button*) {}, {100, 100}, 1, true},
      {"released elsewhere", [](Button*) {}, {600, 1200}, 0, true},
      {"not interactable", [](Button* b) { b->interactable = false; }, {100, 100}, 0, false},
      {"button switched off", [](Button* b) { b->SetEnabled(false); }, {100, 100}, 0, true},
      {"group not interactable",
       [](Button* b) { b->gameObject().AddComponent<CanvasGroup>()->interactable = false; },
       {100, 100},
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    int clicks = 0;
    GameObject* go = w->CreateGameObject("Btn", &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // With y up, {0, 1} is the top left corner, so anchors and pivot together pin the element
    // there and the press at 100, 100 falls in its middle. The release at 600, 1200 is well
    // outside.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->sizeDelta = {300, 300};  // 200 x 200 pixels at the top left
    go->AddComponent<Image>();
    go->AddComponent<PointerLog>(&log);
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    c.setup(b);
    Press(100, 100);
    Release(c.releaseAt.x, c.releaseAt.y);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(std::find(log.begin(), log.end(), "Btn:down") != log.end(), c.pressEvents);
    w->Destroy(go);
    w.Frames(1);
  }
}

TEST_F(UI, SceneBindingsSurviveRemoveAllListenersAndRunFirst) {
  std::vector<std::string> calls;
  Button* b = nullptr;
  int unused = 0;
  b = FullButton("Btn", &canvas->transform(), &unused);
  // FullButton has already added its counting listener. Removing it leaves the handlers below as
  // the complete list.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([&] { calls.push_back("code1"); });
  b->onClick.AddSceneBinding([&] { calls.push_back("scene"); });
  // This handler changes the listener list while the event is going through it, so the call must
  // neither pick up the new entry nor be upset by the list growing.
  b->onClick.AddListener([&] {
    calls.push_back("code2");
    // Added during the click: runs from the next click on.
    b->onClick.AddListener([&] { calls.push_back("late"); });
  });
  Tap(10, 10);
  // The scene binding was added second yet runs first; the code listeners keep the order in which
  // they were added.
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code1", "code2"}));
  calls.clear();
  // This drops code1, code2 and the "late" listener that the first tap added, so the second tap
  // can reach nothing but the scene binding.
  b->onClick.RemoveAllListeners();
  Tap(10, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
  EXPECT_EQ(b->onClick.sceneBindingCount(), 1u);
  EXPECT_EQ(b->onClick.listenerCount(), 0u);
}

TEST_F(UI, SceneBindingSendsItsMessageWithTheFixedArgument) {
  GameObject* target = w->CreateGameObject("Target");
  struct Receiver : Component {};
  MessageArg got;
  target->AddComponent<Receiver>()->BindMessage("OnLevel", [&](const MessageArg& a) { got = a; });
  int unused = 0;
  Button* b = FullButton("Btn", &canvas->transform(), &unused);
  b->onClick.AddSceneBinding(Ref<GameObject>(target), "OnLevel", MessageArg{3});
  Tap(10, 10);
  // Checked with ASSERT because std::get throws when the variant holds another type.
  ASSERT_TRUE(std::holds_alternative<int>(got));
  EXPECT_EQ(std::get<int>(got), 3);
}

TEST_F(UI, SliderNotifiesOnlyRealChanges) {
  GameObject* go = w->CreateGameObject("Slider", &canvas->transform());
  auto* s = go->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) {
    seen.push_back(v);
    // The value is logged before the nested call, which is why 1.0 comes ahead of 0.8. The
    // comparison is strict, so the nested notification with 0.8 does not set the value again and
    // the recursion ends.
    if (v > 0.8f) s->SetValue(0.8f);  // a handler that clamps: nests once
  });
  s->SetValue(0.6f);
  s->SetValue(0.6f);  // same value: nothing
  // The silent change still moves the stored value, so the later 0.5 is compared with 0.3 and not
  // with 0.6.
  s->SetValueWithoutNotify(0.3f);
  EXPECT_EQ(s->value(), 0.3f);
  go->SetActive(false);
  s->SetValue(0.5f);  // inactive still notifies
  s->SetValue(7.0f);  // clamped to 1, then the handler brings it to 0.8
  s->SetValue(-2.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.6f, 0.5f, 1.0f, 0.8f, 0.0f}));
  EXPECT_EQ(s->value(), 0.0f);
}

TEST_F(UI, SliderFollowsTheFingerAndMovesItsFill) {
  GameObject* go = w->CreateGameObject("Slider", &canvas->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = {600, 60};  // 400 pixels wide, centred: x 160..560
  go->AddComponent<Image>();
  auto* s = go->AddComponent<Slider>();
  GameObject* fill = w->CreateGameObject("Fill", &go->transform());
  s->fillRect = fill->AddComponent<RectTransform>();
  // The press alone sets the value, with no drag needed: (260 - 160) / 400 = 0.25. The move to 460
  // gives 300 / 400 = 0.75, and the fill's right anchor takes the same fraction.
  Press(260, 640);
  EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
  Move(460, 640);
  EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(s->fillRect->anchorMax.x, 0.75f, 1e-4f);
  Release(460, 640);
}

TEST_F(UI, ImageFillIsKeptInRange) {
  auto* img = w->CreateGameObject("Bar", &canvas->transform())->AddComponent<Image>();
  // NaN has its own row because comparisons with it are false, so it can slip through a clamp made
  // of plain comparisons. It has to come out as 0.
  for (auto [in, out] : std::vector<std::pair<float, float>>{
           {1.15f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}, {std::nanf(""), 0.0f}}) {
    img->SetFillAmount(in);
    EXPECT_EQ(img->fillAmount(), out);
  }
}

TEST_F(UI, PressDragAndLiftEventsFollowTheFinger) {
  auto make = [&](const char* name, float left) {
    GameObject* go = w->CreateGameObject(name, &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->anchoredPosition = {left, 0};
    rt->sizeDelta = {300, 300};
    go->AddComponent<Image>();
    go->AddComponent<PointerLog>(&log);
  };
  make("A", 0);    // pixels 0..200
  make("B", 450);  // pixels 300..500
  Press(100, 100);
  Move(110, 100);
  Move(400, 100);
  Release(400, 100);
  // The object pressed first keeps the finger: A goes on getting drag and up while the finger is
  // over B. Enter and exit follow what lies under the finger and come before the drag of the same
  // frame. No click is sent, as press and release hit different objects, and lifting ends the
  // hover on B.
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:drag", "A:exit", "B:enter",
                                           "A:drag", "A:up", "B:exit"}));
  log.clear();
  Tap(400, 100);  // a fresh tap reports again, exit on lift included
  EXPECT_EQ(log, (std::vector<std::string>{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
}

TEST_F(UI, SceneObjectsArePickedThroughTheMainCameraUnlessUICovers) {
  GameObject* cam = w->CreateGameObject("Cam");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  GameObject* lid = w->CreateGameObject("Lid");
  lid->transform().SetPosition({0, 0, 10});
  lid->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
  lid->AddComponent<PointerLog>(&log);
  GameObject* child = w->CreateGameObject("Handle", &lid->transform());
  // The handle's centre is at z 9.5 and the lid's front face at 9.9, so the ray through the middle
  // of the screen meets the handle first. It has no handler, and the events are logged under the
  // lid's name.
  child->transform().SetLocalPosition({0, 0, -0.5f});
  child->AddComponent<BoxCollider>()->size = Vec3(0.3f);  // hits bubble up to the lid's handler
  Tap(360, 640);
  EXPECT_EQ(log,
            (std::vector<std::string>{"Lid:enter", "Lid:down", "Lid:up", "Lid:click", "Lid:exit"}));
  log.clear();
  Tap(20, 20);  // off the lid
  EXPECT_TRUE(log.empty());
  int clicks = 0;
  // The canvas was there during the earlier taps but had nothing on it to hit. Once this image
  // covers the screen, the same tap clicks the button and never reaches the lid.
  FullButton("Overlay", &canvas->transform(), &clicks);
  Tap(360, 640);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UI, DrawListIsInDrawOrderWithEffectiveAlpha) {
  GameObject* back = w->CreateGameObject("Back", &canvas->transform());
  back->AddComponent<Image>();
  GameObject* group = w->CreateGameObject("Group", &canvas->transform());
  group->AddComponent<RectTransform>();
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* label = w->CreateGameObject("Label", &group->transform())->AddComponent<Text>();
  label->color.a = 0.8f;
  MakeCanvas("Front", 1);
  auto items = EventSystem::current().DrawList();
  // Group has no graphic and the Front canvas is empty, so neither adds an item. The label's alpha
  // is its own 0.8 times the group's 0.5, which is 0.4.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].graphic->name(), "Back");
  EXPECT_EQ(items[1].graphic->name(), "Label");
  EXPECT_NEAR(items[1].alpha, 0.4f, 1e-5f);
}
