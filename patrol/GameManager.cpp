/*
 * Prepares the patrol scene: upgrade hint first, then the tutorial while the fake level is 0, and
 * last the level itself, built in a callback given to LevelStart.
 */
#include "patrol/GameManager.h"

#include "engine_api/Application.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "frame/LevelStart.h"
#include "frame/PrefsManager.h"

void GameManager::Start() {
  // The saved flag makes the hint appear once, on the first start at a level other than 0.
  if (PrefsManager::GetCurrentLevel() != 0 && kw::PlayerPrefs::GetInt("UpgradeHandShown") != 1) {
    UpgradeHandOnOff(true);
    kw::PlayerPrefs::SetInt("UpgradeHandShown", 1);
  }
  if (PrefsManager::GetFakeLevelPref() == 0 && tutorialManager) tutorialManager->SetActive(true);

  // The catalogue and the list of level contents must agree; a mismatch stops the level start.
  LevelStart::Open(*this, "Patrol", static_cast<int>(_AllLevelsPrefabs.size()), [this](int levelNo) {
    // levelNo must be a valid index into the list whose size LevelStart was given.
    levelContent = world().Instantiate(_AllLevelsPrefabs[levelNo]);
    return true;
  });
}

void GameManager::UpgradeHandOnOff(bool state) {
  for (auto& hand : upgrageBttnHand)
    if (hand) hand->SetActive(state);
}

void GameManager::ExitGame() { kw::Application::Quit(); }

void GameManager::TimeScale() { kw::Time::SetTimeScale(1.0f); }
