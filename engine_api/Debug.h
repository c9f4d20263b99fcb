#pragma once
// The game's console. Lines go to the log sinks of the current world (console and file in the
// app; a capture in tests). The game's quoted log lines are written through here unchanged.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  long long frame;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // Every line logged in the current world so far (tests and automation read it).
  static const std::vector<LogLine>& Lines();
  static std::size_t LineCount();
};

// Where a world's lines go besides its own memory (console, file).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

}  // namespace kw
