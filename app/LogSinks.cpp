/*
 * Gives log lines one text form, "[frame] level: text", for both sinks; the console drops lines
 * below its threshold, while the file sink passes on each line it gets.
 */
#include "app/LogSinks.h"

#include <cstdio>
#include <ctime>

namespace {
const char* Prefix(kw::LogLevel level) {
  switch (level) {
    case kw::LogLevel::Warning: return "warning";
    case kw::LogLevel::Error: return "error";
    default: return "info";
  }
}

std::string Format(const kw::LogLine& line) {
  return "[" + std::to_string(line.frame) + "] " + Prefix(line.level) + ": " + line.text;
}
}  // namespace

void ConsoleLogSink::Write(const kw::LogLine& line) {
  // Relies on LogLevel values rising with severity: with Warning as the least, Info is dropped and
  // Error passes.
  if (static_cast<int>(line.level) < static_cast<int>(least_)) return;
  std::fprintf(stderr, "%s\n", Format(line).c_str());
}

FileLogSink::FileLogSink(const std::string& path) : file_(path) {
  if (!file_.open()) return;
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  file_.WriteLine(std::string("---- run started ") + stamp);
}

// Flushed per line (by the file), so a killed run leaves its last lines behind.
void FileLogSink::Write(const kw::LogLine& line) { file_.WriteLine(Format(line)); }
