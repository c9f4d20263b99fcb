#include "scenes/StartServicesBuilder.h"

#include "engine_api/World.h"
#include "services/AdMob_GP.h"
#include "services/AdjustCustomEvent.h"
#include "services/AdsManager.h"
#include "services/Data_GP.h"
#include "services/RewardedAdsController.h"
#include "services/UmpManager.h"
#include "services/UseOfPrefListner.h"
#include "services/firebasecall.h"
#include "services/CheckInternet.h"
#include "services/ServiceSettings.h"
#include "engine_api/UI.h"
#include "scenes/hud/HudWidgets.h"

namespace {

kw::GameObject* UiChild(kw::World& world, const char* name, kw::GameObject& parent) {
  auto* go = world.CreateGameObject(name, &parent.transform());
  kw::RectTransform::Ensure(*go);
  return go;
}

// The gate and its "no internet" panel: a canvas over everything else, a dark cover that catches
// every touch, a message and the retry button.
void BuildConnectivityGate(kw::World& world) {
  auto* gateObject = world.CreateGameObject("CheckInternet");
  auto* gate = gateObject->AddComponent<CheckInternet>();

  auto* canvasObject = world.CreateGameObject("NoInternetCanvas", &gateObject->transform());
  kw::RectTransform::Ensure(*canvasObject);
  canvasObject->AddComponent<kw::Canvas>()->sortingOrder = 1000;

  auto* panel = UiChild(world, "NoInternetPanel", *canvasObject);
  panel->GetComponent<kw::RectTransform>()->StretchToParent();
  panel->AddComponent<kw::Image>()->color = kw::Color{0.05f, 0.07f, 0.12f, 0.85f};

  // The same card and button as every other panel: the sign, the message and the retry.
  kw::GameObject* card = hud::Node(world, panel, "Card", {{0, 0}, {900, 760}});
  hud::AddCard(card);
  hud::Panel(world, card, "Icon", {{0, 230}, {170, 170}}, hud::Rgba(242, 201, 76), "NoInternetIcon")
      ->raycastTarget = false;
  kw::Text* title = hud::Label(world, card, "Title", "No Internet Connection", {{0, 80}, {820, 90}}, 60,
                               hud::Rgba(255, 215, 64));
  title->fontStyle = kw::FontStyle::Bold;
  hud::Label(world, card, "Message", "Please check your connection and try again.", {{0, -30}, {780, 120}}, 42);
  kw::Ref<CheckInternet> gateRef(gate);
  hud::MakeButton(world, card, "RetryButton", "RETRY", {{0, -230}, {440, 140}}, hud::Rgba(39, 174, 96),
                  [gateRef] {
                    if (gateRef) gateRef->Retry();
                  });

  panel->SetActive(false);
  gate->PanelToShow = kw::Ref<kw::GameObject>(panel);
}

}  // namespace

// The services that live for the whole run. They are placed once: when the start scene is built
// again during a run (a restart through the router), the surviving set keeps serving and no second
// copy initialises the SDKs or registers callbacks again, so every paid reward is granted once.
void BuildStartSceneServices(kw::World& world) {
  if (AdsManager::Insatance()) return;
  const ServiceSettings settings = ServiceSettings::Defaults();

  // The analytics fronts first: the ad manager's wake initialises the progression service and
  // subscribes to the remote values that the analytics front fetches.
  auto* analytics = world.CreateGameObject("FirebaseCall");
  analytics->AddComponent<firebasecall>();
  world.CreateGameObject("AdjustCustomEvent")->AddComponent<AdjustCustomEvent>();

  auto* data = world.CreateGameObject("Data_GP");
  data->AddComponent<Data_GP>();
  data->AddComponent<RewardedAdsController>();

  auto* ads = world.CreateGameObject("AdsManager");
  auto* manager = ads->AddComponent<AdsManager>();
  manager->MaxSdkKey = settings.maxSdkKey;
  manager->InterstitialAdUnitId = settings.interstitialAdUnitId;
  manager->RewardedAdUnitId = settings.rewardedAdUnitId;
  manager->BannerAdUnitId = settings.bannerAdUnitId;
  manager->MRecAdUnitId = settings.mrecAdUnitId;
  manager->AppOpenAdUnitId = settings.appOpenAdUnitId;
  ads->AddComponent<UmpManager>();

  // AdMob_GP reads its unit identifiers as it wakes, so its object starts switched off.
  auto* direct = world.CreateGameObject("AdMob_GP");
  direct->SetActive(false);
  auto* admob = direct->AddComponent<AdMob_GP>();
  admob->interstitialID = settings.directInterstitialId;
  admob->rewardedID = settings.directRewardedId;
  direct->SetActive(true);

  world.CreateGameObject("PrefListner")->AddComponent<Varnholt::UseOfPrefListner>();

  BuildConnectivityGate(world);
}
