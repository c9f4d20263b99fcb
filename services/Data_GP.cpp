/*
 * Links an ad request to its later reward through a code kept in the world's statics, so neither
 * side needs a component instance.
 */
#include "services/Data_GP.h"

#include "engine_api/Debug.h"
#include "engine_api/World.h"
#include "services/RewardRoute.h"

namespace {
struct Statics {
  int AdType = 0;
};
}  // namespace

int& Data_GP::AdType() { return kw::World::Current().Statics<Statics>().AdType; }

void Data_GP::Awake() { world().DontDestroyOnLoad(&gameObject()); }

void Data_GP::Start() { kw::Debug::Log("I Exist"); }

void Data_GP::RewardedAdWatched() { RewardRoute::Grant(AdType()); }
