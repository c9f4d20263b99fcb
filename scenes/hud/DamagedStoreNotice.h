#pragma once
// Tells the player, in the game, that the saved progress was found damaged at start and set
// aside: a card over the top of whatever screen is up, with an OK button (also the back key's),
// kept across scene loads until the player has read it. The store is set aside only in the run
// that found it damaged, so the notice comes once, not at every launch.
#include <string>

#include "engine_api/World.h"

// The notice's root object ("DamagedStoreNotice"); `keptAt` is where the damaged file now lies.
kw::GameObject* ShowDamagedStoreNotice(kw::World& world, const std::string& keptAt);
