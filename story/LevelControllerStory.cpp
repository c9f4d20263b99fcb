#include "story/LevelControllerStory.h"

#include <string>

#include "engine_api/Debug.h"
#include "engine_api/UI.h"
#include "frame/LevelStart.h"
#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "story/StoryModeUIController.h"

void LevelControllerStory::Start() {
  // The day texts read the shown level number, as the HUD's own start writes them.
  const int shown = PrefsManager::ShownLevelNumber();
  if (UIController* hud = UIController::Instance()) hud->SetDayNumText(std::to_string(shown));

  LevelStart::Open(
      *this, "Story", static_cast<int>(allLevels.size()),
      [this](int levelNo) {
        if (!allLevels[levelNo]) {
          kw::Debug::LogError("Story level start: mission " + std::to_string(levelNo) +
                              " has no scene object");
          return false;
        }
        allLevels[levelNo]->SetActive(true);
        return true;
      },
      [this] { return OpeningSequence(); }, "mission");
}

// The first level after launch opens as every mode's does; a later one has the story's own fade.
kw::Task LevelControllerStory::OpeningSequence() {
  if (LevelStart::FirstAfterLaunch()) {
    co_await LevelStart::StartScreen();
    co_return;
  }
  kw::Ref<kw::GameObject> fade = LevelStart::ShowStartFade();
  if (auto* ui = StoryModeUIController::Instance()) ui->sotryInitLoadingDelay = kStartFadeMs;
  co_await kw::Delay{kStartFadeMs};
  // The fade plays on by its own animation; it must not keep the tap-to-play button from a
  // finger.
  if (fade)
    for (auto* image : fade->GetComponentsInChildren<kw::Image>(true)) image->raycastTarget = false;
  LevelStart::ClearLaunchFlag();
}
