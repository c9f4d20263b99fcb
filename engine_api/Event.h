#pragma once
// Static events of the game and the subscriptions that keep a listener on one.
//
// A component listens with `Component::Listen(event, handler)`: the subscription belongs to the
// component and ends by itself at its OnDisable (or, when asked, only at its destruction), so no
// listener can outlive its object and no OnDisable needs to remove anything by hand.
//
// Raising with no listener does nothing. A handler may add or remove listeners while the event is
// being raised: listeners added during a raise are first called by the next raise, listeners
// removed during a raise are not called any more. Raising allocates nothing. A handler that
// throws is logged with who listened and the remaining listeners still run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_api/Guard.h"

namespace kw {

class Subscription;

// What a Subscription needs of an event: a way to take its listener off again, and to know the
// event is gone (an event may die first, e.g. when the world that holds it is torn down).
class ListenerSource {
 public:
  using Id = std::uint64_t;
  ListenerSource() = default;
  ListenerSource(const ListenerSource&) = delete;
  ListenerSource& operator=(const ListenerSource&) = delete;
  virtual void RemoveListener(Id id) = 0;

 protected:
  ~ListenerSource() {
    if (anchor_) *anchor_ = nullptr;
  }
  // Made on the first subscription only: plain Add()s and raises never allocate for it.
  std::weak_ptr<ListenerSource*> Anchor() {
    if (!anchor_) anchor_ = std::make_shared<ListenerSource*>(this);
    return anchor_;
  }
  inline Subscription Subscribed(Id id);

 private:
  std::shared_ptr<ListenerSource*> anchor_;
};

// One listener on one event; ending it (End, destruction, move-assignment) takes the listener off.
// Ending it after the event is gone does nothing.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<ListenerSource*> source, ListenerSource::Id id)
      : source_(std::move(source)), id_(id) {}
  Subscription(Subscription&& o) noexcept : source_(std::move(o.source_)), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      End();
      source_ = std::move(o.source_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { End(); }

  void End() {
    if (id_ == 0) return;
    const auto id = id_;
    id_ = 0;
    if (auto anchor = source_.lock(); anchor && *anchor) (*anchor)->RemoveListener(id);
    source_.reset();
  }
  // Still attached to a live event.
  bool active() const {
    auto anchor = source_.lock();
    return id_ != 0 && anchor && *anchor;
  }

 private:
  std::weak_ptr<ListenerSource*> source_;
  ListenerSource::Id id_ = 0;
};

inline Subscription ListenerSource::Subscribed(Id id) { return Subscription(Anchor(), id); }

template <class... Args>
class Event : public ListenerSource {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  ~Event() = default;

  // Adds a listener; `owner` lets Remove(owner) drop every listener of one owner. `who` names the
  // listener in the log line of an exception it throws (it must outlive the listener).
  Id Add(const void* owner, Handler h, std::string_view who = "listener") {
    // While raising, the running handler lives in entries_: new listeners wait beside it.
    (raising_ > 0 ? added_ : entries_).push_back(Entry{++lastId_, owner, who, std::move(h), true});
    return lastId_;
  }
  Id Add(Handler h) { return Add(nullptr, std::move(h)); }
  // Adds a listener held by the returned subscription (Component::Listen keeps it for you).
  [[nodiscard]] Subscription Subscribe(const void* owner, Handler h, std::string_view who = "listener") {
    return Subscribed(Add(owner, std::move(h), who));
  }

  void RemoveListener(Id id) override { Remove(id); }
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

  void Invoke(Args... args) {
    const std::size_t count = entries_.size();
    ++raising_;
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];
      if (e.live && e.handler) Guarded(e.who, "event listener", [&] { e.handler(args...); });
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Id id;
    const void* owner;
    std::string_view who;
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
