/*
 * Keeps the list of playing voices and mixes them into output samples. Sources add and remove
 * voices through Impl; OnAnimate advances positions in seconds and drops finished voices, while
 * MixAudio reads samples at a separate position, mixPos, and leaves removal to OnAnimate. Both
 * work under one mutex, which is not recursive, so EffectiveVolume and Record take no lock and
 * rely on the caller for it. The volume is stored in the voice so that mixing need not read the
 * source.
 */
#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioImpl.h"
#include "engine_api/GameObject.h"
#include "engine_api/Time.h"
#include "frontend/AudioMixer.h"

namespace kw {

// One-shot scale times source volume times master: 0.5 * 0.8 * 0.5 gives 0.2. Mute, or no source,
// gives 0.
float AudioSystem::Impl::EffectiveVolume(const Voice& v) const {
  if (!v.source || v.source->mute) return 0.0f;
  return v.source->volume() * v.scale * master;
}

namespace {
std::atomic<bool> gRecordByDefault{false};
}  // namespace

void AudioSystem::Impl::Record(AudioEventKind kind, const Voice& v) {
  if (!recording) return;
  AudioRecord r;
  r.kind = kind;
  r.clip = v.clip ? v.clip->name : "";
  r.source = v.source ? v.source->gameObject().name : "";
  r.volume = EffectiveVolume(v);
  r.loop = v.loop;
  r.frame = Time::frameCount();
  r.realTime = Time::realtimeSinceStartup();
  records.push_back(std::move(r));
}

AudioSystem::AudioSystem() : impl_(std::make_unique<Impl>()) {
  impl_->voices.reserve(32);
  // Read once here, so SetRecordingByDefault affects systems created later, not this one.
  impl_->recording = gRecordByDefault.load();
}

void AudioSystem::SetRecordingByDefault(bool on) { gRecordByDefault = on; }
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* s = world.SystemOrNull<AudioSystem>()) return *s;
  world.AddSystem(typeid(AudioSystem), std::make_unique<AudioSystem>());
  return world.System<AudioSystem>();
}

std::uint64_t AudioSystem::Impl::StartVoice(AudioSource& src, AudioClipPtr clip, bool oneShot,
                                            float scale) {
  Impl& m = *this;
  std::lock_guard lock(m.mutex);
  if (!oneShot)  // the main clip replaces what played (the same clip restarts)
    std::erase_if(m.voices,
                  [&src](const Impl::Voice& v) { return v.source == &src && !v.oneShot; });
  Impl::Voice v;
  v.id = m.nextId++;
  v.clip = std::move(clip);
  v.source = &src;
  v.oneShot = oneShot;
  v.loop = !oneShot && src.loop;
  v.scale = oneShot ? std::clamp(scale, 0.0f, 1.0f) : 1.0f;
  // A zero or negative pitch would stop or reverse the position, so it counts as 1.
  v.pitch = src.pitch > 0 ? src.pitch : 1.0f;
  // The volume is worked out after source and scale are set, and the record is made before v is
  // moved away; the id is then read from the list.
  v.volume = m.EffectiveVolume(v);
  m.Record(oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, v);
  m.voices.push_back(std::move(v));
  return m.voices.back().id;
}

// Removes the source's voices but writes a single Stop record, for the first match, however many
// go.
void AudioSystem::Impl::StopVoices(const AudioSource& src, bool mainOnly) {
  Impl& m = *this;
  std::lock_guard lock(m.mutex);
  bool any = false;
  for (auto& v : m.voices)
    if (v.source == &src && (!mainOnly || !v.oneShot)) {
      if (!any) m.Record(AudioEventKind::Stop, v);
      any = true;
    }
  std::erase_if(m.voices, [&](const Impl::Voice& v) {
    return v.source == &src && (!mainOnly || !v.oneShot);
  });
}

void AudioSystem::Impl::PauseVoices(const AudioSource& src, bool paused) {
  std::lock_guard lock(mutex);
  // One-shots play on; a paused main voice stays in the list, so UnPause resumes from the same
  // position.
  for (auto& v : voices)
    if (v.source == &src && !v.oneShot) v.paused = paused;
}

void AudioSystem::Impl::SourceChanged(const AudioSource& src) {
  std::lock_guard lock(mutex);
  for (auto& v : voices)
    if (v.source == &src) v.volume = EffectiveVolume(v);
}

void AudioSystem::Impl::MasterChanged() {
  std::lock_guard lock(mutex);
  for (auto& v : voices) v.volume = EffectiveVolume(v);
}

bool AudioSystem::Impl::IsPlayingMain(const AudioSource& src) const {
  std::lock_guard lock(mutex);
  for (auto& v : voices)
    if (v.source == &src && !v.oneShot && !v.paused) return true;
  return false;
}

float AudioSystem::Impl::MainTime(const AudioSource& src) const {
  std::lock_guard lock(mutex);
  for (auto& v : voices)
    if (v.source == &src && !v.oneShot) return static_cast<float>(v.position);
  return 0.0f;
}

void AudioSystem::OnAnimate(float /*dt*/) {
  // Sound runs on the real clock: the time scale neither slows nor pauses it.
  const double dt = Time::unscaledDeltaTime();
  Impl& m = *impl_;
  std::lock_guard lock(m.mutex);
  if (m.masterPaused) return;
  for (auto& v : m.voices) {
    v.volume = m.EffectiveVolume(v);  // picks up mute switched by the field
    if (v.paused || !v.clip) continue;
    v.position += dt * v.pitch;
    const double len = v.clip->length();
    // fmod keeps the overshoot: in a 2 s loop, 1.99 plus 0.02 becomes 0.01, not 0. A zero length
    // would give NaN.
    if (v.loop && len > 0) v.position = std::fmod(v.position, len);
  }
  // End is recorded before the erase below, with the same test, since the voice is gone
  // afterwards. Looping voices do not end here.
  for (auto& v : m.voices)
    if (!v.loop && (!v.clip || v.position >= v.clip->length())) m.Record(AudioEventKind::End, v);
  std::erase_if(m.voices, [](const Impl::Voice& v) {
    return !v.loop && (!v.clip || v.position >= v.clip->length());
  });
}

void AudioSystem::OnSceneUnloaded() {}

const std::vector<AudioRecord>& AudioSystem::Recorded() const {
  return impl_->records;
}

void AudioSystem::ClearRecording() {
  std::lock_guard lock(impl_->mutex);
  impl_->records.clear();
}

void AudioSystem::SetRecording(bool on) {
  std::lock_guard lock(impl_->mutex);
  impl_->recording = on;
}

std::vector<AudioVoice> AudioSystem::ActiveVoices() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<AudioVoice> out;
  out.reserve(impl_->voices.size());
  for (const Impl::Voice& v : impl_->voices) {
    // Copies just the AudioVoice part; the mixer's own fields are cut off.
    out.push_back(v);
    out.back().volume = impl_->EffectiveVolume(v);
  }
  return out;
}

std::size_t AudioSystem::ActiveVoiceCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->voices.size();
}

void MixAudio(AudioSystem& audio, float* out, int frames, int sampleRate, int channels) {
  if (!out || frames <= 0 || channels <= 0) return;
  // Cleared first, so a bad rate or the master pause leaves silence rather than old data.
  std::fill(out, out + static_cast<std::size_t>(frames) * channels, 0.0f);
  if (sampleRate <= 0) return;
  AudioSystem::Impl& m = Inside(audio);
  std::lock_guard lock(m.mutex);
  if (m.masterPaused) return;
  for (auto& v : m.voices) {
    if (v.paused || !v.clip || v.clip->samples.empty() || v.volume <= 0) {
      if (v.clip && !v.paused) v.mixPos += frames * double(v.clip->sampleRate) / sampleRate;
      continue;
    }
    const auto& s = v.clip->samples;
    // Clip samples per output frame: a 22050 Hz clip at 44100 Hz and pitch 1 steps 0.5.
    const double step = double(v.clip->sampleRate) / sampleRate * v.pitch;
    const double size = static_cast<double>(s.size());
    for (int f = 0; f < frames; ++f) {
      if (v.mixPos >= size) {
        if (!v.loop) break;
        v.mixPos = std::fmod(v.mixPos, size);
      }
      const std::size_t i = static_cast<std::size_t>(v.mixPos);
      const float frac = static_cast<float>(v.mixPos - static_cast<double>(i));
      const float a = s[i];
      // At 10.5 the result lies midway between samples 10 and 11. The last sample blends towards
      // the first in a loop, and towards silence otherwise.
      const float b = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
      const float sample = (a + (b - a) * frac) * v.volume;
      for (int c = 0; c < channels; ++c) out[f * channels + c] += sample;
      v.mixPos += step;
    }
  }
  // Voices add up, so 0.7 + 0.6 is cut to 1.0 here.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace kw
