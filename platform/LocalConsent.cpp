/*
 * Each request posts its reply to the ServicePump with a short delay, and an empty string passed
 * to done means success.
 */
#include "platform/LocalConsent.h"

#include "platform/ServicePump.h"

namespace kwp {

void LocalConsent::RequestConsentInfoUpdate(std::function<void(const std::string&)> done) {
  // The callback captures this, so the object must still exist when the pump runs it.
  pump_.Post(0.1, [this, done = std::move(done)] {
    if (answer_ == "error") {
      done("Consent information could not be requested");
      return;
    }
    // Any answer other than "error" or "required" counts as not required.
    status_ = answer_ == "required" ? kw::ConsentStatus::Required : kw::ConsentStatus::NotRequired;
    done("");
  });
}

void LocalConsent::LoadConsentForm(std::function<void(const std::string&)> done) {
  pump_.Post(0.1, [done = std::move(done)] { done(""); });
}

void LocalConsent::ShowConsentForm(std::function<void(const std::string&)> done) {
  pump_.Post(0.5, [this, done = std::move(done)] {
    status_ = kw::ConsentStatus::Obtained;
    done("");
  });
}

}  // namespace kwp
