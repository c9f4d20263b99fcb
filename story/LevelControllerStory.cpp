#include "story/LevelControllerStory.h"

#include <exception>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/UI.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "services/AdsManager.h"
#include "services/LevelEvents.h"
#include "story/StoryModeUIController.h"

void LevelControllerStory::Start() {
  const int shown = PrefsManager::GetFakeLevelPref() + 1;
  // The day texts read the shown level number, as the HUD's own start writes them.
  UIController* hud = UIController::Instance();
  if (hud) hud->SetDayNumText(std::to_string(shown));

  int levelNo = -1;
  try {
    if (GameController* gc = GameController::Instance())
      levelNo = gc->GetLevelInfo(PrefsManager::GetCurrentLevel()).LevelNo;
    else
      levelNo = 0;  // a story scene opened on its own plays the first mission
  } catch (const std::exception& e) {
    kw::Debug::LogError(std::string("Story level start: ") + e.what());
    return;
  }
  if (levelNo < 0 || levelNo >= static_cast<int>(allLevels.size()) || !allLevels[levelNo]) {
    kw::Debug::LogError("Story level start: mission " + std::to_string(levelNo) +
                        " is not in the list of " + std::to_string(allLevels.size()) + " missions");
    return;
  }
  allLevels[levelNo]->SetActive(true);

  StartAsync(OpeningSequence());

  LevelEvents::LevelStarted(shown);
  if (auto* ads = AdsManager::Insatance()) ads->ShowBanner();
}

kw::Task LevelControllerStory::OpeningSequence() {
  UIController* hud = UIController::Instance();
  if (PrefsManager::GetComeFromSplash() == 1) {
    kw::Debug::Log("came here 1");
    kw::Ref<kw::GameObject> panel = hud ? hud->loadingPanel : kw::Ref<kw::GameObject>();
    if (panel) {
      panel->SetActive(true);
      if (auto* anim = panel->GetComponent<kw::Animator>()) anim->Play("LoadingGameplayAnim");
    }
    co_await kw::Delay{kLaunchLoadingMs};
    if (panel) panel->SetActive(false);
  } else {
    kw::Debug::Log("came here 2");
    kw::Ref<kw::GameObject> fade = hud ? hud->fadeOutGameStart : kw::Ref<kw::GameObject>();
    if (fade) fade->SetActive(true);
    if (auto* ui = StoryModeUIController::Instance()) ui->sotryInitLoadingDelay = kStartFadeMs;
    co_await kw::Delay{kStartFadeMs};
    // The fade plays on by its own animation; it must not keep the tap-to-play button from a
    // finger.
    if (fade)
      for (auto* image : fade->GetComponentsInChildren<kw::Image>(true)) image->raycastTarget = false;
  }
  PrefsManager::SetComeFromSplash(0);
}
