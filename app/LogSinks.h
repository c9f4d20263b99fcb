#pragma once
// Where the game's log lines go in the app: the console (standard error, so that standard output
// stays free for automation answers) and a file in the data directory, rotated by size.
#include <memory>
#include <string>

#include "engine/RotatingFile.h"
#include "engine_api/Debug.h"

// The terminal shows what a player should act on (warnings and errors); the game's own
// diagnostic lines go to the log file and the automation `log` command, and to the terminal only
// when asked (-v).
class ConsoleLogSink : public kw::LogSink {
 public:
  explicit ConsoleLogSink(kw::LogLevel least = kw::LogLevel::Warning) : least_(least) {}
  void Write(const kw::LogLine& line) override;

 private:
  kw::LogLevel least_;
};

class FileLogSink : public kw::LogSink {
 public:
  // Appends to `path`; Open() tells whether the file could be opened.
  explicit FileLogSink(const std::string& path);
  bool Open() const { return file_.open(); }
  void Write(const kw::LogLine& line) override;

 private:
  kw::RotatingFile file_;
};
