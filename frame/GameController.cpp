#include "frame/GameController.h"

#include <stdexcept>
#include <string>

#include "engine_api/Debug.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "frame/AppOpenAdOffer.h"
#include "frame/FirstLoadGate.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"

void GameController::Start() {
  // A duplicate from a second load of the start scene is destroyed as it wakes; it must never
  // route a second time.
  if (!IsPersistentInstance()) return;
  LoadLevel();
}

Level GameController::GetLevelInfo(int num) const {
  if (num < 0 || num >= static_cast<int>(AllLevelsData.size()))
    throw std::out_of_range("level catalogue has no entry " + std::to_string(num) + " (it holds " +
                            std::to_string(AllLevelsData.size()) + ")");
  return AllLevelsData[static_cast<std::size_t>(num)];
}

void GameController::LoadLevel() { StartAsync(LoadLevelSequence()); }

kw::Task GameController::LoadLevelSequence() {
  if (PrefsManager::GetComeFromSplash() == 1) {
    if (UIController* ui = UIController::Instance(); ui && ui->loadingPanel)
      ui->loadingPanel->SetActive(true);
    // The panel comes down once the services the first level relies on have settled, so the
    // level starts with its remote values read; loadingDelayTime bounds the wait. It stays up for
    // one frame at least: the rest of the start scene wakes before the first level loads.
    const double until = kw::Time::realtimeSinceStartup() + loadingDelayTime / 1000.0;
    do {
      co_await kw::Delay{0};
    } while (!FirstLoadGate::Settled() && kw::Time::realtimeSinceStartup() < until);
    AppOpenAdOffer::ShowAdIfReady();
  } else {
    if (UIController* ui = UIController::Instance(); ui && ui->fadeInLevelEnd)
      ui->fadeInLevelEnd->SetActive(true);
  }

  if (AllLevelsData.empty()) {
    kw::Debug::LogError("Level catalogue is empty: no level to load");
    co_return;
  }
  int i = PrefsManager::GetCurrentLevel();
  // A negative index is as much outside the catalogue as one past its end.
  if (i < 0 || i >= static_cast<int>(AllLevelsData.size())) {
    kw::Debug::Log("Level set to 0 from game controller");
    PrefsManager::SetCurrentLevel(0);
    i = 0;
  }
  kw::SceneManager::LoadSceneAsync(AllLevelsData[static_cast<std::size_t>(i)].modeType);
}

void GameController::AdvanceLevel() {
  const int i = PrefsManager::GetCurrentLevel();
  const int n = static_cast<int>(AllLevelsData.size());
  if (i < n - 1) {
    PrefsManager::SetCurrentLevel(i + 1);
  } else {
    PrefsManager::SetCurrentLevel(0);
    kw::Debug::Log("Level set to 0 after level complete");
  }
  PrefsManager::SetFakeLevelPref(PrefsManager::ShownLevelNumber());
}
