#include "scenes/StartServicesBuilder.h"

#include "engine_api/World.h"

// Filled by the services work.
void BuildStartSceneServices(kw::World& /*world*/) {}
