#pragma once
// The events of the interface controls (a button's onClick, a slider's onValueChanged).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine_api/Event.h"

namespace kw {

// A UI event with two kinds of handlers: bindings made by the scene builder (the scene's own
// wiring, with a fixed argument) and listeners added by code. Invoking runs bindings first, then
// listeners, each in the order added, over a snapshot taken when the invocation starts. A handler
// that throws is logged and the others still run. RemoveAllListeners drops only the listeners
// added by code; a component's `Listen(button->onClick, ...)` ends with the component.
template <class... Args>
class UIEvent : public ListenerSource {
 public:
  using Handler = std::function<void(Args...)>;

  void AddSceneBinding(Handler h) { bindings_.push_back({++lastId_, std::move(h)}); }
  // Scene binding that sends a message by name (with its fixed argument) to an object.
  void AddSceneBinding(Ref<GameObject> target, std::string method, MessageArg arg = {}) {
    AddSceneBinding([target, method = std::move(method), arg = std::move(arg)](Args...) {
      if (GameObject* go = target.Get()) go->SendMessage(method, arg);
    });
  }
  Id AddListener(Handler h) {
    listeners_.push_back({++lastId_, std::move(h)});
    return lastId_;
  }
  [[nodiscard]] Subscription Subscribe(const void* /*owner*/, Handler h,
                                       std::string_view /*who*/ = {}) {
    return Subscribed(AddListener(std::move(h)));
  }
  void RemoveListener(Id id) override {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t sceneBindingCount() const { return bindings_.size(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) { InvokeAs("UI event", "listener", args...); }
  // `who` and `what` name the event in the log line of a handler that throws.
  void InvokeAs(std::string_view who, std::string_view what, Args... args) {
    if (bindings_.empty() && listeners_.empty()) return;
    std::vector<Entry> snapshot = bindings_;
    snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
    for (auto& e : snapshot)
      if (e.handler) Guarded(who, what, [&] { e.handler(args...); });
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> bindings_;
  std::vector<Entry> listeners_;
  Id lastId_ = 0;
};

}  // namespace kw
