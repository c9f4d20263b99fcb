#pragma once
// GLSL bodies of the scene renderer (the version line is added by GlShader).

namespace kw::desktop::shaders {

// What both stages of the lit shader declare (GlShader puts it in each).
inline constexpr const char* kLitShared = R"(
uniform mat4 uViewProj;
#ifdef FLAT
uniform float uOutlinePixels;   // > 0: push the silhouette out by this many pixels
uniform vec2 uViewportSize;
uniform vec4 uFlatColor;        // this colour unlit (outline, stencil marks)
#else
uniform vec3 uSunDir[SUNS];     // direction the light travels; [0] is the one that casts shadows
uniform vec3 uSunColor[SUNS];
uniform vec3 uSkyAmbient;       // hemisphere: light from the sky above ...
uniform vec3 uGroundAmbient;    // ... and bounced from the ground below
uniform vec3 uCameraPos;
uniform vec4 uPointPos[8];      // xyz, range
uniform vec3 uPointColor[8];
uniform int uPointCount;
uniform float uPoolLift;        // > 0: the ground under this height is lit by light pools instead
uniform vec3 uFogColor;
uniform vec3 uFog;              // on (0/1), start, end
#endif
#ifdef SUN_SHADOW
uniform int uShadowTaps;        // 1 or 4 lookups (each a 2x2 filtered compare)
uniform mat4 uShadowMatrix;     // world -> shadow map (xy texture, z depth)
uniform vec2 uShadowTexel;      // one texel of the map, in texture units
#endif
#ifndef FLAT
VARYING vec3 vColor;            // fully lit by sun and sky, glow and gloss included
VARYING float vAlpha;
// The night's lamps on a face, eased past a knee towards a ceiling, their hue kept. At night the
// lamps are strong enough to show on dark paint from across the street (a pool's strength), so a
// lamp right beside a face (the dome lamp over a seated driver, the patrol car's lights on the
// car it stops) would bleach its paint or skin to white; eased, it lights them about as brightly
// as the day does, while the dimmer light of a lamp further off stays as it is. By day the few
// lamps that show are as bright as they are made and are left as they are.
vec3 EasedLamps(vec3 lamps) {
  const float kKnee = 0.5, kCeiling = 1.0;
  float peak = max(max(lamps.r, lamps.g), max(lamps.b, 1e-4));
  float over = max(peak - kKnee, 0.0);
  return lamps * ((peak - over + over / (1.0 + over / (kCeiling - kKnee))) / peak);
}
#endif
#ifdef PIXEL_FOG
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec3 vShaded;           // what the sun's shadow takes away from vColor
VARYING vec3 vLampBase;         // the paint lamps light (nothing on glowing parts)
VARYING float vDistance;        // to the camera, for the fog (close to linear over a face)
#endif
)";

// The vertex stage places the shape, settles its paint (slots, lamps, sirens) and lights it by
// the sun and the sky: every triangle carries one face normal (the low-poly facets) and the sun
// is directional, so that light is the same over the whole face and is worked out once per
// corner. What changes across a face is worked out per pixel: the sun's shadow (soft edges), the
// fog that meets the sky at the horizon and, at night, the pools of street lamps, head lights
// and siren lights on the long road faces. Lamps added per corner (CORNER_LAMPS): by day the few
// near the camera that show beside the sun (desktop/DaylightLamps.h); at night on a software
// rasteriser every lamp, its pool on the ground drawn apart (desktop/LightPools.h). Variants: SUNS (how
// many directional lights, so their loop has a fixed length); SUN_SHADOW; LAMPS (the number of
// lamps lit per pixel); CORNER_LAMPS; PIXEL_FOG; FLAT (one colour, unlit: the outline's
// silhouette); MERGED (merged scenery only: its vertices carry their final colour, glow and
// gloss, so the paint slots and the instance's paint are left out). A software rasteriser runs every branch of a shader for every corner, so what a
// frame does not need is left out of its variant rather than skipped. Without SUN_SHADOW, LAMPS
// and PIXEL_FOG the fragment stage only passes the colour on, which a software rasteriser fills
// several times faster, and the fog is set per corner.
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
#ifndef MERGED
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iParams;   // emission, gloss, switches (1 lights, 2 siren), siren half
layout(location = 11) in vec4 iSecondary;
layout(location = 12) in vec4 iSkin;
layout(location = 14) in float aSlot;    // where its final colour comes from (desktop/MeshBuilder.h)
#endif
layout(location = 13) in vec3 aColor;    // the vertex's own colour
layout(location = 15) in vec2 aMaterial; // merged scenery: glow and gloss, colour final; x < 0 otherwise
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 wp = m * vec4(aPos, 1.0);
  vec4 clip = uViewProj * wp;
#ifdef FLAT
  if (uOutlinePixels > 0.0) {
    // Push the vertex away from the object's centre on screen, a constant number of pixels.
    vec4 cc = uViewProj * vec4(iM3.xyz, 1.0);
    vec2 d = clip.xy / clip.w - cc.xy / cc.w;
    if (dot(d, d) > 1e-12) clip.xy += normalize(d) * uOutlinePixels * 2.0 / uViewportSize * clip.w;
  }
  gl_Position = clip;
#else
  gl_Position = clip;
#ifdef MERGED
  vAlpha = 1.0;  // merged scenery is opaque
#else
  vAlpha = iColor.a;
#endif
  vec3 eye = uCameraPos - wp.xyz;
  float eye2 = dot(eye, eye);
  float toEyeScale = inversesqrt(max(eye2, 1e-12));
  float distance = eye2 * toEyeScale;
  vec3 toEye = eye * toEyeScale;
  vec3 n = normalize(mat3(iN0, iN1, iN2) * aNormal);
#ifdef PIXEL_FOG
  vWorld = wp.xyz;
  vDistance = distance;
  vNormal = n;
#endif

  vec3 base = aColor;
  float emission, gloss;
  // Glass is clear: at night a lamp shines through it onto what is behind instead of lighting the
  // pane, so the dome lamp over a seated driver leaves the window dark and the driver shows
  // through it in the colours of skin and clothes rather than behind a lit grey pane.
  float lampTake = 1.0;
#ifdef MERGED
  emission = aMaterial.x;
  gloss = aMaterial.y;
#else
  if (aMaterial.x >= 0.0) {
    emission = aMaterial.x;
    gloss = aMaterial.y;
  } else {
    emission = iParams.x;
    gloss = iParams.y;
    int slot = int(aSlot + 0.5);
    bool lightsOn = mod(iParams.z, 2.0) >= 1.0;
    bool sirenOn = iParams.z >= 2.0;
    if (slot == 1) base *= iColor.rgb;
    else if (slot == 2) base *= iSecondary.rgb;
    else if (slot == 3) base *= iSkin.rgb;
    else if (slot == 4) { gloss = 0.9; lampTake = 0.0; }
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
  }
#endif

  vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 specular = vec3(0.0);
  vec3 sunLight = vec3(0.0), sunGloss = vec3(0.0);
  // The highlight's sharpness, 8 + 40 * gloss: pow(x, k) is worked out as (1 - (1 - x) k / 16)^16,
  // four squarings, which stays within a third of a colour step of it for every gloss the game
  // uses and costs a software rasteriser a fraction of pow().
  float sharp = (8.0 + 40.0 * gloss) / 16.0;
  for (int i = 0; i < SUNS; ++i) {
    vec3 l = -uSunDir[i];
    float facing = dot(n, l);
    // A soft sun: light wraps a little past the edge, so the facets shade in steps, not cliffs.
    vec3 d = uSunColor[i] * clamp((facing + 0.15) / 1.15, 0.0, 1.0);
    vec3 h = normalize(l + toEye);
    float x = max(1.0 - (1.0 - max(dot(n, h), 0.0)) * sharp, 0.0);
    x *= x; x *= x; x *= x; x *= x;
    vec3 s = uSunColor[i] * (facing > 0.0 ? x * gloss * 0.35 : 0.0);
    if (i == 0 && facing > 0.0) { sunLight = d; sunGloss = s; }
    light += d;
    specular += s;
  }
#ifdef CORNER_LAMPS
  // The road and pavements under light pools (LightPools) take the lamps from the pools alone.
  // Each draw is given only the lamps that reach it (desktop/LampReach.h), often none. The loop
  // runs to the uniform count, so a software rasteriser leaves it after that many turns for the
  // whole batch of corners; with a fixed bound of eight and the count as a break per corner it
  // paid for all eight turns whatever the count (measured on llvmpipe).
  bool poolGround = uPoolLift > 0.0 && wp.y < uPoolLift && n.y > 0.7;
  vec3 lamps = vec3(0.0);
  for (int i = 0; i < uPointCount; ++i) {
    if (poolGround) break;
    vec3 d = uPointPos[i].xyz - wp.xyz;
    float dist = length(d);
    float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
    lamps += uPointColor[i] * fall * fall * max(dot(n, d / max(dist, 1e-4)) * 0.8 + 0.2, 0.0);
  }
  // With pools drawn (uPoolLift > 0) these are the night's lamps; by day they stay as they are.
  light += uPoolLift > 0.0 ? EasedLamps(lamps) * lampTake : lamps;
#endif
  float paint = 1.0 - emission;
  vColor = mix(base * light + specular, base * 1.15, emission);
#ifdef PIXEL_FOG
  // In shadow the sun's light falls to a third and its gloss goes.
  vShaded = (base * sunLight * 0.65 + sunGloss) * paint;
  vLampBase = base * paint * lampTake;
#else
  float f = clamp((distance - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0) * uFog.x;
  vColor = mix(vColor, uFogColor, f);
#endif
#endif
}
)";

inline constexpr const char* kLitFragment = R"(
#ifdef SUN_SHADOW
uniform mediump sampler2DShadow uShadowMap;
#endif
out vec4 fragColor;

#ifdef SUN_SHADOW
float SunShadow(vec3 world) {
  vec4 s = uShadowMatrix * vec4(world, 1.0);
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  if (uShadowTaps == 1) return texture(uShadowMap, s.xyz);
  // Four filtered lookups half a texel apart: a 3x3 texel footprint with soft edges.
  vec2 o = uShadowTexel * 0.75;
  float sum = texture(uShadowMap, vec3(s.xy + vec2(-o.x, -o.y), s.z));
  sum += texture(uShadowMap, vec3(s.xy + vec2(o.x, -o.y), s.z));
  sum += texture(uShadowMap, vec3(s.xy + vec2(-o.x, o.y), s.z));
  sum += texture(uShadowMap, vec3(s.xy + vec2(o.x, o.y), s.z));
  return sum * 0.25;
}
#endif

void main() {
#if defined(FLAT)
  fragColor = uFlatColor;
#elif !defined(PIXEL_FOG)
  fragColor = vec4(vColor, vAlpha);
#else
  vec3 col = vColor;
#ifdef SUN_SHADOW
  col -= vShaded * (1.0 - SunShadow(vWorld));
#endif
#ifdef LAMPS
  const float kPoolStrength = 6.0;
  vec3 n = normalize(vNormal);
  vec3 lamps = vec3(0.0);
  for (int i = 0; i < LAMPS; ++i) {
    // Squared distances only: a round pool, bright under the lamp, that fades to nothing at the
    // lamp's range; strong enough that dark tarmac shows it (night paint is dark).
    vec3 d = uPointPos[i].xyz - vWorld;
    float d2 = dot(d, d);
    float r = uPointPos[i].w;
    float fall = clamp(1.0 - d2 / max(r * r, 1e-4), 0.0, 1.0);
    float facing = max(dot(n, d) * inversesqrt(d2 + 1e-6) * 0.8 + 0.2, 0.0);
    lamps += uPointColor[i] * (fall * fall * fall * kPoolStrength) * facing;
  }
  col += vLampBase * EasedLamps(lamps);
#endif
  if (uFog.x > 0.5) {
    float f = clamp((vDistance - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    col = mix(col, uFogColor, f);
  }
  fragColor = vec4(col, vAlpha);
#endif
}
)";

// Depth only, from the sun: the same instance layout as the lit shapes.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0)); }
)";

inline constexpr const char* kShadowFragment = R"(
void main() {}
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
