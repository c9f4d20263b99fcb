#pragma once
// Picks the quality level from the device memory and sets the class-wide post-effect and fog
// flags. This first form holds the flags the environment reads.
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class QualityCheck : public SceneSingleton<QualityCheck> {
 public:
  static bool& postEffectActive() { return kw::World::Current().Statics<Flags>().postEffectActive; }
  static bool& useFog() { return kw::World::Current().Statics<Flags>().useFog; }

 private:
  struct Flags {
    bool postEffectActive = false;
    bool useFog = false;
  };
};
