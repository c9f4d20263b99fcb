// Scene switches: what goes, what stays, in which order, and what carries over.
#include <gtest/gtest.h>

#include <set>

#include "engine_api/Event.h"
#include "engine_api/Random.h"
#include "engine_api/Render.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "tests/support/TestWorld.h"

using namespace kw;
using kw::test::TestWorld;

namespace {

// Takes a world through scene loads and checks the order of callbacks, which objects live on and
// which settings carry over. Components write to one log through a global pointer that the fixture
// sets before a test and clears after it. The first scene is built at once, while later requests
// wait for a frame, so the cases request a load, advance frames and then look. The random number
// case at the end uses worlds of its own.
struct GameEvents {
  Event<> levelStarted;
};

std::vector<std::string>* gLog = nullptr;
void Note(std::string line) {
  if (gLog) gLog->push_back(std::move(line));
}

class Listener : public Component {
 public:
  std::string id;
  void Awake() override { Note(id + ":Awake"); }
  void OnEnable() override {
    // The handler does nothing, because the reload test only counts how many listeners the event
    // holds.
    Listen(World::Current().Statics<GameEvents>().levelStarted, [] {});
  }
  void OnDisable() override {
    Note(id + ":OnDisable");
  }
  void Start() override { Note(id + ":Start"); }
};

class Survivor : public Component {
 public:
  std::vector<int> loaded;
  int ticks = 0;
  void Awake() override { world().DontDestroyOnLoad(&gameObject()); }
  void Start() override { StartCoroutine(Tick()); }
  void OnSceneLoaded(int index) override {
    loaded.push_back(index);
    Note("survivor:OnSceneLoaded");
  }
  Coroutine Tick() {
    // The loop has no end of its own, so a rising tick count after a load proves that the routine
    // was carried over with its object.
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
};

struct SceneTest : ::testing::Test {
  std::vector<std::string> log;
  // Members are destroyed in reverse order, so the log declared above outlives the world whose
  // components write to it.
  TestWorld tw;
  Survivor* survivor = nullptr;
  void SetUp() override {
    gLog = &log;
    auto scene = [this](const char* id) {
      return [this, id](World& w) {
        // The id is set after AddComponent returns, yet "B:Awake" is expected in the log. Awake
        // must therefore run after this statement during a scene build, or its note would carry an
        // empty id.
        w.CreateGameObject(std::string(id) + "Obj")->AddComponent<Listener>()->id = id;
        RenderSettings::Get().fog = std::string(id) == "B";
      };
    };
    // The helper is captured by copy because it is local to SetUp, while the builder runs later,
    // when a test loads the scene.
    tw.AddScene(0, "Start", [this, scene](World& w) {
      GameObject* s = w.CreateGameObject("Services");
      survivor = s->AddComponent<Survivor>();
      scene("A")(w);
    });
    tw.AddScene(1, "Patrol", scene("B"));
    // Build indexes are keys and may have gaps: nothing is registered under 2.
    tw.AddScene(3, "KerbwatchSS", scene("C"));
  }
  // The world is a fixture member and is destroyed after this runs; with the pointer cleared, a
  // note made that late is dropped.
  void TearDown() override { gLog = nullptr; }
};

TEST_F(SceneTest, TheOldSceneGoesBeforeTheNewOneWakesAndSurvivorsAreToldAfter) {
  tw->LoadFirstScene(0);
  // This frame lets the first scene's Start calls run, so that clearing the log removes their
  // notes too.
  tw.Frames(1);
  EXPECT_TRUE(survivor->loaded.empty()) << "no notification for the first scene";
  log.clear();
  SceneManager::LoadScene(1);
  EXPECT_EQ(SceneManager::GetActiveSceneBuildIndex(), 0) << "the switch waits for a frame boundary";
  tw.Frames(1);
  // Survivors are told between Awake and Start, so in OnSceneLoaded the new objects are awake but
  // not yet started.
  EXPECT_EQ(log, (std::vector<std::string>{"A:OnDisable", "B:Awake", "survivor:OnSceneLoaded",
                                           "B:Start"}));
  EXPECT_EQ(SceneManager::GetActiveSceneBuildIndex(), 1);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Patrol");
  EXPECT_EQ(tw->Find("AObj"), nullptr);
  EXPECT_NE(tw->Find("Services"), nullptr);
  EXPECT_EQ(survivor->loaded, std::vector<int>{1});
}

TEST_F(SceneTest, ReloadsBuildAfreshAndListenersDoNotPileUp) {
  // Scene 1 creates no Services object, so survivor stays null throughout this test.
  tw->LoadFirstScene(1);
  tw.Frames(1);
  Ref<Listener> first(tw->FindObjectOfType<Listener>());
  for (int i = 0; i < 3; ++i) {
    SceneManager::LoadScene("Patrol");
    tw.Frames(1);
  }
  EXPECT_FALSE(first) << "a cached scene object from before the reload is not live";
  ASSERT_NE(tw->FindObjectOfType<Listener>(), nullptr);
  EXPECT_NE(tw->FindObjectOfType<Listener>(), first.Get());
  // Four builds each subscribed one listener, the first load and three reloads. A count of 1 shows
  // that a subscription made with Listen ends with its component.
  EXPECT_EQ(tw->Statics<GameEvents>().levelStarted.ListenerCount(), 1u);
}

TEST_F(SceneTest, TimeScaleStoreSurvivorsAndTheirRoutinesCarryOver) {
  tw->LoadFirstScene(0);
  tw.Frames(2);
  Time::SetTimeScale(0.3f);
  PlayerPrefs::SetInt("Cash", 40);
  const int ticks = survivor->ticks;
  SceneManager::LoadScene(3);
  tw.Frames(3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 40);
  EXPECT_GT(survivor->ticks, ticks);
}

TEST_F(SceneTest, SeveralRequestsRunInOrderAndTheLastStays) {
  tw->LoadFirstScene(0);
  auto op1 = SceneManager::LoadSceneAsync(1);
  auto op3 = SceneManager::LoadSceneAsync(3);
  EXPECT_FALSE(op1->isDone);
  // One request is carried out per frame, so the second operation is still open after this one.
  tw.Frames(1);
  EXPECT_TRUE(op1->isDone);
  EXPECT_FALSE(op3->isDone);
  tw.Frames(1);
  EXPECT_TRUE(op3->isDone);
  EXPECT_EQ(SceneManager::GetActiveSceneBuildIndex(), 3);
  // The survivor hears of scene 1 as well, although it was replaced a frame later.
  EXPECT_EQ(survivor->loaded, (std::vector<int>{1, 3}));
}

TEST_F(SceneTest, FogComesFromEachSceneAndUnknownScenesAreClearErrors) {
  tw->LoadFirstScene(0);
  EXPECT_FALSE(RenderSettings::Get().fog);
  SceneManager::LoadScene(1);
  tw.Frames(1);
  EXPECT_TRUE(RenderSettings::Get().fog);
  RenderSettings::Get().fogEndDistance = 10;  // lasts until the next load
  SceneManager::LoadScene(3);
  tw.Frames(1);
  EXPECT_FALSE(RenderSettings::Get().fog);
  // A load starts from default render settings, so the 10 written above is gone even though scene
  // C never touches the distance.
  EXPECT_FLOAT_EQ(RenderSettings::Get().fogEndDistance, RenderSettingsData{}.fogEndDistance);

  auto op = SceneManager::LoadSceneAsync("Nowhere");
  SceneManager::LoadScene(9);
  tw.Frames(2);
  // A load that cannot be found leaves its operation unfinished for good, so code that waits on
  // isDone alone would wait forever.
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveSceneBuildIndex(), 3);
  EXPECT_TRUE(tw.Logged("Scene 'Nowhere' couldn't be loaded"));
  EXPECT_TRUE(tw.Logged("Scene with build index 9 couldn't be loaded"));
}

TEST(Random, SeededRunsRepeatAndRangesKeepTheirEnds) {
  // Builds a world with the given seed and collects 50 whole and 10 fractional draws in one
  // vector, so a single comparison covers both kinds.
  auto draw = [](std::uint64_t seed) {
    test::TestWorldOptions o;
    o.seed = seed;
    TestWorld tw(o);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) out.push_back(static_cast<float>(Random::Range(0, 1000)));
    for (int i = 0; i < 10; ++i) out.push_back(Random::Range(-1.0f, 1.0f));
    return out;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));

  TestWorld tw;
  std::set<int> seen;
  // The upper end is excluded for whole numbers. With 2000 draws, missing one of the three values
  // by chance is practically impossible.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed whole-number range returns its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(0.5f, 0.75f);
    EXPECT_GE(f, 0.5f);
    // For fractions the upper end itself is allowed, unlike for whole numbers.
    EXPECT_LE(f, 0.75f);
  }
}

}  // namespace
