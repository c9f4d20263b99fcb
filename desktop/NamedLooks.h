#pragma once
// What the window's look tables share: looks kept by exact name, the error of the last load, and
// the shipped table read once from assets/looks/. A table class derives from it and parses its
// own entries in `LoadText`.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/LookFile.h"
#include "engine_api/AssetsDir.h"

namespace kw::desktop {

template <class Look>
class NamedLooks {
 public:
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
  // The table of `Table` that the game ships, assets/looks/<file>, loaded on first use.
  template <class Table>
  static Table& ShippedTable(const char* file) {
    static Table* table = [file] {
      auto* t = new Table();
      const std::string path = kw::AssetsDir() + "/looks/" + file;
      if (const auto text = look_file::ReadText(path, t->error_)) t->LoadText(*text, path);
      return t;
    }();
    return *table;
  }

  std::map<std::string, Look, std::less<>> entries_;
  std::string error_;
};

}  // namespace kw::desktop
