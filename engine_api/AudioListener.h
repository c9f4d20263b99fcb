#pragma once
// The listener of the scene and the world's master volume and pause.
#include "engine_api/Component.h"

namespace kw {

// The ear of the scene; also holds the master volume of the world.
class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float v);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace kw
