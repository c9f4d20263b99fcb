// Order of wake / enabled / start / updates / disabled / destroyed across the ways objects come
// and go: scene load, template copies, activation of parents, destruction in wake, reloads.
#include <gtest/gtest.h>

#include "engine_api/World.h"
#include "tests/support/TestWorld.h"

using namespace kw;
using kw::test::TestWorld;
using kw::test::Trace;

namespace {

// Components write each callback as "id:Callback" into the trace this points to, and the tests
// compare the joined trace with the expected order. The fixture sets the pointer before each test
// and clears it afterwards; while it is null, callbacks leave no mark. Most order checks follow
// one pattern: change objects, run frames by hand, compare. Waking happens at once, starts wait
// for the next frame, and destruction is only marked until the frame ends. The remaining tests
// count calls, look objects up or follow Refs.
Trace* gTrace = nullptr;

// Reports its callbacks to gTrace. The hooks run after their own line is written, so whatever they
// set off is traced behind it. Updates stay silent unless asked for, which keeps traces of several
// frames short.
class Traced : public Component {
 public:
  std::string id;
  bool traceUpdates = false;
  std::function<void(Traced&)> onAwake;
  std::function<void(Traced&)> onEnable;
  void Awake() override { T("Awake"); if (onAwake) onAwake(*this); }
  void OnEnable() override { T("OnEnable"); if (onEnable) onEnable(*this); }
  void Start() override { T("Start"); }
  void Update() override { if (traceUpdates) T("Update"); }
  void OnDisable() override { T("OnDisable"); }
  void OnDestroy() override { T("OnDestroy"); }

 private:
  void T(const char* what) {
    // The id is read at the moment of the call, so a callback that runs before the id is set shows
    // the object's name.
    if (gTrace) gTrace->Add(id.empty() ? name() : id, what);
  }
};

// On an active object in a running world AddComponent wakes the component before it returns, so
// Awake and OnEnable are traced under the object's name and only later callbacks under the id
// given here. In scene and prefab builders waking comes after the builder, and the id already
// shows.
Traced* AddTraced(GameObject& go, std::string id = {}) {
  auto* t = go.AddComponent<Traced>();
  t->id = id.empty() ? go.name : id;
  return t;
}

struct LifecycleTest : ::testing::Test {
  Trace trace;
  TestWorld tw;
  void SetUp() override { gTrace = &trace; }
  // Runs before the fixture's members are destroyed, so callbacks from the world's own teardown
  // are not traced.
  void TearDown() override { gTrace = nullptr; }
};

// Makes a root with one child, both traced. With active false the copies stay asleep until their
// root is switched on.
Prefab TwoLevelPrefab(const std::string& name, bool active = true) {
  return Prefab(name, [](GameObject& root) {
    AddTraced(root, "root");
    GameObject* child = root.world().CreateGameObject("child", &root.transform());
    AddTraced(*child, "child");
  }, active);
}

TEST_F(LifecycleTest, SceneLoadWakesEverythingBeforeStartsInTheFirstFrame) {
  tw.AddScene(0, "Start", [](World& w) {
    GameObject* a = w.CreateGameObject("A");
    AddTraced(*a);
    // Found by others while the scene wakes: every object exists before the first Awake.
    a->AddComponent<Traced>()->id = "A2";
    GameObject* b = w.CreateGameObject("B", &a->transform());
    AddTraced(*b);
    GameObject* off = w.CreateGameObject("Off");
    // Switched off before the component is added, so Off must be missing from both traces below.
    off->SetActive(false);
    AddTraced(*off);
  });
  tw->LoadFirstScene(0);
  // Each component is enabled right after its own Awake, before the next one wakes; the load
  // itself starts nothing.
  EXPECT_EQ(trace.Joined(), "A:Awake A:OnEnable A2:Awake A2:OnEnable B:Awake B:OnEnable");
  trace.Clear();
  tw.Frames(1);
  EXPECT_EQ(trace.Joined(), "A:Start A2:Start B:Start");
}

// Each expected trace has a bar: left of it is what the action caused at once, right of it what
// one more frame added. A lone "|" means that nothing happened on either side.
TEST_F(LifecycleTest, TraceTable) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&)> act;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"copy of an active template",
       [](TestWorld& w) { w->Instantiate(TwoLevelPrefab("Car")); },
       "root:Awake root:OnEnable child:Awake child:OnEnable | root:Start child:Start"},
      {"copy then switch off",
       [](TestWorld& w) { w->Instantiate(TwoLevelPrefab("Car"))->SetActive(false); },
       "root:Awake root:OnEnable child:Awake child:OnEnable root:OnDisable child:OnDisable |"},
      {"copy of an inactive template stays asleep",
       [](TestWorld& w) { w->Instantiate(TwoLevelPrefab("Car", false)); }, "|"},
      {"activate an inactive parent",
       [](TestWorld& w) {
         GameObject* p = w->Instantiate(TwoLevelPrefab("Car", false));
         p->SetActive(true);
       },
       "root:Awake root:OnEnable child:Awake child:OnEnable | root:Start child:Start"},
      {"a child switched on under an inactive parent does not wake",
       [](TestWorld& w) {
         GameObject* p = w->Instantiate(TwoLevelPrefab("Car", false));
         // The child's own switch is already on, so it is turned off first; otherwise switching it
         // on would change nothing and prove nothing.
         p->transform().GetChild(0)->gameObject().SetActive(false);
         p->transform().GetChild(0)->gameObject().SetActive(true);
       },
       "|"},
      {"deactivate a parent, reactivate: enabled again, never wake or start",
       [](TestWorld& w) {
         GameObject* p = w->Instantiate(TwoLevelPrefab("Car"));
         // Lets the first Start happen and then drops those lines, so a repeated Awake or Start
         // would stand out in the trace.
         w.Frames(1);
         gTrace->Clear();
         p->SetActive(false);
         p->SetActive(true);
       },
       "root:OnDisable child:OnDisable root:OnEnable child:OnEnable |"},
      {"destroy in wake: no start, no update",
       [](TestWorld& w) {
         GameObject* go = w->CreateGameObject("Dup");
         go->SetActive(false);  // configured before it wakes
         auto* t = go->AddComponent<Traced>();
         t->id = "dup";
         // With updates traced, their absence from the expected text shows that none ran.
         t->traceUpdates = true;
         // Destroying itself inside Awake also cancels the enabling: no OnEnable follows, so there
         // is no OnDisable to pair with it, and OnDestroy alone comes at the end of the frame.
         t->onAwake = [](Traced& self) { self.world().Destroy(&self.gameObject()); };
         go->SetActive(true);
       },
       "dup:Awake | dup:OnDestroy"},
      {"a component added at run time starts at the next start pass",
       [](TestWorld& w) {
         GameObject* go = w->CreateGameObject("Late");
         AddTraced(*go);
       },
       "Late:Awake Late:OnEnable | Late:Start"},
      {"removing a component runs disabled and destroyed at the end of the frame",
       [](TestWorld& w) {
         GameObject* go = w->CreateGameObject("R");
         Traced* t = AddTraced(*go);
         w.Frames(1);
         gTrace->Clear();
         // Only marks the component, hence the empty left side; both callbacks come with the frame
         // that follows.
         w->Destroy(t);
       },
       "| R:OnDisable R:OnDestroy"},
      {"disabled before its start keeps the start pending",
       [](TestWorld& w) {
         GameObject* go = w->CreateGameObject("P");
         Traced* t = AddTraced(*go);
         t->SetEnabled(false);
         w.Frames(2);
         // A divider written by hand: no Start between OnDisable and this mark shows that two
         // whole frames passed without one.
         gTrace->Add("P", "--");
         t->SetEnabled(true);
       },
       "P:Awake P:OnEnable P:OnDisable P:-- P:OnEnable | P:Start"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per row keeps leftovers of one case out of the next. The trace is shared, so it
    // is cleared too, which also drops lines written while the previous row's world was torn down.
    TestWorld w;
    trace.Clear();
    c.act(w);
    // Pushed straight into the lines, since Add would write it in the "id:Callback" form.
    trace.lines.push_back("|");
    w.Frames(1);
    std::string got = trace.Joined();
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(LifecycleTest, UpdateNeverRunsInTheFrameThatCreatedTheObject) {
  int updates = 0;
  struct Spawner : Component {
    int* count;
    std::function<void()> spawn;
    void Update() override {
      // The exchange empties spawn before calling it, so the object is made in one Update only,
      // however many frames follow.
      if (spawn) std::exchange(spawn, nullptr)();
    }
  };
  struct Counter : Component {
    int* count;
    void Update() override { ++*count; }
  };
  GameObject* s = tw->CreateGameObject("S");
  auto* sp = s->AddComponent<Spawner>();
  tw.Frames(1);
  // The counter's pointer is set right after the component is made, before its first Update can
  // use it. The object appears in the second frame and counts for the first time in the third.
  sp->spawn = [&] { tw->CreateGameObject("C")->AddComponent<Counter>()->count = &updates; };
  tw.Frames(1);
  EXPECT_EQ(updates, 0);
  tw.Frames(1);
  EXPECT_EQ(updates, 1);
}

TEST_F(LifecycleTest, RefTestsFalseOnlyAfterTheDestructionIsCarriedOut) {
  GameObject* go = tw->CreateGameObject("X");
  Ref<GameObject> ref(go);
  // A Ref to a component follows the fate of its object: destroying the object empties this one as
  // well.
  Ref<Traced> comp(AddTraced(*go));
  go->SetActive(false);
  EXPECT_TRUE(ref);  // inactive is still live
  tw->Destroy(go);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(go->IsDestroyMarked());
  tw.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
}

TEST_F(LifecycleTest, DelayedDestroyRunsInGameTime) {
  GameObject* go = tw->CreateGameObject("X");
  Ref<GameObject> ref(go);
  tw->Destroy(go, 0.5f);
  // 0.45 s is short of the 0.5 s delay and 0.55 s in total is past it, so the checks do not depend
  // on the exact frame of removal.
  tw.RunSeconds(0.45);
  EXPECT_TRUE(ref);
  tw.RunSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, StartOrderFollowsExecutionOrderThenCreation) {
  struct Early : Traced {
    int ExecutionOrder() const override { return -10; }
  };
  GameObject* a = tw->CreateGameObject("A");
  AddTraced(*a, "late1");
  GameObject* b = tw->CreateGameObject("B");
  b->AddComponent<Early>()->id = "early";
  AddTraced(*b, "late2");
  // Drops the wake lines, which were written under the object names before the ids were set.
  trace.Clear();
  tw.Frames(1);
  // The order of -10 puts early first although it was created second; late1 and late2 share an
  // order, so creation decides between them.
  EXPECT_EQ(trace.Joined(), "early:Start late1:Start late2:Start");
}

// The frame visits a component in a phase only when its class (or a base of it) overrides that
// phase's callback; the visits keep the one execution order.
TEST_F(LifecycleTest, EachPhaseVisitsTheClassesThatOverrideIt) {
  struct Ticks : Component {
    std::string* log = nullptr;
    void Note(const char* what) { *log += name() + ":" + what + " "; }
  };
  struct Updates : Ticks {
    void Update() override { Note("Update"); }
  };
  struct InheritsUpdate : Updates {};  // declares nothing, still updates
  struct LateOnly : Ticks {
    void LateUpdate() override { Note("LateUpdate"); }
  };
  struct StepsFirst : Ticks {
    int ExecutionOrder() const override { return -5; }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
  };
  std::string log;
  tw->CreateGameObject("a")->AddComponent<Updates>()->log = &log;
  tw->CreateGameObject("b")->AddComponent<InheritsUpdate>()->log = &log;
  tw->CreateGameObject("c")->AddComponent<LateOnly>()->log = &log;
  tw->CreateGameObject("d")->AddComponent<StepsFirst>()->log = &log;
  tw->CreateGameObject("e")->AddComponent<Ticks>()->log = &log;  // nothing to do in any phase
  EXPECT_EQ(Component::PhasesOf<Ticks>(), 0);
  EXPECT_EQ(Component::PhasesOf<InheritsUpdate>(), Component::kUpdate);
  // Not every frame holds a physics step. Up to four are tried, and the log is emptied before each
  // so that it ends with a single frame's visits.
  for (int i = 0; i < 4 && log.find("FixedUpdate") == std::string::npos; ++i) {
    log.clear();
    tw.Frames(1);  // a frame with one physics step
  }
  // d was created fourth but its order of -5 puts it ahead of a and b in Update. Note leaves a
  // space after every entry, hence the one at the end.
  EXPECT_EQ(log, "d:FixedUpdate d:Update a:Update b:Update c:LateUpdate ");
}

TEST_F(LifecycleTest, ContentSwitchedOnDuringStartStartsInTheSameFrame) {
  GameObject* level = tw->Instantiate(TwoLevelPrefab("Level", false));
  struct Switcher : Component {
    Ref<GameObject> target;
    void Start() override { target->SetActive(true); }
  };
  // Start waits for the next frame, so the target is in place before Switcher follows it.
  tw->CreateGameObject("S")->AddComponent<Switcher>()->target = level;
  trace.Clear();
  tw.Frames(1);
  EXPECT_EQ(trace.Joined(),
            "root:Awake root:OnEnable child:Awake child:OnEnable root:Start child:Start");
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    int calls = 0;
    void Update() override {
      ++calls;
      throw std::runtime_error("boom");
    }
  };
  auto* t = tw->CreateGameObject("T")->AddComponent<Thrower>();
  tw.Frames(3);
  // A throw does not switch the component off: it is called again in each of the three frames and
  // logged each time.
  EXPECT_EQ(t->calls, 3);
  EXPECT_EQ(tw.CountLogged("Exception in Thrower.Update: boom"), 3u);
}

TEST_F(LifecycleTest, FindObjectsOfTypeIsHierarchyOrderOverActiveLiveObjects) {
  GameObject* a = tw->CreateGameObject("A");
  GameObject* b = tw->CreateGameObject("B");
  GameObject* a1 = tw->CreateGameObject("A1", &a->transform());
  Traced* tb = AddTraced(*b);
  Traced* ta1 = AddTraced(*a1);
  Traced* ta = AddTraced(*a);
  GameObject* off = tw->CreateGameObject("Off");
  AddTraced(*off);
  off->SetActive(false);
  GameObject* gone = tw->CreateGameObject("Gone");
  AddTraced(*gone);
  tw->Destroy(gone);
  // Components were added in the order B, A1, A, but the answer follows the tree: A, its child A1,
  // then B. Gone is left out as soon as it is marked, with no frame in between.
  EXPECT_EQ(tw->FindObjectsOfType<Traced>(), (std::vector<Traced*>{ta, ta1, tb}));
  EXPECT_EQ(tw->FindObjectOfType<Traced>(), ta);
}

// Lookups by a base class, by the class itself and by an unrelated class, asked twice so the
// second answer comes from what the first one learnt; a class seen first through one target
// must still answer right for another.
namespace {
struct Vehicle : Component {};
struct Van : Vehicle {};
struct Siren : Component {};
}  // namespace

TEST_F(LifecycleTest, ComponentLookupsByBaseAndOwnClassAgreeWithEveryAsk) {
  GameObject* a = tw->CreateGameObject("A");
  GameObject* b = tw->CreateGameObject("B");
  Siren* siren = a->AddComponent<Siren>();
  Van* van = a->AddComponent<Van>();
  Vehicle* plain = b->AddComponent<Vehicle>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(a->GetComponent<Vehicle>(), van);
    EXPECT_EQ(a->GetComponent<Van>(), van);
    EXPECT_EQ(a->GetComponent<Siren>(), siren);
    // Every component matches the base class, so this returns the first one added, the siren.
    EXPECT_EQ(a->GetComponent<Component>(), siren);
    EXPECT_EQ(b->GetComponent<Vehicle>(), plain);
    EXPECT_EQ(b->GetComponent<Van>(), nullptr);
    EXPECT_EQ(b->GetComponent<Siren>(), nullptr);
    EXPECT_EQ(a->GetComponents<Vehicle>(), (std::vector<Vehicle*>{van}));
    EXPECT_EQ(tw->FindObjectsOfType<Vehicle>(), (std::vector<Vehicle*>{van, plain}));
  }
}

TEST_F(LifecycleTest, ClassNamesAreUnqualified) {
  EXPECT_EQ(ClassNameOf(TypeNameOf<Traced>()), "Traced");
  EXPECT_EQ(ClassNameOf(TypeNameOf<kw::Component>()), "Component");
  // The two spellings are how GCC and Clang print a template argument, with and without the word
  // "with". Both must be cut down to the last name.
  EXPECT_EQ(ClassNameOf("const char* kw::TypeNameOf() [with T = UIController]"), "UIController");
  EXPECT_EQ(ClassNameOf("const char *kw::TypeNameOf() [T = game::ui::Panel]"), "Panel");
  GameObject* go = tw->CreateGameObject("G");
  AddTraced(*go);
  EXPECT_NE(go->GetComponentByClassName("Traced"), nullptr);
}

TEST_F(LifecycleTest, MessagesByName) {
  GameObject* root = tw->CreateGameObject("Root");
  GameObject* child = tw->CreateGameObject("Child", &root->transform());
  GameObject* hidden = tw->CreateGameObject("Hidden", &root->transform());
  hidden->SetActive(false);
  std::vector<std::string> got;
  auto bind = [&](GameObject* go) {
    // go is copied into the handler because it is a parameter that ends with bind, while the
    // handler lives on; got outlives the calls and is held by reference.
    go->AddComponent<Traced>()->BindMessage("Ping", [&got, go](const MessageArg& a) {
      got.push_back(go->name + "=" + std::to_string(std::get<int>(a)));
    });
  };
  bind(root);
  bind(child);
  bind(hidden);
  EXPECT_TRUE(root->SendMessage("Ping", 1));
  EXPECT_FALSE(root->SendMessage("Nope"));
  root->BroadcastMessage("Ping", 2);
  // SendMessage stays on the root, hence a single entry with 1. The broadcast goes down to Child
  // but skips the inactive Hidden.
  EXPECT_EQ(got, (std::vector<std::string>{"Root=1", "Root=2", "Child=2"}));
}

}  // namespace

namespace {

TEST(Worlds, CurrentFollowsTheLiveWorldsAndStaticsArePerWorld) {
  struct Counter {
    int value = 0;
  };
  // Another world may already be current, so the end of the test compares with this value and does
  // not assume null.
  World* before = World::CurrentOrNull();
  auto a = std::make_unique<World>();
  a->Statics<Counter>().value = 1;
  auto b = std::make_unique<World>();
  EXPECT_EQ(&World::Current(), b.get());
  // Statics makes a separate, default-built Counter for this world; the 1 stored in the first
  // world must not show.
  EXPECT_EQ(b->Statics<Counter>().value, 0);
  b.reset();
  EXPECT_EQ(World::CurrentOrNull(), a.get());
  auto c = std::make_unique<World>();
  a.reset();  // not the current one: the current stays
  EXPECT_EQ(World::CurrentOrNull(), c.get());
  c.reset();
  EXPECT_EQ(World::CurrentOrNull(), before);
}

}  // namespace

namespace {

TEST(Removal, ObjectsMadeOrChangedByDestroyCallbacksAreHandledSafely) {
  TestWorld tw;
  // Does from OnDestroy what could upset a removal in progress: adds to the dying object, makes
  // new objects and asks for its own destruction again. Debris carries the same component but is
  // not destroyed, so the chain ends there.
  struct Messy : Component {
    void OnDestroy() override {
      gameObject().AddComponent<Messy>();               // onto the dying object itself
      world().CreateGameObject("Debris")->AddComponent<Messy>();  // a new object, kept
      world().CreateGameObject("Shard", &transform());  // under the dying object: goes too
      world().Destroy(&gameObject());
    }
  };
  GameObject* go = tw->CreateGameObject("Wreck");
  go->AddComponent<Messy>();
  tw->Destroy(go);
  tw.Frames(3);
  GameObject* debris = tw->Find("Debris");
  ASSERT_NE(debris, nullptr);
  EXPECT_EQ(tw->Find("Wreck"), nullptr);
  EXPECT_EQ(tw->Find("Shard"), nullptr);
  // Only Debris is left. If the Messy added to the dying object had run its own OnDestroy, a
  // second Debris would make this 2.
  EXPECT_EQ(tw->ObjectCount(), 1u);
}

}  // namespace
