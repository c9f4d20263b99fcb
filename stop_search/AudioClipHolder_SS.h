#pragma once
// The shoot-out's two gunshots: the suspect's short burst and the officer's long shot.
#include "engine_api/Audio.h"
#include "frame/SceneSingleton.h"

class AudioClipHolder_SS : public SceneSingleton<AudioClipHolder_SS> {
 public:
  kw::AudioClipPtr gunshotClipShort;
  kw::AudioClipPtr gunshotClipLong;
};
