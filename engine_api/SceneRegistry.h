#pragma once
// The scenes a world can load: a builder per build index and name, given to the world at its
// creation (scenes/GameScenes.cpp lists the game's).
#include <functional>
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

}  // namespace kw
