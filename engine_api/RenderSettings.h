#pragma once
// The loaded scene's sky, fog and ambient light, per world. Each scene load resets them to the
// defaults below before the scene's builder runs.
#include <string>

#include "engine_api/Math.h"

namespace kw {

// Sky and fog of the loaded scene (from the scene at each load; run-time changes last until the
// next load), and the quality level, which is global.
struct RenderSettingsData {
  bool fog = false;
  Color fogColor{0.7f, 0.75f, 0.8f, 1};
  float fogStartDistance = 50.0f;
  float fogEndDistance = 300.0f;
  std::string skybox;  // named sky material ("CityDay", "CityNight", "Desert")
  Color skyTop{0.35f, 0.55f, 0.85f, 1};
  Color skyBottom{0.8f, 0.85f, 0.9f, 1};
  Color ambient{0.4f, 0.4f, 0.45f, 1};
};

class RenderSettings {
 public:
  static RenderSettingsData& Get();  // of the current world
  static void ResetForScene();       // called by the world at each scene load
};

}  // namespace kw
