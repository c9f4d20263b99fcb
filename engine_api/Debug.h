#pragma once
// The game's console. Lines go to the log sinks of the current world (console and file in the
// app; a capture in tests). The game's quoted log lines are written through here unchanged.
//
// A line and a sink have their own headers (LogLine.h, LogSink.h), included here.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/LogLine.h"
#include "engine_api/LogSink.h"

namespace kw {

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // The recent lines of the current world (tests and automation read them): memory stays flat
  // over a long session, so only the last few thousand are kept; the sinks get every line.
  // Lines are numbered from the first of the world: Lines()[0] is number FirstLine(), and
  // LineCount() is the number the next line gets (a mark for "the lines since").
  static const std::vector<LogLine>& Lines();
  static std::size_t LineCount();
  static std::size_t FirstLine();
};

}  // namespace kw
