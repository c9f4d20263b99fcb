#pragma once
// Scenes by build index: 0 start, 1 highway patrol, 2 story, 3 stop-and-search ("KerbwatchSS"),
// 4 speed-scan. A load request returns at once; the old scene keeps running until the switch at
// the start of a later frame. The switch disables and destroys every object not marked to
// survive, then builds the new scene afresh (always, also when it is the one showing), runs its
// Awake/OnEnable, raises the scene-loaded notification, then its start pass.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class World;

struct SceneDef {
  int buildIndex;
  std::string name;
  // Builds every object of the scene into the current world.
  std::function<void(World&)> build;
};

class SceneRegistry {
 public:
  void Add(SceneDef def);
  const SceneDef* ByIndex(int buildIndex) const;
  const SceneDef* ByName(std::string_view name) const;
  const std::vector<SceneDef>& All() const { return scenes_; }

 private:
  std::vector<SceneDef> scenes_;
};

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
