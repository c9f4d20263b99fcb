#include "services/UmpManager.h"

#include "engine_api/Debug.h"
#include "engine_api/services/ConsentSdk.h"
#include "services/ServiceAccess.h"

// The consent step runs when the start scene starts, beside the ad SDKs: the mediation SDK only
// starts once the remote values arrive, and the consent answer is not waited for.
void UmpManager::Start() {
  auto& consent = svc::Get().consent;
  if (!consent) return;
  kw::Ref<UmpManager> self(this);
  consent->RequestConsentInfoUpdate([self](const std::string& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void UmpManager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) {
    kw::Debug::Log("Consent information update failed: " + error);
    return;
  }
  auto& consent = svc::Get().consent;
  if (consent && consent->IsConsentFormAvailable()) LoadForm();
}

void UmpManager::LoadForm() {
  auto& consent = svc::Get().consent;
  if (!consent) return;
  kw::Ref<UmpManager> self(this);
  consent->LoadConsentForm([self](const std::string& error) {
    if (self) self->OnLoadConsentForm(error);
  });
}

void UmpManager::OnLoadConsentForm(const std::string& error) {
  if (!error.empty()) {
    kw::Debug::Log("Consent form failed to load: " + error);
    return;
  }
  auto& consent = svc::Get().consent;
  if (!consent || consent->consentStatus() != kw::ConsentStatus::Required) return;
  kw::Ref<UmpManager> self(this);
  consent->ShowConsentForm([self](const std::string& showError) {
    if (self) self->OnShowForm(showError);
  });
}

void UmpManager::OnShowForm(const std::string& error) {
  if (!error.empty()) {
    kw::Debug::Log("Consent form failed to show: " + error);
    return;
  }
  kw::Debug::Log("Consent form closed");
}
