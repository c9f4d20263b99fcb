#pragma once
// Draws the 3D world of the loaded scene for every active camera: the sky gradient and fog of the
// scene's render settings, every MeshRenderer as a lit low-poly primitive (instanced by shape),
// the outline highlight, the line renderers and the world texts (number plates). Reads the scene
// graph only; never changes it.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "desktop/GlApi.h"
#include "desktop/GlShader.h"
#include "engine_api/Math.h"
#include "engine_api/Render.h"

namespace kw {
class GameObject;
class World;
class Camera;
class Transform;
}  // namespace kw

namespace kw::desktop {

class WorldTextRenderer;
class ModelLibrary;
struct ModelMesh;

struct SceneRenderStats {
  int cameras = 0;
  int meshesDrawn = 0;    // after culling
  int meshesCulled = 0;
  int drawCalls = 0;
  int outlines = 0;
};

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Compiles the shaders and uploads the primitive meshes; false with `error()` on failure.
  bool Init();
  const std::string& error() const { return error_; }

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
  };
  struct LightSet;

  void RenderCamera(World& world, Camera& camera, int width, int height,
                    WorldTextRenderer* texts, const LightSet& lights);
  void DrawSky(const glm::mat4& viewProj, const Vec3& cameraPos, const LightSet& lights);
  void DrawItems(std::vector<Item>& items, bool sortBackToFront);
  void DrawOutlines(World& world, const glm::mat4& viewProj, int vpWidth, int vpHeight);
  void DrawLines(World& world, const glm::mat4& viewProj, const Vec3& cameraPos);
  void UploadInstances(const Instance* data, std::size_t count);
  void BindInstanceAttributes(std::size_t firstInstance);
  MeshBuffers Upload(const ModelMesh& mesh);
  void UploadNewModelMeshes();
  void GatherModels(World& world, const glm::vec4 (&planes)[6], const Vec3& camPos);
  void GatherParticles(World& world, const glm::vec4 (&planes)[6], const Vec3& camPos);
  void Push(int mesh, const glm::mat4& m, const Instance& look, const glm::vec4 (&planes)[6],
            const Vec3& camPos, bool transparent);
  // Adds the drawn pieces of every mesh and model under `root` to `parts` (outlines).
  void CollectParts(GameObject& root, std::vector<Item>& parts);

  GlShader lit_, sky_, line_;
  // Primitive shapes first (indexed by PrimitiveType), then the model library's meshes, then the
  // two particle shapes.
  std::vector<MeshBuffers> meshes_;
  std::vector<int> modelMesh_;  // library mesh index -> meshes_ index
  int gemMesh_ = 0, flakeMesh_ = 0;
  ModelLibrary* library_ = nullptr;
  // How far each car's wheels have rolled, from how far it moved since the last frame.
  struct Rolling { Vec3 lastPos; float turn = 0; long long seen = 0; };
  std::unordered_map<const void*, Rolling> rolling_;
  long long frame_ = 0;
  GLuint instanceVbo_ = 0;
  std::size_t instanceCapacity_ = 0;
  GLuint skyVao_ = 0;
  GLuint lineVao_ = 0, lineVbo_ = 0;
  std::vector<Item> opaque_, transparent_;
  std::vector<Instance> upload_;
  std::vector<float> lineVerts_;
  SceneRenderStats stats_;
  std::string error_;
};

}  // namespace kw::desktop
