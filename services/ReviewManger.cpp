#include "services/ReviewManger.h"

#include <memory>
#include <string>

#include "engine_api/services/ReviewService.h"
#include "services/AdsManager.h"
#include "services/ServiceAccess.h"
#include "services/firebasecall.h"

namespace {
void SendEvent(const std::string& name) {
  if (auto* f = firebasecall::Instance()) f->Event(name);
}
}  // namespace

void ReviewManger::Start() {
  // The review overlay covers the game like an ad: its return must not bring an app-open ad.
  AdsManager::isInterstialAdPresent() = true;
  auto review = svc::Get().review;
  if (!review) return;
  review->RequestReviewFlow([](std::shared_ptr<kw::ReviewInfo> info, const std::string& error) {
    if (!error.empty()) {
      SendEvent("RateUs_Error_" + error);
      return;
    }
    auto service = svc::Get().review;
    if (!service) return;
    service->LaunchReviewFlow(std::move(info), [](const std::string& launchError) {
      if (!launchError.empty()) SendEvent("RateUs_Error_Lunch_" + launchError);
    });
  });
}
