#pragma once
// Static events of the game: listeners join (usually in OnEnable) and leave (in OnDisable).
// Raising with no listener does nothing. A handler may add or remove listeners while the event is
// being raised: listeners added during a raise are first called by the next raise, listeners
// removed during a raise are not called any more. Raising allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kw {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  // Adds a listener; `owner` lets Remove(owner) drop every listener of one component.
  Id Add(const void* owner, Handler h) {
    // While raising, the running handler lives in entries_: new listeners wait beside it.
    (raising_ > 0 ? added_ : entries_).push_back(Entry{++lastId_, owner, std::move(h), true});
    return lastId_;
  }
  Id Add(Handler h) { return Add(nullptr, std::move(h)); }

  void Remove(Id id) {
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list)
        if (e.id == id) e.live = false;
    Compact();
  }
  void Remove(const void* owner) {
    if (!owner) return;
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list)
        if (e.owner == owner) e.live = false;
    Compact();
  }
  void Clear() {
    for (auto* list : {&entries_, &added_})
      for (auto& e : *list) e.live = false;
    Compact();
  }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.live ? 1 : 0;
    for (auto& e : added_) n += e.live ? 1 : 0;
    return n;
  }

  // The engine's exception policy for handlers is applied by the caller (see Debug); an exception
  // thrown by a handler propagates after the raise is finished with it.
  void Invoke(Args... args) {
    const std::size_t count = entries_.size();
    ++raising_;
    try {
      for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].live && entries_[i].handler) entries_[i].handler(args...);
      }
    } catch (...) {
      --raising_;
      Compact();
      throw;
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Id id;
    const void* owner;
    Handler handler;
    bool live;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    if (!added_.empty()) {
      for (auto& e : added_)
        if (e.live) entries_.push_back(std::move(e));
      added_.clear();
    }
  }
  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  Id lastId_ = 0;
  int raising_ = 0;
};

}  // namespace kw
