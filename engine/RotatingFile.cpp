/*
 * Appends lines and counts the bytes itself, starting from the existing file's size; once an open
 * fails, later lines are dropped.
 */
#include "engine/RotatingFile.h"

#include <filesystem>
#include <system_error>

namespace kw {

RotatingFile::RotatingFile(std::string path, std::uint64_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
  file_ = std::fopen(path_.c_str(), "a");
  if (!file_) return;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path_, ec);
  size_ = ec ? 0 : bytes;
}

RotatingFile::~RotatingFile() {
  if (file_) std::fclose(file_);
}

void RotatingFile::Rotate() {
  std::fclose(file_);
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  // When the rename fails the file is started over rather than grown without end.
  file_ = std::fopen(path_.c_str(), ec ? "w" : "a");
  size_ = 0;
}

void RotatingFile::WriteLine(std::string_view line) {
  if (!file_) return;
  // The 1 is the newline: with a limit of 100 and 95 bytes written, a 5-byte line makes 101 and
  // rotates first. At size 0 no rotation happens, so an overlong line is still written whole.
  if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) Rotate();
  if (!file_) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
  size_ += line.size() + 1;
}

}  // namespace kw
