// Listeners made with Component::Listen end with their component, and one listener that throws
// never keeps the others of the same event or button from running.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "tests/support/TestWorld.h"

using namespace kw;
using kw::test::TestWorld;

namespace {

struct Events {
  Event<int> scored;
};

class Scorer : public Component {
 public:
  Event<int>* event = nullptr;
  Until until = Until::Disable;
  int total = 0;
  int enables = 0;
  void OnEnable() override {
    ++enables;
    if (event && until == Until::Disable) Listen(*event, [this](int n) { total += n; });
  }
  void Awake() override {
    if (event && until == Until::Destroy) Listen(*event, [this](int n) { total += n; }, Until::Destroy);
  }
};

struct SubscriptionTest : ::testing::Test {
  TestWorld tw;
  Event<int>& scored() { return tw->Statics<Events>().scored; }
  Scorer* Make(Component::Until until) {
    // Inactive while it is set up, so that it wakes with its event known.
    auto* go = tw->CreateGameObject("Scorer");
    go->SetActive(false);
    auto* s = go->AddComponent<Scorer>();
    s->event = &scored();
    s->until = until;
    go->SetActive(true);
    return s;
  }
};

TEST_F(SubscriptionTest, AListenerLastsUntilTheNextDisableOrUntilDestroy) {
  struct Case {
    Component::Until until;
    int afterDisable;  // total after a raise while the component is disabled
  } cases[] = {{Component::Until::Disable, 1}, {Component::Until::Destroy, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.until == Component::Until::Disable ? "until disable" : "until destroy");
    Scorer* s = Make(c.until);
    Ref<Scorer> ref(s);
    scored().Invoke(1);
    EXPECT_EQ(s->total, 1);
    s->SetEnabled(false);
    scored().Invoke(1);
    EXPECT_EQ(s->total, c.afterDisable);
    // Enabled again: one listener, never two.
    s->SetEnabled(true);
    const int before = s->total;
    scored().Invoke(1);
    EXPECT_EQ(s->total, before + 1);
    EXPECT_EQ(scored().ListenerCount(), 1u);
    tw->Destroy(&s->gameObject());
    tw.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scored().ListenerCount(), 0u);
    scored().Invoke(1);  // nothing left to call into a freed object (the sanitizer build checks)
  }
}

TEST_F(SubscriptionTest, AnEventThatDiesFirstLeavesItsListenersNothingToUndo) {
  auto event = std::make_unique<Event<int>>();
  auto* go = tw->CreateGameObject("Listener");
  auto* s = go->AddComponent<Scorer>();
  s->Listen(*event, [](int) {}, Component::Until::Destroy);
  event.reset();
  s->SetEnabled(false);
  tw->Destroy(go);
  tw.Frames(1);  // the subscription ends after its event: no use of freed memory
}

TEST_F(SubscriptionTest, OneThrowingListenerIsLoggedAndTheOthersStillRun) {
  struct Thrower : Component {
    Event<int>* event = nullptr;
    void OnEnable() override {
      if (event) Listen(*event, [](int) { throw std::runtime_error("flat tyre"); });
    }
  };
  Scorer* first = Make(Component::Until::Disable);
  auto* tgo = tw->CreateGameObject("Thrower");
  tgo->SetActive(false);
  tgo->AddComponent<Thrower>()->event = &scored();
  tgo->SetActive(true);
  Scorer* last = Make(Component::Until::Disable);
  scored().Invoke(5);
  scored().Invoke(5);
  EXPECT_EQ(first->total, 10);
  EXPECT_EQ(last->total, 10);
  EXPECT_EQ(tw.CountLogged("Exception in Thrower.event listener: flat tyre"), 2u);
}

TEST_F(SubscriptionTest, OneThrowingButtonHandlerIsLoggedAndTheOthersStillRun) {
  auto* go = tw->CreateGameObject("FineButton");
  auto* button = go->AddComponent<Button>();
  std::vector<std::string> ran;
  button->onClick.AddSceneBinding([&] { ran.push_back("binding"); });
  button->onClick.AddSceneBinding([] { throw std::runtime_error("jammed"); });
  button->onClick.AddListener([&] { ran.push_back("listener"); });
  struct Owner : Component {};
  auto* owner = tw->CreateGameObject("Owner")->AddComponent<Owner>();
  owner->Listen(button->onClick, [&] { ran.push_back("owned"); });
  ASSERT_TRUE(button->Press());
  EXPECT_EQ(ran, (std::vector<std::string>{"binding", "listener", "owned"}));
  EXPECT_EQ(tw.CountLogged("Exception in FineButton.onClick: jammed"), 1u);
  // The owned listener leaves the button with its owner.
  owner->SetEnabled(false);
  EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

}  // namespace
