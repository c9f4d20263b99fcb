#pragma once
// Where the local analytics services write: one JSON line per call (service, event, parameters or
// payload, game time, frame) appended to analytics.jsonl in the data directory, and kept in memory
// so automation and tests can read the lines since a mark.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kwp {

class AnalyticsLog {
 public:
  // An empty path keeps the lines in memory only.
  explicit AnalyticsLog(const std::string& path = "");

  void Write(const std::string& service, const std::string& event, nlohmann::json fields = {});
  const std::vector<nlohmann::json>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  std::vector<nlohmann::json> Since(std::size_t mark) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::ofstream file_;
  std::vector<nlohmann::json> lines_;
};

}  // namespace kwp
