#include "patrol/GameManager.h"
#include "frame/StoredSum.h"

#include <exception>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Application.h"
#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "services/AdsManager.h"
#include "services/LevelEvents.h"

int GameManager::CurrentLevelNo() {
  auto* controller = GameController::Instance();
  if (!controller) return 0;
  return controller->GetLevelInfo(PrefsManager::GetCurrentLevel()).LevelNo;
}

void GameManager::Start() {
  if (PrefsManager::GetCurrentLevel() != 0 && kw::PlayerPrefs::GetInt("UpgradeHandShown") != 1) {
    UpgradeHandOnOff(true);
    kw::PlayerPrefs::SetInt("UpgradeHandShown", 1);
  }
  if (PrefsManager::GetFakeLevelPref() == 0 && tutorialManager) tutorialManager->SetActive(true);

  // The catalogue and the list of level contents must agree; a mismatch stops the level start.
  int levelNo = 0;
  try {
    levelNo = CurrentLevelNo();
  } catch (const std::exception& e) {
    kw::Debug::LogError(std::string("Patrol level start: ") + e.what());
    return;
  }
  if (levelNo < 0 || levelNo >= static_cast<int>(_AllLevelsPrefabs.size())) {
    kw::Debug::LogError("Patrol level start: level content " + std::to_string(levelNo) +
                        " is not in the list of " + std::to_string(_AllLevelsPrefabs.size()) +
                        " level contents");
    return;
  }
  levelContent = world().Instantiate(_AllLevelsPrefabs[levelNo]);

  StartAsync(StartScreen());

  LevelEvents::LevelStarted(StoredSum::Add(PrefsManager::GetFakeLevelPref(), 1, "The shown level number"));

  if (auto* ads = AdsManager::Insatance()) ads->ShowBanner();
}

kw::Task GameManager::StartScreen() {
  auto* hud = UIController::Instance();
  if (PrefsManager::GetComeFromSplash() == 1) {
    kw::Debug::Log("came here 1");
    kw::Ref<kw::GameObject> panel = hud ? hud->loadingPanel : kw::Ref<kw::GameObject>();
    if (panel) {
      panel->SetActive(true);
      if (auto* anim = panel->GetComponent<kw::Animator>()) anim->Play("LoadingGameplayAnim");
    }
    co_await kw::Delay{3000};
    if (panel) panel->SetActive(false);
  } else {
    kw::Debug::Log("came here 2");
    if (hud && hud->fadeOutGameStart) hud->fadeOutGameStart->SetActive(true);
  }
  PrefsManager::SetComeFromSplash(0);
}

void GameManager::UpgradeHandOnOff(bool state) {
  for (auto& hand : upgrageBttnHand)
    if (hand) hand->SetActive(state);
}

void GameManager::ExitGame() { kw::Application::Quit(); }

void GameManager::TimeScale() { kw::Time::SetTimeScale(1.0f); }
