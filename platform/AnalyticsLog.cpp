/*
 * Write builds one JSON object per event and sends the same text to the optional file and to the
 * in-memory window; Since parses the kept texts back into JSON.
 */
#include "platform/AnalyticsLog.h"

#include <filesystem>

#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"

namespace kwp {

AnalyticsLog::AnalyticsLog(const std::string& path) : path_(path) {
  if (path_.empty()) return;
  std::error_code ec;
  // The error code is ignored here because a missing directory shows up when the file fails to
  // open.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  file_ = std::make_unique<kw::RotatingFile>(path_);
  if (!file_->open()) kw::Debug::LogError("Analytics file could not be opened: " + path_);
}

void AnalyticsLog::Write(const std::string& service, const std::string& event,
                         nlohmann::json fields) {
  nlohmann::json line = {{"service", service}, {"event", event}};
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) line[k] = v;
  const bool haveWorld = kw::World::CurrentOrNull() != nullptr;
  // Set after the caller's fields, so a field named "time" or "frame" is overwritten.
  line["time"] = haveWorld ? kw::Time::time() : 0.0;
  line["frame"] = haveWorld ? kw::Time::frameCount() : 0;
  // Invalid UTF-8 is replaced instead of making dump throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (file_) file_->WriteLine(text);
  lines_.Push(std::move(text));
}

std::vector<nlohmann::json> AnalyticsLog::Since(std::size_t mark) const {
  std::vector<nlohmann::json> out;
  const auto& kept = lines_.items();
  for (std::size_t i = lines_.IndexOf(mark); i < kept.size(); ++i)
    out.push_back(nlohmann::json::parse(kept[i]));
  return out;
}

std::size_t AnalyticsLog::DroppedSince(std::size_t mark) const {
  return mark < lines_.first() ? lines_.first() - mark : 0;
}

}  // namespace kwp
