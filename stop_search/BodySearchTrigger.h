#pragma once
// The scanner's sensing volume: every physics step an item stays inside, the meter fills (2 s to
// full); a full meter reveals the item (it flies out of the scanner's reach and its question mark
// turns into its picture). Finding both the gun and the knife ends the search. Leaving an item
// empties the meter, so a find needs 2 s of unbroken overlap.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Event.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

class BodySearchProp;

class BodySearchTrigger : public kw::Component {
 public:
  kw::Ref<kw::Image> fillImage;
  kw::Ref<kw::Image> questionMarkImageGun, questionMarkImageKnife;
  std::string gunSprite, knifeSprite;
  int doneProps = 0;

  static kw::Event<>& onSearchComplete() { return kw::World::Current().Statics<Events>().complete; }

  void OnTriggerStay(kw::Collider& other) override;
  void OnTriggerExit(kw::Collider& other) override;

 private:
  struct Events {
    kw::Event<> complete;
  };
  kw::Task Reveal(kw::Ref<BodySearchProp> item);
};
