#pragma once
// The speed-scan mode's own sounds: the traffic ambience (played as music), the skid, the radio
// call of the objective and the spike strip being laid. Each plays over whatever else sounds.
#include "engine_api/Audio.h"
#include "frame/SceneSingleton.h"

class SoundClips_Cs : public SceneSingleton<SoundClips_Cs> {
 public:
  kw::AudioClipPtr _AmbianceSound;
  kw::AudioClipPtr _CarSkidSound;
  kw::AudioClipPtr _WalkyTalkySound;
  kw::AudioClipPtr _SpikePlantSound;

  // Once on the effects channel of the shared sound manager; nothing when it or the clip is missing.
  void PlaySound(const kw::AudioClipPtr& clip);
};
