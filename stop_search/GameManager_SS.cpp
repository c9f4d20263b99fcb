#include "stop_search/GameManager_SS.h"

#include <exception>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "presentation/SoundManager.h"
#include "services/AdsManager.h"
#include "services/LevelEvents.h"
#include "stop_search/StopSearchShared.h"

void GameManager_SS::Start() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(sound->kwSSGameplayMusic);
  int levelNo = 0;
  try {
    if (GameController* controller = GameController::Instance())
      levelNo = controller->GetLevelInfo(PrefsManager::GetCurrentLevel()).LevelNo;
  } catch (const std::exception& e) {
    kw::Debug::LogError(std::string("Stop-and-search level start: ") + e.what());
    return;
  }
  if (levelNo < 0 || levelNo >= static_cast<int>(levels.size()) || !levels[levelNo]) {
    kw::Debug::LogError("Stop-and-search level start: level content " + std::to_string(levelNo) +
                        " is not in the list of " + std::to_string(levels.size()) +
                        " level contents");
    return;
  }
  levels[levelNo]->SetActive(true);
  OnGameStart();
  LevelEvents::LevelStarted(ss::ShownLevelNumber());
  if (AdsManager* ads = AdsManager::Insatance()) ads->ShowBanner();
}

void GameManager_SS::OnGameStart() { StartAsync(OpeningScreen()); }

kw::Task GameManager_SS::OpeningScreen() {
  UIController* hud = UIController::Instance();
  if (PrefsManager::GetComeFromSplash() == 1) {
    kw::Debug::Log("came here 1");
    kw::Ref<kw::GameObject> panel = hud ? hud->loadingPanel : kw::Ref<kw::GameObject>();
    if (panel) {
      panel->SetActive(true);
      if (auto* anim = panel->GetComponent<kw::Animator>()) anim->Play("LoadingGameplayAnim");
    }
    co_await kw::Delay{3000};
    if (panel) panel->SetActive(false);
    PrefsManager::SetComeFromSplash(0);
  } else {
    kw::Debug::Log("came here 2");
    if (hud && hud->fadeOutGameStart) hud->fadeOutGameStart->SetActive(true);
    PrefsManager::SetComeFromSplash(0);
  }
}
