#pragma once
// A local consent SDK with the answer chosen by --consent: "notrequired", "required" (a form is
// shown and accepted) or "error" (the information request fails).
#include <memory>
#include <string>

#include "engine_api/services/ConsentSdk.h"

namespace kwp {

class ServicePump;

class LocalConsent : public kw::ConsentSdk {
 public:
  LocalConsent(ServicePump& pump, std::string answer) : pump_(pump), answer_(std::move(answer)) {}
  void RequestConsentInfoUpdate(std::function<void(const std::string&)> done) override;
  kw::ConsentStatus consentStatus() const override { return status_; }
  bool IsConsentFormAvailable() const override { return answer_ == "required"; }
  void LoadConsentForm(std::function<void(const std::string&)> done) override;
  void ShowConsentForm(std::function<void(const std::string&)> done) override;

 private:
  ServicePump& pump_;
  std::string answer_;
  kw::ConsentStatus status_ = kw::ConsentStatus::Unknown;
};

}  // namespace kwp
