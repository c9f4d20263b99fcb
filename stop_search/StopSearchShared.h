#pragma once
// Small helpers every part of the stop-and-search mode uses: the mode's sounds. Switching an
// optional object on or off is kw::SetActive (engine_api/RefHelpers.h), as everywhere else.
#include "engine_api/Audio.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

namespace ss {

// Plays one of the sound manager's clips, when the scene has a sound manager.
void PlayTap();
void PlayTapPass();
void PlayHandCuffs();
void PlayCarGetAway();
void PlayBlast();
void PlayButtonTap();
void PlayClip(const kw::AudioClipPtr& clip);

}  // namespace ss
