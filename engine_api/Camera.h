#pragma once
// A view of the 3D world. Pose from the transform (looks along +z), vertical field of view in
// degrees, aspect from the screen size. Every active, enabled camera renders, lowest depth
// first. Screen points are in pixels with the origin at the top left and y downwards, the same
// space as the pointer and the UI.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Physics.h"

namespace kw {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // draw order: lower first, later cameras draw over earlier ones
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  bool clearDepthOnly = false;  // draw over the previous cameras' picture, keeping it
  // Part of the screen this camera draws into, in 0..1 of the screen (x, y from the top left).
  Vec4 viewport{0, 0, 1, 1};

  // Tag "MainCamera" first (enabled, active), otherwise the first active camera; null if none.
  static Camera* main();
  // Every active, enabled camera, by depth then creation order.
  static std::vector<Camera*> allCameras();

  float aspect() const;  // width / height of its part of the screen
  float pixelWidth() const;
  float pixelHeight() const;
  // A ray from the camera through a screen point (pixels, top left origin).
  Ray ScreenPointToRay(const Vec2& screenPoint) const;
  // x, y in pixels (top left origin); z = distance in front of the camera along its forward
  // (negative when the point is behind it).
  Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
  Vec3 ScreenToWorldPoint(const Vec3& screenPointAndDistance) const;
  // OpenGL-style matrices for the renderer (right-handed view looking down -z, clip -1..1).
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // World to camera space for the pose it was made from: the interface asks for many screen
  // points a frame from a camera that has not moved, and inverting the pose is most of the cost.
  struct Cached {
    bool valid = false;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    glm::mat4 worldToCamera{1.0f};
  };
  mutable Cached cached_;
  const glm::mat4& WorldToCamera() const;
};

}  // namespace kw
