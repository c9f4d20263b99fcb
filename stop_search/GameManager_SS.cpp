/*
 * Switches on the level object chosen by the catalogue's number, then hands over to LevelStart for
 * the start screen and the report.
 */
#include "stop_search/GameManager_SS.h"

#include "frame/LevelStart.h"
#include "presentation/SoundManager.h"

void GameManager_SS::Start() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(sound->kwSSGameplayMusic);
  const auto levelNo = LevelStart::CurrentLevelNo("Stop-and-search", static_cast<int>(levels.size()));
  // Without a valid number nothing is reported.
  if (!levelNo) return;
  if (kw::GameObject* level = levels[*levelNo].Get()) level->SetActive(true);
  OnGameStart();
  LevelStart::Report();
}

void GameManager_SS::OnGameStart() { StartAsync(LevelStart::StartScreen()); }
