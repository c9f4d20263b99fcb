/*
 * Keeps a list of open SDL controllers in step with the added and removed events passed in. Pads
 * are matched by instance id, because a device index can shift as pads come and go.
 */
#include "desktop/Gamepads.h"

#include <algorithm>
#include <string>

#include "engine_api/Debug.h"

namespace kw::desktop {

// Pads are closed while the subsystem still runs, and it is quit only if Start succeeded.
Gamepads::~Gamepads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
  open_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Repeat calls don't initialise again, so the destructor's single quit balances SDL's reference
// count.
bool Gamepads::Start() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::Log(std::string("No gamepads: ") + SDL_GetError());
    return false;
  }
  started_ = true;
  return true;
}

bool Gamepads::HandleDeviceEvent(const SDL_Event& e, bool& removed) {
  removed = false;
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // `which` is the device index here; removal names the instance.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
    // Opening a pad twice would list it twice and raise SDL's reference count on it.
    const bool known = std::any_of(open_.begin(), open_.end(), [id](SDL_GameController* p) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
    });
    if (known) return true;
    if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
      open_.push_back(pad);
      const char* name = SDL_GameControllerName(pad);
      Debug::Log(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
    } else {
      Debug::LogWarning(std::string("A gamepad could not be opened: ") + SDL_GetError());
    }
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    // Set even when the pad isn't in the list, for instance after a failed open.
    removed = true;
    const auto it = std::find_if(open_.begin(), open_.end(), [&e](SDL_GameController* p) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == e.cdevice.which;
    });
    if (it != open_.end()) {
      Debug::Log("Gamepad disconnected");
      SDL_GameControllerClose(*it);
      open_.erase(it);
    }
    return true;
  }
  return false;
}

}  // namespace kw::desktop
