#pragma once
// What the window shows when the game cannot go on (its content failed its checks, the saved
// progress cannot be used): a card with the reason, wrapped to be read whole, and a Quit button,
// instead of a window that closes on its own or stays blank. Nothing of the game runs behind
// it. The Quit button (a click, Enter, Esc, Space, the gamepad's A, B or Start) or closing the
// window ends it; the app then exits with the failure's own status.
#include <SDL2/SDL.h>

#include <string>

#include "engine_api/UI.h"

struct ImDrawList;

namespace kw::desktop {

class FontBank;

class ErrorScreen {
 public:
  ErrorScreen(const FontBank& fonts, std::string message)
      : fonts_(fonts), message_(std::move(message)) {}

  // `width` and `height` are the drawable's; `scaleX`/`scaleY` turn window points into pixels.
  void HandleEvent(const SDL_Event& e, float width, float height, float scaleX, float scaleY);
  bool done() const { return done_; }
  const std::string& message() const { return message_; }
  void Draw(ImDrawList& list, float width, float height) const;
  static Rect QuitButtonRect(float width, float height);

 private:
  const FontBank& fonts_;
  std::string message_;
  bool done_ = false;
};

}  // namespace kw::desktop
