#pragma once
// Runs one game callback so that an exception never leaves the frame: it is logged with the
// class and callback it came from, and the frame goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine_api/Debug.h"

namespace kw {

void LogCallbackException(std::string_view where, std::string_view what, std::string_view what2);

template <class F>
void Guarded(std::string_view who, std::string_view callback, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogCallbackException(who, callback, e.what());
  } catch (...) {
    LogCallbackException(who, callback, "unknown exception");
  }
}

}  // namespace kw
