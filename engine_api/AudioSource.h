#pragma once
// The component that plays sounds on an object: the main clip and one-shots over it.
#include <string_view>

#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"

namespace kw {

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

}  // namespace kw
