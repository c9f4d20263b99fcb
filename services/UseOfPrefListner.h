#pragma once
// Starts the native preference bridge and keeps its object across scene loads.
#include "engine_api/Component.h"

namespace Varnholt {

class UseOfPrefListner : public kw::Component {
 public:
  void Awake() override;
  void OnSceneLoaded(int buildIndex) override;

  void SetHandler();
  void SetWaitTimer();
};

}  // namespace Varnholt
