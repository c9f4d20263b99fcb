#pragma once
// Small helpers every part of the stop-and-search mode uses: the mode's sounds, showing an
// optional object, and the number the level goes by in events ("fakeLevelPref" + 1).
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

// Switches an object on or off if it is set (and still there).
inline void Show(const kw::Ref<kw::GameObject>& object, bool on) {
  if (kw::GameObject* go = object.Get()) go->SetActive(on);
}
// Shown: the object's own flag, false when unset.
inline bool Showing(const kw::Ref<kw::GameObject>& object) {
  kw::GameObject* go = object.Get();
  return go && go->activeSelf();
}

}  // namespace ss
