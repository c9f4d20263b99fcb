#include "desktop/InputBridge.h"

#include <algorithm>
#include <cmath>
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
      if (down) {
        clicked_ = true;
        focus_.Hide();  // the player went back to the mouse
      }
      if (blocked_ || spaceHeld_) break;
      if (down && !mouseHeld_ && catcher_ && catcher_->Contains(mouse_)) {
        catcherHeld_ = true;
        catcherPressed_ = true;
        break;
      }
      if (!down && catcherHeld_) {
        catcherHeld_ = false;
        break;
      }
      if (down && thumbDown_) {
        // The player went back to the mouse: the keys' thumb lets go first.
        Input::InjectPointer(false, thumbAt_.x, thumbAt_.y);
        thumbDown_ = false;
      }
      if (down != mouseHeld_) {
        Input::InjectPointer(down, mouse_.x, mouse_.y);
        mouseHeld_ = down;
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(world, e.key, actions);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      bool removed = false;
      pads_.HandleDeviceEvent(e, removed);
      if (removed) ReleasePads(world);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandlePadButton(world, e.cbutton, actions);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // A worn stick rests a little off centre: the inner fifth counts as centred.
      const float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      const float live = std::fabs(v) < 0.2f ? 0.0f : v;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padStick_.x = live;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) padStick_.y = -live;  // SDL's y is down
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
        ReleasePads(world);
        Thumb(nullptr, {0, 0});
        if (tapping_) Input::InjectPointer(false, tapAt_.x, tapAt_.y);
        tapping_ = false;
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

void InputBridge::HandleKey(World& world, const SDL_KeyboardEvent& key, FrontendActions& actions) {
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode sym = key.keysym.sym;
  if (down && key.repeat) return;
  if (const KeyCode k = KeyFromSdl(sym); k != KeyCode::None) Input::InjectKey(k, down);
  if (sym == SDLK_LEFT || sym == SDLK_a) steer_[0] = down;
  if (sym == SDLK_RIGHT || sym == SDLK_d) steer_[1] = down;
  if (sym == SDLK_UP || sym == SDLK_w) steer_[2] = down;
  if (sym == SDLK_DOWN || sym == SDLK_s) steer_[3] = down;
  if (!down) {
    if (sym == SDLK_SPACE) PressSpace(world, false);
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) tapKeyHeld_ = false;
    return;
  }
  if (sym == SDLK_F11) actions.toggleFullscreen = true;
  if (sym == SDLK_F12) actions.screenshot = true;
  if (sym == SDLK_F3) actions.toggleOverlay = true;
  if (blocked_) {
    // The cover takes no keys but the frontend's own, and the ones that press its close button.
    actions.closeAd |= sym == SDLK_ESCAPE || sym == SDLK_RETURN || sym == SDLK_KP_ENTER ||
                      sym == SDLK_SPACE;
    return;
  }
  switch (sym) {
    case SDLK_ESCAPE: PressBackKey(world); break;
    case SDLK_SPACE: PressSpace(world, true); break;
    case SDLK_TAB:
      focus_.MoveFocus(world, (key.keysym.mod & KMOD_SHIFT) ? FocusRing::Move::Previous
                                                           : FocusRing::Move::Next);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: PressFocused(world); break;
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN: {
      // The arrows steer a stick on screen or drag the held finger; otherwise they move the ring.
      if (ActiveControl<Joystick>(world) || spaceHeld_) break;
      const FocusRing::Move m = sym == SDLK_LEFT    ? FocusRing::Move::Left
                                : sym == SDLK_RIGHT ? FocusRing::Move::Right
                                : sym == SDLK_UP    ? FocusRing::Move::Up
                                                    : FocusRing::Move::Down;
      focus_.MoveFocus(world, m);
      break;
    }
    default: break;
  }
}

void InputBridge::HandlePadButton(World& world, const SDL_ControllerButtonEvent& button,
                                  FrontendActions& actions) {
  const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
  if (button.button == SDL_CONTROLLER_BUTTON_A && !down) {
    if (padTouch_) PressSpace(world, false);
    padTouch_ = false;
    tapKeyHeld_ = false;
    return;
  }
  if (!down || !focused_) return;
  if (blocked_) {
    actions.closeAd |= button.button == SDL_CONTROLLER_BUTTON_A ||
                      button.button == SDL_CONTROLLER_BUTTON_B ||
                      button.button == SDL_CONTROLLER_BUTTON_START;
    return;
  }
  switch (button.button) {
    case SDL_CONTROLLER_BUTTON_A:
      // While the ring shows, A presses what it is on; in play, A is the finger on the touch
      // area; on a screen with nothing to touch, A brings the ring up.
      if (!focus_.shown() && FocusRing::ReachableTouchArea(world) && !mouseHeld_) {
        PressSpace(world, true);
        padTouch_ = spaceHeld_;
      } else {
        PressFocused(world);
      }
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: PressBackKey(world); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: focus_.MoveFocus(world, FocusRing::Move::Left); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: focus_.MoveFocus(world, FocusRing::Move::Right); break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: focus_.MoveFocus(world, FocusRing::Move::Up); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: focus_.MoveFocus(world, FocusRing::Move::Down); break;
    default: break;
  }
}

void InputBridge::PressFocused(World& world) {
  std::optional<Vec2> tapAt;
  if (!focus_.Press(world, &tapAt) || !tapAt || tapping_ || mouseHeld_ || spaceHeld_) return;
  // A finger at its point, down now and up once Enter or A is let go (after the next frame saw
  // it down, at the earliest).
  Input::InjectPointer(true, tapAt->x, tapAt->y);
  tapping_ = true;
  tapKeyHeld_ = true;
  tapAt_ = *tapAt;
  tapFrames_ = 0;
}

void InputBridge::ReleasePads(World& world) {
  if (padTouch_) PressSpace(world, false);
  padTouch_ = false;
  padStick_ = {0, 0};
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
  if (tapping_ && tapFrames_++ >= 1 && (!tapKeyHeld_ || !focused_)) {
    Input::InjectPointer(false, tapAt_.x, tapAt_.y);
    tapping_ = false;
  }
  Vec2 stick{0, 0};
  if (focused_ && !blocked_) {
    stick.x = static_cast<float>(steer_[1]) - static_cast<float>(steer_[0]) + padStick_.x;
    stick.y = static_cast<float>(steer_[2]) - static_cast<float>(steer_[3]) + padStick_.y;
    if (const float len = std::sqrt(stick.x * stick.x + stick.y * stick.y); len > 1.0f)
      stick = stick / len;
  }
  // The keys and the stick work the stick on screen while one shows, with a thumb on it as a
  // phone player's (the game reads a held finger, the knob moves), and drag the held finger
  // over the touch area (its axes, as a drag of that many pixels would give); otherwise they
  // feed nothing.
  Joystick* control = ActiveControl<Joystick>(world);
  Thumb(control, stick);
  if (control) {
    InjectStick(stickNames_[0], stickNames_[1], {0, 0});
  } else if (TouchArea* area = ActiveControl<TouchArea>(world); area && spaceHeld_) {
    InjectStick(area->horizontalAxisName, area->verticalAxisName,
                stick * (kPadPixelsPerFrame * area->sensitivity));
  } else {
    InjectStick(stickNames_[0], stickNames_[1], {0, 0});
  }
  focus_.Refresh(world);
}

void InputBridge::Thumb(Joystick* control, Vec2 push) {
  const bool want = control && (push.x != 0 || push.y != 0) && !mouseHeld_ && !spaceHeld_ &&
                    !tapping_;
  if (!want) {
    if (thumbDown_) Input::InjectPointer(false, thumbAt_.x, thumbAt_.y);
    thumbDown_ = false;
    return;
  }
  auto* rt = control->GetComponent<RectTransform>();
  const Rect r = rt ? rt->GetScreenRect() : Rect{};
  const Vec2 centre = r.center();
  if (!thumbDown_) {
    // Down at the stick's centre first, as a thumb lands; the push follows from the next frame.
    Input::InjectPointer(true, centre.x, centre.y);
    thumbDown_ = true;
    thumbAt_ = centre;
    return;
  }
  const float radius = r.width * 0.5f * control->handleRange;
  thumbAt_ = {centre.x + push.x * radius, centre.y - push.y * radius};  // the stick's up is -y
  Input::InjectPointerMove(thumbAt_.x, thumbAt_.y);
}

void InputBridge::InjectStick(const std::string& horizontal, const std::string& vertical,
                              Vec2 value) {
  if (horizontal != stickNames_[0] || vertical != stickNames_[1]) {
    // Another control's axes: the old ones are let go first.
    if (stickInjected_.x != 0) Input::InjectAxis(stickNames_[0], 0);
    if (stickInjected_.y != 0) Input::InjectAxis(stickNames_[1], 0);
    stickInjected_ = {0, 0};
    stickNames_[0] = horizontal;
    stickNames_[1] = vertical;
  }
  if (value.x != stickInjected_.x) Input::InjectAxis(horizontal, value.x);
  if (value.y != stickInjected_.y) Input::InjectAxis(vertical, value.y);
  stickInjected_ = value;
}

bool InputBridge::PressBackKey(World& world) {
  Button* target = BackKeyTarget::Current(world);
  return target && target->Press();
}

}  // namespace kw::desktop
