#pragma once
// Where the game's log lines go in the app: the console (standard error, so that standard output
// stays free for automation answers) and a file in the data directory, rotated by size.
#include <memory>
#include <string>

#include "engine/RotatingFile.h"
#include "engine_api/Debug.h"

class ConsoleLogSink : public kw::LogSink {
 public:
  void Write(const kw::LogLine& line) override;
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
