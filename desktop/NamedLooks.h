#pragma once
// What the window's look tables share: looks kept by exact name, the error of the last load, and
// the shipped table read once from assets/looks/. A table class derives from it and reads its
// own entries in `Read`, through the game's content reader (engine_api/Content.h), so a damaged
// table fails the way every content file does: "<file>: <entry path>: expected <what>".
//
// Callers may rely on: a failed load leaves the table empty with `error()` set to that text; a
// good load clears `error()`.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine_api/AssetsDir.h"
#include "engine_api/Content.h"

namespace kw::desktop {

template <class Look>
class NamedLooks {
 public:
  virtual ~NamedLooks() = default;

  // Reads the table from a file, or from text named `sourceName` in its errors.
  bool Load(const std::string& path) {
    return Take([&] { return ContentDocument::Load(path); });
  }
  bool LoadText(const std::string& jsonText, const std::string& sourceName) {
    return Take([&] { return ContentDocument::Parse(jsonText, sourceName); });
  }

  const std::string& error() const { return error_; }
  const Look* Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
  }

 protected:
  // Fills `entries_` from the parsed file; throws ContentError on the first bad value.
  virtual void Read(const ContentNode& root) = 0;

  // The table of `Table` that the game ships, assets/looks/<file>, loaded on first use.
  template <class Table>
  static Table& ShippedTable(const char* file) {
    static Table* table = [file] {
      auto* t = new Table();
      t->Load(kw::AssetsDir() + "/looks/" + file);
      return t;
    }();
    return *table;
  }

  std::map<std::string, Look, std::less<>> entries_;

 private:
  template <class Parse>
  bool Take(Parse parse) {
    entries_.clear();
    try {
      Read(parse()->root());
    } catch (const ContentError& e) {
      entries_.clear();
      error_ = e.what();
      return false;
    }
    error_.clear();
    return true;
  }

  std::string error_;
};

}  // namespace kw::desktop
