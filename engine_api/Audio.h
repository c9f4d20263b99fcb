#pragma once
// Sound: clips by name (synthesised at start-up from short recipes in content, no audio files),
// sources on objects, the recording device that headless runs and tests read, and the mixer the
// desktop frontend's audio callback calls. Sound is neither slowed nor paused by the time scale.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/World.h"

namespace kw {

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;  // mono, -1..1
  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clips of the current world, by name.
class AudioClips {
 public:
  static AudioClipPtr Register(AudioClip clip);  // replaces a clip of the same name
  static AudioClipPtr Register(AudioClipPtr clip);
  static AudioClipPtr Find(std::string_view name);
  // Synthesises clips from recipes (JSON, see docs/engine-layers.md): tones, sweeps, noise
  // bursts, envelopes, sequences of notes. Throws std::runtime_error naming the source, the clip
  // and the field on bad content.
  static void LoadRecipes(const std::string& jsonText, const std::string& sourceName);
  static void LoadRecipeFile(const std::string& path);
  // The game's built-in set: siren, coin, click, handcuffs, skid, crash, scanner beep, engine
  // hum and music loops.
  static void LoadDefaults();
  static AudioClip Synthesize(const std::string& name, const std::string& recipeJson);
};

// A sound source on an object. Play starts the clip from its start, replacing what played (the
// same clip restarts); PlayOneShot layers a clip over whatever plays (two in one frame both
// sound); Stop silences the clip and the running one-shots. Volume (0..1) and mute apply at once
// to everything playing on the source. Switching the object off stops the source.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool playOnAwake = false;  // play each time the object becomes active
  bool mute = false;
  float pitch = 1.0f;

  float volume() const { return volume_; }
  void SetVolume(float v);                  // kept in [0, 1]
  void SetClip(std::string_view clipName);  // by name; unknown names log a warning

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;  // the main clip
  float time() const;      // of the main clip, seconds

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float volume_ = 1.0f;
};

// The ear of the scene; also holds the master volume of the world.
class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float v);
  static bool pause();
  static void SetPause(bool paused);
};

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
