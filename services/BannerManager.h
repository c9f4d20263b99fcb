#pragma once
// Shows the banner ad when its scene starts.
#include "engine_api/Component.h"

class BannerManager : public kw::Component {
 public:
  void Start() override;
};
