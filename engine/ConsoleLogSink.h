#pragma once
// Log sinks of the app: the console (standard output) and a
// file, both through spdlog. Lines are written as the game wrote them.
#include <memory>
#include <string>

#include "engine_api/Debug.h"

namespace kw {

std::shared_ptr<LogSink> MakeConsoleLogSink();
// Appends to `path`; null (and a line on stderr) when the file cannot be opened.
std::shared_ptr<LogSink> MakeFileLogSink(const std::string& path);

}  // namespace kw
