/*
 * Checks when the ad manager loads and shows ads, which source it falls back to, when a reward is
 * paid and what gets reported. The mediation SDK is a fake: a test sets its readiness flags, asks
 * the manager for an ad, and then raises by hand the event that would follow. The direct network
 * is controlled through its fill setting instead. Results are read from the fake's record of loads
 * and shows and from the analytics lines, mostly those written after a mark taken just before the
 * action.
 */
#include <memory>

#include "engine_api/Application.h"
#include "engine_api/Effects.h"
#include "services/AdMob_GP.h"
#include "services/AdsManager.h"
#include "services/Data_GP.h"
#include "services/IapPanel.h"
#include "services/firebasecall.h"
#include "tests/services/FakeMediation.h"
#include "tests/services/ServicesWorld.h"

using F = kw::MediatedFormat;

// The ad manager on a hand-driven mediation SDK; the direct network is the simulated one with
// the fill given.
class AdsManagerTest : public ::testing::Test {
 protected:
  // By default the direct network has nothing to offer and both remote flags are on, so a test
  // sees the mediated side alone.
  void Make(const std::string& directAds = "direct.fill=0", const std::string& remote =
                "Is_Show_Add_Ads=true,Is_Show_AppOpen=true") {
    w = std::make_unique<ServicesWorld>(Options(directAds, remote), false);
    sdk = std::make_shared<FakeMediation>();
    // The fake must be in place before the start scene is built, so that the services created
    // there pick it up.
    w->world->services().mediation = sdk;
    BuildStartSceneServices(*w->world);
    w->Seconds(3);  // remote values arrive, the SDK starts, the direct ads load
    manager = AdsManager::Insatance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(sdk->initialized);
  }
  std::unique_ptr<ServicesWorld> w;
  std::shared_ptr<FakeMediation> sdk;
  AdsManager* manager = nullptr;
};

TEST_F(AdsManagerTest, LoadRetriesDoubleAndResetAfterSuccess) {
  Make();
  // Raises a load failure and returns the moment it happened, from which the wait for the retry is
  // measured.
  auto failAt = [&] {
    sdk->OnAdLoadFailed.Invoke(F::Interstitial, "unit", 204);
    return kw::Time::unscaledTime();
  };
  std::vector<double> gaps;
  for (int i = 0; i < 3; ++i) {
    const std::size_t before = sdk->LoadTimes(F::Interstitial).size();
    const double t = failAt();
    // Twenty seconds is longer than the longest wait tested, and exactly one more load may appear
    // in it. A retry does not repeat by itself; the next one needs another failure.
    w->Seconds(20);
    auto times = sdk->LoadTimes(F::Interstitial);
    ASSERT_EQ(times.size(), before + 1);
    gaps.push_back(times.back() - t);
  }
  ASSERT_EQ(gaps.size(), 3u);
  // The wait is two to the power of the attempt: 2, 4, then 8 seconds.
  EXPECT_NEAR(gaps[0], 2.0, 0.05);
  EXPECT_NEAR(gaps[1], 4.0, 0.05);
  EXPECT_NEAR(gaps[2], 8.0, 0.05);
  // A successful load clears the counter, so the failure below waits 2 seconds again and not 16.
  sdk->OnAdLoaded.Invoke(F::Interstitial, sdk->Info(F::Interstitial));
  EXPECT_EQ(manager->interstitialRetryAttempt, 0);
  const double t = failAt();
  w->Seconds(3);
  EXPECT_NEAR(sdk->LoadTimes(F::Interstitial).back() - t, 2.0, 0.05);
  EXPECT_TRUE(w->Logged("Interstitial failed to load with error code: 204"));
}

TEST_F(AdsManagerTest, ShowIntWaitsForTheDelayOrFiveSeconds) {
  Make();
  sdk->ready[F::Interstitial] = true;
  // The last argument is the delay in milliseconds: nothing is shown at 1.4 s, and the ad is up by
  // 1.6 s.
  manager->ShowInt(false, true, true, 1500);
  w->Seconds(1.4);
  EXPECT_TRUE(sdk->shows.empty());
  w->Seconds(0.2);
  ASSERT_EQ(sdk->shows.size(), 1u);
  EXPECT_TRUE(AdsManager::isInterstialAdPresent());

  // Nothing ready anywhere: wait five seconds, try once, report the miss by reachability.
  const auto mark = w->Mark();
  manager->ShowInt(false, true, true, 1500);
  // Cleared before any time passes, and the direct network has no fill either, so the wait runs to
  // its end: no report at 4.9 s, the miss at 5.1 s.
  sdk->ready[F::Interstitial] = false;
  w->Seconds(4.9);
  EXPECT_FALSE(w->HasEvent("No_Interstitial_Avaliable_Internet", mark));
  w->Seconds(0.2);
  EXPECT_TRUE(w->HasEvent("No_Interstitial_Avaliable_Internet", mark));
  w->platform().reachability->SetOnline(false);
  const auto offlineMark = w->Mark();
  // This call does not wait. It finds nothing, reports at once, and the event name follows the
  // reachability at that moment.
  manager->ShowInterstitial();
  EXPECT_TRUE(w->HasEvent("No_Interstitial_Avaliable_No_Internet", offlineMark));
}

// One row says which of the four sources have an ad and what the request must then report. An
// empty placement means that progression is not checked.
struct FallbackCase {
  const char* name;
  bool mediatedRewarded, directRewarded, mediatedInterstitial, directInterstitial;
  const char* event;      // first-service event of the show
  const char* placement;  // progression placement
};

TEST(AdsManagerFallbacks, RewardedRequestTakesTheFirstAvailableSource) {
  // Each row takes away the source that the row before it used, so the order of preference can be
  // read from top to bottom.
  const std::vector<FallbackCase> cases{
      {"mediated rewarded", true, true, true, true, "Max_Rewarded_Show", "Max_Rewarded"},
      {"direct rewarded", false, true, true, true, "Rewarded_Admob_Show", ""},
      {"mediated interstitial", false, false, true, true, "Rewarded_Max_Interstitial_Show",
       "Max_Rewarded_Interstitial"},
      {"direct interstitial", false, false, false, true, "Simple_Interstitial_Show",
       "Simple_Admob_inter_rewarded"},
      {"nothing", false, false, false, false, "No_Rewarded_Avaliable_Internet", "Rewarded_Failed"},
  };
  for (const auto& c : cases) {
    // Direct availability has to be fixed before the world is built, because those ads load during
    // the three seconds below. The mediated flags can be set afterwards, as the fake reads them
    // directly.
    std::string direct = std::string("direct.rewarded.fill=") + (c.directRewarded ? "1" : "0") +
                         ",direct.interstitial.fill=" + (c.directInterstitial ? "1" : "0");
    // Each row gets a new world, so ads loaded or shown in one case cannot affect the next.
    ServicesWorld w(Options(direct, "Is_Show_Add_Ads=true"), false);
    auto sdk = std::make_shared<FakeMediation>();
    w.world->services().mediation = sdk;
    BuildStartSceneServices(*w.world);
    w.Seconds(3);
    sdk->ready[F::Rewarded] = c.mediatedRewarded;
    sdk->ready[F::Interstitial] = c.mediatedInterstitial;
    const auto mark = w.Mark();
    AdsManager::Insatance()->ShowRewardedAd();
    EXPECT_TRUE(w.HasEvent(c.event, mark)) << c.name;
    if (*c.placement) {
      bool found = false;
      // The empty default covers progression lines that have no placement field.
      for (auto& l : w.Lines("progression", mark)) found |= l.value("placement", "") == c.placement;
      EXPECT_TRUE(found) << c.name;
    }
    const kw::ToastMessage* toast = kw::Toast::Current();
    // The player is told only when all four sources are empty. That row comes last, so its toast
    // cannot reach the checks of the other rows.
    if (std::string(c.name) == "nothing") {
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->text, "Ad is Not Available,Kindly Check Your Internet.");
    } else {
      EXPECT_EQ(toast, nullptr) << c.name;
    }
  }
}

TEST_F(AdsManagerTest, SubstituteInterstitialPaysOnDismissalOnly) {
  Make();
  // Only the interstitial is ready, so the rewarded request below has to fall back to it.
  sdk->ready[F::Interstitial] = true;
  IapPanel* panel = w->PlaceRewardPanel();
  const auto mark = w->Mark();
  panel->ShowRewardedAd(6);
  // The flag means that a reward is owed, not that it was paid: it is set when the substitute is
  // shown and cleared at dismissal.
  EXPECT_TRUE(manager->RewardedGiven);
  EXPECT_FALSE(w->HasEvent("Rewarded_Chase_Mission", mark));
  // Coming on screen is not enough; the reward has to wait for the hidden event.
  sdk->OnAdDisplayed.Invoke(F::Interstitial, sdk->Info(F::Interstitial));
  EXPECT_FALSE(w->HasEvent("Rewarded_Chase_Mission", mark));
  sdk->OnAdHidden.Invoke(F::Interstitial, sdk->Info(F::Interstitial));
  EXPECT_TRUE(w->HasEvent("Rewarded_Chase_Mission", mark));
  EXPECT_FALSE(manager->RewardedGiven);
  // A plain interstitial dismissed afterwards pays nothing more.
  const auto after = w->Mark();
  sdk->OnAdHidden.Invoke(F::Interstitial, sdk->Info(F::Interstitial));
  EXPECT_FALSE(w->HasEvent("Rewarded_Chase_Mission", after));

  // A substitute that fails to display pays nothing, then or with the next plain interstitial.
  sdk->ready[F::Interstitial] = true;
  panel->ShowRewardedAd(6);
  // The failure has to cancel the owed reward. If it stayed set, the dismissal of the ordinary
  // interstitial below would pay it out.
  sdk->OnAdDisplayFailed.Invoke(F::Interstitial, sdk->Info(F::Interstitial), -23);
  sdk->ready[F::Interstitial] = true;
  manager->ShowInterstitial();
  sdk->OnAdHidden.Invoke(F::Interstitial, sdk->Info(F::Interstitial));
  EXPECT_FALSE(w->HasEvent("Rewarded_Chase_Mission", after));
}

TEST_F(AdsManagerTest, AppOpenOnResumeOnlyAfterAResumeWithNoAdBetween) {
  Make();
  sdk->ready[F::AppOpen] = true;
  // The flag starts true: the first resume of the run is absorbed.
  kw::Application::SendPause(true);
  kw::Application::SendPause(false);
  EXPECT_TRUE(sdk->shows.empty());
  kw::Application::SendPause(true);
  kw::Application::SendPause(false);
  ASSERT_EQ(sdk->shows.size(), 1u);
  EXPECT_EQ(sdk->shows[0], F::AppOpen);

  // A full-screen ad absorbs the resume that follows it.
  sdk->ready[F::Interstitial] = true;
  sdk->ready[F::AppOpen] = true;
  manager->ShowInterstitial();
  kw::Application::SendPause(true);
  kw::Application::SendPause(false);
  // The two shows are the earlier app-open ad and the interstitial, so this resume added none.
  EXPECT_EQ(sdk->shows.size(), 2u);
  kw::Application::SendPause(true);
  kw::Application::SendPause(false);
  // An ad absorbs one resume only; the next one shows the app-open ad again.
  EXPECT_EQ(sdk->shows.size(), 3u);
  EXPECT_EQ(sdk->shows.back(), F::AppOpen);

  // Not ready: a load is asked for and nothing shows when it completes.
  const auto loads = sdk->LoadTimes(F::AppOpen).size();
  kw::Application::SendPause(true);
  kw::Application::SendPause(false);
  EXPECT_EQ(sdk->LoadTimes(F::AppOpen).size(), loads + 1);
  EXPECT_EQ(sdk->shows.size(), 3u);
}

TEST_F(AdsManagerTest, AppOpenNeverWithTheRemoteFlagOff) {
  Make("direct.fill=0", "Is_Show_Add_Ads=true,Is_Show_AppOpen=false");
  sdk->ready[F::AppOpen] = true;
  // The first resume is absorbed even with the flag on, so a single round would prove nothing.
  for (int i = 0; i < 3; ++i) {
    kw::Application::SendPause(true);
    kw::Application::SendPause(false);
  }
  // Asking directly is refused too, so the remote flag is not checked on the resume path alone.
  manager->ShowAdIfReady();
  EXPECT_TRUE(sdk->shows.empty());
}

TEST_F(AdsManagerTest, PaidImpressionReportsInServiceOrder) {
  Make();
  // The two formats report to the same three services, but the last two swap places: attribution
  // comes before custom for interstitials and after it for rewarded ads.
  for (F format : {F::Interstitial, F::Rewarded}) {
    const auto mark = w->Mark();
    sdk->OnAdRevenuePaid.Invoke(format, sdk->Info(format));
    std::vector<std::string> order;
    // The log keeps the lines of all services in the order written, so their service names give
    // the call order. Equality also rules out a second report to any of them.
    for (auto& l : w->platform().analytics->Since(mark)) order.push_back(l["service"]);
    const std::vector<std::string> expected =
        format == F::Interstitial
            ? std::vector<std::string>{"events", "attribution", "custom"}
            : std::vector<std::string>{"events", "custom", "attribution"};
    EXPECT_EQ(order, expected);
    auto impression = w->Lines("events", mark).at(0);
    EXPECT_EQ(impression["event"], "ad_impression");
    // Names are compared by position, so both their order and their number are fixed. The checks
    // below rely on that: 0 is the platform, 1 the source and 4 the value.
    const std::vector<std::string> names{"ad_platform", "ad_source", "ad_unit_name",
                                         "ad_format",   "value",     "currency"};
    ASSERT_EQ(impression["params"].size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(impression["params"][i]["name"], names[i]);
    EXPECT_EQ(impression["params"][0]["value"], "AppLovin");
    EXPECT_EQ(impression["params"][1]["value"], "TestNet");
    EXPECT_EQ(impression["params"][4]["value"], 0.01);
  }
  // The loop ends with the rewarded format, so the last attribution line belongs to that unit.
  auto attribution = w->Lines("attribution").back();
  EXPECT_EQ(attribution["source"], "applovin_max_sdk");
  EXPECT_EQ(attribution["unit"], "REWARDED_unit");
}
