#pragma once
// Where a world's log lines go besides its own memory: the app's console and file, a test's
// capture. Every line reaches every sink, in order.
#include "engine_api/LogLine.h"

namespace kw {

// Where a world's lines go besides its own memory (console, file).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

}  // namespace kw
