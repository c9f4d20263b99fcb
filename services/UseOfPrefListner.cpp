#include "services/UseOfPrefListner.h"

#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "services/PrefListner.h"

namespace Varnholt {

namespace {
struct Slot {
  kw::Ref<UseOfPrefListner> first;
};
}  // namespace

void UseOfPrefListner::Awake() {
  // The bridge is started once per run; a copy from a reload of its scene removes itself.
  auto& slot = world().Statics<Slot>();
  if (slot.first && slot.first.Get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  slot.first = kw::Ref<UseOfPrefListner>(this);
  world().DontDestroyOnLoad(&gameObject());
  PrefListner::StartListening();
  SetHandler();
  Invoke("SetWaitTimer", 1.0f, [this] { SetWaitTimer(); });
  Invoke("SetHandler", 2.0f, [this] { SetHandler(); });
  Invoke("SetHandler", 3.0f, [this] { SetHandler(); });
}

void UseOfPrefListner::OnSceneLoaded(int /*buildIndex*/) {
  if (PrefListner::IsListening())
    PrefListner::ReportScene(kw::SceneManager::GetActiveSceneName());
}

void UseOfPrefListner::SetHandler() { PrefListner::SetHandler(); }

void UseOfPrefListner::SetWaitTimer() {
  PrefListner::UpdateWaitTime(2300);
  SetHandler();
}

}  // namespace Varnholt
