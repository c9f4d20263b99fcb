#pragma once
// Small scene helpers of the speed-scan controllers: show or hide an optional object, and play a
// state on an optional object's animator. A missing object or animator is skipped.
#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

namespace speedscan {
inline void Show(const kw::Ref<kw::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
inline void PlayState(const kw::Ref<kw::GameObject>& go, const char* state) {
  if (go)
    if (auto* anim = go->GetComponent<kw::Animator>()) anim->Play(state);
}
}  // namespace speedscan
