#pragma once
// A text file that lines are appended to for hours (the log, the analytics lines) without filling
// the disk: past `maxBytes` it is renamed to "<path>.1" (replacing the previous one) and a fresh
// file starts, so at most about twice the limit is ever on disk. Each line is flushed as written,
// so a killed run leaves its last lines behind.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace kw {

class RotatingFile {
 public:
  static constexpr std::uint64_t kDefaultMaxBytes = 8u << 20;

  explicit RotatingFile(std::string path, std::uint64_t maxBytes = kDefaultMaxBytes);
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  bool open() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  // Appends `line` and a newline.
  void WriteLine(std::string_view line);

 private:
  void Rotate();

  std::string path_;
  std::uint64_t maxBytes_;
  std::uint64_t size_ = 0;
  std::FILE* file_ = nullptr;
};

}  // namespace kw
