/*
 * Draws the world's 3D picture with OpenGL, one `Render` call a frame after a successful `Init`.
 * `Render` collects lights and cameras, gathers the pieces of the world once into shared lists,
 * and lets each shown camera cull them and draw its shadow map, solid pieces, sky, light pools,
 * lines, glass, texts and outlines in that order. Pieces refer to their mesh by an index into
 * `meshes_`, and neighbours in a list with the same mesh go out as one instanced draw. Scenery
 * that stands still is baked into merged meshes, which take the place of its separate pieces.
 */
#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/DaylightLamps.h"
#include "desktop/MaterialLook.h"
#include "desktop/PrimitiveMesh.h"
#include "desktop/models/ModelLibrary.h"
#include "desktop/models/ParticleLook.h"
#include "desktop/models/PropModels.h"
#include "desktop/SceneShaders.h"
#include "desktop/ShownCameras.h"
#include "desktop/WorldTextRenderer.h"
#include "engine_api/Camera.h"
#include "engine_api/Effects.h"
#include "engine_api/GameObject.h"
#include "engine_api/Model.h"
#include "engine_api/Particles.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"

namespace kw::desktop {
namespace {

// The values from 0 up to this count are cast to `PrimitiveType` in `Init`, so it has to follow
// that enum.
constexpr int kPrimitiveCount = 6;
// An instance is 16 floats of model matrix, 9 of normal matrix and four groups of 4, 41 in all.
// `BindInstanceAttributes` spells out the same layout, so the two change together.
constexpr GLsizei kInstanceStride = sizeof(float) * 41;
constexpr GLuint kFirstInstanceAttribute = 2, kLastInstanceAttribute = 12;
constexpr GLuint kMaterialAttribute = 15;  // glow and gloss of a merged vertex
constexpr GLint kShadowUnit = 1;
           // unit 0 is the font atlas's
// Shapes are cut into few segments on purpose: faceted wheels and heads are the game's look.
constexpr int kSegments = 14;
// The shadow map covers this many metres either side of the spot the camera looks at.
constexpr float kShadowRadius = 32.0f;

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
// The weights add up to 1, so a grey keeps its own value; `Render` compares the result with its
// night limit.
float Luminance(const Vec3& c) { return c.x * 0.3f + c.y * 0.59f + c.z * 0.11f; }

// A primitive as a model mesh: one white surface painted in the renderer's colour.
ModelMesh FromPrimitive(const PrimitiveMesh& p) {
  // White vertices in the primary slot are multiplied by the instance's colour, so the shape comes
  // out in exactly that colour.
  ModelMesh m;
  m.indices = p.indices;
  for (const auto& v : p.vertices)
    m.vertices.push_back({v.position, v.normal, Vec3(1), static_cast<float>(Paint::Primary)});
  return m;
}

void SetColour(float (&dst)[4], const Color& c) {
  dst[0] = c.r;
  dst[1] = c.g;
  dst[2] = c.b;
  dst[3] = c.a;
}

// The offset is applied outside the mesh scale, so changing `meshScale` does not move the piece,
// while the object's own scale acts on both.
glm::mat4 MeshMatrix(const Transform& t, const MeshRenderer& r) {
  glm::mat4 m = t.localToWorldMatrix();
  m = glm::translate(m, r.meshOffset);
  return glm::scale(m, r.meshScale);
}

// The most `lin` lengthens any vector (its largest singular value), so a piece's bounding sphere
// stays one after its transform (culling, the lamps that reach it). That is the longest column
// only when the columns are square to each other; a piece turned under a parent scaled unevenly
// is sheared. The square root of the largest eigenvalue of lin^T lin, in closed form.
float Stretch(const glm::mat3& lin) {
  const glm::mat3 g = glm::transpose(lin) * lin;
  const float off = g[0][1] * g[0][1] + g[0][2] * g[0][2] + g[1][2] * g[1][2];
  const float longest = std::max({g[0][0], g[1][1], g[2][2]});
  // With square columns the product is diagonal and its largest entry is the answer: a scale of
  // (2, 1, 1) gives 4, 1, 1 and so 2. It also keeps the division by p below away from zero.
  if (off <= 1e-12f * longest * longest) return std::sqrt(longest);
  const float q = (g[0][0] + g[1][1] + g[2][2]) / 3.0f;
  // A worked shear with columns (1,0,0), (1,1,0), (0,0,1): q is 1.333, p is 0.667 and the largest
  // eigenvalue 2.618, so the stretch is 1.618. The longest column is only 1.414 and would give too
  // small a sphere.
  const float p = std::sqrt(((g[0][0] - q) * (g[0][0] - q) + (g[1][1] - q) * (g[1][1] - q) +
                             (g[2][2] - q) * (g[2][2] - q) + 2.0f * off) / 6.0f);
  const glm::mat3 b = (g - glm::mat3(q)) / p;
  // Rounding can push the half determinant slightly past 1, where acos has no value; the clamp
  // keeps a NaN out of the radius.
  const float phi = std::acos(std::clamp(glm::determinant(b) * 0.5f, -1.0f, 1.0f)) / 3.0f;
  // A hair over, so rounding never makes the sphere smaller than the piece.
  return std::sqrt(std::max(longest, q + 2.0f * p * std::cos(phi))) * 1.00001f;
}

// The pose within the parent only, without the parent's own matrix. Scenery is baked in this
// space, so a merged group can still be placed by its parent's current matrix.
glm::mat4 LocalMatrix(const Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition());
  m *= glm::mat4_cast(t.localRotation());
  return glm::scale(m, t.localScale());
}

// The lit shader's paint slots (kLitVertex), settled on the CPU for a merged vertex.
BakedVertex Settled(const ModelVertex& v, const float (&color)[4], const float (&params)[4],
                    const float (&secondary)[4], const float (&skin)[4]) {
  BakedVertex b;
  b.position = v.position;
  b.normal = v.normal;
  Vec3 base = v.color;
  float emission = params[0], gloss = params[1];
  // The slot travels as a float vertex attribute; adding a half before the cut makes 6.9999 read
  // as 7.
  const int slot = static_cast<int>(v.slot + 0.5f);
  // Two switches share one number, packed by `ModelLook`: 1 is lights, 2 is siren, 3 is both. For
  // 2 the remainder is 0, so the lights read as off while the siren is on.
  const bool lightsOn = std::fmod(params[2], 2.0f) >= 1.0f;
  const bool sirenOn = params[2] >= 2.0f;
  const Vec3 primary(color[0], color[1], color[2]);
  switch (static_cast<Paint>(slot)) {
    case Paint::Primary: base *= primary; break;
    case Paint::Secondary: base *= Vec3(secondary[0], secondary[1], secondary[2]); break;
    case Paint::Skin: base *= Vec3(skin[0], skin[1], skin[2]); break;
    case Paint::Glass: gloss = 0.9f; break;
    case Paint::HeadLamp: emission = lightsOn ? 1.0f : 0.25f; break;
    case Paint::TailLamp:
      emission = lightsOn ? 1.0f : 0.3f;
      base *= lightsOn ? 1.0f : 0.75f;
      break;
    case Paint::SirenA:
    case Paint::SirenB: {
      // Of the two siren slots, number 7 is lit while the half is below 0.5 and the other one from
      // there on, so they are never lit together.
      const bool lit = sirenOn && ((slot == 7) == (params[3] < 0.5f));
      emission = lit ? 1.0f : 0.0f;
      base *= lit ? 1.15f : 0.5f;
      gloss = 0.6f;
      break;
    }
    case Paint::Glow: emission = 1.0f; break;
    case Paint::PrimaryGlow:
      base *= primary;
      emission = 1.0f;
      break;
    case Paint::NightGlow:
      if (lightsOn) emission = 1.0f;
      else {
        base = Vec3(0.2f, 0.27f, 0.34f);
        gloss = 0.9f;
      }
      break;
    case Paint::Fixed: break;
  }
  b.color = base;
  b.slot = v.slot;
  b.emission = emission;
  b.gloss = gloss;
  return b;
}

// Copies the exact bit pattern, so even the smallest change of a value alters the signature;
// memcpy is the defined way to view a float as an integer.
std::uint64_t Bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

std::uint64_t Signature(std::uint64_t h, std::initializer_list<float> values) {
  for (float v : values) h = StaticScenery::Mix(h, Bits(v));
  return h;
}

// Takes the local pose, not the world pose: moving the parent leaves the signature alone, as the
// merged mesh moves along with it, but moving the piece within its parent changes it.
std::uint64_t PoseSignature(const Transform& t) {
  const Vec3 p = t.localPosition(), s = t.localScale();
  const Quat q = t.localRotation();
  return Signature(0x243F6A8885A308D3ull, {p.x, p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z});
}

}  // namespace

// A case-sensitive search for the name anywhere in the driver's renderer string, since such
// strings usually carry versions and processor names around it.
bool RenderQuality::Software(std::string_view renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

// For `shadows` and `lampPools` a negative number leaves the choice to the kind of driver, 0
// switches off and a positive number switches on. For `samples` a negative number does the same,
// and anything else is taken as the sample count.
RenderQuality RenderQuality::ForDriver(std::string_view renderer, int shadows, int samples, int lampPools) {
  const bool software = Software(renderer);
  RenderQuality q;
  q.shadows = shadows < 0 ? !software : shadows > 0;
  // One filtered lookup is already a 2x2 soft edge; four make it wider where pixels are cheap.
  q.shadowTaps = software ? 1 : 4;
  q.msaaSamples = samples < 0 ? (software ? 0 : 4) : samples;
  q.pixelFog = !software;
  q.lampPools = lampPools < 0 ? software : lampPools > 0;
  return q;
}

// The lights of one frame, shared read-only by its cameras. The arrays set the limits of four suns
// and eight point lights that `Render` observes while filling them, and the fourth number of a
// point position is the lamp's range.
struct SceneRenderer::LightSet {
  int suns = 0;
  Vec3 sunDir[4];
  Vec3 sunColor[4];
  int points = 0;
  glm::vec4 pointPos[8];
  Vec3 pointColor[8];
  bool night = false;
};

SceneRenderer::SceneRenderer() = default;

// Deletes GL objects, so the context they were made in must still be current when the renderer
// goes away.
SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) Free(m);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
  if (lineVbo_) glDeleteBuffers(1, &lineVbo_);
  if (msaaFramebuffer_) glDeleteFramebuffers(1, &msaaFramebuffer_);
  if (msaaColour_) glDeleteRenderbuffers(1, &msaaColour_);
  if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
}

void SceneRenderer::Free(MeshBuffers& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  // Clearing the names makes a second `Free` harmless, which matters because a freed slot stays in
  // `meshes_` until reused and the destructor walks over it too.
  m = {};
}

bool SceneRenderer::Init(const RenderQuality& quality) {
  quality_ = quality;
  // The plain and the flat variant are required here because later code dereferences them without
  // a check; other variants are built on demand and may fail.
  if (!Lit({}) || !Lit({.flat = true})) return false;
  if (!sky_.Init()) {
    error_ = sky_.error();
    return false;
  }
  if (!line_.Build(shaders::kLineVertex, shaders::kLineFragment)) {
    error_ = "line shader: " + line_.error();
    return false;
  }
  if (!shadow_.Build(shaders::kShadowVertex, shaders::kShadowFragment)) {
    error_ = "shadow shader: " + shadow_.error();
    return false;
  }
  glGenBuffers(1, &instanceVbo_);
  // The primitives go in first and in enum order, so a `PrimitiveType` cast to int is already the
  // index into `meshes_`. `GatherMeshes` and `CollectParts` depend on that, so nothing may be
  // uploaded before them.
  for (int i = 0; i < kPrimitiveCount; ++i) {
    // The CPU copy is kept as well, because `MergeScenery` bakes from it.
    primitives_.push_back(FromPrimitive(PrimitiveMesh::Build(static_cast<PrimitiveType>(i), kSegments)));
    meshes_.push_back(Upload(primitives_.back()));
  }
  gemMesh_ = static_cast<int>(meshes_.size());
  meshes_.push_back(Upload(BuildParticleGem()));
  flakeMesh_ = static_cast<int>(meshes_.size());
  meshes_.push_back(Upload(BuildParticleFlake()));
  library_ = &ModelLibrary::Shipped();
  if (!library_->error().empty()) {
    error_ = library_->error();
    return false;
  }
  glGenVertexArrays(1, &lineVao_);
  glBindVertexArray(lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  // A line vertex is seven floats, three of position and four of colour, the layout `DrawLines`
  // writes.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 7, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 7,
                        reinterpret_cast<void*>(sizeof(float) * 3));
  glBindVertexArray(0);

  // From here on nothing makes `Init` fail: a feature the driver refuses is switched off in
  // `quality_` and explained in `note_`, and the picture is drawn without it.
  if (quality_.shadows) {
    shadowMap_ = std::make_unique<ShadowMap>();
    if (!shadowMap_->Init(quality_.shadowSize)) {
      note_ = "no sun shadows: the driver refused the shadow map";
      shadowMap_.reset();
      quality_.shadows = false;
    }
  }
  if (quality_.msaaSamples > 1) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    if (most < 2) {
      note_ = "no anti-aliasing: the driver offers no multisampling";
      quality_.msaaSamples = 0;
    } else {
      // A request for 8 samples on a driver that offers 4 becomes 4.
      quality_.msaaSamples = std::min(quality_.msaaSamples, static_cast<int>(most));
    }
  }
  if (quality_.lampPools && !pools_.Init()) {
    note_ = pools_.error() + "; lamps lit per pixel instead";
    quality_.lampPools = false;
  }
  DrainGlErrors();
  return true;
}

// Returns the program for a variant, building it on first use, or null when it does not build. The
// options are first reduced to what the shader can combine, so that requests which differ only in
// an ignored option mostly share one program.
const GlShader* SceneRenderer::Lit(const LitVariant& variant) {
  const int lamps = std::clamp(variant.pixelLamps, 0, kMaxLamps);
  const int suns = std::clamp(variant.suns, 1, 4);
  const bool flat = variant.flat;
  const bool sunShadow = variant.sunShadow && !flat;
  // Lamps per corner give way to lamps per pixel; a program never has both.
  const bool corner = variant.cornerLamps && !flat && lamps == 0;
  const bool merged = variant.merged && !flat;
  // One bit each for shadow, corner lamps and flat, then the suns from bit 3, the lamps from bit 6
  // and merged at bit 10. Two suns, three lamps and a shadow give 1 + 16 + 192 = 209. A lamp count
  // of 16 or more would run into the merged bit.
  const int key = (sunShadow ? 1 : 0) | (corner ? 2 : 0) | (flat ? 4 : 0) | (suns << 3) | (lamps << 6) |
                  (merged ? 1 << 10 : 0);
  std::unique_ptr<GlShader>& slot = lit_[key];
  // A failed program stays in its slot with no id, so a broken variant costs one attempt instead
  // of a compile on every frame.
  if (slot) return slot->id() ? slot.get() : nullptr;
  // Built when a scene first needs it: a night street compiles its lamp count once.
  slot = std::make_unique<GlShader>();
  std::string defines = "#define SUNS " + std::to_string(suns) + "\n";
  if (flat) defines += "#define FLAT\n";
  if (sunShadow) defines += "#define SUN_SHADOW\n";
  if (lamps > 0) defines += "#define LAMPS " + std::to_string(lamps) + "\n";
  if (corner) defines += "#define CORNER_LAMPS\n";
  if (merged) defines += "#define MERGED\n";
  // Fog moves to the pixels whenever the variant already works per pixel for shadows or lamps,
  // even where the quality setting would leave it to the vertices.
  if (!flat && (sunShadow || lamps > 0 || quality_.pixelFog)) defines += "#define PIXEL_FOG\n";
  if (!slot->Build(shaders::kLitVertex, shaders::kLitFragment, defines.c_str(), shaders::kLitShared)) {
    // The first failure is kept in `error_`; a later one does not hide it.
    if (error_.empty()) error_ = "scene shader: " + slot->error();
    if (sunShadow || lamps > 0 || corner || suns > 1 || merged)
      note_ = "a lighting variant failed to build, drawn plainer: " + slot->error();
    return nullptr;
  }
  // The texture unit of a sampler is stored in the program, so setting it once after the build is
  // enough.
  if (sunShadow) {
    slot->Use();
    glUniform1i(slot->Uniform("uShadowMap"), kShadowUnit);
  }
  return slot.get();
}

SceneRenderer::MeshBuffers SceneRenderer::Upload(const ModelMesh& mesh) {
  return Upload(mesh.vertices.data(), mesh.vertices.size(), sizeof(ModelVertex), mesh.indices, false,
                mesh.BoundingRadius());
}

SceneRenderer::MeshBuffers SceneRenderer::Upload(const void* vertices, std::size_t vertexCount, std::size_t stride,
                                                 const std::vector<std::uint32_t>& indices, bool baked,
                                                 float boundingRadius) {
  // Both vertex types go through the same attribute setup below with only the stride changed,
  // which works as long as their shared fields sit at the same offsets.
  static_assert(offsetof(BakedVertex, slot) == offsetof(ModelVertex, slot), "merged vertices extend model vertices");
  const auto s = static_cast<GLsizei>(stride);
  MeshBuffers b;
  glGenVertexArrays(1, &b.vao);
  glBindVertexArray(b.vao);
  glGenBuffers(1, &b.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * stride), vertices, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(ModelVertex, normal)));
  glEnableVertexAttribArray(13);
  glVertexAttribPointer(13, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(ModelVertex, color)));
  glEnableVertexAttribArray(14);
  glVertexAttribPointer(14, 1, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(ModelVertex, slot)));
  // Merged vertices carry glow and gloss of their own in two floats. Other meshes leave this
  // attribute disabled and read the constant that `Render` sets for it.
  if (baked) {
    glEnableVertexAttribArray(kMaterialAttribute);
    glVertexAttribPointer(kMaterialAttribute, 2, GL_FLOAT, GL_FALSE, s,
                          reinterpret_cast<void*>(offsetof(BakedVertex, emission)));
  }
  glGenBuffers(1, &b.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  b.indexCount = static_cast<GLsizei>(indices.size());
  b.boundingRadius = boundingRadius;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // A divisor of 1 makes these attributes advance once per instance instead of once per vertex.
  // Where they point is set for each draw by `BindInstanceAttributes`.
  for (GLuint a = kFirstInstanceAttribute; a <= kLastInstanceAttribute; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return b;
}

// A slot in meshes_ for a new upload: one a released mesh left free, else a new one at the end.
int SceneRenderer::TakeMeshSlot() {
  if (freeMeshes_.empty()) {
    // Growing the vector can move its elements, so code keeps the index of a mesh, not a
    // reference, across this call.
    meshes_.emplace_back();
    return static_cast<int>(meshes_.size()) - 1;
  }
  const int place = freeMeshes_.back();
  freeMeshes_.pop_back();
  return place;
}

// Catches up with the model library: `modelMesh_` maps a library mesh number to its place in
// `meshes_`, and its size is the next number to upload. Call it after `Parts` and before looking
// up a part, or the part's number may lie past the end.
void SceneRenderer::UploadNewModelMeshes() {
  while (static_cast<int>(modelMesh_.size()) < library_->meshCount()) {
    const int place = TakeMeshSlot();
    meshes_[static_cast<std::size_t>(place)] = Upload(library_->mesh(static_cast<int>(modelMesh_.size())));
    modelMesh_.push_back(place);
  }
}

// Makes the multisampled target fit the window and reports whether it can be used. The GL names
// are made once; a new size only replaces the storage behind them. A refusal sets the sample count
// to 0, so later frames draw straight to the window and do not try again.
bool SceneRenderer::EnsureMultisampleTarget(int width, int height) {
  if (msaaFramebuffer_ && msaaWidth_ == width && msaaHeight_ == height) return true;
  if (!msaaFramebuffer_) {
    glGenFramebuffers(1, &msaaFramebuffer_);
    glGenRenderbuffers(1, &msaaColour_);
    glGenRenderbuffers(1, &msaaDepth_);
  }
  const GLsizei samples = quality_.msaaSamples;
  glBindRenderbuffer(GL_RENDERBUFFER, msaaColour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
  // Colour and depth need the same sample count for the framebuffer to be complete, and the
  // stencil bits are what `DrawOutlines` marks silhouettes in.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    note_ = "no anti-aliasing: the multisampled picture was refused";
    quality_.msaaSamples = 0;
    return false;
  }
  msaaWidth_ = width;
  msaaHeight_ = height;
  return true;
}

void SceneRenderer::Render(World& world, int width, int height, WorldTextRenderer* texts) {
  stats_ = {};
  // The frame number tells `GatherModels` whether a car was also seen in the frame before, and it
  // is given to the scenery as well.
  ++frame_;
  LightSet lights;
  pools_.Clear();
  for (Light* l : world.FindObjectsOfType<Light>()) {
    if (!l->enabled()) continue;
    const Vec3 c = Rgb(l->color) * l->intensity;
    if (l->type == LightType::Directional) {
      // Directional lights past the fourth are left out, in the order the world lists them; the
      // first one is the main light that decides night, shadows and sky.
      if (lights.suns < 4) {
        lights.sunDir[lights.suns] = glm::normalize(l->transform().forward());
        lights.sunColor[lights.suns++] = c;
      }
    } else {
      lamps_.push_back({glm::vec4(l->transform().position(), l->range), c});
      // The pools get every enabled lamp here, before the list for the shader is cut down to
      // eight.
      pools_.Add({l->transform().position(), l->range, c, l->type == LightType::Spot, l->transform().forward()});
    }
  }
  // Only the cameras whose pictures are not wiped by a later one are drawn (ShownCameras).
  shown_.clear();
  {
    const auto all = Camera::allCameras();
    std::vector<CameraView> views;
    // A camera that clears only depth leaves the earlier picture standing, so it does not count as
    // one that wipes it.
    for (const Camera* c : all) views.push_back({c->viewport, !c->clearDepthOnly});
    const std::vector<bool> keep = ShownCameras(views, width, height);
    for (std::size_t i = 0; i < all.size(); ++i)
      if (keep[i]) shown_.push_back(all[i]);
    std::vector<LevelOfDetail::Eye> eyes;
    bool skyBehind = true;  // what a camera drawing over an earlier picture leaves out shows that picture
    for (const Camera* c : shown_) {
      // Detail is judged by the height in pixels of the camera's own rectangle, so a small inset
      // view does not demand the detail of a full window.
      eyes.push_back(LevelOfDetail::EyeOf(c->transform().position(), c->fieldOfView,
                                          static_cast<float>(PixelRect::Of(c->viewport, width, height).height)));
      skyBehind = skyBehind && !c->clearDepthOnly;
    }
    const RenderSettingsData& rs = RenderSettings::Get();
    lod_.Aim(eyes, rs.fog ? rs.fogEndDistance : 0.0f, skyBehind ? SkyBackdrop::FogSky(rs) : -1.0f);
  }
  // The shader takes eight lamps: the ones whose pools reach nearest the first camera shown, so a
  // long street of lamps lights the stretch the player sees, not whichever lamps were made first.
  if (lamps_.size() > 8 && !shown_.empty()) {
    const Vec3 eye = shown_.front()->transform().position();
    // Distance less range: a lamp 30 m off with a range of 20 scores 10 and comes before one 15 m
    // off with a range of 2, which scores 13.
    const auto reach = [&eye](const Lamp& a) { return glm::distance(Vec3(a.pos), eye) - a.pos.w; };
    // Only the first eight need to be in order, so the rest of a long list is left unsorted.
    std::partial_sort(lamps_.begin(), lamps_.begin() + 8, lamps_.end(),
                      [&reach](const Lamp& a, const Lamp& b) { return reach(a) < reach(b); });
  }
  for (const Lamp& lamp : lamps_) {
    if (lights.points == 8) break;
    lights.pointPos[lights.points] = lamp.pos;
    lights.pointColor[lights.points++] = lamp.color;
  }
  lamps_.clear();
  // Also guarantees at least one sun, which the code below and the shader variants take for
  // granted when they read the first entry.
  if (lights.suns == 0) {
    // A scene without a light still reads: a soft sun from above and behind the viewer.
    lights.sunDir[0] = glm::normalize(Vec3(-0.35f, -1.0f, 0.45f));
    lights.sunColor[0] = Vec3(0.85f, 0.82f, 0.78f);
    lights.suns = 1;
  }
  // A dim main light is the moon: no sun disc, no sun shadow, a night sky.
  lights.night = Luminance(lights.sunColor[0]) < 0.45f;
  // With pools the lamps' light on the ground is drawn separately, so the share they give at the
  // corners is scaled here, once for all cameras.
  if (lights.night && quality_.lampPools)
    for (int i = 0; i < lights.points; ++i) lights.pointColor[i] *= LightPools::kCornerStrength;

  // Gather every piece once for all cameras; each camera culls its own view.
  gathered_.clear();
  gatheredGlass_.clear();
  // Retired meshes are freed before anything is gathered, so no item of this frame can point at a
  // slot that is emptied or handed to another mesh.
  for (int handle : scenery_.TakeRetired()) {
    Free(meshes_[static_cast<std::size_t>(handle)]);
    freeMeshes_.push_back(handle);
  }
  scenery_.BeginFrame(frame_);
  // Merging has to settle before the gathering below. `GatherMeshes` and `GatherModels` skip
  // pieces whose parent is merged and `GatherMerged` adds the merged mesh instead; a change of
  // state in between would draw a piece twice or not at all.
  if (quality_.mergeScenery) MergeScenery(world);
  GatherMeshes(world);
  GatherModels(world);
  GatherParticles(world);
  GatherMerged();
  stats_.mergedGroups = scenery_.mergedGroups();

  // 0 is the window's own framebuffer, used when anti-aliasing is off or its target was refused.
  target_ = 0;
  if (quality_.msaaSamples > 1 && EnsureMultisampleTarget(width, height)) {
    target_ = msaaFramebuffer_;
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width, height);
    glClearColor(0.08f, 0.09f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The world is left-handed and the view right-handed: outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  // Pieces drawn without merged vertices read their own paint slots.
  glVertexAttrib2f(kMaterialAttribute, -1.0f, 0.0f);

  // With no camera nothing else clears the window, and the last frame's leftovers would show.
  if (shown_.empty()) {
    glViewport(0, 0, width, height);
    glClearColor(0.08f, 0.09f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  for (Camera* cam : shown_) {
    RenderCamera(world, *cam, width, height, texts, lights);
    ++stats_.cameras;
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  if (target_) {
    // Resolve the multisampled world into the window's picture, under the UI.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // GL resolves multisampled colour only between rectangles of equal size, so the whole picture
    // is copied once after the last camera instead of one rectangle per camera.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// Draws the main sun's shadow map for one camera. `shadowsThisCamera_` turns true only when
// casters were really drawn, and `RenderCamera` reads it to pick a shader variant and to bind the
// map.
void SceneRenderer::DrawShadowMap(const Camera& camera, const LightSet& lights) {
  shadowsThisCamera_ = false;
  if (!shadowMap_ || lights.night || camera.clearDepthOnly) return;
  // The map covers the ground the camera looks at: from a little behind the camera to well ahead.
  const Transform& t = camera.transform();
  Vec3 ahead = t.forward();
  ahead.y = 0;
  // A camera looking straight down or up has no heading on the ground, and normalising its zero
  // vector would give NaN; +z stands in.
  ahead = glm::dot(ahead, ahead) > 1e-6f ? glm::normalize(ahead) : Vec3(0, 0, 1);
  // The centre lies 19.2 m ahead of the camera, so a radius of 32 m reaches from about 13 m behind
  // it to 51 m in front.
  Vec3 focus = t.position() + ahead * (kShadowRadius * 0.6f);
  focus.y = 0;
  shadowMap_->Aim(lights.sunDir[0], focus, kShadowRadius);
  casters_.clear();
  // Takes the list from before culling, because a piece outside the view can still throw its
  // shadow into it. Glass is in the other list and casts none.
  for (const Item& it : gathered_)
    if (it.casts && shadowMap_->Touches(it.centre, it.radius)) casters_.push_back(it);
  if (casters_.empty()) return;
  // Order does not matter for depth alone, so sorting by mesh gives the fewest instanced draws.
  std::sort(casters_.begin(), casters_.end(), [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
  stats_.shadowCasters += static_cast<int>(casters_.size());
  shadowMap_->BeginCasters();
  shadow_.Use();
  glUniformMatrix4fv(shadow_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(shadowMap_->viewProj()));
  // Pushed back along the slope so a lit face does not shadow itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // `litDraws_` is cleared at the end of each camera's pass, so `DrawItems` leaves the shadow
  // program bound here.
  DrawItems(casters_, false);
  // glClear obeys the colour mask too; left off, the camera's clear that follows would not touch
  // the picture.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  shadowsThisCamera_ = true;
}

void SceneRenderer::RenderCamera(World& world, Camera& camera, int width, int height,
                                 WorldTextRenderer* texts, const LightSet& lights) {
  // Comes first because it binds another framebuffer and may change the viewport; the viewport and
  // scissor below are set after it.
  DrawShadowMap(camera, lights);

  const PixelRect rect = PixelRect::Of(camera.viewport, width, height);
  const int vx = rect.x, vy = rect.y, vw = rect.width, vh = rect.height;
  glViewport(vx, vy, vw, vh);
  // glClear ignores the viewport, so the scissor is what stops this camera from wiping the
  // rectangles of the others.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);

  const glm::mat4 view = camera.viewMatrix();
  const glm::mat4 proj = camera.projectionMatrix();
  const glm::mat4 viewProj = proj * view;
  const Vec3 camPos = camera.transform().position();
  const RenderSettingsData& rs = RenderSettings::Get();

  if (camera.clearDepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    // The sky covers all the world leaves; where it would be its ground colour it is not drawn.
    const Vec3 ground = SkyBackdrop::Ground(rs);
    glClearColor(ground.x, ground.y, ground.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  // The six sides of the view volume, taken from the clip test -w <= x, y, z <= w as sums and
  // differences of matrix rows. Their normals point inwards and do not have length 1, which `Cull`
  // allows for.
  const glm::vec4 planes[6] = {
      glm::row(viewProj, 3) + glm::row(viewProj, 0), glm::row(viewProj, 3) - glm::row(viewProj, 0),
      glm::row(viewProj, 3) + glm::row(viewProj, 1), glm::row(viewProj, 3) - glm::row(viewProj, 1),
      glm::row(viewProj, 3) + glm::row(viewProj, 2), glm::row(viewProj, 3) - glm::row(viewProj, 2)};
  Cull(planes);
  // Measured anew for each camera; the distances order solid shapes near to far and glass far to
  // near.
  for (Item& it : opaque_) it.distance = glm::length(it.centre - camPos);
  for (Item& it : transparent_) it.distance = glm::length(it.centre - camPos);
  stats_.meshesDrawn += static_cast<int>(opaque_.size() + transparent_.size());

  // Lamps per pixel at night, or per corner with pools of light on the ground (LightPools); by
  // day per corner, only the few that show beside the sun (see kLitVertex). A variant the driver
  // refuses falls back to the plain one.
  const bool pools = lights.night && quality_.lampPools;
  glm::vec4 pointPos[8];
  Vec3 pointColor[8];
  // Works on a copy, since the daylight choice is made per camera and the shared light set has to
  // stay whole for the next one.
  std::copy(lights.pointPos, lights.pointPos + 8, pointPos);
  std::copy(lights.pointColor, lights.pointColor + 8, pointColor);
  const int points = lights.night ? lights.points
                                  : DaylightLamps::Keep(pointPos, pointColor, lights.points, lights.sunColor[0], camPos);
  LitVariant variant;
  variant.sunShadow = shadowsThisCamera_;
  // Lamps go per pixel or per corner, never both: per pixel at night without pools, per corner by
  // day or with pools.
  variant.pixelLamps = lights.night && !pools ? points : 0;
  variant.cornerLamps = (!lights.night || pools) && points > 0;
  variant.suns = lights.suns;
  const GlShader* litPick = Lit(variant);
  // Falls back in steps, first giving up shadows and lamps but keeping the suns. The last step is
  // the variant `Init` insisted on, so the pointer is valid below.
  if (!litPick) litPick = Lit({.suns = lights.suns});
  if (!litPick) litPick = Lit({});
  const GlShader& lit = *litPick;
  // The hemisphere: the sky's light from above with a touch of its colour, the ground's bounce
  // below, warmer and dimmer.
  const Vec3 ambient = Rgb(rs.ambient);
  // Dividing by the strongest channel leaves only the hue, and the floor of 0.2 keeps a black sky
  // from dividing by zero. A sky of (0.4, 0.6, 0.8) becomes (0.5, 0.75, 1) and, mixed in at 30
  // percent, tints by (0.85, 0.925, 1).
  const Vec3 skyTint = glm::mix(Vec3(1), Rgb(rs.skyTop) / std::max(0.2f, std::max({rs.skyTop.r, rs.skyTop.g, rs.skyTop.b})), 0.3f);
  const Vec3 sky = ambient * 1.15f * skyTint;
  const Vec3 ground = ambient * 0.45f * Vec3(1.05f, 0.97f, 0.88f);
  // Uniform values belong to a program, so each one that may draw for this camera gets the full
  // set. GL ignores a value set at location -1, so a variant may lack some of these names.
  const auto setUp = [&](const GlShader& shader) {
    shader.Use();
    glUniform1f(shader.Uniform("uPoolLift"), pools ? LightPools::kGround + LightPools::kLift : 0.0f);
    glUniformMatrix4fv(shader.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(shader.Uniform("uSunDir"), lights.suns, glm::value_ptr(lights.sunDir[0]));
    glUniform3fv(shader.Uniform("uSunColor"), lights.suns, glm::value_ptr(lights.sunColor[0]));
    glUniform4fv(shader.Uniform("uPointPos"), 8, glm::value_ptr(pointPos[0]));
    glUniform3fv(shader.Uniform("uPointColor"), 8, glm::value_ptr(pointColor[0]));
    glUniform1i(shader.Uniform("uPointCount"), points);
    glUniform3f(shader.Uniform("uSkyAmbient"), sky.x, sky.y, sky.z);
    glUniform3f(shader.Uniform("uGroundAmbient"), ground.x, ground.y, ground.z);
    glUniform3f(shader.Uniform("uCameraPos"), camPos.x, camPos.y, camPos.z);
    glUniform3f(shader.Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glUniform3f(shader.Uniform("uFog"), rs.fog ? 1.0f : 0.0f, rs.fogStartDistance, rs.fogEndDistance);
    if (shadowsThisCamera_) {
      glUniform1i(shader.Uniform("uShadowTaps"), quality_.shadowTaps);
      const glm::mat4 tex = shadowMap_->TextureMatrix();
      glUniformMatrix4fv(shader.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(tex));
      const float texel = 1.0f / static_cast<float>(shadowMap_->size());
      glUniform2f(shader.Uniform("uShadowTexel"), texel, texel);
    }
  };
  // With lamps per corner each draw gets only the lamps that reach one of its pieces (LampReach),
  // and a draw no lamp reaches is drawn by the variant without the lamp loop: a software
  // rasteriser pays for part of the loop even when it runs no turn. The per-pixel lamps have
  // their count built into the variant and take the whole list. Merged scenery is drawn by the
  // variant without the paint slots. A variant that fails to build leaves its draws to the
  // camera's variant.
  LitPass& pass = litPass_;
  // False when a fallback was picked. The sibling variants are then not asked for and the whole
  // table points at the fallback.
  const bool asked = litPick == Lit(variant);
  pass.lampsPerDraw = variant.cornerLamps && asked;
  const GlShader* built[4] = {};
  int builtCount = 0;
  for (int merged = 0; merged < 2; ++merged) {
    for (int lamps = 0; lamps < 2; ++lamps) {
      LitVariant v = variant;
      v.merged = merged == 1;
      v.cornerLamps = variant.cornerLamps && lamps == 1;
      // The unmerged entry with lamps is the camera's own variant and is filled with `lit` further
      // down. A merged entry that fails borrows the unmerged program with the same lamp choice,
      // which the first turn of the outer loop has already stored.
      const GlShader* shader = asked && (merged == 1 || lamps == 0) ? Lit(v) : nullptr;
      if (!shader && merged == 1) shader = pass.programs[0][lamps].shader;
      if (!shader) shader = &lit;
      LitProgram& p = pass.programs[merged][lamps];
      p.shader = shader;
      p.posAt = shader->Uniform("uPointPos");
      p.colourAt = shader->Uniform("uPointColor");
      p.countAt = shader->Uniform("uPointCount");
      // `setUp` writes the camera's full lamp list into the program, so whatever list an earlier
      // camera's draw left there no longer counts.
      p.known = false;
      // Several entries can name the same program; the small list makes sure it is set up once.
      if (shader != &lit && std::find(built, built + builtCount, shader) == built + builtCount) {
        built[builtCount++] = shader;
        setUp(*shader);
      }
    }
  }
  pass.reach.SetLamps(pointPos, points);
  // These point at arrays on this function's stack, so the pass may be used only until the lamp
  // lists end with this call.
  pass.pos = pointPos;
  pass.colour = pointColor;
  // Set up last so that it is also the bound program, which `using_` has to match:
  // `PickLitProgram` trusts it and skips the switch when it sees the same program.
  setUp(lit);
  pass.using_ = &lit;
  litDraws_ = &pass;
  if (shadowsThisCamera_) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    // Later texture code expects unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
  }

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Sorted by shape so each shape is one instanced draw, merged scenery first as one run (one
  // program, see LitPass) and the shapes of each near to far by their nearest piece: what is
  // hidden behind a near shape fails the depth test before it is shaded.
  SortNearShapesFirst(opaque_);
  DrawItems(opaque_, false);
  // The sky goes behind what was drawn, so only the pixels left uncovered pay for it.
  if (!camera.clearDepthOnly) DrawSky(viewProj, camPos, camera.farClipPlane, vw, vh, lights);
  if (pools) {
    const long long t = pools_.Draw(viewProj, planes, camPos,
                                    LightPools::UpwardLight(sky, lights.sunDir, lights.sunColor, lights.suns),
                                    Vec3(rs.fog ? 1.0f : 0.0f, rs.fogStartDistance, rs.fogEndDistance));
    stats_.triangles += t;
    stats_.drawCalls += t > 0;
  }

  DrawLines(world, viewProj, camPos);

  if (!transparent_.empty()) {
    // The sky, pools and lines may have bound programs of their own since the solid pieces were
    // drawn, so the lit one is bound again and `using_` is put right with it.
    lit.Use();
    pass.using_ = &lit;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Glass is still hidden by solid pieces in front of it but leaves no depth itself, so it
    // cannot cut out another pane that is drawn later.
    glDepthMask(GL_FALSE);
    DrawItems(transparent_, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  litDraws_ = nullptr;  // the lamp list on this camera's stack goes out of scope

  if (texts) {
    stats_.drawCalls += texts->Draw(world, viewProj, camPos, rs);
  }

  // Runs after `litDraws_` is cleared; with it set, `DrawItems` would swap the flat program for a
  // lit one.
  DrawOutlines(world, viewProj, vw, vh);
  // Left on, the scissor would also clip the final copy to the window, so only this camera's
  // rectangle would arrive.
  glDisable(GL_SCISSOR_TEST);
}

// Keeps the pieces of one shape together and orders the shapes by their nearest piece. With shape
// A at 3 m and 50 m and shape B at 10 m the order is A, A, B, two draws in all; sorting by
// distance alone would need three.
void SceneRenderer::SortNearShapesFirst(std::vector<Item>& items) {
  nearest_.assign(meshes_.size(), std::numeric_limits<float>::max());
  for (const Item& it : items) {
    float& n = nearest_[static_cast<std::size_t>(it.mesh)];
    n = std::min(n, it.distance);
  }
  std::sort(items.begin(), items.end(), [this](const Item& a, const Item& b) {
    if (a.merged != b.merged) return a.merged;
    const float na = nearest_[static_cast<std::size_t>(a.mesh)], nb = nearest_[static_cast<std::size_t>(b.mesh)];
    // Two shapes can be equally near; the mesh number then decides, so their pieces do not mix and
    // break up the runs.
    return na != nb ? na < nb : a.mesh < b.mesh;
  });
}

// Turns a placed mesh into an item for this frame. The bounding sphere sits at the matrix's
// translation, so the mesh's radius has to be measured from its own origin.
void SceneRenderer::Push(int mesh, const glm::mat4& m, const Instance& look, bool transparent, bool casts) {
  const glm::mat3 lin(m);
  const float scale = Stretch(lin);
  if (scale < 1e-6f) return;  // scaled to nothing: hidden
  Item item;
  item.mesh = mesh;
  item.centre = Vec3(m[3]);
  item.radius = meshes_[static_cast<std::size_t>(mesh)].boundingRadius * scale;
  item.casts = casts && !transparent;
  item.instance = look;
  std::memcpy(item.instance.model, glm::value_ptr(m), sizeof item.instance.model);
  // The inverse transpose keeps normals square to their surface under uneven scale, where the
  // model matrix itself would tilt them.
  const glm::mat3 n = glm::inverseTranspose(lin);
  std::memcpy(item.instance.normal, glm::value_ptr(n), sizeof item.instance.normal);
  // See-through pieces are sorted per camera; the rest is culled per camera from `gathered_`.
  (transparent ? gatheredGlass_ : gathered_).push_back(item);
}

// Tests each piece's bounding sphere against the six planes. A sphere just outside a corner of the
// view may be kept, which costs a little drawing but never loses a visible piece.
void SceneRenderer::Cull(const glm::vec4 (&planes)[6]) {
  auto keep = [&](const std::vector<Item>& from, std::vector<Item>& to) {
    to.clear();
    // As the planes are not normalised, the radius is scaled by the normal's length: with length 2
    // and radius 1.5 a piece goes when the plane value is below -3.
    for (const Item& it : from) {
      bool in = true;
      for (const auto& p : planes)
        if (glm::dot(Vec3(p), it.centre) + p.w < -it.radius * glm::length(Vec3(p))) {
          in = false;
          break;
        }
      if (in) to.push_back(it);
      else ++stats_.meshesCulled;
    }
  };
  keep(gathered_, opaque_);
  keep(gatheredGlass_, transparent_);
}

namespace {

// What makes a primitive mesh a member of its parent's still scenery, and its signature.
bool MeshCandidate(const MeshRenderer& r, const MaterialLook& look) {
  // The conditions follow from how a merged mesh is drawn: it goes into the solid list, it always
  // casts shadows, and it is kept under its parent. A piece that breaks one of them has to stay
  // separate.
  return r.enabled() && r.castShadows && look.alpha >= 0.999f && r.transform().parent() != nullptr;
}

std::uint64_t MeshSignature(const MeshRenderer& r) {
  // Whatever `Bake` writes into the vertices has to be part of this number. A field left out could
  // change without the merged mesh being rebuilt, and the old look would stay on screen.
  std::uint64_t h = PoseSignature(r.transform());
  h = Signature(h, {static_cast<float>(r.mesh), r.meshOffset.x, r.meshOffset.y, r.meshOffset.z, r.meshScale.x,
                    r.meshScale.y, r.meshScale.z, r.color.r, r.color.g, r.color.b, r.color.a, r.emission});
  return StaticScenery::Mix(h, std::hash<std::string>{}(r.material));
}

std::uint64_t ModelSignature(const ModelRenderer& r) {
  std::uint64_t h = PoseSignature(r.transform());
  // The secondary and skin colours go in without alpha because `Settled` reads just their first
  // three channels.
  h = Signature(h, {static_cast<float>(r.variant), r.primary.r, r.primary.g, r.primary.b, r.primary.a,
                    r.secondary.r, r.secondary.g, r.secondary.b, r.skin.r, r.skin.g, r.skin.b,
                    r.lightsOn ? 1.0f : 0.0f, r.sirenOn ? 1.0f : 0.0f});
  return StaticScenery::Mix(h, std::hash<std::string>{}(r.model));
}

}  // namespace

// Only the scenery family is merged. A name the library does not know is refused as well, as there
// would be nothing to bake.
bool SceneRenderer::ModelCandidate(const ModelRenderer& r) const {
  if (!r.enabled() || !r.castShadows || !r.transform().parent()) return false;
  const ModelLibrary::Entry* e = library_->Find(r.model);
  return e && e->family == ModelLibrary::Family::Scenery;
}

// The lights and siren numbers stay 0 from the empty instance, so a primitive takes its glow from
// its material alone.
SceneRenderer::Instance SceneRenderer::MeshLook(const MaterialLook& look) {
  Instance inst{};
  SetColour(inst.color, Color{look.color.r, look.color.g, look.color.b, look.alpha});
  inst.params[0] = look.emission;
  inst.params[1] = look.gloss;
  return inst;
}

SceneRenderer::Instance SceneRenderer::ModelLook(const ModelRenderer& r, float sirenHalf) {
  Instance inst{};
  SetColour(inst.color, r.primary);
  SetColour(inst.secondary, r.secondary);
  SetColour(inst.skin, r.skin);
  inst.params[1] = 0.35f;
  // Adds up to 0, 1, 2 or 3, which `Settled` takes apart again.
  inst.params[2] = (r.lightsOn ? 1.0f : 0.0f) + (r.sirenOn ? 2.0f : 0.0f);
  inst.params[3] = sirenHalf;
  return inst;
}

// Works in two passes over the same lists. The first notes the signature of each candidate under
// its parent, `Settle` tells whether a group is due for baking, and the second bakes the members
// of such groups. Both passes must use the same candidate test, or a group would be baked without
// a piece that later counts as merged.
void SceneRenderer::MergeScenery(World& world) {
  const auto meshes = world.FindObjectsOfType<MeshRenderer>();
  const auto models = world.FindObjectsOfType<ModelRenderer>();
  for (MeshRenderer* r : meshes) {
    if (MeshCandidate(*r, MaterialLook::Resolve(r->material, r->color, r->emission)))
      scenery_.Note(r->transform().parent(), MeshSignature(*r));
  }
  for (ModelRenderer* r : models)
    if (ModelCandidate(*r)) scenery_.Note(r->transform().parent(), ModelSignature(*r));
  if (!scenery_.Settle()) return;
  // Some group has stood still long enough: bake its members in their parent's space.
  for (MeshRenderer* r : meshes) {
    const MaterialLook look = MaterialLook::Resolve(r->material, r->color, r->emission);
    const Transform* parent = r->transform().parent();
    if (!MeshCandidate(*r, look) || !scenery_.NeedsBake(parent)) continue;
    // The same order as `MeshMatrix`, offset and then scale, but starting from the local pose,
    // since the parent's matrix is added when the merged mesh is drawn.
    glm::mat4 local = glm::translate(LocalMatrix(r->transform()), r->meshOffset);
    local = glm::scale(local, r->meshScale);
    Bake(parent, primitives_[static_cast<std::size_t>(r->mesh)], local, MeshLook(look));
  }
  // Kept between calls so its memory is reused; it is emptied before each model.
  static thread_local std::vector<ModelPart> parts;
  for (ModelRenderer* r : models) {
    const Transform* parent = r->transform().parent();
    if (!ModelCandidate(*r) || !scenery_.NeedsBake(parent)) continue;
    parts.clear();
    // Models are baked with the wheels at angle 0 and the default detail.
    if (!library_->Parts(*r, 0, parts)) continue;
    const glm::mat4 local = LocalMatrix(r->transform());
    const Instance look = ModelLook(*r, 0);
    for (const ModelPart& p : parts) Bake(parent, library_->mesh(p.mesh), local * p.local, look);
  }
  scenery_.FinishBakes([this](const Transform*, std::vector<BakedCell>& cells, std::vector<int>& handles) {
    for (const BakedCell& cell : cells) {
      const int place = TakeMeshSlot();
      meshes_[static_cast<std::size_t>(place)] = Upload(cell.vertices.data(), cell.vertices.size(), sizeof(BakedVertex),
                                                        cell.indices, true, cell.radius);
      // The handles follow the order of the cells, because `GatherMerged` pairs the two lists by
      // index.
      handles.push_back(place);
    }
  });
}

// Colours, glow and gloss are worked out per vertex here, which is what lets pieces of different
// looks share one mesh and one draw.
void SceneRenderer::Bake(const Transform* parent, const ModelMesh& mesh, const glm::mat4& local, const Instance& look) {
  bakeScratch_.clear();
  for (const ModelVertex& v : mesh.vertices)
    bakeScratch_.push_back(Settled(v, look.color, look.params, look.secondary, look.skin));
  scenery_.Add(parent, bakeScratch_, mesh.indices, local);
}

void SceneRenderer::GatherMerged() {
  // White, because the colours are already in the vertices and a tint would colour them twice.
  Instance plain{};
  SetColour(plain.color, Color::White());
  scenery_.ForEachMerged([&](const Transform* parent, const std::vector<StaticScenery::Cell>& cells,
                             const std::vector<int>& handles) {
    const glm::mat4 m = parent->localToWorldMatrix();
    const glm::mat3 lin(m);
    // The cells of a group share the parent's matrix, so the matrices and the stretch are worked
    // out once and only mesh, centre, radius and index count change per cell.
    const float scale = Stretch(lin);
    if (scale < 1e-6f) return;
    Item item;
    item.instance = plain;
    std::memcpy(item.instance.model, glm::value_ptr(m), sizeof item.instance.model);
    const glm::mat3 n = glm::inverseTranspose(lin);
    std::memcpy(item.instance.normal, glm::value_ptr(n), sizeof item.instance.normal);
    item.casts = true;
    item.merged = true;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      item.mesh = handles[i];
      item.centre = Vec3(m * glm::vec4(cells[i].centre, 1.0f));
      item.radius = cells[i].radius * scale;
      const auto all = static_cast<std::size_t>(meshes_[static_cast<std::size_t>(item.mesh)].indexCount);
      // A merged cell can be drawn in part: the count says how many indices to take from the start
      // of its buffer, and 0 leaves the cell out.
      item.indexCount = static_cast<int>(lod_.MergedIndices(cells[i], m, all));
      if (item.indexCount > 0) gathered_.push_back(item);
    }
  });
}

void SceneRenderer::GatherMeshes(World& world) {
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->enabled()) continue;
    const MaterialLook look = MaterialLook::Resolve(r->material, r->color, r->emission);
    if (look.alpha <= 0.001f) continue;
    // The same test as in `MergeScenery`, so a piece that was not fit for merging is still drawn
    // by itself next to its merged siblings.
    if (MeshCandidate(*r, look) && scenery_.Merged(r->transform().parent())) continue;
    // The enum value serves as the mesh index here. Below an alpha of 0.999 the piece goes to the
    // glass list, which is blended, sorted by distance and casts no shadow.
    Push(static_cast<int>(r->mesh), MeshMatrix(r->transform(), *r), MeshLook(look), look.alpha < 0.999f,
         r->castShadows);
  }
}

void SceneRenderer::GatherModels(World& world) {
  static thread_local std::vector<ModelPart> parts;
  // The siren halves swap four times a second.
  const float sirenHalf = std::fmod(static_cast<float>(Time::time()) * 4.0f, 2.0f) < 1.0f ? 0.0f : 1.0f;
  for (ModelRenderer* r : world.FindObjectsOfType<ModelRenderer>()) {
    if (!r->enabled()) continue;
    if (ModelCandidate(*r) && scenery_.Merged(r->transform().parent())) continue;
    const Transform& t = r->transform();
    const glm::mat4 object = t.localToWorldMatrix();
    // Decided before the wheels are turned and the parts collected, so a hidden model costs
    // neither.
    const Detail detail = DetailOf(*r, object);
    if (detail == Detail::Hidden) continue;
    float turn = 0;
    if (const float radius = library_->WheelRadius(r->model); radius > 0) {
      Rolling& roll = rolling_[r];
      const Vec3 pos = t.position();
      // Distance travelled along the car's forward direction divided by the wheel radius is the
      // turn in radians: 0.7 m on a radius of 0.35 m gives 2, and reversing gives a negative turn.
      // After a gap in sight the turn is left as it was, so a car that was moved meanwhile does
      // not spin its wheels by the whole jump.
      if (roll.seen == frame_ - 1) roll.turn += glm::dot(pos - roll.lastPos, t.forward()) / radius;
      roll.lastPos = pos;
      roll.seen = frame_;
      turn = roll.turn;
    }
    parts.clear();
    if (!library_->Parts(*r, turn, parts, detail)) continue;
    // `Parts` can name meshes that were not uploaded yet, and the loop below looks them up.
    UploadNewModelMeshes();
    const Instance inst = ModelLook(*r, sirenHalf);
    Instance glass = inst;
    // See-through parts take a fixed alpha, whatever alpha the model's primary colour has.
    glass.color[3] = 0.55f;
    for (const ModelPart& part : parts)
      Push(modelMesh_[static_cast<std::size_t>(part.mesh)], object * part.local, part.seeThrough ? glass : inst,
           part.seeThrough, r->castShadows);
  }
  // Forget the cars that went away.
  if (frame_ % 120 == 0) {
    // Entries are keyed by the renderer's address and would pile up as cars come and go. One not
    // seen in this frame or the one before is dropped, so a car that is merely hidden also starts
    // again at angle 0 afterwards.
    for (auto it = rolling_.begin(); it != rolling_.end();)
      it = it->second.seen < frame_ - 1 ? rolling_.erase(it) : std::next(it);
  }
}

Detail SceneRenderer::DetailOf(const ModelRenderer& r, const glm::mat4& object) {
  const ModelLibrary::Entry* e = library_->Find(r.model);
  // An unknown name is drawn near, which leaves it to `Parts` to refuse it.
  if (!e) return Detail::Near;
  switch (e->family) {
    case ModelFamily::Car: return lod_.For(ModelFamily::Car, Vec3(object[3]), 0);
    case ModelFamily::Person: {
      // A seated person inside a far car is behind its opaque glass: decided by the car, so the
      // driver goes exactly when the glass turns opaque.
      if (r.pose == FigurePose::Sitting) {
        int depth = 0;
        // Looks at no more than six parents and stops at the first car with an enabled renderer. A
        // seated person without one is judged like a standing person.
        for (const Transform* up = r.transform().parent(); up && depth < 6; up = up->parent(), ++depth) {
          const ModelRenderer* car = up->gameObject().GetComponent<ModelRenderer>();
          const ModelLibrary::Entry* ce = car && car->enabled() ? library_->Find(car->model) : nullptr;
          if (ce && ce->family == ModelFamily::Car)
            return lod_.For(ModelFamily::Car, up->position(), 0) == Detail::Near ? Detail::Near : Detail::Hidden;
        }
      }
      return lod_.For(ModelFamily::Person, Vec3(object[3]), 0);
    }
    case ModelFamily::Scenery: {
      // A kind without a simpler outline has nothing to switch to, so it stays near at any
      // distance.
      if (!SceneryHasOutline(e->kind)) return Detail::Near;
      static thread_local std::vector<ModelPart> near;
      near.clear();
      if (!library_->Parts(r, 0, near)) return Detail::Near;
      const glm::mat3 lin(object);
      const float scale = std::max({glm::length(lin[0]), glm::length(lin[1]), glm::length(lin[2])});
      // Uploads first, since the line below reads the radius of the first near part and that mesh
      // may be new. That one radius stands for the size of the whole model.
      UploadNewModelMeshes();
      const float radius = meshes_[static_cast<std::size_t>(modelMesh_[static_cast<std::size_t>(near.front().mesh)])].boundingRadius;
      return lod_.For(ModelFamily::Scenery, Vec3(object[3]), radius * scale);
    }
    default: return Detail::Near;
  }
}

void SceneRenderer::GatherParticles(World& world) {
  // Scratch memory kept from call to call, so effects do not allocate a new list each frame.
  static thread_local std::vector<Particle> particles;
  for (ParticleEffect* e : world.FindObjectsOfType<ParticleEffect>()) {
    if (!e->enabled() || !e->isPlaying()) continue;
    const float time = e->loop ? std::fmod(e->time(), std::max(e->duration, 0.05f)) : e->time();
    particles.clear();
    // Looping smoke and fire run on the effect's whole time so their puffs never restart together.
    EmitParticles(e->kind, e->loop ? e->time() : time, e->duration, e->size, e->color, e->seed, particles);
    const glm::mat4 object = e->transform().localToWorldMatrix();
    for (const Particle& p : particles) {
      Instance inst{};
      SetColour(inst.color, p.color);
      inst.params[0] = p.glow;
      // Each particle is one instance of a shared gem or flake mesh. Faded ones go to the glass
      // list, and none of them cast shadows.
      Push(p.flake ? flakeMesh_ : gemMesh_, object * p.local, inst, p.color.a < 0.999f, false);
    }
  }
}

void SceneRenderer::DrawSky(const glm::mat4& viewProj, const Vec3& cameraPos, float farPlane, int width,
                            int height, const LightSet& lights) {
  stats_.drawCalls += sky_.Draw(viewProj, cameraPos, farPlane, width, height, RenderSettings::Get(),
                                lights.sunDir[0], lights.sunColor[0], lights.night);
}

// Replaces the contents of the one instance buffer that the meshes share, so a list has to be
// drawn before the next one is uploaded.
void SceneRenderer::UploadInstances(const Instance* data, std::size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Instance));
  if (count > instanceCapacity_) {
    // At least doubles, so a slowly growing scene does not ask for new storage each frame: from
    // 100, a need of 130 gives 200 and a need of 500 gives 500.
    instanceCapacity_ = std::max(count, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)),
                 nullptr, GL_STREAM_DRAW);
  } else {
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)),
                 nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data);
}

// Points the instance attributes of the bound vertex array at one run within the buffer. The byte
// offset does the work of a base instance: a run that starts at item 10 begins at 10 * 164 = 1640
// bytes.
void SceneRenderer::BindInstanceAttributes(std::size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto base = static_cast<std::uintptr_t>(firstInstance * sizeof(Instance));
  auto at = [base](std::size_t floats) {
    return reinterpret_cast<void*>(base + floats * sizeof(float));
  };
  // An attribute holds at most four floats, so a matrix takes one attribute per column: 2 to 5 for
  // the model matrix and 6 to 8 for the normal matrix, which ends at float 25.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(c * 4));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, kInstanceStride, at(16 + c * 3));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(25));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(29));
  glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(33));
  glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(37));
}

// Uploads the whole list once and draws it in runs of equal neighbours. It does not group by
// itself: the caller sorts by mesh, or asks for back to front, where correct blending matters more
// than the number of draws.
void SceneRenderer::DrawItems(std::vector<Item>& items, bool sortBackToFront) {
  if (items.empty()) return;
  if (sortBackToFront)
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
  upload_.clear();
  for (const Item& it : items) upload_.push_back(it.instance);
  UploadInstances(upload_.data(), upload_.size());
  std::size_t first = 0;
  // With the meshes 2, 2, 2, 5 the first turn draws items 0 to 2 as three instances and the second
  // draws item 3 alone. The index count has to match too, since one draw call has a single count.
  while (first < items.size()) {
    std::size_t last = first + 1;
    while (last < items.size() && items[last].mesh == items[first].mesh &&
           items[last].indexCount == items[first].indexCount)
      ++last;
    const MeshBuffers& b = meshes_[items[first].mesh];
    // A negative count means the whole mesh; merged scenery may ask for less.
    const GLsizei count = items[first].indexCount < 0 ? b.indexCount : items[first].indexCount;
    // Null during shadow and outline passes, where the program the caller bound has to stay.
    if (litDraws_) PickLitProgram(items, first, last);
    glBindVertexArray(b.vao);
    BindInstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(last - first));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(count / 3) * static_cast<long long>(last - first);
    first = last;
  }
}

// Chooses the program and the lamp list for one run of items before it is drawn. The run is one
// draw call, so its lamps are chosen for all its pieces together.
void SceneRenderer::PickLitProgram(const std::vector<Item>& items, std::size_t first, std::size_t last) {
  LitPass& d = *litDraws_;
  const int merged = items[first].merged ? 1 : 0;
  if (!d.lampsPerDraw) {  // every draw takes the camera's lamps
    // Here the lamp setting is the same for the whole camera, so only merged or not is left to
    // choose.
    const GlShader* want = d.programs[merged][1].shader;
    if (want != d.using_) {
      want->Use();
      d.using_ = want;
    }
    return;
  }
  d.reach.BeginDraw();
  for (std::size_t i = first; i < last; ++i) d.reach.AddPiece(items[i].centre, items[i].radius);
  d.reach.Choose();
  const std::vector<int>& chosen = d.reach.chosen();
  // When no lamp reaches the run, the first column gives the program without the lamp loop.
  LitProgram& p = d.programs[merged][chosen.empty() ? 0 : 1];
  if (p.shader != d.using_) {
    p.shader->Use();
    d.using_ = p.shader;
  }
  // The variant without lamps ignores them (unless it stands in for a variant that failed).
  if (p.posAt < 0 && p.countAt < 0) return;
  // Neighbouring runs are often reached by the same lamps, and the program still holds the list it
  // was given last.
  if (p.known && p.given == chosen) return;
  glm::vec4 pos[LampReach::kMost];
  Vec3 colour[LampReach::kMost];
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    pos[i] = d.pos[chosen[i]];
    colour[i] = d.colour[chosen[i]];
  }
  const auto n = static_cast<GLsizei>(chosen.size());
  // With no lamps the count alone is enough; the positions left in the arrays are not read when it
  // is 0.
  if (n > 0) {
    glUniform4fv(p.posAt, n, glm::value_ptr(pos[0]));
    glUniform3fv(p.colourAt, n, glm::value_ptr(colour[0]));
  }
  glUniform1i(p.countAt, n);
  // Programs that stand in for one another share their uniforms.
  for (auto& row : d.programs)
    for (LitProgram& q : row)
      if (q.shader == p.shader) {
        // Noted for each entry with this program, or one of them would believe the program still
        // holds its own older list.
        q.given = chosen;
        q.known = true;
      }
}

// Draws each outline in two steps, a mark in the stencil and then a widened silhouette around it.
// It relies on the camera having cleared the stencil and puts the depth, culling and mask state
// back after each outline.
void SceneRenderer::DrawOutlines(World& world, const glm::mat4& viewProj, int vpWidth,
                                 int vpHeight) {
  int mark = 0;  // the stencil value of this outline's silhouette (the camera cleared it to 0)
  for (Outline* o : world.FindObjectsOfType<Outline>()) {
    if (!o->enabled() || o->outlineWidth <= 0.0f) continue;
    std::vector<Item> parts;
    CollectParts(o->gameObject(), parts);
    if (parts.empty()) continue;
    std::sort(parts.begin(), parts.end(),
              [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
    ++stats_.outlines;
    // `Init` fails without the flat variant, so this is not null.
    const GlShader& flat = *Lit({.flat = true});
    flat.Use();
    glUniformMatrix4fv(flat.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform2f(flat.Uniform("uViewportSize"), static_cast<float>(vpWidth),
                static_cast<float>(vpHeight));
    // 1. Mark the object's own silhouette in the stencil, drawing nothing. Each outline marks
    // with its own value, so the stencil the camera cleared serves them all: clearing only the
    // stencil of a depth-stencil picture is a read-modify-write of every pixel on a software
    // rasteriser.
    if (++mark > 255) {
      glClear(GL_STENCIL_BUFFER_BIT);
      mark = 1;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, mark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    // Without the depth test the mark covers the whole silhouette, including the parts behind
    // other things. Otherwise the second step would fill those parts with colour instead of
    // leaving a rim.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUniform1f(flat.Uniform("uOutlinePixels"), 0.0f);
    glUniform4f(flat.Uniform("uFlatColor"), 1, 1, 1, 1);
    DrawItems(parts, false);
    // 2. The silhouette pushed outwards, only outside the mark: a rim of the outline's width.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Compares with this outline's own mark only, so the rim can still cross the silhouette of
    // another outlined object.
    glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // The visible mode draws the rim where nothing is in front of it and the hidden mode only
    // where something is. Other modes keep the depth test off and show the rim everywhere.
    if (o->mode == Outline::Mode::OutlineVisible) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    } else if (o->mode == Outline::Mode::OutlineHidden) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_GREATER);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1f(flat.Uniform("uOutlinePixels"), o->outlineWidth);
    const Color c = o->outlineColor;
    glUniform4f(flat.Uniform("uFlatColor"), c.r, c.g, c.b, std::max(c.a, 0.01f));
    DrawItems(parts, false);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask as well, so the next camera's clear depends on it being on
    // again.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }
}

// Collects the object's own pieces and those of its children straight from their components, not
// from the gathered lists. Pieces that were merged into scenery or culled are therefore outlined
// too.
void SceneRenderer::CollectParts(GameObject& root, std::vector<Item>& parts) {
  auto add = [&](int mesh, const glm::mat4& m) {
    if (glm::length(glm::mat3(m)[0]) < 1e-6f) return;
    Item it{};
    it.mesh = mesh;
    std::memcpy(it.instance.model, glm::value_ptr(m), sizeof it.instance.model);
    const glm::mat3 n(1.0f);
    std::memcpy(it.instance.normal, glm::value_ptr(n), sizeof it.instance.normal);
    parts.push_back(it);
  };
  for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
    if (r->enabled()) add(static_cast<int>(r->mesh), MeshMatrix(r->transform(), *r));
  }
  static thread_local std::vector<ModelPart> model;
  for (ModelRenderer* r : root.GetComponentsInChildren<ModelRenderer>()) {
    if (!r->enabled()) continue;
    model.clear();
    if (!library_->Parts(*r, 0, model)) continue;
    UploadNewModelMeshes();
    const glm::mat4 object = r->transform().localToWorldMatrix();
    for (const ModelPart& p : model) add(modelMesh_[static_cast<std::size_t>(p.mesh)], object * p.local);
  }
}

// Builds the beams of the world into one vertex list and draws them in a single blended call,
// after the solid pieces so that those can hide them.
void SceneRenderer::DrawLines(World& world, const glm::mat4& viewProj, const Vec3& cameraPos) {
  lineVerts_.clear();
  for (LineRenderer* l : world.FindObjectsOfType<LineRenderer>()) {
    if (!l->enabled()) continue;
    const Vec3 a = l->start, b = l->end;
    const Vec3 dir = b - a;
    // A beam without length has no direction to build a ribbon from.
    if (glm::dot(dir, dir) < 1e-10f) continue;
    // A flat ribbon turned towards the camera, so the beam keeps its width from any side.
    Vec3 side = glm::cross(dir, cameraPos - (a + b) * 0.5f);
    // When the camera looks along the beam the first cross product vanishes, so the vertical takes
    // its place; for a vertical beam that vanishes too and the x axis is used. Without these steps
    // the normalise below would give NaN.
    if (glm::dot(side, side) < 1e-10f) side = glm::cross(dir, Vec3(0, 1, 0));
    if (glm::dot(side, side) < 1e-10f) side = Vec3(1, 0, 0);
    // Half the width goes to each side, so a width of 0.1 moves the edges by 0.05; the minimum
    // keeps a zero width from collapsing the ribbon.
    side = glm::normalize(side) * (std::max(l->width, 0.001f) * 0.5f);
    const MaterialLook look = MaterialLook::Resolve(l->material, l->color, 1.0f);
    const Vec3 quad[6] = {a - side, a + side, b + side, a - side, b + side, b - side};
    for (const Vec3& p : quad) {
      lineVerts_.insert(lineVerts_.end(), {p.x, p.y, p.z, look.color.r, look.color.g,
                                           look.color.b, look.alpha});
    }
  }
  if (lineVerts_.empty()) return;
  line_.Use();
  glUniformMatrix4fv(line_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  // New storage for the same buffer name keeps the vertex array set up in `Init` valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVerts_.size() * sizeof(float)),
               lineVerts_.data(), GL_STREAM_DRAW);
  // The ribbon's two triangles can face either way depending on where the camera stands, so
  // culling would make some beams disappear.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVerts_.size() / 7));
  ++stats_.drawCalls;
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace kw::desktop
