#include "scenes/hud/LevelEndServices.h"

#include <string>

#include "services/Adscaller_GP.h"
#include "services/BannerManager.h"
#include "services/DestroyAdsLoadPannel.h"
#include "services/RateUsCaller.h"
#include "services/RateUsHandler.h"
#include "services/ReviewManger.h"
#include "scenes/hud/HudWidgets.h"

using hud::Place;
using hud::Rgba;

namespace {

// The star panel on the level-complete panel. The caller decides on every level end whether it
// shows (first catalogue entry, never rated); while it is up the level-end buttons are hidden,
// so the player answers it before moving on.
void BuildRatingPrompt(kw::World& world, kw::GameObject* completePanel) {
  kw::GameObject* rateUs = hud::Cover(world, completePanel, "RateUs");
  kw::GameObject* panel = hud::Cover(world, rateUs, "RatePanel");
  hud::AddImage(panel, Rgba(0, 0, 0, 0.8f));
  kw::GameObject* box = hud::Node(world, panel, "Box", {{0, 0}, {920, 720}});
  hud::AddCard(box);
  hud::Label(world, box, "Title", "Enjoying your patrol?", {{0, 240}, {860, 110}}, 66,
             Rgba(255, 215, 64));
  hud::Label(world, box, "Text", "Tap the stars to rate Kerbwatch.", {{0, 120}, {860, 80}}, 44);

  // The review flow runs when this object first shows, so it sits beside the star panel: the
  // panel closes in the same step that shows it.
  kw::GameObject* review = hud::Node(world, rateUs, "Review", {{0, 0}, {10, 10}});
  review->AddComponent<ReviewManger>();
  review->SetActive(false);

  auto* handler = panel->AddComponent<RateUsHandler>();
  handler->RatePannel = panel;
  handler->ReviewObject = review;
  for (const char* name : {"GetCashButton", "NoThanksButton"})
    if (kw::Transform* t = completePanel->transform().Find(name))
      handler->ToHideOnEnableObjects.emplace_back(&t->gameObject());

  kw::Ref<RateUsHandler> handlerRef(handler);
  for (int i = 0; i < 5; ++i) {
    const float share = static_cast<float>(i + 1) / 5.0f;
    // An empty star that fills gold when tapped (the filled star is its child).
    auto* star = hud::MakeButton(world, box, "Star" + std::to_string(i + 1), "",
                                 {{-320.0f + i * 160.0f, -60}, {140, 140}}, kw::Color::White(),
                                 [handlerRef, share] {
                                   if (handlerRef) handlerRef->FillImage(share);
                                 });
    star->GetComponent<kw::Image>()->sprite = "StarEmpty";
    kw::GameObject* fill = hud::Cover(world, &star->gameObject(), "Fill");
    hud::AddImage(fill, kw::Color::White(), "StarFilled")->raycastTarget = false;
    fill->SetActive(false);
    handler->AllStars.emplace_back(fill);
  }
  handler->Hand = hud::PointerMark(world, box, "Hand", {{320, -210}, {110, 110}});
  panel->SetActive(false);

  rateUs->AddComponent<RateUsCaller>()->RateUsPanel = panel;
}

// A short "loading ad" card over the level end; it removes itself 0.3 s after it shows, before
// the delayed interstitial comes up. It takes no touches, so the panel stays usable under it.
void BuildAdLoadingOverlay(kw::World& world, kw::GameObject* completePanel) {
  kw::GameObject* overlay = hud::Node(world, completePanel, "AdLoading", {{0, -800}, {560, 90}});
  hud::AddImage(overlay, Rgba(0, 0, 0, 0.7f))->raycastTarget = false;
  hud::AddText(hud::Cover(world, overlay, "Text"), "Loading ad...", 40)->raycastTarget = false;
  overlay->SetActive(false);
  overlay->AddComponent<DestroyAdsLoadPannel>();
  overlay->SetActive(true);  // shows with the panel
}

}  // namespace

void BuildLevelEndServices(kw::World& world, kw::GameObject* completePanel) {
  world.CreateGameObject("BannerManager")->AddComponent<BannerManager>();
  if (!completePanel) return;
  BuildRatingPrompt(world, completePanel);
  BuildAdLoadingOverlay(world, completePanel);
  // The level end asks for an interstitial each time it shows, a moment after the panel is up.
  auto* ad = completePanel->AddComponent<Adscaller_GP>();
  ad->isLoading = true;
  ad->isDelay = true;
  ad->delayTime = 1000;
}
