#pragma once
// Draws the 3D world of the loaded scene for every active camera: the sky gradient (sun by day,
// moon and stars by night) and fog of the scene's render settings, every MeshRenderer and model
// as a low-poly shape lit per pixel (sun with an optional shadow map, sky and ground ambient,
// lamps), the scenery that stands still merged into a few large meshes (StaticScenery), the
// outline highlight, the line renderers and the world texts (number plates). With multisampling on,
// the world is drawn into a multisampled picture and resolved into the window's before the UI.
// Reads the scene graph only; never changes it.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/GlApi.h"
#include "desktop/GlShader.h"
#include "desktop/LampReach.h"
#include "desktop/LevelOfDetail.h"
#include "desktop/LightPools.h"
#include "desktop/ShadowMap.h"
#include "desktop/SkyBackdrop.h"
#include "desktop/StaticScenery.h"
#include "engine_api/Math.h"
#include "engine_api/Render.h"

namespace kw {
class GameObject;
class ModelRenderer;
class World;
class Camera;
class Transform;
}  // namespace kw

namespace kw::desktop {

class WorldTextRenderer;
class ModelLibrary;
struct ModelMesh;
struct MaterialLook;

struct SceneRenderStats {
  int cameras = 0;
  int meshesDrawn = 0;    // after culling
  int meshesCulled = 0;
  int drawCalls = 0;
  long long triangles = 0;  // drawn, shadow map included (the software rasteriser's vertex work)
  int outlines = 0;
  int shadowCasters = 0;  // pieces drawn into the sun's shadow map
  int mergedGroups = 0;   // groups of still scenery drawn as merged meshes
};

// What the picture may spend its time on. Shadows and multisampling cost a software rasteriser
// most of its frame, so the window turns them on by default only on a GPU (see DesktopOptions).
struct RenderQuality {
  bool shadows = true;
  int shadowSize = 1024;  // texels on a side
  int shadowTaps = 4;     // filtered lookups per pixel (1 or 4)
  int msaaSamples = 0;    // 0 or 1: none
  bool mergeScenery = true;
  // Fog worked out per pixel even where nothing else is (sun shadows and night lamps need the
  // pixel's place anyway); otherwise per corner, which leaves the fragment stage a plain copy.
  bool pixelFog = true;
  // Night lamps as pools on the ground (LightPools) and per corner on everything else, instead
  // of per pixel over the whole screen, which costs a software rasteriser most of its frame.
  bool lampPools = false;

  // Software rasterisers (Mesa's llvmpipe and softpipe, SwiftShader) by their GL_RENDERER name.
  static bool Software(std::string_view renderer);
  // The quality for the driver named `renderer`: `shadows` (-1 by the driver, 0 off, 1 on) and
  // `samples` (-1 by the driver, 0 off) and `lampPools` (-1 by the driver, 0 per pixel, 1 pools)
  // as the window options ask.
  static RenderQuality ForDriver(std::string_view renderer, int shadows, int samples, int lampPools = -1);
};

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Compiles the shaders and uploads the primitive meshes; false with `error()` on failure. A
  // shadow map or multisampled picture the driver refuses is left off with a `note()`.
  bool Init(const RenderQuality& quality = {});
  const std::string& error() const { return error_; }
  const std::string& note() const { return note_; }
  const RenderQuality& quality() const { return quality_; }

  // Draws the world into the current framebuffer of `width` x `height` pixels. World texts go
  // through `texts` (may be null).
  void Render(World& world, int width, int height, WorldTextRenderer* texts);
  const SceneRenderStats& stats() const { return stats_; }

 private:
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];      // primary colour (a primitive's only colour)
    float params[4];     // emission, gloss, switches (1 lights, 2 siren), siren half (0 / 1)
    float secondary[4];
    float skin[4];
  };
  struct MeshBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    float boundingRadius = 1.0f;
  };
  struct Item {
    Instance instance;
    int mesh = 0;
    float distance = 0;
    Vec3 centre{0};
    float radius = 0;
    bool casts = false;
    int indexCount = -1;  // the first this many of the mesh's indices; -1: all
    bool merged = false;  // a merged scenery cell: baked vertices, the plain instance
  };
  struct LightSet;

  void RenderCamera(World& world, Camera& camera, int width, int height,
                    WorldTextRenderer* texts, const LightSet& lights);
  void DrawSky(const glm::mat4& viewProj, const Vec3& cameraPos, float farPlane, int width, int height,
               const LightSet& lights);
  void DrawShadowMap(const Camera& camera, const LightSet& lights);
  void DrawItems(std::vector<Item>& items, bool sortBackToFront);
  // Picks the lit program for items [first, last) (one instanced draw: merged scenery or not,
  // lamps or none) and sets its lamps to those reaching them.
  void PickLitProgram(const std::vector<Item>& items, std::size_t first, std::size_t last);
  // Groups `items` by shape (one instanced draw each): merged scenery cells first, then the rest,
  // each part's groups ordered by their nearest piece.
  void SortNearShapesFirst(std::vector<Item>& items);
  void DrawOutlines(World& world, const glm::mat4& viewProj, int vpWidth, int vpHeight);
  void DrawLines(World& world, const glm::mat4& viewProj, const Vec3& cameraPos);
  void UploadInstances(const Instance* data, std::size_t count);
  void BindInstanceAttributes(std::size_t firstInstance);
  MeshBuffers Upload(const void* vertices, std::size_t vertexCount, std::size_t stride,
                     const std::vector<std::uint32_t>& indices, bool baked, float boundingRadius);
  MeshBuffers Upload(const ModelMesh& mesh);
  void Free(MeshBuffers& b);
  int TakeMeshSlot();
  void UploadNewModelMeshes();
  void GatherMeshes(World& world);
  void GatherModels(World& world);
  void GatherParticles(World& world);
  // How much of `r` (placed by `object`) to draw this frame (LevelOfDetail).
  Detail DetailOf(const ModelRenderer& r, const glm::mat4& object);
  void GatherMerged();
  // Notes every still-standing candidate with StaticScenery and bakes the groups that settled.
  void MergeScenery(World& world);
  bool ModelCandidate(const ModelRenderer& r) const;
  static Instance MeshLook(const MaterialLook& look);
  static Instance ModelLook(const ModelRenderer& r, float sirenHalf);
  void Bake(const Transform* parent, const ModelMesh& mesh, const glm::mat4& local, const Instance& look);
  void Push(int mesh, const glm::mat4& m, const Instance& look, bool transparent, bool casts);
  // Sorts the gathered pieces into what the camera sees (`opaque_`, `transparent_`).
  void Cull(const glm::vec4 (&planes)[6]);
  // Adds the drawn pieces of every mesh and model under `root` to `parts` (outlines).
  void CollectParts(GameObject& root, std::vector<Item>& parts);
  bool EnsureMultisampleTarget(int width, int height);

  // A variant of the lit shader (see kLitVertex): what a camera's light needs and nothing more,
  // built the first time it is asked for.
  struct LitVariant {
    bool sunShadow = false;
    int pixelLamps = 0;        // lamps lit per pixel (night), 0..kMaxLamps
    int suns = 1;              // directional lights, 1..4
    bool cornerLamps = false;  // lamps lit per corner (by day, the few that show)
    bool flat = false;         // one colour, unlit: the outline's silhouette
    bool merged = false;       // for merged scenery only (baked paint, no paint slots)
  };
  static constexpr int kMaxLamps = 8;
  const GlShader* Lit(const LitVariant& variant);
  std::map<int, std::unique_ptr<GlShader>> lit_;
  GlShader line_, shadow_;
  SkyBackdrop sky_;
  // Primitive shapes first (indexed by PrimitiveType), then the model library's meshes, then the
  // two particle shapes; merged scenery cells take free places after them.
  std::vector<MeshBuffers> meshes_;
  std::vector<int> freeMeshes_;
  std::vector<ModelMesh> primitives_;  // CPU copies of the primitive shapes (for merging)
  std::vector<int> modelMesh_;  // library mesh index -> meshes_ index
  int gemMesh_ = 0, flakeMesh_ = 0;
  ModelLibrary* library_ = nullptr;
  // How far each car's wheels have rolled, from how far it moved since the last frame.
  struct Rolling { Vec3 lastPos; float turn = 0; long long seen = 0; };
  std::unordered_map<const void*, Rolling> rolling_;
  long long frame_ = 0;
  std::vector<Camera*> shown_;  // this frame's cameras whose pictures show, in drawing order
  LevelOfDetail lod_;            // aimed at them each frame
  GLuint instanceVbo_ = 0;
  std::size_t instanceCapacity_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0;
  std::vector<Item> gathered_, gatheredGlass_, opaque_, transparent_, casters_;
  struct Lamp {
    glm::vec4 pos;  // xyz, range
    Vec3 color;
  };
  std::vector<Lamp> lamps_;  // this frame's point lights, before the nearest eight are chosen
  std::vector<Instance> upload_;
  // While the lit pass of a camera draws: its programs, by merged scenery or not and by lamps or
  // none (null otherwise, and for the shadow map and outlines). With lamps per corner each draw
  // is given the lamps that reach it; every program keeps the lamps it was last given.
  struct LitProgram {
    const GlShader* shader = nullptr;
    GLint posAt = -1, colourAt = -1, countAt = -1;
    std::vector<int> given;
    bool known = false;
  };
  struct LitPass {
    LitProgram programs[2][2];  // [merged][lamps]; an entry may repeat another (a fallback)
    bool lampsPerDraw = false;
    LampReach reach;
    const glm::vec4* pos = nullptr;
    const Vec3* colour = nullptr;
    const GlShader* using_ = nullptr;  // the one in use
  };
  LitPass litPass_;
  LitPass* litDraws_ = nullptr;
  std::vector<float> nearest_;  // per mesh: its nearest piece this camera (SortNearShapesFirst)
  std::vector<float> lineVerts_;
  std::vector<BakedVertex> bakeScratch_;
  StaticScenery scenery_;
  LightPools pools_;
  RenderQuality quality_;
  std::unique_ptr<ShadowMap> shadowMap_;
  bool shadowsThisCamera_ = false;
  // The multisampled picture the world is drawn into (0: straight into the window's).
  GLuint msaaFramebuffer_ = 0, msaaColour_ = 0, msaaDepth_ = 0;
  int msaaWidth_ = 0, msaaHeight_ = 0;
  GLuint target_ = 0;  // framebuffer the cameras draw into
  SceneRenderStats stats_;
  std::string error_, note_;
};

}  // namespace kw::desktop
