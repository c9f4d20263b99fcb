#pragma once
// The F3 overlay: frame time (smoothed) and frames per second, drawing time, the scene, the
// object count, the game's time scale and what the renderer drew.
#include <string>

struct ImDrawList;

namespace kw {
class World;
}

namespace kw::desktop {

class FontBank;
struct SceneRenderStats;

class DebugOverlay {
 public:
  explicit DebugOverlay(const FontBank& fonts) : fonts_(fonts) {}
  bool visible = false;

  // Feeds one frame's times (seconds).
  void AddFrame(double frameSeconds, double renderSeconds);
  double smoothedFrameMs() const { return frameMs_; }
  void Draw(ImDrawList& list, World& world, const SceneRenderStats& scene) const;

 private:
  const FontBank& fonts_;
  double frameMs_ = 0, renderMs_ = 0;
  bool first_ = true;
};

}  // namespace kw::desktop
