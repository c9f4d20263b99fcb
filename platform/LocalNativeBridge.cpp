/*
 * Records native calls and keeps integer preferences. GetInitializer hands out objects that push
 * each call into the bridge's window and log. Preferences are read from the file once, at
 * construction, changed in memory by PrefSetInt, and reach the disk when PrefSave runs.
 */
#include "platform/LocalNativeBridge.h"

#include <filesystem>
#include <fstream>

#include "engine_api/Debug.h"

namespace kwp {

class LocalNativeInitializer : public kw::NativeInitializer {
 public:
  explicit LocalNativeInitializer(LocalNativeBridge& bridge) : bridge_(bridge) {}
  void Call(const std::string& method, const std::vector<kw::NativeArg>& args) override {
    bridge_.calls_.Push({method, args});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& a : args) std::visit([&](const auto& v) { list.push_back(v); }, a);
    bridge_.log_->Write("native", method, {{"args", list}});
  }

 private:
  // The bridge must outlive the initializers it hands out, as this reference does not keep it
  // alive.
  LocalNativeBridge& bridge_;
};

LocalNativeBridge::LocalNativeBridge(std::shared_ptr<AnalyticsLog> log, std::string prefsPath)
    : log_(std::move(log)), prefsPath_(std::move(prefsPath)) {
  if (prefsPath_.empty() || !std::filesystem::exists(prefsPath_)) return;
  std::ifstream in(prefsPath_);
  // With exceptions off, bad text gives a discarded value; the check below also catches valid JSON
  // that is not an object, such as [1].
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    // A damaged file is set aside, not lost, and the library starts with empty preferences.
    std::error_code ec;
    std::filesystem::rename(prefsPath_, prefsPath_ + ".damaged", ec);
    kw::Debug::LogError("Native preferences file is damaged; moved aside to " + prefsPath_ +
                        ".damaged");
    return;
  }
  // Entries other than integers are skipped, so the next PrefSave drops them from the file.
  for (auto& [k, v] : doc.items())
    if (v.is_number_integer()) prefs_[k] = v.get<int>();
}

std::shared_ptr<kw::NativeInitializer> LocalNativeBridge::GetInitializer(
    const std::string& className, const std::string& /*activity*/) {
  if (className.empty()) return nullptr;
  return std::make_shared<LocalNativeInitializer>(*this);
}

int LocalNativeBridge::PrefGetInt(const std::string& key, int defaultValue) {
  auto it = prefs_.find(key);
  return it == prefs_.end() ? defaultValue : it->second;
}

void LocalNativeBridge::PrefSetInt(const std::string& key, int value) { prefs_[key] = value; }

void LocalNativeBridge::PrefSave() {
  ++saves_;
  if (prefsPath_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(prefsPath_).parent_path(), ec);
  // The text goes to a side file, closed at the end of the block before the rename, so the old
  // file stays whole until the new one replaces it.
  const std::string tmp = prefsPath_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << nlohmann::json(prefs_).dump() << '\n';
  }
  std::filesystem::rename(tmp, prefsPath_, ec);
  if (ec) kw::Debug::LogError("Native preferences could not be saved: " + ec.message());
}

}  // namespace kwp
