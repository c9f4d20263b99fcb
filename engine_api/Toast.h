#pragma once
// Toasts: the short messages the phone shows over the game ("Ad is Not Available..."),
// kept per world so the window can draw the current one and tests can read every one shown.
#include <string>
#include <vector>

namespace kw {

enum class ToastLength { Short, Long };

struct ToastMessage {
  std::string text;
  ToastLength length = ToastLength::Short;
  double shownAt = 0.0;  // real time
  float duration() const { return length == ToastLength::Short ? 2.0f : 3.5f; }
};

// A short message over the game, as the phone shows it. Per world.
class Toast {
 public:
  static void Show(std::string text, ToastLength length = ToastLength::Short);
  // The toast on screen now, or null once its time is over.
  static const ToastMessage* Current();
  static const std::vector<ToastMessage>& History();
};

}  // namespace kw
