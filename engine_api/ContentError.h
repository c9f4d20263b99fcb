#pragma once
// The one error of the content reader: which file, which field ("levels[2].reward") and what
// was expected there. what() is "<file>: <field>: expected <what>"; the parts are kept apart
// for callers that show them differently (the window's error card, tests).
#include <stdexcept>
#include <string>

namespace kw {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, std::string expected);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }
  const std::string& expected() const { return expected_; }

 private:
  std::string file_, field_, expected_;
};

}  // namespace kw
