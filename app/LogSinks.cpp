#include "app/LogSinks.h"

#include <ctime>

namespace {
const char* Prefix(kw::LogLevel level) {
  switch (level) {
    case kw::LogLevel::Warning: return "warning";
    case kw::LogLevel::Error: return "error";
    default: return "info";
  }
}
}  // namespace

void ConsoleLogSink::Write(const kw::LogLine& line) {
  std::fprintf(stderr, "[%lld] %s: %s\n", line.frame, Prefix(line.level), line.text.c_str());
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {
  if (file_) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(file_, "---- run started %s\n", stamp);
    std::fflush(file_);
  }
}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Write(const kw::LogLine& line) {
  if (!file_) return;
  std::fprintf(file_, "[%lld] %s: %s\n", line.frame, Prefix(line.level), line.text.c_str());
  // Flushed per line, so a killed run leaves its last lines behind.
  std::fflush(file_);
}
