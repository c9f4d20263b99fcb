/*
 * Routes music and effects through two audio sources and ties their volumes to the settings
 * sliders and the stored preferences. Start wires the sliders and applies the stored volumes;
 * after that a slider move runs an Update method, which sets the source and saves the value. The
 * UIManager's GameStart event starts the menu music. Code that touches a source, a slider or the
 * UI controller first checks that it is there.
 */
#include "presentation/SoundManager.h"

#include "frame/PrefsManager.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"

void SoundManager::OnEnable() { Listen(UIManager::GameStart(), [this] { GameStart(); }); }

void SoundManager::Start() { InitSoundSettings(); }

void SoundManager::InitSoundSettings() {
  UIController* ui = UIController::Instance();
  kw::Slider* music = ui ? ui->musicSlider.Get() : nullptr;
  kw::Slider* effects = ui ? ui->volumeSlider.Get() : nullptr;
  // The listeners ignore the value they are passed, because the Update methods read it back from
  // the slider.
  if (music) music->onValueChanged.AddListener([this](float) { UpdateMusicVolume(); });
  if (effects) effects->onValueChanged.AddListener([this](float) { UpdateSFXVolume(); });
  if (music) music->SetValue(PrefsManager::GetMusicVolume());
  if (effects) effects->SetValue(PrefsManager::GetSfxVolume());
  // Without a settings panel the sources still play at the stored volumes.
  if (effectsSource)
    effectsSource->SetVolume(effects ? effects->value() : PrefsManager::GetSfxVolume());
  if (musicSource)
    musicSource->SetVolume(music ? music->value() : PrefsManager::GetMusicVolume());
}

void SoundManager::PlayMusic(const kw::AudioClipPtr& clip) {
  if (!musicSource) return;
  musicSource->clip = clip;
  musicSource->Play();
}

void SoundManager::PlayEffectSound(const kw::AudioClipPtr& clip) {
  // An empty clip is skipped here, so callers can pass a catalogue entry that was not filled.
  if (effectsSource && clip) effectsSource->PlayOneShot(clip);
}

void SoundManager::PlayButtonTapSound() { PlayEffectSound(buttonClick); }

// Muting leaves the volume and the stored preference alone, so unmuting returns to the same level.
void SoundManager::MuteUnMuteMusic(bool mute) {
  if (musicSource) musicSource->mute = mute;
}

void SoundManager::MuteUnMuteVolume(bool mute) {
  if (effectsSource) effectsSource->mute = mute;
}

void SoundManager::UpdateMusicVolume() {
  UIController* ui = UIController::Instance();
  // Without a slider there is no value to read, so neither the source nor the stored volume
  // changes.
  if (!ui || !ui->musicSlider) return;
  const float v = ui->musicSlider->value();
  if (musicSource) musicSource->SetVolume(v);
  PrefsManager::SetMusicVolume(v);
}

void SoundManager::UpdateSFXVolume() {
  UIController* ui = UIController::Instance();
  if (!ui || !ui->volumeSlider) return;
  const float v = ui->volumeSlider->value();
  if (effectsSource) effectsSource->SetVolume(v);
  PrefsManager::SetSfxVolume(v);
}

void SoundManager::GameStart() { PlayMusic(menuMusic); }

void SoundManager::LoadClipCatalogue() {
  // Each field is looked up under its own name, so a clip renamed in the content has to be renamed
  // here too.
  auto clip = [](const char* name) { return kw::AudioClips::Find(name); };
  menuMusic = clip("menuMusic");
  buttonClick = clip("buttonClick");
  parkingBeep = clip("parkingBeep");
  confettiAudio = clip("confettiAudio");
  levelFailedAudio = clip("levelFailedAudio");
  levelCompleteAudio = clip("levelCompleteAudio");
  textAudio = clip("textAudio");
  coinAudio = clip("coinAudio");
  policeSiren = clip("policeSiren");
  scannerCatch = clip("scannerCatch");
  scannerComplete = clip("scannerComplete");
  handCuffs = clip("handCuffs");
  carHit = clip("carHit");
  cashGoingUp = clip("cashGoingUp");
  letgo = clip("letgo");
  blastAudio = clip("blastAudio");
  carGetAwayAudio = clip("carGetAwayAudio");
  kwSSGameplayMusic = clip("kwSSGameplayMusic");
  kwSSTapSound = clip("kwSSTapSound");
  kwSSTapPassSound = clip("kwSSTapPassSound");
}
