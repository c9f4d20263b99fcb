/*
 * Forwards a clip to SoundManager's effects, doing nothing without either.
 */
#include "speed_scan/SoundClips_Cs.h"

#include "presentation/SoundManager.h"

void SoundClips_Cs::PlaySound(const kw::AudioClipPtr& clip) {
  if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlayEffectSound(clip);
}
