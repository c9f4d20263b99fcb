// Routines, awaited sequences, timed calls and posted work against the clocks, the time scale,
// the phase order and every way of stopping them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine_api/Application.h"
#include "engine_api/Clock.h"
#include "engine_api/Event.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "tests/support/TestWorld.h"

using namespace kw;
using kw::test::TestWorld;

namespace {

// Counts what each clock delivers during a run.
class ClockProbe : public Component {
 public:
  int steps = 0;
  double stepUnscaled = 0;  // a fade that adds the unscaled frame time once per step
  int endOfFrames = 0;
  bool gameWaitDone = false, realWaitDone = false, delayDone = false, timedCallDone = false;

  // Starts four waits of the same nominal half second, each through a different call, plus an
  // endless end-of-frame loop. After a run the flags show which waits follow the time scale and
  // which follow real time.
  void Start() override {
    StartCoroutine(GameWait());
    StartCoroutine(RealWait());
    StartCoroutine(EndFrames());
    StartAsync(MsDelay());
    Invoke("Timed", 0.5f, [this] { timedCallDone = true; });
  }
  void FixedUpdate() override {
    ++steps;
    // Inside a physics step this is still the whole frame's unscaled time, not the step length, so
    // the sum grows with the number of steps and not with the time that passed.
    stepUnscaled += Time::unscaledDeltaTime();
  }

 private:
  Coroutine GameWait() {
    co_await WaitForSeconds{0.5f};
    gameWaitDone = true;
  }
  Coroutine RealWait() {
    co_await WaitForSecondsRealtime{0.5f};
    realWaitDone = true;
  }
  Coroutine EndFrames() {
    for (;;) {
      co_await EndOfFrame{};
      ++endOfFrames;
    }
  }
  Task MsDelay() {
    // The argument is in milliseconds and runs on real time: it is expected to finish even at
    // scale 0.
    co_await Delay{500};
    delayDone = true;
  }
};

TEST(Clocks, AgainstTheTimeScaleOverOneSecondOfWallTime) {
  struct Case {
    float scale;
    int steps;
    bool gameWait, realWait, delay, timedCall;
    double fade;
  };
  // A step covers 0.02 s of game time, so one wall second gives 0.3 / 0.02 = 15 steps at scale 0.3
  // and 50 at scale 1. At 0.3 the game clock reaches only 0.3 s, short of the half second that the
  // game wait and the timed call need. The fade adds 1/60 per step, hence 15/60 and 50/60.
  const Case cases[] = {
      {0.0f, 0, false, true, true, false, 0.0},
      {0.3f, 15, false, true, true, false, 15.0 / 60.0},
      {1.0f, 50, true, true, true, true, 50.0 / 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    TestWorld tw;
    Time::SetTimeScale(c.scale);
    tw.Frames(1);  // the scale applies from this frame's deltas
    // The probe is created after the warm-up frame, so it sees exactly the 60 frames that follow.
    auto* p = tw->CreateGameObject("Probe")->AddComponent<ClockProbe>();
    tw.Frames(60);
    EXPECT_EQ(p->steps, c.steps);
    EXPECT_EQ(p->gameWaitDone, c.gameWait);
    EXPECT_EQ(p->realWaitDone, c.realWait);
    EXPECT_EQ(p->delayDone, c.delay);
    EXPECT_EQ(p->timedCallDone, c.timedCall);
    EXPECT_EQ(p->endOfFrames, 60);
    EXPECT_NEAR(p->stepUnscaled, c.fade, 1e-6);
  }
}

TEST(Clocks, TimeScaleWrittenInAFrameAppliesFromTheNext) {
  TestWorld tw;
  struct Pauser : Component {
    std::vector<float> deltas;
    void Update() override {
      deltas.push_back(Time::deltaTime());
      // The write comes in the second Update, so the third recorded delta is the first that may be
      // zero.
      if (deltas.size() == 2) Time::SetTimeScale(0.0f);
    }
  };
  auto* p = tw->CreateGameObject("P")->AddComponent<Pauser>();
  tw.Frames(4);
  // The size is asserted, not merely expected, because the next lines index into the vector.
  ASSERT_EQ(p->deltas.size(), 4u);
  EXPECT_FLOAT_EQ(p->deltas[1], 1.0f / 60.0f);  // written here
  EXPECT_FLOAT_EQ(p->deltas[2], 0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST(Clocks, ALongStallIsCappedInGameTimeButNotInRealTime) {
  TestWorld tw;
  struct Steps : Component {
    int steps = 0;
    bool realDone = false;
    void Start() override { StartCoroutine(Wait()); }
    void FixedUpdate() override { ++steps; }
    Coroutine Wait() {
      co_await WaitForSecondsRealtime{3.0f};
      realDone = true;
    }
  };
  auto* s = tw->CreateGameObject("S")->AddComponent<Steps>();
  // Start has to run before the stall, so that the real-time wait is already pending when the
  // clock jumps.
  tw.Frames(1);
  s->steps = 0;
  tw.clock->Advance(5.0);
  tw.Frames(1);
  // The jump makes the frame just over 5 s long, but game time advances by at most a third of a
  // second. That holds 16 whole steps of 0.02 s (0.32 s), where 5 s would have asked for 250.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
  EXPECT_GT(Time::unscaledDeltaTime(), 5.0f);
  EXPECT_EQ(s->steps, 16);
  // The 3 s wait is over although game time moved by far less, because it reads the uncapped
  // clock.
  EXPECT_TRUE(s->realDone);
}

// One frame's phases, as a routine and the callbacks see them.
TEST(Frame, PhaseOrder) {
  TestWorld tw;
  std::vector<std::string> log;
  struct Phases : Component {
    // Nothing sets this pointer on construction. It must be assigned after AddComponent and before
    // the first frame, since the callbacks write through it.
    std::vector<std::string>* log;
    bool started = false;
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override {
      log->push_back("update");
      if (!started) {
        started = true;
        StartCoroutine(R());
      }
    }
    void LateUpdate() override { log->push_back("late"); }
    Coroutine R() {
      // A routine runs up to its first co_await inside StartCoroutine, so this entry falls between
      // "update" and "late" of the same frame.
      log->push_back("routine-sync");
      co_await NextFrame{};
      log->push_back("next-frame");
      co_await EndOfFrame{};
      log->push_back("end-of-frame");
      co_await NextFixedUpdate{};
      log->push_back("after-step");
    }
  };
  tw.clock->SetFrameRate(50.0);  // one physics step per frame
  auto* p = tw->CreateGameObject("P")->AddComponent<Phases>();
  p->log = &log;
  tw.Frames(3);
  // The waits resume at different points: NextFrame after Update and before LateUpdate, EndOfFrame
  // after LateUpdate in the same frame, and NextFixedUpdate right after the physics step, ahead of
  // Update.
  const std::vector<std::string> expected = {
      "fixed", "update", "routine-sync", "late",                  // frame 1
      "fixed", "update", "next-frame", "late", "end-of-frame",    // frame 2
      "fixed", "after-step", "update", "late"};                   // frame 3
  EXPECT_EQ(log, expected);
}

TEST(Routines, WaitUntilAndAwaitingAnotherRoutine) {
  TestWorld tw;
  struct W : Component {
    bool flag = false;
    std::vector<std::string> log;
    CoroutineHandle inner;
    void Start() override {
      // The handle must be stored before Outer starts, because Outer runs at once and awaits it.
      // In the opposite order it would await an empty handle and go straight on.
      inner = StartCoroutine(Inner());
      StartCoroutine(Outer());
    }
    Coroutine Inner() {
      co_await WaitUntil{[this] { return flag; }};
      log.push_back("inner done");
    }
    Coroutine Outer() {
      co_await inner;
      log.push_back("outer after inner");
      co_await CoroutineHandle{};  // an ended routine does not suspend
      log.push_back("outer end");
    }
  };
  auto* w = tw->CreateGameObject("W")->AddComponent<W>();
  tw.Frames(5);
  EXPECT_TRUE(w->log.empty());
  w->flag = true;
  // Two frames leave room for the condition to be seen and for the waiting routine to follow.
  tw.Frames(2);
  EXPECT_EQ(w->log, (std::vector<std::string>{"inner done", "outer after inner", "outer end"}));
  EXPECT_FALSE(w->IsRoutineRunning(w->inner));
}

TEST(Routines, StartedOnAnInactiveObjectLogsAndStartsNothing) {
  TestWorld tw;
  struct R : Component {
    int runs = 0;
    Coroutine Body() {
      // Calling Body() only creates the routine; its code runs when it is started. The count
      // therefore stays 0 when StartCoroutine turns it down.
      ++runs;
      co_return;
    }
  };
  GameObject* go = tw->CreateGameObject("Sleeper");
  auto* r = go->AddComponent<R>();
  go->SetActive(false);
  // The mark limits the later search to lines logged from here on, so exactly one message can be
  // demanded.
  const auto mark = tw.Mark();
  CoroutineHandle h = r->StartCoroutine(r->Body());
  EXPECT_FALSE(h);
  EXPECT_EQ(r->runs, 0);
  EXPECT_EQ(tw.LinesSince(mark, "'Sleeper' is inactive").size(), 1u);
}

TEST(Routines, ExceptionsEndOnlyTheirOwnRoutineOrSequence) {
  TestWorld tw;
  struct E : Component {
    int steady = 0, steadyTasks = 0;
    void Start() override {
      // The name given here appears in the log as "E.bad", while sequences started with StartAsync
      // are reported under a common label.
      StartCoroutine("bad", Bad());
      StartCoroutine(Steady());
      StartAsync(BadTask());
      StartAsync(SteadyTask());
    }
    Coroutine Bad() {
      // Suspending first makes the exception arise while the scheduler resumes the routine, not
      // inside Start, where it could disturb the calls that follow.
      co_await NextFrame{};
      throw std::runtime_error("routine failed");
    }
    Coroutine Steady() {
      for (;;) {
        ++steady;
        co_await NextFrame{};
      }
    }
    Task Inner() {
      co_await Delay{50};
      throw std::runtime_error("sequence failed");
    }
    // The failure arises one level down, in an awaited task, and must still reach the log under
    // the component's name.
    Task BadTask() { co_await Inner(); }
    Task SteadyTask() {
      for (;;) {
        co_await Delay{100};
        ++steadyTasks;
      }
    }
  };
  auto* e = tw->CreateGameObject("E")->AddComponent<E>();
  tw.RunSeconds(1.0);
  EXPECT_TRUE(tw.Logged("Exception in E.bad: routine failed"));
  EXPECT_TRUE(tw.Logged("Exception in E.awaited sequence: sequence failed"));
  EXPECT_GT(e->steady, 50);
  // Ten delays of 100 ms fit into the second, but each begins only after the previous one has
  // resumed on a frame. Lateness adds up, so 9 is enough.
  EXPECT_GE(e->steadyTasks, 9);
}

// Whether each kind of pending work survives each way of stopping.
class Worker : public Component {
 public:
  // One counter for each kind of pending work. A counter that stops growing shows that its kind
  // was stopped.
  int routineTicks = 0, delayTicks = 0, timedTicks = 0;
  CoroutineHandle handle;
  void Start() override {
    // The loop has both a stored handle and a name, so that either way of stopping can be tried on
    // it.
    handle = StartCoroutine("loop", Loop());
    StartAsync(Sequence());
    InvokeRepeating("Tick", 0.1f, 0.1f, [this] { ++timedTicks; });
  }

 private:
  Coroutine Loop() {
    for (;;) {
      ++routineTicks;
      co_await NextFrame{};
    }
  }
  Task Sequence() {
    for (;;) {
      co_await Delay{100};
      ++delayTicks;
    }
  }
};

TEST(Cancellation, Matrix) {
  struct Case {
    const char* how;
    std::function<void(TestWorld&, Worker&)> stop;
    bool routine, delay, timed;  // still running afterwards
  };
  // The flags separate three lifetimes. Routines end when the object or its parent is deactivated,
  // but sequences and timed calls go on. Disabling the component stops none of them, while
  // destroying the object or leaving its scene ends all three.
  const std::vector<Case> cases = {
      {"stop by handle", [](TestWorld&, Worker& w) { w.StopCoroutine(w.handle); }, false, true, true},
      {"stop by name", [](TestWorld&, Worker& w) { w.StopCoroutine("loop"); }, false, true, true},
      {"stop all", [](TestWorld&, Worker& w) { w.StopAllCoroutines(); }, false, true, true},
      {"deactivate", [](TestWorld&, Worker& w) { w.gameObject().SetActive(false); }, false, true, true},
      {"deactivate the parent",
       [](TestWorld&, Worker& w) { w.transform().parent()->gameObject().SetActive(false); }, false,
       true, true},
      {"disable the component", [](TestWorld&, Worker& w) { w.SetEnabled(false); }, true, true, true},
      {"cancel timed calls", [](TestWorld&, Worker& w) { w.CancelInvoke("Tick"); }, true, true, false},
      {"destroy", [](TestWorld& tw, Worker& w) { tw->Destroy(&w.gameObject()); }, false, false, false},
      {"scene switch", [](TestWorld&, Worker&) { SceneManager::LoadScene(1); }, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TestWorld tw;
    Worker* w = nullptr;
    tw.AddScene(0, "A", [&](World& world) {
      // The worker needs a parent of its own for the case that deactivates only the parent.
      GameObject* parent = world.CreateGameObject("Parent");
      w = world.CreateGameObject("W", &parent->transform())->AddComponent<Worker>();
    });
    tw.AddScene(1, "B", [](World& world) { world.CreateGameObject("Other"); });
    tw->LoadFirstScene(0);
    tw.RunSeconds(0.5);
    // The raw pointer dangles once the worker is destroyed, so this reference is asked first
    // whether it still exists.
    Ref<Worker> ref(w);
    const int r0 = w->routineTicks, d0 = w->delayTicks, t0 = w->timedTicks;
    // Each kind must have run before the stop. Otherwise a counter that stays put afterwards would
    // prove nothing.
    ASSERT_GT(r0, 0);
    ASSERT_GT(d0, 0);
    ASSERT_GT(t0, 0);
    c.stop(tw, *w);
    tw.RunSeconds(0.5);
    // After a destroy or a scene switch the counters cannot be read any more. It is enough that
    // the case expected everything to stop and that no error was logged.
    if (!ref) {
      EXPECT_FALSE(c.routine || c.delay || c.timed) << "the worker is gone";
      EXPECT_EQ(tw.ErrorCount(), 0u);
      continue;
    }
    // Growth since the snapshot means still running, so both a routine that wrongly ends and one
    // that wrongly goes on will fail.
    EXPECT_EQ(w->routineTicks > r0, c.routine);
    EXPECT_EQ(w->delayTicks > d0, c.delay);
    EXPECT_EQ(w->timedTicks > t0, c.timed);
  }
}

TEST(Cancellation, ReactivationDoesNotResumeAStoppedRoutine) {
  TestWorld tw;
  auto* w = tw->CreateGameObject("W")->AddComponent<Worker>();
  tw.Frames(3);
  w->gameObject().SetActive(false);
  w->gameObject().SetActive(true);
  // Read after the object is active again, so a tick made by the reactivation itself is not
  // counted as one from the later frames.
  const int before = w->routineTicks;
  tw.Frames(3);
  EXPECT_EQ(w->routineTicks, before);
}

TEST(Posting, WorkFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
  TestWorld tw;
  std::thread::id ranOn;
  bool ran = false;
  std::thread other([&] { tw->Post([&] { ran = true, ranOn = std::this_thread::get_id(); }); });
  // Joining first guarantees that the work is already queued when the flag is checked, so a false
  // flag means that posting does not run it.
  other.join();
  EXPECT_FALSE(ran);
  tw.Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TimedCalls, NeverFireAtTimeScaleZeroAndResumeAfterwards) {
  TestWorld tw;
  auto* w = tw->CreateGameObject("W")->AddComponent<Worker>();
  // This frame runs Start and so schedules the repeating call, whose first tick is due after 0.1 s
  // of game time, well after the scale drops to zero.
  tw.Frames(1);
  Time::SetTimeScale(0.0f);
  tw.RunSeconds(1.0);
  EXPECT_EQ(w->timedTicks, 0);
  EXPECT_TRUE(w->IsInvoking("Tick"));
  Time::SetTimeScale(1.0f);
  tw.RunSeconds(0.55);
  // Ticks at intervals of 0.1 s fit five times into 0.55 s; asking for 4 leaves room for frame
  // rounding.
  EXPECT_GE(w->timedTicks, 4);
}

TEST(Application, PauseAndResumeReachEveryActiveComponentIncludingSurvivors) {
  TestWorld tw;
  struct P : Component {
    std::vector<bool> got;
    void OnApplicationPause(bool paused) override { got.push_back(paused); }
  };
  P* scene = nullptr;
  P* survivor = nullptr;
  tw.AddScene(0, "A", [&](World& w) {
    scene = w.CreateGameObject("S")->AddComponent<P>();
    GameObject* keep = w.CreateGameObject("Keep");
    survivor = keep->AddComponent<P>();
    w.DontDestroyOnLoad(keep);
    GameObject* off = w.CreateGameObject("Off");
    off->SetActive(false);
    off->AddComponent<P>();
  });
  tw.AddScene(1, "B", [](World&) {});
  tw->LoadFirstScene(0);
  EXPECT_EQ(scene->got, std::vector<bool>{false});  // the one resume at launch
  // The scene pointer is invalid once this load has run, so from here on only the survivor is
  // read.
  SceneManager::LoadScene(1);
  tw.Frames(2);
  Application::SendPause(true);
  Application::SendPause(false);
  // The scene change adds no entry of its own: the list holds the resume at launch and then the
  // pause and resume sent here.
  EXPECT_EQ(survivor->got, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(tw->FindObjectsOfType<P>().size(), 1u);
}

TEST(Events, HandlersMayJoinAndLeaveWhileTheEventIsRaised) {
  Event<int> ev;
  std::vector<std::string> calls;
  // Declared ahead because the first handler captures it by reference, while the real id is known
  // only after the second Add.
  Event<int>::Id second = 0;
  bool joined = false;
  ev.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Remove(second);  // not called any more
    // The first handler runs on every raise; without this return the second raise would add
    // another 64 joiners.
    if (joined) return;
    joined = true;
    // Enough joiners to move any storage the running handler might live in.
    for (int i = 0; i < 64; ++i) ev.Add([&, i](int x) {
      if (i == 0) calls.push_back("late" + std::to_string(x));
    });
    calls.push_back("still here " + std::to_string(v));
  });
  second = ev.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "still here 1"}));
  // The first handler and its 64 joiners make 65; the removed second one no longer counts.
  EXPECT_EQ(ev.ListenerCount(), 65u);
  calls.clear();
  ev.Invoke(2);  // the joiners are called from the next raise on
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late2"}));
  calls.clear();
  // Only the address matters, as a key that groups handlers: one Remove takes both away, so
  // raising with 3 calls nothing.
  int owner = 0;
  ev.Clear();
  ev.Add(&owner, [&](int) { calls.push_back("owned"); });
  ev.Add(&owner, [&](int) { calls.push_back("owned2"); });
  ev.Invoke(2);
  ev.Remove(&owner);
  ev.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"owned", "owned2"}));
  EXPECT_EQ(ev.ListenerCount(), 0u);
}

}  // namespace

namespace {

// A subsystem that writes down what the world tells it.
struct Recorder : Subsystem {
  std::vector<std::string>* log;
  void OnInput() override { log->push_back("input"); }
  void OnPhysicsStep() override { log->push_back("step"); }
  void OnUIEvents() override { log->push_back("ui"); }
  void OnAnimate(float) override { log->push_back("animate"); }
  void OnObjectDestroyed(GameObject& go) override { log->push_back("object-gone:" + go.name); }
  // For a component, name() gives the name of its object, so the entries read "Wheel" and "Car".
  void OnComponentDisabled(Component& c) override { log->push_back("disabled:" + c.name()); }
  void OnComponentDestroyed(Component& c) override { log->push_back("component-gone:" + c.name()); }
  void OnSceneUnloaded() override { log->push_back("scene-unloaded"); }
};

TEST(Frame, SubsystemsHearEveryPhaseAndEveryRemoval) {
  TestWorld tw;
  std::vector<std::string> log;
  auto rec = std::make_unique<Recorder>();
  // Set before the world takes ownership, since callbacks write through this pointer.
  rec->log = &log;
  tw->AddSystem(typeid(Recorder), std::move(rec));
  EXPECT_EQ(tw->SystemOrNull<Recorder>()->log, &log);
  struct Gui : Component {
    std::vector<std::string>* log;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
    void OnGUI() override { log->push_back("gui"); }
  };
  tw.clock->SetFrameRate(50.0);
  GameObject* car = tw->CreateGameObject("Car");
  car->AddComponent<Gui>()->log = &log;
  GameObject* wheel = tw->CreateGameObject("Wheel", &car->transform());
  wheel->AddComponent<Gui>()->log = &log;
  // A first frame is run and its entries dropped, so that the compared list comes from a frame in
  // which everything has already started.
  tw.Frames(1);
  log.clear();
  tw.Frames(1);
  // Each phase covers all components before the next begins: both updates come before "animate",
  // and both late updates before the first "gui".
  EXPECT_EQ(log, (std::vector<std::string>{"input", "step", "ui", "update", "update", "animate",
                                           "late", "late", "gui", "gui"}));
  log.clear();
  tw->Destroy(wheel);  // marked on its own, then again with its parent: removed once, in mark order
  tw->Destroy(car);
  tw.Frames(1);
  // The same frame also logs its ordinary phases, so only the last six entries are compared.
  // Removal goes in rounds: both disables, then both components, then both objects, with Wheel
  // ahead of Car in each round.
  const std::vector<std::string> tail(log.end() - 6, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"disabled:Wheel", "disabled:Car",
                                            "component-gone:Wheel", "component-gone:Car",
                                            "object-gone:Wheel", "object-gone:Car"}));
  EXPECT_EQ(tw->ObjectCount(), 0u);
}

TEST(Frame, ReparentingUnderAnInactiveParentDisablesAndBack) {
  TestWorld tw;
  struct E : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject* off = tw->CreateGameObject("Off");
  off->SetActive(false);
  GameObject* go = tw->CreateGameObject("Go");
  auto* e = go->AddComponent<E>();
  // The object's own active flag is not touched; being under an inactive parent is enough to
  // disable its components.
  go->transform().SetParent(&off->transform());
  EXPECT_EQ(e->disables, 1);
  EXPECT_FALSE(go->activeInHierarchy());
  go->transform().SetParent(nullptr);
  // One enable comes from adding the component to an active object, the second from leaving the
  // inactive parent.
  EXPECT_EQ(e->enables, 2);
}

}  // namespace

// The window holds the system clock while the game is in the background: time stands still and
// goes on from there, so nothing ages or catches up behind the player's back.
TEST(SystemClock, HeldTimeStandsStillAndGoesOnFromThere) {
  auto clock = kw::MakeSystemClock();
  const double before = clock->Now();
  clock->Hold(true);
  const double heldAt = clock->Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // Exact equality is right here, because a held clock returns the same value and not merely a
  // close one.
  EXPECT_EQ(clock->Now(), heldAt);
  clock->Hold(false);
  const double after = clock->Now();
  EXPECT_GE(after, heldAt);
  // The sleep lasts at least 60 ms, so counting it would push the difference past the 50 ms limit.
  EXPECT_LT(after - before, 0.05) << "the held 60 ms are not counted";
}
