#pragma once
// Where the game's log lines go in the app: the console (standard error, so that standard output
// stays free for automation answers) and a file in the data directory.
#include <cstdio>
#include <memory>
#include <string>

#include "engine_api/Debug.h"

class ConsoleLogSink : public kw::LogSink {
 public:
  void Write(const kw::LogLine& line) override;
};

class FileLogSink : public kw::LogSink {
 public:
  // Appends to `path`; Open() tells whether the file could be opened.
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  bool Open() const { return file_ != nullptr; }
  void Write(const kw::LogLine& line) override;

 private:
  std::FILE* file_ = nullptr;
};
