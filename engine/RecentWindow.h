#pragma once
// The most recent items of an endless stream (log lines, analytics lines), numbered from the start
// of the stream, in bounded memory: at least the last `keep` items are kept and never more than
// twice that (the oldest half goes at once, so a push costs O(1) on average). A reader that keeps
// a number (a mark) asks for the items from it on; items older than the window are gone, and
// first() says where the window starts.
// Items dropped from the window are kept aside and handed back to PushWith, so a stream of
// strings reuses their buffers instead of asking the heap for each new line; Prefill makes every
// item the window will hold up front, so even the pushes before it first fills reuse one (steady
// frames allocate nothing from the first line on).
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kw {

template <class T>
class RecentWindow {
 public:
  explicit RecentWindow(std::size_t keep) : keep_(keep < 1 ? 1 : keep) {}

  void Push(T item) {
    Trim();
    items_.push_back(std::move(item));
  }
  // Pushes an item that `fill` writes into: a dropped item when one is kept aside (its buffers
  // reused; fill must set every field), else a new one.
  template <class Fill>
  void PushWith(Fill&& fill) {
    Trim();
    if (spare_.empty()) {
      items_.emplace_back();
    } else {
      items_.push_back(std::move(spare_.back()));
      spare_.pop_back();
    }
    fill(items_.back());
  }
  // Makes the items of a full window up front with `make` (for strings: buffers reserved to a
  // usual line's length): the first pushes fill these, and the item list never grows again.
  template <class Make>
  void Prefill(Make&& make) {
    items_.reserve(2 * keep_);
    spare_.reserve(2 * keep_);
    while (items_.size() + spare_.size() < 2 * keep_) spare_.push_back(make());
  }
  // The kept items, oldest first; items()[0] is number first().
  const std::vector<T>& items() const { return items_; }
  std::size_t first() const { return first_; }
  // How many were ever pushed: the number the next one gets.
  std::size_t total() const { return first_ + items_.size(); }
  // The index into items() of number `mark`, or 0 when it is older than the window.
  std::size_t IndexOf(std::size_t mark) const {
    return mark <= first_ ? 0 : std::min(mark - first_, items_.size());
  }

 private:
  void Trim() {
    if (items_.size() < 2 * keep_) return;
    const auto dropEnd = items_.begin() + static_cast<std::ptrdiff_t>(keep_);
    spare_.reserve(keep_);  // no-op once prefilled
    for (auto it = items_.begin(); it != dropEnd && spare_.size() < keep_; ++it) spare_.push_back(std::move(*it));
    items_.erase(items_.begin(), dropEnd);
    first_ += keep_;
  }

  std::size_t keep_;
  std::size_t first_ = 0;
  std::vector<T> items_;
  std::vector<T> spare_;  // dropped items whose buffers the next pushes reuse
};

}  // namespace kw
