/*
 * Projects the eight corners of a fixed box around a car to the screen and returns the smallest
 * canvas-unit rectangle holding those in front of the camera.
 */
#include "patrol_hud/CarOnCanvas.h"

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

std::optional<CanvasBox> CarOnCanvas(const kw::Transform& car, const kw::Camera& camera, const kw::Canvas& canvas) {
  const float sf = canvas.ScaleFactor();
  const float screenH = static_cast<float>(kw::Screen::height());
  if (sf <= 0.0f) return std::nullopt;
  CanvasBox box{kw::Vec2(1e9f), kw::Vec2(-1e9f)};
  bool seen = false;
  for (float x : {-1.1f, 1.1f})
    for (float y : {0.0f, 1.7f})
      for (float z : {-2.6f, 2.6f}) {
        const kw::Vec3 s = camera.WorldToScreenPoint(car.TransformPoint({x, y, z}));
        if (s.z <= 0.0f) continue;
        // Flips y to grow downwards: at screen height 1000 and scale 2, y 900 becomes 50.
        const kw::Vec2 u(s.x / sf, (screenH - s.y) / sf);
        box.lo = glm::min(box.lo, u);
        box.hi = glm::max(box.hi, u);
        seen = true;
      }
  if (!seen) return std::nullopt;
  return box;
}
