/*
 * Binds three named messages to handlers that step the stored level index or reload. Stepping only
 * writes the store; the scene changes when a reload is asked for.
 */
#include "frame/LevelTesting.h"
#include "frame/StoredSum.h"

#include "frame/GameController.h"
#include "frame/PrefsManager.h"

LevelTesting::LevelTesting() {
  BindMessage("OnNextLevel", [this](const kw::MessageArg&) { OnNextLevel(); });
  BindMessage("OnPreviousLevel", [this](const kw::MessageArg&) { OnPreviousLevel(); });
  BindMessage("OnReloadLevel", [this](const kw::MessageArg&) { OnReloadLevel(); });
}

void LevelTesting::OnNextLevel() { PrefsManager::SetCurrentLevel(StoredSum::Add(PrefsManager::GetCurrentLevel(), 1, "The level index")); }

// A stored index of 0 or below becomes 0.
void LevelTesting::OnPreviousLevel() {
  const int i = PrefsManager::GetCurrentLevel();
  PrefsManager::SetCurrentLevel(i > 0 ? i - 1 : 0);
}

void LevelTesting::OnReloadLevel() {
  if (GameController* gc = GameController::Instance()) gc->LoadLevel();
}
