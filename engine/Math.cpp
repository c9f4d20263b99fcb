/*
 * Stateless math helpers for scalars, vectors, colors and rotations, plus number formatting.
 * Angles are in degrees at the interface and become radians only around the trigonometric calls.
 * Interpolation holds t to 0..1 except in LerpUnclamped. Euler and EulerAngles share one axis
 * order, so they must change together, and the rotation blends treat q and -q as the same
 * rotation.
 */
#include "engine_api/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kw {

namespace Mathf {
// NaN fails both comparisons and comes back unchanged.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) {
  // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 7.5 gives 0.25.
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}
float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // Floor rather than truncation keeps negative input in range: -30 with length 360 gives 330. The
  // clamp catches rounding at the edges.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed turn from a to b, above -180 and up to 180: 350 to 10 gives 20, and 10 to 350
// gives 340, then -20.
float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// The result is not wrapped: from 350 to 10 at t = 1 it is 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
// Zero counts as positive, so the result is never 0.
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
int RoundToInt(float v) { return static_cast<int>(std::round(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// The tolerance grows with the larger magnitude, about 0.001 at 1000. The tiny floor lets two
// zeros pass the strict comparison.
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.0f);
}
}  // namespace Mathf

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  // The zero test matters when maxDistance is negative, where the division below would otherwise
  // be by zero.
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}
float Distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }

// rotation = yaw (about y) * pitch (about x) * roll (about z), in degrees.
Quat Euler(float pitch, float yaw, float roll) {
  const Quat qy = glm::angleAxis(yaw * Mathf::Deg2Rad, Vec3(0, 1, 0));
  const Quat qx = glm::angleAxis(pitch * Mathf::Deg2Rad, Vec3(1, 0, 0));
  const Quat qz = glm::angleAxis(roll * Mathf::Deg2Rad, Vec3(0, 0, 1));
  // Applied to a vector, the product acts from right to left: roll first, then pitch, then yaw.
  return glm::normalize(qy * qx * qz);
}
Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {
float Wrap360(double deg) {
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
  double w = std::fmod(deg, 360.0);
  if (w < 0.0) w += 360.0;
  // Rounding noise just below a whole turn reads as 0, not 359.99997.
  if (w > 360.0 - 5e-5) w = 0.0;
  float f = static_cast<float>(w);
  if (f >= 360.0f) f = 0.0f;
  return f;
}
}  // namespace

// The angles describe the same rotation but need not be the ones given to Euler: a pitch of 100
// comes back as pitch 80 with yaw and roll 180.
Vec3 EulerAngles(const Quat& qin) {
  const glm::dquat q = glm::normalize(glm::dquat(qin.w, qin.x, qin.y, qin.z));
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  // Rotation matrix entries (row, column) of q.
  const double m02 = 2 * (x * z + w * y);
  const double m12 = 2 * (y * z - w * x);
  const double m22 = 1 - 2 * (x * x + y * y);
  const double m10 = 2 * (x * y + w * z);
  const double m11 = 1 - 2 * (x * x + z * z);
  const double m00 = 1 - 2 * (y * y + z * z);
  const double m20 = 2 * (x * z - w * y);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const double sinPitch = std::clamp(-m12, -1.0, 1.0);
  constexpr double r2d = 180.0 / 3.14159265358979323846;
  double pitch = std::asin(sinPitch) * r2d;
  double yaw, roll;
  // The four entries used here all shrink with the cosine of the pitch, so beyond about 89.97
  // degrees they no longer give a reliable direction.
  if (std::fabs(sinPitch) < 0.9999999) {
    yaw = std::atan2(m02, m22) * r2d;
    roll = std::atan2(m10, m11) * r2d;
  } else {
    // Looking straight up or down: yaw and roll share one axis; all of it goes to yaw.
    yaw = std::atan2(-m20, m00) * r2d;
    roll = 0.0;
  }
  return Vec3(Wrap360(pitch), Wrap360(yaw), Wrap360(roll));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const float len = glm::length(axis);
  if (len == 0.0f) return Quat(1, 0, 0, 0);
  return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const float flen = glm::length(forward);
  // A forward too short to have a direction gives the identity rotation.
  if (flen < 1e-12f) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / flen;
  Vec3 r = glm::cross(up, f);
  // A zero up vector also lands here, as its cross product is zero.
  if (glm::length(r) < 1e-6f) {
    // Forward along up: any right-hand axis perpendicular to forward does.
    r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
    // The second cross product leaves the part of the chosen axis perpendicular to forward: for
    // forward (0, 1, 0), right becomes (1, 0, 0).
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  // Up is rebuilt from the other two axes, so the caller's up need not be perpendicular to
  // forward.
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quat b = bIn;
  float d = glm::dot(a, b);
  // Flipping the sign keeps the rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = -b;
    d = -d;
  }
  // For nearly equal rotations sin(theta) approaches zero and the weights below lose precision, so
  // a normalized straight blend is used.
  if (d > 0.9995f) return glm::normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                              a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
  const float theta = std::acos(std::min(d, 1.0f));
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return glm::normalize(Quat(wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y,
                             wa * a.z + wb * b.z));
}

// Follows the same short arc as Slerp without trigonometry, but turns at an uneven speed.
Quat Nlerp(const Quat& a, const Quat& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quat b = glm::dot(a, bIn) < 0.0f ? -bIn : bIn;
  return glm::normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                             a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

float Angle(const Quat& a, const Quat& b) {
  const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // The dot product is the cosine of half the angle, hence the factor 2. Angles below about 0.16
  // degrees read as 0.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero and snaps exactly onto the target.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit stays at from, because
  // Slerp clamps t.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }

std::string FormatFloat(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const float a = std::fabs(v);
  const auto fmt = (a == 0.0f || (a >= 1e-5f && a < 1e15f)) ? std::chars_format::fixed
                                                             : std::chars_format::general;
  // Without a precision, to_chars writes the shortest digits that read back as the same float, so
  // 0.1f gives "0.1".
  auto res = std::to_chars(buf, buf + sizeof buf, v, fmt);
  return std::string(buf, res.ptr);
}

std::string FormatBool(bool v) { return v ? "True" : "False"; }

std::string FormatFixed(float v, int decimals) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, 9);
  long double scale = 1.0L;
  for (int i = 0; i < decimals; ++i) scale *= 10.0L;
  // The float's exact value times 10^decimals is exact in long double for these sizes, so the
  // half-away-from-zero rounding sees true ties only.
  const long double scaled = static_cast<long double>(v) * scale;
  // Larger values could leave the range of long long, so printf formatting takes over.
  if (std::fabs(scaled) > 9e17L) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
  }
  const long long r = std::llroundl(scaled);
  unsigned long long u = r < 0 ? 0ull - static_cast<unsigned long long>(r)
                               : static_cast<unsigned long long>(r);
  // Digits from the right, the decimal point after `decimals` of them, at least one before it.
  char buf[48];
  char* end = buf + sizeof buf;
  char* p = end;
  int written = 0;
  // For -0.5 with 2 decimals, u is 50: "0" and "5" are written, then the point, then a leading
  // "0", giving "-0.50".
  do {
    if (decimals > 0 && written == decimals) *--p = '.';
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
    ++written;
  } while (u > 0 || written <= decimals);
  // The sign comes from the rounded value, so -0.001 with 2 decimals prints "0.00".
  if (r < 0) *--p = '-';
  return std::string(p, end);
}

}  // namespace kw
