/*
 * Checks how each outcome of the remote fetch shows up in the log, in the two ad switches and in
 * the start of mediation. The options carry the remote values and the outcome to simulate. Only a
 * successful fetch makes the values count, raises the notification and lets the mediation SDK
 * initialize; otherwise the switches read false.
 */
#include "services/AdsManager.h"
#include "services/firebasecall.h"
#include "platform/SimulatedMediationSdk.h"
#include "tests/services/ServicesWorld.h"

// valuesArrive stands for four results that must agree: both switches, a single notification and
// an initialized mediation SDK. A null notLogged skips the check for an absent line.
struct FetchCase {
  const char* outcome;
  std::vector<const char*> expectedLogs;
  bool valuesArrive;
  const char* notLogged = nullptr;
};

TEST(RemoteConfig, FetchOutcomesAndTheirLogLines) {
  // "failed" and "silent" both log a completed fetch and deliver no values; only the
  // unknown-reason line tells them apart, so one expects it and the other forbids it.
  const std::vector<FetchCase> cases{
      {"success",
       {"Fetching data...", "Fetch completed successfully!"},
       true,
       "Fetch failed for unknown reason"},
      {"error", {"Fetch encountered an error.", "Fetch failed for unknown reason"}, false},
      {"canceled", {"Fetch canceled."}, false},
      {"throttled", {"Fetch encountered an error."}, false},
      {"failed", {"Fetch completed successfully!", "Fetch failed for unknown reason"}, false},
      {"pending", {"Latest Fetch call still pending."}, false},
      {"silent", {"Fetch completed successfully!"}, false, "Fetch failed for unknown reason"},
  };
  for (const auto& c : cases) {
    ServicesWorld w(Options("", "Is_Show_Add_Ads=true,Is_Show_AppOpen=true", c.outcome));
    int raised = 0;
    // Added before time advances, since the notification is raised during the two seconds that
    // follow.
    firebasecall::onRemoteValueFetched().Add([&] { ++raised; });
    w.Seconds(2);
    for (const char* line : c.expectedLogs) EXPECT_TRUE(w.Logged(line)) << c.outcome << ": " << line;
    if (c.notLogged) {
      EXPECT_FALSE(w.Logged(c.notLogged)) << c.outcome;
    }
    EXPECT_EQ(firebasecall::isShowMidLevelAds(), c.valuesArrive) << c.outcome;
    EXPECT_EQ(firebasecall::isShowAppOpen(), c.valuesArrive) << c.outcome;
    EXPECT_EQ(raised, c.valuesArrive ? 1 : 0) << c.outcome;
    EXPECT_EQ(w.platform().mediation->IsInitialized(), c.valuesArrive) << c.outcome;
  }
}

TEST(RemoteConfig, ThrottledFetchNamesTheEndOfTheThrottle) {
  ServicesWorld w(Options("", "", "throttled"));
  w.Seconds(2);
  bool found = false;
  // rfind with position 0 tests for a prefix, leaving the time that follows it out of the
  // comparison.
  for (auto& l : kw::Debug::Lines()) found |= l.text.rfind("Fetch throttled until ", 0) == 0;
  EXPECT_TRUE(found);
}

TEST(RemoteConfig, OfflineAtLaunchLoadsNoMediatedAd) {
  // Both values are set to true, so switches that read false show that the values were never
  // fetched.
  PlatformOptions o = Options("", "Is_Show_Add_Ads=true,Is_Show_AppOpen=true");
  o.offline = true;
  ServicesWorld w(o);
  w.Seconds(30);
  EXPECT_TRUE(w.Logged("Fetch encountered an error."));
  EXPECT_FALSE(firebasecall::isShowMidLevelAds());
  EXPECT_FALSE(firebasecall::isShowAppOpen());
  EXPECT_FALSE(w.platform().mediation->IsInitialized());
  EXPECT_EQ(w.platform().mediation->loadsRequested(kw::MediatedFormat::Interstitial), 0);
}

TEST(RemoteConfig, ValuesNotGivenReadFalse) {
  // Only one of the two values is supplied; the missing one must read false even though the fetch
  // succeeds.
  ServicesWorld w(Options("", "Is_Show_AppOpen=true"));
  w.Seconds(2);
  EXPECT_TRUE(firebasecall::isShowAppOpen());
  EXPECT_FALSE(firebasecall::isShowMidLevelAds());
}
