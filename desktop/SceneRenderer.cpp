#include "desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/MaterialLook.h"
#include "desktop/PrimitiveMesh.h"
#include "desktop/models/ModelLibrary.h"
#include "desktop/models/ParticleLook.h"
#include "desktop/SceneShaders.h"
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

constexpr int kPrimitiveCount = 6;
constexpr GLsizei kInstanceStride = sizeof(float) * 41;
constexpr GLuint kFirstInstanceAttribute = 2, kLastInstanceAttribute = 12;
// Shapes are cut into few segments on purpose: faceted wheels and heads are the game's look.
constexpr int kSegments = 14;

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// A primitive as a model mesh: one white surface painted in the renderer's colour.
ModelMesh FromPrimitive(const PrimitiveMesh& p) {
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

glm::mat4 MeshMatrix(const Transform& t, const MeshRenderer& r) {
  glm::mat4 m = t.localToWorldMatrix();
  m = glm::translate(m, r.meshOffset);
  return glm::scale(m, r.meshScale);
}

}  // namespace

struct SceneRenderer::LightSet {
  int suns = 0;
  Vec3 sunDir[4];
  Vec3 sunColor[4];
  int points = 0;
  glm::vec4 pointPos[8];
  Vec3 pointColor[8];
};

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
  if (lineVbo_) glDeleteBuffers(1, &lineVbo_);
}

bool SceneRenderer::Init() {
  if (!lit_.Build(shaders::kLitVertex, shaders::kLitFragment)) {
    error_ = "scene shader: " + lit_.error();
    return false;
  }
  if (!sky_.Build(shaders::kSkyVertex, shaders::kSkyFragment)) {
    error_ = "sky shader: " + sky_.error();
    return false;
  }
  if (!line_.Build(shaders::kLineVertex, shaders::kLineFragment)) {
    error_ = "line shader: " + line_.error();
    return false;
  }
  glGenBuffers(1, &instanceVbo_);
  for (int i = 0; i < kPrimitiveCount; ++i)
    meshes_.push_back(Upload(FromPrimitive(PrimitiveMesh::Build(static_cast<PrimitiveType>(i), kSegments))));
  gemMesh_ = static_cast<int>(meshes_.size());
  meshes_.push_back(Upload(BuildParticleGem()));
  flakeMesh_ = static_cast<int>(meshes_.size());
  meshes_.push_back(Upload(BuildParticleFlake()));
  library_ = &ModelLibrary::Shipped();
  if (!library_->error().empty()) {
    error_ = library_->error();
    return false;
  }
  // The sky is one triangle over the whole viewport.
  static const float kSkyTri[] = {-1, -1, 3, -1, -1, 3};
  glGenVertexArrays(1, &skyVao_);
  glBindVertexArray(skyVao_);
  GLuint skyVbo = 0;
  glGenBuffers(1, &skyVbo);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof kSkyTri, kSkyTri, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  // The VAO keeps the buffer alive; the name can go.
  glDeleteBuffers(1, &skyVbo);

  glGenVertexArrays(1, &lineVao_);
  glBindVertexArray(lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 7, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 7,
                        reinterpret_cast<void*>(sizeof(float) * 3));
  glBindVertexArray(0);
  return true;
}

SceneRenderer::MeshBuffers SceneRenderer::Upload(const ModelMesh& mesh) {
  MeshBuffers b;
  glGenVertexArrays(1, &b.vao);
  glBindVertexArray(b.vao);
  glGenBuffers(1, &b.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ModelVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                        reinterpret_cast<void*>(offsetof(ModelVertex, normal)));
  glEnableVertexAttribArray(13);
  glVertexAttribPointer(13, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                        reinterpret_cast<void*>(offsetof(ModelVertex, color)));
  glEnableVertexAttribArray(14);
  glVertexAttribPointer(14, 1, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                        reinterpret_cast<void*>(offsetof(ModelVertex, slot)));
  glGenBuffers(1, &b.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  b.indexCount = static_cast<GLsizei>(mesh.indices.size());
  b.boundingRadius = mesh.BoundingRadius();
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (GLuint a = kFirstInstanceAttribute; a <= kLastInstanceAttribute; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return b;
}

void SceneRenderer::UploadNewModelMeshes() {
  while (static_cast<int>(modelMesh_.size()) < library_->meshCount()) {
    modelMesh_.push_back(static_cast<int>(meshes_.size()));
    meshes_.push_back(Upload(library_->mesh(static_cast<int>(modelMesh_.size()) - 1)));
  }
}

void SceneRenderer::Render(World& world, int width, int height, WorldTextRenderer* texts) {
  stats_ = {};
  ++frame_;
  LightSet lights;
  for (Light* l : world.FindObjectsOfType<Light>()) {
    if (!l->enabled()) continue;
    const Vec3 c = Rgb(l->color) * l->intensity;
    if (l->type == LightType::Directional) {
      if (lights.suns < 4) {
        lights.sunDir[lights.suns] = glm::normalize(l->transform().forward());
        lights.sunColor[lights.suns++] = c;
      }
    } else if (lights.points < 8) {
      lights.pointPos[lights.points] = glm::vec4(l->transform().position(), l->range);
      lights.pointColor[lights.points++] = c;
    }
  }
  if (lights.suns == 0) {
    // A scene without a light still reads: a soft sun from above and behind the viewer.
    lights.sunDir[0] = glm::normalize(Vec3(-0.35f, -1.0f, 0.45f));
    lights.sunColor[0] = Vec3(0.85f, 0.82f, 0.78f);
    lights.suns = 1;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The world is left-handed and the view right-handed: outward faces wind clockwise on screen.
  glFrontFace(GL_CW);

  const auto cameras = Camera::allCameras();
  if (cameras.empty()) {
    glViewport(0, 0, width, height);
    glClearColor(0.08f, 0.09f, 0.11f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  for (Camera* cam : cameras) {
    RenderCamera(world, *cam, width, height, texts, lights);
    ++stats_.cameras;
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void SceneRenderer::RenderCamera(World& world, Camera& camera, int width, int height,
                                 WorldTextRenderer* texts, const LightSet& lights) {
  const Vec4 v = camera.viewport;
  const int vx = static_cast<int>(std::lround(v.x * width));
  const int vw = std::max(1, static_cast<int>(std::lround(v.z * width)));
  const int vh = std::max(1, static_cast<int>(std::lround(v.w * height)));
  const int vy = height - static_cast<int>(std::lround(v.y * height)) - vh;
  glViewport(vx, vy, vw, vh);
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
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  // Gather the visible meshes with their resolved looks.
  opaque_.clear();
  transparent_.clear();
  const glm::vec4 planes[6] = {
      glm::row(viewProj, 3) + glm::row(viewProj, 0), glm::row(viewProj, 3) - glm::row(viewProj, 0),
      glm::row(viewProj, 3) + glm::row(viewProj, 1), glm::row(viewProj, 3) - glm::row(viewProj, 1),
      glm::row(viewProj, 3) + glm::row(viewProj, 2), glm::row(viewProj, 3) - glm::row(viewProj, 2)};
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->enabled()) continue;
    const MaterialLook look = MaterialLook::Resolve(r->material, r->color, r->emission);
    if (look.alpha <= 0.001f) continue;
    Instance inst{};
    SetColour(inst.color, Color{look.color.r, look.color.g, look.color.b, look.alpha});
    inst.params[0] = look.emission;
    inst.params[1] = look.gloss;
    Push(static_cast<int>(r->mesh), MeshMatrix(r->transform(), *r), inst, planes, camPos, look.alpha < 0.999f);
  }
  GatherModels(world, planes, camPos);
  GatherParticles(world, planes, camPos);
  stats_.meshesDrawn += static_cast<int>(opaque_.size() + transparent_.size());

  lit_.Use();
  glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1f(lit_.Uniform("uOutlinePixels"), 0.0f);
  glUniform2f(lit_.Uniform("uViewportSize"), static_cast<float>(vw), static_cast<float>(vh));
  glUniform3fv(lit_.Uniform("uSunDir"), 4, glm::value_ptr(lights.sunDir[0]));
  glUniform3fv(lit_.Uniform("uSunColor"), 4, glm::value_ptr(lights.sunColor[0]));
  glUniform1i(lit_.Uniform("uSunCount"), lights.suns);
  glUniform4fv(lit_.Uniform("uPointPos"), 8, glm::value_ptr(lights.pointPos[0]));
  glUniform3fv(lit_.Uniform("uPointColor"), 8, glm::value_ptr(lights.pointColor[0]));
  glUniform1i(lit_.Uniform("uPointCount"), lights.points);
  glUniform3f(lit_.Uniform("uAmbient"), rs.ambient.r, rs.ambient.g, rs.ambient.b);
  glUniform3f(lit_.Uniform("uCameraPos"), camPos.x, camPos.y, camPos.z);
  glUniform3f(lit_.Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
  glUniform3f(lit_.Uniform("uFog"), rs.fog ? 1.0f : 0.0f, rs.fogStartDistance, rs.fogEndDistance);
  glUniform4f(lit_.Uniform("uFlatColor"), 0, 0, 0, 0);

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Sorted by shape so each shape is one instanced draw.
  std::sort(opaque_.begin(), opaque_.end(),
            [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
  DrawItems(opaque_, false);
  // The sky goes behind what was drawn, so only the pixels left uncovered pay for it.
  if (!camera.clearDepthOnly) DrawSky(viewProj, camPos, lights);

  DrawLines(world, viewProj, camPos);

  if (!transparent_.empty()) {
    lit_.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(transparent_, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  if (texts) {
    stats_.drawCalls += texts->Draw(world, viewProj, camPos, rs);
  }

  DrawOutlines(world, viewProj, vw, vh);
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Push(int mesh, const glm::mat4& m, const Instance& look, const glm::vec4 (&planes)[6],
                         const Vec3& camPos, bool transparent) {
  const glm::mat3 lin(m);
  const float scale = std::max({glm::length(lin[0]), glm::length(lin[1]), glm::length(lin[2])});
  if (scale < 1e-6f) return;  // scaled to nothing: hidden
  const Vec3 centre(m[3]);
  const float radius = meshes_[static_cast<std::size_t>(mesh)].boundingRadius * scale;
  for (const auto& p : planes) {
    if (glm::dot(Vec3(p), centre) + p.w < -radius * glm::length(Vec3(p))) {
      ++stats_.meshesCulled;
      return;
    }
  }
  Item item;
  item.mesh = mesh;
  item.distance = glm::length(centre - camPos);
  item.instance = look;
  std::memcpy(item.instance.model, glm::value_ptr(m), sizeof item.instance.model);
  const glm::mat3 n = glm::inverseTranspose(lin);
  std::memcpy(item.instance.normal, glm::value_ptr(n), sizeof item.instance.normal);
  (transparent ? transparent_ : opaque_).push_back(item);
}

void SceneRenderer::GatherModels(World& world, const glm::vec4 (&planes)[6], const Vec3& camPos) {
  static thread_local std::vector<ModelPart> parts;
  // The siren halves swap four times a second.
  const float sirenHalf = std::fmod(static_cast<float>(Time::time()) * 4.0f, 2.0f) < 1.0f ? 0.0f : 1.0f;
  for (ModelRenderer* r : world.FindObjectsOfType<ModelRenderer>()) {
    if (!r->enabled()) continue;
    const Transform& t = r->transform();
    const glm::mat4 object = t.localToWorldMatrix();
    float turn = 0;
    if (const float radius = library_->WheelRadius(r->model); radius > 0) {
      Rolling& roll = rolling_[r];
      const Vec3 pos = t.position();
      if (roll.seen == frame_ - 1) roll.turn += glm::dot(pos - roll.lastPos, t.forward()) / radius;
      roll.lastPos = pos;
      roll.seen = frame_;
      turn = roll.turn;
    }
    parts.clear();
    if (!library_->Parts(*r, turn, parts)) continue;
    UploadNewModelMeshes();
    Instance inst{};
    SetColour(inst.color, r->primary);
    SetColour(inst.secondary, r->secondary);
    SetColour(inst.skin, r->skin);
    inst.params[1] = 0.35f;
    inst.params[2] = (r->lightsOn ? 1.0f : 0.0f) + (r->sirenOn ? 2.0f : 0.0f);
    inst.params[3] = sirenHalf;
    Instance glass = inst;
    glass.color[3] = 0.55f;
    for (const ModelPart& part : parts)
      Push(modelMesh_[static_cast<std::size_t>(part.mesh)], object * part.local, part.seeThrough ? glass : inst,
           planes, camPos, part.seeThrough);
  }
  // Forget the cars that went away.
  if (frame_ % 120 == 0) {
    for (auto it = rolling_.begin(); it != rolling_.end();)
      it = it->second.seen < frame_ - 1 ? rolling_.erase(it) : std::next(it);
  }
}

void SceneRenderer::GatherParticles(World& world, const glm::vec4 (&planes)[6], const Vec3& camPos) {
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
      Push(p.flake ? flakeMesh_ : gemMesh_, object * p.local, inst, planes, camPos, p.color.a < 0.999f);
    }
  }
}

void SceneRenderer::DrawSky(const glm::mat4& viewProj, const Vec3& cameraPos,
                            const LightSet& lights) {
  const RenderSettingsData& rs = RenderSettings::Get();
  sky_.Use();
  const glm::mat4 inv = glm::inverse(viewProj);
  glUniformMatrix4fv(sky_.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
  glUniform3f(sky_.Uniform("uCameraPos"), cameraPos.x, cameraPos.y, cameraPos.z);
  glUniform3f(sky_.Uniform("uTop"), rs.skyTop.r, rs.skyTop.g, rs.skyTop.b);
  glUniform3f(sky_.Uniform("uBottom"), rs.skyBottom.r, rs.skyBottom.g, rs.skyBottom.b);
  const Color ground = rs.fog ? rs.fogColor : Color{rs.skyBottom.r * 0.6f, rs.skyBottom.g * 0.6f,
                                                    rs.skyBottom.b * 0.6f, 1};
  glUniform3f(sky_.Uniform("uGround"), ground.r, ground.g, ground.b);
  glUniform3fv(sky_.Uniform("uSunDir"), 1, glm::value_ptr(lights.sunDir[0]));
  const Vec3 sunColour = lights.sunColor[0];
  glUniform3f(sky_.Uniform("uSunColor"), sunColour.x, sunColour.y, sunColour.z);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::UploadInstances(const Instance* data, std::size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Instance));
  if (count > instanceCapacity_) {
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

void SceneRenderer::BindInstanceAttributes(std::size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto base = static_cast<std::uintptr_t>(firstInstance * sizeof(Instance));
  auto at = [base](std::size_t floats) {
    return reinterpret_cast<void*>(base + floats * sizeof(float));
  };
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(c * 4));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, kInstanceStride, at(16 + c * 3));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(25));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(29));
  glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(33));
  glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(37));
}

void SceneRenderer::DrawItems(std::vector<Item>& items, bool sortBackToFront) {
  if (items.empty()) return;
  if (sortBackToFront)
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
  upload_.clear();
  for (const Item& it : items) upload_.push_back(it.instance);
  UploadInstances(upload_.data(), upload_.size());
  std::size_t first = 0;
  while (first < items.size()) {
    std::size_t last = first + 1;
    while (last < items.size() && items[last].mesh == items[first].mesh) ++last;
    const MeshBuffers& b = meshes_[items[first].mesh];
    glBindVertexArray(b.vao);
    BindInstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(last - first));
    ++stats_.drawCalls;
    first = last;
  }
}

void SceneRenderer::DrawOutlines(World& world, const glm::mat4& viewProj, int vpWidth,
                                 int vpHeight) {
  for (Outline* o : world.FindObjectsOfType<Outline>()) {
    if (!o->enabled() || o->outlineWidth <= 0.0f) continue;
    std::vector<Item> parts;
    CollectParts(o->gameObject(), parts);
    if (parts.empty()) continue;
    std::sort(parts.begin(), parts.end(),
              [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
    ++stats_.outlines;
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform2f(lit_.Uniform("uViewportSize"), static_cast<float>(vpWidth),
                static_cast<float>(vpHeight));
    // 1. Mark the object's own silhouette in the stencil, drawing nothing.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUniform1f(lit_.Uniform("uOutlinePixels"), 0.0f);
    glUniform4f(lit_.Uniform("uFlatColor"), 1, 1, 1, 1);
    DrawItems(parts, false);
    // 2. The silhouette pushed outwards, only outside the mark: a rim of the outline's width.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (o->mode == Outline::Mode::OutlineVisible) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    } else if (o->mode == Outline::Mode::OutlineHidden) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_GREATER);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1f(lit_.Uniform("uOutlinePixels"), o->outlineWidth);
    const Color c = o->outlineColor;
    glUniform4f(lit_.Uniform("uFlatColor"), c.r, c.g, c.b, std::max(c.a, 0.01f));
    DrawItems(parts, false);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glUniform1f(lit_.Uniform("uOutlinePixels"), 0.0f);
    glUniform4f(lit_.Uniform("uFlatColor"), 0, 0, 0, 0);
  }
}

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

void SceneRenderer::DrawLines(World& world, const glm::mat4& viewProj, const Vec3& cameraPos) {
  lineVerts_.clear();
  for (LineRenderer* l : world.FindObjectsOfType<LineRenderer>()) {
    if (!l->enabled()) continue;
    const Vec3 a = l->start, b = l->end;
    const Vec3 dir = b - a;
    if (glm::dot(dir, dir) < 1e-10f) continue;
    // A flat ribbon turned towards the camera, so the beam keeps its width from any side.
    Vec3 side = glm::cross(dir, cameraPos - (a + b) * 0.5f);
    if (glm::dot(side, side) < 1e-10f) side = glm::cross(dir, Vec3(0, 1, 0));
    if (glm::dot(side, side) < 1e-10f) side = Vec3(1, 0, 0);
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
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVerts_.size() * sizeof(float)),
               lineVerts_.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVerts_.size() / 7));
  ++stats_.drawCalls;
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace kw::desktop
