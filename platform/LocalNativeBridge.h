#pragma once
// The maker's native library, locally: the initializer records its calls (to the analytics lines
// as service "native"; the latest kKeptCalls to kKeptCalls x 2 also in memory, so a session of
// hours stays flat), and the preference class keeps its values in a small JSON file of its
// own in the data directory (native_prefs.json), apart from the game's store.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecentWindow.h"
#include "engine_api/services/NativeBridge.h"
#include "platform/AnalyticsLog.h"

namespace kwp {

struct NativeCall {
  std::string method;
  std::vector<kw::NativeArg> args;
};

class LocalNativeBridge : public kw::NativeBridge {
 public:
  // An empty path keeps the preferences in memory.
  LocalNativeBridge(std::shared_ptr<AnalyticsLog> log, std::string prefsPath);

  std::string CurrentActivity() override { return "KerbwatchActivity"; }
  std::shared_ptr<kw::NativeInitializer> GetInitializer(const std::string& className,
                                                        const std::string& activity) override;
  int PrefGetInt(const std::string& key, int defaultValue) override;
  void PrefSetInt(const std::string& key, int value) override;
  void PrefSave() override;

  static constexpr std::size_t kKeptCalls = 256;
  // The latest calls, oldest first.
  const std::vector<NativeCall>& calls() const { return calls_.items(); }
  int saves() const { return saves_; }

 private:
  friend class LocalNativeInitializer;
  std::shared_ptr<AnalyticsLog> log_;
  std::string prefsPath_;
  std::map<std::string, int> prefs_;
  kw::RecentWindow<NativeCall> calls_{kKeptCalls};
  int saves_ = 0;
};

}  // namespace kwp
