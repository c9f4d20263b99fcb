#pragma once
// A siren-light object of a patrol car; `myLight` is the part that flashes.
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

class LightComponents : public kw::Component {
 public:
  kw::Ref<kw::GameObject> myLight;
};
