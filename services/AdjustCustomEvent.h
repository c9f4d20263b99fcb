#pragma once
// Front of the attribution SDK: ad-revenue records of mediated and direct-network ads.
#include <string>

#include "engine_api/Component.h"
#include "frame/FirstInstance.h"
#include "engine_api/services/AdMediationSdk.h"
#include "engine_api/services/DirectAdNetwork.h"

class AdjustCustomEvent : public FirstInstance<AdjustCustomEvent> {
 public:
  // Set by each instance when it wakes (the last one wins).

  void SendMaxRevEvent(const std::string& adUnitId, const kw::MediatedAdInfo& adInfo);
  void SendAdmobRevEvent(const kw::AdValue& adValue);

  void Awake() override;
};
