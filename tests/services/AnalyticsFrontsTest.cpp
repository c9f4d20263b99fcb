/*
 * Drives the analytics entry points and checks what ends up in the recorded log. A test builds a
 * ServicesWorld, takes a mark where earlier records must be left out, calls a reporter, and then
 * reads back the lines of one channel, such as "custom", "progression" or "events". The tests that
 * build the world with `{}, false` call static reporters directly; those with the default world
 * let simulated time pass, because firebase events are recorded only after start-up has finished.
 */
#include <cmath>

#include "services/AppmetricaAnalytics.h"
#include "services/LevelEvents.h"
#include "services/firebasecall.h"
#include "tests/services/ServicesWorld.h"

using Fmt = AppmetricaAnalytics::AdFormat;

TEST(AnalyticsFronts, PathsBecomeNestedJson) {
  ServicesWorld w({}, false);
  // The last name becomes the value and each name before it a key around the rest, so three names
  // give two nested objects. A single name has no key to sit under and comes out as a bare JSON
  // string, not an object.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"Level_12", "Complete"}, R"({"Level_12":"Complete"})"},
      {{"Rewarded", "MainMenu", "PoliceLady"}, R"({"Rewarded":{"MainMenu":"PoliceLady"}})"},
      {{"Rewarded", "SkipLevel"}, R"({"Rewarded":"SkipLevel"})"},
      {{"a"}, R"("a")"},
  };
  for (auto& [path, json] : cases) EXPECT_EQ(AppmetricaAnalytics::GetJsonFromParams(path), json);

  const auto mark = w.Mark();
  // An empty path must write no record. The same mark is used again below, so the one line found
  // there also proves that this call added nothing later.
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {});
  EXPECT_TRUE(w.Lines("custom", mark).empty());
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {"Level_3", "Start"});
  auto lines = w.Lines("custom", mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "GameData");
  EXPECT_EQ(lines[0]["payload"], nlohmann::json::parse(R"({"Level_3":"Start"})"));
}

TEST(AnalyticsFronts, AdTypeMapping) {
  ServicesWorld w({}, false);
  // The formats are plain ints so that the table can hold 9 and -1, which fall outside the mapped
  // values and must give Other, just as 4 does.
  const std::vector<std::pair<int, kw::RevenueAdType>> cases{
      {0, kw::RevenueAdType::Banner},       {1, kw::RevenueAdType::Mrec},
      {2, kw::RevenueAdType::Interstitial}, {3, kw::RevenueAdType::Rewarded},
      {4, kw::RevenueAdType::Other},        {5, kw::RevenueAdType::Native},
      {9, kw::RevenueAdType::Other},        {-1, kw::RevenueAdType::Other}};
  for (auto [format, type] : cases)
    EXPECT_EQ(AppmetricaAnalytics::GetAdType(static_cast<Fmt>(format)), type) << format;
  EXPECT_TRUE(AppmetricaAnalytics::isValidPlacementName(Fmt::Rewarded));
  EXPECT_FALSE(AppmetricaAnalytics::isValidPlacementName(Fmt::AppOpen));
}

TEST(AnalyticsFronts, DirectRevenueIsComputedInFloat) {
  ServicesWorld w({}, false);
  kw::AdValue value;
  value.valueMicros = 1500;
  AppmetricaAnalytics::ReportRevenue_Admob(&value, Fmt::Rewarded, "unit-1", "Level_Reward");
  // A null value must be accepted and leave no record, which is why two calls are expected to
  // produce one line.
  AppmetricaAnalytics::ReportRevenue_Admob(nullptr, Fmt::Rewarded, "unit-1");
  auto lines = w.Lines("custom");
  ASSERT_EQ(lines.size(), 1u);
  // The division is done in float and only then widened, so the stored double keeps the float
  // rounding error. The expected figure has to be computed the same way.
  EXPECT_EQ(lines[0]["revenue"].get<double>(), static_cast<double>(1500.0f / 1000000.0f));
  EXPECT_NE(lines[0]["revenue"].get<double>(), 0.0015);  // the float figure, not the exact one
  EXPECT_EQ(lines[0]["currency"], "USD");
  EXPECT_EQ(lines[0]["adNetwork"], "Admob_Native");
  EXPECT_EQ(lines[0]["adType"], 2);
  // Passed in as "Level_Reward"; the record holds it in lower case.
  EXPECT_EQ(lines[0]["adPlacementName"], "level_reward");
}

TEST(AnalyticsFronts, EventsBeforeStartUpAreLoggedAndDropped) {
  ServicesWorld w;
  auto* f = firebasecall::Instance();
  ASSERT_NE(f, nullptr);
  // The logged line starts with the initialized flag, so it reads "False" here and "True" for the
  // late event. The early event is not queued: it is still absent after start-up completes.
  f->Event("Early_Event");
  EXPECT_TRUE(w.Logged("False Early_Event"));
  w.Seconds(0.5);  // the dependency check answers
  ASSERT_TRUE(f->firebaseInitialized);
  f->Event("Late_Event");
  EXPECT_TRUE(w.Logged("True Late_Event"));
  EXPECT_FALSE(w.HasEvent("Early_Event"));
  EXPECT_TRUE(w.HasEvent("Late_Event"));
  EXPECT_TRUE(w.Logged("Enabling data collection."));
}

TEST(AnalyticsFronts, LevelFunnelGoesToAllThreeServices) {
  ServicesWorld w;
  w.Seconds(0.5);
  // Taken after start-up, so that the exact comparisons below see only the funnel's own records.
  const auto mark = w.Mark();
  LevelEvents::LevelStarted(1);
  LevelEvents::LevelCompleted(1);
  EXPECT_EQ(w.Events("events", mark),
            (std::vector<std::string>{"Start_Level_1", "Complete_Level_1"}));
  auto progression = w.Lines("progression", mark);
  ASSERT_EQ(progression.size(), 2u);
  EXPECT_EQ(progression[0]["event"], "Start_Level_1");
  EXPECT_EQ(progression[0]["status"], "Start");
  EXPECT_EQ(progression[1]["status"], "Complete");
  auto custom = w.Lines("custom", mark);
  ASSERT_EQ(custom.size(), 2u);
  EXPECT_EQ(custom[0]["json"], R"({"Level_1":"Start"})");
  EXPECT_EQ(custom[1]["json"], R"({"Level_1":"Complete"})");
}
