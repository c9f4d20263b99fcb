// The run-long services of the start scene in a run that changes scenes: they keep serving in the
// next scene, and a second build of the start scene adds no second copy.
#include <gtest/gtest.h>

#include "engine_api/SceneManager.h"
#include "frame/PrefsManager.h"
#include "services/AdsManager.h"
#include "patrol_hud/UIController.h"
#include "services/IapPanel.h"
#include "services/ServiceSettings.h"
#include "tests/services/ServicesWorld.h"

TEST(StartSceneServices, AdsPayAndReportInLaterScenesAndAfterTheStartSceneReturns) {
  auto scenes = std::make_shared<kw::SceneRegistry>();
  scenes->Add({0, "Start", [](kw::World& w) { BuildStartSceneServices(w); }});
  scenes->Add({1, "GamePlay", [](kw::World& w) {
                 kw::GameObject* hud = w.CreateGameObject("HUD");
                 hud->AddComponent<UIController>();  // takes the menu cash
                 w.CreateGameObject("IapPanel", &hud->transform())->AddComponent<IapPanel>();
               }});
  kw::WorldOptions wo;
  wo.scenes = scenes;
  kw::World world(wo);
  world.MakeCurrent();
  PlatformOptions o = Options("fill=1,duration=1", "Is_Show_Add_Ads=true");
  o.dataDir = ":memory:";
  InstallPlatformServices(world, o);
  auto& analytics = *kwp::InstalledOf(world).analytics;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  };
  world.LoadFirstScene(0);
  frames(60);

  for (int start : {1, 0, 1}) {  // the patrol scene, the start scene again, the patrol scene
    kw::SceneManager::LoadScene(start);
    frames(4 * 60);  // loads retried or filled, the ads ready
  }
  ASSERT_EQ(world.FindObjectsOfType<AdsManager>().size(), 1u);
  ASSERT_NE(IapPanel::Instance(), nullptr);

  const int cash = PrefsManager::GetCash();
  const std::size_t mark = analytics.size();
  IapPanel::Instance()->ShowRewardedAd(5);
  frames(3 * 60);
  EXPECT_EQ(PrefsManager::GetCash(), cash + 1000);  // paid once

  std::vector<std::string> services;
  for (auto& l : analytics.Since(mark))
    if (l["event"] != "Max_Rewarded_Show" && l["event"] != "ad") services.push_back(l["service"]);
  // The impression goes to all three services that take revenue, then the reward's two records.
  EXPECT_EQ(services, (std::vector<std::string>{"events", "custom", "attribution", "events",
                                                "custom"}));
}

TEST(StartSceneServices, AccountSettingsHaveTheirForms) {
  const ServiceSettings s = ServiceSettings::Defaults();
  EXPECT_TRUE(ServiceSettings::IsValidSdkKey(s.maxSdkKey)) << s.maxSdkKey.size();
  for (const auto* id : {&s.interstitialAdUnitId, &s.rewardedAdUnitId, &s.bannerAdUnitId,
                         &s.mrecAdUnitId, &s.appOpenAdUnitId})
    EXPECT_TRUE(ServiceSettings::IsValidAdUnitId(*id)) << *id;
  for (const auto* id : {&s.directInterstitialId, &s.directRewardedId})
    EXPECT_TRUE(ServiceSettings::IsValidDirectUnitId(*id)) << *id;
  // The checks refuse near misses.
  EXPECT_FALSE(ServiceSettings::IsValidSdkKey(s.maxSdkKey.substr(1)));
  EXPECT_FALSE(ServiceSettings::IsValidSdkKey(s.maxSdkKey.substr(1) + "+"));
  EXPECT_FALSE(ServiceSettings::IsValidAdUnitId("3F9A1C7E5B2D8A40"));
  EXPECT_FALSE(ServiceSettings::IsValidDirectUnitId("ca-app-pub-4719305826193047-6150374829"));
}
