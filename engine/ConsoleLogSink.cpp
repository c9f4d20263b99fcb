/*
 * Passes the game's log lines to spdlog loggers, one for standard output and one for a file. Both
 * go through the same SpdlogSink, so they share its pattern and flushing.
 */
#include "engine/ConsoleLogSink.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>

namespace kw {

namespace {
class SpdlogSink : public LogSink {
 public:
  explicit SpdlogSink(std::shared_ptr<spdlog::logger> logger) : logger_(std::move(logger)) {
    // Only the text itself: spdlog's default would add time, logger name and level.
    logger_->set_pattern("%v");
    logger_->set_level(spdlog::level::info);
  }
  void Write(const LogLine& line) override {
    switch (line.level) {
      case LogLevel::Info: logger_->info("{}", line.text); break;
      case LogLevel::Warning: logger_->warn("{}", line.text); break;
      case LogLevel::Error: logger_->error("{}", line.text); break;
    }
    // Info lines may wait in the buffer; warnings and errors are pushed out at once, so they
    // survive a crash soon after.
    if (line.level != LogLevel::Info) logger_->flush();
  }

 private:
  std::shared_ptr<spdlog::logger> logger_;
};
}  // namespace

std::shared_ptr<LogSink> MakeConsoleLogSink() {
  auto out = std::make_shared<spdlog::sinks::stdout_sink_mt>();
  out->set_level(spdlog::level::info);
  return std::make_shared<SpdlogSink>(std::make_shared<spdlog::logger>("console", out));
}

std::shared_ptr<LogSink> MakeFileLogSink(const std::string& path) {
  try {
    // False means do not truncate, so earlier runs stay in the file.
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    auto logger = std::make_shared<spdlog::logger>("file", file);
    logger->flush_on(spdlog::level::warn);
    return std::make_shared<SpdlogSink>(logger);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kerbwatch: cannot open the log file %s: %s\n", path.c_str(), e.what());
    return nullptr;
  }
}

}  // namespace kw
