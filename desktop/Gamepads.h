#pragma once
// The gamepads plugged in, through SDL's game-controller API (one button layout for every pad
// SDL knows: A, B, Start, the D-pad, the left stick). Pads come and go while the game runs: each
// one is opened when SDL reports it added (those present at start are reported too) and closed
// when it is removed. Every open pad drives the same player; the input bridge reads their
// events.
#include <SDL2/SDL.h>

#include <vector>

namespace kw::desktop {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's game-controller subsystem; false (and no pads, the game plays on) when it
  // cannot be had. Without Start the bridge still takes controller events fed to it.
  bool Start();
  // Opens or closes a pad on SDL's added and removed events; true when the event was one.
  // `removed` is set when a pad went away, so what it held can be let go.
  bool HandleDeviceEvent(const SDL_Event& e, bool& removed);
  int count() const { return static_cast<int>(open_.size()); }

 private:
  std::vector<SDL_GameController*> open_;
  bool started_ = false;
};

}  // namespace kw::desktop
