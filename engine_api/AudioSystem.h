#pragma once
// The per-world audio layer: the voices every source has started and the recording device
// (what played, when, how loud) that tests and headless runs read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine_api/AudioClip.h"
#include "engine_api/World.h"

namespace kw {

class AudioSource;

enum class AudioEventKind { Play, OneShot, Stop, End };

// One line of the recording device: what happened to which clip on which source, and when.
struct AudioRecord {
  AudioEventKind kind = AudioEventKind::Play;
  std::string clip;
  std::string source;   // the source's object name
  float volume = 1.0f;  // effective volume at the time (source volume x scale, 0 when muted)
  bool loop = false;
  long long frame = 0;
  double realTime = 0.0;
};

// A voice now sounding, for the mixer and for tests.
struct AudioVoice {
  std::uint64_t id = 0;
  AudioClipPtr clip;
  const AudioSource* source = nullptr;
  bool oneShot = false;
  bool loop = false;
  bool paused = false;
  float volume = 1.0f;    // effective, muting and the master volume applied
  double position = 0.0;  // seconds played (game side)
};

// The per-world audio layer: voices of every source, the recording, and the mixer.
class AudioSystem : public Subsystem {
 public:
  AudioSystem();
  ~AudioSystem() override;
  static AudioSystem& Of(World& world);  // installs itself on first use

  void OnAnimate(float dt) override;  // advances voices in real time
  void OnSceneUnloaded() override;

  // The recording device: every play, one-shot, stop and natural end, in order. It records only
  // while switched on (tests read it; a long session must not grow a list of every sound).
  const std::vector<AudioRecord>& Recorded() const;
  void ClearRecording();
  void SetRecording(bool on);
  // Whether audio systems created from now on start recording (the test worlds switch it on).
  static void SetRecordingByDefault(bool on);
  // Voices now sounding.
  std::vector<AudioVoice> ActiveVoices() const;
  std::size_t ActiveVoiceCount() const;

  // The voices and the mixer (engine/audio/AudioImpl.h): sources start and stop voices there;
  // a frontend's sound device mixes through frontend/AudioMixer.h.
  struct Impl;

 private:
  friend struct EngineAccess;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw
