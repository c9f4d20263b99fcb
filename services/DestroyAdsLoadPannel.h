#pragma once
// Removes the short "loading ad" overlay it sits on, 0.3 seconds after it is shown.
#include "engine_api/Component.h"

class DestroyAdsLoadPannel : public kw::Component {
 public:
  void OnEnable() override;
};
