#pragma once
// State of the audio layer shared by the game thread and the mixer thread.
#include <mutex>
#include <vector>

#include "engine/EngineAccess.h"
#include "engine_api/Audio.h"

namespace kw {

struct AudioSystem::Impl {
  // What callers see of a voice (AudioVoice), and what only the mixer needs.
  struct Voice : AudioVoice {
    float scale = 1.0f;  // the one-shot's volume scale
    float pitch = 1.0f;
    double mixPos = 0.0;  // samples, mixer clock
  };
  mutable std::mutex mutex;
  std::vector<Voice> voices;
  std::vector<AudioRecord> records;
  bool recording = false;
  std::uint64_t nextId = 1;
  float master = 1.0f;
  bool masterPaused = false;

  float EffectiveVolume(const Voice& v) const;
  void Record(AudioEventKind kind, const Voice& v);

  // Called by AudioSource and AudioListener (never by game code).
  std::uint64_t StartVoice(AudioSource& src, AudioClipPtr clip, bool oneShot, float scale);
  void StopVoices(const AudioSource& src, bool mainOnly = false);
  void PauseVoices(const AudioSource& src, bool paused);
  void SourceChanged(const AudioSource& src);  // volume or mute
  bool IsPlayingMain(const AudioSource& src) const;
  float MainTime(const AudioSource& src) const;
  void MasterChanged();
};

}  // namespace kw
