#pragma once
// Math conventions of the game world, in one place so that no class does its own trigonometry
// for poses. Left-handed axes: +x right, +y up, +z forward. Euler angles in degrees: x pitch,
// y yaw, z roll; rotation = yaw * pitch * roll (roll applied first). A positive yaw turns +z
// towards +x; a positive pitch tilts +z downwards. Angles read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace kw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 57.29578f;
float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);          // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);   // clamped to [0, 1]; 0 when a == b
float DeltaAngle(float a, float b);             // shortest signed difference, in [-180, 180]
float LerpAngle(float a, float b, float t);     // a + DeltaAngle(a, b) * clamp01(t), not wrapped
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float Sign(float v);                            // 1 for v >= 0, else -1
int RoundToInt(float v);                        // half away from zero
int FloorToInt(float v);
int CeilToInt(float v);                         // computed in 32-bit float
bool Approximately(float a, float b);
}  // namespace Mathf

Vec3 Lerp(const Vec3& a, const Vec3& b, float t);  // t clamped
Color Lerp(const Color& a, const Color& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float Distance(const Vec3& a, const Vec3& b);

// Euler (degrees, pitch x, yaw y, roll z) <-> quaternion, with the conventions above.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& q);  // each in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clamped, shorter arc
Quat Nlerp(const Quat& a, const Quat& b, float t);  // t clamped, shorter arc, normalised
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);          // degrees
Vec3 Rotate(const Quat& q, const Vec3& v);

// Numbers and booleans as the game writes them in texts, logs and analytics.
std::string FormatFloat(float v);  // shortest form that reads back to the same float: "27", "0.0015"
std::string FormatBool(bool v);    // "True" / "False"
std::string FormatFixed(float v, int decimals);  // rounded half away from zero ("{0:0.0}")

}  // namespace kw
