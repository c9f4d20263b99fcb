/*
 * Tracks which cameras of a world are switched on and converts between world, camera and screen
 * space. OnEnable and OnDisable maintain a list kept in the world's statics, which main and
 * allCameras filter again for live, active cameras. The screen conversions share one model: the
 * tangent of half the vertical field of view, the aspect, and a viewport given as fractions of the
 * screen, with y growing downward.
 */
#include "engine_api/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine_api/Application.h"
#include "engine_api/GameObject.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"

namespace kw {

namespace {

// Cameras of a world in the order they were switched on.
struct CameraList {
  std::vector<Camera*> cameras;
};

CameraList& ListOf(World& w) {
  return w.Statics<CameraList>();
}

}  // namespace

// World to camera space: +z forward, +y up, +x right (the world's own handedness).
const glm::mat4& Camera::WorldToCamera() const {
  const Transform& t = transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  Cached& c = cached_;
  // Compared bit for bit: the matrix is exactly the one this pose would give.
  if (!c.valid || std::memcmp(&p, &c.position, sizeof p) != 0 ||
      std::memcmp(&q, &c.rotation, sizeof q) != 0) {
    c.valid = true;
    c.position = p;
    c.rotation = q;
    // The pose is built from position and rotation alone, so scale on the transform has no effect
    // on what the camera sees.
    c.worldToCamera = glm::inverse(glm::translate(glm::mat4(1), p) * glm::mat4_cast(q));
  }
  return c.worldToCamera;
}

void Camera::OnEnable() {
  auto& list = ListOf(world()).cameras;
  // A second entry would make allCameras return the same camera twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
  std::erase(ListOf(world()).cameras, this);
}

// A camera tagged "MainCamera" wins wherever it stands in the list; failing that, the one switched
// on first. Null without a current world or an active camera.
Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : ListOf(*w).cameras) {
    if (!c->IsLive() || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  World* w = World::CurrentOrNull();
  if (!w) return out;
  for (Camera* c : ListOf(*w).cameras)
    if (c->IsLive() && c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth stay in the order they were switched on.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

float Camera::pixelWidth() const {
  return static_cast<float>(Screen::width()) * viewport.z;
}
float Camera::pixelHeight() const {
  return static_cast<float>(Screen::height()) * viewport.w;
}

float Camera::aspect() const {
  const float h = pixelHeight();
  return h > 0 ? pixelWidth() / h : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
  // The renderer's view looks down -z: flip z after going into camera space.
  return glm::scale(glm::mat4(1), Vec3(1, 1, -1)) * WorldToCamera();
}

glm::mat4 Camera::projectionMatrix() const {
  // Keeps near above zero and far beyond near, since the projection divides by their difference:
  // near 0.1 with far 0.1 gives far 0.1001.
  const float nearP = std::max(nearClipPlane, 1e-4f);
  const float farP = std::max(farClipPlane, nearP * 1.001f);
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearP, farP);
}

Ray Camera::ScreenPointToRay(const Vec2& p) const {
  const float vx = static_cast<float>(Screen::width()) * viewport.x;
  const float vy = static_cast<float>(Screen::height()) * viewport.y;
  const float w = pixelWidth(), h = pixelHeight();
  const float nx = w > 0 ? (p.x - vx) / w * 2.0f - 1.0f : 0.0f;
  // Screen y runs down and camera y up, hence the flip: on a full 1080-pixel viewport p.y = 270
  // gives 1 - 0.25 * 2 = 0.5, halfway up from the centre.
  const float ny = h > 0 ? 1.0f - (p.y - vy) / h * 2.0f : 0.0f;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vec3 local(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
  const Transform& t = transform();
  const Quat rot = t.rotation();
  Ray r;
  // local has z = 1, so scaling it by the near distance puts the origin on the near plane.
  r.origin = t.position() + Rotate(rot, local * nearClipPlane);
  r.direction = glm::normalize(Rotate(rot, local));
  return r;
}

// The inverse of ScreenPointToRay's mapping. The z returned is the depth along the forward axis,
// negative behind the camera, where x and y are mirrored; callers must check z before using them.
Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
  const Vec4 cam = WorldToCamera() * Vec4(worldPoint, 1.0f);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float vx = static_cast<float>(Screen::width()) * viewport.x;
  const float vy = static_cast<float>(Screen::height()) * viewport.y;
  const float w = pixelWidth(), h = pixelHeight();
  // A point in the camera's own plane has no projection and would divide by zero, so it gets the
  // viewport's centre with depth 0.
  if (std::abs(cam.z) < 1e-7f) return {vx + w * 0.5f, vy + h * 0.5f, 0.0f};
  const float nx = cam.x / (cam.z * tanHalf * aspect());
  const float ny = cam.y / (cam.z * tanHalf);
  return {vx + (nx + 1.0f) * 0.5f * w, vy + (1.0f - ny) * 0.5f * h, cam.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
  const Ray r = ScreenPointToRay(Vec2(s.x, s.y));
  // z is the distance along the camera's forward axis, as WorldToScreenPoint gives it.
  const Vec3 fwd = transform().forward();
  const float along = glm::dot(r.direction, fwd);
  const Vec3 eye = transform().position();
  if (std::abs(along) < 1e-7f) return eye;
  // The direction has length 1 and leans off the axis, so depth is divided by its forward share:
  // depth 8 with along 0.8 travels 10 units. It starts at the eye, not the ray's origin, because
  // depth is measured from there.
  return eye + r.direction * (s.z / along);
}

}  // namespace kw
