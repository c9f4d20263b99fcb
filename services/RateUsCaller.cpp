/*
 * Shows the panel only at stored level 0 without a "RateUsShown" key, whatever that key's value.
 */
#include "services/RateUsCaller.h"

#include "engine_api/PlayerPrefs.h"
#include "frame/StaticVariables.h"

void RateUsCaller::OnEnable() {
  if (kw::PlayerPrefs::GetInt(StaticVariables::currentLevelPref) != 0 ||
      kw::PlayerPrefs::HasKey("RateUsShown")) {
    gameObject().SetActive(false);
    return;
  }
  if (RateUsPanel) RateUsPanel->SetActive(true);
}
