#pragma once
// One line of the game's log: its level, its text and the frame it was written in.
#include <string>

namespace kw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  long long frame;
};

}  // namespace kw
