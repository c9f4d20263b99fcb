#include "story/StoryModeLevelController.h"

#include "engine_api/SceneManager.h"
#include "story/StoryLevel1.h"
#include "story/StoryLevel2.h"
#include "story/StoryLevel3.h"

// Subscribed while enabled; Listen ends each subscription when the component is disabled.
void StoryModeLevelController::OnEnable() {
  Listen(StoryLevel1::OnLevelComplete(), [this] { OnLevelComplete(); });
  Listen(StoryLevel2::OnLevelComplete(), [this] { OnLevelComplete(); });
  Listen(StoryLevel3::OnLevelComplete(), [this] { OnLevelComplete(); });
}

void StoryModeLevelController::OnReloadClicked() { kw::SceneManager::LoadScene(0); }
