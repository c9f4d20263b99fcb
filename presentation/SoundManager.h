#pragma once
// The one place that plays music and sound effects in a gameplay scene: a music source (one clip
// at a time) and an effects source (clips layered), and the game's clip catalogue. This first
// form holds what the patrol gameplay plays; the settings sliders and volumes come with the HUD.
#include "engine_api/Audio.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class SoundManager : public SceneSingleton<SoundManager> {
 public:
  kw::Ref<kw::AudioSource> musicSource;
  kw::Ref<kw::AudioSource> effectsSource;

  kw::AudioClipPtr menuMusic, buttonClick, parkingBeep, confettiAudio, levelFailedAudio,
      levelCompleteAudio, textAudio, coinAudio, policeSiren, scannerCatch, scannerComplete,
      handCuffs, carHit, cashGoingUp, letgo, blastAudio, carGetAwayAudio, kwSSGameplayMusic,
      kwSSTapSound, kwSSTapPassSound;

  void PlayMusic(const kw::AudioClipPtr& clip) {
    if (auto* source = musicSource.Get()) {
      source->clip = clip;
      source->Play();
    }
  }
  void PlayEffectSound(const kw::AudioClipPtr& clip) {
    if (auto* source = effectsSource.Get(); source && clip) source->PlayOneShot(clip);
  }
  void PlayButtonTapSound() { PlayEffectSound(buttonClick); }
};
