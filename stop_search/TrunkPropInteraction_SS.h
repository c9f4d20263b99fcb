#pragma once
// A loose item in the trunk. A touch on a `good` item flies it up (its own animation), closes its
// collider so it cannot be touched again, and counts it; a `gun` lies where it is and ignores
// touches.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Effects.h"
#include "engine_api/Event.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"

enum class TrunkPropType : int { good = 0, gun = 1 };

class TrunkPropInteraction_SS : public kw::Component {
 public:
  TrunkPropType trunkPropType = TrunkPropType::good;
  kw::Ref<kw::Outline> propOutline;  // held, not read
  std::string propUpAnimationName;

  static kw::Event<>& onTouchedTrunkProp() { return kw::World::Current().Statics<Events>().prop; }

  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const kw::PointerEventData& e) override;

 private:
  struct Events {
    kw::Event<> prop;
  };
};
