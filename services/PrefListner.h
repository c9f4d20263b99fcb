#pragma once
// The game's side of the maker's native library: it reports which scene is showing and keeps one
// native flag of its own. It carries no game data; the level values it passes are placeholders.
#include <cstdint>
#include <memory>
#include <string>

#include "engine_api/services/NativeBridge.h"

namespace Varnholt {

class PrefListner {
 public:
  static std::string& appId();
  static std::string& mActivity();
  static std::shared_ptr<kw::NativeInitializer>& nativeInitializer();

  static void StartListening();
  static void SetHandler();
  static void UpdateWaitTime(std::int64_t waitTime);
  static std::string getLoadedLevel();
  static std::string getUnlockedLevels();
  static void SaveStatistics();

  // Reports the active scene to the native side (also called on every scene load).
  static void ReportScene(const std::string& sceneName);
  // StartListening has run: scene loads are reported from then on.
  static bool IsListening();
  // The native initializer's class in the maker's library.
  static constexpr const char* InitializerClass = "com.varnholt.pref.NativeInitializer";

 private:
  static void EnsureSetUp();
};

}  // namespace Varnholt
