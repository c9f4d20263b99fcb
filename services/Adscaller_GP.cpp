#include "services/Adscaller_GP.h"

#include "patrol/ScanManager.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "patrol_hud/UIManager.h"
#include "services/AdsManager.h"
#include "services/firebasecall.h"

void Adscaller_GP::OnEnable() {
  AdsManager* manager = AdsManager::Insatance();
  if (!manager) return;
  if (!isActionPanel) {
    manager->ShowInt(isLoading, isDelay, isMaxAd, delayTime);
    return;
  }
  // An action panel is part of the lesson while the patrol tutorial runs, and the level the
  // lesson was played on stays free of in-level ads after it ends. Elsewhere in-level ads follow
  // the remote switch, and stop for the rest of the scene once the ram reward was paid.
  if (MainGameTutorialController::isMainGameTutorialLevel()) return;
  if (ScanManager* scan = ScanManager::Instance(); scan && scan->wasTutLevel) return;
  if (!firebasecall::isShowMidLevelAds()) return;
  if (UIManager::isHitRewWatched()) return;
  manager->ShowInt(isLoading, isDelay, isMaxAd, delayTime);
}
