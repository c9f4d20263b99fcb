#include "services/IapPanel.h"

#include "engine_api/World.h"
#include "engine_api/services/AdMediationSdk.h"
#include "services/Data_GP.h"
#include "services/RewardedAdsController.h"
#include "services/ServiceAccess.h"

namespace {
struct Slot {
  kw::Ref<IapPanel> instance;
};
Slot& S() { return kw::World::Current().Statics<Slot>(); }
}  // namespace

IapPanel* IapPanel::Instance() { return S().instance.Get(); }

void IapPanel::OnEnable() {
  if (!Instance()) S().instance = kw::Ref<IapPanel>(this);
}

void IapPanel::ShowRewardedAd(int AdType) {
  Data_GP::AdType() = AdType;
  if (auto* controller = RewardedAdsController::Instance()) controller->ShowRewardedAd();
}

void IapPanel::ShowDebugger() {
  if (auto& m = svc::Get().mediation) m->ShowMediationDebugger();
}

void IapPanel::Back() { gameObject().SetActive(false); }
