#pragma once
// GLSL bodies of the sky (desktop/SkyBackdrop.h); the version line is added by GlShader.

namespace kw::desktop::shaders {

// One triangle over the whole viewport on the far plane, drawn after the opaque world: only the
// pixels the world left uncovered are shaded, and those only work out the gradient.
inline constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 aPos;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
out vec3 vDir;
void main() {
  vec4 far = uInvViewProj * vec4(aPos, 1.0, 1.0);
  vDir = far.xyz - uEye * far.w;
  gl_Position = vec4(aPos, 1.0, 1.0);
}
)";

// The gradient from the horizon up, the ground colour below it, blended from one to the other
// between the heights uGroundBand.x and .y (the sine of a ray's angle over the horizon): just
// under the horizon, or where the sky meets the fog a little over it (SkyBackdrop::FogSky). Night (built with NIGHT) adds a field of stars that
// thins towards the horizon, one chance in a cell of a small grid on the sky, brighter ones
// rarer; none round the moon, whose own piece draws there.
inline constexpr const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uGround;
uniform vec2 uGroundBand;  // the ground colour up to x, the gradient from y
#ifdef NIGHT
uniform vec3 uMoonDir;    // towards the moon
float Hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
#endif
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDir);
  // Above and below the horizon in one expression: a software rasteriser runs both sides of a
  // branch anyway.
  vec3 col = mix(uBottom, uTop, smoothstep(0.0, 0.55, d.y));
#ifdef NIGHT
  if (d.y > 0.0 && dot(d, uMoonDir) <= 0.99) {
    vec3 cell = floor(d * 180.0);
    float h = Hash(cell);
    if (h > 0.985) {
      vec3 centre = (cell + 0.5) / 180.0;
      float r = length(d - normalize(centre)) * 180.0;
      float star = smoothstep(0.45, 0.0, r) * (h - 0.985) * 66.0;
      col += vec3(0.9, 0.92, 1.0) * star * smoothstep(0.03, 0.25, d.y);
    }
  }
#endif
  fragColor = vec4(mix(col, uGround, 1.0 - smoothstep(uGroundBand.x, uGroundBand.y, d.y)), 1.0);
}
)";

// A small piece of sky round one direction (the sun or the moon): a cap of the dome, its corners
// given in a frame whose third axis points at the piece's centre, shaded per pixel.
inline constexpr const char* kSkyPieceVertex = R"(
layout(location = 0) in vec3 aDir;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform float uRadius;
uniform mat3 uFrame;      // side, up, towards the piece's centre
out vec3 vDir;
void main() {
  vDir = uFrame * aDir;
  gl_Position = uViewProj * vec4(uEye + vDir * uRadius, 1.0);
}
)";

// The sun's disc and the soft halo round it, added to the dome.
inline constexpr const char* kSunFragment = R"(
in vec3 vDir;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  float sun = max(dot(normalize(vDir), -uSunDir), 0.0);
  float s2 = sun * sun, s4 = s2 * s2;
  float glow = s4 * s4 * s4;               // sun^12 by squaring: a soft halo without pow()
  float disc = smoothstep(0.9994, 0.9998, sun);
  fragColor = vec4(uSunColor * (disc * 0.9 + glow * 0.12), 1.0);
}
)";

// The moon: a pale disc with darker seas and a halo. Blended as colour + (1 - alpha) * sky.
inline constexpr const char* kMoonFragment = R"(
in vec3 vDir;
uniform vec3 uMoonDir;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDir);
  float moon = dot(d, uMoonDir);
  if (d.y <= 0.0 || moon <= 0.99) { fragColor = vec4(0.0); return; }
  float disc = smoothstep(0.99955, 0.99968, moon);
  // Seas: a few soft darker patches on the disc, fixed to the moon's face.
  vec3 side = normalize(cross(uMoonDir, vec3(0.0, 1.0, 0.0)));
  vec3 up = cross(side, uMoonDir);
  vec2 p = vec2(dot(d, side), dot(d, up)) / 0.0255;
  float seas = smoothstep(0.35, 0.0, length(p - vec2(-0.25, 0.2)))
             + smoothstep(0.3, 0.0, length(p - vec2(0.3, -0.15))) * 0.8
             + smoothstep(0.2, 0.0, length(p - vec2(0.05, -0.45))) * 0.6;
  vec3 face = mix(vec3(0.97, 0.96, 0.88), vec3(0.72, 0.74, 0.78), clamp(seas, 0.0, 1.0));
  float halo = (moon - 0.99) * 100.0;
  vec3 glow = vec3(0.25, 0.3, 0.42) * halo * halo * 0.6;
  fragColor = vec4(glow * (1.0 - disc) + face * disc, disc);
}
)";

}  // namespace kw::desktop::shaders
