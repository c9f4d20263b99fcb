/*
 * Sets and reads the master volume and master pause of the current world's audio system; both live
 * in its Impl, where voices are updated and mixed.
 */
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
  return Inside(Sys()).master;
}

void AudioListener::SetVolume(float v) {
  auto& sys = Sys();
  {
    // Released before MasterChanged, which takes the same non-recursive mutex.
    std::lock_guard lock(Inside(sys).mutex);
    Inside(sys).master = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  }
  Inside(sys).MasterChanged();
}

bool AudioListener::pause() {
  return Inside(Sys()).masterPaused;
}

void AudioListener::SetPause(bool paused) {
  auto& sys = Sys();
  std::lock_guard lock(Inside(sys).mutex);
  Inside(sys).masterPaused = paused;
}

}  // namespace kw
