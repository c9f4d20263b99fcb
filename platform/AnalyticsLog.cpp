#include "platform/AnalyticsLog.h"

#include <filesystem>

#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"

namespace kwp {

AnalyticsLog::AnalyticsLog(const std::string& path) : path_(path) {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  file_.open(path_, std::ios::app);
  if (!file_) kw::Debug::LogError("Analytics file could not be opened: " + path_);
}

void AnalyticsLog::Write(const std::string& service, const std::string& event,
                         nlohmann::json fields) {
  nlohmann::json line = {{"service", service}, {"event", event}};
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) line[k] = v;
  const bool haveWorld = kw::World::CurrentOrNull() != nullptr;
  line["time"] = haveWorld ? kw::Time::time() : 0.0;
  line["frame"] = haveWorld ? kw::Time::frameCount() : 0;
  if (file_) {
    file_ << line.dump() << '\n';
    file_.flush();
  }
  lines_.push_back(std::move(line));
}

std::vector<nlohmann::json> AnalyticsLog::Since(std::size_t mark) const {
  if (mark >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(mark), lines_.end()};
}

}  // namespace kwp
