#pragma once
// Picks the graphics quality from the device's memory when its scene starts: the top level with
// post-processing and fog on roomy devices, fog only in the middle, neither on small ones.
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class QualityCheck : public SceneSingleton<QualityCheck> {
 public:
  int _Ram = 0;  // device memory, MB
  int _LowRam = 2048;
  int _HighRam = 4096;

  // Class-wide flags read by the post-processing switch and the environment's fog.
  static bool& postEffectActive() { return Flags().postEffectActive; }
  static bool& useFog() { return Flags().useFog; }

  // Runs before the fog switch and the post-processing switch read the flags.
  int ExecutionOrder() const override { return -80; }
  void Start() override;

  // The quality level for a memory size, with the flags it sets.
  struct Choice {
    int level;
    bool postEffect;
    bool fog;
  };
  Choice Decide(int ramMb) const;

 private:
  struct QualityFlags {
    bool postEffectActive = false;
    bool useFog = false;
  };
  static QualityFlags& Flags() { return kw::World::Current().Statics<QualityFlags>(); }
};
