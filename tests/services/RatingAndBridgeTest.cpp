/*
 * Covers the rating flow and the native bridge. The rating tests put hand-built panels into a
 * ServicesWorld, trigger a rating or an activation, and check events, saved preferences and review
 * launches. The bridge test builds its own world with two scenes instead, because it has to load
 * scenes and count the native calls made along the way.
 */
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "platform/LocalNativeBridge.h"
#include "platform/LocalReview.h"
#include "services/AdsManager.h"
#include "services/AppPreferences.h"
#include "services/RateUsCaller.h"
#include "services/RateUsHandler.h"
#include "services/ReviewManger.h"
#include "tests/services/ServicesWorld.h"

// The star panel with its stars, hand and review object.
struct RatingFixture {
  explicit RatingFixture(kw::World& world) {
    panel = world.CreateGameObject("RatePannel");
    review = world.CreateGameObject("Review");
    // Inactive from the start, so the review flow waits until the handler switches this object on.
    // The review error test adds the same component to an active object, and there the flow runs
    // by itself.
    review->SetActive(false);
    review->AddComponent<ReviewManger>();
    hand = world.CreateGameObject("Hand");
    handler = panel->AddComponent<RateUsHandler>();
    handler->RatePannel = panel;
    handler->ReviewObject = review;
    handler->Hand = hand;
    for (int i = 0; i < 5; ++i) {
      auto* star = world.CreateGameObject("Star" + std::to_string(i));
      // Hidden at first, so StarsShown counts only the stars the handler turned on.
      star->SetActive(false);
      handler->AllStars.push_back(star);
    }
  }
  int StarsShown() const {
    int n = 0;
    for (auto& s : handler->AllStars) n += s->activeSelf() ? 1 : 0;
    return n;
  }
  // Plain pointers to objects created in the world passed in, so the fixture may be used only
  // while that world exists.
  kw::GameObject *panel, *review, *hand;
  RateUsHandler* handler;
};

TEST(Rating, LowAndHighRatings) {
  struct Case {
    float fill;
    int stars;
    bool review;
  };
  // The fill is a share of five stars: 0.6 gives 3 and 0.8 gives 4. The review opens from 4 stars
  // up, so these two rows sit on either side of the limit.
  for (const Case c : {Case{0.2f, 1, false}, Case{0.6f, 3, false}, Case{0.8f, 4, true},
                       Case{1.0f, 5, true}}) {
    ServicesWorld w;
    w.Seconds(0.5);
    RatingFixture f(*w.world);
    const auto mark = w.Mark();
    // Cleared for each case because a high rating leaves this static flag true, which would spoil
    // the check after a low one.
    AdsManager::isInterstialAdPresent() = false;
    f.handler->FillImage(c.fill);
    EXPECT_EQ(f.StarsShown(), c.stars) << c.fill;
    w.Seconds(2);
    std::vector<std::string> expected;
    // For a high rating the panel event comes before the star count, and the comparison is
    // sensitive to that order.
    if (c.review) expected.push_back("RateUs_Pannel_Opened");
    expected.push_back("RateUs_Stars_" + std::to_string(c.stars));
    EXPECT_EQ(w.Events("events", mark), expected) << c.fill;
    EXPECT_EQ(kw::PlayerPrefs::GetInt("RateUsShown"), 1);
    EXPECT_FALSE(f.panel->activeSelf());
    EXPECT_EQ(w.platform().review->launches(), c.review ? 1 : 0) << c.fill;
    EXPECT_EQ(AdsManager::isInterstialAdPresent(), c.review);
  }
}

TEST(Rating, ReviewErrorsAreReported) {
  PlatformOptions o;
  // The error name set here returns as the ending of the reported event.
  o.review = "PlayStoreNotFound";
  ServicesWorld w(o);
  w.Seconds(0.5);
  w.world->CreateGameObject("Review")->AddComponent<ReviewManger>();
  w.Seconds(1);
  EXPECT_TRUE(w.HasEvent("RateUs_Error_PlayStoreNotFound"));
}

TEST(Rating, OfferedOnlyOnTheFirstEntryUntilRated) {
  struct Case {
    int level;
    bool rated;
    bool shown;
  };
  // The second and third rows each break one condition of the first: a level other than 0, or a
  // rating already stored.
  for (const Case c : {Case{0, false, true}, Case{3, false, false}, Case{0, true, false}}) {
    ServicesWorld w;
    kw::PlayerPrefs::SetInt("currentLevelPref", c.level);
    if (c.rated) kw::PlayerPrefs::SetInt("RateUsShown", 1);
    auto* rateUs = w.world->CreateGameObject("RateUsPanel");
    rateUs->SetActive(false);
    auto* caller = w.world->CreateGameObject("RateUsCaller");
    caller->SetActive(false);
    caller->AddComponent<RateUsCaller>()->RateUsPanel = rateUs;
    // Activated last, once the preferences and the panel reference are in place, because the
    // decision is made on activation.
    caller->SetActive(true);
    EXPECT_EQ(rateUs->activeSelf(), c.shown);
    // With nothing to offer, the caller switches itself off as well.
    EXPECT_EQ(caller->activeSelf(), c.shown);
  }
}

// Two trivial scenes, to see the bridge report scene loads.
TEST(Bridge, ReportsEverySceneLoadAndTheHandlerFourTimes) {
  auto scenes = std::make_shared<kw::SceneRegistry>();
  scenes->Add({0, "Start", [](kw::World& w) { BuildStartSceneServices(w); }});
  scenes->Add({1, "GamePlay", [](kw::World&) {}});
  kw::WorldOptions wo;
  wo.scenes = scenes;
  kw::World world(wo);
  world.MakeCurrent();
  PlatformOptions o;
  o.dataDir = ":memory:";
  InstallPlatformServices(world, o);
  auto& native = *kwp::InstalledOf(world).native;
  // Read before the first scene loads, to show that the later 1 was written during this run.
  EXPECT_EQ(native.PrefGetInt("isSavedStatistis", 0), 0);
  world.LoadFirstScene(0);
  for (int i = 0; i < 4 * 60; ++i) world.Frame();
  EXPECT_EQ(native.PrefGetInt("isSavedStatistis", 0), 1);
  EXPECT_EQ(native.saves(), 1);

  auto count = [&](const std::string& method) {
    int n = 0;
    for (auto& c : native.calls()) n += c.method == method ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("SetHandler"), 4);
  EXPECT_EQ(count("updateWaitTime"), 1);
  for (auto& c : native.calls()) {
    if (c.method == "updateWaitTime") {
      // std::get throws on any other type, so this also fixes the argument as a 64-bit integer.
      EXPECT_EQ(std::get<std::int64_t>(c.args.at(0)), 2300);
    }
  }

  kw::SceneManager::LoadScene(1);
  // Gives each load time to finish and be reported before the next is requested.
  for (int i = 0; i < 5; ++i) world.Frame();
  kw::SceneManager::LoadScene(0);
  for (int i = 0; i < 5; ++i) world.Frame();
  std::vector<std::string> scenesReported;
  for (auto& c : native.calls()) {
    if (c.method != "CurrentLoadedScene") continue;
    // Must hold before the arguments are indexed below; the scene name is the second of the four.
    ASSERT_EQ(c.args.size(), 4u);
    EXPECT_EQ(std::get<std::string>(c.args[2]), "-2");
    EXPECT_EQ(std::get<std::string>(c.args[3]), "-2");
    scenesReported.push_back(std::get<std::string>(c.args[1]));
  }
  EXPECT_EQ(scenesReported, (std::vector<std::string>{"Start", "GamePlay", "Start"}));
  EXPECT_EQ(native.saves(), 1);  // the flag is written once per installation
  EXPECT_EQ(count("SetHandler"), 4);  // the reloaded start scene starts no second bridge
}
