/*
 * Picks the patrol car record in play and switches that car's siren lights together with the siren
 * music.
 */
#include "patrol/PlayerComponents.h"

#include "patrol/LevelScript.h"
#include "patrol/LightComponents.h"
#include "presentation/SoundManager.h"

PlayerComponents* PlayerComponents::Active() {
  PlayerComponents* cached = Instance();
  if (cached && cached->gameObject().activeInHierarchy()) return cached;
  if (auto* level = LevelScript::Instance(); level && level->_Player)
    if (auto* onCar = level->_Player->GetComponent<PlayerComponents>()) return onCar;
  return cached;
}

void PlayerComponents::PoliceSiren(bool state) {
  for (auto& siren : mySirens) {
    // Siren objects hidden in the hierarchy are skipped, so their lights keep the state they had.
    if (!siren || !siren->activeInHierarchy()) continue;
    if (auto* light = siren->GetComponent<LightComponents>(); light && light->myLight)
      light->myLight->SetActive(state);
  }
  // The lights are already switched here, so they work without a SoundManager.
  auto* sound = SoundManager::Instance();
  if (!sound) return;
  if (state)
    sound->PlayMusic(sound->policeSiren);
  else if (sound->musicSource)
    sound->musicSource->Stop();
}
