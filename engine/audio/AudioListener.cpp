#include <algorithm>
#include <cmath>

#include "engine/audio/AudioImpl.h"
#include "engine_api/World.h"

namespace kw {

namespace {
AudioSystem& Sys() {
  return AudioSystem::Of(World::Current());
}
}  // namespace

float AudioListener::volume() {
  return Sys().impl().master;
}

void AudioListener::SetVolume(float v) {
  auto& sys = Sys();
  {
    std::lock_guard lock(sys.impl().mutex);
    sys.impl().master = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  }
  sys.MasterChanged();
}

bool AudioListener::pause() {
  return Sys().impl().masterPaused;
}

void AudioListener::SetPause(bool paused) {
  auto& sys = Sys();
  std::lock_guard lock(sys.impl().mutex);
  sys.impl().masterPaused = paused;
}

}  // namespace kw
