#include "desktop/InputBridge.h"

#include <string>

#include "engine_api/Application.h"
#include "engine_api/BackKey.h"
#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw::desktop {
namespace {

// The active, enabled on-screen control of a kind, or null.
template <class T>
T* ActiveControl(World& world) {
  for (T* c : world.FindObjectsOfType<T>())
    if (c->enabled()) return c;
  return nullptr;
}

}  // namespace

KeyCode KeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

void InputBridge::SetPointerBlocked(bool blocked) {
  if (blocked && !blocked_ && mouseHeld_) {
    Input::InjectPointer(false, mouse_.x, mouse_.y);
    mouseHeld_ = false;
  }
  blocked_ = blocked;
}

void InputBridge::HandleEvent(World& world, const SDL_Event& e, FrontendActions& actions) {
  switch (e.type) {
    case SDL_QUIT:
      actions.quit = true;
      break;
    case SDL_MOUSEMOTION:
      mouse_ = {static_cast<float>(e.motion.x) * scaleX_, static_cast<float>(e.motion.y) * scaleY_};
      // A finger has no hover: the game sees the pointer move only while it is down.
      if (mouseHeld_ && !blocked_ && !spaceHeld_) Input::InjectPointerMove(mouse_.x, mouse_.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = {static_cast<float>(e.button.x) * scaleX_, static_cast<float>(e.button.y) * scaleY_};
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) clicked_ = true;
      if (blocked_ || spaceHeld_) break;
      if (down != mouseHeld_) {
        Input::InjectPointer(down, mouse_.x, mouse_.y);
        mouseHeld_ = down;
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Keycode sym = e.key.keysym.sym;
      if (down && e.key.repeat) break;
      if (const KeyCode k = KeyFromSdl(sym); k != KeyCode::None) Input::InjectKey(k, down);
      if (sym == SDLK_LEFT || sym == SDLK_a) steer_[0] = down;
      if (sym == SDLK_RIGHT || sym == SDLK_d) steer_[1] = down;
      if (sym == SDLK_UP || sym == SDLK_w) steer_[2] = down;
      if (sym == SDLK_DOWN || sym == SDLK_s) steer_[3] = down;
      if (!down) {
        if (sym == SDLK_SPACE) PressSpace(world, false);
        break;
      }
      if (sym == SDLK_F11) actions.toggleFullscreen = true;
      if (sym == SDLK_F12) actions.screenshot = true;
      if (sym == SDLK_F3) actions.toggleOverlay = true;
      if (sym == SDLK_ESCAPE && !blocked_) PressBackKey(world);
      if (sym == SDLK_SPACE) PressSpace(world, true);
      break;
    }
    case SDL_WINDOWEVENT: {
      const auto w = e.window.event;
      const bool lost = w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED;
      const bool gained = w == SDL_WINDOWEVENT_FOCUS_GAINED || w == SDL_WINDOWEVENT_RESTORED;
      if (lost && focused_) {
        focused_ = false;
        // A finger cannot stay down on a phone that went to the background.
        if (mouseHeld_) {
          Input::InjectPointer(false, mouse_.x, mouse_.y);
          mouseHeld_ = false;
        }
        for (bool& k : steer_) k = false;  // key-ups go to the window that has focus now
        Application::SendPause(true);
      } else if (gained && !focused_) {
        focused_ = true;
        Application::SendPause(false);
      }
      break;
    }
    default:
      break;
  }
}

void InputBridge::PressSpace(World& world, bool down) {
  if (down == spaceHeld_ || blocked_) return;
  if (down && mouseHeld_) return;  // the mouse already holds the finger
  Vec2 at = mouse_;
  // The finger goes on the touch area, where holding still is what locks the radar.
  if (TouchArea* area = ActiveControl<TouchArea>(world)) {
    if (auto* rt = area->GetComponent<RectTransform>()) {
      const Rect r = rt->GetScreenRect();
      if (r.width > 0 && r.height > 0) at = r.center();
    }
  }
  if (down) spacePoint_ = at;
  const Vec2 p = down ? at : spacePoint_;
  Input::InjectPointer(down, p.x, p.y);
  spaceHeld_ = down;
}

void InputBridge::BeforeFrame(World& world) {
  Vec2 stick{0, 0};
  if (focused_ && !blocked_) {
    stick.x = static_cast<float>(steer_[1]) - static_cast<float>(steer_[0]);
    stick.y = static_cast<float>(steer_[2]) - static_cast<float>(steer_[3]);
  }
  // The keys stand in for the stick only while a stick is on screen; a hidden stick feeds 0.
  Joystick* stickControl = ActiveControl<Joystick>(world);
  if (!stickControl) stick = {0, 0};
  if (stick != stickInjected_) {
    const std::string h = stickControl ? stickControl->horizontalAxisName : "Mouse XInvactor";
    const std::string v = stickControl ? stickControl->verticalAxisName : "Mouse YInvactor";
    if (stick.x != stickInjected_.x) Input::InjectAxis(h, stick.x);
    if (stick.y != stickInjected_.y) Input::InjectAxis(v, stick.y);
    stickInjected_ = stick;
  }
}

bool InputBridge::PressBackKey(World& world) {
  Button* target = BackKeyTarget::Current(world);
  return target && target->Press();
}

}  // namespace kw::desktop
