#pragma once
// GLSL bodies of the scene renderer (the version line is added by GlShader).

namespace kw::desktop::shaders {

// Lighting is done per vertex: the shapes are flat-faced and low-poly, so a directional light
// gives the same result as per pixel, and the software rasteriser of test machines spends its
// time on pixels, not on the few thousand vertices of a scene.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec3 iN0;
layout(location = 7) in vec3 iN1;
layout(location = 8) in vec3 iN2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iParams;   // emission, gloss, switches (1 lights, 2 siren), siren half
layout(location = 11) in vec4 iSecondary;
layout(location = 12) in vec4 iSkin;
layout(location = 13) in vec3 aColor;    // the vertex's own colour
layout(location = 14) in float aSlot;    // where its final colour comes from (desktop/MeshBuilder.h)
uniform mat4 uViewProj;
uniform float uOutlinePixels;   // > 0: push the silhouette out by this many pixels
uniform vec2 uViewportSize;
uniform vec3 uSunDir[4];        // direction the light travels
uniform vec3 uSunColor[4];
uniform int uSunCount;
uniform vec4 uPointPos[8];      // xyz, range
uniform vec3 uPointColor[8];
uniform int uPointCount;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;              // on (0/1), start, end
uniform vec4 uFlatColor;        // a > 0: this colour unlit (outline, stencil marks)
out vec4 vColor;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 wp = m * vec4(aPos, 1.0);
  vec4 clip = uViewProj * wp;
  if (uOutlinePixels > 0.0) {
    // Every primitive is convex around its own centre, so pushing away from the centre on
    // screen gives an unbroken rim, also at the hard corners of a box.
    vec4 centre = uViewProj * (m * vec4(0.0, 0.0, 0.0, 1.0));
    vec2 d = clip.xy / max(clip.w, 1e-4) - centre.xy / max(centre.w, 1e-4);
    if (dot(d, d) > 1e-12) clip.xy += normalize(d) * uOutlinePixels * 2.0 / uViewportSize * clip.w;
  }
  gl_Position = clip;
  if (uFlatColor.a > 0.0) { vColor = uFlatColor; return; }

  vec3 n = normalize(mat3(iN0, iN1, iN2) * aNormal);
  vec3 base = aColor;
  float emission = iParams.x;
  float gloss = iParams.y;
  int slot = int(aSlot + 0.5);
  bool lightsOn = mod(iParams.z, 2.0) >= 1.0;
  bool sirenOn = iParams.z >= 2.0;
  if (slot == 1) base *= iColor.rgb;
  else if (slot == 2) base *= iSecondary.rgb;
  else if (slot == 3) base *= iSkin.rgb;
  else if (slot == 4) gloss = 0.9;
  else if (slot == 5) emission = lightsOn ? 1.0 : 0.25;
  else if (slot == 6) { emission = lightsOn ? 1.0 : 0.3; base *= lightsOn ? 1.0 : 0.75; }
  else if (slot == 7 || slot == 8) {
    bool lit = sirenOn && ((slot == 7) == (iParams.w < 0.5));
    emission = lit ? 1.0 : 0.0;
    base *= lit ? 1.15 : 0.5;
    gloss = 0.6;
  }
  else if (slot == 9) emission = 1.0;
  else if (slot == 11) { base *= iColor.rgb; emission = 1.0; }
  else if (slot == 10) {
    if (lightsOn) emission = 1.0;
    else { base = vec3(0.2, 0.27, 0.34); gloss = 0.9; }
  }
  vec3 toEye = normalize(uCameraPos - wp.xyz);
  // Faces turned away still catch the sky above and the bounce from the ground below.
  vec3 light = uAmbient * (0.8 + 0.35 * n.y);
  vec3 specular = vec3(0.0);
  for (int i = 0; i < uSunCount; ++i) {
    vec3 l = -uSunDir[i];
    light += uSunColor[i] * max(dot(n, l), 0.0);
    if (gloss > 0.0) {
      vec3 h = normalize(l + toEye);
      specular += uSunColor[i] * pow(max(dot(n, h), 0.0), 8.0 + 40.0 * gloss) * gloss * 0.35;
    }
  }
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPos[i].xyz - wp.xyz;
    float dist = length(d);
    float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
    light += uPointColor[i] * fall * fall * max(dot(n, d / max(dist, 1e-4)), 0.0);
  }
  vec3 col = base * light + specular;
  col = mix(col, base * 1.15, emission);
  if (uFog.x > 0.5) {
    float f = clamp((length(uCameraPos - wp.xyz) - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    col = mix(col, uFogColor, f);
  }
  vColor = vec4(col, iColor.a);
}
)";

inline constexpr const char* kLitFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

inline constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 aPos;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
out vec3 vDir;
void main() {
  vec4 far = uInvViewProj * vec4(aPos, 1.0, 1.0);
  vDir = far.xyz - uCameraPos * far.w;
  gl_Position = vec4(aPos, 1.0, 1.0);  // on the far plane: only uncovered pixels shade
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;   // zero: no sun disc
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDir);
  vec3 col;
  if (d.y >= 0.0) col = mix(uBottom, uTop, smoothstep(0.0, 0.55, d.y));
  else col = mix(uBottom, uGround, smoothstep(0.0, 0.08, -d.y));
  float sun = max(dot(d, -uSunDir), 0.0);
  float s2 = sun * sun, s4 = s2 * s2;
  float glow = s4 * s4 * s4;               // sun^12 by squaring: a soft halo without pow()
  float disc = smoothstep(0.9994, 0.9998, sun);
  col += uSunColor * (disc * 0.9 + glow * 0.12);
  fragColor = vec4(col, 1.0);
}
)";

inline constexpr const char* kLineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace kw::desktop::shaders
