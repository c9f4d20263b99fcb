// Clips, state machines and cutscene sequences: events at their time, freezing, restarts and
// signal handlers that switch sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_api/Animation.h"
#include "engine_api/Sequence.h"
#include "engine_api/Time.h"
#include "tests/support/TestWorld.h"

using namespace kw;

namespace {

// Plays clips, state machines and cutscene sequences in a test world and checks what they did and
// when. Where messages matter, a Receiver on the target object notes each one with its game time
// in a vector owned by the test, and the assertions count the entries or compare their times
// within a frame or two. The other tests read poses, active flags and state names directly. Clips
// are registered first, then handed to a player or a controller, and RunSeconds or Frames moves
// the world on between checks.
struct Fired {
  std::string name;
  double gameTime;
  MessageArg arg;
};

// Binds the given method names and records every call with the game time.
struct Receiver : Component {
  Receiver(std::vector<Fired>* out, std::vector<std::string> names)
      : out(out), names(std::move(names)) {}
  // Belongs to the test, which declares it before the world so that it outlives this component.
  std::vector<Fired>* out;
  std::vector<std::string> names;
  // Optional, and called after the message is recorded, so a message whose handler switches clips
  // is still counted.
  std::function<void(const std::string&)> also;
  void Awake() override {
    for (const auto& n : names)
      BindMessage(n, [this, n](const MessageArg& a) {
        out->push_back({n, Time::time(), a});
        if (also) also(n);
      });
  }
};

int Count(const std::vector<Fired>& f, const std::string& name) {
  int n = 0;
  for (auto& x : f) n += x.name == name ? 1 : 0;
  return n;
}

ControllerPtr TwoStates() {
  AnimationClip a("ClipA", 1.0f);
  a.Event(0.5f, "A_Event");
  AnimationClip b("ClipB", 1.0f);
  b.Event(0.8f, "B_Event", MessageArg{std::string("fine")});
  AnimatorController c;
  c.name = "Car";
  // The first state listed is the one the animator starts in.
  c.states.push_back({"CarIdle", AnimationClips::Register(a), 1.0f, ""});
  c.states.push_back({"CarStop", AnimationClips::Register(b), 1.0f, ""});
  return std::make_shared<const AnimatorController>(c);
}

}  // namespace

TEST(AnimationEvents, FireOnceAtTheirTimeUnderEachTimeScale) {
  for (float scale : {0.0f, 0.3f, 1.0f}) {
    SCOPED_TRACE(scale);
    std::vector<Fired> fired;
    test::TestWorld w;
    Time::SetTimeScale(scale);
    GameObject* go = w->CreateGameObject("Window");
    go->AddComponent<Receiver>(&fired, std::vector<std::string>{"OnWindowsDown", "OnComplete"});
    AnimationClip clip("WindowsDown", 1.0f);
    // The end event takes the clip's length as its time, here 1 s.
    clip.Event(0.5f, "OnWindowsDown").EndEvent("OnComplete");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(AnimationClips::Register(clip));
    anim->Play("WindowsDown");
    w.RunSeconds(4.0);  // 4 s of wall time: 0, 1.2 or 4 s of game time
    if (scale == 0.0f) {
      // At scale 0 the clip waits at its start: nothing fires, yet it still counts as playing.
      EXPECT_TRUE(fired.empty());
      EXPECT_TRUE(anim->isPlaying());
      continue;
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].name, "OnWindowsDown");
    EXPECT_EQ(fired[1].name, "OnComplete");  // the end, reached by overshooting
    // An event fires on the first frame that reaches its time, so it can be late by one frame of
    // game time: 0.3 / 60 = 0.005 s at scale 0.3.
    const double frameGame = scale / 60.0;
    EXPECT_NEAR(fired[0].gameTime, 0.5, frameGame + 1e-6);
    EXPECT_NEAR(fired[1].gameTime, 1.0, frameGame + 1e-6);
    EXPECT_FALSE(anim->isPlaying());
  }
}

TEST(AnimationEvents, StateChangesCancelPendingEvents) {
  std::vector<Fired> fired;
  test::TestWorld w;
  GameObject* go = w->CreateGameObject("Car");
  go->AddComponent<Receiver>(&fired, std::vector<std::string>{"A_Event", "B_Event"});
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(TwoStates());
  EXPECT_EQ(animator->currentState(), "CarIdle");
  // Stops short of A_Event at 0.5 s, so that event is still pending when the state changes.
  w.RunSeconds(0.3);
  animator->Play("CarStop");
  w.RunSeconds(0.5);
  animator->Play("CarStop");  // already there: not restarted
  w.RunSeconds(2.0);
  EXPECT_EQ(Count(fired, "A_Event"), 0);
  ASSERT_EQ(Count(fired, "B_Event"), 1);
  EXPECT_EQ(std::get<std::string>(fired[0].arg), "fine");
  // CarStop began at 0.3 s and its event comes 0.8 s later, at 1.1 s. Had the second Play
  // restarted it at 0.8 s, the event would have come at 1.6 s.
  EXPECT_NEAR(fired[0].gameTime, 0.3 + 0.8, 2.0 / 60);

  // Marks the log so that only lines written from here on are counted. An unknown state is
  // reported once and leaves the current one in place.
  const std::size_t mark = w.Mark();
  animator->Play("Dancing");
  EXPECT_EQ(animator->currentState(), "CarStop");
  EXPECT_EQ(w.LinesSince(mark, "Dancing").size(), 1u);
}

TEST(AnimationEvents, AHandlerSwitchingClipsEndsTheOldClipsEvents) {
  std::vector<Fired> fired;
  test::TestWorld w;
  GameObject* go = w->CreateGameObject("Panel");
  auto* rec = go->AddComponent<Receiver>(&fired, std::vector<std::string>{"First", "Second"});
  AnimationClip open("Open", 1.0f);
  // Both events fall due in the same frame. The handler of the first starts another clip, so the
  // second must be dropped even though its time has come.
  open.Event(0.2f, "First").Event(0.2f, "Second");
  AnimationClip other("Other", 1.0f);
  auto* anim = go->AddComponent<Animation>();
  // Leaves the explicit Play below as the only start.
  anim->playAutomatically = false;
  anim->AddClip(AnimationClips::Register(open));
  anim->AddClip(AnimationClips::Register(other));
  rec->also = [anim](const std::string& n) {
    if (n == "First") anim->Play("Other");
  };
  anim->Play("Open");
  // The switch comes at about 0.2 s, so "Other" is some 0.6 s into its 1 s and still playing at
  // the check.
  w.RunSeconds(0.8);
  EXPECT_EQ(Count(fired, "First"), 1);
  EXPECT_EQ(Count(fired, "Second"), 0);
  EXPECT_TRUE(anim->IsPlaying("Other"));
}

TEST(AnimationPlayback, DisablingFreezesAndReactivationRestartsTheDefault) {
  test::TestWorld w;
  GameObject* go = w->CreateGameObject("Needle");
  AnimationClip swing("Swing", 1.0f);
  // The empty path means the animated object itself. With x going from 0 to 1 in one second, x
  // reads as the time spent in the state.
  swing.Position("", {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}});
  AnimatorController c;
  c.name = "Needle";
  c.states.push_back({"Swing", AnimationClips::Register(swing), 1.0f, ""});
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(std::make_shared<const AnimatorController>(c));
  auto x = [&] { return go->transform().localPosition().x; };
  w.RunSeconds(0.5);
  // The tolerance is a little over one frame, 1/60 s or about 0.017.
  EXPECT_NEAR(x(), 0.5f, 0.02f);
  animator->SetEnabled(false);
  const float frozen = x();
  w.RunSeconds(0.5);
  // Exactly equal, as a disabled animator must not write the pose at all.
  EXPECT_EQ(x(), frozen);
  animator->SetEnabled(true);
  w.RunSeconds(0.25);
  EXPECT_NEAR(x(), frozen + 0.25f, 0.02f);  // resumed, not restarted
  // Switching the whole object off and on rewinds the animator, while disabling just the component
  // above kept its place.
  go->SetActive(false);
  go->SetActive(true);
  // One frame puts x near 0.017, well under the limit, where a resumed clip would be near 0.75.
  w.Frames(1);
  EXPECT_LT(x(), 0.05f);  // the default state from its start
}

TEST(AnimationPlayback, LoopsFireEachPassAndUnscaledModeRunsWhilePaused) {
  std::vector<Fired> fired;
  test::TestWorld w;
  Time::SetTimeScale(0.0f);
  GameObject* go = w->CreateGameObject("Blink");
  go->AddComponent<Receiver>(&fired, std::vector<std::string>{"Tick"});
  // The last argument makes the clip loop.
  AnimationClip blink("Blink", 0.5f, true);
  blink.Event(0.25f, "Tick");
  auto* anim = go->AddComponent<Animation>();
  // Without this the clip would stand still, since the time scale is 0 for the whole test.
  anim->unscaledTime = true;
  anim->AddClip(AnimationClips::Register(blink));
  anim->Play();
  w.RunSeconds(2.0);
  // Passes of 0.5 s put the ticks at 0.25, 0.75, 1.25 and 1.75 s.
  EXPECT_EQ(Count(fired, "Tick"), 4);
  EXPECT_TRUE(anim->isPlaying());
}

TEST(AnimationPlayback, TracksSetPoseActiveColourAndFill) {
  test::TestWorld w;
  GameObject* root = w->CreateGameObject("Root");
  GameObject* badge = w->CreateGameObject("Badge", &root->transform());
  // Starts inactive, so the tracks have to find and drive a child that is switched off.
  badge->SetActive(false);
  AnimationClip clip("Show", 1.0f);
  clip.Scale("", {{0.0f, Vec3(0)}, {1.0f, Vec3(2)}})
      .Active("Badge", {{0.0f, false}, {0.5f, true}})
      .Rotation("Badge", {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}});
  auto* anim = root->AddComponent<Animation>();
  anim->AddClip(AnimationClips::Register(clip));
  anim->Play("Show");
  // Before the key at 0.5 s the earlier value holds: the flag changes in a step.
  w.RunSeconds(0.4);
  EXPECT_FALSE(badge->activeSelf());
  w.RunSeconds(1.0);
  EXPECT_TRUE(badge->activeSelf());
  // The world has run 1.4 s, past the clip's end. The pose must be exactly the last key, not a
  // sample taken just before it.
  EXPECT_EQ(root->transform().localScale(), Vec3(2));
  EXPECT_NEAR(badge->transform().localEulerAngles().y, 90.0f, 0.01f);
}

TEST(AnimationContent, JsonClipsAndStateMachinesLoadOrExplainWhatIsWrong) {
  test::TestWorld w;
  AnimationClips::LoadJson(R"({
    "clips": [{"name": "PopIn", "length": 0.5,
               "tracks": [{"property": "scale", "keys": [[0, 0, 0, 0], [0.5, 1, 1, 1]]}],
               "events": [{"function": "OnComplete"}]}],
    "controllers": [{"name": "Popup", "states": [{"name": "PopIn", "clip": "PopIn", "next": "Idle"},
                                                 {"name": "Idle"}]}]})",
                           "popups.json");
  auto clip = AnimationClips::Find("PopIn");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->events.size(), 1u);
  EXPECT_EQ(clip->events[0].time, 0.5f);  // no time: the end
  auto ctrl = AnimatorControllers::Find("Popup");
  ASSERT_TRUE(ctrl);
  // The state holds the very clip loaded from the same text, not a second copy.
  EXPECT_EQ(ctrl->Find("PopIn")->clip, clip);

  GameObject* go = w->CreateGameObject("Popup");
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(ctrl);
  // "PopIn" lasts 0.5 s and names "Idle" as its next state, which needs no clip of its own.
  w.RunSeconds(1.0);
  EXPECT_EQ(animator->currentState(), "Idle");  // left the pop-in at its end

  struct Bad {
    const char* json;
    // The place in the JSON that the message has to name, so that an author can find the mistake.
    const char* mentions;
  };
  // In turn: an unknown property, a scale key with one value instead of three, an event at 2 s in
  // a 1 s clip, a state naming a clip that does not exist, and text that breaks off.
  for (const Bad& b : std::vector<Bad>{
           {R"({"clips": [{"name": "X", "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}]})",
            "clips[0] (X).tracks[0].property"},
           {R"({"clips": [{"name": "X", "tracks": [{"property": "scale", "keys": [[0, 1]]}]}]})",
            "clips[0] (X).tracks[0].keys[0]"},
           {R"({"clips": [{"name": "X", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
            "clips[0] (X).events[0].time"},
           {R"({"controllers": [{"name": "C", "states": [{"name": "S", "clip": "Nope"}]}]})",
            "controllers[0].states[0].clip"},
           {R"({"clips": [)", "not valid JSON"},
       }) {
    try {
      AnimationClips::LoadJson(b.json, "bad.json");
      ADD_FAILURE() << "accepted " << b.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.mentions), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("bad.json", 0), 0u) << e.what();
    }
  }
  EXPECT_FALSE(AnimationClips::Find("X"));  // nothing of a bad file is kept
}

TEST(Sequences, SignalsFireOnceAndHandlersMaySwitchSequences) {
  std::vector<Fired> fired;
  test::TestWorld w;
  GameObject* target = w->CreateGameObject("LevelController");
  target->AddComponent<Receiver>(&fired, std::vector<std::string>{"ShowFailScenarioText", "OnEnd"});
  GameObject* death = w->CreateGameObject("DeathScene");
  GameObject* dance = w->CreateGameObject("DanceScene");
  // Inactive from the start, so its sequence does not run until the handler switches it on.
  dance->SetActive(false);
  auto* seqDeath = death->AddComponent<Sequence>();
  seqDeath->duration = 2.0f;
  seqDeath->Signal(0.5f, Ref<GameObject>(target), "ShowFailScenarioText",
                   MessageArg{std::string("Too late")});
  int afterSwitch = 0;
  seqDeath->Signal(1.0f, [&] {
    // The handler switches off its own sequence and switches on another, in one call.
    death->SetActive(false);
    dance->SetActive(true);
  });
  // Due at the same moment as the signal above but added later. By then its sequence has been
  // switched off, so it must not run.
  seqDeath->Signal(1.0f, [&] { ++afterSwitch; });
  seqDeath->SignalAtEnd(Ref<GameObject>(target), "OnEnd");
  auto* seqDance = dance->AddComponent<Sequence>();
  seqDance->duration = 0.5f;
  seqDance->SignalAtEnd(Ref<GameObject>(target), "OnEnd");

  // Long enough to pass 2 s, where the death scene would have sent a second "OnEnd" had it kept
  // running.
  w.RunSeconds(3.0);
  EXPECT_EQ(Count(fired, "ShowFailScenarioText"), 1);
  EXPECT_EQ(std::get<std::string>(fired[0].arg), "Too late");
  EXPECT_EQ(afterSwitch, 0);
  ASSERT_EQ(Count(fired, "OnEnd"), 1);  // the dance's end; the death scene was stopped
  // The dance starts at 1 s and lasts 0.5 s.
  EXPECT_NEAR(fired.back().gameTime, 1.5, 2.0 / 60);
  EXPECT_TRUE(seqDance->finished());

  // Switched on again, the death scene plays from its start.
  fired.clear();
  death->SetActive(true);
  // Past the text at 0.5 s but short of the switch at 1 s, so the death scene stays on.
  w.RunSeconds(0.6);
  EXPECT_EQ(Count(fired, "ShowFailScenarioText"), 1);
}

TEST(Sequences, TracksSwitchObjectsThatThenGetTheirCallbacks) {
  test::TestWorld w;
  struct OnEnableCount : Component {
    int n = 0;
    void OnEnable() override { ++n; }
  };
  GameObject* gun = w->CreateGameObject("Gun");
  auto* counter = gun->AddComponent<OnEnableCount>();
  gun->SetActive(false);
  GameObject* cut = w->CreateGameObject("Cutscene");
  auto* seq = cut->AddComponent<Sequence>();
  seq->duration = 1.0f;
  AnimationTrack show;
  show.property = TrackProperty::Active;
  // An active track keeps its flag in the first component of each key: 0 is off, 1 is on from 0.6
  // s.
  show.keys = {{0.0f, Vec4(0)}, {0.6f, Vec4(1, 0, 0, 0)}};
  seq->Track(Ref<GameObject>(gun), show);
  w.RunSeconds(0.5);
  EXPECT_FALSE(gun->activeSelf());
  w.RunSeconds(0.3);
  EXPECT_TRUE(gun->activeSelf());
  // A count of 1 would mean the track changed the flag without the object getting its OnEnable.
  EXPECT_EQ(counter->n, 2);  // once when built, once when the cutscene showed it
}
