#include "engine_api/World.h"
#include "scenes/SceneBuilders.h"

// The mode's level contents go under this root; until they are built the scene is an empty level.
void BuildStoryScene(kw::World& world) { world.CreateGameObject("StoryLevels"); }
