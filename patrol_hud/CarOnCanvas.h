#pragma once
// Where a traffic car shows on a screen-space canvas: the box round its body (wheels to roof,
// bumper to bumper, mirrors included) as the camera sees it, in canvas units (origin bottom
// left, y up). The HUD pieces that frame or avoid the car being scanned share it, so they agree
// on where the car is.
#include <optional>

#include "engine_api/Math.h"

namespace kw {
class Camera;
class Canvas;
class Transform;
}  // namespace kw

struct CanvasBox {
  kw::Vec2 lo, hi;  // lower-left and upper-right corners
};

// Empty when no corner of the box is in front of the camera.
std::optional<CanvasBox> CarOnCanvas(const kw::Transform& car, const kw::Camera& camera, const kw::Canvas& canvas);
