/*
 * Takes a mode from the stored level index to a started level: Open resolves the index to a
 * content number, lets the mode build it, launches the screen task and reports. The stored launch
 * flag picks the screen, loading panel or fade, and StartScreen clears it as its last step. Open
 * does not await the screen task, so Report is not held back until the loading panel closes.
 */
#include "frame/LevelStart.h"

#include <exception>

#include "engine_api/Animation.h"
#include "engine_api/Component.h"
#include "engine_api/Debug.h"
#include "frame/GameController.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "services/AdsManager.h"
#include "services/LevelEvents.h"

// Without a controller levelNo stays 0, which still fails the range test when contentCount is 0.
std::optional<int> LevelStart::CurrentLevelNo(const std::string& mode, int contentCount,
                                              const std::string& content) {
  int levelNo = 0;
  if (GameController* controller = GameController::Instance()) {
    try {
      levelNo = controller->GetLevelInfo(PrefsManager::GetCurrentLevel()).LevelNo;
    } catch (const std::exception& e) {
      kw::Debug::LogError(mode + " level start: " + e.what());
      return std::nullopt;
    }
  }
  // The catalogue and the mode's list of level contents must agree; a mismatch stops the start.
  if (levelNo < 0 || levelNo >= contentCount) {
    // With 3 contents the numbers 0 to 2 pass and 3 is refused.
    kw::Debug::LogError(mode + " level start: " + content + " " + std::to_string(levelNo) +
                        " is not in the list of " + std::to_string(contentCount) + " " + content +
                        "s");
    return std::nullopt;
  }
  return levelNo;
}

bool LevelStart::Open(kw::Component& owner, const std::string& mode, int contentCount,
                      const std::function<bool(int levelNo)>& build,
                      const std::function<kw::Task()>& screen, const std::string& content) {
  const auto levelNo = CurrentLevelNo(mode, contentCount, content);
  // The order matters: build runs only with a number that passed the range check.
  if (!levelNo || !build(*levelNo)) return false;
  owner.StartAsync(screen ? screen() : StartScreen());
  Report();
  return true;
}

bool LevelStart::FirstAfterLaunch() { return PrefsManager::GetComeFromSplash() == 1; }

void LevelStart::ClearLaunchFlag() { PrefsManager::SetComeFromSplash(0); }

kw::Task LevelStart::StartScreen() {
  UIController* hud = UIController::Instance();
  if (FirstAfterLaunch()) {
    kw::Debug::Log("came here 1");
    kw::Ref<kw::GameObject> panel = hud ? hud->loadingPanel : kw::Ref<kw::GameObject>();
    if (panel) {
      panel->SetActive(true);
      if (auto* anim = panel->GetComponent<kw::Animator>()) anim->Play("LoadingGameplayAnim");
    }
    co_await kw::Delay{kLoadingMilliseconds};
    // Tested again because the panel's object can be destroyed during the wait, which empties the
    // reference.
    if (panel) panel->SetActive(false);
  } else {
    ShowStartFade();
  }
  // Cleared after the wait, so FirstAfterLaunch stays true while the loading panel is up.
  ClearLaunchFlag();
}

kw::Ref<kw::GameObject> LevelStart::ShowStartFade() {
  kw::Debug::Log("came here 2");
  UIController* hud = UIController::Instance();
  kw::Ref<kw::GameObject> fade = hud ? hud->fadeOutGameStart : kw::Ref<kw::GameObject>();
  if (fade) fade->SetActive(true);
  return fade;
}

void LevelStart::Report() {
  LevelEvents::LevelStarted(PrefsManager::ShownLevelNumber());
  if (auto* ads = AdsManager::Insatance()) ads->ShowBanner();
}
