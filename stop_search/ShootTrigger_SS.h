#pragma once
// The crosshair's sensing volume: while it rests on the suspect ("Robber_2") the aim meter fills,
// 2 s to full; a full meter reports the aim once and ends aiming. Leaving the suspect empties it.
#include "engine_api/Component.h"
#include "engine_api/Event.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

class ShootTrigger_SS : public kw::Component {
 public:
  kw::Ref<kw::Image> fillImage;
  bool once = false;

  static kw::Event<>& OnAimComplete() { return kw::World::Current().Statics<Events>().aim; }

  void OnTriggerStay(kw::Collider& other) override;
  void OnTriggerExit(kw::Collider& other) override;

 private:
  struct Events {
    kw::Event<> aim;
  };
};
