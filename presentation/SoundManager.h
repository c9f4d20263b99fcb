#pragma once
// The one place that plays music and sound effects in a gameplay scene: a music source (one
// clip at a time) and an effects source (clips layered), the game's clip catalogue, and the two
// volume sliders of the settings panel kept in step with the sources and the stored volumes.
#include "engine_api/Audio.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class SoundManager : public SceneSingleton<SoundManager> {
 public:
  kw::Ref<kw::AudioSource> musicSource;
  kw::Ref<kw::AudioSource> effectsSource;

  kw::AudioClipPtr menuMusic;
  kw::AudioClipPtr buttonClick;
  kw::AudioClipPtr parkingBeep;
  kw::AudioClipPtr confettiAudio;
  kw::AudioClipPtr levelFailedAudio;
  kw::AudioClipPtr levelCompleteAudio;
  kw::AudioClipPtr textAudio;
  kw::AudioClipPtr coinAudio;
  kw::AudioClipPtr policeSiren;
  kw::AudioClipPtr scannerCatch;
  kw::AudioClipPtr scannerComplete;
  kw::AudioClipPtr handCuffs;
  kw::AudioClipPtr carHit;
  kw::AudioClipPtr cashGoingUp;
  kw::AudioClipPtr letgo;
  kw::AudioClipPtr blastAudio;
  kw::AudioClipPtr carGetAwayAudio;
  kw::AudioClipPtr kwSSGameplayMusic;
  kw::AudioClipPtr kwSSTapSound;
  kw::AudioClipPtr kwSSTapPassSound;

  void OnEnable() override;
  void Start() override;

  void PlayMusic(const kw::AudioClipPtr& clip);
  void PlayEffectSound(const kw::AudioClipPtr& clip);
  void PlayButtonTapSound();
  void MuteUnMuteMusic(bool mute);
  void MuteUnMuteVolume(bool mute);
  void UpdateMusicVolume();
  void UpdateSFXVolume();
  void GameStart();

  // Fills every clip of the catalogue from the named clips of the content.
  void LoadClipCatalogue();

 private:
  void InitSoundSettings();
};
