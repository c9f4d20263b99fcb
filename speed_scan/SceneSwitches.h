#pragma once
// Plays a state on an optional object's animator for the speed-scan controllers; a missing object
// or animator is skipped. Showing or hiding an optional object is kw::SetActive
// (engine_api/RefHelpers.h).
#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

namespace speedscan {
inline void PlayState(const kw::Ref<kw::GameObject>& go, const char* state) {
  if (go)
    if (auto* anim = go->GetComponent<kw::Animator>()) anim->Play(state);
}
}  // namespace speedscan
