#pragma once
// The consent SDK: asks for the user's consent information and shows a consent form when one is
// required. Answers arrive on the main thread; an empty error text means success.
#include <functional>
#include <string>

namespace kw {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual void RequestConsentInfoUpdate(std::function<void(const std::string& error)> done) = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(std::function<void(const std::string& error)> done) = 0;
  virtual void ShowConsentForm(std::function<void(const std::string& error)> done) = 0;
};

}  // namespace kw
