/*
 * Logs toast messages per world; the latest is current until its duration has passed in real time.
 */
#include "engine_api/Effects.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"

namespace kw {

namespace {
struct ToastLog {
  std::vector<ToastMessage> shown;
};
ToastLog& Log() {
  return World::Current().Statics<ToastLog>();
}
}  // namespace

void Toast::Show(std::string text, ToastLength length) {
  Log().shown.push_back({std::move(text), length, Time::realtimeSinceStartup()});
}

// Points into the log, so a later Show may invalidate it.
const ToastMessage* Toast::Current() {
  auto& shown = Log().shown;
  if (shown.empty()) return nullptr;
  const ToastMessage& last = shown.back();
  return Time::realtimeSinceStartup() - last.shownAt < last.duration() ? &last : nullptr;
}

const std::vector<ToastMessage>& Toast::History() {
  return Log().shown;
}

}  // namespace kw
