#pragma once
// Front of the attribution SDK: ad-revenue records of mediated and direct-network ads.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/services/AdMediationSdk.h"
#include "engine_api/services/DirectAdNetwork.h"

class AdjustCustomEvent : public kw::Component {
 public:
  // Set by each instance when it wakes (the last one wins).
  static AdjustCustomEvent* Instance();

  void SendMaxRevEvent(const std::string& adUnitId, const kw::MediatedAdInfo& adInfo);
  void SendAdmobRevEvent(const kw::AdValue& adValue);

  void Awake() override;
};
