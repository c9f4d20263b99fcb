/*
 * Gives a component its view of the object it sits on and passes its requests to the engine.
 * Names, tags and the world come from the game object; coroutines, tasks and delayed calls go to
 * the world's scheduler with the component as their owner, so it can stop them by owner. Messages
 * stay here, as a list of named handlers.
 */
#include "engine_api/Component.h"

#include "engine_api/Guard.h"
#include "engine/WorldImpl.h"

namespace kw {

Component::~Component() {
  if (gameObject_) NoteNameForRefs(gameObject_->name + "'s " + className_);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
World& Component::world() const { return gameObject_->world(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the lifecycle code runs, so that code already sees the new state. Asking for the
  // current state again does nothing.
  enabled_ = on;
  auto& life = Inside(world()).life;
  if (on) {
    life.ComponentEnabled(*this);
  } else {
    life.ComponentDisabled(*this);
  }
}

void Component::EndSubscriptions(bool all) {
  if (subscriptions_.empty()) return;
  // Without `all`, the subscriptions marked untilDestroy stay.
  std::erase_if(subscriptions_, [all](const Held& h) { return all || !h.untilDestroy; });
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyMarked_ && gameObject_->activeInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  return Inside(world()).sched.Start(*this, {}, std::move(routine));
}
CoroutineHandle Component::StartCoroutine(std::string name, Coroutine routine) {
  return Inside(world()).sched.Start(*this, std::move(name), std::move(routine));
}
void Component::StopCoroutine(CoroutineHandle handle) { Inside(world()).sched.Stop(*this, handle); }
void Component::StopCoroutine(std::string_view name) { Inside(world()).sched.Stop(*this, name); }
void Component::StopAllCoroutines() { Inside(world()).sched.StopAll(*this); }
bool Component::IsRoutineRunning(CoroutineHandle handle) const {
  return Inside(world()).sched.IsRunning(handle.id);
}

void Component::StartAsync(Task sequence) {
  Inside(world()).sched.StartTask(*this, std::move(sequence));
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  // The zero and false make it a single call; InvokeRepeating passes its interval and true.
  Inside(world()).sched.Invoke(*this, std::move(name), delaySeconds, 0.0f, false, std::move(call));
}
void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
  Inside(world()).sched.Invoke(*this, std::move(name), delaySeconds, repeatSeconds, true,
                              std::move(call));
}
void Component::CancelInvoke() { Inside(world()).sched.CancelInvoke(*this, {}, true); }
void Component::CancelInvoke(std::string_view name) {
  Inside(world()).sched.CancelInvoke(*this, name, false);
}
bool Component::IsInvoking(std::string_view name) const {
  return Inside(world()).sched.IsInvoking(*this, name);
}

void Component::BindMessage(std::string name, std::function<void(const MessageArg&)> handler) {
  // A name has at most one handler: binding it again replaces the old one in its place.
  for (auto& m : messages_)
    if (m.first == name) {
      m.second = std::move(handler);
      return;
    }
  messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    if (messages_[i].first != name) continue;
    // A copy: the handler may rebind messages of this component while it runs.
    auto handler = messages_[i].second;
    // An empty handler is skipped, yet the message still counts as received, because the name was
    // found.
    if (handler) Guarded(ClassName(), name, [&] { handler(arg); });
    return true;
  }
  return false;
}

}  // namespace kw
