#pragma once
// The pools of light that street lamps, head lights and siren lights throw on the ground at
// night, drawn as pieces of their own for renderers that cannot afford lamps per pixel (software
// rasterisers, where each lamp lit per pixel costs the whole screen). Each pool is a flat disc
// (an ellipse stretched ahead for a head light's beam) just above the road and the kerbs, bright
// at the centre and fading to nothing at its rim. It is drawn after the opaque world, tested
// against its depth without writing it, and brightens what lies under it in proportion to that
// surface's own colour: the blend multiplies the picture by one plus the pool's light over the
// light the surface already has, so a white lane line glows more than the dark tarmac beside it.
// One blended layer can at most double a pixel; a pool brighter than that is drawn as a few
// nested layers, each smaller than the one before, so only the bright heart pays for them.
//
// The planning (which lamps get a pool, how large, how many layers) is plain arithmetic and is
// what the tests check; Draw() only turns the plan into one instanced draw.
#include <string>
#include <vector>

#include "desktop/GlApi.h"
#include "desktop/GlShader.h"
#include "engine_api/Math.h"

namespace kw::desktop {

class LightPools {
 public:
  // A lamp as the scene has it this frame: a point light, or a spot that throws its light along
  // `forward`. `color` is the light's colour times its intensity.
  struct Lamp {
    Vec3 pos{0};
    float range = 0;
    Vec3 color{0};
    bool spot = false;
    Vec3 forward{0, 0, 1};
  };
  // One pool on the ground: a disc of `radius` round `centre`, or for a spot an ellipse of
  // `along` x `across` semi-axes with `axis` (on the ground) pointing ahead.
  struct Pool {
    Vec3 centre{0};
    float radius = 0;  // how far from under the lamp its light still reaches the ground
    Vec2 axis{0, 1};
    float along = 0, across = 0;
    float height = 0;   // of the lamp over the ground
    float range = 0;
    Vec3 color{0};      // light at the pool's heart before the surface's colour: lamp colour x strength
    int layers = 0;     // blended layers the pool needs (see the header comment)
    float reach = 0;    // distance from the eye to the pool's rim
    float fade = 1;     // the share of its light the fog leaves it at its rim, at most
  };

  // Pools drawn at most, nearest first: more than the lit shader's eight lamps, as they cost
  // only the ground they cover.
  static constexpr int kMaxPools = 16;
  static constexpr int kMaxLayers = 4;
  // The ground's level and the pool's height over it: just above the kerbs' tops, so kerbs and
  // pavements are lit as the road is, and under every car's body.
  static constexpr float kGround = 0.0f;
  static constexpr float kLift = 0.18f;
  // The pool's light under a lamp with its full light, in the lamp's colour: strong enough that
  // dark night tarmac shows it (the lamps lit per pixel use the same).
  static constexpr float kStrength = 6.0f;
  // With pools on the ground, the lit shader lights cars, people and walls by the lamps per
  // corner: its gentler fall-off, this much stronger, comes near the pools' light at night.
  static constexpr float kCornerStrength = 8.0f;

  // How far from under a lamp `height` over the ground, of `range`, the light reaches the ground
  // (0: not at all).
  static float GroundRadius(float height, float range);
  // The pool's light, relative to its lamp's colour, `distance` metres (on the ground) from under
  // the lamp; the same fall-off as the lamps lit per pixel.
  static float Falloff(float height, float range, float distance);
  // The pools for `lamps` seen from `eye`: lamps whose light reaches the ground, not past
  // `farthest` metres (the fog's end), nearest rim first, at most kMaxPools. `surfaceLight` is
  // the light an upward face already has (sky and moon): the layers follow from the pool's light
  // over it, dimmed by the fog that begins at `fogStart` and hides all at `farthest`.
  static std::vector<Pool> Plan(const std::vector<Lamp>& lamps, const Vec3& eye, float farthest,
                                const Vec3& surfaceLight, float fogStart = 1e30f);
  // The radius (a fraction of the pool's own) inside which layer `layer` adds light.
  static float LayerScale(const Pool& pool, int layer, const Vec3& surfaceLight);
  // The disc layer `layer` of `scale` is drawn with, by how large it looks from `eye` (its radius
  // over its distance): under kTinyAngle (a pool near the fog's end, a few pixels across and one
  // high) none; under kSmallAngle (a pool down the street) the outer two layers take the coarse
  // disc, as they hardly change inside two thirds of their radius; else the full one.
  enum class Disc { None, Coarse, Full };
  static Disc DiscFor(const Pool& pool, int layer, float scale, const Vec3& eye);
  static constexpr float kTinyAngle = 0.025f, kSmallAngle = 0.25f;
  // The light an upward face has from the sky's half of the ambient and the suns (or the moon),
  // as the lit shader works it out.
  static Vec3 UpwardLight(const Vec3& skyAmbient, const Vec3* sunDir, const Vec3* sunColor, int suns);

  LightPools() = default;
  ~LightPools();
  LightPools(const LightPools&) = delete;
  LightPools& operator=(const LightPools&) = delete;

  // Compiles the pool shader and uploads the disc; false with `error()` on failure.
  bool Init();
  const std::string& error() const { return error_; }

  // This frame's lamps (Render gathers them once for every camera).
  void Clear() { lamps_.clear(); }
  void Add(const Lamp& lamp) { lamps_.push_back(lamp); }
  // Draws the pools of this frame's lamps into the current framebuffer over the opaque world;
  // `fog` is on (0/1), start, end as the lit shader has it. Returns the triangles drawn (0: no
  // draw).
  // `planes` bound the camera's view (as the renderer culls with them).
  int Draw(const glm::mat4& viewProj, const glm::vec4 (&planes)[6], const Vec3& eye, const Vec3& surfaceLight,
           const Vec3& fog);

 private:
  struct Instance {
    float place[4];  // centre xyz, layer scale
    float shape[4];  // axis xz, along, across
    float light[4];  // colour, layer
    float lamp[4];   // height, range, radius, 0
  };
  // The discs' runs of instances: the full disc's first, then the coarse one's.
  static constexpr int kDiscCount = 2;
  void PointInstancesAt(std::size_t first);
  std::vector<Lamp> lamps_;
  std::vector<Instance> runs_[kDiscCount];
  std::vector<Instance> upload_;
  GlShader shader_;
  GLuint vao_ = 0, discVbo_ = 0, discIbo_ = 0, instanceVbo_ = 0;
  GLsizei discFirst_[kDiscCount] = {}, discIndices_[kDiscCount] = {};
  std::size_t instanceCapacity_ = 0;
  std::string error_;
};

}  // namespace kw::desktop
