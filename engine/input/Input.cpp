/*
 * Answers polling calls about pointer, keys and axes from the current world's input state, and
 * takes in injected input. Injected pointer and key events go into queues and leave the polled
 * state as it is, while an injected axis value is stored at once. Mouse and touch calls read the
 * same single pointer.
 */
#include <algorithm>

#include "engine/input/InputImpl.h"
#include "engine_api/World.h"

namespace kw {

namespace {
InputSystem::Impl& In() {
  return Inside(InputSystem::Of(World::Current()));
}
std::size_t Index(KeyCode k) {
  return static_cast<std::size_t>(k);
}
// Key codes index fixed arrays, so None and codes past their end are turned away here.
bool ValidKey(KeyCode k) {
  return k != KeyCode::None && Index(k) < InputSystem::Impl::kKeys;
}
}  // namespace

bool Input::pointerHeld() {
  return In().held;
}
bool Input::pointerDown() {
  return In().down;
}
bool Input::pointerUp() {
  return In().up;
}
Vec2 Input::pointerPosition() {
  return In().position;
}
Vec2 Input::pointerDelta() {
  return In().delta;
}
int Input::touchCount() {
  return In().held ? 1 : 0;
}
bool Input::GetMouseButton(int button) {
  // The one pointer acts as button 0; other buttons read as not pressed.
  return button == 0 && In().held;
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && In().down;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && In().up;
}
Vec2 Input::mousePosition() {
  return In().position;
}

bool Input::GetKey(KeyCode key) {
  return ValidKey(key) && In().keyHeld[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return ValidKey(key) && In().keyDown[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return ValidKey(key) && In().keyUp[Index(key)];
}
bool Input::anyKeyDown() {
  const auto& d = In().keyDown;
  // A pointer press counts as a key here.
  return In().down || std::any_of(d.begin(), d.end(), [](bool b) { return b; });
}

float Input::GetAxis(std::string_view name) {
  return In().AxisValue(name);
}
float Input::GetAxisRaw(std::string_view name) {
  return In().AxisValue(name);
}

void Input::InjectPointer(bool down, float x, float y) {
  auto& m = In();
  m.pointerQueue.push_back({down, Vec2(x, y)});
  // Remembers the state at the end of the queue, which may be ahead of what polling shows: a move
  // injected right after a press is thus queued as held.
  m.queuedHeld = down;
  m.queuedPosition = Vec2(x, y);
}

void Input::InjectPointerMove(float x, float y) {
  auto& m = In();
  m.pointerQueue.push_back({m.queuedHeld, Vec2(x, y)});
  m.queuedPosition = Vec2(x, y);
}

void Input::InjectKey(KeyCode key, bool down) {
  if (!ValidKey(key)) return;
  In().keyQueue.push_back({key, down});
}

void Input::InjectAxis(std::string name, float value) {
  auto& axes = In().injectedAxes;
  // Keeps one entry per name, so a repeated injection replaces the value.
  for (auto& a : axes)
    if (a.name == name) {
      a.value = value;
      return;
    }
  axes.push_back({std::move(name), value});
}

}  // namespace kw
