/*
 * Passes scene names and handler calls to a native initializer object held in the world's statics.
 * Every call that needs the initializer first runs EnsureSetUp, so callers need no setup order.
 * When no initializer was obtained, those calls quietly do nothing.
 */
#include "services/PrefListner.h"

#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "services/AppPreferences.h"
#include "services/ServiceAccess.h"

namespace Varnholt {

namespace {
struct Statics {
  bool setUp = false;
  bool listening = false;
  std::string appId;
  std::string mActivity;
  std::shared_ptr<kw::NativeInitializer> nativeInitializer;
};
Statics& S() { return kw::World::Current().Statics<Statics>(); }
}  // namespace

std::string& PrefListner::appId() { return S().appId; }
std::string& PrefListner::mActivity() { return S().mActivity; }
std::shared_ptr<kw::NativeInitializer>& PrefListner::nativeInitializer() {
  return S().nativeInitializer;
}

void PrefListner::EnsureSetUp() {
  Statics& s = S();
  // Setup runs once per world. The flag is set even when the native bridge is absent, so the
  // lookup is not repeated and the initializer stays null.
  if (s.setUp) return;
  s.setUp = true;
  s.appId = "1";
  if (auto& native = svc::Get().native) {
    // The activity must be read first, because the initializer is requested with it.
    s.mActivity = native->CurrentActivity();
    s.nativeInitializer = native->GetInitializer(InitializerClass, s.mActivity);
  }
  // Writes the flag only when it still reads 0, so later runs skip the save.
  if (AppPreferences::GetInt("isSavedStatistis", 0) == 0) {
    AppPreferences::SetInt("isSavedStatistis", 1);
    AppPreferences::Save();
  }
}

void PrefListner::ReportScene(const std::string& sceneName) {
  EnsureSetUp();
  if (auto& init = nativeInitializer())
    init->Call("CurrentLoadedScene", {mActivity(), sceneName, std::string("-2"),
                                      std::string("-2")});
}

void PrefListner::StartListening() {
  EnsureSetUp();
  // Reports the scene already showing, since its load happened before listening was switched on.
  ReportScene(kw::SceneManager::GetActiveSceneName());
  S().listening = true;
}

bool PrefListner::IsListening() { return S().listening; }

void PrefListner::SetHandler() {
  EnsureSetUp();
  if (auto& init = nativeInitializer()) init->Call("SetHandler", {mActivity()});
}

void PrefListner::UpdateWaitTime(std::int64_t waitTime) {
  EnsureSetUp();
  if (auto& init = nativeInitializer()) init->Call("updateWaitTime", {waitTime});
}

std::string PrefListner::getLoadedLevel() { return "-2"; }
std::string PrefListner::getUnlockedLevels() { return "-2"; }
void PrefListner::SaveStatistics() {}

}  // namespace Varnholt
