#pragma once
// The trunk lid's touch area (or a van's rear doors): the first press or drag on it while the
// lid's outline blinks (the camera rests on the trunk-side view) opens the trunk, once a level.
#include "engine_api/Component.h"
#include "engine_api/Effects.h"
#include "engine_api/Event.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"

class TrunkLidInteraction_SS : public kw::Component {
 public:
  bool once = false;
  // The lid's outline: the lid takes a touch only while it runs (it is removed once the trunk
  // opens). Unset, the lid takes a touch at any time.
  kw::Ref<kw::Outline> outlineGate;
  bool gated = false;

  static kw::Event<>& onTouchedTrunkLid() { return kw::World::Current().Statics<Events>().lid; }

  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const kw::PointerEventData& e) override;
  void OnDrag(const kw::PointerEventData& e) override;

 private:
  struct Events {
    kw::Event<> lid;
  };
  void Touched();
};
