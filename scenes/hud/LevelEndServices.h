#pragma once
// The services on the level end that every mode scene shares: the banner of the scene, the
// interstitial the level-complete panel asks for each time it shows, the rating prompt over it on
// the first catalogue entry, and the short "loading ad" card.
#include "engine_api/GameObject.h"
#include "engine_api/World.h"

void BuildLevelEndServices(kw::World& world, kw::GameObject* completePanel);
