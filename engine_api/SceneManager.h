#pragma once
// Scenes by build index: 0 start, 1 highway patrol, 2 story, 3 stop-and-search ("KerbwatchSS"),
// 4 speed-scan. A load request returns at once; the old scene keeps running until the switch at
// the start of a later frame. The switch disables and destroys every object not marked to
// survive, then builds the new scene afresh (always, also when it is the one showing), runs its
// Awake/OnEnable, raises the scene-loaded notification, then its start pass.
//
// The builders by build index have their own header (SceneRegistry.h), included here.
#include <memory>
#include <string>
#include <string_view>

#include "engine_api/SceneRegistry.h"

namespace kw {

// Progress of an asynchronous load.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
};

class SceneManager {
 public:
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Same, as a synchronous-looking call: the switch still happens at the next frame boundary.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static int GetActiveSceneBuildIndex();
  static std::string GetActiveSceneName();
  static int sceneCountInBuildSettings();
};

}  // namespace kw
