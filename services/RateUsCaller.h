#pragma once
// Offers the rating panel while the player is on the first catalogue entry and has never rated.
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"

class RateUsCaller : public kw::Component {
 public:
  kw::Ref<kw::GameObject> RateUsPanel;
  void OnEnable() override;
};
