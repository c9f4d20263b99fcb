#include "story/StoryModeLevelController.h"

#include "engine_api/SceneManager.h"
#include "story/StoryLevel1.h"
#include "story/StoryLevel2.h"
#include "story/StoryLevel3.h"

void StoryModeLevelController::OnEnable() {
  auto handler = [this] { OnLevelComplete(); };
  StoryLevel1::OnLevelComplete().Add(this, handler);
  StoryLevel2::OnLevelComplete().Add(this, handler);
  StoryLevel3::OnLevelComplete().Add(this, handler);
}

void StoryModeLevelController::OnDisable() {
  StoryLevel1::OnLevelComplete().Remove(this);
  StoryLevel2::OnLevelComplete().Remove(this);
  StoryLevel3::OnLevelComplete().Remove(this);
}

void StoryModeLevelController::OnReloadClicked() { kw::SceneManager::LoadScene(0); }
