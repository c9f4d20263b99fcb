#pragma once
// Shared, immutable content looked up by name (animation clips, state machines, sound clips):
// registering a name again replaces the entry; holders of the old one keep it alive.
#include <memory>
#include <string_view>
#include <vector>

namespace kw {

template <class T>
class NamedLibrary {
 public:
  using Ptr = std::shared_ptr<const T>;
  Ptr Register(Ptr item) {
    if (!item) return item;
    for (auto& e : items_)
      if (e->name == item->name) {
        e = item;
        return item;
      }
    items_.push_back(item);
    return item;
  }
  Ptr Find(std::string_view name) const {
    for (auto& e : items_)
      if (e->name == name) return e;
    return nullptr;
  }

 private:
  std::vector<Ptr> items_;
};

}  // namespace kw
