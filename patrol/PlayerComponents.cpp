#include "patrol/PlayerComponents.h"

#include "patrol/LightComponents.h"
#include "presentation/SoundManager.h"

void PlayerComponents::PoliceSiren(bool state) {
  for (auto& siren : mySirens) {
    if (!siren || !siren->activeInHierarchy()) continue;
    if (auto* light = siren->GetComponent<LightComponents>(); light && light->myLight)
      light->myLight->SetActive(state);
  }
  auto* sound = SoundManager::Instance();
  if (!sound) return;
  if (state)
    sound->PlayMusic(sound->policeSiren);
  else if (sound->musicSource)
    sound->musicSource->Stop();
}
