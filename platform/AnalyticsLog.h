#pragma once
// Where the local analytics services write: one JSON line per call (service, event, parameters or
// payload, game time, frame) appended to analytics.jsonl in the data directory (rotated by size,
// see engine/RotatingFile.h), and the recent lines kept in memory so automation and tests can read
// the lines since a mark. Marks number the lines from the start of the run; memory stays flat over
// a long session, so only the latest kWindow to twice that are kept.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/RecentWindow.h"
#include "engine/RotatingFile.h"

namespace kwp {

class AnalyticsLog {
 public:
  static constexpr std::size_t kWindow = 1024;

  // An empty path keeps the lines in memory only.
  explicit AnalyticsLog(const std::string& path = "");

  void Write(const std::string& service, const std::string& event, nlohmann::json fields = {});
  // The number the next line gets: a mark for Since().
  std::size_t size() const { return lines_.total(); }
  // The kept lines from number `mark` on (the oldest kept one when `mark` is older).
  std::vector<nlohmann::json> Since(std::size_t mark) const;
  // How many lines from `mark` on are no longer kept.
  std::size_t DroppedSince(std::size_t mark) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<kw::RotatingFile> file_;
  // Kept as their text: a line as a JSON tree costs several times its text.
  kw::RecentWindow<std::string> lines_{kWindow};
};

}  // namespace kwp
