/*
 * Runs one endless coroutine from OnEnable that swaps the two groups, waits a phase and swaps them
 * back.
 */
#include "presentation/LightsBlinker.h"

#include "engine_api/GameObject.h"

namespace {
void SetGroup(const std::vector<kw::Ref<kw::GameObject>>& group, bool on) {
  for (const auto& light : group)
    if (light) light->SetActive(on);
}
}  // namespace

void LightsBlinker::OnEnable() { StartCoroutine(Blink()); }

kw::Coroutine LightsBlinker::Blink() {
  // A full cycle is two phases: with blinkSpeed 1 each group is lit for one second in every two.
  for (;;) {
    SetGroup(lightsGroup1, false);
    SetGroup(lightsGroup2, true);
    co_await kw::WaitForSecondsRealtime{blinkSpeed};
    SetGroup(lightsGroup1, true);
    SetGroup(lightsGroup2, false);
    co_await kw::WaitForSecondsRealtime{blinkSpeed};
  }
}
