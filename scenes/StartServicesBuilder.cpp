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
  panel->AddComponent<kw::Image>()->color = kw::Color{0.05f, 0.07f, 0.12f, 0.92f};

  auto* message = UiChild(world, "Message", *panel);
  auto* messageRect = message->GetComponent<kw::RectTransform>();
  messageRect->anchoredPosition = {0, 160};
  messageRect->sizeDelta = {900, 300};
  auto* text = message->AddComponent<kw::Text>();
  text->text = "No Internet Connection\nPlease check your connection and try again.";
  text->fontSize = 56;
  text->alignment = kw::TextAnchor::MiddleCenter;
  text->color = kw::Color::White();

  auto* retry = UiChild(world, "RetryButton", *panel);
  auto* retryRect = retry->GetComponent<kw::RectTransform>();
  retryRect->anchoredPosition = {0, -180};
  retryRect->sizeDelta = {420, 140};
  retry->AddComponent<kw::Image>()->color = kw::Color{0.13f, 0.55f, 0.95f, 1};
  auto* button = retry->AddComponent<kw::Button>();
  kw::Ref<CheckInternet> gateRef(gate);
  button->onClick.AddSceneBinding([gateRef] {
    if (gateRef) gateRef->Retry();
  });
  auto* label = UiChild(world, "Text", *retry);
  label->GetComponent<kw::RectTransform>()->StretchToParent();
  auto* labelText = label->AddComponent<kw::Text>();
  labelText->text = "Retry";
  labelText->fontSize = 52;
  labelText->alignment = kw::TextAnchor::MiddleCenter;
  labelText->color = kw::Color::White();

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
