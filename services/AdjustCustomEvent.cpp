/*
 * Turns a paid ad impression into a US dollar revenue record and hands it to the attribution SDK.
 * Without an SDK both senders return quietly, so callers need not check for one.
 */
#include "services/AdjustCustomEvent.h"

#include "services/AdmobRevenue.h"

#include "engine_api/World.h"
#include "engine_api/services/AttributionSdk.h"
#include "services/ServiceAccess.h"

void AdjustCustomEvent::Awake() {
  Claim();
  // Revenue is paid in every scene, long after the start scene is gone.
  world().DontDestroyOnLoad(&gameObject());
}

void AdjustCustomEvent::SendMaxRevEvent(const std::string& adUnitId,
                                        const kw::MediatedAdInfo& adInfo) {
  auto& sdk = svc::Get().attribution;
  if (!sdk) return;
  kw::AttributionAdRevenue r;
  r.source = "applovin_max_sdk";
  r.revenue = adInfo.revenue;
  r.currency = "USD";
  r.adRevenueNetwork = adInfo.networkName;
  // The unit is prefixed with its format: format "BANNER" and unit "abc" give "BANNER_abc".
  r.adRevenueUnit = adInfo.adFormat + "_" + adUnitId;
  sdk->TrackAdRevenue(r);
}

void AdjustCustomEvent::SendAdmobRevEvent(const kw::AdValue& adValue) {
  auto& sdk = svc::Get().attribution;
  if (!sdk) return;
  kw::AttributionAdRevenue r;
  r.source = "admob_sdk";
  r.revenue = AdmobRevenue(adValue);
  r.currency = "USD";
  sdk->TrackAdRevenue(r);
}
