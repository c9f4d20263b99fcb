/*
 * Turns a source's play, stop, pause and volume calls into operations on the voices of its world's
 * audio system, which does the playing. Starting a sound creates that system on demand through
 * AudioSystem::Of; the other calls look it up with SystemOrNull and have nothing to act on when
 * there is none.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioImpl.h"
#include "engine_api/Audio.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"

namespace kw {

void AudioSource::SetVolume(float v) {
  // std::clamp would let NaN through.
  volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  if (auto* sys = world().SystemOrNull<AudioSystem>()) Inside(*sys).SourceChanged(*this);
}

void AudioSource::SetClip(std::string_view clipName) {
  auto c = AudioClips::Find(clipName);
  if (!c)
    Debug::LogWarning("No sound clip '" + std::string(clipName) + "' for '" + gameObject().name +
                      "'");
  // An unknown name stores null, so later Play calls do nothing; a voice already playing keeps its
  // own clip.
  clip = std::move(c);
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  Inside(AudioSystem::Of(world())).StartVoice(*this, clip, false, 1.0f);
}

void AudioSource::Stop() {
  if (auto* sys = world().SystemOrNull<AudioSystem>()) Inside(*sys).StopVoices(*this);
}

void AudioSource::Pause() {
  if (auto* sys = world().SystemOrNull<AudioSystem>()) Inside(*sys).PauseVoices(*this, true);
}

void AudioSource::UnPause() {
  if (auto* sys = world().SystemOrNull<AudioSystem>()) Inside(*sys).PauseVoices(*this, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  Inside(AudioSystem::Of(world())).StartVoice(*this, oneShot, true, volumeScale);
}

bool AudioSource::isPlaying() const {
  auto* sys = world().SystemOrNull<AudioSystem>();
  return sys && Inside(*sys).IsPlayingMain(*this);
}

float AudioSource::time() const {
  auto* sys = world().SystemOrNull<AudioSystem>();
  return sys ? Inside(*sys).MainTime(*this) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

// Voices refer back to this source, so they must go before it does.
void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace kw
