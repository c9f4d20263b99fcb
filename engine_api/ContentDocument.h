#pragma once
// A content file parsed once; its root() is where every read starts. The parsed tree stays on
// the engine side, so game code never sees the JSON library.
#include <memory>
#include <string>

#include "engine_api/ContentNode.h"

namespace kw {

// A parsed content file. Load and Parse throw ContentError when the file cannot be read or is
// not well-formed.
class ContentDocument : public std::enable_shared_from_this<ContentDocument> {
 public:
  static std::shared_ptr<const ContentDocument> Load(const std::string& path);
  static std::shared_ptr<const ContentDocument> Parse(const std::string& text, const std::string& file);
  ~ContentDocument();
  ContentNode root() const;
  const std::string& file() const { return file_; }

  struct Value;  // the parsed tree (engine side)

 private:
  ContentDocument() = default;
  std::string file_;
  std::unique_ptr<Value> value_;
};

}  // namespace kw
