/*
 * Passes the scene start on to the ad manager; without a manager no banner is requested.
 */
#include "services/BannerManager.h"

#include "services/AdsManager.h"

void BannerManager::Start() {
  if (auto* m = AdsManager::Insatance()) m->ShowBanner();
}
